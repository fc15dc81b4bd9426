/*
 * Exercises the painting of a list grid by giving it a spy canvas and reading back the fills,
 * texts and rectangles recorded there. A test either calls one drawing routine with a rectangle of
 * its own or runs a full paint with PeindreImage, which also resets per-paint state such as hint
 * zones and cached HTML documents. Small doubles play the image cache, the panel, columns that
 * draw or raise, and the owners of HTML documents. The spy accumulates until Vider, so drawings
 * that must be told apart need that call between them.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/CommunProduits/Affichage/Dessin/CanvasEspion.h"
#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// The spy canvas that also notes the font colour of every text it paints.
class TCanvasListe : public TCanvasEspion
{
public:
  struct TTexte
  {
    std::string Texte;
    int X, Y;
    TColor Couleur;
  };
  // Kept in painting order, which lets tests take the first entry as the text drawn first.
  std::vector<TTexte> TextesPeints;
  // Matches the exact brush colour and keeps the painting order, so back() is the last fill of
  // that colour, the one left on top where fills overlap.
  std::vector<TTrace> Remplissages(TColor ACouleur) const
  {
    std::vector<TTrace> LRes;
    for (const TTrace& T : Traces)
      if (T.Genre == "FillRect" && T.Brosse == ACouleur)
        LRes.push_back(T);
    return LRes;
  }
  // Looks for a substring: "Nom" is also found in "Nom de famille". A test that must tell the two
  // apart has to check that the longer text is absent.
  bool APeint(const std::string& ATexte) const
  {
    return std::any_of(TextesPeints.begin(), TextesPeints.end(),
                       [&](const TTexte& T) { return T.Texte.find(ATexte) != std::string::npos; });
  }
  // Traces belongs to the base canvas and TextesPeints to this class; both are emptied together so
  // that they keep describing the same drawing.
  void Vider()
  {
    Traces.clear();
    TextesPeints.clear();
  }

protected:
  void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) override
  {
    // The colour is read during the call because the font may change before the test looks at it,
    // and the text is copied because a string view does not own its characters. The base call that
    // follows keeps the ordinary traces complete.
    TextesPeints.push_back({std::string(ATexte), X, Y, Font().GetColor()});
    TCanvasEspion::PeindreTexte(X, Y, ATexte, AClip);
  }
};

// The image cache, played by the test: it notes the names asked and answers a picture for any.
class TCacheImagesListe : public TObjetInterfacable, public IGestionCacheImages
{
  VN_CLASSE(TCacheImagesListe, TObjetInterfacable, IGestionCacheImages)
public:
  // The picture measures 12 by 12, the width that the check box test expects to get back.
  TCacheImagesListe()
  {
    TBitmap B(12, 12);
    B.Canvas().Brush().SetColor(clGreen);
    B.Canvas().FillRect(Rect(0, 0, 12, 12));
    FImage.AssignBitmap(B);
  }
  TVnPngImage* Image(const std::string& ANom) override
  {
    // Names are appended even when repeated, so the list shows how many requests were made as well
    // as which. The pointer returned is to a member and stays valid only while this cache lives.
    Noms.push_back(ANom);
    return &FImage;
  }
  std::string BaliseImg(const std::string&, const TRect&, const std::string&, const std::string&) override { return {}; }
  void EnregistrerTraitement(const std::string&, const IPtr<ITraitementImage>&) override {}
  std::string CleImage(const std::string& ANom) override { return CleCacheImage(ANom); }
  void Purger() override {}
  std::vector<std::string> Noms;
  TVnPngImage FImage;
};

// Ownership goes to the caller, who must keep the result alive while a drawing routine uses the
// raw pointer taken from it.
std::unique_ptr<TVnPngImage> ImageUnie(int ALargeur, int AHauteur)
{
  TBitmap B(ALargeur, AHauteur);
  B.Canvas().Brush().SetColor(clBlue);
  B.Canvas().FillRect(Rect(0, 0, ALargeur, AHauteur));
  auto LImage = std::make_unique<TVnPngImage>();
  LImage->AssignBitmap(B);
  return LImage;
}

// The panel of a screen without data interface, which follows the rows through the cursors.
class TPanneauCurseurs : public TPanneauGrilleEssai
{
public:
  void DoSauverPointeurs() override { Evenements.push_back("Sauver"); }
  // Only the row is noted; the column passed with the cell does not appear in the event.
  void DoAccederAuPremier(const TListCoord& ACellule) override { Evenements.push_back("Premier " + std::to_string(ACellule.Y)); }
  void DoAvancer() override { Evenements.push_back("Avancer"); }
  void DoRestaurerPointeurs() override { Evenements.push_back("Restaurer"); }
  std::string TexteRechercheLignes() override { return Recherche; }
  std::vector<std::string> Evenements;
  std::string Recherche;
};

// A column whose cells draw themselves (or raise), or give a record built by the test.
class TColonnePeinte : public TColonneDonneesEssai
{
  VN_CLASSE(TColonnePeinte, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    // With no function set the answer is false and the paint goes on to DessinerCellule, which is
    // how the cursor test obtains the text "propre".
    if (!Cellule)
      return false;
    Cellule(ANumero, AInfosCell);
    return true;
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override
  {
    // Raises before anything is drawn, so whatever appears in the cell afterwards comes from the
    // grid's own handling of the error.
    if (Leve)
      throw EInvalidListOperation("cellule illisible");
    GetKltStringList()->DrawStdCell(ARect, "propre", AState);
  }
  std::function<void(uint32_t, TypeInfosCell&)> Cellule;
  bool Leve = false;
};

// Members are built in declaration order, so the theme already exists when the grid is mounted.
// The canvas comes last and is handed over in SetUp.
struct PeintureGrille : ::testing::Test
{
  TThemeEssai Theme;
  TGrilleMontee M{3, 6};
  TCanvasListe C;
  void SetUp() override
  {
    M->DefinirCanvasDessin(&C);
    M->AppliquerPoliceZoom();
  }
  // Line height and digit width are measured at the moment of the call with the font the canvas
  // then holds, so expectations written with them follow the font instead of fixed pixel counts.
  int32_t H() { return C.TextHeight("0"); }
  int32_t L() { return C.TextWidth("0"); }
};
}  // namespace

// ---- The text engine ----------------------------------------------------------------------------

TEST_F(PeintureGrille, UnTexteBlancNePeintRien)
{
  // Tabs and line breaks count as blank too. Both outcomes matter: no text reaches the canvas, and
  // the returned rectangle is empty.
  for (const std::string LTexte : {"", "   ", " \t\n "}) {
    C.Vider();
    EXPECT_TRUE(M->DessinerTexteCellule(Rect(0, 0, 100, 40), LTexte, {}, 4, taLeftJustify, taAlignTop, {}, 0).IsEmpty()) << LTexte;
    EXPECT_TRUE(C.TextesPeints.empty());
  }
}

TEST_F(PeintureGrille, PlacementVerticalDuTexte)
{
  const int32_t h = H(), m = M->MargeTexte();
  // Take h = 10 and m = 4 as an example. The roomy cell is then 22 high: top alignment gives 2,
  // bottom gives 22 - 2 - 10 = 10, and centre gives 2 + (22 - 4 - 10) / 2 = 6. The low cell is 11
  // high and gives 0 for either alignment.
  struct
  {
    int32_t Hauteur;
    TVerticalAlignment Alignement;
    int32_t Y;  // expected top of the text
  } LCas[] = {
    // below one line and the two half margins, centred whatever is asked
    {h + 1, taAlignTop, (h + 1 - h) / 2},
    {h + 1, taAlignBottom, (h + 1 - h) / 2},
    // room enough: the half margins apply, then the alignment
    {h + 2 * m + 4, taAlignTop, m / 2},
    {h + 2 * m + 4, taAlignBottom, h + 2 * m + 4 - m / 2 - h},
    {h + 2 * m + 4, taVerticalCenter, m / 2 + (h + 2 * m + 4 - 2 * (m / 2) - h) / 2},
  };
  for (const auto& K : LCas) {
    C.Vider();
    M->DessinerTexteCellule(Rect(0, 0, 200, K.Hauteur), "Bonjour", {}, 4, taLeftJustify, K.Alignement, {}, 0);
    // Exactly one text is required, and the assertion stops the test before the element is indexed
    // if nothing was painted.
    ASSERT_EQ(C.TextesPeints.size(), 1u) << K.Hauteur;
    EXPECT_EQ(C.TextesPeints[0].Y, K.Y) << K.Hauteur << " " << static_cast<int>(K.Alignement);
  }
}

TEST_F(PeintureGrille, UneLigneAvecEllipseOuDesLignesEntieres)
{
  const int32_t h = H();
  const std::string LLong = "un texte bien trop long pour tenir sur une seule ligne de cette cellule étroite";
  // between one and two lines: one line, cut with an ellipsis
  M->DessinerTexteCellule(Rect(0, 0, 20 * L(), h + h / 2 + M->MargeTexte()), LLong, {}, 4, taLeftJustify, taAlignTop, {}, 0);
  ASSERT_EQ(C.TextesPeints.size(), 1u);
  EXPECT_NE(C.TextesPeints[0].Texte.find("..."), std::string::npos);
  // three lines high: the text wraps and only whole lines show
  C.Vider();
  // The height holds three and a half lines once the two half margins are taken off, so a fourth
  // line would show only in part.
  const int32_t LHauteur = 3 * h + h / 2 + M->MargeTexte();
  M->DessinerTexteCellule(Rect(0, 0, 20 * L(), LHauteur), LLong, {}, 4, taLeftJustify, taAlignTop, {}, 0);
  // lines below the whole-line cut are clipped away: none straddles the cell's bottom
  const int32_t LCoupe = M->MargeTexte() / 2 + (LHauteur - 2 * (M->MargeTexte() / 2)) / h * h;
  // With h = 10 and a margin of 4, LHauteur is 39 and LCoupe is 2 + 35 / 10 * 10 = 32. The integer
  // division must come before the multiplication, since it is what drops the half line.
  int LVisibles = 0;
  for (const auto& T : C.TextesPeints) {
    // The spy notes a text whether or not its clip rectangle hides it, so lines starting beyond
    // the cut are accepted. A line that begins above the cut and ends below it is the failure.
    EXPECT_TRUE(T.Y + h <= LCoupe || T.Y >= LCoupe) << T.Texte;
    LVisibles += T.Y + h <= LCoupe;
  }
  EXPECT_EQ(LVisibles, 3);
}

TEST_F(PeintureGrille, LeMotEcoleSurligneLesCinqPremieresLettres)
{
  M->DefinirMotsRecherche("ecole");
  // The search word is held in upper case, and the cases below show that it still matches lower
  // case and accented letters.
  ASSERT_EQ(M->MotsRecherche(), std::vector<std::string>{"ECOLE"});
  // The second text writes its first letter as a plain e followed by a combining accent, so five
  // letters take six code points. Its literal is split after the accent because the next letter,
  // c, is a hexadecimal digit and would otherwise be read as part of the escape.
  struct
  {
    std::string Texte;
    int32_t CodesSurlignes;  // the shown code points of "école"
  } LCas[] = {{"école primaire", 5},
              {"e\xCC\x81"
               "cole primaire",
               6},
              {"ÉCOLE et école", 5}};
  for (const auto& K : LCas) {
    C.Vider();
    M->DessinerTexteCellule(Rect(0, 0, 400, H() + 2), K.Texte, {}, 0, taLeftJustify, taVerticalCenter, {}, 0);
    const auto LBleus = C.Remplissages(0xE6D8AD);
    ASSERT_FALSE(LBleus.empty()) << K.Texte;
    const int32_t x0 = C.TextesPeints.at(0).X;
    EXPECT_EQ(LBleus.front().Rect.Left, x0) << K.Texte;
    // the first run of highlighted characters ends after the word
    int32_t LFin = x0;
    // Extends the end only through rectangles that start exactly where the previous one stopped.
    // In "ÉCOLE et école" the second match begins after a gap, so the run measured stays five
    // characters long. This relies on the fills being recorded from left to right.
    for (const auto& T : LBleus)
      if (T.Rect.Left == LFin)
        LFin = T.Rect.Right;
    EXPECT_EQ(LFin, x0 + K.CodesSurlignes * L()) << K.Texte;
  }
  // a word absent from the text: plain drawing
  C.Vider();
  M->DessinerTexteCellule(Rect(0, 0, 400, H() + 2), "collège", {}, 0, taLeftJustify, taVerticalCenter, {}, 0);
  EXPECT_TRUE(C.Remplissages(0xE6D8AD).empty());
}

// ---- Cell routines ------------------------------------------------------------------------------

TEST_F(PeintureGrille, UneCelluleFixeSePeintCommeDrawFixedCell)
{
  const TRect R = Rect(0, 0, 120, 24);
  for (const TListKltDrawState LEtat : {TListKltDrawState{gdFixed}, TListKltDrawState{gdFixed, gdNotEditable}}) {
    C.Vider();
    M->DrawStdCell(R, "Titre", LEtat, taLeftJustify, {}, clNone, bsSolid, taVerticalCenter, 12);
    // Both recordings are copied because the next Vider empties the originals. The sizes are then
    // asserted equal before the loop indexes the two lists side by side.
    const auto LStd = C.Traces;
    const auto LStdTextes = C.TextesPeints;
    C.Vider();
    M->DrawFixedCell(R, "Titre", LEtat, taLeftJustify, {}, clNone, bsSolid, taVerticalCenter);
    ASSERT_EQ(LStd.size(), C.Traces.size());
    for (size_t i = 0; i < LStd.size(); ++i) {
      EXPECT_EQ(LStd[i].Genre, C.Traces[i].Genre);
      EXPECT_EQ(LStd[i].Rect, C.Traces[i].Rect);
      EXPECT_EQ(LStd[i].Brosse, C.Traces[i].Brosse);
    }
    ASSERT_EQ(LStdTextes.size(), C.TextesPeints.size());
    EXPECT_EQ(LStdTextes[0].X, C.TextesPeints[0].X);
  }
}

TEST_F(PeintureGrille, UneCelluleFixeEditableAUneBandeEnHautEtEnBas)
{
  const TRect R = Rect(10, 10, 110, 40);
  M->DrawFixedCell(R, "Saisie", {gdFixed}, taLeftJustify, {}, clNone, bsSolid, taVerticalCenter);
  // The bands take the ground of a fixed cell that cannot be edited, while the middle keeps the
  // input colour.
  const TColor LFixe = M->CouleurEtat({gdFixed, gdNotEditable});
  const auto LSaisie = C.Remplissages(CouleurFondSaisie());
  ASSERT_FALSE(LSaisie.empty());
  EXPECT_EQ(LSaisie.back().Rect, R);
  const int32_t m = M->MargeTexte();
  const auto LBandes = C.Remplissages(LFixe);
  // Other fills may share the band colour, so only the last two are examined: the top band from 10
  // to 10 + m, then the bottom one from 40 - m to 40. They come after the input ground, which
  // covers the whole rectangle and would hide them if painted later.
  ASSERT_GE(LBandes.size(), 2u);
  EXPECT_EQ(LBandes[LBandes.size() - 2].Rect, Rect(10, 10, 110, 10 + m));
  EXPECT_EQ(LBandes.back().Rect, Rect(10, 40 - m, 110, 40));
  EXPECT_TRUE(C.APeint("Saisie"));
}

TEST_F(PeintureGrille, CouleursDesLignesDeRegroupement)
{
  M->AppliquerJeuCouleurs(TJeuxCouleurs{0x111111, 0x222222, 0x333333, 0x444444, "ESSAI"});
  const auto& g = PaletteGris;
  // The colour depends on the level and on the total together. Level 1 takes the first colour out
  // of two levels, the second out of four or five and the third out of six. The grey g[2] is
  // reached by level 4 of five, 5 of six and 9 of twelve.
  struct
  {
    int32_t Niveau, Nombre;
    TColor Fond;
  } LCas[] = {
    {1, 2, 0x111111},  // at most two levels: one colour
    {1, 4, 0x222222}, {2, 4, 0x111111}, {3, 4, g[3]}, {1, 5, 0x222222}, {4, 5, g[2]},
    {1, 6, 0x333333}, {4, 6, g[3]},     {5, 6, g[2]}, {9, 12, g[2]},
  };
  for (const auto& K : LCas)
    EXPECT_EQ(M->CouleurFondCumul({}, K.Niveau, K.Nombre), K.Fond) << K.Niveau << "/" << K.Nombre;
  // the deepest level is a plain data row: the non-editable cell colours
  EXPECT_EQ(M->CouleurFondCumul({gdAlternate1}, 3, 3), M->CouleurEtat({gdAlternate1, gdNotEditable}));
  // A count of -1 makes the routine use the number of levels set on the grid. With 3 set here,
  // level 3 is the deepest one and gets the data row colours.
  M->SetNombreNiveaux(3);
  EXPECT_EQ(M->CouleurFondCumul({}, 3, -1), M->CouleurEtat({gdNotEditable}));
  // Selection wins over the level: without the selected state, level 1 of three would take a
  // grouping colour.
  EXPECT_EQ(M->CouleurFondCumul({gdSelected}, 1, 3), M->CouleurCadreSelection());
}

TEST_F(PeintureGrille, LaCouleurZeroDuCumulPrendLeContrasteDuNiveau)
{
  // Level 1 of six takes the third colour of the set, so 0x101010 is the ground against which the
  // contrast is worked out.
  M->AppliquerJeuCouleurs(TJeuxCouleurs{0xF0F0F0, 0x202020, 0x101010, 0x444444, "ESSAI"});
  const TRect R = Rect(0, 0, 200, 24);
  // level 1 of six: the dark colour, so white text; 0 cannot force black
  M->DrawStdCumul(R, "Groupe", {}, 1, 6, taLeftJustify, {fsBold}, 0);
  ASSERT_EQ(C.TextesPeints.size(), 1u);
  EXPECT_EQ(C.TextesPeints[0].Couleur, CouleurTexteContrastee(0x101010));
  EXPECT_EQ(C.TextesPeints[0].Couleur, clWhite);
  C.Vider();
  // A colour other than 0 is used as given, with no contrast applied.
  M->DrawStdCumul(R, "Groupe", {}, 1, 6, taLeftJustify, {fsBold}, clRed);
  EXPECT_EQ(C.TextesPeints.at(0).Couleur, clRed);
  // no text: the background only, and the zero-width rectangle at the left
  C.Vider();
  EXPECT_EQ(M->DrawStdCumul(R, "", {}, 1, 6, taLeftJustify, {}, 0), Rect(0, 0, 0, 24));
  EXPECT_TRUE(C.TextesPeints.empty());
}

TEST_F(PeintureGrille, UnZeroMasqueNeLaissePasDeBulle)
{
  struct
  {
    double Valeur;
    TypeAffichageZero Zero;
    // Hint zones expected after one drawing. The value 0 with azVide shows nothing and leaves
    // none, while the same 0 with azDefaut, or a 3 with azVide, leaves one.
    size_t Bulles;
  } LCas[] = {{0, azVide, 0}, {0, azDefaut, 1}, {3, azVide, 1}};
  for (const auto& K : LCas) {
    M->PeindreImage();  // empties the hint zones
    TypeInfosCell I;
    I.CreateNombre(K.Valeur, 0, K.Zero, false);
    I.FHint = "Absences";
    // The record is drawn directly and not through a paint, so the test has to supply the cell
    // rectangle itself.
    I.FCellRect = Rect(0, 0, 80, 20);
    M->DessinerInfosCellule(I, {}, false);
    EXPECT_EQ(M->ZonesHint().size(), K.Bulles) << K.Valeur << " " << static_cast<int>(K.Zero);
  }
}

TEST_F(PeintureGrille, LesElementsCentresMasquentLeTexte)
{
  TypeInfosCell I;
  I.CreateStd("caché", taLeftJustify, "");
  TElementInfo E;
  E.CreateShapeText(TShapeInfos::CreateFull(csCircle, "A", TCtrlColors::CreateOne(clWhite, clNavy), "", pFin), taVerticalCenter);
  I.FCellRect = Rect(0, 0, 120, 22);
  // The same record is drawn twice, with and then without this element, so the list of centred
  // elements is the only thing that can account for the text being hidden.
  I.FCenterElementInfos = {E};
  M->DessinerInfosCellule(I, {}, false);
  EXPECT_FALSE(C.APeint("caché"));
  I.FCenterElementInfos.clear();
  M->DessinerInfosCellule(I, {}, false);
  EXPECT_TRUE(C.APeint("caché"));
}

TEST_F(PeintureGrille, LesBoutonsDuTitreSePlacentAutourDuTitre)
{
  TColonneDonneesEssai* LColonne = M->Colonne(2);
  // Colonne counts from one, while SetColWidths and CellRect count from zero: Colonne(2) here and
  // index 1 below are the same column.
  LColonne->DefinirTitres("Titre", "Titre");
  LColonne->DeclarerBtnTitreAction(TypeInfoChar::CreateBasic(0xF067, clNone, efsNormal, rGrand), "Ajouter", TNotifyEvent{}, "");
  LColonne->DeclarerBtnTitrePopup(nullptr, "", TNotifyEvent{});
  LColonne->DeclarerBtnTitreParametre("", TNotifyEvent{});
  TDrawControl* LAction = LColonne->BtnTitleAction();
  TDrawControl* LPopup = LColonne->BtnTitlePopupMenu();
  TDrawControl* LParametre = LColonne->BtnTitleParametre();
  ASSERT_TRUE(LAction && LPopup && LParametre);
  // Both distances are scaled by the DPI and the zoom, like the layout they are compared with.
  const int32_t m = M->ValeurAuDPIZoomee(4), t = M->ValeurAuDPIZoomee(3);

  M->SetColWidths(1, 200);
  C.Vider();
  M->PeindreImage();
  const TRect R = M->CellRect(1, 0, true);
  ASSERT_EQ(R.Width(), 200);
  // The painted text is the reference for the button positions, so the comparison is exact and the
  // search must succeed before LTitre is dereferenced.
  const auto LTitre = std::find_if(C.TextesPeints.begin(), C.TextesPeints.end(), [](const auto& T) { return T.Texte == "Titre"; });
  ASSERT_NE(LTitre, C.TextesPeints.end());
  const int32_t LGaucheTitre = LTitre->X, LDroiteTitre = LTitre->X + C.TextWidth("Titre");
  for (TDrawControl* B : {LAction, LPopup, LParametre}) {
    EXPECT_TRUE(B->GetVisible());
    const TRect b = B->GetBoundsRect();
    EXPECT_TRUE(b.Left >= R.Left && b.Right <= R.Right) << b.Left << ".." << b.Right;
    // Vertical centring with integer division: a button 12 high in a row of 21 would start 4 below
    // the top.
    EXPECT_EQ(b.Top, R.Top + (R.Height() - b.Height()) / 2);
  }
  // The parameter button at the right edge, the popup just right of the title, the action just
  // left of it.
  EXPECT_EQ(LParametre->GetBoundsRect().Right, R.Right - t);
  EXPECT_GE(LPopup->GetBoundsRect().Left, LDroiteTitre);
  EXPECT_LE(LPopup->GetBoundsRect().Right, LParametre->GetBoundsRect().Left);
  EXPECT_LE(LAction->GetBoundsRect().Right + m, LGaucheTitre);

  // A column narrower than a button shows none of them.
  M->SetColWidths(1, t + LParametre->GetWidth() / 2);
  // The column is now t plus half a button wide, too little for even one button with its margin.
  // Visibility is settled while painting, so it is read after a new paint.
  M->PeindreImage();
  for (TDrawControl* B : {LAction, LPopup, LParametre})
    EXPECT_FALSE(B->GetVisible());
}

TEST_F(PeintureGrille, LesElementsDeGaucheEtDeDroiteSePartagentLaLargeurDeLaCellule)
{
  const int32_t g = 2;  // the gap at zoom 1
  struct TCas
  {
    const char* Nom;
    size_t Gauche, Droite;
  };
  for (const TCas& c : {TCas{"un à gauche", 1, 0}, TCas{"un de chaque côté", 1, 1}, TCas{"deux à gauche, un à droite", 2, 1}}) {
    SCOPED_TRACE(c.Nom);
    TypeInfosCell I;
    I.Reinitialiser();
    I.FDrawCell = dwDrawCtrl;
    I.FCellRect = Rect(10, 0, 210, 22);
    std::vector<TDrawControl*> LGauche, LDroite;
    for (size_t k = 0; k < c.Gauche + c.Droite; ++k) {
      TDrawControl* B = M->DeclarerZoneClick("Z" + std::to_string(k), "", TNotifyEvent{}, dckInnerCells);
      // The grid creates the control and the record only points to it. Names restart at Z0 for
      // each case.
      B->SetAjusterLargeur(false);
      TElementInfo E;
      E.FKind = pkDrawCtrl;
      E.FDrawCtrl = B;
      (k < c.Gauche ? I.FLeftElementInfos : I.FRightElementInfos).push_back(E);
      (k < c.Gauche ? LGauche : LDroite).push_back(B);
    }
    M->DessinerInfosCellule(I, {}, false);
    // Each takes its share of the cell, however wide the glyph box is.
    const int32_t n = static_cast<int32_t>(c.Gauche + c.Droite);
    // The n elements share the 200 pixels left after n + 1 gaps of 2: one gets 196, two get 97
    // each, three get (200 - 8) / 3 = 64. In the last case the left elements start at 12 and 78,
    // and the right one ends at 208.
    const int32_t w = (200 - (n + 1) * g) / n;
    // Makes sure the share exceeds the standard control size; otherwise the widths below could not
    // show that the controls were stretched.
    ASSERT_GT(w, M->TailleStandardDrawControl(0));
    for (size_t k = 0; k < LGauche.size(); ++k)
      EXPECT_EQ(LGauche[k]->GetBoundsRect().Left, 10 + g + static_cast<int32_t>(k) * (w + g)) << k;
    // Right elements are placed from the right edge inwards, so the first of the list is the
    // outermost.
    for (size_t k = 0; k < LDroite.size(); ++k)
      EXPECT_EQ(LDroite[k]->GetBoundsRect().Right, 210 - g - static_cast<int32_t>(k) * (w + g)) << k;
    for (TDrawControl* B : LGauche)
      EXPECT_EQ(B->GetWidth(), w);
    for (TDrawControl* B : LDroite)
      EXPECT_EQ(B->GetWidth(), w);
    // The next case declares Z0 again in the same grid, so the controls of this one are withdrawn
    // first.
    for (TDrawControl* B : LGauche)
      (void)M->RetirerDrawControl(B);
    for (TDrawControl* B : LDroite)
      (void)M->RetirerDrawControl(B);
  }
}

TEST_F(PeintureGrille, NomsDesCellulesCommeUnTableur)
{
  // Columns count from zero and have no zero digit, unlike plain base 26. 51 is 1 * 26 + 25 and
  // gives AZ, 52 starts BA, and 702 = 26 + 26 * 26 is the first column with three letters. The row
  // number is written as it is.
  const std::pair<TListCoord, std::string> LCas[] = {{{0, 1}, "A1"},   {{25, 1}, "Z1"},  {{26, 1}, "AA1"},
                                                     {{51, 3}, "AZ3"}, {{52, 1}, "BA1"}, {{702, 1}, "AAA1"}};
  for (const auto& [LCellule, LNom] : LCas)
    EXPECT_EQ(M->NomCellule(LCellule), LNom);
}

TEST_F(PeintureGrille, UneCelluleErreurEtLesAutresSePeignent)
{
  C.Vider();
  // The message handed over is not shown in the cell: the fixed word is painted over the hatching
  // instead.
  M->DessinerCelluleErreur(Rect(0, 0, 200, 22), "peu importe");
  const auto LHachures = C.DuGenre("RemplirCheminHachure");
  ASSERT_EQ(LHachures.size(), 1u);
  EXPECT_EQ(LHachures[0].Hachure, 5);
  EXPECT_TRUE(C.APeint(" Erreur "));
  EXPECT_FALSE(C.APeint("peu importe"));
  C.Vider();
  // Two digit widths are too narrow for the word, so the short mark replaces it.
  M->DessinerCelluleErreur(Rect(0, 0, 2 * L(), 22), "");
  EXPECT_TRUE(C.APeint(" X "));
}

// ---- The paint ----------------------------------------------------------------------------------

TEST(PeintureGrilleZones, LesCurseursSansInterfaceDeDonneesDansLOrdre)
{
  TThemeEssai LTheme;
  TPanneauCurseurs LPanneau;
  TGrilleMontee M{3, 5};
  // The grid receives the panel's address. The panel is declared before the grid and is therefore
  // destroyed after it.
  M->DefinirPanneauGrille(&LPanneau);
  TCanvasListe C;
  M->DefinirCanvasDessin(&C);
  M->PeindreImage();
  // Five rows are one title row and four data rows. One positioning on row 1 and three advances
  // reach all four, and the saving and restoring of the cursors enclose them.
  std::vector<std::string> LAttendus{"Sauver", "Premier 1", "Avancer", "Avancer", "Avancer", "Restaurer"};
  EXPECT_EQ(LPanneau.Evenements, LAttendus);
  // at every paint
  LPanneau.Evenements.clear();
  M->PeindreImage();
  EXPECT_EQ(LPanneau.Evenements, LAttendus);
  // each cell then draws itself; a raising descriptor gives the error cell, and the others paint
  auto* LColonne = Creer<TColonnePeinte>("Peinte", 80);
  (void)M->AjouterColonne(LColonne);
  // The grid was mounted with three columns; the count has to grow to four for the added one to be
  // painted.
  M->SetColCount(4);
  C.Vider();
  LColonne->Leve = true;
  M->PeindreImage();
  EXPECT_TRUE(C.APeint(" Erreur "));
  // The same column must paint normally at the next attempt, so an error cell leaves no lasting
  // mark on it.
  LColonne->Leve = false;
  C.Vider();
  M->PeindreImage();
  EXPECT_TRUE(C.APeint("propre"));
}

TEST(PeintureGrilleZones, UneLigneDeRegroupementPeinteUneFoisEnTravers)
{
  TThemeEssai LTheme;
  TGrilleMontee M{3, 5};
  std::vector<uint32_t> LNumeros = M.Lier();
  TypeInfoCumul LCumul;
  LCumul.CreateLevel(true, 1, 2, dcLigne);
  LCumul.Texte = "Classe de 6e A";
  LCumul.AvecCouleurs = true;
  // The grouping text is attached to the second data row, whose own cells must then disappear from
  // the painting.
  M.Interfaceur->Cumuls[LNumeros[1]] = LCumul;
  TCanvasListe C;
  M->DefinirCanvasDessin(&C);
  M->PeindreImage();
  int n = 0;
  // Counts the texts instead of merely looking for one: a row painted cell by cell would repeat
  // the grouping text in the three columns and still pass a simple presence check.
  for (const auto& T : C.TextesPeints)
    n += T.Texte.find("Classe de 6e A") != std::string::npos;
  EXPECT_EQ(n, 1);
  // the other rows still show their cells
  EXPECT_TRUE(C.APeint("C2:" + std::to_string(LNumeros[0])));
  EXPECT_FALSE(C.APeint("C2:" + std::to_string(LNumeros[1])));
}

TEST(PeintureGrilleZones, LaRechercheDuPanneauSurligneLesCellules)
{
  TThemeEssai LTheme;
  TPanneauCurseurs LPanneau;
  TGrilleMontee M{2, 4};
  M->DefinirPanneauGrille(&LPanneau);
  std::vector<uint32_t> LNumeros = M.Lier();
  // Given in lower case to show the conversion to "C2". The cells of the second column start with
  // "C2:", so there is something to highlight.
  LPanneau.Recherche = "c2";
  TCanvasListe C;
  M->DefinirCanvasDessin(&C);
  M->PeindreImage();
  EXPECT_EQ(M->MotsRecherche(), std::vector<std::string>{"C2"});
  EXPECT_FALSE(C.Remplissages(0xE6D8AD).empty());
  // The panel's words are fetched again while painting, so emptying them takes effect at the next
  // paint without another call.
  LPanneau.Recherche.clear();
  C.Vider();
  M->PeindreImage();
  EXPECT_TRUE(M->MotsRecherche().empty());
  EXPECT_TRUE(C.Remplissages(0xE6D8AD).empty());
}

// ---- Pictures, glyphs, check boxes, titles ------------------------------------------------------

TEST_F(PeintureGrille, ImagesDansLesCellules)
{
  // a dwImage cell without picture is a plain text cell
  TypeInfosCell I;
  I.CreateImage("", taLeftJustify, "", taVerticalCenter);
  I.FTexte = "sans image";
  I.FCellRect = Rect(0, 0, 120, 20);
  M->DessinerInfosCellule(I, {}, false);
  EXPECT_TRUE(C.APeint("sans image"));

  // a PNG taller than the cell keeps its proportions
  const auto LHaute = ImageUnie(10, 40);
  auto R = M->DrawPicCell(Rect(0, 0, 100, 20), LHaute.get(), {}, taLeftJustify, taVerticalCenter, "", taLeftJustify, {}, clNone, bsSolid);
  // Scaled to fit a height of 20, the 10 by 40 picture is halved to 5 by 20. A picture squeezed in
  // height alone would stay 10 wide and fail here.
  EXPECT_LE(R.RectImage.Width(), 5);
  EXPECT_LE(R.RectImage.Height(), 20);

  // text and picture that do not fit: the picture keeps two thirds of the cell at most
  const auto LLarge = ImageUnie(90, 16);
  R = M->DrawPicCell(Rect(0, 0, 60, 20), LLarge.get(), {}, taLeftJustify, taVerticalCenter, "un texte", taLeftJustify, {}, clNone, bsSolid);
  EXPECT_TRUE(R.TexteTropLong);
  // Two thirds of 60 is 40. The text starts at least 40 after the picture's left edge, even if the
  // picture itself ends up narrower.
  EXPECT_LE(R.RectImage.Width(), 40);
  EXPECT_GE(R.RectTexte.Left, R.RectImage.Left + 40);
}

TEST_F(PeintureGrille, ContoursDesGlyphesSelonLeFond)
{
  struct
  {
    TColor Glyphe, Fond;
    bool Detoure, RondBlanc;
    TColor Contour;
  } LCas[] = {
    {0xFAFAFA, 0xFFFFFF, true, false, M->Palette()[20]},  // near white on white: a grey outline
    {0x0000C0, 0xFFFFFF, false, false, 0},  // a plain colour on white: nothing
    {0x0000C0, 0x202020, true, true, 0xFFFFFF},  // any glyph on a dark ground: white outline and disc
  };
  for (const auto& K : LCas) {
    TypeInfoChar G = TypeInfoChar::CreateBasic(0xE001, K.Glyphe, efsNormal, rGrand);
    const TypeInfoChar A = M->GlypheAdapteAuFond(G, K.Fond);
    EXPECT_EQ(A.DetourageForce, K.Detoure) << std::hex << K.Glyphe << " " << K.Fond;
    EXPECT_EQ(A.AvecRondBlancDessous, K.RondBlanc);
    // The outline colour is compared only where an outline is forced; the 0 in the second case is
    // a placeholder that is not examined.
    if (K.Detoure) {
      EXPECT_EQ(A.DetourageColor, K.Contour);
    }
  }
}

TEST_F(PeintureGrille, CasesACocherParNom)
{
  // The names do not follow from one rule plus a suffix. The empty inactive box begins with a
  // lower-case letter at normal size and a capital when small, so each name is compared exactly.
  const std::tuple<TypeCocheSelec, bool, std::string> LCas[] = {
    {csPasDeCoche, false, ""},
    {csCocheVerteAvecCadre, false, "CocheVerteAvecCadre"},
    {csCocheVerteAvecCadre, true, "CocheVerteAvecCadrePetit"},
    {csCocheVerteInactiveAvecCadre, false, "CocheCocheeInactiveAvecCadre"},
    {csCocheGriseInactiveAvecCadre, true, "CocheCocheeGriseInactiveAvecCadrePetit"},
    {csCocheVideInactiveAvecCadre, false, "cocheInactiveAvecCadre"},
    {csCocheVideInactiveAvecCadre, true, "CocheInactiveAvecCadrePetit"},
  };
  for (const auto& [LCoche, LPetite, LNom] : LCas)
    EXPECT_EQ(TVarneListe::ImageCocheSelec(LCoche, LPetite), LNom);
  // The dictionary of extensions is shared by the whole program. The cache must be registered
  // before the drawing looks for it and withdrawn at the end, or later tests would find it too.
  IPtr<TCacheImagesListe> LCache(Creer<TCacheImagesListe>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  const TRect LImage = M->DrawStdCoche(Rect(0, 0, 40, 20), csCocheVideInactiveAvecCadre, false);
  EXPECT_EQ(LCache->Noms, std::vector<std::string>{"cocheInactiveAvecCadre"});
  EXPECT_EQ(LImage.Width(), 12);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

TEST_F(PeintureGrille, TitresCourtsEtTitresAvecImage)
{
  const int32_t l = L();
  // the long title fits: it shows; too narrow: the short one
  M->DrawTitle(Rect(0, 0, 30 * l, 24), "Nom de famille", "Nom", false, clNone, clNone, clNone, {});
  EXPECT_TRUE(C.APeint("Nom de famille"));
  C.Vider();
  M->DrawTitle(Rect(0, 0, 6 * l, 24), "Nom de famille", "Nom", false, clNone, clNone, clNone, {});
  // This check carries the proof, since "Nom" alone would also be found inside the long title.
  EXPECT_FALSE(C.APeint("Nom de famille"));
  EXPECT_TRUE(C.APeint("Nom"));
  // while widths are measured with column sizing on, the short title is measured
  {
    M->SetOptions(M->GetOptions() + TListOptions{goColSizing});
    TCanvasExportCSV LCapture(C, 4, 2, meCalcSize);
    M->SetCanvasExport(&LCapture);
    LCapture.PrepareNextCellExportCSV(Rect(0, 0, 30 * l, 24));
    M->DrawTitle(Rect(0, 0, 30 * l, 24), "Nom de famille", "Nom", false, clNone, clNone, clNone, {});
    EXPECT_GT(LCapture.GetWidth(), 0);
    // Eight digit widths lie between the three letters of the short title and the fourteen
    // characters of the long one, so the bound tells which of them was measured.
    EXPECT_LT(LCapture.GetWidth(), 8 * l);
    // The capture is local to this block, so the grid must let go of its address before the block
    // ends.
    M->SetCanvasExport(nullptr);
  }
  // a title too narrow for two text lines beside its picture shows the picture alone, centred
  C.Vider();
  const auto LImage = ImageUnie(12, 12);
  const auto R = M->DrawPicTitle(Rect(0, 0, 12 + 3 * l, 24), LImage.get(), ptpLeftPicCenterTxt, "Présences", "");
  // Three digit widths remain beside the 12 pixel picture. The text rectangle comes back with no
  // width, and the title is dropped altogether instead of being cut.
  EXPECT_EQ(R.RectTexte.Width(), 0);
  EXPECT_FALSE(C.APeint("Présences"));
  EXPECT_EQ(R.RectImage.Width(), 12);
  // wide enough: picture at the left, then the title
  C.Vider();
  const auto R2 = M->DrawPicTitle(Rect(0, 0, 40 * l, 24), LImage.get(), ptpLeftPicCenterTxt, "Présences", "");
  EXPECT_TRUE(C.APeint("Présences"));
  EXPECT_GE(R2.RectTexte.Left, R2.RectImage.Right);
}

// ---- HTML cells ---------------------------------------------------------------------------------

namespace
{
// A document and its owner's destruction handler, which counts into a counter of the test.
struct DocumentProprietaire
{
  // Points either to the object's own counter or to one supplied by the test. The second is needed
  // when the owner is deleted before the count is read.
  int* Compteur;
  int Destructions = 0;
  THtmlDocument Doc;
  void SurDestruction(THtmlDocument*) { ++*Compteur; }
  explicit DocumentProprietaire(const std::string& AHtml, int* ACompteur = nullptr) : Compteur(ACompteur ? ACompteur : &Destructions)
  {
    Doc.SetHTMLString(AHtml);
    // The delegate stores the address of this object, and Compteur may point into it as well. A
    // copy would therefore still call and count through the original, so the tests build each
    // owner in place.
    Doc.OnDestroy = TDelegue<void(THtmlDocument*)>(this, &DocumentProprietaire::SurDestruction);
  }
};
}  // namespace

TEST_F(PeintureGrille, CelluleHtmlAvecNoeudMarqueDansUneLigneSelectionnee)
{
  THtmlDocument LDoc;
  LDoc.SetHTMLString("<b>Un</b> <i>deux</i>");
  // The child nodes are read only after a successful preparation, and front() needs at least one
  // of them.
  ASSERT_TRUE(LDoc.PrepareDocument());
  THtmlContent* LNoeud = LDoc.FlatChildNodes().front();
  M->DrawStdHTMLCache(Rect(0, 0, 200, 22), &LDoc, {gdSelected}, LNoeud, false);
  EXPECT_TRUE(LNoeud->Selected());
  // The row is selected, but a marked node was given, so that node alone carries the selection and
  // its colour while the document keeps the ordinary ground.
  EXPECT_FALSE(LDoc.Selected());
  EXPECT_EQ(LDoc.ColorBack(), M->CouleurEtat({}));
  EXPECT_EQ(LNoeud->ColorBack(), M->CouleurEtat({gdSelected}));
  // the same state again: nothing is prepared again
  const int32_t LAvant = M->PreparationsHTML();
  M->DrawStdHTMLCache(Rect(0, 0, 200, 22), &LDoc, {gdSelected}, LNoeud, false);
  // The counter compares the number of preparations before and after, which shows a reuse that the
  // painted result could not reveal.
  EXPECT_EQ(M->PreparationsHTML(), LAvant);
  // search words replace the selection marking
  M->DefinirMotsRecherche("deux");
  M->DrawStdHTMLCache(Rect(0, 0, 200, 22), &LDoc, {gdSelected}, LNoeud, false);
  EXPECT_TRUE(LDoc.WordsSelected());
  EXPECT_FALSE(LDoc.Selected());
  // No node may stay selected, including the one passed as marked: the earlier drawing had
  // selected it and the search must undo that.
  EXPECT_TRUE(std::none_of(LDoc.FlatChildNodes().begin(), LDoc.FlatChildNodes().end(), [](THtmlContent* N) { return N->Selected(); }));
  M->DefinirMotsRecherche("");
  M->PeindreImage();  // gives the documents back
}

TEST_F(PeintureGrille, LeCacheDesDocumentsHtml)
{
  DocumentProprietaire A("<b>cellule</b>");
  M->DrawStdHTMLCache(Rect(0, 0, 200, 22), &A.Doc, {}, nullptr, false);
  ASSERT_EQ(M->DocumentsHtmlDessines(), std::vector<THtmlDocument*>{&A.Doc});
  // the owner's handler is kept and called
  {
    // The counter lives outside the owner because the owner is deleted before the count is
    // checked.
    int LDestructions = 0;
    auto* LAutre = new DocumentProprietaire("<i>autre</i>", &LDestructions);
    M->DrawStdHTMLCache(Rect(0, 30, 200, 52), &LAutre->Doc, {}, nullptr, false);
    EXPECT_EQ(M->DocumentsHtmlDessines().size(), 2u);
    delete LAutre;  // removes itself from the cache
    // Two things follow from one destruction: the grid drops the document from its list, and the
    // owner's handler still runs, exactly once.
    EXPECT_EQ(LDestructions, 1);
    EXPECT_EQ(M->DocumentsHtmlDessines(), std::vector<THtmlDocument*>{&A.Doc});
  }
  // emptied at every paint, the owner's handler back in place
  M->PeindreImage();
  EXPECT_TRUE(M->DocumentsHtmlDessines().empty());
  // The comparison covers both the target object and the method, so it shows that the original
  // handler is back and not merely that some handler is set.
  EXPECT_EQ(A.Doc.OnDestroy, TDelegue<void(THtmlDocument*)>(&A, &DocumentProprietaire::SurDestruction));
  // a document whose first rectangle is empty is not cached
  DocumentProprietaire V("<b>vide</b>");
  // A rectangle without height still has the document laid out, giving it a first rectangle that
  // is empty. The grid then leaves the document's destruction handler alone.
  M->DrawStdHTMLCache(Rect(0, 0, 200, 0), &V.Doc, {}, nullptr, false);
  ASSERT_FALSE(V.Doc.Rects().empty());
  EXPECT_EQ(V.Doc.Rects()[0].Height(), 0);
  EXPECT_TRUE(M->DocumentsHtmlDessines().empty());
  EXPECT_EQ(V.Doc.OnDestroy, TDelegue<void(THtmlDocument*)>(&V, &DocumentProprietaire::SurDestruction));
  // an empty string fills the cell and caches nothing
  THtmlDocument LVide;
  EXPECT_EQ(M->DrawStdHTMLCache(Rect(0, 0, 50, 20), &LVide, {}, nullptr, false), Rect(0, 0, 50, 20));
}

TEST(PeintureGrilleHtml, UnDocumentDetruitApresLaGrille)
{
  TThemeEssai LTheme;
  // Declared outside the inner block so that the document outlives the grid that drew it.
  DocumentProprietaire A("<b>survit</b>");
  {
    TGrilleMontee M{2, 3};
    TCanvasListe C;
    M->DefinirCanvasDessin(&C);
    M->DrawStdHTMLCache(Rect(0, 0, 200, 22), &A.Doc, {}, nullptr, false);
    ASSERT_EQ(M->DocumentsHtmlDessines().size(), 1u);
    // The canvas is declared after the grid and so is destroyed first; the grid gives up its
    // address before that happens.
    M->DefinirCanvasDessin(nullptr);
  }
  // the grid is gone: the document's destruction reaches its owner only
  A.Doc.OnDestroy(&A.Doc);
  // The handler is called by hand because the counter is a member of A and could no longer be read
  // after a real destruction. A count of 1 shows that the owner's method was reached once, with no
  // grid left to pass through.
  EXPECT_EQ(A.Destructions, 1);
}

// ---- Capture ------------------------------------------------------------------------------------

TEST_F(PeintureGrille, LaCaptureNePeintRienEtRendTextesEtEtendues)
{
  // The four modes must all leave the canvas untouched, yet they do not capture the same things:
  // the conditions below ask for a text in three of them, for the HTML text in two and for a width
  // in two.
  for (const TModeExport LMode : {meCSV, meCalcSize, meCalcInfoCell, meInfosCell}) {
    C.Vider();
    TCanvasExportCSV LCapture(C, 4, 2, LMode);
    M->SetCanvasExport(&LCapture);
    // One preparation precedes three drawings, and "Dupont" and "gras" are both looked for in the
    // same captured text, so a later drawing must not erase an earlier one.
    LCapture.PrepareNextCellExportCSV(Rect(0, 0, 200, 22));
    const TRect R = M->DrawStdCell(Rect(0, 0, 200, 22), "Dupont", {gdSelected});
    M->DrawTotalCell(Rect(0, 0, 200, 22), " total", {}, taLeftJustify, tsDarkTotal, {}, clNone);
    M->DrawStdHTML(Rect(0, 0, 200, 22), "<b>gras</b>", {}, false);
    // LCapture ends with this turn of the loop, so the grid must stop pointing to it first.
    M->SetCanvasExport(nullptr);
    EXPECT_TRUE(C.Traces.empty()) << static_cast<int>(LMode);
    EXPECT_TRUE(C.TextesPeints.empty()) << static_cast<int>(LMode);
    EXPECT_GT(R.Width(), 0) << static_cast<int>(LMode);
    if (LMode != meCalcSize) {
      EXPECT_NE(LCapture.GetTexte().find("Dupont"), std::string::npos) << static_cast<int>(LMode);
    }
    if (LMode == meCSV || LMode == meInfosCell) {
      EXPECT_NE(LCapture.GetTexte().find("gras"), std::string::npos) << static_cast<int>(LMode);
    }
    if (LMode == meCalcSize || LMode == meCalcInfoCell) {
      EXPECT_GT(LCapture.GetWidth(), 0) << static_cast<int>(LMode);
    }
  }
}

TEST_F(PeintureGrille, UneFormeAvecSonTexte)
{
  const auto R =
    M->DrawShapeCell(Rect(0, 0, 110, 22), TShapeInfos::CreateFull(csRoundRect, "AB", TCtrlColors::CreateOne(clWhite, 0x8B4513), "", pFin),
                     {}, taLeftJustify, taVerticalCenter, "forme", taLeftJustify, {}, clNone, bsSolid);
  EXPECT_GT(R.RectImage.Width(), 0);
  EXPECT_GE(R.RectTexte.Left, R.RectImage.Right);
  EXPECT_TRUE(C.APeint("forme"));
  // Either way of drawing the outline is accepted; the check fails only when neither a rounded
  // rectangle nor a filled path was recorded.
  EXPECT_FALSE(C.DuGenre("RoundRect").empty() && C.DuGenre("RemplirChemin").empty());
}

TEST_F(PeintureGrille, LesDeuxMesuresDuModeleDeCellule)
{
  TAbstractInfoColonne* LColonne = M->InfoColonne(2);
  // Starts at -1 so that the 0 read afterwards proves the method writes the width even when it
  // returns false for want of a sample.
  int32_t LLargeur = -1;
  EXPECT_FALSE(LColonne->LargeurChaineTypeCol(LLargeur));
  EXPECT_EQ(LLargeur, 0);
  const int32_t LSansModele = LColonne->GetLargeurDefaultAuDPI();
  LColonne->ChaineTypeCol.CreateStd("00/00/0000 00:00", taLeftJustify, "");
  ASSERT_TRUE(LColonne->LargeurChaineTypeCol(LLargeur));
  EXPECT_EQ(LLargeur, C.TextWidth("00/00/0000 00:00"));
  // the default width follows the sample, and the bold sample is wider
  const int32_t LModele = LColonne->GetLargeurDefaultAuDPI();
  EXPECT_NE(LModele, LSansModele);
  // Only the style changes between the two measures, so a greater width shows that the sample is
  // measured with its own font.
  LColonne->ChaineTypeCol.SetFontStyle({fsBold});
  EXPECT_GT(LColonne->GetLargeurDefaultAuDPI(), LModele);
}

TEST(PeintureGrilleZones, UneCelluleCaptureeHorsDeLaPeinture)
{
  TThemeEssai LTheme;
  TPanneauCurseurs LPanneau;
  TGrilleMontee M{3, 5};
  M->DefinirPanneauGrille(&LPanneau);
  std::vector<uint32_t> LNumeros = M.Lier();
  TCanvasListe C;
  M->DefinirCanvasDessin(&C);
  M->PeindreImage();
  // The count is remembered instead of emptying the spy: equality afterwards shows that the
  // capture added no trace.
  const size_t LTracesPeinture = C.Traces.size();
  LPanneau.Evenements.clear();
  TCanvasExportCSV LCapture(C, 4, 2, meCalcInfoCell);
  std::string LTexte;
  int32_t LLargeur = 0;
  ASSERT_TRUE(M->CapturerTexteCellule(TListCoord::Create(1, 2), LCapture, LTexte, LLargeur));
  // Cell coordinates count from zero with the title in row 0, while the column names count from
  // one and LNumeros starts at the first data row. Cell (1, 2) is therefore C2 with LNumeros[1],
  // and cell (2, 3) further down is C3 with LNumeros[2].
  EXPECT_EQ(LTexte, "C2:" + std::to_string(LNumeros[1]));
  EXPECT_GT(LLargeur, 0);
  EXPECT_EQ(C.Traces.size(), LTracesPeinture);  // nothing painted
  // A single cell needs one positioning, directly on its row, and no advance. The cursors are
  // saved and restored around it just as for a whole paint.
  EXPECT_EQ(LPanneau.Evenements, (std::vector<std::string>{"Sauver", "Premier 2", "Restaurer"}));
  // a cell outside the painted matrix is not found
  EXPECT_FALSE(M->CapturerTexteCellule(TListCoord::Create(1, 40), LCapture, LTexte, LLargeur));
  // the record for an export: the column's, at its rectangle and position
  TypeInfosCell LInfo;
  TListKltDrawInfo LAxes;
  M->CalculerAxes(LAxes);
  M->InfosCellulePourExport(LInfo, LAxes, TListCoord::Create(2, 3), iceCsv);
  EXPECT_EQ(LInfo.FTexte, "C3:" + std::to_string(LNumeros[2]));
  EXPECT_EQ(LInfo.FCellPos, (TPoint{2, 3}));
  EXPECT_EQ(LInfo.FCellRect, M->CellRectAvecAxes(2, 3, LAxes, true));
}

// ---- The creation row ---------------------------------------------------------------------------

namespace
{
// A title row and the creation row over four data rows, one column as wide as the grid: a
// descriptor added to the list (which enters the creation sequence), or a bare column of the
// grid's model when ADecrite is false.
struct TGrilleCreation
{
  // AColonne is ignored when ADecrite is false; when it is null otherwise, a plain column is
  // created. The bare form only sets the model's count and width, which leaves the creation
  // sequence empty.
  explicit TGrilleCreation(int32_t ALargeur, TColonneDonneesEssai* AColonne = nullptr, bool ADecrite = true)
      : M{0, 6, ALargeur, 20, ALargeur}
  {
    if (ADecrite)
      (void)M->AjouterColonne(AColonne ? AColonne : Creer<TColonneDonneesEssai>("Bloc", ALargeur));
    else {
      M->SetColCount(1);
      M->SetColWidths(0, ALargeur);
    }
    M->SetFixedCols(1);
    M->SetKltOptions(TKltOptions{AvecCreation});
    // Row 0 holds the titles and row 1 the creation row, so two of the six rows are fixed.
    M->SetFixedRows(2);
    M->SetCouleurCreation(CouleurCreation);
    M->DefinirCanvasDessin(&C);
  }
  static constexpr TColor CouleurCreation = 0x00EEFF;
  TThemeEssai Theme;
  TGrilleMontee M;
  TCanvasListe C;
};

// The creation procedure of a column: what the screen does while the sequence edits the cell.
class TColonneCreation : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneCreation, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  void AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override
  {
    // Runs the test's function in the middle of the edition, the moment at which the creation row
    // is expected to be hidden.
    if (PendantEntree)
      PendantEntree();
    AToucheFinale = tvRetour;
    // Refusing to continue ends the edition after this one call, so the click that started the
    // sequence can return.
    AContinuerEdition = false;
  }
  bool EditableAvecProcedureEdition() override { return true; }
  std::function<void()> PendantEntree;
};
}  // namespace

TEST(PeintureGrilleCreation, LeTexteLongQuandIlTientSinonLeCourt)
{
  const std::string LLong = "Ajouter un bloc d'adresses IP";
  struct TCas
  {
    const char* Nom;
    int32_t Largeur;
    // When the long text does not fit, the short one replaces it. Without a short one the long
    // text is kept and cut, and a missing long text leaves the short one even in a wide row.
    std::string Long, Court, Attendu;  // Attendu empty: the row draws nothing
    bool Coupe;  // too wide even so: cut with an ellipsis
  };
  const TCas LCas[] = {
    {"le texte long tient", 400, LLong, "Ajouter", LLong, false},
    {"trop étroite pour le long", 120, LLong, "Ajouter", "Ajouter", false},
    {"sans texte court, le long même trop large", 120, LLong, "", LLong, true},
    {"seul le texte court", 400, "", "Ajouter", "Ajouter", false},
    {"sans aucun texte", 400, "", "", "", false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TGrilleCreation G(c.Largeur);
    G.M->SetLibellesCreation(c.Long, c.Court);
    G.M->PeindreImage();
    // Filled while painting, so it is read after PeindreImage. It then serves to tell the creation
    // row's text and ground from those of the other rows.
    const TRect LLigne = G.M->StructPaint().FRectClickCreation;
    EXPECT_EQ(LLigne, (TRect{0, G.M->CellRect(0, 1).Top, G.M->CellRect(0, 1).Right, G.M->CellRect(0, 1).Bottom}));
    const auto LTextes = G.C.TextesPeints;
    const auto LCreation =
      std::find_if(LTextes.begin(), LTextes.end(), [&](const TCanvasListe::TTexte& T) { return T.Y >= LLigne.Top && T.Y < LLigne.Bottom; });
    const auto LFonds = G.C.Remplissages(TGrilleCreation::CouleurCreation);
    // A fill of the right colour is not enough: its rectangle must be the whole row.
    const bool LFondDeLaLigne = std::any_of(LFonds.begin(), LFonds.end(), [&](const auto& T) { return T.Rect == LLigne; });
    if (c.Attendu.empty()) {
      EXPECT_EQ(LCreation, LTextes.end());
      continue;
    }
    ASSERT_NE(LCreation, LTextes.end());
    // a text too wide ends in an ellipsis
    if (c.Coupe) {
      EXPECT_NE(LCreation->Texte, c.Attendu);
      // Searching backwards from position 0 can match only at the very start, so this tests that
      // the text begins with its first seven letters, "Ajouter".
      EXPECT_EQ(LCreation->Texte.rfind(c.Attendu.substr(0, 7), 0), 0u) << LCreation->Texte;
    } else
      EXPECT_EQ(LCreation->Texte, c.Attendu);
    EXPECT_EQ(LCreation->Couleur, CouleurPolice(true));
    // after the circle with its plus, at 1.4 row heights
    EXPECT_GE(LCreation->X, LLigne.Left + 28);
    EXPECT_TRUE(LFondDeLaLigne);
  }
}

TEST(PeintureGrilleCreation, LaLigneSeCacheSeulementPendantLaSequenceDeCreation)
{
  auto* LColonne = Creer<TColonneCreation>("Bloc", 300);
  TGrilleCreation G(300, LColonne);
  // The described column must have entered the sequence; otherwise the click below would not run
  // its edition procedure.
  ASSERT_FALSE(G.M->SequenceCreation().empty());
  G.M->SetLibellesCreation("Ajouter un bloc", "Ajouter");
  // Empties the spy before painting, so the answer concerns this paint alone and not an earlier
  // one.
  auto LPeinte = [&]() {
    G.C.Vider();
    G.M->PeindreImage();
    return G.C.APeint("Ajouter un bloc");
  };
  EXPECT_TRUE(LPeinte());
  // Starts at -1 so that a 0 can come only from the procedure having run and found the row
  // unpainted. If the procedure were never called, the value would stay at -1.
  int LPendant = -1;
  LColonne->PendantEntree = [&]() { LPendant = LPeinte(); };
  // The whole sequence runs inside this call, so LPendant already has its value on the next line.
  G.M->ClicLigneCreation(0);
  EXPECT_EQ(LPendant, 0);  // the cell being edited shows through
  EXPECT_TRUE(LPeinte());
  // A click that the screen handles itself, without a sequence, leaves the row drawn under the
  // screen's dialog.
  TGrilleCreation LSansSequence(300, nullptr, false);
  ASSERT_TRUE(LSansSequence.M->SequenceCreation().empty());
  LSansSequence.M->SetLibellesCreation("Ajouter un bloc", "Ajouter");
  LSansSequence.M->ClicLigneCreation(0);
  // The creation state is checked before painting, so the row is seen to be drawn although a
  // creation is under way, the difference from the first grid being the empty sequence.
  ASSERT_EQ(LSansSequence.M->GetEtatCreation(), 4);
  LSansSequence.M->PeindreImage();
  EXPECT_TRUE(LSansSequence.C.APeint("Ajouter un bloc"));
}
