// The tree column's painting read back from the grid's off-screen image: the node row's parts,
// the dotted level lines and the redrawn expand buttons, the column's width on resizes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class TreeviewColonneDessin : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    A = Creer<TVnTreeviewListe>(FFiche);
    A->SetBounds(0, 0, 300, 300);
    A->SetParent(FFiche);
    FColonne = A->ColonneArbre();
  }
  uint32_t Fils(const std::string& APere, const std::string& ANom, TypeNodeCheck ACase = ncNone, TypeNodeCheck AAlignement = ncNone,
                const std::string& ACaption = {})
  {
    TypeTreeNode LNoeud = DefaultTreeNode(ACaption.empty() ? ANom : ACaption, nullptr);
    LNoeud.CheckType = ACase;
    LNoeud.AlignAsCheckType = AAlignement;
    return Noms[ANom] = A->AjouterNoeud(APere.empty() ? 0 : Noms.at(APere), LNoeud);
  }
  TVarneListe& G() { return *A->Grille(); }
  const TBitmap& Peindre()
  {
    G().PeindreImage();
    return G().ImageHorsEcran();
  }
  TRect Ligne(const std::string& ANom) { return G().CellRect(G().FixedCols(), A->LigneDuNoeud(Noms.at(ANom))); }
  int32_t Milieu(const std::string& ANom) { return (Ligne(ANom).Top + Ligne(ANom).Bottom) / 2; }
  // Grey pixels of column AX from AHaut to ABas excluded.
  static int Gris(const TBitmap& AImage, int32_t AX, int32_t AHaut, int32_t ABas)
  {
    int n = 0;
    for (int32_t y = AHaut; y < ABas; ++y)
      n += AImage.CouleurPixel(AX, y) == clGray ? 1 : 0;
    return n;
  }
  // The first column from AX on with a pixel that is not the row's background (its left end).
  static int32_t PremiereEncre(const TBitmap& AImage, const TRect& ARect, int32_t AX)
  {
    for (int32_t x = AX; x < ARect.Right - 1; ++x)
      for (int32_t y = ARect.Top + 2; y < ARect.Bottom - 2; ++y)
        if (AImage.CouleurPixel(x, y) != AImage.CouleurPixel(ARect.Left + 1, ARect.Top + 1))
          return x;
    return -1;
  }
  // The last column with a pixel that is not the row's background, short of the row's right end
  // (the grid's own marks): where the caption ends.
  static int32_t DerniereEncre(const TBitmap& AImage, const TRect& ARect)
  {
    for (int32_t x = ARect.Right - 12; x > ARect.Left; --x)
      for (int32_t y = ARect.Top + 2; y < ARect.Bottom - 2; ++y)
        if (AImage.CouleurPixel(x, y) != AImage.CouleurPixel(ARect.Left + 1, ARect.Top + 1))
          return x;
    return -1;
  }
  // A, B under A, C under A, D under C, E: every node shown.
  void ArbreEnEscalier()
  {
    for (auto [LPere, LNom] : {std::pair{"", "A"}, {"A", "B"}, {"A", "C"}, {"C", "D"}, {"", "E"}})
      Fils(LPere, LNom);
    A->DeployerNoeud(Noms["A"], true);
  }
  // Where the text of a row of level ALevel starts.
  int32_t DebutTexte(int32_t ALevel)
  {
    TypeInfoCumul LCumul;
    LCumul.CreateLevel(false, ALevel, ALevel + 1, dcLigneCustom);
    return G().LargeurColonneCoche() + G().DecalageTexteCumul(LCumul);
  }

  TVnTreeviewListe* A = nullptr;
  TInfoColonneTreeList* FColonne = nullptr;
  std::map<std::string, uint32_t> Noms;
};

TEST_F(TreeviewColonneDessin, LesLignesDeNiveauJoignentLesFreresEnPointilles)
{
  ArbreEnEscalier();
  A->SelectionnerNoeuds({});
  const TBitmap& I = Peindre();
  const int32_t x1 = FColonne->XNiveau(1), x2 = FColonne->XNiveau(2), x3 = FColonne->XNiveau(3);
  ASSERT_LT(x1, x2);
  ASSERT_LT(x2, x3);

  // Top level: from the first row's middle (nothing above it) down to the last top-level node.
  EXPECT_GT(Gris(I, x1, Ligne("B").Top, Ligne("E").Top), (Ligne("E").Top - Ligne("B").Top) / 3);
  EXPECT_EQ(Gris(I, x1, Ligne("A").Top, Milieu("A") - 1), 0);
  EXPECT_EQ(Gris(I, x1, Milieu("E") + 2, Ligne("E").Bottom + 20), 0);
  // A's children: from B's row down to the middle of C, its last child, never beside D.
  EXPECT_GT(Gris(I, x2, Ligne("B").Top, Ligne("B").Bottom), 0);
  EXPECT_EQ(Gris(I, x2, Ligne("A").Top, Ligne("A").Bottom), 0);
  EXPECT_EQ(Gris(I, x2, Ligne("D").Top + 1, Ligne("E").Bottom), 0);
  // C's one child: its own row only.
  EXPECT_GT(Gris(I, x3, Ligne("D").Top, Milieu("D")), 0);
  EXPECT_EQ(Gris(I, x3, Milieu("D") + 2, Ligne("E").Bottom), 0);
  EXPECT_EQ(Gris(I, x3, Ligne("A").Top, Ligne("D").Top), 0);

  // One pixel every other pixel: never two neighbours, on the rows and between them.
  for (int32_t y = Ligne("B").Top; y + 1 < Ligne("E").Top; ++y)
    EXPECT_FALSE(I.CouleurPixel(x1, y) == clGray && I.CouleurPixel(x1, y + 1) == clGray) << y;
  // Each row's tick leaves its line at the row's middle, dotted too.
  const int32_t b = G().TailleFlecheCumul(false);
  for (const char* LNom : {"B", "D", "E"}) {
    const int32_t x = FColonne->XNiveau(A->GetNoeud(Noms[LNom]).Level);
    const int n = Gris(I, x, Milieu(LNom), Milieu(LNom) + 1) + [&] {
      int k = 0;
      for (int32_t xx = x + 2; xx < x + b; ++xx)
        k += I.CouleurPixel(xx, Milieu(LNom)) == clGray ? 1 : 0;
      return k;
    }();
    EXPECT_GE(n, (b - 2) / 2) << LNom;
    EXPECT_LE(n, (b - 2) / 2 + 2) << LNom;
  }
}

TEST_F(TreeviewColonneDessin, SansShowLinesNiLignesNiBoutonsRedessines)
{
  ArbreEnEscalier();
  A->SelectionnerNoeud(Noms["C"]);
  auto Image = [&] {
    const TBitmap& I = Peindre();
    std::vector<TColor> LPixels;
    for (int32_t y = 0; y < I.Height(); ++y)
      for (int32_t x = 0; x < I.Width(); ++x)
        LPixels.push_back(I.CouleurPixel(x, y));
    return LPixels;
  };
  const TVarneListe::TPeintureApresCellules LPeintre = G().SurApresPeinture;
  ASSERT_TRUE(LPeintre);
  G().SurApresPeinture = nullptr;
  const std::vector<TColor> LSansPeintre = Image();
  G().SurApresPeinture = LPeintre;
  const std::vector<TColor> LAvecLignes = Image();
  A->SetShowLines(false);
  EXPECT_EQ(Image(), LSansPeintre) << "the painter draws nothing at all";

  // With the lines, what changes is grey dots, or the expand buttons drawn again over them.
  const int32_t w = Peindre().Width();
  const int32_t LFleche = FColonne->XNiveau(3) + G().TailleFlecheCumul(false) + 1;
  int LGris = 0;
  for (size_t i = 0; i < LAvecLignes.size(); ++i) {
    if (LAvecLignes[i] == LSansPeintre[i])
      continue;
    const int32_t x = static_cast<int32_t>(i) % w;
    if (LAvecLignes[i] == clGray)
      ++LGris;
    else
      EXPECT_LT(x, LFleche) << "a change outside the lines' zone at x " << x;
  }
  EXPECT_GT(LGris, 20);
}

TEST_F(TreeviewColonneDessin, LAlignementSurLaCaseReserveLeCarreVide)
{
  A->SetShowLines(false);
  Fils("", "Coche", ncCheck, ncNone, "Texte");
  Fils("", "Aligne", ncNone, ncCheck, "Texte");
  Fils("", "Libre", ncNone, ncNone, "Texte");
  const TBitmap& I = Peindre();
  const int32_t LTexte = DebutTexte(1);
  const int32_t h = A->DefaultRowHeight();

  const int32_t LLibre = PremiereEncre(I, Ligne("Libre"), LTexte);
  const int32_t LAligne = PremiereEncre(I, Ligne("Aligne"), LTexte);
  const int32_t LCoche = PremiereEncre(I, Ligne("Coche"), LTexte);
  ASSERT_GE(LLibre, LTexte);
  // The empty square pushes the caption as far as a check box does.
  EXPECT_EQ(LAligne, LLibre + h - G().MargeTexte() / 2 + G().MargeTexte()) << "the square, less its right margin, then a margin";
  EXPECT_EQ(LCoche, LTexte + G().MargeTexte() / 2) << "the box, inside its margin";
  // Past the box and its margin, the checked node's caption stands at the same place.
  EXPECT_EQ(PremiereEncre(I, Ligne("Coche"), LTexte + h), LAligne) << "the caption after the box";
}

TEST_F(TreeviewColonneDessin, LaCelluleDesComptesVientDeLEcranSousShowChildCount)
{
  Fils("", "A");
  Fils("A", "B");
  struct TEcran : TObject
  {
    TypeInfosCell Comptes(TObject*, uint32_t, const TypeTreeNode& ANode)
    {
      TypeInfosCell LCellule;
      LCellule.CreateStd("[" + ANode.Caption + "]", taLeftJustify, "");
      return LCellule;
    }
  } LEcran;
  const TypeTreeNode LA = A->GetNoeud(Noms["A"]);
  EXPECT_FALSE(FColonne->CelluleComptes(Noms["A"], LA).Initialized());
  A->SetShowChildCount(true);
  EXPECT_EQ(FColonne->CelluleComptes(Noms["A"], LA).FTexte, "(1)");
  A->OnNodeCountInfos = TTVNodeCountEvent(&LEcran, &TEcran::Comptes);
  EXPECT_EQ(FColonne->CelluleComptes(Noms["A"], LA).FTexte, "[A]");
  EXPECT_EQ(FColonne->CelluleComptes(Noms["B"], A->GetNoeud(Noms["B"])).FTexte, "[B]") << "the screen's even without children";
  // The check count is the tree's own.
  A->SetShowCheckCount(true);
  EXPECT_EQ(FColonne->CelluleComptes(Noms["A"], LA).FTexte, "(0/0)");
}

TEST_F(TreeviewColonneDessin, LesLibellesSAlignentSaufAvecLEspacementVariable)
{
  A->ListeGlyphes() = {TypeInfoChar::CreateBasic(0xEA42, 0x0080FF, efsNormal, rGrand),
                       TypeInfoChar::CreateBasic(0xEA42, 0x008000, efsNormal, rGrand)};
  A->SetShowLines(false);
  for (auto [LNom, LImages] : {std::pair{"Aucune", std::vector<int32_t>{}}, {"Une", {0}}, {"Deux", {0, 1}}, {"Hors", {7, -1}}}) {
    TypeTreeNode N = DefaultTreeNode("Texte", nullptr);
    for (int32_t i : LImages)
      N.LeftImageIndex.Ajouter(i);
    Noms[LNom] = A->AjouterNoeud(0, N);
  }
  ASSERT_EQ(A->TableArbre()->NombreMaxImages(), 2);
  A->SelectionnerNoeuds({});
  auto Fins = [&] {
    const TBitmap& I = Peindre();
    std::map<std::string, int32_t> LFins;
    for (const char* LNom : {"Aucune", "Une", "Deux", "Hors"})
      LFins[LNom] = DerniereEncre(I, Ligne(LNom));
    return LFins;
  };
  // One place for every caption: as wide as the largest count of pictures.
  std::map<std::string, int32_t> LFins = Fins();
  EXPECT_EQ(LFins["Une"], LFins["Aucune"]);
  EXPECT_EQ(LFins["Deux"], LFins["Aucune"]);
  EXPECT_EQ(LFins["Hors"], LFins["Aucune"]) << "indexes out of the lists draw nothing";

  A->SetVariableIconSpacing(true);
  LFins = Fins();
  const int32_t LPas = A->DefaultRowHeight() - 2 + G().MargeTexte() / 2;
  EXPECT_EQ(LFins["Une"] - LFins["Aucune"], LPas);
  EXPECT_EQ(LFins["Deux"] - LFins["Aucune"], 2 * LPas);
  EXPECT_EQ(LFins["Hors"], LFins["Aucune"]);
}

TEST_F(TreeviewColonneDessin, LesComptesSontDansLaCouleurSecondaire)
{
  A->SetShowLines(false);
  A->SetShowChildCount(true);
  Fils("", "A");
  for (int i = 0; i < 11; ++i)
    Fils("A", "F" + std::to_string(i));
  A->SelectionnerNoeuds({});
  const TBitmap& I = Peindre();
  const TRect R = Ligne("A");
  // "(11)": the strokes of the ones are whole pixels of the count's colour.
  int LPixels = 0;
  for (int32_t x = R.Left; x < R.Right; ++x)
    for (int32_t y = R.Top; y < R.Bottom; ++y)
      LPixels += I.CouleurPixel(x, y) == TColor(0x776E6B) ? 1 : 0;
  EXPECT_GT(LPixels, 4);
}

TEST_F(TreeviewColonneDessin, LaColonneSuitLaLargeurDeLaListe)
{
  for (int32_t LLargeur : {500, 180, 300}) {
    A->SetBounds(0, 0, LLargeur, 300);
    FColonne->AjusterLargeur();
    EXPECT_EQ(A->GetLargeurColonne(FColonne->Numero), LLargeur - A->LargeurHorsColonnes()) << LLargeur;
  }
}

TEST_F(TreeviewColonneDessin, SeulUnNoeudAvecFilsPorteUneFleche)
{
  A->SetShowLines(false);
  Fils("", "A");
  Fils("A", "B");
  A->DeployerNoeud(Noms["A"], false);
  const TBitmap& I = Peindre();
  EXPECT_GE(PremiereEncre(I, Ligne("B"), DebutTexte(1)), DebutTexte(2)) << "a leaf has no arrow";
  EXPECT_LT(PremiereEncre(I, Ligne("A"), G().LargeurColonneCoche()), DebutTexte(1)) << "its parent has one";
}
}  // namespace

namespace
{
// The pictures of the captures: two icon-font glyphs and one plain image.
// The pictures of the screenshots: two glyphs, and at index 2 an image of the image cache.
void DonnerImages(TVnTreeviewListe* A)
{
  static TCacheImagesEssai LCache;
  A->ListeGlyphes() = {TypeInfoChar::CreateBasic(0xEA42, 0x0080FF, efsNormal, rGrand),
                       TypeInfoChar::CreateBasic(0xEA42, 0x008000, efsNormal, rGrand)};
  A->ListeImages() = {"", "", "CocheVerte"};
}

// Three levels with check boxes, counts, pictures, colours, an HTML caption and the lines.
HWND FicheArbreComplet(int ADpi)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 300, 240);
  f->SetCaption("Arbre");
  auto* A = Creer<TVnTreeviewListe>(f);
  A->SetBounds(0, 0, 300, 240);
  A->SetParent(f);
  DonnerImages(A);
  A->SetShowCheckCount(true);
  auto Noeud = [&](uint32_t APere, const std::string& ACaption, TypeNodeCheck ACase, bool ACoche, std::vector<int32_t> AImages) {
    TypeTreeNode N = DefaultTreeNode(ACaption, nullptr);
    N.SetCheckOpts(ACoche, ACase, N.CheckCtrls, -1);
    for (int32_t i : AImages)
      N.LeftImageIndex.Ajouter(i);
    return N;
  };
  if (A->DebutMiseAJour()) {
    const uint32_t LServeur = A->AjouterNoeud(0, Noeud(0, "Serveur", ncCheck, false, {0}));
    const uint32_t LBases = A->AjouterNoeud(LServeur, Noeud(LServeur, "Bases", ncCheck, true, {1}));
    A->AjouterNoeud(LBases, Noeud(LBases, "Élèves", ncCheck, true, {2}));
    TypeTreeNode LProfs = Noeud(LBases, "Professeurs", ncCheck, false, {2});
    LProfs.BkgColor = 0xA0F0F0;
    A->AjouterNoeud(LBases, LProfs);
    TypeTreeNode LSauvegardes = Noeud(LServeur, "Sauvegardes", ncNone, false, {1});
    LSauvegardes.AlignAsCheckType = ncCheck;
    LSauvegardes.FontColor = 0x0000C0;
    LSauvegardes.RightImageIndex.Ajouter(0);
    const uint32_t LS = A->AjouterNoeud(LServeur, LSauvegardes);
    TypeTreeNode LJournal = Noeud(LS, "", ncRadio, true, {});
    LJournal.HtmlDocument = std::make_shared<THtmlDocument>();
    LJournal.HtmlDocument->SetHTMLString("<b>Journal</b> du jour");
    A->AjouterNoeud(LS, LJournal);
    A->AjouterNoeud(0, Noeud(0, "Postes", ncNone, false, {0}));
    A->FinMiseAJour();
  }
  A->DeployerNoeud(A->GetPremierNoeud(), true);
  A->SelectionnerNoeud(A->GetPremierNoeud());
  if (ADpi != 96)
    f->ScaleForPPI(ADpi);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesTreeviewColonneDeathTest, ArbreCompletA96Dpi)
{
  VN_COMPARER_CAPTURE(
    "Liste/TreeviewArbre96", []() -> HWND { return FicheArbreComplet(96); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesTreeviewColonneDeathTest, ArbreCompletA144Dpi)
{
  VN_COMPARER_CAPTURE(
    "Liste/TreeviewArbre144", []() -> HWND { return FicheArbreComplet(144); }, (TToleranceCapture{24, 0.01}));
}
