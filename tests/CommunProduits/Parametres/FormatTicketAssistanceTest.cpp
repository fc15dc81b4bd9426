// The ticket number format: the three accepted forms, blanks around, the required flag and the
// example built on the customer's account number.
#include "CommunProduits/Parametres/FormatTicketAssistance.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Expected text, compared in full, so any change to the wording of the real message must be
// repeated here.
std::string Message(const std::string& ANumeroClient)
{
  return "Le format du numéro de ticket est incorrect (exemple : " + ANumeroClient + "-A564 ou #12356 ou 12356).";
}
}  // namespace

TEST(FormatTicketAssistanceTest, LesTroisFormesPassentLesAutresDonnentLExemple)
{
  struct TCas
  {
    const char* Ticket;
    bool Obligatoire;
    bool Attendu;
  };
  // The account number passed is 16335, yet "1-C1" is accepted: the ticket need not belong to that
  // customer. Leading zeros are refused around the letter form but allowed in "007". Nineteen
  // digits pass and twenty do not; 1234567890123456789 still fits a signed 64-bit integer. Blank
  // input is judged by the required flag alone, whereas "abc" fails even when optional.
  const std::vector<TCas> LCas = {
    {"16335-A564", true, true},
    {"1-C1", true, true},
    {"9-G12345678901234567890", true, false},  // twenty digits after the letter
    {"1234567890123456789-G1", true, true},
    {"16335-B564", true, false},
    {"16335-|564", true, false},
    {"016335-A564", true, false},
    {"16335-A0564", true, false},
    {"16335-A", true, false},
    {"-A564", true, false},
    {"#12356", true, true},
    {"#", true, false},
    {"#12a", true, false},
    {"12356", true, true},
    {"007", true, true},
    {"  12356\t", true, true},
    {"abc", false, false},
    {"12 356", true, false},
    {"", false, true},
    {"   ", false, true},
    {"", true, false},
    {"   ", true, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string("\"") + C.Ticket + "\"");
    // Starts with old text to prove that a valid ticket clears the message.
    std::string LMessage = "ancien";
    EXPECT_EQ(VerifierNumeroTicket(C.Ticket, "16335", C.Obligatoire, LMessage), C.Attendu);
    EXPECT_EQ(LMessage, C.Attendu ? "" : Message("16335"));
  }
}

TEST(FormatTicketAssistanceTest, LExempleReprendLeNumeroDuClientSansSesZeros)
{
  // An account number that is empty, not numeric or twenty digits long falls back to 16335 in the
  // example. "000" keeps one zero.
  const std::vector<std::pair<std::string, std::string>> LCas = {
    {"0004217", "4217"},
    {" 4217 ", "4217"},
    {"", "16335"},
    {"42A", "16335"},
    {"12345678901234567890", "16335"},
    {"000", "0"},
    {"1234567890123456789", "1234567890123456789"},
  };
  for (const auto& [LNumeroClient, LAttendu] : LCas) {
    SCOPED_TRACE(LNumeroClient);
    std::string LMessage;
    // "abc" is refused in every case, so the message is filled each time.
    EXPECT_FALSE(VerifierNumeroTicket("abc", LNumeroClient, true, LMessage));
    EXPECT_EQ(LMessage, Message(LAttendu));
  }
}
