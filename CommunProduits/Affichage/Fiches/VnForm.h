#pragma once
// The base of every top-level window of the toolkit (TVnCustomForm) and its skinned form
// (TVnSkinForm): where a window opens (a recorded placement, centred on the form that should own
// it, beside a rectangle, inside the work area of the right monitor), the fit inside the work area
// with scroll bars when the form is larger than the screen, a deferred OnPostResize once after a
// burst of size changes, an own caption text, borderless and resizable modes, a frame, a help
// button in the title, fades, a waiting message over the client area, and Escape that closes a
// top-level form.
//
// Forms are built in code: Create runs the class's construction step (ConstruireFiche), which a
// form class overrides to make its controls; a class without one raises EResNotFound, as a form
// without its resource does on the platform. CreateSansRessource makes a skinned form that has
// no construction step (the dialog boxes build theirs after).
//
//   class TFicheServeur : public TVnSkinForm {
//     VN_CLASSE(TFicheServeur, TVnSkinForm)
//   public:
//     using TVnSkinForm::TVnSkinForm;
//   protected:
//     void ConstruireFiche() override { SetCaption("Serveur"); SetPosition(poMainFormCenter); ... }
//   };
//   auto* LFiche = Creer<TFicheServeur>(Application);   // owned by the main form, skinned (kind 1)
//   LFiche->ShowModal();
//
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/ToastDetenu.h"
#include "CommunProduits/Affichage/Fiches/VnShowCaption.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

class TVnFlatBoutonImage;
class TVnMessageAttenteFiche;

VN_RESOURCESTRING(VnForm_RS_RessourceNonTrouvee_S, "Ressource %s non trouvée");

// The private messages of the toolkit's forms.
inline constexpr UINT MessageRamenerDansZoneTravail = 0x3400;
inline constexpr UINT MessageReajusterFiche = 0x3401;
// Window timers of a form: the deferred OnPostResize (1 ms after the last size change) and the toast.
inline constexpr uint64_t TimerPostResize = 1;
inline constexpr uint64_t TimerToast = 10;
// The system command that moves a window with the mouse.
inline constexpr WPARAM SC_DEPLACER_SOURIS = 0xF012;
// The glyph of the help button of a title.
inline constexpr uint16_t GlypheAideTitre = 0xF128;
// Length of the fades.
inline constexpr uint32_t DureeFondu = 200;
// The platform's scroll-bar thickness at 96 DPI.
inline constexpr int EpaisseurBarreDefilement = 17;

// Flags of AjusterAZoneDeTravail.
enum : uint8_t { azGaucheChangee = 1, azHautChange = 2, azLargeurCoupee = 4, azHauteurCoupee = 8 };

struct IWindowForm : IInterface
{
  VN_IID(IWindowForm, "{3E0B4C61-8D2A-4F57-9B1E-6A7C2D5F8E14}");
  virtual void SetPositionFiche(TPosition APosition) = 0;
  virtual void LibererFiche() = 0;
  virtual void ReleaseFiche() = 0;
  virtual void AfficherFiche() = 0;
  virtual void MasquerFiche() = 0;
  virtual void SetOnCloseFiche(TCloseEvent AEvenement) = 0;
  virtual void SetOnHideFiche(TNotifyEvent AEvenement) = 0;
  virtual bool VisibleFiche() = 0;
  virtual int LargeurFiche() = 0;
  virtual void SetBoundsFiche(int ALeft, int ATop, int AWidth, int AHeight) = 0;
};

struct IVnForm : IWindowForm
{
  VN_IID(IVnForm, "{9A41F6D2-3C85-4B0E-A7D9-5E21C83B6F07}");
  virtual void DefinirRectangle(const TRect& ARect) = 0;
  virtual void PlacerAutourDe(const TRect& ARect) = 0;
  virtual void SetFermetureForcee(bool AValeur) = 0;
  virtual bool GetFermetureForcee() = 0;
  virtual bool EstModaleFiche() = 0;
  virtual void SetShowCaptionFormat(TypePCaptionFormat AFormat) = 0;
  virtual void SetShowCaption(const std::string& ATexte) = 0;
  virtual void SetShowCaptionHAlign(TAlignment AAlign) = 0;
  virtual void SetShowCaptionVAlign(TVerticalAlignment AAlign) = 0;
  virtual void Encadrer(bool AValeur) = 0;
};

// Given to the constructors of a form made without construction step.
struct TSansRessource
{};

class TVnCustomForm : public TCustomForm, public IVnForm
{
  VN_CLASSE(TVnCustomForm, TCustomForm, IVnForm, IWindowForm)
public:
  // An owner that is the application becomes the main form, when there is one.
  explicit TVnCustomForm(TComponent* AOwner = nullptr);
  TVnCustomForm(TComponent* AOwner, TSansRessource);
  ~TVnCustomForm() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- Placement ----
  void DefinirRectangle(const TRect& ARect) override;
  void PlacerAutourDe(const TRect& ARect) override;
  void CentrerSur(TCustomForm* AFiche);
  void CentrerSurParent() { CentrerSur(GetPopupParent()); }
  bool PlacerAuPoint(TPoint APoint);
  void PlacerDansZone(int X, int Y);
  TRect ZoneDeTravail();
  // poDefault and the other default placements give poDesigned, poDesktopCenter poScreenCenter.
  void SetPosition(TPosition A);
  bool EstPlacee() const { return FPlacee; }
  TPoint PointEnregistre() const { return FPointEnregistre; }
  bool PlacementEnregistre() const { return FEnregistre; }
  TCustomForm* FicheProprietaire() const { return FFicheProprietaire; }

  // ---- Modes ----
  bool GetResizeable() const { return FResizeable; }
  void SetResizeable(bool A);
  bool GetSansBordure() const { return FSansBordure; }
  void SetSansBordure(bool A);
  bool GetMaximiser() const { return FMaximiser; }
  void SetMaximiser(bool A);
  void Encadrer(bool AValeur) override;
  bool EstEncadree() const { return FEncadree; }
  // Moves the form with the mouse (the left button only): from a mouse-down on its body or header.
  void DeplacerFiche(TMouseButton ABouton);
  void AfficherEnFondu();
  void MasquerEnFondu();
  // The help identifier, and the title button that shows it (glyph 0xF128).
  void AffecterAide(const std::string& AIdentifiant, TVnFlatBoutonImage* ABouton);
  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  void SupprimerBarreHorizontale();
  void SupprimerBarreVerticale();

  // ---- Own caption ----
  TypePCaptionFormat GetShowCaptionFormat() const { return FShowCaptionFormat; }
  void SetShowCaptionFormat(TypePCaptionFormat A) override;
  const std::string& GetShowCaption() const { return FShowCaption; }
  void SetShowCaption(const std::string& A) override;
  TAlignment GetShowCaptionHAlign() const { return FShowCaptionHAlign; }
  void SetShowCaptionHAlign(TAlignment A) override;
  TVerticalAlignment GetShowCaptionVAlign() const { return FShowCaptionVAlign; }
  void SetShowCaptionVAlign(TVerticalAlignment A) override;
  const TRect& RectTexteShowCaption() const { return FRectShowCaption; }

  // ---- Closing ----
  void SetFermetureForcee(bool A) override { FFermetureForcee = A; }
  bool GetFermetureForcee() override { return FFermetureForcee; }
  bool CloseQuery() override;

  // ---- Toasts: the form's own, made on first use by the toast factory of the component-service
  // instanciators; without them these operations do nothing ----
  void AfficherToast(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement);
  // The toast is hidden ADelai ms after the last of these calls (form timer 10).
  void AfficherToastPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t ADelai);
  void MasquerToast();
  bool ToastVisible();
  // The form's toast; nil before its first use.
  IToast* Toast() const { return FToast.Toast(); }

  // ---- Waiting message: a framed text centred over the client area, above every child, until
  // it is removed. AShow false removes it. AOption is accepted for the callers that pass it: the
  // skinned look has one form of message only ----
  void AfficherMessageAttente(bool AShow, const std::string& AText, bool AOption = false);
  void MasquerMessageAttente();
  bool MessageAttenteVisible() const;
  // The text shown; empty when no message is shown.
  std::string TexteMessageAttente() const;
  // The message's control, nil before its first use.
  TVnMessageAttenteFiche* MessageAttente() const { return FMessageAttente; }

  // ---- Virtual steps ----
  virtual void DoPostResize();
  virtual uint8_t AjusterAZoneDeTravail();
  virtual void DemanderAjustement();
  virtual void InitialiserFiche();
  virtual void AvantAffichage() {}
  virtual void ApresCreation() {}
  virtual void Positionner();
  virtual void SupprimerStyleBordure();
  virtual bool ProprietaireModal();
  virtual bool EstModale();
  virtual void PeutDefiler(bool& APeutDefiler);

  TNotifyEvent OnPostResize;
  TNotifyEvent OnBoutonAideTitreClick;
  bool PostResizeEnAttente() const { return FMinuteriePostResize && FMinuteriePostResize->GetEnabled(); }

  // ---- IWindowForm ----
  void SetPositionFiche(TPosition A) override { SetPosition(A); }
  void LibererFiche() override { Free(); }
  void ReleaseFiche() override { Release(); }
  void AfficherFiche() override { Show(); }
  void MasquerFiche() override { Hide(); }
  void SetOnCloseFiche(TCloseEvent A) override { OnClose = A; }
  void SetOnHideFiche(TNotifyEvent A) override { OnHide = A; }
  bool VisibleFiche() override { return GetVisible(); }
  int LargeurFiche() override { return GetWidth(); }
  void SetBoundsFiche(int ALeft, int ATop, int AWidth, int AHeight) override { SetBounds(ALeft, ATop, AWidth, AHeight); }
  bool EstModaleFiche() override { return EstModale(); }

  void WndProc(TMessage& AMessage) override;
  void SetParent(TWinControl* AParent) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;
  void AlignControls(TControl* AControl, TRect& ARect) override;
  void ChangeScale(int M, int D) override;
  void PeindreSur(TCanvas& ACanvas) override;

protected:
  // The form's construction step; a class that has none raises EResNotFound with its name.
  virtual void ConstruireFiche();
  void DoShow() override;
  void Paint() override;
  void Resize() override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void PreparerAffichage();
  void RamenerDansZoneTravail();
  void AppliquerModes();
  void RelancerPostResize();
  void SurPostResize(TObject*);
  void SurAideClick(TObject*);
  void SurPasFondu(TObject*);
  void SurDelaiToast(TObject*);
  void LancerFondu(bool AVersVisible);
  void AjusterBarres();
  void PeindreBarres(TCanvas& ACanvas);
  void PlacerMessageAttente();
  int Epaisseur() const;

  bool FSansRessource = false;
  bool FRoueDefile = false;
  bool FResizeable = false;
  bool FSansBordure = false;
  bool FMaximiser = false;
  bool FPlacee = false;
  bool FEncadree = false;
  TPosition FPositionSauvee = poDesigned;
  TCustomForm* FFicheProprietaire = nullptr;  // weak, free-notified
  TPoint FPointEnregistre{};
  bool FEnregistre = false;
  bool FFermetureForcee = false;
  TypePCaptionFormat FShowCaptionFormat = pcfDefault;
  TAlignment FShowCaptionHAlign = taCenter;
  TVerticalAlignment FShowCaptionVAlign = taVerticalCenter;
  std::string FShowCaption;
  TRect FRectShowCaption{};
  std::string FIdentifiantAide;
  TObjetPossede<TTimer> FMinuteriePostResize;
  TObjetPossede<TTimer> FMinuterieFondu;
  TObjetPossede<TTimer> FMinuterieToast;
  TToastDetenu FToast{*this};
  TVnMessageAttenteFiche* FMessageAttente = nullptr;  // owned by the form, free-notified
  int FPasFondu = 0;
  bool FFonduVersVisible = false;
  bool FChargement = true;
};

// The waiting message of a form: its text in a frame, on the message background.
class TVnMessageAttenteFiche : public TCustomControl
{
  VN_CLASSE(TVnMessageAttenteFiche, TCustomControl)
public:
  // Room between the frame and the text, at 96 DPI.
  static constexpr int MargeHorizontale = 24;
  static constexpr int MargeVerticale = 12;

  explicit TVnMessageAttenteFiche(TComponent* AOwner = nullptr);
  const std::string& Texte() const { return FTexte; }
  void SetTexte(const std::string& A);
  // The frame's size for the text in the control's font.
  TSize TailleVoulue();

protected:
  void Paint() override;

private:
  std::string FTexte;
};

class TVnSkinForm : public TVnCustomForm, public TSkinnableDelegue
{
  VN_CLASSE(TVnSkinForm, TVnCustomForm, ISkinnable)
public:
  // CreateAvecSkin (AOwner, AGenre).
  explicit TVnSkinForm(TComponent* AOwner = nullptr, int32_t AGenre = 1);
  // CreateSansRessource: no construction step, the caption and the skin of the kind.
  TVnSkinForm(TComponent* AOwner, TSansRessource, const std::string& ACaption, int32_t AGenre);
  ~TVnSkinForm() override;
  void AfterConstruction() override;

  TVnCustomSkinnable& VnSkinInformations() { return *FSkinnable; }
  TNotifyEvent OnPostInitSkinData;


  void InitialiserFiche() override;

private:
  void SkinDataInitialisee(TVnSkinData*);
  int32_t FGenre;
  std::string FCaptionInitiale;
};

// Sets the form's bounds to (0, 0, width, height) of ARect and records ARect's corner as its
// placement; nothing for an empty rectangle or a control that is not a toolkit form.
void AppliquerTailleFiche(const TRect& ARect, TControl* AFiche);
// The first form of the screen whose name is ANom, ignoring case; nil when none.
TCustomForm* TrouverFicheGlobale(const std::string& ANom);
