// The main-window base on the headless window back end: the throttled refresh on a fake clock,
// the shortcut filter with real keys, the stop and end-of-session messages, the caption drag; the
// end of the session by a real signal in a child process.
#include "AdminServeur/Application/FenetrePrincipaleCommune.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
class TFenetreEssai : public TVnFenetrePrincipaleCommune
{
  VN_CLASSE(TFenetreEssai, TVnFenetrePrincipaleCommune)
public:
  explicit TFenetreEssai(TComponent* AOwner) : TVnFenetrePrincipaleCommune(AOwner)
  {
    SetBounds(100, 100, 500, 400);
    auto* LMenu = Creer<TMainMenu>(this);
    auto* LItem = Creer<TMenuItem>(this);
    LItem->SetCaption("Enregistrer");
    LItem->SetShortCut(ShortCut('S', false, true, false));
    LItem->OnClick = TNotifyEvent(this, &TFenetreEssai::MenuClick);
    LMenu->Items()->Add(LItem);
    FEdit = Creer<TEdit>(this);
    FEdit->SetBounds(10, 10, 200, 22);
    FEdit->SetParent(this);
    FBouton = Creer<TVnButton>(this);
    FBouton->SetBounds(10, 50, 75, 25);
    FBouton->SetParent(this);
  }
  void ActualiserAffichage() override { ++FActualisations; }
  void SurAffichage() override { ++FAffichages; }
  using TVnFenetrePrincipaleCommune::DefinirIdentifiantMessageArret;

  void MenuClick(TObject*) { ++FRaccourcis; }
  int FActualisations = 0, FAffichages = 0, FRaccourcis = 0;
  TEdit* FEdit = nullptr;
  TVnButton* FBouton = nullptr;
};

class FenetrePrincipaleCommune : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    InstallerHorlogeTickCount([this] { return FTick; });
    FFenetre = Creer<TFenetreEssai>(Application);
  }
  void TearDown() override
  {
    FFenetre->Free();
    Application->ProcessMessages();
    InstallerHorlogeTickCount({});
    Application->Reinitialiser();
    FinaliserFenetres();
  }
  void Montrer()
  {
    FFenetre->Show();
    Application->ProcessMessages();
  }
  static void CtrlS()
  {
    InjecterTouche(WM_KEYDOWN, VK_CONTROL);
    InjecterTouche(WM_KEYDOWN, 'S');
    InjecterTouche(WM_KEYUP, 'S');
    InjecterTouche(WM_KEYUP, VK_CONTROL);
    Application->ProcessMessages();
  }

  int64_t FTick = 100000;
  TFenetreEssai* FFenetre = nullptr;
};

TEST_F(FenetrePrincipaleCommune, ActualisationAuPlusToutesLes500ms)
{
  struct TCas
  {
    std::vector<int64_t> Pas;  // times of the steps after the first one, in ms
    int Actualisations;
  };
  const TCas LCas[] = {
    {{}, 1},
    {{200}, 1},
    {{200, 400}, 1},
    // The next time must be strictly below the tick count.
    {{500}, 1},
    {{501}, 2},
    {{200, 501}, 2},
    {{501, 1001}, 2},
    {{501, 1002}, 3},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Pas.size() ? std::to_string(C.Pas.back()) : "seul");
    TFenetreEssai* f = Creer<TFenetreEssai>(nullptr);
    const int64_t LDebut = FTick;
    // The first step refreshes at once.
    EXPECT_TRUE(f->Executer());
    EXPECT_EQ(1, f->FActualisations);
    for (int64_t LPas : C.Pas) {
      FTick = LDebut + LPas;
      EXPECT_TRUE(f->Executer());
    }
    EXPECT_EQ(C.Actualisations, f->FActualisations);
    f->Free();
  }
}

TEST_F(FenetrePrincipaleCommune, ServiceEtGardeDeReentree)
{
  IPtr<IServiceVarne> LService(static_cast<IServiceVarne*>(FFenetre));
  EXPECT_FALSE(LService->GetActif());
  LService->SetActif(true);
  EXPECT_TRUE(LService->GetActif());
  EXPECT_TRUE(LService->Entrer());
  EXPECT_FALSE(LService->Entrer());
  LService->Sortir();
  EXPECT_TRUE(LService->Entrer());
  LService->Sortir();
}

TEST_F(FenetrePrincipaleCommune, RaccourcisEtControlesDeSaisie)
{
  Montrer();
  struct TCas
  {
    bool SurEdit;
    int Raccourcis;
  };
  for (const TCas& C : {TCas{true, 0}, TCas{false, 1}}) {
    SCOPED_TRACE(C.SurEdit);
    FFenetre->FRaccourcis = 0;
    ASSERT_TRUE(FFenetre->FocusControl(C.SurEdit ? static_cast<TWinControl*>(FFenetre->FEdit) : FFenetre->FBouton));
    CtrlS();
    EXPECT_EQ(C.Raccourcis, FFenetre->FRaccourcis);
  }
  EXPECT_TRUE(FFenetre->EstControleDeSaisie(FFenetre->FEdit));
  EXPECT_FALSE(FFenetre->EstControleDeSaisie(FFenetre->FBouton));
  EXPECT_FALSE(FFenetre->EstControleDeSaisie(nullptr));
}

TEST_F(FenetrePrincipaleCommune, SurAffichageAvantDeDevenirVisible)
{
  EXPECT_EQ(0, FFenetre->FAffichages);
  Montrer();
  EXPECT_EQ(1, FFenetre->FAffichages);
  FFenetre->Hide();
  EXPECT_EQ(1, FFenetre->FAffichages);
  Montrer();
  EXPECT_EQ(2, FFenetre->FAffichages);
}

TEST_F(FenetrePrincipaleCommune, MessagesDArretEtDeFinDeSession)
{
  Montrer();
  // The stop is the quit message that the loop reads next.
  const auto Recevoir = [this](UINT AMessage) {
    FFenetre->Perform(AMessage);
    Application->ProcessMessages();
  };
  // Two numbers of the registered-message range: this copy's stop message and another one's.
  const UINT LArret = 0xC123, LAutre = 0xC124;
  // Not registered yet: nothing stops the window.
  Recevoir(LArret);
  EXPECT_FALSE(Application->Terminated());
  FFenetre->DefinirIdentifiantMessageArret(LArret);
  Recevoir(LAutre);
  Recevoir(WM_USER + 1);
  EXPECT_FALSE(Application->Terminated());
  Recevoir(LArret);
  EXPECT_TRUE(Application->Terminated());

  Application->Reinitialiser();
  Recevoir(TVnFenetrePrincipaleCommune::MessageFinDeSession);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(FenetrePrincipaleCommune, DeplacementParLegende)
{
  Montrer();
  struct TCas
  {
    TBorderStyle Bord;
    TMouseButton Bouton;
    bool Deplace;
  };
  const TCas LCas[] = {
    {bsNone, mbLeft, true},
    {bsNone, mbRight, false},
    {bsSizeable, mbLeft, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(static_cast<int>(C.Bord) * 10 + static_cast<int>(C.Bouton));
    FFenetre->SetBorderStyle(C.Bord);
    FFenetre->DeplacerParLegende(C.Bouton);
    EXPECT_EQ(C.Deplace ? FFenetre->Handle() : HWND(0), FenetreEnDeplacement());
    // The release ends the move.
    InjecterSouris(WM_LBUTTONUP, FFenetre->ClientToScreen({5, 5}));
    Application->ProcessMessages();
    EXPECT_EQ(HWND(0), FenetreEnDeplacement());
  }
}

// Counts the ends of session it receives; the first one sends the process a second signal while
// the application ends.
class TFenetreSignalee : public TFenetreEssai
{
  VN_CLASSE(TFenetreSignalee, TFenetreEssai)
public:
  using TFenetreEssai::TFenetreEssai;
  static inline int FFinsDeSession = 0;
  static inline int FSignalRelance = 0;

protected:
  void WndProc(TMessage& AMessage) override
  {
    if (AMessage.Msg == MessageFinDeSession && ++FFinsDeSession == 1)
      ::kill(::getpid(), FSignalRelance);
    TFenetreEssai::WndProc(AMessage);
  }
};

// The signal the session manager sends reaches the main window as the end of the session: the
// application's loop ends as the base says, and neither the second signal nor one after the
// windows are gone cuts the end short. The child leaves by _exit with what it saw.
TEST(FenetrePrincipaleCommuneDeathTest, SignalDeFinDeSessionTermineLApplication)
{
  for (const int LSignal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(LSignal);
    auto LEnfant = [LSignal] {
      // A loop the signal never ends fails the case instead of holding the suite.
      ::alarm(20);
      InitialiserFenetres(bfHeadless);
      Application->Reinitialiser();
      TFenetreSignalee::FSignalRelance = LSignal;
      auto* LFenetre = Application->CreateForm<TFenetreSignalee>();
      // The signal is told to the windows that exist: the form's window is made when it shows.
      LFenetre->Show();
      Application->ProcessMessages();
      ::kill(::getpid(), LSignal);
      Application->Run();
      // The second signal's message may still be on its way: the window takes it, the loop is over.
      for (int i = 0; i < 50 && TFenetreSignalee::FFinsDeSession < 2; ++i) {
        (void)AttendreMessage(20);
        Application->ProcessMessages();
      }
      const int LFins = TFenetreSignalee::FFinsDeSession;
      LFenetre->Free();
      FinaliserFenetres();
      ::kill(::getpid(), LSignal);
      // Handled to the end, by whatever thread took it: had it ended the program, it would be over.
      if (!AttendreQue(ProcessusAuRepos))
        _exit(3);
      _exit(Application->Terminated() && LFins == 2 ? 0 : 1);
    };
    EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
  }
}
}  // namespace
