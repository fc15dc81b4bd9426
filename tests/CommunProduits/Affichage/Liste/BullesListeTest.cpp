/*
 * Checks which hint a list gives for a point: over data cells, titles, group rows, HTML drawn in a
 * cell, painted zones, cell controls and fixed bottom rows. The fixture builds a form, a panel,
 * four columns and a display table, then sends CM_HINTSHOW to the grid; the text and delay left in
 * the request are the result. Optional fields of the panel play the screen's handlers, and the
 * panel logs the calls they answer. Cell contents are set before Peindre, whereas zones and HTML
 * laid down by hand come after it. The screenshot cases build a form of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// What a cell of the column shows for an article, beside the column's "Cn:article".
struct TCelluleBulle
{
  TypeDrawCell Genre = dwTexte;
  std::string Texte;
  TColor Couleur = 0;
  TFontStyles Style;
};

class TColonneBullesEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneBullesEssai, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    if (!TColonneDonneesEssai::GetInfosCell(ANumero, AState, AInfosCell))
      return false;
    // An entry replaces kind, text, colour and style together, so an entry created just to set one
    // of them brings the defaults for the rest, an empty text included.
    if (auto it = Cellules.find(ANumero); it != Cellules.end()) {
      AInfosCell.FDrawCell = it->second.Genre;
      AInfosCell.FTexte = it->second.Texte;
      AInfosCell.FFontColor = it->second.Couleur;
      AInfosCell.FFontStyle = it->second.Style;
    }
    return true;
  }
  std::string HintCelluleTitre() override { return HintTitre; }
  std::string HintFixedBottomRow(int32_t ARow) override { return "bas " + std::to_string(ARow); }

  std::map<uint32_t, TCelluleBulle> Cellules;
  std::string HintTitre;
};

// The grid of the panel, whose painted hint zones the test lays down itself.
class TGrilleBullesEssai : public TGrillePanneauEssai
{
  VN_CLASSE(TGrilleBullesEssai, TGrillePanneauEssai)
public:
  using TGrillePanneauEssai::TGrillePanneauEssai;
  void Zone(const std::string& ATexte, const TRect& ARect, bool APicto)
  {
    // Goes straight into the grid's list of drawn hints, without any painting, so a test chooses
    // both the rectangles and the order of registration.
    FHintsDessin.push_back(TypeDrawHint::CreateHint(ATexte, ARect, APicto));
  }
  void SetDrag(TDragControlVarne* A) { FDrag = A; }
};

// The screen's hint handlers: unset ones are unassigned.
class TPanneauBullesEssai : public TPanneauListeEssai
{
  VN_CLASSE(TPanneauBullesEssai, TPanneauListeEssai)
public:
  using TPanneauListeEssai::TPanneauListeEssai;
  TVarneListe* CreerGrille() override
  {
    // GB() casts the panel's grid to this type without a check, so this method must go on creating
    // a TGrilleBullesEssai.
    auto* LGrille = Creer<TGrilleBullesEssai>(this);
    LGrille->CreateListe(this);
    LGrille->DefinirPanneauGrille(this);
    return LGrille;
  }
  TGrilleBullesEssai* GB() const { return static_cast<TGrilleBullesEssai*>(Grille()); }

  bool HintsTitresAffiches() override { return Titres; }
  bool DoHintTitre(int32_t ACol, int32_t ARow, std::string& AHint) override
  {
    // Unset and empty are different cases: unset returns false and logs nothing, as if no handler
    // existed, while an empty string is a handler that answers with no text.
    if (!HintTitre)
      return false;
    Appels.push_back("HintTitre " + std::to_string(ACol) + "," + std::to_string(ARow));
    AHint = *HintTitre;
    return true;
  }
  bool DoAccederHint(int32_t AColonne, int32_t ALigne, const std::string& ANom, int32_t& ALargeurSup, std::string& AHint) override
  {
    if (!Acces)
      return false;
    Appels.push_back("Acces " + std::to_string(AColonne) + "," + std::to_string(ALigne) + " " + ANom);
    AHint = *Acces;
    // Added to the width the caller passes in, not put in its place.
    ALargeurSup += LargeurSup;
    return true;
  }
  bool DoForcerHint(int32_t ALigne, const std::string& ANom, bool& AForcer) override
  {
    if (!Forcer)
      return false;
    Appels.push_back("Forcer " + std::to_string(ALigne) + " " + ANom);
    // Three states in all: no handler, a handler that forces the hint, and a handler that declines
    // to force it.
    AForcer = *Forcer;
    return true;
  }
  bool DoBoutonCumulHint(uint32_t AArticle, TypeBoutonCumul AGenre, std::string& AHint) override
  {
    if (!Bouton)
      return false;
    Appels.push_back("Bouton " + std::to_string(AArticle));
    AHint = *Bouton;
    return true;
  }

  bool Titres = false;
  std::optional<std::string> HintTitre, Acces, Bouton;
  std::optional<bool> Forcer;
  int32_t LargeurSup = 0;
  std::vector<std::string> Appels;
};

// Far wider than a column of 100, so a cell holding it is cut. Several tests look for the piece
// "bien trop long" to recognise this cell's hint.
const std::string TexteLong = "un texte bien trop long pour tenir dans la largeur de cette cellule";

// Four columns of 100 (one fixed), 12 rows on a tree display table, on a shown form.
class BullesListe : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    L = Creer<TPanneauBullesEssai>(FFiche);
    L->SetBounds(0, 0, 440, 300);
    L->SetParent(FFiche);
    for (int32_t i = 1; i <= 4; ++i) {
      auto* c = Creer<TColonneBullesEssai>("C" + std::to_string(i), 100);
      // Kept in the order of the grid's columns, fixed one included, so Colonnes[2] is grid column
      // 2, named "C3".
      Colonnes.push_back(c);
      (void)L->AjouterColonne(c);
    }
    L->SetFixedCols(1);
    L->SetRowCount(12);
    L->Reorganiser();
    L->Reorganiser();
    Arbre = Creer<TInterfaceurArbreEssai>();
    Garde = IPtr<IInterfaceurListe>(Arbre);
    // Comes after SetRowCount, because the number of articles is taken from the grid's rows.
    // Articles[0] is the first data row.
    Articles = Arbre->Remplir(L->RowCount() - L->FixedRows());
    L->SetInterfaceurListe(Garde);
    FFiche->Show();
    Peindre();
  }
  void Peindre()
  {
    // Invalidate only marks the grid as dirty; pumping the messages and then calling UpdateWindow
    // makes sure the paint has happened on return, so that hints are asked of a grid that shows
    // the current contents.
    G().Invalidate();
    Application->ProcessMessages();
    UpdateWindow(FFiche->Handle());
  }
  TGrilleBullesEssai& G() const { return *L->GB(); }
  TPoint Centre(int32_t ACol, int32_t ARow)
  {
    // In the grid's own client coordinates, the ones Bulle and HintCellule take; InjecterSouris
    // needs them turned into screen coordinates first.
    const TRect r = G().CellRect(ACol, ARow, true);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // The class library's request for the point, as it comes with the control's own hint.
  THintInfo Bulle(TPoint P)
  {
    THintInfo LInfo;
    LInfo.HintControl = &G();
    LInfo.CursorPos = P;
    // This text and the 77 below are markers. A request the grid leaves alone still carries both,
    // one it refuses comes back with an empty text, and one it answers has a new text.
    LInfo.HintStr = "hint du contrôle";
    LInfo.ReshowTimeout = 77;
    (void)G().Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
    return LInfo;
  }
  // The cell of column ACol on data row ALigne (from 1).
  TCelluleBulle& Cellule(int32_t ACol, int32_t ALigne)
  {
    // Data row 3 is Articles[2]. The entry is created on first use, and the reference lets a test
    // change one field while the others keep what an earlier case put there.
    return Colonnes.at(static_cast<size_t>(ACol))->Cellules[Articles.at(static_cast<size_t>(ALigne - 1))];
  }
  static bool Contient(const std::string& ATexte, const std::string& AMorceau) { return ATexte.find(AMorceau) != std::string::npos; }

  TPanneauBullesEssai* L = nullptr;  // owned by the form
  TInterfaceurArbreEssai* Arbre = nullptr;  // weak: Garde holds it
  IPtr<IInterfaceurListe> Garde;
  std::vector<uint32_t> Articles;
  std::vector<TColonneBullesEssai*> Colonnes;  // weak: the grid's
};
}  // namespace

// ---- Data cells ---------------------------------------------------------------------------------------

TEST_F(BullesListe, UneDonneeNAUneBulleQueCoupeeOuForcee)
{
  // A hint appears when the text is cut or the screen forces it. Forcer set to false does not hide
  // the hint of a cut text, and forcing does not bring one out for blanks. The width counts too:
  // "bref" fits in 100 pixels, but with 200 more it no longer does. The same HTML is shown or not
  // depending on the width passed to FormaterTexteHTML, 500 or 0.
  const struct
  {
    const char* nom;
    std::string texte;  // of cell (2, row 3)
    std::optional<std::string> acces;
    int32_t largeurSup;
    std::optional<bool> forcer;
    bool montree;
    std::string contenu;
  } LCas[] = {
    {"un texte qui tient", "court", {}, 0, {}, false, ""},
    {"forcé par l'écran", "court", {}, 0, true, true, "court"},
    {"non forcé par l'écran", "court", {}, 0, false, false, ""},
    {"coupé", TexteLong, {}, 0, {}, true, "cellule"},
    {"coupé même non forcé", TexteLong, {}, 0, false, true, "cellule"},
    {"le texte de l'écran", "court", "texte de l'écran qui est bien plus long que la cellule", 0, {}, true, "texte de l"},
    {"le texte de l'écran qui tient", "court", "bref", 0, {}, false, ""},
    {"la largeur en plus des éléments", "court", "bref", 200, {}, true, "bref"},
    {"un HTML qui tient", "court", FormaterTexteHTML("<b>bref</b>", 0), 0, {}, false, ""},
    {"un HTML plus large que la cellule", "court", FormaterTexteHTML("<b>bref</b>", 500), 0, {}, true, "<b>bref</b>"},
    {"un HTML qui ne tient pas", "court", FormaterTexteHTML("<b>" + TexteLong + " " + TexteLong + "</b>", 0), 0, {}, true, "<b>un texte"},
    {"un blanc", "   ", {}, 0, true, false, ""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.nom);
    Cellule(2, 3).Texte = c.texte;
    // All three handler fields are set again in each case, so nothing carries over from the one
    // before.
    L->Acces = c.acces;
    L->LargeurSup = c.largeurSup;
    L->Forcer = c.forcer;
    Peindre();
    const THintInfo h = Bulle(Centre(2, 3));
    EXPECT_EQ(!h.HintStr.empty(), c.montree) << h.HintStr;
    // A refused hint must also reset the delay: 0, not the 77 that Bulle put in.
    EXPECT_EQ(h.ReshowTimeout, c.montree ? TVarneListe::DelaiReaffichageBulle : 0);
    if (c.montree) {
      EXPECT_TRUE(EstTexteHTML(h.HintStr)) << h.HintStr;
      EXPECT_TRUE(Contient(h.HintStr, c.contenu)) << h.HintStr;
    }
  }
  // The hint holds over the cell it was asked for.
  EXPECT_EQ(Bulle(Centre(2, 3)).CursorRect, G().CellRect(2, 3, true));
  // The screen is told the column from 1, the data row from 1 and the column's name.
  L->Appels.clear();
  L->Acces = "bref";
  L->Forcer = false;
  (void)Bulle(Centre(2, 3));
  // The order is part of the check: the text is asked for first, then whether to force it. Grid
  // column 2 is reported as 3 because the fixed column counts as the first.
  EXPECT_EQ(L->Appels, (std::vector<std::string>{"Acces 3,3 C3", "Forcer 3 C3"}));
}

namespace
{
// Global because NoterBulle is a free function that receives nothing but the hint, so it has no
// other place to write.
std::vector<std::string> GBullesMontrees;
// A null request is logged as "-", which none of the searched pieces matches.
void NoterBulle(const THintInfo* AInfo) { GBullesMontrees.push_back(AInfo ? AInfo->HintStr : "-"); }
}  // namespace

// Through the application's hint requests, as the mouse crosses the cells of a list that shows
// hints: each cut cell gives its own hint, and the grid takes part with no hint text of its own.
TEST_F(BullesListe, LaSourisQuiPasseDUneCelluleCoupeeALAutreMontreLeursDeuxBulles)
{
  // The two cells share the same long beginning, so their endings are what tells one hint from the
  // other.
  Cellule(2, 3).Texte = TexteLong + " deux";
  Cellule(3, 3).Texte = TexteLong + " trois";
  Peindre();
  GBullesMontrees.clear();
  TApplication::DefinirAfficheurBulle(&NoterBulle);
  // The pauses belong to the application, which other tests use as well: they are saved here, cut
  // to 1 so the hints come quickly, and put back at the end.
  const int LPause = Application->GetHintPause(), LPauseCourte = Application->GetHintShortPause();
  Application->SetHintPause(1);
  Application->SetHintShortPause(1);
  auto Montrees = [](const std::string& AMorceau) {
    return std::count_if(GBullesMontrees.begin(), GBullesMontrees.end(),
                         [&](const std::string& h) { return h.find(AMorceau) != std::string::npos; });
  };
  // Moves the mouse to a point of the grid and waits for a hint with the given piece, returning
  // false if none comes in time.
  auto Passer = [&](TPoint P, const std::string& AMorceau) {
    InjecterSouris(WM_MOUSEMOVE, G().ClientToScreen(P));
    return AttendreQue([&] { return Montrees(AMorceau) > 0; }, 200);
  };
  // Without the list's ShowHint, nothing is asked; each case enters the grid from the form.
  const TPoint LDehors = FFiche->ClientToScreen(TPoint{FFiche->ClientWidth() - 5, FFiche->ClientHeight() - 5});
  // The outside point lies 5 pixels in from the form's bottom right corner, beyond the panel,
  // which covers 440 by 300 of a 600 by 400 form.
  L->SetShowHint(false);
  InjecterSouris(WM_MOUSEMOVE, LDehors);
  InjecterSouris(WM_MOUSEMOVE, G().ClientToScreen(Centre(2, 3)));
  // An absence cannot be waited for, so messages are pumped for much longer than the pause of 1
  // before the log is checked.
  Pomper(50);
  EXPECT_TRUE(GBullesMontrees.empty());
  L->SetShowHint(true);
  EXPECT_TRUE(G().GetHint().empty());
  InjecterSouris(WM_MOUSEMOVE, LDehors);
  Application->ProcessMessages();
  EXPECT_TRUE(Passer(Centre(2, 3), " deux"));
  EXPECT_TRUE(Passer(Centre(3, 3), " trois")) << "the next cell asks again";
  // Moving on to the next cell must not have shown the first cell's hint a second time.
  EXPECT_EQ(Montrees(" deux"), 1);
  // The pending hint is cancelled before the recorder is removed, so it cannot reach whatever
  // displays hints after this test.
  Application->CancelHint();
  TApplication::DefinirAfficheurBulle(nullptr);
  Application->SetHintPause(LPause);
  Application->SetHintShortPause(LPauseCourte);
}

// Calls HintCellule directly, without a CM_HINTSHOW request. The result says whether a hint is
// due, while the two strings give the cell's raw text and its HTML form.
TEST_F(BullesListe, LeRapportBrutEtLeTexteDeLaBulle)
{
  Cellule(2, 3).Texte = TexteLong;
  Peindre();
  std::string LTexte, LHint;
  EXPECT_TRUE(G().HintCellule(TListCoord::Create(2, 3), Centre(2, 3), LTexte, LHint));
  EXPECT_EQ(LTexte, TexteLong);
  EXPECT_TRUE(EstTexteHTML(LHint));
  Cellule(2, 3).Texte = "court";
  Peindre();
  EXPECT_FALSE(G().HintCellule(TListCoord::Create(2, 3), Centre(2, 3), LTexte, LHint));
  EXPECT_EQ(LTexte, "court") << "the text is given even when it is not shown";
}

// The panel answers for its cells' hints with its grid's answer, points in the grid's coordinates.
TEST_F(BullesListe, LePanneauDonneLaBulleDeSesCellulesCommeSaGrille)
{
  Cellule(2, 3).Texte = TexteLong;
  Cellule(3, 3).Texte = "court";
  Peindre();
  const struct
  {
    TListCoord Case;
    TPoint Point;
    bool Montree;
  } LCas[] = {
    {TListCoord::Create(2, 3), Centre(2, 3), true},
    {TListCoord::Create(3, 3), Centre(3, 3), false},
  };
  // Each cell is asked twice, through the panel and through the grid, and both strings must agree
  // even when no hint is due. HintCelluleListe is then given a request that already has a text,
  // which it must replace for the cut cell and clear for the short one.
  for (const auto& c : LCas) {
    std::string LTexte, LHint, LTexteGrille, LHintGrille;
    EXPECT_EQ(L->HintCellule(c.Case, c.Point, LTexte, LHint), c.Montree) << c.Case.X;
    EXPECT_EQ(G().HintCellule(c.Case, c.Point, LTexteGrille, LHintGrille), c.Montree) << c.Case.X;
    EXPECT_EQ(LTexte, LTexteGrille) << c.Case.X;
    EXPECT_EQ(LHint, LHintGrille) << c.Case.X;
    THintInfo LInfo;
    LInfo.CursorPos = c.Point;
    LInfo.HintStr = "hint du contrôle";
    L->HintCelluleListe(LInfo);
    EXPECT_EQ(LInfo.HintStr, c.Montree ? LHint : std::string()) << c.Case.X;
  }
  // Below the last row: no cell, and the request keeps no text.
  THintInfo LDehors;
  // The vertical position is past the grid's full height, so no row can lie under it.
  LDehors.CursorPos = TPoint{Centre(2, 3).X, G().GetHeight() + 50};
  LDehors.HintStr = "hint du contrôle";
  L->HintCelluleListe(LDehors);
  EXPECT_TRUE(LDehors.HintStr.empty());
}

TEST_F(BullesListe, CourrielEtLienDansLaCouleurDeLaCellule)
{
  const TColor LCouleur = 0x2040C0;
  // Built with the same helper as the colours of a real hint, so the check is on the colour itself
  // and not on a CSS spelling copied into the test.
  const std::string LCss = StyleCSSCouleurs(ColorsArrayAvec(LCouleur, fcsFont));
  const struct
  {
    // The address is short enough to fit, so the kind alone decides: mail and link cells show a
    // hint anyway, and a text cell with the same contents shows none.
    TypeDrawCell genre;
    bool montree;
  } LCas[] = {{dwMail, true}, {dwLink, true}, {dwTexte, false}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.genre));
    Cellule(2, 3) = TCelluleBulle{c.genre, "a@b.fr", LCouleur, {fsBold}};
    Peindre();
    const THintInfo h = Bulle(Centre(2, 3));
    ASSERT_EQ(!h.HintStr.empty(), c.montree) << h.HintStr;
    if (c.montree) {
      EXPECT_TRUE(EstTexteHTML(h.HintStr));
      EXPECT_TRUE(Contient(h.HintStr, "a@b.fr"));
      EXPECT_TRUE(Contient(h.HintStr, LCss)) << h.HintStr;
      EXPECT_TRUE(Contient(h.HintStr, StyleCSSPolice({fsBold}))) << h.HintStr;
    }
  }
}

TEST_F(BullesListe, UneLigneDeGroupeSeMesureDepuisSonRetrait)
{
  // About 250 pixels: more than a cell, less than the list.
  const std::string LTexte = "Groupe des élèves de troisième A";
  const struct
  {
    // The same text is compared with different widths. Drawn as a line or a title it has the
    // list's 440 pixels and fits; drawn as a cell it has only 100 and is cut.
    TypeDessinCumul dessin;
    bool montree;
  } LCas[] = {{dcLigne, false}, {dcTitre, false}, {dcCellule, true}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.dessin));
    TypeInfoCumul g;
    g.CreateLevel(false, 1, 3, c.dessin);
    g.Texte = LTexte;
    g.Initialized = true;
    // Articles[1] is grid row 2, the row whose rectangle is read below.
    Arbre->Cumuls[Articles[1]] = g;
    Peindre();
    const TRect r = G().CellRect(0, 2, true);
    const THintInfo h = Bulle(TPoint{r.Right - 10, (r.Top + r.Bottom) / 2});
    EXPECT_EQ(!h.HintStr.empty(), c.montree) << h.HintStr;
    if (c.montree) {
      EXPECT_TRUE(Contient(h.HintStr, "Groupe des")) << h.HintStr;
    }
  }
}

// ---- Title cells --------------------------------------------------------------------------------------

TEST_F(BullesListe, LesBullesDesTitres)
{
  // The fallback: it is expected when the screen has no handler and also when its handler answers
  // with an empty text.
  Colonnes[2]->HintTitre = "bulle de la colonne";
  const struct
  {
    const char* nom;
    bool titres;
    std::optional<std::string> ecran;
    bool redimensionnable;
    // The border is recognised by the cursor, not by the point, which is the middle of the title
    // in every case. The resizing message needs both crHSplit and goColSizing; it then comes
    // before the screen's text and even without ShowHintTitre.
    TCursor curseur;
    std::string contenu;  // empty: no hint
  } LCas[] = {
    {"sans ShowHintTitre", false, "bulle de l'écran", false, crDefault, ""},
    {"celle de l'écran", true, "bulle de l'écran", false, crDefault, "bulle de l'écran"},
    {"l'écran ne dit rien", true, "", false, crDefault, "bulle de la colonne"},
    {"sans gestionnaire", true, {}, false, crDefault, "bulle de la colonne"},
    {"sur une bordure", false, "bulle de l'écran", true, crHSplit, "Double-cliquer pour redimensionner automatiquement la colonne"},
    {"sur une bordure avec ShowHintTitre", true, "bulle de l'écran", true, crHSplit, "Double-cliquer pour redimensionner"},
    {"colonnes non redimensionnables", true, "bulle de l'écran", false, crHSplit, "bulle de l'écran"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.nom);
    L->Titres = c.titres;
    L->HintTitre = c.ecran;
    TListOptions o = G().GetOptions();
    if (c.redimensionnable)
      o.Inclure(goColSizing);
    else
      o.Exclure(goColSizing);
    G().SetOptions(o);
    G().SetCursor(c.curseur);
    const THintInfo h = Bulle(Centre(2, 0));
    // Compared separately because Contient finds an empty piece in any text, so the next check
    // proves nothing for the case without a hint.
    EXPECT_EQ(h.HintStr.empty(), c.contenu.empty()) << h.HintStr;
    EXPECT_TRUE(Contient(h.HintStr, c.contenu)) << h.HintStr;
    if (!c.contenu.empty()) {
      EXPECT_TRUE(EstTexteHTML(h.HintStr));
    }
  }
  L->Appels.clear();
  L->Titres = true;
  L->HintTitre = "x";
  G().SetCursor(crDefault);
  (void)Bulle(Centre(2, 0));
  // The title handler gets grid indexes counted from 0, unlike DoAccederHint, which is told 3 for
  // this same column.
  EXPECT_EQ(L->Appels, (std::vector<std::string>{"HintTitre 2,0"}));
}

// ---- The order of the sources ----------------------------------------------------------------------------

TEST_F(BullesListe, LesTitresEtLiensDuHtmlDesCellules)
{
  Cellule(2, 3).Texte = TexteLong;  // a cell hint the HTML hides
  // The nearest title wins, searching up through the parents. A link gives its address only if it
  // has a title itself; without one, the title of its parent is used. With no title at all, the
  // hint falls back to that of the cut cell.
  const struct
  {
    const char* nom;
    const char* html;
    std::string attendu;  // empty: the cell's hint
  } LCas[] = {
    {"le titre", "<span title=\"Titre du span\">texte</span>", "Titre du span"},
    {"le titre d'un parent", "<span title=\"Parent\"><b>texte</b></span>", "Parent"},
    {"un lien titré donne son adresse", "<a href=\"https://exemple.fr/x\" title=\"Aller\">lien</a>", "https://exemple.fr/x"},
    {"un lien sans titre sous un parent titré", "<span title=\"Parent\"><a href=\"https://exemple.fr/x\">lien</a></span>", "Parent"},
    {"sans titre", "<b>texte</b>", ""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.nom);
    Peindre();
    THtmlDocument LDoc;
    LDoc.SetHTMLString(c.html);
    const TRect r = G().CellRect(2, 3, true);
    // The grid is handed the address of a document local to this turn of the loop, so the repaint
    // that closes the turn must stay there. It also explains the count of 1 checked next: a
    // document left from the previous case would make it 2.
    G().DrawStdHTMLCache(r, &LDoc, {}, nullptr, false);
    ASSERT_EQ(G().DocumentsHtmlDessines().size(), 1u);
    // Six pixels from the left edge aims at the drawn words; the middle of the cell, 50 pixels in,
    // could lie beyond a word as short as "lien".
    const THintInfo h = Bulle(TPoint{r.Left + 6, (r.Top + r.Bottom) / 2});
    // A title comes back exactly as written, whereas an address is encoded, underlined, coloured
    // and wrapped as HTML.
    if (c.attendu.empty())
      EXPECT_TRUE(Contient(h.HintStr, "bien trop long")) << h.HintStr;
    else if (Contient(c.attendu, "https"))
      EXPECT_EQ(h.HintStr, FormaterTexteHTML(SpanStyle(EncoderTexteHTML(c.attendu), {fsUnderline}, ColorsArrayAvec(0xD25214, fcsFont)), 0));
    else
      EXPECT_EQ(h.HintStr, c.attendu);
    EXPECT_EQ(h.ReshowTimeout, TVarneListe::DelaiReaffichageBulle);
    Peindre();  // gives the document back
  }
}

TEST_F(BullesListe, LesZonesPeintesEtLePictogrammeQuiGagne)
{
  // The rectangles overlap from x 50 to 90: x 60 is in both, 20 in the first alone, and 95 is past
  // the first. The last case has a zone running to 5000, which must still stop at the client
  // width.
  const TRect a{10, 40, 90, 60}, b{50, 40, 130, 60};
  const struct
  {
    const char* nom;
    std::vector<std::tuple<std::string, TRect, bool>> zones;
    TPoint point;
    std::string attendu;
  } LCas[] = {
    {"aucune", {}, {60, 50}, ""},
    {"la dernière inscrite", {{"t1", a, false}, {"t2", b, false}}, {60, 50}, "t2"},
    {"une seule sous le point", {{"t1", a, false}, {"t2", b, false}}, {20, 50}, "t1"},
    {"le pictogramme avant un texte inscrit après", {{"p", a, true}, {"t", b, false}}, {60, 50}, "p"},
    {"le dernier pictogramme", {{"p1", a, true}, {"p2", b, true}, {"t", b, false}}, {60, 50}, "p2"},
    {"hors des zones", {{"t1", a, false}}, {95, 50}, ""},
    {"bornée à la largeur", {{"t1", TRect{400, 40, 5000, 60}, false}}, {G().ClientWidth(), 50}, ""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.nom);
    // Painting first drops the zones of the previous case. Otherwise "hors des zones", at x 95,
    // would still find "p2" from the case before it, whose rectangle reaches 130.
    Peindre();
    for (const auto& [t, r, p] : c.zones)
      G().Zone(t, r, p);
    EXPECT_EQ(G().HintDessinEn(c.point), c.attendu);
  }
  // A zone wins over the cell under it.
  Cellule(2, 3).Texte = TexteLong;
  Peindre();
  // The cell is cut and would give its own hint, so getting "zone" shows which of the two sources
  // is asked first.
  const TPoint P = Centre(2, 3);
  G().Zone("zone", TRect{P.X - 5, P.Y - 5, P.X + 5, P.Y + 5}, false);
  EXPECT_EQ(Bulle(P).HintStr, "zone");
}

TEST_F(BullesListe, PasDeBulleDeCellulePendantUnGeste)
{
  Cellule(2, 3).Texte = TexteLong;
  Peindre();
  const struct
  {
    // Resizing or moving a row or a column silences the cell's hint; selecting with the mouse does
    // not, nor does the idle state 0.
    uint8_t etat;
    bool montree;
  } LCas[] = {{0, true},
              {TVarneListe::RedimLigne, false},
              {TVarneListe::RedimColonne, false},
              {TVarneListe::SourisDeplacementLigne, false},
              {TVarneListe::SourisDeplacementColonne, false},
              {TVarneListe::SourisSelection, true}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.etat));
    G().SetDimensionnement(c.etat, 2, 0);
    const THintInfo h = Bulle(Centre(2, 3));
    EXPECT_EQ(!h.HintStr.empty(), c.montree);
    // Fixes the value of DelaiReaffichageBulle at 400, where other tests compare with the constant
    // by name.
    EXPECT_EQ(h.ReshowTimeout, c.montree ? 400 : 0);
  }
  // Back to idle first, so that the drag alone can explain the next result.
  G().SetDimensionnement(0, -1, 0);
  // While the grid drags, the request keeps what the class library gave.
  G().SetDrag(reinterpret_cast<TDragControlVarne*>(&G()));
  // The drag pointer is a mere non-null marker, the grid's own address and not a drag control, so
  // it is cleared as soon as the request has been answered.
  const THintInfo h = Bulle(Centre(2, 3));
  G().SetDrag(nullptr);
  EXPECT_EQ(h.HintStr, "hint du contrôle");
  // Still 77: the request was left alone, not refused, since a refusal would have given an empty
  // text and 0.
  EXPECT_EQ(h.ReshowTimeout, 77);
}

TEST_F(BullesListe, LesBoutonsDesLignesDeGroupe)
{
  TypeInfoCumul g;
  g.CreateLevel(false, 1, 3, dcLigne);
  // Doubled because a group drawn as a line has the whole list's width, and the text must be cut
  // there for the case without a handler to have a cell hint to fall back on.
  g.Texte = TexteLong + " " + TexteLong;
  g.BoutonsCumul = {bcPlus};
  g.Initialized = true;
  Arbre->Cumuls[Articles[1]] = g;
  Peindre();
  TypeInfoCumul c;
  // The group is read back from the grid rather than taken from g, and this copy is what
  // BoutonCumulEn searches.
  ASSERT_TRUE(G().InfosCumulLigne(2, c));
  const TRect r = G().CellRect(0, 2, true);
  int32_t x = -1;
  // The button's place depends on the layout, so it is found by trying each pixel from the left
  // until BoutonCumulEn gives an index of 0 or more. The point used is one pixel further in.
  for (int32_t i = 0; i < G().ClientWidth() && x < 0; ++i) {
    TypeBoutonCumul b{};
    if (G().BoutonCumulEn(c, i, b) >= 0)
      x = i;
  }
  ASSERT_GE(x, 0);
  const TPoint P{x + 1, (r.Top + r.Bottom) / 2};
  const struct
  {
    const char* nom;
    std::optional<std::string> bouton;
    std::string attendu;
  } LCas[] = {{"la bulle de l'écran", "Ajouter un élève", "Ajouter un élève"}, {"sans gestionnaire: la cellule", {}, "bien trop long"}};
  for (const auto& k : LCas) {
    SCOPED_TRACE(k.nom);
    L->Bouton = k.bouton;
    L->Appels.clear();
    const THintInfo h = Bulle(P);
    // With a handler the text is returned untouched and the call names the group's article;
    // without one, the hint of the cut group text comes back.
    if (k.bouton) {
      EXPECT_EQ(h.HintStr, k.attendu);
      EXPECT_EQ(L->Appels, (std::vector<std::string>{"Bouton " + std::to_string(Articles[1])}));
    } else
      EXPECT_TRUE(Contient(h.HintStr, k.attendu)) << h.HintStr;
  }
  // A last-level row has no grouping button hint.
  L->Bouton = "Ajouter un élève";
  L->Appels.clear();
  (void)Bulle(Centre(2, 5));
  // Row 5 has no entry in Cumuls, so the handler is not called even though it is set.
  EXPECT_TRUE(L->Appels.empty());
}

// ---- Screenshots -----------------------------------------------------------------------------------

namespace
{
enum TCasBulle { cbCelluleCoupee, cbLien, cbTitreHtml };

// A white framed box showing a hint's text: its HTML laid out at its width parameter (else 300).
class TBulleEssai : public TCustomControl
{
  VN_CLASSE(TBulleEssai, TCustomControl)
public:
  using TCustomControl::TCustomControl;
  void Placer(const std::string& AHint, TPoint APoint, int32_t ALargeurFiche)
  {
    int LLargeur = 0;
    FDocument.SetHTMLString(EstTexteHTML(AHint) ? ExtraireTexteHTML(AHint, LLargeur, 300) : EncoderTexteHTML(AHint));
    // A bitmap of one pixel is enough, as it only lends a canvas to measure on.
    TBitmap LMesure;
    LMesure.SetSize(1, 1);
    TypeDrawErrors LErreurs;
    // doCalcSize asks for the size of the laid out text. The box adds 8 and 4 to it, twice the
    // margins of 4 and 2 that Paint leaves, so a text of 200 by 30 gets a box of 208 by 34. The
    // left edge is then held back: in a form 440 wide, a box asked for at 300 starts at 232.
    const TRect R = FDocument.Draw(LMesure.Canvas(), Rect(0, 0, LLargeur, 2000), {doCalcSize, doForceFontSize, doCompactMode}, LErreurs);
    // Kept inside the form, as the hint window keeps to the screen.
    SetBounds(std::max(0, std::min(APoint.X, ALargeurFiche - R.Width() - 8)), APoint.Y, R.Width() + 8, R.Height() + 4);
  }
  void Paint() override
  {
    Canvas().Brush().SetColor(clWhite);
    Canvas().FillRect(GetClientRect());
    // Same options as in Placer apart from doCalcSize; others could break the lines differently
    // and overflow the measured box. The frame comes last so that the text cannot paint over it.
    TypeDrawErrors LErreurs;
    (void)FDocument.Draw(Canvas(), Rect(4, 2, GetWidth() - 4, GetHeight() - 2), {doForceFontSize, doCompactMode}, LErreurs);
    Canvas().Brush().SetColor(clGray);
    Canvas().FrameRect(GetClientRect());
  }

private:
  THtmlDocument FDocument;
};

// Builds one scene and returns its window for the capture: a list, a hint requested as in the
// fixture, and a box showing the answer. The form belongs to Application and so outlives this
// function.
HWND FicheBulle(TCasBulle ACas)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 440, 300);
  f->SetCaption("Bulles");
  auto* L = Creer<TPanneauBullesEssai>(f);
  L->SetBounds(0, 0, 440, 300);
  L->SetParent(f);
  std::vector<TColonneBullesEssai*> LColonnes;
  for (int32_t i = 1; i <= 4; ++i) {
    LColonnes.push_back(Creer<TColonneBullesEssai>("C" + std::to_string(i), 100));
    (void)L->AjouterColonne(LColonnes.back());
  }
  L->SetFixedCols(1);
  L->SetRowCount(12);
  L->Reorganiser();
  L->Reorganiser();
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // Static because the form is captured after this function returns and its grid still needs the
  // display table. The next scene replaces it.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  const std::vector<uint32_t> LArticles = LInterfaceur->Remplir(L->RowCount() - L->FixedRows());
  L->SetInterfaceurListe(LGarde);
  if (ACas == cbCelluleCoupee)
    LColonnes[2]->Cellules[LArticles[2]].Texte = TexteLong;
  f->Show();
  // The list has to be fully painted before HTML is drawn on it by hand, since a later paint of
  // the grid would discard the document.
  vn_tests_captures::PomperJusquAuCalme();
  UpdateWindow(f->Handle());
  TGrilleBullesEssai& G = *L->GB();
  const TRect r = G.CellRect(2, 3, true);
  THtmlDocument LDoc;
  // The titled link gives a hint with its address, and the span gives its title, here HTML in its
  // own right. That title goes through EncoderAttributHTML because raw quotes or tags inside it
  // would end the attribute too early.
  if (ACas == cbLien)
    LDoc.SetHTMLString("<a href=\"https://exemple.fr/eleves\" title=\"Fiche\">fiche</a>");
  else if (ACas == cbTitreHtml)
    LDoc.SetHTMLString(std::string("<span title=\"") + EncoderAttributHTML(FormaterTexteHTML("<b>Absences</b> du <i>trimestre</i>", 0)) +
                       "\">abs.</span>");
  if (ACas != cbCelluleCoupee)
    G.DrawStdHTMLCache(r, &LDoc, {}, nullptr, false);
  THintInfo LInfo;
  LInfo.HintControl = &G;
  // The same 6 pixel offset as in the HTML test, to fall on the drawn words.
  LInfo.CursorPos = TPoint{r.Left + 6, (r.Top + r.Bottom) / 2};
  LInfo.HintPos = G.ClientToScreen(TPoint{LInfo.CursorPos.X, LInfo.CursorPos.Y + 20});
  (void)G.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
  // The hint window belongs to a library above the list's: a box of the test stands for it,
  // over the form at the hint's place, and lays the hint out as the window's HTML does.
  auto* LBoite = Creer<TBulleEssai>(f);
  // Placed before it has a parent, so it first appears at its final size. The cell's coordinates
  // serve as the form's because the panel sits at 0,0.
  LBoite->Placer(LInfo.HintStr, TPoint{r.Left + 6, r.Bottom + 4}, f->ClientWidth());
  LBoite->SetParent(f);
  vn_tests_captures::PomperJusquAuCalme();
  UpdateWindow(f->Handle());
  return f->Handle();
}
}  // namespace

// GoogleTest runs suites whose names end in DeathTest before the others, so the captures are taken
// ahead of the fixture's tests.
TEST(CapturesBullesListeDeathTest, LaBulleDUneCelluleCoupee)
{
  // The tolerance stands in parentheses because the preprocessor would otherwise split it into two
  // macro arguments at the comma between its braces.
  VN_COMPARER_CAPTURE(
    "Liste/BulleCelluleCoupee", []() -> HWND { return FicheBulle(cbCelluleCoupee); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesBullesListeDeathTest, LaBulleDUnLien)
{
  VN_COMPARER_CAPTURE(
    "Liste/BulleLien", []() -> HWND { return FicheBulle(cbLien); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesBullesListeDeathTest, LaBulleHtmlDUnTitre)
{
  // The one scene where the hint shown was already formatted HTML, carried inside a title
  // attribute.
  VN_COMPARER_CAPTURE(
    "Liste/BulleTitreHtml", []() -> HWND { return FicheBulle(cbTitreHtml); }, (TToleranceCapture{24, 0.01}));
}

// ---- Cell controls and bottom rows ----------------------------------------------------------------------

namespace
{
// Draws nothing: it offers just an area and a hint, which is all the test below needs.
class TControleBulleEssai : public TDrawControl
{
public:
  using TDrawControl::TDrawControl;
  void Dessiner() override {}
  int CalculerLargeur() override { return 20; }
};
}  // namespace

TEST_F(BullesListe, UnControleDonneSaBulleMemeDesactive)
{
  Cellule(2, 3).Texte = TexteLong;
  Peindre();
  TVarneListe& g = G();
  TCanvas* c = &g.GetCanvas();
  auto* LControle = new TControleBulleEssai(&g, c, c, false, crHandPoint);
  g.DeclarerDrawControl(LControle, 0);
  const TRect r = g.CellRect(2, 3, true);
  // The control takes x 2 to 22 within the cell, so the point tested, 8 pixels in, falls on it and
  // on the cut cell beneath at once.
  LControle->SetBoundsRect(Bounds(r.Left + 2, r.Top + 2, 20, r.Height() - 4));
  LControle->SetVisible(true);
  const TPoint P{r.Left + 8, (r.Top + r.Bottom) / 2};
  // Disabling the control must not silence its hint. An empty hint does not block the search
  // either, and the cell under it answers instead.
  const struct
  {
    const char* nom;
    bool actif;
    std::string hint;
    std::string attendu;
  } LCas[] = {{"actif", true, "Valider la note", "Valider la note"},
              {"désactivé", false, "Valider la note", "Valider la note"},
              {"sans bulle: la cellule", true, "", "bien trop long"}};
  for (const auto& k : LCas) {
    SCOPED_TRACE(k.nom);
    LControle->SetEnabled(k.actif);
    LControle->SetHint(k.hint);
    const THintInfo h = Bulle(P);
    EXPECT_TRUE(EstTexteHTML(h.HintStr)) << h.HintStr;
    EXPECT_TRUE(Contient(h.HintStr, k.attendu)) << h.HintStr;
  }
  (void)g.RetirerDrawControl(LControle);
}

TEST_F(BullesListe, UneLigneFixeDuBasDonneLaBulleDeSonDescripteur)
{
  L->SetNombreFixedBottomRows(1);
  L->Reorganiser();
  Peindre();
  TListKltDrawInfo LAxes;
  G().CalculerAxes(LAxes);
  // Just under the boundary where the scrolling rows end. The quadrant is asserted before the
  // request, so a change of layout fails there and not as a puzzling hint text.
  const TPoint P{G().CellRect(2, 3, true).Left + 20, LAxes.ListBoundaryY + 5};
  ASSERT_EQ(G().CadranAuPoint(P.X, P.Y), cBottom);
  const THintInfo h = Bulle(P);
  EXPECT_TRUE(Contient(h.HintStr, "bas ")) << h.HintStr;
  // The column's descriptor returns plain text, and unlike a cell's hint it must arrive without
  // being wrapped as HTML.
  EXPECT_FALSE(EstTexteHTML(h.HintStr)) << "as the descriptor gives it";
}
