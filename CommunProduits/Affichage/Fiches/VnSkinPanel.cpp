/*
 * Builds on the plain platform panel by adding an own caption, a skin, a deferred resize event,
 * toasts and a file drop target. The skin is looked for when the panel gets a parent and again
 * when its background is painted. A size change is announced before it happens, then restarts a
 * short timer whose end reports the final size once. DragEnter, DragOver, DragLeave and Drop share
 * a file list, a veil rectangle and a verdict, and Paint turns the last two into a coloured
 * overlay. Derived panels step in through the virtual methods, whose base versions fire the
 * events.
 */
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"

#include <filesystem>
#include <system_error>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
constexpr uint32_t DelaiPostResize = 1;  // ms after the last size change

// Only regular files pass, so a dropped folder is refused. The length limit counts code points
// rather than UTF-8 bytes: 2048 accented letters still pass although they take 4096 bytes.
bool FichierExistant(const std::string& ANom)
{
  if (ANom.empty() || VersPointsCode(ANom).size() > LongueurMaxFichierDepose)
    return false;
  std::error_code e;
  // The overload with an error code answers false for a path that cannot be examined, where the
  // other one would throw.
  return std::filesystem::is_regular_file(std::filesystem::u8path(ANom), e);
}
}  // namespace

// The results are the Windows DROPEFFECT values (copy 1, move 2, link 4). The enumeration runs
// copy, link, move from 0, so its values cannot be cast or shifted into them.
int EffetDepotCurseur(TDragCursor ACurseur)
{
  switch (ACurseur) {
    case dcLink: return 4;
    case dcMove: return 2;
    default: return 1;
  }
}

TVnCustomSkinPanel::TVnCustomSkinPanel(TComponent* AOwner) : TCustomPanel(AOwner)
{
  FTransmetteur = std::make_unique<TVnTransmetteurActivation>(this);
  FSkinnable = std::make_unique<TVnCustomSkinnable>(this);
  // The delegate holds a pointer to a virtual method, so the override of a derived panel receives
  // the skin once that panel is constructed.
  FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TVnCustomSkinPanel::InitialiserSkinData));
  TFont LPolice = GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  SetColor(CouleurFondPanneau());
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetBevelWidth(1);
  SetBorderWidth(0);
  SetParentFont(false);
  SetShowCaption(false);
  SetParentColor(true);
  // Set last: the SetFont above must not count as a font chosen by the program, or CMFontChanged
  // would turn every new panel's caption format into pcfCustomized.
  FConstruit = true;
}

TVnCustomSkinPanel::~TVnCustomSkinPanel() = default;

void TVnCustomSkinPanel::BeforeDestruction()
{
  // Both timers call back into this panel, so they go before the base class starts tearing it
  // down.
  FMinuteriePostResize.reset();
  FMinuterieToast.reset();
  FToast.Liberer();
  TCustomPanel::BeforeDestruction();
}

void TVnCustomSkinPanel::SetCaption(const std::string& A)
{
  // The platform's caption is kept empty whatever is given, so the base painting has no text to
  // draw under the panel's own.
  TCustomPanel::SetCaption("");
  // A text equal to the component name changes nothing: a panel named Panneau1 showing "Aucun
  // serveur" keeps that text after SetCaption("Panneau1").
  if (A == FCaption || (!GetName().empty() && A == GetName()))
    return;
  FCaption = A;
  Invalidate();
}

void TVnCustomSkinPanel::SetCaptionFormat(TypePCaptionFormat A)
{
  if (A == FCaptionFormat)
    return;
  FCaptionFormat = A;
  Invalidate();
}

void TVnCustomSkinPanel::SetVerticalAlignment(TVerticalAlignment A)
{
  if (A == FVerticalAlignment)
    return;
  FVerticalAlignment = A;
  Invalidate();
}

// ---- Activation and skin ---------------------------------------------------------------------

TNotifyEvent TVnCustomSkinPanel::GetSurActivation() { return FTransmetteur ? FTransmetteur->GetSurActivationB() : TNotifyEvent(); }

void TVnCustomSkinPanel::SetSurActivation(TNotifyEvent AEvenement)
{
  if (FTransmetteur)
    FTransmetteur->SetSurActivationB(AEvenement);
}

void TVnCustomSkinPanel::MAJActivationDesDescandants(bool AActivation)
{
  if (FTransmetteur)
    FTransmetteur->MAJActivationDesDescandants(AActivation);
}

void TVnCustomSkinPanel::CMEnabledChanged(TMessage& AMessage)
{
  TCustomPanel::CMEnabledChanged(AMessage);
  // Descendants follow only while the option is on. SetGestionActivation merely stores the flag,
  // so turning it on reaches them at the next change of the enabled state.
  if (FGestionActivation)
    MAJActivationDesDescandants(GetEnabled());
}

void TVnCustomSkinPanel::SetParent(TWinControl* AParent)
{
  TCustomPanel::SetParent(AParent);
  const TComponentState e = GetComponentState();
  // No skin is looked for while the panel is being loaded, designed or destroyed. A panel skipped
  // here during loading gets its chance in PeindreFond.
  if (!e.Contient(csLoading) && !e.Contient(csReading) && !e.Contient(csDestroying) && !e.Contient(csDesigning))
    FSkinnable->InitSiNecessaire();
}

// The skin itself is not passed on: a handler of the event reads it from the sender. An override
// that does not call this version silences OnPostInitSkinData.
void TVnCustomSkinPanel::InitialiserSkinData(TVnSkinData*)
{
  if (OnPostInitSkinData)
    OnPostInitSkinData(this);
}

void TVnCustomSkinPanel::InitialiserSkinSiNecessaire()
{
  if (!FSkinnable->IsInitialized())
    FSkinnable->Init();
}

void TVnCustomSkinPanel::PeindreFond(TCanvas& ACanvas)
{
  // Done before the base fills the background, so that colours set by the skin event already count
  // in this painting. It is tried again at each painting while the companion is not initialised.
  InitialiserSkinSiNecessaire();
  TCustomPanel::PeindreFond(ACanvas);
}

// ---- Painting --------------------------------------------------------------------------------

void TVnCustomSkinPanel::Paint()
{
  TCustomPanel::Paint();
  // LabelRect describes this painting only, so it is emptied when the caption is off instead of
  // keeping the place of an earlier one.
  if (GetShowCaption())
    DessinerTexteShowCaption(Canvas(), GetColor(), GetClientRect(), FCaption, GetAlignment(), FVerticalAlignment, FCaptionFormat,
                             FLabelRect);
  else
    FLabelRect = TRect();
  // The handler runs after the caption and can therefore draw over it.
  if (OnPaint)
    OnPaint(this);
  // The veil of a drag under way goes over everything the panel drew.
  if (!FRectRetour.IsEmpty()) {
    TBitmap LVoile(FRectRetour.Width(), FRectRetour.Height());
    TCanvas& v = LVoile.Canvas();
    // TColor keeps red in its low byte, so the refused colour 0x0000FF is red, not blue.
    v.Brush().SetColor(FAcceptation ? CouleurVoileAccepte : CouleurVoileRefuse);
    v.FillRect(Rect(0, 0, LVoile.Width(), LVoile.Height()));
    Canvas().AlphaBlend(FRectRetour, LVoile, Rect(0, 0, LVoile.Width(), LVoile.Height()), OpaciteVoileDepot);
  }
}

// A caller that wants both its own font and another caption format sets the format after the font,
// because each font change puts pcfCustomized back.
void TVnCustomSkinPanel::CMFontChanged(TMessage& AMessage)
{
  // A font given by the program, not the skin's default of the construction.
  if (FConstruit)
    FCaptionFormat = pcfCustomized;
  TCustomPanel::CMFontChanged(AMessage);
}

// ---- Deferred resize -------------------------------------------------------------------------

bool TVnCustomSkinPanel::PostResizeEnAttente() const { return MinuterieEnCours(FMinuteriePostResize); }

void TVnCustomSkinPanel::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // A pure move is not announced: going from 200 x 100 to 200 x 120 fires OnPreResize, while
  // shifting the left edge by 10 at the same size does not. The handler still sees the old size,
  // since the base call comes after it.
  if ((AWidth != GetWidth() || AHeight != GetHeight()) && !GetComponentState().Contient(csLoading) && !EnDestruction())
    DoPreResize();
  TCustomPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TVnCustomSkinPanel::Resize()
{
  TCustomPanel::Resize();
  if (GetComponentState().Contient(csLoading) || EnDestruction())
    return;
  // Each size change restarts the delay, so three changes in quick succession end in a single
  // OnPostResize.
  RelancerMinuterie(FMinuteriePostResize, DelaiPostResize, TNotifyEvent(this, &TVnCustomSkinPanel::FinPostResize));
}

void TVnCustomSkinPanel::FinPostResize(TObject*)
{
  // Stopped before the event, not after: the timer repeats, and a handler that resizes the panel
  // starts a new delay that a later stop would cancel.
  ArreterMinuterie(FMinuteriePostResize);
  DoPostResize();
}

void TVnCustomSkinPanel::CMVisibleChanged(TMessage& AMessage)
{
  TCustomPanel::CMVisibleChanged(AMessage);
  // A panel shown with a resize still pending is settled at once rather than after the delay.
  // FinPostResize also stops the timer, so the event does not come a second time.
  if (GetVisible() && PostResizeEnAttente())
    FinPostResize(this);
}

void TVnCustomSkinPanel::DoPreResize()
{
  if (OnPreResize)
    OnPreResize(this);
}

void TVnCustomSkinPanel::DoPostResize()
{
  if (OnPostResize)
    OnPostResize(this);
  // The caption is placed from the client rectangle, so a new size calls for a complete repaint.
  if (GetShowCaption())
    Invalidate();
}

// ---- Toasts ----------------------------------------------------------------------------------

void TVnCustomSkinPanel::AfficherToast(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement)
{
  if (IToast* t = FToast.Obtenir(this))
    t->Afficher(AGenre, ATexte, APlacement);
}

void TVnCustomSkinPanel::AfficherToastPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t ADelai)
{
  AfficherToast(AGenre, ATexte, APlacement);
  // No countdown is started when no toast could be made. Otherwise a second call restarts it: 3000
  // ms asked at 0 and again at 1000 hides the toast at 4000.
  if (FToast.Toast())
    RelancerMinuterie(FMinuterieToast, ADelai, TNotifyEvent(this, &TVnCustomSkinPanel::SurDelaiToast));
}

void TVnCustomSkinPanel::AfficherToastDansZone(uint8_t AGenre, const std::string& ATexte, const TRect& AZone, uint32_t ADelai)
{
  IToast* t = FToast.Obtenir(this);
  if (!t)
    return;
  // The rectangle is given before the display, as the placement asked for on the next line relies
  // on it.
  t->DefinirRectangle(AZone);
  t->Afficher(AGenre, ATexte, PlacementToastRectangle);
  RelancerMinuterie(FMinuterieToast, ADelai, TNotifyEvent(this, &TVnCustomSkinPanel::SurDelaiToast));
}

void TVnCustomSkinPanel::SurDelaiToast(TObject*)
{
  // Stopped even when a click hid the toast first: the timer repeats.
  ArreterMinuterie(FMinuterieToast);
  MasquerToast();
}

void TVnCustomSkinPanel::MasquerToast()
{
  // Leaves before touching the timer when nothing is visible, which is why SurDelaiToast stops the
  // timer itself.
  if (!ToastVisible())
    return;
  FToast.Toast()->Masquer();
  ArreterMinuterie(FMinuterieToast);
}

bool TVnCustomSkinPanel::ToastVisible() const { return FToast.Visible(); }

void TVnCustomSkinPanel::Notification(TComponent* AComponent, TOperation AOperation)
{
  TCustomPanel::Notification(AComponent, AOperation);
  FToast.Notifier(AComponent, AOperation);
}

// ---- Developer aids --------------------------------------------------------------------------

std::unique_ptr<TypeDicoDebug> TVnCustomSkinPanel::InformationsDebug()
{
  auto LDico = std::make_unique<TypeDicoDebug>();
  if (!FSkinnable)
    LDico->AjouterInfo(dgErreur, "VnSkinInformations NIL");
  else if (TVnSkinData* s = FSkinnable->GetVnSkinData())
    LDico->AjouterInfo(dgInfos, "<div>JeuCouleur: " + s->GetJeuCouleurs().Nom + "</div>");
  else
    LDico->AjouterInfo(dgErreur, "VnSkinInformations.VnSkinData NIL");
  // Paint empties the rectangle when the caption is off, so it is reported only when it means
  // something.
  if (GetShowCaption())
    LDico->AjouterInfo(dgInfos, "LabelRect: " + FormaterRectDebug(FLabelRect));
  return LDico;
}

std::unique_ptr<TDbgCommandList> TVnCustomSkinPanel::CommandesDebug()
{
  auto LListe = std::make_unique<TDbgCommandList>();
  // Both commands share this action and differ only by their tag, 1 or 0, which
  // CommandeShowCaption reads as the new value.
  const TDbgCommand::TCmdProc LAction(this, &TVnCustomSkinPanel::CommandeShowCaption);
  LListe->AjouterCommande("ShowCaption := True", LAction, 1, nullptr);
  LListe->AjouterCommande("ShowCaption := False", LAction, 0, nullptr);
  return LListe;
}

void TVnCustomSkinPanel::CommandeShowCaption(TDbgCommand& ACommande) { SetShowCaption(ACommande.Tag > 0); }

// ---- Dropped files ---------------------------------------------------------------------------

size_t TVnCustomSkinPanel::RelireFichiers(TFichiersGlisses AFichiers)
{
  // Cleared first, so data without a file list leaves no names from an earlier drag. Of a file, a
  // folder and a missing name, only the file is kept and the count is 1, which is enough for the
  // drag to go on.
  FFichiersDeposes.clear();
  if (AFichiers)
    for (const std::string& f : *AFichiers)
      if (FichierExistant(f))
        FFichiersDeposes.push_back(f);
  return FFichiersDeposes.size();
}

bool TVnCustomSkinPanel::DoFileDragEnter(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur)
{
  // Without a handler the answer is yes. A handler may also change the cursor, from which the
  // caller derives the drop effect.
  return !OnFileDragEnter || OnFileDragEnter(this, AShift, APoint, ACurseur);
}

bool TVnCustomSkinPanel::DoFileDrop(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur)
{
  return !OnFileDrop || OnFileDrop(this, AShift, APoint, ACurseur);
}

// The unnamed last parameter arrives true, meaning that a veil is wanted. An override sets it to
// false to have none.
bool TVnCustomSkinPanel::DoFileDragOver(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur, bool&)
{
  return !OnFileDragOver || OnFileDragOver(this, AShift, APoint, ACurseur);
}

bool TVnCustomSkinPanel::DoFileDragLeave() { return !OnFileDragLeave || OnFileDragLeave(this); }

int TVnCustomSkinPanel::DragEnter(TFichiersGlisses AFichiers, TShiftState AShift, TPoint AEcran, int& AEffet)
{
  TDragCursor LCurseur = dcCopy;
  if (RelireFichiers(AFichiers) == 0) {
    FAcceptation = false;
    AEffet = EffetDepotCurseur(LCurseur);
    return DepotRefuse;
  }
  // The verdict is stored but nothing is drawn yet: the veil needs a rectangle, which DragOver
  // supplies.
  FAcceptation = DoFileDragEnter(AShift, ScreenToClient(AEcran), LCurseur);
  AEffet = EffetDepotCurseur(LCurseur);
  return FAcceptation ? DepotAccepte : DepotRefuse;
}

int TVnCustomSkinPanel::DragOver(TShiftState AShift, TPoint AEcran, int& AEffet)
{
  const TPoint p = ScreenToClient(AEcran);
  TDragCursor LCurseur = dcCopy;
  bool LRetour = true;
  const bool LAccepte = DoFileDragOver(AShift, p, LCurseur, LRetour);
  AEffet = EffetDepotCurseur(LCurseur);
  if (LRetour) {
    // The veil covers the whole client area unless OnFileCustomDrag changes the rectangle, for
    // example to the one row under the mouse.
    TRect r = GetClientRect();
    if (OnFileCustomDrag)
      OnFileCustomDrag(this, p, r);
    // DragOver is called over and over during a drag, so the panel is repainted only when the
    // rectangle or the verdict differs from the remembered one.
    if (r != FRectRetour || LAccepte != FAcceptation) {
      // The old veil goes with the repaint, the new one is painted over the panel.
      FRectRetour = r;
      FAcceptation = LAccepte;
      Invalidate();
    }
  } else
    OublierRetour();
  return LAccepte ? DepotAccepte : DepotRefuse;
}

int TVnCustomSkinPanel::DragLeave()
{
  const bool LRes = DoFileDragLeave();
  OublierRetour();
  return LRes ? DepotAccepte : DepotRefuse;
}

int TVnCustomSkinPanel::Drop(TFichiersGlisses AFichiers, TShiftState AShift, TPoint AEcran, int& AEffet)
{
  // The veil of the drag ends with it.
  OublierRetour();
  // The list is read again here because a drop can come without a DragEnter, as it does from
  // DeposerFichiersDuBureau.
  if (RelireFichiers(AFichiers) == 0)
    return DepotRefuse;
  TDragCursor LCurseur = dcCopy;
  const bool LAccepte = DoFileDrop(AShift, ScreenToClient(AEcran), LCurseur);
  AEffet = EffetDepotCurseur(LCurseur);
  return LAccepte ? DepotAccepte : DepotRefuse;
}

int TVnCustomSkinPanel::DeposerFichiersDuBureau(WPARAM ADepot, TPoint AEcran)
{
  // The leading :: is needed: inside the class the plain name finds the member accessor. The
  // vector is local, which suffices because RelireFichiers copies the names it keeps.
  const std::vector<std::string> LFichiers = ::FichiersDeposes(ADepot);
  int LEffet = 0;
  return Drop(&LFichiers, TShiftState(), AEcran, LEffet);
}

void TVnCustomSkinPanel::OublierRetour()
{
  // With no veil on screen there is nothing to erase, so no repaint is asked for.
  if (FRectRetour.IsEmpty())
    return;
  FRectRetour = TRect();
  FAcceptation = false;
  Invalidate();
}
