#pragma once
// The explorer of a managed server's machine: a tree of the server's disks, of the shares this
// machine sees and of the shares the server remembers, and in file mode the content of the chosen
// folder with a file-name edit and a filter combo. Every call of the server's file-system service
// is waited for here, so the frame always shows a settled state.
//
//   auto* LFrame = Creer<TFrameExplorateurADistance>(LFiche);
//   LFrame->SetParent(LFiche);
//   LFrame->DefinirService(LServeur->GetServiceSystemeFichiersADistance(), LCible);
//   LFrame->Init("\\\\srv\\donnees\\export.xml", {eoAvecFichiers, eoNomFichierModifiable}, LFiltres,
//                [this](const std::string& AChemin, bool ADouble) { CheminChoisi(AChemin, ADouble); }, LAttente);
//
// Server paths are the server machine's own texts, folders separated by backslashes. Main
// thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

class TVnSkinPanel;
class TVnSplitter;
class TVnListView;
class TVnLabel;
class TVnEdit;
class TVnComboBox;
class TPopupMenu;
class TImageList;
struct TListItem;
struct TListColumn;

VN_RESOURCESTRING(FrameExplorateurADistance_RS_NomFichier, "Nom du fichier :");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_DisquesLocaux_S, "Disques locaux du poste hébergeant le serveur (%s)");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_PartagesVus_S, "Partages vus de mon poste (%s)");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_PartageVu_SS, "%s (%s)");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_AutresPartages, "Autres partages");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_Filtre_SS, "%s (*%s)");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_ColNom, "Nom");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_ColDate, "Date de modification");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_ColType, "Type");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_ColTaille, "Taille");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_Dossier, "Dossier de fichiers");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_DeclarerPartageMenu, "Déclarer un nouveau partage ...");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_CreerDossierMenu, "Créer un nouveau dossier ...");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_RenommerMenu, "Renommer ...");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_SupprimerPartageMenu, "Supprimer déclaration du partage");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_RafraichirMenu, "Rafraîchir");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_CreerDossier, "Créer un nouveau dossier");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_RenommerDossier, "Renommer un dossier");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_SaisirDossier, "Veuillez saisir un nom de dossier");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_CaracteresInterdits_S,
                  "Un nom de dossier ne peut pas contenir les caractères suivants : %s");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_AjouterPartage, "Ajouter un partage");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_SaisirPartage, "Veuillez saisir un partage (\\\\serveur\\partage)");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_PartageInvalide, "Nom de partage invalide");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_DeclarerPartage_S, "Déclarer le partage %s sur le serveur ?");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_Fichier_S, "Fichier %s");
VN_RESOURCESTRING(FrameExplorateurADistance_RS_Fichier, "Fichier");

// The characters a folder name never holds, in the order the refusal lists them.
inline constexpr const char* CaracteresInterditsNomDossier = "\\/:*?\"<>|";

// The refusal text for a folder name, empty when the name is acceptable. Besides the characters
// above, "." and ".." (which name the folder itself and its parent) and control characters are
// refused with the same text.
std::string ErreurNomDossier(const std::string& ANom);
// \\server\share with both parts non-empty and nothing after the share but a backslash.
bool EstCheminPartage(const std::string& AChemin);
// The \\server\share start of a path, empty when it has none.
std::string PartieDePartage(const std::string& AChemin);
// The folder of a path, with its trailing backslash ("" for a bare name).
std::string DossierCheminServeur(const std::string& AChemin);
std::string NomCheminServeur(const std::string& AChemin);
std::string AvecBarreServeur(const std::string& AChemin);

// The shares of this machine's CIFS and NFS mounts, as "\\server\share" paths with their mount
// points, read from a mount table in the form of /proc/mounts.
struct TypePartageMonte
{
  std::string CheminUniversel;
  std::string PointDeMontage;
};
std::vector<TypePartageMonte> LirePartagesMontes(const std::string& AContenuTableMontages);

// The type name of an extension (with its dot) from a small table; "Fichier XML" style names,
// "Fichier" for no extension.
std::string NomTypeExtension(const std::string& AExtension);
// The icon-font picture of an extension (with its dot) from the same table; the plain file's
// picture for an extension the table does not know.
TypeCodeChar GlypheExtension(const std::string& AExtension);

// The kinds of tree nodes, which are also the indexes of their pictures.
enum TypeNoeudExplorateur : int32_t {
  neDisqueLocal = 0,
  neLecteurReseau = 1,
  neDossier = 2,
  neRacineServeur = 3,
  neRacinePartages = 4,
  nePartageMemorise = 5,
};

VN_ENUMERATION(TOptionExplorateur, eoAvecFichiers, eoNomFichierModifiable, eoFichiersCaches);
using TOptionsExplorateur = TEnsemble<TOptionExplorateur>;

// The chosen path and whether the user validated it by a double click.
using TSelectionCheminEvent = std::function<void(const std::string& AChemin, bool ADoubleClic)>;
// Asks the user for a text: true with AValeur when accepted. AValider gives the refusal text of a
// value ("" to accept); the box stays until an accepted value or a cancel.
using TSaisieTexteEvent = std::function<bool(const std::string& ATitre, const std::string& AInvite, std::string& AValeur,
                                             const std::function<std::string(const std::string&)>& AValider)>;

class TFrameExplorateurADistance : public TVnCustomFrame
{
  VN_CLASSE(TFrameExplorateurADistance, TVnCustomFrame)
public:
  struct TInfosFiltre
  {
    int32_t FCBItemIndex = -1;
    bool FFiltreTous = false;
    // The extension's picture in the list's images, -1 until known.
    int32_t FIcon = -1;
    std::string FNomType;
    void InitInfos(int32_t AIcon, const std::string& ANomType)
    {
      FIcon = AIcon;
      FNomType = ANomType;
    }
  };
  struct TItemData
  {
    bool FEstRepertoire = false;
    std::string FChemin;
    TDateTime FDateModification = 0;
    int64_t FTaille = 0;
  };

  explicit TFrameExplorateurADistance(TComponent* AOwner = nullptr);
  ~TFrameExplorateurADistance() override;

  void DefinirService(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACible);
  // Raises EListError before any call when two filters share an extension.
  void Init(const std::string& ACheminInitial, TOptionsExplorateur AOptions, const TypeDefinitionsFiltre& AFiltres,
            TSelectionCheminEvent ASelection, const IPtr<IAttente>& AAttente);
  void AllerA(const std::string& AChemin);
  // Depth-first from ANoeudDepart (0: the roots); loads the folders on the way. 0 when absent.
  uint32_t TrouverNoeud(const std::string& AChemin, uint32_t ANoeudDepart = 0);
  void RafraichirNoeud(uint32_t ANumero, const std::string& ANomASelectionner = {});

  // The folder and share actions of the context menu, on a node.
  void CreerDossierSous(uint32_t ANumero);
  void RenommerDossierDe(uint32_t ANumero);
  void DeclarerPartage();
  void SupprimerPartage(uint32_t ANumero);
  // The menu items the node offers, in order (empty on a group root of disks).
  std::vector<std::string> ElementsMenu(uint32_t ANumero) const;

  // How the frame asks for a text; the default is the skinned dialog with an edit.
  void SetSaisieTexte(TSaisieTexteEvent A) { FSaisieTexte = std::move(A); }
  // The wait of every call, 45000 ms unless a caller needs another bound.
  void SetDelaiAttente(int32_t AMsec) { FDelaiAttente = AMsec; }
  // The mount table read for the shares this machine sees (/proc/mounts unless set).
  void SetFichierMontages(std::string A) { FFichierMontages = std::move(A); }

  // The list sorted by a column; the same column again reverses the order.
  void TrierParColonne(int32_t AColonne);
  // The list's order: folders first, then by the sort column (sizes and dates by value).
  bool AvantDans(const TItemData& A, const std::string& ACaptionA, const std::vector<std::string>& ASousA, const TItemData& B,
                 const std::string& ACaptionB, const std::vector<std::string>& ASousB) const;

  TVnTreeviewListe* Arbre() const { return FTVExplorateur; }
  TVnListView* Liste() const { return FListView; }
  // The pictures of the list's items: the folder's first, then one per extension's picture met.
  TImageList* ImageListSmall() const { return FImageListSmall; }
  TVnEdit* EditNomFichier() const { return FEditNomFichier; }
  TVnComboBox* Filtres() const { return FCBFiltres; }
  const std::string& DossierCourant() const { return FDossierCourant; }
  uint32_t RacineDisques() const { return FRacineDisques; }
  uint32_t RacinePartagesVus() const { return FRacinePartagesVus; }
  uint32_t RacineAutresPartages() const { return FRacineAutresPartages; }
  const TItemData* DonneesItem(int32_t AIndex) const;
  void SelectionnerItem(int32_t AIndex);
  void DoubleClicItem(int32_t AIndex);
  void QuitterNomFichier();

  // The tree takes a third of the parent's width.
  void SetParent(TWinControl* AParent) override;

private:
  // Calls the service with a fresh waitable status and waits for it; raises the failure's text.
  void Appeler(const std::function<void(const IPtr<ICallbackStatutOperation>&)>& AAppel);
  void AfficherErreur(const std::exception& AErreur);
  // A change on the server, then the node shown again (ANomASelectionner chosen in it); a failure
  // is shown in a warning box and changes nothing here.
  void ModifierPuisRafraichir(const std::function<void(const IPtr<ICallbackStatutOperation>&)>& AAppel, uint32_t ANoeud,
                              const std::string& ANomASelectionner = {});
  void RemplirArbre(const TypeInfosServeur& AInfos);
  void AjouterNoeudsFilsRepertoire(uint32_t ANumero);
  void AjouterPartagesMemorises(uint32_t ANumero);
  void VisualiserFichiers(const std::string& ADossier);
  void RemplirListe(std::vector<TypeFichierOuRepertoire> AEntrees, const std::string& ADossier);
  void Retrier();
  std::vector<std::string> FiltresCourants() const;
  bool SaisirNomDossier(const std::string& ATitre, std::string& ANom);
  void Signaler(const std::string& AChemin, bool ADoubleClic);
  void SelectionnerNoeudArbre(uint32_t ANumero);

  void ArbreNodeChange(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode);
  void ArbreNodeExpanding(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, bool& AAccept);
  void ArbreContextPopup(TObject* ASender, TPoint APos, bool& AHandled);
  void MenuClick(TObject* ASender);
  void ListeSelectItem(TObject* ASender, TListItem* AItem, bool ASelected);
  void ListeDblClick(TObject* ASender);
  void ListeColumnClick(TObject* ASender, TListColumn* AColonne);
  // The index of a picture in the list's images, added on first use.
  int32_t IndexImage(TypeCodeChar AGlyphe);
  void EditNomFichierExit(TObject* ASender);
  void EditNomFichierKeyDown(TObject* ASender, WPARAM& AKey, TShiftState AShift);
  void CBFiltresChange(TObject* ASender);

  TVnSkinPanel* FPanelHaut = nullptr;
  TVnTreeviewListe* FTVExplorateur = nullptr;
  TVnSplitter* FSplitter = nullptr;
  TVnSkinPanel* FPanelVueFichiers = nullptr;
  TVnListView* FListView = nullptr;
  TVnSkinPanel* FPanelBas = nullptr;
  TVnLabel* FLabelNomFichier = nullptr;
  TVnEdit* FEditNomFichier = nullptr;
  TVnSkinPanel* FPanelBasDroit = nullptr;
  TVnComboBox* FCBFiltres = nullptr;
  TPopupMenu* FPopupMenu = nullptr;
  TImageList* FImageListSmall = nullptr;
  std::map<TypeCodeChar, int32_t> FIndexImages;

  IPtr<IServiceSystemeFichiersADistance> FService;
  std::string FCible;
  IPtr<IAttente> FAttente;
  TSelectionCheminEvent FSelection;
  TOptionsExplorateur FOptions;
  std::string FDossierCourant;
  std::vector<std::unique_ptr<TItemData>> FItemsData;
  std::map<std::string, TInfosFiltre> FFiltres;
  std::vector<std::string> FClesFiltres;  // by combo entry
  uint32_t FRacineDisques = 0, FRacinePartagesVus = 0, FRacineAutresPartages = 0;
  int32_t FColonneTri = 0;
  bool FTriCroissant = true;
  bool FInitialisation = false;
  int32_t FDelaiAttente = 45000;
  std::string FFichierMontages = "/proc/mounts";
  TSaisieTexteEvent FSaisieTexte;
};
