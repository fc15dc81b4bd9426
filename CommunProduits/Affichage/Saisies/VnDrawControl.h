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

#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Fondation/I_ActionCommande.h"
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

class TDrawControl : public TObjetInterfacable, public IActionCmd
{
  VN_CLASSE(TDrawControl, TObjetInterfacable, IActionCmd)
public:
  // Hovered flag and permanent-overlay flag of FEtat.
  static constexpr uint8_t EtatSurvol = 2;
  static constexpr uint8_t EtatSurvolPermanent = 4;

  // The one constructor of every kind; the kind's defaults (Initialiser) run once it is built,
  // so create the kinds through Creer.
  TDrawControl(TWinControl* AHote, TCanvas* ACanvas, TCanvas* ACanvasSurvol, bool ASurvolPermanent, TCursor ACurseur);
  ~TDrawControl() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- Virtual operations, in the order the kinds rely on ----
  // Recomputes the text metrics after a caption or font change.
  virtual void CalculerMesures() {}
  virtual TCursor GetCurseur() { return FCurseur; }
  // clNone when the canvas brush is clear.
  virtual TColor GetCouleurFondCanevas();
  virtual void Dessiner() = 0;
  virtual void DessinerFond();
  virtual void EffacerFond();
  virtual TPoint GetPosition() { return FPosition; }
  virtual std::string GetNom() { return FNom; }
  virtual std::string GetCaption() { return FCaption; }
  virtual std::string GetHint() { return FHint; }
  virtual bool GetEnabled() { return FEnabled; }
  virtual bool GetVisible() { return FVisible; }
  virtual int GetTag() { return FTag; }
  virtual TObject* GetDonnee() { return FDonnee; }
  virtual int GetTag2() { return FTag2; }
  // Size: the fixed width when there is one, else the width the content needs.
  virtual int GetWidth() { return FLargeur != 0 ? FLargeur : GetLargeur(); }
  virtual int GetHeight() { return FHauteur; }
  virtual TRect GetBoundsRect() { return Bounds(GetPosition().X, GetPosition().Y, GetWidth(), GetHeight()); }
  // Non-zero: the control asks for a half margin around itself when placed in a cell.
  virtual int GetEspacement() { return FEspacement; }
  // The width the content needs.
  virtual int CalculerLargeur() = 0;
  virtual void SetEspacement(int AEspacement) { FEspacement = AEspacement; }
  virtual void SetPosition(const TPoint& APosition);
  virtual void SetCaption(const std::string& ACaption);
  virtual void SetHint(const std::string& AHint) { FHint = AHint; }
  virtual void SetEnabled(bool AEnabled);
  // Hidden, the control leaves the hover state.
  virtual void SetVisible(bool AVisible);
  virtual void SetWidth(int AWidth) { FLargeur = AWidth; }
  virtual void SetHeight(int AHeight) { FHauteur = AHeight; }
  virtual void SetBoundsRect(const TRect& ARect);
  // The kind's defaults.
  virtual void Initialiser() {}
  // Frees what the kind owns.
  virtual void Finaliser() {}
  // Clears and draws the plain look, or the hover look for a permanently overlaid control.
  virtual void Redessiner();
  // Mouse, in the host's drawing coordinates.
  virtual void MouseDown(TShiftState AShift, int X, int Y);
  virtual void MouseMove(TShiftState AShift, int X, int Y) { FEtat |= EtatSurvol; }
  // True when the button had gone down on the control.
  virtual bool MouseUp(TShiftState AShift, int X, int Y);
  virtual void MouseEnter() {}
  virtual void MouseLeave() { FEtat &= static_cast<uint8_t>(~EtatSurvol); }
  // A kind may move the point to its own sub-zone.
  virtual bool AccepterPoint(int& X, int& Y) { return Contient(TPoint{X, Y}); }
  virtual bool EstCliquable() { return true; }
  virtual std::string GetHintAt(int X, int Y) { return TexteBulle(FHint, FCaption, FRectTexte); }
  virtual TCursor GetCurseurAt(int X, int Y, TCursor ADefaut) { return GetEnabled() ? GetCurseur() : ADefaut; }
  // Fires the click handler when the control is enabled and was pressed.
  virtual void Click();

  // ---- Placement by the host ----
  virtual int GetLargeur();
  virtual void SetBounds(int X, int Y, int AWidth, int AHeight);
  // The width always follows the content.
  virtual bool GetAjusterLargeur() { return FAjusterLargeur; }
  // The control takes the whole width it is placed in.
  virtual bool GetEtirer() { return false; }
  // Active (visible) and the point within its bounds.
  virtual bool Contient(const TPoint& APoint) { return GetVisible() && GetBoundsRect().Contains(APoint); }
  // Keeps the mouse from the press to the release.
  virtual bool VeutCapture() { return false; }

  // ---- Host, canvas and callbacks ----
  virtual TWinControl* GetHote() { return FHote; }
  // The overlay canvas while the control is drawn hovered or always overlaid, else the main one.
  virtual TCanvas* GetCanvas();
  // Screen position of the host's drawing origin.
  virtual void SetDecalageHote(const TPoint& APoint) { FDecalageHote = APoint; }
  virtual void SetOnClick(const TNotifyEvent& AEvent) { FOnClick = AEvent; }
  virtual void SetOnPeutDessiner(const TEvenementPeutDessiner& AEvent) { FOnPeutDessiner = AEvent; }
  virtual void SetOnPeutDeplacer(const TEvenementPeutDeplacer& AEvent) { FOnPeutDeplacer = AEvent; }
  virtual void SetOnApresDessin(const TNotifyEvent& AEvent) { FOnApresDessin = AEvent; }
  virtual void SetOnZoom(const TEvenementZoomHote& AEvent) { FOnZoom = AEvent; }
  virtual void SetOnPolice(const TEvenementPoliceHote& AEvent) { FOnPolice = AEvent; }
  // Records the host's extent of "0" and the hover state and paints again when visible.
  virtual void SetSurvol(bool AActif, const TSize& ATailleCar);
  // Draws the control, hovered or plain, for a host whose client origin is AOrigine; nothing
  // when hidden. The origin is remembered and the background filled when the control has one.
  virtual void DessinerAOrigine(const TPoint& AOrigine, bool ASurvol);

  // ---- What the text of a cell holding the control reads ----
  virtual TypeGenreDrawControl GetGenre() { return gdcAutre; }
  // Check boxes, radio buttons and switches.
  virtual bool EstCoche() { return false; }
  // Groups of buttons: the captions of the selected buttons, in order.
  virtual std::vector<std::string> GetCaptionsSelectionnees() { return {}; }
  // Combo boxes: the selected item, empty when none.
  virtual std::string GetTexteAffiche() { return {}; }
  // Switches: the labels of the off and on states.
  virtual std::string GetLibelleOff() { return {}; }
  virtual std::string GetLibelleOn() { return {}; }

  // ---- Non-virtual operations ----
  // AValeur times the host's zoom (integer part), unchanged without a zoom callback.
  int AppliquerZoom(int AValeur);
  TColor GetCouleurPolice(bool AActif);
  bool PeutDessiner();
  bool PeutDeplacer();
  // AHint when given, else ATexte when it does not fit in ARect, else nothing.
  std::string TexteBulle(const std::string& AHint, const std::string& ATexte, const TRect& ARect);
  void SetCouleurs(const TCtrlColors& ACouleurs);
  const TCtrlColors& GetCouleurs() const { return FCouleurs; }
  // Draws the current state again (the permanent-overlay flag as hover state).
  void RedessinerEtat();
  void AnnulerAppui();
  // Font and colours of the canvas before every paint and size computation.
  void PreparerCanevas();
  void SetCanevas(TCanvas* ACanvas, TCanvas* ACanvasSurvol);
  TPoint GetPositionEcran();
  void SetNom(const std::string& ANom) { FNom = ANom; }
  void SetTag(int ATag) { FTag = ATag; }
  void SetTag2(int ATag) { FTag2 = ATag; }
  void SetDonnee(TObject* ADonnee) { FDonnee = ADonnee; }
  void SetLargeur96(int ALargeur) { FLargeur96 = ALargeur; }
  void SetAjusterLargeur(bool AValeur) { FAjusterLargeur = AValeur; }
  void SetRecalculerAuDessin(bool AValeur) { FRecalculerAuDessin = AValeur; }
  void SetDisposition(uint8_t ADisposition) { FDisposition = ADisposition; }
  bool EstAppuye() const { return FAppuye; }
  bool EstSurvole() const { return (FEtat & EtatSurvol) != 0; }
  bool EstSurbrillance() const { return FSurbrillance; }
  const TSize& TailleCar() const { return FTailleCar; }
  const TRect& RectTexte() const { return FRectTexte; }

  // ---- IActionCmd ----
  void SetEnabledCmd(bool AValeur) override { SetEnabled(AValeur); }
  void SetVisibleCmd(bool AValeur) override { SetVisible(AValeur); }
  void SetOnClickCmd(TNotifyEvent AEvenement) override { FOnClick = AEvenement; }
  void SetHintCmd(const std::string& AHint) override { FHint = AHint; }
  void SetShowHintCmd(bool AValeur) override {}
  void SetNotificationDestruction(TNotificationDestructionCmd ANotification) override { FOnDestruction = ANotification; }
  void ActiverAspectEnfonce() override;
  void DesactiverAspectEnfonce() override;
  TRect RectangleEcran() override;
  TPoint PointBasGaucheEcran() override;

protected:
  // Owned by their host, which frees them: a counted reference never frees a control.
  TDrawControl() : TDrawControl(nullptr, nullptr, nullptr, false, crDefault) {}
  void CalculerTailleCar();
  // Ends the press at the point where it began when it goes out of scope, so that the press also
  // ends when a click handler throws; the kinds that toggle paint again afterwards.
  class TFinAppui
  {
  public:
    TFinAppui(TDrawControl* AControle, bool ARedessiner) : FControle(AControle), FPoint(AControle->FPointAppui), FRedessiner(ARedessiner) {}
    TFinAppui(const TFinAppui&) = delete;
    TFinAppui& operator=(const TFinAppui&) = delete;
    ~TFinAppui();

  private:
    TDrawControl* FControle;
    TPoint FPoint;
    bool FRedessiner;
  };

  TCanvas* FCanvas = nullptr;
  TCanvas* FCanvasSurvol = nullptr;
  uint8_t FEtat = 0;
  TPoint FPosition{0, 0};
  TPoint FDecalageHote{0, 0};
  int FEspacement = 0;
  int FTaillePolice = 0;
  TRect FRectTexte{};
  TRect FRectImage{};
  TSize FTailleTexte{};
  TSize FTailleCar{};
  std::string FCaption;
  std::string FNom;
  std::string FHint;
  TNotifyEvent FOnClick;
  bool FEnabled = true;
  bool FVisible = false;
  TWinControl* FHote = nullptr;
  TEvenementPeutDessiner FOnPeutDessiner;
  TEvenementPeutDeplacer FOnPeutDeplacer;
  TNotifyEvent FOnApresDessin;
  TEvenementZoomHote FOnZoom;
  TEvenementPoliceHote FOnPolice;
  TCtrlColors FCouleurs{clNone, clNone, clNone, 0};
  bool FCouleurClientFixee = false;
  int FLargeur = 0;
  int FHauteur = 0;
  int FLargeur96 = 0;
  TCursor FCurseur = crDefault;
  bool FAppuye = false;
  TPoint FPointAppui{-1, -1};
  bool FSurbrillance = false;
  bool FAjusterLargeur = true;
  bool FRecalculerAuDessin = false;
  TNotificationDestructionCmd FOnDestruction;
  TObject* FDonnee = nullptr;  // weak
  int FTag = 0;
  int FTag2 = 0;
  uint8_t FDisposition = 0;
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
