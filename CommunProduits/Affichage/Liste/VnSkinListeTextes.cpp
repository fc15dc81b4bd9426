// The cell painters of the grid that paint backgrounds and texts: plain, fixed, editable,
// shaded, deactivated, total and grouping cells, and the text engine they all end in. On a
// canvas without a device (the capture canvas of measures and exports) each records its text
// with the colours it would have used and paints nothing.

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// The state is received by value, so these two helpers give a changed copy and leave the caller's
// state as it was.
TListKltDrawState Sans(TListKltDrawState AEtat, TKltDrawState AElement) { return AEtat.Exclure(AElement); }
TListKltDrawState Avec(TListKltDrawState AEtat, TKltDrawState AElement) { return AEtat.Inclure(AElement); }

// The bits add up: 2 only forbids the ellipsis, 3 also forces a single line. Most painters here
// pass 2, and DessinerTexteCellule adds 1 itself when the cell is too low for two lines.
TypeOptionsDessinTexte OptionsDeFlags(uint32_t AFlags)
{
  TypeOptionsDessinTexte LOptions;
  if (AFlags & 1)
    LOptions.Inclure(odtUneLigne);
  if (AFlags & 2)
    LOptions.Inclure(odtSansEllipse);
  if (AFlags & 4)
    LOptions.Inclure(odtHalo);
  if (AFlags & 8)
    LOptions.Inclure(odtPrefixe);
  return LOptions;
}

// Also takes the non-breaking space (0xA0) and the delete character (0x7F), so a cell holding
// nothing else counts as blank.
bool EstBlancOuControle(char32_t c) { return c <= 0x20 || c == 0x7F || c == 0xA0; }

// The light blue behind the characters that a search word found.
constexpr TColor CouleurSurlignage = 0xE6D8AD;

// The text folded as the search words are (upper case, no accents), code point by code point,
// with the position in the shown text of each folded code point: the highlighted characters are
// always those the user sees, also when a letter is written with a combining accent.
struct TTexteReplie
{
  // The two sequences have the same length and are filled together; the origins never decrease,
  // which lets a range of folded characters be turned back into a range of shown ones.
  std::u32string Texte;
  std::vector<size_t> Origines;
};

// A character that folds into two code points gives two entries with the same origin; one that
// folds into nothing gives no entry and leaves a gap in the origins.
TTexteReplie Replier(const std::u32string& ATexte)
{
  TTexteReplie LRes;
  for (size_t i = 0; i < ATexte.size(); ++i)
    for (char32_t c : ReplierCaractereRecherche(ATexte[i], false, false)) {
      LRes.Texte.push_back(c);
      LRes.Origines.push_back(i);
    }
  return LRes;
}
}  // namespace

// ---- Lengths, hint zones, small colour rules --------------------------------------------------

int32_t TVarneListe::HauteurAvecMarges(int32_t AHauteur)
{
  // The zoomed font has to be in the canvas before the line is measured, or the height would be
  // that of whatever font was there.
  AppliquerPoliceZoom();
  const int32_t LLigne = GetCanvas().TextHeight("0");
  // Below two lines a single margin is added, from two lines on one above and one below. With a
  // line of 16 and a margin of 4, a height of 31 becomes 35 and 32 becomes 40.
  return AHauteur < 2 * LLigne ? AHauteur + MargeTexte() : AHauteur + 2 * MargeTexte();
}

TColor TVarneListe::CouleurCadreSelection() const
{
  if (Focused())
    return CouleurFocus();
  // An editor or a button of the list holds the focus: the list is still the one being used.
  if (TCustomForm* LFiche = ParentForm())
    for (const TControl* c = LFiche->GetActiveControl(); c; c = c->GetParent())
      if (c == this || (FPanneau && c == static_cast<const TControl*>(FPanneau)))
        return CouleurFocus();
  // Also the result when there is no form or the form has no active control.
  return PaletteGris[5];
}
// ---- Capture ------------------------------------------------------------------------------------

// ---- Backgrounds and texts ----------------------------------------------------------------------

TRect TVarneListe::DrawStdCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign,
                               TFontStyles AStyle, TColor ACouleurPolice, TBrushStyle ABrosse, TVerticalAlignment AAlignV, int32_t AMarge)
{
  VN_ESPION_PEINTURE("DrawStdCell");
  // Fixed cells leave here without AMarge: DrawFixedCell takes the standard margin whatever the
  // caller asked for.
  if (AEtat.Contient(gdFixed))
    return DrawFixedCell(ARect, ATexte, AEtat, AAlign, AStyle, ACouleurPolice, ABrosse, AAlignV);
  // A margin of -1 asks for the standard one; another value is scaled to the current resolution
  // and zoom.
  const int32_t LMarge = AMarge == -1 ? MargeTexte() : ValeurAuDPIZoomee(AMarge);
  if (CanvasSansHandle()) {
    TRect LRes;
    // The background is asked for without gdSelected, so the selection's background does not end
    // up in the captured text.
    CapturerTexte(ARect, LRes, LMarge, ATexte, AStyle, CouleurPoliceAdaptee(AEtat, ACouleurPolice), CouleurEtat(Sans(AEtat, gdSelected)));
    return LRes;
  }
  TCanvas& LCanvas = GetCanvas();
  // With a clear brush nothing is filled, and what was painted in the cell before stays visible
  // behind the text.
  if (ABrosse == bsClear)
    LCanvas.Brush().SetStyle(bsClear);
  else {
    LCanvas.Brush().SetStyle(ABrosse);
    LCanvas.Brush().SetColor(CouleurEtat(AEtat));
    LCanvas.FillRect(ARect);
  }
  LCanvas.Font().SetColor(CouleurPoliceAdaptee(AEtat, ACouleurPolice));
  return DessinerTexteCellule(ARect, ATexte, AEtat, LMarge, AAlign, AAlignV, AStyle, 2);
}

TRect TVarneListe::DrawFixedCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign,
                                 TFontStyles AStyle, TColor ACouleurPolice, TBrushStyle ABrosse, TVerticalAlignment AAlignV)
{
  VN_ESPION_PEINTURE("DrawFixedCell");
  const int32_t LMarge = MargeTexte();
  if (CanvasSansHandle()) {
    TRect LRes;
    CapturerTexte(ARect, LRes, LMarge, ATexte, AStyle, CouleurPoliceAdaptee(AEtat, ACouleurPolice),
                  CouleurEtat(Avec(Sans(AEtat, gdSelected), gdNotEditable)));
    return LRes;
  }
  TCanvas& LCanvas = GetCanvas();
  // The ground is computed as that of a cell that cannot be edited, even when this one can; in an
  // editable cell it then serves as the colour of the bands.
  const TColor LFond = CouleurEtat(Avec(AEtat, gdNotEditable));
  LCanvas.Font().SetColor(CouleurPoliceAdaptee(AEtat, ACouleurPolice));
  if (ABrosse == bsClear)
    LCanvas.Brush().SetStyle(bsClear);
  else {
    LCanvas.Brush().SetStyle(ABrosse);
    LCanvas.Brush().SetColor(LFond);
    LCanvas.FillRect(ARect);
  }
  // An editable title gets its own look, which paints over the fill made above and centres the
  // text vertically whatever AAlignV says. A clear brush rules it out, because that look always
  // fills.
  if (!AEtat.Contient(gdNotEditable) && ABrosse != bsClear)
    return DessinerCelluleEditable(ARect, ATexte, AEtat, LFond, AAlign, ACouleurPolice, AStyle);
  return DessinerTexteCellule(ARect, ATexte, AEtat, LMarge, AAlign, AAlignV, AStyle, 2);
}

// Shows an input field: the entry colour in the middle, and above and below it a band in the
// colour given by the caller. A selected cell is filled with the selection's colour and has no
// bands.
TRect TVarneListe::DessinerCelluleEditable(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TColor ACouleurBande,
                                           TAlignment AAlign, TColor ACouleurPolice, TFontStyles AStyle)
{
  const int32_t LMarge = MargeTexte();
  if (CanvasSansHandle()) {
    TRect LRes;
    CapturerTexte(ARect, LRes, LMarge, ATexte, AStyle, CouleurPoliceAdaptee(AEtat, ACouleurPolice), ACouleurBande);
    return LRes;
  }
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Brush().SetStyle(bsSolid);
  if (AEtat.Contient(gdSelected)) {
    LCanvas.Brush().SetColor(CouleurEtat({gdSelected}));
    LCanvas.FillRect(ARect);
  } else {
    LCanvas.Brush().SetColor(CouleurFondSaisie());
    LCanvas.FillRect(ARect);
    LCanvas.Brush().SetColor(ACouleurBande);
    // In a cell from 0 to 20 with a margin of 3, the bands cover 0 to 3 and 17 to 20. The min and
    // max here keep them inside a cell that is lower than the margin.
    LCanvas.FillRect(Rect(ARect.Left, ARect.Top, ARect.Right, std::min(ARect.Bottom, ARect.Top + LMarge)));
    LCanvas.FillRect(Rect(ARect.Left, std::max(ARect.Top, ARect.Bottom - LMarge), ARect.Right, ARect.Bottom));
  }
  // An empty text gives a rectangle of no width at the cell's left edge, so the caller still gets
  // a position and a height.
  if (ATexte.empty())
    return Rect(ARect.Left, ARect.Top, ARect.Left, ARect.Bottom);
  LCanvas.Font().SetColor(CouleurPoliceAdaptee(AEtat, ACouleurPolice));
  // The brush is cleared so that the text lets the field and its bands show through.
  LCanvas.Brush().SetStyle(bsClear);
  return DessinerTexteCellule(ARect, ATexte, AEtat, LMarge, AAlign, taVerticalCenter, AStyle, 2);
}

TRect TVarneListe::DrawShadeCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign,
                                 TFontStyles AStyle, int32_t AMarge)
{
  VN_ESPION_PEINTURE("DrawShadeCell");
  const int32_t LMarge = AMarge == -1 ? MargeTexte() : ValeurAuDPIZoomee(AMarge);
  TCanvas& LCanvas = GetCanvas();
  if (CanvasSansHandle()) {
    TRect LRes;
    CapturerTexte(ARect, LRes, LMarge, ATexte, AStyle, LCanvas.Font().GetColor(), LCanvas.Brush().GetColor());
    return LRes;
  }
  // Selection shows in a shaded cell only if the grid selects cells (goCellSelect); otherwise the
  // shade is painted even when the state says selected.
  if (FOptions.Contient(goCellSelect) && AEtat.Contient(gdSelected))
    FillStdCell(ARect, AEtat);
  else {
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(FCouleurs.FondOmbre());
    LCanvas.FillRect(ARect);
    LCanvas.Font().SetColor(FCouleurs.TexteOmbre());
  }
  return DessinerTexteCellule(ARect, ATexte, AEtat, LMarge, AAlign, taVerticalCenter, AStyle, 2);
}

// ---- Totals and grouping rows -------------------------------------------------------------------

TRect TVarneListe::DrawTotalCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign,
                                 TypeTotalStyle AStyleTotal, TFontStyles AStyle, TColor ACouleurPolice, TVerticalAlignment AAlignV)
{
  VN_ESPION_PEINTURE("DrawTotalCell");
  const int32_t LMarge = MargeTexte();
  TColor LFond, LTexte;
  CouleursTotal(AEtat, AStyleTotal, LFond, LTexte);
  // The caller's colour replaces that of the text alone; the background stays the one of the
  // total's style. clNone keeps both.
  if (ACouleurPolice != clNone)
    LTexte = ACouleurPolice;
  if (CanvasSansHandle()) {
    TRect LRes;
    CapturerTexte(ARect, LRes, LMarge, ATexte, AStyle, LTexte, LFond);
    return LRes;
  }
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(LFond);
  LCanvas.FillRect(ARect);
  LCanvas.Font().SetColor(LTexte);
  return DessinerTexteCellule(ARect, ATexte, AEtat, LMarge, AAlign, AAlignV, AStyle, 2);
}

// The total's background only colours the bands here. Its text colour is not used: without a
// colour from the caller, the font follows the cell's state.
TRect TVarneListe::DrawEditableTotalCell(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign,
                                         TypeTotalStyle AStyleTotal, TFontStyles AStyle, TColor ACouleurPolice)
{
  VN_ESPION_PEINTURE("DrawEditableTotalCell");
  TColor LFond, LTexte;
  CouleursTotal(AEtat, AStyleTotal, LFond, LTexte);
  const TColor LPolice = ACouleurPolice == clNone ? CouleurPoliceAdaptee(AEtat, clNone) : ACouleurPolice;
  return DessinerCelluleEditable(ARect, ATexte, AEtat, LFond, AAlign, LPolice, AStyle);
}

TColor TVarneListe::CouleurFondCumul(TListKltDrawState AEtat, int32_t ANiveau, int32_t ANombreNiveaux) const
{
  if (AEtat.Contient(gdSelected))
    return CouleurCadreSelection();
  // -1 stands for the grid's own number of levels. With 3 levels, 0 to 2 get a level colour and 3
  // falls back to the ground of a cell that cannot be edited; with 0 levels that limit is not
  // applied.
  if (ANombreNiveaux == -1)
    ANombreNiveaux = FNombreNiveaux;
  if (ANombreNiveaux > 0 && ANiveau >= ANombreNiveaux)
    return CouleurEtat(Avec(AEtat, gdNotEditable));
  return FCouleurs.CouleurNiveauCumul(ANiveau, ANombreNiveaux);
}

TColor TVarneListe::CouleurTexteCumul(TListKltDrawState AEtat, int32_t ANiveau, int32_t ANombreNiveaux) const
{
  if (AEtat.Contient(gdSelected))
    return CouleurTexteSelection();
  // The text colour is derived from the background, so both functions must be given the same
  // state, level and count for the text to stay readable.
  return CouleurTexteContrastee(CouleurFondCumul(AEtat, ANiveau, ANombreNiveaux));
}

TRect TVarneListe::DrawStdCumul(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, int32_t ANiveau,
                                int32_t ANombreNiveaux, TAlignment AAlign, TFontStyles AStyle, TColor ACouleurPolice)
{
  VN_ESPION_PEINTURE("DrawStdCumul");
  if (CanvasSansHandle()) {
    TRect LRes;
    // Both recorded colours are taken from the state without the selection, so they still belong
    // together.
    const TListKltDrawState LEtat = Sans(AEtat, gdSelected);
    CapturerTexte(ARect, LRes, 0, ATexte, AStyle, CouleurTexteCumul(LEtat, ANiveau, ANombreNiveaux),
                  CouleurFondCumul(LEtat, ANiveau, ANombreNiveaux));
    return LRes;
  }
  TCanvas& LCanvas = GetCanvas();
  const TColor LFond = CouleurFondCumul(AEtat, ANiveau, ANombreNiveaux);
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(LFond);
  LCanvas.FillRect(ARect);
  // A colour of 0 stands for "the level's own": black cannot be forced here.
  LCanvas.Font().SetColor(ACouleurPolice == 0 ? CouleurTexteCumul(AEtat, ANiveau, ANombreNiveaux) : ACouleurPolice);
  LCanvas.Font().SetStyle(AStyle);
  if (ATexte.empty())
    return Rect(ARect.Left, ARect.Top, ARect.Left, ARect.Bottom);
  LCanvas.Brush().SetStyle(bsClear);
  // Flags 3 ask for one line without ellipsis, whereas the other cells pass 2 and let the engine
  // decide from the height.
  const TRect LRes = DessinerTexteCellule(ARect, ATexte, {}, MargeTexte(), AAlign, taVerticalCenter, AStyle, 3);
  // The engine may have changed the brush's colour while highlighting; the level's colour is put
  // back for what is painted next.
  LCanvas.Brush().SetColor(LFond);
  return LRes;
}

// The level shows only in the bands of the field, or behind the text when the cell is captured.
TRect TVarneListe::DrawEditableCumul(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TAlignment AAlign,
                                     int32_t ANiveau, int32_t ANombreNiveaux, TFontStyles AStyle)
{
  VN_ESPION_PEINTURE("DrawEditableCumul");
  return DessinerCelluleEditable(ARect, ATexte, AEtat, CouleurFondCumul(AEtat, ANiveau, ANombreNiveaux), AAlign,
                                 CouleurPoliceAdaptee(AEtat, clBlack), AStyle);
}

// ---- The text engine ----------------------------------------------------------------------------

TRect TVarneListe::DessinerTexteCellule(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, int32_t AMarge,
                                        TAlignment AAlign, TVerticalAlignment AAlignV, TFontStyles AStyle, uint32_t AFlags)
{
  // All painters of this group end here with their background already painted. The steps depend on
  // each other: margins first, then the choice between one line and several, then the vertical
  // position, and last the way of drawing, which differs when searched words must be highlighted.
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Font().SetStyle(AStyle);
  const std::u32string LCodes = Utf8VersUtf32(ATexte);
  // An empty or blank text draws nothing and returns a rectangle of zeros, not a place in the
  // cell.
  if (std::all_of(LCodes.begin(), LCodes.end(), EstBlancOuControle))
    return TRect{};
  // Highlighting belongs to the screen: while an export canvas is set, the text is drawn without
  // it.
  const bool LSurlignage = !FMotsRecherche.empty() && FCanvasExport == nullptr;
  const int32_t H = LCanvas.TextHeight("0");
  const int32_t m = MargeTexte();
  TRect R = ARect;
  // The vertical margin is taken only if a full line still fits. With a line of 16 and m at 5, m /
  // 2 is 2 and the cell needs a height of 20; a lower one keeps its full height and is centred.
  if (R.Height() >= H + 2 * (m / 2)) {
    R.Top += m / 2;
    R.Bottom -= m / 2;
  } else
    AAlignV = taVerticalCenter;
  // AMarge sets the left indent of left-aligned text only. The other alignments use the standard
  // margin on both sides, or none if AMarge is -1.
  if (AAlign == taLeftJustify) {
    R.Left += AMarge;
    R.Right -= m;
  } else if (AMarge != -1) {
    R.Left += m;
    R.Right -= m;
  }
  // Measured after the margins: with a line of 16, a remaining height of 31 gives one line and 32
  // allows several.
  const bool LMultiligne = R.Height() >= 2 * H;
  int32_t T = H;
  if (LMultiligne) {
    // DT_CALCRECT draws nothing and stores the size needed in LCalc; the width is kept from going
    // negative in a column narrower than its margins.
    TRect LCalc = Rect(0, 0, std::max(0, R.Width()), 0);
    LCanvas.DrawText(ATexte, LCalc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_WORD_ELLIPSIS);
    T = LCalc.Height();
    if (T > R.Height())
      T = R.Height() - R.Height() % std::max(1, H);
  }
  int32_t LHaut = R.Top;
  if (AAlignV == taAlignBottom)
    LHaut = R.Bottom - T;
  else if (AAlignV == taVerticalCenter)
    LHaut = R.Top + (R.Height() - T) / 2;
  // Only the top moves; the bottom stays that of the cell, and the height passed on for drawing is
  // what remains between them.
  R.Top = LHaut;
  if (!LMultiligne)
    AFlags |= 1;
  else if (LSurlignage) {
    // The highlighting further down handles a single line. Text that really wraps is therefore
    // handed to the HTML painter, while text that fits on one line in a tall cell goes on below
    // with the one-line flags.
    const TRect LMesure = CalculerRectTexte(LCanvas, 0, 0, R.Width(), ATexte, static_cast<TypeAlignementTexte>(AAlign), AStyle, {});
    if (LMesure.Height() != H) {
      const std::string LAlign = AAlign == taRightJustify ? "text-align: right;" : AAlign == taCenter ? "text-align: center;" : "";
      DefinirHTML("<div style=\"" + LAlign + "\">" + TexteVersHTML(ATexte) + "</div>");
      LCanvas.Font().SetStyle(AStyle);
      FDocHtml->SetLineSpacing(lsMemo);
      return DessinerDocumentHTML(R, *FDocHtml, AEtat, nullptr, 2, true);
    }
    AFlags = (AFlags & ~3u) | 3u;
  }
  // The cast relies on both alignment types numbering their values alike.
  const TypeAlignementTexte LAlign = static_cast<TypeAlignementTexte>(AAlign);
  if (!LSurlignage)
    return DessinerTexte(LCanvas, R.Left, R.Top, R.Width(), R.Bottom - R.Top, ATexte, LAlign, AStyle, OptionsDeFlags(AFlags), clNone);

  // The hits of each word, in the shown text's code points; one word's hits never overlap.
  const TTexteReplie LReplie = Replier(LCodes);
  // One mark per shown character: where hits of different words overlap, they simply set the same
  // marks again.
  std::vector<bool> LTouche(LCodes.size(), false);
  bool LUnSeul = false;
  for (const std::string& LMot : FMotsRecherche) {
    // The words are compared as they stand, so they must already be folded in the same way as the
    // text.
    const std::u32string LCherche = Utf8VersUtf32(LMot);
    // An empty word would be found at each position without moving LDepart forward, and the loop
    // would not end.
    if (LCherche.empty())
      continue;
    size_t LDepart = 0;
    while (true) {
      const size_t p = LReplie.Texte.find(LCherche, LDepart);
      if (p == std::u32string::npos)
        break;
      const size_t LFinRepliee = p + LCherche.size();
      const size_t LDebut = LReplie.Origines[p];
      // A hit ends after the last shown code point it folded from, combining marks included.
      const size_t LFin = LFinRepliee < LReplie.Origines.size() ? LReplie.Origines[LFinRepliee] : LCodes.size();
      // If a character folds into two and the hit covers only the first, start and end map to the
      // same place; the max still marks that character.
      for (size_t i = LDebut; i < std::max(LFin, LDebut + 1) && i < LCodes.size(); ++i)
        LTouche[i] = true;
      LUnSeul = true;
      // The search resumes after the hit: in AAAA the word AA is found twice, not three times.
      LDepart = LFinRepliee;
    }
  }
  if (!LUnSeul)
    return DessinerTexte(LCanvas, R.Left, R.Top, R.Width(), R.Bottom - R.Top, ATexte, LAlign, AStyle, OptionsDeFlags(AFlags), clNone);
  const int32_t LLargeurTexte = LCanvas.TextWidth(ATexte);
  // Text wider than the cell may start to the left of it: in a cell from 10 to 60, a text of 70
  // starts at -10 when right-aligned and at 0 when centred.
  const int32_t x0 = AAlign == taRightJustify ? R.Right - LLargeurTexte
    : AAlign == taCenter                      ? R.Left + (R.Width() - LLargeurTexte) / 2
                                              : R.Left;
  // Characters outside a hit are repainted too, so their colour must match the ground: the state's
  // colour if the brush is clear, otherwise the brush's own.
  const TColor LBase = LCanvas.Brush().GetStyle() == bsClear ? CouleurEtat(AEtat) : LCanvas.Brush().GetColor();
  LCanvas.Brush().SetStyle(bsSolid);
  int32_t x = x0;
  for (size_t i = 0; i < LCodes.size(); ++i) {
    const int32_t w = LCanvas.TextWidth(Utf32VersUtf8(LCodes.substr(i, 1)));
    LCanvas.Brush().SetColor(LTouche[i] ? CouleurSurlignage : LBase);
    // The band that reaches the right edge is cut there and ends the loop; the tests below cut one
    // that begins left of the cell and skip those lying wholly outside.
    if (x + w >= R.Right) {
      LCanvas.FillRect(Rect(std::max(x, R.Left), R.Top, R.Right, R.Top + H));
      break;
    }
    if (x > R.Left)
      LCanvas.FillRect(Rect(x, R.Top, x + w, R.Top + H));
    else if (x + w > R.Left)
      LCanvas.FillRect(Rect(R.Left, R.Top, x + w, R.Top + H));
    x += w;
  }
  // The text goes over the bands in one piece, and a solid brush would cover them with its own
  // background.
  LCanvas.Brush().SetStyle(bsClear);
  LCanvas.TextOut(x0, R.Top, ATexte);
  LCanvas.Brush().SetColor(LBase);
  // The result is cut to the cell's sides, even when the text itself is wider.
  return Rect(std::max(x0, R.Left), R.Top, std::min(x0 + LLargeurTexte, R.Right), R.Top + H);
}
