/*
 * Gives frames a painted caption, a deferred resize event and a skin that is in place before the
 * controls are built. Each size change restarts one timer; its end, or the frame becoming visible
 * while it runs, leads to DoPostResize. In TVnSkinFrame the constructor creates the skinnable
 * object, then AfterConstruction hands over the waiting skin data, calls ConstruireFrame and fires
 * OnCreate, in that order.
 */
#include "CommunProduits/Affichage/Fiches/VnFrame.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"

namespace
{
constexpr uint32_t DelaiPostResize = 1;  // ms after the last size change
}

TVnCustomFrame::TVnCustomFrame(TComponent* AOwner) : TCustomFrame(AOwner)
{
  TFont LPolice = GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  SetDoubleBuffered(false);
  SetParentBackground(false);
  SetParentColor(false);
  SetColor(CouleurFondPanneau());
  // Set last: CMFontChanged ignores font changes until then, so the default font set above leaves
  // the caption format at pcfDefault.
  FConstruit = true;
}

TVnCustomFrame::~TVnCustomFrame() = default;

void TVnCustomFrame::BeforeDestruction()
{
  // Released before the base teardown, so the timer cannot call FinPostResize on a frame that is
  // going away.
  FMinuteriePostResize.reset();
  TCustomFrame::BeforeDestruction();
}

void TVnCustomFrame::SetShowCaption(const std::string& A)
{
  if (A == FShowCaption)
    return;
  FShowCaption = A;
  Invalidate();
}

void TVnCustomFrame::SetShowCaptionFormat(TypePCaptionFormat A)
{
  if (A == FShowCaptionFormat)
    return;
  FShowCaptionFormat = A;
  Invalidate();
}

void TVnCustomFrame::SetShowCaptionHAlign(TAlignment A)
{
  if (A == FShowCaptionHAlign)
    return;
  FShowCaptionHAlign = A;
  Invalidate();
}

void TVnCustomFrame::SetShowCaptionVAlign(TVerticalAlignment A)
{
  if (A == FShowCaptionVAlign)
    return;
  FShowCaptionVAlign = A;
  Invalidate();
}

bool TVnCustomFrame::PostResizeEnAttente() const { return MinuterieEnCours(FMinuteriePostResize); }

void TVnCustomFrame::Resize()
{
  TCustomFrame::Resize();
  if (GetComponentState().Contient(csLoading) || EnDestruction())
    return;
  // The delay runs from the last size change.
  RelancerMinuterie(FMinuteriePostResize, DelaiPostResize, TNotifyEvent(this, &TVnCustomFrame::FinPostResize));
}

void TVnCustomFrame::FinPostResize(TObject*)
{
  // Stopped before the event: a handler that resizes the frame starts a new wait, which a later
  // stop would cancel.
  ArreterMinuterie(FMinuteriePostResize);
  DoPostResize();
}

void TVnCustomFrame::CMVisibleChanged(TMessage& AMessage)
{
  TCustomFrame::CMVisibleChanged(AMessage);
  // A frame shown with a size change still pending settles at once instead of appearing with its
  // old layout until the timer ends.
  if (GetVisible() && PostResizeEnAttente())
    FinPostResize(this);
}

void TVnCustomFrame::DoPostResize()
{
  if (OnPostResize)
    OnPostResize(this);
  if (!FShowCaption.empty())
    Invalidate();
}

void TVnCustomFrame::Paint()
{
  TCustomFrame::Paint();
  DessinerShowCaption();
}

void TVnCustomFrame::DessinerShowCaption()
{
  if (FShowCaption.empty()) {
    FRectShowCaption = TRect();
    return;
  }
  DessinerTexteShowCaption(Canvas(), GetColor(), GetClientRect(), FShowCaption, FShowCaptionHAlign, FShowCaptionVAlign, FShowCaptionFormat,
                           FRectShowCaption);
}

void TVnCustomFrame::CMFontChanged(TMessage& AMessage)
{
  TCustomFrame::CMFontChanged(AMessage);
  // A font given by the program, not the one of the skin or of a scaling.
  if (FConstruit && FMiseAEchelle == 0)
    FShowCaptionFormat = pcfCustomized;
}

void TVnCustomFrame::AjusterBarresDefilement()
{
  if (GetComponentState().Contient(csDesigning))
    return;
  // Equality hides the bar: with a range of 400, a width of 399 shows it and 400 does not.
  HorzScrollBar().Visible = GetWidth() < HorzScrollBar().Range;
  VertScrollBar().Visible = GetHeight() < VertScrollBar().Range;
}

void TVnCustomFrame::AlignControls(TControl* AControl, TRect& ARect)
{
  TCustomFrame::AlignControls(AControl, ARect);
  AjusterBarresDefilement();
}

void TVnCustomFrame::ChangeScale(int M, int D)
{
  // A counter rather than a flag, so nested scalings work. It must come back down on an exception
  // too, or later program fonts would no longer set pcfCustomized.
  ++FMiseAEchelle;
  try {
    TCustomFrame::ChangeScale(M, D);
  } catch (...) {
    --FMiseAEchelle;
    throw;
  }
  --FMiseAEchelle;
  AjusterBarresDefilement();
}

// ---- TVnSkinFrame ---------------------------------------------------------------------------

TVnSkinFrame::TVnSkinFrame(TComponent* AOwner) : TVnFrame(AOwner)
{
  // Several instances of one frame class live side by side in a form.
  SetName("");
  FSkinnable = std::make_unique<TVnCustomSkinnable>(this);
  FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TVnSkinFrame::SkinDataInitialisee));
}

TVnSkinFrame::~TVnSkinFrame() = default;

void TVnSkinFrame::SkinDataInitialisee(TVnSkinData* ASkinData)
{
  if (OnPostInitSkinData)
    OnPostInitSkinData(ASkinData);
}

void TVnSkinFrame::AfterConstruction()
{
  TVnFrame::AfterConstruction();
  // The pointer is emptied as it is read, so the data is handed over once; it is null for frames
  // made without CreateAvecSkinData.
  if (TVnSkinData* LSkinData = std::exchange(FSkinDataInitiale, nullptr))
    FSkinnable->SetVnSkinData(LSkinData);
  ConstruireFrame();
  if (OnCreate)
    OnCreate();
}

void TVnSkinFrame::BeforeDestruction()
{
  // Fired before the base teardown, and skipped when destruction is already under way.
  if (!EnDestruction() && OnDestroy)
    OnDestroy();
  TVnFrame::BeforeDestruction();
}

void TVnSkinFrame::Loaded()
{
  if (OnLoaded)
    OnLoaded();
}

void TVnSkinFrame::SetParent(TWinControl* AParent)
{
  TVnFrame::SetParent(AParent);
  const TComponentState e = GetComponentState();
  if (!e.Contient(csLoading) && !e.Contient(csDestroying) && !e.Contient(csDesigning))
    FSkinnable->InitSiNecessaire();
}

void TVnSkinFrame::CMVisibleChanged(TMessage& AMessage)
{
  TVnFrame::CMVisibleChanged(AMessage);
  DoShowingChanged();
}

void TVnSkinFrame::WndProc(TMessage& AMessage)
{
  TVnFrame::WndProc(AMessage);
  // One visibility change can fire OnShowingChanged from here and from CMVisibleChanged, so
  // handlers must accept repeated calls.
  if (AMessage.Msg == CM_SHOWINGCHANGED)
    DoShowingChanged();
}

void TVnSkinFrame::DoShowingChanged()
{
  if (OnShowingChanged)
    OnShowingChanged();
}
