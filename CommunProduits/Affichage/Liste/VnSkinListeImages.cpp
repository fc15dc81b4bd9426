// The cell painters of the grid that show a picture: a PNG, an icon-font glyph, a shape or a
// check box, alone or beside a text, and the title painters (plain titles, short-title
// fallback, titles with a picture in four positions).

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Liste/Grille/DispositionImageTexte.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Systeme/Unicode.h"

// ---- The picture-and-text engine ---------------------------------------------------------------

TVarneListe::TRectsImageTexte TVarneListe::DessinerImageEtTexte(const TRect& ARect, const TVnPngImage* APng, const TypeInfoChar* AGlyphe,
                                                                const TShapeInfos* AForme, TAlignment AAlignImage,
                                                                TVerticalAlignment AAlignVImage, TListKltDrawState AEtat,
                                                                const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle,
                                                                TColor ACouleurPolice, TBrushStyle ABrosse, bool AAvecMarge)
{
  // Common engine of the picture cells. The three flags exclude one another, with the PNG first,
  // then the glyph, then the shape; an empty PNG or an uninitialised glyph counts as absent. With
  // no usable picture the cell becomes a plain text cell and RectImage keeps its default.
  TRectsImageTexte LRes;
  const bool LPng = APng && !APng->Empty();
  const bool LGlyphe = !LPng && AGlyphe && AGlyphe->Initialized();
  const bool LForme = !LPng && !LGlyphe && AForme && AForme->Initialized();
  if (!LPng && !LGlyphe && !LForme) {
    LRes.RectTexte = DrawStdCell(ARect, ATexte, AEtat, AAlignTexte, AStyle, ACouleurPolice, ABrosse, taVerticalCenter, -1);
    return LRes;
  }
  TCanvas& LCanvas = GetCanvas();
  const int32_t m = AAvecMarge ? MargeTexte() : 0;
  const int32_t s = EspacementImage();
  const int32_t un = ValeurAuDPIZoomee(1);
  // Shapes are sized on one standard line, so a tall row does not enlarge them. The cell's own
  // height serves only when no default height is set.
  const int32_t LHauteurLigne = FDefaultRowHeight > 0 ? FDefaultRowHeight : ARect.Height();
  const bool LCapture = CanvasSansHandle();
  // With a clear brush the canvas keeps what is already there, which DrawPicShadeCell and the two
  // cumul painters rely on after painting their own background.
  if (!LCapture && ABrosse != bsClear)
    FillStdCell(ARect, AEtat);
  // The style has to be set before the measurements below, since bold text is wider than plain
  // text.
  LCanvas.Font().SetStyle(AStyle);
  LCanvas.Font().SetColor(CouleurPoliceAdaptee(AEtat, ACouleurPolice));
  LCanvas.Brush().SetStyle(ABrosse);
  const int32_t H = LCanvas.TextHeight("0");
  const int32_t LLargeurTexte = ATexte.empty() ? 0 : LCanvas.TextWidth(ATexte);
  const TRect LRectImage = Rect(ARect.Left, ARect.Top + 1, ARect.Right, ARect.Bottom - 1);
  int32_t w = 0;
  if (LPng) {
    w = APng->Width();
    // A PNG taller than the cell is narrowed in proportion: 64 by 32 in a height of 16 gives 64 *
    // 16 / 32 = 32. The test also ensures a divisor above zero, and the 64-bit product cannot
    // overflow. A smaller PNG keeps its width.
    if (ARect.Height() > 0 && APng->Height() > ARect.Height())
      w = static_cast<int32_t>(static_cast<int64_t>(APng->Width()) * ARect.Height() / APng->Height());
  } else if (LGlyphe)
    w = std::min(H + 2 * s, LRectImage.Height());
  else {
    // The shape gets one line less a zoomed pixel above and below: a line of 20 with un at 1 gives
    // 18. DessinerForme is called here for its measurement, and the real drawing comes later in
    // DessinerImage. Unless FormeLibre accepts the shape, its width is held to that height.
    const int32_t LHauteurForme = LHauteurLigne - 2 * un;
    TRect LBoite = Rect(0, 0, LHauteurForme, LHauteurForme);
    const TypeRectsForme LMesure =
      DessinerForme(LCanvas, AForme->FShape, LBoite, AForme->Colors, AForme->FText, AForme->FPerimetre, true, true);
    w = LMesure.RectForme.Width();
    if (!FormeLibre(AForme->FShape))
      w = std::min(w, LHauteurForme);
  }

  if (LCapture) {
    // Texts and pictures in their screen order: the text first unless the picture is at the
    // left, or centred before a right-aligned text.
    const bool LImageDabord = AAlignImage == taLeftJustify || (AAlignImage == taCenter && AAlignTexte == taRightJustify);
    auto* LExport = dynamic_cast<TCanvasExportCSV*>(&LCanvas);
    const bool LCalcSize = LExport && LExport->GetModeExport() == meCalcSize;
    // Records the room the picture takes and extends the export's rectangle by it. A PNG is drawn
    // on the capture canvas, while a glyph or a shape is replaced by its words: the glyph's hint,
    // or the shape's text and failing that its hint. These words are left out while sizes or cell
    // information are being computed.
    const auto CapturerImage = [&](int32_t X) {
      const int32_t LLargeurImage = LPng ? w + s : LGlyphe ? ARect.Height() + s : w;
      LRes.RectImage = Rect(X, ARect.Top, X + LLargeurImage, ARect.Bottom);
      if (LExport)
        LExport->UpdateRect(LRes.RectImage);
      if (LPng)
        APng->Draw(LCanvas, Rect(X, ARect.Top, X + w, ARect.Top + std::min(ARect.Height(), APng->Height())));
      else if (!LCalcSize) {
        const std::string LTexteImage = LGlyphe ? AGlyphe->HintGlyvoFont : (!AForme->FText.empty() ? AForme->FText : AForme->FHint);
        if (!LTexteImage.empty() && !EstModeCalcInfoCell())
          CapturerTexteAuPoint(X, ARect.Top, LTexteImage, {}, clBlack, clWhite);
      }
    };
    if (LImageDabord) {
      CapturerImage(ARect.Left);
      // The text starts s after the recorded rectangle, which for a PNG already includes one s: a
      // width of 16 with s at 2 gives a right edge of 18 and a text at 20.
      if (!ATexte.empty())
        CapturerTexte(Rect(LRes.RectImage.Right + s, ARect.Top, ARect.Right, ARect.Bottom), LRes.RectTexte, 0, ATexte, AStyle,
                      CouleurPoliceAdaptee(AEtat, ACouleurPolice), clWhite);
    } else {
      if (!ATexte.empty())
        CapturerTexte(ARect, LRes.RectTexte, m, ATexte, AStyle, CouleurPoliceAdaptee(AEtat, ACouleurPolice), clWhite);
      // The text must be captured first here, because its resulting right edge gives the picture's
      // position. Without a text the picture starts at the cell's left edge.
      CapturerImage(ATexte.empty() ? ARect.Left : LRes.RectTexte.Right + s);
    }
    return LRes;
  }

  // Draws whichever picture was chosen and returns the rectangle it occupies. w is captured by
  // reference, so a shape follows the width as reduced further down, not the one measured above.
  const auto DessinerImage = [&](const TRect& AZone, TAlignment AH, TVerticalAlignment AV) -> TRect {
    if (LPng)
      return DessinerImageDansRect(LCanvas, AZone, APng, AlignH(AH), AlignV(AV));
    if (LGlyphe)
      return DrawGlyvoFontType(AZone, *AGlyphe, AEtat, AH, AV, clNone);
    const TRect LBoite =
      AlignerRectDansRect(std::min(w, AZone.Width()), std::min(AZone.Height(), LHauteurLigne - 2 * un), AZone, AlignH(AH), AlignV(AV));
    DessinerForme(LCanvas, AForme->FShape, LBoite, AForme->Colors, AForme->FText, AForme->FPerimetre, false, true);
    return LBoite;
  };

  const int32_t LLargeurCellule = ARect.Width();
  if (ATexte.empty()) {
    // Limiting w to the cell first keeps the side margin from going negative. The margin then
    // shrinks in a narrow cell: a width of 20, a picture of 16 and m at 4 give min(4, 2) = 2 on
    // each side.
    w = std::min(w, LLargeurCellule);
    const int32_t t = std::max(0, std::min(m, (LLargeurCellule - w) / 2));
    LRes.RectImage = DessinerImage(Rect(ARect.Left + t, ARect.Top + 1, ARect.Right - t, ARect.Bottom - 1), AAlignImage, AAlignVImage);
  } else {
    const TDispositionImageTexte LDisposition = DisposerImageEtTexte(ARect, LRectImage, w, LLargeurTexte, m, s, AAlignImage, AAlignTexte);
    // The layout may have changed the picture's width; storing it in w passes it on to
    // DessinerImage for shapes.
    w = LDisposition.LargeurImage;
    LRes.TexteTropLong = LDisposition.TexteTropLong;
    LRes.RectTexte = LDisposition.RectTexte;
    // The fixed background covers the whole cell, so it has to come before the text and the
    // picture, which would otherwise disappear under it.
    if (AEtat.Contient(gdFixed) && !AEtat.Contient(gdNotEditable))
      DrawFixedCell(ARect, "", AEtat, taLeftJustify, {}, clNone, bsSolid, taVerticalCenter);
    DrawStdCell(LRes.RectTexte, ATexte, AEtat, LDisposition.AlignTexte, AStyle, ACouleurPolice, ABrosse, AAlignVImage, 0);
    // The layout has already placed ZoneImage according to AAlignImage, so the picture is simply
    // put at the left of that zone.
    LRes.RectImage = DessinerImage(LDisposition.ZoneImage, taLeftJustify, AAlignVImage);
  }
  // A glyph's hint answers over the picture alone, a shape's over the whole cell, text included.
  // The capture path has returned before this point and registers no zone.
  if (LGlyphe)
    AjouterZoneHintGlyvo(*AGlyphe, LRes.RectImage);
  else if (LForme)
    AjouterZoneHintForme(*AForme, ARect);
  return LRes;
}

TVarneListe::TRectsImageTexte TVarneListe::DrawPicCell(const TRect& ARect, const TVnPngImage* APng, TListKltDrawState AEtat,
                                                       TAlignment AAlignImage, TVerticalAlignment AAlignVImage, const std::string& ATexte,
                                                       TAlignment AAlignTexte, TFontStyles AStyle, TColor ACouleurPolice,
                                                       TBrushStyle ABrosse)
{
  VN_ESPION_PEINTURE("DrawPicCell");
  // A null or empty PNG is accepted: the engine then draws the text alone. DessinerCoche uses this
  // for the state without a check box.
  return DessinerImageEtTexte(ARect, APng, nullptr, nullptr, AAlignImage, AAlignVImage, AEtat, ATexte, AAlignTexte, AStyle, ACouleurPolice,
                              ABrosse, true);
}

TVarneListe::TRectsImageTexte TVarneListe::DrawGlyvoFontCell(const TRect& ARect, const TypeInfoChar& AGlyphe, TListKltDrawState AEtat,
                                                             TAlignment AAlignImage, TVerticalAlignment AAlignVImage,
                                                             const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle,
                                                             TColor ACouleurPolice, TBrushStyle ABrosse)
{
  VN_ESPION_PEINTURE("DrawGlyvoFontCell");
  return DessinerImageEtTexte(ARect, nullptr, &AGlyphe, nullptr, AAlignImage, AAlignVImage, AEtat, ATexte, AAlignTexte, AStyle,
                              ACouleurPolice, ABrosse, true);
}

TVarneListe::TRectsImageTexte TVarneListe::DrawShapeCell(const TRect& ARect, const TShapeInfos& AForme, TListKltDrawState AEtat,
                                                         TAlignment AAlignImage, TVerticalAlignment AAlignVImage, const std::string& ATexte,
                                                         TAlignment AAlignTexte, TFontStyles AStyle, TColor ACouleurPolice,
                                                         TBrushStyle ABrosse)
{
  VN_ESPION_PEINTURE("DrawShapeCell");
  return DessinerImageEtTexte(ARect, nullptr, nullptr, &AForme, AAlignImage, AAlignVImage, AEtat, ATexte, AAlignTexte, AStyle,
                              ACouleurPolice, ABrosse, true);
}

TVarneListe::TRectsImageTexte TVarneListe::DrawPicShadeCell(const TRect& ARect, const TVnPngImage* APng, TAlignment AAlignImage,
                                                            TVerticalAlignment AAlignVImage, TListKltDrawState AEtat,
                                                            const std::string& ATexte, TAlignment AAlignTexte, TFontStyles AStyle,
                                                            int32_t AMarge)
{
  VN_ESPION_PEINTURE("DrawPicShadeCell");
  TRectsImageTexte LRes;
  // Without a picture the shade cell writes the text itself, and AMarge applies to it.
  if (!APng || APng->Empty()) {
    LRes.RectTexte = DrawShadeCell(ARect, ATexte, AEtat, AAlignTexte, AStyle, AMarge);
    return LRes;
  }
  // The shade is painted first with no text, then picture and text go over it with a clear brush.
  // The empty state and the shade's own text colour keep selection colours out of this second
  // step. AMarge reaches only the shade; the engine spaces its content with MargeTexte.
  DrawShadeCell(ARect, "", AEtat, AAlignTexte, AStyle, AMarge);
  return DessinerImageEtTexte(ARect, APng, nullptr, nullptr, AAlignImage, AAlignVImage, {}, ATexte, AAlignTexte, AStyle,
                              FCouleurs.TexteOmbre(), bsClear, true);
}

TVarneListe::TRectsImageTexte TVarneListe::DrawPicCumul(const TRect& ARect, const TVnPngImage* APng, TAlignment AAlignImage,
                                                        TVerticalAlignment AAlignVImage, TListKltDrawState AEtat, const std::string& ATexte,
                                                        int32_t ANiveau, int32_t ANombreNiveaux, TAlignment AAlignTexte)
{
  VN_ESPION_PEINTURE("DrawPicCumul");
  // The level background is drawn with an empty text, so the title is written only once, by the
  // engine, beside the picture. Reversing the two calls would cover the picture.
  DrawStdCumul(ARect, "", AEtat, ANiveau, ANombreNiveaux, taLeftJustify, {fsBold}, 0);
  return DessinerImageEtTexte(ARect, APng, nullptr, nullptr, AAlignImage, AAlignVImage, AEtat, ATexte, AAlignTexte, {fsBold}, clBlack,
                              bsClear, true);
}

TVarneListe::TRectsImageTexte TVarneListe::DrawPicEditableCumul(const TRect& ARect, const TVnPngImage* APng, TAlignment AAlignImage,
                                                                TVerticalAlignment AAlignVImage, TListKltDrawState AEtat,
                                                                const std::string& ATexte, int32_t ANiveau, int32_t ANombreNiveaux,
                                                                TAlignment AAlignTexte, TFontStyles AStyle)
{
  VN_ESPION_PEINTURE("DrawPicEditableCumul");
  // Same two steps as DrawPicCumul, but over the editable background and with the caller's style
  // instead of a fixed bold.
  DrawEditableCumul(ARect, "", AEtat, AAlignTexte, ANiveau, ANombreNiveaux, AStyle);
  return DessinerImageEtTexte(ARect, APng, nullptr, nullptr, AAlignImage, AAlignVImage, AEtat, ATexte, AAlignTexte, AStyle, clBlack,
                              bsClear, true);
}

// ---- Glyphs and shapes --------------------------------------------------------------------------

TRect TVarneListe::DrawGlyvoFontType(const TRect& ARect, const TypeInfoChar& AGlyphe, TListKltDrawState AEtat, TAlignment AAlign,
                                     TVerticalAlignment AAlignV, TColor ACouleurFond)
{
  VN_ESPION_PEINTURE("DrawGlyvoFontType");
  // Nothing can be painted without a handle, so the caller gets a rectangle of zero width at the
  // left edge.
  if (CanvasSansHandle())
    return Rect(ARect.Left, ARect.Top, ARect.Left, ARect.Bottom);
  TypeInfoChar LGlyphe = AGlyphe;
  TListKltDrawState LEtat = AEtat;
  // The glyph's colour is worked out as if the cell were unselected, while the background below
  // still uses the real state. GlypheAdapteAuFond then reconciles the two.
  LEtat.Exclure(gdSelected);
  LGlyphe.FontColor = CouleurPoliceAdaptee(LEtat, AGlyphe.FontColor);
  const TColor LFond = ACouleurFond != clNone ? ACouleurFond : CouleurEtat(AEtat);
  // FRatio, cut to a whole number, is the inset on each side, with one more when the grid has
  // lines. A ratio of 2 with lines gives 3; if DPI scaling leaves it at 3, a line of 24 gives a
  // square of 24 - 6 = 18. An inset larger than the line gives 0.
  int32_t k = static_cast<int32_t>(AGlyphe.FRatio);
  if (FTailleLignes != 0)
    ++k;
  const int32_t LRetrait = ::AdapterAuDPI(k, GetCurrentPPI());
  const int32_t LHauteurLigne = FDefaultRowHeight > 0 ? FDefaultRowHeight : ARect.Height();
  const int32_t LCote = std::max(0, LHauteurLigne - 2 * LRetrait);
  const TRect LBoite = AlignerRectDansRect(LCote, LCote, ARect, AlignH(AAlign), AlignV(AAlignV));
  TRect LRes = LBoite;
  if (LGlyphe.Initialized()) {
    LGlyphe = GlypheAdapteAuFond(LGlyphe, LFond);
    LRes = DessinerInfoChar(GetCanvas(), LBoite, LGlyphe, taLeftJustify, taAlignTop, LFond);
  }
  // A glyph with a background colour of its own hides the selection behind it, so an outline one
  // pixel outside the box shows it instead. A background of clNone or 0 gets no outline.
  if (AEtat.Contient(gdSelected) && AGlyphe.BkgColor != clNone && AGlyphe.BkgColor != 0) {
    TCanvas& LCanvas = GetCanvas();
    LCanvas.Pen().SetColor(CouleurTexteSelection());
    LCanvas.Brush().SetStyle(bsClear);
    LCanvas.Rectangle(Rect(LBoite.Left - 1, LBoite.Top - 1, LBoite.Right + 1, LBoite.Bottom + 1));
  }
  // The hint zone takes the caller's glyph, not the recoloured copy, and the rectangle really
  // drawn, which may differ from the box.
  AjouterZoneHintGlyvo(AGlyphe, LRes);
  return LRes;
}

// ---- Check boxes --------------------------------------------------------------------------------

std::string TVarneListe::ImageCocheSelec(TypeCocheSelec ACoche, bool APetite)
{
  // Returns the resource name of the box, or an empty string when there is none. The names cannot
  // be built from the enumerators: csCocheVerteInactiveAvecCadre, for instance, gives
  // CocheCocheeInactiveAvecCadre. The small variant adds a suffix, as in CocheVerteAvecCadrePetit.
  std::string LNom;
  switch (ACoche) {
    case csPasDeCoche: return {};
    case csCocheVerteAvecCadre: LNom = "CocheVerteAvecCadre"; break;
    case csCocheGriseAvecCadre: LNom = "CocheGriseAvecCadre"; break;
    case csCocheVideAvecCadre: LNom = "CocheVideAvecCadre"; break;
    case csCocheVerteInactiveAvecCadre: LNom = "CocheCocheeInactiveAvecCadre"; break;
    case csCocheGriseInactiveAvecCadre: LNom = "CocheCocheeGriseInactiveAvecCadre"; break;
    // The normal-size resource is named with a lower-case initial.
    case csCocheVideInactiveAvecCadre: return APetite ? "CocheInactiveAvecCadrePetit" : "cocheInactiveAvecCadre";
  }
  return APetite ? LNom + "Petit" : LNom;
}

// The box is centred in the first line of the cell, not in its full height: in a row of 60 with a
// default height of 20, it stays within the top 20. The full ARect is still passed for the
// background.
TRect TVarneListe::DrawStdCoche(const TRect& ARect, TypeCocheSelec ACoche, bool APetite)
{
  VN_ESPION_PEINTURE("DrawStdCoche");
  const int32_t LHauteur = FDefaultRowHeight > 0 ? FDefaultRowHeight : ARect.Height();
  return DessinerCoche(ARect, Rect(ARect.Left, ARect.Top, ARect.Right, std::min(ARect.Bottom, ARect.Top + LHauteur)), ACoche, APetite);
}

// A title has no first line to follow, so the whole rectangle serves both as background and as
// box.
TRect TVarneListe::DrawStdCocheTitle(const TRect& ARect, TypeCocheSelec ACoche)
{
  VN_ESPION_PEINTURE("DrawStdCocheTitle");
  return DessinerCoche(ARect, ARect, ACoche, false);
}

TRect TVarneListe::DessinerCoche(const TRect& ARect, const TRect& ABoite, TypeCocheSelec ACoche, bool APetite)
{
  // In the grid's check column the panel background shows around the box.
  if (FPremiereColonneCoche && ARect.Left < GetColWidths(0) && !CanvasSansHandle()) {
    // Column 0 is recognised by a left edge smaller than its width. The fill has to precede the
    // picture, which is drawn with a clear brush.
    TCanvas& LCanvas = GetCanvas();
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(FCouleurFond);
    LCanvas.FillRect(ARect);
  }
  const std::string LNom = ImageCocheSelec(ACoche, APetite);
  // An empty name never reaches the image cache; the null picture makes DrawPicCell draw a cell
  // without text, and RectImage then keeps its default.
  const TVnPngImage* LImage = LNom.empty() ? nullptr : ImageEnCache(LNom);
  return DrawPicCell(ABoite, LImage, {}, taCenter, taVerticalCenter, "", taLeftJustify, {}, clNone, bsClear).RectImage;
}

// ---- Titles -------------------------------------------------------------------------------------

TRect TVarneListe::DrawTitleExt(const TRect& ARect, const std::string& ATitre, TColor ACouleurCadre, TAlignment AAlign,
                                TVerticalAlignment AAlignV, bool ACouleursPropres, TColor ACouleurPolice, TColor ACouleurFond,
                                TFontStyles AStyle)
{
  VN_ESPION_PEINTURE("DrawTitleExt");
  AppliquerPoliceTitreZoom();
  TCanvas& LCanvas = GetCanvas();
  // A capture ignores the caller's colours and style: the title goes out in bold with the grid's
  // title colours, and no frame is produced.
  if (CanvasSansHandle()) {
    TRect LRes;
    CapturerTexte(ARect, LRes, MargeTexte(), ATitre, {fsBold}, CouleurTexteTitre(), CouleurFondTitre());
    return LRes;
  }
  TRect R = ARect;
  LCanvas.Brush().SetStyle(bsSolid);
  // Without ACouleursPropres the font colour, the background and the style given by the caller
  // have no effect. Only the frame colour counts, and it gives two nested one-pixel borders, the
  // second from the palette, around the title background.
  if (!ACouleursPropres) {
    if (ACouleurCadre != clNone) {
      LCanvas.Pen().SetColor(ACouleurCadre);
      LCanvas.Brush().SetColor(ACouleurCadre);
      LCanvas.Rectangle(R);
      R.Inflate(-1, -1);
      LCanvas.Brush().SetColor(Palette()[20]);
      LCanvas.FillRect(R);
      R.Inflate(-1, -1);
    }
    LCanvas.Brush().SetColor(CouleurFondTitre());
    LCanvas.FillRect(R);
    // The background is already painted at this point, which lets DessinerTitreImage call with an
    // empty title just to fill the cell.
    if (ATitre.empty())
      return Rect(R.Left, R.Top, R.Left, R.Bottom);
    LCanvas.Font().SetColor(CouleurTexteTitre());
    LCanvas.Brush().SetStyle(bsClear);
    return DessinerTexteCellule(R, ATitre, {gdFixed}, -1, AAlign, AAlignV, {fsBold}, 0);
  }
  LCanvas.Brush().SetColor(ACouleurFond == clNone ? CouleurFondTitre() : ACouleurFond);
  LCanvas.FillRect(R);
  if (ACouleurCadre != clNone) {
    // Here the frame lies inside the background, two pixels in, and the text area two more. A cell
    // of 100 by 20 gets a frame of 96 by 16 and leaves 92 by 12 for the text.
    R.Inflate(-2, -2);
    LCanvas.Pen().SetColor(ACouleurCadre);
    LCanvas.Brush().SetStyle(bsClear);
    LCanvas.Rectangle(R);
    R.Inflate(-2, -2);
  }
  if (ATitre.empty())
    return Rect(R.Left, R.Top, R.Left, R.Bottom);
  LCanvas.Font().SetColor(ACouleurPolice == clNone ? CouleurTexteTitre() : ACouleurPolice);
  LCanvas.Brush().SetStyle(bsClear);
  return DessinerTexteCellule(R, ATitre, {gdFixed}, -1, AAlign, AAlignV, AStyle, 0);
}

// Chooses between the two titles, then paints the choice centred. An empty short title skips the
// measuring and keeps the long one.
TRect TVarneListe::DrawTitle(const TRect& ARect, const std::string& ATitreLong, const std::string& ATitreCourt, bool ACouleursPropres,
                             TColor ACouleurCadre, TColor ACouleurPolice, TColor ACouleurFond, TFontStyles AStyle)
{
  VN_ESPION_PEINTURE("DrawTitle");
  std::string LTitre = ATitreLong;
  if (!ATitreCourt.empty()) {
    AppliquerPoliceTitreZoom();
    TCanvas& LCanvas = GetCanvas();
    // The measurement is made in bold, the style DrawTitleExt uses for the grid's own title
    // colours. There is no word break, so a long title counts at its full width.
    LCanvas.Font().SetStyle({fsBold});
    TRect LMesure = Rect(0, 0, 0, 0);
    LCanvas.DrawText(ATitreLong, LMesure, DT_CALCRECT);
    const bool LMesureTailles = EstModeCalcSize();
    // While sizes are computed the short title is used, so that a long one does not widen the
    // column. The long title stays only if the user cannot resize columns, and so could not widen
    // one to read it.
    const bool LGarderLong = LMesureTailles && !FOptions.Contient(goColSizing) && !ATitreLong.empty();
    // When painting, either dimension is enough to switch: a long title 120 wide in a column of
    // 100 gives way to the short one.
    if (!LGarderLong && (LMesureTailles || LMesure.Height() > ARect.Height() || LMesure.Width() > ARect.Width()))
      LTitre = ATitreCourt;
  }
  return DrawTitleExt(ARect, LTitre, ACouleurCadre, taCenter, taVerticalCenter, ACouleursPropres, ACouleurPolice, ACouleurFond, AStyle);
}

// Title engine for the three kinds of picture. It fills the cell, picks a title that fits, then
// places picture and text; the picture stands alone when there is no title or no room for one.
// TexteTropLong tells that the first title did not fit, TexteCoupe that the one finally kept does
// not fit on one line either.
TVarneListe::TRectsImageTexte TVarneListe::DessinerTitreImage(const TRect& ARect, const TVnPngImage* APng, const TypeInfoChar* AGlyphe,
                                                              const TShapeInfos* AForme, TPicTextPosition APosition,
                                                              const std::string& ATitreLong, const std::string& ATitreCourt)
{
  TRectsImageTexte LRes;
  // An empty title paints the background of the whole cell, including the gaps that picture and
  // text leave between them.
  DrawTitleExt(ARect, "", clNone, taLeftJustify, taVerticalCenter, false, clNone, clNone, {});
  std::string LTitre = !ATitreLong.empty() ? ATitreLong : ATitreCourt;
  const int32_t g = EcartElements();
  const bool LPng = APng && !APng->Empty();
  const bool LGlyphe = !LPng && AGlyphe && AGlyphe->Initialized();
  const bool LForme = !LPng && !LGlyphe && AForme && AForme->Initialized();
  AppliquerPoliceTitreZoom();
  TCanvas& LCanvas = GetCanvas();
  // DrawTitleExt has just used the same canvas, so font and style are set again before measuring.
  // Bold matches the way the title is painted below.
  LCanvas.Font().SetStyle({fsBold});
  const int32_t H = LCanvas.TextHeight("0");
  // An empty title still has the height of one line, because glyphs and shapes take their square
  // from the title's height.
  TSize LTaille = LTitre.empty() ? TSize{0, H} : LCanvas.TextExtent(LTitre);
  // A PNG is limited to the cell, while a glyph or a shape reserves a square as high as the title.
  // This is only the room reserved; DessinerImage finds the real rectangle.
  const auto Boite = [&](int32_t AHauteurTitre) -> TSize {
    if (LPng)
      return TSize{std::min(APng->Width(), ARect.Width()), std::min(APng->Height(), ARect.Height())};
    return TSize{AHauteurTitre, AHauteurTitre};
  };
  TSize LBoite = Boite(LTaille.cy);
  int32_t pw = (LPng || LGlyphe || LForme) ? LBoite.cx : 0;

  // Draws the picture in AZone and returns the rectangle used, from which the title's area is then
  // cut. With no picture it returns a zero width at the left edge, so the title gets all the room.
  const auto DessinerImage = [&](const TRect& AZone, TAlignment AH) -> TRect {
    if (LPng)
      return DessinerImageDansRect(LCanvas, AZone, APng, AlignH(AH), 2);
    if (LGlyphe)
      return DrawGlyvoFontType(AZone, *AGlyphe, {}, AH, taVerticalCenter, clNone);
    if (LForme) {
      const int32_t un = ValeurAuDPIZoomee(1);
      int32_t h = std::min(AZone.Height(), (FDefaultRowHeight > 0 ? FDefaultRowHeight : AZone.Height()) - 2 * un);
      int32_t w = DessinerForme(LCanvas, AForme->FShape, Rect(0, 0, h, h), AForme->Colors, AForme->FText, AForme->FPerimetre, true, true)
                    .RectForme.Width();
      if (!FormeLibre(AForme->FShape))
        w = std::min(w, h);
      const TRect LR = AlignerRectDansRect(w, h, AZone, AlignH(AH), 2);
      // Without a handle the shape is not painted, but its rectangle is still returned so that the
      // title lands in the right place.
      if (!CanvasSansHandle())
        DessinerForme(LCanvas, AForme->FShape, LR, AForme->Colors, AForme->FText, AForme->FPerimetre, false, true);
      return LR;
    }
    return Rect(AZone.Left, AZone.Top, AZone.Left, AZone.Bottom);
  };

  bool LImageSeule = LTitre.empty();
  if (!LImageSeule && !CanvasSansHandle()) {
    // The title needs its own width, the gap and the picture: 80 + 4 + 20 = 104 does not fit in
    // 100. The short title then replaces it, but only if both exist, and the test is repeated with
    // the new width.
    LRes.TexteTropLong = ARect.Width() < LTaille.cx + g + pw;
    if (LRes.TexteTropLong && !ATitreLong.empty() && !ATitreCourt.empty()) {
      LTitre = ATitreCourt;
      LTaille = LCanvas.TextExtent(LTitre);
    }
    LRes.TexteCoupe = ARect.Width() < LTaille.cx + g + pw;
    if (LRes.TexteCoupe) {
      // With more than two lines of height the title may wrap, so its size is measured again
      // within the width beside the picture. The centred positions below then use the wrapped
      // width. The height is held to the cell.
      if (ARect.Height() > 2 * LTaille.cy && LTaille.cy < ARect.Width() - pw - g) {
        TRect LCalc = Rect(0, 0, ARect.Width() - g - pw, 0);
        LCanvas.DrawText(LTitre, LCalc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_WORD_ELLIPSIS);
        LTaille = TSize{LCalc.Width(), std::min(LCalc.Height(), ARect.Height())};
      }
      // The limit is twice the text height: with a width of 60, a gap of 4 and a picture of 30,
      // the 26 left are below 2 * 15 and the title is dropped. RectTexte becomes a zero-width
      // strip on the side where the text would have stood.
      if (ARect.Width() - g - pw < 2 * H) {
        // Too narrow for the title beside its picture: the picture alone, centred.
        const bool LADroite = APosition == ptpLeftPicCenterTxt || APosition == ptpCenterPicRightTxt;
        LRes.RectTexte =
          LADroite ? Rect(ARect.Right, ARect.Top, ARect.Right, ARect.Bottom) : Rect(ARect.Left, ARect.Top, ARect.Left, ARect.Bottom);
        LRes.RectImage = DessinerImage(Rect(ARect.Left + g, ARect.Top, ARect.Right - g, ARect.Bottom), taCenter);
        if (!LPng && LGlyphe)
          AjouterZoneHintGlyvo(*AGlyphe, LRes.RectImage);
        return LRes;
      }
    }
  }
  if (LImageSeule) {
    const TRect LZone = Rect(ARect.Left + g, ARect.Top, ARect.Right - g, ARect.Bottom);
    // With no title, the two positions that put the picture at an edge still do so, and both
    // centred ones put it in the middle.
    const TAlignment LAlign = APosition == ptpLeftPicCenterTxt ? taLeftJustify
      : APosition == ptpRightPicCenterTxt                      ? taRightJustify
                                                               : taCenter;
    LRes.RectImage = DessinerImage(LZone, LAlign);
    LRes.RectTexte = Rect(ARect.Left, ARect.Top, ARect.Left, ARect.Bottom);
  } else {
    const int32_t tw = LTaille.cx;
    switch (APosition) {
      case ptpLeftPicCenterTxt:
        // The picture comes first because its real right edge sets the title's area. DrawTitle
        // fills that area again, so it must not overlap the picture.
        LRes.RectImage = DessinerImage(Rect(ARect.Left + g, ARect.Top, ARect.Right, ARect.Bottom), taLeftJustify);
        LRes.RectTexte = Rect(LRes.RectImage.Right, ARect.Top, ARect.Right, ARect.Bottom);
        // The short title is passed empty because the choice is already made; DrawTitle would
        // otherwise measure and choose again.
        DrawTitle(LRes.RectTexte, LTitre, "", false, clNone, clNone, clNone, {fsBold});
        break;
      case ptpRightPicCenterTxt:
        LRes.RectImage = DessinerImage(Rect(ARect.Left, ARect.Top, ARect.Right - g, ARect.Bottom), taRightJustify);
        LRes.RectTexte = Rect(ARect.Left, ARect.Top, LRes.RectImage.Left, ARect.Bottom);
        DrawTitle(LRes.RectTexte, LTitre, "", false, clNone, clNone, clNone, {fsBold});
        break;
      case ptpCenterPicLeftTxt: {
        // Title, gap and picture are centred as a group. In a width of 200, a title of 100, a gap
        // of 4 and a picture of 16 make 120, so the group starts at 40 and the picture at 144. The
        // minimum keeps the picture one gap from the right edge.
        const int32_t x = std::min(ARect.Right - g - pw, ARect.Left + (ARect.Width() - (tw + g + pw)) / 2 + tw + g);
        // No width would be left for the title, so the position with the picture at the right edge
        // takes over. That case never calls back, so the recursion ends there.
        if (x - g - ARect.Left < 0)
          return DessinerTitreImage(ARect, APng, AGlyphe, nullptr, ptpRightPicCenterTxt, LTitre, "");
        LRes.RectImage = DessinerImage(Rect(x, ARect.Top, ARect.Right, ARect.Bottom), taLeftJustify);
        LRes.RectTexte = Rect(ARect.Left, ARect.Top, x - g, ARect.Bottom);
        // DrawTitleExt is called directly because DrawTitle can only centre, and the text has to
        // lean against the picture.
        DrawTitleExt(LRes.RectTexte, LTitre, clNone, taRightJustify, taVerticalCenter, false, clNone, clNone, {fsBold});
        break;
      }
      case ptpCenterPicRightTxt: {
        // Same centred group with the picture first: 200 - 120 leaves 40 on the left, so a picture
        // of 16 ends at 56 and the text starts at 60.
        const int32_t x = ARect.Left + (ARect.Width() - (tw + g + pw)) / 2;
        // The division rounds towards zero, so a group one pixel too wide still starts at the left
        // edge. From two pixels on, the left-edge position takes over, and it does not recurse.
        if (x < ARect.Left)
          return DessinerTitreImage(ARect, APng, AGlyphe, nullptr, ptpLeftPicCenterTxt, LTitre, "");
        LRes.RectImage = DessinerImage(Rect(x, ARect.Top, ARect.Right, ARect.Bottom), taLeftJustify);
        LRes.RectTexte = Rect(LRes.RectImage.Right + g, ARect.Top, ARect.Right, ARect.Bottom);
        DrawTitleExt(LRes.RectTexte, LTitre, clNone, taLeftJustify, taVerticalCenter, false, clNone, clNone, {fsBold});
        break;
      }
    }
  }
  if (!LPng && LGlyphe)
    AjouterZoneHintGlyvo(*AGlyphe, LRes.RectImage);
  return LRes;
}

TVarneListe::TRectsImageTexte TVarneListe::DrawPicTitle(const TRect& ARect, const TVnPngImage* APng, TPicTextPosition APosition,
                                                        const std::string& ATitreLong, const std::string& ATitreCourt)
{
  VN_ESPION_PEINTURE("DrawPicTitle");
  return DessinerTitreImage(ARect, APng, nullptr, nullptr, APosition, ATitreLong, ATitreCourt);
}

// Works on a copy, so the caller's glyph is unchanged. An overlay without a colour takes
// fcBaseColor, and a glyph without one takes the title's text colour.
TVarneListe::TRectsImageTexte TVarneListe::DrawGlyvoFontTitle(const TRect& ARect, const TypeInfoChar& AGlyphe, TPicTextPosition APosition,
                                                              const std::string& ATitreLong, const std::string& ATitreCourt)
{
  VN_ESPION_PEINTURE("DrawGlyvoFontTitle");
  TypeInfoChar LGlyphe = AGlyphe;
  if (!SuperpositionColoree(LGlyphe.InfoSuperposition))
    LGlyphe.InfoSuperposition.SuperposClr = fcBaseColor;
  if (LGlyphe.FontColor == clNone)
    LGlyphe.FontColor = CouleurTexteTitre();
  return DessinerTitreImage(ARect, nullptr, &LGlyphe, nullptr, APosition, ATitreLong, ATitreCourt);
}

// Only a missing font colour is replaced by the title's, in a copy; a colour chosen by the caller
// is kept.
TVarneListe::TRectsImageTexte TVarneListe::DrawShapeTitle(const TRect& ARect, const TShapeInfos& AForme, TPicTextPosition APosition,
                                                          const std::string& ATitreLong, const std::string& ATitreCourt)
{
  VN_ESPION_PEINTURE("DrawShapeTitle");
  TShapeInfos LForme = AForme;
  if (LForme.Colors.FFontColor == clNone)
    LForme.Colors.FFontColor = CouleurTexteTitre();
  return DessinerTitreImage(ARect, nullptr, nullptr, &LForme, APosition, ATitreLong, ATitreCourt);
}
