#pragma once
// The chooser dialog of a server's disks: the explorer of the server's disks above, "Annuler" and
// "Sélectionner" below; the choice is checked on the server before the dialog closes. The same
// dialog serves the choices of this machine over the local file system service.
//
//   std::string LChemin = "D:\\Exports\\bilan.xml";
//   if (ChoisirFichierADistance(LService, {}, "", "", LFiltres, LChemin, "xml", "", LAttente, true, false)) ...
//
// The explorer is made by the factory registered as IFabriqueExplorateurADistance. Main thread.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierADistance.h"

class TVnButton;

VN_RESOURCESTRING(FicheChoixADistance_RS_Caption, "Choix d'un répertoire");
VN_RESOURCESTRING(FicheChoixADistance_RS_Selectionner, "&Sélectionner");
VN_RESOURCESTRING(FicheChoixADistance_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(FicheChoixADistance_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FicheChoixADistance_RS_SelectionnerRepertoire, "Veuillez sélectionner un répertoire");
VN_RESOURCESTRING(FicheChoixADistance_RS_SelectionnerFichier, "Veuillez sélectionner un fichier");
VN_RESOURCESTRING(FicheChoixADistance_RS_Explorateur, "Explorateur de fichiers");

// AvecFichiers: the files of the folder are listed and chosen; NomFichierModifiable: a new file
// name may be typed; FichiersCaches: hidden files and folders are shown.
VN_ENUMERATION(TypeOptionExplorateur, oeAvecFichiers, oeNomFichierModifiable, oeFichiersCaches);
using TypeOptionsExplorateur = TEnsemble<TypeOptionExplorateur>;

// (path, double click): called whenever the chosen path changes.
using TSurSelectionExplorateur = std::function<void(const std::string& AChemin, bool ADoubleClic)>;

// The explorer of a server's disks, as the dialog hosts it.
struct IExplorateurADistance : IInterface
{
  VN_IID(IExplorateurADistance, "{0B7F3E92-5A1C-4D68-A9E3-8C24F61D07B5}");
  // The explorer's own control, parented and aligned by the dialog.
  virtual TControl* Controle() = 0;
  virtual void DefinirService(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACible) = 0;
  virtual void Init(const std::string& AChemin, TypeOptionsExplorateur AOptions, const TypeDefinitionsFiltre& AFiltres,
                    const TSurSelectionExplorateur& ASurSelection, const IPtr<IAttente>& AAttente) = 0;
};

struct IFabriqueExplorateurADistance : IInterface
{
  VN_IID(IFabriqueExplorateurADistance, "{E41A6C08-7D2B-4F95-B3C1-96D8E05A2F7C}");
  virtual IPtr<IExplorateurADistance> CreerExplorateur(TComponent* AOwner) = 0;
};

class TFicheChoixRepertoireOuFichierADistance : public TVnSkinForm
{
  VN_CLASSE(TFicheChoixRepertoireOuFichierADistance, TVnSkinForm)
public:
  explicit TFicheChoixRepertoireOuFichierADistance(TComponent* AOwner);
  ~TFicheChoixRepertoireOuFichierADistance() override;

  void Configurer(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::set<std::string>& AExempts, const std::string& AChemin,
                  const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres, const std::string& ACible,
                  const IPtr<IAttente>& AAttente, bool AEnregistrement, bool AFichiersCaches);

  // The explorer tells the chosen path; a double click validates it.
  void SurSelection(const std::string& AChemin, bool ADoubleClic);
  // Checks the chosen path (on the server in file mode); the dialog closes with OK only when the
  // path is accepted.
  void BtnValiderClick(TObject*);

  TPanel* PanelBoutons() const { return FPanelBoutons; }
  TVnButton* BtnValider() const { return FBtnValider; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  IExplorateurADistance* Explorateur() const { return FExplorateur.get(); }
  const std::string& Chemin() const { return FChemin; }
  TypeOptionsExplorateur Options() const { return FOptions; }
  // The indicator of the choose button's first test (the hourglass cursor unless set).
  void SetCreerProgression(std::function<IPtr<IProgression>()> A) { FCreerProgression = std::move(A); }

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void PlacerBoutons();

  IPtr<IExplorateurADistance> FExplorateur;
  IPtr<IServiceSystemeFichiersADistance> FService;
  IPtr<IAttente> FAttente;
  std::string FCible;
  std::string FChemin;
  std::string FExtensionDefaut;
  TypeDefinitionsFiltre FFiltres;
  std::set<std::string> FExempts;
  TypeOptionsExplorateur FOptions;
  bool FEnregistrement = false;
  bool FPremierAffichage = true;
  std::function<IPtr<IProgression>()> FCreerProgression;
  TPanel* FPanelBoutons = nullptr;  // owned by the form
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnValider = nullptr;
};

// The dialog's entry points: each one makes the dialog, runs it modally and frees it. On OK the
// path takes the choice and the answer is true.
bool ChoisirRepertoireADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ATitre,
                                const std::string& ALibelleBouton, std::string& APath, const std::string& ACible,
                                const IPtr<IAttente>& AAttente);
bool ChoisirFichierADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::set<std::string>& AExempts,
                             const std::string& ATitre, const std::string& ALibelleBouton, const TypeDefinitionsFiltre& AFiltres,
                             std::string& APath, const std::string& AExtensionDefaut, const std::string& ACible,
                             const IPtr<IAttente>& AAttente, bool AEnregistrement, bool AFichiersCaches);
// Browsing only: no choose button, "Fermer" to close.
void OuvrirExplorateurADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACheminInitial,
                                const std::string& ACible, const IPtr<IAttente>& AAttente);

// The entry points as the remote choosers find them in the extension registry.
void InscrireDialoguesChoixADistance();
void DesinscrireDialoguesChoixADistance();
