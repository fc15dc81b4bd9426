#pragma once
// The automatic import of the timetable files by a product data server: the dialog that switches
// it on or off and sets its folder, its schedule and who owns the students' classes and groups,
// and the server's adapter through which it reads the settings once and sends them back.
//
//   IPtr<IConfigurationImportAutoKlt> LConfiguration(Creer<TConfigurationImportAutoKltAS>(LServeur));  // raises without the service
//   ConfigurerImportAutoKlt(true, LConfiguration, LChoixRepertoire, false);
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TGestionServeurAdministre;
class TVnButton;
class TVnCheckBoxGroupBox;
class TVnComboBox;
class TVnEdit;
class TVnLabel;
class TVnPanelEdit;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheImportAutoKlt_RS_Titre, "Import automatique des emplois du temps");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_MessageKlt,
                  "La récupération automatique permet de disposer immédiatement des modifications de l'emploi du temps ou des absences "
                  "des professeurs enregistrées dans Klt.");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_MessageQX,
                  "La récupération automatique permet de disposer immédiatement des modifications de l'emploi du temps enregistrées "
                  "dans BREVANE Sorvel.");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_ActiverKlt, "Activer l'import automatique à partir d'Klt");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_ActiverQX, "Activer l'import automatique à partir de BREVANE Sorvel");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_RecupererDans, "Récupérer les données dans :");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_AHeureFixe, "A heure fixe");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_TousLes, "Toutes les");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_Toutes5Minutes, "Toutes les 5 minutes");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_GestionKlt, "Récupérer l'appartenance des élèves à leurs classes et groupes définie dans Klt");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_GestionQX,
                  "Récupérer l'appartenance des élèves à leurs classes et groupes définie dans BREVANE Sorvel");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_GestionBrevane,
                  "Conserver l'appartenance des élèves à leurs classes et groupes saisie dans BREVANE");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_Avertissement,
                  "Cette option interdit de gérer l'appartenance des élèves aux classes et groupes dans BREVANE.");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_UneHeure, "1 heure");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_Heures, "Heures");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_SelectionnerRepertoire, "Sélectionner un répertoire");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_NomKlt, "Klt");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_NomQX, "BREVANE Sorvel");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_Remplacer_SS,
                  "L'import automatique des données est déjà activé pour %s.\r\nVoulez-vous le remplacer par l'import de données d'%s ?");
VN_RESOURCESTRING(FicheImportAutoKlt_RS_ConfirmerActivation,
                  "L'import automatique écrasera toute modification d'emploi du temps effectuée avec le client Klt connecté sur le "
                  "serveur BREVANE\r\nConfirmez-vous l'activation de l'import automatique ?");

struct IConfigurationImportAutoKlt : IInterface
{
  VN_IID(IConfigurationImportAutoKlt, "{7C0B5B8E-3E5A-4E0F-9B7D-2F4C1A6E9D13}");
  // A copy of the settings read at creation.
  virtual TypeParametresLectureAutoKlt GetParametres() = 0;
  // Whether the server took them: a refusal was shown and swallowed.
  [[nodiscard]] virtual bool ModifierParametres(const TypeParametresLectureAutoKlt& AParametres,
                                                TypeImportAutomatique ALogicielEmetteur) = 0;
  virtual bool NecessiteConfirmationActivation() = 0;
  // Whether the server's folders are the console's (a local server): only then may the dialog
  // create the folder it starts the chooser in.
  virtual bool DossiersDuPoste() = 0;
};

// Reads the server's settings once, at creation (a failure, the missing service included, raises
// out of the constructor); every send takes the proxy anew. The server is not owned.
class TConfigurationImportAutoKltAS : public TObjetInterfacable, public IConfigurationImportAutoKlt
{
  VN_CLASSE(TConfigurationImportAutoKltAS, TObjetInterfacable, IConfigurationImportAutoKlt)
public:
  explicit TConfigurationImportAutoKltAS(TGestionServeurAdministre* AServeur);
  TypeParametresLectureAutoKlt GetParametres() override { return FParametres; }
  [[nodiscard]] bool ModifierParametres(const TypeParametresLectureAutoKlt& AParametres, TypeImportAutomatique ALogicielEmetteur) override;
  bool NecessiteConfirmationActivation() override { return FNecessiteConfirmationActivation; }
  bool DossiersDuPoste() override;

private:
  TGestionServeurAdministre* FServeur;  // weak: the banner's server outlives the dialog
  TypeParametresLectureAutoKlt FParametres;
  bool FNecessiteConfirmationActivation = false;
};

// When a daily import at AHeure falls next: today when still to come, else tomorrow.
TDateTime ProchainImportQuotidien(TDateTime AHeure, TDateTime AMaintenant);

class TFicheImportAutoKlt : public TVnSkinForm
{
  VN_CLASSE(TFicheImportAutoKlt, TVnSkinForm)
public:
  TFicheImportAutoKlt(TComponent* AOwner, TypeImportAutomatique ASource, const IPtr<IConfigurationImportAutoKlt>& AConfiguration,
                      const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, bool AMasquerRepertoire);

  // The handlers, public for the tests.
  void FormShow(TObject* ASender);
  void CBActivationImportAutoClick(TObject* ASender);
  void RBFrequenceDActivationClick(TObject* ASender);
  void CBFrequenceChange(TObject* ASender);
  void PanelHeureImportClick(TObject* ASender);
  void BtnParcourirClick(TObject* ASender);
  void RBGestionClick(TObject* ASender);
  void BtnValiderClick(TObject* ASender);
  void ActualiserLAffichage();
  void RemplirCBFrequence();
  // A time entered for the daily import.
  void ValiderHeureImport(TDateTime AHeure);

  const TypeParametresLectureAutoKlt& Parametres() const { return FParametres; }
  TVnLabel* LabelMessage() const { return FLabelMessage; }
  TVnCheckBoxGroupBox* GBParametreImportAutoKlt() const { return FGBParametreImportAutoKlt; }
  TVnSkinPanel* PanelChoixRepertoire() const { return FPanelChoixRepertoire; }
  TVnLabel* LabelRepertoire() const { return FLabelRepertoire; }
  TVnEdit* EditPath() const { return FEditPath; }
  TVnButton* BtnParcourir() const { return FBtnParcourir; }
  TVnRadioButton* RBHeureFixe() const { return FRBHeureFixe; }
  TVnRadioButton* RBFrequenceFixe() const { return FRBFrequenceFixe; }
  TVnRadioButton* RBPermanence() const { return FRBPermanence; }
  TVnPanelEdit* PanelHeureImport() const { return FPanelHeureImport; }
  TVnComboBox* CBFrequence() const { return FCBFrequence; }
  TVnRadioButton* RBGestionKlt() const { return FRBGestionKlt; }
  TVnRadioButton* RBGestionBrevane() const { return FRBGestionBrevane; }
  TVnLabel* LabelAvertissement() const { return FLabelAvertissement; }
  TVnButton* BtnValider() const { return FBtnValider; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }

protected:
  void ConstruireFiche() override;

private:
  void AppliquerFrequence(TypeFrequenceDActivation AFrequence);
  TVnRadioButton* BoutonFrequence(TypeFrequenceDActivation AFrequence) const;

  TypeImportAutomatique FSource;
  IPtr<IConfigurationImportAutoKlt> FConfiguration;
  IPtr<IGUIChoixRepertoire> FChoixRepertoire;
  bool FMasquerRepertoire;
  TypeParametresLectureAutoKlt FParametres;
  TypeFrequenceDActivation FFrequenceARestaurer = FA_Jour;
  bool FRemplissage = false;

  // Owned by the form.
  TVnLabel* FLabelMessage = nullptr;
  TVnCheckBoxGroupBox* FGBParametreImportAutoKlt = nullptr;
  TVnSkinPanel* FPanelChoixRepertoire = nullptr;
  TVnLabel* FLabelRepertoire = nullptr;
  TVnEdit* FEditPath = nullptr;
  TVnButton* FBtnParcourir = nullptr;
  TVnSkinPanel* FPanelParametresActivation = nullptr;
  TVnRadioButton* FRBHeureFixe = nullptr;
  TVnPanelEdit* FPanelHeureImport = nullptr;
  TVnRadioButton* FRBFrequenceFixe = nullptr;
  TVnComboBox* FCBFrequence = nullptr;
  TVnRadioButton* FRBPermanence = nullptr;
  TVnSkinPanel* FPanelGestionAffectation = nullptr;
  TVnRadioButton* FRBGestionKlt = nullptr;
  TVnRadioButton* FRBGestionBrevane = nullptr;
  TVnLabel* FLabelAvertissement = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBtnValider = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
};

// The dialog's modal result: 1 after "Valider" (the server took the settings), 2 after
// "Annuler" or a refused replacement of the other source's import.
int32_t ConfigurerImportAutoKlt(bool AImportKlt, const IPtr<IConfigurationImportAutoKlt>& AConfiguration,
                                const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, bool AMasquerRepertoire);
