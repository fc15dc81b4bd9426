#pragma once
// The distribution page of the statistics window: the engine's groups of the cells last handed
// to the source as a pie with its legend; a click on a sector lists the distinct texts of its
// cells with their counts, or the texts that another column (the caption column) holds on the
// same rows.
//
//   auto* LPage = Creer<TFormGenerationStatistiquesListe>(AFenetre, LSource);
//   IPtr<IFicheStats>(LPage)->Refresh();
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"

class TGraphValue;
class TVnComboBox;
class TVnLabel;
class TVnPanelTitre;
class TVnPieGraph;
class TVnPieLegend;
class TVnScrollBox;
class TVnSkinListe;
class TVnSkinPanel;
class TVnSplitter;

VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_Caption, "Statistiques Camembert");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_DonneesARepartir, "Données source à répartir");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_AfficherLibelles, "Afficher les libellés de");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_DonneesSources, "<Données sources>");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_Series_D, "%d séries");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_ValeursDe_S, "Valeurs de %s");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_Libelle, "Libellé");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_Occurence, "Occurence");
VN_RESOURCESTRING(FicheCP_StatistiquesListe_RS_SelectionPerso, "Sélection personnalisée");

// One row of the value list.
struct TLigneValeurCamembert
{
  uint32_t ValeurTri = 0;
  bool Visible = true;
  std::string Libelle;
  int32_t Nombre = 0;
};
VN_RECORD(TLigneValeurCamembert, VN_CHAMP(ValeurTri), VN_CHAMP(Visible), VN_CHAMP(Libelle), VN_CHAMP(Nombre));

// The rows in the order they were added.
class TXiValeursCamembert : public TXiTableAffListe<TLigneValeurCamembert>
{
  VN_CLASSE(TXiValeursCamembert, TXiTableAffListe<TLigneValeurCamembert>)
public:
  TXiValeursCamembert() { DefinirChamps("", "", "", "", "ValeurTri", "Visible"); }
  int32_t ComparerLignesT(const TLigneValeurCamembert& A, const TLigneValeurCamembert& B) override
  {
    return A.ValeurTri < B.ValeurTri ? -1 : (A.ValeurTri > B.ValeurTri ? 1 : 0);
  }
};

// Texts by count, the larger first, then by text ignoring the case of ASCII letters.
bool AvantDansListeValeurs(const std::pair<std::string, int32_t>& A, const std::pair<std::string, int32_t>& B);

class TFormGenerationStatistiquesListe : public TVnSkinForm, public IFicheStats
{
  VN_CLASSE(TFormGenerationStatistiquesListe, TVnSkinForm, IFicheStats)
public:
  TFormGenerationStatistiquesListe(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource);
  ~TFormGenerationStatistiquesListe() override;

  // ---- IFicheStats
  void Refresh() override;
  void Clear() override;
  void ShowSelectionInProgress() override {}
  bool HasData() override;

  TVnComboBox* CBColonnes() const { return FCBColonnes; }
  TVnComboBox* CBCaptions() const { return FCBCaptions; }
  TVnPieGraph* PieGraph() const { return FPieGraph; }
  TVnPieLegend* PieLegend() const { return FPieLegend; }
  TVnScrollBox* SBLegend() const { return FSBLegend; }
  TVnLabel* LblValues() const { return FLblValues; }
  TVnSkinListe* ValueList() const { return FValueList; }
  TVnSkinPanel* PanelRight() const { return FPanelRight; }
  TAbstractInfoColonneBase* ColonneSource() const { return FColonneSource; }
  // The rows of the value list, in order.
  std::vector<std::pair<std::string, int32_t>> Valeurs();

  bool HasCustomSelection() const;
  void BuildPie();
  void CBColonnesChange(TObject*);
  void CBCaptionsChange(TObject*);
  void PieGraphValueClick(TObject*, TGraphValue* AValue, int32_t X, int32_t Y);

protected:
  void ConstruireFiche() override;
  void DoPostResize() override;

private:
  void ConstruireDroite();
  void ResetPie();
  void SyncListColumns();
  void ReadChosenColumn();
  void ViderValeurs();
  TAbstractInfoColonneBase* ColonneAffichee() const;

  IPtr<IDataSourceListe> FSource;
  std::vector<TypeInfosCell>* FCells = nullptr;  // the source's, weak
  std::map<std::string, TypeEnsemble<int32_t>>* FGroupCells = nullptr;
  std::vector<TGroupedValues>* FGroupes = nullptr;
  std::vector<TAbstractInfoColonneBase*> FColonnes;
  TAbstractInfoColonneBase* FColonneSource = nullptr;  // weak: the list's
  TAbstractInfoColonneBase* FColonneLibelles = nullptr;
  std::vector<TypeInfosCell> FCellulesLibelles;
  bool FEnConstruction = false;
  TXiValeursCamembert* FTableValeurs = nullptr;  // held by FGardeTable
  IPtr<IAvecConteneur> FGardeTable;

  TVnSkinPanel* FPanelLeft = nullptr;  // owned by the form
  TVnPanelTitre* FPanelTitreLeft = nullptr;
  TVnComboBox* FCBColonnes = nullptr;
  TVnSplitter* FVnSplitterGraph = nullptr;
  TVnPieGraph* FPieGraph = nullptr;
  TVnSkinPanel* FPanelRight = nullptr;
  TVnPanelTitre* FPanelTitreRight = nullptr;
  TVnComboBox* FCBCaptions = nullptr;
  TVnLabel* FLblValues = nullptr;
  TVnSkinListe* FValueList = nullptr;
  TVnSplitter* FVnSplitterRight = nullptr;
  TVnScrollBox* FSBLegend = nullptr;
  TVnPieLegend* FPieLegend = nullptr;
};
