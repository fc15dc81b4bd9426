#pragma once
// The window of a pop-up menu. The class library's TPopupMenu only holds the items; the
// displayer registered here shows them: one pop-up window of the window layer per open level,
// the keyboard and the mouse taken while the menu is open, and a loop that returns once it
// closes, as the platform's menus do. The item chosen is clicked afterwards, from a posted
// message, so that the code after Popup and OnPopupClosed run first, and a menu freed by that
// code clicks nothing.
//
//   InstallerAfficheurMenusSurgissants();   // start-up of the toolkit's module list
//   LMenu->Popup(LEcran.X, LEcran.Y);        // returns when the menu closed
//   Application->ProcessMessages();          // the chosen item's click
//
// Keyboard: Up and Down move the selection (wrapping, separators skipped; Home and End), Right
// or Enter opens the selected sub-menu, Left and Escape close the deepest sub-menu (Escape at
// the top closes the menu), Enter chooses the selected command, a letter marked with "&"
// chooses its item. Mouse: hovering selects and, after DelaiOuvertureSousMenu, opens a
// sub-menu; releasing a button on a command chooses it; a click outside every level closes the
// menu without choice. Losing the capture (a modal window opened by a timer) closes it too.
//
// The same window drops the menus of a menu bar (a tool bar given a main menu) down, below their
// button: Left and Right at the top level (Right on an item without sub-menu) go to the
// neighbouring menu of the bar, the pointer moving onto another button of the bar opens its menu,
// a press on the open menu's button closes it, Alt and a letter of the bar open that menu.

#include <cstdint>
#include <memory>
#include <vector>

#include "CommunProduits/Affichage/Fiches/GardeComposants.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "Plateforme/Vcl/Menus.h"

class TMenuSurgissantOuvert;

inline constexpr uint32_t DelaiOuvertureSousMenu = 300;  // ms of hover before a sub-menu opens
inline constexpr const char* NomClasseFenetreMenu = "TFenetreMenuSurgissant";

// One level: the visible sub-items of AParent in a pop-up window.
class TFenetreMenuSurgissant
{
public:
  TFenetreMenuSurgissant(TMenuSurgissantOuvert& AOuvert, TMenuItem* AParent, HWND AProprietaire);
  ~TFenetreMenuSurgissant();
  TFenetreMenuSurgissant(const TFenetreMenuSurgissant&) = delete;
  TFenetreMenuSurgissant& operator=(const TFenetreMenuSurgissant&) = delete;

  HWND Handle() const { return FHandle; }
  TMenuItem* Parent() const { return FParent; }
  const std::vector<TMenuItem*>& Elements() const { return FElements; }
  int Selection() const { return FSelection; }
  TMenuItem* ElementSelectionne() const { return FSelection >= 0 ? FElements[static_cast<size_t>(FSelection)] : nullptr; }
  // In the window's client area.
  TRect RectElement(int AIndex) const;
  // The item under a screen point, -1 when none (separators included).
  int ElementEn(TPoint AEcran) const;
  TRect LimitesEcran() const;

  void Selectionner(int AIndex);
  // The next item that can be selected from the selection, in ASens (+1, -1), wrapping.
  int Suivant(int ASens) const;
  // Reads the items again (the menu changed) and fits the window to them.
  void Recharger();
  // Places the window with its top-left (or, with paRight, top-right) corner at the point,
  // kept inside the work area: above the point when there is no room below.
  void PlacerAuPoint(TPoint AEcran, TPopupAlignment AAlignement);
  // Beside an item of the level above, to its right, else to its left.
  void PlacerACote(const TRect& AElementEcran);
  void Montrer();

private:
  LRESULT Procedure(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL);
  void Peindre();
  void Mesurer();
  void Deplacer(TRect ALimites);

  TMenuSurgissantOuvert& FOuvert;
  TMenuItem* FParent;  // weak: the open menu closes when it goes
  HWND FHandle = 0;
  std::vector<TMenuItem*> FElements;  // weak, read again at every change of the menu
  std::vector<int> FHauts;  // top of each item, then the bottom of the last
  TSize FTaille;
  int FSelection = -1;
  TMetriquesMenu FMetriques;
};

// The open menu: its levels, the input it takes, the choice.
class TMenuSurgissantOuvert
{
public:
  // Opens the first level at the point (screen).
  TMenuSurgissantOuvert(TPopupMenu* AMenu, TPoint AEcran);
  // Drops the menu of a button of a menu bar down below it; AClavier: its first item selected.
  TMenuSurgissantOuvert(TToolBar* ABarre, int AIndexBouton, bool AClavier);
  ~TMenuSurgissantOuvert();
  TMenuSurgissantOuvert(const TMenuSurgissantOuvert&) = delete;
  TMenuSurgissantOuvert& operator=(const TMenuSurgissantOuvert&) = delete;

  TMenu* Menu() const { return FMenu; }
  bool Ouvert() const { return FOuvert; }
  // The menu bar it dropped down from (nil for a pop-up menu) and the button's index.
  TToolBar* Barre() const;
  int IndexBouton() const { return FIndexBouton; }
  // The bar's menu to drop down once this one closed (-1: none), and whether from the keyboard.
  int BoutonSuivant() const { return FBoutonSuivant; }
  bool SuivantAuClavier() const { return FSuivantAuClavier; }
  // Closes this menu so that the bar drops the menu of that button down instead.
  void PasserAuBouton(int AIndexBouton, bool AClavier);
  // The command chosen (nil: closed without choice); valid until this object goes.
  TMenuItem* Choix() const;
  size_t NombreNiveaux() const { return FNiveaux.size(); }
  TFenetreMenuSurgissant& Niveau(size_t AIndex) const { return *FNiveaux.at(AIndex); }
  TFenetreMenuSurgissant& Dernier() const { return *FNiveaux.back(); }

  // Closes every level; AChoix is the command to click once the loop returned.
  void Fermer(TMenuItem* AChoix);
  // Opens the sub-menu of the selected item of level ANiveau (the levels below it close first);
  // false when that item has no visible sub-item or is disabled.
  bool OuvrirSousMenu(size_t ANiveau, bool ASelectionnerPremier);
  // Closes the levels after ANiveau.
  void FermerApres(size_t ANiveau);
  // The selected item of level ANiveau, chosen: a sub-menu opens, an enabled command closes
  // the menu with it as the choice.
  void Activer(size_t ANiveau);

  // Called by a level's window.
  void SurMinuterieSousMenu(TFenetreMenuSurgissant& ANiveau);
  void SurCapturePerdue();

private:
  void Ouvrir(TMenuItem* ARacine, TPoint AEcran, TPopupAlignment AAlignement);
  bool Filtrer(TMsg& AMsg);
  // Left and Right at the top of a bar's menu; true when the bar took the key.
  bool ToucheBarre(WPARAM ATouche);
  void Touche(WPARAM ATouche);
  void Caractere(WPARAM ACaractere);
  void Souris(UINT AMessage, TPoint AEcran);
  int NiveauEn(TPoint AEcran) const;
  void MenuChange(TObject* ASender);

  TMenu* FMenu;  // weak, watched
  TToolBar* FBarre = nullptr;  // weak, watched
  int FIndexBouton = -1;
  int FBoutonSuivant = -1;
  bool FSuivantAuClavier = false;
  std::vector<std::unique_ptr<TFenetreMenuSurgissant>> FNiveaux;
  TGardeComposantsPossedee FGarde;
  TNotifyEvent FAncienOnChange;
  TMenuItem* FChoix = nullptr;
  int FFiltre = 0;
  HWND FFocusPris = 0;
  bool FOuvert = false;
  // The pointer was over a level at its last move: only leaving the menu takes the selection
  // away, not a move elsewhere (a window appearing under a pointer that is not on the menu, as
  // the display reports it, leaves the keyboard's selection).
  bool FPointeurDansMenu = false;
};

// The displayer of every TPopupMenu: opens the menu, loops until it closes (the application's
// loop steps, so timers and idle work go on), then posts the click of the chosen command.
void AfficherMenuSurgissant(TPopupMenu* AMenu, TPoint AEcran);
// The displayer of the menu bars: drops the button's menu down and loops until it closes, then
// drops down the neighbour the user moved to, if any, and posts the click of the chosen command.
void AfficherMenuBarre(TToolBar* ABarre, int AIndexBouton, bool AClavier);
// The menu open now, nil when none.
TMenuSurgissantOuvert* MenuSurgissantOuvert();
void InstallerAfficheurMenusSurgissants();
// Withdraws the displayer; the clicks still posted are dropped.
void RetirerAfficheurMenusSurgissants();
