#pragma once
// One destination of the copy for the school product: the hosting number of a hosted server, or
// a folder of the server that takes files. The entry is checked as it is typed; the copy dialog
// asks which establishments have a valid entry and saves through it.
//
//   auto* LOptions = Creer<TFrameOptionsPourExportBrevane>(LPanel);
//   LPanel->SetHeight(LOptions->Initialiser(LChoix, LInfos, EG_BrevaneHeberge, true, LSurChangement));
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Bases/I_ExportKltVersENT.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnLabel;

VN_RESOURCESTRING(FrameHlv_OptionsPourExportBrevane_RS_NoHebergement, "N° hébergement :");
VN_RESOURCESTRING(FrameHlv_OptionsPourExportBrevane_RS_Parcourir, "Parcourir");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_ExporterDans, "Exporter dans :");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_ExportAutoNoHebergeObligatoire, "N° d'hébergement obligatoire pour activer l'export");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_ExportAutoRepObligatoire, "Choix du répertoire obligatoire pour activer l'export");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_ExportAutoRepInexistant, "Le répertoire %s n'existe pas ou n'est pas accessible en écriture");

class TFrameOptionsPourExportBrevane : public TVnSkinFrame
{
  VN_CLASSE(TFrameOptionsPourExportBrevane, TVnSkinFrame)
public:
  struct TypeComposantsEtabs
  {
    TVnLabel* RLabel = nullptr;
    TVnLabel* RLabelNoHeberg = nullptr;
    TVnCheckBox* RCB = nullptr;
    TVnEdit* REdit = nullptr;
    TVnLabel* RLabelDejaHebrge = nullptr;
    TVnButton* RBtnParcourir = nullptr;
    // The controls that show the check's message.
    std::vector<TControl*> RControlsWarn;
  };

  using TVnSkinFrame::TVnSkinFrame;

  // AGenre: EG_BrevaneHeberge for the hosting number, EG_Brevane for the folder. The height it needs.
  int Initialiser(const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre,
                  bool AAutomatique, std::function<void()> ASurChangement);
  void Activer(bool AActif);
  std::vector<uint32_t> EntreesValides() const;
  // True when the save was stopped: an active entry that is not valid, or a write the server refused.
  [[nodiscard]] bool Enregistrer(const std::string& ASujet);
  void SetFiltres(const TypeFiltresImportExport& AFiltres) { FFiltres = AFiltres; }
  const TypeComposantsEtabs& Composants() const { return FComposants; }
  const std::string& DernierMessage() const { return FMessage; }

  // The handlers, public for the tests.
  void EditChange(TObject* ASender);
  void BtnParcourirClick(TObject* ASender);

private:
  bool EstValide(const std::string& ATexte, std::string& AMessage) const;
  void Verifier();
  std::string Texte() const;

  IPtr<IGUIChoixRepertoire> FChoixRepertoire;
  IPtr<IExportKltVersENT_Hlv> FInfos;
  TypeExportGenre FGenre = EG_Brevane;
  bool FAutomatique = true;
  bool FActif = false;
  bool FVerification = false;
  TypeFiltresImportExport FFiltres;
  std::function<void()> FSurChangement;
  std::string FMessage;
  TypeComposantsEtabs FComposants;
};
