// The skinned panel: own caption, deferred resize, developer aids and the target of dropped
// files with its veil.
#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Plays the part of the code that handles the panel's events: it counts calls and answers file
// drags with Accepter, which a test can flip between two calls.
struct TJournalPanneau
{
  int PreResize = 0, PostResize = 0, Deposes = 0;
  bool Accepter = true;
  TPoint PointDepot;
  void SurPreResize(TObject*) { ++PreResize; }
  void SurPostResize(TObject*) { ++PostResize; }
  bool SurEntree(TObject*, TShiftState, TPoint, TDragCursor& ACurseur)
  {
    // Sets a cursor even when the answer is a refusal, so a test can see that the handler's choice
    // reaches the drop effect either way.
    ACurseur = dcLink;
    return Accepter;
  }
  bool SurSurvol(TObject*, TShiftState, TPoint, TDragCursor&) { return Accepter; }
  // Returns true whatever Accepter says, so a drop can succeed even after a refused hover.
  bool SurDepot(TObject*, TShiftState, TPoint P, TDragCursor&)
  {
    ++Deposes;
    PointDepot = P;
    return true;
  }
};

class PanneauSkin : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FPanneau = Ajouter<TVnSkinPanel>(FFiche, Bounds(10, 10, 200, 100));
    FPanneau->OnPreResize = TNotifyEvent(&FJournal, &TJournalPanneau::SurPreResize);
    FPanneau->OnPostResize = TNotifyEvent(&FJournal, &TJournalPanneau::SurPostResize);
    FFiche->Show();
    // The deferred PostResize left by the initial sizing must be over before the journal is
    // cleared, or it would be counted in the test that follows.
    AttendreQue([this] { return !FPanneau->PostResizeEnAttente(); });
    // Puts the counts back to zero and Accepter back to true; the object stays at the same
    // address, so the handlers bound above remain valid.
    FJournal = {};
    // The process id keeps test programs running at the same time from sharing, and deleting, one
    // another's folder.
    FDossier = std::filesystem::temp_directory_path() / ("panneau_depot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(FDossier / "sous-dossier");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a test offers it.
    std::ofstream(FDossier / "liste.csv") << "a;b\n";
  }
  void TearDown() override
  {
    std::error_code e;
    // This overload reports a failure in e instead of throwing, so the base TearDown still runs
    // when the folder cannot be removed.
    std::filesystem::remove_all(FDossier, e);
    FicheEssai::TearDown();
  }
  std::string Chemin(const char* ANom) const { return (FDossier / ANom).string(); }
  // The drag calls take screen coordinates, so tests name a point in the panel and convert it
  // here.
  TPoint Ecran(int X, int Y) const { return FPanneau->ClientToScreen(TPoint{X, Y}); }
  TVnSkinPanel* FPanneau = nullptr;
  TJournalPanneau FJournal;
  std::filesystem::path FDossier;
};
}  // namespace

TEST_F(PanneauSkin, Creation)
{
  EXPECT_EQ(FPanneau->GetCaptionFormat(), pcfDefault);
  EXPECT_EQ(FPanneau->GetBevelOuter(), bvNone);
  EXPECT_EQ(FPanneau->GetBevelInner(), bvNone);
  EXPECT_FALSE(FPanneau->GetShowCaption());
  EXPECT_TRUE(FPanneau->GetParentColor());
  EXPECT_FALSE(FPanneau->GetParentFont());
  EXPECT_FALSE(FPanneau->GetGestionActivation());
  EXPECT_EQ(FPanneau->GetFont().GetName(), "Arial");
  EXPECT_TRUE(FPanneau->GetCaption().empty());
  EXPECT_FALSE(FPanneau->ToastVisible());
}

TEST_F(PanneauSkin, LegendePropreEtNom)
{
  FPanneau->SetName("PanneauListe");
  FPanneau->SetCaption("Aucun serveur");
  EXPECT_EQ(FPanneau->GetCaption(), "Aucun serveur");
  EXPECT_TRUE(static_cast<TControl*>(FPanneau)->GetCaption().empty()) << "the platform caption stays empty";
  FPanneau->SetCaption("PanneauListe");
  EXPECT_EQ(FPanneau->GetCaption(), "Aucun serveur") << "a caption equal to the name is none";

  TBitmap LImage(200, 100);
  // LabelRect is read after a paint throughout this test, so each change of caption or setting is
  // followed by another PeindreSur.
  FPanneau->PeindreSur(LImage.Canvas());
  EXPECT_TRUE(FPanneau->LabelRect().IsEmpty()) << "caption drawing is off";
  FPanneau->SetShowCaption(true);
  FPanneau->PeindreSur(LImage.Canvas());
  EXPECT_FALSE(FPanneau->LabelRect().IsEmpty());
  // The panel is 200 wide, so its middle is 100; the two pixels of slack absorb rounding.
  EXPECT_NEAR(FPanneau->LabelRect().Left + FPanneau->LabelRect().Width() / 2, 100, 2) << "centred";

  FPanneau->SetCaption("");
  FPanneau->PeindreSur(LImage.Canvas());
  EXPECT_TRUE(FPanneau->LabelRect().IsEmpty()) << "an empty caption draws nothing";
}

TEST_F(PanneauSkin, UneRafaleDeTaillesDonneUnSeulPostResize)
{
  // The widths run from 201 to 205, so each call is a real change; the move after the loop keeps
  // 205 and must not add a sixth PreResize.
  for (int i = 1; i <= 5; ++i)
    FPanneau->SetBounds(10, 10, 200 + i, 100);
  FPanneau->SetBounds(20, 20, 205, 100);  // a move alone is no size change
  EXPECT_EQ(FJournal.PreResize, 5) << "before each size change";
  EXPECT_EQ(FJournal.PostResize, 0) << "deferred";
  EXPECT_TRUE(AttendreQue([this] { return FJournal.PostResize > 0; }));
  // Keeps pumping after the first event, so that a second one would have time to arrive and spoil
  // the count.
  Pomper(30);
  EXPECT_EQ(FJournal.PostResize, 1);

  FPanneau->Hide();
  FPanneau->SetWidth(150);
  FPanneau->Show();
  // No message is pumped here after Show, unlike the wait above, so the second event has to come
  // from within the calls themselves.
  EXPECT_EQ(FJournal.PostResize, 2) << "shown while pending: at once";
}

TEST_F(PanneauSkin, UnePoliceDonneeRendLeFormatPersonnalise)
{
  TFont LPolice = FPanneau->GetFont();
  LPolice.SetSize(12);
  // The format was pcfDefault at creation; handing a font to the panel is enough to change it,
  // with no call that sets the format.
  FPanneau->SetFont(LPolice);
  EXPECT_EQ(FPanneau->GetCaptionFormat(), pcfCustomized);
}

TEST_F(PanneauSkin, AidesAuDeveloppeur)
{
  auto LInfos = FPanneau->GetInfosDebug(TypesDebugGenerique());
  std::string t;
  EXPECT_TRUE(LInfos->TryGetValue(dgErreur, t));
  EXPECT_EQ(t, "VnSkinInformations.VnSkinData NIL");

  TVnSkinData LSkin;
  FPanneau->SetVnSkinData(&LSkin);
  FPanneau->SetShowCaption(true);
  LInfos = FPanneau->GetInfosDebug(TypesDebugGenerique());
  EXPECT_FALSE(LInfos->ContainsKey(dgErreur));
  ASSERT_TRUE(LInfos->TryGetValue(dgInfos, t));
  // The expected text is built from the live skin and label rectangle, so it holds whatever the
  // default colour set or the painted state.
  EXPECT_EQ(t, "<div>JeuCouleur: " + LSkin.GetJeuCouleurs().Nom + "</div><br>LabelRect: " + FormaterRectDebug(FPanneau->LabelRect()));

  auto LCommandes = FPanneau->GetCommandesDebug();
  // Stops the test on a wrong count, because entries 0 and 1 are indexed right after.
  ASSERT_EQ(LCommandes->Count(), 2);
  EXPECT_EQ((*LCommandes)[0].Name, "ShowCaption := True");
  EXPECT_EQ((*LCommandes)[1].Name, "ShowCaption := False");
  (*LCommandes)[1].Execute((*LCommandes)[1]);
  // ShowCaption was true before this command and is false before the next one, so both checks see
  // a real change.
  EXPECT_FALSE(FPanneau->GetShowCaption());
  (*LCommandes)[0].Execute((*LCommandes)[0]);
  EXPECT_TRUE(FPanneau->GetShowCaption());
  // LSkin is local to this test while the panel lives until TearDown, so the panel must let go of
  // it before it is destroyed.
  FPanneau->SetVnSkinData(nullptr);
}

TEST_F(PanneauSkin, SeulsLesFichiersExistantsSontRetenus)
{
  const std::vector<std::string> LDossiers{Chemin("sous-dossier"), FDossier.string()};
  int LEffet = -1;
  EXPECT_EQ(FPanneau->DragEnter(&LDossiers, {}, Ecran(5, 5), LEffet), DepotRefuse) << "folders only";
  EXPECT_TRUE(FPanneau->FichiersDeposes().empty());
  EXPECT_EQ(FPanneau->DragEnter(nullptr, {}, Ecran(5, 5), LEffet), DepotRefuse) << "no file list";

  // A folder, a missing name, a real file and a path of more than 2100 characters: one usable
  // entry is enough to accept, and the other three are dropped.
  const std::vector<std::string> LMelange{Chemin("sous-dossier"), Chemin("absent.txt"), Chemin("liste.csv"),
                                          FDossier.string() + "/" + std::string(2100, 'x')};
  EXPECT_EQ(FPanneau->DragEnter(&LMelange, {}, Ecran(5, 5), LEffet), DepotAccepte);
  // No OnFileDragEnter is set yet, so the effect is the default one, for the copy cursor.
  EXPECT_EQ(LEffet, EffetDepotCurseur(dcCopy));
  EXPECT_EQ(FPanneau->FichiersDeposes(), std::vector<std::string>{Chemin("liste.csv")});

  FPanneau->OnFileDragEnter = TFileDragAction(&FJournal, &TJournalPanneau::SurEntree);
  FJournal.Accepter = false;
  // The list still holds a usable file, so this refusal comes from the handler alone.
  EXPECT_EQ(FPanneau->DragEnter(&LMelange, {}, Ecran(5, 5), LEffet), DepotRefuse);
  EXPECT_EQ(LEffet, 4) << "the handler's cursor";
}

TEST_F(PanneauSkin, VoileDuGlisserEtDepot)
{
  FPanneau->OnFileDragOver = TFileDragOver(&FJournal, &TJournalPanneau::SurSurvol);
  FPanneau->OnFileDrop = TFileDragAction(&FJournal, &TJournalPanneau::SurDepot);
  const std::vector<std::string> LFichiers{Chemin("liste.csv")};
  int LEffet = 0;
  // No OnFileDragEnter is set in this test, so the existing file alone gets the drag accepted.
  ASSERT_EQ(FPanneau->DragEnter(&LFichiers, {}, Ecran(5, 5), LEffet), DepotAccepte);
  EXPECT_EQ(FPanneau->DragOver({}, Ecran(6, 6), LEffet), DepotAccepte);
  EXPECT_EQ(FPanneau->RectRetourGlisser(), FPanneau->GetClientRect());
  EXPECT_TRUE(FPanneau->AcceptationGlisser());

  FJournal.Accepter = false;
  EXPECT_EQ(FPanneau->DragOver({}, Ecran(6, 6), LEffet), DepotRefuse);
  EXPECT_FALSE(FPanneau->AcceptationGlisser()) << "red now";
  // A refused hover keeps the veil up and changes only its acceptance state; it takes DragLeave to
  // empty the rectangle.
  EXPECT_FALSE(FPanneau->RectRetourGlisser().IsEmpty());

  EXPECT_EQ(FPanneau->DragLeave(), DepotAccepte);
  EXPECT_TRUE(FPanneau->RectRetourGlisser().IsEmpty());

  // Comes after DragLeave with no new DragEnter, so Drop has to work from the list it is given.
  // Accepter is still false, which SurDepot ignores.
  EXPECT_EQ(FPanneau->Drop(&LFichiers, {}, Ecran(30, 40), LEffet), DepotAccepte);
  EXPECT_EQ(FJournal.Deposes, 1);
  EXPECT_EQ(FJournal.PointDepot, (TPoint{30, 40})) << "client coordinates";
  const std::vector<std::string> LRien{Chemin("sous-dossier")};
  EXPECT_EQ(FPanneau->Drop(&LRien, {}, Ecran(30, 40), LEffet), DepotRefuse);
  // A drop with no usable file is refused before the handler is called, so the count stays at 1.
  EXPECT_EQ(FJournal.Deposes, 1);
}
