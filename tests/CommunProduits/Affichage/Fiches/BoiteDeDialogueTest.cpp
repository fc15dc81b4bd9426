/*
 * Drives dialog boxes through their real modal loop and checks the result code, the button bar and
 * the measured size. The fixture supplies a visible main form and one body panel; Boite wraps that
 * panel in a box with the wanted buttons. Executer queues an action and then blocks in ShowModal,
 * so the queued action has to close the box or the test never returns. Boxes outlive their modal
 * loop, and the tests free them by hand before building another around the same panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class BoiteDeDialogue : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The base SetUp runs first because FFiche is used right after it, as main form and as owner
    // of the panel.
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    FCorps = Creer<TPanel>(FFiche);
    FCorps->SetBounds(0, 0, 200, 60);
  }
  void TearDown() override
  {
    // Application lets go of FFiche before the base class tears down, so it holds no pointer to
    // the form while that runs.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  TVnBoiteDeDialogueGenerale* Boite(TVnBDBoutons ABoutons, const std::string& ACaption = "Essai")
  {
    // FCorps goes into every box made here, one after the other. The previous box must be freed
    // first, and freeing it has to leave the panel alive for the next.
    return TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(FFiche, ABoutons, ACaption, FCorps);
  }
  // Runs the dialog modally; AAction runs once the loop has started.
  static TModalResult Executer(TVnCustomBoiteDeDialogue* ABoite, std::function<void()> AAction)
  {
    // The action is queued before ShowModal because that call returns only once the box has
    // closed; anything written after it would come too late to click a button.
    Differer(std::move(AAction));
    return ABoite->ShowModal();
  }
  static void Echap(TVnCustomBoiteDeDialogue* ABoite)
  {
    WPARAM LTouche = VK_ESCAPE;
    ABoite->KeyDown(LTouche, {});
  }
  TPanel* FCorps = nullptr;
};

struct TCompteur
{
  int N = 0;
  void Clic(TObject*) { ++N; }
};
}  // namespace

TEST_F(BoiteDeDialogue, ResultatsDesGenres)
{
  // Several kinds share a code: VnBYes and VnBSuppression both give 6, while VnBOK, VnBFermer and
  // VnBExporter all give 1. A caller therefore can't tell the button from the result alone.
  const std::vector<std::pair<TVnBDBouton, int>> LCas = {
    {VnBAucun, 0},       {VnBYes, 6},   {VnBYesToAll, 14},   {VnBNo, 7},          {VnBNoToAll, 13},
    {VnBCancel, 2},      {VnBOK, 1},    {VnBRetry, 4},       {VnBVoirDonnees, 1}, {VnBExtraireDonnees, 1},
    {VnBFermer, 1},      {VnBCreer, 0}, {VnBInterrompre, 0}, {VnBExporter, 1},    {VnBRappErr, 1},
    {VnBSuppression, 6}, {VnBInfo, 0},
  };
  for (auto [LGenre, LResultat] : LCas)
    EXPECT_EQ(TVnCustomBoiteDeDialogue::ResultatDuBouton(LGenre), LResultat) << static_cast<int>(LGenre);
}

TEST_F(BoiteDeDialogue, EchapSelonLesBoutons)
{
  struct TCas
  {
    TVnBDBoutons Boutons;
    int Resultat;
  };
  // Escape answers with the most cautious button present: Cancel gives 2 even beside OK, otherwise
  // NoToAll gives 13 ahead of No with 7. With OK alone, or no button at all, the answer is 1.
  const std::vector<TCas> LCas = {
    {{}, 1},      {{VnBYes, VnBNo, VnBCancel}, 2}, {{VnBYes, VnBNo}, 7}, {{VnBYes, VnBNo, VnBNoToAll}, 13}, {{VnBCancel, VnBOK}, 2},
    {{VnBOK}, 1},
  };
  for (const TCas& c : LCas) {
    auto* b = Boite(c.Boutons);
    EXPECT_EQ(b->PanneauBoutons()->GetVisible(), !c.Boutons.EstVide());
    EXPECT_EQ(Executer(b, [b] { Echap(b); }), c.Resultat);
    // Closing only hides the box, which is why it can still be queried here and needs the Free
    // below.
    EXPECT_FALSE(b->GetVisible());
    b->Free();
  }
}

TEST_F(BoiteDeDialogue, ClicsEtFermetureSansBouton)
{
  TCompteur LOui, LInfo;
  auto* b = Boite({VnBYes, VnBNo, VnBInfo});
  b->SetActionBouton(VnBYes, TNotifyEvent(&LOui, &TCompteur::Clic));
  b->SetActionBouton(VnBInfo, TNotifyEvent(&LInfo, &TCompteur::Clic));
  bool LOuverteApresInfo = false;
  EXPECT_EQ(Executer(b,
                     [&] {
                       b->Bouton(VnBInfo)->Click();
                       // Pumping the messages lets a close request left in the queue take effect,
                       // so the visibility read next really shows that Info kept the box open.
                       Application->ProcessMessages();
                       LOuverteApresInfo = b->GetVisible();
                       b->Bouton(VnBYes)->Click();
                     }),
            6);
  EXPECT_TRUE(LOuverteApresInfo) << "Info runs its handler and leaves the box open";
  EXPECT_EQ(LInfo.N, 1);
  EXPECT_EQ(LOui.N, 1);

  b->Free();

  // A window closed by other means than a button answers 0.
  b = Boite({VnBYes, VnBNo});
  EXPECT_EQ(Executer(b, [b] { SendMessage(b->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }), 0);
  b->Free();
}

TEST_F(BoiteDeDialogue, BarreDeBoutons)
{
  auto* b = Boite({VnBAucun, VnBCancel, VnBOK});
  EXPECT_EQ(b->GetBoutons(), (TVnBDBoutons{VnBCancel, VnBOK})) << "kind 0 is never a button";
  TVnButton* LAnnuler = b->Bouton(VnBCancel);
  TVnButton* LValider = b->Bouton(VnBOK);
  // Both pointers are dereferenced below, so the test stops here if either button is missing.
  ASSERT_TRUE(LAnnuler && LValider);
  EXPECT_EQ(LAnnuler->GetCaption(), "&Annuler");
  EXPECT_EQ(LValider->GetCaption(), "&Valider");
  EXPECT_EQ(LValider->GetLeft() + LValider->GetWidth(), b->PanneauBoutons()->GetWidth() - EcartBoutonsDialogue) << "rightmost";
  EXPECT_EQ(LAnnuler->GetLeft() + LAnnuler->GetWidth(), LValider->GetLeft() - EcartBoutonsDialogue);
  EXPECT_LT(LAnnuler->GetTabOrder(), LValider->GetTabOrder());
  EXPECT_EQ(b->Bouton(VnBYes), nullptr);

  b->SetBoutonActif(VnBOK, false);
  EXPECT_FALSE(LValider->GetEnabled());
  // Replacing the set destroys the old buttons: LAnnuler and LValider dangle from here on, and
  // buttons must be fetched again through Bouton.
  b->SetBoutons({VnBFermer});
  EXPECT_EQ(b->Bouton(VnBOK), nullptr) << "the former buttons are freed";
  ASSERT_NE(b->Bouton(VnBFermer), nullptr);
  EXPECT_EQ(b->Bouton(VnBFermer)->GetCaption(), "&Fermer");
  // OK was disabled two sets ago and was absent from the set in between, so its disabled flag must
  // be kept by kind and not in the button object.
  b->SetBoutons({VnBOK});
  EXPECT_FALSE(b->Bouton(VnBOK)->GetEnabled()) << "the flag of the kind stays";
  b->SetBoutons({});
  EXPECT_FALSE(b->PanneauBoutons()->GetVisible());
  EXPECT_EQ(b->GetConstraints().MinWidth, 0);
  b->Free();
}

TEST_F(BoiteDeDialogue, DimensionsEtParente)
{
  auto* b = Boite({VnBOK}, "");
  EXPECT_EQ(b->Controle(), FCorps);
  EXPECT_EQ(FCorps->GetParent(), b);
  EXPECT_EQ(TVnCustomBoiteDeDialogue::BoiteDeDialogueParente(FCorps), b);
  auto* LEnfant = Creer<TPanel>(FCorps);
  // The child sits two levels below the box, so the lookup has to climb through FCorps to find it.
  LEnfant->SetParent(FCorps);
  EXPECT_EQ(TVnCustomBoiteDeDialogue::BoiteDeDialogueParente(LEnfant), b);
  EXPECT_EQ(TVnCustomBoiteDeDialogue::BoiteDeDialogueParente(FFiche), nullptr);
  LEnfant->Free();

  const int e = b->EpaisseurBordure();
  EXPECT_EQ(e, 3);
  b->FixerTaille(300, 50);
  EXPECT_FALSE(b->TailleAutomatique());
  // With a border of 3 the width is 6 + 300 + 10 = 316.
  EXPECT_EQ(b->ClientWidth(), 2 * e + 300 + 5 + 5);
  // The height is 6 + 50 + 15 + 4 = 75, plus the height of the button bar.
  EXPECT_EQ(b->ClientHeight(), 2 * e + 50 + 10 + 5 + HauteurBarreBoutonsDialogue + 4);
  EXPECT_EQ(FCorps->GetLeft(), 5);
  EXPECT_EQ(FCorps->GetTop(), e + 10);
  // This recomputation drops the fixed 300 by 50 and brings the body to its minimum size.
  b->CalculerDimensions(true);
  EXPECT_EQ(b->TailleCorps(), (TSize{LargeurMinimaleCorpsDialogue, HauteurMinimaleCorpsDialogue}));
  b->Free();
}
