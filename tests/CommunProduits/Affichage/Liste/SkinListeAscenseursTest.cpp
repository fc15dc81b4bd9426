// The two bars of a list panel on a form: the range and the scroll of the grid, the built-in and
// level buttons of the vertical bar, their freeze during the row search, the export menu, and the
// layout of the horizontal bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// What the list's events receive.
struct TEspionListe
{
  void Suppression(TObject*) { ++Suppressions; }
  // The answer is the current value of Permise, false until a test sets it, so a list wired to
  // this spy refuses each deletion by default.
  bool RequeteSuppression(TObject*, const TListCoord&) { return Permise; }
  void Fleche(TObject*, intptr_t ATag) { Fleches.push_back(ATag); }
  void Debut(TObject* ASender) { Defilements.push_back({"debut", ASender}); }
  void Fin(TObject* ASender) { Defilements.push_back({"fin", ASender}); }
  // Debut and Fin write to the same vector, each with its sender, so a test can check the order of
  // the two announcements and which object made them.
  std::vector<std::pair<std::string, TObject*>> Defilements;
  int Suppressions = 0;
  bool Permise = false;
  std::vector<intptr_t> Fleches;
};

// A list whose grid lets the tests select rows and mark an edition.
class TListeEssai : public TVnSkinListe
{
  VN_CLASSE(TListeEssai, TVnSkinListe)
public:
  using TVnSkinListe::TVnSkinListe;
  // The list gets its grid from this override, so the object behind Grille() is a
  // TGrilleDonneesEssai. The fixture's G() casts to that type without a check and depends on it.
  TVarneListe* CreerGrille() override
  {
    auto* g = Creer<TGrilleDonneesEssai>(this);
    g->CreateListe(this);
    g->DefinirPanneauGrille(this);
    return g;
  }
};

class AscenseursListe : public FicheEssai
{
protected:
  // The list is created with the form as owner and parent, then sized, and the grid is given its
  // own bounds last. Those 470 by 270 pixels are the room that the range tests fill or overflow.
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 900, 700);
    FListe = Creer<TListeEssai>(FFiche);
    FListe->SetParent(FFiche);
    FListe->SetBounds(10, 10, 500, 300);
    G().SetBounds(1, 1, 470, 270);
  }
  // ANombre columns of 80 and ALignes data rows under the title row.
  void Remplir(int32_t ANombre, int32_t ALignes)
  {
    // Columns are added to those already there, whereas the row count is replaced. A test that
    // calls Remplir(3, 4) and then Remplir(10, 200) ends with 13 columns, two of them named "C1",
    // and 200 data rows.
    for (int32_t i = 1; i <= ANombre; ++i)
      (void)FListe->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), 80));
    FListe->SetRowCount(ALignes + FListe->FixedRows());
  }
  // The vertical bar's range from the grid's axes as it now stands.
  void Plage()
  {
    // The axes are a snapshot of the grid. After a change of rows, columns, sizes or first shown
    // item, this must be called again before the bars' range or position is read. One snapshot
    // serves both bars, so they agree on the same state of the grid.
    TListKltDrawInfo LAxes;
    G().CalculerAxes(LAxes);
    V().MettreAJourPlage(LAxes);
    H().MettreAJourPlage(LAxes);
  }
  // The static cast holds because TListeEssai::CreerGrille builds this exact type.
  TGrilleDonneesEssai& G() { return *static_cast<TGrilleDonneesEssai*>(FListe->Grille()); }
  TVnAscenseurVListe& V() { return *FListe->AscenseurV(); }
  TVnAscenseurHListe& H() { return *FListe->AscenseurH(); }
  // The names of the vertical bar's shown buttons, top to bottom.
  std::vector<std::string> OrdreBoutons()
  {
    // Creation order says nothing about the place on screen, so the shown children are collected
    // without the scroll bar and sorted by their top edge. Hidden buttons are left out, which lets
    // a test check visibility and order with one comparison.
    std::vector<TControl*> LBoutons;
    for (int i = 0; i < V().ControlCount(); ++i)
      if (TControl* c = V().Controls(i); c != V().ScrollBar() && c->GetVisible())
        LBoutons.push_back(c);
    std::sort(LBoutons.begin(), LBoutons.end(), [](TControl* a, TControl* b) { return a->GetTop() < b->GetTop(); });
    std::vector<std::string> LNoms;
    for (TControl* c : LBoutons)
      LNoms.push_back(c->GetName());
    return LNoms;
  }
  void Niveaux(int32_t n)
  {
    // The order counts: the buttons are created from the level count, so it is set first, and the
    // new buttons have a place in the stack only once the controls are laid out again.
    G().SetNombreNiveaux(n);
    V().CreerBoutonsNiveaux();
    V().PositionnerControles();
  }
  TListeEssai* FListe = nullptr;
};
}  // namespace

// ---- Range and scroll ----------------------------------------------------------------------------

TEST_F(AscenseursListe, UneListeQuiTientEntiereAUneBarreDesactivee)
{
  // Three columns of 80 make 240 pixels plus their lines, well inside the 470 of the grid, and
  // four rows fit its height, so neither axis has anywhere to go.
  Remplir(3, 4);
  Plage();
  EXPECT_FALSE(V().ScrollBar()->GetEnabled());
  EXPECT_FALSE(H().ScrollBar()->GetEnabled());
  // The line down shows the same first row.
  int LPosition = 0;
  V().SurDefilement(scLineDown, LPosition);
  EXPECT_EQ(G().TopRow(), G().FixedRows());
  // Rows and columns beyond the panel enable both.
  Remplir(10, 200);
  // With the three columns of the first call there are now 13, or 1040 pixels without the lines,
  // against a grid 470 wide. The range is computed again because the bars' enabled state follows
  // from it.
  Plage();
  EXPECT_TRUE(V().ScrollBar()->GetEnabled());
  EXPECT_TRUE(H().ScrollBar()->GetEnabled());
}

TEST_F(AscenseursListe, LesLignesMasqueesNeComptentNiHauteurNiTrait)
{
  Remplir(2, 50);
  TListKltDrawInfo LAxes;
  G().CalculerAxes(LAxes);
  // The line between rows is read from EffectiveVertLineWidth; the column test reads its own from
  // EffectiveHorzLineWidth. The two must not be swapped when a step or a total is computed.
  const int32_t LLigne = LAxes.EffectiveVertLineWidth;
  const int32_t h = G().GetRowHeights(G().FixedRows());
  const int32_t LAvant = V().TailleTotale();
  // Lines stand between rows, so 50 rows have 49 of them. With rows of 20 pixels and lines of 1,
  // the total would be 50 * 20 + 49 = 1049.
  EXPECT_EQ(LAvant, 50 * h + 49 * LLigne);
  G().SetRowHeights(G().FixedRows() + 3, 0);
  G().SetRowHeights(G().FixedRows() + 4, 0);
  // A row of height 0 gives up its line as well as its height. With rows of 20 and lines of 1, two
  // hidden rows take 42 pixels off the total, not 40.
  EXPECT_EQ(V().TailleTotale(), LAvant - 2 * (h + LLigne));
  // Down from the row above the hidden ones, the grid goes past them.
  G().SetTopRow(G().FixedRows() + 2);
  // The first step moves the index by one and lands on the hidden row at offset 3. The second
  // starts from the next row that shows, offset 5, and goes on to 6. On screen the grid moves by
  // one visible row each time, since offsets 3 and 5 show the same first row.
  int LPosition = 0;
  V().SurDefilement(scLineDown, LPosition);
  EXPECT_EQ(G().TopRow(), G().FixedRows() + 3);
  V().SurDefilement(scLineDown, LPosition);
  EXPECT_EQ(G().TopRow(), G().FixedRows() + 6);
}

TEST_F(AscenseursListe, LePouceSeCaleSurUneLigneEntiere)
{
  Remplir(2, 200);
  Plage();
  TListKltDrawInfo LAxes;
  G().CalculerAxes(LAxes);
  // A step is a row and its line, so positions that fall on a row's top edge are multiples of it.
  // If rows are 20 high with a line of 1, the step is 21 and the position asked below is 10 * 21 +
  // 10 = 220, which must come back as 210.
  const int32_t LPas = G().GetRowHeights(G().FixedRows()) + LAxes.EffectiveVertLineWidth;
  // Half a row past the tenth: the thumb snaps to the row under it.
  int LPosition = 10 * LPas + LPas / 2;
  // The position goes in as the thumb's wish and comes back as the place to keep. Both the
  // returned value and the grid's first row are checked, because the bar and the grid must agree
  // after the snap.
  V().SurDefilement(scTrack, LPosition);
  EXPECT_EQ(LPosition, 10 * LPas);
  EXPECT_EQ(G().TopRow(), G().FixedRows() + 10);
  // The end position shows the last page full; the start shows the first row.
  LPosition = V().ScrollBar()->GetMax();
  V().SurDefilement(scTrack, LPosition);
  // A new snapshot is needed here: LAxes dates from before the scroll, and the last complete row
  // depends on the row now shown first.
  TListKltDrawInfo LFin;
  G().CalculerAxes(LFin);
  EXPECT_EQ(LFin.GetIndexRow(plTopFixedCenter, vComplete), G().RowCount() - 1);
  LPosition = 1;
  V().SurDefilement(scTrack, LPosition);
  // One pixel into the first row is still that row, so the thumb returns to 0.
  EXPECT_EQ(LPosition, 0);
  EXPECT_EQ(G().TopRow(), G().FixedRows());
  // The bar follows the grid's first row, also when the range is brought up to date after a
  // move by the keyboard or the wheel.
  G().SetTopRow(G().FixedRows() + 7);
  // The grid was moved directly, not through SurDefilement, so the bar has to take its position
  // from the first shown row. With seven rows above it, that is seven steps. The range update
  // further down must reach the same result without a separate call.
  V().SynchroniserPosition();
  EXPECT_EQ(V().ScrollBar()->GetPosition(), 7 * LPas);
  G().SetTopRow(G().FixedRows() + 9);
  Plage();
  EXPECT_EQ(V().ScrollBar()->GetPosition(), 9 * LPas);
}

TEST_F(AscenseursListe, LeDefilementEstRefusePendantUneEditionEnPlace)
{
  Remplir(2, 200);
  Plage();
  bool LAccepte = true;
  // The handler is called as the scroll bar would call it before a move, and its answer comes back
  // through the reference.
  V().ScrollBar()->OnBeforeChange(V().ScrollBar(), LAccepte);
  EXPECT_TRUE(LAccepte);
  G().SetEditionEnCours(true);
  V().ScrollBar()->OnBeforeChange(V().ScrollBar(), LAccepte);
  EXPECT_FALSE(LAccepte);
  G().SetEditionEnCours(false);
  // LAccepte is still false from the refusal above, so this passes only if the handler writes true
  // itself. A handler that merely left the flag alone when no edition is under way would fail
  // here.
  V().ScrollBar()->OnBeforeChange(V().ScrollBar(), LAccepte);
  EXPECT_TRUE(LAccepte);
}

// ---- Built-in buttons ----------------------------------------------------------------------------

TEST_F(AscenseursListe, LesBoutonsInternesOntLeurNomLeurGlypheEtLeurComportement)
{
  struct TCas
  {
    TypeBoutonInterne Bouton;
    const char* Nom;
    TypeCodeChar Glyphe;
    // True for a button that stays down until the next click. It decides the expected group index
    // and whether the button may come back up.
    bool Bascule;
    intptr_t Tag;
    bool RendFocus;
  };
  const TCas LCas[] = {
    {bRecherche, "_bRecherche", 0xF002, false, 0, false},
    {bCle, "_bCle", 0xF0AD, false, 0, true},
    {bCrayon, "_bCrayon", 0xF040, false, 0, true},
    {bPlus, "_bPlus", 0xF067, false, 0, true},
    {bPoubelle, "_bPoubelle", 0xF014, false, 0, true},
    {bDeploiement, "_bDeploiement", 0xE95D, true, 0, true},
    {bVisuTableAff, "_bVisuTableAff", 0xF188, false, 0, true},
    {bStat, "_bStat", 0xEA0F, true, 0, true},
    {bCumulEnListe, "_bCumulEnListe", 0xE961, true, 0, true},
    {bExport, "_bExport", 0xE946, false, 0, true},
    {bImport, "_bImport", 0xE908, false, 0, true},
    {bFlecheHaut, "_bFlecheHaut", 0xF077, false, -1, true},
    {bFlecheBas, "_bFlecheBas", 0xF078, false, 1, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The button is asked for before its existence is checked, and asked for again afterwards: the
    // second call must hand back the same object, not build another under the same name.
    TVnSkinListeBoutonImage* b = V().BoutonInterne(c.Bouton);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(V().ExisteBoutonInterne(c.Bouton));
    EXPECT_EQ(V().BoutonInterne(c.Bouton), b);
    EXPECT_EQ(b->GetName(), c.Nom);
    EXPECT_EQ(b->GlyphePrincipal().FCodeChar, c.Glyphe);
    // A toggle takes its own enumeration value as group index, so two toggles never share a group
    // and pressing one does not release another. Within a group of one, AllowAllUp is what lets
    // the second click raise the button again.
    EXPECT_EQ(b->GetGroupIndex(), c.Bascule ? static_cast<int>(c.Bouton) : 0);
    EXPECT_EQ(b->GetAllowAllUp(), c.Bascule);
    EXPECT_EQ(b->GetTag(), c.Tag);
    EXPECT_EQ(b->RendreFocus(), c.RendFocus);
    EXPECT_FALSE(b->GetDrawButtonFace());
    EXPECT_FALSE(b->GetTabStop());
    EXPECT_EQ(b->GetParent(), &V());
    // Parent and owner differ: the bar shows the button, but the list owns it. This is why the
    // tests look buttons up by name with FListe->FindComponent and not through the bar.
    EXPECT_EQ(b->GetOwner(), FListe);
  }
  EXPECT_EQ(V().BoutonInterne(bDeploiement)->GlypheEnfonce().FCodeChar, 0xE96C);
  EXPECT_EQ(V().BoutonInterne(bCumulEnListe)->HintNonEnfonce, VnSkinListe_RS_HintBoutonFamillesUp.Texte());
  EXPECT_EQ(V().BoutonInterne(bCumulEnListe)->HintEnfonce, VnSkinListe_RS_HintBoutonFamillesDown.Texte());
  EXPECT_EQ(V().BoutonInterne(bRecherche)->GetHint(), VnSkinListe_RS_HintRechercher.Texte());
  // VCL colours are stored as blue, green, red from the high byte down, so 0x0000FF is pure red,
  // not blue.
  EXPECT_EQ(V().BoutonInterne(bVisuTableAff)->GlyphePrincipal().FontColor, TColor(0x0000FF));
  // A toggle alternates down and up on each click.
  TVnSkinListeBoutonImage* LStat = V().BoutonInterne(bStat);
  LStat->Click();
  EXPECT_TRUE(LStat->EstEnfonce());
  LStat->Click();
  EXPECT_FALSE(LStat->EstEnfonce());
}

TEST_F(AscenseursListe, LaPoubelleSupprimeLaSelectionQuandLaSuppressionEstPermise)
{
  Remplir(2, 5);
  // The option is added to a local set, so the list takes it into account only once the set is
  // handed back with SetKltOptions.
  TKltOptions LOptions = FListe->GetKltOptions();
  LOptions.Inclure(AvecSuppression);
  FListe->SetKltOptions(LOptions);
  TEspionListe e;
  FListe->SurSuppression = TNotifyEvent(&e, &TEspionListe::Suppression);
  FListe->SurRequeteSuppression = TEvenementRequeteListe(&e, &TEspionListe::RequeteSuppression);
  // Three clicks go through the conditions one by one: a selection must exist, then the request
  // event must agree, and only then does the deletion event fire. The counter stays at 0 through
  // the first two, which shows that neither condition is enough alone.
  TVnSkinListeBoutonImage* LPoubelle = V().BoutonInterne(bPoubelle);
  LPoubelle->Click();
  EXPECT_EQ(e.Suppressions, 0);  // nothing selected
  G().SelectionnerLignes({2});
  LPoubelle->Click();
  EXPECT_EQ(e.Suppressions, 0);  // refused
  e.Permise = true;
  LPoubelle->Click();
  EXPECT_EQ(e.Suppressions, 1);
}

TEST_F(AscenseursListe, LesFlechesIntervertissentParLeurTag)
{
  TEspionListe e;
  FListe->OnBoutonFlecheClick = TEvenementBoutonFleche(&e, &TEspionListe::Fleche);
  V().BoutonInterne(bFlecheHaut)->Click();
  V().BoutonInterne(bFlecheBas)->Click();
  // The arrows share one event and are told apart by their tag: -1 for up, 1 for down. The vector
  // also checks that each click gives one call.
  EXPECT_EQ(e.Fleches, (std::vector<intptr_t>{-1, 1}));
}

// ---- Level buttons -------------------------------------------------------------------------------

TEST_F(AscenseursListe, LesBoutonsDeNiveauSuiventLesFamillesDansLOrdreDesNiveaux)
{
  V().BoutonInterne(bCumulEnListe)->SetVisible(true);
  V().BoutonInterne(bExport)->SetVisible(true);
  Niveaux(3);
  // Level buttons sit between the grouping button and the export button, and read 1, 2, 3 from top
  // to bottom. The slots run the other way: slot 0 is the deepest level and therefore the lowest
  // of the three.
  EXPECT_EQ(OrdreBoutons(), (std::vector<std::string>{"_bCumulEnListe", "_1Cumul", "_2Cumul", "_3Cumul", "_bExport"}));
  // Slot i holds level n - i, with its tag and its hint.
  for (int32_t i = 0; i < 3; ++i) {
    TVnSkinListeBoutonImage* b = V().BoutonNiveau(i);
    ASSERT_NE(b, nullptr);
    // With three levels, slot 0 is named "_3Cumul", has tag 0 and takes HintNiveau(2), since the
    // hint counts from 0. Slot 2 is "_1Cumul" with tag 2 and HintNiveau(0). Mixing slot, level and
    // hint index is the easy mistake here.
    EXPECT_EQ(b->GetName(), "_" + std::to_string(3 - i) + "Cumul");
    EXPECT_EQ(b->GetTag(), i);
    EXPECT_EQ(b->GetHint(), TVnAscenseurVListe::HintNiveau(3 - i - 1));
  }
  // Slots run from 0 to the level count less one, and a slot past the end answers null instead of
  // failing.
  EXPECT_EQ(V().BoutonNiveau(3), nullptr);
  // The level written on the button becomes the current one.
  static_cast<TVnSkinListeBoutonImage*>(FListe->FindComponent("_2Cumul"))->Click();
  EXPECT_EQ(FListe->GetNiveauCourant(), 2);
  static_cast<TVnSkinListeBoutonImage*>(FListe->FindComponent("_3Cumul"))->Click();
  EXPECT_EQ(FListe->GetNiveauCourant(), 3);
  // New levels replace the former buttons.
  Niveaux(1);
  EXPECT_EQ(OrdreBoutons(), (std::vector<std::string>{"_bCumulEnListe", "_1Cumul", "_bExport"}));
  // The former button must be gone from its owner, not merely hidden: its name has to be free when
  // buttons for the same level are created again.
  EXPECT_EQ(FListe->FindComponent("_2Cumul"), nullptr);
}

TEST_F(AscenseursListe, LesTextesDesNiveauxVontDuPremierAuDixieme)
{
  // The argument counts from 0 while the text counts from 1, and the first has its own ending,
  // "1er". Valid values are 0 to 9; on either side of that range the text is empty.
  EXPECT_EQ(TVnAscenseurVListe::HintNiveau(0), "Réduire / Déployer le 1er niveau");
  EXPECT_EQ(TVnAscenseurVListe::HintNiveau(1), "Réduire / Déployer le 2ème niveau");
  EXPECT_EQ(TVnAscenseurVListe::HintNiveau(9), "Réduire / Déployer le 10ème niveau");
  EXPECT_EQ(TVnAscenseurVListe::HintNiveau(10), "");
  EXPECT_EQ(TVnAscenseurVListe::HintNiveau(-1), "");
}

TEST_F(AscenseursListe, LeBoutonSansCumulNExisteQuAvecDesNiveaux)
{
  // Without levels, asking for it does nothing.
  V().AfficherBoutonSansCumul(true);
  // The request is dropped, not remembered: after levels are created the test has to ask again to
  // get the button.
  EXPECT_FALSE(V().AvecBoutonSansCumul());
  EXPECT_EQ(V().BoutonNiveau(EmplacementSansCumul), nullptr);
  Niveaux(2);
  V().AfficherBoutonSansCumul(true);
  EXPECT_TRUE(V().AvecBoutonSansCumul());
  // The no-grouping button comes above the level buttons. The export button is in the list
  // although this test never shows it, whereas the grouping button, not made visible here, is
  // absent.
  EXPECT_EQ(OrdreBoutons(), (std::vector<std::string>{"_SansCumul", "_1Cumul", "_2Cumul", "_bExport"}));
  TVnSkinListeBoutonImage* LSans = V().BoutonNiveau(EmplacementSansCumul);
  EXPECT_EQ(LSans->GlyphePrincipal().FCodeChar, 48u);
  EXPECT_EQ(LSans->GetTag(), EmplacementSansCumul);
  // The level is first moved to 2 so that the 0 read afterwards can only come from the click.
  FListe->SetNiveauCourant(2);
  LSans->Click();
  EXPECT_EQ(FListe->GetNiveauCourant(), 0);
  V().AfficherBoutonSansCumul(false);
  EXPECT_FALSE(V().AvecBoutonSansCumul());
  // Shown once more just before the levels change, so that its disappearance below is due to the
  // new levels and not to the earlier request to hide it.
  V().AfficherBoutonSansCumul(true);
  // Changing the levels takes it away.
  Niveaux(3);
  EXPECT_FALSE(V().AvecBoutonSansCumul());
  EXPECT_EQ(FListe->FindComponent("_SansCumul"), nullptr);
}

// ---- Freeze during the row search ----------------------------------------------------------------

TEST_F(AscenseursListe, PendantLaRechercheLaPoubelleResteEtLaCleSeFige)
{
  for (TypeBoutonInterne b : {bRecherche, bCle, bPoubelle, bDeploiement, bExport})
    V().BoutonInterne(b)->SetVisible(true);
  Niveaux(2);
  TVnSkinListeBoutonImage* LDeploiement = V().BoutonInterne(bDeploiement);
  // Pressed before the freeze, so that the saved state differs from the one set during the search
  // and the restoration can be told from doing nothing.
  LDeploiement->SetEnfonce(true);
  TVnSkinListeBoutonImage* LAjoute = FListe->AjouterBouton(true, -1);
  V().SauverEtDesactiverBoutons();
  EXPECT_TRUE(V().BoutonsFiges());
  // The bin and the export button stay usable during the search. The other buttons checked here go
  // grey, including the one added through the list and the level buttons.
  EXPECT_TRUE(V().BoutonInterne(bPoubelle)->GetEnabled());
  EXPECT_TRUE(V().BoutonInterne(bExport)->GetEnabled());
  EXPECT_FALSE(V().BoutonInterne(bCle)->GetEnabled());
  EXPECT_FALSE(V().BoutonInterne(bRecherche)->GetEnabled());
  EXPECT_FALSE(LDeploiement->GetEnabled());
  EXPECT_FALSE(LAjoute->GetEnabled());
  EXPECT_FALSE(V().BoutonNiveau(0)->GetEnabled());
  // The search may change the pressed state meanwhile; closing it gives the state back.
  LDeploiement->SetEnfonce(false);
  // Frozen again before closing: the states of the first freeze are kept.
  V().SauverEtDesactiverBoutons();
  // By now every frozen button is disabled and the expansion button is up. Had the second freeze
  // saved again, restoring would give back exactly that: buttons still grey and the toggle raised.
  // The checks below need the states taken by the first freeze.
  V().RestaurerBoutons();
  EXPECT_FALSE(V().BoutonsFiges());
  EXPECT_TRUE(LDeploiement->EstEnfonce());
  EXPECT_TRUE(LDeploiement->GetEnabled());
  EXPECT_TRUE(V().BoutonInterne(bCle)->GetEnabled());
  EXPECT_TRUE(LAjoute->GetEnabled());
  EXPECT_TRUE(V().BoutonNiveau(1)->GetEnabled());
  // A button disabled before the search stays so.
  V().BoutonInterne(bCle)->SetEnabled(false);
  // Restoring gives back the saved enabled state and does not enable everything. The key button
  // was off when the freeze took its state, so it is off afterwards.
  V().SauverEtDesactiverBoutons();
  V().RestaurerBoutons();
  EXPECT_FALSE(V().BoutonInterne(bCle)->GetEnabled());
}

TEST_F(AscenseursListe, DesBoutonsDeNiveauRefaitsPendantLaRechercheNeSontPasRestaures)
{
  // The freeze records the two buttons of these levels, then three new ones replace them while it
  // is still active. Restoring must go through what it saved without touching a destroyed button.
  Niveaux(2);
  V().SauverEtDesactiverBoutons();
  Niveaux(3);
  // The former buttons are gone; restoring touches only those that still stand.
  V().RestaurerBoutons();
  // This button did not exist when the states were saved, so it has none to get back and must
  // simply be usable.
  EXPECT_TRUE(V().BoutonNiveau(0)->GetEnabled());
}

// ---- Export menu ---------------------------------------------------------------------------------

TEST_F(AscenseursListe, LeMenuExportCopieToutOuLaSelection)
{
  TVnSkinListeBoutonImage* LExport = V().BoutonInterne(bExport);
  TVnPopupMenu* LMenu = LExport->MenuDeroulant();
  ASSERT_NE(LMenu, nullptr);
  ASSERT_NE(V().ItemCopierCSV(), nullptr);
  ASSERT_NE(V().ItemCopierSelectionCSV(), nullptr);
  EXPECT_EQ(V().ItemCopierCSV()->GetCaption(), VnSkinListe_RS_ExportCSV.Texte());
  // Ctrl+C is given to the copy of the selection, and the copy of the whole list needs Shift as
  // well.
  EXPECT_EQ(V().ItemCopierCSV()->GetShortCut(), scCtrl | scShift | 'C');
  EXPECT_EQ(V().ItemCopierSelectionCSV()->GetCaption(), VnSkinListe_RS_ExportSelCSV.Texte());
  EXPECT_EQ(V().ItemCopierSelectionCSV()->GetShortCut(), scCtrl | 'C');
  EXPECT_EQ(LExport->GetHint(), VnSkinListe_RS_ExportCSV.Texte());
  // Rebuilt, the menu keeps its two items and no more.
  V().PreparerMenuExport();
  // Preparing the menu again must reuse the same menu object and replace its content. If items
  // were added at each call, the count below would be 4.
  EXPECT_EQ(LExport->MenuDeroulant(), LMenu);
  EXPECT_EQ(LMenu->Items()->Count(), 2);
  // The click before the menu drops down: the selection copy follows the selection.
  Remplir(2, 5);
  // The handler is called directly, to run the preparation that comes before the menu drops down.
  // The enabled state is worked out at that moment, so the click has to be repeated after the
  // selection changes.
  LExport->OnClick(LExport);
  EXPECT_FALSE(V().ItemCopierSelectionCSV()->GetEnabled());
  G().SelectionnerLignes({1});
  LExport->OnClick(LExport);
  EXPECT_TRUE(V().ItemCopierSelectionCSV()->GetEnabled());
  EXPECT_EQ(V().ItemCopierCSV()->Count(), 0);
}

// ---- Horizontal bar ------------------------------------------------------------------------------

TEST_F(AscenseursListe, LesBoutonsDeZoomDisparaissentAvantQueLaBarreNeSeSerre)
{
  Remplir(10, 200);
  V().SetVisible(true);
  Plage();
  H().SetVisible(true);
  // A minimum left edge of 0 leaves the layout to the available width alone; a larger one would
  // hold the bar to the right and hide what this test measures.
  H().SetDebutMinimumScrollBar(0);
  H().SetMargeDroite(false);
  H().ScrollBar()->SetVisible(true);
  H().ScrollBar()->SetEnabled(true);
  FListe->LibelleExtraction()->SetCaption("1 234");
  const int32_t LHauteur = H().GetHeight();
  // Wide: captions, then zoom buttons, then the scroll bar.
  H().SetBounds(0, 0, 500, LHauteur);
  H().PositionnerControles();
  // If the grid did not allow zooming, the buttons could be hidden for that reason, and the narrow
  // case below would prove nothing.
  ASSERT_TRUE(G().ZoomAutorise());
  EXPECT_TRUE(H().BoutonZoomMoins()->GetVisible());
  EXPECT_TRUE(H().BoutonZoomPlus()->GetVisible());
  EXPECT_LT(H().BoutonZoomMoins()->GetLeft(), H().BoutonZoomPlus()->GetLeft());
  EXPECT_LE(H().BoutonZoomPlus()->GetLeft() + H().BoutonZoomPlus()->GetWidth(), H().ScrollBar()->GetLeft());
  const int32_t LLargeBarre = H().ScrollBar()->GetWidth();
  // Narrow: the zoom buttons go first, the scroll bar keeps its room.
  const int32_t LReserve = 4 * (LHauteur - 2);
  H().SetBounds(0, 0, LReserve + 30, LHauteur);
  H().PositionnerControles();
  EXPECT_FALSE(H().BoutonZoomMoins()->GetVisible());
  EXPECT_FALSE(H().BoutonZoomPlus()->GetVisible());
  EXPECT_GE(H().ScrollBar()->GetWidth(), LReserve);
  EXPECT_LT(H().ScrollBar()->GetWidth(), LLargeBarre);
  // Narrower than the reserve: the captions are pushed left under it.
  H().SetBounds(0, 0, LReserve - 10, LHauteur);
  H().PositionnerControles();
  EXPECT_EQ(H().ScrollBar()->GetLeft(), 0);
  EXPECT_EQ(H().ScrollBar()->GetWidth(), LReserve - 10);
}

TEST_F(AscenseursListe, LesLibellesPrennentLaLargeurDeLeurTexte)
{
  H().SetBounds(0, 0, 500, H().GetHeight());
  FListe->LibelleSelection()->SetCaption("12");
  FListe->LibelleExtraction()->SetCaption("1 234");
  TVnLabel* s = H().LabelSelection();
  TVnLabel* e = H().LabelExtraction();
  // This test never calls PositionnerControles: changing a caption or its visibility must lay the
  // bar out again on its own. Each label starts where the previous one ends, after a margin of one
  // pixel.
  EXPECT_EQ(s->GetLeft(), 1);
  EXPECT_EQ(e->GetLeft(), s->GetLeft() + s->GetWidth());
  // The label is as wide as its text in its own font, plus 10 pixels.
  EXPECT_EQ(e->GetWidth(), e->Canvas().TextWidth("1 234") + 10);
  EXPECT_EQ(e->GetTop(), 1);
  EXPECT_EQ(e->GetHeight(), H().GetHeight() - 2);
  // A hidden caption leaves its place to the next.
  FListe->LibelleSelection()->SetVisible(false);
  EXPECT_EQ(e->GetLeft(), 1);
}

TEST_F(AscenseursListe, LesBoutonsAjoutesSeRangentALeurPosition)
{
  // A position of -1 appends, 0 puts the button first, and one beyond the end is brought back to
  // the end. The list goes from {a} to {b, a} to {b, a, c}.
  TVnSkinListeBoutonImage* a = FListe->AjouterBouton(false, -1);
  TVnSkinListeBoutonImage* b = FListe->AjouterBouton(false, 0);
  TVnSkinListeBoutonImage* c = FListe->AjouterBouton(false, 99);
  EXPECT_EQ(H().Boutons(), (std::vector<TVnFlatBoutonImage*>{b, a, c}));
  EXPECT_LT(b->GetLeft(), a->GetLeft());
  EXPECT_LT(a->GetLeft(), c->GetLeft());
  EXPECT_EQ(a->GetWidth(), H().GetHeight() - 2);
  // A button freed by the screen leaves the bar's list.
  a->Free();
  // The bar must drop the pointer when the button is destroyed; otherwise the next layout would
  // walk through a freed object.
  EXPECT_EQ(H().Boutons(), (std::vector<TVnFlatBoutonImage*>{b, c}));
}

TEST_F(AscenseursListe, LaBarreVerticaleEmpileSesBoutonsCarresPuisLaBarreDeDefilement)
{
  V().SetBounds(0, 0, 19, 240);
  for (TypeBoutonInterne b : {bRecherche, bPoubelle, bFlecheBas})
    V().BoutonInterne(b)->SetVisible(true);
  V().PositionnerControles();
  // The bar is 19 wide with a margin of one pixel on either side, which leaves squares of 17.
  const int32_t S = 17;
  const std::vector<std::string> LOrdre = {"_bRecherche", "_bPoubelle", "_bExport", "_bFlecheBas"};
  EXPECT_EQ(OrdreBoutons(), LOrdre);
  for (size_t k = 0; k < LOrdre.size(); ++k) {
    SCOPED_TRACE(LOrdre[k]);
    auto* b = static_cast<TWinControl*>(FListe->FindComponent(LOrdre[k]));
    // Squares follow one another every 18 pixels: tops at 1, 19, 37 and 55. The tab order follows
    // the same sequence, so the keyboard goes through the buttons from top to bottom.
    EXPECT_EQ(b->BoundsRect(), Rect(1, 1 + static_cast<int>(k) * (S + 1), 1 + S, 1 + static_cast<int>(k) * (S + 1) + S));
    EXPECT_EQ(b->GetTabOrder(), static_cast<int>(k));
  }
  // Four buttons of 18 pixels after the first margin put the scroll bar's top at 73, and it runs
  // down to 239. HauteurBoutons is 72, as it does not count that margin.
  const int32_t LHaut = 1 + 4 * (S + 1);
  EXPECT_EQ(V().HauteurBoutons(), 4 * (S + 1));
  EXPECT_EQ(V().ScrollBar()->BoundsRect(), Rect(1, LHaut, 1 + S, 240 - 1));
}

TEST_F(AscenseursListe, LaVisibiliteAttendLaFinDeLaMiseAJour)
{
  V().BoutonInterne(bExport)->SetVisible(false);
  V().ScrollBar()->SetVisible(false);
  V().SetVisible(true);
  ASSERT_TRUE(FListe->DebutMiseAJour());
  // While an update is open the request is only noted as deferred work. The bar therefore stays
  // visible although its export button and scroll bar are hidden, and the closing of the update
  // applies the change.
  V().MettreAJourVisibilite();
  EXPECT_TRUE(V().GetVisible());
  EXPECT_NE(FListe->TravauxDifferes() & TravailVisibiliteAscenseurs, 0);
  FListe->FinMiseAJour();
  // Nothing left to show: the bar goes.
  EXPECT_FALSE(V().GetVisible());
  V().ScrollBar()->SetVisible(true);
  V().MettreAJourVisibilite();
  EXPECT_TRUE(V().GetVisible());
}

TEST_F(AscenseursListe, LaBarreHorizontaleDefileParColonnesEntieres)
{
  Remplir(12, 10);
  // One of the 12 columns becomes fixed and leaves the scrolled axis, so 11 columns and the 10
  // lines between them make the total.
  G().SetFixedCols(1);
  TListKltDrawInfo LAxes;
  G().CalculerAxes(LAxes);
  const int32_t LTrait = LAxes.EffectiveHorzLineWidth;
  const int32_t LAvant = H().TailleTotale();
  EXPECT_EQ(LAvant, 11 * 80 + 10 * LTrait);
  // Every column counts its width and its line, the last one no line.
  G().SetColWidths(3, 30);
  // Narrowing from 80 to 30 takes off 50 pixels and nothing more: a column that still shows keeps
  // its line, unlike an item of size 0.
  EXPECT_EQ(H().TailleTotale(), LAvant - 50);
  G().SetColWidths(3, 80);
  // The position follows the first shown column.
  Plage();
  G().SetLeftCol(3);
  H().SynchroniserPosition();
  // Column 0 is fixed, so when column 3 comes first, columns 1 and 2 are scrolled past: two steps
  // of a width and a line.
  EXPECT_EQ(H().ScrollBar()->GetPosition(), 2 * (80 + LTrait));
  // A column step goes by a whole column.
  G().SetLeftCol(1);
  Plage();
  int LPosition = 0;
  H().SurDefilement(scLineDown, LPosition);
  EXPECT_EQ(G().LeftCol(), 2);
  EXPECT_EQ(LPosition, 80 + LTrait);
}

TEST_F(AscenseursListe, LaBarreHorizontalePeintEnGrisClairAvantLaBarreDeDefilement)
{
  H().SetVisible(true);
  H().ScrollBar()->SetVisible(true);
  // The smallest left edge of 200 keeps the scroll bar away from the short caption and leaves a
  // bare strip between them, whose colour is read below.
  H().SetDebutMinimumScrollBar(200);
  H().SetBounds(0, 0, 400, 19);
  FListe->LibelleExtraction()->SetCaption("12");
  H().PositionnerControles();
  // The zoom buttons, when shown, stand against the scroll bar.
  H().BoutonZoomMoins()->SetVisible(false);
  H().BoutonZoomPlus()->SetVisible(false);
  ASSERT_GE(H().ScrollBar()->GetLeft(), 200);
  TBitmap LImage(400, 19);
  H().PeindreSur(LImage.Canvas());
  const TVnLabel* e = H().LabelExtraction();
  // The right edge of the last shown control is searched for instead of assumed, as controls other
  // than the caption may stand there. The pixels are then read just past it and just before the
  // scroll bar.
  int32_t LDroite = 0;
  for (int i = 0; i < H().ControlCount(); ++i)
    if (TControl* c = H().Controls(i); c != H().ScrollBar() && c->GetVisible())
      LDroite = std::max(LDroite, c->GetLeft() + c->GetWidth());
  ASSERT_GE(LDroite, e->GetLeft() + e->GetWidth());
  EXPECT_EQ(LImage.CouleurPixel(LDroite + 2, 5), PaletteGris[3]);
  EXPECT_EQ(LImage.CouleurPixel(H().ScrollBar()->GetLeft() - 1, 5), PaletteGris[3]);
  // The first row and the last keep the separator colour.
  EXPECT_EQ(LImage.CouleurPixel(LDroite + 2, 0), CouleurSeparateur());
  // The bar is 19 high, so row 18 is its last. Rows 0 and 18 belong to the separator, while row 5
  // lies in the grey.
  EXPECT_EQ(LImage.CouleurPixel(LDroite + 2, 18), CouleurSeparateur());
}

TEST_F(AscenseursListe, LeBoutonDeNiveauMontreLeGlypheSuiviDuNumero)
{
  Niveaux(3);
  TVnSkinListeBoutonImage* b = V().BoutonNiveau(0);
  EXPECT_EQ(b->GenreImage(), tibGlypheTexte);
  EXPECT_EQ(b->GlyphePrincipal().FGlyvoString, "\uE95D3");
  EXPECT_EQ(V().BoutonNiveau(2)->GlyphePrincipal().FGlyvoString, "\uE95D1");
  EXPECT_TRUE(b->RendreFocus());
}

namespace
{
// A column whose cells carry a grouping level per article.
class TColonneNiveaux : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneNiveaux, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    // The base class fills the cell first and the level is written after it, so the value of the
    // test wins. The result of the base call is returned unchanged.
    const bool r = TColonneDonneesEssai::GetInfosCell(ANumero, AState, AInfosCell);
    // The count test keeps operator[] from adding an entry for each article that is asked about;
    // an article without an entry has level 0.
    AInfosCell.Level = Niveaux.count(ANumero) ? Niveaux[ANumero] : 0;
    return r;
  }
  // The key is the article number given by the display table, not the row index.
  std::map<uint32_t, int32_t> Niveaux;
};

class ExportDeveloppeur : public AscenseursListe
{
protected:
  void SetUp() override
  {
    // The option source is registered before the list is built, so it is already in place for
    // anything the list reads during its creation. TearDown undoes this in reverse: the list goes
    // first, then the registration.
    FSource.emplace(Creer<TSourceOptionsDeveloppeur>(nullptr, &FEspion));
    AscenseursListe::SetUp();
  }
  void TearDown() override
  {
    AscenseursListe::TearDown();
    FSource.reset();
  }
  // One column whose rows carry the levels given, bound to a table.
  void Lignes(const std::vector<int32_t>& ANiveaux)
  {
    auto* c = Creer<TColonneNiveaux>("N", 80);
    (void)FListe->AjouterColonne(c);
    FListe->SetRowCount(static_cast<int32_t>(ANiveaux.size()) + FListe->FixedRows());
    FInterfaceur = Creer<TInterfaceurDonneesEssai>();
    FGarde = IPtr<IInterfaceurListe>(FInterfaceur);
    // The table hands out the article numbers, one per row, so the levels can be attached only
    // after it is filled. The table is bound to the list last, once rows, numbers and levels
    // agree.
    const std::vector<uint32_t> LNumeros = FInterfaceur->Remplir(static_cast<int32_t>(ANiveaux.size()));
    for (size_t i = 0; i < ANiveaux.size(); ++i)
      c->Niveaux[LNumeros[i]] = ANiveaux[i];
    FListe->SetInterfaceurListe(FGarde);
  }
  std::vector<std::pair<std::string, intptr_t>> SousElements()
  {
    TVnSkinListeBoutonImage* LExport = V().BoutonInterne(bExport);
    // The sub-items are built by the click handler for the current rows and levels, so they must
    // be read after it runs.
    LExport->OnClick(LExport);
    std::vector<std::pair<std::string, intptr_t>> v;
    for (int i = 0; i < V().ItemCopierCSV()->Count(); ++i)
      v.emplace_back(V().ItemCopierCSV()->Items(i)->GetCaption(), V().ItemCopierCSV()->Items(i)->GetTag());
    return v;
  }
  // Its address is given to the option source, so it must live as long as the source. Members are
  // destroyed in reverse order, and its place above FSource ensures that.
  bool FEspion = true;
  std::optional<TInscriptionService<ISourceOptionsDeveloppeur>> FSource;
  TInterfaceurDonneesEssai* FInterfaceur = nullptr;  // weak: held by FGarde
  IPtr<IInterfaceurListe> FGarde;
};
}  // namespace

TEST_F(ExportDeveloppeur, LesSousElementsSuiventLesBoutonsDeNiveau)
{
  V().PreparerMenuExport();
  EXPECT_EQ(V().BoutonInterne(bExport)->GetHint(), "Export, tableur et statistiques");
  ASSERT_NE(V().ItemModeTableur(), nullptr);
  EXPECT_EQ(V().ItemModeTableur()->GetCaption(), "DEBUG - Activer le mode \"Tableur et statistiques\"");
  Lignes({1, 2, 3, 3, 2, 1});
  Niveaux(3);
  // Takes a level counted from 1 and turns it into the hint's index from 0, so n(3) quotes the
  // text for the third level.
  const auto n = [](int32_t i) { return "Copier les lignes affichées de niveau \"" + TVnAscenseurVListe::HintNiveau(i - 1) + "\""; };
  // The tag tells the handler what to copy: -1 for all rows with their groupings, otherwise a
  // level. Levels go from the deepest to the first, like the slots. The rows without groupings are
  // those of the deepest level, hence the tag 3 on the last item; the separator keeps 0.
  EXPECT_EQ(SousElements(),
            (std::vector<std::pair<std::string, intptr_t>>{{"Copier toutes les lignes avec les groupements", -1},
                                                           {"-", 0},
                                                           {n(3), 3},
                                                           {n(2), 2},
                                                           {n(1), 1},
                                                           {"Copier les lignes sans les groupements", 3}}));
}

TEST_F(ExportDeveloppeur, SansBoutonDeNiveauLesNiveauxSontNumerotes)
{
  V().PreparerMenuExport();
  Lignes({0, 1, 2, 2, 0});
  // Without level buttons the names fall back to plain numbers in rising order. Here the rows of
  // level 0 are the ones without groupings, so that item comes first with tag 0, and levels 1 and
  // 2 are listed once each although level 2 occurs twice.
  EXPECT_EQ(SousElements(),
            (std::vector<std::pair<std::string, intptr_t>>{{"Copier les lignes sans les groupements", 0},
                                                           {"Copier toutes les lignes avec les groupements", -1},
                                                           {"-", 0},
                                                           {"Copier les lignes affichées de niveau 1", 1},
                                                           {"Copier les lignes affichées de niveau 2", 2}}));
}

TEST_F(ExportDeveloppeur, UnSeulNiveauNeDonneAucunSousElement)
{
  V().PreparerMenuExport();
  // Only level 1 stands above 0, so there is no choice of level to offer and the copy item stays
  // without children.
  Lignes({1, 1, 0});
  EXPECT_TRUE(SousElements().empty());
}

TEST_F(AscenseursListe, UnBoutonRendLeFocusALaGrilleSaufLaRecherche)
{
  Remplir(2, 5);
  FFiche->Show();
  TVnSkinListeBoutonImage* LCle = V().BoutonInterne(bCle);
  LCle->SetVisible(true);
  TVnSkinListeBoutonImage* LRecherche = V().BoutonInterne(bRecherche);
  LRecherche->SetVisible(true);
  // Focus depends on the window system where the tests run; the test is skipped when the grid
  // cannot take it, since the checks would then say nothing about the buttons.
  if (!G().CanFocus())
    GTEST_SKIP() << "la grille ne peut pas prendre le focus ici";
  LCle->Click();
  EXPECT_TRUE(G().Focused());
  // The search button leaves the focus where its action puts it.
  FFiche->SetActiveControl(nullptr);
  // The active control was cleared just before, because the first click left the focus on the grid
  // and the check below would have found it there.
  LRecherche->Click();
  EXPECT_FALSE(G().Focused());
}

TEST_F(AscenseursListe, LaBarreHorizontaleSeMontreAvecSaBarreOuUnLibelle)
{
  H().SetVisible(true);
  H().ScrollBar()->SetVisible(false);
  FListe->LibelleExtraction()->SetVisible(false);
  FListe->LibelleSelection()->SetVisible(false);
  // The bar's visibility follows its scroll bar and its two captions without an explicit update
  // call: with all three hidden it goes, and one caption is enough to bring it back.
  EXPECT_FALSE(H().GetVisible());
  FListe->LibelleSelection()->SetVisible(true);
  EXPECT_TRUE(H().GetVisible());
}

TEST_F(AscenseursListe, LaBarreDeDefilementMeneLaGrilleEtAnnonceSonDebutEtSaFin)
{
  Remplir(2, 200);
  Plage();
  TEspionListe e;
  FListe->OnDebutDefilement = TNotifyEvent(&e, &TEspionListe::Debut);
  FListe->OnFinDefilement = TNotifyEvent(&e, &TEspionListe::Fin);
  TListKltDrawInfo LAxes;
  G().CalculerAxes(LAxes);
  const int32_t LPas = G().GetRowHeights(G().FixedRows()) + LAxes.EffectiveVertLineWidth;
  TVnScrollBar* b = V().ScrollBar();
  // This goes through the scroll bar control itself, not SurDefilement, so it also covers the
  // wiring between the two. Three pixels past the fifth step must settle back on that step.
  b->Scroll(scTrack, 5 * LPas + 3);
  EXPECT_EQ(b->GetPosition(), 5 * LPas);
  EXPECT_EQ(G().TopRow(), G().FixedRows() + 5);
  b->Scroll(scLineDown);
  EXPECT_EQ(G().TopRow(), G().FixedRows() + 6);
  EXPECT_EQ(b->GetPosition(), 6 * LPas);
  b->Scroll(scEndScroll);
  // At least two entries are needed before front and back can tell a start from an end. The sender
  // is the bar that holds the scroll bar, not the scroll bar.
  ASSERT_GE(e.Defilements.size(), 2u);
  EXPECT_EQ(e.Defilements.front(), (std::pair<std::string, TObject*>{"debut", &V()}));
  EXPECT_EQ(e.Defilements.back(), (std::pair<std::string, TObject*>{"fin", &V()}));
}

TEST_F(AscenseursListe, LesLibellesCedentLaPlaceAuxBoutonsEtALaBarre)
{
  H().SetVisible(true);
  H().SetDebutMinimumScrollBar(0);
  FListe->LibelleExtraction()->SetCaption("1 234 567");
  FListe->LibelleSelection()->SetCaption("12");
  TVnSkinListeBoutonImage* a = FListe->AjouterBouton(false, -1);
  TVnSkinListeBoutonImage* b = FListe->AjouterBouton(false, -1);
  TVnScrollBar* s = H().ScrollBar();
  s->SetVisible(true);
  const int32_t h = H().GetHeight();
  for (bool LActive : {true, false}) {
    SCOPED_TRACE(LActive ? "barre active" : "barre inactive");
    s->SetEnabled(LActive);
    // The reserve: each button and a line, then four (three when disabled) heights of bar.
    const int32_t LReserve = 2 * (h - 2 + 1) + (LActive ? 4 : 3) * (h - 2);
    const int32_t L = LReserve + 20;
    H().SetBounds(0, 0, L, h);
    H().PositionnerControles();
    EXPECT_EQ(a->GetLeft(), L - LReserve);
    EXPECT_EQ(b->GetLeft(), a->GetLeft() + a->GetWidth() + 1);
    EXPECT_EQ(s->GetLeft(), b->GetLeft() + b->GetWidth() + 1);
    EXPECT_EQ(s->GetLeft() + s->GetWidth(), L);
    // The right margin takes a pixel off the bar.
    H().SetMargeDroite(true);
    H().PositionnerControles();
    EXPECT_EQ(s->GetLeft() + s->GetWidth(), L - 1);
    H().SetMargeDroite(false);
  }
  // The smallest left edge of the bar wins over the packing.
  H().SetDebutMinimumScrollBar(H().GetWidth() - 10);
  H().PositionnerControles();
  // The minimum edge is applied after the packing, even if it leaves the scroll bar less than its
  // reserve.
  EXPECT_EQ(s->GetLeft(), H().GetWidth() - 10);
}

namespace
{
// A display table that notes the expansions asked of it.
class TInterfaceurDeploiement : public TInterfaceurDonneesEssai
{
  VN_CLASSE(TInterfaceurDeploiement, TInterfaceurDonneesEssai)
public:
  bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override
  {
    // The request is recorded and reported as done, but no row changes, so the tests see what the
    // list asks for and in what order.
    Demandes.push_back(ADeploye);
    return true;
  }
  bool DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumerosResultat) override
  {
    Lignes.push_back(ANumeros.Length());
    return true;
  }
  std::vector<bool> Demandes;
  std::vector<int32_t> Lignes;  // how many rows each list expansion named
};
}  // namespace

TEST_F(AscenseursListe, LeBoutonDeDeploiementDeploieOuReduitTout)
{
  Remplir(2, 3);
  auto* LInterfaceur = Creer<TInterfaceurDeploiement>();
  IPtr<IInterfaceurListe> LGarde(LInterfaceur);
  (void)LInterfaceur->Remplir(3);
  FListe->SetInterfaceurListe(LGarde);
  TVnSkinListeBoutonImage* b = V().BoutonInterne(bDeploiement);
  b->Click();
  b->Click();
  // The first click presses the button and asks for expansion; the second releases it and asks for
  // collapse.
  EXPECT_EQ(LInterfaceur->Demandes, (std::vector<bool>{true, false}));
  // LGarde ends with this function while the list lives until TearDown, so the table is detached
  // while it is surely still there.
  FListe->SetInterfaceurListe(nullptr);
}

TEST_F(AscenseursListe, UnBoutonDeNiveauDeploieJusquASonNiveau)
{
  Remplir(2, 3);
  auto* LInterfaceur = Creer<TInterfaceurDeploiement>();
  IPtr<IInterfaceurListe> LGarde(LInterfaceur);
  (void)LInterfaceur->Remplir(3);
  FListe->SetInterfaceurListe(LGarde);
  Niveaux(3);
  // Slot 0 holds the deepest level: everything expands; slot 1 (level 2) collapses all, then
  // expands the three first-level rows; the no-grouping button leaves all collapsed.
  V().BoutonNiveau(0)->Click();
  V().BoutonNiveau(1)->Click();
  V().AfficherBoutonSansCumul(true);
  V().BoutonNiveau(EmplacementSansCumul)->Click();
  // Slot 0 gives true. Slot 1 gives false, then one call naming three rows. The no-grouping button
  // gives the last false and names no rows, which is why Lignes holds a single entry.
  EXPECT_EQ(LInterfaceur->Demandes, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(LInterfaceur->Lignes, std::vector<int32_t>{3});
  EXPECT_EQ(FListe->GetNiveauCourant(), 0);
  FListe->SetInterfaceurListe(nullptr);
}
