#pragma once
// Windowless controls (buttons, check boxes, combo boxes, zone rows...) drawn into the canvas of
// a host, the list's grid or the double-buffered control, as their host sees them: the host owns
// them, places them, routes the mouse, the cursor and the hints to them and draws them at its
// client origin; the cell texts read their kind, checked state and captions. The kinds are built
// on this class.
//
//   LControle->SetOnPeutDessiner(TEvenementPeutDessiner(this, &TGrille::PeutDessinerControle));
//   LControle->SetDecalageHote(ClientToScreen(TPoint{0, 0}));
//   if (LControle->Contient(LPoint)) {
//     LControle->MouseDown(AShift, LPoint.X, LPoint.Y);
//     if (LControle->VeutCapture())
//       FControleCapture = LControle;   // keeps the mouse until the release
//   }
//
// The drop-down list that combo boxes open is declared here too (TAbstractAutoCloseListBox):
// the host creates one and hands it to every combo box it holds.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Vcl/Classes.h"
#include "Plateforme/Vcl/Controls.h"

class TWinControl;

// The kinds that the hosts create and the cell texts name.
class TDrawPictoClass;
class TDrawImage;
class TDrawButton;
class TDrawEdit;
class TTransparentZoneClick;
class TDrawCBRB;
class TDrawCheckbox;
class TDrawRadioButton;
class TDrawCombobox;
class TDrawToggleSwitch;
class TDrawZoneRects;
class TDrawGroupButtons;

// What the text of a cell holding a control is made of.
VN_ENUMERATION(TypeGenreDrawControl, gdcAutre, gdcGroupeBoutons, gdcCaseACocher, gdcBoutonRadio, gdcListeDeroulante, gdcInterrupteur);

// The host's callbacks; an absent one allows painting and moving, zooms by 1 and leaves the
// skin's default font.
using TEvenementPeutDessiner = TDelegue<bool(TObject* ASender)>;
using TEvenementPeutDeplacer = TDelegue<bool(TObject* ASender)>;
using TEvenementZoomHote = TDelegue<double(TObject* ASender)>;
using TEvenementPoliceHote = TDelegue<void(TObject* ASender, TCanvas& ACanvas)>;

// Handlers the hosts give the kinds when they declare them.
using TEvenementClicZone = TDelegue<void(TObject* ASender, int32_t AZone)>;
// The clicked button of a group; the handler may refuse the click, the checks then stay.
using TEvenementClicBouton = TDelegue<void(TObject* ASender, int32_t ABouton, bool& AAccepter)>;
// The item accepted in the drop-down list of a combo box.
using TEvenementChoixElement = TDelegue<void(TObject* ASender, int32_t AElement)>;

class TDrawControl : public TObjetInterfacable
{
  VN_CLASSE(TDrawControl, TObjetInterfacable)
public:
  // Identity and texts.
  virtual TCursor GetCurseur() = 0;
  virtual TPoint GetPosition() = 0;
  virtual std::string GetNom() = 0;
  virtual std::string GetCaption() = 0;
  virtual std::string GetHint() = 0;
  virtual bool GetEnabled() = 0;
  virtual bool GetVisible() = 0;
  // Size: the fixed width when there is one, else the width the content needs.
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual TRect GetBoundsRect() = 0;
  // Non-zero: the control asks for a half margin around itself when placed in a cell.
  virtual int GetEspacement() = 0;

  virtual void SetPosition(const TPoint& APosition) = 0;
  virtual void SetCaption(const std::string& ACaption) = 0;
  virtual void SetHint(const std::string& AHint) = 0;
  virtual void SetEnabled(bool AEnabled) = 0;
  // Hidden, the control leaves the hover state.
  virtual void SetVisible(bool AVisible) = 0;
  virtual void SetWidth(int AWidth) = 0;
  virtual void SetHeight(int AHeight) = 0;
  virtual void SetBoundsRect(const TRect& ARect) = 0;

  // Mouse, in the host's drawing coordinates.
  virtual void MouseDown(TShiftState AShift, int X, int Y) = 0;
  virtual void MouseMove(TShiftState AShift, int X, int Y) = 0;
  // True when the button had gone down on the control.
  virtual bool MouseUp(TShiftState AShift, int X, int Y) = 0;
  virtual void MouseEnter() = 0;
  virtual void MouseLeave() = 0;
  virtual std::string GetHintAt(int X, int Y) = 0;
  virtual TCursor GetCurseurAt(int X, int Y, TCursor ADefaut) = 0;
  // Fires the click handler when the control is enabled and was pressed.
  virtual void Click() = 0;

  // Placement by the host.
  virtual int GetLargeur() = 0;
  virtual void SetBounds(int X, int Y, int AWidth, int AHeight) = 0;
  // The width always follows the content.
  virtual bool GetAjusterLargeur() = 0;
  // The control takes the whole width it is placed in.
  virtual bool GetEtirer() = 0;
  // Active (visible) and the point within its bounds.
  virtual bool Contient(const TPoint& APoint) = 0;
  // Keeps the mouse from the press to the release.
  virtual bool VeutCapture() = 0;

  // Host, canvas and callbacks.
  virtual TWinControl* GetHote() = 0;
  // The overlay canvas while the control is drawn hovered or always overlaid, else the main one.
  virtual TCanvas* GetCanvas() = 0;
  // Screen position of the host's drawing origin.
  virtual void SetDecalageHote(const TPoint& APoint) = 0;
  virtual void SetOnClick(const TNotifyEvent& AEvent) = 0;
  virtual void SetOnPeutDessiner(const TEvenementPeutDessiner& AEvent) = 0;
  virtual void SetOnPeutDeplacer(const TEvenementPeutDeplacer& AEvent) = 0;
  virtual void SetOnApresDessin(const TNotifyEvent& AEvent) = 0;
  virtual void SetOnZoom(const TEvenementZoomHote& AEvent) = 0;
  virtual void SetOnPolice(const TEvenementPoliceHote& AEvent) = 0;
  // Records the host's extent of "0" and the hover state and paints again when visible.
  virtual void SetSurvol(bool AActif, const TSize& ATailleCar) = 0;
  // Draws the control, hovered or plain, for a host whose client origin is AOrigine; nothing
  // when hidden. The origin is remembered and the background filled when the control has one.
  virtual void DessinerAOrigine(const TPoint& AOrigine, bool ASurvol) = 0;

  // What the text of a cell holding the control reads.
  virtual TypeGenreDrawControl GetGenre() = 0;
  // Check boxes, radio buttons and switches.
  virtual bool EstCoche() = 0;
  // Groups of buttons: the captions of the selected buttons, in order.
  virtual std::vector<std::string> GetCaptionsSelectionnees() = 0;
  // Combo boxes: the selected item, empty when none.
  virtual std::string GetTexteAffiche() = 0;
  // Switches: the labels of the off and on states.
  virtual std::string GetLibelleOff() = 0;
  virtual std::string GetLibelleOn() = 0;

protected:
  // Owned by their host, which frees them: a counted reference never frees a control.
  TDrawControl() : TObjetInterfacable(false) {}
};

// A control placed in the title rows of a list takes the title's look.
struct IAccepterLookTitre : IInterface
{
  VN_IID(IAccepterLookTitre, "{45E5F9AC-6A75-4581-BFDF-CEE92E6A4A86}");
};

// The self-closing drop-down list that combo boxes open, shared by every combo box of a host.
class TAbstractAutoCloseListBox : public TObject
{
  VN_CLASSE(TAbstractAutoCloseListBox, TObject)
public:
  // The item number, its rectangle in the list and its owner-draw state (odSelected...).
  using TDrawItemEvent = TDelegue<void(TObject* ASender, int32_t AIndex, const TRect& ARect, uint32_t AEtat)>;

  virtual TNotifyEvent GetOnCloseAccept() = 0;
  virtual void SetOnCloseAccept(const TNotifyEvent& AEvent) = 0;
  virtual TNotifyEvent GetOnHide() = 0;
  virtual void SetOnHide(const TNotifyEvent& AEvent) = 0;
  virtual TDrawItemEvent GetOnDrawItem() = 0;
  virtual void SetOnDrawItem(const TDrawItemEvent& AEvent) = 0;
  virtual int32_t GetItemIndex() = 0;
  virtual void SetItemIndex(int32_t AIndex) = 0;
  virtual TFont& GetFont() = 0;
  virtual TCanvas& GetCanvas() = 0;
  virtual void SetDropDownCount(int32_t ANombre) = 0;
  virtual void SetBoundsRect(const TRect& ARect) = 0;
  // The rectangle of the combo box the list drops from, in the host's coordinates.
  virtual void SetComboRect(const TRect& ARect) = 0;
  virtual bool DroppedDown() = 0;
  virtual void Hide() = 0;
  // Drops down at APos (screen) with the items, at least as wide as ARefWidth, ASelection chosen.
  virtual void DropDown(const TPoint& APos, const std::vector<std::string>& AItems, int32_t ARefWidth, int32_t ARefHeight,
                        int32_t ASelection) = 0;

protected:
  TAbstractAutoCloseListBox() = default;
};
