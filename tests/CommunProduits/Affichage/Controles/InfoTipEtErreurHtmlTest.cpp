// The info tip of entry controls (its place below or above the point, its width, its owner) and
// the HTML error frame in its dialog.
#include <gtest/gtest.h>

#include <vector>

#include "CommunProduits/Affichage/Controles/FrameAfficHtml.h"
#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Checks, on a simulated single screen of 1024 × 768, where an info tip goes, how wide it gets and
// when it dies, then how the HTML error dialog is built, shown and released. The fixture swaps the
// monitor list before the form exists and restores it last, so the expected coordinates do not
// depend on the machine. The placement test calls the calculation directly, while the next one
// goes through a real edit and its tip window. The modal test has to queue its callback before
// opening the dialog, since that call returns only after the dialog closes.
const TRect Ecran = Rect(0, 0, 1024, 768);

class InfoTip : public FicheEssai
{
protected:
  void SetUp() override
  {
    FMoniteurs = Moniteurs();
    DefinirMoniteursHeadless({{Ecran, Ecran, 96, true}});
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
  }
  void TearDown() override
  {
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }
  std::vector<TMoniteur> FMoniteurs;
};
}  // namespace

TEST_F(InfoTip, SousLePointOuAuDessusQuandIlNYAPasLaPlace)
{
  struct TCas
  {
    const char* Nom;
    TPoint Point;
    TRect Attendu;
  };
  // A tip of 200 × 40 on a screen of 1024 × 768.
  const std::vector<TCas> LCas = {
    {"room", {100, 100}, Bounds(100, 100, 200, 40)},
    {"near the bottom", {100, 750}, Bounds(100, 710, 200, 40)},
    {"near the right, room above", {900, 100}, Bounds(824, 60, 200, 40)},
    {"near the right, none above", {900, 30}, Bounds(824, 30, 200, 40)},
    {"at the top edge", {100, 40}, Bounds(100, 40, 200, 40)},
  };
  // Near the bottom, 750 + 40 passes 768, so the top becomes 750 - 40 = 710. Near the right, 900 +
  // 200 passes 1024, so the left becomes 1024 - 200 = 824 and the tip also moves above the point,
  // to 100 - 40 = 60. With the point at 30 that would give -10, so the top stays at 30.
  for (const TCas& c : LCas)
    EXPECT_EQ(TInfoTipWindow::PlacerInfoTip(TSize{200, 40}, Ecran, c.Point), c.Attendu) << c.Nom;
}

TEST_F(InfoTip, LaBulleDeLEditEstBlancheEtLargeAuPlusDe250Pixels)
{
  auto* LEdit = Ajouter<TEdit>(FFiche, Bounds(10, 10, 120, 22));
  auto* LTip = TInfoTipWindow::CreatePourEdit(LEdit);
  EXPECT_EQ(LTip->GetOwner(), LEdit);
  EXPECT_EQ(LTip->Controle(), LEdit);
  const std::string LTexte = "Le numéro de port doit être compris entre 1 et 65535 ; les ports réservés au système sont refusés.";
  const TPoint LPoint = LEdit->ClientToScreen(TPoint{0, LEdit->GetHeight()});
  EXPECT_EQ(LTip->DisplayHint(LTexte, Ecran, LPoint), LPoint) << "below the edit: its own corner";
  ASSERT_TRUE(LTip->Visible());
  const TRect r = LTip->Bulle().LimitesEcran();
  EXPECT_EQ(r, LTip->RectAffiche()) << "the window keeps the place given";
  EXPECT_LE(r.Width(), 250);
  EXPECT_GT(r.Height(), 20) << "a long text wraps";

  // Five pixels above the screen's bottom cannot hold a tip more than 20 high, so it must flip
  // upwards. The height measured above still applies because the text is the same.
  const TPoint LBas{LPoint.X, Ecran.Bottom - 5};
  const TPoint LOrigine = LTip->DisplayHint(LTexte, Ecran, LBas);
  EXPECT_EQ(LOrigine.Y, LBas.Y - r.Height()) << "above the point near the bottom";
  LTip->Masquer();
  EXPECT_FALSE(LTip->Visible());
  // Shown again so that the edit is freed under a visible tip. The edit owns the tip, so LTip must
  // not be used after that.
  LTip->DisplayHint("Valeur", Ecran, LPoint);
  LEdit->Free();  // the tip goes with its edit
  Application->ProcessMessages();
}

TEST_F(InfoTip, LaFrameDErreurHtmlDansSaBoite)
{
  TFrameAfficHtml* LFrame = nullptr;
  TVnBoiteDeDialogueGenerale* LBoite = CreerBoiteErreurHtml("Connexion impossible", "Le serveur a refusé la connexion.", "délai dépassé",
                                                            "<p>Rapport <b>du serveur</b></p>", LFrame);
  ASSERT_NE(LFrame, nullptr);
  EXPECT_EQ(LFrame->GetOwner(), nullptr) << "the frame has no owner";
  EXPECT_EQ(LBoite->GetOwner(), FFiche) << "the dialog belongs to the foreground form";
  EXPECT_EQ(LBoite->GetCaption(), "Connexion impossible");
  EXPECT_EQ(LBoite->GetBoutons(), TVnBDBoutons{VnBFermer});
  EXPECT_EQ(LBoite->GetBorderStyle(), bsSizeable);
  EXPECT_EQ(LBoite->Controle(), LFrame);
  EXPECT_EQ(LFrame->ExplicationErreurComp->GetCaption(), "Le serveur a refusé la connexion.");
  EXPECT_EQ(LFrame->MessageErreurComp->GetCaption(), "Erreur : délai dépassé");
  EXPECT_EQ(LFrame->HTMLViewer->GetAlign(), alClient);
  EXPECT_EQ(LFrame->HTMLViewer->Document().HTMLString(), "<p>Rapport <b>du serveur</b></p>");

  LFrame->SetAlignementHtml(alTop);
  LFrame->AfficherHtml("<p>Autre</p>");
  EXPECT_EQ(LFrame->HTMLViewer->GetAlign(), alTop) << "the stored alignment, then the page";
  // A VCL parent frees the controls it holds, so the frame leaves the box before the box is freed.
  // Having no owner either, it then needs its own Free.
  LFrame->SetParent(nullptr);
  LBoite->Free();
  LFrame->Free();
}

TEST_F(InfoTip, AfficherErreurHtmlEstModaleEtLibereTout)
{
  bool LBoiteVue = false, LModale = false;
  // Runs inside the dialog's modal loop. The Escape at its end is what lets AfficherErreurHtml
  // return, so the findings are kept in variables and checked afterwards.
  Differer([&]() {
    TCustomForm* LVue = Screen->GetActiveForm();
    LBoiteVue = dynamic_cast<TVnBoiteDeDialogueGenerale*>(LVue) != nullptr;
    LModale = LVue && LVue->EstModale();
    WPARAM LEchap = VK_ESCAPE;
    if (LVue)
      LVue->KeyDown(LEchap, {});
  });
  AfficherErreurHtml("Échec", "Explication", "message", "<p>page</p>");
  EXPECT_TRUE(LBoiteVue) << "the dialog was the active form";
  EXPECT_TRUE(LModale);
  // The test never receives a pointer to the dialog, so its release is checked by searching the
  // screen's forms.
  for (int i = 0; i < Screen->FormCount(); ++i)
    EXPECT_EQ(dynamic_cast<TVnBoiteDeDialogueGenerale*>(Screen->Forms(i)), nullptr) << "freed once closed";
}
