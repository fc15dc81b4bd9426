// The list view in the headless back end: items and columns, single and multiple selection by
// mouse and keyboard, scrolling, owner drawing.
#include "Plateforme/Vcl/ListView.h"

#include <gtest/gtest.h>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Records what the list reports. Each selection event becomes "+" or "-" and the caption, so
// selecting b gives "+b". The handlers keep the address of the fixture's journal, so it has to
// outlive the list, which TearDown frees first.
struct TJournal
{
  std::vector<std::string> Selections;
  int Changements = 0;
  std::vector<std::string> Dessines;
  void Selection(TObject*, TListItem* AItem, bool ASelected) { Selections.push_back((ASelected ? "+" : "-") + AItem->Caption); }
  void Changement(TObject*) { ++Changements; }
  void Dessin(TCustomListView*, TListItem* AItem, TRect, TOwnerDrawState AEtat)
  {
    // The asterisk marks a row whose state says selected, so one string checks both the row and
    // its state.
    Dessines.push_back(AItem->Caption + (AEtat.Contient(odsSelected) ? "*" : ""));
  }
};

class ListView : public ::testing::Test
{
protected:
  // The back end must be up before a form is created. The list is 100 pixels high, too low for its
  // eight rows, which the scrolling checks depend on.
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(100, 100, 400, 300);
    FListe = Creer<TListView>(FFiche);
    FListe->SetBounds(0, 0, 200, 100);
    FListe->SetParent(FFiche);
    FListe->Columns().Add("Nom", 120);
    FListe->Columns().Add("État", 80);
    for (const char* n : {"a", "b", "c", "d", "e", "f", "g", "h"})
      FListe->Items().Add(n).SubItems.push_back(std::string("etat ") + n);
    // The handlers are connected after the eight items are added, so filling the list leaves
    // nothing in the journal.
    FListe->OnSelectItem = TLVSelectItemEvent(&FJournal, &TJournal::Selection);
    FListe->OnChange = TNotifyEvent(&FJournal, &TJournal::Changement);
    FFiche->Show();
    Application->ProcessMessages();
  }
  // Messages left over from freeing the form are processed while the back end still exists.
  void TearDown() override
  {
    FFiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  // Clicks just inside the row's top left corner, so the row must be scrolled into view.
  // MK_LBUTTON goes with the press and not with the release, as Windows reports it.
  void Cliquer(int AIndex, WPARAM ATouches = 0)
  {
    TRect r = FListe->ItemRect(AIndex);
    TPoint e = FListe->ClientToScreen({r.Left + 5, r.Top + 2});
    InjecterSouris(WM_LBUTTONDOWN, e, ATouches | MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, e, ATouches);
    Application->ProcessMessages();
  }
  // Keys reach the control that has the focus; a test calls SetFocus on the list before using
  // this.
  void Touche(WPARAM ATouche)
  {
    InjecterTouche(WM_KEYDOWN, ATouche);
    InjecterTouche(WM_KEYUP, ATouche);
    Application->ProcessMessages();
  }
  TForm* FFiche = nullptr;
  TListView* FListe = nullptr;
  TJournal FJournal;
};
}  // namespace

TEST_F(ListView, ElementsEtColonnes)
{
  EXPECT_EQ(FListe->Items().Count(), 8);
  EXPECT_EQ(FListe->Columns()[1].Caption, "État");
  EXPECT_EQ(FListe->Items()[2].SubItems.at(0), "etat c");
  EXPECT_THROW(FListe->Items()[8], EListError);
  EXPECT_THROW(FListe->Columns()[-1], EListError);
  TListItem& LInsere = FListe->Items().Insert(0, "z");
  EXPECT_EQ(FListe->Items().IndexOf(&LInsere), 0);
  FListe->Items().Delete(0);
  EXPECT_EQ(FListe->Items()[0].Caption, "a");
  EXPECT_EQ(FListe->ItemAtPos({5, 1}), -1) << "the header";
  EXPECT_EQ(FListe->ItemAtPos({5, FListe->HauteurEntete() + 1}), 0);
  FListe->Items().BeginUpdate();
  FListe->Items().Add("i");
  FListe->Items().Add("j");
  // Read after both additions, so the check below covers EndUpdate alone: two items, one
  // notification.
  const int LAvant = FJournal.Changements;
  FListe->Items().EndUpdate();
  EXPECT_EQ(FJournal.Changements, LAvant + 1) << "one change for the update";
}

TEST_F(ListView, SelectionSimpleALaSourisEtAuClavier)
{
  Cliquer(1);
  EXPECT_EQ(FListe->GetItemIndex(), 1);
  EXPECT_EQ(FJournal.Selections, std::vector<std::string>{"+b"});
  Cliquer(3, MK_CONTROL);
  EXPECT_EQ(FListe->SelCount(), 1) << "single selection ignores Ctrl";
  EXPECT_EQ(FListe->GetItemIndex(), 3);
  FListe->SetFocus();
  Touche(VK_DOWN);
  EXPECT_EQ(FListe->GetItemIndex(), 4);
  Touche(VK_END);
  EXPECT_EQ(FListe->GetItemIndex(), 7);
  EXPECT_GT(FListe->GetTopIndex(), 0) << "scrolled to show the last item";
  // The last item sits on the bottom row: if four rows were visible, the top index would be 8 - 4
  // = 4.
  EXPECT_EQ(FListe->GetTopIndex(), 8 - FListe->VisibleRowCount());
  Touche(VK_HOME);
  EXPECT_EQ(FListe->GetTopIndex(), 0);
  FListe->ClearSelection();
  EXPECT_EQ(FListe->Selected(), nullptr);
}

TEST_F(ListView, SelectionMultiple)
{
  FListe->SetMultiSelect(true);
  Cliquer(1);
  Cliquer(3, MK_SHIFT);
  EXPECT_EQ(FListe->SelCount(), 3) << "b to d";
  // Ctrl toggles c and leaves b and d selected.
  Cliquer(2, MK_CONTROL);
  EXPECT_EQ(FListe->SelCount(), 2);
  EXPECT_FALSE(FListe->Items()[2].Selected);
  FListe->SelectAll();
  EXPECT_EQ(FListe->SelCount(), 8);
  FListe->SetMultiSelect(false);
  EXPECT_EQ(FListe->SelCount(), 1) << "the first selected stays";
  EXPECT_EQ(FListe->GetItemIndex(), 0);
}

TEST_F(ListView, DessinParLeProprietaire)
{
  FListe->SetItemIndex(1);
  // The selected state is to be drawn whether or not the list has the focus.
  FListe->SetHideSelection(false);
  FListe->SetOwnerDraw(true);
  FListe->OnDrawItem = TLVDrawItemEvent(&FJournal, &TJournal::Dessin);
  TBitmap LImage(200, 100);
  FListe->PeindreSur(LImage.Canvas());
  ASSERT_GE(FJournal.Dessines.size(), 2u);
  EXPECT_EQ(FJournal.Dessines[0], "a");
  EXPECT_EQ(FJournal.Dessines[1], "b*");
  // One more than the full rows, for a row cut off at the bottom.
  EXPECT_LE(static_cast<int>(FJournal.Dessines.size()), FListe->VisibleRowCount() + 1) << "the visible rows only";
  // -120 is one notch downwards: the top index goes from 0 to 3, which is "d".
  FListe->DoMouseWheel({}, -120, {});
  FJournal.Dessines.clear();
  FListe->PeindreSur(LImage.Canvas());
  EXPECT_EQ(FJournal.Dessines.at(0), "d") << "three rows per notch";
}
