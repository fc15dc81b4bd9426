/*
 * Derives a label's font, cursor, transparency and background from its style. AppliquerStyle does
 * the work; the style setter and the font and enabled handlers run it again, as do the mouse
 * handlers for links, and FStyleEnCours stops it from re-entering itself. A caption change feeds
 * the automatic hint, whose text CMHintShow empties when the caption fits. Painting leaves the
 * platform's path only when an ellipsis is chosen.
 */
#include "CommunProduits/Affichage/Fiches/VnLabel.h"

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

namespace
{
constexpr int TailleLabel = 8;  // points

// The window-text colour, or the skin's text colour that stands for it (white in the dark
// theme): a colour nobody chose, which a link replaces by the accent.
bool EstCouleurTexteParDefaut(TColor ACouleur)
{
  return ACouleur == clWindowText || ACouleur == CouleurPolice(true) || ACouleur == CouleurPolice(false);
}
}  // namespace

TVnCustomLabel::TVnCustomLabel(TComponent* AOwner) : TCustomLabel(AOwner)
{
  SetTransparent(true);
  SetParentColor(false);
  SetParentFont(false);
  SetParentShowHint(false);
  SetWidth(20);
  SetShowAccelChar(false);
  AppliquerStyle(false);
}

void TVnCustomLabel::SetLblStyle(TypeLblStyle A)
{
  FLblStyle = A;
  AppliquerStyle(false);
}

void TVnCustomLabel::SetEllipsisPosition(TEllipsisPosition A)
{
  if (A == FEllipsisPosition)
    return;
  FEllipsisPosition = A;
  Invalidate();
}

uint32_t TVnCustomLabel::FormatTexteAffiche() const
{
  uint32_t LFlags = FormatTexte();
  switch (FEllipsisPosition) {
    case epNone: break;
    case epPathEllipsis: LFlags |= DT_PATH_ELLIPSIS; break;
    case epEndEllipsis: LFlags |= DT_END_ELLIPSIS; break;
    case epWordEllipsis: LFlags |= DT_WORD_ELLIPSIS; break;
  }
  return LFlags;
}

void TVnCustomLabel::Paint()
{
  if (FEllipsisPosition == epNone) {
    TCustomLabel::Paint();
    return;
  }
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  if (!GetTransparent()) {
    c.Brush().SetColor(GetColor());
    c.FillRect(r);
  }
  // The clear brush keeps the text from painting a box over what lies behind it.
  c.Brush().SetStyle(bsClear);
  if (!EnabledEffectif())
    c.Font().SetColor(clGrayText);
  c.DrawText(GetCaption(), r, FormatTexteAffiche());
}

void TVnCustomLabel::SetHint(const std::string& AHint)
{
  FHintAutomatique = false;
  TCustomLabel::SetHint(AHint);
}

void TVnCustomLabel::AppliquerStyle(bool ASurvol)
{
  // The setters below can send messages back to the label. While the flag is up, a nested call
  // does nothing and CMFontChanged hands its message to the platform instead of styling again.
  if (FStyleEnCours)
    return;
  FStyleEnCours = true;
  try {
    FSurvole = ASurvol;
    const bool LActif = GetEnabled();
    TFont LPolice;
    // Starts from the current font because the link styles keep its size, and lHyperText also a
    // colour chosen by the owner.
    LPolice.Assign(GetFont());
    TFontStyles LStyle = LPolice.GetStyle();
    TCursor LCurseur = crDefault;
    bool LTransparent = true;
    switch (FLblStyle) {
      case lDefault: InitialiserPolice(&LPolice, {}, TailleLabel, CouleurPolice(LActif)); break;
      case lHyperText:
        if (ASurvol && LActif)
          LStyle.Inclure(fsUnderline);
        else
          LStyle.Exclure(fsUnderline);
        // A clWindowText font turns to the accent, while a clRed one stays red.
        InitialiserPolice(&LPolice, LStyle, LPolice.GetSize(),
                          EstCouleurTexteParDefaut(LPolice.GetColor()) ? CouleurAccent() : LPolice.GetColor());
        LCurseur = crCurseurClic;
        break;
      case lBaseConnaissance:
        LStyle.Inclure(fsUnderline);
        InitialiserPolice(&LPolice, LStyle, LPolice.GetSize(), CouleurAccent());
        LCurseur = crCurseurClic;
        // Opaque only while an enabled link is hovered, which brings up the grey background set
        // below.
        LTransparent = !(ASurvol && LActif);
        break;
      case LMainInformation: InitialiserPolice(&LPolice, {fsBold}, TailleLabel, CouleurPolice(LActif)); break;
      case lDark:
        InitialiserPolice(&LPolice, {}, TailleLabel, CouleurPolice(true));
        LTransparent = false;
        break;
      case lWarning: InitialiserPolice(&LPolice, {fsBold, fsItalic}, TailleLabel, CouleurRouge()); break;
    }
    if (!LTransparent)
      SetColor(CouleurFondGris());
    SetTransparent(LTransparent);
    SetCursor(LCurseur);
    SetFont(LPolice);
  } catch (...) {
    // Lowered on failure too, otherwise no later call would style the label again.
    FStyleEnCours = false;
    throw;
  }
  FStyleEnCours = false;
  Invalidate();
}

void TVnCustomLabel::CMMouseEnter(TMessage& AMessage)
{
  TCustomLabel::CMMouseEnter(AMessage);
  if (EstLien())
    AppliquerStyle(true);
}

void TVnCustomLabel::CMMouseLeave(TMessage& AMessage)
{
  TCustomLabel::CMMouseLeave(AMessage);
  if (EstLien())
    AppliquerStyle(false);
}

void TVnCustomLabel::CMFontChanged(TMessage& AMessage)
{
  // The style owns the font: a font given from outside is styled again (the style's own
  // change goes to the platform, which fits the bounds).
  if (FStyleEnCours)
    TCustomLabel::CMFontChanged(AMessage);
  else
    AppliquerStyle(FSurvole);
}

void TVnCustomLabel::CMEnabledChanged(TMessage& AMessage)
{
  TCustomLabel::CMEnabledChanged(AMessage);
  // The remembered hover state is passed on, so an lHyperText link disabled under the pointer
  // loses its underline and regains it when enabled again.
  AppliquerStyle(FSurvole);
}

void TVnCustomLabel::CMTextChanged(TMessage& AMessage)
{
  TCustomLabel::CMTextChanged(AMessage);
  // Calls the base setter on purpose: this class's SetHint would clear FHintAutomatique, and the
  // hint would stop following the caption.
  if (FHintAutomatique && !GetComponentState().Contient(csDesigning))
    TCustomLabel::SetHint(GetCaption());
}

void TVnCustomLabel::CMHintShow(TMessage& AMessage)
{
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (!LInfo)
    return;
  if (FHintAutomatique && GetHint() == GetCaption() && !GetComponentState().Contient(csDesigning)) {
    TCanvas& c = Canvas();
    TRect r = GetClientRect();
    // DT_CALCRECT draws nothing and resizes r to the text; with word wrap the width is held and
    // the height grows.
    c.DrawText(GetCaption(), r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (GetWordWrap() ? DT_WORDBREAK : DT_SINGLELINE));
    const int LLigne = c.TextHeight("0");
    // In a label 100 wide and 10 high, a text of 80 by 13 on a line of 13 counts as fitting
    // through the second height test, so no hint text is left; a text 140 wide keeps its hint.
    if (r.Width() <= GetWidth() && (r.Height() <= GetHeight() || r.Height() <= LLigne))
      LInfo->HintStr.clear();
  }
  // Runs after the fit test, so a handler sees the emptied text and can fill it again before the
  // platform gets the message.
  if (OnHint)
    OnHint(*LInfo);
  TCustomLabel::CMHintShow(AMessage);
}

void TVnCustomLabel::Click()
{
  TCustomLabel::Click();
  // The address is read after the base click, so a click handler run there can still change it.
  if (EstLien() && !FURL.empty())
    OuvrirAdresse(FURL);
}

void TVnCustomLabel::OuvrirAdresse(const std::string& AAdresse) { OuvrirURL(AAdresse); }

void TVnCustomLabel::ChangeScale(int M, int D)
{
  TCustomLabel::ChangeScale(M, D);
  AdjustBounds();
}

void TVnCustomLabel::AjusterTaillePourLargeur(TRect& ABounds, int AWidth, bool AAlignementLibre)
{
  const bool LAutoSize = GetAutoSize();
  const TAlign LAlign = GetAlign();
  // Auto-size is off while the width is set, so that the label does not refit itself before the
  // new width is in place.
  SetAutoSize(false);
  try {
    if (AAlignementLibre)
      SetAlign(alNone);
    const TAlign a = GetAlign();
    // With the other alignments the parent decides the width, so AWidth is ignored; 0 keeps the
    // current width.
    if ((a == alNone || a == alLeft || a == alRight) && AWidth != 0)
      SetWidth(AWidth);
    // Turning auto-size on fits the height to that width; the bounds must be read before the old
    // settings return.
    SetAutoSize(true);
    ABounds = BoundsRect();
  } catch (...) {
    SetAlign(LAlign);
    SetAutoSize(LAutoSize);
    throw;
  }
  SetAlign(LAlign);
  SetAutoSize(LAutoSize);
}
