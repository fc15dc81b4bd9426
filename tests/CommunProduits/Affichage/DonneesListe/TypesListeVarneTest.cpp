/*
 * Checks the enumerations, bit sets and small records shared by the list display, in the form in
 * which they are stored or start out. Table-driven tests compare type information and raw set
 * bytes with literal expectations, so a value that is added, moved or renamed shows up as a
 * mismatch. The later tests take records through construction, change and reset, with -1 as the
 * mark of an unset index. The cell tests share a fixture because new cells take their borders from
 * a process-wide setting.
 */
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The braces select vector's iterator-range constructor, because a pointer to const char* does not
// convert to std::string; each literal becomes one element, in the order written.
std::vector<std::string> Noms(std::initializer_list<const char*> ANoms) { return {ANoms.begin(), ANoms.end()}; }

// Every enumeration with its values in ordinal order: records and settings store the ordinals.
TEST(TypesListeVarne, LesEnumerationsGardentLeursValeursDansLOrdre)
{
  // The position of a name in Valeurs is the ordinal expected for it: "azTiret", in third place,
  // must have ordinal 2.
  struct TCas
  {
    const TTypeInfo* Info;
    std::vector<std::string> Valeurs;
  };
  const TCas LCas[] = {
    {TypeInfo<TypeDrawCell>(),
     Noms({"dwDefault",   "dwTexte", "dwNombre",     "dwCurrency", "dwDate",     "dwPeriode", "dwTime",        "dwImage", "dwShapeTxt",
           "dwGlyvoFont", "dwHtml",  "dwDuree",      "dwCoche",    "dwValTexte", "dwCustom",  "dwTel",         "dwMail",  "dwLink",
           "dwDrawCtrl",  "dwNote",  "dwNoteBareme", "dwCoeff",    "dwBareme",   "dwBonus",   "dwSplittedCell"})},
    {TypeInfo<TypeInfoCellExport>(), Noms({"iceDefault", "iceStat", "iceParseur", "iceCsv"})},
    {TypeInfo<TypeAffichageZero>(), Noms({"azVide", "azDefaut", "azTiret"})},
    {TypeInfo<TypeTotalStyle>(), Noms({"tsDarkTotal", "tsLightTotal", "tsAverage"})},
    {TypeInfo<TypeLookCell>(), Noms({"lcStd", "lcTotal"})},
    {TypeInfo<TypeCocheSelec>(),
     Noms({"csPasDeCoche", "csCocheVerteAvecCadre", "csCocheGriseAvecCadre", "csCocheVideAvecCadre", "csCocheVerteInactiveAvecCadre",
           "csCocheGriseInactiveAvecCadre", "csCocheVideInactiveAvecCadre"})},
    {TypeInfo<TypeSens>(), Noms({"sVertical", "sHorizontal"})},
    {TypeInfo<TypeCellBorder>(), Noms({"cbLeft", "cbTop", "cbRight", "cbBottom"})},
    {TypeInfo<TypeBrushHatch>(), Noms({"cbhNot", "cbhBDiagonal", "cbhDiagCross"})},
    {TypeInfo<TElementInfoKind>(), Noms({"pkEmpty", "pkGlyvo", "pkShapeGF", "pkShapeTxt", "pkPng", "pkDrawCtrl"})},
    {TypeInfo<TypeOptionDateTimeFormat>(),
     Noms({"dfPrefixeNomJour", "dfPrefixeNomJourLong", "dfAnnee2Digits", "dfAnnee4Digits", "dfAvecHeures", "dfAvecSecondes"})},
    {TypeInfo<TypeDessinCumul>(), Noms({"dcLigne", "dcLigneCustom", "dcTitre", "dcCellule", "dcCustom"})},
    {TypeInfo<TypeCelluleCumul>(), Noms({"ccNonDefinie", "ccPremiereCelluleDeNiveau", "ccRepetition"})},
    {TypeInfo<TypeGestionFlecheSansFils>(), Noms({"gfssInvisible", "gfssGrisee", "gfssACalculer"})},
    {TypeInfo<TypeOptionCumul>(), Noms({"ocSelectionnable", "ocEditable", "ocDeployable", "ocDraggable", "ocSupprimableParDrag"})},
    {TypeInfo<TypeBoutonCumul>(), Noms({"bcPlus"})},
    {TypeInfo<TypePartieColonne>(), Noms({"pcLeft", "pcLeftCenter", "pcRight"})},
    {TypeInfo<TypePartieLigne>(), Noms({"plTopFixed", "plTopFixedCenter", "plBottomFixed"})},
    {TypeInfo<TypeVisible>(), Noms({"vComplete", "vPartielle"})},
    {TypeInfo<TypeCadranMatrix>(), Noms({"cmLeftFixed", "cmTopFixed", "cmRightFixed", "cmBottomFixed", "cmHorzNormal", "cmVertNormal"})},
    {TypeInfo<TypeLimite>(), Noms({"lDebut", "lFin"})},
    {TypeInfo<TKltDrawState>(), Noms({"gdSelected", "gdFixed", "gdAlternate1", "gdAlternate2", "gdNotEditable", "gdDeactivate"})},
    {TypeInfo<TypeFixedCellKind>(), Noms({"fckFixedRow", "fckFixedBottomRow", "fckFixedRightCol", "fckFooter"})},
    {TypeInfo<TypeToucheDeValidation>(),
     Noms({"tvAucune", "tvRetour", "tvTabulationAvant", "tvTabulationArriere", "tvFlecheHaut", "tvFlecheBas", "tvDebut", "tvFin",
           "tvPageHaut", "tvPageBas", "tvFlecheGauche", "tvFlecheDroite"})},
    {TypeInfo<TypeActionEdition>(), Noms({"aeDblClick", "aeClick", "aeAucune"})},
    {TypeInfo<TypeCadran>(), Noms({"cCentral", "cRight", "cBottom", "cFooter"})},
    {TypeInfo<TPicTextPosition>(), Noms({"ptpLeftPicCenterTxt", "ptpRightPicCenterTxt", "ptpCenterPicLeftTxt", "ptpCenterPicRightTxt"})},
    {TypeInfo<TDragAction>(),
     Noms({"dlaSuppression", "dlaChangerPosition", "dlaDeplacement", "dlaInsererDedans", "dlaExtraire", "dlaAucun"})},
    {TypeInfo<TDropTargetInfo>(), Noms({"dtiExchangePos", "dtiReceiveDrop", "dtiOuterDrop"})},
    {TypeInfo<TypeMethodeParseur>(),
     Noms({"apValeur", "apValeurPresque", "apValeurTexte", "apValeurTextePresque", "apStartsWith", "apOrd", "apPire"})},
    {TypeInfo<TListOption>(),
     Noms({"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect", "goRowSizing", "goColSizing", "goRowMoving",
           "goColMoving", "goEditing", "goTabs", "goCellSelect", "goThumbTracking"})},
    {TypeInfo<TKltOption>(),
     Noms({"AvecMultiSelec", "AvecDragMulti", "AvecCreation", "AvecSuppression", "AvecModification", "SansSelection", "AvecDragDrop",
           "AvecSelectionFixedCol"})},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Info->Nom);
    EXPECT_EQ(c.Info->Taille, 1u);
    EXPECT_EQ(c.Info->NomsValeurs, c.Valeurs);
    // Ordinals start at 0, so the highest is the count minus one: the 25 names of TypeDrawCell
    // give 24, and the single bcPlus gives 0.
    EXPECT_EQ(c.Info->MaxValue, static_cast<int64_t>(c.Valeurs.size()) - 1);
  }
  // A few ordinals that records write, checked on the values themselves.
  EXPECT_EQ(dwSplittedCell, 24);
  // A value inserted before dwDrawCtrl would push it from 18 to 19. This check catches that even
  // if the name table above was updated along with the enumeration.
  EXPECT_EQ(dwDrawCtrl, 18);
  EXPECT_EQ(goThumbTracking, 12);
  EXPECT_EQ(tvFlecheDroite, 11);
  EXPECT_EQ(apPire, 6);
}

std::vector<uint8_t> Octets(const uint8_t* AOctets, size_t ATaille) { return {AOctets, AOctets + ATaille}; }

// The expected bytes follow from one bit per ordinal: value n sits in byte n / 8, at bit n % 8.
// goThumbTracking, ordinal 12, is therefore bit 4 of the second byte, 0x10. A changed ordinal
// alters these bytes.
TEST(TypesListeVarne, LesEnsemblesOntLesOctetsDuSysteme)
{
  struct TCas
  {
    const char* Nom;
    std::vector<uint8_t> Octets;
    std::vector<uint8_t> Attendus;
  };
  const TListOptions LOptions = OptionsListeParDefaut;
  // Thirteen options need two bytes: eight bits fill the first, and the remaining five give 0x1F
  // in the second, whose top three bits stay clear.
  const TListOptions LToutes = TListOptions::Tout();
  const TKltOptions LKlt = OptionsKltParDefaut;
  // Eight options fill one byte exactly, hence 0xFF; a ninth would need a second byte and so
  // change the stored size.
  const TKltOptions LKltToutes = TKltOptions::Tout();
  // Ordinals 0 and 5 give 1 + 32 = 33, the 0x21 expected below; they are the two ends of the
  // enumeration.
  const TListKltDrawState LEtats{gdSelected, gdDeactivate};
  const TypeCellBorders LBordures = TypeCellBorders::Tout();
  const TypeOptionsCumul LCumul{ocDeployable, ocSupprimableParDrag};
  const TCas LCas[] = {
    // 4111 = 0x100F: the four kinds of lines and thumb tracking, on 16 bits.
    {"TListOptions par défaut", Octets(LOptions.Octets(), TListOptions::TailleStockage), {0x0F, 0x10}},
    {"TListOptions toutes", Octets(LToutes.Octets(), TListOptions::TailleStockage), {0xFF, 0x1F}},
    {"TKltOptions par défaut", Octets(LKlt.Octets(), TKltOptions::TailleStockage), {0x01}},
    {"TKltOptions toutes", Octets(LKltToutes.Octets(), TKltOptions::TailleStockage), {0xFF}},
    {"TListKltDrawState", Octets(LEtats.Octets(), TListKltDrawState::TailleStockage), {0x21}},
    {"TypeCellBorders", Octets(LBordures.Octets(), TypeCellBorders::TailleStockage), {0x0F}},
    {"TypeOptionsCumul", Octets(LCumul.Octets(), TypeOptionsCumul::TailleStockage), {0x14}},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(c.Octets, c.Attendus) << c.Nom;
  uint16_t LValeur = 0;
  // memcpy reads the two bytes as an integer without aliasing or alignment trouble. The result
  // relies on the low byte coming first: 0x0F + 0x10 * 256 = 15 + 4096 = 4111.
  std::memcpy(&LValeur, LOptions.Octets(), sizeof(LValeur));
  EXPECT_EQ(LValeur, 4111);
}

TEST(TypesListeVarne, LesCoordonneesSeComparentSurLesDeuxAxes)
{
  // Each unequal point rules out a different mistake: (3, 2) has the same numbers swapped, (2, 4)
  // differs on the second axis alone and (-1, 3) on the first alone.
  const TListCoord A = TListCoord::Create(2, 3);
  EXPECT_EQ(A, TListCoord::Create(2, 3));
  EXPECT_NE(A, TListCoord::Create(3, 2));
  EXPECT_NE(A, TListCoord::Create(2, 4));
  EXPECT_NE(A, TListCoord::Create(-1, 3));
}

TEST(TypesListeVarne, LesAxesDeDessinSeReinitialisentTableParTable)
{
  // A new object holds 0 in its row table, as the check before ReinitialiserRows shows, and not
  // -1. Code that reads -1 as unset therefore has to call both resets first.
  TListKltDrawInfo LAxes;
  LAxes.ReinitialiserColonnes();
  for (TypePartieColonne p : {pcLeft, pcLeftCenter, pcRight})
    for (TypeVisible v : {vComplete, vPartielle})
      EXPECT_EQ(LAxes.GetIndexCol(p, v), -1);
  // The rows' table is left to its own reset.
  for (TypePartieLigne p : {plTopFixed, plTopFixedCenter, plBottomFixed})
    for (TypeVisible v : {vComplete, vPartielle})
      EXPECT_EQ(LAxes.GetIndexRow(p, v), 0);
  LAxes.ReinitialiserRows();
  for (TypePartieLigne p : {plTopFixed, plTopFixedCenter, plBottomFixed})
    for (TypeVisible v : {vComplete, vPartielle})
      EXPECT_EQ(LAxes.GetIndexRow(p, v), -1);

  // Each entry answers for its own part and visibility only.
  LAxes.FTabIndexCol[pcLeftCenter][vPartielle] = 7;
  LAxes.FTabIndexRow[plBottomFixed][vComplete] = 4;
  EXPECT_EQ(LAxes.GetIndexCol(pcLeftCenter, vPartielle), 7);
  EXPECT_EQ(LAxes.GetIndexCol(pcLeftCenter, vComplete), -1);
  EXPECT_EQ(LAxes.GetIndexCol(pcRight, vPartielle), -1);
  EXPECT_EQ(LAxes.GetIndexRow(plBottomFixed, vComplete), 4);
  EXPECT_EQ(LAxes.GetIndexRow(plTopFixed, vComplete), -1);
  // Resetting the columns again wipes the 7 but must leave the 4 in the row table: neither reset
  // touches the other's data.
  LAxes.ReinitialiserColonnes();
  EXPECT_EQ(LAxes.GetIndexCol(pcLeftCenter, vPartielle), -1);
  EXPECT_EQ(LAxes.GetIndexRow(plBottomFixed, vComplete), 4);
}

TEST(TypesListeVarne, LesLimitesDesCadransSeLisentParQuadrantEtParBorne)
{
  TypeDelimiteurCadranMatrix LLimites;
  LLimites.Reinitialiser();
  const TypeCadranMatrix LCadrans[] = {cmLeftFixed, cmTopFixed, cmRightFixed, cmBottomFixed, cmHorzNormal, cmVertNormal};
  for (TypeCadranMatrix c : LCadrans) {
    EXPECT_EQ(LLimites.GetLimite(c, lDebut), -1);
    EXPECT_EQ(LLimites.GetLimite(c, lFin), -1);
  }
  struct TCas
  {
    TypeCadranMatrix Cadran;
    int32_t Debut, Fin;
  };
  // The bounds are picked to expose confusions: 0 is a real limit, distinct from the -1 of an
  // unset one, 5 to 5 has equal ends, and 4 to 12 would reveal swapped bounds. cmRightFixed and
  // cmBottomFixed get no limits and must keep -1.
  const TCas LCas[] = {{cmLeftFixed, 0, 0}, {cmTopFixed, 1, 3}, {cmHorzNormal, 4, 12}, {cmVertNormal, 5, 5}};
  for (const TCas& c : LCas)
    LLimites.SetLimites(c.Cadran, c.Debut, c.Fin);
  for (const TCas& c : LCas) {
    EXPECT_EQ(LLimites.GetLimite(c.Cadran, lDebut), c.Debut);
    EXPECT_EQ(LLimites.GetLimite(c.Cadran, lFin), c.Fin);
  }
  EXPECT_EQ(LLimites.GetLimite(cmRightFixed, lDebut), -1);
  EXPECT_EQ(LLimites.GetLimite(cmBottomFixed, lFin), -1);
  LLimites.Reinitialiser();
  EXPECT_EQ(LLimites.GetLimite(cmHorzNormal, lFin), -1);
}

TEST(TypesListeVarne, UneRechercheCommenceParLePireCandidatSurAucuneLigne)
{
  // apPire has the highest ordinal of TypeMethodeParseur, 6, and Index -1 names no row, so the
  // starting candidate cannot be mistaken for a match on row 0.
  const TMatchParse LDepart;
  EXPECT_EQ(LDepart.Methode, apPire);
  EXPECT_EQ(LDepart.Index, -1);
  EXPECT_TRUE(LDepart.Avant);
  EXPECT_EQ(LDepart.Ponderation, 0);
  EXPECT_EQ(LDepart.Profondeur, 0);
  EXPECT_EQ(LDepart.Distance, 0);
  EXPECT_EQ(LDepart.TypeCell, dwDefault);
}

// The process-wide default borders are changed by a test and put back at the end.
class InfosCell : public ::testing::Test
{
protected:
  // GoogleTest runs this after each test of the fixture, even one that an ASSERT ended early.
  // Without it, the {cbRight} set by one test would become the borders of new cells in the next,
  // and results would depend on test order.
  void TearDown() override { BorduresCellulesParDefaut() = TypeCellBorders::Tout(); }

  // The values differ from those of a new cell, so a reset that forgets a checked field shows up.
  // Borders is narrowed to cbLeft to tell kept borders from default ones.
  static TypeInfosCell CelluleRemplie()
  {
    TypeInfosCell LCellule;
    LCellule.FDrawCell = dwNombre;
    LCellule.FTexte = "12,50";
    LCellule.FToString = "12,50 €";
    LCellule.FStringForParseur = "12,50";
    LCellule.FValue = 12.5;
    LCellule.FTxtHAlign = taRightJustify;
    LCellule.FVAlign = taAlignTop;
    LCellule.FFontColor = clRed;
    LCellule.FLookCell = lcTotal;
    LCellule.NonEditable = true;
    LCellule.Borders = {cbLeft};
    LCellule.CustomIdEditionSplitted = 3;
    LCellule.FCellRect = Rect(1, 2, 3, 4);
    LCellule.FCellPos = TPoint{5, 6};
    LCellule.FLeftElementInfos.resize(1);
    LCellule.FRightElementInfos.resize(2);
    LCellule.FCenterElementInfos.resize(3);
    LCellule.FSplittedCells.resize(2);
    LCellule.FInfosSplit.resize(2);
    return LCellule;
  }
};

TEST_F(InfosCell, UnEnregistrementNeufNEstPasRempli)
{
  const TypeInfosCell LCellule;
  EXPECT_FALSE(LCellule.Initialized());
  EXPECT_EQ(LCellule.FDrawCell, dwDefault);
  EXPECT_EQ(LCellule.CustomIdEditionSplitted, -1);
  EXPECT_EQ(LCellule.Borders, TypeCellBorders::Tout());
  EXPECT_EQ(LCellule.FVAlign, taVerticalCenter);
  EXPECT_EQ(LCellule.FTxtHAlign, taLeftJustify);
  EXPECT_EQ(LCellule.FFontColor, 0);
  EXPECT_TRUE(LCellule.FToString.empty());
  EXPECT_TRUE(LCellule.FStringForParseur.empty());
  EXPECT_EQ(LCellule.FHtmlDoc, nullptr);
  EXPECT_FALSE(LCellule.FIOutilDuree);
  EXPECT_FALSE(LCellule.FLinkProc);
  EXPECT_EQ(LCellule.FSingleElementInfo.FKind, pkEmpty);

  // The default is read at construction: a cell built after this line gets {cbTop, cbBottom},
  // whereas LCellule was built with all four borders.
  BorduresCellulesParDefaut() = {cbTop, cbBottom};
  EXPECT_EQ(TypeInfosCell().Borders, TypeCellBorders({cbTop, cbBottom}));
}

TEST_F(InfosCell, ReinitialiserVideToutSaufLesBordures)
{
  TypeInfosCell LCellule = CelluleRemplie();
  // The borders stay {cbLeft}, although a new cell would have all four. Code that reuses a cell
  // this way must set Borders itself if it wants the default back.
  LCellule.Reinitialiser();
  EXPECT_FALSE(LCellule.Initialized());
  EXPECT_EQ(LCellule.Borders, TypeCellBorders({cbLeft}));
  EXPECT_TRUE(LCellule.FTexte.empty());
  EXPECT_TRUE(LCellule.FToString.empty());
  EXPECT_EQ(LCellule.FValue, 0);
  EXPECT_EQ(LCellule.FVAlign, taVerticalCenter);
  EXPECT_EQ(LCellule.CustomIdEditionSplitted, -1);
  EXPECT_EQ(LCellule.FCellRect, TRect{});
  EXPECT_TRUE(LCellule.FSplittedCells.empty());
}

TEST_F(InfosCell, DefaultInfoCellRepartDeZeroDefaultsPropsNeToucheQueLaPlace)
{
  TypeInfosCell LCellule = CelluleRemplie();
  LCellule.DefaultInfoCell(Rect(10, 20, 110, 42), TPoint{3, 7});
  EXPECT_FALSE(LCellule.Initialized());
  EXPECT_EQ(LCellule.FCellRect, Rect(10, 20, 110, 42));
  EXPECT_EQ(LCellule.FCellPos, (TPoint{3, 7}));
  EXPECT_EQ(LCellule.Borders, TypeCellBorders({cbLeft}));
  EXPECT_TRUE(LCellule.FTexte.empty());

  // Filled again because the previous call emptied it. DefaultsProps writes the rectangle and the
  // position, so the cell stays Initialized and keeps its content.
  LCellule = CelluleRemplie();
  LCellule.DefaultsProps(Rect(10, 20, 110, 42), TPoint{3, 7});
  EXPECT_EQ(LCellule.FCellRect, Rect(10, 20, 110, 42));
  EXPECT_EQ(LCellule.FCellPos, (TPoint{3, 7}));
  EXPECT_TRUE(LCellule.Initialized());
  EXPECT_EQ(LCellule.FTexte, "12,50");
  EXPECT_EQ(LCellule.FFontColor, clRed);
}

TEST_F(InfosCell, InvaliderRemetLaPresentationMaisGardeLesTextes)
{
  // Set before the cell is built, and different from both its own {cbLeft} and the usual four
  // borders. Finding {cbRight} afterwards proves that Invalider reads the process-wide default
  // again, where Reinitialiser keeps what the cell had.
  BorduresCellulesParDefaut() = {cbRight};
  TypeInfosCell LCellule = CelluleRemplie();
  LCellule.Invalider();
  // Initialized turns false while the texts and the value stay, so a non-empty FTexte does not
  // show that a cell is up to date; Initialized has to be checked.
  EXPECT_FALSE(LCellule.Initialized());
  EXPECT_EQ(LCellule.CustomIdEditionSplitted, -1);
  EXPECT_EQ(LCellule.Borders, TypeCellBorders({cbRight}));
  EXPECT_EQ(LCellule.FTxtHAlign, taLeftJustify);
  EXPECT_EQ(LCellule.FVAlign, taVerticalCenter);
  EXPECT_EQ(LCellule.FFontColor, 0);
  EXPECT_EQ(LCellule.FLookCell, lcStd);
  EXPECT_FALSE(LCellule.NonEditable);
  EXPECT_TRUE(LCellule.FLeftElementInfos.empty());
  EXPECT_TRUE(LCellule.FRightElementInfos.empty());
  EXPECT_TRUE(LCellule.FCenterElementInfos.empty());
  EXPECT_TRUE(LCellule.FSplittedCells.empty());
  EXPECT_TRUE(LCellule.FInfosSplit.empty());
  // Left as they are.
  EXPECT_EQ(LCellule.FTexte, "12,50");
  EXPECT_EQ(LCellule.FToString, "12,50 €");
  EXPECT_EQ(LCellule.FStringForParseur, "12,50");
  EXPECT_EQ(LCellule.FValue, 12.5);
  EXPECT_EQ(LCellule.FCellRect, Rect(1, 2, 3, 4));
}

TEST_F(InfosCell, UneCopieEstIndependanteJusquAuxSousCellules)
{
  TypeInfosCell LOriginal = CelluleRemplie();
  LOriginal.FSplittedCells[0].FTexte = "partie";
  // The lambda holds a reference to this counter, and copying the record copies that reference
  // too: one call through LCopie brings the shared count to 1.
  int LAppels = 0;
  LOriginal.FLinkProc = [&LAppels](uint32_t, const std::string&) { ++LAppels; };

  TypeInfosCell LCopie = LOriginal;
  LCopie.FTexte = "autre";
  // If the copy shared its sub-cells with the original, this write would replace "partie" there as
  // well.
  LCopie.FSplittedCells[0].FTexte = "changée";
  LCopie.FLeftElementInfos.clear();
  EXPECT_EQ(LOriginal.FTexte, "12,50");
  EXPECT_EQ(LOriginal.FSplittedCells[0].FTexte, "partie");
  EXPECT_EQ(LOriginal.FLeftElementInfos.size(), 1u);
  EXPECT_EQ(LCopie.FToString, "12,50 €");  // the caches travel with the copy
  ASSERT_TRUE(LCopie.FLinkProc);
  LCopie.FLinkProc(1, "lien");
  EXPECT_EQ(LAppels, 1);
}

TEST(TypesListeVarne, LInformationDeCumulEstVideAuDepart)
{
  // Initialized false together with ccNonDefinie marks a record without group information, which
  // level 0 alone would not tell.
  const TypeInfoCumul LCumul;
  EXPECT_FALSE(LCumul.Initialized);
  EXPECT_EQ(LCumul.FLevel, 0);
  EXPECT_EQ(LCumul.FCelluleCumul, ccNonDefinie);
  EXPECT_TRUE(LCumul.OptionsCumul.EstVide());
  EXPECT_TRUE(LCumul.BoutonsCumul.empty());
  EXPECT_EQ(LCumul.NumeroArticle, 0u);
}

}  // namespace
