// Entry of every test program: starts the modules of the layers the program links, runs the
// tests, shuts the modules down.
#include <gtest/gtest.h>

#include "Plateforme/ModulesPlateforme.h"
#if !defined(VN_NIVEAU_TESTS_Plateforme)
#include "CommunProduits/ModulesCommunProduits.h"
#endif
#if defined(VN_NIVEAU_TESTS_AdminServeur)
#include "AdminServeur/ModulesAdminServeur.h"
#endif

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests fork; "threadsafe" re-runs the program for each, which keeps threads sound.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#if defined(VN_NIVEAU_TESTS_Plateforme)
  TModulesDemarres LModules(ModulesPlateforme());
#elif defined(VN_NIVEAU_TESTS_AdminServeur)
  TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
#else
  TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
#endif
  return RUN_ALL_TESTS();
}
