#pragma once
// The toolkit's pop-up menu: items drawn by the toolkit with an optional icon-font glyph and a
// font style of their own, a first entry "Chercher dans ce menu..." when the menu holds more than
// fifteen commands (it opens the menu search box of the component-service instanciators), and
// the menu described as an HTML table for the developer inspectors and the list control.
//
//   auto* LMenu = Creer<TVnPopupMenu>(LFiche);
//   LMenu->AjouterElementGlyphe("Supprimer", TypeInfoChar::CreateBasic(C_icon_trash, clNone, efsNormal, rNormal),
//                               TNotifyEvent(this, &TFicheServeurs::Supprimer));
//   LMenu->Popup(LEcran.X, LEcran.Y);   // the window of FenetreMenuSurgissant shows it
//
// Every pop-up menu (the class library's ones too) is drawn by DessinerElementMenu, with the
// lengths of MetriquesMenu.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Vcl/Menus.h"

VN_RESOURCESTRING(VnPopupMenu_RS_ChercherDansMenu, "Chercher dans ce menu...");

// The tag of the search entry: no command of the program uses the smallest 32-bit integer.
inline constexpr intptr_t TagEntreeRechercheMenu = INT32_MIN;
// Above this number of commands a menu gets its search entry.
inline constexpr int NombreCommandesSansRecherche = 15;

// Backgrounds of an item: at rest, selected while greyed or disabled, selected.
inline constexpr TColor CouleurFondElementMenu = 0xF9F9F9;
inline constexpr TColor CouleurFondElementMenuSelectionInactif = 0xFBCB95;
inline constexpr TColor CouleurFondElementMenuSelection = 0xF7C891;

// An item drawn with a glyph in the picture's place and a font style of its own.
class TDrawMenuItem : public TMenuItem
{
  VN_CLASSE(TDrawMenuItem, TMenuItem)
public:
  explicit TDrawMenuItem(TComponent* AOwner = nullptr) : TMenuItem(AOwner) {}
  const TypeInfoChar& GetGlyphe() const { return FGlyphe; }
  void SetGlyphe(const TypeInfoChar& AGlyphe);
  TFontStyles GetStylePolice() const { return FStylePolice; }
  void SetStylePolice(TFontStyles AStyle);

private:
  TypeInfoChar FGlyphe;
  TFontStyles FStylePolice;
};

class TVnPopupMenu : public TPopupMenu
{
  VN_CLASSE(TVnPopupMenu, TPopupMenu)
public:
  explicit TVnPopupMenu(TComponent* AOwner = nullptr) : TPopupMenu(AOwner) {}

  // OnInitBeforePopup, the search entry brought up to date, the menu shown (until it closes),
  // then OnPopupClosed, even when showing it failed.
  void Popup(int X, int Y) override;

  bool GetOwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool A) { FOwnerDraw = A; }

  // A drawn item inserted at APosition, appended for -1.
  TDrawMenuItem* AjouterElement(const std::string& ACaption, TNotifyEvent AOnClick, int APosition = -1);
  TDrawMenuItem* AjouterElementGlyphe(const std::string& ACaption, const TypeInfoChar& AGlyphe, TNotifyEvent AOnClick, int APosition = -1);

  // The search entry while the menu has one (its first item), else nil.
  TMenuItem* GetEntreeRecherche() const;

  TNotifyEvent OnInitBeforePopup;
  TNotifyEvent OnPopupClosed;

private:
  void PreparerEntreeRecherche();
  void RetirerEntreeRecherche(int AIndex);
  void ChercherDansMenu(TObject* ASender);
  bool FOwnerDraw = true;
};

// The caption as shown: each "&" marks the next letter and goes, "&&" shows one.
std::string SansEsperluettes(const std::string& ATexte);

// The commands of the item's sub-items (visible leaves that do something, in visible sub-menus),
// counted up to AMaximum + 1 at most; the search entry is not one.
int CompterCommandesMenu(const TMenuItem* AParent, int AMaximum);

// One table row per item, sub-items after their parent; "" for an empty menu.
std::string HtmlElementsMenu(const TMenu* AMenu);

// Lengths of the items at the current DPI.
struct TMetriquesMenu
{
  int HauteurElement = 0;
  int HauteurSeparateur = 0;
  int MargeCoche = 0;  // around the check-mark square, on each side
  int TailleCoche = 0;  // the square of the glyph, picture or check mark
  int Gouttiere = 0;  // between the square and the caption
  int EcartRaccourci = 0;  // between the caption and the shortcut
  int LargeurFleche = 0;  // the zone of the sub-menu arrow, at the right
  int Bordure = 0;  // the frame of the window
  int DebutTexte() const { return MargeCoche + TailleCoche + MargeCoche + Gouttiere; }
};
TMetriquesMenu MetriquesMenu();

// The font of the items (the item's own style for a drawn item).
void InitialiserPoliceElementMenu(TFont& AFont, const TMenuItem* AItem);
// The width an item needs (frame not included).
int LargeurElementMenu(TCanvas& ACanvas, const TMenuItem* AItem, const TMetriquesMenu& AMetriques);
// Draws an item of AMenu in ARect; greyed when disabled.
void DessinerElementMenu(TCanvas& ACanvas, const TMenu* AMenu, const TMenuItem* AItem, const TRect& ARect, bool ASelectionne,
                         const TMetriquesMenu& AMetriques);
