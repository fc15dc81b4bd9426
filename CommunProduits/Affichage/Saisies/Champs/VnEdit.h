#pragma once
// The one-line edit every form of the console places, directly or through its descendants
// (numeric, password, phone edits, the search edit): a fixed height, bold text, a background
// that follows the enabled and read-only state, a coloured frame when focused, a right zone
// that shows a glyph or a picture and acts as a button, a placeholder in italics, and a tip
// beside the edit for what the user cannot do (read-only field, clipped paste). The helpers
// below are shared with the combo box and the other skinned entries.
//
//   auto* LEdit = Creer<TVnEdit>(LFiche);
//   LEdit->SetParent(LFiche);
//   LEdit->SetTexteIndicatif("Rechercher");
//   LEdit->DefinirZoneDroite(u8"\uE98A", clNone);
//   LEdit->OnButtonUp = TNotifyEvent(this, &TMaFiche::SurEffacer);
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

class TGraphic;
class TInfoTipWindow;

VN_RESOURCESTRING(VnComCtrls_RS_ReadOnly, "Ce champ ne peut pas être modifié");
VN_RESOURCESTRING(VnComCtrls_RS_MaxLengthClip, "Le nombre de caractères étant limité, seuls les %d premiers ont été pris en compte");

VN_ENUMERATION(TInputError, ieBadChar, ieBadRange, ieDoublePrecision, ieLimitLength);
using TInputErrors = TEnsemble<TInputError>;

// A handler may turn the Enter key's result into mrNone to swallow the key.
using TModalResultProc = TDelegue<void(TObject*, TModalResult&)>;
using TValidateEvent = TDelegue<void(TObject*, bool&, std::string&)>;

// The standard height of an entry at the control's DPI (20 pixels at 96 DPI).
int HauteurStandard(const TControl* AControl);
// Width of the frame that a border style reserves on each side.
int LargeurBordure(TBorderStyle ABorderStyle);
// The box a glyph text of the right zone takes: twice the height of "0" in bold text wide, that
// height high.
TSize TailleZoneGlyphe(const TControl* AControl, const std::string& AGlyphes);
// Carves the right zone (a glyph text first, else a picture) out of the client rectangle.
void AjusterZoneClient(const TControl* AControl, int ABordure, TRect& ARect, const TGraphic* AImage, const std::string& AGlyphes);
// The right zone in the control's coordinates; empty without a picture or glyph text.
TRect RectZoneDroite(const TControl* AControl, const TGraphic* AImage, const std::string& AGlyphes, TBorderStyle ABorderStyle);
// The client rectangle of an entry: inside its border, the right zone carved out.
TRect RectClientSaisie(const TControl* AControl, const TGraphic* AImage, const std::string& AGlyphes, TBorderStyle ABorderStyle);
// Where an entry's text goes: its client rectangle a pixel off the border on both sides.
TRect ZoneTexteSaisie(const TControl* AControl, const TGraphic* AImage, const std::string& AGlyphes, TBorderStyle ABorderStyle);
// The coloured frame (when focused, or always) and the right zone with its content. AInactif:
// the entry is disabled or read-only (its background colour).
void DessinerCadreEtZone(TCanvas& ACanvas, const TWinControl* AControl, TBorderStyle ABorderStyle, const TRect& AZoneRect,
                         bool AFrameAlways, bool AThickWhenFocused, bool ADrawContent, const TGraphic* AImage, const std::string& AGlyphes,
                         TColor AFrameColour, TColor AGlyphColour, bool AInactif);

// The two passing states of an entry, the tip shown beside it (0) and the press held on its
// right zone (1), and the window timer of 100 ms ticks they share: both end after 5 seconds, the
// tip also when its form moved, the press when the cursor left the press point. The skinned
// edit and the masked edit hold one each.
class TEtatsSaisie
{
public:
  // AFinPression: what ending a press runs (the entry's zone release). AFinBulleSiCache: the
  // tip also ends when the entry no longer shows.
  TEtatsSaisie(TWinControl& AEdit, std::function<void()> AFinPression, bool AFinBulleSiCache);
  ~TEtatsSaisie();
  TEtatsSaisie(const TEtatsSaisie&) = delete;
  TEtatsSaisie& operator=(const TEtatsSaisie&) = delete;

  void Demarrer(int AEtat);
  void Terminer(int AEtat);
  void Top();
  // Ends both states and frees the timer, as the entry goes.
  void Liberer();
  // AText (not blank) at AAncre, kept inside the monitor that holds the entry's lower right
  // corner; nothing without one.
  void AfficherBulle(const std::string& AText, TPoint AAncre);
  // The zone messages of the entry (pressed, released); false for any other.
  bool TraiterMessageZone(TMessage& AMessage, const std::function<void()>& AEnfonce);

  TInfoTipWindow* Bulle() const { return FBulle; }
  bool BulleAffichee() const { return (FEtats & 1) != 0; }
  const std::string& TexteBulle() const { return FTexteBulle; }
  bool ZoneEnfoncee() const { return (FEtats & 2) != 0; }
  bool MinuterieActive() const;
  // Where the press was, in the entry's coordinates; (0, 0) when none is held.
  TPoint PointPression{};

private:
  void SurTop(TObject*) { Top(); }
  void LibererBulle();

  TWinControl& FEdit;
  std::function<void()> FFinPression;
  bool FFinBulleSiCache;
  TObjetPossede<TTimer> FMinuterie;
  uint32_t FTemps = 0;
  TPoint FDecalageBulle{};
  uint8_t FEtats = 0;
  TInfoTipWindow* FBulle = nullptr;
  std::string FTexteBulle;
};

// A text of blanks and control characters alone: it hides the tip.
bool TexteBulleVide(const std::string& AText);

// The skin parts that the skinned edit and the masked edit share, as their second base: the
// states of the tip and of the zone press, the right zone's picture or glyphs and their colour,
// the focus and the last double click.
class TSkinSaisie
{
public:
  TSkinSaisie(const TSkinSaisie&) = delete;
  TSkinSaisie& operator=(const TSkinSaisie&) = delete;

  bool EnFocus() const { return FEnFocus; }
  // The tip shown beside the edit, nil when none.
  TInfoTipWindow* InfoBulle() const { return FEtatsSaisie.Bulle(); }
  bool InfoBulleAffichee() const { return FEtatsSaisie.BulleAffichee(); }
  // What the tip shows, empty when none.
  const std::string& TexteInfoBulle() const { return FEtatsSaisie.TexteBulle(); }
  bool ZoneEnfoncee() const { return FEtatsSaisie.ZoneEnfoncee(); }
  bool MinuterieEtatsActive() const { return FEtatsSaisie.MinuterieActive(); }

protected:
  TSkinSaisie(TWinControl& AEdit, std::function<void()> AFinPression, bool AFinBulleSiCache);
  ~TSkinSaisie();
  // A picture, or else glyphs, fill the right zone.
  bool ZoneDroiteRemplie() const;

  TStyleElements FStyleElements;
  uint64_t FDernierDoubleClic = 0;
  TEtatsSaisie FEtatsSaisie;
  bool FEnFocus = false;
  std::unique_ptr<TGraphic> FImageZone;
  std::string FGlyphesZone;
  TColor FCouleurGlyphesZone = clNone;
};

class TVnCustomEdit : public TCustomEdit, public TSkinSaisie
{
  VN_CLASSE(TVnCustomEdit, TCustomEdit)
public:
  explicit TVnCustomEdit(TComponent* AOwner = nullptr);
  ~TVnCustomEdit() override;

  // Writing recolours the background.
  void SetReadOnly(bool A);
  const std::string& GetTexteIndicatif() const { return FTexteIndicatif; }
  void SetTexteIndicatif(const std::string& AText);
  // Gives the edit the focus when it can take it; answers whether it holds it.
  bool PrendreFocus();
  // A glyph text (icon font) in the right zone; clNone: the active text colour.
  void DefinirZoneDroite(const std::string& AGlyphes, TColor ACouleur);
  // A picture in the right zone (the edit owns it); nil removes it.
  void DefinirImageZoneDroite(std::unique_ptr<TGraphic> AImage);
  void EffacerZoneDroite();
  bool AvecZoneDroite() const;
  TRect RectZone() const;
  // Where the text goes, the right zone carved out.
  TRect ZoneTexteVisible() const { return ZoneTexte(); }
  // Paints the frame and the right zone now.
  void RedessinerCadre();
  // Only the first call counts: read-only, panel background, no border, 3 pixels lower.
  void AfficherCommeLibelle();
  bool CommeLibelle() const { return FCommeLibelle; }

  bool GetCadreToujours() const { return FCadreToujours; }
  void SetCadreToujours(bool A);
  bool GetCadreEpaisSiFocus() const { return FCadreEpaisSiFocus; }
  void SetCadreEpaisSiFocus(bool A);
  TColor GetCouleurCadre() const { return FCouleurCadre; }
  void SetCouleurCadre(TColor A);
  const std::string& GetGlyphesZone() const { return FGlyphesZone; }
  TColor GetCouleurGlyphesZone() const { return FCouleurGlyphesZone; }
  const TGraphic* GetImageZone() const { return FImageZone.get(); }

  // One tick of the state timer (100 ms): the tip and the zone press end after 5 s, the tip
  // when the form moved, the press when the cursor left the press point.
  void TopMinuterie(TObject* ASender = nullptr);

  // Reports the input errors of a descendant; nothing here.
  virtual void SignalerErreursSaisie(TInputErrors AErrors) {}
  virtual void BoutonZoneEnfonce();
  virtual void BoutonZoneRelache();
  // Whether the zone's content is drawn (the password edit hides it).
  virtual bool ContenuZoneVisible() const { return true; }
  // Shows AText beside the focused edit (blank: hides the tip).
  virtual void AfficherInfoBulle(const std::string& AText);
  // Hides the tip whether the edit is focused or not (a field being left is not any more).
  void MasquerInfoBulle() { TerminerEtat(0); }

  TModalResultProc OnModalResult;
  TNotifyEvent OnButtonDown;
  TNotifyEvent OnButtonUp;
  TNotifyEvent OnKillFocus;
  TValidateEvent OnValidate;

  // The height stays the standard one whatever the layout asks.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void WndProc(TMessage& AMessage) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  void KeyUp(WPARAM& AKey, TShiftState AShift) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void DblClick() override;
  void ChangeScale(int M, int D) override;

  // The window timer of the tip and of the zone press; its ticks are 100 ms.
  static constexpr uint64_t IdMinuterieEtats = 1;
  static constexpr uint32_t IntervalleEtats = 100;
  static constexpr uint32_t DureeMaxEtats = 5000;
  // Posted to the edit when its right zone is pressed and released.
  static constexpr UINT WM_ZONEENFONCEE = 0x2400;
  static constexpr UINT WM_ZONERELACHEE = 0x2401;

protected:
  TRect ZoneTexte() const override;
  void PeindreFondSaisie(TCanvas& ACanvas) override;
  void Paint() override;
  void Resize() override;
  void FocusRecu() override;
  void FocusPerdu() override;
  void DoEnter() override;
  void DoExit() override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;
  void BeforeDestruction() override;

private:
  void Recolorer();
  void RecalculerCadre();
  void AppliquerPolice();
  // 0: the tip, 1: the zone press.
  void TerminerEtat(int AEtat) { FEtatsSaisie.Terminer(AEtat); }

  std::string FTexteIndicatif;
  bool FCommeLibelle = false;
  bool FCadreToujours = false;
  bool FCadreEpaisSiFocus = false;
  TColor FCouleurCadre = TColor(0x00E47501);
  bool FAppliquePolice = false;
  int FLongueurAvantCollage = -1;
};

// Publishes the edit's properties; nothing else.
class TVnEdit : public TVnCustomEdit
{
  VN_CLASSE(TVnEdit, TVnCustomEdit)
public:
  explicit TVnEdit(TComponent* AOwner = nullptr) : TVnCustomEdit(AOwner) {}
};
