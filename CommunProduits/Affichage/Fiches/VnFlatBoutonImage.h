#pragma once
// The toolkit's flat image button: a PNG with one picture per state, an icon-font glyph, a bold
// glyph string or three dots, with an optional caption on one of four sides, over a six-state
// face (rectangle, rounded rectangle or capsule). It can be a toggle of a group of mutually
// exclusive buttons, repeat its click while held, open a drop-down menu, and actions drive it
// through IActionCmd. The same module registers the toolkit's 42 custom mouse cursors.
//
//   auto* LAide = Creer<TVnFlatBoutonImage>(LFiche);
//   LAide->SetParent(LEntete);
//   LAide->AffecterGlyphe(0xF128, clNone);
//   LAide->SetCaption("Aide");
//   LAide->SetCaptionLayout(ftlRight);
//   LAide->OnClick = TNotifyEvent(this, &TFiche::AideClick);
//   LBouton->Perform(MessageLibererBouton);   // from a posted step: the button frees itself
//
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Fondation/I_ActionCommande.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

class TVnPopupMenu;

VN_ENUMERATION(TypeFlatTextLayout, ftlBottom, ftlRight, ftlLeft, ftlCenter);
VN_ENUMERATION(TypeButtonStates, bs1Etat, bs6Etats);
VN_ENUMERATION(TypeFaceStyle, fsRect, fsRoundRect, fsRounded);
VN_ENUMERATION(TypeImageBouton, tibGlyphe, tibPng, tibGlypheTexte, tibTroisPoints);

// The private message on which a button frees itself (posted by its users for a deferred free).
inline constexpr UINT MessageLibererBouton = 0x3400;
// The button-pressed notification that the parent broadcasts to a group (the platform's number).
inline constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;
// The glyph of the drop-down chevron.
inline constexpr TypeCodeChar GlypheChevronMenu = 0xF107;
// The auto-repeat: window timer 1 of 150 ms; the first repeated click on the third tick.
inline constexpr uint32_t IntervalleRepetitionBouton = 150;

using TCustomBkgEvent = TDelegue<void(TObject*, TCanvas&, EnumFBITypeImage)>;
using THintBoutonEvent = TDelegue<void(THintInfo&)>;

struct IVnFlatBoutonImage : IInterface
{
  VN_IID(IVnFlatBoutonImage, "{B0F51E87-C60F-4928-AAF5-9F226314DFC2}");
  virtual void AffecterImageRessource(const std::string& ANom) = 0;
  virtual void AffecterGlyphe(TypeCodeChar ACode, TColor ACouleur) = 0;
  virtual void AffecterGlyphes(TypeCodeChar ACode1, TypeCodeChar ACode2, TColor ACouleur1, TColor ACouleur2) = 0;
  virtual void AffecterGlypheTexte(const std::string& ATexte) = 0;
  virtual void AffecterInfoChar(const TypeInfoChar& APrincipal) = 0;
  virtual void AffecterInfoChars(const TypeInfoChar& APrincipal, const TypeInfoChar& AEnfonce) = 0;
  virtual void UpdateSuperposition(TypeGlyvoFontSuperposition ASuperposition, TypeGlyvoFontColor ACouleur, TVerticalAlignment AVAlign) = 0;
  virtual void UpdateSuperpositionText(const std::string& ATexte, TypeGlyvoFontColor ACouleur, TVerticalAlignment AVAlign) = 0;
  virtual void AffecterPointsSuspension() = 0;
  virtual void DonnerFocus() = 0;
  virtual void SetEnfonceSansClic(bool AValeur) = 0;
  virtual TPoint PointSousBouton() = 0;
  virtual TNotifyEvent GetOnClick() = 0;
  virtual void SetOnClick(TNotifyEvent AEvenement) = 0;
};

class TVnFlatBoutonImage : public TCustomControl, public IVnFlatBoutonImage, public IActionCmd
{
  VN_CLASSE(TVnFlatBoutonImage, TCustomControl, IVnFlatBoutonImage, IActionCmd)
public:
  // Bits of the state set.
  enum : uint8_t { beNormal = 1, beDesactive = 2, beClique = 4, beEnfonce = 8, beSurvol = 16, beSurvolImage = 32 };

  explicit TVnFlatBoutonImage(TComponent* AOwner = nullptr);
  ~TVnFlatBoutonImage() override;
  void BeforeDestruction() override;

  // ---- Properties ----
  const std::string& GetCaption() const { return FCaptionBouton; }
  void SetCaption(const std::string& A);
  // The caption as drawn: one equal to the component's Name counts as none.
  bool AvecCaption() const { return !FCaptionBouton.empty() && FCaptionBouton != GetName(); }
  TypeFlatTextLayout GetCaptionLayout() const { return FCaptionLayout; }
  void SetCaptionLayout(TypeFlatTextLayout A);
  int GetCaptionLineCount() const { return FCaptionLineCount; }
  void SetCaptionLineCount(int A);
  TypeButtonStates GetButtonStates() const { return FButtonStates; }
  void SetButtonStates(TypeButtonStates A);
  bool GetAutosize() const { return FAutosize; }
  void SetAutosize(bool A);
  TColor GetFaceColor() const { return FFaceColor; }
  void SetFaceColor(TColor A);
  int GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int A);
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool A);
  bool GetDrawButtonFace() const { return FDrawButtonFace; }
  void SetDrawButtonFace(bool A);
  TypeFaceStyle GetFaceStyle() const { return FFaceStyle; }
  void SetFaceStyle(TypeFaceStyle A);
  bool GetAutoRepeat() const { return FAutoRepeat; }
  void SetAutoRepeat(bool A);
  TypeGlyvoFontRatio GetGlyvoFontRatio() const { return FGlyvoFontRatio; }
  void SetGlyvoFontRatio(TypeGlyvoFontRatio A);

  TNotifyEvent OnImageClick;
  TNotifyEvent OnPaintBouton;
  TCustomBkgEvent OnCustomBkg;
  THintBoutonEvent OnHint;
  std::string HintEnfonce;
  std::string HintNonEnfonce;
  bool GlypheBlancAuRepos = false;

  // ---- Content ----
  void AffecterImageRessource(const std::string& ANom) override;
  void AffecterImage(const TVnPngImage* APng, bool AClone);
  void AffecterGlyphe(TypeCodeChar ACode, TColor ACouleur) override;
  void AffecterGlyphes(TypeCodeChar ACode1, TypeCodeChar ACode2, TColor ACouleur1, TColor ACouleur2) override;
  void AffecterGlypheTexte(const std::string& ATexte) override;
  void AffecterInfoChar(const TypeInfoChar& APrincipal) override;
  void AffecterInfoChars(const TypeInfoChar& APrincipal, const TypeInfoChar& AEnfonce) override;
  void UpdateSuperposition(TypeGlyvoFontSuperposition ASuperposition, TypeGlyvoFontColor ACouleur, TVerticalAlignment AVAlign) override;
  void UpdateSuperpositionText(const std::string& ATexte, TypeGlyvoFontColor ACouleur, TVerticalAlignment AVAlign) override;
  void AffecterPointsSuspension() override;
  // The face alone, without picture nor glyph.
  void AffecterSansImage();
  // The menu is not owned; a button without glyph shows the chevron.
  void AffecterMenuDeroulant(TVnPopupMenu* AMenu);
  TVnPopupMenu* MenuDeroulant() const { return FMenuDeroulant; }
  TypeImageBouton GenreImage() const { return FGenreImage; }
  const TypeInfoChar& GlyphePrincipal() const { return FGlyphe; }
  const TypeInfoChar& GlypheEnfonce() const { return FGlypheEnfonce; }
  const std::string& NomRessource() const { return FNomRessource; }

  // ---- State ----
  void SetEnfonce(bool AValeur);
  void SetEnfonceSansClic(bool AValeur) override;
  bool EstEnfonce() const { return FEtats & beEnfonce; }
  uint8_t Etats() const { return FEtats; }
  EnumFBITypeImage EtatDessin() const { return FEtatDessin; }
  bool AspectEnfonceForce() const { return FAspectEnfonce; }
  bool RepetitionEnCours() const { return FMinuterieRepetition && FMinuterieRepetition->GetEnabled(); }
  void DonnerFocus() override;
  TPoint PointSousBouton() override;
  TNotifyEvent GetOnClick() override { return OnClick; }
  void SetOnClick(TNotifyEvent A) override { OnClick = A; }

  // ---- Geometry ----
  void AjusterTaille();
  bool TailleAutoApplicable() const;
  TRect RectFace();
  TRect RectImage();
  int Marge();
  // The left and right margins.
  std::pair<int, int> MargesLaterales(int AMarge) const;
  TSize BoiteGlyphe();

  // ---- IActionCmd ----
  void SetEnabledCmd(bool AValeur) override { SetEnabled(AValeur); }
  void SetVisibleCmd(bool AValeur) override { SetVisible(AValeur); }
  void SetOnClickCmd(TNotifyEvent AEvenement) override { OnClick = AEvenement; }
  void SetHintCmd(const std::string& AHint) override { SetHint(AHint); }
  void SetShowHintCmd(bool AValeur) override { SetShowHint(AValeur); }
  void SetNotificationDestruction(TNotificationDestructionCmd ANotification) override { FNotificationDestruction = ANotification; }
  void ActiverAspectEnfonce() override;
  void DesactiverAspectEnfonce() override;
  TRect RectangleEcran() override;
  TPoint PointBasGaucheEcran() override { return PointSousBouton(); }

  void Click() override;
  void WndProc(TMessage& AMessage) override;
  void ChangeScale(int M, int D) override;
  // One tick of the auto-repeat (timer 1); public for the tests that drive the ticks.
  void TickRepetition();

protected:
  void Paint() override;
  virtual bool EffacementFondAutorise() { return true; }
  virtual bool CadreFocusVisible();
  virtual bool DessinerFondPersonnalise(EnumFBITypeImage AEtat);
  virtual void EtatModifie() {}

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;
  void FocusRecu() override;
  void FocusPerdu() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void ActualiserEtat();
  void ActualiserSurvol();
  void ChangerEtats(uint8_t AEtats);
  void NotifierGroupe();
  void BoutonPresse(TMessage& AMessage);
  void DemarrerRepetition();
  void ArreterRepetition();
  void SurTickRepetition(TObject*) { TickRepetition(); }
  void AvantAutoTaille();
  const TVnPngImage* ImageSource();
  TVnPngImage* ImageEtat(EnumFBITypeImage AEtat);
  void Mesurer();
  bool EstSurImage(int X, int Y);

  std::string FCaptionBouton;
  TypeFlatTextLayout FCaptionLayout = ftlBottom;
  int FCaptionLineCount = 2;
  TypeButtonStates FButtonStates = bs6Etats;
  bool FAutosize = true;
  TColor FFaceColor = clNone;
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  bool FDrawButtonFace = true;
  TypeFaceStyle FFaceStyle = fsRect;
  bool FAutoRepeat = false;
  TypeGlyvoFontRatio FGlyvoFontRatio = rNormal;

  TVnPopupMenu* FMenuDeroulant = nullptr;  // weak, free-notified
  TypeImageBouton FGenreImage = tibPng;
  std::string FNomRessource;
  std::unique_ptr<TVnPngImage> FSource;
  TGraphicsEtats FImagesEtats;
  TypeInfoChar FGlyphe;
  TypeInfoChar FGlypheEnfonce;

  uint8_t FEtats = beNormal;
  EnumFBITypeImage FEtatDessin = FBITI_Normal;
  bool FAspectEnfonce = false;
  bool FAvalerClic = false;
  TObjetPossede<TTimer> FMinuterieRepetition;
  int FTicks = 0;
  int FHauteurZero = 0;
  TSize FBoiteGlyphe{};
  TNotificationDestructionCmd FNotificationDestruction;
};

// The toolkit's cursor numbers and their resources, in the order of the numbers (1 to 42).
const std::array<const char*, 42>& NomsRessourcesCurseurs();
// Loads the 42 cursors from the resource bundle and registers them on the screen under their
// numbers; a missing picture leaves the default cursor for its number. Runs in the
// application's initialisation (after the initialisation that was installed before).
void EnregistrerCurseurs();
// The module's start and end: puts EnregistrerCurseurs in the application's initialisation.
void InstallerEnregistrementCurseurs();
void RetirerEnregistrementCurseurs();
