// The entry part of TVnSpellRichEdit: its rows, counter, limits, tip, height and placeholder.
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"

#include <algorithm>
#include <functional>

#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEditEssais.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{

// A function-local static is built on first use, so the opener can be registered from another
// unit's start-up code whatever the initialisation order. The reference gives every edit the same
// opener and lets the setter assign through it.
std::function<bool(const std::string&)>& OuvreurLiens()
{
  static std::function<bool(const std::string&)> GOuvreur;
  return GOuvreur;
}

// Only web and mail addresses leave the edit: a link typed by the user or sent by a server may
// name any scheme, and the desktop would run what a "file:" or a custom scheme points to.
bool AdresseOuvrable(const std::string& AAdresse)
{
  std::string a = MinusculesInvariantes(AAdresse);
  return a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0 || a.rfind("mailto:", 0) == 0;
}

// The context-menu key and F10, which the window layer does not name.
constexpr WPARAM ToucheApplications = 0x5D;
constexpr WPARAM ToucheF10 = VK_F1 + 9;

// The cut counts code points, not bytes, so an accented letter or an emoji is never split in the
// middle of its UTF-8 sequence. A text shorter than ALongueur comes back whole.
std::u32string Couper(const std::u32string& t, size_t ALongueur) { return t.substr(0, std::min(ALongueur, t.size())); }

}  // namespace

// Replaces the opener for all the edits at once. An empty function brings back the launch through
// the shell in OuvrirLien.
void DefinirOuvreurLiensSpellRichEdit(std::function<bool(const std::string&)> AOuvreur) { OuvreurLiens() = std::move(AOuvreur); }

TVnSpellRichEdit::TVnSpellRichEdit(TComponent* AOwner) : TCustomRichEdit(AOwner)
{
  // The font is changed on a local copy and set once, so the control sees one font change instead
  // of three.
  TFont LPolice = GetFont();
  LPolice.SetName("Segoe UI Emoji");
  LPolice.SetSize(8);
  LPolice.SetColor(CouleurPolice(true));
  SetFont(LPolice);
  SetBorderStyle(bsNone);
  SetEnableURLs(true);
  SetScrollBars(ssVertical);
  SetShowHint(true);
  SetTabStop(true);
  SetWantTabs(false);
  SetWantReturns(true);
  SetWordWrap(true);
  FCaptionColor = CouleurFondPanneau();
  OnLinkClick = TLinkClickEvent(this, &TVnSpellRichEdit::OuvrirLien);

  // The three timers start disabled. The height and tip timers are armed on demand by
  // DemanderHauteur and AfficherBulleLimite.
  FTimerVerification = Creer<TTimer>(this);
  FTimerVerification->SetEnabled(false);
  FTimerVerification->SetInterval(DelaiVerificationOrthographe);
  FTimerVerification->SetOnTimer(TNotifyEvent(this, &TVnSpellRichEdit::TopVerification));
  FTimerHauteur = Creer<TTimer>(this);
  FTimerHauteur->SetEnabled(false);
  FTimerHauteur->SetInterval(DelaiCalculHauteur);
  FTimerHauteur->SetOnTimer(TNotifyEvent(this, &TVnSpellRichEdit::TopHauteur));
  FTimerBulle = Creer<TTimer>(this);
  FTimerBulle->SetEnabled(false);
  FTimerBulle->SetInterval(PeriodeBulleLimite);
  FTimerBulle->SetOnTimer(TNotifyEvent(this, &TVnSpellRichEdit::TopBulle));

  // Kept at 1 or more because CompteurAffiche and CalculerHauteur multiply by it. CMFontChanged
  // refreshes this cached value.
  FLineHeight = std::max(1, Canvas().TextHeight("0"));
  CreerMenus();
  SetSpellCheckingVarne(true);
}

TVnSpellRichEdit::~TVnSpellRichEdit() = default;

// The window part goes first, while the text can still be read, then the borrowed pointers to the
// pressed and hovered controls, then the caption controls, and the base class last.
void TVnSpellRichEdit::BeforeDestruction()
{
  if (FFenetrePrete)
    DestroyWnd();
  FControlePresse = FControleSurvole = nullptr;
  // Draw controls are not counted: the caption row's ones go with the edit.
  for (IPtr<TDrawControl>& LControle : FCaptionControls)
    if (TDrawControl* LObjet = LControle.get()) {
      // The smart pointer is emptied while the object still lives, so it no longer refers to it
      // when Liberer ends it. LObjet keeps the address for that call.
      LControle = nullptr;
      LObjet->Liberer();
    }
  FCaptionControls.clear();
  TCustomRichEdit::BeforeDestruction();
}

// Forgets the tip or a timer when it is removed. The null tests on these fields in the other
// methods rely on this.
void TVnSpellRichEdit::Notification(TComponent* AComponent, TOperation AOperation)
{
  TCustomRichEdit::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  if (AComponent == FTip)
    FTip = nullptr;
  if (AComponent == FTimerVerification)
    FTimerVerification = nullptr;
  if (AComponent == FTimerHauteur)
    FTimerHauteur = nullptr;
  if (AComponent == FTimerBulle)
    FTimerBulle = nullptr;
}

// ---- Window -------------------------------------------------------------------------------

void TVnSpellRichEdit::AssurerFenetre()
{
  // Called at the head of WndProc and Paint, so the preparation runs with the first message or
  // paint that finds a handle, and does not start during destruction.
  if (FFenetrePrete || !HandleAllocated() || EnDestruction())
    return;
  // Set before the call: a message sent from within CreateWnd comes back through WndProc, which
  // would otherwise start the preparation again.
  FFenetrePrete = true;
  CreateWnd();
}

void TVnSpellRichEdit::CreateWnd()
{
  // Restoring or cutting the text below resets the modified state, so it is put aside here and
  // written back afterwards. An edit not yet reported thus survives the window being made again.
  const uint8_t LEtat = FModifiedState;
  AppliquerFond();
  // Writes back the text kept by SetTexte or DestroyWnd, only when it differs from the present
  // one. An empty saved text never erases what the control holds.
  if (!FSavedText.empty() && FSavedText != GetTexte())
    SetTexteSansEvenement(FSavedText);
  AppliquerLimiteStricte();
  MettreAJourCompteur();
  FModifiedState = LEtat;
  InitialiserFenetreOrthographe();
}

void TVnSpellRichEdit::DestroyWnd()
{
  // The text is read before anything is released. Clearing FFenetrePrete then lets AssurerFenetre
  // prepare the next window, where CreateWnd finds this copy.
  FSavedText = GetTexte();
  LibererFenetreOrthographe();
  FFenetrePrete = false;
}

void TVnSpellRichEdit::WndProc(TMessage& AMessage)
{
  AssurerFenetre();
  switch (AMessage.Msg) {
    case CM_SHOWINGCHANGED:
      // The base handles the message first, so that Showing() gives the new state. An edit that
      // has just appeared then starts with its caret at the beginning.
      TCustomRichEdit::WndProc(AMessage);
      if (Showing())
        SetSelStart(0);
      return;
    case CM_MOUSELEAVE: QuitterSurvol(); break;
    case CM_CANCELMODE:
      MasquerBulleLimite();
      // LParam names the control concerned. When it is this edit, the editing goes on; for another
      // control, it counts as finished although the focus may not have moved.
      if (reinterpret_cast<TControl*>(AMessage.LParam) != this)
        SignalerFinEdition();
      break;
    default: break;
  }
  TCustomRichEdit::WndProc(AMessage);
}

void TVnSpellRichEdit::AppliquerFond()
{
  // A fixed colour wins over the skin; clNone means there is none, and the colour then depends on
  // whether the edit can be typed in. Each setter or message that changes one of these inputs
  // calls this method again.
  SetColor(FFixedColor != clNone ? FFixedColor : CouleurFondSaisie(GetReadOnly() || !GetEnabled()));
}

void TVnSpellRichEdit::CMEnabledChanged(TMessage& AMessage)
{
  TCustomRichEdit::CMEnabledChanged(AMessage);
  AppliquerFond();
}

void TVnSpellRichEdit::CMFontChanged(TMessage& AMessage)
{
  TCustomRichEdit::CMFontChanged(AMessage);
  // The line height must be refreshed before RecalculerCadre, which ends by computing the edit's
  // height from it.
  FLineHeight = std::max(1, Canvas().TextHeight("0"));
  RecalculerCadre();
}

// ---- Properties ---------------------------------------------------------------------------

void TVnSpellRichEdit::SetAutoTrim(bool A)
{
  if (A == FAutoTrim)
    return;
  FAutoTrim = A;
  // Writing the current text again applies the trimming at once. Turning the option off does not
  // bring back the blanks already removed.
  if (A)
    SetTexte(GetText());
}

void TVnSpellRichEdit::SetCaption(const std::string& A)
{
  if (A == FCaption)
    return;
  FCaption = A;
  if (!GetComponentState().Contient(csDesigning))
    RecalculerCadre();
}

void TVnSpellRichEdit::SetMaxVisibleLines(int A)
{
  // A negative value becomes 0, which CalculerHauteur reads as no maximum.
  A = std::max(0, A);
  if (A == FMaxVisibleLines)
    return;
  FMaxVisibleLines = A;
  RecalculerCadre();
}

void TVnSpellRichEdit::SetShowBorder(bool A)
{
  if (A == FShowBorder)
    return;
  FShowBorder = A;
  RecalculerCadre();
}

void TVnSpellRichEdit::SetShowCaption(bool A)
{
  if (A == FShowCaption)
    return;
  FShowCaption = A;
  RecalculerCadre();
}

void TVnSpellRichEdit::SetShowCharCount(bool A)
{
  if (A == FShowCharCount)
    return;
  // Showing the counter also turns the hints on, and hiding it leaves them so. The dictionary
  // button lives in the counter row, so it is hidden with it before the button and menu entries
  // are updated.
  FShowCharCount = A;
  if (A)
    SetShowHint(true);
  else if (FDictionaryButton)
    FDictionaryButton->SetVisible(false);
  MettreAJourBoutonDictionnaire();
  PlacerEntreesDictionnaires();
  RecalculerCadre();
}

void TVnSpellRichEdit::SetAutoSize(bool A)
{
  if (A == FAutoSize)
    return;
  FAutoSize = A;
  // Turning the option off keeps the present height. Turning it on computes the height at once,
  // without the timer, but only for an edit on screen; otherwise a later change of text or size
  // asks for it.
  if (!A)
    return;
  FHideScrollBars = true;
  if (Showing()) {
    CalculerHauteur();
    SetTopLine(0);
  }
}

void TVnSpellRichEdit::SetPlaceholder(const std::string& A)
{
  FPlaceholder = A;
  Invalidate();
}

void TVnSpellRichEdit::SetSoftMaxLength(int A)
{
  // Unlike GetMaxLength, this limit never cuts what is typed: it drives the counter's colours and
  // GetTexteLimite. 0 means no limit.
  FSoftMaxLength = std::max(0, A);
  MettreAJourCompteur();
  Invalidate();
}

void TVnSpellRichEdit::SetCountRowText(const std::string& A)
{
  FCountRowText = A;
  Invalidate();
}

void TVnSpellRichEdit::SetCountRowTextColor(TColor A)
{
  FCountRowTextColor = A;
  Invalidate();
}

void TVnSpellRichEdit::SetCaptionColor(TColor A)
{
  FCaptionColor = A;
  Invalidate();
}

void TVnSpellRichEdit::SetReadOnly(bool A)
{
  TCustomRichEdit::SetReadOnly(A);
  AppliquerFond();
}

void TVnSpellRichEdit::SetFixedColor(TColor A)
{
  FFixedColor = A;
  AppliquerFond();
}

// A null control is ignored. ControlesRangees places the list from its end at the right edge, so
// the controls appear from left to right in the order they were added.
void TVnSpellRichEdit::AjouterControleTitre(const IPtr<TDrawControl>& AControle)
{
  if (AControle)
    FCaptionControls.push_back(AControle);
  Invalidate();
}

// A frame change: the text zone follows the rows at once (no window frame to recompute here),
// then the height.
void TVnSpellRichEdit::RecalculerCadre()
{
  // While this flag is set, DemanderHauteur refuses requests. It is cleared before
  // CalculerHauteur, which is called directly and does not wait for the timer.
  FInFrameChange = true;
  if (!Showing())
    FFrameChangePending = true;
  Invalidate();
  FInFrameChange = false;
  CalculerHauteur();
}

// ---- Text ---------------------------------------------------------------------------------

std::string TVnSpellRichEdit::GetTexte() const { return FAutoTrim ? std::string(Trim(GetText())) : GetText(); }

void TVnSpellRichEdit::SetTexte(const std::string& ATexte)
{
  std::string t = FAutoTrim ? std::string(Trim(ATexte)) : ATexte;
  // Kept before the text is written, so that CreateWnd can put it back if the window is only
  // prepared later.
  FSavedText = t;
  SetText(t);
}

void TVnSpellRichEdit::SetTexteSansEvenement(const std::string& ATexte)
{
  // The handler is taken away during the write and put back on both ways out, so an exception
  // cannot leave the edit without its OnChange.
  TNotifyEvent LEvenement = OnChange;
  OnChange = nullptr;
  try {
    SetTexte(ATexte);
  } catch (...) {
    OnChange = LEvenement;
    throw;
  }
  OnChange = LEvenement;
  // Comes after the write, because Change may have set the state to 1. A text put in by the
  // program is therefore not reported by SignalerFinEdition.
  FModifiedState = 0;
}

// Gives the text cut to the advised limit and leaves the edit as it is. With a limit of 5,
// "Éléphant" gives "Éléph": five code points, though seven bytes in UTF-8.
std::string TVnSpellRichEdit::GetTexteLimite() const
{
  std::string t = GetTexte();
  if (FSoftMaxLength <= 0)
    return t;
  std::u32string p = VersPointsCode(t);
  if (static_cast<int>(p.size()) <= FSoftMaxLength)
    return t;
  return VersUtf8(Couper(p, static_cast<size_t>(FSoftMaxLength)));
}

// Counts the elements of a UTF-32 string, so "é" held as one code point counts for one although it
// takes two bytes in UTF-8. The limits and the caret positions compared with them use this unit.
int TVnSpellRichEdit::NombreCaracteres() const { return static_cast<int>(Texte().size()); }

bool TVnSpellRichEdit::DepasseLimiteConseillee() const
{
  // The strict limit comes first and the advised one only serves without it; MettreAJourCompteur
  // and PeindreLigneCompteur make the same choice and must stay in step. Reaching the limit
  // exactly is not exceeding it: with 80, the answer is true from 81.
  const int LLimite = GetMaxLength() > 0 ? GetMaxLength() : FSoftMaxLength;
  return LLimite > 0 && LLimite < NombreCaracteres();
}

// ---- Layout -------------------------------------------------------------------------------

int TVnSpellRichEdit::HauteurRangee() const
{
  // A font height is negative when it measures the characters alone, hence the change of sign. A
  // height of -11 gives a row of 11 + 4 = 15 pixels.
  const int h = GetFont().GetHeight();
  return (h < 0 ? -h : h) + 4;
}

// The counter gives way when the edit is too low for about three lines of text. With lines of 13
// pixels, a border and no caption, a height of 38 shows it (39 < 36 + 4) and 37 does not (39 < 35
// + 4 is false).
bool TVnSpellRichEdit::CompteurAffiche() const
{
  if (!FShowCharCount)
    return false;
  const int LBordure = FShowBorder ? 1 : 0;
  const int LHauteurClient = GetHeight() - 2 * LBordure - (FShowCaption ? HauteurRangee() : 0);
  return 3 * FLineHeight < LHauteurClient + (FShowBorder ? 4 : 0);
}

// An empty rectangle means no row, which is what the callers test. The row covers the full width
// from the very top, the border's pixel included, because the frame is drawn below it.
TRect TVnSpellRichEdit::RectLigneTitre() const
{
  if (!FShowCaption)
    return {};
  const int b = FShowBorder ? 1 : 0;
  return Rect(0, 0, GetWidth(), std::min(GetHeight(), HauteurRangee() + b));
}

TRect TVnSpellRichEdit::RectLigneCompteur() const
{
  if (!CompteurAffiche())
    return {};
  const int b = FShowBorder ? 1 : 0;
  const int LHaut = FShowCaption ? HauteurRangee() + b : b;
  const int LBas = GetHeight() - b;
  // The row is measured up from the bottom: for a height of 100, a border and a row of 15, it runs
  // from 84 to 99. The maximum keeps it from climbing over the caption row in a very low edit.
  return Rect(b, std::max(LHaut, LBas - HauteurRangee()), GetWidth() - b, LBas);
}

// Removes the border and the two rows, and must agree with RectLigneTitre and RectLigneCompteur.
// With a height of 100, a border and rows of 15, the text lies between 16 and 84. The limits on
// Top and Bottom keep the rectangle from turning over when there is no room left.
TRect TVnSpellRichEdit::ZoneTexteDansCadre() const
{
  const int b = FShowBorder ? 1 : 0;
  TRect r = Rect(b, b, GetWidth() - b, GetHeight() - b);
  if (FShowCaption)
    r.Top = std::min(r.Bottom, r.Top + HauteurRangee());
  if (CompteurAffiche())
    r.Bottom = std::max(r.Top, r.Bottom - HauteurRangee());
  return r;
}

TRect TVnSpellRichEdit::ZoneTexte() const
{
  TRect r = ZoneTexteDansCadre();
  // The left and right margins of the text.
  r.Left += 2;
  // An edit too narrow for its margins gives a zone of zero width, not a negative one.
  r.Right = std::max(r.Left, r.Right - 2);
  r.Top = std::min(r.Bottom, r.Top + 1);
  return r;
}

int TVnSpellRichEdit::LargeurTexte(const std::string& ATexte)
{
  TCanvas& c = Canvas();
  // This is the canvas the edit paints on, so measuring replaces its font, colour included.
  // Painting code must set the text colour again after each call, as PeindreLigneCompteur does.
  c.Font() = GetFont();
  return c.TextWidth(ATexte);
}

// ---- Counter ------------------------------------------------------------------------------

void TVnSpellRichEdit::MettreAJourCompteur()
{
  // The widths are measured on the canvas, so a handle is needed. CreateWnd calls this method
  // again once the window exists.
  if (!HandleAllocated() || GetComponentState().Contient(csReading))
    return;
  FCountInfos.FTxtLength = NombreCaracteres();
  FCountInfos.FCaptionClr = mfcGrayed;
  FCounterWidth = 0;
  const int LLimite = GetMaxLength() > 0 ? GetMaxLength() : FSoftMaxLength;
  if (LLimite <= 0) {
    FCountInfos.FCaption = Format("%d", {FCountInfos.FTxtLength});
  } else {
    // Red once past nine tenths of the limit: 9/10 stays grey, 10/10 is red.
    if (static_cast<double>(FCountInfos.FTxtLength) > 0.9 * LLimite)
      FCountInfos.FCaptionClr = mfcRed;
    FCountInfos.FCaption = Format("%d/%d", {FCountInfos.FTxtLength, LLimite});
    // Reserves the room of the caret position shown before the counter, taking the limit itself as
    // the widest number.
    FCounterWidth = LargeurTexte(Format("%d - ", {LLimite}));
  }
  // The handler may replace the caption, the colour and the length. Only a changed length sets
  // FCountChanged, since the caret position would then no longer match the figure shown and is
  // left out when painting.
  if (OnCountChar) {
    const int32_t LAvant = FCountInfos.FTxtLength;
    OnCountChar(this, GetTexte(), FCountInfos);
    FCountChanged = FCountInfos.FTxtLength != LAvant;
  } else {
    FCountChanged = false;
  }
  // Measured after the handler, because the caption may be a new one.
  FCounterWidth += LargeurTexte(FCountInfos.FCaption);
  if (!GetWantReturns())
    FLineBreakHintWidth = LargeurTexte(VnSpellRichEdit_RS_SautDeLigne.Texte());
}

// ---- Painting -----------------------------------------------------------------------------

void TVnSpellRichEdit::PeindreFondSaisie(TCanvas& c)
{
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(GetColor());
  c.FillRect(GetClientRect());
}

void TVnSpellRichEdit::Paint()
{
  AssurerFenetre();
  FFrameChangePending = false;
  TCanvas& c = Canvas();
  // The placeholder stands in for the base painting, which would otherwise fill the background
  // itself. It takes the alignment of the text and wraps inside the same zone.
  if (Texte().empty() && !FPlaceholder.empty()) {
    PeindreFondSaisie(c);
    TFont LPolice = GetFont();
    LPolice.SetSize(8);
    LPolice.SetStyle({fsItalic});
    c.Font() = LPolice;
    c.Brush().SetStyle(bsClear);
    TRect r = ZoneTexte();
    const uint32_t LAlign = GetAlignment() == taRightJustify ? DT_RIGHT : GetAlignment() == taCenter ? DT_CENTER : DT_LEFT;
    c.DrawText(FPlaceholder, r, LAlign | DT_WORDBREAK | DT_NOPREFIX);
    FPlaceholderShown = true;
  } else {
    FPlaceholderShown = false;
    TCustomRichEdit::Paint();
  }
  // The rows come last, over whatever the text or the placeholder has painted beneath them.
  PeindreRangees(c);
}

void TVnSpellRichEdit::PeindreRangees(TCanvas& c)
{
  const TRect LTitre = RectLigneTitre();
  if (!LTitre.IsEmpty())
    PeindreLigneTitre(c, LTitre);
  const TRect LCompteur = RectLigneCompteur();
  if (!LCompteur.IsEmpty())
    PeindreLigneCompteur(c, LCompteur);
  if (FShowBorder) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(CouleurCadreSaisie());
    // The frame starts on the last pixel line of the caption row, so the caption stays outside the
    // box drawn around the text and the counter.
    c.FrameRect(Rect(0, LTitre.IsEmpty() ? 0 : LTitre.Bottom - 1, GetWidth(), GetHeight()));
  }
  // The draw controls paint into this paint's canvas only.
  FEnPeintureRangees = true;
  try {
    for (TDrawControl* d : ControlesRangees()) {
      // The control borrows the painting canvas for this one drawing, then gets the measuring
      // canvas back, so it does not keep a canvas whose paint is over.
      d->SetCanevas(&c, &c);
      d->DessinerAOrigine({0, 0}, d == FControleSurvole);
      d->SetCanevas(&CanevasMesure(), &CanevasMesure());
    }
  } catch (...) {
    FEnPeintureRangees = false;
    throw;
  }
  FEnPeintureRangees = false;
  if (OnFramePainted)
    OnFramePainted(this);
}

void TVnSpellRichEdit::PeindreLigneTitre(TCanvas& c, const TRect& ALigne)
{
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(FCaptionColor != clNone ? FCaptionColor : CouleurFondPanneau());
  c.FillRect(ALigne);
  c.Font() = GetFont();
  c.Font().SetColor(EnabledEffectif() ? CouleurPolice(true) : CouleurPolice(false));
  c.Brush().SetStyle(bsClear);
  TRect r = ALigne;
  r.Left += 2;
  // DT_NOPREFIX shows an "&" of the caption as it is, instead of underlining the next letter.
  c.DrawText(FCaption, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The row is filled from the right: the dictionary button, the line-break hint, the counter and
// the caret position each move the edge leftwards. The overwrite mark and the host's text then
// start from the left and share what remains.
void TVnSpellRichEdit::PeindreLigneCompteur(TCanvas& c, const TRect& ALigne)
{
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(CouleurFondGris());
  c.FillRect(ALigne);
  c.Pen().SetColor(CouleurSeparateur());
  c.MoveTo(1, ALigne.Top - 1);
  c.LineTo(GetWidth() - 1, ALigne.Top - 1);
  c.Font() = GetFont();
  c.Brush().SetStyle(bsClear);
  int x = GetWidth() - (FShowBorder ? 4 : 2);
  const int LHauteur = ALigne.Height();
  if (FDictionaryButton && FDictionaryButton->GetVisible()) {
    // Leaves the square that ControlesRangees gives the button, plus a gap of 2; both must change
    // together. With a width of 200, a border and a row of 15, the button covers 182 to 196 and
    // the text ends at 180.
    x -= LHauteur - 1;
    x -= 2;
  }
  // The hint is drawn only if it fits beside the counter; FCounterWidth already includes the room
  // kept for the caret position.
  if (!GetWantReturns() && LargeurTexte(VnSpellRichEdit_RS_SautDeLigne.Texte()) + FCounterWidth + 8 < GetWidth()) {
    c.Font().SetColor(CouleurPolice(false));
    TRect r = Rect(ALigne.Left, ALigne.Top, x, ALigne.Bottom);
    c.DrawText(VnSpellRichEdit_RS_SautDeLigne.Texte(), r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    x -= FLineBreakHintWidth + 4;
  }
  TColor LCouleur = CouleurPolice(true);
  switch (FCountInfos.FCaptionClr) {
    case mfcRed: LCouleur = CouleurRouge(); break;
    case mfcGreen: LCouleur = CouleurVerte(); break;
    case mfcBlue: LCouleur = CouleurBleue(); break;
    case mfcOrange: LCouleur = CouleurOrange(); break;
    case mfcGrayed: LCouleur = CouleurPolice(false); break;
    case mfcDefault: break;
  }
  c.Font().SetColor(LCouleur);
  TRect r = Rect(ALigne.Left, ALigne.Top, x, ALigne.Bottom);
  c.DrawText(FCountInfos.FCaption, r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  const int LLargeurCompteur = LargeurTexte(FCountInfos.FCaption);
  int LGauche = x - LLargeurCompteur;
  const int LLimite = GetMaxLength() > 0 ? GetMaxLength() : FSoftMaxLength;
  const int LCaret = GetCaret();
  // The caret position only has a meaning against a limit, and is omitted at the very start of the
  // text.
  if (!FCountChanged && LLimite > 0 && LCaret > 0) {
    const std::string LPosition = Format("%d -", {LCaret});
    const int w = LargeurTexte(LPosition);
    TRect p = Rect(LGauche - 4 - w, ALigne.Top, LGauche - 4, ALigne.Bottom);
    // Past the advised limit, the position turns white on red: with 80, a caret at 81 is marked
    // and one at 80 is not.
    if (FSoftMaxLength > 0 && LCaret > FSoftMaxLength) {
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(CouleurRouge());
      c.FillRect(p);
      c.Brush().SetStyle(bsClear);
      c.Font().SetColor(clWhite);
    } else {
      c.Font().SetColor(LCouleur);
    }
    c.DrawText(LPosition, p, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    LGauche = p.Left;
  }
  int LTexteX = 2;
  if (FOverwrite) {
    c.Font().SetColor(CouleurPolice(true));
    TRect o = Rect(2, ALigne.Top, LGauche, ALigne.Bottom);
    c.DrawText(VnSpellRichEdit_RS_Remplacement.Texte(), o, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    LTexteX += LargeurTexte(VnSpellRichEdit_RS_Remplacement.Texte()) + 4;
  }
  if (!FCountRowText.empty()) {
    c.Font().SetColor(EnabledEffectif() && FCountRowTextColor != clNone ? FCountRowTextColor : CouleurPolice(EnabledEffectif()));
    // The host's text gets the room left between the overwrite mark and the counter, and is
    // shortened with an ellipsis. The maximum avoids a negative width when the two meet.
    TRect t = Rect(LTexteX, ALigne.Top, std::max(LTexteX, LGauche - 4), ALigne.Bottom);
    c.DrawText(FCountRowText, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

// ---- Limits -------------------------------------------------------------------------------

bool TVnSpellRichEdit::LimiteAtteinte()
{
  // More than a question: the answer also shows or hides the tip. A selection never meets the
  // limit, since typing replaces it. Callers first check that GetMaxLength() is positive, because
  // with 0 any text would count as full.
  const bool LAtteinte = GetSelLength() == 0 && NombreCaracteres() >= GetMaxLength();
  if (LAtteinte)
    AfficherBulleLimite();
  else
    MasquerBulleLimite();
  return LAtteinte;
}

void TVnSpellRichEdit::AppliquerLimiteStricte()
{
  const int LMax = GetMaxLength();
  if (LMax <= 0 || NombreCaracteres() <= LMax)
    return;
  // The caret is read before the text is rewritten and brought back within it: with a maximum of
  // 10, twelve characters and the caret at 12, it ends at 10. If the rewriting passes through
  // Change, the nested call finds a text within the limit and returns.
  const int LCaret = GetSelStart();
  SetTexteSansEvenement(VersUtf8(Couper(Texte(), static_cast<size_t>(LMax))));
  AfficherBulleLimite();
  SetSelStart(std::min(LCaret, LMax));
  MettreAJourCompteur();
}

// ATexte is both input and result: it may come back shortened. False means that nothing is to be
// pasted.
bool TVnSpellRichEdit::CollageAccepte(std::string& ATexte)
{
  if (GetReadOnly())
    return false;
  if (GetMaxLength() <= 0)
    return true;
  const std::u32string t = VersPointsCode(ATexte);
  // The selection is about to be replaced, so its length counts as free room. With a maximum of
  // 10, eight characters of which three are selected leave 10 + 3 - 8 = 5 places, and a paste of
  // seven is cut to five.
  const int LPlace = GetMaxLength() + GetSelLength() - NombreCaracteres();
  if (LPlace <= 0) {
    AfficherBulleLimite();
    return false;
  }
  if (static_cast<int>(t.size()) > LPlace) {
    AfficherBulleLimite();
    ATexte = VersUtf8(Couper(t, static_cast<size_t>(LPlace)));
  } else {
    MasquerBulleLimite();
  }
  return true;
}

void TVnSpellRichEdit::AfficherBulleLimite()
{
  // The tip belongs to someone typing: without the focus, or while the edit is loaded, designed or
  // destroyed, nothing is shown.
  if (!Focused() || EnDestruction() || GetComponentState().Contient(csReading) || GetComponentState().Contient(csDesigning))
    return;
  TCustomForm* f = ParentForm();
  if (!f || !f->GetVisible())
    return;
  if (!FTip)
    FTip = TInfoTipWindow::CreatePourEdit(this);
  const int LHauteurPolice = std::abs(GetFont().GetHeight());
  TPoint LCaret = ClientToScreen(PointDepuisCaractere(GetCaret()));
  const TMoniteur LMoniteur = MoniteurDeRect(Bounds(LCaret.X, LCaret.Y, 1, 1));
  // The tip is asked for half a font height to the right of the caret and two font heights above
  // it, so it does not cover the character being typed.
  const TPoint LPoint{LCaret.X + LHauteurPolice / 2, LCaret.Y - 2 * LHauteurPolice};
  FTipText = Format(VnSpellRichEdit_RS_LimiteCaracteres_D, {GetMaxLength()});
  const TPoint LCoin = FTip->DisplayHint(FTipText, LMoniteur.Limites, LPoint);
  const TPoint LOrigine = ClientToScreen({0, 0});
  // The corner really obtained is kept relative to the edit; TopBulle compares it to notice that
  // the edit has moved away from its tip.
  FTipOffset = {LCoin.X - LOrigine.X, LCoin.Y - LOrigine.Y};
  FTipBits |= 1;
  FTipElapsed = 0;
  if (FTimerBulle) {
    // Switching off then on restarts the period, so a new hit on the limit gives the tip its full
    // time again.
    FTimerBulle->SetEnabled(false);
    FTimerBulle->SetEnabled(true);
  }
}

void TVnSpellRichEdit::MasquerBulleLimite()
{
  FTipBits = 0;
  if (FTimerBulle)
    FTimerBulle->SetEnabled(false);
  if (FTip) {
    TInfoTipWindow* t = FTip;
    // The field is cleared before the tip is freed, so Notification or a nested call finds no tip
    // to handle twice.
    FTip = nullptr;
    t->Masquer();
    t->Free();
  }
}

bool TVnSpellRichEdit::BulleLimiteVisible() const { return FTip && FTip->Visible(); }

void TVnSpellRichEdit::TopBulle(TObject*)
{
  // Time is counted in whole periods. The tip stays while its time is not over, the edit is on
  // screen and the distance between them is unchanged; if one of these fails, it is closed.
  FTipElapsed += static_cast<int>(PeriodeBulleLimite);
  bool LGarder = false;
  if (FTip && FTipElapsed < DureeBulleLimite && Showing()) {
    const TPoint LOrigine = ClientToScreen({0, 0});
    const TPoint LCoin{FTip->RectAffiche().Left, FTip->RectAffiche().Top};
    LGarder = LCoin.X - LOrigine.X == FTipOffset.X && LCoin.Y - LOrigine.Y == FTipOffset.Y;
  }
  if (!LGarder)
    MasquerBulleLimite();
}

// ---- Height -------------------------------------------------------------------------------

void TVnSpellRichEdit::DemanderHauteur(bool AUneLigneDePlus)
{
  // Stopping the timer first groups a burst of requests into one calculation, after the last of
  // them. A request refused by the tests below also cancels the one that was waiting.
  if (FTimerHauteur)
    FTimerHauteur->SetEnabled(false);
  const TComponentState s = GetComponentState();
  if (s.Contient(csLoading) || s.Contient(csReading) || s.Contient(csWriting) || s.Contient(csDestroying) || FInFrameChange ||
      !HandleAllocated() || FInHeightChange)
    return;
  if (!OnHeightRequest && !FAutoSize)
    return;
  // The extra line is remembered until CalculerHauteur uses it, so a plain request arriving
  // meanwhile does not lose it.
  FUneLigneDePlus = FUneLigneDePlus || AUneLigneDePlus;
  if (FTimerHauteur)
    FTimerHauteur->SetEnabled(true);
}

void TVnSpellRichEdit::TopHauteur(TObject*)
{
  // Makes the timer fire once per request.
  if (FTimerHauteur)
    FTimerHauteur->SetEnabled(false);
  CalculerHauteur();
}

void TVnSpellRichEdit::CalculerHauteur()
{
  // SetHeight comes back through SetBounds, and the handler may resize the edit too; the flag
  // stops such a call from starting a calculation inside this one.
  if (FInHeightChange || (!OnHeightRequest && !FAutoSize))
    return;
  // Visual lines: a wrapped line counts as many times as it is shown, a final line feed opens one.
  int LLignes = static_cast<int>(DebutsLignes().size());
  if (FMaxVisibleLines > 0)
    LLignes = std::min(LLignes, FMaxVisibleLines);
  // Enter asks for its line in advance, before the line feed is in the text. The maximum is
  // applied again so that this extra line cannot pass it.
  if (FUneLigneDePlus && !GetReadOnly()) {
    ++LLignes;
    if (FMaxVisibleLines > 0)
      LLignes = std::min(LLignes, FMaxVisibleLines);
  }
  FUneLigneDePlus = false;
  // At least three lines, even with a smaller FMaxVisibleLines. For five lines of 13 pixels, a
  // border and a counter row of 15, the height is 65 + 4 + 15 = 84; a single line gives 39 + 4 +
  // 15 = 58.
  int h = std::max(3, LLignes) * FLineHeight + (FShowBorder ? 4 : 0);
  if (FShowCharCount)
    h += HauteurRangee();
  if (FShowCaption && !FCaption.empty())
    h += HauteurRangee();
  FHeight = h;
  if (h == GetHeight())
    return;
  FInHeightChange = true;
  try {
    // The host hears of the height first, then the edit resizes itself if it is in charge of its
    // size. The flag is cleared on both ways out, otherwise a failing handler would block later
    // calculations.
    if (OnHeightRequest)
      OnHeightRequest(this, h);
    if (FAutoSize)
      SetHeight(h);
  } catch (...) {
    FInHeightChange = false;
    throw;
  }
  FInHeightChange = false;
}

void TVnSpellRichEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // Compared before the base call, which replaces the old size. A simple move asks for nothing; a
  // new width may wrap the lines differently.
  const bool LTaille = AWidth != GetWidth() || AHeight != GetHeight();
  TCustomRichEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (LTaille && GetVisible())
    DemanderHauteur();
}

// ---- Changes, keys, focus -----------------------------------------------------------------

void TVnSpellRichEdit::Change()
{
  TCustomRichEdit::Change();
  // While FChecking is set, the change is not counted as an edit: the limit, the state, the height
  // and the counter are left alone.
  if (FChecking)
    return;
  // The limit comes first, so that the comparison, the counter and the height all work on the text
  // as cut.
  AppliquerLimiteStricte();
  const std::string t = GetText();
  // A notification that leaves the text as it was stops here, and does not mark the edit as
  // modified.
  if (t == FLastText)
    return;
  if (GetParent() && GetParent()->HandleAllocated())
    DemanderHauteur();
  FModifiedState = 1;
  DemanderVerification();
  MettreAJourCompteur();
  if (Showing())
    Invalidate();
  FLastText = t;
}

bool TVnSpellRichEdit::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  // Enter without WantReturns or Shift is not claimed by the edit. KeyDown applies the same rule
  // and must agree with this one.
  if (AKey == VK_RETURN)
    return GetWantReturns() || AShift.Contient(ssShift);
  return TCustomRichEdit::VeutTouche(AKey, AShift);
}

void TVnSpellRichEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // FEntree carries the decision about Enter from here to KeyPress: 1 accepted, 2 dropped, 0 no
  // decision. Another key clears what an earlier Enter left.
  FEntree = AKey == VK_RETURN ? FEntree : 0;
  if (GetMaxLength() > 0) {
    if (AKey == VK_TAB && GetWantTabs() && LimiteAtteinte()) {
      AKey = 0;
      return;
    }
    if (AKey == VK_RETURN && (GetWantReturns() || AShift.Contient(ssShift)) && LimiteAtteinte()) {
      // The character of this Enter may still follow; the value 2 makes KeyPress drop it, so no
      // line is added to a full text.
      FEntree = 2;
      AKey = 0;
      return;
    }
  }
  if (AKey == VK_RETURN) {
    // Enter reaches the text with WantReturns or Shift (its character breaks the line), and
    // asks for one more line; otherwise it is dropped.
    const bool LAcceptee = GetWantReturns() || AShift.Contient(ssShift);
    FEntree = LAcceptee ? 1 : 2;
    if (LAcceptee && !GetReadOnly())
      DemanderHauteur(true);
    AKey = 0;
    return;
  }
  // Only Insert alone switches the mode. With Ctrl or Shift, it goes on to the base class like
  // other keys.
  if (AKey == VK_INSERT && AShift == TShiftState{}) {
    FOverwrite = !FOverwrite;
    Invalidate();
  }
  if (AKey == ToucheApplications || (AKey == ToucheF10 && AShift.Contient(ssShift))) {
    AKey = 0;
    MasquerBulleLimite();
    // The keyboard has no mouse point to give, hence {-1, -1}; MouseUp passes screen coordinates
    // instead.
    AfficherMenuContextuel({-1, -1});
    return;
  }
  TCustomRichEdit::KeyDown(AKey, AShift);
  // The counter row shows the caret position, so it must be painted again when an arrow moves the
  // caret.
  if (AKey == VK_LEFT || AKey == VK_RIGHT || AKey == VK_UP || AKey == VK_DOWN)
    Invalidate();
}

void TVnSpellRichEdit::KeyUp(WPARAM& AKey, TShiftState AShift)
{
  TCustomRichEdit::KeyUp(AKey, AShift);
  Invalidate();
}

void TVnSpellRichEdit::KeyPress(char16_t& AKey)
{
  if (AKey == u'\r') {
    // Its key said whether Enter breaks the line (a character without its key: WantReturns).
    const bool LAcceptee = FEntree == 1 || (FEntree == 0 && GetWantReturns());
    FEntree = 0;
    AKey = 0;
    // The line feed replaces the selection, if there is one.
    if (LAcceptee && !GetReadOnly())
      SetSelText("\n");
    return;
  }
  // Ctrl with A, C, V, X and Z arrives as the codes 1, 3, 0x16, 0x18 and 0x1A. Like Backspace,
  // these add no character of their own, so a full text must not block them.
  const bool LControle = AKey == 1 || AKey == 3 || AKey == 0x16 || AKey == 0x18 || AKey == 0x1A || AKey == VK_BACK;
  if (GetMaxLength() > 0 && !LControle) {
    bool LVerifier = true;
    // Overwriting inside a line leaves the length unchanged, so the limit does not apply there. At
    // the end of a line the character is added, and it does.
    if (FOverwrite) {
      std::vector<size_t> LDebuts = DebutsLignes();
      const size_t c = Caret();
      const size_t l = static_cast<size_t>(std::upper_bound(LDebuts.begin(), LDebuts.end(), c) - LDebuts.begin() - 1);
      LVerifier = c >= FinLigne(LDebuts, l);
    }
    if (LVerifier && LimiteAtteinte()) {
      AKey = 0;
      return;
    }
  }
  if (FOverwrite && GetSelLength() == 0 && AKey >= 0x20 && !GetReadOnly()) {
    // Overwrite: the character replaces the next one of its line.
    std::vector<size_t> LDebuts = DebutsLignes();
    const size_t c = Caret();
    const size_t l = static_cast<size_t>(std::upper_bound(LDebuts.begin(), LDebuts.end(), c) - LDebuts.begin() - 1);
    // Selecting the next character makes the base class replace it. At the end of the line nothing
    // is selected, so the line feed is kept and the character is inserted.
    if (c < FinLigne(LDebuts, l))
      SetSelLength(1);
  }
  TCustomRichEdit::KeyPress(AKey);
}

void TVnSpellRichEdit::FocusRecu() { TCustomRichEdit::FocusRecu(); }

void TVnSpellRichEdit::FocusPerdu()
{
  // The host's handler runs before the base class and before the end of the editing is reported,
  // so OnKillFocus precedes OnEndEdit when the loss of focus ends the edit.
  if (OnKillFocus)
    OnKillFocus(this);
  TCustomRichEdit::FocusPerdu();
  MasquerBulleLimite();
  SignalerFinEdition();
}

void TVnSpellRichEdit::SignalerFinEdition()
{
  // Only state 1, modified and not yet reported, raises the event. Moving to 2 before the call
  // gives one OnEndEdit per series of changes, even if the handler takes the focus or a cancel
  // message is followed by the loss of focus.
  if (FModifiedState != 1)
    return;
  FModifiedState = 2;
  if (OnEndEdit)
    OnEndEdit(this);
}

// ---- Rows' controls and mouse --------------------------------------------------------------

TCanvas& TVnSpellRichEdit::CanevasMesure()
{
  // A bitmap of one pixel, made on first use, gives the row controls a canvas to measure with
  // outside a paint.
  if (!FMesureControles) {
    FMesureControles = std::make_unique<TBitmap>();
    FMesureControles->SetSize(1, 1);
  }
  return FMesureControles->Canvas();
}

// Places the visible controls and lists them in one go. Painting and hit testing both call it, so
// a control is hit exactly where it is drawn.
std::vector<TDrawControl*> TVnSpellRichEdit::ControlesRangees()
{
  std::vector<TDrawControl*> r;
  for (const IPtr<TDrawControl>& d : FCaptionControls)
    if (!d->GetCanvas())
      d->SetCanevas(&CanevasMesure(), &CanevasMesure());
  if (FDictionaryButton && !FDictionaryButton->GetCanvas())
    FDictionaryButton->SetCanevas(&CanevasMesure(), &CanevasMesure());
  const TRect LCompteur = RectLigneCompteur();
  if (FDictionaryButton && FDictionaryButton->GetVisible() && !LCompteur.IsEmpty()) {
    const int LCote = LCompteur.Height() - 1;
    const int x = GetWidth() - (FShowBorder ? 4 : 2) - LCote;
    FDictionaryButton->SetBoundsRect(Bounds(x, LCompteur.Top + (LCompteur.Height() - LCote) / 2, LCote, LCote));
    r.push_back(FDictionaryButton.get());
  }
  const TRect LTitre = RectLigneTitre();
  if (!LTitre.IsEmpty()) {
    // From the right edge leftwards.
    int x = GetWidth() - (FShowBorder ? 2 : 1);
    for (auto it = FCaptionControls.rbegin(); it != FCaptionControls.rend(); ++it) {
      TDrawControl* d = it->get();
      if (!d->GetVisible())
        continue;
      // A control without a height takes the row's height less 2, and a taller one is limited to
      // the row. With a width of 200 and a border, a last control 16 wide covers 182 to 198 and
      // the next one ends at 180.
      const int w = d->GetWidth(), h = std::min(d->GetHeight() > 0 ? d->GetHeight() : LTitre.Height() - 2, LTitre.Height());
      x -= w;
      d->SetBoundsRect(Bounds(x, LTitre.Top + (LTitre.Height() - h) / 2, w, h));
      x -= 2;
      r.push_back(d);
    }
  }
  for (TDrawControl* d : r) {
    d->SetOnPeutDessiner(TEvenementPeutDessiner(this, &TVnSpellRichEdit::PeutDessinerControle));
    // Renewed on each call, because the edit may have moved on the screen since the last one.
    d->SetDecalageHote(ClientToScreen({0, 0}));
  }
  return r;
}

TDrawControl* TVnSpellRichEdit::ControleEn(TPoint APoint)
{
  // Points outside both rows are answered at once, so moving over the text does not lay out the
  // controls.
  if (!RectLigneCompteur().Contains(APoint) && !RectLigneTitre().Contains(APoint))
    return nullptr;
  for (TDrawControl* d : ControlesRangees())
    if (d->Contient(APoint))
      return d;
  return nullptr;
}

void TVnSpellRichEdit::QuitterSurvol()
{
  if (!FControleSurvole)
    return;
  TDrawControl* d = FControleSurvole;
  // Cleared before MouseLeave, so a nested call finds nothing left to leave.
  FControleSurvole = nullptr;
  d->MouseLeave();
  Invalidate();
}

void TVnSpellRichEdit::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  const TPoint p{X, Y};
  // A press on a row stops here even when it hits no control: passed on, it would move the caret
  // or start a selection in the text.
  if (RectLigneCompteur().Contains(p) || RectLigneTitre().Contains(p)) {
    MasquerBulleLimite();
    // The rows hold no text: a press goes to the first control hit.
    if (AButton == mbLeft)
      if (TDrawControl* d = ControleEn(p)) {
        FControlePresse = d;
        d->MouseDown(AShift, X, Y);
        Invalidate();
      }
    return;
  }
  TCustomRichEdit::MouseDown(AButton, AShift, X, Y);
}

void TVnSpellRichEdit::MouseMove(TShiftState AShift, int X, int Y)
{
  TDrawControl* d = ControleEn({X, Y});
  if (d != FControleSurvole) {
    // The old control is left before the new one is entered, so at most one is hovered at a time.
    QuitterSurvol();
    if (d) {
      FControleSurvole = d;
      d->MouseEnter();
    }
  }
  if (d) {
    d->MouseMove(AShift, X, Y);
    Invalidate();
  }
  // While a row control is held down, the text does not see the moves, which it could take for a
  // selection being dragged.
  if (FControlePresse)
    return;
  TCustomRichEdit::MouseMove(AShift, X, Y);
}

void TVnSpellRichEdit::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (FControlePresse && AButton == mbLeft) {
    TDrawControl* d = FControlePresse;
    // Forgotten before Click, whose handler may open a window or change the controls.
    FControlePresse = nullptr;
    // The click counts only if the button is released over the control pressed; dragging away
    // cancels it, and the control is merely told of the release.
    if (d->Contient({X, Y}))
      d->Click();
    else
      (void)d->MouseUp(AShift, X, Y);
    Invalidate();
    return;
  }
  const TPoint p{X, Y};
  if (RectLigneCompteur().Contains(p) || RectLigneTitre().Contains(p))
    return;
  // The text handles the release first; the menu then opens from the state it leaves.
  TCustomRichEdit::MouseUp(AButton, AShift, X, Y);
  if (AButton == mbLeft)
    Invalidate();
  if (AButton == mbRight && !GetComponentState().Contient(csDesigning)) {
    MasquerBulleLimite();
    AfficherMenuContextuel(ClientToScreen({X, Y}));
  }
}

// ---- Links --------------------------------------------------------------------------------

void TVnSpellRichEdit::OuvrirLien(TObject*, const std::string& AAdresse)
{
  // The filter comes before both ways of opening, so the registered opener also receives only web
  // and mail addresses.
  if (!AdresseOuvrable(AAdresse))
    return;
  // A registered opener replaces the shell entirely: its result is ignored, and false does not
  // lead to a second attempt.
  if (OuvreurLiens()) {
    (void)OuvreurLiens()(AAdresse);
    return;
  }
  (void)LancerViaShell(AAdresse, {}, "", "", false, SW_SHOWNORMAL, false);
}
