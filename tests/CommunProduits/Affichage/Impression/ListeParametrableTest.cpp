// The column layout box: the zone's share and its conversions, the widths laid out from the
// printed widths, the separator, the feedback while a column is sized, what the host is told.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "tests/Commun/FicheEssai.h"
#include "ListeParametrableEssai.h"

namespace
{
// Gives each test a box 500 pixels wide whose four columns were declared by the host while the box
// was being parented. The host is a field because the box's events point to it during the whole
// test.
class ListeParametrable : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    B = CreerListeParametrable(FFiche, H);
    // Parenting the box already makes the host note its column request; clearing here lets the
    // tests count only what they cause themselves.
    H.Recu.clear();
  }
  TVarneListe& G() const { return *B->Liste()->Grille(); }
  // The sum of the shown columns' widths and lines before display index AIndex.
  int32_t GaucheColonne(int32_t AIndex) const
  {
    int32_t x = 0;
    for (int32_t i = 0; i < AIndex; ++i)
      x += G().GetColWidths(i) + G().ListLineWidth();
    return x;
  }
  THoteListeParametrable H;
  TVnSkinListeParametrable* B = nullptr;  // owned by the form
};
}  // namespace

// ---- Creation and the host's columns ------------------------------------------------------------

TEST_F(ListeParametrable, LaListeEstPreteAOrganiserLesColonnesDeLHote)
{
  TVnSkinListe& L = *B->Liste();
  EXPECT_EQ(B->GetCaption(), " Organisation des colonnes ");
  EXPECT_EQ(L.GetListeParametrable(), B);
  EXPECT_EQ(L.ColCount(), 4);
  EXPECT_EQ(L.FixedCols(), 0);
  EXPECT_EQ(B->GetNombreLignesTitre(), 1);
  // One title row and one data row; a second title row brings the count to 3, as a later test
  // checks.
  EXPECT_EQ(L.RowCount(), 2);
  EXPECT_EQ(B->GetNombreTris(), 1);
  EXPECT_EQ(L.GetDefaultMinColWidth(), 1);
  EXPECT_TRUE(L.GetOptions().Contient(goColSizing));
  EXPECT_TRUE(L.GetOptions().Contient(goColMoving));
  EXPECT_EQ(L.GetScrollBars(), ssHorizontal);
  EXPECT_FALSE(L.GetAvecBoutonExportCSV());
  EXPECT_FALSE(L.LibelleExtraction()->GetVisible());
  EXPECT_FALSE(L.LibelleSelection()->GetVisible());
  EXPECT_TRUE(L.ZoneLibre()->GetVisible());
  EXPECT_EQ(L.ZoneLibre()->GetCaption(),
            "- Modifiez l'ordre des colonnes en les déplaçant à la souris.\r\n"
            "- Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm.");
  EXPECT_TRUE(L.GetShowHintTitre());
  EXPECT_EQ(B->PanelZoneImprimee()->GetHeight(), 18);
  EXPECT_EQ(B->PanelSeparation()->GetWidth(), 2);
  // 0.8 of 500 pixels stand for 190 mm.
  EXPECT_EQ(B->GetRapportPositionHorsZone(), 0.8);
  EXPECT_EQ(B->GetLargeurZonePixels(), 400);
}

TEST_F(ListeParametrable, LesLargeursEnPixelsViennentDesLargeursImprimees)
{
  // 60 mm over 190 mm of 400 pixels: 126.3 pixels; 45 mm: 94.7; 30 mm: 63.2; 70 mm: 147.4.
  const int32_t LAttendues[] = {126, 95, 63, 147};
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(G().GetColWidths(i), LAttendues[i]) << i;
  // This method counts columns from 1, while the grid's widths count from 0. It answers in
  // millimetres: the 600 tenths declared by the host come back as 60.
  EXPECT_EQ(B->LargeurImprimeeColonne(1), 60);
  EXPECT_EQ(B->LargeurImprimeeColonne(4), 70);
  EXPECT_TRUE(H.Recu.empty()) << "laying the widths out tells the host nothing";
}

TEST_F(ListeParametrable, LaHauteurSuitLaListeEtLaRegle)
{
  TVnSkinListe& L = *B->Liste();
  B->SetNombreLignesTitre(2);
  EXPECT_EQ(L.RowCount(), 3);
  EXPECT_EQ(L.FixedRows(), 2);
  // The client height adds the list's ideal height, the 18 pixels of the printed zone's ruler and
  // three default rows.
  EXPECT_EQ(B->RectClient().Height(), L.HauteurIdeale() + 18 + 3 * L.DefaultRowHeight());
}

// ---- The zone's share and the conversions --------------------------------------------------------

TEST_F(ListeParametrable, SeulUnRapportDansZeroUnEstPris)
{
  // Zero is excluded and one is included. A refused value leaves 0.8 in place and tells the host
  // nothing; an accepted one tells it once.
  const struct
  {
    double Valeur;
    double Attendu;
    size_t Signalements;
  } LCas[] = {{0, 0.8, 0}, {-0.5, 0.8, 0}, {1.5, 0.8, 0}, {1, 1, 1}, {0.5, 0.5, 1}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Valeur);
    // The reset may itself notify the host, so the record is cleared after it and before the value
    // under test.
    B->SetRapportPositionHorsZone(0.8);
    H.Recu.clear();
    B->SetRapportPositionHorsZone(c.Valeur);
    EXPECT_EQ(B->GetRapportPositionHorsZone(), c.Attendu);
    EXPECT_EQ(H.Recu.size(), c.Signalements);
    // The zone in pixels waits for the next resize.
    EXPECT_EQ(B->GetLargeurZonePixels(), 400);
  }
  B->SetRapportPositionHorsZone(0.5);
  // The share takes effect in pixels here: 0.5 of 500 gives 250.
  B->CalculerZone();
  EXPECT_EQ(B->GetLargeurZonePixels(), 250);
}

TEST_F(ListeParametrable, LesConversionsArrondissentLesMoitiesAuPair)
{
  B->SetLargeurZoneMillimetres(100);
  // 400 pixels for 100 mm: 4 pixels a millimetre.
  EXPECT_EQ(B->PixelsDeMillimetres(0.625), 2);  // 2.5
  EXPECT_EQ(B->PixelsDeMillimetres(0.875), 4);  // 3.5
  EXPECT_EQ(B->PixelsDeMillimetres(25), 100);
  EXPECT_DOUBLE_EQ(B->MillimetresDePixels(10), 2.5);
  EXPECT_EQ(ArrondiPair(2.5), 2);
  EXPECT_EQ(ArrondiPair(3.5), 4);
  EXPECT_EQ(ArrondiPair(-2.5), -2);
}

TEST_F(ListeParametrable, UneZoneDeZeroMillimetreDonneZeroEtLaisseLaSeparation)
{
  const int32_t LAvant = B->PanelSeparation()->GetLeft();
  // The scale is a division by this width, so zero needs its own answer: 0 in both directions, and
  // a separator that stays where it was.
  B->SetLargeurZoneMillimetres(0);
  EXPECT_EQ(B->PixelsDeMillimetres(50), 0);
  EXPECT_DOUBLE_EQ(B->MillimetresDePixels(200), 0.0);
  B->PlacerSeparation();
  EXPECT_EQ(B->PanelSeparation()->GetLeft(), LAvant);
}

TEST(ListeParametrableSeule, SansColonneRienNeChange)
{
  // The fixture would declare its four columns in SetUp, so this test opens and closes the window
  // layer itself.
  InitialiserFenetres(bfHeadless);
  Application->Reinitialiser();
  auto* LFiche = Creer<TForm>(Application);
  LFiche->SetBounds(0, 0, 600, 400);
  THoteListeParametrable LHote;
  // Has to be emptied before the box is created, since parenting is what makes the host declare
  // its columns.
  LHote.LargeursMM.clear();
  TVnSkinListeParametrable* LBoite = CreerListeParametrable(LFiche, LHote);
  // An arbitrary position, there to show that laying out no columns does not move the separator.
  LBoite->PanelSeparation()->SetLeft(77);
  LBoite->AppliquerLargeurs();
  EXPECT_EQ(LBoite->PanelSeparation()->GetLeft(), 77);
  EXPECT_EQ(LBoite->Liste()->NombreColonnes(), 0);
  // The form goes first and pending messages are handled before the window layer closes.
  LFiche->Free();
  Application->ProcessMessages();
  FinaliserFenetres();
}

// ---- The separator and what lies beyond ----------------------------------------------------------

TEST_F(ListeParametrable, LaSeparationTombeALaFinDeLaZoneImprimee)
{
  // 60 + 45 + 30 mm (126 + 95 + 63 pixels with their lines) leave 55 mm = 116 pixels.
  const TVnSkinPanel& R = *B->PanelZoneImprimee();
  // The separator cuts through the fourth column: 55 of its 70 mm fit in the zone and 15 lie
  // beyond. Its place is the left edge of that column plus 55 × 400 / 190, rounded to 116.
  EXPECT_EQ(B->PanelSeparation()->GetLeft(), R.GetLeft() + GaucheColonne(3) + B->PixelsDeMillimetres(55));
  EXPECT_EQ(B->PanelSeparation()->GetTop(), R.GetTop());
  EXPECT_EQ(B->PanelSeparation()->GetHeight(), R.GetHeight() + G().GetHeight());

  // Beyond it, the drawn cells are hatched.
  TListKltDrawInfo LAxes;
  G().CalculerAxes(LAxes);
  const TRect LHors = B->RectHorsZone(LAxes);
  EXPECT_EQ(LHors.Left, B->PositionSeparationGrille());
  EXPECT_EQ(LHors.Right, LAxes.ListBoundaryX);
  EXPECT_EQ(LHors.Bottom, LAxes.ListBoundaryY);
  // A zone wider than the columns leaves nothing to hatch.
  B->SetLargeurZoneMillimetres(400);
  // The columns add up to 205 mm, well within 400. Widths are laid out again for the new scale,
  // and the axes are then read afresh because the earlier ones describe the old widths.
  B->AppliquerLargeurs();
  G().CalculerAxes(LAxes);
  EXPECT_TRUE(B->RectHorsZone(LAxes).IsEmpty());
}

TEST_F(ListeParametrable, LeDefilementDecaleLaSeparationDesColonnesPassees)
{
  const int32_t LAvant = B->PanelSeparation()->GetLeft();
  // The handler is called directly with the old corner, then the new one; the grid itself does not
  // scroll. Passing columns 0 and 1 shifts by -(126 + 95) = -221, line widths not counted.
  B->Liste()->OnPreTopLeftChanged(B->Liste(), TListCoord{0, 1}, TListCoord{2, 1});
  EXPECT_EQ(B->Decalage(), -(G().GetColWidths(0) + G().GetColWidths(1)));
  EXPECT_EQ(B->PanelSeparation()->GetLeft(), LAvant + B->Decalage());
  B->Liste()->OnPreTopLeftChanged(B->Liste(), TListCoord{2, 1}, TListCoord{0, 1});
  EXPECT_EQ(B->Decalage(), 0);
  EXPECT_EQ(B->PanelSeparation()->GetLeft(), LAvant);
}

// ---- Sizing a column ------------------------------------------------------------------------------

TEST_F(ListeParametrable, UneColonneRetailleeGardeSesDixiemesArrondisEtLeDitUneFois)
{
  // 100 pixels of 400 for 190 mm: 47.5 mm, 475 tenths; 101 pixels: 479.75, 480.
  for (const auto& [LPixels, LDixiemes] : {std::pair{100, 475}, std::pair{101, 480}}) {
    H.Recu.clear();
    G().SetColWidths(1, LPixels);
    // Carries the grid's width over to the column's information, which counts from 1: grid index 1
    // is column 2. The host must hear of it once, not once per column.
    G().SynchroniserLargeurs();
    EXPECT_EQ(G().InfoColonneAffichee(2)->LargeurMM, LDixiemes);
    EXPECT_EQ(H.Recu, std::vector<std::string>{"actualiser"});
  }
}

TEST_F(ListeParametrable, LeRetourDeTailleMontreLeMarqueurEtLaLargeur)
{
  // Offers a canvas to measure the text on; the result is compared as numbers.
  TBitmap LImage;
  LImage.SetSize(600, 200);
  const int32_t LHautLigne = G().DefaultRowHeight();
  const int32_t LSeparation = B->PositionSeparationGrille();
  // Column 4 sized to 55 mm (116 pixels): 60 + 45 + 30 + 55 = 190 mm, exactly the zone.
  {
    const int32_t x = GaucheColonne(3);
    // The rectangle stands for the column as the user is sizing it, 116 pixels giving 55.1 mm,
    // shown as 55. The grid's own width is left unchanged.
    const TRect r{x, 0, x + 116, 40};
    const TRetourTailleColonne LRetour = B->CalculerRetourTaille(LImage.Canvas(), 3, r);
    EXPECT_EQ(LRetour.Millimetres, 55);
    EXPECT_TRUE(LRetour.Exact);
    EXPECT_EQ(LRetour.Marqueur, (TRect{LSeparation - 2, 0, LSeparation + 2, 40}));
    const int32_t a = LHautLigne / 2;
    EXPECT_EQ(LRetour.TailleFleches, a);
    // a / 2 + a % 2 is half the arrow rounded up: for a size of 9 it is 5, so the arrow sits 9
    // pixels left of the separator, with 2 for the marker's half width and 2 for the gap.
    EXPECT_EQ(LRetour.FlecheDroite.X, LSeparation - 2 - a / 2 - a % 2 - 2);
    EXPECT_EQ(LRetour.FlecheGauche.X, LSeparation + 2 + 2);
    // Centres the arrow in the last row of the rectangle: with rows of 20 and an arrow of 10, 40 -
    // 20 + 5 = 25.
    EXPECT_EQ(LRetour.FlecheDroite.Y, 40 - LHautLigne + (LHautLigne - a) / 2);
    EXPECT_EQ(LRetour.Texte, "55 mm");
    EXPECT_EQ(LRetour.RectTexte.Left, r.Right + a + 4);
    EXPECT_EQ(LRetour.RectTexte.Bottom, 40);
  }
  // Column 2 narrowed to 20 mm: the marker follows the end of the columns within the zone, no arrow.
  {
    const int32_t x = GaucheColonne(1);
    // 42 pixels make 19.95 mm, shown as 20. The columns then total 180 mm, short of the zone's
    // 190, so the fit is not exact and the text needs no room for an arrow.
    const TRect r{x, 0, x + 42, 40};
    const TRetourTailleColonne LRetour = B->CalculerRetourTaille(LImage.Canvas(), 1, r);
    EXPECT_EQ(LRetour.Millimetres, 20);
    EXPECT_FALSE(LRetour.Exact);
    EXPECT_EQ(LRetour.TailleFleches, 0);
    EXPECT_EQ(LRetour.Texte, "20 mm");
    EXPECT_EQ(LRetour.RectTexte.Left, r.Right + 4);
  }
  // Without a zone, only the width, at the pointer.
  B->SetLargeurZoneMillimetres(0);
  const TRetourTailleColonne LSansZone = B->CalculerRetourTaille(LImage.Canvas(), 0, TRect{0, 0, 50, 40});
  EXPECT_EQ(LSansZone.Millimetres, 0);
  EXPECT_FALSE(LSansZone.Exact);
  EXPECT_EQ(LSansZone.Marqueur, (TRect{48, 0, 52, 40}));
}

// ---- What the host is told ------------------------------------------------------------------------

TEST_F(ListeParametrable, UnDeplacementSignaleLaModificationPuisLeDeplacement)
{
  B->Liste()->ColonneDeplacee(1, 3);
  // The order is part of the contract: the host hears that the columns changed before it learns
  // which one moved and where.
  EXPECT_EQ(H.Recu, (std::vector<std::string>{"actualiser", "déplacée 1>3"}));
}

TEST_F(ListeParametrable, LesTrisPassentALHoteAvecLaBoitePourEmetteur)
{
  TObject* LEmetteur = nullptr;
  TypeTrisChanges LRecus = 0;
  // Holds references to the two locals above, so what the handler receives can be read after the
  // call.
  struct TEcoute
  {
    TObject*& Emetteur;
    TypeTrisChanges& Recus;
    void Trier(TObject* ASender, TypeTrisChanges A)
    {
      Emetteur = ASender;
      Recus = A;
    }
  } LEcoute{LEmetteur, LRecus};
  B->SurTrierColonnes = TEvenementTrierColonnes(&LEcoute, &TEcoute::Trier);
  B->Liste()->SurTrierColonnes(B->Liste(), TriChange1);
  // The list raises the event with itself as sender; the box passes it on under its own name, so
  // the host sees one emitter.
  EXPECT_EQ(LEmetteur, B);
  EXPECT_EQ(LRecus, TriChange1);
}

TEST_F(ListeParametrable, LesBullesDisentLaLargeurImprimee)
{
  int32_t LEnPlus = 0;
  TVnSkinListe& L = *B->Liste();
  // Row 0 is the title and gets no width; row 1 does. Columns count from 1, so column 2 answers
  // with the 450 tenths of its printed width.
  EXPECT_EQ(L.SurAccederHint(&L, 2, 0, "Prénom", LEnPlus), "");
  EXPECT_EQ(L.SurAccederHint(&L, 2, 1, "Prénom", LEnPlus), "45 mm");
  EXPECT_EQ(L.SurAccederHint(&L, 4, 1, "Date de naissance", LEnPlus), "70 mm");
}

TEST_F(ListeParametrable, LeCurseurDoubleClicSurLesLignesDeDonneesSeulement)
{
  TVnSkinListe& L = *B->Liste();
  const TRect LTitre = G().CellRect(1, 0);
  const TRect LDonnee = G().CellRect(1, 1);
  // Three pixels inside the cell keep the pointer off its border. The data row comes first so that
  // the title row has a changed cursor to put back.
  L.OnMouseMove(&L, {}, LDonnee.Left + 3, LDonnee.Top + 3);
  EXPECT_EQ(L.GetCursor(), 1);
  L.OnMouseMove(&L, {}, LTitre.Left + 3, LTitre.Top + 3);
  EXPECT_EQ(L.GetCursor(), crDefault);
}
