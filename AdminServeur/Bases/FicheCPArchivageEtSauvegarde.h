#pragma once
// The backup and archive settings of the loaded base of one managed server: how often it is saved
// and where, when it is archived each day, how many archives are kept, what they carry and where
// they go. The frame keeps no copy: each refresh reads the managed server's adapter, each change
// takes a fresh record from it, changes one field and hands the whole record back, then redraws.
// The server's backups page derives from it.
//
//   auto* LFrame = Creer<TFicheCPArchivageEtSauvegarde>(LPage);
//   LFrame->SetChoixRepertoire(LChoixRepertoire);
//   LFrame->SetGestionArchivageSauvegarde(LGestion);   // refreshes
//
// Main thread only. The adapter's calls pump messages while they wait, and so do the in-place
// entries: every entry handler first asks whether an entry is already open.

#include <functional>
#include <string>

#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "CommunProduits/Affichage/DonneesListe/I_PortionAffichage.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnEdit;
class TVnGroupBox;
class TVnLabel;
class TVnPanelEdit;
class TVnPanelTitre;
class TVnSkinPanel;

VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_Titre, "Paramètres de sauvegarde et d'archivage");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_PasDeBase1,
                  "L'accès aux paramètres de sauvegarde et d'archivage n'est possible que si une base est chargée.");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_PasDeBase2, "En effet, ces paramètres sont enregistrés avec ceux de la base.");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_SauvegardeAutomatique, "Sauvegarde automatique");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_ArchivageDeLaBase, "Archivage de la base");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_FrequenceDesSauvegardes, "Fréquence des sauvegardes :");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_UneSauvegarde, "(soit 1 sauvegarde)");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_NSauvegardes_D, "(soit %d sauvegardes)");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_RepertoireDestination, "Répertoire de destination :");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_RepertoireNonAccessible, "Répertoire de destination non accessible");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_Reinitialiser, "Réinitialiser");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_ArchivageChaqueJour, "Archivage chaque jour à :");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_NbArchivesConservees, "Nombre d'archives conservées :");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_ArchiverLes, "Archiver les :");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_Photos, "Photos");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_CourriersEnvoyes, "Courriers envoyés");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_DocumentsJoints, "Documents joints");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_VoirSauvegardes, "Voir les sauvegardes et archives");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_ReinitialiserParametres, "Réinitialiser les paramètres");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_RechercherUnDossier, "Rechercher un dossier");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_ValeurInvalide, "Valeur invalide : vous devez saisir une valeur comprise entre");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_Et, "et");
VN_RESOURCESTRING(ArchivageEtSauvegarde_RS_LectureSeule,
                  "Les paramètres de sauvegarde et d'archivage de cette base client en contexte SAV ont été modifiés en mémoire "
                  "(répertoire) et ne sont pas modifiables. Les valeurs initiales du client seront restaurées dans le fichier à "
                  "chaque enregistrement. Aucune sauvegarde et archivage ne seront réalisés dans ce contexte (voir Options "
                  "dynamiques pour cas particulier)");

// The out-of-range text of the number of archives kept.
std::string MessageNombreArchivesInvalide();
// When the archive of a time of day next falls: today at that time, or tomorrow once it is past.
TDateTime DateProchainArchivage(TDateTime AHeure, TDateTime AMaintenant);

class TFicheCPArchivageEtSauvegarde : public TVnSkinFrame, public IAffichageTemporaire
{
  VN_CLASSE(TFicheCPArchivageEtSauvegarde, TVnSkinFrame, IAffichageTemporaire)
public:
  explicit TFicheCPArchivageEtSauvegarde(TComponent* AOwner);
  void BeforeDestruction() override;

  // Keeps the adapter and refreshes.
  void SetGestionArchivageSauvegarde(const IPtr<IAdminGestionArchivageSauvegarde>& AGestion);
  void SetChoixRepertoire(const IPtr<IGUIChoixRepertoire>& AChoix) { FChoixRepertoire = AChoix; }
  // The attached documents' box shows only when they are offered.
  void SetFichiersAnnexesProposes(TypeFichiersAnnexesArchives AFichiers);
  TypeFichiersAnnexesArchives GetFichiersAnnexesProposes() const { return FFichiersAnnexesProposes; }

  void Actualiser() override;

  // What a validated entry does; public so that the tests reach them without typing. A number
  // out of 1..100 is refused with its message.
  void ValiderHeureArchivage(TDateTime AHeure);
  void ValiderNombreArchives(int AValeur);

  // The handlers, public for the tests.
  void ComboBoxFrequenceChange(TObject* ASender);
  void BtnParcourirClick(TObject* ASender);
  void FBoutonReinitSauvegardeClick(TObject* ASender);
  void FBoutonReinitaliserArchiveClick(TObject* ASender);
  void BtnDefautClick(TObject* ASender);
  void PanelHoraireArchivageClick(TObject* ASender);
  void PanelHoraireArchivageEnter(TObject* ASender);
  void PanelNbArchivesConserveesClick(TObject* ASender);
  void PanelNbArchivesConserveesEnter(TObject* ASender);
  void CBPhotosClick(TObject* ASender);
  void CBLettreEnvoyeeClick(TObject* ASender);
  void CBDocumentsJointsClick(TObject* ASender);

  TVnPanelTitre* PanelTitre() const { return FPanelTitre; }
  TVnSkinPanel* PanelSauvegardeEtArchivage() const { return FPanelSauvegardeEtArchivage; }
  TVnLabel* LabelPasDeBase() const { return FLabelPasDeBase; }
  TVnGroupBox* PanelSauvegarde() const { return FPanelSauvegarde; }
  TVnComboBox* ComboBoxFrequenceSauvegardes() const { return FComboBoxFrequenceSauvegardes; }
  TVnLabel* LabelFreq() const { return FLabelFreq; }
  TVnLabel* LabelRepertoireDestinationSauv() const { return FLabelRepertoireDestinationSauv; }
  TVnEdit* EditRepertoireSauvegarde() const { return FEditRepertoireSauvegarde; }
  TVnButton* BtnParcourir() const { return FBtnParcourir; }
  TVnButton* BoutonReinitSauvegarde() const { return FBoutonReinitSauvegarde; }
  TVnGroupBox* PanelArchivage() const { return FPanelArchivage; }
  TVnPanelEdit* PanelHoraireArchivage() const { return FPanelHoraireArchivage; }
  TVnPanelEdit* PanelNbArchivesConservees() const { return FPanelNbArchivesConservees; }
  TVnCheckBox* CBPhotos() const { return FCBPhotos; }
  TVnCheckBox* CBLettreEnvoyee() const { return FCBLettreEnvoyee; }
  TVnCheckBox* CBDocumentsJoints() const { return FCBDocumentsJoints; }
  TVnLabel* LabelRepertoireDestinationArch() const { return FLabelRepertoireDestinationArch; }
  TVnEdit* EditRepertoireArchivage() const { return FEditRepertoireArchivage; }
  TVnButton* BtnParcourirBis() const { return FBtnParcourirBis; }
  TVnButton* BoutonReinitaliserArchive() const { return FBoutonReinitaliserArchive; }
  TVnButton* BtnRestaurerBase() const { return FBtnRestaurerBase; }
  TVnButton* BtnDefaut() const { return FBtnDefaut; }
  TVnSkinPanel* PanelAvertissement() const { return FPanelAvertissement; }
  TVnLabel* LabelParametresLectureSeule() const { return FLabelParametresLectureSeule; }

protected:
  void ConstruireFrame() override;

private:
  void ConstruireSauvegarde();
  void ConstruireArchivage();
  void ConstruireBas();
  int D(int AValeur);
  TVnLabel* Libelle(TWinControl* AParent, const std::string& ANom, const std::string& ACaption, int ALeft, int ATop, bool APoliceLibre);
  TVnButton* Bouton(TWinControl* AParent, const std::string& ANom, const std::string& ACaption, TRect ALimites, TNotifyEvent AClic);
  TVnEdit* EditRepertoire(TWinControl* AParent, const std::string& ANom, int ATop);
  TVnCheckBox* Case(TWinControl* AParent, const std::string& ANom, const std::string& ACaption, int ALeft, TNotifyEvent AClic);
  // Steps 3 and 4 of a refresh: the entry of the stored frequency and the count beside it.
  void AfficherFrequence(const TypeParametresSauvegarde& AParametres);
  // A folder's label and reset button after its state.
  void AfficherEtatRepertoire(TVnLabel* ALabel, TVnButton* AReinit, bool AUtilisable);
  // The whole record back through the adapter; what it raises was already shown there.
  void Modifier(const TypeParametresSauvegarde& AParametres);
  void Modifier(const TypeParametresArchivage& AParametres);
  // The focus after an entry that Tab, Shift+Tab (and Enter when AAvecRetour) ended.
  void DeplacerFocus(TWinControl* AControle, TypeToucheDeValidation ATouche, bool AAvecRetour);

  IPtr<IAdminGestionArchivageSauvegarde> FGestion;
  IPtr<IGUIChoixRepertoire> FChoixRepertoire;
  TypeFichiersAnnexesArchives FFichiersAnnexesProposes{FAA_Photos, FAA_DocumentsJoints, FAA_ModelesDocuments};
  // The combo box ends with one more entry while the stored frequency is none of the six.
  bool FEntreeHorsListe = false;

  TVnPanelTitre* FPanelTitre = nullptr;
  TVnSkinPanel* FPanelSauvegardeEtArchivage = nullptr;
  TVnLabel* FLabelPasDeBase = nullptr;
  TVnGroupBox* FPanelSauvegarde = nullptr;
  TVnComboBox* FComboBoxFrequenceSauvegardes = nullptr;
  TVnLabel* FLabelFreq = nullptr;
  TVnLabel* FLabelRepertoireDestinationSauv = nullptr;
  TVnEdit* FEditRepertoireSauvegarde = nullptr;
  TVnButton* FBtnParcourir = nullptr;
  TVnButton* FBoutonReinitSauvegarde = nullptr;
  TVnGroupBox* FPanelArchivage = nullptr;
  TVnPanelEdit* FPanelHoraireArchivage = nullptr;
  TVnPanelEdit* FPanelNbArchivesConservees = nullptr;
  TVnCheckBox* FCBPhotos = nullptr;
  TVnCheckBox* FCBLettreEnvoyee = nullptr;
  TVnCheckBox* FCBDocumentsJoints = nullptr;
  TVnLabel* FLabelRepertoireDestinationArch = nullptr;
  TVnEdit* FEditRepertoireArchivage = nullptr;
  TVnButton* FBtnParcourirBis = nullptr;
  TVnButton* FBoutonReinitaliserArchive = nullptr;
  TVnButton* FBtnRestaurerBase = nullptr;
  TVnButton* FBtnDefaut = nullptr;
  TVnSkinPanel* FPanelAvertissement = nullptr;
  TVnLabel* FLabelParametresLectureSeule = nullptr;
};
