#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"

#include <algorithm>
#include <cstdlib>

#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "Plateforme/Fenetres/Fenetres.h"

// ---- TVnCustomMaskEdit ----------------------------------------------------------------------

TVnCustomMaskEdit::TVnCustomMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner)
{
  TInitialisationControle LInit(*this, FStyleElements);
  InitialiserControleSaisie(&LInit, TStyleElements{seClient, seBorder});
  AppliquerPolice();
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TVnCustomMaskEdit::~TVnCustomMaskEdit()
{
  FImageZone.reset();
  FGlyphesZone.clear();
}

void TVnCustomMaskEdit::BeforeDestruction()
{
  FMinuterie.reset();
  LibererInfoBulle();
  FEtats = 0;
  TCustomMaskEdit::BeforeDestruction();
}

void TVnCustomMaskEdit::AppliquerPolice()
{
  TFont LPolice = GetFont();
  InitialiserPoliceGras(&LPolice, CouleurPolice(true));
  SetFont(LPolice);
}

bool TVnCustomMaskEdit::PrendreFocus() { return DonnerFocusSiPossible(this); }

bool TVnCustomMaskEdit::AvecZoneDroite() const
{
  if (EnDestruction())
    return false;
  return FImageZone ? !FImageZone->Empty() : !FGlyphesZone.empty();
}

TRect TVnCustomMaskEdit::RectZone() const
{
  if (!AvecZoneDroite())
    return {};
  return RectZoneDroite(this, FImageZone.get(), FGlyphesZone, GetBorderStyle());
}

void TVnCustomMaskEdit::DefinirZoneDroite(const std::string& AGlyphes, TColor ACouleur)
{
  FImageZone.reset();
  FGlyphesZone = AGlyphes;
  FCouleurGlyphesZone = ACouleur;
  if (!GetComponentState().Contient(csReading) && !EnDestruction())
    Invalidate();
}

void TVnCustomMaskEdit::EffacerZoneDroite() { DefinirZoneDroite({}, FCouleurGlyphesZone); }

void TVnCustomMaskEdit::ValidateEdit()
{
  if (!OnValidateEdit) {
    TCustomMaskEdit::ValidateEdit();
    return;
  }
  bool LValide = false;
  OnValidateEdit(this, LValide);
  if (!LValide)
    ValidateError();
}

// ---- Size and painting ----------------------------------------------------------------------

void TVnCustomMaskEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, HauteurStandard(this));
}

void TVnCustomMaskEdit::ChangeScale(int M, int D)
{
  TCustomMaskEdit::ChangeScale(M, D);
  AppliquerPolice();
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TVnCustomMaskEdit::Resize()
{
  TCustomMaskEdit::Resize();
  if (AvecZoneDroite())
    RedessinerCadre();
}

TRect TVnCustomMaskEdit::ZoneTexte() const
{
  const bool z = AvecZoneDroite();
  TRect r = RectClientSaisie(this, z ? FImageZone.get() : nullptr, z ? FGlyphesZone : std::string(), GetBorderStyle());
  r.Inflate(-1, 0);
  r.Right = std::max(r.Left, r.Right);
  return r;
}

void TVnCustomMaskEdit::Paint()
{
  TCustomMaskEdit::Paint();
  // The frame shows only while focused, 2 pixels wide, in the focus blue.
  DessinerCadreEtZone(Canvas(), this, GetBorderStyle(), RectZone(), false, true, AvecZoneDroite() && ContenuZoneVisible(), FImageZone.get(),
                      FGlyphesZone, CouleurFocus(), FCouleurGlyphesZone, !EnabledEffectif() || GetReadOnly());
}

// ---- Focus and leaving ----------------------------------------------------------------------

void TVnCustomMaskEdit::DoEnter()
{
  FEnFocus = true;
  TCustomMaskEdit::DoEnter();
}

void TVnCustomMaskEdit::DoExit()
{
  TCustomMaskEdit::DoExit();
  if (OnValidate) {
    bool LValide = true;
    std::string LMessage;
    OnValidate(this, LValide, LMessage);
  }
}

void TVnCustomMaskEdit::WndProc(TMessage& AMessage)
{
  switch (AMessage.Msg) {
    case TVnCustomEdit::WM_ZONEENFONCEE:
      if (GetEnabled()) {
        TerminerEtat(0);
        BoutonZoneEnfonce();
        DemarrerEtat(1);
      }
      AMessage.Result = 0;
      return;
    case TVnCustomEdit::WM_ZONERELACHEE:
      TerminerEtat(1);
      AMessage.Result = 0;
      return;
    case CM_EXIT:
      TerminerEtat(0);
      TerminerEtat(1);
      FEnFocus = false;
      TCustomMaskEdit::WndProc(AMessage);
      AMessage.Result = 0;
      return;
    default: TCustomMaskEdit::WndProc(AMessage);
  }
}

// ---- States and timer -----------------------------------------------------------------------

bool TVnCustomMaskEdit::MinuterieEtatsActive() const { return MinuterieEnCours(FMinuterie); }

void TVnCustomMaskEdit::DemarrerEtat(int AEtat)
{
  const uint8_t LBit = static_cast<uint8_t>(1u << AEtat);
  if (FEtats & LBit)
    return;
  FEtats |= LBit;
  if (!MinuterieEtatsActive())
    RelancerMinuterie(FMinuterie, IntervalleEtats, TNotifyEvent(this, &TVnCustomMaskEdit::TopMinuterie));
  FTempsEtat = 0;
}

void TVnCustomMaskEdit::TerminerEtat(int AEtat)
{
  const uint8_t LBit = static_cast<uint8_t>(1u << AEtat);
  if (FEtats & LBit) {
    FEtats &= static_cast<uint8_t>(~LBit);
    if (AEtat == 0)
      LibererInfoBulle();
    else
      BoutonZoneRelache();
  }
  if (FEtats == 0)
    ArreterMinuterie(FMinuterie);
}

void TVnCustomMaskEdit::LibererInfoBulle()
{
  if (!FInfoBulle)
    return;
  TInfoTipWindow* LBulle = FInfoBulle;
  FInfoBulle = nullptr;
  FTexteInfoBulle.clear();
  LBulle->Masquer();
  LBulle->Free();
}

void TVnCustomMaskEdit::TopMinuterie(TObject*)
{
  FTempsEtat += IntervalleEtats;
  if (FTempsEtat >= DureeMaxEtats) {
    TerminerEtat(0);
    TerminerEtat(1);
    return;
  }
  // The masked edit ends its tip when the form moved or the tip is gone, visible or not.
  if (FEtats & 1) {
    bool LFin = !FInfoBulle;
    if (FInfoBulle) {
      const TPoint o = ClientOrigin();
      const TPoint p = FInfoBulle->RectAffiche().TopLeft();
      LFin = TPoint{o.X - p.X, o.Y - p.Y} != FDecalageBulle;
    }
    if (LFin)
      TerminerEtat(0);
  }
  if (FEtats & 2) {
    const TPoint c = GetCursorPos();
    const int dx = GetSystemMetricsForDpi(SM_CXDOUBLECLK, GetCurrentPPI());
    const int dy = GetSystemMetricsForDpi(SM_CYDOUBLECLK, GetCurrentPPI());
    const TPoint LPression = ClientToScreen(FPointPression);
    if (std::abs(c.X - LPression.X) > dx || std::abs(c.Y - LPression.Y) > dy)
      TerminerEtat(1);
  }
}

// ---- Right zone, mouse and keys -------------------------------------------------------------

void TVnCustomMaskEdit::BoutonZoneEnfonce()
{
  if (OnButtonDown)
    OnButtonDown(this);
}

void TVnCustomMaskEdit::BoutonZoneRelache()
{
  FPointPression = {};
  if (OnButtonUp)
    OnButtonUp(this);
}

void TVnCustomMaskEdit::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (AButton == mbLeft && AvecZoneDroite() && RectZone().Contains(TPoint{X, Y})) {
    FPointPression = {X, Y};
    Perform(TVnCustomEdit::WM_ZONEENFONCEE);
    return;
  }
  TCustomMaskEdit::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft || AShift.Contient(ssDouble))
    return;
  if (FDernierDoubleClic != 0 && GetTickCount64() - FDernierDoubleClic <= GetDoubleClickTime())
    SelectAll();
  FDernierDoubleClic = 0;
}

void TVnCustomMaskEdit::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // Unlike the plain skinned edit, releasing the zone leaves the focus where it is.
  if (AButton == mbLeft && ZoneEnfoncee()) {
    Perform(TVnCustomEdit::WM_ZONERELACHEE);
    return;
  }
  TCustomMaskEdit::MouseUp(AButton, AShift, X, Y);
}

void TVnCustomMaskEdit::DblClick()
{
  TCustomMaskEdit::DblClick();
  FDernierDoubleClic = GetTickCount64();
}

void TVnCustomMaskEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_RETURN && AShift.EstVide()) {
    TModalResult LResultat = mrOk;
    if (OnModalResult)
      OnModalResult(this, LResultat);
    if (LResultat == mrNone) {
      AKey = 0;
      return;
    }
    if (LResultat == mrOk)
      DoExit();
  }
  TCustomMaskEdit::KeyDown(AKey, AShift);
}

void TVnCustomMaskEdit::AfficherInfoBulle(const std::string& AText)
{
  if (!Focused())
    return;
  size_t d = 0, f = AText.size();
  while (d < f && static_cast<unsigned char>(AText[d]) <= ' ')
    ++d;
  while (f > d && static_cast<unsigned char>(AText[f - 1]) <= ' ')
    --f;
  if (d == f) {
    TerminerEtat(0);
    return;
  }
  TCustomForm* LFiche = ParentForm();
  if (!LFiche || !LFiche->HandleAllocated() || !LFiche->Showing())
    return;
  const TPoint o = ClientOrigin();
  const int x = GetBorderStyle() == bsSingle ? o.X + GetWidth() + 20 : o.X + TailleTexteDPI(&GetFont(), AText, GetCurrentPPI()).cx + 2;
  const TPoint LAncre{x, o.Y - LargeurBordure(GetBorderStyle())};
  const TPoint LCoin = ClientToScreen(TPoint{GetWidth(), GetHeight()});
  const auto LMoniteurs = Moniteurs();
  const auto m = std::find_if(LMoniteurs.begin(), LMoniteurs.end(), [&](const TMoniteur& AM) { return AM.Limites.Contains(LCoin); });
  if (m == LMoniteurs.end())
    return;
  if (!FInfoBulle)
    FInfoBulle = TInfoTipWindow::CreatePourEdit(this);
  const TPoint p = FInfoBulle->DisplayHint(AText, m->Limites, LAncre);
  FDecalageBulle = {o.X - p.X, o.Y - p.Y};
  FTexteInfoBulle = AText;
  DemarrerEtat(0);
}

// ---- TVnEditPassword ------------------------------------------------------------------------

TVnEditPassword::TVnEditPassword(TComponent* AOwner) : TVnEdit(AOwner)
{
  SetPasswordChar(u'*');
  DefinirZoneDroite(GlypheOeil, clNone);
}

void TVnEditPassword::DefinirCaractereMasque(char16_t AChar)
{
  if (AChar == FCaractereMasque)
    return;
  FCaractereMasque = AChar;
  if (!FRevele)
    SetPasswordChar(AChar ? AChar : u'*');
}

bool TVnEditPassword::ContenuZoneVisible() const { return !GetText().empty() && EnFocus() && !FReveleSiFocus; }

void TVnEditPassword::Change()
{
  TVnEdit::Change();
  if (Focused())
    RedessinerCadre();
}

void TVnEditPassword::BoutonZoneEnfonce()
{
  TVnEdit::BoutonZoneEnfonce();
  if (!ContenuZoneVisible() || FModeGlyphe != 0)
    return;
  if (GetPasswordChar() != 0) {
    FCaractereMasque = GetPasswordChar();
    SetPasswordChar(0);
    FRevele = true;
  }
  SetSelStart(GetTextLength());
}

void TVnEditPassword::Remasquer()
{
  FRevele = false;
  SetPasswordChar(FCaractereMasque ? FCaractereMasque : u'*');
}

void TVnEditPassword::BoutonZoneRelache()
{
  TVnEdit::BoutonZoneRelache();
  // A text shown in clear is hidden again whatever became of the eye meanwhile (the field
  // emptied, the focus gone).
  if (FRevele)
    Remasquer();
  if (ContenuZoneVisible() && FModeGlyphe == 0)
    SetSelStart(GetTextLength());
}

void TVnEditPassword::DoExit()
{
  if (FRevele)
    Remasquer();
  TVnEdit::DoExit();
}
