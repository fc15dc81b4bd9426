/*
 * Gives a check box and a radio button a caption drawn as HTML, with links, hints and an automatic
 * size. Both controls hand their layout, painting and mouse work to a TLegendeCocheHtml, which
 * keeps the document, the last state and the rectangles of mark and caption. A change of text or
 * font rebuilds the document and lays it out again; painting runs the same layout with drawing on.
 * Mouse presses and moves note the point and the link, and the click after a left release uses
 * them to choose between link and tick. Separate functions set ticks without raising OnClick.
 */
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"

#include <algorithm>
#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// Stands for the accelerator while the text is escaped: no caption holds it.
constexpr std::string_view MarqueurAccelerateur = "\u255A";
constexpr int HauteurMin = 17;
// Draw options of the caption: measure (103) and paint (102).
const TypeDrawOptions OptionsDessin{doForceFontSize, doCompactMode, doViewerMode, doDoNotEraseBkg};
const TypeDrawOptions OptionsMesure = OptionsDessin + TypeDrawOptions{doCalcSize};

// The length of the escaped character at APos: an entity up to its ";", else one UTF-8 point.
size_t LongueurCaractere(const std::string& ATexte, size_t APos)
{
  // An entity counts as one character: at "&lt;a" the length is 4, so the underline takes in the
  // whole of "&lt;".
  if (ATexte[APos] == '&') {
    const size_t f = ATexte.find(';', APos);
    if (f != std::string::npos)
      return f - APos + 1;
  }
  const auto c = static_cast<unsigned char>(ATexte[APos]);
  // The lead byte gives the length: 0xC3, which begins "é", gives 2. The minimum below keeps a cut
  // sequence inside the text.
  const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(n, ATexte.size() - APos);
}

template <class F>
void SansOnClick(TControl* AControl, F AAction)
{
  // Copied, because the handler is put back on both ways out; one assigned during the action is
  // lost.
  const TNotifyEvent LGarde = AControl->OnClick;
  AControl->OnClick = nullptr;
  try {
    AAction();
  } catch (...) {
    AControl->OnClick = LGarde;
    throw;
  }
  AControl->OnClick = LGarde;
}

void PreparerControle(TButtonControl& AControle, TStyleElements& AElements)
{
  TFont LPolice = AControle.GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  AControle.SetFont(LPolice);
  {
    // The position is read before the shared initialisation and put back with the start size, so
    // the control stays where it was.
    const int l = AControle.GetLeft(), t = AControle.GetTop();
    TInitialisationControle LInit(AControle, AElements);
    InitialiserControleSaisie(&LInit, TStyleElements{seClient});
    AControle.SetBounds(l, t, HauteurMin, HauteurMin);
  }
  AControle.SetParentColor(true);
  AControle.SetParentFont(false);
  AControle.SetWordWrap(false);
}
}  // namespace

std::string ConvertirCaptionEnHtml(const std::string& ACaption, bool AHTMLCaption)
{
  // No caption, no source: the control is then one mark wide.
  if (AHTMLCaption || ACaption.empty())
    return ACaption;
  // Traced on "&Oui && non": the first "&" becomes the marker, "&&" becomes one "&", and after
  // escaping the "O" alone stands in the underlining span, before "ui &amp; non".
  std::string t;
  bool LAccelerateur = false;
  for (size_t i = 0; i < ACaption.size(); ++i) {
    if (ACaption[i] != '&') {
      t += ACaption[i];
      continue;
    }
    if (i + 1 == ACaption.size())
      break;  // a "&" that ends the caption goes
    if (ACaption[i + 1] == '&') {
      t += '&';
      // Steps over the second "&", which would otherwise be taken as an accelerator.
      ++i;
    } else if (!LAccelerateur) {
      // The first single "&" marks the accelerator; later ones are dropped and the letter after
      // them stays.
      t += MarqueurAccelerateur;
      LAccelerateur = true;
    }
  }
  // Escaping comes before the tags are put in, or they would be escaped too. The marker has to
  // come through it unchanged for the search below.
  t = TexteVersHTML(t);
  if (LAccelerateur) {
    const size_t p = t.find(MarqueurAccelerateur);
    const size_t s = p + MarqueurAccelerateur.size();
    if (s < t.size()) {
      const size_t n = LongueurCaractere(t, s);
      t = t.substr(0, p) + "<span style=\"text-decoration: underline;\">" + t.substr(s, n) + "</span>" + t.substr(s + n);
    } else
      t.erase(p);
  }
  // A pre element keeps the caption's runs of spaces and its line breaks.
  return "<pre style=\"font-family: Arial;\">" + t + "</pre>";
}

// ---- Shared layout ---------------------------------------------------------------------------

TLegendeCocheHtml::TLegendeCocheHtml(TButtonControl& AControle, const IControleDPI& ADPI, bool ARond)
    : FControle(AControle), FRond(ARond), FTailleCible(TTailleCibleDPI::Create(&ADPI))
{
  FDocument.SetDocMargin(0);
  FDocument.SetLineSpacing(lsMemo);
  // Of no width, so no point falls in the caption until the first layout.
  FRectCaption = Rect(HauteurMin, 0, HauteurMin, HauteurMin);
}

// Joins the caller's tick with the control's enabled and focus states, and answers whether the
// picture would differ. CMEnabledChanged repaints on that answer; the other callers just want the
// state stored.
bool TLegendeCocheHtml::MettreAJourEtat(bool ACoche, bool AIndetermine)
{
  TypeEtatDessinCoche e;
  e.Coche = ACoche;
  e.Indetermine = AIndetermine;
  e.Actif = FControle.GetEnabled();
  e.Rond = FRond;
  const bool LFocus = FControle.Focused();
  // Compared before FEtat and FFocus are overwritten. Focus counts because of the frame around the
  // caption.
  const bool LChange = EtatsCocheDifferents(e, FEtat) || LFocus != FFocus;
  FEtat = e;
  FFocus = LFocus;
  return LChange;
}

// Serves both measuring and painting, so that the two follow the same rules. With ADessiner false
// it can resize the control; with true it takes the size as it is and paints. Both ways refresh
// FRectCaption, on which the mouse methods rely.
void TLegendeCocheHtml::Disposer(TCanvas& ACanvas, bool ADessiner, bool AAutoSize, TAlignment AAlignement)
{
  TButtonControl& c = FControle;
  const TComponentState s = c.GetComponentState();
  // Sizes mean nothing yet while the control is being loaded, and the parent is dereferenced
  // below.
  if (s.Contient(csReading) || s.Contient(csLoading) || s.Contient(csDestroying) || !c.GetParent())
    return;
  const int B = c.AdapterAuDPI(FRond ? 12 : 11);
  const int m1 = c.AdapterAuDPI(1), m2 = c.AdapterAuDPI(2), hmin = c.AdapterAuDPI(HauteurMin);
  TWinControl* p = c.GetParent();
  const TAlign a = c.GetAlign();

  // The control's own width is used when painting or when aligned to top or bottom. Otherwise the
  // target width rules, or failing that the room left in the parent: a client width of 400, a left
  // of 50 and a right padding of 10 give 340, unless the control is already wider. The height
  // follows the same pattern.
  int W, H;
  if (a == alTop || a == alBottom)
    W = c.GetWidth();
  else if (ADessiner)
    W = c.GetWidth();
  else
    W = FTailleCible.GetLargeur() != 0 ? FTailleCible.GetLargeur()
                                       : std::max(c.GetWidth(), p->ClientWidth() - c.GetLeft() - p->Padding().GetRight());
  if (a == alLeft || a == alRight)
    H = c.GetHeight();
  else if (ADessiner)
    H = c.GetHeight();
  else
    H = FTailleCible.GetHauteur() != 0 ? FTailleCible.GetHauteur()
                                       : std::max(c.GetHeight(), p->ClientHeight() - c.GetTop() - p->Padding().GetBottom());

  // Before scaling, the text starts at 16 for both shapes: 11 + 5 for the box, 12 + 4 for the
  // round mark.
  const int LDebut = B + c.AdapterAuDPI(FRond ? 4 : 5);
  TRect LMise;
  // With wrapping, the maximum keeps the right edge from falling left of the text start in a
  // narrow control. Without it, one font height is counted for each byte of the source, to leave
  // room for a single line: 20 bytes at a height of -12 allow 240. A font height can be negative,
  // hence abs.
  if (c.GetWordWrap())
    LMise = Rect(LDebut, 0, std::max(LDebut, W), H);
  else
    LMise = Rect(LDebut, 0, std::max(W, static_cast<int>(FDocument.HTMLString().size()) * std::abs(c.GetFont().GetHeight())), hmin);

  ACanvas.Font().Assign(c.GetFont());
  FDocument.SetColorFont(c.GetFont().GetColor());
  FDocument.SetColorBack(c.GetColor());
  FDocument.SetDefaultFont(c.GetFont().GetName(), c.GetFont().GetSize(), c.GetFont().GetStyle());

  const bool LSource = !FDocument.HTMLString().empty();
  TypeDrawErrors LErreurs;
  TRect LEtendue = LSource ? FDocument.Draw(ACanvas, LMise, OptionsMesure, LErreurs) : TRect();
  const int LDroite = LDebut + LEtendue.Width();
  const int LHauteur = LEtendue.Height();

  // Traced unscaled for an extent of 80 by 14 and no alignment: w is 16 + 80 + 2 = 98, and h is
  // the larger of 17 and 14 + 2, so 17. An alignment to a side lets just the free dimension
  // change. Resizing can lead back to Redisposer, where FEnDisposition stops it.
  if (!ADessiner && AAutoSize) {
    const int w = LSource ? LDroite + m2 : B;
    const int h = std::max(hmin, LHauteur + 2 * m1);
    switch (a) {
      case alTop:
      case alBottom: c.SetHeight(h); break;
      case alLeft:
      case alRight: c.SetWidth(w); break;
      case alClient: break;
      default: c.SetBounds(c.GetLeft(), c.GetTop(), w, h); break;
    }
  }

  FRectCoche = Rect(0, 0, B, B);
  // The rectangle takes a margin of 2 on both sides of the text, which leaves space for the focus
  // frame: with the numbers above it runs from 14 to 98. Without a source it has no width.
  FRectCaption = LSource ? Rect(LDebut - m2, m1, LDroite + m2, m1 + LHauteur) : Rect(LDebut, m1, LDebut, m1);
  // taLeftJustify puts the text on the left, so the mark moves to the right edge and the caption
  // to zero.
  if (AAlignement == taLeftJustify) {
    FRectCoche = Rect(c.GetWidth() - B, 0, c.GetWidth(), B);
    FRectCaption.Offset(-FRectCaption.Left, 0);
  }

  if (!ADessiner || (!c.GetVisible() && !s.Contient(csDesigning)))
    return;
  ACanvas.Brush().SetColor(c.GetColor());
  ACanvas.FillRect(c.GetClientRect());
  // Centres the mark on the first text line, judged by the height of a "0". With the caption at 1,
  // a mark of 11 and a digit height of 15, (11 - 15) / 2 is -2 and y is 3. The maximum keeps a
  // mark taller than the text from starting above the control.
  const int LZero = ACanvas.TextHeight("0");
  const int y = std::max(0, FRectCaption.Top - (B - LZero) / 2);
  FRectCoche = Rect(FRectCoche.Left, y, FRectCoche.Right, y + B);
  std::unique_ptr<TGraphicsGDIPlus> g = CreerGraphicsGDIPlus(ACanvas);
  if (FRond)
    DessinerBoutonRadioGDIPlus(*g, ACanvas, FRectCoche, FEtat);
  else
    DessinerCaseACocherGDIPlus(*g, ACanvas, FRectCoche, FEtat);
  FDocument.SetVCLEnabled(FEtat.Actif);
  if (LSource) {
    TRect r = FRectCaption;
    // Takes the side margins off again, so that the text is painted where it was measured.
    r.Inflate(-m2, 0);
    (void)FDocument.Draw(ACanvas, r, OptionsDessin, LErreurs);
  }
  if (c.Focused() && !FRectCaption.IsEmpty()) {
    ACanvas.Brush().SetColor(clGrayText);
    ACanvas.FrameRect(FRectCaption);
  }
}

void TLegendeCocheHtml::NoeudsA(TPoint APoint, std::vector<THtmlBlock*>& ABlocs, std::vector<THtmlInLine*>& AEnLigne)
{
  FDocument.GetContentsAt(APoint, ABlocs, AEnLigne);
}

void TLegendeCocheHtml::Appui(TShiftState AShift, TPoint APoint)
{
  // Noted even without a handler, because TraiterClicLien measures the mouse travel from it.
  FPointAppui = APoint;
  if (!HitNodeMouseDown)
    return;
  std::vector<THtmlBlock*> b;
  std::vector<THtmlInLine*> e;
  NoeudsA(APoint, b, e);
  if (!b.empty() || !e.empty())
    (void)HitNodeMouseDown(&FControle, AShift, b, e);
}

// Notes in FNoeudLien the link under the mouse, for the click that may follow. HitNodeMouseMove
// hears of moves that are over neither a link nor an input or select element.
void TLegendeCocheHtml::Survol(TShiftState AShift, TPoint APoint)
{
  THtmlContent* n = nullptr;
  if (FRectCaption.Contains(APoint) && FDocument.HitTest(APoint.X, APoint.Y, n) && n) {
    if (THtmlContent* a = FDocument.GetAHrefParent(n)) {
      FNoeudLien = a;
      FControle.SetCursor(crCurseurClic);
      return;
    }
    if (THtmlDocument::TestInLineType(n, TypeHtmlsInLine{hiInput, hiSelect})) {
      FControle.SetCursor(crCurseurClic);
      return;
    }
  }
  // Away from the links the last one is forgotten, or the next click would still open it.
  FNoeudLien = nullptr;
  FControle.SetCursor(crDefault);
  if (HitNodeMouseMove) {
    std::vector<THtmlBlock*> b;
    std::vector<THtmlInLine*> e;
    NoeudsA(APoint, b, e);
    (void)HitNodeMouseMove(&FControle, AShift, b, e);
  }
}

// Answers true when the click has been used up, in which case Click returns without ticking. False
// lets the tick go on.
bool TLegendeCocheHtml::TraiterClicLien(TPoint APoint, TShiftState AShift)
{
  // A release outside the caption, or farther from the press than the system's double-click
  // distance, is not taken as a click on the content, and the control ticks as usual.
  if (!FRectCaption.Contains(APoint) || std::abs(APoint.X - FPointAppui.X) > GetSystemMetrics(SM_CXDOUBLECLK) ||
      std::abs(APoint.Y - FPointAppui.Y) > GetSystemMetrics(SM_CYDOUBLECLK))
    return false;
  // Needs ssLeft, which MouseUp adds for a left release because the shift state of a release no
  // longer holds the button.
  if (FNoeudLien && AShift.Contient(ssLeft)) {
    // The defaults open the link and leave the tick alone; OnBeforeBrowse is handed both, to open
    // nothing or to let the tick go on.
    bool LExecuter = true, LCocher = false;
    if (OnBeforeBrowse)
      OnBeforeBrowse(&FControle, FNoeudLien, LExecuter, LCocher);
    if (LExecuter && Ouvrir)
      Ouvrir(FNoeudLien->URL());
    return !LCocher;
  }
  // Away from a link, the answer of HitNodeMouseUp decides whether the tick is held back.
  if (!HitNodeMouseUp)
    return false;
  std::vector<THtmlBlock*> b;
  std::vector<THtmlInLine*> e;
  NoeudsA(APoint, b, e);
  return HitNodeMouseUp(&FControle, AShift, b, e);
}

bool TLegendeCocheHtml::TitreSous(TPoint APoint, std::string& ATitre)
{
  // The innermost node that holds the point and has a title: inlines first, then blocks.
  std::vector<THtmlBlock*> b;
  std::vector<THtmlInLine*> e;
  NoeudsA(APoint, b, e);
  for (auto i = e.rbegin(); i != e.rend(); ++i)
    if (!(*i)->Title().empty()) {
      ATitre = (*i)->Title();
      return true;
    }
  for (auto i = b.rbegin(); i != b.rend(); ++i)
    if (!(*i)->Title().empty()) {
      ATitre = (*i)->Title();
      return true;
    }
  return false;
}

// ---- The two controls ------------------------------------------------------------------------
// Both forward to the shared layout; VN_CONTROLE_COCHE_HTML writes the forwarding once.

#define VN_CONTROLE_COCHE_HTML(Classe, Base, Coche, Indetermine, Alignement)     \
  void Classe::SetHTMLCaption(bool A)                                            \
  {                                                                              \
    FLegende->SetHTMLCaption(A);                                                 \
    FLegende->ReconstruireDocument(Base::GetCaption());                          \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::SetTargetWidth(int A)                                             \
  {                                                                              \
    FLegende->TailleCible().SetLargeur(A);                                       \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::SetTargetHeight(int A)                                            \
  {                                                                              \
    FLegende->TailleCible().SetHauteur(A);                                       \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::SetAutoSize(bool A)                                               \
  {                                                                              \
    if (A == FAutoSize)                                                          \
      return;                                                                    \
    FAutoSize = A;                                                               \
    if (A)                                                                       \
      Redisposer();                                                              \
  }                                                                              \
  void Classe::Redisposer()                                                      \
  {                                                                              \
    FLegende->MettreAJourEtat(Coche, Indetermine);                               \
    if (EnDestruction() || FEnDisposition)                                       \
      return;                                                                    \
    FEnDisposition = true;                                                       \
    try {                                                                        \
      TBitmap LTampon(1, 1);                                                     \
      FLegende->Disposer(LTampon.Canvas(), !FAutoSize, FAutoSize, Alignement);   \
    } catch (...) {                                                              \
      FEnDisposition = false;                                                    \
      throw;                                                                     \
    }                                                                            \
    FEnDisposition = false;                                                      \
    Invalidate();                                                                \
  }                                                                              \
  void Classe::Paint()                                                           \
  {                                                                              \
    FLegende->MettreAJourEtat(Coche, Indetermine);                               \
    FLegende->Disposer(Canvas(), true, false, Alignement);                       \
  }                                                                              \
  void Classe::Resize()                                                          \
  {                                                                              \
    Base::Resize();                                                              \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::SetParent(TWinControl* AParent)                                   \
  {                                                                              \
    Base::SetParent(AParent);                                                    \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::ChangeScale(int M, int D)                                         \
  {                                                                              \
    Base::ChangeScale(M, D);                                                     \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::CMFontChanged(TMessage& AMessage)                                 \
  {                                                                              \
    Base::CMFontChanged(AMessage);                                               \
    FLegende->ReconstruireDocument(Base::GetCaption());                          \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::CMTextChanged(TMessage& AMessage)                                 \
  {                                                                              \
    Base::CMTextChanged(AMessage);                                               \
    FLegende->ReconstruireDocument(Base::GetCaption());                          \
    Redisposer();                                                                \
  }                                                                              \
  void Classe::CMEnabledChanged(TMessage& AMessage)                              \
  {                                                                              \
    Base::CMEnabledChanged(AMessage);                                            \
    if (FLegende->MettreAJourEtat(Coche, Indetermine))                           \
      Invalidate();                                                              \
  }                                                                              \
  void Classe::CMHintShow(TMessage& AMessage)                                    \
  {                                                                              \
    Base::CMHintShow(AMessage);                                                  \
    auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);                 \
    std::string LTitre;                                                          \
    if (LInfo && FLegende->TitreSous(LInfo->CursorPos, LTitre)) {                \
      LInfo->HintStr = LTitre;                                                   \
      LInfo->ReshowTimeout = 300;                                                \
    }                                                                            \
  }                                                                              \
  void Classe::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) \
  {                                                                              \
    Base::MouseDown(AButton, AShift, X, Y);                                      \
    FRelachementEnAttente = false;                                               \
    FLegende->Appui(AShift, TPoint{X, Y});                                       \
  }                                                                              \
  void Classe::MouseMove(TShiftState AShift, int X, int Y)                       \
  {                                                                              \
    Base::MouseMove(AShift, X, Y);                                               \
    FLegende->Survol(AShift, TPoint{X, Y});                                      \
  }                                                                              \
  void Classe::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)   \
  {                                                                              \
    Base::MouseUp(AButton, AShift, X, Y);                                        \
    if (AButton != mbLeft) {                                                     \
      (void)FLegende->TraiterClicLien(TPoint{X, Y}, AShift);                     \
      return;                                                                    \
    }                                                                            \
    /* The click that follows a left release looks at the link first. */         \
    FRelachementEnAttente = true;                                                \
    FPointRelachement = TPoint{X, Y};                                            \
    FShiftRelachement = AShift;                                                  \
    FShiftRelachement.Inclure(ssLeft);                                           \
  }                                                                              \
  void Classe::OuvrirLien(const std::string& AAdresse) { OuvrirURL(AAdresse); }

// ---- Check box -------------------------------------------------------------------------------

TVnCustomCheckBox::TVnCustomCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner)
{
  // The legend must exist before PreparerControle runs: setting the font or the bounds can reach
  // CMFontChanged or Resize, which use FLegende.
  FLegende = std::make_unique<TLegendeCocheHtml>(*this, *this, false);
  FLegende->Ouvrir = TDelegue<void(const std::string&)>(this, &TVnCustomCheckBox::OuvrirLien);
  TStyleElements LElements;
  PreparerControle(*this, LElements);
  FLegende->MettreAJourEtat(GetState() != cbUnchecked, GetState() == cbGrayed);
}

TVnCustomCheckBox::~TVnCustomCheckBox() = default;

void TVnCustomCheckBox::Click()
{
  // The exchange clears the mark of the release as it reads it, so a later click from the keyboard
  // cannot replay an old mouse point. The flag is tested first, and without it the link is not
  // looked at.
  if (std::exchange(FRelachementEnAttente, false) && FLegende->TraiterClicLien(FPointRelachement, FShiftRelachement))
    return;
  TCustomCheckBox::Click();
}

// Redisposer lays out on a throwaway bitmap of 1 by 1, since it runs outside painting. With
// FAutoSize it measures and resizes; without, it goes through the painting branch just to refresh
// the rectangles. FEnDisposition makes a nested call, raised by the resize, return before laying
// out. It is cleared on a throw too, or the layout would stay blocked.
VN_CONTROLE_COCHE_HTML(TVnCustomCheckBox, TCustomCheckBox, GetState() != cbUnchecked, GetState() == cbGrayed, GetAlignment())

// ---- Radio button ----------------------------------------------------------------------------

TVnRadioButton::TVnRadioButton(TComponent* AOwner) : TRadioButton(AOwner)
{
  FLegende = std::make_unique<TLegendeCocheHtml>(*this, *this, true);
  FLegende->Ouvrir = TDelegue<void(const std::string&)>(this, &TVnRadioButton::OuvrirLien);
  TStyleElements LElements;
  PreparerControle(*this, LElements);
  FLegende->MettreAJourEtat(FCoche, false);
}

TVnRadioButton::~TVnRadioButton() = default;

void TVnRadioButton::SetAlignment(TAlignment A)
{
  FAlignment = A;
  Redisposer();
}

void TVnRadioButton::DefinirCoche(bool A, bool AInterne)
{
  // An unchanged value ends here, which also stops a nested call made while the same value is
  // being set.
  if (A == FCoche)
    return;
  FCoche = A;
  // The tab stop follows the tick, so Tab lands on the ticked button of the group.
  SetTabStop(A);
  Invalidate();
  if (!A)
    return;
  // Unticks the other buttons with the same parent and FGroupeIndex. The inner call gets false, so
  // it returns before this loop and raises no click.
  if (TWinControl* p = GetParent())
    for (int i = 0; i < p->ControlCount(); ++i)
      if (auto* r = dynamic_cast<TVnRadioButton*>(p->Controls(i)); r && r != this && r->FGroupeIndex == FGroupeIndex)
        r->DefinirCoche(false, true);
  // Comes last, so that the group is settled before an OnClick handler runs.
  if (!AInterne)
    Click();
}

void TVnRadioButton::Click()
{
  if (std::exchange(FRelachementEnAttente, false) && FLegende->TraiterClicLien(FPointRelachement, FShiftRelachement))
    return;
  // Ticked before TControl::Click, so an OnClick handler finds the new state. A click here can
  // tick but not untick.
  SetCheckedInterne(true);
  TControl::Click();
}

VN_CONTROLE_COCHE_HTML(TVnRadioButton, TRadioButton, FCoche, false, FAlignment)

// ---- Silent setters --------------------------------------------------------------------------

void CocherSansEvenement(TControl* AControl, bool AValeur)
{
  // The derived class is tried before TRadioButton, or it would be caught as a plain one. A null
  // control, or one of another class, matches nothing and is left alone.
  if (auto* r = dynamic_cast<TVnRadioButton*>(AControl))
    SansOnClick(r, [&] { r->SetChecked(AValeur); });
  else if (auto* c = dynamic_cast<TCustomCheckBox*>(AControl))
    SansOnClick(c, [&] { c->SetChecked(AValeur); });
  else if (auto* p = dynamic_cast<TRadioButton*>(AControl))
    SansOnClick(p, [&] { p->SetChecked(AValeur); });
}

void SetCheckedSansClic(TVnRadioButton* ARadio, bool ACoche)
{
  if (ARadio)
    SansOnClick(ARadio, [&] { ARadio->SetChecked(ACoche); });
}

void SetCocheSansClic(TVnCheckBox* ACase, bool ACoche)
{
  // Sets the whole state, so a grayed box becomes plainly ticked or unticked.
  if (ACase)
    SansOnClick(ACase, [&] { ACase->SetState(ACoche ? cbChecked : cbUnchecked); });
}

// A grayed or null box gives false, although the drawing state counts a grayed one as ticked.
bool EstCoche(const TVnCheckBox* ACase) { return ACase && ACase->GetState() == cbChecked; }
