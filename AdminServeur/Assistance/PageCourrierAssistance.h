#pragma once
// The subject and the HTML page of a support request, the one form of the support mail whichever
// road it takes. The page is written as text, line by line with CR LF, so that its bytes are
// those the maker's support reads: a head of meta lines that the support's tools sort requests
// by, the ticket and facts tables, the versions table and the description.
//
//   const std::string LSujet = SujetCourrierAssistance(LCourrier, false);
//   const std::string LPage = PageCourrierAssistance(LCourrier, false, "", LSujet);   // ends with "</html>"
//
// Every value taken from the request or the sender is escaped where it goes: inside an attribute
// the quotation mark too, so that a name holding «"<&» cannot break out of the head.

#include <string>
#include <string_view>

#include "CommunProduits/Fondation/Type_Telephone.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TCourrierAssistanceSimple;

VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Client, "Client");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_SAV, "SAV");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_EnvoiCBCRapide, "Envoi CBC direct");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_NumTicket, "Numéro de ticket :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_RefClient, "N° de compte :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Heberge, "Hébergé");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Rne, "RNE :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Etablissement, "Établissement :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Expediteur, "Expéditeur :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Ligne, "Ligne");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Directe, "directe");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_CourrierAssistanceStandard, "standard");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Portable, "Portable :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_IdSaviste, "Id technicien");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_CourrierAssistanceVersionBase, "Version de la base :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_CourrierAssistanceVersionLogiciel, "Version du logiciel :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_FonctionDemande, "Fonction :");
VN_RESOURCESTRING(CourrierAssistanceSimple_RS_Description, "Description du problème :");

// The longest line of the page, in characters (the limit of a mail line).
inline constexpr size_t LongueurMaxLigneCourrier = 998;

// "<product> - Client : <number> - SAV", then " - <subject>" and, quick, " - Envoi CBC direct".
std::string SujetCourrierAssistance(const TCourrierAssistanceSimple& ACourrier, bool AModeRapide);
// The whole page, ending with "</html>" and no line end.
std::string PageCourrierAssistance(const TCourrierAssistanceSimple& ACourrier, bool AModeRapide, const std::string& AIdentifiantSaviste,
                                   const std::string& ASujet);
// "(+  33) 01 23 45 67 89" when the phone has a calling code and a number, else the number.
std::string ValeurTelephone(const TypeTelephone& ATelephone);
// Lines of AHtml longer than ALargeur characters broken with CR LF after their last blank within
// the width, else at the width; never inside a UTF-8 sequence, a character reference or a tag,
// whose start the break then moves before (a reference or tag longer than the width aside).
std::string CouperLignesHtml(std::string_view AHtml, size_t ALargeur);
