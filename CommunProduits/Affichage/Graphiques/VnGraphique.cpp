/*
 * Adds to a chart drawn by its base class the scrolling, the selection, the hover highlight and
 * the target cross that a user drives by mouse, wheel and keys. Input handlers change a few fields
 * and ask for a repaint through Restaurer; CopierTampon then copies the rendered picture and
 * DessinerCalques draws those fields over it. Scrolling instead moves PremiereAbscisseVisible and
 * renders the picture again in DefilerVers. The bar takes height from the plot, so a rendering
 * that shows or hides it is done twice. Abscissae count from 1 in the selection and from 0 in
 * PremiereAbscisseVisible.
 */
#include "CommunProduits/Affichage/Graphiques/VnGraphique.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Threads/FileSynchronisations.h"

namespace
{
constexpr TColor CouleurSelection = 0xE47501;
constexpr uint8_t OpaciteSelection = 32;
constexpr int HauteurCurseur = 32;  // of the platform's arrow cursor, at 96 DPI
}  // namespace

TVnGraphique::TVnGraphique(TComponent* AOwner) : TVnDrawGraphique(AOwner)
{
  FDefilementH = Creer<TVnScrollBar>(this);
  FDefilementH->SetKind(sbHorizontal);
  FDefilementH->SetHeight(GetSystemMetrics(SM_CYHSCROLL));
  // Margins count in the alignment: PreparerDefilement uses them to line the bar up with the plot,
  // and HauteurDefilement has to add them to the bar's height.
  FDefilementH->SetAlignWithMargins(true);
  FDefilementH->SetAlign(alBottom);
  FDefilementH->SetVisible(false);
  FDefilementH->SetParent(this);
  SetShowHint(true);
  SetTabStop(true);
}

// NotifierSelection queues calls that capture this; they are withdrawn here so that none runs on a
// destroyed chart.
TVnGraphique::~TVnGraphique() { RetirerSynchronisations(this); }

// ---- Scroll bar ------------------------------------------------------------------------------

int32_t TVnGraphique::HauteurDefilement() const
{
  if (!FDefilementH->GetVisible())
    return 0;
  return FDefilementH->GetHeight() + FDefilementH->Margins().GetTop() + FDefilementH->Margins().GetBottom() + 1;
}

void TVnGraphique::CalculerZoneVerticale()
{
  TVnDrawGraphique::CalculerZoneVerticale();
  // The base class has just set the full height; the bar's strip comes off afterwards, and is 0
  // while the bar is hidden.
  RectGraphe.Bottom -= HauteurDefilement();
}

void TVnGraphique::AfficherDefilement(bool AVisible)
{
  // While the user drags the thumb the bar is neither shown, hidden nor reset, as that would pull
  // it from under the mouse.
  if (FDefilementH->EnDefilement() || FDefilementH->GetVisible() == AVisible)
    return;
  FDefilementH->SetPositionSansEvenement(0);
  if (!AVisible)
    FDefilementH->OnChange = nullptr;
  FDefilementH->SetVisible(AVisible);
}

void TVnGraphique::PreparerDefilement()
{
  if (!FDefilementH->GetVisible() || FDefilementH->EnDefilement())
    return;
  const int W = GetSystemMetrics(SM_CXHTHUMB);
  // The bar overshoots the plot by one thumb width on each side. With a client width of 600, a
  // plot from 50 to 580 and W = 17, the margins are 33 and 3, so the bar runs from 33 to 597.
  FDefilementH->Margins().Definir(RectGraphe.Left - W, 0, GetClientRect().Width() - RectGraphe.Right - W, 1);
  // The handler is detached while the range changes, so that setting the bar up cannot come back
  // through DefilementModifie and start another rendering.
  FDefilementH->OnChange = nullptr;
  // The page is the number of abscissae shown: 30 abscissae with 10 visible give a range of 0 to
  // 29 and a page of 10. The max calls keep the range valid for an empty chart.
  FDefilementH->DefinirParametres(0, std::max(0, NbAbscisses - 1), PremiereAbscisseVisible, std::max(1, NbAbscissesVisibles));
  FDefilementH->OnChange = TNotifyEvent(this, &TVnGraphique::DefilementModifie);
}

void TVnGraphique::DefilementModifie(TObject*)
{
  // The last useful position is the one that shows the final full page: with 30 abscissae and 10
  // visible, P stays within 0 to 20.
  const int32_t P = std::clamp(FDefilementH->GetPosition(), 0, std::max(0, NbAbscisses - NbAbscissesVisibles));
  if (FDefilementH->GetPosition() == P)
    DefilerVers(P);
  else
    FDefilementH->SetPositionSansEvenement(P);
}

void TVnGraphique::DefilerVers(int32_t AFirst)
{
  if (AFirst == PremiereAbscisseVisible || AFirst < 0 || AFirst > NbAbscisses - NbAbscissesVisibles + 1)
    return;
  PremiereAbscisseVisible = AFirst;
  // The picture is rendered at once with the new first abscissa; Restaurer alone would show the
  // old picture again.
  Rendu(GetClientRect().Width(), GetClientRect().Height());
  Restaurer();
}

void TVnGraphique::SynchroniserDefilement(int32_t AFirst)
{
  if (FDefilementH->EnDefilement())
    return;
  // An AFirst out of range leaves the current first abscissa as it is. The bar is then hidden only
  // if the view starts at 0 and holds all the abscissae.
  if (AFirst >= 0 && AFirst <= NbAbscisses - NbAbscissesVisibles)
    PremiereAbscisseVisible = AFirst;
  if (PremiereAbscisseVisible == 0 && NbAbscissesVisibles >= NbAbscisses)
    AfficherDefilement(false);
  else {
    AfficherDefilement(true);
    FDefilementH->SetPositionSansEvenement(AFirst);
  }
}

// ---- Rendering and overlays ------------------------------------------------------------------

void TVnGraphique::Dessiner(int ALargeur, int AHauteur)
{
  // The rendering may follow a change of the series, so the weak pointer is dropped before
  // anything can use it. The next mouse move finds the series again.
  FSerieSurvolee = nullptr;
  FSurlignageAffiche = false;
  // Visibility is noted before the base class draws, because both that drawing and
  // SynchroniserDefilement can switch the bar, and the plot was laid out for one of the two
  // states.
  const bool LVisible = FDefilementH->GetVisible();
  TVnDrawGraphique::Dessiner(ALargeur, AHauteur);
  if (EstSurMetafile())
    return;
  SynchroniserDefilement(PremiereAbscisseVisible);
  if (LVisible == FDefilementH->GetVisible())
    return;
  // The plot's height changed with the bar: the whole picture again.
  TCanvas& c = CanvasCourant();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(GetColor());
  c.FillRect(Rect(0, 0, ALargeur, AHauteur));
  TVnDrawGraphique::Dessiner(ALargeur, AHauteur);
  // The second drawing may have moved the first abscissa, so the bar is set to it again, without
  // an event that would render once more.
  if (!FDefilementH->EnDefilement())
    FDefilementH->SetPositionSansEvenement(PremiereAbscisseVisible);
}

void TVnGraphique::CopierTampon()
{
  if (!GetParent() || Zone().IsEmpty())
    return;
  // The bar, a child window, paints itself over its strip.
  TVnDrawGraphique::CopierTampon();
  // Over a picture still to be rendered the overlays would follow a stale layout.
  if (!AMarquer())
    DessinerCalques(Canvas());
}

void TVnGraphique::Paint()
{
  TVnDrawGraphique::Paint();
  if (!FDefilementH->GetVisible())
    return;
  TCanvas& c = Canvas();
  // The bar is inset by its margins, which leaves a free corner at each end of its strip. Both are
  // filled here and separated from the bar and the plot by grey lines.
  const TRect B = FDefilementH->BoundsRect();
  const int32_t H = GetClientRect().Height();
  const TRect LGauche = Rect(0, B.Top, B.Left, H), LDroite = Rect(B.Right, B.Top, GetClientRect().Width(), H);
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(clBtnFace);
  c.FillRect(LGauche);
  c.FillRect(LDroite);
  c.Pen().SetWidth(1);
  c.Pen().SetColor(clGrayText);
  c.MoveTo(0, B.Top);
  c.LineTo(GetClientRect().Width(), B.Top);
  c.MoveTo(B.Left - 1, B.Top);
  c.LineTo(B.Left - 1, H);
  c.MoveTo(B.Right, B.Top);
  c.LineTo(B.Right, H);
}

void TVnGraphique::Restaurer()
{
  // The highlight is cleared but the target is not: callers that want it gone reset FCibleAffichee
  // themselves.
  FSurlignageAffiche = false;
  // Only the window: the picture stays as rendered.
  TCustomControl::Invalidate();
}

bool TVnGraphique::AbscisseVisible(int32_t AAbs) const
{
  // AAbs counts from 1 and the bounds from 0: abscissa 5 is visible when index 4 lies between
  // them, both included.
  return AAbs - 1 >= PremiereAbscisseVisible && AAbs - 1 <= DerniereAbscisseVisible;
}

void TVnGraphique::DessinerCalques(TCanvas& ACanvas)
{
  const TGraphDrawOptions& O = GraphDrawOptions();
  // The test against 0 covers both ways of having no selection, 0 and -1. A selected abscissa
  // scrolled out of view stays selected but is not drawn.
  if (O.Drapeau(TGraphDrawOptions::SelectionAbscisse) && FAbscisseSelectionnee > 0 && AbscisseVisible(FAbscisseSelectionnee)) {
    const int32_t H = ACanvas.TextHeight("0");
    const int32_t A = FAbscisseSelectionnee;
    // The box spans from the start of index A - 1 to that of the next one, cut at the plot's right
    // edge, and extends above and below the plot by a text height less one pixel.
    const TRect LBoite =
      Rect(XAbscisse(A - 1, true), RectGraphe.Top - H + 1, std::min(RectGraphe.Right, XAbscisse(A, true)), RectGraphe.Bottom + H - 1);
    RemplirRectTransparent(ACanvas, OpaciteSelection, LBoite, CouleurSelection, CouleurSelection);
    ACanvas.Pen().SetStyle(psSolid);
    ACanvas.Pen().SetWidth(2);
    ACanvas.Pen().SetColor(GraphColors().Couleur(TGraphColors::SelectedColor));
    ACanvas.Brush().SetStyle(bsClear);
    ACanvas.Rectangle(LBoite);
    ACanvas.Pen().SetWidth(1);
  }
  if (FSurlignageAffiche && FSerieSurvolee) {
    ACanvas.Pen().SetStyle(psSolid);
    ACanvas.Pen().SetWidth(2);
    ACanvas.Pen().SetColor(clBlack);
    ACanvas.Brush().SetStyle(bsClear);
    for (const TGraphValue* V : *FSerieSurvolee)
      if (!V->ValRect.IsEmpty())
        ACanvas.Rectangle(V->ValRectMin());
    ACanvas.Pen().SetWidth(1);
  }
  if (FCibleAffichee) {
    const TPoint P = FPointCible;
    ACanvas.Pen().SetColor(clSilver);
    // GDI draws dashed pens only at width 1, so the width must not be left at the 2 used by the
    // other layers.
    ACanvas.Pen().SetWidth(1);
    ACanvas.Pen().SetStyle(psDash);
    ACanvas.Brush().SetStyle(bsClear);
    ACanvas.MoveTo(XAxe, P.Y);
    ACanvas.LineTo(RectGraphe.Right, P.Y);
    ACanvas.MoveTo(P.X, RectGraphe.Top);
    ACanvas.LineTo(P.X, RectGraphe.Bottom);
    ACanvas.Pen().SetStyle(psSolid);
    ACanvas.Font().SetColor(GraphColors().Couleur(TGraphColors::GraphTxtColor));
    // The text is raised by half the arrow's height, 16 pixels at 96 DPI, to stay readable beside
    // the cursor.
    ACanvas.TextOut(P.X + 2, P.Y - AdapterAuDPI(HauteurCurseur) / 2, FTexteCible);
  }
}

// ---- Selection, highlight, target ------------------------------------------------------------

bool TVnGraphique::SelectionnerAbscisse(int32_t AAbs)
{
  if (!GraphDrawOptions().Drapeau(TGraphDrawOptions::SelectionAbscisse))
    return false;
  // Asking for an abscissa outside the view removes the selection already there, besides returning
  // false.
  if (!AbscisseVisible(AAbs)) {
    EffacerSelectionAbscisse();
    return false;
  }
  FAbscisseSelectionnee = AAbs;
  Restaurer();
  return true;
}

void TVnGraphique::EffacerSelectionAbscisse()
{
  if (FAbscisseSelectionnee < 0)
    return;
  FCibleAffichee = false;
  FAbscisseSelectionnee = -1;
  Restaurer();
}

void TVnGraphique::SurlignerSerie(TSerie* ASerie)
{
  if (!ASerie || ASerie == FSerieSurvolee || !SurlignerSerieSurvolee)
    return;
  FSerieSurvolee = ASerie;
  FCibleAffichee = false;
  // Restaurer clears FSurlignageAffiche, so the flag is set after it. The paint it asks for comes
  // later and sees the final state.
  Restaurer();
  FSurlignageAffiche = true;
}

void TVnGraphique::DessinerCible(int32_t X, int32_t Y)
{
  if (!GraphDrawOptions().Drapeau(TGraphDrawOptions::ShowTarget))
    return;
  // Either branch repaints, and the second also clears FCibleAffichee, which is why the target is
  // switched on at the very end.
  if (FAbscisseSelectionnee < 0)
    Restaurer();
  else
    EffacerSelectionAbscisse();
  const double LAbs = AbscisseDeX(X), LOrd = ValeurDeY(Y);
  FTexteCible = Format("%.1f / %.1f", {LAbs, LOrd}, FormatSettingsParDefaut());
  // The handler receives the text by reference and can replace it; the two coordinates are passed
  // by value.
  if (OnTargetTextEvent)
    OnTargetTextEvent(this, X, Y, LAbs, LOrd, FTexteCible);
  FPointCible = {X, Y};
  FCibleAffichee = true;
}

// Returns whether a value lies under the point, even when no handler is set. The selection is then
// removed too, and V is not touched after the event.
bool TVnGraphique::ClicValeur(int32_t X, int32_t Y, const TValueClickEvent& AEvent)
{
  TGraphValue* V = ValeurA(X, Y);
  if (!V)
    return false;
  if (AEvent)
    AEvent(this, V->Serie(), V, X, Y);
  EffacerSelectionAbscisse();
  return true;
}

void TVnGraphique::NotifierSelection()
{
  // FAbscisseSelectionnee is read when the call runs, not when it is queued: two quick key presses
  // can report the last abscissa twice. The final argument ties the call to the chart for the
  // destructor.
  Differer(
    [this] {
      if (OnAbsSelectionEvent)
        OnAbsSelectionEvent(this, FAbscisseSelectionnee);
    },
    this);
}

// ---- Mouse, wheel, keys, hints ---------------------------------------------------------------

void TVnGraphique::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TVnDrawGraphique::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbRight) {
    ClicValeur(X, Y, OnValueRClick);
    return;
  }
  if (AButton != mbLeft)
    return;
  // The second press of a double click is the double click alone.
  if (AShift.Contient(ssDouble)) {
    ClicValeur(X, Y, OnValueDblClick);
    return;
  }
  FPointAppui = {X, Y};
  // With a left click or double click handler set, clicks go to values and no longer select an
  // abscissa.
  if (OnValueLClick || OnValueDblClick)
    ClicValeur(X, Y, OnValueLClick);
  else if (GraphDrawOptions().Drapeau(TGraphDrawOptions::SelectionAbscisse)) {
    if (X < XAxe)
      EffacerSelectionAbscisse();
    else if (SelectionnerAbscisse(static_cast<int32_t>(std::trunc(AbscisseDeX(X))) + 1))
      NotifierSelection();
  }
}

void TVnGraphique::MouseMove(TShiftState AShift, int X, int Y)
{
  TVnDrawGraphique::MouseMove(AShift, X, Y);
  if (AShift.Contient(ssLeft)) {
    if (FSerieSurvolee) {
      FSerieSurvolee = nullptr;
      Restaurer();
    }
    const bool LDansGraphe = X >= RectGraphe.Left && X <= RectGraphe.Right && Y >= RectGraphe.Top && Y <= RectGraphe.Bottom;
    // A drag counts from the system's double click distance on, so a slight tremor during a click
    // shows no target. With a distance of 4, a press at 100 needs the mouse at 96 or 104.
    if (LDansGraphe &&
        (std::abs(X - FPointAppui.X) >= GetSystemMetrics(SM_CXDOUBLECLK) ||
         std::abs(Y - FPointAppui.Y) >= GetSystemMetrics(SM_CYDOUBLECLK)))
      DessinerCible(X, Y);
    else if (FCibleAffichee) {
      FCibleAffichee = false;
      Restaurer();
    }
    return;
  }
  if (TGraphValue* V = ValeurA(X, Y)) {
    // SurlignerSerie ignores the series already highlighted, so moving within it does not repaint.
    SurlignerSerie(V->Serie());
    return;
  }
  if (GraphDrawOptions().Drapeau(TGraphDrawOptions::ShowLegend))
    for (TSerie* S : Series())
      if (S->SerLegendRect.Contains({X, Y})) {
        SurlignerSerie(S);
        return;
      }
  if (FSerieSurvolee || FCibleAffichee) {
    FSerieSurvolee = nullptr;
    FCibleAffichee = false;
    Restaurer();
  }
}

void TVnGraphique::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TVnDrawGraphique::MouseUp(AButton, AShift, X, Y);
  if (AButton != mbLeft)
    return;
  if (FCibleAffichee) {
    FCibleAffichee = false;
    Restaurer();
  }
  try {
    if (CanFocus())
      SetFocus();
  } catch (...) {
    // A form that refuses the focus leaves the chart without it.
  }
}

bool TVnGraphique::DoMouseWheel(TShiftState AShift, int ADelta, TPoint)
{
  TBarSizes& B = GraphBarSizes();
  if (AShift.Contient(ssCtrl)) {
    // The sizes are saved at the first zoom step only; later steps would otherwise overwrite them
    // with zoomed ones. Ctrl+0 restores them and arms the saving again.
    if (FTaillesASauver) {
      FTaillesSauvees[0] = B.MinSize();
      FTaillesSauvees[1] = B.MaxSize();
      FTaillesASauver = false;
    }
    // Zooming starts from the minimum and makes both sizes equal: 10 and 30 become 11 and 11 going
    // up, 9 and 9 going down, never below 1.
    const int32_t W = ADelta < 1 ? std::max(1, B.MinSize() - 1) : B.MinSize() + 1;
    B.SetMinMaxSize(W, W);
    return true;
  }
  if (!FDefilementH->GetVisible())
    return false;
  // This setter, unlike SetPositionSansEvenement, is meant to raise OnChange, through which
  // DefilementModifie scrolls the chart.
  FDefilementH->SetPosition(FDefilementH->GetPosition() + (ADelta < 1 ? -1 : 1));
  return true;
}

bool TVnGraphique::VeutTouche(WPARAM AKey, TShiftState) const { return AKey == VK_LEFT || AKey == VK_RIGHT; }

void TVnGraphique::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // The keys are the chart's own: the inherited handling does not hear them.
  if (GraphDrawOptions().Drapeau(TGraphDrawOptions::SelectionAbscisse)) {
    if (AKey == VK_LEFT && FAbscisseSelectionnee > 1) {
      --FAbscisseSelectionnee;
      // The selection has already moved. If it left the view, the view follows by one step: with
      // first index 4, going from abscissa 5 to 4 gives index 3 and scrolls to 3.
      if (FAbscisseSelectionnee - 1 >= PremiereAbscisseVisible)
        SelectionnerAbscisse(FAbscisseSelectionnee);
      else
        DefilerVers(PremiereAbscisseVisible - 1);
      NotifierSelection();
    } else if (AKey == VK_RIGHT && FAbscisseSelectionnee < NbAbscisses) {
      ++FAbscisseSelectionnee;
      if (FAbscisseSelectionnee - 1 > DerniereAbscisseVisible)
        DefilerVers(PremiereAbscisseVisible + 1);
      else
        SelectionnerAbscisse(FAbscisseSelectionnee);
      NotifierSelection();
    }
  }
  if (!AShift.Contient(ssCtrl))
    return;
  if (AKey == '0' || AKey == VK_NUMPAD0) {
    if (!FTaillesASauver)
      GraphBarSizes().SetMinMaxSize(FTaillesSauvees[0], FTaillesSauvees[1]);
    FTaillesASauver = true;
  } else if (AKey == 'R' && GraphAxisOptions().AutoOrds()) {
    TGraphDrawOptions& O = GraphDrawOptions();
    O.SetDrawBarStyle(O.DrawBarStyle() == TGraphDrawOptions::bsHistogram ? TGraphDrawOptions::bsRepartition
                                                                         : TGraphDrawOptions::bsHistogram);
  }
}

void TVnGraphique::CMHintShow(TMessage& AMessage)
{
  TVnDrawGraphique::CMHintShow(AMessage);
  AMessage.Result = 0;
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (!LInfo || FCibleAffichee)
    return;
  TGraphValue* V = ValeurA(LInfo->CursorPos.X, LInfo->CursorPos.Y);
  if (!V)
    return;
  TSerie* S = V->Serie();
  const std::string LTitre = S->SerHint.empty() ? S->SerName : S->SerHint;
  const std::string LLigne = V->ValHint.empty() ? V->ValName : V->ValHint;
  // A value named like its series gets two lines instead of three, so the same name is not shown
  // twice.
  std::string LTexte = LTitre != LLigne ? Format("%s\r\n%s\r\n%s", {LTitre, LLigne, V->ValDoubleToString()})
                                        : Format("%s\r\n%s", {LTitre, V->ValDoubleToString()});
  bool LAfficher = true;
  if (OnValueHint)
    OnValueHint(this, S, V, LAfficher, LTexte);
  if (!LAfficher)
    return;
  LInfo->HintStr = LTexte;
  // The short delay has the hint asked for again as the mouse moves to another value, and the huge
  // one keeps it up while the user reads.
  LInfo->ReshowTimeout = 100;
  LInfo->HideTimeout = std::numeric_limits<int32_t>::max();
}
