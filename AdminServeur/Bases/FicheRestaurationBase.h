#pragma once
// The dialog in which the administrator picks a backup, an archive or a base of the managed
// server to open, to consult or to put into service; and the backups page's entry, which then
// asks for the target name and the server stop and has the server put the file into service.
//
//   if (ChoisirEtMettreEnService(LExploitation, LFichiers, LRecherche, LArchivage, LHebergement, LUtilFichier,
//                                OptionsRestaurationMettreEnService, MALR_BVKlt))
//     ...   // the server restarts on the chosen file
//
// Options, a byte: OptionsRestaurationRenommer offers a name to open under, ...MettreEnService
// opening or putting into service, ...Consulter consulting. Main thread only.

#include <cstdint>
#include <string>

#include "AdminServeur/Bases/AffichageRestaurationBase.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TDrawMenuItem;
class TVnButton;
class TVnEdit;
class TVnLabel;
class TVnPopupMenu;
class TVnSkinListe;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheRestaurationBase_RS_Titre, "Liste de sauvegarde et d'archives");
VN_RESOURCESTRING(FicheRestaurationBase_RS_DernieresBases, "Dernières bases ouvertes");
VN_RESOURCESTRING(FicheRestaurationBase_RS_BasesMemeDossier, "Bases dans le même dossier que la base courante");
VN_RESOURCESTRING(FicheRestaurationBase_RS_Sauvegardes_S, "Sauvegardes de %s");
VN_RESOURCESTRING(FicheRestaurationBase_RS_Archives_S, "Archives de %s");
VN_RESOURCESTRING(FicheRestaurationBase_RS_SauvegardesEtArchives_S, "Sauvegardes et archives de %s");
VN_RESOURCESTRING(FicheRestaurationBase_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheRestaurationBase_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FicheRestaurationBase_RS_EnregistrerSous, "Enregistrer sous :");
VN_RESOURCESTRING(FicheRestaurationBase_RS_MettreEnService, "Mettre en service");
VN_RESOURCESTRING(FicheRestaurationBase_RS_Ouvrir, "Ouvrir");
VN_RESOURCESTRING(FicheRestaurationBase_RS_Consulter, "Consulter");
VN_RESOURCESTRING(FicheRestaurationBase_RS_MenuConsulter, "&Consulter...");
VN_RESOURCESTRING(FicheRestaurationBase_RS_MenuMettreEnService, "&Mettre en service...");
VN_RESOURCESTRING(FicheRestaurationBase_RS_MenuOuvrir, "&Ouvrir...");
VN_RESOURCESTRING(FicheRestaurationBase_RS_FichierExiste, "Ce fichier existe déjà");
VN_RESOURCESTRING(FicheRestaurationBase_RS_NomObligatoire,
                  "Le nom de fichier sous lequel sera enregistrer-sous la base après ouverture est obligatoire");
VN_RESOURCESTRING(FicheRestaurationBase_RS_ConfirmerConsultationArchive_S,
                  "La consultation d'une archive va vous déconnecter de la base actuellement en service (sans impacter les autres "
                  "utilisateurs).\r\nConfirmez-vous la consultation de l'archive du %s ?");
VN_RESOURCESTRING(FicheRestaurationBase_RS_ConfirmerConsultationSauvegarde_S,
                  "La consultation d'une sauvegarde va vous déconnecter de la base actuellement en service (sans impacter les autres "
                  "utilisateurs).\r\nConfirmez-vous la consultation de la sauvegarde du %s ?");
VN_RESOURCESTRING(FicheRestaurationBase_RS_EnMemoire, "en mémoire");
VN_RESOURCESTRING(FicheRestaurationBase_RS_InformationNonDisponible, "Information non disponible dans cette version de base");
VN_RESOURCESTRING(FicheRestaurationBase_RS_ArchiveAvantMiseEnService_S, "Archive faite avant la mise en service du %s");
VN_RESOURCESTRING(FicheRestaurationBase_RS_ConfirmerSuppression_S, "Etes-vous sûr de vouloir supprimer %s ?");
VN_RESOURCESTRING(FicheRestaurationBase_RS_LArchiveAvantMiseEnService_S, "l'archive faite avant la mise en service du %s");
VN_RESOURCESTRING(FicheRestaurationBase_RS_RechercheDernieresBases, "Recherche des informations sur les dernières bases ouvertes...");
VN_RESOURCESTRING(FicheRestaurationBase_RS_RechercheSauvegardes, "Recherche des informations sur les sauvegardes et archives...");
VN_RESOURCESTRING(FicheRestaurationBase_RS_Rechargement, "Rechargement des informations en cours ...");

using TypeOptionsRestauration = uint8_t;
inline constexpr TypeOptionsRestauration OptionsRestaurationRenommer = 2;
inline constexpr TypeOptionsRestauration OptionsRestaurationMettreEnService = 4;
inline constexpr TypeOptionsRestauration OptionsRestaurationConsulter = 8;
// The action chosen: none, open or put into service, consult.
inline constexpr uint8_t ActionRestaurationAucune = 0;
inline constexpr uint8_t ActionRestaurationMettreEnService = 2;
inline constexpr uint8_t ActionRestaurationConsulter = 3;

// Whether the managed server is hosted by the maker: its rows then hint the file rather than
// the folder, which the maker's folders would only clutter.
struct IIndicateurHebergementServeur : IInterface
{
  VN_IID(IIndicateurHebergementServeur, "{6C2F4B1E-83D7-4A95-B0E6-2D9A7C51F348}");
  virtual bool EstHebergeParEditeur() = 0;
};

// What the dialog answers: the file, its date text, the name to open it under, its kind and the
// action. Empty, GBD_Nul and 0 when nothing was chosen.
struct TypeChoixRestauration
{
  std::string Fichier;
  std::string StrDateHeure;
  std::string NomEnregistrerSous;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  uint8_t Action = ActionRestaurationAucune;
};

class TFicheRestaurationBase : public TVnSkinForm
{
  VN_CLASSE(TFicheRestaurationBase, TVnSkinForm)
public:
  explicit TFicheRestaurationBase(TComponent* AOwner = nullptr);
  void BeforeDestruction() override;

  // Prepares the dialog and builds the list (the remote calls' failures are the model's).
  void Initialiser(TypeOptionsRestauration AOptions, const IPtr<IGestionExploitationArchive>& AGestionExploitationArchive,
                   const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
                   const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
                   const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde,
                   const IPtr<IIndicateurHebergementServeur>& AHeberge, TypeModeAffichageListeRestauration AMode,
                   TypeGenreAffichageRestaurationBase AGenre, const IPtr<IProgression>& APatience);

  // The handlers, public for the tests that drive the dialog without a user.
  void BtnRestauBaseClick(TObject* ASender);
  void CmdConsulterArchiveClick(TObject* ASender);
  void CmdMettreEnServiceClick(TObject* ASender);
  void ListeArchivesSurSelection(TObject* ASender);
  std::string ListeArchivesSurAccederHint(TObject* ASender, int32_t AColonne, int32_t ALigne, const std::string& ANomColonne,
                                          int32_t& ALargeurSup);
  bool ListeArchivesSurForcerHint(TObject* ASender, int32_t ALigne, const std::string& ANomColonne);
  bool ListeArchivesSurRequeteSuppression(TObject* ASender, const TListCoord& ACellule);
  void ListeArchivesSurSuppression(TObject* ASender);
  std::string ListeArchivesSurAccederInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow);
  void ListeArchivesMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int AX, int AY);
  void ListeArchivesSurAfficherInfos(TObject* ASender) {}
  void EditNomFichierRenommeExit(TObject* ASender);

  // Checks a name to open under and shows it in the edit, with its refusal as a hint in red.
  bool VerifierNomFichier(const std::string& ATexte, bool ARequis);
  // The row of a data line of the list (from 1); false without one.
  bool LigneDeDonnee(int32_t ALigneDonnee, TypeAffichageRestaurationBase& ALigne) const;
  // The row of the one selected line; false unless exactly one is selected.
  bool LigneSelectionnee(TypeAffichageRestaurationBase& ALigne) const;

  const TypeChoixRestauration& Choix() const { return FChoix; }
  TInfosAffichageRestaurationBase* InfosAffichage() const { return FInfosAffichage.get(); }
  uint8_t ActionPrincipale() const { return FActionPrincipale; }
  bool RenommageAutorise() const { return FRenommageAutorise; }
  const std::string& NomCompletBaseEnMemoire() const { return FNomCompletBaseEnMemoire; }
  const std::string& ExtensionBases() const { return FExtensionBases; }
  TVnSkinListe* ListeArchives() const { return FListeArchives; }
  TVnEdit* EditNomFichierRenomme() const { return FEditNomFichierRenomme; }
  TVnLabel* LabelNomFichierRenomme() const { return FLabelNomFichierRenomme; }
  TVnButton* BtnClose() const { return FBtnClose; }
  TVnButton* BtnRestauBase() const { return FBtnRestauBase; }
  TVnPopupMenu* PopupMenuListe() const { return FPopupMenuListe; }
  TDrawMenuItem* CmdConsulterArchive() const { return FCmdConsulterArchive; }
  TDrawMenuItem* CmdMettreEnService() const { return FCmdMettreEnService; }

protected:
  void ConstruireFiche() override;

private:
  void AppliquerOptions(TypeOptionsRestauration AOptions);
  void MettreAJourMenu();
  void DefinirColonnes();
  void Choisir(uint8_t AAction);
  bool ListeAutorisee();
  std::string NomPropose(const TypeAffichageRestaurationBase& ALigne);

  IPtr<IGestionExploitationArchive> FGestionExploitationArchive;
  IPtr<IServiceInfosFichiersServeur> FServiceInfosFichiersServeur;
  IPtr<IServiceRechercheSauvegardeArchivage> FServiceRechercheSauvegardeArchivage;
  IPtr<IAdminGestionArchivageSauvegarde> FAdminGestionArchivageSauvegarde;
  IPtr<IIndicateurHebergementServeur> FHeberge;
  TObjetPossede<TInfosAffichageRestaurationBase> FInfosAffichage;
  std::string FNomCompletBaseEnMemoire;
  std::string FExtensionBases = ".bvn";
  TypeOptionsRestauration FOptions = 0;
  uint8_t FActionPrincipale = ActionRestaurationAucune;
  TypeModeAffichageListeRestauration FMode = MALR_BV;
  TypeGenreAffichageRestaurationBase FGenre = GARB_SauvegardesEtArchives;
  bool FRenommageAutorise = false;
  TypeGenreApplicationVarne FGenreApplication = GAI_AdminServeurDonnees;  // the console's own, when none is registered
  TypeChoixRestauration FChoix;

  // Owned by the form.
  TVnSkinListe* FListeArchives = nullptr;
  TVnSkinPanel* FPanelBas = nullptr;
  TVnLabel* FLabelNomFichierRenomme = nullptr;
  TVnEdit* FEditNomFichierRenomme = nullptr;
  TVnButton* FBtnClose = nullptr;
  TVnButton* FBtnRestauBase = nullptr;
  TVnPopupMenu* FPopupMenuListe = nullptr;
  TDrawMenuItem* FCmdConsulterArchive = nullptr;
  TDrawMenuItem* FCmdMettreEnService = nullptr;
};

// Shows the dialog (unless the list build was interrupted by the user) and answers its choice.
TypeChoixRestauration ChoisirBaseARestaurer(const IPtr<IGestionExploitationArchive>& AGestionExploitationArchive,
                                            const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
                                            const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
                                            const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde,
                                            const IPtr<IIndicateurHebergementServeur>& AHeberge, TypeOptionsRestauration AOptions,
                                            TypeModeAffichageListeRestauration AMode, TypeGenreAffichageRestaurationBase AGenre);

// The backups page's entry: true when a file was put into service (the server then restarts).
bool ChoisirEtMettreEnService(const IPtr<IGestionExploitationArchive>& AGestionExploitationArchive,
                              const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
                              const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
                              const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde,
                              const IPtr<IIndicateurHebergementServeur>& AHeberge, const IPtr<IASUtilFichier>& AGestionFichierBase,
                              TypeOptionsRestauration AOptions, TypeModeAffichageListeRestauration AMode);
