/*
 * Drives an auto-closing drop-down list through its linker, on a headless screen, and checks its
 * size, placement, closing events and selection. The fixture shows a form, creates the linker on
 * it and binds the linker's two events to a journal, so a test can compare the order of events as
 * plain strings. A test opens the list with DropDown, then acts on it either directly, with calls
 * such as MouseDown or KeyUp, or through injected mouse messages that are followed by
 * ProcessMessages. Expected sizes are computed from the list's own canvas, so they follow the font
 * instead of fixing pixel counts.
 */
#include "CommunProduits/Affichage/Saisies/VnListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The events of the list, in the order they came.
struct TJournal
{
  std::vector<std::string> Evenements;
  void Cache(TObject*) { Evenements.push_back("OnHide"); }
  void Accepte(TObject*) { Evenements.push_back("OnCloseAccept"); }
};

class ListeAutoFermante : public FicheEssai
{
public:
  void SetUp() override
  {
    // The monitor set is shared by the whole process, so it is saved before SetUp replaces it and
    // TearDown puts it back for the tests that follow.
    FMoniteurs = Moniteurs();
    FicheEssai::SetUp();
    // The work area ends at 1040 while the screen ends at 1080, which lets a test tell whether
    // placement follows the one or the other.
    DefinirMoniteursHeadless({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}});
    FFiche->Show();
    FLiaison = Creer<TAutoCloseListBoxAbstractLinker>(FFiche);
    FListe = FLiaison->ListBox();
    // The handlers keep the address of FJournal, so the journal has to outlive the linker;
    // TearDown destroys the linker while the fixture's members still exist.
    FLiaison->SetOnHide(TNotifyEvent(&FJournal, &TJournal::Cache));
    FLiaison->SetOnCloseAccept(TNotifyEvent(&FJournal, &TJournal::Accepte));
  }
  void TearDown() override
  {
    TObject::Detruire(FLiaison);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }
  static std::vector<std::string> Elements(int ANombre)
  {
    std::vector<std::string> LElements;
    for (int i = 0; i < ANombre; ++i)
      LElements.push_back("Élément " + std::to_string(i));
    return LElements;
  }
  // The height of one row: the margin and the height of "0".
  int HauteurRangee() { return AdapterAuDPI(4, 96) + FListe->Canvas().TextHeight("0"); }

  std::vector<TMoniteur> FMoniteurs;
  TAutoCloseListBoxAbstractLinker* FLiaison = nullptr;
  TAutoCloseListBox* FListe = nullptr;
  TJournal FJournal;
  // A reference to the journal's own vector and not a copy, so clearing it here empties what the
  // handlers push into.
  std::vector<std::string>& FEvenements = FJournal.Evenements;
};

TEST_F(ListeAutoFermante, HuitRangeesEtLaBarreDeDefilement)
{
  std::vector<std::string> LElements = Elements(20);
  // Item 7 is made the longest text, so the width checked below has to come from measuring the
  // items and not from the first one.
  LElements[7] = "Un élément bien plus long que les autres";
  FLiaison->DropDown({10, 40}, LElements, 50, 20, 3);
  ASSERT_TRUE(FLiaison->DroppedDown());
  TCanvas& c = FListe->Canvas();
  const int LZero = c.TextHeight("0");
  const TRect r = FListe->GetBoundsEcran();
  const TPoint LCoin = FFiche->ClientToScreen({10, 40});
  EXPECT_EQ(r.Left, LCoin.X);
  // The list opens one pixel under the anchor: a point at y 40 with a height of 20 gives a top at
  // client y 61.
  EXPECT_EQ(r.Top, LCoin.Y + 20 + 1);
  EXPECT_EQ(r.Width(), c.TextWidth(LElements[7]) + GetSystemMetricsForDpi(SM_CXVSCROLL, 96) + LZero);
  // Twenty items still give eight rows plus 4 pixels, so eight is the ceiling; the three items
  // further down give three rows plus the same 4.
  EXPECT_EQ(r.Height(), 4 + 8 * HauteurRangee());
  EXPECT_EQ(FListe->GetItemHeight(), HauteurRangee());
  EXPECT_EQ(FListe->Fenetre()->BoundsRect(), r);
  EXPECT_EQ(FLiaison->GetItemIndex(), 3);

  // A wider reference gives its width; a short list has no scroll bar.
  FLiaison->DropDown({10, 40}, Elements(3), 600, 20, -1);
  EXPECT_EQ(FListe->GetBoundsEcran().Width(), 600);
  EXPECT_EQ(FListe->GetBoundsEcran().Height(), 4 + 3 * HauteurRangee());
  FLiaison->DropDown({10, 40}, Elements(3), 10, 20, -1);
  EXPECT_EQ(FListe->GetBoundsEcran().Width(), c.TextWidth("Élément 0") + LZero);
  // With no item there is no text to measure, and the width becomes five times the height of "0"
  // instead of the reference width of 10.
  FLiaison->DropDown({10, 40}, {}, 10, 20, -1);
  EXPECT_EQ(FListe->GetBoundsEcran().Width(), 5 * LZero);
}

TEST_F(ListeAutoFermante, VersLeHautPresDuBasDeLaZoneDeTravail)
{
  // The form's top at 900 and the anchor at y 60, 20 high, leave at most 60 pixels before the work
  // area ends at 1040. Eight rows don't fit there, so the list opens upwards and its bottom lies
  // on the anchor's top edge.
  FFiche->SetBounds(100, 900, 400, 130);
  const TPoint LCoin = FFiche->ClientToScreen({10, 60});
  FLiaison->DropDown({10, 60}, Elements(20), 50, 20, 0);
  const TRect r = FListe->GetBoundsEcran();
  EXPECT_EQ(r.Height(), 4 + 8 * HauteurRangee());
  EXPECT_EQ(r.Bottom, LCoin.Y);

  // Where there is more room below than above, it stays below, shortened to the room left.
  FFiche->SetBounds(100, 100, 400, 130);
  const int LHaut = FFiche->ClientToScreen({10, 0}).Y + 21;
  // LHaut is 21 pixels under the anchor's top, so this work area leaves 100 pixels below and 90 -
  // 21 = 69 above. Neither side holds eight rows; the larger one wins and the list is cut at LHaut
  // + 100.
  DefinirMoniteursHeadless({{{0, 0, 1920, 1080}, {0, LHaut - 90, 1920, LHaut + 100}, 96, true}});
  FLiaison->DropDown({10, 0}, Elements(20), 50, 20, 0);
  EXPECT_EQ(FListe->GetBoundsEcran().Top, LHaut);
  EXPECT_EQ(FListe->GetBoundsEcran().Bottom, LHaut + 100);
}

TEST_F(ListeAutoFermante, FermeturesEtAcceptation)
{
  struct TCas
  {
    const char* Nom;
    std::function<void(ListeAutoFermante&)> Action;
    std::vector<std::string> Attendus;
  };
  const std::vector<TCas> LCas = {
    {"clic sur un élément",
     [](ListeAutoFermante& t) {
       // One row height plus 3 falls in the second row. A click reports OnHide again after
       // OnCloseAccept, whereas Return reports it once, so code bound to OnHide must bear being
       // called twice.
       t.FListe->MouseDown(mbLeft, {}, 5, t.HauteurRangee() + 3);
       t.FListe->MouseUp(mbLeft, {}, 5, t.HauteurRangee() + 3);
     },
     {"OnHide", "OnCloseAccept", "OnHide"}},
    {"Entrée",
     [](ListeAutoFermante& t) {
       WPARAM k = VK_RETURN;
       t.FListe->KeyUp(k, {});
       // KeyUp takes the key by reference and sets it to 0 to mark it as used.
       EXPECT_EQ(k, 0u);
     },
     {"OnHide", "OnCloseAccept"}},
    {"Échap",
     [](ListeAutoFermante& t) {
       WPARAM k = VK_ESCAPE;
       t.FListe->KeyUp(k, {});
       EXPECT_EQ(k, 0u);
     },
     {"OnHide"}},
    {"application désactivée", [](ListeAutoFermante& t) { SendMessage(t.FListe->Fenetre()->Handle(), WM_ACTIVATEAPP, 0, 0); }, {"OnHide"}},
    {"Hide de la liste abstraite", [](ListeAutoFermante& t) { t.FLiaison->Hide(); }, {"OnHide"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Cleared before the list opens, so an event wrongly raised by DropDown itself would also show
    // in the comparison.
    FEvenements.clear();
    FLiaison->DropDown({10, 40}, Elements(20), 50, 20, 0);
    c.Action(*this);
    EXPECT_EQ(FEvenements, c.Attendus);
    EXPECT_FALSE(FLiaison->DroppedDown());
  }
  // The clicked item is chosen.
  FLiaison->DropDown({10, 40}, Elements(20), 50, 20, 0);
  FListe->MouseDown(mbLeft, {}, 5, 2 * HauteurRangee() + 3);
  FListe->MouseUp(mbLeft, {}, 5, 2 * HauteurRangee() + 3);
  EXPECT_EQ(FLiaison->GetItemIndex(), 2);
}

TEST_F(ListeAutoFermante, LaBarreDeDefilementGardeLaListe)
{
  FLiaison->DropDown({10, 40}, Elements(20), 50, 20, 0);
  // Two pixels from the right edge lies on the scroll bar, which is present because 20 items
  // exceed the eight rows. A click there must neither choose an item nor close the list.
  const int x = FListe->GetWidth() - 2;
  FListe->MouseDown(mbLeft, {}, x, 5);
  FListe->MouseUp(mbLeft, {}, x, 5);
  EXPECT_TRUE(FLiaison->DroppedDown());
  EXPECT_TRUE(FEvenements.empty());
  EXPECT_EQ(FLiaison->GetItemIndex(), 0);
}

TEST_F(ListeAutoFermante, ClicAilleursSaufSurLaSource)
{
  FLiaison->DropDown({10, 40}, Elements(5), 120, 20, 0);
  // The rectangle is in the form's client coordinates: (20, 50) lies inside it and (300, 250)
  // outside. A click on the source is left to the source, which would otherwise see its list
  // closed under it.
  FLiaison->SetComboRect(Rect(10, 40, 130, 60));
  InjecterSouris(WM_LBUTTONDOWN, FFiche->ClientToScreen({20, 50}), MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, FFiche->ClientToScreen({20, 50}));
  Application->ProcessMessages();
  EXPECT_TRUE(FLiaison->DroppedDown());
  EXPECT_TRUE(FEvenements.empty());

  InjecterSouris(WM_LBUTTONDOWN, FFiche->ClientToScreen({300, 250}), MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, FFiche->ClientToScreen({300, 250}));
  Application->ProcessMessages();
  EXPECT_FALSE(FLiaison->DroppedDown());
  EXPECT_EQ(FEvenements, std::vector<std::string>{"OnHide"});

  // Closed, the list hears the mouse no more.
  FEvenements.clear();
  InjecterSouris(WM_LBUTTONDOWN, FFiche->ClientToScreen({300, 250}), MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, FFiche->ClientToScreen({300, 250}));
  Application->ProcessMessages();
  EXPECT_TRUE(FEvenements.empty());
}

TEST_F(ListeAutoFermante, SurvolEtDeplacementDeLaSelection)
{
  FLiaison->DropDown({10, 40}, Elements(20), 50, 20, 4);
  FListe->MouseMove({}, 5, 2 * HauteurRangee() + 3);
  EXPECT_EQ(FListe->GetIndexSurvole(), 2);
  // Row 50 is past the 20 items, so the hovered index falls back to -1. Hovering leaves the
  // selection alone: it is still 4 when DeplacerSelection moves it to 5, then back to 4 and 3.
  FListe->MouseMove({}, 5, 50 * HauteurRangee());
  EXPECT_EQ(FListe->GetIndexSurvole(), -1);
  FListe->DeplacerSelection(true);
  EXPECT_EQ(FLiaison->GetItemIndex(), 5);
  FListe->DeplacerSelection(false);
  FListe->DeplacerSelection(false);
  EXPECT_EQ(FLiaison->GetItemIndex(), 3);
}

TEST(VnListBox, PoliceEtFondDuSkin)
{
  // This test doesn't use the fixture, so it starts and stops the windows itself; the list has no
  // owner and must be freed by hand before the windows are closed down.
  InitialiserFenetres(bfHeadless);
  auto* l = Creer<TVnListBox>(nullptr);
  EXPECT_TRUE(l->GetFont().GetStyle().Contient(fsBold));
  EXPECT_EQ(l->GetFont().GetName(), "Arial");
  EXPECT_EQ(l->GetFont().GetSize(), 8);
  l->Free();
  FinaliserFenetres();
}
}  // namespace
