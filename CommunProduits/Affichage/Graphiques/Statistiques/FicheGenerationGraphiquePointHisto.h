#pragma once
// The chart page of the statistics window: one list column drawn as a point cloud of its sorted
// numbers or as a histogram of its texts, or two columns drawn against each other (sums of the
// ordinate numbers per abscissa value, or counts of text pairs). Without a chosen column it
// draws the user's own cell selection, limited to the column of its first cell. Dots that fall
// on one another are marked after each rendering by a disc with their number.
//
//   auto* LPage = Creer<TFormGenerationGraphiquePointHisto>(AFenetre, LSource);
//   IPtr<IFicheStats>(LPage)->Refresh();
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"

class TVnComboBox;
class TVnGraphique;
class TVnLabel;
class TVnPanelTitre;

VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_Caption, "Statistique point / histogramme");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_ColonneOrd, "Colonne des ordonnées");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_ColonneAbs, "Colonne des abscisses");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_Invite, "Sélectionner une colonne en ordonnée contenant des valeurs numériques");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_SelectionPerso, "Sélection personnalisée");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_Nuage_S, "Nuage des valeurs de points de \"%s\"");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_Repartition_S, "Répartition de \"%s\"");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_RepartitionPar_SS, "Répartition de \"%s\" par \"%s\"");
VN_RESOURCESTRING(FicheCP_GraphiquePointHisto_RS_ValeursPar_SS, "Répartition des valeurs de \"%s\" par \"%s\"");

// A cell read as a number: a date after day 0, or any other statistic kind.
bool EstCelluleQualifiee(const TypeInfosCell& ACell);

class TFormGenerationGraphiquePointHisto : public TVnSkinForm, public IFicheStats
{
  VN_CLASSE(TFormGenerationGraphiquePointHisto, TVnSkinForm, IFicheStats)
public:
  // A cluster of dots marked by the last rendering.
  struct TMarqueGroupe
  {
    TRect Disque;
    int32_t Nombre = 0;
  };

  TFormGenerationGraphiquePointHisto(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource);
  ~TFormGenerationGraphiquePointHisto() override;

  // ---- IFicheStats
  void Refresh() override;
  void Clear() override;
  void ShowSelectionInProgress() override {}
  bool HasData() override;

  TVnPanelTitre* PanelTitre() const { return FPanelTitre; }
  TVnComboBox* CBColonneOrd() const { return FCBColonneOrd; }
  TVnComboBox* CBColonneAbs() const { return FCBColonneAbs; }
  TVnLabel* LblCaptionColAbs() const { return FLblCaptionColAbs; }
  TVnGraphique* VnGraphique() const { return FVnGraphique; }
  TAbstractInfoColonneBase* ColonneOrd() const { return FColonneOrd; }
  TAbstractInfoColonneBase* ColonneAbs() const { return FColonneAbs; }
  const std::vector<TMarqueGroupe>& MarquesGroupes() const { return FMarques; }

  // A number written in the ordinate kind.
  std::string ValueText(double AValue) const;
  void BuildChart();

  void CBColonneOrdChange(TObject*);
  void CBColonneAbsChange(TObject*);

protected:
  void ConstruireFiche() override;

private:
  void ReadChosenColumns();
  void SyncListColumns();
  void ResetChart();
  // The column the box shows; nil for none.
  TAbstractInfoColonneBase* ColonneAffichee(const TVnComboBox* ABox) const;
  void AfficherColonne(TVnComboBox* ABox, TAbstractInfoColonneBase* AColonne);
  void ConstruireNuage(const std::vector<TypeInfosCell>& AOrd, const std::string& ATitre);
  void ConstruireHistogramme(const std::vector<TypeInfosCell>& AOrd, const std::string& ATitre);
  void ConstruireCroisement(const std::vector<TypeInfosCell>& AOrd, const std::vector<TypeInfosCell>& AAbs, const std::string& ATitreOrd,
                            const std::string& ATitreAbs);
  void VnGraphiqueRecreateBuffer(TObject*);
  void VnGraphiqueOrdTxtEvt(TObject*, double AValue, std::string& AText);
  void VnGraphiqueTargetTextEvent(TObject*, int32_t X, int32_t Y, double AAbs, double AOrd, std::string& AText);
  void MarquerGroupe(const TRect& ARect, int32_t ANombre, int32_t ALargeurTexte, int32_t ADemi);

  IPtr<IDataSourceListe> FSource;
  std::vector<TypeInfosCell>* FCells = nullptr;  // the source's, weak
  // The items' columns of both boxes, in their order.
  std::vector<TAbstractInfoColonneBase*> FColonnes;
  TAbstractInfoColonneBase* FColonneOrd = nullptr;  // weak: the list's
  TAbstractInfoColonneBase* FColonneAbs = nullptr;
  TypeDrawCell FTypeOrd = dwDefault;
  bool FEnConstruction = false;
  std::vector<TMarqueGroupe> FMarques;

  TVnPanelTitre* FPanelTitre = nullptr;  // owned by the form
  TVnComboBox* FCBColonneOrd = nullptr;
  TVnLabel* FLblCaptionColAbs = nullptr;
  TVnComboBox* FCBColonneAbs = nullptr;
  TVnGraphique* FVnGraphique = nullptr;
};
