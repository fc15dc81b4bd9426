/*
 * Builds the card that follows the pointer during a drag and works out which action it announces.
 * GetDragCursor drives it: when the control under the pointer changes, it saves or restores the
 * source's title, resets the action and has RecreateImgDrag draw a new card. EtatDrag reduces
 * action, acceptance and pointer position to one code, which selects text, glyph and cursor in a
 * single table. Title and message share one HTML document, so measuring and drawing must follow
 * each other in a set order.
 */
#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

namespace
{
using enum TypeCouleurEtatDrag;
// Indexed by the code from EtatDrag, so the order of the rows matters. Row 0 is no action and row
// 1 deletion; from 2 on, an even row is the accepted action and the odd row after it the refused
// one. Row 6 has no text because TexteMessage chooses it from the drop line.
const TDescriptionEtatDrag GEtatsDrag[NombreEtatsDrag] = {
  {nullptr, 0, Aucune, crDragVcl},
  {&VnDragControlVarne_RS_Suppression, 0xF00D, Rouge, CurseurSuppression},
  {&VnDragControlVarne_RS_Deplacement, 0xF0EC, Defaut, CurseurChangerListe},
  {&VnDragControlVarne_RS_DeplacementImpossible, 0xE945, Rouge, CurseurActionImpossible},
  {&VnDragControlVarne_RS_InsererAuRang, 0xE9EA, Defaut, CurseurChangerGroupe},
  {&VnDragControlVarne_RS_InsererAuRangImpossible, 0xE945, Rouge, CurseurActionImpossible},
  {nullptr, 0xF074, Defaut, CurseurChangerOrdre},
  {&VnDragControlVarne_RS_IntervertirRangImpossible, 0xE945, Rouge, CurseurActionImpossible},
  {&VnDragControlVarne_RS_InsererDedans, 0xF090, Verte, CurseurInclureDans},
  {&VnDragControlVarne_RS_InsererDedansImpossible, 0, Aucune, CurseurActionImpossible},
  {&VnDragControlVarne_RS_Extraire, 0xF08B, Orange, CurseurSuppression},
  {&VnDragControlVarne_RS_ExtraireImpossible, 0xE945, Rouge, CurseurActionImpossible},
};

// The width of the system's cursor at 96 DPI.
constexpr int LargeurCurseurSysteme = 32;
constexpr TColor CouleurCadreMessage = 0x767679;

TypeInfoChar GlypheEtat(int ACode)
{
  const TDescriptionEtatDrag& D = DescriptionEtatDrag(ACode);
  if (D.Glyphe == 0)
    return {};
  // clNone is kept for Aucune and Defaut, which leaves the choice of colour to the drawing.
  TColor LCouleur = clNone;
  switch (D.Couleur) {
    case Rouge: LCouleur = CouleurRouge(); break;
    case Verte: LCouleur = CouleurVerte(); break;
    case Orange: LCouleur = CouleurOrange(); break;
    case Aucune:
    case Defaut: break;
  }
  return TypeInfoChar::CreateBasic(D.Glyphe, LCouleur, efsNormal, rNormal);
}
}  // namespace

// A code out of range gives the first or last row instead of reading outside the table.
const TDescriptionEtatDrag& DescriptionEtatDrag(int ACode) { return GEtatsDrag[std::clamp(ACode, 0, NombreEtatsDrag - 1)]; }

TDragControlVarne::TDragControlVarne(TControl* AControl, TDragAction ADefaultAction)
    : TDragControlObjectEx(AControl), FTarget(AControl), FHtmlDoc(std::make_unique<THtmlDocument>()), FDefaultAction(ADefaultAction)
{
  AlwaysShowDragImages = true;
  SetDragTarget(AControl);
  // Title is still empty at this point, so this call returns without drawing: the first card needs
  // another RecreateImgDrag once the title is set.
  RecreateImgDrag(AControl, dsDragEnter);
}

// The registry is emptied while the other members still exist, since members are destroyed only
// after this body.
TDragControlVarne::~TDragControlVarne() { FDicoExtensions.Vider(); }

void TDragControlVarne::Reinitialiser()
{
  FDragAction = FDefaultAction;
  Hint.clear();
  // A glyph set through SetIcone is given up here, and the next drawing takes the one of the state
  // again.
  FCustomImg = false;
  FAcceptDrag = false;
  FIcone.Reset();
}

void TDragControlVarne::Backup()
{
  // A second call without a Restore between keeps the values saved first, so a title set by a
  // target does not replace the saved one.
  if (!FBkp) {
    FBkp = true;
    FBkpTitle = Title;
    FBkpDefaultWidth = DefaultWidth;
  }
  Reinitialiser();
}

void TDragControlVarne::Restore()
{
  // Without a saved title, Title and DefaultWidth stay as they are and only the action, hint,
  // acceptance and glyph are reset.
  if (FBkp) {
    FBkp = false;
    Title = FBkpTitle;
    DefaultWidth = FBkpDefaultWidth;
  }
  Reinitialiser();
}

int TDragControlVarne::EtatDrag() const
{
  // Tested before the position, so a deletion is announced even when the pointer is over no
  // control, and whether or not the drop is accepted.
  if (FDragAction == dlaSuppression)
    return 1;
  if (NoWhere())
    return 0;
  // The codes set here are the refused ones; acceptance subtracts 1. A change of position over
  // another control is 5 when refused and 4 when accepted, over the source 7 and 6.
  int LCode = OnOrigin() ? 7 : 5;
  switch (FDragAction) {
    case dlaChangerPosition: break;
    case dlaDeplacement: LCode = 3; break;
    case dlaInsererDedans: LCode = 9; break;
    case dlaExtraire: LCode = 11; break;
    case dlaAucun:
    case dlaSuppression: return 0;
  }
  return FAcceptDrag ? LCode - 1 : LCode;
}

std::string TDragControlVarne::TexteMessage() const
{
  if (!Hint.empty())
    return Hint;
  const int LCode = EtatDrag();
  // An accepted move within the source is worded after the side of the row the drop line is on.
  // With dlpInside the text is empty, and the card then has no message block.
  if (LCode == 6) {
    switch (OverlayLine) {
      case dlpNone: return VnDragControlVarne_RS_IntervertirRang.Texte();
      case dlpBottom: return VnDragControlVarne_RS_RangDessous.Texte();
      case dlpTop: return VnDragControlVarne_RS_RangDessus.Texte();
      case dlpInside: return {};
    }
  }
  const TChaineRessource* LTexte = DescriptionEtatDrag(LCode).Texte;
  return LTexte ? LTexte->Texte() : std::string();
}

TCursor TDragControlVarne::GetDragCursor(bool AAccepted, int X, int Y)
{
  if (DragTarget() != FTarget) {
    // FTarget still holds the control being left, so this must run before it is updated. Backup
    // and Restore both clear the hint and the acceptance, so the new card starts from the default
    // action, not accepted.
    if (FTarget == Control())
      Backup();
    else
      Restore();
    FTarget = DragTarget();
    RecreateImgDrag(DragTarget(), dsDragLeave);
    // Called after the card is drawn: a handler that changes the title, hint or action must call
    // RecreateImgDrag for it to show.
    if (OnNotifyTargetChange)
      OnNotifyTargetChange(this);
  }
  // Only where the drag images cannot be shown do the cursors say what the drop would do.
  if (RestrictionsApiWindows().SansSupportDragImageList)
    return DescriptionEtatDrag(EtatDrag()).Curseur;
  return crDefault;
}

namespace
{
// A text ready to draw, carried from MesurerTexte to DessinerTexte so that the HTML test and
// extraction are done once.
struct TBlocTexte
{
  std::string Texte;
  bool Html = false;
  TSize Taille;
};

TBlocTexte MesurerTexte(TCanvas& ACanvas, THtmlDocument& ADoc, const std::string& ATexte, int ALargeur, bool AGras, int ATaillePolice)
{
  TBlocTexte LBloc;
  LBloc.Html = EstTexteHTML(ATexte);
  const TFontStyles LStyle = AGras ? TFontStyles{fsBold} : TFontStyles{};
  if (LBloc.Html) {
    int LLargeurHtml = 0;
    LBloc.Texte = ExtraireTexteHTML(ATexte, LLargeurHtml, 0);
    ADoc.SetDefaultFont("Arial", ATaillePolice, LStyle);
    ADoc.SetDocMargin(0);
    ADoc.SetLineSpacing(lsTiny);
    ADoc.SetHTMLString(LBloc.Texte);
    TypeDrawErrors LErreurs;
    // The large height leaves the text free to wrap within ALargeur; the width found is then
    // capped to ALargeur.
    const TRect LUtilise = ADoc.Draw(ACanvas, {0, 0, ALargeur, 100000}, {doCalcSize}, LErreurs);
    LBloc.Taille = {std::min(LUtilise.Width(), ALargeur), LUtilise.Height()};
  } else {
    LBloc.Texte = ATexte;
    const TRect LRect = CalculerRectTexte(ACanvas, 0, 0, ALargeur, ATexte, atGauche, LStyle, {});
    LBloc.Taille = {LRect.Width(), LRect.Height()};
  }
  return LBloc;
}

void DessinerTexte(TCanvas& ACanvas, THtmlDocument& ADoc, const TBlocTexte& ABloc, const TRect& ARect, bool AGras, int ATaillePolice)
{
  const TFontStyles LStyle = AGras ? TFontStyles{fsBold} : TFontStyles{};
  ACanvas.Font().SetColor(clBlack);
  if (ABloc.Html) {
    // The document may hold the other block's text by now, so font and content are set again.
    // Margin and line spacing are not: they remain from MesurerTexte, which must have run on the
    // same document.
    ADoc.SetDefaultFont("Arial", ATaillePolice, LStyle);
    ADoc.SetHTMLString(ABloc.Texte);
    TypeDrawErrors LErreurs;
    (void)ADoc.Draw(ACanvas, ARect, {doDoNotEraseBkg}, LErreurs);
  } else
    DessinerTexteDansRect(ACanvas, ARect, ABloc.Texte, atGauche, LStyle, {}, clNone);
}
}  // namespace

void TDragControlVarne::RecreateImgDrag(TControl* ASender, TDragState AState)
{
  // With no title the previous card, if any, stays in place.
  if (Title.empty())
    return;
  FTarget = ASender;
  const std::string LMessage = TexteMessage();
  if (!LMessage.empty() && !FCustomImg)
    FIcone = GlypheEtat(EtatDrag());

  const int W = AdapterAuDPICourant(DefaultWidth);
  const int P = AdapterAuDPICourant(5);
  // Half a cursor width is left free at the left of the card, so the texts start to the right of
  // it: 16 pixels at 96 DPI.
  const int C = AdapterAuDPICourant(LargeurCurseurSysteme) / 2;

  // The card's size depends on its texts, so they are measured on a throwaway bitmap with the same
  // default font before the real one is created.
  TBitmap LMesure(1, 1);
  TCanvas& LCanvasMesure = LMesure.Canvas();
  InitialiserPoliceParDefaut(&LCanvasMesure.Font());
  const TBlocTexte LTitre = MesurerTexte(LCanvasMesure, *FHtmlDoc, Title, W, true, FontSize);
  const TSize LTailleTitre{LTitre.Taille.cx + 2 * P, LTitre.Taille.cy + 2 * P};
  TBlocTexte LBlocMessage;
  TSize LTailleMessage{};
  const bool LAvecGlyphe = FIcone.Initialized();
  const int LCoteGlyphe = LCanvasMesure.TextHeight("0");
  if (!LMessage.empty()) {
    LBlocMessage = MesurerTexte(LCanvasMesure, *FHtmlDoc, LMessage, W, false, FontSize);
    LTailleMessage = {LBlocMessage.Taille.cx + 2 * P + (LAvecGlyphe ? LCoteGlyphe + P : 0), LBlocMessage.Taille.cy + 2 * P};
  }

  const int LLargeur = std::max(C + LTailleTitre.cx, LMessage.empty() ? 0 : C + LTailleMessage.cx);
  // The message block overlaps the title block by P. At 96 DPI (P = 5), two blocks 23 high give 23
  // - 5 + 23 = 41.
  const int LHauteur = LMessage.empty() ? LTailleTitre.cy : LTailleTitre.cy - P + LTailleMessage.cy;
  // A new bitmap is transparent: what the blocks do not cover shows through.
  TBitmap LImage(LLargeur, LHauteur);
  TCanvas& LCanvas = LImage.Canvas();
  InitialiserPoliceParDefaut(&LCanvas.Font());

  const TRect LBlocTitre{0, 0, C + LTailleTitre.cx, LTailleTitre.cy};
  LCanvas.Brush().SetColor(clWhite);
  LCanvas.FillRect(LBlocTitre);
  LCanvas.Brush().SetColor(clSilver);
  // The frame stops one pixel short at the right and bottom, leaving room for the darker line
  // drawn next along those two edges.
  LCanvas.FrameRect({LBlocTitre.Left, LBlocTitre.Top, LBlocTitre.Right - 1, LBlocTitre.Bottom - 1});
  LCanvas.Pen().SetColor(AssombrirCouleur(clSilver, 50));
  LCanvas.MoveTo(LBlocTitre.Left + 1, LBlocTitre.Bottom - 1);
  LCanvas.LineTo(LBlocTitre.Right - 1, LBlocTitre.Bottom - 1);
  LCanvas.LineTo(LBlocTitre.Right - 1, LBlocTitre.Top);
  DessinerTexte(LCanvas, *FHtmlDoc, LTitre, {C + P, P, LBlocTitre.Right - P, LBlocTitre.Bottom - P}, true, FontSize);

  if (!LMessage.empty()) {
    // Drawn after the title, so it covers the strip the two blocks share. It starts at C, while
    // the title block starts at 0.
    const TRect LBloc{C, LTailleTitre.cy - P, C + LTailleMessage.cx, LTailleTitre.cy - P + LTailleMessage.cy};
    LCanvas.Brush().SetColor(clWhite);
    LCanvas.FillRect(LBloc);
    LCanvas.Brush().SetColor(CouleurCadreMessage);
    LCanvas.FrameRect(LBloc);
    TRect LTexte{LBloc.Left + P, LBloc.Top + P, LBloc.Right - P, LBloc.Bottom - P};
    if (LAvecGlyphe) {
      // Beside a text of up to two glyph heights the glyph is centred, beside a taller one it
      // stays at the top. With a glyph of 13, a text 26 high puts it 6 pixels down and one 39 high
      // puts it at the top.
      const int LHaut = LTexte.Height() > 2 * LCoteGlyphe ? LTexte.Top : LTexte.Top + (LTexte.Height() - LCoteGlyphe) / 2;
      LCanvas.Font().SetColor(clBlack);
      DessinerInfoChar(LCanvas, Bounds(LTexte.Left, LHaut, LCoteGlyphe, LCoteGlyphe), FIcone, taCenter, taVerticalCenter, clNone);
      LTexte.Left += LCoteGlyphe + P;
    }
    DessinerTexte(LCanvas, *FHtmlDoc, LBlocMessage, LTexte, false, FontSize);
  }
  // The finished card is swapped in only now, so a failure while drawing leaves the previous one
  // whole; that one is freed with LImage.
  FImageDrag.Echanger(LImage);
  // A negative hot spot places the card below and to the right of the pointer rather than under
  // it.
  FPointChaud = {-P, -P};
  ++FNombreDessins;
}

const TBitmap* TDragControlVarne::GetDragImage(TPoint& APointChaud)
{
  APointChaud = FPointChaud;
  // Null until a first card is drawn. The bitmap belongs to this object and its content changes
  // with each new drawing.
  return FImageDrag.Empty() ? nullptr : &FImageDrag;
}

std::unique_ptr<TBitmap> TDragControlVarne::CreerImageDragVide(TPoint& APointChaud)
{
  // Independent of any card, and owned by the caller.
  auto LImage = std::make_unique<TBitmap>(1, 1);
  LImage->SetTransparentColor(clWhite);
  LImage->SetTransparent(true);
  APointChaud = {0, -1};
  return LImage;
}
