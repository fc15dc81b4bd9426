/*
 * Checks the drag object of the lists at two levels. At the lower one, target, action and
 * acceptance are set by hand and followed into a state number, which gives the message, glyph and
 * cursor, then into the card that is drawn. At the upper one, injected mouse messages let the drag
 * protocol supply the target, and the target's handler answers with the action and acceptance.
 * Leaving the source resets those answers, so a new target has to give its own. The last test
 * compares the card on screen with a capture.
 */
#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Fenetres/GlisserDeposer.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
struct DragControlVarne : ::testing::Test
{
  // The tests use the panels only as targets to tell apart, without showing them. Fixture members
  // outlive the locals of a test body, so each drag object dies before the panels it points to.
  TObjetPossede<TPanel> Source = CreerPossede<TPanel>(nullptr);
  TObjetPossede<TPanel> Autre = CreerPossede<TPanel>(nullptr);
};

// The code of every action, over the source, another control or none, accepted or not.
TEST_F(DragControlVarne, LEtatDuDragSelonActionPlaceEtAcceptation)
{
  struct TCas
  {
    TDragAction Action;
    int SurLaSource[2], Ailleurs[2], NullePart[2];  // refused, accepted
  };
  // Each pair is indexed by LAccepte, false being 0. Changing position over the source thus
  // expects SurLaSource[1] = 6 when accepted and 7 when refused; over another control it is 4 or
  // 5, and over none 0.
  const TCas LCas[] = {
    {dlaSuppression, {1, 1}, {1, 1}, {1, 1}},   {dlaChangerPosition, {7, 6}, {5, 4}, {0, 0}}, {dlaDeplacement, {3, 2}, {3, 2}, {0, 0}},
    {dlaInsererDedans, {9, 8}, {9, 8}, {0, 0}}, {dlaExtraire, {11, 10}, {11, 10}, {0, 0}},    {dlaAucun, {0, 0}, {0, 0}, {0, 0}},
  };
  TDragControlVarne LDrag(Source.get(), dlaAucun);
  for (const TCas& C : LCas)
    for (bool LAccepte : {false, true}) {
      SCOPED_TRACE(testing::Message() << C.Action << (LAccepte ? " accepté" : " refusé"));
      LDrag.SetLookDragAction(C.Action);
      LDrag.SetAcceptDrag(LAccepte);
      // Action and acceptance must survive the three changes of target below: no cursor is
      // requested in between, and the codes expected for each place still depend on both.
      LDrag.SetDragTarget(Source.get());
      EXPECT_TRUE(LDrag.OnOrigin());
      EXPECT_EQ(LDrag.EtatDrag(), C.SurLaSource[LAccepte]);
      LDrag.SetDragTarget(Autre.get());
      EXPECT_TRUE(LDrag.SomeWhereElse());
      EXPECT_EQ(LDrag.EtatDrag(), C.Ailleurs[LAccepte]);
      LDrag.SetDragTarget(nullptr);
      EXPECT_TRUE(LDrag.NoWhere());
      EXPECT_EQ(LDrag.EtatDrag(), C.NullePart[LAccepte]);
    }
}

// The texts, glyphs and cursors of the states; a hint replaces the text, not the glyph.
TEST_F(DragControlVarne, LesTextesGlyphesEtCurseursDesEtats)
{
  struct TCas
  {
    TDragAction Action;
    bool Accepte;
    TControl* Cible;
    std::string Texte;
    TypeCodeChar Glyphe;
    TCursor Curseur;
  };
  // The deletion is listed as refused yet keeps its own text and cursor, because its state is 1
  // whether accepted or not. The refused insertion inside is the one row with a text but no glyph.
  const TCas LCas[] = {
    {dlaSuppression, false, Autre.get(), "Supprimer la sélection", 0xF00D, CurseurSuppression},
    {dlaDeplacement, true, Autre.get(), "Déplacement", 0xF0EC, CurseurChangerListe},
    {dlaDeplacement, false, Autre.get(), "Ce déplacement ne peut pas être effectué", 0xE945, CurseurActionImpossible},
    {dlaChangerPosition, true, Autre.get(), "Insérer au rang", 0xE9EA, CurseurChangerGroupe},
    {dlaChangerPosition, false, Autre.get(), "L'insertion à ce rang n'est pas possible", 0xE945, CurseurActionImpossible},
    {dlaChangerPosition, true, Source.get(), "Changer de rang", 0xF074, CurseurChangerOrdre},
    {dlaChangerPosition, false, Source.get(), "Ce rang est réservé", 0xE945, CurseurActionImpossible},
    {dlaInsererDedans, true, Autre.get(), "Déposer dedans", 0xF090, CurseurInclureDans},
    {dlaInsererDedans, false, Autre.get(), "Impossible d'ajouter ici", 0, CurseurActionImpossible},
    {dlaExtraire, true, Autre.get(), "Retirer", 0xF08B, CurseurSuppression},
    {dlaExtraire, false, Autre.get(), "Impossible de retirer", 0xE945, CurseurActionImpossible},
    {dlaAucun, false, Autre.get(), "", 0, crDragVcl},
  };
  TDragControlVarne LDrag(Source.get(), dlaAucun);
  LDrag.Title = "Titre";
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    // Clears the hint left by the previous row, which would otherwise still replace the text.
    // Action and acceptance are set after it because a reset changes them too.
    LDrag.Reinitialiser();
    LDrag.SetDragTarget(C.Cible);
    LDrag.SetLookDragAction(C.Action);
    LDrag.SetAcceptDrag(C.Accepte);
    EXPECT_EQ(LDrag.TexteMessage(), C.Texte);
    EXPECT_EQ(DescriptionEtatDrag(LDrag.EtatDrag()).Curseur, C.Curseur);
    LDrag.RecreateImgDrag(C.Cible, dsDragMove);
    EXPECT_EQ(LDrag.Icone().FCodeChar, C.Texte.empty() ? 0 : C.Glyphe);
    LDrag.Hint = "Indice de la cible";
    EXPECT_EQ(LDrag.TexteMessage(), "Indice de la cible");
    LDrag.RecreateImgDrag(C.Cible, dsDragMove);
    EXPECT_EQ(LDrag.Icone().FCodeChar, C.Glyphe);
  }
  // Over the source the drop line chooses the text.
  const std::pair<TDropLinePosition, std::string> LLignes[] = {
    {dlpNone, "Changer de rang"}, {dlpBottom, "Déplacer en-dessous"}, {dlpTop, "Déplacer au-dessus"}, {dlpInside, ""}};
  // The last row left its hint as well, which would hide the texts of the drop lines.
  LDrag.Reinitialiser();
  LDrag.SetDragTarget(Source.get());
  LDrag.SetLookDragAction(dlaChangerPosition);
  LDrag.SetAcceptDrag(true);
  for (const auto& [LLigne, LTexte] : LLignes) {
    // The message follows the field at once: no reset or new drawing is needed between two lines.
    LDrag.OverlayLine = LLigne;
    EXPECT_EQ(LDrag.TexteMessage(), LTexte);
  }
}

// Leaving the source keeps its title, coming back restores it; with no title nothing is drawn.
TEST_F(DragControlVarne, SauvegardeDuTitreEtDessinsDeLImage)
{
  TDragControlVarne LDrag(Source.get(), dlaChangerPosition);
  EXPECT_EQ(LDrag.NombreDessins(), 0) << "no title: no card";
  // The action given to the constructor is not yet the current one; it becomes so at a reset, as
  // the check after the change of target shows.
  EXPECT_EQ(LDrag.LookDragAction(), dlaAucun);
  LDrag.Title = "Trois élèves";
  LDrag.DefaultWidth = 200;
  // The new target gives its own title.
  struct TCible
  {
    int Notifications = 0;
    void Changement(TObject* ASender)
    {
      ++Notifications;
      // Overwrites the title of the source, so finding that title again later can only come from a
      // copy kept by the drag object.
      static_cast<TDragControlVarne*>(ASender)->Title = "Classe 6A";
    }
  } LCible;
  LDrag.OnNotifyTargetChange = TNotifyEvent(&LCible, &TCible::Changement);

  LDrag.SetDragTarget(Source.get());
  EXPECT_EQ(LDrag.GetDragCursor(true, 0, 0), crDefault);
  EXPECT_EQ(LCible.Notifications, 0) << "the same control: nothing redrawn";
  EXPECT_EQ(LDrag.NombreDessins(), 0);

  LDrag.SetAcceptDrag(true);
  LDrag.Hint = "indice";
  LDrag.SetDragTarget(Autre.get());
  (void)LDrag.GetDragCursor(true, 5, 5);
  EXPECT_EQ(LCible.Notifications, 1);
  EXPECT_EQ(LDrag.NombreDessins(), 1);
  EXPECT_EQ(LDrag.Title, "Classe 6A");
  EXPECT_FALSE(LDrag.AcceptDrag()) << "reinitialised on leaving the source";
  EXPECT_TRUE(LDrag.Hint.empty());
  EXPECT_EQ(LDrag.LookDragAction(), dlaChangerPosition);
  EXPECT_FALSE(LDrag.ImageDrag().Empty());
  EXPECT_EQ(LDrag.PointChaud(), (TPoint{-5, -5}));

  // Detached, since it would write "Classe 6A" over the title on the way back. The width is
  // changed to 100 for the same purpose: reading 200 afterwards shows that it was restored with
  // the title.
  LDrag.OnNotifyTargetChange = {};
  LDrag.DefaultWidth = 100;
  LDrag.SetDragTarget(Source.get());
  (void)LDrag.GetDragCursor(true, 0, 0);
  EXPECT_EQ(LDrag.Title, "Trois élèves");
  EXPECT_EQ(LDrag.DefaultWidth, 200);

  LDrag.Title.clear();
  // Earlier drawings stay in the count, so it serves as a baseline: with an empty title the three
  // explicit requests below must add nothing.
  const int LAvant = LDrag.NombreDessins();
  for (TDragAction LAction : {dlaSuppression, dlaDeplacement, dlaAucun}) {
    LDrag.SetLookDragAction(LAction);
    LDrag.RecreateImgDrag(Autre.get(), dsDragMove);
  }
  EXPECT_EQ(LDrag.NombreDessins(), LAvant);
}

// Where the drag images are missing the cursor tells the action; elsewhere it stays the default.
TEST_F(DragControlVarne, LeCurseurSansImagesDeDrag)
{
  TDragControlVarne LDrag(Source.get(), dlaInsererDedans);
  LDrag.Title = "x";
  LDrag.SetDragTarget(Autre.get());
  // Makes dlaInsererDedans the current action, on which the accepted cursor expected below
  // depends.
  LDrag.Reinitialiser();
  LDrag.SetAcceptDrag(true);
  EXPECT_EQ(LDrag.GetDragCursor(true, 0, 0), crDefault);
  TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  // The reference leads to a setting shared beyond this test, so its value is put back afterwards.
  // The checks in between are EXPECT, which do not leave the function, so the restoring line is
  // reached even when one fails.
  const bool LAvant = LRestrictions.SansSupportDragImageList;
  LRestrictions.SansSupportDragImageList = true;
  // Given again because a cursor request that follows a change of target can clear the acceptance,
  // as the title test shows.
  LDrag.SetAcceptDrag(true);
  EXPECT_EQ(LDrag.GetDragCursor(true, 0, 0), CurseurInclureDans);
  LDrag.SetAcceptDrag(false);
  EXPECT_EQ(LDrag.GetDragCursor(false, 0, 0), CurseurActionImpossible);
  LRestrictions.SansSupportDragImageList = LAvant;

  TPoint LPointChaud;
  const std::unique_ptr<TBitmap> LVide = TDragControlVarne::CreerImageDragVide(LPointChaud);
  EXPECT_EQ(LVide->Width(), 1);
  EXPECT_EQ(LVide->AlphaPixel(0, 0), 0);
  EXPECT_EQ(LPointChaud, (TPoint{0, -1}));
}

// The card: its two blocks, nothing around them (transparent), nothing fuchsia.
TEST_F(DragControlVarne, LaCarteEstTransparenteAutourDeSesBlocs)
{
  TDragControlVarne LDrag(Source.get(), dlaDeplacement);
  LDrag.Title = "Dupont Jean";
  LDrag.SetDragTarget(Autre.get());
  LDrag.SetLookDragAction(dlaDeplacement);
  LDrag.SetAcceptDrag(true);
  LDrag.RecreateImgDrag(Autre.get(), dsDragMove);
  const TBitmap& LImage = LDrag.ImageDrag();
  ASSERT_FALSE(LImage.Empty());
  EXPECT_EQ(LImage.AlphaPixel(2, LImage.Height() - 2), 0) << "left of the message block";
  EXPECT_EQ(LImage.AlphaPixel(2, 2), 255);
  EXPECT_EQ(LImage.CouleurPixel(3, 3), clWhite);
  // Only fully opaque pixels are compared by colour; the others are replaced by clNone, which
  // passes. ASSERT stops at the first bad pixel instead of reporting thousands.
  for (int Y = 0; Y < LImage.Height(); ++Y)
    for (int X = 0; X < LImage.Width(); ++X)
      ASSERT_NE(LImage.AlphaPixel(X, Y) == 255 ? LImage.CouleurPixel(X, Y) : clNone, clFuchsia);

  // A title in HTML and a longer message lay out wider and taller.
  const TSize LSimple{LImage.Width(), LImage.Height()};
  LDrag.Title = std::string(MarqueurTexteHTML) + "<b>Dupont</b> Jean, <i>6A</i>";
  LDrag.Hint = "Un indice assez long pour tenir sur plusieurs lignes de la carte qui suit le pointeur";
  // The size of the simple card was copied before this drawing and ImageDrag is asked again after
  // it, so the comparison does not depend on whether the bitmap object is reused.
  LDrag.RecreateImgDrag(Autre.get(), dsDragMove);
  EXPECT_GT(LDrag.ImageDrag().Height(), LSimple.cy);
}

// The cursors of the drag states are the toolkit's custom cursors of the same names.
TEST_F(DragControlVarne, LesCurseursSontCeuxDuRecueil)
{
  const std::pair<TCursor, std::string> LCurseurs[] = {
    {CurseurInclureDans, "CurseurInclureDans"},     {CurseurActionImpossible, "CurseurActionImpossible"},
    {CurseurChangerGroupe, "CurseurChangerGroupe"}, {CurseurChangerListe, "CurseurChangerListe"},
    {CurseurChangerOrdre, "CurseurChangerOrdre"},   {CurseurSuppression, "CurseurSuppression"}};
  // Cursor numbers start at 1 and the table of names at 0, so cursor 1 is looked up at index 0.
  // Reordering one side without the other breaks the match.
  for (const auto& [LNumero, LNom] : LCurseurs)
    EXPECT_EQ(NomsRessourcesCurseurs()[static_cast<size_t>(LNumero - 1)], LNom);
}

// The drag object under the drag protocol: the source gives it, the control under the pointer
// comes from the protocol, a new control draws the card again and the pop-up shows it; the
// targets' answers choose the cursor where the drag images are missing.
class DragControlVarneProtocole : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FSource = Ajouter<TPanel>(FFiche, Bounds(10, 10, 100, 100));
    FSource->SetName("Source");
    FCible = Ajouter<TPanel>(FFiche, Bounds(200, 10, 100, 100));
    FCible->SetName("Cible");
    FSource->OnStartDrag = TStartDragEvent(this, &DragControlVarneProtocole::Debut);
    FCible->OnDragOver = TDragOverEvent(this, &DragControlVarneProtocole::Survol);
    FCible->OnDragDrop = TDragDropEvent(this, &DragControlVarneProtocole::Depot);
    FFiche->Show();
    // Lets the form handle its pending messages before a test injects mouse input.
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    // Restored here rather than in the test body, so that a failed ASSERT, which leaves the body
    // early, cannot pass the changed setting on to the next test.
    RestrictionsApiWindows().SansSupportDragImageList = FSansImages;
    FicheEssai::TearDown();
  }
  void Debut(TObject*, TDragObject*& AObjet)
  {
    auto* LDrag = new TDragControlVarne(FSource, dlaDeplacement);
    LDrag->Title = "Trois élèves";
    LDrag->RecreateImgDrag(FSource, dsDragEnter);  // as the list does once it gave the title
    // Attached after the first card is drawn, so FCibles records only the changes that come later.
    LDrag->OnNotifyTargetChange = TNotifyEvent(this, &DragControlVarneProtocole::ChangementCible);
    FDrag = LDrag;
    AObjet = LDrag;
  }
  void Survol(TObject*, TObject* ASource, int, int, TDragState, bool& AAccept)
  {
    auto* LDrag = dynamic_cast<TDragControlVarne*>(ASource);
    // In a handler, ASSERT returns from the handler alone; the test that injected the mouse
    // message goes on.
    ASSERT_NE(LDrag, nullptr) << "the events receive the drag object";
    LDrag->SetLookDragAction(dlaDeplacement);
    // One assignment gives the same answer to the protocol, through AAccept, and to the drag
    // object, whose state depends on it.
    LDrag->SetAcceptDrag(AAccept = FAccepter);
  }
  // Copies the title during the drop, because the protocol frees the drag object and the test
  // reads the result afterwards.
  void Depot(TObject*, TObject* ASource, int X, int Y) { FDepot = static_cast<TDragControlVarne*>(ASource)->Title; }
  void ChangementCible(TObject* ASender) { FCibles.push_back(static_cast<TDragControlVarne*>(ASender)->DragTarget()); }
  void Vers(TControl* AControl, TPoint APoint, UINT AMessage = WM_MOUSEMOVE)
  {
    // The point is in the client coordinates of the control and is converted to the screen. Moves
    // carry the left button as held, other messages carry no button; pumping the queue afterwards
    // makes the effects visible when the call returns.
    InjecterSouris(AMessage, AControl->ClientToScreen(APoint), AMessage == WM_MOUSEMOVE ? WPARAM{MK_LBUTTON} : 0);
    Application->ProcessMessages();
  }

  TPanel *FSource = nullptr, *FCible = nullptr;
  TDragControlVarne* FDrag = nullptr;  // weak: the protocol frees it
  bool FAccepter = true;
  std::vector<TControl*> FCibles;
  std::string FDepot;
  // Read when the fixture is built, before a test body can change the setting.
  const bool FSansImages = RestrictionsApiWindows().SansSupportDragImageList;
};

TEST_F(DragControlVarneProtocole, LaCibleDonneeParLeProtocoleEtLaCarte)
{
  Vers(FSource, {5, 5});
  // The pointer is already over the source, so the drag starts there. Passing true starts it at
  // once, without waiting for a move, so Debut has filled FDrag by the next line.
  FSource->BeginDrag(true);
  ASSERT_NE(FDrag, nullptr);
  EXPECT_TRUE(FDrag->OnOrigin());
  EXPECT_TRUE(FDrag->AlwaysShowDragImages);
  // Debut has already drawn a card, hence a baseline rather than an absolute count.
  const int LDessins = FDrag->NombreDessins();
  ASSERT_NE(FenetreImageGlisser(), 0u) << "the card of the source's title";

  Vers(FCible, {7, 8});
  EXPECT_TRUE(FDrag->SomeWhereElse());
  EXPECT_EQ(FDrag->DragTarget(), FCible);
  EXPECT_EQ(FCibles, (std::vector<TControl*>{FCible}));
  EXPECT_EQ(FDrag->NombreDessins(), LDessins + 1) << "drawn again for the new control";
  TRect r;
  ASSERT_TRUE(GetWindowRect(FenetreImageGlisser(), r));
  EXPECT_EQ(r.Width(), FDrag->ImageDrag().Width()) << "the pop-up shows the new card";
  // The hot spot is subtracted from the pointer's position: with (-5, -5) and the pointer at (7,
  // 8), the card would start at (12, 13) in the target, right of and below the pointer.
  EXPECT_EQ(r.TopLeft(), FCible->ClientToScreen({7 - FDrag->PointChaud().X, 8 - FDrag->PointChaud().Y}));
  EXPECT_EQ(GetCursor(), CurseurStandard(csFleche)) << "the card tells the action: the default cursor";

  Vers(FCible, {9, 9});
  EXPECT_EQ(FCibles.size(), 1u) << "the same control: nothing drawn again";
  // The release ends the drag, so from here on the checks use FDepot and no longer FDrag.
  Vers(FCible, {9, 9}, WM_LBUTTONUP);
  EXPECT_EQ(FDepot, "Trois élèves");
  EXPECT_FALSE(GlissementEnCours());
}

TEST_F(DragControlVarneProtocole, LesCurseursSansImagesDeDrag)
{
  EnregistrerCurseurs();
  RestrictionsApiWindows().SansSupportDragImageList = true;
  struct TCas
  {
    bool Accepter;
    TCursor Curseur;
  };
  for (const TCas& C : {TCas{true, CurseurChangerListe}, TCas{false, CurseurActionImpossible}}) {
    SCOPED_TRACE(C.Curseur);
    FAccepter = C.Accepter;
    Vers(FSource, {5, 5});
    FSource->BeginDrag(true);
    Vers(FCible, {7, 8});
    // A second move on the same control, so that the cursor is judged once the target has answered
    // and no longer on the move that changed the target.
    Vers(FCible, {8, 8});
    // These are the codes of dlaDeplacement in the state table: 2 accepted, 3 refused.
    EXPECT_EQ(FDrag->EtatDrag(), C.Accepter ? 2 : 3);
    EXPECT_EQ(GetCursor(), Screen->CurseurFenetres(C.Curseur));
    EXPECT_NE(GetCursor(), CurseurStandard(csFleche)) << "a cursor of its own, registered at start";
    // Cancels without a drop, so that the next case can start a drag of its own; FDrag is set
    // again by that new start.
    FSource->EndDrag(false);
  }
}

// Under a real display: a drag under way from a window through the drag protocol, its card in
// the pop-up under the pointer.
TEST(DragControlVarneDeathTest, LaCarteSousLePointeur)
{
  VN_COMPARER_CAPTURE(
    "DonneesListe/CarteDrag",
    []() -> HWND {
      // Owned by Application and not freed here, so the form is still alive when the capture is
      // taken after the lambda returns.
      auto* f = Creer<TForm>(Application);
      f->SetBounds(100, 100, 300, 200);
      f->Show();
      struct TSource
      {
        TForm* Fiche;
        void Debut(TObject*, TDragObject*& AObjet)
        {
          auto* LDrag = new TDragControlVarne(Fiche, dlaChangerPosition);
          LDrag->Title = "Trois élèves de 6A";
          AObjet = LDrag;
        }
        // Over the source itself: a change of row, below the target row.
        void Survol(TObject*, TObject* ASource, int, int, TDragState, bool& AAccept)
        {
          auto* LDrag = static_cast<TDragControlVarne*>(ASource);
          LDrag->SetLookDragAction(dlaChangerPosition);
          LDrag->SetAcceptDrag(AAccept = true);
          LDrag->OverlayLine = dlpBottom;
          // Drawn explicitly once the line is set: the target is the source itself, and staying on
          // the same control does not draw the card again.
          LDrag->RecreateImgDrag(Fiche, dsDragMove);
        }
      };
      // Static because the drag is still under way when the lambda returns, and the form's events
      // keep pointing to this object.
      static TSource LSource{f};
      f->OnStartDrag = TStartDragEvent(&LSource, &TSource::Debut);
      f->OnDragOver = TDragOverEvent(&LSource, &TSource::Survol);
      // The pointer over the form, where the drag starts.
      Application->ProcessMessages();
      InjecterSouris(WM_MOUSEMOVE, f->ClientToScreen({60, 60}), MK_LBUTTON);
      Application->ProcessMessages();
      f->BeginDrag(true);
      return FenetreImageGlisser();
    },
    (TToleranceCapture{24, 0.01}));
}
}  // namespace
