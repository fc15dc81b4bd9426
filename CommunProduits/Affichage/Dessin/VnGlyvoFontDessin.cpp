/*
 * Turns a record or a text into a placed drawing in two stages, fitting and then painting. Fitting
 * fills a TypeDrawInfo with font, size and ink offset, VAlign and HAlign move its rectangle, and
 * painting puts the recorded font back on the canvas. The canvas font is the shared work state: a
 * fit overwrites it, so TEtatCanvas records the caller's settings first. DessinerInfoChar,
 * DessinerTexteGlyvo and MesurerInfoChar all go through DessinerPictoGlyvo, which gives measuring
 * and drawing the same placement. Shapes and pictograms call each other: a shape with a sign calls
 * DessinerInfoChar, and the white disc calls DessinerFormeInfoChar.
 */
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Fondation/TracePngEcran.h"
#include "Plateforme/Dessin/Arrondi.h"

namespace
{
constexpr const char* PoliceChiffres = "Calibri";
constexpr const char* PoliceLettres = "Tahoma";
constexpr TypeOptionsDessinTexte OptionsSimples{odtUneLigne, odtSansEllipse};
constexpr TypeOptionsDessinTexte OptionsHalo{odtUneLigne, odtSansEllipse, odtHalo};

// Everything the routine changes on the canvas, put back when it leaves, also on failure.
class TEtatCanvas
{
public:
  explicit TEtatCanvas(TCanvas& ACanvas)
      : FCanvas(ACanvas),
        FHauteur(ACanvas.Font().GetHeight()),
        FNom(ACanvas.Font().GetName()),
        FStyle(ACanvas.Font().GetStyle()),
        FCouleur(ACanvas.Font().GetColor()),
        FStylo(ACanvas.Pen().GetColor()),
        FBrosse(ACanvas.Brush().GetColor()),
        FStyleBrosse(ACanvas.Brush().GetStyle())
  {}
  // Runs on the measuring return too, where nothing is painted but fitting has already changed the
  // font.
  ~TEtatCanvas()
  {
    FCanvas.Font().SetHeight(FHauteur);
    FCanvas.Font().SetName(FNom);
    FCanvas.Font().SetStyle(FStyle);
    FCanvas.Font().SetColor(FCouleur);
    FCanvas.Pen().SetColor(FStylo);
    FCanvas.Brush().SetColor(FBrosse);
    FCanvas.Brush().SetStyle(FStyleBrosse);
  }
  // A copy would put the settings back a second time, at a moment of its own.
  TEtatCanvas(const TEtatCanvas&) = delete;
  TEtatCanvas& operator=(const TEtatCanvas&) = delete;

  TColor CouleurPolice() const { return FCouleur; }
  TColor CouleurBrosse() const { return FBrosse; }

private:
  // Held by reference, so the canvas must outlive this object.
  TCanvas& FCanvas;
  int FHauteur;
  std::string FNom;
  TFontStyles FStyle;
  TColor FCouleur, FStylo, FBrosse;
  TBrushStyle FStyleBrosse;
};

// Fits an icon glyph into W by H. The fitted height in Size.cy becomes the font height, and the
// origin stays at zero because a glyph is placed by its cell and not by its ink.
void AjusterGlyphe(TCanvas& ACanvas, TypeDrawInfo& AInfo, int W, int H)
{
  ACanvas.Font().SetStyle({});
  ACanvas.Font().SetName(NomPoliceGlyvo);
  AInfo.Size = {W, H};
  AjusterPoliceALaTaille(ACanvas, AInfo.Size, AInfo.Texte);
  AInfo.FontName = ACanvas.Font().GetName();
  AInfo.FontStyles = ACanvas.Font().GetStyle();
  AInfo.FontHeight = AInfo.Size.cy;
  AInfo.Origin = {0, 0};
  TDebuggerListeImage::TraceGlyvoFontChar(AInfo.Texte);
}

// Fits a plain text so that its ink, not its cell, fills the height H. It fits the font once,
// measures the ink, then scales the font by the ratio between the two. The style is not set here,
// so the text takes the one already on the canvas.
void AjusterTexteSimple(TCanvas& ACanvas, TypeDrawInfo& AInfo, int W, int H)
{
  const std::string& T = AInfo.Texte;
  // Only the first byte decides the face: "3x" counts as digits, "x3" as letters. Testing for
  // empty first keeps T[0] from being read on an empty text.
  bool LChiffre = T.empty() || (T[0] >= '0' && T[0] <= '9');
  ACanvas.Font().SetName(LChiffre ? PoliceChiffres : PoliceLettres);
  AInfo.FontName = ACanvas.Font().GetName();
  AInfo.FontStyles = ACanvas.Font().GetStyle();
  AInfo.Size = {W, H};
  AInfo.Origin = {0, 0};
  if (!T.empty()) {
    AjusterPoliceALaTaille(ACanvas, AInfo.Size, T);
    TSize LEncre;
    TPoint LDecalage;
    CalculerEncreTexte(ACanvas, T, LEncre, LDecalage);
    AInfo.Size = LEncre;
    AInfo.Origin = LDecalage;
  }
  // With H = 24 and ink 10 wide by 16 high, c is 1.5 and a font height of 20 becomes 30. The test
  // on cy avoids a division by zero when there is no ink.
  double c = AInfo.Size.cy > 0 ? double(H) / AInfo.Size.cy : 1.0;
  // The width limits the scale only for ink wider than high: in a 24 by 24 box, ink of 20 by 16
  // gives min(1.5, 1.2) = 1.2.
  if (AInfo.Size.cx > AInfo.Size.cy && AInfo.Size.cx > 0)
    c = std::min(c, double(W) / AInfo.Size.cx);
  ACanvas.Font().SetHeight(Trunc(ACanvas.Font().GetHeight() * c));
  if (T.empty()) {
    AInfo.TexteWidth = 0;
    AInfo.Size.cx = Trunc(AInfo.Size.cx * c);
  } else {
    // The width is measured again at the final font height, while the height below is the ink
    // height scaled by c.
    AInfo.TexteWidth = ACanvas.TextWidth(T);
    AInfo.Size.cx = AInfo.TexteWidth;
  }
  // The ink offset was measured before scaling, so it must follow the same factor.
  AInfo.Origin.X = Trunc(AInfo.Origin.X * c);
  AInfo.Origin.Y = Trunc(AInfo.Origin.Y * c);
  AInfo.Size.cy = Trunc(AInfo.Size.cy * c);
  AInfo.FontHeight = ACanvas.Font().GetHeight();
  TDebuggerListeImage::TraceTexteBrut(T);
}

// Moves the rectangle back by the ink offset, so that the ink lands where the alignment put the
// box: with an offset of 3, a box at 10 has its text start at 7. Call it after VAlign and HAlign,
// and once only, since it changes the rectangle in place.
void AppliquerOrigine(TypeDrawInfo& AInfo)
{
  AInfo.ZoneRect.Left -= AInfo.Origin.X;
  AInfo.ZoneRect.Top -= AInfo.Origin.Y;
  // Room for the halo: the font loses 2 pixels of height and the rectangle moves by 1, which
  // leaves a pixel on either side.
  if (AInfo.Detoure) {
    AInfo.FontHeight -= 2;
    AInfo.ZoneRect.Left += 1;
    AInfo.ZoneRect.Right += 1;
    AInfo.ZoneRect.Top += 1;
    AInfo.ZoneRect.Bottom += 1;
  }
}

// Puts back the font recorded by a fit, needed because fitting another text since then has changed
// the canvas.
void AppliquerPolice(TCanvas& ACanvas, const TypeDrawInfo& AInfo)
{
  ACanvas.Font().SetName(AInfo.FontName);
  ACanvas.Font().SetHeight(AInfo.FontHeight);
  ACanvas.Font().SetStyle(AInfo.FontStyles);
}

TRect Gonfle(TRect R, int DX, int DY) { return Rect(R.Left - DX, R.Top - DY, R.Right + DX, R.Bottom + DY); }

// Draws the overlays in list order over the whole cell Z, so a later one covers an earlier one.
// The font height is not put back here; the caller's TEtatCanvas does that.
void DessinerSuperpositionsPleinCadre(TCanvas& ACanvas, const TRect& Z,
                                      const std::vector<TypeFullFrameSuperpositionInfoChar>& ASuperpositions, TColor ACouleurPolice,
                                      TColor B1, TColor B2)
{
  std::string LNom = ACanvas.Font().GetName();
  for (const TypeFullFrameSuperpositionInfoChar& S : ASuperpositions) {
    if (!S.FFInitialized())
      continue;
    TypeDrawInfo M;
    M.ZoneRect = Z;
    M.Texte = S.FullFrameCharsString();
    M.Detoure = S.Detoure;
    // An overlay in the base colour takes the caller's font colour, passed in because the sign may
    // have left its own on the canvas.
    ACanvas.Font().SetColor(S.GlyvoFontColor == fcBaseColor ? ACouleurPolice : CouleurGlyvo(S.GlyvoFontColor, efsNormal));
    bool LPrive = ContientCaracterePrive(M.Texte);
    if ((S.Ratio == rGrand || S.Ratio == rNormal) && !M.Detoure && LPrive) {
      // Keeps the height the main drawing left on the canvas.
      ACanvas.Font().SetName(NomPoliceGlyvo);
      ACanvas.TextOut(Z.Left, Z.Top, M.Texte);
      continue;
    }
    static constexpr double Ratios[] = {0.95, 0.9, 0.85, 0.6};
    // S.Ratio is the index into the table, so its enumeration must stay in step with these four
    // entries. A cell 40 high gives 38, 36, 34 or 24.
    int LHauteur = Trunc(Z.Height() * Ratios[S.Ratio]);
    ACanvas.Font().SetHeight(LHauteur);
    if (!LPrive) {
      AjusterTexteSimple(ACanvas, M, Z.Width(), LHauteur);
      M.VAlign(taVerticalCenter);
      M.HAlign(taCenter, hcNone);
    } else {
      M.FontHeight = LHauteur;
    }
    AppliquerOrigine(M);
    ACanvas.Font().SetHeight(M.FontHeight);
    if (M.Detoure)
      DessinerTexteCentreVerticalement(ACanvas, M.ZoneRect, M.Texte, atCentre, OptionsHalo, B2 != clNone ? B2 : B1);
    else
      DessinerTexteCentreVerticalement(ACanvas, M.ZoneRect, M.Texte, atCentre, OptionsSimples, clNone);
  }
  ACanvas.Font().SetName(LNom);
  ACanvas.Font().SetColor(ACouleurPolice);
}
}  // namespace

// Places a box of height Size.cy in ZoneRect. Top and bottom alignment resize the rectangle to cy,
// but centring moves only Top: for 0 to 30 and cy = 20, Top becomes 5 and Bottom stays 30. Code
// that needs the real lower edge must use Top + cy.
void TypeDrawInfo::VAlign(TVerticalAlignment AAlignement)
{
  int cy = Size.cy;
  switch (AAlignement) {
    case taAlignTop: ZoneRect.Bottom = ZoneRect.Top + cy; break;
    case taAlignBottom: ZoneRect.Top = ZoneRect.Bottom - cy; break;
    case taVerticalCenter: ZoneRect.Top += Round((ZoneRect.Height() - cy) / 2.0); break;
  }
}

// Places a box of width Size.cx in ZoneRect. AHorsCadre counts only with right alignment, where it
// sets how far the box may stick out beyond the right edge.
void TypeDrawInfo::HAlign(TAlignment AAlignement, TypeGlyvoFontHorsCadre AHorsCadre)
{
  int cx = Size.cx;
  switch (AAlignement) {
    case taLeftJustify: ZoneRect.Right = ZoneRect.Left + cx; break;
    case taRightJustify:
      switch (AHorsCadre) {
        case hcNone: ZoneRect.Left = ZoneRect.Right - cx; return;
        // For a zone from 0 to 30 and cx = 12, Left becomes 20 and Right 32, so the sign overlaps
        // the last third and sticks out by 2.
        case hcMoins1_3: ZoneRect.Left = ZoneRect.Right - ZoneRect.Width() / 3; break;
        case hcMoins1_4: ZoneRect.Left = ZoneRect.Right - ZoneRect.Width() / 4; break;
        // The box starts at the zone's right edge and lies wholly beside it.
        case hcACote: ZoneRect.Left = ZoneRect.Right; break;
      }
      ZoneRect.Right = ZoneRect.Left + cx;
      break;
    case taCenter:
      ZoneRect.Left += Round((ZoneRect.Width() - cx) / 2.0);
      ZoneRect.Right = ZoneRect.Left + cx;
      break;
  }
}

// Continuation bytes run from 0x80 to 0xBF and never match, so testing every byte is enough.
// Accented Latin letters (lead byte 0xC3) give false, while characters beyond U+FFFF, with lead
// bytes 0xF0 to 0xF4, count as icons too. An empty text gives false.
bool ContientCaracterePrive(std::string_view ATexte)
{
  // U+E000 and above are written with a lead byte of 0xEE or more in UTF-8.
  for (unsigned char c : ATexte)
    if (c >= 0xEE && c <= 0xF4)
      return true;
  return false;
}

TRect DessinerPictoGlyvo(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignH, TVerticalAlignment AAlignV,
                         const TypeInfoSuperpositionInternalReserved& ASigne,
                         const std::vector<TypeFullFrameSuperpositionInfoChar>& ASuperpositions, TColor B1, TColor B2, TColor O,
                         bool ARondBlanc, bool AMesureSeule)
{
  const TRect Z = ARect;
  // An empty text stops everything, the background, disc and overlays included, and gives the cell
  // back unchanged.
  if (ATexte.empty())
    return Z;
  TEtatCanvas LEtat(ACanvas);
  TypeDrawInfo M;
  M.ZoneRect = Z;
  M.Texte = ATexte;
  M.Detoure = O != clNone;
  TypeGlyvoFillMode LMode = ASigne.FillMode;
  bool LPrive = ContientCaracterePrive(ATexte);
  if (LPrive)
    AjusterGlyphe(ACanvas, M, Z.Width(), Z.Height());
  else
    AjusterTexteSimple(ACanvas, M, Z.Width(), Z.Height());

  // The sign is fitted before anything is painted, as its place is part of the result. A
  // superposed text wins over a superposed character.
  bool LSigne = true;
  TypeDrawInfo N;
  const TypeInfoSuperposition& LOrigine = ASigne.Origin;
  if (!LOrigine.SuperposText.empty()) {
    N.Texte = LOrigine.SuperposText;
    if (LOrigine.SuperposHorsCadre != hcNone) {
      // The width allowed grows with the text: "12" in a cell 24 high gets 16 by 12. The size
      // counts bytes, so an accented letter counts for two.
      AjusterTexteSimple(ACanvas, N, int(N.Texte.size()) * Z.Height() / 3, Z.Height() / 2);
    } else {
      AjusterTexteSimple(ACanvas, N, Z.Width() / 2, Z.Height() / 2);
      // A text kept inside the frame gets a rectangular backing, whatever FillMode asked for.
      LMode = fmRect;
    }
  } else if (ASigne.SuperposChar != 0) {
    N.Texte = TexteCodeChar(ASigne.SuperposChar);
    AjusterGlyphe(ACanvas, N, Z.Width() / 2, Z.Height() / 2);
  } else {
    LSigne = false;
  }

  M.VAlign(AAlignV);
  if (LSigne) {
    M.HAlign(AAlignH, hcNone);
    // The sign is placed against the glyph's aligned rectangle, not the cell, so M must be aligned
    // first.
    N.ZoneRect = M.ZoneRect;
    N.HAlign(taRightJustify, LOrigine.SuperposHorsCadre);
    N.VAlign(LOrigine.SuperposVAlign);
  } else {
    M.HAlign(AAlignH, hcNone);
  }
  // Taken before AppliquerOrigine, so callers get the aligned box without the ink or halo shifts.
  // A sign outside the frame moves the right edge to its own.
  TRect LResultat = M.ZoneRect;
  if (LSigne && LOrigine.SuperposHorsCadre != hcNone)
    LResultat.Right = N.ZoneRect.Right;
  if (AMesureSeule)
    return LResultat;

  // Fitting the sign may have replaced the main text's font, so it is put back here.
  AppliquerPolice(ACanvas, M);
  AppliquerOrigine(M);
  const TRect D = M.ZoneRect;
  if (B2 != clNone) {
    ACanvas.Brush().SetColor(B2);
    ACanvas.Brush().SetStyle(bsSolid);
    ACanvas.FillRect(Z);
  }
  // A clear brush keeps the text from painting a background over what is already drawn.
  ACanvas.Brush().SetStyle(bsClear);
  if (ARondBlanc) {
    DessinerFormeInfoChar(ACanvas, csCircle, Z, TypeInfoChar::Empty(), TCtrlColors::CreateMulti(LEtat.CouleurPolice(), clWhite, clWhite, 0),
                          pSans, false, true);
    ACanvas.Brush().SetStyle(bsClear);
  }
  // Set again because AppliquerOrigine lowers the height of an outlined text after AppliquerPolice
  // has used it.
  ACanvas.Font().SetHeight(M.FontHeight);
  if (LPrive) {
    if (M.Detoure)
      DessinerTexteDansRect(ACanvas, D, ATexte, atGauche, ACanvas.Font().GetStyle(), OptionsHalo, O);
    else
      ACanvas.TextOut(D.Left, D.Top, ATexte);
  } else if (M.Detoure) {
    DessinerTexteCentreVerticalement(ACanvas, D, ATexte, atCentre, OptionsHalo, O);
  } else {
    DessinerTexteCentreVerticalement(ACanvas, D, ATexte, atCentre, OptionsSimples, clNone);
  }

  if (LSigne) {
    // The backing separates the sign from the glyph below, so it takes the colour of the ground:
    // white on the disc, else B1, else B2, else the brush colour the caller had.
    TColor K = ARondBlanc ? clWhite : B1 != clNone ? B1 : B2 != clNone ? B2 : LEtat.CouleurBrosse();
    ACanvas.Brush().SetColor(K);
    ACanvas.Pen().SetColor(K);
    ACanvas.Brush().SetStyle(bsSolid);
    const TRect& NZ = N.ZoneRect;
    int cx = N.Size.cx, cy = N.Size.cy;
    switch (LMode) {
      // The lower edge is Top + cy because a centred VAlign leaves Bottom where it was.
      case fmRect: ACanvas.Rectangle(Gonfle(Rect(NZ.Left, NZ.Top, NZ.Right, NZ.Top + cy), 1, 1)); break;
      case fmWideRect: ACanvas.Rectangle(Gonfle(Rect(NZ.Left, NZ.Top, NZ.Right, NZ.Top + cy), 2, 1)); break;
      case fmEllipse: {
        auto G = CreerGraphicsGDIPlus(ACanvas);
        RemplirEllipseGDIPlus(*G, ACanvas, Gonfle(Rect(NZ.Left, NZ.Top, NZ.Left + cx, NZ.Top + cy), Trunc(cx * 0.1), Trunc(cy * 0.1)), 255,
                              HachureSolide);
        break;
      }
      case fmCircle: {
        int LCx = NZ.Left + cx / 2, LCy = NZ.Top + cy / 2;
        // Half the diagonal of a square on the longer side, so the circle passes around its
        // corners: a sign of 10 by 8 gives 7.
        int LDemi = Trunc(std::sqrt(2.0) * std::max(cx, cy) / 2);
        auto G = CreerGraphicsGDIPlus(ACanvas);
        RemplirEllipseGDIPlus(*G, ACanvas, Rect(LCx - LDemi, LCy - LDemi, LCx + LDemi, LCy + LDemi), 255, HachureSolide);
        break;
      }
      // No backing: the sign's text gets a halo in K further down instead.
      case fmDetoure: break;
    }
    ACanvas.Brush().SetStyle(bsClear);
    TRect LTexte = Rect(NZ.Left - N.Origin.X, NZ.Top - N.Origin.Y, 0, 0);
    // Twice the sign's box, which leaves room for the part of the text's cell that lies outside
    // the ink.
    LTexte.Right = LTexte.Left + 2 * (NZ.Width());
    LTexte.Bottom = LTexte.Top + 2 * (NZ.Height());
    AppliquerPolice(ACanvas, N);
    ACanvas.Font().SetColor(ASigne.SuperposTColor);
    if (LMode == fmDetoure)
      DessinerTexteAvecHalo(ACanvas, LTexte, N.Texte, DT_NOPREFIX, OptionsHalo, K);
    else
      DessinerTexteAvecHalo(ACanvas, LTexte, N.Texte, DT_NOPREFIX, OptionsSimples, clNone);
  }
  // Drawn last, above the sign, and with the caller's font colour instead of the sign's.
  if (!ASuperpositions.empty())
    DessinerSuperpositionsPleinCadre(ACanvas, Z, ASuperpositions, LEtat.CouleurPolice(), B1, B2);
  return LResultat;
}

TRect DessinerInfoChar(TCanvas& ACanvas, const TRect& ARect, const TypeInfoChar& AInfo, TAlignment AAlignH, TVerticalAlignment AAlignV,
                       TColor ACouleurFondSigne)
{
  TColor LAvant = ACanvas.Font().GetColor();
  // Set before DessinerPictoGlyvo, which records the canvas colour as the base colour for the disc
  // and overlays. With clNone the canvas colour serves.
  if (AInfo.FontColor != clNone)
    ACanvas.Font().SetColor(AInfo.FontColor);
  struct TRemise
  {
    TCanvas& C;
    TColor Couleur;
    ~TRemise() { C.Font().SetColor(Couleur); }
  } LRemise{ACanvas, LAvant};
  TypeInfoSuperpositionInternalReserved LSigne = ResoudreSuperposition(ACanvas, AInfo.InfoSuperposition, AInfo.PictoState);
  return DessinerPictoGlyvo(ACanvas, ARect, AInfo.CharsString(), AAlignH, AAlignV, LSigne, AInfo.FullFrameSuperpositionInfo,
                            ACouleurFondSigne, AInfo.BkgColor, AInfo.DetourageForce ? AInfo.DetourageColor : clNone,
                            AInfo.AvecRondBlancDessous, false);
}

TRect DessinerTexteGlyvo(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignH, TVerticalAlignment AAlignV,
                         TColor ACouleurFondSigne, TColor ACouleurFond)
{
  TypeInfoSuperpositionInternalReserved LSansSigne;
  return DessinerPictoGlyvo(ACanvas, ARect, ATexte, AAlignH, AAlignV, LSansSigne, {}, ACouleurFondSigne, ACouleurFond, clNone, false,
                            false);
}

// Takes the drawing path with the measuring flag, aligned left and top, so the size found is the
// one a drawing would use.
TRect MesurerInfoChar(TCanvas& ACanvas, const TRect& ARect, const TypeInfoChar& AInfo)
{
  TypeInfoSuperpositionInternalReserved LSigne = ResoudreSuperposition(ACanvas, AInfo.InfoSuperposition, AInfo.PictoState);
  return DessinerPictoGlyvo(ACanvas, ARect, AInfo.CharsString(), taLeftJustify, taAlignTop, LSigne, AInfo.FullFrameSuperpositionInfo,
                            clNone, AInfo.BkgColor, AInfo.DetourageForce ? AInfo.DetourageColor : clNone, AInfo.AvecRondBlancDessous, true);
}

bool AjusterPoliceGlyvoALargeur(TCanvas& ACanvas, TSize& ATaille, const std::string& ATexte)
{
  std::string LNom = ACanvas.Font().GetName();
  int LHauteur = ACanvas.Font().GetHeight();
  if (ContientCaracterePrive(ATexte)) {
    ACanvas.Font().SetName(NomPoliceGlyvo);
    ACanvas.Font().SetStyle({});
  } else {
    // A plain text keeps the font name already on the canvas and is only made bold.
    ACanvas.Font().SetStyle({fsBold});
  }
  bool LTient = AjusterPoliceALaTaille(ACanvas, ATaille, ATexte);
  ACanvas.Font().SetName(LNom);
  ACanvas.Font().SetHeight(LHauteur);
  return LTient;
}

std::unique_ptr<TBitmap> BitmapInfoChar(const TypeInfoChar& AInfo, TSize ATaille, TColor ACouleurFond)
{
  auto B = std::make_unique<TBitmap>(ATaille.cx, ATaille.cy);
  TCanvas& C = B->Canvas();
  C.Brush().SetColor(ACouleurFond);
  C.Brush().SetStyle(bsSolid);
  C.FillRect(Rect(0, 0, ATaille.cx, ATaille.cy));
  // The background colour also backs the sign, so that backing turns transparent with the rest.
  // Glyph pixels of exactly this colour would vanish too, so choose one the glyph does not use.
  DessinerInfoChar(C, Rect(0, 0, ATaille.cx, ATaille.cy), AInfo, taCenter, taVerticalCenter, ACouleurFond);
  B->SetTransparentColor(ACouleurFond);
  B->SetTransparent(true);
  return B;
}

// Without a sign, the shape writes the glyph itself. With one, the shape is measured with its
// text, drawn empty, and the glyph and sign are drawn over it.
TypeRectsForme DessinerFormeInfoChar(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect, const TypeInfoChar& AInfo,
                                     const TCtrlColors& ACouleurs, TypePerimetre APerimetre, bool AMesureSeule, bool AAvecGDIPlus)
{
  std::string LNom = ACanvas.Font().GetName();
  ACanvas.Font().SetName(NomPoliceGlyvo);
  struct TRemise
  {
    TCanvas& C;
    std::string Nom;
    ~TRemise() { C.Font().SetName(Nom); }
  } LRemise{ACanvas, LNom};
  std::string LTexte = AInfo.Initialized() ? AInfo.CharsString() : std::string();
  if (AInfo.InfoSuperposition.Superposition == fsNone && AInfo.InfoSuperposition.SuperposText.empty())
    return DessinerForme(ACanvas, AForme, ARect, ACouleurs, LTexte, APerimetre, AMesureSeule, AAvecGDIPlus);
  // Measured with the text, since the empty drawing that follows has none to give a text rectangle
  // for.
  TypeRectsForme R = DessinerForme(ACanvas, AForme, ARect, ACouleurs, LTexte, APerimetre, true, AAvecGDIPlus);
  if (AMesureSeule)
    return R;
  DessinerForme(ACanvas, AForme, ARect, ACouleurs, std::string(), APerimetre, false, AAvecGDIPlus);
  // The square grows right and down from the text's corner: 18 by 24 becomes 24 by 24. The
  // rectangle returned is then this square.
  int LCote = std::max(R.RectTexte.Width(), R.RectTexte.Height());
  R.RectTexte.Right = R.RectTexte.Left + LCote;
  R.RectTexte.Bottom = R.RectTexte.Top + LCote;
  DessinerInfoChar(ACanvas, R.RectTexte, AInfo, taCenter, taVerticalCenter, R.CouleurFond);
  return R;
}
