/*
 * Builds a statistics page that draws one column's grouped values as a pie and lists the texts
 * behind a clicked slice with their counts. The cells, the groups and the cell positions of each
 * group belong to the data source and are reached through pointers fetched once while the form is
 * built. A chosen column is copied into the shared cells and announced to the source before the
 * pie is drawn from the groups. A click then follows the slice's name to its cell positions,
 * counts the texts and fills the table shown by the value list. A second column can supply the
 * listed texts, matched by row.
 */
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationStatistiquesListe.h"

#include <algorithm>
#include <unordered_map>

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnSplitter.h"
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Unscaled width shared by both combo boxes; AdapterAuDPI is applied where it is used.
constexpr int32_t LargeurCombo = 140;

// The two columns of the value list: the text, then its count.
class TInfoColonneValeur : public TInfoColonne
{
  VN_CLASSE(TInfoColonneValeur, TInfoColonne)
public:
  // The same class serves both columns: ANombre picks the internal name here, and in GetInfosCell
  // the field shown and its alignment.
  TInfoColonneValeur(TXiValeursCamembert* ATable, bool ANombre, const std::string& ATitre, int32_t ALargeur)
      : FTable(ATable), FNombre(ANombre)
  {
    CreateTitre(ANombre ? "Occurence" : "Libelle", ATitre, ATitre, ALargeur, "", true, nullptr);
  }
  // Returns false and leaves AInfosCell untouched when the table has no row for ANumero.
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState&, TypeInfosCell& AInfosCell) override
  {
    TLigneValeurCamembert L;
    if (!FTable->Lire(ANumero, L))
      return false;
    AInfosCell.CreateStd(FNombre ? std::to_string(L.Nombre) : L.Libelle, FNombre ? taRightJustify : taLeftJustify, "");
    return true;
  }

private:
  TXiValeursCamembert* FTable;  // weak: the form's
  bool FNombre;
};

// Folds only A to Z. Bytes of accented letters pass unchanged, so two texts that differ by the
// case of an accented letter stay distinct in the ordering.
char MinusculeAscii(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }
}  // namespace

// Larger counts come first, and equal counts fall back to the text without regard to ASCII case:
// ("b", 3), ("A", 3), ("c", 5) become c, A, b. "Abc" and "abc" with the same count are equivalent
// here, so their final order depends on the sort being stable.
bool AvantDansListeValeurs(const std::pair<std::string, int32_t>& A, const std::pair<std::string, int32_t>& B)
{
  if (A.second != B.second)
    return A.second > B.second;
  // Compared as unsigned bytes; where char is signed, bytes above 127 would otherwise be negative
  // and sort before the ASCII letters.
  return std::lexicographical_compare(A.first.begin(), A.first.end(), B.first.begin(), B.first.end(), [](char X, char Y) {
    return static_cast<unsigned char>(MinusculeAscii(X)) < static_cast<unsigned char>(MinusculeAscii(Y));
  });
}

// FGardeTable holds an interface reference on the table for the life of the form, because the list
// columns keep only a plain pointer to it.
TFormGenerationStatistiquesListe::TFormGenerationStatistiquesListe(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource)
    : TVnSkinForm(AOwner, 1), FSource(ASource)
{
  FTableValeurs = Creer<TXiValeursCamembert>();
  FGardeTable = IPtr<IAvecConteneur>(FTableValeurs);
}

TFormGenerationStatistiquesListe::~TFormGenerationStatistiquesListe() = default;

void TFormGenerationStatistiquesListe::ConstruireFiche()
{
  SetName("FormGenerationStatistiquesListe");
  SetCaption(FicheCP_StatistiquesListe_RS_Caption.Texte());
  SetBorderStyle(bsNone);
  if (IPtr<IDataAccess> LAcces; Supports(FSource, LAcces)) {
    FCells = LAcces->GetCells();
    FGroupCells = LAcces->GetGroupCells();
    FGroupes = LAcces->GetGroupedValues();
  }
  // Has to run before the rest of the form is built: the pie is given FPieLegend below, and the
  // end of this method fills FCBCaptions, both created there.
  ConstruireDroite();
  FVnSplitterGraph = Creer<TVnSplitter>(this);
  FVnSplitterGraph->SetName("VnSplitterGraph");
  FVnSplitterGraph->SetAlign(alRight);
  FVnSplitterGraph->SetWidth(AdapterAuDPI(8));
  FVnSplitterGraph->SetParent(this);

  FPanelLeft = Creer<TVnSkinPanel>(this);
  FPanelLeft->SetName("PanelLeft");
  FPanelLeft->SetAlign(alClient);
  FPanelLeft->SetParent(this);
  FPanelTitreLeft = Creer<TVnPanelTitre>(this);
  FPanelTitreLeft->SetName("PanelTitreLeft");
  FPanelTitreLeft->SetAlign(alTop);
  FPanelTitreLeft->SetHeight(AdapterAuDPI(26));
  FPanelTitreLeft->SetCaption(FicheCP_StatistiquesListe_RS_DonneesARepartir.Texte());
  FPanelTitreLeft->SetParent(FPanelLeft);
  FCBColonnes = Creer<TVnComboBox>(this);
  FCBColonnes->SetName("CBColonnes");
  FCBColonnes->SetStyle(csDropDownList);
  FCBColonnes->SetWidth(AdapterAuDPI(LargeurCombo));
  FCBColonnes->OnChange = TNotifyEvent(this, &TFormGenerationStatistiquesListe::CBColonnesChange);
  FPanelTitreLeft->AjouterControle(FCBColonnes, 0, 5);
  FPanelTitreLeft->AjouterSeparateur(0);

  FPieGraph = Creer<TVnPieGraph>(this);
  FPieGraph->SetName("PieGraph");
  FPieGraph->SetAlign(alClient);
  // The font is changed on a local copy, so it must be set back for the pie to use it.
  TFont LPolice = FPieGraph->GetFont();
  LPolice.SetName(NomPoliceGlyvo);
  FPieGraph->SetFont(LPolice);
  FPieGraph->TitleFontSize = 11;
  FPieGraph->OnValueClick = TVnPieGraph::TValueClickEvent(this, &TFormGenerationStatistiquesListe::PieGraphValueClick);
  FPieGraph->SetLegend(FPieLegend);
  FPieGraph->SetParent(FPanelLeft);

  std::string LTri1;
  std::string LTri2;
  if (FSource)
    FColonnes = FSource->GetColumns(LTri1, LTri2);
  // Without columns there is nothing to choose: the pie is hidden, the box disabled, and
  // FCBCaptions stays without items. FPieGraph exists by now, so HasData and ResetPie can still
  // use it.
  if (FColonnes.empty()) {
    FPieGraph->SetVisible(false);
    FCBColonnes->SetEnabled(false);
    return;
  }
  int LIndice = 0;
  for (size_t i = 0; i < FColonnes.size(); ++i) {
    const std::string& LTitre = FColonnes[i]->TitreLong;
    // A column without a title is shown by its position counted from 1, the third one as "3".
    // Adding an item even then keeps item i equal to FColonnes[i], which ColonneAffichee relies
    // on.
    FCBColonnes->AddItem(LTitre.empty() ? std::to_string(i + 1) : LTitre);
    // The box starts on the column whose Nom equals LTri1; without a match it starts on the first
    // one.
    if (FColonnes[i]->Nom == LTri1)
      LIndice = static_cast<int>(i);
  }
  FCBColonnes->SetItemIndex(LIndice);
  // The extra leading item shifts this box by one against FColonnes: index 0 means the source data
  // themselves, index 3 means FColonnes[2]. CBCaptionsChange undoes the shift.
  std::vector<std::string> LLibelles{FicheCP_StatistiquesListe_RS_DonneesSources.Texte()};
  LLibelles.insert(LLibelles.end(), FCBColonnes->GetItems().begin(), FCBColonnes->GetItems().end());
  FCBCaptions->SetItems(LLibelles);
  FCBCaptions->SetItemIndex(0);
}

// Runs before FColonnes is read, so FCBCaptions is created empty here and filled by
// ConstruireFiche.
void TFormGenerationStatistiquesListe::ConstruireDroite()
{
  FPanelRight = Creer<TVnSkinPanel>(this);
  FPanelRight->SetName("PanelRight");
  FPanelRight->SetAlign(alRight);
  FPanelRight->SetWidth(AdapterAuDPI(296));
  FPanelRight->SetParent(this);
  FPanelTitreRight = Creer<TVnPanelTitre>(this);
  FPanelTitreRight->SetName("PanelTitreRight");
  FPanelTitreRight->SetAlign(alTop);
  FPanelTitreRight->SetHeight(AdapterAuDPI(26));
  FPanelTitreRight->SetCaption(FicheCP_StatistiquesListe_RS_AfficherLibelles.Texte());
  FPanelTitreRight->SetParent(FPanelRight);
  FCBCaptions = Creer<TVnComboBox>(this);
  FCBCaptions->SetName("CBCaptions");
  FCBCaptions->SetStyle(csDropDownList);
  FCBCaptions->SetWidth(AdapterAuDPI(LargeurCombo));
  FCBCaptions->OnChange = TNotifyEvent(this, &TFormGenerationStatistiquesListe::CBCaptionsChange);
  FPanelTitreRight->AjouterControle(FCBCaptions, 0, 5);

  FSBLegend = Creer<TVnScrollBox>(this);
  FSBLegend->SetName("SBLegend");
  FSBLegend->SetAlign(alBottom);
  FSBLegend->SetHeight(AdapterAuDPI(189));
  FSBLegend->HorzScrollBar().Visible = false;
  FSBLegend->VertScrollBar().Visible = false;
  // Both scroll bars are hidden, so wheel scrolling is what gives access to a legend taller than
  // its box.
  FSBLegend->SetDefilementMolette(true);
  FSBLegend->SetParent(FPanelRight);
  FPieLegend = Creer<TVnPieLegend>(this);
  FPieLegend->SetName("PieLegend");
  FPieLegend->SetAlign(alTop);
  FPieLegend->SetParent(FSBLegend);
  FVnSplitterRight = Creer<TVnSplitter>(this);
  FVnSplitterRight->SetName("VnSplitterRight");
  FVnSplitterRight->SetAlign(alBottom);
  FVnSplitterRight->SetHeight(AdapterAuDPI(8));
  FVnSplitterRight->SetParent(FPanelRight);

  FLblValues = Creer<TVnLabel>(this);
  FLblValues->SetName("LblValues");
  FLblValues->SetAlign(alTop);
  FLblValues->SetAutoSize(false);
  FLblValues->SetHeight(AdapterAuDPI(23));
  FLblValues->SetAlignment(taCenter);
  FLblValues->SetLblStyle(LMainInformation);
  FLblValues->SetCaption("");
  FLblValues->SetParent(FPanelRight);
  // The same 26 units as the title panel's height, which places the label beneath it among the
  // top-aligned controls.
  FLblValues->SetTop(AdapterAuDPI(26));

  FValueList = Creer<TVnSkinListe>(this);
  FValueList->SetName("ValueList");
  FValueList->SetAlign(alClient);
  FValueList->SetParent(FPanelRight);
  FValueList->SetKltOptions(TKltOptions{});
  FValueList->SetAvecBoutonExportCSV(false);
  FValueList->SetScrollBars(ssVertical);
  FValueList->LibelleExtraction()->SetVisible(false);
  FValueList->LibelleSelection()->SetVisible(false);
  (void)FValueList->AjouterColonne(Creer<TInfoColonneValeur>(FTableValeurs, false, FicheCP_StatistiquesListe_RS_Libelle.Texte(), 200));
  (void)FValueList->AjouterColonne(Creer<TInfoColonneValeur>(FTableValeurs, true, FicheCP_StatistiquesListe_RS_Occurence.Texte(), 90));
  FValueList->SetInterfaceurListe(FTableValeurs->Interfaceur());
}

// Shares the height below the values label between the list and the legend. The list is promised
// its ideal height, but at most half of the place; the legend gets the rest, up to its own height.
// With a place of 400 and a legend of 250, an ideal list height of 300 keeps 200 and the legend
// box gets 200; an ideal height of 120 leaves 280, so the legend gets its full 250.
void TFormGenerationStatistiquesListe::DoPostResize()
{
  TVnSkinForm::DoPostResize();
  const int32_t LPlace = FPanelRight->GetHeight() - FValueList->GetTop() - FVnSplitterRight->GetHeight();
  const int32_t LGardee = std::min(LPlace / 2, FValueList->HauteurIdeale());
  // When both already fit, the current split is left alone, including one set with the splitter.
  // The outer max keeps the height from going negative in a very small window.
  if (FSBLegend->GetHeight() < FPieLegend->GetHeight() || FValueList->GetHeight() < FValueList->HauteurIdeale())
    FSBLegend->SetHeight(std::max(0, std::min(LPlace - LGardee, FPieLegend->GetHeight())));
}

// Maps the box's item to its column. No selection (-1) or an index past the end gives nullptr.
TAbstractInfoColonneBase* TFormGenerationStatistiquesListe::ColonneAffichee() const
{
  const int L = FCBColonnes->GetItemIndex();
  return L >= 0 && static_cast<size_t>(L) < FColonnes.size() ? FColonnes[static_cast<size_t>(L)] : nullptr;
}

// Takes the column from the list's own selection and draws from the cells and groups already held
// by the source. ReadChosenColumn, in contrast, replaces the cells with those of the column picked
// in the box.
void TFormGenerationStatistiquesListe::Refresh()
{
  ResetPie();
  if (!FCells)
    return;
  FColonneSource = nullptr;
  for (TAbstractInfoColonneBase* LColonne : FColonnes) {
    if (!LColonne->Selected)
      continue;
    // A second selected column cancels the first and ends the search, so a third one cannot be
    // taken by mistake as the only one.
    if (FColonneSource) {
      // Exactly one selected column is needed.
      FColonneSource = nullptr;
      break;
    }
    FColonneSource = LColonne;
  }
  const auto LIt = std::find(FColonnes.begin(), FColonnes.end(), FColonneSource);
  // LIt is used only when a column was found, and that column came from FColonnes, so the position
  // is valid. With none or several selected the box shows no item.
  FCBColonnes->SetItemIndex(FColonneSource ? static_cast<int>(LIt - FColonnes.begin()) : -1);
  SyncListColumns();
  BuildPie();
}

void TFormGenerationStatistiquesListe::Clear()
{
  ResetPie();
  if (FSource)
    FSource->ClearCells();
  // The cells stored with both columns are emptied too, since the combo handlers copy from them.
  // Either pointer may be null, and both may name the same column, which is then simply cleared
  // twice.
  for (TAbstractInfoColonneBase* LColonne : {FColonneSource, FColonneLibelles})
    if (LColonne && LColonne->FStatInfosCell)
      LColonne->FStatInfosCell->clear();
}

bool TFormGenerationStatistiquesListe::HasData() { return FPieGraph->Serie().Count() > 0; }

// Cells without a single source column, as after a Refresh with none or several columns selected.
// BuildPie uses this to choose the caption.
bool TFormGenerationStatistiquesListe::HasCustomSelection() const { return FCells && !FCells->empty() && !FColonneSource; }

void TFormGenerationStatistiquesListe::ViderValeurs()
{
  FTableValeurs->Vider();
  FTableValeurs->RafraichirClassementAffichage();
}

// Empties only what is displayed. The source's cells and groups stay, which lets BuildPie call
// this first and then draw from them.
void TFormGenerationStatistiquesListe::ResetPie()
{
  ViderValeurs();
  FPieGraph->Serie().Vider();
  FPieGraph->SetCaption("");
}

// Without a label column the source column is passed in both roles.
void TFormGenerationStatistiquesListe::SyncListColumns()
{
  if (FSource)
    FSource->SelectColumn(FColonneSource, FColonneLibelles ? FColonneLibelles : FColonneSource);
}

// FCells points to the source's own vector, so clearing and assigning it changes the source's
// data. It is emptied first, so that a column that cannot be prepared leaves no cells of the
// previous one. The source is told of the selection only once the new cells are in place.
void TFormGenerationStatistiquesListe::ReadChosenColumn()
{
  if (FCells)
    FCells->clear();
  FColonneSource = ColonneAffichee();
  if (!FColonneSource) {
    // The label column is still passed on, so its selection survives the absence of a source
    // column.
    FSource->SelectColumn(nullptr, FColonneLibelles);
    return;
  }
  if (FSource->PrepareColumn(FColonneSource) && FCells && FColonneSource->FStatInfosCell)
    *FCells = *FColonneSource->FStatInfosCell;
  SyncListColumns();
}

void TFormGenerationStatistiquesListe::BuildPie()
{
  // A call that comes back in while the pie is being filled returns at once instead of emptying
  // the half-built series.
  if (FEnConstruction)
    return;
  ResetPie();
  FEnConstruction = true;
  if (FColonneSource)
    FPieGraph->SetCaption(FColonneSource->TitreLong);
  else
    FPieGraph->SetCaption(HasCustomSelection() ? FicheCP_StatistiquesListe_RS_SelectionPerso.Texte() : std::string());
  const int32_t LNombre = FGroupes ? static_cast<int32_t>(FGroupes->size()) : 0;
  FPieLegend->SetCaption(Format(FicheCP_StatistiquesListe_RS_Series_D, {LNombre}));
  FPieGraph->DebutMiseAJour();
  try {
    if (FGroupes)
      for (const TGroupedValues& LGroupe : *FGroupes)
        FPieGraph->Serie().AjouterValeurCouleur(LGroupe.FCaption, LGroupe.FValue, LGroupe.FColor);
  } catch (...) {
    // The flag must be cleared on failure as well, or later calls would return without drawing;
    // the update opened above is also closed before the exception goes on.
    FEnConstruction = false;
    FPieGraph->FinMiseAJour();
    throw;
  }
  FEnConstruction = false;
  FPieGraph->FinMiseAJour();
  // The legend box takes the legend's height up to half the panel: in a panel of 600, a legend of
  // 180 gets 180 and one of 450 gets 300.
  FSBLegend->SetHeight(std::min(FPanelRight->GetHeight() / 2, FPieLegend->GetHeight()));
}

void TFormGenerationStatistiquesListe::CBColonnesChange(TObject*)
{
  ReadChosenColumn();
  BuildPie();
  // BuildPie may return early while a construction is running, so the list is emptied here in any
  // case; its rows belong to a slice of the previous column.
  ViderValeurs();
  FLblValues->SetCaption("");
}

void TFormGenerationStatistiquesListe::CBCaptionsChange(TObject*)
{
  // Emptied before the new column is read, so that a column that cannot be prepared does not leave
  // the former labels in use.
  FCellulesLibelles.clear();
  const int LIndice = FCBCaptions->GetItemIndex();
  if (LIndice < 0) {
    FColonneLibelles = nullptr;
    return;
  }
  FColonneLibelles =
    LIndice == 0 || static_cast<size_t>(LIndice) > FColonnes.size() ? nullptr : FColonnes[static_cast<size_t>(LIndice - 1)];
  if (FColonneLibelles && FSource->PrepareColumn(FColonneLibelles) && FColonneLibelles->FStatInfosCell)
    FCellulesLibelles = *FColonneLibelles->FStatInfosCell;
  SyncListColumns();
  // Comes after FCellulesLibelles is filled, because the listed texts of the selected slice depend
  // on it.
  FPieGraph->SelectValue(FPieGraph->SelectedValue(), true);
}

// Rebuilds the value list for the clicked slice. The slice's ValName is the key into FGroupCells,
// so the names given to the pie must match those keys; an unknown name gives an empty list. A null
// value, or a source without cells or groups of cells, also ends with an empty list.
void TFormGenerationStatistiquesListe::PieGraphValueClick(TObject*, TGraphValue* AValue, int32_t, int32_t)
{
  FPieGraph->ClearSelection();
  FPieGraph->SelectValue(AValue, false);
  FTableValeurs->Vider();
  if (!AValue || !FGroupCells || !FCells) {
    FTableValeurs->RafraichirClassementAffichage();
    return;
  }
  // LComptes keeps the texts in order of first appearance and LIndices gives each text's place in
  // it: "A", "B", "A" yields (A, 2), (B, 1).
  std::vector<std::pair<std::string, int32_t>> LComptes;
  std::unordered_map<std::string, size_t> LIndices;
  const bool LAvecLibelles = FCBCaptions->GetItemIndex() > 0;
  if (const auto LGroupe = FGroupCells->find(AValue->ValName); LGroupe != FGroupCells->end())
    for (int32_t p : LGroupe->second) {
      // The positions come from the group and index another vector, so those outside the current
      // cells are skipped.
      if (p < 0 || static_cast<size_t>(p) >= FCells->size())
        continue;
      const TypeInfosCell& LCellule = (*FCells)[static_cast<size_t>(p)];
      std::string LTexte = LCellule.ToString(iceStat);
      if (LAvecLibelles) {
        // The label is the first cell on the same row, FCellPos.Y. A missing row or an empty label
        // keeps the cell's own text. The search is linear for each cell of the slice: 1000 cells
        // against 10000 labels can take ten million comparisons.
        const auto LLibelle = std::find_if(FCellulesLibelles.begin(), FCellulesLibelles.end(),
                                           [&](const TypeInfosCell& C) { return C.FCellPos.Y == LCellule.FCellPos.Y; });
        if (LLibelle != FCellulesLibelles.end())
          if (std::string L = LLibelle->ToString(iceStat); !L.empty())
            LTexte = std::move(L);
      }
      // The size before insertion is the index the new entry will get. For a text already known,
      // emplace keeps the old index and only the count grows.
      const auto [LIt, LNouveau] = LIndices.emplace(LTexte, LComptes.size());
      if (LNouveau)
        LComptes.emplace_back(LTexte, 0);
      ++LComptes[LIt->second].second;
    }
  // Stability keeps texts that differ only in ASCII case, with equal counts, in order of first
  // appearance.
  std::stable_sort(LComptes.begin(), LComptes.end(), AvantDansListeValeurs);
  uint32_t LRang = 0;
  // Rows are numbered from 1 in sorted order, so the rank carries the order into the table.
  for (const auto& [LTexte, LNombre] : LComptes)
    (void)FTableValeurs->Ajouter(TLigneValeurCamembert{++LRang, true, LTexte, LNombre});
  FTableValeurs->Retrier();
  FTableValeurs->RafraichirClassementAffichage();
  FLblValues->SetCaption(
    Format(FicheCP_StatistiquesListe_RS_ValeursDe_S, {FPieGraph->SelectedValue() ? FPieGraph->SelectedValue()->ValName : std::string()}));
}

// Returns copies of the table's rows as text and count; changing the result does not touch the
// list.
std::vector<std::pair<std::string, int32_t>> TFormGenerationStatistiquesListe::Valeurs()
{
  std::vector<std::pair<std::string, int32_t>> L;
  std::vector<TLigneValeurCamembert> LLignes;
  for (uint32_t n = 1; n <= FTableValeurs->GetNombreLignes() + 1000u && static_cast<int32_t>(L.size()) < FTableValeurs->GetNombreLignes();
       ++n)
    if (TLigneValeurCamembert LLigne; FTableValeurs->Lire(n, LLigne))
      LLignes.push_back(LLigne);
  // Orders the rows by ValeurTri instead of by the row numbers under which they were read.
  std::sort(LLignes.begin(), LLignes.end(), [](const auto& A, const auto& B) { return A.ValeurTri < B.ValeurTri; });
  for (const auto& LLigne : LLignes)
    L.emplace_back(LLigne.Libelle, LLigne.Nombre);
  return L;
}
