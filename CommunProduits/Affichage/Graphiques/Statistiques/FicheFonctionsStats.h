#pragma once
// The grouped statistics page of the statistics window: the minimum, maximum, sum, average and
// count of the selected cells, one column per cell kind and source column (grouped by kind,
// with a combined column when a kind spreads over several source columns), optionally one
// block of five rows per level of the list. Selecting a minimum or maximum frames, in the
// source list, the cell that holds it.
//
//   auto* LPage = Creer<TFormFonctionsStats>(AFenetre, LSource);
//   IPtr<IFicheStats>(LPage)->Refresh();
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

class TVnCheckBox;
class TVnPanelTitre;
class TVnSkinListe;
class TFormFonctionsStats;

VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Caption, "Statistiques numériques");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_DetaillerParNiveau, "Détailler par niveau");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Fonctions, "Fonctions");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Nombre, "Nombre");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Date, "Date");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Heures, "Heures");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_VolumeHoraire, "Volume horaire");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Valeur, "Valeur");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_CalculsGroupes, "Calculs groupés");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Min, "Min");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Max, "Max");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Somme, "Somme");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Moyenne, "Moyenne");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Occurence, "Occurence");
VN_RESOURCESTRING(FicheCP_FonctionsStats_RS_Niveau_D, "Niveau %d");

// The results of one level, by a column's kind and source column (-1 for the combined one).
using TResultatsFonctions = std::map<std::pair<TypeDrawCell, int32_t>, TFuncResult>;

// One row of the grid: a group row per level, then its five detail rows.
struct TLigneAffichage
{
  int32_t FChampTri = 0;
  bool FVisible = true;
  bool FEstDeploye = true;
  uint32_t FNumeroPere = 0;  // 0 for a group row
  bool FCumul = false;  // a group row
  TFuncType FFuncType = ftMin;
  int32_t FRangAffiche = 0;  // the level block, from 1
  std::string FLevelString;
  TResultatsFonctions* FFuncResults = nullptr;  // owned by the group row, shared by its details
};
VN_RECORD(TLigneAffichage, VN_CHAMP(FChampTri), VN_CHAMP(FVisible), VN_CHAMP(FEstDeploye), VN_CHAMP(FNumeroPere), VN_CHAMP(FCumul),
          VN_CHAMP(FFuncType), VN_CHAMP(FRangAffiche), VN_CHAMP(FLevelString), VN_CHAMP_SANS_TYPE(FFuncResults));

class TXiLignesAffichage : public TXiTableAffListe<TLigneAffichage>
{
  VN_CLASSE(TXiLignesAffichage, TXiTableAffListe<TLigneAffichage>)
public:
  TXiLignesAffichage() { DefinirChamps("FNumeroPere", "", "", "FEstDeploye", "FChampTri", "FVisible"); }
  ~TXiLignesAffichage() override;
  // By level block, then function.
  int32_t ComparerLignesT(const TLigneAffichage& A, const TLigneAffichage& B) override;
  // A group row is a single-line group captioned with its level.
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;
  // The group rows' results go with the rows.
  void Vider() override;
};

// A column of the grid: the functions' names, the results of one kind over one source column,
// or (source column -1) over all the columns of that kind.
class TInfoColStat : public TInfoColonne
{
  VN_CLASSE(TInfoColStat, TInfoColonne)
public:
  TInfoColStat(TypeDrawCell AType, TFormFonctionsStats* AForm, int32_t AIndexOrigine);
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;

  TypeDrawCell FType = dwDefault;
  TFormFonctionsStats* FForm = nullptr;  // weak: the page owns the grid that owns this
  int32_t FIndexColOrigine = 0;
};

// The title of a statistics column of kind AType; empty for kinds without one.
std::string TitreTypeStatistique(TypeDrawCell AType);
// The caption of the level block at position APosition (from 0): the source's, then "Niveau %d".
std::string LibelleNiveau(const std::vector<std::string>& ALibelles, size_t APosition);

class TFormFonctionsStats : public TVnSkinForm, public IFicheStats
{
  VN_CLASSE(TFormFonctionsStats, TVnSkinForm, IFicheStats)
public:
  TFormFonctionsStats(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource);
  ~TFormFonctionsStats() override;
  void BeforeDestruction() override;

  // ---- IFicheStats
  void Refresh() override;
  void Clear() override {}
  void ShowSelectionInProgress() override {}
  bool HasData() override;

  TVnPanelTitre* PanelTitre() const { return FPanelTitre; }
  TVnCheckBox* CBSepLvl() const { return FCBSepLvl; }
  TVnSkinListe* ListeFunc() const { return FListeFunc; }
  TXiLignesAffichage* Lignes() const { return FLignes; }

  void CBSepColClick(TObject*);
  void ListeFuncSurSelection(TObject*);

protected:
  void ConstruireFiche() override;

private:
  void AjouterColonnesType(TypeDrawCell AType, const std::vector<int32_t>& AColonnes);
  void AjouterBlocs(std::vector<int32_t> ANiveaux);
  void DisposerGrille(bool AAvecGroupes, size_t ANombreNiveaux);

  IPtr<IDataSourceListe> FSource;
  TXiStatsData* FStatsData = nullptr;  // the source's, weak
  std::vector<TypeInfosCell>* FCells = nullptr;  // the source's, weak
  std::vector<std::string> FLevelStrings;
  TXiLignesAffichage* FLignes = nullptr;  // held by FGardeLignes
  IPtr<IAvecConteneur> FGardeLignes;

  TVnPanelTitre* FPanelTitre = nullptr;  // owned by the form
  TVnCheckBox* FCBSepLvl = nullptr;
  TVnSkinListe* FListeFunc = nullptr;
};
