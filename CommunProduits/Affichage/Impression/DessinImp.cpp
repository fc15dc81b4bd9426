/*
 * Draws text, cell borders and pictures on a canvas for printed pages, with every width measured
 * in the font the canvas holds at that moment. Multi-line text is split at its line breaks, each
 * paragraph is wrapped into lines that fit the rectangle, and each line goes back through the
 * single-line writer, which aligns it and shortens it with a marker when asked. The fitting
 * methods first shrink the font height and then use that same writer. Wrapping and cutting convert
 * UTF-8 to 32-bit characters and back, so lengths and positions inside them count characters, not
 * bytes.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Word wrapping works on characters, not bytes, so that no accented letter is ever split.
using TChaine32 = std::u32string;

std::string U8(const TChaine32& AS) { return Utf32VersUtf8(AS); }

// The width depends on the font set on the canvas at the time of the call, so a result no longer
// holds once the font changes.
int Largeur(TCanvas& ACanvas, const TChaine32& AS) { return ACanvas.TextWidth(U8(AS)); }

// Tabs and other control characters count as blanks too; a no-break space lies above U+0020 and is
// kept.
bool EstBlanc(char32_t C) { return C <= U' '; }

// A text made of blanks alone brings both ends together and gives an empty string, which the
// wrapping tests for.
TChaine32 Rogner(const TChaine32& AS)
{
  size_t LDebut = 0;
  size_t LFin = AS.size();
  while (LDebut < LFin && EstBlanc(AS[LDebut]))
    ++LDebut;
  while (LFin > LDebut && EstBlanc(AS[LFin - 1]))
    --LFin;
  return AS.substr(LDebut, LFin - LDebut);
}

// Position from 1 of the last character of AS[0, ALongueur) found in ACaracteres; 0 when none.
size_t DernierParmi(const TChaine32& AS, size_t ALongueur, const TChaine32& ACaracteres)
{
  // Counting from 1 lets a caller cut without adjusting: in "ab cd" the space gives 3, so
  // substr(0, 3) is "ab " and substr(3) is "cd".
  for (size_t i = ALongueur; i > 0; --i)
    if (ACaracteres.find(AS[i - 1]) != TChaine32::npos)
      return i;
  return 0;
}

TChaine32 Joindre(const TChaine32& AAvant, const TChaine32& AApres)
{
  if (AApres.empty())
    return AAvant;
  if (AAvant.empty())
    return AApres;
  return AAvant + U' ' + AApres;
}

int Abs(int A) { return A < 0 ? -A : A; }

// Whether a start of one paragraph is wider than the line. A longer start is never narrower, so
// once the shortest start that ends at a separator and overflows is known (found by halving),
// every start at least as long overflows without being measured: the wrapping then measures a
// few candidates per line instead of one per word taken off its end.
class TMesureDebuts
{
public:
  // The separators and the canvas are held by reference and must outlive this object.
  TMesureDebuts(TCanvas& ACanvas, int ALargeurMax, const TChaine32& ASeparateurs)
      : FCanvas(ACanvas), FLargeurMax(ALargeurMax), FSeparateurs(ASeparateurs)
  {}
  // ABase: the text whose starts are asked next.
  void Commencer(const TChaine32& ABase)
  {
    std::vector<size_t> LFins;
    for (size_t i = 0; i < ABase.size(); ++i)
      if (FSeparateurs.find(ABase[i]) != TChaine32::npos)
        LFins.push_back(i);
    // The whole text is the last candidate, so a text without separators still has one start to
    // measure.
    LFins.push_back(ABase.size());
    FTailleTropLarge = TChaine32::npos;
    size_t a = 0, b = LFins.size();
    // Finds the first candidate that overflows. With ends at 3, 7 and 12 where 7 is already too
    // wide: m = 1 overflows and records 7, m = 0 fits, and the search stops after two measures.
    while (a < b) {
      size_t m = a + (b - a) / 2;
      TChaine32 LDebut = Rogner(ABase.substr(0, LFins[m]));
      if (Largeur(FCanvas, LDebut) > FLargeurMax) {
        // The trimmed length is stored because the wrapping asks about trimmed starts.
        FTailleTropLarge = LDebut.size();
        b = m;
      } else
        a = m + 1;
    }
  }
  bool TropLarge(const TChaine32& ADebut) const
  {
    // Valid only for starts of the text last given to Commencer. A start shorter than the known
    // limit is still measured.
    return (FTailleTropLarge != TChaine32::npos && ADebut.size() >= FTailleTropLarge) || Largeur(FCanvas, ADebut) > FLargeurMax;
  }

private:
  TCanvas& FCanvas;
  int FLargeurMax;
  const TChaine32& FSeparateurs;
  // In characters; npos as long as no start is known to overflow.
  size_t FTailleTropLarge = TChaine32::npos;
};

// The longest start of a single word that fits; the halving only shortens the search.
size_t LongueurQuiTient(TCanvas& ACanvas, const TChaine32& AMot, int ALargeurMax)
{
  size_t LLongueur = AMot.size();
  // Halving stops at four times the width, so that a half does not drop below the length that
  // fits. At 10 pixels a character and a width of 100, 80 characters become 40, then the next loop
  // goes down to 10.
  while (LLongueur > 1 && Largeur(ACanvas, AMot.substr(0, LLongueur)) > 4 * ALargeurMax)
    LLongueur /= 2;
  // Reaches 0 when even the first character is too wide.
  while (LLongueur > 0 && Largeur(ACanvas, AMot.substr(0, LLongueur)) > ALargeurMax)
    --LLongueur;
  return LLongueur;
}

// Splits an over-long piece: words go to ADernier while the piece is too wide, then a single
// word is cut. Answers whether a word was cut.
bool CouperMorceauTropLong(TCanvas& ACanvas, TChaine32& APremier, TChaine32& ADernier, int ALargeurMax)
{
  bool LCoupe = false;
  while (!APremier.empty() && Largeur(ACanvas, APremier) > ALargeurMax) {
    // The text arrives trimmed, so a space found here has a word after it and the piece gets
    // shorter at each turn.
    size_t q = DernierParmi(APremier, APremier.size(), U" ");
    if (q == 0) {
      size_t n = LongueurQuiTient(ACanvas, APremier, ALargeurMax);
      TChaine32 LFinMot = APremier.substr(n);
      // The cut end goes in front of the words already moved, which keeps the reading order. With
      // room for 4 characters, "abcdefgh" leaves "abcd" and puts "efgh" at the head of ADernier.
      ADernier = ADernier.empty() ? LFinMot : LFinMot + U' ' + ADernier;
      APremier.resize(n);
      LCoupe = true;
    } else {
      ADernier = Rogner(Joindre(APremier.substr(q), ADernier));
      APremier = Rogner(APremier.substr(0, q));
    }
  }
  return LCoupe;
}
}  // namespace

bool TDessinImp::AdapterResolutionFont(int APixelsPerInch, TFont& AFont)
{
  if (APixelsPerInch == AFont.GetPixelsPerInch())
    return false;
  // The size is read before the resolution changes and set again after it, so the font keeps its
  // size at the new resolution.
  int LTaille = AFont.GetSize();
  AFont.SetPixelsPerInch(APixelsPerInch);
  AFont.SetSize(LTaille);
  return true;
}

void TDessinImp::EncadrerRect(TCanvas& ACanvas, const TRect& R, TypeTraitsCellule ATraits)
{
  // The full frame takes precedence over the flags of single sides and is drawn as one closed
  // path. The strokes run on Right and Bottom themselves.
  if (ATraits.Contient(impTraitCadre)) {
    ACanvas.MoveTo(R.Left, R.Top);
    ACanvas.LineTo(R.Right, R.Top);
    ACanvas.LineTo(R.Right, R.Bottom);
    ACanvas.LineTo(R.Left, R.Bottom);
    ACanvas.LineTo(R.Left, R.Top);
    return;
  }
  if (ATraits.Contient(impTraitHaut))
    TracerTrait(ACanvas, R.Left, R.Top, R.Right, R.Top);
  if (ATraits.Contient(impTraitDroite))
    TracerTrait(ACanvas, R.Right, R.Top, R.Right, R.Bottom);
  if (ATraits.Contient(impTraitBas))
    TracerTrait(ACanvas, R.Right, R.Bottom, R.Left, R.Bottom);
  if (ATraits.Contient(impTraitGauche))
    TracerTrait(ACanvas, R.Left, R.Bottom, R.Left, R.Top);
}

void TDessinImp::TracerTrait(TCanvas& ACanvas, int X1, int Y1, int X2, int Y2)
{
  ACanvas.MoveTo(X1, Y1);
  ACanvas.LineTo(X2, Y2);
}

std::unique_ptr<TFont> TDessinImp::CreerPoliceInclinee(const TFont& AModele, int AAngle)
{
  auto LPolice = std::make_unique<TFont>();
  LPolice->Assign(AModele);
  AdapterResolutionFont(AModele.GetPixelsPerInch(), *LPolice);
  // Set after the resolution step, which writes the size again and may change the height.
  LPolice->SetHeight(AModele.GetHeight());
  LPolice->SetWeight(AModele.GetStyle().Contient(fsBold) ? 700 : 400);
  // Same unit as in EcrireTexte, where 900 is text that runs upwards.
  LPolice->SetOrientation(AAngle);
  LPolice->SetColor(AModele.GetColor());
  return LPolice;
}

void TDessinImp::EcrireTexte(TCanvas& ACanvas, const TRect& R, const std::string& ATexte, TAlignment AAlignHoriz, TAlignment AAlignVert,
                             bool ACouperSiDepasse, const std::string& ATexteCoupure)
{
  // Measured once when it fits: most texts of a page do.
  std::string LTexte = ATexte;
  TSize LTaille = ACanvas.TextExtent(LTexte);
  if (ACouperSiDepasse && LTaille.cx > R.Right - R.Left) {
    // The size is measured again because the alignment below must use the shortened text.
    LTexte = CouperTexte(ACanvas, R.Right - R.Left, ATexte, ATexteCoupure);
    LTaille = ACanvas.TextExtent(LTexte);
  }
  // The vertical alignment borrows the horizontal names: left is the top, right the bottom.
  // Between 10 and 50 with a text 20 high, the bottom gives y = 30 and the centre 20. Turned text
  // runs up from y, so its width counts: between 0 and 100, a width of 40 starts at 70 and ends at
  // 30.
  int y = R.Top;
  if (AAlignVert == taRightJustify)
    y = R.Bottom - LTaille.cy;
  else if (AAlignVert == taCenter)
    y = ACanvas.Font().GetOrientation() == 900 ? (R.Top + R.Bottom + LTaille.cx) / 2 : (R.Top + R.Bottom - LTaille.cy) / 2;
  // A turned text starts at the left edge whatever its horizontal alignment.
  int x = R.Left;
  if (ACanvas.Font().GetOrientation() != 900) {
    if (AAlignHoriz == taRightJustify)
      x = R.Right - LTaille.cx;
    else if (AAlignHoriz == taCenter)
      x = (R.Left + R.Right - LTaille.cx) / 2;
  }
  // The canvas belongs to the caller: brush style and text alignment are put back on both the
  // normal and the exception path. The clear brush leaves what lies behind the text visible.
  TBrushStyle LStyle = ACanvas.Brush().GetStyle();
  uint32_t LAlignement = ACanvas.GetTextAlign();
  ACanvas.Brush().SetStyle(bsClear);
  // x and y were computed for the top left corner of the text.
  ACanvas.SetTextAlign(TA_LEFT | TA_TOP);
  try {
    ACanvas.TextOut(x, y, LTexte);
  } catch (...) {
    ACanvas.SetTextAlign(LAlignement);
    ACanvas.Brush().SetStyle(LStyle);
    throw;
  }
  ACanvas.SetTextAlign(LAlignement);
  ACanvas.Brush().SetStyle(LStyle);
}

std::string TDessinImp::CouperTexte(TCanvas& ACanvas, int ALargeur, const std::string& ATexte, const std::string& ATexteCoupure)
{
  if (ACanvas.TextWidth(ATexte) <= ALargeur)
    return ATexte;
  TChaine32 LCourt = Utf8VersUtf32(ATexte);
  // One character goes at a time until the rest and the marker fit together. When no character can
  // stay, the marker is returned alone, even if it is itself wider than ALargeur.
  while (!LCourt.empty()) {
    LCourt.pop_back();
    if (LCourt.empty())
      break;
    std::string LReponse = U8(LCourt) + ATexteCoupure;
    if (ACanvas.TextWidth(LReponse) <= ALargeur)
      return LReponse;
  }
  return ATexteCoupure;
}

int TDessinImp::CalculerTaillePolice(TCanvas& ACanvas, const TRect& R, const std::string& ATexte)
{
  if (R.Top >= R.Bottom || R.Left >= R.Right)
    return 0;
  TFont& LFont = ACanvas.Font();
  // The font is changed only to measure; the caller gets its height back and applies the answer
  // itself.
  int LHauteurInitiale = LFont.GetHeight();
  int LHauteurRect = R.Bottom - R.Top;
  if (LHauteurRect < Abs(LFont.GetHeight()))
    LFont.SetHeight(-LHauteurRect);
  int w = ACanvas.TextWidth(ATexte);
  int L = R.Right - R.Left;
  int LReponse = Abs(LFont.GetHeight());
  if (w > L) {
    // Shrinks in proportion: a text 200 wide for 150 at height 20 gives 15. The minimum of 1
    // matters because a height of 0 asks for a default size instead of a tiny one.
    LFont.SetHeight(-std::max(1, static_cast<int>(std::floor(static_cast<double>(L) / w * Abs(LFont.GetHeight())))));
    LReponse = Abs(LFont.GetHeight());
    // Glyph widths do not follow the height exactly, so one more pixel is taken off if the text
    // still overflows.
    if (ACanvas.TextWidth(ATexte) > L)
      LReponse = std::max(1, LReponse - 1);
  }
  LFont.SetHeight(LHauteurInitiale);
  return LReponse;
}

void TDessinImp::EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, int ATailleMin, TAlignment AAlignHoriz,
                                   TAlignment AAlignVert, bool ACouperSiDepasse, const std::string& ATexteCoupure)
{
  TFont& LFont = ACanvas.Font();
  int LHauteur = LFont.GetHeight();
  // A minimum of 0 or less keeps the font as it is. Otherwise the height does not go below
  // ATailleMin, and a text still too wide is cut if ACouperSiDepasse asks for it.
  if (ATailleMin > 0)
    LFont.SetHeight(-std::max(ATailleMin, CalculerTaillePolice(ACanvas, ARect, ATexte)));
  try {
    EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  } catch (...) {
    LFont.SetHeight(LHauteur);
    throw;
  }
  LFont.SetHeight(LHauteur);
}

void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexteDroite,
                                                   const std::string& ATexteGauche, int ATailleMin, TAlignment AAlignVert)
{
  int L = ARect.Right - ARect.Left;
  if (L <= 0)
    return;
  // Share of the width taken by both texts and one space between them.
  double LRatio = static_cast<double>(ACanvas.TextWidth(ATexteGauche) + ACanvas.TextWidth(ATexteDroite) + ACanvas.TextWidth(" ")) / L;
  TFont& LFont = ACanvas.Font();
  // Above this threshold the height is divided by the ratio: 20 at a ratio of 1.25 becomes 16,
  // unless ATailleMin is larger.
  if (LRatio > 0.999)
    LFont.SetHeight(-std::max(Abs(ATailleMin), static_cast<int>(std::floor(Abs(LFont.GetHeight()) / LRatio))));
  if (!ATexteGauche.empty()) {
    TRect LRect = ARect;
    // Measured at the reduced height. The left text gets what the right one leaves, so it is the
    // first to be cut when room is short.
    LRect.Right = ARect.Right - ACanvas.TextWidth(ATexteDroite) - ACanvas.TextWidth(" ");
    if (LRect.Right > LRect.Left)
      EcrireTexte(ACanvas, LRect, ATexteGauche, taLeftJustify, AAlignVert, true, ".");
  }
  if (!ATexteDroite.empty())
    EcrireTexte(ACanvas, ARect, ATexteDroite, taRightJustify, AAlignVert, true, ".");
}

bool TDessinImp::DecomposerTexte(TCanvas& ACanvas, const std::string& AChaineADecouper, int ALargeurMax, const std::string& ASeparateur,
                                 std::vector<std::string>* ATableauChaine, bool ACouperChaineSansSeparateur)
{
  if (ATableauChaine == nullptr)
    return false;
  bool LReponse = true;
  const TChaine32 LSeparateurs = Utf8VersUtf32(ASeparateur);
  const int L = ALargeurMax;
  const bool C = ACouperChaineSansSeparateur;
  TChaine32 LReste = Rogner(Utf8VersUtf32(AChaineADecouper));
  if (LReste.empty()) {
    // A blank paragraph still gives one empty line, which keeps the blank lines between
    // paragraphs.
    ATableauChaine->emplace_back();
    return true;
  }
  // Text taken off the end of the current line, in reading order; it becomes the base of the next
  // line.
  TChaine32 LReport;
  TMesureDebuts LMesure(ACanvas, L, LSeparateurs);
  LMesure.Commencer(LReste);
  while (!LReste.empty()) {
    // A rest that fits here is the last line: LReport was emptied when this rest was taken from
    // it.
    if (!LMesure.TropLarge(LReste)) {
      ATableauChaine->push_back(U8(LReste));
      break;
    }
    bool LCoupe = false;
    // When the separator is the last character, nothing would follow the cut, so the one before it
    // is used: "ab-cd-" is split into "ab-" and "cd-".
    size_t p = DernierParmi(LReste, LReste.size(), LSeparateurs);
    if (p == LReste.size() && LReste.size() > 1)
      p = DernierParmi(LReste, LReste.size() - 1, LSeparateurs);
    TChaine32 LDernier = Rogner(LReste.substr(p));
    // Happens when the rest is a single separator wider than the line; stopping here avoids an
    // endless loop.
    if (LDernier.empty()) {
      LReponse = false;
      break;
    }
    TChaine32 LPremier = Rogner(LReste.substr(0, p));
    // The last piece is wider than a full line and could not fit on the next one either, so the
    // rest is cut again by words, then by characters. With room for 4, "ab cdefghij" gives "ab",
    // "cdef" and "ghij" when word cutting is allowed.
    if (!LMesure.TropLarge(LPremier) && Largeur(ACanvas, LDernier) > L) {
      LPremier = LReste;
      LDernier.clear();
      LCoupe = CouperMorceauTropLong(ACanvas, LPremier, LDernier, L);
      LReponse = false;
    }
    // When words must not be continued, the end of a cut word is dropped and the wrapping goes on
    // with the text already in LReport.
    if (C || !LCoupe)
      LReport = Joindre(LDernier, LReport);
    LReste = LPremier;
    if (!LReste.empty() && !LMesure.TropLarge(LReste)) {
      // The character past the cut overflows on purpose: the drawing puts the cut marker there.
      if (LCoupe && !C && !LDernier.empty())
        ATableauChaine->push_back(U8(LReste + LDernier.substr(0, 1)));
      else
        ATableauChaine->push_back(U8(LReste));
      LReste = LReport;
      LReport.clear();
      // LReste is no longer a start of the previous text, so the known limit must be searched
      // again.
      LMesure.Commencer(LReste);
      // A failure is provisional until a line is stored; false remains only when the wrapping
      // stops on a piece of which nothing fits.
      LReponse = true;
    }
  }
  return LReponse;
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, const std::string& AChaineADecouper, int ALargeurMax,
                                                  const std::string& ASeparateur, std::vector<std::string>* ATableauChaine,
                                                  bool ACouperChaineSansSeparateur)
{
  std::string LTexte(Trim(AChaineADecouper));
  bool LReponse = true;
  size_t LDebut = 0;
  while (true) {
    // Only the pair CR LF ends a paragraph. "a\r\n\r\nb" gives the three lines "a", "" and "b".
    size_t LFin = LTexte.find("\r\n", LDebut);
    std::string LParagraphe = LTexte.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut);
    // A paragraph that fails does not stop the following ones, which still add their lines.
    if (!DecomposerTexte(ACanvas, LParagraphe, ALargeurMax, ASeparateur, ATableauChaine, ACouperChaineSansSeparateur))
      LReponse = false;
    if (LFin == std::string::npos)
      break;
    LDebut = LFin + 2;
  }
  return LReponse;
}

bool TDessinImp::EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignHoriz,
                                       TAlignment AAlignVert, int AMargeVertical, const std::string& ASeparateur,
                                       const std::string& ATexteCoupure, bool ACouperChaineSansSeparateur)
{
  int lh = Abs(ACanvas.Font().GetHeight()) + AMargeVertical;
  if (lh <= 0)
    return false;
  // Whole lines that fit: a height of 100 at 30 a line gives 3. The test on lh above keeps the
  // division valid.
  int n = Trunc(static_cast<double>(ARect.Bottom - ARect.Top) / lh);
  if (n <= 0 || Trim(ATexte).empty())
    return false;
  std::vector<std::string> LLignes;
  // When the width cannot take one character, the whole text is drawn as a single shortened line
  // in a band at the top or the bottom, or over the full height when centred.
  if (!DecomposerTexteAvecRetourChariot(ACanvas, ATexte, ARect.Right - ARect.Left, ASeparateur, &LLignes, ACouperChaineSansSeparateur)) {
    TRect LRect = ARect;
    if (AAlignVert == taLeftJustify)
      LRect.Bottom = std::min(LRect.Bottom, LRect.Top + lh);
    else if (AAlignVert == taRightJustify)
      LRect.Top = std::max(LRect.Top, LRect.Bottom - lh);
    EcrireTexte(ACanvas, LRect, ATexte, AAlignHoriz, taCenter, true, ATexteCoupure);
    return false;
  }
  // The cut marker then shows that text follows the last line drawn.
  if (static_cast<int>(LLignes.size()) > n)
    LLignes[n - 1] = LLignes[n - 1] + ASeparateur + LLignes[n];
  int k = std::min(static_cast<int>(LLignes.size()), n);
  TRect R = ARect;
  TAlignment LAlignVert = AAlignVert;
  // The block of k lines is centred, then filled from its top: between 0 and 100, three lines of
  // 20 occupy 20 to 80.
  if (AAlignVert == taCenter) {
    int LMoitie = (R.Bottom - R.Top) / 2;
    R = TRect{ARect.Left, ARect.Top + LMoitie - (k * lh) / 2, ARect.Right, ARect.Bottom - LMoitie + (k * lh) / 2};
    LAlignVert = taLeftJustify;
  }
  for (int i = 0; i < k; ++i) {
    TRect LLigne;
    if (LAlignVert == taLeftJustify)
      LLigne = TRect{R.Left, R.Top + i * lh, R.Right, std::min(R.Top + (i + 1) * lh, R.Bottom)};
    else {
      // Counts lines from the bottom, so the last one has j = 1 and ends on R.Bottom.
      int j = k - i;
      LLigne = TRect{R.Left, std::max(R.Top, R.Bottom - j * lh), R.Right, R.Bottom - (j - 1) * lh};
    }
    EcrireTexte(ACanvas, LLigne, LLignes[i], AAlignHoriz, taCenter, true, ATexteCoupure);
  }
  return true;
}

void TDessinImp::FixerPolice(TFont& APolice, const std::string& ANomPolice, TypePica AHauteur)
{
  APolice.SetName(ANomPolice);
  // A current converter must be set before the call. In platform fonts a negative height is the
  // height of the characters, without the internal leading.
  APolice.SetHeight(-ConvertisseurCourant()->PicasEnPixelsY(AHauteur));
}

TRect TDessinImp::ReduireRect(const TRect& ARect, double ATauxReduction)
{
  TRect R = ARect;
  // The rate is the share that is kept, and half of the rest goes off each side: a width of 80 at
  // 0.875 loses 5 on the left and 5 on the right.
  int dy = Round((R.Bottom - R.Top) * (1 - ATauxReduction) / 2);
  int dx = Round((R.Right - R.Left) * (1 - ATauxReduction) / 2);
  R.Left += dx;
  R.Right -= dx;
  R.Top += dy;
  R.Bottom -= dy;
  // Rounding can make the sides cross on a very small rectangle; it then ends with no width.
  if (R.Right < R.Left)
    R.Right = R.Left;
  if (R.Bottom < R.Top)
    R.Bottom = R.Top;
  return R;
}

void TDessinImp::DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect, const TGraphic* AImage, bool ANiveauDeGris,
                                        TColor AColorFondImage)
{
  if (AImage == nullptr || AImage->Empty())
    return;
  // clNone stands for the colour of the canvas brush.
  TColor LFond = ColorToRGB(AColorFondImage == clNone ? ACanvas.Brush().GetColor() : AColorFondImage);
  const int w = AImage->Width();
  const int h = AImage->Height();
  // The device copies every pixel as it is: the picture is flattened over its background first.
  TBitmap LTravail(w, h);
  LTravail.Canvas().Brush().SetColor(LFond);
  LTravail.Canvas().FillRect({0, 0, w, h});
  if (auto LPng = dynamic_cast<const TVnPngImage*>(AImage)) {
    TBitmap LTransparente;
    LPng->InitTransparentBitmap(LTransparente, LFond);
    LTravail.Canvas().StretchDraw({0, 0, w, h}, LTransparente);
  } else
    LTravail.Canvas().StretchDraw({0, 0, w, h}, AImage->Bitmap());
  if (ANiveauDeGris) {
    for (int y = 0; y < h; ++y) {
      uint32_t* LLigne = LTravail.ScanLine(y);
      for (int x = 0; x < w; ++x) {
        uint32_t p = LLigne[x];
        double r = (p >> 16) & 0xFF;
        double g = (p >> 8) & 0xFF;
        double b = p & 0xFF;
        // The weights add up to 1, so white stays 255; pure green gives 150.
        uint32_t LGris = static_cast<uint32_t>(Round(0.3 * r + 0.59 * g + 0.11 * b)) & 0xFF;
        // The top byte is kept and the multiplication copies the grey into the three colour bytes:
        // 0x96 becomes 0x969696.
        LLigne[x] = (p & 0xFF000000u) | LGris * 0x010101u;
      }
    }
    LTravail.Modifie();
  }
  ACanvas.StretchDraw(ARect, LTravail);
}
