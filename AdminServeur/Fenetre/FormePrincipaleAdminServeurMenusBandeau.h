#pragma once
// The menus a banner asks for in the main menu, and how they find their place among the menus
// already there: parent menus found by caption or made (each kept visible only while it shows a
// command), separators and commands inserted by group index, then by caption.
//
//   std::vector<TMenuItem*> LAjoutes;
//   AjouterMenusBandeau(LMenu, LFenetre, LInfosMenus, LIndexBouclier, LAjoutes);
//   ...
//   RetirerMenusBandeau(LAjoutes);   // when the banner goes
//
// Free functions so that the rule is tried on a menu without the main window.

#include <string>
#include <vector>

#include "AdminServeur/Application/UtilitairesAffichageAdminServeur.h"
#include "Plateforme/Vcl/Menus.h"

class TActionVerifierFilsVisible;

// The child of AParent whose caption is ACaption, the accelerator mark "&" and case aside (as the
// platform's menu search by caption); nil when none.
TMenuItem* TrouverMenuParCaption(const TMenuItem* AParent, const std::string& ACaption);
// Negative when ANouveau, to be given AGroupIndex, goes before AExistant; positive when after; 0
// when their captions are equal.
int ComparerMenusBandeau(const TMenuItem* ANouveau, int AGroupIndex, const TMenuItem* AExistant);
// Before the first child that compares greater, else at the end; ANouveau then has AGroupIndex.
void InsererMenuBandeau(TMenuItem* AParent, TMenuItem* ANouveau, int AGroupIndex);
// Adds AMenus under AMenu's items; the items made (parent menus, separators, commands) are
// appended to AAjoutes in the order they were made. A command asking for elevation shows the
// image AIndexBouclier (-1: none, as for an administrator).
void AjouterMenusBandeau(TMenu* AMenu, TComponent* AProprietaire, const std::vector<TypeInfosMenus>& AMenus, int AIndexBouclier,
                         std::vector<TMenuItem*>& AAjoutes);
// Frees the items, last first, with the actions that kept the parent menus visible; AAjoutes is
// emptied.
void RetirerMenusBandeau(std::vector<TMenuItem*>& AAjoutes);
// What the action of a parent menu does when updated.
void VerifierFilsVisibles(TActionVerifierFilsVisible& AAction);

// ---- the page shown for a server the console cannot reach ----

class THtmlContent;
struct IInformationApplication;
struct IListeServeursAdministresADistance;

// A managed server's key and its last error.
struct TypeDerniereErreurServeur
{
  std::string IdentifiantUnique;
  std::string DerniereErreur;
};

// The hint over the page: for the first hovered block that is the connection-error block, the
// last error of the managed server named by its title (keys compared without case), or "Aucun
// message n'est actuellement disponible" when it has none; AHint untouched when no block is that
// one or no server has that key.
void IndiceErreurConnexion(const std::vector<THtmlContent*>& AContenus, const std::vector<TypeDerniereErreurServeur>& AServeurs,
                           std::string& AHint);
// The page's link names the remote server's key: its entry is edited in the connection-entry
// dialog (when one is registered) and written back when confirmed. False when nothing changed (an
// unknown key, no dialog, cancelled).
bool ModifierServeurADistance(IListeServeursAdministresADistance* AListe, const std::string& AIdentifiant,
                              const IPtr<IInformationApplication>& AInformation);
