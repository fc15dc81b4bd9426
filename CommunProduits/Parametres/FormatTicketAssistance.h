#pragma once
// The format of a support ticket number as the customer types it: "<account>-A<number>" (or
// C, G), "#<number>" or "<number>".
//
//   std::string LMessage;
//   if (!VerifierNumeroTicket(LTicket, LNumeroClient, true, LMessage)) AfficherAvertissement(LMessage);

#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(FormatTicketAssistance_RS_FormatIncorrect_S,
                  "Le format du numéro de ticket est incorrect (exemple : %s-A564 ou #12356 ou 12356).");

// The account number shown in the example when the customer's own is not a plain number.
inline constexpr const char* NumeroClientExempleTicket = "16335";

// The ticket is read without its surrounding blanks; an empty one passes unless AObligatoire.
// False with AMessage naming the expected forms, the example built on the customer's account
// number (without its leading zeros) when that is 1 to 19 digits.
bool VerifierNumeroTicket(const std::string& ANumeroTicket, const std::string& ANumeroClient, bool AObligatoire, std::string& AMessage);
