// The loop rule of the application object: when the thread may block in the message wait,
// and what runs at each idle step.
#include <gtest/gtest.h>

#include <thread>

#include "Plateforme/Vcl/Forms.h"

namespace
{
// The wait is watched instead of taken: the test would block otherwise.
class TApplicationEssai : public TApplication
{
  VN_CLASSE(TApplicationEssai, TApplication)
public:
  int Attentes = 0;
  int ArretApres = -1;  // quit message posted at this wait

protected:
  void AttendreMessage() override
  {
    ++Attentes;
    if (Attentes == ArretApres)
      PostQuitMessage(0);
  }
};

// A main-loop condition whose services report work a given number of times.
struct TConditionEssai : IConditionBouclePrincipale
{
  int Appels = 0;
  int TravailRestant = 0;
  bool DernierArret = false, DernierPointInactif = false;
  bool FinAttenteAtteinte(bool AArret, bool APointInactif) override
  {
    ++Appels;
    DernierArret = AArret;
    DernierPointInactif = APointInactif;
    return TravailRestant-- > 0;
  }
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
};

class TEcouteur
{
public:
  int Fermetures = 0;
  int Inactifs = 0;
  int TravailInactif = 0;  // idle steps that report work
  int Erreurs = 0;
  void Fermeture() { ++Fermetures; }
  void Inactif(TObject*, bool& AFini)
  {
    ++Inactifs;
    if (TravailInactif > 0) {
      --TravailInactif;
      AFini = false;
    }
  }
  void Erreur(TObject*, const std::exception&) { ++Erreurs; }
  void Lever(TObject*) { throw Exception("échec dans un gestionnaire"); }
};

class BoucleApplication : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    FApp = Creer<TApplicationEssai>();
    // The forms' window procedures report to the global application object.
    FAvant = Application;
    Application = FApp;
    FApp->OnIdle = TIdleEvent(&FEcouteur, &TEcouteur::Inactif);
  }
  void TearDown() override
  {
    FApp->Free();
    Application = FAvant;
    FinaliserFenetres();
  }
  TApplication* FAvant = nullptr;
  TApplicationEssai* FApp = nullptr;
  TEcouteur FEcouteur;
  TConditionEssai FCondition;
};
}  // namespace

TEST_F(BoucleApplication, BloqueSeulementQuandToutEstCalme)
{
  // Nothing waiting, nothing to do: one idle step, the condition asked once, then the wait.
  FApp->HandleMessage(&FCondition);
  EXPECT_EQ(FEcouteur.Inactifs, 1);
  EXPECT_EQ(FCondition.Appels, 1);
  EXPECT_FALSE(FCondition.DernierArret);
  EXPECT_TRUE(FCondition.DernierPointInactif);
  EXPECT_EQ(FApp->Attentes, 1);

  // Without a condition the loop blocks as soon as the idle handlers are done.
  FApp->HandleMessage(nullptr);
  EXPECT_EQ(FApp->Attentes, 2);
}

TEST_F(BoucleApplication, ServicePrincipalQuiTravailleEmpecheLAttente)
{
  FCondition.TravailRestant = 3;
  for (int i = 0; i < 3; ++i)
    FApp->HandleMessage(&FCondition);
  EXPECT_EQ(FCondition.Appels, 3);
  EXPECT_EQ(FApp->Attentes, 0) << "the loop polls while a main-loop service has work";
  FApp->HandleMessage(&FCondition);
  EXPECT_EQ(FApp->Attentes, 1) << "it blocks at the first step where every service is done";
}

TEST_F(BoucleApplication, ServiceInactifQuiTravailleSauteLesServicesPrincipaux)
{
  FEcouteur.TravailInactif = 2;
  FApp->HandleMessage(&FCondition);
  FApp->HandleMessage(&FCondition);
  EXPECT_EQ(FEcouteur.Inactifs, 2);
  EXPECT_EQ(FCondition.Appels, 0) << "main-loop services run only at quiet idle steps";
  EXPECT_EQ(FApp->Attentes, 0);
  FApp->HandleMessage(&FCondition);
  EXPECT_EQ(FCondition.Appels, 1);
  EXPECT_EQ(FApp->Attentes, 1);
}

TEST_F(BoucleApplication, SynchronisationExecuteeEmpecheLAttente)
{
  bool LExecutee = false;
  std::thread t([&] { Differer([&] { LExecutee = true; }); });
  t.join();
  TMsg m;
  // The wake-up of the queued action may leave a message: read it first.
  while (FApp->ProcessMessage(m)) {}
  FApp->Idle(&FCondition);
  EXPECT_TRUE(LExecutee);
  EXPECT_EQ(FCondition.Appels, 0);
  EXPECT_EQ(FApp->Attentes, 0);
  FApp->Idle(&FCondition);
  EXPECT_EQ(FApp->Attentes, 1);
}

TEST_F(BoucleApplication, ApplicationTermineeNeBloquePas)
{
  FApp->Terminate();
  FApp->HandleMessage(&FCondition);  // reads the quit message
  EXPECT_TRUE(FApp->Terminated());
  FApp->Idle(&FCondition);
  EXPECT_EQ(FCondition.Appels, 0);
  EXPECT_EQ(FApp->Attentes, 0);
}

TEST_F(BoucleApplication, NotificationDeFermetureUneSeuleFois)
{
  FApp->OnFermeture = TNotifFermetureApplication(&FEcouteur, &TEcouteur::Fermeture);
  PostQuitMessage(0);
  PostQuitMessage(0);
  TMsg m;
  EXPECT_TRUE(FApp->ProcessMessage(m));
  EXPECT_TRUE(FApp->Terminated());
  EXPECT_FALSE(FApp->OnFermeture);
  PostQuitMessage(0);
  while (FApp->ProcessMessage(m)) {}
  EXPECT_EQ(FEcouteur.Fermetures, 1);
}

TEST_F(BoucleApplication, RunSansFichePrincipaleJusquAuMessageDeFin)
{
  FApp->ArretApres = 3;
  FApp->OnFermeture = TNotifFermetureApplication(&FEcouteur, &TEcouteur::Fermeture);
  FApp->Run(&FCondition);
  EXPECT_FALSE(FApp->Running());
  EXPECT_TRUE(FApp->Terminated());
  EXPECT_EQ(FApp->Attentes, 3);
  EXPECT_EQ(FEcouteur.Fermetures, 1);
}

TEST_F(BoucleApplication, UneExceptionNeQuittePasLaBoucle)
{
  FApp->OnException = TExceptionEvent(&FEcouteur, &TEcouteur::Erreur);
  auto* LFiche = Creer<TForm>(FApp);
  LFiche->OnPaint = TNotifyEvent(&FEcouteur, &TEcouteur::Lever);
  LFiche->Show();
  FApp->ArretApres = 1;
  FApp->Run(nullptr);
  EXPECT_GE(FEcouteur.Erreurs, 1);
  EXPECT_TRUE(FApp->Terminated());
}

TEST_F(BoucleApplication, MessageEvenementPeutArreterUnMessage)
{
  struct TFiltre
  {
    int Vus = 0;
    void Message(TMsg& m, bool& h)
    {
      if (m.message == WM_USER + 7) {
        ++Vus;
        h = true;
      }
    }
  } LFiltre;
  FApp->OnMessage = TMessageEvent(&LFiltre, &TFiltre::Message);
  PostThreadMessage(ThreadCourant(), WM_USER + 7);
  FApp->ProcessMessages();
  EXPECT_EQ(LFiltre.Vus, 1);
}
