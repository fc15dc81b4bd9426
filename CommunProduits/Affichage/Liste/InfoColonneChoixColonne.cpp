/*
 * Paints one cell of a chooser list by turning the grid row into a column name, then the name into
 * a descriptor, both asked of the dialog at paint time. Drawing goes from left to right: a working
 * rectangle loses its left part to each picture placed, and the caption gets what remains.
 * Pictures are loaded on demand into members and reused by later cells. Without the dialog that
 * CreateChxCol stores, nothing is painted.
 */
#include "CommunProduits/Affichage/Liste/InfoColonneChoixColonne.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "Plateforme/Dessin/Couleurs.h"

void TInfoColonneChoixColonne::CreateChxCol(const IPtr<IFicheCPChoixColonne>& AFicheCP, TypeListeSelection AZone, const std::string& ANom,
                                            const std::string& ATitre, int32_t ALargeur)
{
  FFicheCPChoixColonne = AFicheCP;
  FZone = AZone;
  CreateTitre(ANom, ATitre, ATitre, ALargeur, "", false, nullptr);
}

// The slot alone decides whether to load: once it is filled, ANom is ignored, so a slot must
// always be paired with the same picture name. The column keeps ownership of the returned pointer.
const TVnPngImage* TInfoColonneChoixColonne::Image(std::unique_ptr<TVnPngImage>& AImage, const std::string& ANom)
{
  if (!AImage)
    AImage = ChargerPngRessource(ANom);
  return AImage.get();
}

int32_t TInfoColonneChoixColonne::DessinerNiveau(TCanvas& ACanvas, int32_t ANiveau, const TRect& ARect)
{
  const std::string LNom = NomImageNiveauCumul(ANiveau);
  if (LNom.empty())
    return 0;
  // Level 1 uses slot 0. The array has ten slots, and at() throws for a level outside 1 to 10.
  const TVnPngImage* LBande = Image(FImageDeployer.at(static_cast<size_t>(ANiveau - 1)), LNom);
  const int32_t w = LBande->Width() / CEtatsImageNiveau;
  const int32_t h = LBande->Height();
  // A cell narrower than one state gets no picture, and the 0 returned leaves the caption its full
  // width.
  if (w <= 0 || ARect.Width() < w)
    return 0;
  // The strip holds the picture's six states side by side: only the first one shows.
  const int32_t x = ARect.Right - w;
  // Centred on the row: a picture 16 high in a row of 20 starts 2 below the top.
  const int32_t y = ARect.Top + (ARect.Height() - h) / 2;
  const int LEtat = ACanvas.SaveDC();
  // The whole strip is drawn from x and runs past the cell; the clip cuts it after the first
  // state. Without the restore that follows, the caption drawn next would be clipped to this same
  // area.
  ACanvas.IntersectClipRect(Rect(x, ARect.Top, ARect.Right, ARect.Bottom));
  LBande->Draw(ACanvas, Rect(x, y, x + LBande->Width(), y + h));
  (void)ACanvas.RestoreDC(LEtat);
  return w;
}

// Uses the list without testing it, so the caller must have done so. A total line ignores the
// style's Couleur and keeps its bold.
void TInfoColonneChoixColonne::DessinerTexte(const TRect& ARect, const std::string& ATexte, const TypeStyleLigneChoixColonne& AStyle,
                                             TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  const TFontStyles LPolice = AStyle.Gras ? TFontStyles{fsBold} : TFontStyles{};
  if (AStyle.CommeTotal)
    (void)LGrille->DrawTotalCell(ARect, ATexte, AState, taLeftJustify, tsDarkTotal, LPolice, clNone);
  else
    (void)LGrille->DrawStdCell(ARect, ATexte, AState, taLeftJustify, LPolice, AStyle.Couleur, bsClear);
}

void TInfoColonneChoixColonne::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  // True again once LibererFiche has dropped the dialog: the cell is then left untouched.
  if (!LGrille || !FFicheCPChoixColonne)
    return;
  const int32_t LLigne = ARow - LGrille->FixedRows();
  const std::string LNom = FFicheCPChoixColonne->GetNomColonneLigne(FZone, LLigne);
  const THashMap<std::string, TypeDescriptifColonne> LDescripteurs =
    LNom.empty() ? THashMap<std::string, TypeDescriptifColonne>() : FFicheCPChoixColonne->GetDescripteursParNom();
  // Also reached with an empty name, for which the map was left empty: a row without a column gets
  // its background and no text.
  if (!LDescripteurs.ContainsKey(LNom)) {
    LGrille->FillStdCell(ARect, AState);
    return;
  }
  const TypeDescriptifColonne LDescripteur = LDescripteurs.GetItem(LNom);
  const std::vector<std::string> LCumulees = FFicheCPChoixColonne->GetColonnesCumulees();
  const auto LIt = std::find(LCumulees.begin(), LCumulees.end(), LNom);
  // 0-based place among the cumulated columns, -1 when absent: in {A, B}, B gives 1.
  const int32_t LPositionCumul = LIt == LCumulees.end() ? -1 : static_cast<int32_t>(LIt - LCumulees.begin());
  const TypeStyleLigneChoixColonne LStyle = StyleLigneChoixColonne(
    LDescripteur, LPositionCumul, FZone, LLigne, FFicheCPChoixColonne->GetNombreCumuls(), FFicheCPChoixColonne->GetCumulsParMarquage());
  const bool LColonneCourte = Nom == CColonneChoixLibelleCourt;
  const std::string LTexte = LColonneCourte ? LDescripteur.LibelleCourt : LDescripteur.LibelleLong;
  // The caption takes the whole of ARect here, as no room is set aside for pictures.
  if (LGrille->CanvasSansHandle()) {
    // An export or a measure: the caption alone.
    if (!(LColonneCourte && LStyle.SansTexte))
      DessinerTexte(ARect, LTexte, LStyle, AState);
    return;
  }

  TCanvas& LCanvas = LGrille->GetCanvas();
  const int32_t s = LGrille->EspacementImage();
  const int32_t un = LGrille->ValeurAuDPIZoomee(1);
  LGrille->FillStdCell(ARect, AState);
  TRect LZone = ARect;
  LZone.Left += s;
  // The column's own picture, or else its glyph, at the left.
  bool LAvecImage = false;
  if (LDescripteur.Image && !LDescripteur.Image->Empty()) {
    const int32_t h = std::max(0, ARect.Height() - 2 * un);
    // A picture too tall is narrowed in proportion: 64 x 32 with h = 16 gives 64 * 16 / 32 = 32.
    // Multiplying first keeps the precision of the integer division, and the test on a positive
    // height keeps the divisor from being zero.
    const int32_t w = LDescripteur.Image->Height() > h && LDescripteur.Image->Height() > 0
      ? LDescripteur.Image->Width() * h / LDescripteur.Image->Height()
      : LDescripteur.Image->Width();
    const TRect LRect =
      DessinerImageDansRect(LCanvas, Rect(LZone.Left, ARect.Top + un, LZone.Left + w, ARect.Bottom - un), LDescripteur.Image, 0, 2);
    LZone.Left = std::max(LZone.Left, LRect.Right) + s;
    LAvecImage = true;
  } else if (LDescripteur.InfoGlyvoFont.Initialized()) {
    const int32_t w = ARect.Height();
    const TRect LRect = LGrille->DrawGlyvoFontType(Rect(LZone.Left, ARect.Top + un, LZone.Left + w, ARect.Bottom - un),
                                                   LDescripteur.InfoGlyvoFont, AState, taLeftJustify, taVerticalCenter, clNone);
    // At least a square of the row's height is reserved, even when the glyph drawn is narrower.
    LZone.Left = std::max(LZone.Left + w, LRect.Right) + s;
    LAvecImage = true;
  }

  if (LColonneCourte) {
    // A total line without text is still drawn, with an empty string, so that its total style
    // covers the cell.
    if (!LStyle.SansTexte || LStyle.CommeTotal)
      DessinerTexte(LZone, LStyle.SansTexte ? std::string() : LTexte, LStyle, AState);
    return;
  }

  if (FFicheCPChoixColonne->GetNombreNiveauxMax() > 0) {
    // The cumul mark, or a blank as wide, so that the captions stay aligned.
    const TVnPngImage* LSigma = Image(FImageSigma, CImageSigma);
    // The active mark sets the width for every line, including those that show the inactive mark
    // or none.
    const int32_t w = LSigma->Width();
    if (LDescripteur.Cumulable) {
      const TVnPngImage* LImage = LPositionCumul >= 0 ? LSigma : Image(FImageSigmaInactif, CImageSigmaInactif);
      (void)DessinerImageDansRect(LCanvas, Rect(LZone.Left, ARect.Top, LZone.Left + w, ARect.Bottom), LImage, 0, 2);
    }
    LZone.Left += w + s;
  }
  // Palette and colour square stand in for a missing picture or glyph; the palette wins when the
  // descriptor has both.
  if (!LAvecImage) {
    if (LDescripteur.AvecImgPaletteCouleur) {
      const TVnPngImage* LPalette = Image(FImgCouleur, CImagePaletteDesCouleurs);
      const TRect LRect =
        DessinerImageDansRect(LCanvas, Rect(LZone.Left, ARect.Top, LZone.Left + LPalette->Width(), ARect.Bottom), LPalette, 0, 2);
      LZone.Left = std::max(LZone.Left + LPalette->Width(), LRect.Right) + s;
    } else if (LDescripteur.Couleur != clNone) {
      // A square of the row's height, less a pixel on each side.
      const int32_t c = std::max(0, ARect.Height() - 2 * un);
      const TRect LCarre = Rect(LZone.Left, ARect.Top + un, LZone.Left + c, ARect.Top + un + c);
      // Rectangle fills with the current brush and outlines with the current pen, so both are set
      // first.
      LCanvas.Brush().SetStyle(bsSolid);
      LCanvas.Brush().SetColor(LDescripteur.Couleur);
      LCanvas.Pen().SetColor(clBlack);
      LCanvas.Pen().SetWidth(1);
      LCanvas.Rectangle(LCarre);
      LZone.Left = LCarre.Right + s;
    }
  }
  // The width returned is taken off the right of the caption, which would otherwise run under the
  // level picture.
  if (LStyle.NiveauCumul > 0)
    LZone.Right -= DessinerNiveau(LCanvas, LStyle.NiveauCumul, ARect);
  DessinerTexte(LZone, LTexte, LStyle, AState);
}
