/*
 * Draws one chart from the cells of an ordinate column and, optionally, an abscissa column.
 * Refresh takes the columns selected in the list and the box handlers those chosen in the boxes;
 * both normally lead to BuildChart, which reads the cells, sets FTypeOrd and chooses a dot cloud,
 * a histogram of texts or a crossing of the two columns. FTypeOrd then decides how ValueText words
 * the axis and the pointed value. When the chart recreates its buffer, overlapping dots of a cloud
 * are covered by numbered discs, kept in FMarques.
 */
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationGraphiquePointHisto.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"
#include "CommunProduits/Affichage/Graphiques/VnGraphique.h"
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Colours are written blue, green, red: 0x0000FF is pure red, and 0xFFF8F0 below is a very pale
// blue.
constexpr TColor RougeSeries = 0x0000FF;
constexpr int32_t LargeurCombo = 140;
constexpr TColor CouleurBleuAlice = 0xFFF8F0;

double NombreCellule(const TypeInfosCell& ACell)
{
  // A cell without a number counts as 0. A NaN let through would break the ordering that the sort
  // needs and spoil any sum it entered.
  const double L = ACell.GetStatDouble();
  return std::isnan(L) ? 0 : L;
}

// Counts in the order the keys first came.
template <class TValeur>
class TCompteOrdonne
{
public:
  // The map gives each key its position in the vector, and the vector keeps the order of arrival:
  // "b", "a", "b" counted in turn give b 2, then a 1. A new key starts from a zero or empty value.
  // The reference returned holds only until the next new key, which may move the vector's storage.
  TValeur& operator[](const std::string& ACle)
  {
    const auto [LIt, LNouveau] = FIndices.emplace(ACle, FEntrees.size());
    if (LNouveau)
      FEntrees.emplace_back(ACle, TValeur{});
    return FEntrees[LIt->second].second;
  }
  const std::vector<std::pair<std::string, TValeur>>& Entrees() const { return FEntrees; }

private:
  std::unordered_map<std::string, size_t> FIndices;
  std::vector<std::pair<std::string, TValeur>> FEntrees;
};
}  // namespace

bool EstCelluleQualifiee(const TypeInfosCell& ACell)
{
  // A date needs a number above 0, so an empty date at 0 or a NaN is refused; the other kinds are
  // judged by kind alone.
  if (ACell.FDrawCell == dwDate)
    return ACell.GetStatDouble() > 0;
  return EstTypeStatistique(ACell.FDrawCell);
}

TFormGenerationGraphiquePointHisto::TFormGenerationGraphiquePointHisto(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource)
    : TVnSkinForm(AOwner, 1), FSource(ASource)
{}

TFormGenerationGraphiquePointHisto::~TFormGenerationGraphiquePointHisto() = default;

void TFormGenerationGraphiquePointHisto::ConstruireFiche()
{
  SetName("FormGenerationGraphiquePointHisto");
  SetCaption(FicheCP_GraphiquePointHisto_RS_Caption.Texte());
  SetBorderStyle(bsNone);
  // Null when the source does not offer IDataAccess; Refresh then does no more than reset the
  // chart.
  if (IPtr<IDataAccess> LAcces; Supports(FSource, LAcces))
    FCells = LAcces->GetCells();

  FPanelTitre = Creer<TVnPanelTitre>(this);
  FPanelTitre->SetName("PanelTitre");
  FPanelTitre->SetAlign(alTop);
  FPanelTitre->SetHeight(AdapterAuDPI(26));
  FPanelTitre->SetCaption(FicheCP_GraphiquePointHisto_RS_ColonneOrd.Texte());
  FPanelTitre->SetParent(this);

  const auto Combo = [this](const char* ANom, void (TFormGenerationGraphiquePointHisto::*AChange)(TObject*)) {
    auto* c = Creer<TVnComboBox>(this);
    c->SetName(ANom);
    c->SetStyle(csDropDownList);
    c->SetWidth(AdapterAuDPI(LargeurCombo));
    c->OnChange = TNotifyEvent(this, AChange);
    return c;
  };
  FCBColonneOrd = Combo("CBColonneOrd", &TFormGenerationGraphiquePointHisto::CBColonneOrdChange);
  FLblCaptionColAbs = Creer<TVnLabel>(this);
  FLblCaptionColAbs->SetName("LblCaptionColAbs");
  FLblCaptionColAbs->SetCaption(FicheCP_GraphiquePointHisto_RS_ColonneAbs.Texte());
  FCBColonneAbs = Combo("CBColonneAbs", &TFormGenerationGraphiquePointHisto::CBColonneAbsChange);
  FPanelTitre->AjouterControle(FCBColonneOrd, 0, 5);
  FPanelTitre->AjouterControle(FLblCaptionColAbs, 0, 5);
  FPanelTitre->AjouterControle(FCBColonneAbs, 0, 5);

  FVnGraphique = Creer<TVnGraphique>(this);
  FVnGraphique->SetName("VnGraphique");
  FVnGraphique->SetAlign(alClient);
  {
    TGraphAxisOptions& A = FVnGraphique->GraphAxisOptions();
    A.SetAutoOrds(true);
    A.SetDrawAbsLines(true);
    A.SetDrawOrdsLines(true);
    A.SetAbsLabelOnAbsLine(true);
    A.SetForceFullLabels(true);
    A.SetNbMinOrdLines(5);
    A.SetPenWidth(1);
    A.SetMinOrd(-10);
    A.SetMaxOrd(30);
    A.SetAbsLabelVAlignment(taAlignBottom);
    TBarSizes& B = FVnGraphique->GraphBarSizes();
    B.SetMinMaxSize(0, 0);
    B.SetBarSpace(0);
    B.SetBarValueSpace(1);
    FVnGraphique->GraphColors().SetCouleur(TGraphColors::OrdsColor, clSkyBlue);
    FVnGraphique->GraphColors().SetCouleur(TGraphColors::GraphBkgClr, CouleurBleuAlice);
    TGraphDrawOptions& D = FVnGraphique->GraphDrawOptions();
    for (auto LDrapeau : {TGraphDrawOptions::ContrastedTxt, TGraphDrawOptions::ShowLegend, TGraphDrawOptions::SelectionAbscisse,
                          TGraphDrawOptions::DrawDotLines, TGraphDrawOptions::BarGradientColor, TGraphDrawOptions::BarDarkPerimeterColor})
      D.SetDrapeau(LDrapeau, false);
    D.SetDotSize(4);
    D.SetDrawValueBarStyle(TGraphDrawOptions::dvsHorizontal);
    D.SetDrawValueDotStyle(TGraphDrawOptions::dvsNot);
    TGraphStrings& S = FVnGraphique->GraphStrings();
    S.SetTitle("");
    S.SetAbsString("");
    S.SetOrdString("");
    S.SetAbs0String("");
  }
  TFont LPolice;
  LPolice.SetName(NomPoliceGlyvo);
  LPolice.SetSize(12);
  LPolice.SetStyle({});
  FVnGraphique->SetFont(LPolice);
  FVnGraphique->OnRecreateBuffer = TNotifyEvent(this, &TFormGenerationGraphiquePointHisto::VnGraphiqueRecreateBuffer);
  FVnGraphique->OnOrdTxtEvt = TVnDrawGraphique::TOrdTextEvent(this, &TFormGenerationGraphiquePointHisto::VnGraphiqueOrdTxtEvt);
  FVnGraphique->OnTargetTextEvent = TVnGraphique::TTargetTextEvent(this, &TFormGenerationGraphiquePointHisto::VnGraphiqueTargetTextEvent);
  FVnGraphique->SetParent(this);

  // The first sort column is the one preselected as ordinate; the second is received because the
  // call returns both.
  std::string LTri1;
  std::string LTri2;
  if (FSource)
    FColonnes = FSource->GetColumns(LTri1, LTri2);
  // Without columns the boxes stay empty and the chart hidden, so ColonneAffichee answers null
  // from then on.
  if (FColonnes.empty()) {
    FVnGraphique->SetVisible(false);
    FCBColonneOrd->SetEnabled(false);
    return;
  }
  int LIndice = 0;
  // One item is added per column, in the order of FColonnes, so an item's index is also its
  // column's index. ColonneAffichee and AfficherColonne depend on this. A column without a title
  // shows its number from 1, so the third reads "3".
  for (size_t i = 0; i < FColonnes.size(); ++i) {
    const std::string& LTitre = FColonnes[i]->TitreLong;
    FCBColonneOrd->AddItem(LTitre.empty() ? std::to_string(i + 1) : LTitre);
    if (FColonnes[i]->Nom == LTri1)
      LIndice = static_cast<int>(i);
  }
  FCBColonneOrd->SetItemIndex(LIndice);
  // The abscissa box takes the same items, so the same index rule holds for it.
  FCBColonneAbs->SetItems(FCBColonneOrd->GetItems());
  FCBColonneAbs->SetItemIndex(0);
}

TAbstractInfoColonneBase* TFormGenerationGraphiquePointHisto::ColonneAffichee(const TVnComboBox* ABox) const
{
  const int L = ABox->GetItemIndex();
  // An index of -1 (nothing chosen) or one past the columns gives null.
  return L >= 0 && static_cast<size_t>(L) < FColonnes.size() ? FColonnes[static_cast<size_t>(L)] : nullptr;
}

void TFormGenerationGraphiquePointHisto::AfficherColonne(TVnComboBox* ABox, TAbstractInfoColonneBase* AColonne)
{
  // The reverse of ColonneAffichee: a null or unknown column leaves the box with nothing chosen.
  const auto LIt = std::find(FColonnes.begin(), FColonnes.end(), AColonne);
  ABox->SetItemIndex(AColonne && LIt != FColonnes.end() ? static_cast<int>(LIt - FColonnes.begin()) : -1);
}

void TFormGenerationGraphiquePointHisto::Refresh()
{
  ResetChart();
  if (FCells) {
    FColonneOrd = nullptr;
    FColonneAbs = nullptr;
    // The first selected column becomes the ordinate and the second the abscissa. With columns 2,
    // 4 and 7 selected, 2 is plotted against 4 and 7 is ignored. With none selected both stay
    // null, and BuildChart falls back on the selected cells.
    for (TAbstractInfoColonneBase* LColonne : FColonnes) {
      if (!LColonne->Selected)
        continue;
      if (!FColonneOrd)
        FColonneOrd = LColonne;
      else if (!FColonneAbs)
        FColonneAbs = LColonne;
    }
    AfficherColonne(FCBColonneOrd, FColonneOrd);
    AfficherColonne(FCBColonneAbs, FColonneAbs);
    SyncListColumns();
    BuildChart();
  }
  // An abscissa can be chosen only once there is an ordinate to plot against it.
  FCBColonneAbs->SetEnabled(ColonneAffichee(FCBColonneOrd) != nullptr);
}

void TFormGenerationGraphiquePointHisto::Clear()
{
  ResetChart();
  if (FSource)
    FSource->ClearCells();
  // Emptying the columns' own cells makes the next BuildChart ask the source for them again, since
  // it prepares a column whose cells are missing or empty.
  for (TAbstractInfoColonneBase* LColonne : {FColonneOrd, FColonneAbs})
    if (LColonne && LColonne->FStatInfosCell)
      LColonne->FStatInfosCell->clear();
}

bool TFormGenerationGraphiquePointHisto::HasData() { return FVnGraphique->Series().Count() > 0; }

void TFormGenerationGraphiquePointHisto::CBColonneOrdChange(TObject*)
{
  if (!ColonneAffichee(FCBColonneOrd)) {
    Clear();
    return;
  }
  FCBColonneAbs->SetEnabled(true);
  ReadChosenColumns();
  BuildChart();
}

void TFormGenerationGraphiquePointHisto::CBColonneAbsChange(TObject*)
{
  FColonneAbs = ColonneAffichee(FCBColonneAbs);
  // FSource is set whenever a column is found, because FColonnes is filled from it alone. With no
  // abscissa chosen, the chart is simply rebuilt from the ordinate.
  if (FColonneAbs) {
    (void)FSource->PrepareColumn(FColonneAbs);
    SyncListColumns();
  }
  BuildChart();
}

void TFormGenerationGraphiquePointHisto::ReadChosenColumns()
{
  // Choosing a column drops the cells selected earlier, so a column without cells leads to an
  // empty chart and not back to that old selection.
  if (FCells)
    FCells->clear();
  FColonneOrd = ColonneAffichee(FCBColonneOrd);
  if (!FColonneOrd) {
    FSource->SelectColumn(nullptr, nullptr);
    return;
  }
  // An empty abscissa box keeps the former abscissa column.
  if (TAbstractInfoColonneBase* LAbs = ColonneAffichee(FCBColonneAbs))
    FColonneAbs = LAbs;
  SyncListColumns();
}

void TFormGenerationGraphiquePointHisto::SyncListColumns()
{
  // The abscissa is the highlighted column, or the ordinate when it stands alone.
  if (FSource)
    FSource->SelectColumn(FColonneOrd, FColonneAbs ? FColonneAbs : FColonneOrd);
}

void TFormGenerationGraphiquePointHisto::ResetChart()
{
  // HasData answers from the number of series, so it is false from here until a build adds one.
  FVnGraphique->Series().Vider();
  TGraphStrings& S = FVnGraphique->GraphStrings();
  S.SetOrdString("");
  S.SetAbsString("");
  S.SetTitle(FicheCP_GraphiquePointHisto_RS_Invite.Texte());
  FVnGraphique->GraphAxisOptions().SetAbsLabelOnAbsLine(false);
}

std::string TFormGenerationGraphiquePointHisto::ValueText(double AValue) const
{
  // The number is put in a temporary cell of the ordinate's kind and read back as text, so an axis
  // of durations reads as durations. FTypeOrd must be set first; a kind not listed is written as a
  // plain number.
  TypeInfosCell L;
  switch (FTypeOrd) {
    case dwCurrency: L.CreateMonetaire(AValue, 0, "€", false); break;
    case dwDate: L.CreateDate(AValue, TypeDateTimeFormat{dfAnnee4Digits}, 0); break;
    case dwTime: L.CreateTime(AValue); break;
    case dwDuree: L.CreateDuree(AValue, nullptr, azDefaut); break;
    case dwNote:
    case dwNoteBareme: L.CreateNote(nullptr, AValue, true, false, true, false); break;
    case dwBareme: L.CreateBareme(nullptr, AValue, true); break;
    case dwBonus: L.CreateBonus(nullptr, AValue); break;
    default: L.CreateNombre(AValue, 0, azDefaut, false); break;
  }
  return L.ToString(iceStat);
}

void TFormGenerationGraphiquePointHisto::BuildChart()
{
  // A call that comes in while a build is running returns at once. Each exit past this point must
  // lower the flag, or the chart would never be built again.
  if (FEnConstruction)
    return;
  // The reset puts the prompt in the title; it stays there if the build ends without drawing a
  // series.
  ResetChart();
  FEnConstruction = true;
  FTypeOrd = dwDefault;
  // The columns' own cells are read in place; the user's selection is gathered into LSelection.
  static const std::vector<TypeInfosCell> Aucune;
  // Declared at this level because O may point to it until the chart is built.
  std::vector<TypeInfosCell> LSelection;
  const std::vector<TypeInfosCell>* O = &Aucune;
  const std::vector<TypeInfosCell>* A = &Aucune;
  std::string LTitreOrd = FicheCP_GraphiquePointHisto_RS_SelectionPerso.Texte();
  std::string LTitreAbs;
  // Asks the source for a column's cells only when they are not there yet, and tells whether there
  // are any in the end.
  const auto Preparer = [this](TAbstractInfoColonneBase* AColonne) {
    if (!AColonne->FStatInfosCell || AColonne->FStatInfosCell->empty())
      (void)FSource->PrepareColumn(AColonne);
    return AColonne->FStatInfosCell && !AColonne->FStatInfosCell->empty();
  };
  // The title and the kind follow the column only if it has cells; otherwise they stay those of a
  // personal selection.
  if (FColonneOrd && Preparer(FColonneOrd)) {
    O = FColonneOrd->FStatInfosCell.get();
    LTitreOrd = FColonneOrd->TitreLong;
    FTypeOrd = FColonneOrd->FStatTypeCell;
  }
  if (FColonneAbs) {
    const bool LAvecCellules = Preparer(FColonneAbs);
    LTitreAbs = FColonneAbs->TitreLong;
    if (LAvecCellules)
      A = FColonneAbs->FStatInfosCell.get();
  }
  // The user's selection serves only when neither column supplied cells.
  if (O->empty() && A->empty()) {
    if (!FCells || FCells->empty()) {
      FEnConstruction = false;
      Clear();
      return;
    }
    // Only cells in the same column as the first are kept: with cells in columns 3, 3 and 5, the
    // first two are plotted. The first cell also gives the kind.
    const TypeInfosCell& LPremiere = FCells->front();
    for (const TypeInfosCell& LCellule : *FCells)
      if (LCellule.FCellPos.X == LPremiere.FCellPos.X)
        LSelection.push_back(LCellule);
    O = &LSelection;
    FTypeOrd = LPremiere.FDrawCell;
  }

  FVnGraphique->Series().Vider();
  FVnGraphique->DebutMiseAJour();
  // ConstruireHistogramme leaves the automatic range off, so it is turned on again for each build.
  FVnGraphique->GraphAxisOptions().SetAutoOrds(true);
  // An ordinate alone gives a cloud for a statistical kind and a histogram of texts for the
  // others. With both columns the cells are paired by index, so the sizes must match; if they
  // differ, or if only the abscissa has cells, no series is drawn.
  if (!O->empty() && A->empty()) {
    FVnGraphique->SurlignerSerieSurvolee = false;
    FVnGraphique->GraphAxisOptions().SetAbsLabelOnAbsLine(true);
    FVnGraphique->GraphBarSizes().SetMinMaxSize(FVnGraphique->ValeurSelonDPI(20), FVnGraphique->ValeurSelonDPI(100));
    if (EstTypeStatistique(FTypeOrd))
      ConstruireNuage(*O, LTitreOrd);
    else
      ConstruireHistogramme(*O, LTitreOrd);
  } else if (!O->empty() && A->size() == O->size())
    ConstruireCroisement(*O, *A, LTitreOrd, LTitreAbs);
  // The label backgrounds alternate, grey first. This comes after the series are built because the
  // cloud and the histogram replace the abscissae, which would lose the colours.
  bool LGris = true;
  for (TVnDrawGraphique::TAbscisse& LAbscisse : FVnGraphique->Abscisses()) {
    LAbscisse.AbsLblBrushColor = LGris ? 0xC0C0C0 : 0xFFFFFF;
    LGris = !LGris;
  }
  FVnGraphique->FinMiseAJour();
  FEnConstruction = false;
}

void TFormGenerationGraphiquePointHisto::ConstruireNuage(const std::vector<TypeInfosCell>& AOrd, const std::string& ATitre)
{
  // The number of series is the whole part of the square root of the cell count: 10 cells give 3.
  // AOrd must not be empty, since with no series the dealing below would index an empty vector.
  const int32_t n = static_cast<int32_t>(std::sqrt(static_cast<double>(AOrd.size())));
  // Each number read once: the comparisons of the sort only compare them.
  std::vector<std::pair<double, const TypeInfosCell*>> S;
  S.reserve(AOrd.size());
  for (const TypeInfosCell& LCellule : AOrd)
    S.emplace_back(NombreCellule(LCellule), &LCellule);
  // Equal numbers keep the order of the list.
  std::stable_sort(S.begin(), S.end(), [](const auto& L, const auto& R) { return L.first < R.first; });
  std::vector<TSerie*> LSeries;
  for (int32_t i = 1; i <= n; ++i) {
    TSerie* LSerie = FVnGraphique->CreerSerie(std::to_string(i), RougeSeries, skDots);
    LSerie->SerShowAverage = false;
    LSeries.push_back(LSerie);
  }
  // The sorted values are dealt to the series in turn. The values 1 to 10 over 3 series give the
  // first 1, 4, 7, 10, the second 2, 5, 8 and the third 3, 6, 9, so each abscissa gathers
  // neighbouring values. A cell that does not qualify is skipped without using up a turn.
  size_t k = 0;
  for (const auto& [LNombre, LCellule] : S) {
    if (!EstCelluleQualifiee(*LCellule))
      continue;
    if (k == LSeries.size())
      k = 0;
    TGraphValue* LValeur = LSeries[k]->AjouterValeurSimple("", LNombre);
    LValeur->ValHint = LCellule->ToString(iceCsv);
    ++k;
  }
  // The labels are multiples of the series count, 3, 6, 9 and so on for 3 series: the rank reached
  // at the end of each abscissa.
  std::vector<TVnDrawGraphique::TAbscisse>& LAbscisses = FVnGraphique->Abscisses();
  for (size_t i = 0; i < LAbscisses.size(); ++i)
    LAbscisses[i] = TVnDrawGraphique::TAbscisse::Default(std::to_string((i + 1) * static_cast<size_t>(n)));
  FVnGraphique->GraphStrings().SetTitle(Format(FicheCP_GraphiquePointHisto_RS_Nuage_S, {ATitre}));
}

void TFormGenerationGraphiquePointHisto::ConstruireHistogramme(const std::vector<TypeInfosCell>& AOrd, const std::string& ATitre)
{
  // Cells are counted by their text, and blank ones are left out: "A", "B", "A", "" give A 2 and B
  // 1, in that order.
  TCompteOrdonne<int32_t> LComptes;
  for (const TypeInfosCell& LCellule : AOrd)
    if (const std::string LTexte = LCellule.ToString(iceStat); !LTexte.empty())
      ++LComptes[LTexte];
  TSerie* LSerie = FVnGraphique->CreerSerie("", RougeSeries, skBars);
  for (const auto& [LTexte, LNombre] : LComptes.Entrees())
    LSerie->AjouterValeurSimple(LTexte, LNombre);
  for (TVnDrawGraphique::TAbscisse& LAbscisse : FVnGraphique->Abscisses())
    LAbscisse = TVnDrawGraphique::TAbscisse::Default("");
  TGraphAxisOptions& LAxes = FVnGraphique->GraphAxisOptions();
  LAxes.SetAbsLabelOnAbsLine(false);
  // The automatic range is computed once, then kept with a floor of 0.
  LAxes.SetAutoOrds(false);
  LAxes.SetAutoOrds(true);
  LAxes.SetAutoOrds(false);
  LAxes.SetMinOrd(0);
  FVnGraphique->GraphStrings().SetTitle(Format(FicheCP_GraphiquePointHisto_RS_Repartition_S, {ATitre}));
}

void TFormGenerationGraphiquePointHisto::ConstruireCroisement(const std::vector<TypeInfosCell>& AOrd,
                                                              const std::vector<TypeInfosCell>& AAbs, const std::string& ATitreOrd,
                                                              const std::string& ATitreAbs)
{
  FVnGraphique->SurlignerSerieSurvolee = true;
  // Adds up the ordinates that share an abscissa text, for pairs where both cells qualify: 10, 5
  // and 3 against "1", "2" and "1" give 13 for "1" and 5 for "2". AAbs is indexed by the positions
  // of AOrd, which relies on BuildChart having checked that the sizes are equal.
  TCompteOrdonne<double> LSommes;
  for (size_t i = 0; i < AOrd.size(); ++i)
    if (EstCelluleQualifiee(AOrd[i]) && EstCelluleQualifiee(AAbs[i]))
      LSommes[AAbs[i].ToString(iceStat)] += NombreCellule(AOrd[i]);
  // When no pair qualifies on both sides, the pairs of texts are counted instead.
  if (LSommes.Entrees().empty()) {
    // One series per abscissa text, with one bar per ordinate text met with it. "Oui", "Non",
    // "Oui" all against "A" give a series A with "A - Oui" at 2 and "A - Non" at 1.
    TCompteOrdonne<TCompteOrdonne<int32_t>> LPaires;
    for (size_t i = 0; i < AOrd.size(); ++i) {
      const std::string LOrd = AOrd[i].ToString(iceStat);
      const std::string LAbs = AAbs[i].ToString(iceStat);
      // A pair with a blank on either side is not counted.
      if (!LOrd.empty() && !LAbs.empty())
        ++LPaires[LAbs][LOrd];
    }
    for (const auto& [LAbs, LComptes] : LPaires.Entrees()) {
      auto* LSerie = new TSerie(true);
      // The count is read before the series is added, so the first takes the first colour; the
      // modulo starts the palette again when it runs out.
      LSerie->SerColor = StatsColors[static_cast<size_t>(FVnGraphique->Series().Count()) % StatsColors.size()];
      LSerie->SerKind = skBars;
      LSerie->SerName = LAbs;
      for (const auto& [LOrd, LNombre] : LComptes.Entrees())
        LSerie->AjouterValeurSimple(LAbs + " - " + LOrd, LNombre);
      FVnGraphique->AjouterSerie(LSerie);
    }
    FVnGraphique->GraphStrings().SetTitle(Format(FicheCP_GraphiquePointHisto_RS_RepartitionPar_SS, {ATitreOrd, ATitreAbs}));
    return;
  }
  auto* LSerie = new TSerie(std::make_shared<TValueComparer>(), true);
  LSerie->SerColor = RougeSeries;
  LSerie->SerKind = skBars;
  LSerie->SerShowAverage = true;
  FVnGraphique->AjouterSerie(LSerie);
  for (const auto& [LCle, LSomme] : LSommes.Entrees())
    LSerie->AjouterValeurSimple(LCle, LSomme);
  // Sorted once, after the last sum is in.
  LSerie->Trier();
  FVnGraphique->GraphStrings().SetTitle(Format(FicheCP_GraphiquePointHisto_RS_ValeursPar_SS, {ATitreOrd, ATitreAbs}));
}

void TFormGenerationGraphiquePointHisto::VnGraphiqueOrdTxtEvt(TObject*, double AValue, std::string& AText) { AText = ValueText(AValue); }

void TFormGenerationGraphiquePointHisto::VnGraphiqueTargetTextEvent(TObject*, int32_t, int32_t, double AAbs, double AOrd,
                                                                    std::string& AText)
{
  const std::vector<TVnDrawGraphique::TAbscisse>& LAbscisses = FVnGraphique->Abscisses();
  // The whole part of the abscissa is the index, so 2.7 points at the third label. The range is
  // tested on the double before the conversion, as converting a value outside the range of size_t
  // is undefined. Outside the labels the name is left blank.
  const double LIndice = std::trunc(AAbs);
  const std::string LLibelle =
    LIndice >= 0 && LIndice < static_cast<double>(LAbscisses.size()) ? LAbscisses[static_cast<size_t>(LIndice)].AbsText : std::string();
  AText = LLibelle + " - " + ValueText(AOrd);
}

void TFormGenerationGraphiquePointHisto::VnGraphiqueRecreateBuffer(TObject*)
{
  // The marks belong to one drawing of the buffer, so they are dropped even when nothing is marked
  // below.
  FMarques.clear();
  TSeries& LSeries = FVnGraphique->Series();
  const std::vector<TVnDrawGraphique::TAbscisse>& LAbscisses = FVnGraphique->Abscisses();
  // The clamp below needs at least one abscissa, and MarquerGroupe divides by the number of
  // series.
  if (LAbscisses.empty() || LSeries.Count() == 0)
    return;
  std::vector<TGraphValue*> LValeurs;
  for (TSerie* LSerie : LSeries) {
    // One series that is not made of dots is enough to leave the chart without marks.
    if (LSerie->SerKind != skDots)
      return;
    LValeurs.insert(LValeurs.end(), LSerie->begin(), LSerie->end());
  }
  TCanvas& LCanvas = FVnGraphique->CanvasCourant();
  // One text width serves for all the discs, taken from the number of series and widened by 4
  // pixels.
  const int32_t w = LCanvas.TextWidth(std::to_string(LSeries.Count())) + 4;
  const size_t LPremiere =
    static_cast<size_t>(std::clamp<int32_t>(FVnGraphique->PremiereAbscisseVisible, 0, static_cast<int32_t>(LAbscisses.size()) - 1));
  // Half the width of the first visible abscissa, from which MarquerGroupe limits the size of a
  // disc.
  const int32_t LDemi = (LAbscisses[LPremiere].AbsDomain.X2 - LAbscisses[LPremiere].AbsDomain.X1) / 2;
  // Sorted from left to right, then top to bottom, so that one pass can gather the overlapping
  // dots.
  std::stable_sort(LValeurs.begin(), LValeurs.end(), [](const TGraphValue* L, const TGraphValue* R) {
    return L->ValRect.Left != R->ValRect.Left ? L->ValRect.Left < R->ValRect.Left : L->ValRect.Top < R->ValRect.Top;
  });
  const auto Chevauche = [](const TRect& L, const TRect& R) {
    // The comparisons are strict: rectangles that merely share an edge do not overlap.
    return L.Left < R.Right && R.Left < L.Right && L.Top < R.Bottom && R.Top < L.Bottom;
  };
  // The group's rectangle grows to enclose each dot that overlaps it. At the same height, dots
  // spanning 0 to 4, 3 to 7 and 6 to 10 form one group of three: the last misses the first but
  // meets the 0 to 7 already enclosed. The first dot that misses the rectangle closes the group
  // and starts the next; a dot left alone gets no disc.
  TRect LGroupe = LValeurs.front()->ValRect;
  int32_t LNombre = 1;
  for (size_t i = 1; i < LValeurs.size(); ++i) {
    const TRect& R = LValeurs[i]->ValRect;
    if (Chevauche(LGroupe, R)) {
      LGroupe = TRect{std::min(LGroupe.Left, R.Left), std::min(LGroupe.Top, R.Top), std::max(LGroupe.Right, R.Right),
                      std::max(LGroupe.Bottom, R.Bottom)};
      ++LNombre;
      continue;
    }
    if (LNombre > 1)
      MarquerGroupe(LGroupe, LNombre, w, LDemi);
    LGroupe = R;
    LNombre = 1;
  }
  // The loop closes a group only on meeting the next one, so the last is closed here.
  if (LNombre > 1)
    MarquerGroupe(LGroupe, LNombre, w, LDemi);
}

void TFormGenerationGraphiquePointHisto::MarquerGroupe(const TRect& ARect, int32_t ANombre, int32_t ALargeurTexte, int32_t ADemi)
{
  TSeries& LSeries = FVnGraphique->Series();
  // The disc's radius grows with the number of dots but is held to a share of the half abscissa.
  // For 3 dots of size 4, a half width of 30 and 10 series, it is the smaller of 12 and 9, so 9.
  // Multiplying before the integer division keeps the precision: with a half width of 25 it gives
  // 7, where dividing first would give 6.
  const int32_t s = std::min(ANombre * FVnGraphique->GraphDrawOptions().DotSize(), ANombre * ADemi / LSeries.Count());
  const TPoint C{(ARect.Left + ARect.Right) / 2, (ARect.Top + ARect.Bottom) / 2};
  TCanvas& LCanvas = FVnGraphique->CanvasCourant();
  LCanvas.Brush().SetColor(LSeries[LSeries.Count() - 1]->SerColor);
  LCanvas.Brush().SetStyle(bsSolid);
  // No pen while the disc is filled, so it has no outline; the solid pen is put back afterwards.
  LCanvas.Pen().SetStyle(psClear);
  const TRect LDisque{C.X - s, C.Y - s, C.X + s, C.Y + s};
  FVnGraphique->DessinerEllipse(LDisque, 0, HachureSolide);
  LCanvas.Pen().SetStyle(psSolid);
  // The text area is at least as wide as the disc and wider when the number needs it. It is then
  // raised by a quarter of its half height: with t at 9 it runs from 11 above the centre to 7
  // below, still 18 high.
  const int32_t t = std::max(ALargeurTexte / 2, s);
  const TRect LTexte{C.X - t, C.Y - t - t / 4, C.X + t, C.Y + t - t / 4};
  // A clear brush lets the disc show behind the number.
  LCanvas.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(LCanvas, LTexte, std::to_string(ANombre), atCentre, {}, clNone);
  FMarques.push_back({LDisque, ANombre});
}
