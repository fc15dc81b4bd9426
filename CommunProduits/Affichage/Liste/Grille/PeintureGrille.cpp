// The list grid's painting primitives, the capture of texts, the hint zones and the paint spy.

#include "CommunProduits/Affichage/Liste/Grille/PeintureGrille.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/Grille/FusionsGrille.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeControlesCellules.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Systeme/Unicode.h"

VN_RESOURCESTRING(VnSkinListe_RS_ErrorLong, "Erreur");
VN_RESOURCESTRING(VnSkinListe_RS_ErrorShort, "X");

namespace
{
// A code of Unicode's private use area: it has a shape only in the icon font that
// DessinerBoutonCumul selects.
constexpr char32_t GlyphePlus = 0xF067;
}  // namespace

namespace
{
std::string AttributsHint(TFontStyles AStyle, const TColorsArray& ACouleurs, int32_t ATaille)
{
  // Builds the inside of an opening div tag, for the two hint methods below. The font's style is
  // written only when there is one, the colours and the size in each case: size 9 ends the style
  // with "font-size: 9pt;".
  std::string LStyle;
  if (!AStyle.EstVide())
    LStyle = StyleCSSPolice(AStyle);
  LStyle += StyleCSSCouleurs(ACouleurs);
  return "style=\"" + LStyle + " font-size: " + std::to_string(ATaille) + "pt;\" overrideftsize";
}
}  // namespace

namespace
{
// The grid's canvas font as the split cells measure their parts.
class TMesureScissionCanvas final : public IMesureScissionGrille
{
public:
  TMesureScissionCanvas(TCanvas& ACanvas, int32_t AMarge) : C(ACanvas), FMarge(AMarge) {}
  TFontStyles Style() override { return C.Font().GetStyle(); }
  // Changes the real font of the canvas, so Mesure answers for the style set last. Whoever sets
  // one reads Style first if the former style must come back.
  void DefinirStyle(TFontStyles AStyle) override { C.Font().SetStyle(AStyle); }
  TSize Mesure(const std::string& ATexte) override { return C.TextExtent(ATexte); }
  int32_t MargeTexte() override { return FMarge; }

private:
  TCanvas& C;
  const int32_t FMarge;
};
}  // namespace

TPeintureGrille::TypeDrawHint TPeintureGrille::TypeDrawHint::CreateHint(const std::string& ATexte, const TRect& ARect, bool APicto)
{
  TypeDrawHint LHint;
  LHint.FTexte = ATexte;
  LHint.FRect = ARect;
  LHint.FPicto = APicto;
  return LHint;
}

void TPeintureGrille::AjouterZoneHint(const std::string& ATexte, const TRect& ARect, bool APicto)
{
  // The one place where hint zones are refused: with a canvas that has no handle nothing is shown
  // to hover over, and an empty text has nothing to say. The glyph and shape variants rely on this
  // test.
  if (CanvasSansHandle() || ATexte.empty())
    return;
  FHintsDessin.push_back(TypeDrawHint::CreateHint(ATexte, ARect, APicto));
}

void TPeintureGrille::AjouterZoneHintGlyvo(const TypeInfoChar& AInfo, const TRect& ARect)
{
  if (AInfo.Initialized())
    AjouterZoneHint(AInfo.HintGlyvoFont, ARect, true);
}

void TPeintureGrille::AjouterZoneHintForme(const TShapeInfos& AForme, const TRect& ARect)
{
  if (AForme.Initialized())
    AjouterZoneHint(AForme.FHint, ARect, true);
}

// The test made before real painting. Methods that also return a rectangle or an answer still give
// it when this is true.
bool TPeintureGrille::CanvasSansHandle() { return !GetCanvas().HandleAllocated(); }

bool TPeintureGrille::EstModeCalcSize()
{
  // The cast gives null on an ordinary canvas, so the answer is then false without reading a mode.
  auto* LCapture = dynamic_cast<TCanvasExportCSV*>(&GetCanvas());
  return LCapture && LCapture->GetModeExport() == meCalcSize;
}

bool TPeintureGrille::EstModeCalcInfoCell()
{
  auto* LCapture = dynamic_cast<TCanvasExportCSV*>(&GetCanvas());
  return LCapture && LCapture->GetModeExport() == meCalcInfoCell;
}

void TPeintureGrille::CapturerTexte(const TRect& ARect, TRect& AResultat, int32_t AOffset, const std::string& ATexte, TFontStyles AStyle,
                                    TColor ACouleurPolice, TColor ACouleurFond)
{
  TCanvas& LCanvas = GetCanvas();
  // The style is set before anything is measured, since the extent depends on it. Font and brush
  // keep these settings on return.
  LCanvas.Font().SetStyle(AStyle);
  LCanvas.Font().SetColor(ACouleurPolice);
  LCanvas.Brush().SetColor(ACouleurFond);
  const int32_t X = ARect.Left + AOffset;
  TSize LTaille;
  if (auto* LCapture = dynamic_cast<TCanvasExportCSV*>(&LCanvas)) {
    // An export canvas records the text where an ordinary one measures and draws it; both paths
    // leave the extent in LTaille.
    LTaille = LCapture->AjouterTexte(X, ARect.Top, ATexte);
    // The modes that only record do not measure: the extent is still the text's.
    if (LTaille.cx == 0 && !ATexte.empty())
      LTaille = LCapture->TextExtent(ATexte);
  } else {
    LTaille = LCanvas.TextExtent(ATexte);
    LCanvas.TextOut(X, ARect.Top, ATexte);
  }
  // The extent decides the size, not ARect: with Left 10, an offset of 4 and a text 30 wide, the
  // result runs from 14 to 44 even if the cell is narrower.
  AResultat = Rect(X, ARect.Top, X + LTaille.cx, ARect.Top + LTaille.cy);
}

void TPeintureGrille::CapturerTexteAuPoint(int32_t AX, int32_t AY, const std::string& ATexte, TFontStyles AStyle, TColor ACouleurPolice,
                                           TColor ACouleurFond)
{
  TRect LInutile;
  // An empty rectangle is enough, because CapturerTexte reads only the left and top of the one it
  // gets.
  CapturerTexte(Rect(AX, AY, AX, AY), LInutile, 0, ATexte, AStyle, ACouleurPolice, ACouleurFond);
}

void TPeintureGrille::FillStdCell(const TRect& ARect, TListKltDrawState AEtat)
{
  VN_ESPION_PEINTURE("FillStdCell");
  TCanvas& LCanvas = GetCanvas();
  // Only the brush's style is put back at the end; its colour stays that of the cell.
  const TBrushStyle LStyle = LCanvas.Brush().GetStyle();
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(CouleurEtat(AEtat));
  LCanvas.FillRect(ARect);
  LCanvas.Brush().SetStyle(LStyle);
}

void TPeintureGrille::DrawDeactivatedCell(const TRect& ARect)
{
  VN_ESPION_PEINTURE("DrawDeactivatedCell");
  if (CanvasSansHandle())
    return;
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(CouleurEtat({gdDeactivate}));
  LCanvas.FillRect(ARect);
  LCanvas.Pen().SetColor(CouleurSeparateur());
  LCanvas.Pen().SetWidth(1);
  const int cx = ARect.Left + ARect.Width() / 2;
  const int cy = ARect.Top + ARect.Height() / 2;
  LCanvas.MoveTo(cx - 4, cy);
  // Centres a dash in the cell. With the end of a line left undrawn, as in GDI, a width of 20
  // gives pixels 6 to 13 and a width of 21 pixels 6 to 14: six free pixels on each side both
  // times, hence the extra pixel for an odd width.
  LCanvas.LineTo(ARect.Width() % 2 == 0 ? cx + 4 : cx + 5, cy);
}

bool TPeintureGrille::DessinerFondTotal(const TypeInfosCell& AInfo, const TRect& ARect, TListKltDrawState AEtat)
{
  // The answer tells whether the cell is a total, not whether something was painted: it is also
  // true without a handle.
  if (AInfo.FLookCell != lcTotal)
    return false;
  TColor LFond, LTexte;
  CouleursTotal(AEtat, AInfo.FTotalStyle, LFond, LTexte);
  // 0 means no custom colour and leaves the background of the total's style.
  if (AInfo.FCustomBkgColor != 0)
    LFond = AInfo.FCustomBkgColor;
  if (!CanvasSansHandle()) {
    TCanvas& LCanvas = GetCanvas();
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(LFond);
    LCanvas.FillRect(ARect);
  }
  return true;
}

void TPeintureGrille::DessinerBandeTitre(int32_t AGauche, int32_t ADroite, int32_t AY)
{
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Pen().SetColor(CouleurTraitsTitre());
  LCanvas.Pen().SetWidth(1);
  LCanvas.MoveTo(AGauche, AY);
  LCanvas.LineTo(ADroite, AY);
}

void TPeintureGrille::PosterControlesDessin(TypeDrawCtrlKind AGenre, int32_t AListe)
{
  // Until the cell controls tell their own placement kind, a list's controls are of its kind.
  (void)AGenre;
  if (CanvasSansHandle())
    return;
  // An index outside the lists, a negative one included, makes at throw instead of reading past
  // them. Empty entries and hidden controls are passed over.
  for (TDrawControl* LControle : FDrawControls.at(static_cast<size_t>(AListe)))
    if (LControle && LControle->GetVisible())
      LControle->DessinerAOrigine(TPoint{0, 0}, false);
}

void TPeintureGrille::DessinerCelluleTitreColonne(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t ARow, TRect& ARect,
                                                  TListKltDrawState AEtat)
{
  // An error raised by one column's title is shown in its own cell, and the titles that follow are
  // still painted. Only standard exceptions are caught; others go up to the caller.
  try {
    AColonne->DessinerCelluleTitre(ACol, ARow, ARect, AEtat);
  } catch (const std::exception& E) {
    DessinerCelluleErreur(ARect, E.what());
  }
}

void TPeintureGrille::DessinerCelluleErreur(const TRect& ARect, const std::string& AMessage)
{
  (void)AMessage;
  TCanvas& LCanvas = GetCanvas();
  if (CanvasSansHandle())
    return;
  TGraphicsGDIPlus LGraphics(LCanvas);
  TCheminF LChemin;
  LChemin.Rectangle(TRectF{static_cast<double>(ARect.Left), static_cast<double>(ARect.Top), static_cast<double>(ARect.Width()),
                           static_cast<double>(ARect.Height())});
  LGraphics.RemplirHachure(LChemin, 5, CouleurARGB(CouleurRouge()), CouleurARGB(FCouleurFond, 150));
  LGraphics.Tracer(LChemin, CouleurARGB(CouleurRouge()), 1);
  const std::string LLong = " " + VnSkinListe_RS_ErrorLong.Texte() + " ";
  // The width is compared with the bare word, without its two spaces. If the word measures 30, a
  // cell of 28 gets the short text and a cell of 31 keeps the long one, which is drawn without an
  // ellipsis.
  const std::string LTexte =
    ARect.Width() < LCanvas.TextWidth(VnSkinListe_RS_ErrorLong.Texte()) ? " " + VnSkinListe_RS_ErrorShort.Texte() + " " : LLong;
  LCanvas.Font().SetColor(CouleurRouge());
  LCanvas.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(LCanvas, ARect, LTexte, atCentre, {odtUneLigne, odtSansEllipse}, clNone);
}

TRect TPeintureGrille::DessinerBoutonsCumul(const TRect& ARect, const TypeInfoCumul& ACumul, TListKltDrawState AEtat)
{
  const int32_t LTaille = TailleBoutonCumul();
  // Starts with no width at the place where the text begins, which is also the answer when the
  // line has no button.
  TRect LResultat = Rect(ARect.Left + DecalageTexteCumul(ACumul), ARect.Top, ARect.Left + DecalageTexteCumul(ACumul), ARect.Bottom);
  if (ACumul.BoutonsCumul.empty())
    return LResultat;
  // Centred in the height: a button of 12 in a row of 20 starts 4 below the top.
  const int32_t LTop = ARect.Top + (ARect.Height() - LTaille) / 2;
  // Placed by position, as BoutonCumulEn finds them: two buttons of one kind do not overlap.
  int32_t LGauche = LResultat.Left;
  for (TypeBoutonCumul LGenre : ACumul.BoutonsCumul) {
    DessinerBoutonCumul(GetCanvas(), Rect(LGauche, LTop, LGauche + LTaille, LTop + LTaille), ACumul, AEtat, LGenre, false);
    LGauche += LTaille + ValeurAuDPIZoomee(EspacementBoutonsCumul);
  }
  // The right edge comes from FinBoutonsCumul and not from LGauche, which the loop leaves one
  // spacing beyond the last button.
  LResultat.Right = ARect.Left + FinBoutonsCumul(ACumul) + ValeurAuDPIZoomee(EcartApresBoutonsCumul);
  return LResultat;
}

void TPeintureGrille::DessinerBoutonCumul(TCanvas& ACanvas, const TRect& ARect, const TypeInfoCumul& ACumul, TListKltDrawState AEtat,
                                          TypeBoutonCumul AGenre, bool AChaud)
{
  (void)ACumul;
  if (CanvasSansHandle())
    return;
  // bcPlus is the only kind of button.
  (void)AGenre;
  const char32_t LCode = GlyphePlus;
  TFont& LPolice = ACanvas.Font();
  // The canvas belongs to the caller, so colour, size and style are noted here and put back at the
  // end. The size is needed because SetHeight below changes it.
  const TColor LCouleur = LPolice.GetColor();
  const int LTaillePolice = LPolice.GetSize();
  const TFontStyles LStyle = LPolice.GetStyle();
  LPolice.SetName("Glyvo-Font");
  // The glyph's height follows the button's width, so it grows with the zoom as the button does.
  LPolice.SetHeight(ARect.Width());
  LPolice.SetStyle({});
  LPolice.SetColor(AChaud ? Palette()[17] : Palette()[13]);
  std::string LTexte;
  AjouterCaractereUtf8(LTexte, LCode);
  TRect R = ARect;
  ACanvas.Brush().SetStyle(bsClear);
  // Without clipping, a glyph slightly larger than its button is not cut at the edges.
  ACanvas.DrawText(LTexte, R, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  // Highlighted: drawn again one pixel aside, so that it reads bolder.
  if (AChaud || AEtat.Contient(gdSelected)) {
    TRect R2 = ARect;
    R2.Offset(1, 0);
    ACanvas.DrawText(LTexte, R2, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  }
  LPolice.SetName("Arial");
  LPolice.SetColor(LCouleur);
  LPolice.SetSize(LTaillePolice);
  LPolice.SetStyle(LStyle);
}

int32_t TPeintureGrille::TailleMarqueur(const TRect& ARect, int32_t& ATop)
{
  // Three quarters of the digit's height, odd so that a triangle has a middle column.
  int32_t LTaille = static_cast<int32_t>(std::lround(GetCanvas().TextHeight("0") * 3.0 / 4.0));
  if (LTaille % 2 == 0)
    ++LTaille;
  // With digits 16 high, three quarters give 12, made odd as 13; 13 * 3 / 4 is 9 in whole numbers,
  // so the top is 8 above the bottom of the cell.
  ATop = ARect.Bottom - LTaille * 3 / 4 + 1;
  return LTaille;
}

void TPeintureGrille::DessinerFlecheTri(const TRect& ARect, int32_t ANumeroTri)
{
  // Only the first two sorts have an arrow; this also keeps the index ANumeroTri - 1 at 0 or 1.
  if (ANumeroTri != 1 && ANumeroTri != 2)
    return;
  // Without a list interface the arrow is the ascending one.
  int8_t LSens = 1;
  if (FInterfaceurListe) {
    const TypeSensTri LSensTri = FInterfaceurListe->GetSensTri();
    LSens = LSensTri[static_cast<size_t>(ANumeroTri - 1)];
  }
  int32_t LTop = 0;
  const int32_t s = TailleMarqueur(ARect, LTop);
  const int LDirection = LSens == 1 ? 2 : 3;  // up ascending, down descending
  // The second sort's arrow swaps the two colours and is 2 smaller, and the + 2 keeps it centred.
  // In a title 31 wide with s at 13, the first starts at 9, the second, 11 wide, at 10.
  if (ANumeroTri == 1)
    DessinerFleche(GetCanvas(), ARect.Left + (ARect.Width() - s) / 2, LTop, s, LDirection, clWhite, CouleurTraitsTitre());
  else
    DessinerFleche(GetCanvas(), ARect.Left + (ARect.Width() - s + 2) / 2, LTop, s - 2, LDirection, CouleurTraitsTitre(), clWhite);
}

void TPeintureGrille::DisposerCellulesScindees(const TRect& ARect, TypeInfosCell& AInfo)
{
  if (AInfo.FSplittedCells.empty())
    return;
  // The parts are measured with the canvas font as it stands, so the cell's font must be set
  // before this call. Their placement is written into AInfo.
  TMesureScissionCanvas LMesure(GetCanvas(), MargeTexte());
  TFusionsGrille::DisposerScindees(LMesure, ARect, AInfo);
}

int32_t TPeintureGrille::LargeurContenuCellule(const TypeInfosCell& AInfo)
{
  // The width of one element by its kind, without margins. A kind the switch does not name falls
  // through to the width of a standard control.
  auto LargeurElement = [&](const TElementInfo& AElement) -> int32_t {
    switch (AElement.FKind) {
      case pkEmpty: return 0;
      case pkGlyvo: return TailleStandardDrawControl(static_cast<int32_t>(AElement.FInfoChar.FRatio));
      // Line size 0 gives 18 - 2 = 16 before the zoom, size 1 gives 22 - 2 = 20, and size 2 is
      // held to the same 20 by the limit of 22. Other sizes are brought into 0 to 2.
      case pkShapeGF: return ValeurAuDPIZoomee(std::min(22, 18 + 4 * std::clamp<int32_t>(FTailleLignes, 0, 2)) - 2);
      case pkShapeTxt: return GetCanvas().TextWidth(AElement.FInfoShape.FText);
      case pkPng:
        // The picture is measured once the cell pictures are drawn from their resources.
        return 0;
      case pkDrawCtrl: return AElement.FDrawCtrl ? AElement.FDrawCtrl->GetLargeur() : 0;
    }
    return TailleStandardDrawControl(1);
  };
  int32_t LSomme = LargeurElement(AInfo.FSingleElementInfo);
  // Starts at 1 for the single element, which counts for a gap even when it is empty: with two
  // left elements of 16, the width is 32 plus three gaps and the text margin.
  int32_t LNombre = 1;
  for (const std::vector<TElementInfo>* LListe : {&AInfo.FLeftElementInfos, &AInfo.FCenterElementInfos, &AInfo.FRightElementInfos})
    for (const TElementInfo& LElement : *LListe) {
      LSomme += LargeurElement(LElement);
      ++LNombre;
    }
  // A cell with nothing to measure stays at 0 and does not receive the gaps and the margin.
  if (LSomme > 0)
    LSomme += EcartElements() * LNombre + MargeTexte();
  return LSomme;
}

TRect TPeintureGrille::DrawShapeGlyvoFont(const TRect& ARect, const TypeInfoChar& AGlyphe, const TShapeInfos& AForme,
                                          TListKltDrawState AEtat, TAlignment AAlign, TVerticalAlignment AAlignV)
{
  VN_ESPION_PEINTURE("DrawShapeGlyvoFont");
  if (CanvasSansHandle())
    return Rect(ARect.Left, ARect.Top, ARect.Left, ARect.Bottom);
  const int32_t un = ValeurAuDPIZoomee(1);
  // The default row height is preferred to the cell's, so the shape keeps one size in rows of
  // different heights; one zoomed pixel is left free above and below.
  const int32_t h = (FDefaultRowHeight > 0 ? FDefaultRowHeight : ARect.Height()) - 2 * un;
  // Counts characters, not UTF-8 bytes, and at least one: with h at 22, two glyphs get a box of 44
  // by 22, and an empty glyph text still gets a square.
  const int32_t n = std::max<int32_t>(1, static_cast<int32_t>(Utf8VersUtf32(AGlyphe.FGlyvoString).size()));
  TRect LBoite = AlignerRectDansRect(h * n, h, ARect, AlignH(AAlign), AlignV(AAlignV));
  // Moves a box set at one side inwards by the text margin less one zoomed pixel. A centred box is
  // not moved.
  const int32_t d = MargeTexte() - un;
  if (AAlign == taLeftJustify)
    LBoite.Offset(d, 0);
  else if (AAlign == taRightJustify)
    LBoite.Offset(-d, 0);
  DessinerFormeInfoChar(GetCanvas(), AForme.FShape, LBoite, AGlyphe, AForme.Colors, AForme.FPerimetre, false, true);
  // Both hints cover the same box, and one without a text adds no zone.
  AjouterZoneHintGlyvo(AGlyphe, LBoite);
  AjouterZoneHintForme(AForme, LBoite);
  return LBoite;
}

TRect TPeintureGrille::DrawShapeText(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TypeCharShape AForme,
                                     const TCtrlColors& ACouleurs, TypePerimetre APerimetre, TAlignment AAlign, TVerticalAlignment AAlignV)
{
  VN_ESPION_PEINTURE("DrawShapeText");
  if (CanvasSansHandle())
    return Rect(ARect.Left, ARect.Top, ARect.Left, ARect.Bottom);
  TCanvas& LCanvas = GetCanvas();
  const int32_t un = ValeurAuDPIZoomee(1);
  const int32_t h = (FDefaultRowHeight > 0 ? FDefaultRowHeight : ARect.Height()) - 2 * un;
  // A square unless the shape is free and the text has more than one character. In that case a
  // first call to DessinerForme serves only for its width, and the box is placed with it before
  // the real drawing.
  int32_t w = h;
  if (FormeLibre(AForme) && Utf8VersUtf32(ATexte).size() > 1)
    w = DessinerForme(LCanvas, AForme, Rect(0, 0, h, h), ACouleurs, ATexte, APerimetre, true, true).RectForme.Width();
  TRect LBoite = AlignerRectDansRect(w, h, ARect, AlignH(AAlign), AlignV(AAlignV));
  const int32_t d = MargeTexte() - un;
  if (AAlign == taLeftJustify)
    LBoite.Offset(d, 0);
  else if (AAlign == taRightJustify)
    LBoite.Offset(-d, 0);
  // A text wider than its cell would begin before it once centred or set right: a box at 92 in a
  // cell starting at 100 is moved by 8. The beginning stays visible and the excess goes to the
  // right.
  if (LBoite.Left < ARect.Left)
    LBoite.Offset(ARect.Left - LBoite.Left, 0);
  return DessinerForme(LCanvas, AForme, LBoite, ACouleurs, ATexte, APerimetre, false, true).RectForme;
}

std::string TPeintureGrille::TexteEnHTMLHint(const std::string& ATexte, const TColorsArray& ACouleurs, TFontStyles AStyle)
{
  const std::u32string LCodes = Utf8VersUtf32(ATexte);
  // A text of spaces and control characters gives no hint. An empty one gives none either, because
  // all_of is true when there is nothing to test.
  if (std::all_of(LCodes.begin(), LCodes.end(), [](char32_t c) { return c <= 0x20; }))
    return {};
  const std::string LAttributs = AttributsHint(AStyle, ACouleurs, GetCanvas().Font().GetSize());
  if (EstTexteHTML(ATexte)) {
    int LLargeur = 0;
    // The content is taken out of the text that is already HTML, to be wrapped in the new div.
    // LLargeur is filled here and must be read after this call.
    const std::string LContenu = ExtraireTexteHTML(ATexte, LLargeur, 0);
    return FormaterTexteHTML("<div " + LAttributs + ">" + LContenu + "</div>", LLargeur);
  }
  // Plain text is converted before it enters the div, and goes with a width of 0.
  return FormaterTexteHTML("<div " + LAttributs + ">" + TexteVersHTML(ATexte) + "</div>", 0);
}

std::string TPeintureGrille::HTMLEnHTMLHint(const std::string& AHTML, const TColorsArray& ACouleurs, TFontStyles AStyle, int32_t AParametre)
{
  const std::u32string LCodes = Utf8VersUtf32(AHTML);
  if (std::all_of(LCodes.begin(), LCodes.end(), [](char32_t c) { return c <= 0x20; }))
    return {};
  const std::string LAttributs = AttributsHint(AStyle, ACouleurs, GetCanvas().Font().GetSize());
  // AHTML enters the div as it is, without conversion, so it must already be valid markup.
  // AParametre takes the place the width has in TexteEnHTMLHint.
  return FormaterTexteHTML("<div " + LAttributs + ">" + AHTML + "</div>", AParametre);
}

void TPeintureGrille::TerminerEspionCellule(const TMetaInfosCell& AMeta)
{
  // The cell's score is the number of entries in FProcsPeinture.
  const auto n = static_cast<int32_t>(FProcsPeinture.size());
  const TListCoord LCellule = AMeta.FPositionCell;
  // The panel's bottom rows carry numbers past the grid's rows: they cannot be shown as the worst.
  if (n > FNombrePireCellule && LCellule.X >= 0 && LCellule.X < FColCount && LCellule.Y >= 0 && LCellule.Y < FRowCount) {
    // Recorded before the handle is tested, so a pass that paints nothing counts too. The
    // comparison is strict: among cells with the same count, the first met stays the worst.
    FNombrePireCellule = n;
    FPireCellule = LCellule;
  }
  if (CanvasSansHandle())
    return;
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Brush().SetStyle(bsSolid);
  // Up to 1 entry is green, 2 and 3 are orange, 4 or more red. The fill covers what the cell has
  // just painted, and the count is written over it.
  LCanvas.Brush().SetColor(n <= 1 ? CouleurVerte() : n <= 3 ? CouleurOrange() : CouleurRouge());
  LCanvas.FillRect(AMeta.FCellRect);
  const std::string LTexte = Format(" %d ", {n});
  LCanvas.Font().SetColor(clWhite);
  LCanvas.Brush().SetStyle(bsClear);
  const int32_t LLargeur = LCanvas.TextWidth(LTexte);
  const int32_t LHauteur = LCanvas.TextHeight(LTexte);
  LCanvas.TextOut(AMeta.FCellRect.Right - LLargeur, AMeta.FCellRect.Top + (AMeta.FCellRect.Height() - LHauteur) / 2, LTexte);
  // The text needed a clear brush; it is made solid again for the painting that comes next.
  LCanvas.Brush().SetStyle(bsSolid);
}
