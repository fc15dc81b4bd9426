// Entry of every test program: starts the module lists of the library the program tests and of
// the libraries below it (the build defines VN_TESTS_AVEC_<library> for each), runs the tests,
// shuts the modules down. The lists come in the order the programs start them
// (ModulesCommunProduits.cpp, ModulesAdminServeur.cpp); a program simply skips the layers it
// does not link.
#include <gtest/gtest.h>

#include "Plateforme/ModulesPlateforme.h"
#if defined(VN_TESTS_AVEC_vn_fondation)
#include "CommunProduits/Fondation/ModulesFondation.h"
#endif
#if defined(VN_TESTS_AVEC_vn_chiffrement)
#include "CommunProduits/Chiffrement/ModulesChiffrement.h"
#endif
#if defined(VN_TESTS_AVEC_vn_serialisation)
#include "CommunProduits/Serialisation/ModulesSerialisation.h"
#include "CommunProduits/Serialisation/ModulesServicesApplication.h"
#endif
#if defined(VN_TESTS_AVEC_vn_communication)
#include "CommunProduits/Communication/ModulesCommunication.h"
#endif
#if defined(VN_TESTS_AVEC_vn_securite)
#include "CommunProduits/Securite/ModulesSecurite.h"
#endif
#if defined(VN_TESTS_AVEC_vn_parametres)
#include "CommunProduits/Parametres/ModulesParametres.h"
#endif
#if defined(VN_TESTS_AVEC_vn_xi)
#include "CommunProduits/Xi/ModulesXi.h"
#endif
#if defined(VN_TESTS_AVEC_vn_langues)
#include "CommunProduits/Langues/ModulesChangementLangue.h"
#include "CommunProduits/Langues/ModulesLangues.h"
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_dessin)
#include "CommunProduits/Affichage/Dessin/ModulesDessinAffichage.h"
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_fiches)
#include "CommunProduits/Affichage/Fiches/ModulesFichesAffichage.h"
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_controles)
#include "CommunProduits/Affichage/Controles/ModulesControlesAffichage.h"
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_saisies_champs)
#include "CommunProduits/Affichage/Saisies/Champs/ModulesSaisiesChamps.h"
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_langues)
#include "CommunProduits/Affichage/Langues/ModulesAffichageLangues.h"
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_options)
#include "CommunProduits/Affichage/Options/ModulesOptionsAffichage.h"
#endif
#if defined(VN_TESTS_AVEC_vn_delegation)
#include "CommunProduits/Delegation/ModulesDelegation.h"
#endif
#if defined(VN_TESTS_AVEC_vn_messagerie)
#include "CommunProduits/Messagerie/ModulesMessagerie.h"
#endif
#if defined(VN_TESTS_AVEC_vn_serveurs)
#include "AdminServeur/Serveurs/ModulesServeurs.h"
#endif
#if defined(VN_TESTS_AVEC_vn_application)
#include "AdminServeur/Application/ModulesApplication.h"
#endif
#if defined(VN_TESTS_AVEC_vn_machine)
#include "AdminServeur/Machine/ModulesMachine.h"
#include "AdminServeur/Machine/ModulesMachineFenetres.h"
#endif
#if defined(VN_TESTS_AVEC_vn_bases)
#include "AdminServeur/Bases/ModulesBases.h"
#endif

namespace
{
// Selects, at compile time, which module lists the test program runs with: each VN_TESTS_AVEC_
// macro that is defined adds its library's lists to one vector, in a fixed order. main hands that
// vector to a local object whose lifetime spans the whole test run. A library appears twice under
// the same macro, once for its header and once for its push_back; a block here without the
// matching include would not compile, since the function would be undeclared. A new library
// therefore needs both, placed after the layers it relies on.
std::vector<TListeModules> ModulesDuProgrammeDeTests()
{
  // The base is unconditional, so a program built with no macro at all still gets the platform's
  // lists. Everything after this line only appends, which keeps them at the front.
  std::vector<TListeModules> LListes = ModulesPlateforme();
#if defined(VN_TESTS_AVEC_vn_fondation)
  LListes.push_back(ModulesFondation());
#endif
#if defined(VN_TESTS_AVEC_vn_chiffrement)
  LListes.push_back(ModulesChiffrement());
#endif
#if defined(VN_TESTS_AVEC_vn_serialisation)
  LListes.push_back(ModulesSerialisation());
#endif
#if defined(VN_TESTS_AVEC_vn_communication)
  LListes.push_back(ModulesCommunication());
#endif
#if defined(VN_TESTS_AVEC_vn_securite)
  LListes.push_back(ModulesSecurite());
#endif
#if defined(VN_TESTS_AVEC_vn_parametres)
  LListes.push_back(ModulesParametres());
#endif
#if defined(VN_TESTS_AVEC_vn_serialisation)
  // The serialisation macro is tested a second time on purpose: this list belongs to the same
  // library but comes after communication, securite and parametres. Merged into the earlier block,
  // it would move ahead of those three in programs that link them.
  LListes.push_back(ModulesServicesApplication());
#endif
#if defined(VN_TESTS_AVEC_vn_xi)
  LListes.push_back(ModulesXi());
#endif
#if defined(VN_TESTS_AVEC_vn_langues)
  // One macro brings two lists here, and their relative order counts as much as the order between
  // libraries.
  LListes.push_back(ModulesLangues());
  LListes.push_back(ModulesChangementLangue());
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_dessin)
  LListes.push_back(ModulesDessinAffichage());
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_fiches)
  LListes.push_back(ModulesFichesAffichage());
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_controles)
  LListes.push_back(ModulesControlesAffichage());
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_saisies_champs)
  LListes.push_back(ModulesSaisiesChamps());
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_langues)
  LListes.push_back(ModulesAffichageLangues());
#endif
#if defined(VN_TESTS_AVEC_vn_affichage_options)
  LListes.push_back(ModulesOptionsAffichage());
#endif
#if defined(VN_TESTS_AVEC_vn_delegation)
  LListes.push_back(ModulesDelegation());
#endif
#if defined(VN_TESTS_AVEC_vn_messagerie)
  LListes.push_back(ModulesMessagerie());
#endif
#if defined(VN_TESTS_AVEC_vn_serveurs)
  LListes.push_back(ModulesServeurs());
#endif
#if defined(VN_TESTS_AVEC_vn_application)
  LListes.push_back(ModulesApplication());
#endif
#if defined(VN_TESTS_AVEC_vn_machine)
  LListes.push_back(ModulesMachine());
  LListes.push_back(ModulesMachineFenetres());
#endif
#if defined(VN_TESTS_AVEC_vn_bases)
  // Last position: when this library is linked, its list follows those of every other layer
  // selected above.
  LListes.push_back(ModulesBases());
#endif
  return LListes;
}
}  // namespace

// InitGoogleTest reads its flags from the command line and removes them from argv first; the death
// test style is set afterwards, so it overrides whatever the command line asked for.
int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests fork; "threadsafe" re-runs the program for each, which keeps threads sound.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // This must stay a named local: a temporary would be destroyed at the end of the statement,
  // before the first test. With the "threadsafe" style, the child process of a death test goes
  // through main again and so builds its own module object.
  TModulesDemarres LModules(ModulesDuProgrammeDeTests());
  // The result (0 when all tests pass, 1 otherwise) is computed before LModules is destroyed, so
  // tests run with the modules up and the shutdown comes after the last one.
  return RUN_ALL_TESTS();
}
