// The selection list's column: what it asks its content for each kind of cell and the geometry of
// its cells, on a list of the headless back end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

namespace
{
// Notes the texts asked and answers with a picture or a glyph when the case wants one.
class TContenuColonneEssai : public TContenuLignesEssai
{
  VN_CLASSE(TContenuColonneEssai, TContenuLignesEssai)
public:
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override
  {
    TextesDemandes.push_back(ALigne);
    return TContenuLignesEssai::GetTexteCellule(AListe, AColonne, ALigne < 0 ? 0 : ALigne);
  }
  // The returned pointer is still owned by Image and is null when the case sets no picture. The
  // export-only flag is written even then, from ExportSeulement.
  TVnPngImage* GetImageCellule(TListeSelec*, int32_t, int32_t, TypeOptionsAffichageImageCellule& AOptions) override
  {
    AOptions.TextePourExportCSVUniquement = ExportSeulement;
    return Image.get();
  }
  bool GetOptionsAffichageCellule(TListeSelec*, int32_t, int32_t, TypeOptionsAffichageCellule& AOptions) override
  {
    AOptions.InfosCumul.DessinCumul = DessinCumul;
    AOptions.FusionLigneEntiere = true;
    return true;
  }
  // Logs the line before delegating, so the tests see which lines were asked about whatever the
  // answer was.
  bool AvecCoche(int32_t ALigne) override
  {
    CochesDemandees.push_back(ALigne);
    return TContenuLignesEssai::AvecCoche(ALigne);
  }

  // An empty TitreFusionne leaves the options as the column passed them, which is how a case draws
  // an ordinary title cell.
  bool GetOptionsAffichageTitre(TListeSelec*, TypeLigneTitre, int32_t, TypeOptionsAffichageTitre& AOptions) override
  {
    if (!TitreFusionne.empty())
      AOptions.FusionnerCellules(TitreFusionne, -1, -1);
    return true;
  }
  // One rectangle is added per call, so the size of RectsTitres also tells how many times a title
  // cell was drawn.
  void ApresDessinCellule(TListeSelec*, TypeLigneTitre ALigneTitre, int32_t AColonne, TCanvas*, const TRect& ARect) override
  {
    RectsTitres.push_back(ARect);
  }

  void SurDessinCellule(TListeSelec*, int32_t, int32_t, const TypeOptionsAffichageCellule&, TCanvas*, const TRect& ARect) override
  {
    RectsCellules.push_back(ARect);
  }

  // Nothing in this class empties its logs. A test has to clear the one it checks just before the
  // call it observes, or entries from the preparation could be counted too.
  std::vector<TRect> RectsCellules;
  std::vector<int32_t> TitreFusionne;
  std::vector<TRect> RectsTitres;
  std::unique_ptr<TVnPngImage> Image;
  bool ExportSeulement = false;
  TypeDessinCumul DessinCumul = dcLigne;
  std::vector<int32_t> TextesDemandes;
  std::vector<int32_t> CochesDemandees;
};

class InfoColonneListeSelecTest : public ListeSelecEssai
{
protected:
  // Gives the list its content first, then replaces whatever columns it has with the test's own.
  // With cSelecAvecCheck the check column is added first, so the returned text column is grid
  // column 1; without it the text column is grid column 0.
  TInfoColonneListeSelec* Preparer(const TypeOptionsListeSelec& AOptions)
  {
    FListe = Integree();
    EXPECT_TRUE(FListe->SetContenu(&FContenu, AOptions));
    FListe->ListeChoix()->SupprimerColonnes();
    // Reset on each call, because a case without check boxes would otherwise keep the pointer to
    // the check column of an earlier call.
    FColonneCoche = nullptr;
    if (AOptions.Contient(cSelecAvecCheck)) {
      FColonneCoche = Creer<TInfoColonneListeSelec>(FListe, cNomColonneCoche, 0, 20, "", false);
      (void)FListe->ListeChoix()->AjouterColonne(FColonneCoche);
    }
    auto* LColonne = Creer<TInfoColonneListeSelec>(FListe, "TListeSelec_0", 0, 120, "", false);
    (void)FListe->ListeChoix()->AjouterColonne(LColonne);
    return LColonne;
  }
  TInfoColonneListeSelec* ColonneCoche() const { return FColonneCoche; }
  // Turns a content line into the grid row that DessinerCellule expects. The column has to make
  // the opposite conversion before it asks the content anything.
  int32_t RangDonnees(int32_t ALigne) const { return FListe->GetRangVue(ALigne); }

  TCacheImagesEssai FCacheImages;
  TContenuColonneEssai FContenu;
  TListeSelecEssai* FListe = nullptr;
  TInfoColonneListeSelec* FColonneCoche = nullptr;
};

TEST_F(InfoColonneListeSelecTest, UneLigneDeRegroupementDUneListeACochesEstDessineeParLesColonnes)
{
  struct Cas
  {
    bool AvecCoches;
    TypeDessinCumul Demande;
    TypeDessinCumul Attendu;
    int32_t CustomColIndex;  // -1: left as the grid set it
  };
  // With check boxes, a requested dcLigne becomes dcLigneCustom and dcCellule becomes dcCustom,
  // both aimed at grid column 1, where Preparer puts the text column. Without them the request
  // goes through unchanged.
  const Cas cCas[] = {
    {true, dcLigne, dcLigneCustom, 1},
    {true, dcCellule, dcCustom, 1},
    {false, dcLigne, dcLigne, -1},
    {false, dcCellule, dcCellule, -1},
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(c.AvecCoches);
    FContenu.DessinCumul = c.Demande;
    auto* LColonne = Preparer(c.AvecCoches ? TypeOptionsListeSelec{cSelecAvecCheck} : TypeOptionsListeSelec{});
    TypeInfoCumul LCumul;
    LCumul.CreateLevel(true, 1, 2, c.Demande);
    TypeInfosCell LSpeciale;
    EXPECT_TRUE(LColonne->CompleterInfosCumul(7, LCumul, LSpeciale));
    EXPECT_EQ(LCumul.DessinCumul, c.Attendu);
    EXPECT_EQ(LCumul.CustomColIndex, c.CustomColIndex);
    // The article number is the first argument of CompleterInfosCumul, and it is stored whether or
    // not the drawing mode was changed.
    EXPECT_EQ(LCumul.NumeroArticle, 7u);
  }
}

TEST_F(InfoColonneListeSelecTest, LaColonneDesCochesNeMarqueQueLEditionDuRegroupement)
{
  (void)Preparer({cSelecAvecCheck});
  TypeInfoCumul LCumul;
  LCumul.CreateLevel(true, 1, 2, dcLigne);
  TypeInfosCell LSpeciale;
  FContenu.TextesDemandes.clear();
  // The check column adds the editable option and points the drawing at column 1, the text column.
  // It must not ask for the group's text itself, hence the log emptied just before.
  EXPECT_TRUE(ColonneCoche()->CompleterInfosCumul(3, LCumul, LSpeciale));
  EXPECT_TRUE(LCumul.OptionsCumul.Contient(ocEditable));
  EXPECT_EQ(LCumul.CustomColIndex, 1);
  EXPECT_TRUE(FContenu.TextesDemandes.empty());
}

TEST_F(InfoColonneListeSelecTest, LaColonneZeroDUneListeACochesNeMontreQueLesCoches)
{
  (void)Preparer({cSelecAvecCheck});
  TRect LRect(0, 0, 20, 18);
  FContenu.TextesDemandes.clear();
  FContenu.CochesDemandees.clear();
  ColonneCoche()->DessinerCellule(0, RangDonnees(2), LRect, {});
  EXPECT_TRUE(FContenu.TextesDemandes.empty());
  // Without this assertion an empty log would let the loop below succeed without checking
  // anything.
  ASSERT_FALSE(FContenu.CochesDemandees.empty());
  for (int32_t LLigne : FContenu.CochesDemandees)
    EXPECT_EQ(LLigne, 2);
}

TEST_F(InfoColonneListeSelecTest, LeTexteGardePourLExportNEstQueMesure)
{
  struct Cas
  {
    bool Mesure;
    bool ExportSeulement;
    bool TexteDemande;
  };
  // The text is left out in one combination only: kept for the export and drawn on a real canvas.
  // While measuring it is asked for even then, since the column's width has to allow for it.
  const Cas cCas[] = {{false, true, false}, {true, true, true}, {false, false, true}, {true, false, true}};
  for (const Cas& c : cCas) {
    SCOPED_TRACE(std::to_string(c.Mesure) + " " + std::to_string(c.ExportSeulement));
    auto* LColonne = Preparer({});
    FContenu.Image = std::make_unique<TVnPngImage>();
    FContenu.Image->AssignBitmap(TBitmap(16, 16));
    FContenu.ExportSeulement = c.ExportSeulement;
    // The width measuring canvas has no device.
    TCanvasExportCSV LMesure(FListe->Grille()->GetCanvas(), 0, 0, meCalcSize);
    if (c.Mesure)
      FListe->Grille()->DefinirCanvasDessin(&LMesure);
    // Makes sure the case really runs in the intended mode: the grid must report a canvas without
    // a handle when, and only when, the measuring canvas was installed.
    ASSERT_EQ(FListe->Grille()->CanvasSansHandle(), c.Mesure);
    FContenu.TextesDemandes.clear();
    TRect LRect(0, 0, 120, 18);
    LColonne->DessinerCellule(0, RangDonnees(1), LRect, {});
    // LMesure is local to the iteration, so the grid has to let go of its address before the
    // canvas is destroyed.
    FListe->Grille()->DefinirCanvasDessin(nullptr);
    EXPECT_EQ(!FContenu.TextesDemandes.empty(), c.TexteDemande);
    // The margin is the picture's 16 pixels plus 8, so 24 in the four cases: it doesn't depend on
    // whether the text was asked for.
    EXPECT_EQ(LColonne->GetMargeLargeurMaxCol(), 16 + 8);
    FContenu.Image.reset();
  }
  EXPECT_FALSE(TInfoColonneListeSelec::TexteDemande(true, true, false));
}

TEST_F(InfoColonneListeSelecTest, LaLigneDeCreationMontreLeTexteDeLaLigneMoinsUn)
{
  auto* LColonne = Preparer({cSelecAvecCheck, cSelecAvecLigneNouveau});
  TRect LRect(0, 0, 120, 18);
  FContenu.TextesDemandes.clear();
  LColonne->DessinerCelluleCreation(1, 0, LRect, {});
  ColonneCoche()->DessinerCelluleCreation(0, 0, LRect, {});
  // Both columns draw the creation line, but a single request is expected: the text column asks
  // for line -1 and the check column asks for no text.
  EXPECT_EQ(FContenu.TextesDemandes, std::vector<int32_t>{-1});
}

TEST_F(InfoColonneListeSelecTest, UnTitreFusionnePrendLeRectangleDesColonnesFusionnees)
{
  auto* LPremiere = Preparer({});
  auto* LSeconde = Creer<TInfoColonneListeSelec>(FListe, "TListeSelec_1", 1, 80, "", false);
  (void)FListe->ListeChoix()->AjouterColonne(LSeconde);
  FListe->SetNombreLignesFixes(1);
  FContenu.TitreFusionne = {0, 1};
  TVarneListe* G = FListe->Grille();
  const TRect LGauche = G->CellRect(0, 0);
  const TRect LDroite = G->CellRect(1, 0);
  // The two cells must lie side by side, left to right; otherwise the merged rectangle expected
  // below would prove nothing.
  ASSERT_LT(LGauche.Left, LDroite.Left);
  TRect LRect = LDroite;
  FContenu.RectsTitres.clear();
  // Only the second column is drawn, yet the rectangle reported must start at the left edge of the
  // first, because the merge covers columns 0 and 1.
  LSeconde->DessinerCelluleTitre(1, 0, LRect, {});
  ASSERT_EQ(FContenu.RectsTitres.size(), 1u);
  EXPECT_EQ(FContenu.RectsTitres[0], TRect(LGauche.Left, LGauche.Top, LDroite.Right, LDroite.Bottom));
  // Without the merge the cell keeps its own rectangle.
  FContenu.TitreFusionne.clear();
  FContenu.RectsTitres.clear();
  LRect = LGauche;
  LPremiere->DessinerCelluleTitre(0, 0, LRect, {});
  ASSERT_EQ(FContenu.RectsTitres.size(), 1u);
  EXPECT_EQ(FContenu.RectsTitres[0], LGauche);
}

TEST_F(InfoColonneListeSelecTest, UneCelluleDeRegroupementPersonnaliseePartDuBordDeLaLigneQuandElleLePorte)
{
  struct Cas
  {
    TypeDessinCumul Dessin;
    int32_t CustomColIndex;
    bool DepuisLaLigne;
  };
  // Preparer adds no check column here, so the second column is grid column 1. A whole-line
  // drawing ignores the index, even 5, which matches no column; a dcCustom drawing starts from the
  // line's edge only when the index is 1.
  const Cas cCas[] = {
    {dcLigneCustom, 5, true},  // the whole line
    {dcCustom, 1, true},  // this column's grid column
    {dcCustom, 0, false},  // another column's
    {dcCustom, -1, false},  // the first displayed column's
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(c.CustomColIndex);
    (void)Preparer({});
    auto* LSeconde = Creer<TInfoColonneListeSelec>(FListe, "TListeSelec_1", 1, 80, "", false);
    (void)FListe->ListeChoix()->AjouterColonne(LSeconde);
    TypeInfoCumul LCumul;
    LCumul.CreateLevel(true, 1, 2, c.Dessin);
    LCumul.CustomColIndex = c.CustomColIndex;
    FContenu.RectsCellules.clear();
    LSeconde->DessinerCumulPersonnalise(4, TRect(100, 0, 200, 18), TRect(0, 0, 300, 18), {}, LCumul);
    ASSERT_EQ(FContenu.RectsCellules.size(), 1u);
    EXPECT_EQ(FContenu.RectsCellules[0].Left, c.DepuisLaLigne ? 0 : 100);
    EXPECT_EQ(FContenu.RectsCellules[0].Right, 200);
  }
}

TEST(InfoColonneListeSelecGeometrie, UnGlypheCentreCacheLeTexte)
{
  struct Cas
  {
    TAlignment Alignement;
    bool Visible;
    TRect Attendu;
  };
  const TRect LGlyphe(40, 0, 60, 18);
  // The glyph takes 40 to 60 of a text area from 0 to 100. Left-aligned text keeps what is right
  // of it, 60 to 100, and right-aligned text what is left of it, 0 to 40. Centred text would lie
  // under the glyph, so the function returns false and leaves the rectangle untouched.
  const Cas cCas[] = {
    {taLeftJustify, true, TRect(60, 0, 100, 18)},
    {taRightJustify, true, TRect(0, 0, 40, 18)},
    {taCenter, false, TRect(0, 0, 100, 18)},
  };
  for (const Cas& c : cCas) {
    TRect LTexte(0, 0, 100, 18);
    EXPECT_EQ(TInfoColonneListeSelec::RectTexteAupresGlyphe(LGlyphe, c.Alignement, LTexte), c.Visible);
    EXPECT_EQ(LTexte, c.Attendu);
  }
}

TEST(InfoColonneListeSelecGeometrie, UnBoutonSePlaceParSaPositionOuPasDuToutDansUneCelluleTropEtroite)
{
  struct Cas
  {
    TPicTextPosition Position;
    TRect Cellule;
    bool Place;
    TRect Texte;
    TRect Bouton;
  };
  // A 16-pixel button with a margin of 2 needs 18 pixels. On the left it takes 2 to 18, on the
  // right 82 to 98, and centred (100 - 16) / 2 = 42 to 58; vertically (20 - 16) / 2 = 2. A cell 16
  // wide is refused although the bare button would fit, and then the text keeps the whole cell and
  // the button's rectangle stays empty.
  const Cas cCas[] = {
    {ptpLeftPicCenterTxt, TRect(0, 0, 100, 20), true, TRect(18, 0, 100, 20), TRect(2, 2, 18, 18)},
    {ptpRightPicCenterTxt, TRect(0, 0, 100, 20), true, TRect(0, 0, 82, 20), TRect(82, 2, 98, 18)},
    {ptpCenterPicLeftTxt, TRect(0, 0, 100, 20), true, TRect(0, 0, 42, 20), TRect(42, 2, 58, 18)},
    {ptpCenterPicRightTxt, TRect(0, 0, 100, 20), true, TRect(58, 0, 100, 20), TRect(42, 2, 58, 18)},
    {ptpLeftPicCenterTxt, TRect(0, 0, 12, 20), false, TRect(0, 0, 12, 20), TRect()},
    {ptpRightPicCenterTxt, TRect(0, 0, 16, 20), false, TRect(0, 0, 16, 20), TRect()},
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(static_cast<int>(c.Position));
    TRect LTexte = c.Cellule;
    TRect LBouton;
    EXPECT_EQ(TInfoColonneListeSelec::PlacerBouton(LTexte, 16, 16, c.Position, 2, LBouton), c.Place);
    EXPECT_EQ(LTexte, c.Texte);
    EXPECT_EQ(LBouton, c.Bouton);
  }
}

TEST(InfoColonneListeSelecGeometrie, LImageDuTitreTombeQuandLeTitreTientSansElle)
{
  struct Cas
  {
    bool Facultative;
    int32_t LargeurTitre;
    bool Gardee;
  };
  // With 100 pixels available, an optional picture is dropped when the title needs 50 and kept
  // when it needs 150, where dropping it would not be enough to show the title whole. A picture
  // that isn't optional is kept at both widths.
  const Cas cCas[] = {{true, 50, false}, {true, 150, true}, {false, 50, true}, {false, 150, true}};
  for (const Cas& c : cCas)
    EXPECT_EQ(TInfoColonneListeSelec::GarderImageTitre(c.Facultative, c.LargeurTitre, 100), c.Gardee);
}
}  // namespace
