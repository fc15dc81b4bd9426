// The window-system level of the application: its registrations, its failures, and the main
// loop run with the real services loop (when it polls, when it blocks, how it ends).
#include "AdminServeur/Application/ApplicationVarneVcl.h"

#include <chrono>
#include <thread>

#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Fondation/DateFormat.h"
#include "EssaisApplication.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// Posts the quit message to the calling thread's queue from another thread, once the loop has
// blocked in its wait since the call: a loaded machine may take longer than any fixed delay to
// handle what the first windows bring.
class TQuitterPlusTard
{
public:
  void Lancer() { LancerApres(Application->NombreAttentes()); }
  // The same once the loop has blocked at least once.
  void LancerApresUneAttente() { LancerApres(0); }
  ~TQuitterPlusTard()
  {
    if (FThread.joinable())
      FThread.join();
  }

private:
  void LancerApres(uint64_t AAttentes)
  {
    if (FThread.joinable())
      return;
    FThread = std::thread([LPrincipal = ThreadCourant(), AAttentes] {
      EXPECT_TRUE(AttendreQue([&] { return Application->NombreAttentes() > AAttentes; }));
      (void)PostThreadMessage(LPrincipal, WM_QUIT);
    });
  }

  std::thread FThread;
};

// A real window on the back end in use (under SDL, a window of the display).
HWND FenetreVisible()
{
  TCreationFenetre c;
  c.Titre = "Boucle";
  c.Limites = Bounds(20, 20, 160, 100);
  HWND h = CreerFenetre(c);
  (void)ShowWindow(h, SW_SHOW);
  return h;
}

void VerifierFinDuMode(TApplicationVclEssai& AApplication)
{
  EXPECT_TRUE(TServicesApplication::GetArretEnCours(dsiBouclePrincApp));
  EXPECT_TRUE(TServicesApplication::GetArretEnCours(dsiIdle));
  EXPECT_FALSE(BouclePrincipaleDisponible);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IAttente::IID));
  ASSERT_FALSE(AApplication.FJournal.empty());
  // The flag is cleared before the hook runs.
  EXPECT_EQ(AApplication.FJournal.back(), "ApresBouclePrincipale");
}

class BoucleApplicationVarne : public ::testing::TestWithParam<TypeBackendFenetres>
{};

// A main-loop service that keeps reporting work keeps the loop polling; once it reports done,
// the loop blocks at the next idle step (until the quit message wakes it).
void ScenarioServiceDeBoucleOccupe(TypeBackendFenetres ABackend)
{
  TQuitterPlusTard LQuitter;
  std::vector<uint64_t> LAttentesPendantTravail;
  IPtr<TServiceEssai> LBoucle, LInactif;
  TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
  LApplication->FCreerFenetres = [&] {
    if (ABackend == bfSDL)
      FenetreVisible();
    LInactif = AjouterService(dsiIdle, [] { return true; });
    LBoucle = AjouterService(dsiBouclePrincApp, [&] {
      if (LBoucle->FPas <= 5) {
        LAttentesPendantTravail.push_back(Application->NombreAttentes());
        return false;
      }
      LQuitter.Lancer();
      return true;
    });
  };
  LApplication->Execute();
  EXPECT_EQ(LAttentesPendantTravail, std::vector<uint64_t>(5, 0));
  EXPECT_GE(Application->NombreAttentes(), 1u);
  if (ABackend == bfHeadless) {
    EXPECT_EQ(Application->NombreAttentes(), 1u);
    // Six steps, then the last call after the loop.
    EXPECT_EQ(LBoucle->FPas, 7);
  }
  EXPECT_GE(LInactif->FPas, 6);
  EXPECT_EQ(LApplication->FFermetures, 1);
  VerifierFinDuMode(*LApplication);
}

TEST_P(BoucleApplicationVarne, UnServiceDeBouclePrincipaleOccupeEmpecheLAttente)
{
  VN_SAUTER_SANS_AFFICHAGE(GetParam());
  VN_DANS_UN_ENFANT(GetParam(), [&] { ScenarioServiceDeBoucleOccupe(GetParam()); });
}

// A mode without a main form (a configuration form that refused to run) still loops, blocked,
// until it reads the quit message.
void ScenarioSansFichePrincipale(TypeBackendFenetres ABackend)
{
  TQuitterPlusTard LQuitter;
  TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
  LApplication->FCreerFenetres = [&] {
    if (ABackend == bfSDL)
      FenetreVisible();
    LQuitter.LancerApresUneAttente();
  };
  LApplication->Execute();
  EXPECT_EQ(Application->GetMainForm(), nullptr);
  EXPECT_GE(Application->NombreAttentes(), 1u);
  EXPECT_EQ(LApplication->FFermetures, 1);
  EXPECT_EQ(LApplication->FJournal, (std::vector<std::string>{"CreerFenetres", "ApresBouclePrincipale"}));
  VerifierFinDuMode(*LApplication);
}

TEST_P(BoucleApplicationVarne, SansFichePrincipaleLaBoucleAttendLeMessageDeFin)
{
  VN_SAUTER_SANS_AFFICHAGE(GetParam());
  VN_DANS_UN_ENFANT(GetParam(), [&] { ScenarioSansFichePrincipale(GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(Backends, BoucleApplicationVarne, testing::Values(bfHeadless, bfSDL), NomBackend);

// An idle service that reports work keeps the loop polling, and in those steps the main-loop
// services do not run.
TEST(BoucleApplicationVarneHeadless, UnServiceInactifOccupeSauteLesServicesDeBouclePrincipale)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TQuitterPlusTard LQuitter;
    std::vector<int> LPasInactifsVus;
    std::vector<uint64_t> LAttentesVues;
    IPtr<TServiceEssai> LInactif, LBoucle;
    TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
    LApplication->FCreerFenetres = [&] {
      LInactif = AjouterService(dsiIdle, [&] {
        LAttentesVues.push_back(Application->NombreAttentes());
        return LInactif->FPas > 3;
      });
      LBoucle = AjouterService(dsiBouclePrincApp, [&] {
        LPasInactifsVus.push_back(LInactif->FPas);
        LQuitter.Lancer();
        return true;
      });
    };
    LApplication->Execute();
    ASSERT_GE(LPasInactifsVus.size(), 2u);
    EXPECT_EQ(LPasInactifsVus[0], 4);  // not before the idle service was done
    EXPECT_EQ(std::vector<uint64_t>(LAttentesVues.begin(), LAttentesVues.begin() + 4), std::vector<uint64_t>(4, 0));
    EXPECT_EQ(Application->NombreAttentes(), 1u);
  });
}

// The closing notification runs once, however many quit messages are read.
TEST(BoucleApplicationVarneHeadless, DeuxMessagesDeFinUneSeuleNotification)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
    LApplication->FCreerFenetres = [] {
      (void)PostThreadMessage(ThreadCourant(), WM_QUIT);
      (void)PostThreadMessage(ThreadCourant(), WM_QUIT);
    };
    int LFermeturesAvantSecond = -1;
    LApplication->FApresBoucle = [&] {
      LFermeturesAvantSecond = LApplication->FFermetures;
      Application->ProcessMessages();  // the second one
    };
    LApplication->Execute();
    EXPECT_EQ(LFermeturesAvantSecond, 1);
    EXPECT_EQ(LApplication->FFermetures, 1);
    EXPECT_TRUE(Application->Terminated());
  });
}

// A failure of CreerFenetres ends the mode without the loop; its message is shown, an abort's
// is not. The services still stop trigger by trigger.
TEST(BoucleApplicationVarneHeadless, UneErreurDeCreerFenetresEviteLaBoucle)
{
  struct
  {
    std::function<void()> Lever;
    std::vector<std::string> Boites;
  } LCas[] = {
    {[] { throw Exception("Fenêtre impossible"); }, {"3||Fenêtre impossible"}},
    {[] { throw EAbort("abandon"); }, {}},
    {[] { throw Exception(""); }, {}},
    {[] { throw std::runtime_error("autre"); }, {"3||autre"}},
  };
  for (const auto& C : LCas)
    VN_DANS_UN_ENFANT(bfHeadless, [&] {
      TMessagesInstalles LMessages;
      IPtr<TServiceEssai> LBoucle;
      TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
      LApplication->FCreerFenetres = [&] {
        LBoucle = AjouterService(dsiBouclePrincApp, [] { return true; });
        C.Lever();
      };
      LApplication->Execute();
      EXPECT_EQ(LMessages.Boites(), C.Boites);
      EXPECT_EQ(Application->NombreAttentes(), 0u);
      EXPECT_EQ(LBoucle->FPas, 0);
      EXPECT_EQ(LApplication->FJournal, (std::vector<std::string>{"CreerFenetres", "ApresBouclePrincipale"}));
      VerifierFinDuMode(*LApplication);
    });
}
}  // namespace

// What the level registers, and for how long.
TEST(ApplicationVarneVcl, InscriptionsDuNiveauEtFormatDeDate)
{
  InitialiserFenetres(bfHeadless);
  TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
  bool LVu = false;
  LApplication->FExecuter = [&] {
    LVu = true;
    IPtr<IAttente> LAttente = LApplication->GetExtension<IAttente>();
    EXPECT_NE(dynamic_cast<TAttenteApplicationVcl*>(LAttente.get()), nullptr);
    EXPECT_TRUE(BouclePrincipaleDisponible);
    EXPECT_TRUE(TSingletonDictionnaireExtensions::Connait(GUID_IGestionIcu));
    // The progress indicators of the process are wait forms.
    IPtr<IFabriqueProgression> LProgression = LApplication->GetExtension<IFabriqueProgression>();
    EXPECT_NE(dynamic_cast<TFabriqueMerePatience*>(LProgression->GetFabriqueAsync().get()), nullptr);
    EXPECT_TRUE(Application->GetMainFormOnTaskBar());
    EXPECT_EQ(FormatSettingsParDefaut().ShortDateFormat, CalculerFormatsDate().Affichage);
    EXPECT_EQ(FormatSettingsParDefaut().ShortDateFormat, "dd/mm/yyyy");
    BouclePrincipaleDisponible = false;
  };
  LApplication->Execute();
  EXPECT_TRUE(LVu);
  EXPECT_EQ(LApplication->FFormatsDate, 1);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IAttente::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(GUID_IGestionIcu));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IFabriqueProgression::IID));
  EXPECT_FALSE(Application->OnFermeture);
}

// A failure of a level's initialisation is shown in an information box; Finaliser still runs
// and Executer does not.
TEST(ApplicationVarneVcl, ErreurDInitialisationMontreeEtFinaliserFait)
{
  InitialiserFenetres(bfHeadless);
  for (const char* LMessage : {"Droits insuffisants", ""}) {
    TMessagesInstalles LMessages;
    TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
    LApplication->FInitialiser = [&] { throw Exception(LMessage); };
    bool LExecute = false;
    LApplication->FExecuter = [&] { LExecute = true; };
    LApplication->Execute();
    EXPECT_FALSE(LExecute);
    EXPECT_EQ(LMessages.Boites(), *LMessage ? std::vector<std::string>{std::string("0||") + LMessage} : std::vector<std::string>{});
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IAttente::IID));
    BouclePrincipaleDisponible = false;
  }
}

// WM_SETTINGCHANGE computes the date format again and goes on to the windows; WM_ENDSESSION
// stops here.
TEST(ApplicationVarneVcl, MessagesDuSysteme)
{
  InitialiserFenetres(bfHeadless);
  std::vector<UINT> LRecus;
  TCreationFenetre c;
  c.Procedure = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_SETTINGCHANGE || m == WM_ENDSESSION)
      LRecus.push_back(m);
    return DefWindowProc(h, m, w, l);
  };
  HWND LFenetre = CreerFenetre(c);
  TObjetPossede<TApplicationVclEssai> LApplication(Creer<TApplicationVclEssai>());
  LApplication->FExecuter = [&] {
    (void)PostMessage(LFenetre, WM_ENDSESSION, 1, 0);
    (void)PostMessage(LFenetre, WM_SETTINGCHANGE, 0, 0);
    Application->ProcessMessages();
    BouclePrincipaleDisponible = false;
  };
  LApplication->Execute();
  EXPECT_EQ(LRecus, std::vector<UINT>{WM_SETTINGCHANGE});
  EXPECT_EQ(LApplication->FFormatsDate, 2);
  (void)DestroyWindow(LFenetre);
}
