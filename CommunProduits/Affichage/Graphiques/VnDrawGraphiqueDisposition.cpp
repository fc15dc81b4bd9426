/*
 * Works out the chart's layout before it is drawn, and converts between values and pixels.
 * CalculerDisposition runs the steps in a fixed order, and they pass their results on through
 * members such as RectGraphe, XAxe, YZero and LargeurAbscisse, which the conversions read
 * afterwards. A summary of the values, keyed by the series and their versions, spares a new scan
 * when nothing has changed. The hit test relies on the rectangles left in the values.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/Mathematique.h"
#include "Plateforme/Dessin/Arrondi.h"

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();

double Plancher(double A) { return TMethodesMathematique::DoubleEnEntier(A, rmDown); }
double Proche(double A) { return TMethodesMathematique::DoubleEnEntier(A, rmNearest); }
bool EstEntier(double A) { return std::trunc(A) == A; }
}  // namespace

int32_t TVnDrawGraphique::CalculerNbAbscisses() const
{
  int32_t LNombre = 0;
  for (const TSerie* LSerie : *FSeries)
    LNombre = std::max(LNombre, LSerie->Count());
  return LNombre;
}

// The slots grow but never shrink here: when the series get shorter, the surplus slots keep their
// texts and colours, so FAbscisses may be longer than NbAbscisses.
void TVnDrawGraphique::SynchroniserAbscisses()
{
  NbAbscisses = CalculerNbAbscisses();
  while (static_cast<int32_t>(FAbscisses.size()) < NbAbscisses)
    FAbscisses.push_back(TAbscisse::Default(""));
}

TVnDrawGraphique::TResumeValeurs& TVnDrawGraphique::ResumeValeurs() const
{
  std::vector<TEmpreinteSerie> LEmpreinte;
  LEmpreinte.reserve(static_cast<size_t>(FSeries->Count()));
  for (const TSerie* LSerie : *FSeries)
    LEmpreinte.push_back({LSerie, LSerie->Version(), LSerie->SerKind});
  // Any difference, including a series added, removed or moved, replaces the whole summary, which
  // puts EtendueConnue back to false and Entieres to -1. A value changed without a new Version
  // would go unnoticed.
  if (LEmpreinte != FResume.Empreinte)
    FResume = TResumeValeurs{std::move(LEmpreinte)};
  return FResume;
}

void TVnDrawGraphique::CalculerOrdonnees()
{
  TGraphAxisOptions& A = FAxisOptions;
  if (!A.FAutoOrds) {
    if (RepartitionBarres())
      A.FMinOrd = 0;
    return;
  }
  NbAbscisses = CalculerNbAbscisses();
  TResumeValeurs& LResume = ResumeValeurs();
  const bool LRepartition = RepartitionBarres();
  // The reused range is that of the data, before CalculerZoneVerticale widened it to the
  // graduations; starting from widened bounds could make the axis grow at each painting. The bar
  // style is compared because it changes the range without changing a series.
  if (LResume.EtendueConnue && LResume.EtendueRepartition == LRepartition && SommesAbscisses.size() == static_cast<size_t>(NbAbscisses)) {
    A.FMinOrd = LResume.Min;
    A.FMaxOrd = LResume.Max;
    return;
  }
  A.FMinOrd = NaN;
  A.FMaxOrd = NaN;
  SommesAbscisses.assign(static_cast<size_t>(NbAbscisses), 0.0);
  for (const TSerie* LSerie : *FSeries)
    if (LSerie->SerKind == skBars)
      for (int32_t I = 0; I < LSerie->Count(); ++I)
        SommesAbscisses[I] += LSerie->Items(I)->ValDoubleNoNan();
  // Bars of 3 and 2 in one series and 4 and 9 in another give sums of 7 and 11, so a maximum of
  // 11. The minimum is still NaN and becomes 0 below.
  if (LRepartition) {
    for (double LSomme : SommesAbscisses)
      if (std::isnan(A.FMaxOrd) || LSomme > A.FMaxOrd)
        A.FMaxOrd = LSomme;
  } else {
    for (const TSerie* LSerie : *FSeries)
      for (const TGraphValue* LValeur : *LSerie) {
        const double V = LValeur->ValDouble;
        if (std::isnan(V))
          continue;
        // NaN means no bound yet. It compares false with any value, so without this test the first
        // value would never be taken.
        if (std::isnan(A.FMaxOrd) || V > A.FMaxOrd)
          A.FMaxOrd = V;
        if (std::isnan(A.FMinOrd) || V < A.FMinOrd)
          A.FMinOrd = V;
      }
    // A single level gets a tenth on either side, 50 giving 45 to 55. A level of 0 stays 0 to 0,
    // which CalculerGraduations refuses and YValeur maps to YZero.
    if (!std::isnan(A.FMinOrd) && A.FMinOrd == A.FMaxOrd) {
      const double V = A.FMinOrd;
      A.FMinOrd = V - std::fabs(V) * 0.1;
      A.FMaxOrd = V + std::fabs(V) * 0.1;
    }
  }
  if (std::isnan(A.FMinOrd))
    A.FMinOrd = 0;
  if (std::isnan(A.FMaxOrd))
    A.FMaxOrd = 0;
  LResume.EtendueConnue = true;
  LResume.EtendueRepartition = LRepartition;
  LResume.Min = A.FMinOrd;
  LResume.Max = A.FMaxOrd;
}

// The first value with a fraction settles it: a chart of measures stops at its first value.
bool TVnDrawGraphique::ValeursToutesEntieres() const
{
  TResumeValeurs& LResume = ResumeValeurs();
  if (LResume.Entieres < 0) {
    LResume.Entieres = 1;
    for (const TSerie* LSerie : *FSeries)
      for (const TGraphValue* LValeur : *LSerie)
        if (!std::isnan(LValeur->ValDouble) && !EstEntier(LValeur->ValDouble)) {
          LResume.Entieres = 0;
          return false;
        }
  }
  return LResume.Entieres == 1;
}

// The step starts at a power of ten near the span and is refined by the divisors, then by ten,
// until enough lines fit. For 3 to 47 with five lines wanted, 100, 50, 25 and 20 give too few and
// 10 gives five; automatic mode then widens the bounds to 0 and 50. Equal, inverted or NaN bounds
// return false and leave no graduation.
bool TVnDrawGraphique::CalculerGraduations(double& AMin, double& AMax)
{
  ValeursOrdonnees.clear();
  // A span beyond the doubles gives no step to start from: such a range is left ungraduated.
  if (!(AMin < AMax) || !std::isfinite(AMax - AMin))
    return false;
  const bool LEntiers = ValeursToutesEntieres();
  const bool LAuto = FAxisOptions.FAutoOrds;
  const double LEtendue = AMax - AMin;
  static const double Diviseurs[4] = {1, 2, 4, 5};
  double LBase = std::pow(10.0, Proche(std::log10(LEtendue)));
  double LPas = LBase;
  double LNombre = Plancher(LEtendue / LPas) + 1;
  int LPos = 0;
  for (;;) {
    bool LConvient = true;
    if (!LAuto) {
      // With manual bounds, a step is refused when its first or last line misses a bound by
      // exactly the next finer step. For 0 to 70 with three lines wanted, 25 stops at 50 and 20 at
      // 60, both refused; 10 reaches 70.
      const double LSuivant = LPos == 4 ? LBase / 10 : LBase / Diviseurs[LPos];
      const double LPremier = Plancher(AMin / LPas);
      const double LPremiereValeur = LPremier * LPas;
      const double LDerniereValeur = (LNombre + LPremier - 1) * LPas;
      LConvient = !(LPremiereValeur + LSuivant == AMin || LPremiereValeur - LSuivant == AMin || LDerniereValeur + LSuivant == AMax ||
                    LDerniereValeur - LSuivant == AMax);
    }
    bool LRegleEntiers = true;
    // Whole values get no fractional lines. A step of 2.5 is passed over, while below 1 the search
    // settles for 1 even with too few lines: values from 0 to 3 with five wanted get 0, 1, 2 and
    // 3.
    if (LEntiers && !EstEntier(LPas)) {
      if (LPas > 1)
        LRegleEntiers = false;
      else {
        LPas = 1;
        LNombre = Plancher(LEtendue) + 1;
        break;
      }
    }
    if (LNombre >= FAxisOptions.FNbMinOrdLines && LConvient && LRegleEntiers)
      break;
    if (LPos == 4) {
      LBase /= 10;
      LPos = 0;
    }
    LPas = LBase / Diviseurs[LPos];
    LNombre = Plancher(LEtendue / LPas) + 1;
    ++LPos;
  }
  double LPremier = Proche(AMin / LPas);
  if (LAuto) {
    const double LPremiereValeur = LPremier * LPas;
    if (AMin > LPremiereValeur)
      AMin = LPremiereValeur;
    const double LDerniereValeur = (LNombre + LPremier - 1) * LPas;
    if (LDerniereValeur > AMax)
      AMax = LDerniereValeur;
    // The nearest multiple may lie above the minimum. With a step of 10, a minimum of 7 is over a
    // fifth of a step below 10, so a line at 0 is added; 9 is close enough to stay.
    if (LPremiereValeur - LPas / 5 > AMin) {
      LPremier -= 1;
      LNombre += 1;
      AMin = LPremier * LPas;
    }
    if (AMax > (LNombre + LPremier - 1) * LPas + LPas / 5) {
      LNombre += 1;
      AMax = (LNombre + LPremier - 1) * LPas;
    }
  }
  for (int32_t I = 0; I < static_cast<int32_t>(LNombre); ++I) {
    // Multiplying anew for each line keeps rounding errors from adding up. The search drops lines
    // that fall on the same double when the step is tiny beside the values.
    const double LValeur = (LPremier + I) * LPas;
    if (std::find(ValeursOrdonnees.begin(), ValeursOrdonnees.end(), LValeur) == ValeursOrdonnees.end())
      ValeursOrdonnees.push_back(LValeur);
  }
  return true;
}

std::string TVnDrawGraphique::TexteOrdonnee(double AOrd)
{
  std::string LTexte = FloatToStr(AOrd);
  if (OnOrdTxtEvt)
    OnOrdTxtEvt(this, AOrd, LTexte);
  return LTexte;
}

void TVnDrawGraphique::CalculerZoneVerticale()
{
  const TRect LClient = ZoneGraphique();
  RectGraphe.Top = HauteurTexte;
  if (!FStrings.Title().empty())
    RectGraphe.Top += static_cast<int32_t>(HauteurTexte * 1.5);
  RectGraphe.Bottom = LClient.Bottom;
  if (!FStrings.AbsString().empty())
    RectGraphe.Bottom -= HauteurTexte;
  double LMin = FAxisOptions.FMinOrd;
  double LMax = FAxisOptions.FMaxOrd;
  // The call must stay first in this test: it also fills ValeursOrdonnees for manual bounds, which
  // are themselves left alone.
  if (CalculerGraduations(LMin, LMax) && FAxisOptions.FAutoOrds) {
    FAxisOptions.FMinOrd = LMin;
    FAxisOptions.FMaxOrd = LMax;
  }
  LargeurLibellesOrdonnees = 0;
  for (double LOrd : ValeursOrdonnees)
    LargeurLibellesOrdonnees = std::max(LargeurLibellesOrdonnees, CanvasCourant().TextWidth(TexteOrdonnee(LOrd)));
  // Centred labels need the band below when the minimum is not negative, as YZero then lies on the
  // bottom edge.
  const TVerticalAlignment LAlign = FAxisOptions.FAbsLabelVAlignment;
  if (FDrawOptions.Drapeau(TGraphDrawOptions::DrawAbsValues) &&
      (LAlign == taAlignBottom || (LAlign == taVerticalCenter && FAxisOptions.FMinOrd >= 0)))
    RectGraphe.Bottom -= HauteurTexte;
  if (RectGraphe.Bottom == LClient.Bottom)
    RectGraphe.Bottom -= Longueur(MargeBas);
}

void TVnDrawGraphique::MesurerLegende()
{
  LargeurLegende = 0;
  HauteurLegende = 0;
  if (!FDrawOptions.Drapeau(TGraphDrawOptions::ShowLegend))
    return;
  for (const TSerie* LSerie : *FSeries) {
    const TSize LTaille = CanvasCourant().TextExtent(LSerie->SerName);
    LargeurLegende = std::max(LargeurLegende, LTaille.cx + HauteurTexte);
    HauteurLegende += LTaille.cy + 1;
  }
  LargeurLegende += Longueur(MargeDroite);
}

void TVnDrawGraphique::LimiterLegende()
{
  if (RectGraphe.Top + HauteurLegende > RectGraphe.Bottom)
    HauteurLegende = RectGraphe.Height();
}

void TVnDrawGraphique::CalculerZoneHorizontale()
{
  const TRect LClient = ZoneGraphique();
  XAxe = LargeurLibellesOrdonnees + HauteurTexte;
  if (!FStrings.OrdString().empty())
    XAxe += HauteurTexte;
  RectGraphe.Left = XAxe;
  RectGraphe.Right = LClient.Right - Longueur(MargeDroite);
  if (FDrawOptions.Drapeau(TGraphDrawOptions::ShowLegend))
    RectGraphe.Right -= LargeurLegende;
  else if (std::any_of(FSeries->begin(), FSeries->end(), [](const TSerie* S) { return S->SerShowAverage; }))
    RectGraphe.Right -= 2 * Longueur(MargeDroite);
  const double LMin = FAxisOptions.FMinOrd;
  const double LMax = FAxisOptions.FMaxOrd;
  // For -10 to 30 over 200 pixels with the bottom at 240, zero falls at 240 - 50 = 190. A range
  // that does not cross zero uses the edge nearest to it.
  if (LMin >= 0)
    YZero = RectGraphe.Bottom;
  else if (LMax <= 0)
    YZero = RectGraphe.Top;
  else
    YZero = RectGraphe.Bottom + Round(LMin * RectGraphe.Height() / (LMax - LMin));
  if (RectGraphe.Width() > LClient.Width() || RectGraphe.Width() < 0)
    RectGraphe.Right = RectGraphe.Left;
}

void TVnDrawGraphique::CalculerLargeurAbscisse()
{
  const int32_t LLargeur = RectGraphe.Width();
  FBarSpacePeinture = FBarSizes.BarSpace();
  LargeurAbscisse = LLargeur;
  if (NbAbscisses == 0)
    return;
  const int32_t N = NbEmplacementsBarres();
  const int32_t LStylo = FAxisOptions.FPenWidth;
  const int32_t LEspace = FBarSpacePeinture;
  // For 600 pixels, 10 abscissae, two bars, a pen of 1 and a space of 3, the place is (600 - 2 -
  // 60) / 10 - 1 = 52, a bar (52 - 6) / 2 = 23 and the abscissa 6 + 46 + 1 = 53.
  int32_t LPlace = (LLargeur - 2 * LStylo - 2 * NbAbscisses * LEspace) / NbAbscisses - LStylo;
  LPlace = std::max(2 * LEspace + N, LPlace);
  int32_t LBarre = (LPlace - 2 * LEspace) / N;
  if (FBarSizes.MinSize() > LBarre)
    LBarre = FBarSizes.MinSize();
  else
    LBarre = std::max(1, LBarre);
  // The maximum overrides the minimum, and 0 means no maximum. A large minimum may make the
  // abscissae overflow the plot together; CalculerAbscissesVisibles then keeps a part of them.
  if (FBarSizes.MaxSize() > 0)
    LBarre = std::min(LBarre, FBarSizes.MaxSize());
  LargeurAbscisse = 2 * LEspace + N * LBarre + LStylo;
  if (LargeurAbscisse > LLargeur) {
    LargeurAbscisse = LLargeur;
    if (LLargeur - 2 * LEspace < N)
      FBarSpacePeinture = (LLargeur - N) / 2;
  }
}

void TVnDrawGraphique::CalculerAbscissesVisibles()
{
  if (EstSurMetafile())
    return;
  // Takes the largest number that fits: at 67 pixels each in 600, ten abscissae show eight, and
  // the first visible one is held to 2 at most. One abscissa is never wider than the plot, so the
  // loop fails only when there are none; the last index is then -1 and later loops stay empty.
  for (int32_t K = NbAbscisses; K >= 1; --K)
    if (XAbscisse(K, false) - RectGraphe.Left <= RectGraphe.Width()) {
      PremiereAbscisseVisible = std::max(0, std::min(PremiereAbscisseVisible, NbAbscisses - K));
      DerniereAbscisseVisible = PremiereAbscisseVisible + K - 1;
      NbAbscissesVisibles = K;
      return;
    }
  AfficherDefilement(false);
  PremiereAbscisseVisible = 0;
  DerniereAbscisseVisible = NbAbscisses - 1;
  NbAbscissesVisibles = NbAbscisses;
}

// While a series has not changed, only the values the last layout placed can hold a domain or a
// rectangle: a chart of many values scrolled or painted again clears only those.
void TVnDrawGraphique::EffacerDomaines()
{
  for (TSerie* LSerie : *FSeries) {
    int32_t LPremiere = 0, LDerniere = LSerie->Count() - 1;
    const auto LPoses = std::find_if(FDomainesPoses.begin(), FDomainesPoses.end(),
                                     [LSerie](const TDomainesPoses& D) { return D.Serie == LSerie && D.Version == LSerie->Version(); });
    // A series missing from the record, or recorded with another version, is cleared in full.
    if (LPoses != FDomainesPoses.end()) {
      LPremiere = std::max(0, LPoses->Premiere);
      LDerniere = std::min(LDerniere, LPoses->Derniere);
    }
    for (int32_t J = LPremiere; J <= LDerniere; ++J) {
      TGraphValue* LValeur = LSerie->Items(J);
      LValeur->ValDomain = {};
      LValeur->ValRect = {};
    }
  }
  const int32_t LPremiere = FAbscissesAEffacer ? 0 : std::max(0, FPremiereAbscissePosee);
  const int32_t LDerniere = FAbscissesAEffacer ? static_cast<int32_t>(FAbscisses.size()) - 1
                                               : std::min(static_cast<int32_t>(FAbscisses.size()) - 1, FDerniereAbscissePosee);
  for (int32_t J = LPremiere; J <= LDerniere; ++J)
    FAbscisses[J].AbsDomain = {};
}

void TVnDrawGraphique::CalculerDomaines()
{
  // Clearing reads the ranges of the previous layout, so it must come before they are replaced
  // below.
  EffacerDomaines();
  const int32_t LStylo = FAxisOptions.FPenWidth;
  FDomainesPoses.clear();
  for (TSerie* LSerie : *FSeries) {
    for (int32_t J = PremiereAbscisseVisible; J <= DerniereAbscisseVisible && J < LSerie->Count(); ++J) {
      const TGraphValue::TDomain LDomaine{XAbscisse(J, true), XAbscisse(J + 1, true) - LStylo + 1};
      LSerie->Items(J)->ValDomain = LDomaine;
      if (J < static_cast<int32_t>(FAbscisses.size()))
        FAbscisses[J].AbsDomain = LDomaine;
    }
    FDomainesPoses.push_back({LSerie, LSerie->Version(), PremiereAbscisseVisible, DerniereAbscisseVisible});
  }
  FPremiereAbscissePosee = PremiereAbscisseVisible;
  FDerniereAbscissePosee = DerniereAbscisseVisible;
  FAbscissesAEffacer = false;
}

void TVnDrawGraphique::CalculerDisposition()
{
  // The text height comes first because the margins and the legend use it. The range precedes the
  // graduations, whose label widths place the axis. The legend is measured before the right edge
  // is set, but limited only once the plot's height is known.
  HauteurTexte = CanvasCourant().TextHeight("0");
  SynchroniserAbscisses();
  CalculerOrdonnees();
  MesurerLegende();
  CalculerZoneVerticale();
  LimiterLegende();
  CalculerZoneHorizontale();
  CalculerLargeurAbscisse();
  CalculerAbscissesVisibles();
  CalculerDomaines();
}

int32_t TVnDrawGraphique::XAbscisse(int32_t AIndice, bool ADefile) const
{
  if (NbAbscisses <= 0 || LargeurAbscisse <= 0)
    return XAxe;
  // Abscissae scrolled out to the left collapse onto the axis. With XAxe at 50, a width of 53 and
  // 2 as the first visible, index 5 is at 209 when scrolled, 315 otherwise.
  const int32_t LIndice = ADefile ? AIndice - PremiereAbscisseVisible : AIndice;
  return XAxe + std::max(0, LIndice) * LargeurAbscisse;
}

int32_t TVnDrawGraphique::YValeur(double AValeur, bool ALimiter) const
{
  const double LMin = FAxisOptions.FMinOrd;
  const double LMax = FAxisOptions.FMaxOrd;
  if (LMax == LMin || std::isnan(AValeur))
    return YZero;
  // When the range crosses zero, each side has its own scale: with -10 to 30, YZero at 190 and the
  // top at 40, 15 gives 190 - 150 * 15 / 30 = 115. Otherwise the full height covers the distance
  // between the two bounds.
  const bool LDeuxCotes = LMax > 0 && 0 > LMin;
  int32_t Y = YZero;
  if (AValeur < 0) {
    const int32_t D = RectGraphe.Bottom - YZero;
    if (LMin != 0 && D >= 0)
      Y = YZero + static_cast<int32_t>(LDeuxCotes ? D * AValeur / LMin : D * (AValeur - LMax) / (LMin - LMax));
    if (ALimiter)
      Y = std::min(Y, RectGraphe.Bottom);
  } else {
    const int32_t D = YZero - RectGraphe.Top;
    if (LMax != 0 && D >= 0)
      Y = YZero - static_cast<int32_t>(LDeuxCotes ? D * AValeur / LMax : D * (AValeur - LMin) / (LMax - LMin));
    if (ALimiter)
      Y = std::max(Y, RectGraphe.Top);
  }
  return Y;
}

double TVnDrawGraphique::AbscisseDeX(int32_t X) const
{
  if (X <= 0 || NbAbscisses <= 0)
    return 0;
  const double LDiviseur = XAbscisse(NbAbscisses, false) - XAxe;
  if (LDiviseur == 0)
    return 0;
  // This amounts to the first visible index plus (X - XAxe) / LargeurAbscisse: with 2, 50 and 53,
  // X = 156 gives 4. A fraction is the position within the abscissa.
  return NbAbscisses * (XAbscisse(PremiereAbscisseVisible, false) + X - 2.0 * XAxe) / LDiviseur;
}

double TVnDrawGraphique::ValeurDeY(int32_t Y) const
{
  const double LMin = FAxisOptions.FMinOrd;
  const double LMax = FAxisOptions.FMaxOrd;
  if (Y <= 0 || LMax == LMin)
    return 0;
  // A plot without height maps every point to the bottom of the range.
  auto Diviser = [](double ANumerateur, double ADiviseur) { return ADiviseur == 0 ? NaN : ANumerateur / ADiviseur; };
  double LResultat;
  // This inverts YValeur branch by branch: for -10 to 30 with YZero at 190 and the top at 40, Y =
  // 115 gives 30 * 75 / 150 = 15.
  if (LMax > 0 && 0 > LMin) {
    if (Y < YZero)
      LResultat = LMax * Diviser(YZero - Y, YZero - YValeur(LMax, false));
    else
      LResultat = LMin * Diviser(Y - YZero, YValeur(LMin, false) - YZero);
  } else if (LMax > 0 && LMin >= 0)
    LResultat = (LMax - LMin) * Diviser(YZero - Y, YValeur(LMin, false) - YValeur(LMax, false)) + LMin;
  else
    LResultat = (LMin - LMax) * Diviser(Y - YZero, YValeur(LMin, false) - YValeur(LMax, false)) + LMax;
  return std::isnan(LResultat) ? LMin : LResultat;
}

std::unique_ptr<TSeries> TVnDrawGraphique::SeriesOrdreDessin() const
{
  // This list does not own the series, which stay with FSeries. Bars come before dots so that dots
  // end up on top; within a kind the order is kept.
  auto LOrdre = std::make_unique<TSeries>(false);
  for (TSerieKind LGenre : {skBars, skDots})
    for (TSerie* LSerie : *FSeries)
      if (LSerie->SerKind == LGenre)
        LOrdre->Add(LSerie);
  return LOrdre;
}

int32_t TVnDrawGraphique::NbEmplacementsBarres() const
{
  if (RepartitionBarres())
    return 1;
  const auto LBarres = std::count_if(FSeries->begin(), FSeries->end(), [](const TSerie* S) { return S->SerKind == skBars; });
  // The result is at least 1, even for dots alone, because CalculerLargeurAbscisse divides by it.
  return std::max<int32_t>(1, static_cast<int32_t>(LBarres));
}

TGraphValue* TVnDrawGraphique::ValeurA(int32_t X, int32_t Y) const
{
  auto LOrdre = SeriesOrdreDessin();
  // What is drawn last lies on top, so it is tried first. Reversing affects this temporary list
  // alone, and a point that hits nothing gives null.
  LOrdre->Reverse();
  for (TSerie* LSerie : *LOrdre)
    for (TGraphValue* LValeur : *LSerie)
      if (LValeur->ValRectMin().Contains({X, Y}))
        return LValeur;
  return nullptr;
}
