#pragma once
// The column at the left of the main window that lists the administrable entities: the item of
// the remote-servers list first when the console has one, then one item per managed server
// sorted by name ignoring case. A click makes the item's entity current for the whole console
// (SurChangementServeurActif to every subscriber of the set of managed servers); a right click
// on a server offers label editing and removal. Two arrows scroll the items that do not fit.
//
//   auto* LBarre = Creer<TBarreServeursAdministrables>(LFenetre);
//   LBarre->SetParent(LFenetre);
//   LBarre->Initialiser(LJeu, LCouleurSelection, LServeurs, LTraitements, false, LHauteurBarreOutils);
//
// Main thread only.

#include <map>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/AbonnesGestionServeursAdministres.h"
#include "AdminServeur/Serveurs/I_GestionServeursAdministres.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Controls.h"

class TAction;
class TActionList;
class TBarreServeursAdministrables;
class TEntiteAdministrable;
class TGestionServeurAdministre;
class TImageList;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnPngImage;
class TVnPopupMenu;

VN_RESOURCESTRING(ControleServeurAdministrable_RS_ModifierLibelles, "Modifier les libellés ...");
VN_RESOURCESTRING(ControleServeurAdministrable_RS_Supprimer, "Supprimer");

inline constexpr const char* NomRessourceFlecheHautBarreServeurs = "ConsoleFlecheHautPlanning";
inline constexpr const char* NomRessourceFlecheBasBarreServeurs = "ConsoleFlecheBasPlanning";

// A picture of an item: a cached image (weak, the cache owns it) drawn at its own size.
class TImageControleServeur : public TGraphicControl
{
  VN_CLASSE(TImageControleServeur, TGraphicControl)
public:
  explicit TImageControleServeur(TComponent* AOwner) : TGraphicControl(AOwner) {}
  // Nil: no picture, the control takes ATailleSansImage square.
  void SetImage(TVnPngImage* AImage, int ATailleSansImage);
  TVnPngImage* GetImage() const { return FImage; }

protected:
  void Paint() override;

private:
  TVnPngImage* FImage = nullptr;
};

class TCustomControleServeurAdministrable : public TWinControl
{
  VN_CLASSE(TCustomControleServeurAdministrable, TWinControl)
public:
  explicit TCustomControleServeurAdministrable(TComponent* AOwner);

  TEntiteAdministrable* GetEntite() const { return FEntite; }
  bool GetSelectionne() const { return FSelectionne; }
  // The look only; the bar tells the subscribers.
  void SetSelectionne(bool ASelectionne);
  // Places the children and takes the height they need at the bar's width.
  void Positionner();
  // An unselected item becomes the bar's selection, told to the subscribers.
  void Click() override;

  TImageControleServeur* ImageEntite() const { return FImageEntite; }
  TVnLabel* LabelNom() const { return FLabelNom; }
  TImageControleServeur* ImageEtat() const { return FImageEtat; }
  TVnLabel* LabelEtat() const { return FLabelEtat; }
  bool AvecLigneEtat() const { return FAvecLigneEtat; }
  bool EstSurvole() const { return FSurvole; }

protected:
  void InitialiserBase(TBarreServeursAdministrables* ABarre, TEntiteAdministrable* AEntite, const TJeuxCouleurs& AJeu,
                       TColor ACouleurSelection);
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
  void AppliquerPolice(bool AGrasNoir);

  TBarreServeursAdministrables* FBarre = nullptr;  // weak: the owner
  TEntiteAdministrable* FEntite = nullptr;  // weak
  TJeuxCouleurs FJeuCouleurs;
  TColor FCouleurSelection = clNone;
  bool FAvecLigneEtat = true;
  bool FSelectionne = false;
  bool FSurvole = false;

private:
  void EnfantClick(TObject*) { Click(); }

  // All owned by the item.
  TImageControleServeur* FImageEntite = nullptr;
  TVnLabel* FLabelNom = nullptr;
  TImageControleServeur* FImageEtat = nullptr;
  TVnLabel* FLabelEtat = nullptr;
};

// The item of the remote-servers list entity: its name only, wrapped.
class TControleInstanciateurServeur : public TCustomControleServeurAdministrable
{
  VN_CLASSE(TControleInstanciateurServeur, TCustomControleServeurAdministrable)
public:
  using TCustomControleServeurAdministrable::TCustomControleServeurAdministrable;
  void Initialiser(TBarreServeursAdministrables* ABarre, TEntiteAdministrable* AEntite, const TJeuxCouleurs& AJeu,
                   TColor ACouleurSelection);
};

// The item of a managed server, subscribed to it while it lives.
class TControleServeurAdministrable : public TCustomControleServeurAdministrable, public IAbonneGestionServeurAdministre
{
  VN_CLASSE(TControleServeurAdministrable, TCustomControleServeurAdministrable, IAbonneGestionServeurAdministre)
public:
  explicit TControleServeurAdministrable(TComponent* AOwner);
  void BeforeDestruction() override;

  void Initialiser(TBarreServeursAdministrables* ABarre, TGestionServeurAdministre* AServeur, const TJeuxCouleurs& AJeu,
                   TColor ACouleurSelection, bool AOcculterModificationLibelles);
  TGestionServeurAdministre* GetServeur() const { return FServeur; }
  // Hint, name, state picture and state text from the server.
  void ActualiserTextes();

  // The menu rebuilt from the actions (their Update run first) and shown at the screen point.
  void AfficherMenuContextuel(TPoint APoint);
  TVnPopupMenu* MenuContextuel() const { return FMenu; }
  TAction* ActionModifierLibelles() const { return FActionModifierLibelles; }
  TAction* ActionSupprimer() const { return FActionSupprimer; }

  void SurSignalement(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurChangementEtat(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurModificationLibelles(const IPtr<IGestionServeurAdministre>& AGestion) override;

private:
  void ContextPopup(TObject*, TPoint APoint, bool& AGere);
  void ModifierLibellesExecute(TObject*);
  void ModifierLibellesUpdate(TObject*);
  void SupprimerExecute(TObject*);
  void SupprimerUpdate(TObject*);

  TGestionServeurAdministre* FServeur = nullptr;  // weak: the set frees the item before the server
  TVnPopupMenu* FMenu = nullptr;  // owned
  TActionList* FActions = nullptr;  // owned
  TAction* FActionModifierLibelles = nullptr;  // owned by the list
  TAction* FActionSupprimer = nullptr;  // owned by the list
  bool FOcculterModificationLibelles = false;
  bool FAbonne = false;
};

// Orders items by their names, locale-aware and ignoring case.
struct TComparateurControleServeurAdministrable
{
  bool operator()(const TCustomControleServeurAdministrable* A, const TCustomControleServeurAdministrable* B) const;
};

class TBarreServeursAdministrables : public TWinControl, public IAbonneGestionServeursAdministres
{
  VN_CLASSE(TBarreServeursAdministrables, TWinControl, IAbonneGestionServeursAdministres)
public:
  explicit TBarreServeursAdministrables(TComponent* AOwner);
  ~TBarreServeursAdministrables() override;
  void BeforeDestruction() override;

  // Once; ignored when the set is already known.
  void Initialiser(const TJeuxCouleurs& AJeu, TColor ACouleurSelection, const IPtr<IGestionServeursAdministres>& AServeurs,
                   const IPtr<IGestionTraitementDiffere>& ATraitements, bool AOcculterModificationLibelles, int ADecalageHaut);
  void Positionner();
  // Makes AControle the selected item; AVecNotification tells the subscribers of the set.
  void Selectionner(TCustomControleServeurAdministrable* AControle, bool AAvecNotification);
  // Re-reads the texts and the state of the server's item, when it has one.
  void ActualiserServeur(const std::string& AIdentifiantUnique);

  void SurAjoutServeur(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurSuppressionServeur(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurChangementServeurActif(const IPtr<IInterface>& AAncienneGestion, const IPtr<IInterface>& ANouvelleGestion,
                                 bool ADeverrouiller) override;

  TControleInstanciateurServeur* ControleInstanciateur() const { return FControleInstanciateur; }
  // Nil for an unknown key.
  TControleServeurAdministrable* ControleServeur(const std::string& AIdentifiantUnique) const;
  // The server items in their display order.
  std::vector<TControleServeurAdministrable*> ControlesTries() const;
  TCustomControleServeurAdministrable* ControleSelectionne() const;
  TVnFlatBoutonImage* FlecheHaut() const { return FFlecheHaut; }
  TVnFlatBoutonImage* FlecheBas() const { return FFlecheBas; }
  int GetDecalageDefilement() const { return FDecalageDefilement; }
  // Nil for an administrator.
  TImageList* ImagesBouclier() const { return FImagesBouclier; }
  const IPtr<IGestionServeursAdministres>& GestionServeurs() const { return FServeurs; }
  const IPtr<IGestionTraitementDiffere>& TraitementsDifferes() const { return FTraitements; }

protected:
  void Resize() override;

private:
  void CreerControleServeur(TGestionServeurAdministre* AServeur, bool ASelectionner);
  void FlecheHautClick(TObject*);
  void FlecheBasClick(TObject*);

  TControleInstanciateurServeur* FControleInstanciateur = nullptr;  // owned
  std::map<std::string, TControleServeurAdministrable*> FControles;  // owns the items
  TJeuxCouleurs FJeuCouleurs;
  TColor FCouleurSelection = clNone;
  IPtr<IGestionServeursAdministres> FServeurs;
  IPtr<IGestionTraitementDiffere> FTraitements;
  int FDecalageHaut = 0;
  bool FOcculterModificationLibelles = false;
  TVnFlatBoutonImage* FFlecheHaut = nullptr;  // owned
  TVnFlatBoutonImage* FFlecheBas = nullptr;  // owned
  int FDecalageDefilement = 0;
  TImageList* FImagesBouclier = nullptr;  // owned; nil for an administrator
  bool FAbonne = false;
};
