/*
 * Checks the one-line text form of the Windows administration settings, a list of 20 items, each
 * ended by a semicolon and escaped with a backslash. A fully filled record is turned into text,
 * compared, then read back. The reading and refusal tests take that same text and replace one item
 * at a time, so a result can be tied to that item.
 */
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"

#include "CommunProduits/Fondation/Chaine.h"

#include <gtest/gtest.h>

namespace
{
TypeParamConfigAdminWindows ParamComplet()
{
  TypeParamConfigAdminWindows P;
  P.ModeSilencieux = true;
  P.Affichages = {cawServeurHttp, cawServices};
  // Holds both the separator and the escape character, so the text is right only if both are
  // escaped.
  P.Titre = "Titre;avec\\séparateurs";
  P.DossierConfig = "C:\\Config";
  P.ChangerConfigHttpSysteme = true;
  P.UrlAReserver = "https://+:443/";
  P.HotePourLiaisonSni = "hote.example.org";
  P.ServiceWindows.Action = GASW_Creation;
  P.ServiceWindows.Identifiant = "SvcBrevane";
  // A list inside the list: it becomes "A;B;", whose semicolons are escaped again in the outer
  // text, giving "A\;B\;" as the last item.
  P.ServiceWindows.Dependances = {"A", "B"};
  return P;
}

// Splits the valid text, swaps the item at AIndex (counted from 0, the CAW3 mark) and joins it
// again. AValeur is given unescaped, and AIndex must be below 20.
std::string AvecItem(size_t AIndex, const std::string& AValeur)
{
  std::vector<std::string> LItems = SeparerChainesEchappees(static_cast<std::string>(ParamComplet()), U';', U'\\');
  LItems[AIndex] = AValeur;
  return JoindreChainesEchappees(LItems, U';', U'\\');
}
}  // namespace

TEST(ParamConfigAdminWindowsTest, TexteExact)
{
  EXPECT_EQ(static_cast<std::string>(ParamComplet()),
            "CAW3;-1;0;03;Titre\\;avec\\\\séparateurs;0;C:\\\\Config;-1;https://+:443/;;hote.example.org;"
            "GASW_Creation;;SvcBrevane;;;;;;A\\;B\\;;");
  EXPECT_EQ(static_cast<std::string>(TypeParamConfigAdminWindows{}), "CAW3;0;0;00;;0;;0;;;;GASW_Aucune;;;;;;;;;");
}

TEST(ParamConfigAdminWindowsTest, AllerRetour)
{
  for (const TypeParamConfigAdminWindows& P : {ParamComplet(), TypeParamConfigAdminWindows{}})
    EXPECT_TRUE(TypeParamConfigAdminWindows::DepuisTexte(static_cast<std::string>(P)) == P);
  TypeParamConfigAdminWindows LLu = TypeParamConfigAdminWindows::DepuisTexte(AvecItem(1, "True"));
  EXPECT_TRUE(LLu.ModeSilencieux);
  EXPECT_FALSE(TypeParamConfigAdminWindows::DepuisTexte(AvecItem(1, "false")).ModeSilencieux);
  EXPECT_TRUE(TypeParamConfigAdminWindows::DepuisTexte(AvecItem(2, "7")).SansMessageReussite);
  // Item 3 is a set of bits: 1 gives cawServeurHttp alone, while both displays together are
  // written as 03.
  EXPECT_TRUE((TypeParamConfigAdminWindows::DepuisTexte(AvecItem(3, "1")).Affichages == TypeAffichagesConfigAdminWindows{cawServeurHttp}));
}

TEST(ParamConfigAdminWindowsTest, Refus)
{
  std::string LTexte = static_cast<std::string>(ParamComplet());
  std::vector<std::string> LItems = SeparerChainesEchappees(LTexte, U';', U'\\');
  // One item short and one too many, since the count must be exactly 20.
  std::vector<std::string> L19(LItems.begin(), LItems.end() - 1), L21 = LItems;
  L21.push_back("x");
  // These texts split and convert, but their count, mark, set or action name is not accepted; the
  // mark and the names are case-sensitive.
  for (const std::string& LMauvais :
       {JoindreChainesEchappees(L19, U';', U'\\'), JoindreChainesEchappees(L21, U';', U'\\'), AvecItem(0, "caw3"), AvecItem(3, "04"),
        AvecItem(11, "GASW_Inconnue"), AvecItem(11, "gasw_creation")}) {
    try {
      TypeParamConfigAdminWindows::DepuisTexte(LMauvais);
      ADD_FAILURE() << LMauvais;
    } catch (const EParamConfigAdminWindows& E) {
      EXPECT_STREQ(E.what(), "Paramètre incorrect");
    }
  }
  // Items that cannot be converted at all raise EConvertError instead; an empty item is not taken
  // as false or zero.
  for (const std::string& LMauvais : {AvecItem(1, "oui"), AvecItem(1, ""), AvecItem(3, "G1"), AvecItem(3, "")})
    EXPECT_THROW(TypeParamConfigAdminWindows::DepuisTexte(LMauvais), EConvertError) << LMauvais;
  // Without its final semicolon the last item is unterminated; with a backslash added, the escape
  // has nothing after it.
  EXPECT_THROW(TypeParamConfigAdminWindows::DepuisTexte(LTexte.substr(0, LTexte.size() - 1)), Exception);
  EXPECT_THROW(TypeParamConfigAdminWindows::DepuisTexte(LTexte + "\\"), Exception);
}
