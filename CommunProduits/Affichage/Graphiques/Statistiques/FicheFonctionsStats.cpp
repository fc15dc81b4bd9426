/*
 * Turns the statistics gathered by the source list into a grid of results. Refresh rebuilds the
 * columns first, then the rows, because AjouterBlocs computes results for the columns then
 * standing in the grid, and sizes the page last. The results of a level block sit in one map keyed
 * by kind and source column; the group row owns it and the detail rows reach it through their
 * group's number. TInfoColStat reads that map to fill a cell, and the selection handler reads it
 * to find which source cells to mark.
 */
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheFonctionsStats.h"

#include <algorithm>
#include <set>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int32_t LargeurColonneStat = 150;
constexpr int32_t LignesVisiblesMax = 10;

std::string NomFonction(TFuncType AType)
{
  switch (AType) {
    case ftMin: return FicheCP_FonctionsStats_RS_Min.Texte();
    case ftMax: return FicheCP_FonctionsStats_RS_Max.Texte();
    case ftSum: return FicheCP_FonctionsStats_RS_Somme.Texte();
    case ftAvg: return FicheCP_FonctionsStats_RS_Moyenne.Texte();
    case ftCnt: return FicheCP_FonctionsStats_RS_Occurence.Texte();
  }
  return {};
}

// The results of a detail row are its group row's; a group row holds its own.
TResultatsFonctions* ResultatsDeLigne(TXiLignesAffichage* ALignes, const TLigneAffichage& ALigne)
{
  if (ALigne.FNumeroPere == 0)
    return ALigne.FFuncResults;
  // Null when no row has the group's number, so callers test the pointer before looking anything
  // up.
  TLigneAffichage* LPere = nullptr;
  return ALignes->TrouverArticle(ALigne.FNumeroPere, LPere) ? LPere->FFuncResults : nullptr;
}
}  // namespace

std::string TitreTypeStatistique(TypeDrawCell AType)
{
  switch (AType) {
    case dwDefault: return FicheCP_FonctionsStats_RS_Fonctions.Texte();
    case dwNombre: return FicheCP_FonctionsStats_RS_Nombre.Texte();
    case dwDate: return FicheCP_FonctionsStats_RS_Date.Texte();
    case dwTime: return FicheCP_FonctionsStats_RS_Heures.Texte();
    case dwDuree: return FicheCP_FonctionsStats_RS_VolumeHoraire.Texte();
    case dwValTexte: return FicheCP_FonctionsStats_RS_Valeur.Texte();
    default: return {};
  }
}

std::string LibelleNiveau(const std::vector<std::string>& ALibelles, size_t APosition)
{
  if (APosition < ALibelles.size())
    return ALibelles[APosition];
  return Format(FicheCP_FonctionsStats_RS_Niveau_D, {static_cast<int32_t>(APosition + 1)});
}

// ---- TXiLignesAffichage ----------------------------------------------------------------------

TXiLignesAffichage::~TXiLignesAffichage()
{
  // Only group rows delete the map. Their five detail rows hold copies of the same pointer, so
  // deleting it for them too would free it six times.
  for (auto it = Iterateur(); it.Suivant();)
    if (it.Courant->FCumul)
      delete it.Courant->FFuncResults;
}

int32_t TXiLignesAffichage::ComparerLignesT(const TLigneAffichage& A, const TLigneAffichage& B)
{
  // A group row and its Min row compare equal: they share the rank, and a group row keeps the
  // default ftMin.
  if (A.FRangAffiche != B.FRangAffiche)
    return A.FRangAffiche < B.FRangAffiche ? -1 : 1;
  if (A.FFuncType != B.FFuncType)
    return A.FFuncType < B.FFuncType ? -1 : 1;
  return 0;
}

bool TXiLignesAffichage::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  // An unknown number or a detail row gives false and leaves AInfo untouched.
  TLigneAffichage* LLigne = nullptr;
  if (!TrouverArticle(ANumero, LLigne) || !LLigne->FCumul)
    return false;
  AInfo = TypeInfoCumul{};
  AInfo.CreateLigneSeule(LLigne->FEstDeploye, dcLigne);
  AInfo.Texte = LLigne->FLevelString;
  return true;
}

void TXiLignesAffichage::Vider()
{
  // The maps are freed before the base call drops the rows, which hold the pointers to them.
  for (auto it = Iterateur(); it.Suivant();)
    if (it.Courant->FCumul)
      delete it.Courant->FFuncResults;
  TXiTableAffListe<TLigneAffichage>::Vider();
}

// ---- TInfoColStat ----------------------------------------------------------------------------

TInfoColStat::TInfoColStat(TypeDrawCell AType, TFormFonctionsStats* AForm, int32_t AIndexOrigine)
    : FType(AType), FForm(AForm), FIndexColOrigine(AIndexOrigine)
{
  // The name is the number of columns already in the grid: "0" for the first, "1" for the next. A
  // column must therefore be added before the next one is created, or both would carry the same
  // name and DeclarerGroupeColonnes could not tell them apart.
  CreateNom(std::to_string(AForm->ListeFunc()->Grille()->NombreColonnes()), LargeurColonneStat, "");
  TitreLong = TitreTypeStatistique(AType);
  NombreMinChar = 12;
  NombreMaxChar = 20;
}

bool TInfoColStat::GetInfosCell(uint32_t ANumero, TListKltDrawState&, TypeInfosCell& AInfosCell)
{
  TXiLignesAffichage* LLignes = FForm->Lignes();
  TLigneAffichage* LLigne = nullptr;
  if (!LLignes->TrouverArticle(ANumero, LLigne))
    return false;
  if (FType == dwDefault) {
    AInfosCell.CreateStd(NomFonction(LLigne->FFuncType), taLeftJustify, "");
    return true;
  }
  // A group row gives its rank as text and spans the full column count, so the columns of results
  // apply to detail rows only.
  if (LLigne->FCumul) {
    AInfosCell.CreateStd(std::to_string(LLigne->FRangAffiche), taLeftJustify, "");
    AInfosCell.ColSpan = FForm->ListeFunc()->Grille()->ColCount();
    return true;
  }
  TResultatsFonctions* LResultats = ResultatsDeLigne(LLignes, *LLigne);
  if (!LResultats)
    return true;
  // A kind and source column without a result for this level leaves the cell as it came, and the
  // call still succeeds.
  const auto LIt = LResultats->find({FType, FIndexColOrigine});
  if (LIt == LResultats->end())
    return true;
  AInfosCell = LIt->second[LLigne->FFuncType];
  // The combined column keeps only the text of its result. The text is taken before the cell is
  // reset, since the reset wipes the value it is made from; the new cell is then right-aligned
  // with the look of an average.
  if (FIndexColOrigine < 0) {
    const std::string LTexte = AInfosCell.ToString(iceStat);
    AInfosCell = TypeInfosCell{};
    AInfosCell.CreateStd(LTexte, taRightJustify, "");
    AInfosCell.AppliquerLookTotal(tsAverage);
  }
  return true;
}

// ---- TFormFonctionsStats ---------------------------------------------------------------------

TFormFonctionsStats::TFormFonctionsStats(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource)
    : TVnSkinForm(AOwner, 1), FSource(ASource)
{
  FLignes = Creer<TXiLignesAffichage>();
  FGardeLignes = IPtr<IAvecConteneur>(FLignes);
}

TFormFonctionsStats::~TFormFonctionsStats() = default;

void TFormFonctionsStats::BeforeDestruction()
{
  // The grid goes with the form's components: it lets the rows go first.
  if (FListeFunc)
    FListeFunc->SetInterfaceurListe(nullptr);
  FLignes->Vider();
  TVnSkinForm::BeforeDestruction();
}

void TFormFonctionsStats::ConstruireFiche()
{
  SetName("FormFonctionsStats");
  SetCaption(FicheCP_FonctionsStats_RS_Caption.Texte());
  SetBorderStyle(bsNone);
  // A source without IDataAccess leaves both pointers null, and Refresh then builds the column of
  // function names alone.
  if (IPtr<IDataAccess> LAcces; Supports(FSource, LAcces)) {
    FStatsData = LAcces->GetStatsData();
    FCells = LAcces->GetCells();
  }
  FPanelTitre = Creer<TVnPanelTitre>(this);
  FPanelTitre->SetName("PanelTitre");
  FPanelTitre->SetAlign(alTop);
  FPanelTitre->SetHeight(AdapterAuDPI(26));
  FPanelTitre->SetCaption("");
  FPanelTitre->SetBouton(btAide, true);
  FPanelTitre->SetParent(this);
  FCBSepLvl = Creer<TVnCheckBox>(this);
  FCBSepLvl->SetName("CBSepLvl");
  FCBSepLvl->SetCaption(FicheCP_FonctionsStats_RS_DetaillerParNiveau.Texte());
  FCBSepLvl->SetAutoSize(true);
  FCBSepLvl->OnClick = TNotifyEvent(this, &TFormFonctionsStats::CBSepColClick);
  FPanelTitre->AjouterControle(FCBSepLvl, 0, 5);
  FPanelTitre->SetVisible(false);

  FListeFunc = Creer<TVnSkinListe>(this);
  FListeFunc->SetName("ListeFunc");
  FListeFunc->SetAlign(alClient);
  FListeFunc->SetParent(this);
  FListeFunc->Grille()->SetOptions(OptionsListeParDefaut + TListOptions{goRangeSelect, goCellSelect});
  FListeFunc->SetKltOptions(TKltOptions{AvecMultiSelec, AvecSelectionFixedCol});
  FListeFunc->SetShowHintTitre(true);
  FListeFunc->Grille()->SetFusionCellules(true);
  FListeFunc->SurSelection = TNotifyEvent(this, &TFormFonctionsStats::ListeFuncSurSelection);
  // From here the grid reads its rows from FLignes; BeforeDestruction undoes this link before the
  // rows are emptied.
  FListeFunc->SetInterfaceurListe(FLignes->Interfaceur());
}

bool TFormFonctionsStats::HasData() { return FLignes->NombreArticles() > 0; }

void TFormFonctionsStats::CBSepColClick(TObject*) { Refresh(); }

void TFormFonctionsStats::AjouterColonnesType(TypeDrawCell AType, const std::vector<int32_t>& AColonnes)
{
  // Numbers found in source columns 2 and 5 give three grid columns, keyed (dwNombre, 2),
  // (dwNombre, 5) and (dwNombre, -1), under one group heading. A single source column gets neither
  // heading nor combined column.
  const bool LGroupe = AColonnes.size() > 1;
  TVarneListe* LGrille = FListeFunc->Grille();
  for (int32_t c : AColonnes) {
    auto* LColonne = Creer<TInfoColStat>(AType, this, c);
    (void)FListeFunc->AjouterColonne(LColonne);
    // The group is declared while TitreLong is still the title of the kind; the source column's
    // own title replaces it just after. Swapping the two steps would head the group with a source
    // column's title.
    if (LGroupe)
      (void)LGrille->DeclarerGroupeColonnes(LColonne->Nom, static_cast<int32_t>(AType), 0, LColonne->TitreLong);
    if (TAbstractInfoColonneBase* LSourceCol = FSource->GetColumn(c))
      LColonne->TitreLong = LSourceCol->TitreLong;
  }
  if (!LGroupe)
    return;
  auto* LCalculs = Creer<TInfoColStat>(AType, this, -1);
  LCalculs->TitreLong = FicheCP_FonctionsStats_RS_CalculsGroupes.Texte();
  (void)FListeFunc->AjouterColonne(LCalculs);
  (void)LGrille->DeclarerGroupeColonnes(LCalculs->Nom, static_cast<int32_t>(AType), 0, TitreTypeStatistique(AType));
}

void TFormFonctionsStats::AjouterBlocs(std::vector<int32_t> ANiveaux)
{
  // The cells outside any level come after the levels.
  if (const auto LZero = std::find(ANiveaux.begin(), ANiveaux.end(), 0); LZero != ANiveaux.end()) {
    // The levels arrive in ascending order from a set, so {0, 1, 2} becomes {1, 2, 0}.
    ANiveaux.erase(LZero);
    ANiveaux.push_back(0);
  }
  TVarneListe* LGrille = FListeFunc->Grille();
  for (size_t j = 0; j < ANiveaux.size(); ++j) {
    auto* LResultats = new TResultatsFonctions;
    for (int32_t i = 0; i < LGrille->NombreColonnes(); ++i) {
      auto* LColonne = dynamic_cast<TInfoColStat*>(LGrille->ColonneAffichee(i));
      // The name column has no results, and a key already computed is not computed again.
      if (!LColonne || LColonne->FType == dwDefault || LResultats->count({LColonne->FType, LColonne->FIndexColOrigine}))
        continue;
      if (TFuncResult LR; ComputeFuncResult(FStatsData, LColonne->FType, LColonne->FIndexColOrigine, ANiveaux[j], LR))
        LResultats->emplace(std::make_pair(LColonne->FType, LColonne->FIndexColOrigine), std::move(LR));
    }
    // A level without any result gets no rows. Its map is deleted here because no group row will
    // own it.
    if (LResultats->empty()) {
      delete LResultats;
      continue;
    }
    TLigneAffichage LGroupe;
    LGroupe.FCumul = true;
    // The rank follows the position in the reordered list, so level 0 moved to the end sorts last.
    // A skipped level leaves a gap in the ranks.
    LGroupe.FRangAffiche = static_cast<int32_t>(j) + 1;
    LGroupe.FLevelString = LibelleNiveau(FLevelStrings, j);
    LGroupe.FFuncResults = LResultats;
    // The group row goes in first because its details need the number it receives.
    const uint32_t LNumeroGroupe = FLignes->Ajouter(LGroupe);
    for (TFuncType f : {ftMin, ftMax, ftSum, ftAvg, ftCnt}) {
      // The copy shares the group's map pointer; clearing FCumul keeps Vider from deleting that
      // map again.
      TLigneAffichage LDetail = LGroupe;
      LDetail.FCumul = false;
      LDetail.FNumeroPere = LNumeroGroupe;
      LDetail.FFuncType = f;
      (void)FLignes->Ajouter(LDetail);
    }
  }
  FLignes->RafraichirClassementAffichage();
}

void TFormFonctionsStats::DisposerGrille(bool AAvecGroupes, size_t ANombreNiveaux)
{
  const int32_t LNombre = FLignes->GetNombreLignes();
  FListeFunc->SetVisible(LNombre > 0);
  TVarneListe* LGrille = FListeFunc->Grille();
  if (LNombre > 0) {
    // The second fixed row carries the group headings.
    FListeFunc->SetFixedRows(AAvecGroupes ? 2 : 1);
    FListeFunc->DefinirNombreLignesEtLigneCourante(LNombre, 0, 0);
    FListeFunc->AjusterLargeursColonnes();
    FListeFunc->SetFixedCols(1);
    // With a single block the first group row would separate nothing, so it is given a height of
    // 0.
    const bool LDetail = FCBSepLvl->GetChecked() && ANombreNiveaux >= 2;
    LGrille->SetRowHeights(LGrille->FixedRows(), LDetail ? LGrille->DefaultRowHeight() : 0);
  }
  // With rows of 20 pixels and lines of 1, the limit is 210. A grid whose ideal height is 150 gets
  // 150, and one that wants 400 gets 210, plus the frame and the title panel when it is visible.
  const int32_t LHauteurMax = (LGrille->DefaultRowHeight() + LGrille->ListLineWidth()) * LignesVisiblesMax;
  // The grid takes what the title panel leaves.
  const int32_t LAutour = GetHeight() - ClientHeight() + (FPanelTitre->GetVisible() ? FPanelTitre->GetHeight() : 0);
  SetHeight(LAutour + std::min(LHauteurMax, FListeFunc->HauteurIdeale()));
}

void TFormFonctionsStats::Refresh()
{
  if (FSource)
    FLevelStrings = FSource->GetLevelNames();
  // Only the call that opened the update closes it, at the end.
  const bool LOuvert = FListeFunc->DebutMiseAJour();
  FListeFunc->SupprimerColonnes();
  (void)FListeFunc->AjouterColonne(Creer<TInfoColStat>(dwDefault, this, 0));

  std::set<int32_t> LNiveaux;
  bool LAvecGroupes = false;
  if (FStatsData)
    for (TypeDrawCell k = dwDefault; k <= dwSplittedCell; k = static_cast<TypeDrawCell>(k + 1)) {
      if (FStatsData->FTypeCounts[k] <= 0)
        continue;
      std::set<int32_t> LColonnes;
      for (auto it = FStatsData->Iterateur(); it.Suivant();) {
        // Levels are collected whatever the kind of the entry; the column set takes only entries
        // of kind k.
        LNiveaux.insert(it.Courant->FLevel);
        if (it.Courant->FType == k)
          LColonnes.insert(it.Courant->FColonne);
      }
      LAvecGroupes = LAvecGroupes || LColonnes.size() > 1;
      AjouterColonnesType(k, std::vector<int32_t>(LColonnes.begin(), LColonnes.end()));
    }

  // Counted before the set may be replaced by {-1} below, so the check box still reflects the real
  // number of levels.
  const size_t LNombreNiveaux = LNiveaux.size();
  // Once shown, the panel stays, even if a later selection has a single level.
  FPanelTitre->SetVisible(FPanelTitre->GetVisible() || LNombreNiveaux > 1);
  FCBSepLvl->SetEnabled(LNombreNiveaux > 1);
  FListeFunc->SetAvecBoutonDeploiement(FCBSepLvl->GetChecked());
  // Without the detail, -1 asks for one block computed over every level together.
  if (!FCBSepLvl->GetChecked())
    LNiveaux = {-1};

  FLignes->Vider();
  // With the name column alone there is nothing to compute, but the display order must still be
  // refreshed after the rows were emptied.
  if (FListeFunc->Grille()->NombreColonnes() > 1)
    AjouterBlocs(std::vector<int32_t>(LNiveaux.begin(), LNiveaux.end()));
  else
    FLignes->RafraichirClassementAffichage();
  DisposerGrille(LAvecGroupes, LNombreNiveaux);
  if (LOuvert)
    FListeFunc->FinMiseAJour();
}

void TFormFonctionsStats::ListeFuncSurSelection(TObject*)
{
  std::vector<TPoint> LPositions;
  TVarneListe* LGrille = FListeFunc->Grille();
  for (const TListCoord& LCellule : LGrille->CellsSelection()) {
    auto* LColonne = dynamic_cast<TInfoColStat*>(LGrille->ColonneAffichee(LCellule.X));
    uint32_t LNumero = 0;
    TLigneAffichage* LLigne = nullptr;
    if (!LColonne || !LGrille->ArticleDeLigne(LCellule.Y, LNumero, false) || !FLignes->TrouverArticle(LNumero, LLigne))
      continue;
    // A sum, an average or a count comes from no single cell, so there is nothing to frame for it.
    if (LLigne->FFuncType != ftMin && LLigne->FFuncType != ftMax)
      continue;
    TResultatsFonctions* LResultats = ResultatsDeLigne(FLignes, *LLigne);
    if (!LResultats)
      continue;
    // The name column finds nothing here, as AjouterBlocs stores no result under dwDefault.
    if (const auto LIt = LResultats->find({LColonne->FType, LColonne->FIndexColOrigine}); LIt != LResultats->end())
      LPositions.push_back(LIt->second[LLigne->FFuncType].FCellPos);
  }
  // An empty list is passed on too, so the source also hears of a selection that has no cell to
  // frame.
  if (FSource)
    FSource->MarkCells(LPositions);
}
