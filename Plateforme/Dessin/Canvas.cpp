/*
 * Keeps the state of a GDI-like canvas (brush, clip, saved states, text settings) and lays out
 * text, leaving the painting itself to calls such as TracerLigne, RemplirCouleur and PeindreTexte.
 * The clip is held in device coordinates, so the origin is added to the rectangles that come in
 * and subtracted from the box that goes out. DrawText is a pipeline: TexteAffiche removes the
 * marks, CouperEnLignes makes the lines, AbregerLignes shortens them when painting, and each line
 * is then aligned and painted. TMiseEnPage measures for the steps after the first and remembers
 * widths by the address of the text.
 */
#include "Plateforme/Dessin/Canvas.h"

#include <algorithm>
#include <cmath>

// As the platform's brush: a colour given to a clear brush makes it solid, clNone makes it clear.
void TBrush::SetColor(TColor AColor)
{
  FColor = AColor;
  if (AColor == clNone)
    FStyle = bsClear;
  else if (FStyle == bsClear)
    FStyle = bsSolid;
  if (FCanvas)
    FCanvas->BrosseChangee();
}

void TBrush::SetStyle(TBrushStyle AStyle)
{
  FStyle = AStyle;
  if (FCanvas)
    FCanvas->BrosseChangee();
}

// Copies colour and style but not FCanvas: the brush goes on reporting to its own canvas.
void TBrush::Assign(const TBrush& ASource)
{
  FColor = ASource.FColor;
  FStyle = ASource.FStyle;
  if (FCanvas)
    FCanvas->BrosseChangee();
}

TCouleurARGB CouleurARGB(TColor ACouleur, uint8_t AAlpha)
{
  TColor C = ColorToRGB(ACouleur);
  // An alpha of 0 stands for opaque, so red 0x0000FF with alpha 0 gives 0xFFFF0000; no fully
  // transparent colour can be had from here.
  uint32_t A = AAlpha == 0 ? 255u : AAlpha;
  return (A << 24) | (static_cast<uint32_t>(GetRValue(C)) << 16) | (static_cast<uint32_t>(GetGValue(C)) << 8) | GetBValue(C);
}

void TCheminF::Rectangle(const TRectF& R)
{
  DebutFigure(R.X, R.Y);
  Ligne(R.X + R.Width, R.Y);
  Ligne(R.X + R.Width, R.Y + R.Height);
  Ligne(R.X, R.Y + R.Height);
  Fermer();
}

void TCheminF::Ellipse(const TRectF& R)
{
  FElements.push_back({cfArc, {R.X, R.Y, R.Width, R.Height, 0, 360}});
  Fermer();
}

void TCheminF::Polygone(const std::vector<TPointF>& APoints)
{
  if (APoints.empty())
    return;
  DebutFigure(APoints[0].X, APoints[0].Y);
  for (size_t i = 1; i < APoints.size(); ++i)
    Ligne(APoints[i].X, APoints[i].Y);
  Fermer();
}

// Without this link, changes of the brush would not reach BrosseChangee, and the text background
// would stay as it was.
TCanvas::TCanvas() { FEtat.Brush.FCanvas = this; }
TCanvas::~TCanvas() = default;

// As the platform's canvas selects its brush: a solid brush gives opaque text backgrounds of
// its colour; any other brush transparent ones, with the inverse colour as background (so
// that a hatch never vanishes into a background of its own colour).
void TCanvas::BrosseChangee()
{
  TColor C = ColorToRGB(FEtat.Brush.GetColor());
  if (FEtat.Brush.GetStyle() == bsSolid) {
    FEtat.CouleurFond = C;
    FEtat.ModeFond = OPAQUE;
  } else {
    // Red 0x0000FF gives the background 0xFFFF00; the mask clears the high byte that the inversion
    // sets.
    FEtat.CouleurFond = ~C & 0xFFFFFF;
    FEtat.ModeFond = TRANSPARENT;
  }
}

void TCanvas::CopierEtat(const TEtat& ASource)
{
  FEtat = ASource;
  // The brush that comes with the copied state must report to this canvas, whichever canvas the
  // state was taken from.
  FEtat.Brush.FCanvas = this;
}

void TCanvas::IntersectClipRect(const TRect& ARect)
{
  // With the origin at (10, 5), the rectangle (0, 0, 20, 20) clips the device to (10, 5, 30, 25).
  // A later change of origin does not move the clip.
  TRect LDevice = ARect;
  LDevice.Offset(FEtat.Origine.X, FEtat.Origine.Y);
  TRegion LRegion = TRegion::Rectangle(LDevice);
  if (FEtat.Clip)
    FEtat.Clip->Combiner(LRegion, RGN_AND);
  else
    FEtat.Clip = LRegion;
  ClipChange();
}

namespace
{
// Without a clip the whole device is visible: a region larger than any surface stands for it.
// (Cairo's fixed-point coordinates stop at ±8 million.)
TRegion ToutLeDevice() { return TRegion::Rectangle(Rect(-(1 << 22), -(1 << 22), 1 << 22, 1 << 22)); }
}  // namespace

void TCanvas::ExcludeClipRect(const TRect& ARect)
{
  TRect LDevice = ARect;
  LDevice.Offset(FEtat.Origine.X, FEtat.Origine.Y);
  // A difference needs something to subtract from, so the absent clip is first made explicit.
  if (!FEtat.Clip)
    FEtat.Clip = ToutLeDevice();
  FEtat.Clip->Combiner(TRegion::Rectangle(LDevice), RGN_DIFF);
  ClipChange();
}

void TCanvas::ExtSelectClipRgn(const TRegion* ARegion, TModeCombinaison AMode)
{
  if (!ARegion || AMode == RGN_COPY) {
    // Only RGN_COPY accepts a null region on the platform: it removes the clip.
    if (AMode != RGN_COPY)
      return;
    if (ARegion)
      FEtat.Clip = *ARegion;
    else
      FEtat.Clip.reset();
  } else {
    if (!FEtat.Clip)
      FEtat.Clip = ToutLeDevice();
    FEtat.Clip->Combiner(*ARegion, AMode);
    // A clip that has grown back to the whole device is dropped, so that "no clip" keeps a single
    // form, the empty FEtat.Clip.
    if (*FEtat.Clip == ToutLeDevice())
      FEtat.Clip.reset();
  }
  ClipChange();
}

TRect TCanvas::GetClipBox() const
{
  TRect LBoite = FEtat.Clip ? IntersectionRect(FEtat.Clip->Boite(), LimitesDevice()) : LimitesDevice();
  // When the device reports no area, the intersection would always be empty, so the box of the
  // clip alone is the answer.
  if (FEtat.Clip && LimitesDevice().IsEmpty())
    LBoite = FEtat.Clip->Boite();
  LBoite.Offset(-FEtat.Origine.X, -FEtat.Origine.Y);
  return LBoite;
}

// Returns the level of the saved state, counted from 1, which RestoreDC accepts as its argument.
int TCanvas::SaveDC()
{
  FEtatsSauves.push_back(FEtat);
  return static_cast<int>(FEtatsSauves.size());
}

bool TCanvas::RestoreDC(int ANumero)
{
  int LNombre = static_cast<int>(FEtatsSauves.size());
  // A negative number counts back from the latest save: with 3 states saved, -1 is level 3 and -3
  // is level 1. Level 0 and levels beyond the stack are refused and change nothing.
  int LCible = ANumero < 0 ? LNombre + ANumero + 1 : ANumero;
  if (LCible < 1 || LCible > LNombre)
    return false;
  // Copied before the stack shrinks, since the source lives in it. The restored level goes too:
  // restoring level 2 of 3 leaves only level 1.
  CopierEtat(FEtatsSauves[static_cast<size_t>(LCible - 1)]);
  FEtatsSauves.resize(static_cast<size_t>(LCible - 1));
  EtatRestaure();
  return true;
}

void TCanvas::LineTo(int X, int Y)
{
  TracerLigne(FEtat.PositionStylo, {X, Y});
  FEtat.PositionStylo = {X, Y};
}

void TCanvas::TextOut(int X, int Y, std::string_view ATexte) { ExtTextOut(X, Y, 0, nullptr, ATexte); }

void TCanvas::ExtTextOut(int X, int Y, uint32_t AOptions, const TRect* ARect, std::string_view ATexte)
{
  // Done before the test for empty text, so a call without text can serve to fill a rectangle.
  if (ARect && (AOptions & ETO_OPAQUE))
    RemplirCouleur(*ARect, FEtat.CouleurFond);
  if (ATexte.empty())
    return;
  TSize LTaille = TextExtent(ATexte);
  if (FEtat.Font.GetOrientation() == 0) {
    uint32_t LAlign = FEtat.AlignementTexte;
    // TA_CENTER includes the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the wider
    // value is compared whole and first. Centred text 40 wide at X = 100 starts at 80.
    if ((LAlign & TA_CENTER) == TA_CENTER)
      X -= LTaille.cx / 2;
    else if (LAlign & TA_RIGHT)
      X -= LTaille.cx;
    if ((LAlign & TA_BASELINE) == TA_BASELINE)
      Y -= GetTextMetrics().tmAscent;
    else if (LAlign & TA_BOTTOM)
      Y -= LTaille.cy;
  }
  const TRect* LClip = ARect && (AOptions & ETO_CLIPPED) ? ARect : nullptr;
  // The text gets its own background only if the opaque rectangle has not already been filled and
  // the text is not rotated, as the box is upright.
  if (FEtat.ModeFond == OPAQUE && !(ARect && (AOptions & ETO_OPAQUE)) && FEtat.Font.GetOrientation() == 0) {
    TRect LFond = Bounds(X, Y, LTaille.cx, LTaille.cy);
    if (LClip)
      LFond = IntersectionRect(LFond, *LClip);
    RemplirCouleur(LFond, FEtat.CouleurFond);
  }
  PeindreTexte(X, Y, ATexte, LClip);
}

void TCanvas::TextRect(const TRect& ARect, int X, int Y, std::string_view ATexte)
{
  // The fill takes CouleurFond, which BrosseChangee sets to the brush's colour when the brush is
  // solid.
  uint32_t LOptions = ETO_CLIPPED;
  if (FEtat.Brush.GetStyle() != bsClear)
    LOptions |= ETO_OPAQUE;
  ExtTextOut(X, Y, LOptions, &ARect, ATexte);
}

// Gives one width per code point, each measured over the whole prefix rather than added up, so
// that effects between neighbouring glyphs count. The bytes 61 C3 A9 ("aé") give two widths, for 1
// and 3 bytes.
void TCanvas::LargeursPrefixes(std::string_view ATexte, std::vector<int>& AFins)
{
  AFins.clear();
  for (size_t i = 0; i < ATexte.size();) {
    i += std::min<size_t>(ATexte.size() - i,
                          (static_cast<unsigned char>(ATexte[i]) < 0x80)         ? 1
                            : (static_cast<unsigned char>(ATexte[i]) >> 5) == 6  ? 2
                            : (static_cast<unsigned char>(ATexte[i]) >> 4) == 14 ? 3
                                                                                 : 4);
    AFins.push_back(TextExtent(ATexte.substr(0, i)).cx);
  }
}

void TCanvas::PeindreTexteAbrege(int X, int Y, std::string_view ATexte, size_t AOctets, int ALargeur, const TRect* AClip)
{
  std::string LCourt(ATexte.substr(0, AOctets));
  LCourt += "...";
  PeindreTexte(X, Y, LCourt, AClip);
}

// ---------------------------------------------------------------------------------------------
// DrawText

namespace
{
size_t CodePoint(std::string_view S, size_t i)  // length of the code point at byte i
{
  unsigned char c = static_cast<unsigned char>(S[i]);
  // An invalid lead byte counts as one, and a sequence cut by the end of the text stops there. The
  // result is never 0, so loops that advance by it end.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, S.size() - i);
}

// The start of each code point, then the end of the text: "aé" gives {0, 1, 3}. Entry n is thus
// the byte length of the first n code points, and an empty text gives {0}.
std::vector<size_t> Frontieres(std::string_view S)
{
  std::vector<size_t> LRes;
  for (size_t i = 0; i < S.size(); i += CodePoint(S, i))
    LRes.push_back(i);
  LRes.push_back(S.size());
  return LRes;
}

// After EllipseFin, Texte still holds the whole text and only Gardes tells where it is cut, so
// painting must look at Gardes first.
struct TLigneTexte
{
  std::string Texte;
  long Souligne = -1;  // byte offset in Texte of the character marked by "&", or -1
  int Largeur = -1;  // -1 until measured
  // A line shortened by an end ellipsis: Texte[0, Gardes) then "...", LargeurGardee wide.
  size_t Gardes = std::string::npos;
  int LargeurGardee = 0;
};

constexpr std::string_view Ellipse = "...";

// The remembered widths are recognised by address and length, not by content. A text given to
// Tenant must therefore stay alive and unchanged, or FDernier must be cleared before its memory is
// used again.
class TMiseEnPage
{
public:
  TMiseEnPage(TCanvas& ACanvas, uint32_t AFlags) : FCanvas(ACanvas)
  {
    FMetriques = ACanvas.GetTextMetrics();
    FTabs = (AFlags & DT_EXPANDTABS) != 0;
    // With DT_TABSTOP, bits 8 to 15 of the flags give the characters per tab: 4 there and an
    // average width of 6 put a stop every 24 pixels. The lower limit of 1 keeps the later
    // divisions by FLargeurTab valid.
    int LCars = (AFlags & DT_TABSTOP) ? static_cast<int>((AFlags >> 8) & 0xFF) : 8;
    FLargeurTab = std::max(1, LCars * std::max(1, FMetriques.tmAveCharWidth));
  }

  int Largeur(std::string_view S)
  {
    if (S.empty())
      return 0;
    // A prefix of the text whose prefix widths were just measured.
    if (!FFins.empty() && S.data() == FDernier.data() && S.size() <= FDernier.size() &&
        (!FTabs || S.find('\t') == std::string_view::npos)) {
      size_t n = 0;
      for (size_t i = 0; i < S.size(); i += CodePoint(S, i))
        ++n;
      if (n <= FFins.size())
        return FFins[n - 1];
    }
    if (!FTabs || S.find('\t') == std::string_view::npos)
      return FCanvas.TextExtent(S).cx;
    int x = 0;
    size_t LDebut = 0;
    for (size_t i = 0; i < S.size(); ++i)
      if (S[i] == '\t') {
        x += Segment(S.substr(LDebut, i - LDebut));
        // Goes to the next stop strictly after x: with stops every 48 pixels, 24 goes to 48 and 48
        // goes to 96.
        x = (x / FLargeurTab + 1) * FLargeurTab;
        LDebut = i + 1;
      }
    return x + Segment(S.substr(LDebut));
  }

  // Paints a line whose tabs go to their stops.
  template <class F>
  void ParSegments(std::string_view S, F AFaire)
  {
    if (!FTabs) {
      AFaire(0, S);
      return;
    }
    int x = 0;
    size_t LDebut = 0;
    // Runs one step past the last byte to close the final segment. The offsets follow the same tab
    // rule as Largeur, so painted and measured positions agree.
    for (size_t i = 0; i <= S.size(); ++i)
      if (i == S.size() || S[i] == '\t') {
        std::string_view LSeg = S.substr(LDebut, i - LDebut);
        if (!LSeg.empty())
          AFaire(x, LSeg);
        x += Segment(LSeg);
        if (i < S.size())
          x = (x / FLargeurTab + 1) * FLargeurTab;
        LDebut = i + 1;
      }
  }

  // The number of code points of S, from the start, that fit in AMax pixels.
  size_t Tenant(std::string_view S, const std::vector<size_t>& AFront, int AMax)
  {
    if (!FTabs || S.find('\t') == std::string_view::npos) {
      FCanvas.LargeursPrefixes(S, FFins);
      FDernier = S;
      // Counts the prefixes not wider than AMax: widths {5, 12, 20} with AMax 12 give 2. This
      // relies on the widths being in ascending order.
      return static_cast<size_t>(std::upper_bound(FFins.begin(), FFins.end(), AMax) - FFins.begin());
    }
    size_t LBas = 0, LHaut = AFront.size() - 1;
    while (LBas < LHaut) {
      // With tabs, a binary search measures whole prefixes instead. The middle is rounded up
      // because LBas = LMilieu would otherwise not advance when the bounds are 2 and 3.
      size_t LMilieu = (LBas + LHaut + 1) / 2;
      if (Largeur(S.substr(0, AFront[LMilieu])) <= AMax)
        LBas = LMilieu;
      else
        LHaut = LMilieu - 1;
    }
    return LBas;
  }

  int LargeurEllipse()
  {
    if (FLargeurEllipse < 0)
      FLargeurEllipse = FCanvas.TextExtent(Ellipse).cx;
    return FLargeurEllipse;
  }

  // The line cut at its end with "..." so that it fits (only "..." when nothing fits).
  void EllipseFin(TLigneTexte& L, int AMax, bool AForcer)
  {
    // AForcer adds the dots to a line that fits, to show that further lines were left out.
    if (!AForcer && Largeur(L.Texte) <= AMax)
      return;
    std::vector<size_t> LFront = Frontieres(L.Texte);
    // The dots are reserved first: with AMax 50 and dots 9 wide, the kept part may take 41. A
    // negative remainder keeps nothing.
    size_t n = Tenant(L.Texte, LFront, AMax - LargeurEllipse());
    int LGardee = n == 0 ? 0 : Largeur(std::string_view(L.Texte).substr(0, LFront[n]));
    // A mark in the part cut away has no character left to underline.
    if (L.Souligne >= static_cast<long>(LFront[n]))
      L.Souligne = -1;
    L.Gardes = LFront[n];
    L.LargeurGardee = LGardee;
    L.Largeur = LGardee + LargeurEllipse();
    // The remembered view points into this line's own string, whose memory another text may later
    // occupy.
    FDernier = {};
  }

  // Keeps the last path component whole and shortens what comes before it.
  void EllipseChemin(TLigneTexte& L, int AMax)
  {
    FDernier = {};
    size_t LSep = L.Texte.find_last_of("\\/");
    if (LSep == std::string::npos) {
      EllipseFin(L, AMax, false);
      return;
    }
    std::string LTete = L.Texte.substr(0, LSep), LQueue = L.Texte.substr(LSep);
    std::vector<size_t> LFront = Frontieres(LTete);
    // Removes at least one code point from the head, then one more each time, down to none:
    // "C:\docs\a.txt" is tried as "C:\doc...\a.txt", then "C:\do...\a.txt". The first that fits is
    // thus the longest.
    for (size_t n = LFront.size() - 1; n-- > 0;) {
      std::string LEssai = LTete.substr(0, LFront[n]) + std::string(Ellipse) + LQueue;
      if (Largeur(LEssai) <= AMax) {
        L.Souligne = L.Souligne >= static_cast<long>(LFront[n]) ? -1 : L.Souligne;
        L.Texte = LEssai;
        return;
      }
    }
    // Even the dots with the last component may be too wide; the end ellipsis then shortens them
    // as well.
    L.Texte = std::string(Ellipse) + LQueue;
    L.Souligne = -1;
    EllipseFin(L, AMax, false);
  }

  const TTextMetric& Metriques() const { return FMetriques; }

private:
  int Segment(std::string_view S) { return S.empty() ? 0 : FCanvas.TextExtent(S).cx; }

  TCanvas& FCanvas;
  TTextMetric FMetriques;
  std::vector<int> FFins;
  std::string_view FDernier;  // the text FFins measures
  int FLargeurEllipse = -1;
  bool FTabs = false;
  int FLargeurTab = 8;
};

// Removes the "&" marks: "&&" is one "&", "&x" marks x, a final "&" goes. With DT_SINGLELINE
// the line breaks go too (they do not break the line and have no glyph).
std::string TexteAffiche(std::string_view ATexte, uint32_t AFlags, long& ASouligne)
{
  ASouligne = -1;
  bool LPrefixe = !(AFlags & DT_NOPREFIX);
  bool LUneLigne = (AFlags & DT_SINGLELINE) != 0;
  std::string LRes;
  LRes.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char c = ATexte[i];
    if (LUneLigne && (c == '\r' || c == '\n'))
      continue;
    if (LPrefixe && c == '&') {
      if (i + 1 >= ATexte.size())
        break;
      // The offset is taken in the output, where earlier marks are already gone. "&Save && quit"
      // gives "Save & quit" with offset 0; of several marks, the last one stays.
      if (ATexte[i + 1] != '&')
        ASouligne = static_cast<long>(LRes.size());
      ++i;
      c = ATexte[i];
      if (LUneLigne && (c == '\r' || c == '\n'))
        continue;
    }
    LRes.push_back(c);
  }
  return LRes;
}
// The text cut into its paragraphs, then, with DT_WORDBREAK, into the lines that fit AMax.
std::vector<TLigneTexte> CouperEnLignes(TMiseEnPage& APage, const std::string& ATexte, long ASouligne, uint32_t AFlags, int ALargeurMax)
{
  bool LUneLigne = (AFlags & DT_SINGLELINE) != 0;
  bool LCoupureMots = (AFlags & DT_WORDBREAK) && !LUneLigne;
  std::vector<TLigneTexte> LLignes;
  // Takes a half-open byte range and hands the mark to the line that contains it, with its offset
  // counted from that line's start.
  auto Ajouter = [&](size_t ADebut, size_t AFin) {
    TLigneTexte L;
    L.Texte = ATexte.substr(ADebut, AFin - ADebut);
    if (ASouligne >= static_cast<long>(ADebut) && ASouligne < static_cast<long>(AFin))
      L.Souligne = ASouligne - static_cast<long>(ADebut);
    LLignes.push_back(std::move(L));
  };
  auto Couper = [&](size_t ADebut, size_t AFin) {
    if (!LCoupureMots) {
      Ajouter(ADebut, AFin);
      return;
    }
    size_t LPos = ADebut;
    // Lets an empty paragraph enter the loop once, so that a blank line still takes up its height.
    bool LPremiere = true;
    while (LPremiere || LPos < AFin) {
      LPremiere = false;
      std::string_view LReste(ATexte.data() + LPos, AFin - LPos);
      if (APage.Largeur(LReste) <= ALargeurMax) {
        Ajouter(LPos, AFin);
        break;
      }
      std::vector<size_t> LFront = Frontieres(LReste);
      size_t n = APage.Tenant(LReste, LFront, ALargeurMax);
      size_t LCoupe = 0;  // byte offset in LReste of the blank where the line breaks
      // Starts at n itself, the first code point that does not fit: if that is a blank, the line
      // may end before it. "one two" with 3 code points fitting breaks at byte 3 into "one" and
      // "two".
      for (size_t j = n; j >= 1; --j)
        if (j < LFront.size() - 1 && LReste[LFront[j]] == ' ') {
          LCoupe = LFront[j];
          break;
        }
      size_t LFinLigne;
      if (LCoupe > 0)
        LFinLigne = LCoupe;
      else {
        // A word wider than the line is not broken: it overflows (and is clipped or shortened).
        size_t LBlanc = LReste.find(' ', LFront[std::max<size_t>(n, 1)]);
        LFinLigne = LBlanc == std::string_view::npos ? LReste.size() : LBlanc;
      }
      size_t LFin = LFinLigne;
      // Blanks on both sides of the break are dropped: those before it here, those after it by
      // moving LPos, so they neither widen this line nor indent the next.
      while (LFin > 0 && LReste[LFin - 1] == ' ')
        --LFin;
      Ajouter(LPos, LPos + LFin);
      LPos += LFinLigne;
      while (LPos < AFin && ATexte[LPos] == ' ')
        ++LPos;
    }
  };
  if (LUneLigne)
    Ajouter(0, ATexte.size());
  else {
    size_t LDebut = 0;
    for (size_t i = 0; i <= ATexte.size(); ++i) {
      if (i == ATexte.size()) {
        // A break at the very end opens no further line.
        if (LDebut < ATexte.size() || LLignes.empty())
          Couper(LDebut, i);
        break;
      }
      if (ATexte[i] == '\r' || ATexte[i] == '\n') {
        Couper(LDebut, i);
        // "\r\n" is one break: "a\r\n\r\nb" gives "a", an empty line and "b".
        if (ATexte[i] == '\r' && i + 1 < ATexte.size() && ATexte[i + 1] == '\n')
          ++i;
        LDebut = i + 1;
      }
    }
  }
  return LLignes;
}

// What a drawing (not a measure) shows of the lines: an edit control no partially visible last
// line, the ellipsis flags the lines that do not fit shortened.
void AbregerLignes(TMiseEnPage& APage, std::vector<TLigneTexte>& ALignes, uint32_t AFlags, int AHauteurRect, int AHauteurLigne,
                   int ALargeurMax)
{
  bool LUneLigne = (AFlags & DT_SINGLELINE) != 0;
  bool LEditControl = (AFlags & DT_EDITCONTROL) != 0;
  bool LEllipse = (AFlags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0;
  // An edit control shows no partially visible last line; with an end ellipsis the last
  // visible line says that text follows.
  if (LEditControl && !LUneLigne && AHauteurLigne > 0) {
    // A height of 50 with lines of 16 shows 3 lines; at least one is kept however low the
    // rectangle is.
    size_t LVisibles = static_cast<size_t>(std::max(1, AHauteurRect / AHauteurLigne));
    if (ALignes.size() > LVisibles) {
      ALignes.resize(LVisibles);
      if (AFlags & DT_END_ELLIPSIS)
        APage.EllipseFin(ALignes.back(), ALargeurMax, true);
    }
  }
  if (LEllipse)
    for (TLigneTexte& L : ALignes) {
      // The last visible line may already carry its forced dots, and measuring Texte again would
      // ignore that cut.
      if (L.Gardes != std::string::npos)
        continue;
      L.Largeur = APage.Largeur(L.Texte);
      if (L.Largeur <= ALargeurMax)
        continue;
      // EllipseChemin may replace the text without setting a width; -1 makes DrawText measure the
      // result.
      L.Largeur = -1;
      if (AFlags & DT_PATH_ELLIPSIS)
        APage.EllipseChemin(L, ALargeurMax);
      else
        APage.EllipseFin(L, ALargeurMax, false);
    }
}
}  // namespace

int TCanvas::DrawText(std::string_view ATexte, TRect& ARect, uint32_t AFlags)
{
  bool LCalcul = (AFlags & DT_CALCRECT) != 0;
  if (ATexte.empty()) {
    if (LCalcul) {
      ARect.Right = ARect.Left;
      ARect.Bottom = ARect.Top;
    }
    return 0;
  }
  TMiseEnPage LPage(*this, AFlags);
  const TTextMetric& LTm = LPage.Metriques();
  int LHauteurLigne = LTm.tmHeight + ((AFlags & DT_EXTERNALLEADING) ? LTm.tmExternalLeading : 0);
  int LLargeurMax = ARect.Width();
  bool LUneLigne = (AFlags & DT_SINGLELINE) != 0;

  long LSouligne;
  std::string LTexte = TexteAffiche(ATexte, AFlags, LSouligne);

  std::vector<TLigneTexte> LLignes = CouperEnLignes(LPage, LTexte, LSouligne, AFlags, LLargeurMax);
  // DT_CALCRECT skips the shortening, so the rectangle it returns has room for the full lines.
  if (!LCalcul)
    AbregerLignes(LPage, LLignes, AFlags, ARect.Height(), LHauteurLigne, LLargeurMax);
  int LLargeurTexte = 0;
  for (TLigneTexte& L : LLignes) {
    if (L.Largeur < 0)
      L.Largeur = LPage.Largeur(L.Texte);
    LLargeurTexte = std::max(LLargeurTexte, L.Largeur);
  }
  int LHauteur = static_cast<int>(LLignes.size()) * LHauteurLigne;
  if (LCalcul) {
    ARect.Right = ARect.Left + LLargeurTexte;
    ARect.Bottom = ARect.Top + LHauteur;
    return LHauteur;
  }

  int y = ARect.Top;
  bool LDecale = LUneLigne && (AFlags & (DT_VCENTER | DT_BOTTOM));
  // A line of 16 in a height of 40 starts 12 below the top; a line taller than the rectangle
  // starts above it.
  if (LUneLigne && (AFlags & DT_VCENTER))
    y = ARect.Top + (ARect.Height() - LHauteurLigne) / 2;
  else if (LUneLigne && (AFlags & DT_BOTTOM))
    y = ARect.Bottom - LHauteurLigne;
  int LDebutY = y;
  const TRect* LClip = (AFlags & DT_NOCLIP) ? nullptr : &ARect;
  TColor LCouleurTexte = ColorToRGB(FEtat.Font.GetColor());
  for (const TLigneTexte& L : LLignes) {
    int x = ARect.Left;
    if (AFlags & DT_CENTER)
      x = ARect.Left + (LLargeurMax - L.Largeur) / 2;
    else if (AFlags & DT_RIGHT)
      x = ARect.Right - L.Largeur;
    // DT_PREFIXONLY leaves out text and background, while the underline below is still painted.
    if (!(AFlags & DT_PREFIXONLY) && !L.Texte.empty()) {
      if (FEtat.ModeFond == OPAQUE) {
        TRect LFond = Bounds(x, y, L.Largeur, LHauteurLigne);
        if (LClip)
          LFond = IntersectionRect(LFond, *LClip);
        RemplirCouleur(LFond, FEtat.CouleurFond);
      }
      if (L.Gardes != std::string::npos)
        PeindreTexteAbrege(x, y, L.Texte, L.Gardes, L.LargeurGardee, LClip);
      else
        LPage.ParSegments(L.Texte, [&](int ADx, std::string_view ASeg) { PeindreTexte(x + ADx, y, ASeg, LClip); });
    }
    if (L.Souligne >= 0 && !(AFlags & DT_HIDEPREFIX)) {
      size_t LOff = static_cast<size_t>(L.Souligne);
      // Measured over the text before the mark, tabs included, so the underline falls under its
      // character. It is one pixel high, one row beyond y + tmAscent.
      int LX = x + LPage.Largeur(std::string_view(L.Texte).substr(0, LOff));
      int LW = TextExtent(std::string_view(L.Texte).substr(LOff, CodePoint(L.Texte, LOff))).cx;
      TRect LTrait = Bounds(LX, y + LTm.tmAscent + 1, LW, 1);
      if (LClip)
        LTrait = IntersectionRect(LTrait, *LClip);
      RemplirCouleur(LTrait, LCouleurTexte);
    }
    y += LHauteurLigne;
  }
  // For a line placed by DT_VCENTER or DT_BOTTOM, the result runs from the top of the rectangle to
  // the bottom of the line: offset 12 and height 16 return 28.
  return LDecale ? y - ARect.Top : (LDebutY == ARect.Top ? LHauteur : y - ARect.Top);
}
