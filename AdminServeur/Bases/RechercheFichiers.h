#pragma once
// The database file search of the console's machine: a dialog that walks a folder tree depth
// first, lists the files whose extension is one of a product's (bases, backups, archives), sorts
// them, deletes one after confirmation and hands the chosen one to the caller's action, which
// opens it on the managed server. The last folders searched, the last filter and the window's
// rectangle are kept in the application's settings file.
//
//   TModalResult r = TRechercheFichiers::Rechercher(CExtensionsRechercheBase, LAction, LVerrouillage, LChoixRepertoire);
//
// The walk runs on the main thread inside the search button's click; it lets the main loop run
// between folders, so that "Arrêter", a click on a line and the painting reach the dialog.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "AdminServeur/Serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"
#include "CommunProduits/Xi/Xi.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TCustomImageList;
class TVnButton;
class TVnComboBox;
class TVnGroupBox;
class TVnLabel;
class TVnListView;
class TVnSkinPanel;
struct TListColumn;
struct TListItem;

VN_RESOURCESTRING(RechercheFichiers_RS_Titre, "Rechercher une base");
VN_RESOURCESTRING(RechercheFichiers_RS_Rechercher, " Rechercher ");
VN_RESOURCESTRING(RechercheFichiers_RS_Nom, "Nom :");
VN_RESOURCESTRING(RechercheFichiers_RS_Dans, "Dans :");
VN_RESOURCESTRING(RechercheFichiers_RS_BoutonRechercher, "Rec&hercher");
VN_RESOURCESTRING(RechercheFichiers_RS_Arreter, "Arr&êter");
VN_RESOURCESTRING(RechercheFichiers_RS_Resultats, "Résultats");
VN_RESOURCESTRING(RechercheFichiers_RS_ColonneNom, "Nom");
VN_RESOURCESTRING(RechercheFichiers_RS_ColonneDossier, "Dans le dossier");
VN_RESOURCESTRING(RechercheFichiers_RS_ColonneTaille, "Taille");
VN_RESOURCESTRING(RechercheFichiers_RS_ColonneModifie, "Modifié");
VN_RESOURCESTRING(RechercheFichiers_RS_OuvrirFichier, "Ouvrir le fichier sélectionné");
VN_RESOURCESTRING(RechercheFichiers_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(RechercheFichiers_RS_RechercherDans, "Rechercher dans :");
VN_RESOURCESTRING(RechercheFichiers_RS_Valider, "&Valider");
VN_RESOURCESTRING(RechercheFichiers_RS_FichiersTrouvesSur, "fichier(s) trouvé(s) sur");
VN_RESOURCESTRING(RechercheFichiers_RS_DossiersParcourus, "dossiers parcourus.");
VN_RESOURCESTRING(RechercheFichiers_RS_DossiersParcourusStoppee, "dossiers parcourus (recherche stoppée...)");
VN_RESOURCESTRING(RechercheFichiers_RS_ConfirmerSuppression, "Voulez-vous vraiment supprimer le fichier ?");
VN_RESOURCESTRING(RechercheFichiers_RS_SuppressionImpossible_SS, "Impossible de supprimer le fichier %s : %s");
VN_RESOURCESTRING(RechercheFichiers_RS_OuvertureImpossible, "Ouverture impossible : aucune base trouvée dans cette archive !");

// ---- the results ---------------------------------------------------------------------------

// One file found.
struct TypeLigne
{
  std::string Nom;
  std::string Dossier;  // with its final delimiter
  int64_t Taille = 0;
  TDateTime DateModif = 0;
};
VN_RECORD(TypeLigne, VN_CHAMP(Nom), VN_CHAMP(Dossier), VN_CHAMP(Taille), VN_CHAMP_TYPE(DateModif, TTypeInfoDateTime));

// The columns of the list, which are also the orderings of the results.
VN_ENUMERATION(TypeColonneRechercheFichiers, crfNom, crfDossier, crfTaille, crfModifie);

// The files of one search, in four ascending orderings: name and folder as texts of the user's
// locale without regard to case, size, date; equal keys keep the order in which files came.
class TXiLigne : public TXi<TypeLigne>
{
  VN_CLASSE(TXiLigne, TXi<TypeLigne>)
public:
  TXiLigne();
  // The article numbers in the ordering of the column.
  std::vector<uint32_t> NumerosDansOrdre(TypeColonneRechercheFichiers AColonne);

private:
  TIndexComparaison<TypeLigne>* FOrdres[4] = {};
};

// ---- the rules -----------------------------------------------------------------------------

// Whether the file name passes the filter text (patterns "*.ext" separated by ";"), without regard
// to case: a ".zip" name passes as a ".arch.zip" or a ".sauv.zip" one when the filter names that
// double extension, else as a ".zip"; a name without a dot never passes.
bool FichierCorrespondAuFiltre(const std::string& ANom, const std::string& AFiltre);

// The filter list of the extensions given: one "*" + extension entry each, then, for more than
// one, every pattern joined by ";". ASelection: the entry equal to the stored filter, else 0.
std::vector<std::string> RemplirExtensions(const std::vector<std::string>& AExtensions, const std::string& AFiltreMemorise,
                                           int& ASelection);

// The stored rectangle pulled inside the desktop (its size shrunk when it does not fit).
TRect PlacerDansBureau(const TRect& AStocke, const TRect& ABureau);

// ---- the walk ------------------------------------------------------------------------------

// A depth-first walk of a folder of the console's machine, in the order the file system lists its
// entries. Symbolic links are never followed (a loop of links would never end), folders whose name
// starts with "." or "$Recycle" are not entered, a folder that cannot be listed counts as walked.
class TParcoursDossiers
{
public:
  using TFichierTrouve = std::function<void(const std::string& ADossier, const std::string& ANom)>;
  using TEtape = std::function<void()>;

  // AEtape runs after each folder and every so many entries of a long one: the dialog lets the
  // main loop run there. It may set the stop flag.
  TParcoursDossiers(std::string AFiltre, TFichierTrouve AFichierTrouve, TEtape AEtape);

  // ADossier with its final delimiter.
  void ParcourirDossier(const std::string& ADossier);
  void Arreter() { FArret = true; }
  bool GetArrete() const { return FArret; }
  int32_t GetNbDossiers() const { return FNbDossiers; }

  // A folder the walk does not enter, by its name.
  static bool DossierExclu(const std::string& ANom);

private:
  std::string FFiltre;
  TFichierTrouve FFichierTrouve;
  TEtape FEtape;
  int32_t FNbDossiers = 0;
  bool FArret = false;
};

// ---- the settings --------------------------------------------------------------------------

struct TypeParametresRechercheFichiers
{
  std::vector<std::string> HistoRepertoires;  // most recent first
  std::string Extensions;
  int32_t Top = 0, Left = 0, Height = 0, Width = 0;  // 0: not recorded

  friend bool operator==(const TypeParametresRechercheFichiers&, const TypeParametresRechercheFichiers&) = default;
};

inline constexpr int32_t CMaxHistoRepertoires = 20;
inline constexpr const char* CSectionRechercheFichiers = "RechercheFichiers";

// The section's values; folders that AExiste refuses are dropped. Values that do not read count as
// empty or 0.
TypeParametresRechercheFichiers LireSectionRechercheFichiers(const xmlNode* ASection,
                                                             const std::function<bool(const std::string&)>& AExiste);
// Writes the children of the (new, empty) section.
void EcrireSectionRechercheFichiers(xmlNode* ASection, const TypeParametresRechercheFichiers& AParametres);

class TStockageParametresRechercherBases
{
public:
  // Loads at once; without a settings file nothing is read nor saved.
  explicit TStockageParametresRechercherBases(const IPtr<IPersistanceParametresApplicatif>& APersistance);
  ~TStockageParametresRechercherBases();

  void Charger();
  void Sauver();
  void SauverSiNecessaire();
  // Whether the history changed: the folder goes first (ASansSelectionner leaves one already there
  // where it is), compared without regard to case, the oldest dropped past 20.
  bool AjouterRepertoire(const std::string& ARepertoire, bool ASansSelectionner);
  const std::vector<std::string>& HistoRepertoires() const { return FParametres.HistoRepertoires; }
  const std::string& Extensions() const { return FParametres.Extensions; }
  void SetExtensions(const std::string& AExtensions);
  void InitialiserDimensions(TCustomForm* AFenetre);
  void MemoriserDimensions(TCustomForm* AFenetre);
  bool GetModification() const { return FModification; }
  const TypeParametresRechercheFichiers& Parametres() const { return FParametres; }

private:
  IPtr<IPersistanceParametresApplicatif> FPersistance;
  TypeParametresRechercheFichiers FParametres;
  bool FModification = false;
};

// ---- the dialog ----------------------------------------------------------------------------

class TRechercheFichiers : public TVnSkinForm
{
  VN_CLASSE(TRechercheFichiers, TVnSkinForm)
public:
  // The settings come from the application-level settings file of the registered list.
  explicit TRechercheFichiers(TComponent* AOwner);
  ~TRechercheFichiers() override;

  // Modal; the console lock's inactivity watch is off while the dialog shows.
  static TModalResult Rechercher(const std::vector<std::string>& AExtensions, const IPtr<IActionFichierTrouve>& AAction,
                                 const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                 const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const std::string& ACaption = {});

  void Preparer(const std::vector<std::string>& AExtensions, const IPtr<IActionFichierTrouve>& AAction,
                const IPtr<IGUIChoixRepertoire>& AChoixRepertoire);

  // The handlers, public for the tests.
  void BtnRechercherClick(TObject* ASender);
  void BtnArreterClick(TObject* ASender);
  void BtnModifierClick(TObject* ASender);
  void ComboRechChange(TObject* ASender);
  void ComboPathChange(TObject* ASender);
  void ListeRechercheClick(TObject* ASender);
  void ListeRechercheChange(TObject* ASender, TListItem* AItem, bool ASelectionne);
  void ListeRechercheColumnClick(TObject* ASender, TListColumn* AColonne);
  void ListeRechercheKeyDown(TObject* ASender, WPARAM& AKey, TShiftState AShift);
  void BtnOuvrirFichierClick(TObject* ASender);
  void VnSkinFormArrondieResize(TObject* ASender);
  void LancerRecherche(const std::string& ARacine);
  // Sorts the results by a column, as a click on its header does.
  void Trier(TypeColonneRechercheFichiers AColonne);

  // The step of the walk between folders: the main loop runs (tests put their own).
  std::function<void()> EtapeParcours;

  TVnGroupBox* GBFichierExtension() const { return FGBFichierExtension; }
  TVnComboBox* ComboRech() const { return FComboRech; }
  TVnComboBox* ComboPath() const { return FComboPath; }
  TVnButton* BtnModifier() const { return FBtnModifier; }
  TVnButton* BtnRechercher() const { return FBtnRechercher; }
  TVnButton* BtnArreter() const { return FBtnArreter; }
  TVnLabel* PanelTrouve() const { return FPanelTrouve; }
  TVnListView* ListeRecherche() const { return FListeRecherche; }
  TVnButton* BtnOuvrirFichier() const { return FBtnOuvrirFichier; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  const std::string& Racine() const { return FRacine; }
  TStockageParametresRechercherBases& Stockage() { return *FStockage; }
  int32_t NbFichiers() const { return FNbFichiers; }

protected:
  void ConstruireFiche() override;

private:
  void AjouterUnFichierALaListe(const std::string& ADossier, const std::string& ANom);
  void AjouterLigne(const TypeLigne& ALigne);
  void AfficherCompteurs(bool AStoppee);
  void MettreAJourBtnRechercher();
  void RemplirComboPath();
  void ChangerRacine(const std::string& ARacine);
  int32_t IndexImage(const std::string& ANom);
  void PlacerControles();
  void FormDestroy();

  std::unique_ptr<TStockageParametresRechercherBases> FStockage;
  std::vector<std::string> FExtensions;
  IPtr<IActionFichierTrouve> FAction;
  IPtr<IGUIChoixRepertoire> FChoixRepertoire;
  IPtr<TXiLigne> FResultats;
  std::vector<uint32_t> FNumerosLignes;  // the article of each list line
  std::string FRacine;
  int32_t FNbFichiers = 0;
  int32_t FDossiersParcourus = 0;
  TParcoursDossiers* FParcours = nullptr;  // weak: the walk under way
  bool FArret = false;
  bool FDetruite = false;
  std::map<int, int32_t> FIndexImages;

  // Owned by the form.
  TVnGroupBox* FGBFichierExtension = nullptr;
  TVnLabel* FLabelNom = nullptr;
  TVnComboBox* FComboRech = nullptr;
  TVnLabel* FLabelDans = nullptr;
  TVnComboBox* FComboPath = nullptr;
  TVnButton* FBtnModifier = nullptr;
  TVnSkinPanel* FPanel2 = nullptr;
  TVnButton* FBtnRechercher = nullptr;
  TVnButton* FBtnArreter = nullptr;
  TVnLabel* FLabelResultat = nullptr;
  TVnLabel* FPanelTrouve = nullptr;
  TVnListView* FListeRecherche = nullptr;
  TCustomImageList* FImages = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBtnOuvrirFichier = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
};
