/*
 * Shows an HTML document in a scrolling control: a child zone has the document drawn into a
 * buffer, then the viewer presents that buffer with the selection, the hovered link's underline
 * and the debug borders over it. Loading leads to PrepareDocument, then to
 * AppliquerPoliceEtCouleurs, then to MettreEnPage, which measures the document and sizes the zone,
 * the scroll bar and the viewer. Scrolling moves the zone upwards by the scroll position. Deferred
 * work (layout after a resize, zoom, appended text, end of scrolling) runs from timers that share
 * one window per viewer and come back through SurTimer.
 */
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// Milliseconds, as SetTimer takes them. DemarrerTimer restarts a running timer, so for layout,
// zoom, append and scroll these are delays after the last request.
constexpr uint32_t IntervalleMiseEnPage = 50;
constexpr uint32_t IntervalleZoom = 500;
constexpr uint32_t IntervalleAjout = 50;
constexpr uint32_t IntervalleSurvol = 200;
constexpr uint32_t IntervalleDefilement = 500;
// A TColor holds blue, green, red from the high byte down: this one is rgb(1, 117, 228).
constexpr TColor CouleurSelection = 0xE47501;
constexpr uint8_t OpaciteSelection = 48;
constexpr TColor CouleurContourLegende = 0x444444;
constexpr int TailleLegende = 48;
constexpr int TailleLegendeReduite = 12;
constexpr int TaillePoliceDocument = 8;
constexpr int PasFleches = 10;
// One wheel notch in the units of the wheel delta: a delta of -240 is two notches down.
constexpr int CranMolette = 120;

// The viewers by the window of their timers.
std::map<HWND, TVnCustomHTMLViewer*>& ViewersParFenetre()
{
  // Holds plain pointers, owned elsewhere: DemarrerTimer adds the entry with the window and
  // BeforeDestruction must remove it before the viewer goes.
  static std::map<HWND, TVnCustomHTMLViewer*> LTable;
  return LTable;
}
}  // namespace

// ---- Construction ----------------------------------------------------------------------------

TVnCustomHTMLViewer::TVnCustomHTMLViewer(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
  FSelection.clear();
  // Created without an owner: BeforeDestruction detaches and frees the zone itself.
  FZone = Creer<TVnZoneHtml>(nullptr);
  FZone->ApresCopie = [this] { Presenter(); };
  FZone->SetTamponne(true);
  FZone->SetParent(this);
  FBitmap = std::make_unique<TBitmap>();
  VertScrollBar().Tracking = true;
  SetShowHint(true);
  FSkinnable = std::make_unique<TVnCustomSkinnable>(this);
  FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TVnCustomHTMLViewer::SkinDataRecue));
  FDocument = std::make_unique<THtmlDocument>();
  // CMFontChanged and CMColorChanged use FZone and FDocument without testing them, so the font and
  // the parent colour are set after both exist.
  TFont LPolice = GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  FZone->OnCustomDraw = TVnCustomDrawEvent(this, &TVnCustomHTMLViewer::DessinerZone);
  FZone->OnGetHint = TVnGetHintEvent(this, &TVnCustomHTMLViewer::ZoneHint);
  FZone->SetShowHint(true);
  FTimers.fill(false);
  SetParentBackground(false);
  SetParentColor(true);
}

// Nothing is left to do here: BeforeDestruction has already released the zone, the document and
// the timer window in the order they need.
TVnCustomHTMLViewer::~TVnCustomHTMLViewer() = default;

void TVnCustomHTMLViewer::AfterConstruction()
{
  TScrollingWinControl::AfterConstruction();
  // In the form designer the zone gets no mouse handlers and CreerMenu is not called.
  if (GetComponentState().Contient(csDesigning))
    return;
  FZone->OnMouseDown = TMouseEvent(this, &TVnCustomHTMLViewer::ZoneMouseDown);
  FZone->OnMouseMove = TMouseMoveEvent(this, &TVnCustomHTMLViewer::ZoneMouseMove);
  FZone->OnMouseUp = TMouseEvent(this, &TVnCustomHTMLViewer::ZoneMouseUp);
  CreerMenu();
}

void TVnCustomHTMLViewer::BeforeDestruction()
{
  // The windowed control frees its children: the zone goes first, in the viewer's own order.
  for (int i = TimerMiseEnPage; i <= TimerDefilement; ++i)
    ArreterTimer(i);
  // The map entry goes before the window, so a message handled during DestroyWindow finds no
  // viewer to call.
  if (FFenetreTimers) {
    ViewersParFenetre().erase(FFenetreTimers);
    if (IsWindow(FFenetreTimers))
      (void)DestroyWindow(FFenetreTimers);
    FFenetreTimers = 0;
  }
  // The editors go with the viewer as its components: they must not end an edition then.
  for (TWinControl* E : std::initializer_list<TWinControl*>{FEditeurLigne, FEditeurListe, FEditeurMemo})
    if (E)
      E->OnExit = nullptr;
  FEditeur = nullptr;
  FNoeudEdite = nullptr;
  // The form is kept in a local and FDebugger cleared first, so code that runs while the form is
  // freed no longer sees a debugger.
  if (FDebugger) {
    TCustomForm* LFiche = FDebugger->GetForm();
    FDebugger = nullptr;
    if (LFiche)
      LFiche->Free();
  }
  FSkinnable.reset();
  FBitmap.reset();
  // The callbacks are cut before the zone is detached and freed: a paint at that moment would
  // reach the bitmap, already gone. The document is released after the zone because the zone's
  // drawing uses it.
  if (FZone) {
    FZone->OnCustomDraw = nullptr;
    FZone->ApresCopie = nullptr;
    FZone->SetParent(nullptr);
    FZone->Free();
    FZone = nullptr;
  }
  FDocument.reset();
  FSelection.clear();
  TScrollingWinControl::BeforeDestruction();
}

void TVnCustomHTMLViewer::SetParent(TWinControl* AParent)
{
  // Skin data are asked for once there is a parent; a null parent, as on removal, asks for
  // nothing.
  TScrollingWinControl::SetParent(AParent);
  if (AParent)
    FSkinnable->InitSiNecessaire();
}

void TVnCustomHTMLViewer::SkinDataRecue(TVnSkinData* ASkinData)
{
  // With null data the document keeps its colour set, but the host's handler is still called and
  // must accept null.
  if (ASkinData)
    FDocument->SetJeuCouleur(ASkinData->GetJeuCouleurs());
  if (FOnInitialiseSkinData)
    FOnInitialiseSkinData(ASkinData);
}

// ---- Timers ----------------------------------------------------------------------------------

void TVnCustomHTMLViewer::DemarrerTimer(int AIdentifiant, uint32_t AIntervalle)
{
  // Stopping first makes the interval count again from now, which is how repeated requests merge
  // into one tick.
  ArreterTimer(AIdentifiant);
  // Without a window handle the request is dropped, not kept for later.
  if (!HandleAllocated())
    return;
  if (!FFenetreTimers || !IsWindow(FFenetreTimers)) {
    TCreationFenetre c;
    c.NomClasse = "TVnHTMLViewerTimers";
    // A window procedure cannot capture the viewer, so it finds it in the map by its window; an
    // unknown window's tick is ignored.
    c.Procedure = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_TIMER) {
        auto it = ViewersParFenetre().find(h);
        if (it != ViewersParFenetre().end())
          it->second->SurTimer(static_cast<int>(w));
        return 0;
      }
      return DefWindowProc(h, m, w, l);
    };
    FFenetreTimers = CreerFenetre(c);
    ViewersParFenetre()[FFenetreTimers] = this;
  }
  // The flag is set only when Windows accepted the timer, so ArreterTimer never kills one that did
  // not start.
  if (SetTimer(FFenetreTimers, static_cast<uint64_t>(AIdentifiant), AIntervalle) != 0)
    FTimers[static_cast<size_t>(AIdentifiant)] = true;
}

void TVnCustomHTMLViewer::ArreterTimer(int AIdentifiant)
{
  if (FFenetreTimers && FTimers[static_cast<size_t>(AIdentifiant)])
    (void)KillTimer(FFenetreTimers, static_cast<uint64_t>(AIdentifiant));
  FTimers[static_cast<size_t>(AIdentifiant)] = false;
}

void TVnCustomHTMLViewer::SurTimer(int AIdentifiant)
{
  // The layout, zoom, append and scroll timers stop themselves before acting, so they fire once
  // per request. The edition and hover timers keep ticking until their condition ends.
  switch (AIdentifiant) {
    case TimerMiseEnPage:
      ArreterTimer(TimerMiseEnPage);
      MettreEnPage(false);
      break;
    case TimerEdition:
      // Polls the focus of the open editor: a hidden or missing editor ends the polling, a visible
      // one that lost the focus ends the edition.
      if (!FEditeur || !FEditeur->GetVisible())
        ArreterTimer(TimerEdition);
      else if (!FEditeur->Focused())
        TerminerEdition();
      break;
    case TimerZoom:
      ArreterTimer(TimerZoom);
      // A finished layout is redone with the new zoom factor; otherwise the zone is just
      // repainted.
      if (FMiseEnPageFaite)
        AppliquerPoliceEtCouleurs();
      else
        FZone->Invalidate();
      if (OnPostZoom)
        OnPostZoom(this);
      Rafraichir();
      break;
    case TimerAjout:
      ArreterTimer(TimerAjout);
      MettreEnPage(true);
      break;
    case TimerSurvol: {
      TPoint LSouris{};
      bool LDedans = false;
      // A viewer that is hidden or has no parent counts as left by the mouse.
      if (GetParent() && Showing()) {
        LSouris = ScreenToClient(GetCursorPos());
        LDedans = GetClientRect().Contains(LSouris);
      }
      if (!LDedans) {
        ArreterTimer(TimerSurvol);
        if (FSaisieSurvolee)
          FSaisieSurvolee->Over = false;
        // The node is copied because OublierSurvol clears the field, and the host is called after
        // that, so it finds no hover state still set.
        THtmlContent* LSortie = FNoeudMouseOut;
        OublierSurvol();
        if (LSortie && NodeOnMouseOut && !LSortie->OnMouseOut().empty())
          NodeOnMouseOut(this, {}, LSortie->OnMouseOut(), LSortie);
        FZone->Invalidate();
        Rafraichir();
      }
      break;
    }
    case TimerDefilement:
      ArreterTimer(TimerDefilement);
      if (OnPostScroll)
        OnPostScroll(this);
      break;
    default: break;
  }
}

void TVnCustomHTMLViewer::OublierSurvol()
{
  // The hover fields are cleared together, so that none still refers to a node when the layout or
  // the document changes.
  FLienSurvole = nullptr;
  FSaisieSurvolee = nullptr;
  FNoeudSurvol = nullptr;
  FNoeudMouseOver = nullptr;
  FNoeudMouseOut = nullptr;
  FEffetNoeud = {};
}

// ---- Loading and layout ----------------------------------------------------------------------

TypeDrawOptions TVnCustomHTMLViewer::OptionsDessin(bool AMesure) const
{
  // The measuring pass and the painting pass differ by doCalcSize alone. The other options must
  // stay common to both, or the painted text would not fit the measured size.
  TypeDrawOptions LRes{doViewerMode};
  if (AMesure)
    LRes.Inclure(doCalcSize);
  if (!FHTMLFontSize)
    LRes.Inclure(doForceFontSize);
  if (FCompactMode)
    LRes.Inclure(doCompactMode);
  return LRes;
}

bool TVnCustomHTMLViewer::ChargerHTML(const std::string& AHTML)
{
  FDocument->SetHTMLString(AHTML);
  // The result is that of PrepareDocument; the display is prepared and laid out even when it is
  // false.
  return PreparerAffichage();
}

bool TVnCustomHTMLViewer::AjouterHTML(const std::string& AHTML)
{
  // A refused text changes no layout. An accepted one is laid out 50 ms later and scrolled to the
  // end, so ten additions made 10 ms apart cost one layout.
  if (!FDocument->AppendDocument(AHTML))
    return false;
  DemarrerTimer(TimerAjout, IntervalleAjout);
  return true;
}

void TVnCustomHTMLViewer::SetContraintesTaille(int ALargeurMax, int AHauteurMax)
{
  // Values of 0 or less mean no limit. They are just stored here: the next MettreEnPage applies
  // them.
  FLargeurMax = ALargeurMax;
  FHauteurMax = AHauteurMax;
}

bool TVnCustomHTMLViewer::PreparerAffichage()
{
  AfficherDebugger(false);
  if (FMenuContoursBlocs) {
    FMenuContoursBlocs->SetChecked(false);
    FMenuContoursInlines->SetChecked(false);
  }
  Defiler(0);
  // Handed over before PrepareDocument, so the document has the host's handler while it prepares
  // itself.
  FDocument->OnDecodeClass = OnDecodeClass;
  bool r = FDocument->PrepareDocument();
  AppliquerPoliceEtCouleurs();
  TCanvas& C = FZone->CanvasDessin();
  // The scroll increment is the height of a "0" at the document's font size; DoMouseWheel
  // multiplies it by the zoom factor.
  C.Font().SetSize(FDocument->FontSize());
  VertScrollBar().Increment = C.TextExtent("0").cy;
  if (OnDocumentLoaded)
    OnDocumentLoaded(this);
  return r;
}

void TVnCustomHTMLViewer::AppliquerPoliceEtCouleurs()
{
  // Fonts and colours all reach the document before MettreEnPage, because the measuring there
  // depends on them. A viewer with its parent's colour passes clNone, which MettreEnPage
  // recognises afterwards.
  OublierSurvol();
  AfficherDebugger(false);
  FZone->SetColor(GetColor());
  TFont LPolice = FZone->GetFont();
  LPolice.SetColor(GetFont().GetColor());
  FZone->SetFont(LPolice);
  FDocument->SetColorFont(GetFont().GetColor());
  FDocument->SetColorBack(GetParentColor() ? clNone : GetColor());
  FDocument->SetDefaultFont(GetFont().GetName(), GetFont().GetSize(), GetFont().GetStyle());
  MettreEnPage(false);
}

// ARect receives the rectangle offered to the document, and the result is the one Draw measured.
// With ALargeur 300 and a bar of 17 pixels, 283 are offered. ACalcul runs right after the measure,
// while the document still holds that layout.
TRect TVnCustomHTMLViewer::CalculerTailleDocument(TRect& ARect, int ALargeur, const std::function<void(THtmlDocument&)>& ACalcul,
                                                  bool AInvalider)
{
  int S = FRemoveScroll ? 0 : GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI());
  ARect = Rect(0, 0, std::max(0, ALargeur - S), HauteurMaxDocument);
  TypeDrawErrors LErreurs;
  TRect LRes = FDocument->Draw(FZone->CanvasDessin(), ARect, OptionsDessin(true), LErreurs);
  if (ACalcul)
    ACalcul(*FDocument);
  if (AInvalider)
    Invalidate();
  else
    FZone->Invalidate();
  return LRes;
}

void TVnCustomHTMLViewer::ReinitialiserBarre()
{
  VertScrollBar().Range = 0;
  VertScrollBar().Visible = false;
  // The horizontal position is kept; only the vertical one returns to 0.
  DefinirPositions(GetHorzPosition(), 0);
}

void TVnCustomHTMLViewer::MettreEnPage(bool AFinDeDocument)
{
  // The editor, the selected rectangles and the hovered nodes belong to the previous layout, so
  // they are dropped before measuring. A pending layout timer is stopped since this call does its
  // work.
  TerminerEdition();
  FSelection.clear();
  OublierSurvol();
  ArreterTimer(TimerMiseEnPage);
  // Stays false until the end, so a Resize caused by the SetBounds calls below does not start
  // another layout.
  FMiseEnPageFaite = false;
  int W = GetWidth(), H = ClientHeight();
  // The bar's width is taken off even when no bar will show, so that its appearance does not
  // change the line breaks.
  const int S = FRemoveScroll ? 0 : GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI());
  if (FDocument->DocumentReady()) {
    SetCursor(crHourGlass);
    const int L = FLargeurMax > 0 ? FLargeurMax : W;
    TypeDrawErrors LErreurs;
    TRect R = FDocument->Draw(FZone->CanvasDessin(), Rect(0, 0, std::max(0, L - S), HauteurMaxDocument), OptionsDessin(true), LErreurs);
    // The drawing handler is set aside while the zone, the bar and the colours change, so that no
    // painting happens at half-set sizes; it is put back before Invalidate.
    TVnCustomDrawEvent LPeinture = FZone->OnCustomDraw;
    FZone->OnCustomDraw = nullptr;
    // A maximum height makes the viewer shrink to a shorter document: limit 400 and document 250
    // give 250. A maximum width makes it fit the measured width plus the bar.
    if (FHauteurMax > 0)
      H = std::min(FHauteurMax, R.Bottom);
    if (FLargeurMax > 0)
      W = S + R.Right;
    const int E = std::min(HauteurMaxDocument, R.Bottom);
    // For a document of 1000 pixels in a height of 400, the range is 1000; at the end of the
    // document the position is 600 and the zone, 1000 high, is placed at -600.
    if (FAutoScrollVue && !FRemoveScroll && H < E) {
      VertScrollBar().Range = E;
      VertScrollBar().Visible = true;
      const int LPosition = AFinDeDocument ? std::max(0, E - H) : 0;
      DefinirPositions(GetHorzPosition(), LPosition);
      FZone->SetBounds(0, -LPosition, W - S, E);
    } else {
      ReinitialiserBarre();
      FZone->SetBounds(0, 0, std::max(0, W - S), H);
    }
    // The document's background is read after the drawing pass and given to the control; clNone
    // means the parent's colour shows.
    if (FDocument->ColorBack() == clNone)
      SetParentColor(true);
    else
      SetColor(FDocument->ColorBack());
    FZone->OnCustomDraw = LPeinture;
    FZone->Invalidate();
    SetCursor(crDefault);
  } else {
    // No document is ready: the zone fills the viewer's width, the bar goes away and a maximum
    // height still applies.
    SetParentColor(true);
    if (FHauteurMax > 0)
      H = std::min(H, FHauteurMax);
    FZone->SetBounds(0, 0, GetWidth(), H);
    ReinitialiserBarre();
  }
  // Only the sizes that the alignment leaves free are set: the height for top and bottom, the
  // width for left and right. The other alignments keep the bounds their parent gave.
  switch (GetAlign()) {
    case alNone: SetBounds(GetLeft(), GetTop(), W, H); break;
    case alTop:
    case alBottom: SetBounds(GetLeft(), GetTop(), GetWidth(), H); break;
    case alLeft:
    case alRight: SetBounds(GetLeft(), GetTop(), W, GetHeight()); break;
    default: break;
  }
  FBitmap->SetSize(FZone->GetWidth(), FZone->GetHeight());
  FMiseEnPageFaite = true;
  Rafraichir();
}

// ---- Painting --------------------------------------------------------------------------------

TCanvas& TVnCustomHTMLViewer::CanvasAffichage() { return FZone->Canvas(); }

void TVnCustomHTMLViewer::DessinerZone(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts)
{
  FDocument->SetVCLEnabled(GetEnabled());
  TypeDrawErrors LErreurs;
  (void)FDocument->Draw(ACanvas, AZone->GetClientRect(), OptionsDessin(false), LErreurs);
  // Inside the zone's Paint the phase is 1 and this call does nothing; the presentation follows
  // through ApresCopie.
  Rafraichir();
}

void TVnZoneHtml::Paint()
{
  // The phase tells Rafraichir what it may do: 0 outside painting, 1 while the base class paints,
  // 2 while the viewer presents. If ApresCopie throws, it must return to 0, or later refreshes
  // would no longer ask for a paint.
  FPhase = 1;
  TVnDrawingZone::Paint();
  FPhase = 2;
  try {
    if (ApresCopie)
      ApresCopie();
  } catch (...) {
    FPhase = 0;
    throw;
  }
  FPhase = 0;
}

void TVnCustomHTMLViewer::MontrerTampon()
{
  // In phase 2 the buffer is copied directly, since a paint is already under way; at other times
  // the zone is asked to show itself again.
  if (FZone->Phase() == 2)
    FZone->AfficherTampon();
  else
    FZone->Reafficher();
}

void TVnCustomHTMLViewer::Rafraichir()
{
  if (!GetParent())
    return;
  // The presentation is made by the zone's paint, over the buffer it copies.
  if (FZone->Phase() == 0)
    FZone->Reafficher();
  else if (FZone->Phase() == 2)
    Presenter();
}

void TVnCustomHTMLViewer::Presenter()
{
  if (!GetParent())
    return;
  // The hover timer is started again below only if a roll-over link is still to be underlined.
  ArreterTimer(TimerSurvol);
  TCanvas& C = CanvasAffichage();
  if (!FDocument->DocumentLoaded()) {
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(GetColor());
    C.FillRect(FZone->GetClientRect());
  } else if (!(FEditeur && FEditeur->GetVisible())) {
    if (FSelection.empty()) {
      FZone->AfficherTampon();
    } else {
      // The selection is blended on a copy of the buffer, so the buffer stays as the document drew
      // it and can be shown again without the selection.
      FBitmap->SetSize(FZone->LargeurDessin(), FZone->HauteurDessin());
      FBitmap->Canvas().Draw(0, 0, FZone->Tampon());
      // Sorted on a copy, so FSelection keeps its own order.
      TListTxtInfo LPieces = FSelection;
      std::sort(LPieces.begin(), LPieces.end(), [](const TTxtInfo& A, const TTxtInfo& B) {
        return A.Rect.Top != B.Rect.Top ? A.Rect.Top < B.Rect.Top : A.Rect.Left < B.Rect.Left;
      });
      // Pieces with the same top become one rectangle per line: pieces from 10 to 40 and from 45
      // to 90 give 10 to 90. The gap between words is tinted too, and each line is blended in one
      // go. This relies on the sort above.
      std::vector<TRect> LLignes;
      for (const TTxtInfo& P : LPieces) {
        if (!LLignes.empty() && LLignes.back().Top == P.Rect.Top)
          LLignes.back().Right = P.Rect.Right;
        else
          LLignes.push_back(P.Rect);
      }
      for (TRect R : LLignes) {
        R.Inflate(1, 1);
        RemplirRectTransparent(FBitmap->Canvas(), OpaciteSelection, R, clNone, CouleurSelection);
      }
      C.Draw(0, 0, *FBitmap);
    }
    THtmlContent* LLien = FLienSurvole ? FDocument->GetAHrefParent(FLienSurvole) : nullptr;
    // LLien may be null; the cast then gives null and the block is skipped.
    if (auto A = dynamic_cast<THtmlInLine*>(LLien); A && A->UrlType() == utRollOver) {
      const int LEpaisseur = FDocument->RealSize(1);
      C.Pen().SetWidth(LEpaisseur);
      C.Pen().SetStyle(psSolid);
      C.Pen().SetColor(A->ColorFont());
      for (const auto& LEnfant : A->ChildNodes())
        for (const TRect& R : LEnfant->Rects()) {
          // The line is drawn up from the bottom by its own thickness, so it starts inside the
          // text's rectangle.
          C.MoveTo(R.Left, R.Bottom - LEpaisseur);
          C.LineTo(R.Right, R.Bottom - LEpaisseur);
        }
      DemarrerTimer(TimerSurvol, IntervalleSurvol);
    } else if (FNoeudMouseOver && GetParent() && Showing() && GetClientRect().Contains(ScreenToClient(GetCursorPos()))) {
      // the effect of the node under the mouse, drawn again over the new presentation
      FireMouseOver(FNoeudMouseOver, EtatTouches());
    }
    // The debug borders of the ticked items, then the node the layout debugger frames.
    if (FMenuContoursBlocs)
      FDocument->ShowDebugBorders(C, FMenuContoursBlocs->GetChecked(), FMenuContoursInlines->GetChecked());
    if (FNoeudEncadre && FDebugger)
      DessinerCadreNoeud(FNoeudEncadre);
  }
  // Called for each presentation, also with no document loaded or while the editor is open.
  if (OnAfterDraw) {
    try {
      OnAfterDraw(this);
    } catch (const std::exception&) {
      // a host's drawing after ours never stops the presentation
    }
  }
}

void TVnCustomHTMLViewer::Paint()
{
  // the zone's own paint presents the document over its buffer
  TScrollingWinControl::Paint();
}

// ---- Messages --------------------------------------------------------------------------------

void TVnCustomHTMLViewer::Resize()
{
  TScrollingWinControl::Resize();
  TerminerEdition();
  // Each resize restarts the delay, so dragging a border lays out the document once the size has
  // been still for 50 ms.
  if (FMiseEnPageFaite)
    DemarrerTimer(TimerMiseEnPage, IntervalleMiseEnPage);
}

void TVnCustomHTMLViewer::CMVisibleChanged(TMessage& AMessage)
{
  TScrollingWinControl::CMVisibleChanged(AMessage);
  // A viewer made visible is laid out at once, for its current size.
  if (GetVisible())
    MettreEnPage(false);
}

void TVnCustomHTMLViewer::CMEnabledChanged(TMessage& AMessage)
{
  TScrollingWinControl::CMEnabledChanged(AMessage);
  // A repaint is enough: DessinerZone gives the document the current enabled state before drawing.
  FZone->Invalidate();
}

void TVnCustomHTMLViewer::CMFontChanged(TMessage& AMessage)
{
  TScrollingWinControl::CMFontChanged(AMessage);
  // The document and the zone receive the new font here; no layout is started.
  FDocument->SetColorFont(GetFont().GetColor());
  FDocument->SetDefaultFont(GetFont().GetName(), GetFont().GetSize(), GetFont().GetStyle());
  FZone->SetFont(GetFont());
}

void TVnCustomHTMLViewer::CMColorChanged(TMessage& AMessage)
{
  TScrollingWinControl::CMColorChanged(AMessage);
  FZone->SetColor(GetColor());
  FDocument->SetColorBack(GetColor());
}

void TVnCustomHTMLViewer::CMMouseLeave(TMessage& AMessage)
{
  TScrollingWinControl::CMMouseLeave(AMessage);
  SetCursor(crDefault);
  // Only the link is forgotten here; the rest of the hover state is left to the hover timer, which
  // also tells the host.
  FLienSurvole = nullptr;
}

// ---- Scrolling and zoom ----------------------------------------------------------------------

void TVnCustomHTMLViewer::Defiler(int APosition)
{
  // The last position leaves the view full: range 1000 and height 400 give 600. A range of 0 gives
  // 0, and callers may pass positions out of range, as VK_END does with the whole range.
  const int LMax = std::max(0, VertScrollBar().Range - ClientHeight());
  const int P = std::clamp(APosition, 0, LMax);
  if (P != GetVertPosition()) {
    DefinirPositions(GetHorzPosition(), P);
    FZone->SetBounds(0, -P, FZone->GetWidth(), FZone->GetHeight());
    Invalidate();
  }
  // The host is told 500 ms after the last call, even when the position did not change.
  if (OnPostScroll)
    DemarrerTimer(TimerDefilement, IntervalleDefilement);
}

bool TVnCustomHTMLViewer::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  return AKey == VK_UP || AKey == VK_DOWN || AKey == VK_ESCAPE || (AShift.Contient(ssCtrl) && (AKey == 'C' || AKey == 'A'));
}

void TVnCustomHTMLViewer::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // Letter keys arrive as virtual key codes, equal to the capital letters, so the test does not
  // depend on Shift or Caps Lock.
  if (AShift.Contient(ssCtrl) && AKey == 'C') {
    (void)EcrireTextePressePapiers(TexteSelection());
  } else if (AShift.Contient(ssCtrl) && AKey == 'A') {
    SelectionnerTout();
  } else if (AKey == VK_ESCAPE) {
    TerminerEdition();
  } else if (AShift.Contient(ssCtrl) && (AKey == '0' || AKey == VK_NUMPAD0)) {
    // Returns to factor 1 with an immediate layout, without the legend or the delay that Zoomer
    // uses.
    FDocument->SetZoomFactor(1);
    AppliquerPoliceEtCouleurs();
  } else if (VertScrollBar().Visible) {
    switch (AKey) {
      case VK_PRIOR: Defiler(GetVertPosition() - ClientHeight()); break;
      case VK_NEXT: Defiler(GetVertPosition() + ClientHeight()); break;
      case VK_END: Defiler(VertScrollBar().Range); break;
      case VK_HOME: Defiler(0); break;
      case VK_UP: Defiler(GetVertPosition() - PasFleches); break;
      case VK_DOWN: Defiler(GetVertPosition() + PasFleches); break;
      default: break;
    }
  }
  // Every key is marked as consumed, including those that nothing above handled.
  AKey = 0;
}

bool TVnCustomHTMLViewer::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  // The viewer scrolls by its own step, not by the scrolling control's.
  if (TControl::DoMouseWheel(AShift, ADelta, APos))
    return true;
  // With Ctrl the wheel is always consumed, even where zooming is not allowed, so it never scrolls
  // by accident.
  if (AShift.Contient(ssCtrl)) {
    IPtr<ILecteurOptionDebugHtml> LDebug = TServiceInscrit<ILecteurOptionDebugHtml>::Courant();
    if ((LDebug && LDebug->Debug()) || (FAutoScrollVue && !FRemoveScroll))
      Zoomer(ADelta < 0);
    return true;
  }
  // Without a bar the wheel is reported as unused, which leaves it to the caller.
  if (!VertScrollBar().Visible)
    return false;
  // An increment of 16 at zoom 1.5 with a spacing of 2 gives 24 + 2 = 26 pixels a notch; a delta
  // of -240 then scrolls down by 52.
  const int LPas = static_cast<int>(std::trunc(VertScrollBar().Increment * FDocument->ZoomFactor())) + FDocument->LineSpacingPx();
  // Fine wheels and touchpads send deltas below 120; the minimum of 1 makes them scroll a full
  // step instead of none.
  const int LCrans = std::max(1, std::abs(ADelta) / CranMolette);
  Defiler(GetVertPosition() + (ADelta > 0 ? -LPas : LPas) * LCrans);
  return true;
}

void TVnCustomHTMLViewer::Zoomer(bool AVersUtilisateur)
{
  TFont LPolice = CanvasAffichage().Font();
  InitialiserPoliceParDefaut(&LPolice);
  CanvasAffichage().Font().Assign(LPolice);
  // Repainted before the legend is drawn, as a repaint afterwards would cover it.
  Repaint();
  const float f = FDocument->ZoomFactor();
  float LNouveau;
  // Up to 1 the factor halves or doubles, above 1 it moves by 1: zooming in from 0.5 gives 1, 2,
  // 3, and zooming out from 2 gives 1, 0.5, 0.25.
  if (f <= 1)
    LNouveau = AVersUtilisateur ? f * 0.5f : f * 2;
  else
    LNouveau = AVersUtilisateur ? f - 1 : f + 1;
  FDocument->SetZoomFactor(LNouveau);
  // Read back so that the legend shows the factor the document really holds: 2 gives "X 2" and 0.5
  // gives "X 0.50".
  const float z = FDocument->ZoomFactor();
  if (std::floor(z) == z)
    FLegendeZoom = Format("X %d", {static_cast<int>(z)});
  else
    FLegendeZoom = Format("X %.2f", {static_cast<double>(z)});
  DessinerLegendeZoom();
  // The layout waits until 500 ms after the last step, so several quick notches show their legends
  // and cost one layout.
  DemarrerTimer(TimerZoom, IntervalleZoom);
}

void TVnCustomHTMLViewer::DessinerLegendeZoom()
{
  TCanvas& C = CanvasAffichage();
  C.Font().SetSize(TailleLegende);
  TSize T = C.TextExtent(FLegendeZoom);
  // A legend larger than the viewer is measured again at the small size, so that X and Y below use
  // the size really drawn.
  if (T.cx > GetWidth() || T.cy > GetHeight()) {
    C.Font().SetSize(TailleLegendeReduite);
    T = C.TextExtent(FLegendeZoom);
  }
  // The canvas belongs to the zone, which is shifted up by the scroll position, so that position
  // is added back: at 300, with a height of 400 and a text of 60, Y is 300 + 170 = 470.
  const int LDecalage = VertScrollBar().Visible ? GetVertPosition() : 0;
  const int X = (ClientWidth() - T.cx) / 2;
  const int Y = LDecalage + (ClientHeight() - T.cy) / 2;
  C.Brush().SetStyle(bsClear);
  EcrireTexteAvecContour(C, X, Y, FLegendeZoom, clWhite, CouleurContourLegende);
  // The canvas is shared with the document's presentation, so the legend's large size must not
  // stay on it.
  C.Font().SetSize(FDocument->RealSize(TaillePoliceDocument));
}
