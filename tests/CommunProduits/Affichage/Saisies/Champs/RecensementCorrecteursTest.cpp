// The entry module registers the spell-checker registry that the settings' start-up probe asks:
// with Hunspell's dictionaries installed the platform checker counts as available.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Saisies/MSVarneSpellChecker.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/CorrecteurOrthographique.h"

TEST(RecensementCorrecteurs, LaSondeDuDemarrageTrouveLeCorrecteurDeLaPlateforme)
{
  IPtr<IRecensementCorrecteurs> LRecensement = TServiceInscrit<IRecensementCorrecteurs>::Courant();
  ASSERT_TRUE(LRecensement) << "registered by the entry module's start-up";
  if (!DictionnairesHunspellPresents())
    GTEST_SKIP() << "no Hunspell dictionary on this machine";
  TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  const TypeRestrictionsApiWindows LAvant = LRestrictions;
  LRestrictions.SpellCheckerFactoryNonRecense = LRestrictions.SpellCheckerFactoryErreurCOM = false;
  EXPECT_NO_THROW(LRecensement->VerifierFabrique());
  VerifierFabriqueCorrecteur();
  EXPECT_FALSE(LRestrictions.SpellCheckerFactoryNonRecense);
  EXPECT_FALSE(LRestrictions.SpellCheckerFactoryErreurCOM);
  LRestrictions = LAvant;
}
