#pragma once
// The statistics window of a list in its spreadsheet mode: the range of the selection in its
// title, and three pages over the same statistics source — the grouped statistics, the
// distribution pie and the point cloud or histogram. The list drives it through IFicheStats:
// Clear and ShowSelectionInProgress when a selection starts, Refresh once the cells are handed
// to the source; it places the window beside itself through IVnForm and lets it go through
// IWindowForm.
//
//   auto* LFiche = Creer<TFormSkinListeStats>(LProprietaire, LSource);
//   IPtr<IFicheStats> LStats(LFiche);
//
// Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"

class TFormFonctionsStats;
class TFormGenerationGraphiquePointHisto;
class TFormGenerationStatistiquesListe;
class TTabSheet;
class TVnPageControl;
class TVnPanelTitre;

VN_RESOURCESTRING(FicheCP_SkinListeStats_RS_Caption, "Graphique");
VN_RESOURCESTRING(FicheCP_SkinListeStats_RS_SelectionnerCellules, "Sélectionner des cellules");
VN_RESOURCESTRING(FicheCP_SkinListeStats_RS_PlageSelection_SS, "Plage de sélection de %s à %s");
VN_RESOURCESTRING(FicheCP_SkinListeStats_RS_EnCoursSelection, "En cours de sélection");
VN_RESOURCESTRING(FicheCP_SkinListeStats_RS_StatistiquesNumeriques, "Statistiques numériques");
VN_RESOURCESTRING(FicheCP_SkinListeStats_RS_StatistiquesCamembert, "Statistiques Camembert");
VN_RESOURCESTRING(FicheCP_SkinListeStats_RS_PointHistogramme, "Statistique point / histogramme");

class TFormSkinListeStats : public TVnSkinForm, public IFicheStats
{
  VN_CLASSE(TFormSkinListeStats, TVnSkinForm, IFicheStats)
public:
  // The client area as the window opens.
  static constexpr int LargeurClient = 699;
  static constexpr int HauteurClient = 376;

  TFormSkinListeStats(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource);
  ~TFormSkinListeStats() override;
  void BeforeDestruction() override;

  // ---- IFicheStats
  void Refresh() override;
  void Clear() override;
  void ShowSelectionInProgress() override;
  bool HasData() override;

  TVnPanelTitre* PanelTitre() const { return FPanelTitre; }
  TVnPageControl* PageCtrlStats() const { return FPageCtrlStats; }
  TTabSheet* TSFunc() const { return FTSFunc; }
  TTabSheet* TSPie() const { return FTSPie; }
  TTabSheet* TSHistoBase() const { return FTSHistoBase; }
  // The pages; nil when the source gives no results to read.
  TFormFonctionsStats* PageFonctions() const { return FPageFonctions; }
  TFormGenerationStatistiquesListe* PageCamembert() const { return FPageCamembert; }
  TFormGenerationGraphiquePointHisto* PagePointHisto() const { return FPagePointHisto; }
  std::string Titre() const;

protected:
  void ConstruireFiche() override;
  void Positionner() override;

private:
  TTabSheet* CreerOnglet(const char* ANom, const std::string& ACaption, int AImage);
  void Incruster(TCustomForm* APage, TTabSheet* AOnglet);
  void SurQuitter(TObject*);

  IPtr<IDataSourceListe> FSource;
  std::vector<TypeInfosCell>* FCells = nullptr;  // the source's, weak
  // The pages' interfaces in the order they are asked: grouped statistics, distribution, chart.
  std::vector<IPtr<IFicheStats>> FPages;

  TVnPanelTitre* FPanelTitre = nullptr;  // owned by the form
  TVnPageControl* FPageCtrlStats = nullptr;
  TTabSheet* FTSFunc = nullptr;
  TTabSheet* FTSPie = nullptr;
  TTabSheet* FTSHistoBase = nullptr;
  TFormFonctionsStats* FPageFonctions = nullptr;  // owned by the form
  TFormGenerationStatistiquesListe* FPageCamembert = nullptr;
  TFormGenerationGraphiquePointHisto* FPagePointHisto = nullptr;
};
