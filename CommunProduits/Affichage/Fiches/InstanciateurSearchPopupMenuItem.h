#pragma once
// The search box of a pop-up menu: a small borderless form, opened at the menu's point by the
// menu's search entry, that lists every command of the menu by its path ("Fichier > Ouvrir")
// in a smart search edit and runs the one chosen. The edit comes from the entry module through
// its registered factory (I_SmartSearch.h); without it the box does not open.
//
//   IPtr<IInstanciateurSearchPopupMenuItem> F = Creer<TInstanciateurSearchPopupMenuItem>();
//   if (F->ChercherDansMenu(LMenu)) ...   // a command was chosen and run
//
// Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/GardeComposants.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Vcl/Menus.h"

struct IInstanciateurSmartSearch;
struct IVnSmartSearch;
class TVnFlatBoutonImage;
class TVnSkinPanel;

VN_RESOURCESTRING(InstanciateurSearchPopupMenuItem_RS_Titre, "Chercher dans ce menu");
VN_RESOURCESTRING(InstanciateurSearchPopupMenuItem_RS_Validez, "Validez avec la touche \"Entrée\"");

// Between the levels of a command's path.
inline constexpr const char* SeparateurCheminMenu = " > ";
// Margins of the box, at 96 DPI.
inline constexpr int MargeRechercheMenu = 6;
// Side of the close button, at 96 DPI.
inline constexpr int TailleFermetureRechercheMenu = 14;
// The most results the edit shows.
inline constexpr int ResultatsRechercheMenu = 10;

struct TCandidatMenu
{
  std::string Chemin;
  TMenuItem* Element;  // weak
};
// Every command under ARacine that the user could choose: visible and enabled, in visible and
// enabled sub-menus, that does something when clicked; the search entry and separators are not.
std::vector<TCandidatMenu> CandidatsRechercheMenu(TMenuItem* ARacine);

class TFormSearchPopupMenuItem : public TVnSkinForm
{
  VN_CLASSE(TFormSearchPopupMenuItem, TVnSkinForm)
public:
  // The search edit is made by AFabrique, owned by the box.
  TFormSearchPopupMenuItem(TComponent* AOwner, IInstanciateurSmartSearch* AFabrique);

  IVnSmartSearch* Edition() const { return FEdition; }
  TVnSkinPanel* PanneauEdition() const { return FPanneau; }
  TVnFlatBoutonImage* BoutonFermer() const { return FFermer; }
  // The candidate chosen at validation; nil when the box closed without a choice.
  TMenuItem* ElementChoisi() const { return FChoisi; }

  // Fills the edit with the menu's commands; a command freed afterwards can no longer be chosen.
  void Remplir(TVnPopupMenu* AMenu);

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;

private:
  void Valider(TObject*);
  void Fermer(TObject*);

  IInstanciateurSmartSearch* FFabrique;  // weak, during the construction
  IVnSmartSearch* FEdition = nullptr;  // owned by the form
  TVnSkinPanel* FPanneau = nullptr;  // owned by the form
  TVnFlatBoutonImage* FFermer = nullptr;  // owned by the form
  TMenuItem* FChoisi = nullptr;  // weak
  std::vector<TCandidatMenu> FCandidats;
  TGardeComposantsPossedee FGarde;
};

class TInstanciateurSearchPopupMenuItem : public TObjetInterfacable, public IInstanciateurSearchPopupMenuItem
{
  VN_CLASSE(TInstanciateurSearchPopupMenuItem, TObjetInterfacable, IInstanciateurSearchPopupMenuItem)
public:
  bool ChercherDansMenu(TVnPopupMenu* AMenu) override;
};
