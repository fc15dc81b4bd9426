#pragma once
// What the "Informations sur la base" dialog takes from the database screens: the catalogue of
// quantitative-data categories by group, and the frame that lists the last operations made on
// the base (date, application, label, manual or automatic).
//
//   auto* LFrame = Creer<TFrameHlvInformationBase>(LPage, LDonnees, false);
//   LFrame->SetParent(LPage);
//
// The frame reads everything through IGestionAProposBaseHlv; a provider that can hide part of
// the history gets a toggle row under the list. Main thread only.

#include <cstdint>
#include <string>

#include "AdminServeur/Application/I_FournisseurDonneesQuantitativesBaseHlv.h"
#include "AdminServeur/Serveurs/I_GestionAProposBaseHlv.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameHlvInformationBase;
class TVnSkinPanel;

VN_RESOURCESTRING(InformationBase_RS_TitreDate, "Date");
VN_RESOURCESTRING(InformationBase_RS_TitreAppli, "A");
VN_RESOURCESTRING(InformationBase_RS_HintAppli, "Application ayant réalisé l'opération");
VN_RESOURCESTRING(InformationBase_RS_TitreLibelle, "Nature de l'opération");
VN_RESOURCESTRING(InformationBase_RS_TitreMode, "M");
VN_RESOURCESTRING(InformationBase_RS_HintMode, "Mode : manuel ou automatique");
VN_RESOURCESTRING(InformationBase_RS_OperationAutomatique, "Opération automatique");
VN_RESOURCESTRING(InformationBase_RS_OperationManuelle, "Opération manuelle");
VN_RESOURCESTRING(InformationBase_RS_MasquerHistorique, "Cliquer pour masquer l'historique des opérations dans Klt");
VN_RESOURCESTRING(InformationBase_RS_AfficherHistorique, "Cliquer pour afficher l'historique des opérations dans Klt");

// The categories offered for a database: all 36, bit n for category n.
uint64_t CategoriesDisponibles();
std::string LibelleDonnee(TypeDonneeQuantitativeBaseHlv ADonnee);
// Empty outside 0 to 2.
std::string LibelleGroupe(int32_t AGroupe);

VN_ENUMERATION(TypeColListeOperations, colDate, colAppli, colLibelle, colMode);

// The icon of the application that made an operation; empty for a combination that has none.
std::string IconeApplicationOperation(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre);

class TInfoColonneListeOperations : public TVnInfoColonneSuppressionDefinirColonnesAEradiquer
{
  VN_CLASSE(TInfoColonneListeOperations, TVnInfoColonneSuppressionDefinirColonnesAEradiquer)
public:
  TInfoColonneListeOperations() = default;
  void CreateCol(TFrameHlvInformationBase* AFiche, TVnSkinListe* AListe, TypeColListeOperations AColonne, int32_t ALargeur,
                 const std::string& ADefaultHintCelluleTitre);

  TypeColListeOperations Colonne() const { return FColonne; }

  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

private:
  TFrameHlvInformationBase* FFiche = nullptr;  // weak: the frame owns the list
  TypeColListeOperations FColonne = colDate;
};

class TFrameHlvInformationBase : public TVnSkinFrame
{
  VN_CLASSE(TFrameHlvInformationBase, TVnSkinFrame)
public:
  // AAvecBascule: the provider can hide part of the history (the console's own never does).
  TFrameHlvInformationBase(TComponent* AOwner, const IPtr<IGestionAProposBaseHlv>& AGestionAProposBase, bool AAvecBascule);

  // The handlers, public for the tests.
  std::string ListeOperationsSurAccederHint(TObject* ASender, int32_t AColonne, int32_t ALigne, const std::string& ANomColonne,
                                            int32_t& ALargeurSup);
  bool ListeOperationsSurForcerHint(TObject* ASender, int32_t ALigne, const std::string& ANomColonne);
  void ListeOperationsMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int AX, int AY);
  void ListeOperationsMouseMove(TObject* ASender, TShiftState AShift, int AX, int AY);
  void PanelHistoriqueResize(TObject* ASender);

  // The history line of a list row (lines from 1), 0 for the title row and the toggle row.
  int32_t LigneDeRow(int32_t ARow) const;
  bool EstRowBascule(int32_t ARow) const;
  void DessinerCelluleOperation(TInfoColonneListeOperations* AColonne, int32_t ARow, const TRect& ARect, TListKltDrawState AState);

  bool GetAvecBascule() const { return FAvecBascule; }
  bool GetHistoriqueComplet() const { return FHistoriqueComplet; }
  void SetHistoriqueComplet(bool A);
  const TRect& RectTexteBascule() const { return FRectTexteBascule; }
  TVnSkinListe* ListeOperations() const { return FListeOperations; }

protected:
  void ConstruireFrame() override;

private:
  void DefinirNombreLignes();

  IPtr<IGestionAProposBaseHlv> FGestionAProposBase;
  bool FAvecBascule = false;
  bool FHistoriqueComplet = true;
  TRect FRectTexteBascule{};
  // Owned by the frame.
  TVnSkinPanel* FPanelHistorique = nullptr;
  TVnSkinListe* FListeOperations = nullptr;
};

// The frames this part gives the "Informations sur la base" dialog; registered by ModulesBases.
class TInstanciateurFramesAProposBaseBases : public TObjetInterfacable, public IInstanciateurFramesAProposBase
{
  VN_CLASSE(TInstanciateurFramesAProposBaseBases, TObjetInterfacable, IInstanciateurFramesAProposBase)
public:
  TControl* CreerFrameInformationBase(TComponent* AOwner, TWinControl* AParent, const std::string& ATitre,
                                      const IPtr<IGestionAProposBaseHlv>& ADonnees) override;
  TControl* CreerFrameStructureGrille(TComponent* AOwner, TWinControl* AParent, const IPtr<IGestionAProposBaseHlv>& ADonnees) override;
};
