#pragma once
// What the tests of the application frame share: a graphical application whose steps are the
// test's, services of the services loop that report work a given number of times, a message
// handler that records the boxes, and the run of a scenario in a child process on a chosen
// window back end (the services loop stops its triggers for the rest of a process, and SDL's
// drivers keep allocations that the leak check at exit would blame on the test).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Application/ApplicationVarneVcl.h"
#include "AdminServeur/Application/AttenteApplicationVcl.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Fenetres/Fenetres.h"

// A service whose step is the test's: true when it has nothing left to do.
class TServiceEssai : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceEssai, TServiceVarneNonReentrant)
public:
  explicit TServiceEssai(std::function<bool()> AEtape) : FEtape(std::move(AEtape)) {}
  bool Executer() override
  {
    ++FPas;
    return FEtape();
  }
  int FPas = 0;

private:
  std::function<bool()> FEtape;
};

inline IPtr<TServiceEssai> AjouterService(TypeDeclenchementServiceVarne ADeclenchement, std::function<bool()> AEtape)
{
  IPtr<TServiceEssai> LService(Creer<TServiceEssai>(std::move(AEtape)));
  (void)TServicesApplication::Ajouter(IPtr<IServiceVarne>(LService.get()), ADeclenchement, psiIndifferent, true);
  return LService;
}

// The graphical application with the test's steps.
class TApplicationVclEssai : public TApplicationVarneVcl
{
  VN_CLASSE(TApplicationVclEssai, TApplicationVarneVcl)
public:
  TApplicationVclEssai() : TApplicationVarneVcl(nullptr, nullptr, false) {}

  std::function<void()> FCreerFenetres, FApresBoucle, FExecuter, FInitialiser;
  std::vector<std::string> FJournal;
  int FFermetures = 0, FFormatsDate = 0;

  using TApplicationVarneVcl::SurMessageApplication;

protected:
  void Initialiser() override
  {
    TApplicationVarneVcl::Initialiser();
    if (FInitialiser)
      FInitialiser();
  }
  void Executer() override
  {
    if (FExecuter)
      FExecuter();
    else
      TApplicationVarneVcl::Executer();
  }
  void CreerFenetres() override
  {
    FJournal.push_back("CreerFenetres");
    if (FCreerFenetres)
      FCreerFenetres();
  }
  void ApresBouclePrincipale() override
  {
    FJournal.push_back(std::string("ApresBouclePrincipale") + (BouclePrincipaleDisponible ? " avec boucle" : ""));
    if (FApresBoucle)
      FApresBoucle();
  }
  void SurFermetureApplication() override { ++FFermetures; }
  void AppliquerFormatDateSysteme() override
  {
    ++FFormatsDate;
    TApplicationVarneVcl::AppliquerFormatDateSysteme();
  }
};

// Records every box as "kind|title|text" and answers 6.
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool,
                   bool, TypeEmpilement, TypeOptionsMessage) override
  {
    FBoites.push_back(std::to_string(AGenre) + "|" + ATitre + "|" + ATexte);
    return mrYes;
  }
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t, TypeGenreMessage AGenre, TypeBoutonsMessage,
                            bool, TypeEmpilement, TypeOptionsMessage) override
  {
    FBoites.push_back(std::to_string(AGenre) + "|" + ATitre + "|" + ATexte);
    return mrOk;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> FBoites;
};

// Registers a recording handler while it lives.
class TMessagesInstalles
{
public:
  TMessagesInstalles()
  {
    TSingletonDictionnaireExtensions::AjouterExtensions(
      {IPileGestionMessageSimple::IID},
      IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(
        Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()))))));
  }
  ~TMessagesInstalles() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
  const std::vector<std::string>& Boites() const { return FMessages->FBoites; }

private:
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
};

// The back ends a blocking case runs on: headless always, SDL with a real window when there is
// a display (under Xvfb in the test command).
inline std::string NomBackend(const testing::TestParamInfo<TypeBackendFenetres>& AInfo)
{
  return AInfo.param == bfSDL ? "SDL" : "Headless";
}

// A child of a death test prints none of its test's events: its failures are written here, on
// the standard error that the parent shows when the child's exit code is not the expected one.
inline void RapporterEchecsEnfant()
{
  const testing::TestInfo* LTest = testing::UnitTest::GetInstance()->current_test_info();
  if (!LTest)
    return;
  const testing::TestResult* LResultat = LTest->result();
  for (int i = 0; i < LResultat->total_part_count(); ++i) {
    const testing::TestPartResult& LPartie = LResultat->GetTestPartResult(i);
    if (LPartie.failed())
      std::fprintf(stderr, "%s:%d: échec dans l'enfant\n%s\n", LPartie.file_name() ? LPartie.file_name() : "?", LPartie.line_number(),
                   LPartie.message());
  }
  std::fflush(stderr);
}

// Runs AScenario in a child process on ABackend; the child's failures fail the test and are
// shown in its report.
#define VN_DANS_UN_ENFANT(ABackend, ...)               \
  EXPECT_EXIT(                                         \
    {                                                  \
      std::fflush(stdout);                             \
      (void)::dup2(STDERR_FILENO, STDOUT_FILENO);      \
      if (InitialiserFenetres(ABackend) != (ABackend)) \
        std::_Exit(3);                                 \
      (__VA_ARGS__)();                                 \
      RapporterEchecsEnfant();                         \
      std::_Exit(testing::Test::HasFailure() ? 1 : 0); \
    },                                                 \
    testing::ExitedWithCode(0), "")

#define VN_SAUTER_SANS_AFFICHAGE(ABackend)            \
  if ((ABackend) == bfSDL && !std::getenv("DISPLAY")) \
  GTEST_SKIP() << "pas d'affichage"

// The console's identity for the application levels under test.
inline IPtr<IInformationApplication> IdentiteConsoleEssai(TypeGenreApplicationVarne AGenre = GAI_AdminServeurDonnees)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, AGenre, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
}
