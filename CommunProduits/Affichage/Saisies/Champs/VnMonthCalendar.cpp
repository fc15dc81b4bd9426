/*
 * Shows one month as an HTML table of six weeks and lets the user pick a day, on a form or in a
 * borderless pop-up window. FDate is the centre: SetDate brings it within the bounds,
 * SynchroniserEntete copies it to the month list and the year field, and ConstruireHTML draws it
 * into cells whose ids are day serials. The mouse takes the way back, from a cell's id to a date.
 * Layout and header wait until the calendar has a parent. The pop-up reports Enter, Escape and the
 * loss of activation to its edit through FermerCalendrier.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnMonthCalendar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Threads/FileSynchronisations.h"

// ---- Date arithmetic ------------------------------------------------------------------------

int JoursDansMois(int AAnnee, int AMois)
{
  static constexpr int LJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1 to 12 has 0 days, which also keeps the table from being read out of range.
  if (AMois < 1 || AMois > 12)
    return 0;
  return AMois == 2 && EstAnneeBissextile(AAnnee) ? 29 : LJours[AMois - 1];
}

TDateTime AjouterMois(TDateTime ADate, int AMois)
{
  const TDateDecomposee d = DecomposerDateTime(ADate);
  // Counts months from year 0 so that the division carries over years, then shortens the day to
  // the target month. 31 January 2023 plus 1 gives 24277, that is year 2023 and remainder 1, so
  // February, and the day becomes 28. If the result cannot be encoded, ADate comes back unchanged.
  const int LTotal = d.Annee * 12 + (d.Mois - 1) + AMois;
  const int LAnnee = LTotal / 12, LMois = LTotal % 12 + 1;
  TDateTime LJour;
  if (!TryEncodeDate(LAnnee, LMois, std::min(d.Jour, JoursDansMois(LAnnee, LMois)), LJour))
    return ADate;
  // In a TDateTime the fraction is the time of day even when the day is negative: -1.25 is day -1
  // at 06:00. The fraction is therefore taken without sign and added away from zero.
  const double LHeure = std::fabs(ADate - std::trunc(ADate));
  return LJour >= 0 ? LJour + LHeure : LJour - LHeure;
}

// DayOfWeek numbers the days from 1 for Sunday, while the enumeration starts at 0.
TbsDaysOfWeek JourDeLaSemaine(TDateTime ADate) { return static_cast<TbsDaysOfWeek>(DayOfWeek(ADate) - 1); }

TDateTime PremierJourGrille(TDateTime ADate, TbsDaysOfWeek APremierJour)
{
  const TDateDecomposee d = DecomposerDateTime(ADate);
  TDateTime LPremier;
  if (!TryEncodeDate(d.Annee, d.Mois, 1, LPremier))
    return std::trunc(ADate);
  // The first of the month always lies in the first row: a month starting on the first column's
  // day starts the grid, any other is preceded by the end of the month before.
  const int b = (DayOfWeek(LPremier) - static_cast<int>(APremierJour) + 7) % 7;
  // b is the column of the first of the month counted from 1, with 0 for the seventh. With Monday
  // as first day, a month starting on a Wednesday has b = 3 and s = -1, so the grid starts 2 days
  // before it; one starting on a Sunday has b = 0 and s = -5, so 6 days before.
  const int s = b != 0 ? 2 - b : -5;
  return LPremier + s - 1;
}

TDateTime MaintenantCalendrier() { return MaintenantLocal(); }

bool InclurePeriode(TypeEnsemble<TDateTime>& AEnsemble, TDateTime ADebut, TDateTime AFin)
{
  if (!EstDateCalendaire(ADebut) || !EstDateCalendaire(AFin))
    return false;
  bool LAjoutee = false;
  // Both ends are included, and an end before the start adds nothing. Inclure stands on the left
  // of the || so that it still runs for the days after the first one added; the other way round,
  // the short circuit would skip them.
  for (TDateTime d = std::trunc(ADebut); d <= std::trunc(AFin); d += 1)
    LAjoutee = AEnsemble.Inclure(d) || LAjoutee;
  return LAjoutee;
}

bool EstDateCalendaire(TDateTime ADate)
{
  // Days 1 January 1 to 31 December 9999, as the run-time library bounds its dates.
  return std::isfinite(ADate) && ADate > -693594.0 && ADate < 2958466.0;
}

namespace
{
int Annee(TDateTime ADate) { return DecomposerDateTime(ADate).Annee; }
int Mois(TDateTime ADate) { return DecomposerDateTime(ADate).Mois; }

TDateTime PremierDuMois(int AAnnee, int AMois)
{
  // Stays 0 if the month cannot be encoded.
  TDateTime LDate = 0;
  (void)TryEncodeDate(AAnnee, AMois, 1, LDate);
  return LDate;
}

// The pixels of the standard control height at a DPI.
int HauteurControle(int ADPI) { return AdapterAuDPI(20, ADPI > 0 ? ADPI : DPIConception); }
}  // namespace

// ---- Header controls ------------------------------------------------------------------------

namespace
{
TVnCustomMonthCalendar* CalendrierDe(const TControl* AControle)
{
  // Climbs the whole chain of parents, because the control that got the key may sit several levels
  // below the calendar.
  for (TWinControl* p = AControle ? AControle->GetParent() : nullptr; p; p = p->GetParent())
    if (auto* c = dynamic_cast<TVnCustomMonthCalendar*>(p))
      return c;
  return nullptr;
}
bool EstToucheEntete(WPARAM AKey, TShiftState AShift)
{
  return AShift.EstVide() && (AKey == VK_TAB || AKey == VK_RETURN || AKey == VK_ESCAPE);
}
}  // namespace

void TComboCalendar::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // With the list dropped down, Tab, Enter and Escape belong to the combo box; closed, they go to
  // the calendar. The key is copied and then zeroed before the call, since ToucheEntete may close
  // the pop-up and the key must not be handled a second time.
  if (EstToucheEntete(AKey, AShift) && !GetDroppedDown()) {
    if (TVnCustomMonthCalendar* c = CalendrierDe(this)) {
      const auto LTouche = static_cast<uint16_t>(AKey);
      AKey = 0;
      c->ToucheEntete(this, LTouche);
      return;
    }
  }
  TVnComboBox::KeyDown(AKey, AShift);
}

bool TComboCalendar::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  // Claims the three keys, which a form normally keeps for its own navigation, so that they reach
  // KeyDown.
  return EstToucheEntete(AKey, AShift) || TVnComboBox::VeutTouche(AKey, AShift);
}

void TSpinEditCalendar::ToucheValidation(uint16_t AKey)
{
  if (TVnCustomMonthCalendar* c = CalendrierDe(this))
    c->ToucheEntete(this, AKey);
}

// ---- TVnCustomMonthCalendar -----------------------------------------------------------------

TVnCustomMonthCalendar::TVnCustomMonthCalendar(TComponent* AOwner) : TVnSkinPanel(AOwner), FDocument(std::make_unique<THtmlDocument>())
{
  // Written directly and not through SetDate, since the default bounds are set just after and the
  // child controls do not exist yet.
  FDate = MaintenantCalendrier();
  (void)TryEncodeDate(1900, 12, 31, FDateMin);
  (void)TryEncodeDate(2099, 12, 28, FDateMax);
  SetBevelOuter(bvNone);
  SetColor(CouleurHorsMois);

  // The children are created with the calendar as owner, which frees them; the destructor has
  // nothing to do for them.
  FComboMois = Creer<TComboCalendar>(this);
  FComboMois->SetTabStop(true);
  FComboMois->SetTabOrder(0);
  FComboMois->OnChange = TNotifyEvent(this, &TVnCustomMonthCalendar::MoisChoisi);
  FComboMois->SetParent(this);

  FSpinAnnee = Creer<TSpinEditCalendar>(this);
  FSpinAnnee->SetTabStop(true);
  FSpinAnnee->SetTabOrder(1);
  FSpinAnnee->SetMaxLength(4);
  FSpinAnnee->OnChange = TNotifyEvent(this, &TVnCustomMonthCalendar::AnneeChangee);
  FSpinAnnee->SetParent(this);

  FDocument->SetColorBack(CouleurFondBlanc());
  FDocument->SetLineSpacing(lsTiny);
  FDocument->SetDocMargin(0);

  FZone = Creer<TVnDrawingZone>(this);
  FZone->SetColor(CouleurFondBlanc());
  FZone->SetSuiviSurvol(true);
  FZone->OnCustomDraw = TVnCustomDrawEvent(this, &TVnCustomMonthCalendar::DessinerGrille);
  FZone->OnMouseMove = TMouseMoveEvent(this, &TVnCustomMonthCalendar::SurvolGrille);
  FZone->OnMouseLeave = TNotifyEvent(this, &TVnCustomMonthCalendar::FinSurvolGrille);
  FZone->OnMouseUp = TMouseEvent(this, &TVnCustomMonthCalendar::RelacheGrille);
  FZone->SetParent(this);
}

TVnCustomMonthCalendar::~TVnCustomMonthCalendar() = default;

void TVnCustomMonthCalendar::SetParent(TWinControl* AParent)
{
  TVnSkinPanel::SetParent(AParent);
  // A control of the class library has no window of its own: the calendar's window exists once
  // it is placed on a form.
  if (AParent && !FFenetreCreee && !EnDestruction()) {
    // Raised before the call, because ApresCreationFenetre may go through SetDate, which fills the
    // header only when this flag is up. A later change of parent does not repeat the first layout.
    FFenetreCreee = true;
    ApresCreationFenetre();
  }
}

void TVnCustomMonthCalendar::ApresCreationFenetre()
{
  Redimensionner();
  if (FTodayDefault)
    SetDate(MaintenantCalendrier());
  // With FTodayDefault, SetDate has already filled the list. Otherwise it is filled here, and
  // SynchroniserEntete then finds it unchanged and just selects the month and sets the year.
  if (FComboMois->Count() == 0 && RemplirMois(FDate))
    SynchroniserEntete();
}

void TVnCustomMonthCalendar::ChangeScale(int M, int D)
{
  TVnSkinPanel::ChangeScale(M, D);
  if (FFenetreCreee)
    Redimensionner();
}

void TVnCustomMonthCalendar::CMFontChanged(TMessage& AMessage)
{
  TVnSkinPanel::CMFontChanged(AMessage);
  if (FFenetreCreee && !EnDestruction())
    Redimensionner();
}

// ---- Properties -----------------------------------------------------------------------------

void TVnCustomMonthCalendar::SetDate(TDateTime ADate)
{
  // A date outside the calendar's range leaves FDate as it was, whereas one outside the bounds is
  // moved to the nearer bound: with a minimum of 10 March, 1 March becomes 10 March. A bound of 0
  // means no bound. Forbidden days are not looked at here; the mouse code filters them earlier.
  if (!EstDateCalendaire(ADate))
    return;
  if (FDateMin != 0 && ADate < FDateMin)
    ADate = FDateMin;
  if (FDateMax != 0 && ADate > FDateMax)
    ADate = FDateMax;
  FDate = ADate;
  // The styles cover the days of the visible grid, so they are fetched again once FDate has its
  // final value and before the repaint.
  AppliquerPersonnalisation();
  if (FFenetreCreee)
    SynchroniserEntete();
}

void TVnCustomMonthCalendar::AppliquerPersonnalisation()
{
  if (!FPersonnalisation)
    return;
  // Styles of the grid shown before are dropped first. The range asked for is the 42 cells of the
  // grid, from the first day to the first day plus 41.
  FStyles.clear();
  TypeStyleDateMarquees LDefaut{{}, CouleurHorsMois, CouleurCadreStyleParDefaut, 1};
  const TDateTime LPremier = PremierJour();
  FPersonnalisation->RemplirStyles(LPremier, LPremier + 41, FStyles, LDefaut);
}

void TVnCustomMonthCalendar::SetTodayDefault(bool A)
{
  FTodayDefault = A;
  if (A)
    SetDate(MaintenantCalendrier());
}

void TVnCustomMonthCalendar::SetFirstDayOfWeek(TbsDaysOfWeek A)
{
  // The value is later used modulo 7 and as an index of the day names, so anything past Saturday
  // is refused.
  if (A > Sat)
    return;
  FFirstDayOfWeek = A;
  if (FFenetreCreee)
    SynchroniserEntete();
}

void TVnCustomMonthCalendar::SetBoldDays(bool A)
{
  if (A == FBoldDays)
    return;
  FBoldDays = A;
  FZone->Invalidate();
}

void TVnCustomMonthCalendar::SetJoursInterdits(TbsDaysOfWeeks A)
{
  if (A == FJoursInterdits)
    return;
  FJoursInterdits = A;
  FZone->Invalidate();
}

void TVnCustomMonthCalendar::SetDatesInterdites(const TypeEnsemble<TDateTime>& A)
{
  // Replaces the whole set. EstInterdit looks up whole days, so the entries have to be dates
  // without a time, as AjouterDateInterdite makes them.
  FDatesInterdites = A;
  FZone->Invalidate();
}

void TVnCustomMonthCalendar::SetPersonnalisationCalendrier(IPersonnalisationCalendrier* A)
{
  FPersonnalisation = IPtr<IPersonnalisationCalendrier>(A);
  if (!FPersonnalisation)
    return;
  FPersonnalisation->Attacher(this);
  // Runs before the layout, because Redimensionner multiplies the measured width by
  // FFacteurLargeur.
  FPersonnalisation->Parametrer(FFacteurLargeur, FCadrerJours, FGriserPasses);
  AppliquerPersonnalisation();
  if (FFenetreCreee)
    Redimensionner();
}

// ---- IGestionCalendrier ---------------------------------------------------------------------

bool TVnCustomMonthCalendar::AjouterDateInterdite(TDateTime ADate)
{
  // The time is cut off so that the entry matches the whole days of the grid and a second time on
  // the same day counts as a duplicate, which returns false and repaints nothing.
  const bool LAjoutee = FDatesInterdites.Inclure(std::trunc(ADate));
  if (LAjoutee)
    FZone->Invalidate();
  return LAjoutee;
}

bool TVnCustomMonthCalendar::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin)
{
  const bool LAjoutee = InclurePeriode(FDatesInterdites, ADebut, AFin);
  if (LAjoutee)
    FZone->Invalidate();
  return LAjoutee;
}

void TVnCustomMonthCalendar::AjouterDatesInterdites(const std::vector<TDateTime>& ADates)
{
  for (TDateTime d : ADates)
    (void)AjouterDateInterdite(d);
}

void TVnCustomMonthCalendar::SetDateMin(TDateTime ADate)
{
  // 0 is let through because it removes the bound; other values outside the calendar's range are
  // ignored.
  if (ADate == FDateMin || (ADate != 0 && !EstDateCalendaire(ADate)))
    return;
  FDateMin = ADate;
  if (FDateMin != 0 && FDate < FDateMin)
    FDate = FDateMin;
  // The bound changes the limits of the year field and may shorten the month list, so the header
  // is rebuilt even when FDate has not moved.
  if (FFenetreCreee)
    SynchroniserEntete();
}

void TVnCustomMonthCalendar::SetDateMax(TDateTime ADate)
{
  if (ADate == FDateMax || (ADate != 0 && !EstDateCalendaire(ADate)))
    return;
  FDateMax = ADate;
  if (FDateMax != 0 && FDate > FDateMax)
    FDate = FDateMax;
  if (FFenetreCreee)
    SynchroniserEntete();
}

void TVnCustomMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode)
{
  if (AMode == FModeAffichageMois)
    return;
  FModeAffichageMois = AMode;
  // Forces RemplirMois to refill the list even if the months are the same. With bounds from March
  // to June 2024 both modes give the same four first days, but one writes the year after the
  // month's name and the other does not.
  FModeChange = true;
  if (FFenetreCreee) {
    Redimensionner();
    SynchroniserEntete();
  }
}

IGestionCalendrier* TVnCustomMonthCalendar::AjouterJourInterdit(TbsDaysOfWeek AJour)
{
  if (AJour <= Sat && !FJoursInterdits.Contient(AJour)) {
    FJoursInterdits.Inclure(AJour);
    FZone->Invalidate();
  }
  // Returned so that calls can be chained.
  return this;
}

// ---- Period, forbidden days, moves ----------------------------------------------------------

void TVnCustomMonthCalendar::DefinirPeriode(TDateTime ADebut, TDateTime AFin, TDateTime ADate)
{
  if ((ADebut != 0 && !EstDateCalendaire(ADebut)) || (AFin != 0 && !EstDateCalendaire(AFin)))
    return;
  // 0 is no bound: ordering it with the other would make an open end a bound on the wrong side.
  if (ADebut != 0 && AFin != 0) {
    // Bounds given in reverse are put in order: 20 May and 3 May give 3 to 20 May. Both lose their
    // time.
    FDateMin = std::trunc(std::min(ADebut, AFin));
    FDateMax = std::trunc(std::max(ADebut, AFin));
  } else {
    FDateMin = std::trunc(ADebut);
    FDateMax = std::trunc(AFin);
  }
  SetDate(ADate);
}

bool TVnCustomMonthCalendar::EstInterdit(TDateTime ADate) const
{
  // The bounds are compared with the time included, unlike the lookup in the forbidden dates: with
  // a maximum of 45000, day 45000 is allowed and 45000.5 is not. The grid passes whole days.
  if (FDateMin != 0 && ADate < FDateMin)
    return true;
  if (FDateMax != 0 && ADate > FDateMax)
    return true;
  return FJoursInterdits.Contient(JourDeLaSemaine(ADate)) || FDatesInterdites.Contient(std::trunc(ADate));
}

void TVnCustomMonthCalendar::Deplacer(int AAnnees, int AMois)
{
  // FDate goes through the intermediate dates without the bounds, and SetDate applies them once at
  // the end. The day is shortened when needed: 31 March 2024 moved by -1 month gives 29 February
  // 2024.
  FDate = AjouterMois(FDate, AMois);
  FDate = AjouterMois(FDate, AAnnees * 12);
  SetDate(FDate);
}

// ---- HTML of the grid -----------------------------------------------------------------------

std::string TVnCustomMonthCalendar::CelluleJour(TDateTime AJour, TDateTime AMaintenant, int AMois)
{
  TColorsArray LCouleurs = ColorsArrayVide();
  TFontStyles LStyles;
  int LBordure = 0;
  TColor LFondJour = clNone;
  const bool LInterdit = EstInterdit(AJour);
  const bool LDansMois = Mois(AJour) == AMois;

  if (FGriserPasses && AJour < AMaintenant)
    LFondJour = CouleurJourPasse;
  else if (FCadrerJours)
    LCouleurs[fcsFrame] = CouleurJourInterdit;

  // Styles are found by the exact day serial. A forbidden day gets none, so it keeps the forbidden
  // colour.
  const auto LStyle = FStyles.find(AJour);
  const bool LAvecStyle = LStyle != FStyles.end() && !LInterdit;
  if (LAvecStyle) {
    LCouleurs[fcsFrame] = LStyle->second.CouleurCadre;
    LBordure = LStyle->second.Bordure;
  }
  // The order of the tests is the priority: chosen day, forbidden day, styled day, then day of a
  // neighbouring month. A forbidden day does not show as chosen even if FDate falls on it.
  if (AJour == FDate && !LInterdit) {
    LCouleurs[fcsFont] = ResoudreCouleurSysteme(clHighlightText);
    LFondJour = CouleurJourChoisi;
    LStyles = {};
  } else if (LInterdit) {
    LCouleurs[fcsFont] = CouleurJourInterdit;
    LStyles = {};
  } else if (LAvecStyle) {
    LCouleurs[fcsFont] = LStyle->second.CouleurTexte;
    LStyles = LStyle->second.Styles;
    if (!LDansMois)
      LStyles.Inclure(fsItalic);
  } else if (!LDansMois) {
    LCouleurs[fcsFont] = CouleurHorsMois;
    LStyles = {fsItalic};
  }
  // Placed after the other cases so that today's frame replaces the one from a style. The current
  // time is truncated because AJour is a whole day.
  if (!FGriserPasses && AJour == std::trunc(AMaintenant))
    LCouleurs[fcsFrame] = CouleurHorsMois;

  const std::string LNumero = std::to_string(DecomposerDateTime(AJour).Jour);
  const std::string LContenu = LFondJour == clNone
    ? Format("<div style=\"margin: 1px;\">%s</div>", {LNumero})
    : Format("<div style=\"margin: 1px; background-color:%s;\">%s</div>", {CouleurVersHTML(LFondJour), LNumero});
  // The id is the day's serial in plain decimal, such as 45292 for 1 January 2024. JourSousPoint
  // and CelluleDuJour depend on this form, so the three must change together.
  return Format("<td id=\"%d\" border=\"%d\" style=\"%s %s\">%s</td>",
                {static_cast<int64_t>(AJour), LBordure, StyleCSSCouleurs(LCouleurs), StyleCSSPolice(LStyles), LContenu});
}

std::string TVnCustomMonthCalendar::ConstruireHTML()
{
  const TFormatSettings& r = FormatSettingsParDefaut();
  std::string LLignes = "<tr>";
  for (int i = 0; i < 7; ++i) {
    // Wraps after Saturday: with Monday as first day, i = 6 gives (1 + 6) % 7 = 0, Sunday. The
    // name cells carry no id, which is how the hit test tells them from days.
    const auto LJour = static_cast<TbsDaysOfWeek>((FFirstDayOfWeek + i) % 7);
    const std::string& LNom = r.ShortDayNames[LJour];
    LLignes += FJoursInterdits.Contient(LJour)
      ? Format("<td style=\"color: %d;\">%s</td>", {static_cast<int64_t>(CouleurJourInterdit), EncoderTexteHTML(LNom)})
      : Format("<td style=\"color: black;\">%s</td>", {EncoderTexteHTML(LNom)});
  }
  LLignes += "</tr>";
  // Read once, so that the 42 cells are compared with the same instant.
  const TDateTime LMaintenant = MaintenantCalendrier();
  const TDateTime LPremier = PremierJour();
  const int LMois = Mois(FDate);
  // Six rows are enough for any month, since at most 6 days come before the first: 6 + 31 = 37 of
  // the 42 cells. The fixed number also keeps the number of rows the same from month to month.
  for (int LSemaine = 0; LSemaine < 6; ++LSemaine) {
    LLignes += "<tr>";
    for (int i = 0; i < 7; ++i)
      LLignes += CelluleJour(LPremier + LSemaine * 7 + i, LMaintenant, LMois);
    LLignes += "</tr>";
  }
  const std::string LHTML = "<table style=\"width: 100%; text-align: center;\">" + LLignes + "</table>";
  FDocument->SetHTMLString(LHTML);
  return LHTML;
}

// ---- Layout ---------------------------------------------------------------------------------

int TVnCustomMonthCalendar::HauteurEntete() const { return static_cast<int>(1.5 * HauteurControle(GetCurrentPPI())); }

bool TVnCustomMonthCalendar::AvecChampAnnee() const
{
  // When the list runs from minimum to maximum its entries carry their year, so a separate year
  // field would be redundant. Without both bounds that list cannot be built, and the field stays.
  return !(FModeAffichageMois == MAM_TousEntreMinEtMax && FDateMin != 0 && FDateMax != 0);
}

void TVnCustomMonthCalendar::Redimensionner()
{
  // The table has to be in the document before it can be measured below.
  ConstruireHTML();
  const TFont& LPolice = GetFont();
  FDocument->SetDefaultFont(LPolice.GetName(), LPolice.GetSize(), LPolice.GetStyle());
  // Serves just as a canvas to measure text on, so the layout does not depend on the control being
  // painted.
  TBitmap LMesure(1, 1);
  TCanvas& c = LMesure.Canvas();
  c.Font().Assign(LPolice);
  const int LLargeurJour = c.TextWidth(FormatSettingsParDefaut().LongDayNames[Sun]);
  TypeDrawErrors LErreurs;
  // Calculates the size without a final drawing. The width offered is seven times Sunday's full
  // name and the height is practically unlimited, so the table takes the height it needs.
  const TRect LTaille = FDocument->Draw(c, Rect(0, 0, 7 * LLargeurJour, 65535), TypeDrawOptions{doCalcSize}, LErreurs);

  const int LEntete = HauteurEntete();
  const int W = static_cast<int>(LTaille.Width() * FFacteurLargeur);
  const int H = LTaille.Height() + LEntete;
  // The calendar sizes itself from its content; a size set from outside lasts until the next
  // layout.
  SetBounds(GetLeft(), GetTop(), W, H);

  const int LHauteurChamp = HauteurControle(GetCurrentPPI());
  const int y = std::max(0, (LEntete - LHauteurChamp) / 2);
  const bool LAnnee = AvecChampAnnee();
  FSpinAnnee->SetVisible(LAnnee);
  if (LAnnee) {
    const int LLargeurMois = W * 60 / 100, LLargeurAnnee = W * 30 / 100;
    // Month 60%, year 30%, a gap of 2.5%, and the rest shared between the margins. For W = 200:
    // widths 120 and 60, gap 5, l = 7, so the month list spans 7 to 127 and the year field starts
    // at 133.
    const int l = (W - LLargeurMois - LLargeurAnnee - W * 10 / 100 / 4) / 2;
    FComboMois->SetBounds(l, y, LLargeurMois, LHauteurChamp);
    FSpinAnnee->SetBounds(W - l - LLargeurAnnee, y, LLargeurAnnee, LHauteurChamp);
  } else {
    const int LLargeurMois = W * 80 / 100;
    FComboMois->SetBounds((W - LLargeurMois) / 2, y, LLargeurMois, LHauteurChamp);
  }
  FZone->SetBounds(0, LEntete, W, std::max(0, H - LEntete));
}

// ---- Month list and header ------------------------------------------------------------------

bool TVnCustomMonthCalendar::RemplirMois(TDateTime ADate)
{
  const TFormatSettings& r = FormatSettingsParDefaut();
  std::vector<TDateTime> LPremiers;
  std::vector<std::string> LTextes;
  if (FModeAffichageMois == MAM_TousEntreMinEtMax && FDateMin != 0 && FDateMax != 0) {
    int a = Annee(FDateMin), m = Mois(FDateMin);
    // Months are compared as year * 12 + month - 1, which orders them across years. November 2023
    // to February 2024 runs from 24286 to 24289, four entries; the loop's step turns December into
    // January of the next year.
    const int LFin = Annee(FDateMax) * 12 + Mois(FDateMax) - 1;
    for (; a * 12 + m - 1 <= LFin; m == 12 ? (m = 1, ++a) : ++m) {
      LPremiers.push_back(PremierDuMois(a, m));
      LTextes.push_back(r.LongMonthNames[m - 1] + " " + std::to_string(a));
    }
  } else {
    const int a = Annee(ADate);
    // A bound trims the list just in its own year: with a minimum in March 2024, 2024 starts at
    // March and 2025 at January.
    const int LDebut = FDateMin != 0 && Annee(FDateMin) == a ? Mois(FDateMin) : 1;
    const int LFin = FDateMax != 0 && Annee(FDateMax) == a ? Mois(FDateMax) : 12;
    for (int m = LDebut; m <= LFin; ++m) {
      LPremiers.push_back(PremierDuMois(a, m));
      LTextes.push_back(r.LongMonthNames[m - 1]);
    }
  }
  // The result tells SynchroniserEntete whether the entries were replaced and the selection has to
  // be applied to FDate again.
  if (LPremiers == FMoisListe && !FModeChange)
    return false;
  FMoisListe = std::move(LPremiers);
  FComboMois->SetItems(std::move(LTextes));
  FModeChange = false;
  return true;
}

void TVnCustomMonthCalendar::SynchroniserEntete()
{
  // Filling the controls can come back here through their events and SetDate; the flag stops that
  // loop, and AnneeChangee tests it too.
  if (FSynchronisation)
    return;
  FSynchronisation = true;
  // Lowers the flag when the method is left, by whatever way, so the header cannot stay locked.
  struct TFin
  {
    bool& F;
    ~TFin() { F = false; }
  } LFin{FSynchronisation};

  // A field without maximum takes every year up to the calendar's last.
  FSpinAnnee->SetMinValue(FDateMin != 0 ? Annee(FDateMin) : 0);
  FSpinAnnee->SetMaxValue(FDateMax != 0 ? Annee(FDateMax) : AnneeMaxCalendrier);
  // Set without its event, since the year comes from FDate and must not move it.
  FSpinAnnee->Edit()->SetValueSansOnChange(Annee(FDate));

  const bool LRempli = RemplirMois(FDate);
  const int a = Annee(FDate), m = Mois(FDate);
  int LIndex = -1;
  for (size_t i = 0; i < FMoisListe.size(); ++i)
    if (Annee(FMoisListe[i]) == a && Mois(FMoisListe[i]) == m)
      LIndex = static_cast<int>(i);
  if (LIndex < 0 && !FMoisListe.empty()) {
    const TDateTime LPremier = FMoisListe.front();
    // FDate's month is not in the list, so an end of the list is chosen. For a list from March to
    // June 2024, August selects June because 3 <= 8, and January selects March.
    LIndex = Annee(LPremier) < a || Mois(LPremier) <= m ? static_cast<int>(FMoisListe.size()) - 1 : 0;
  }
  FComboMois->SetItemIndex(LIndex);
  if (LRempli) {
    // After a refill the selected entry may differ from FDate's month, and MoisChoisi then moves
    // the date. The flag is lowered first, otherwise the SetDate reached from there would leave
    // the header out of step. When the months agree MoisChoisi does nothing, which ends the
    // recursion.
    FSynchronisation = false;
    MoisChoisi(FComboMois);
  }
  FZone->Invalidate();
}

void TVnCustomMonthCalendar::MoisChoisi(TObject*)
{
  const int i = FComboMois->GetItemIndex();
  if (i < 0 || static_cast<size_t>(i) >= FMoisListe.size())
    return;
  const TDateTime LMois = FMoisListe[static_cast<size_t>(i)];
  // A signed number of months across years: from December 2023 to February 2024 it is 12 + 2 - 12
  // = 2.
  const int LEcart = (Annee(LMois) - Annee(FDate)) * 12 + Mois(LMois) - Mois(FDate);
  if (LEcart != 0) {
    Deplacer(0, LEcart);
    FZone->Invalidate();
  }
}

void TVnCustomMonthCalendar::AnneeChangee(TObject*)
{
  if (FSynchronisation)
    return;
  // The value as typed: the field's own limits would turn a year out of range into a bound.
  const double LValeur = FSpinAnnee->Edit()->ValeurStockee();
  // An empty field gives NaN and a half-typed year may lie below the calendar's first; both leave
  // the date alone while the user goes on typing.
  if (std::isnan(LValeur) || LValeur < AnneeMinCalendrier || LValeur > AnneeMaxCalendrier)
    return;
  const int LAnnee = static_cast<int>(std::lround(LValeur));
  if (LAnnee == Annee(FDate))
    return;
  // Goes through SetDate, so a year outside the bounds ends on the nearer bound, and 29 February
  // becomes 28 in a common year.
  Deplacer(LAnnee - Annee(FDate), 0);
  Invalidate();
  FSpinAnnee->Invalidate();
}

void TVnCustomMonthCalendar::ToucheEntete(TWinControl* AControle, uint16_t AKey)
{
  // Here just Tab matters, and it circles between the month list and the year field, when that one
  // is visible. The pop-up's override deals with Enter and Escape.
  if (AKey != VK_TAB)
    return;
  if (AControle == FComboMois && FSpinAnnee->GetVisible()) {
    if (FSpinAnnee->PrendreFocus())
      FSpinAnnee->Edit()->SelectAll();
    return;
  }
  (void)FComboMois->PrendreFocus();
  // The spin edit moves the focus on to the form's next control once it has told its Tab: the
  // month list takes it back after that.
  if (AControle == FSpinAnnee)
    Differer(
      [this] {
        if (!EnDestruction())
          (void)FComboMois->PrendreFocus();
      },
      this);
}

void TVnCustomMonthCalendar::BeforeDestruction()
{
  // ToucheEntete may have left a deferred call that holds this calendar; it is withdrawn before
  // the object goes, or it would run on freed memory.
  if (!EnDestruction())
    RetirerSynchronisations(this);
  TVnSkinPanel::BeforeDestruction();
}

// ---- Grid: painting and mouse ---------------------------------------------------------------

void TVnCustomMonthCalendar::DessinerGrille(TVnDrawingZone* AZone, TCanvas& c, TDrawContexts)
{
  // The table is rebuilt at each paint, so invalidating the zone is enough to show a new date,
  // bound, style or forbidden day. The mouse methods read this same document.
  ConstruireHTML();
  const TFont& LPolice = GetFont();
  FDocument->SetDefaultFont(LPolice.GetName(), LPolice.GetSize(), LPolice.GetStyle());
  const TRect LZone = Rect(0, 0, AZone->GetWidth(), AZone->GetHeight());
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(CouleurFondBlanc());
  c.FillRect(LZone);
  TypeDrawErrors LErreurs;
  (void)FDocument->Draw(c, LZone, TypeDrawOptions{}, LErreurs);
  // The line under the day names, across the whole panel.
  for (THtmlContent* n : FDocument->FlatChildNodes())
    if (THtmlDocument::TestBlockType(n, TypeHtmlsBlock{hbTr})) {
      const int y = n->ZoneRect().Bottom;
      c.Pen().SetColor(CouleurHorsMois);
      c.Pen().SetStyle(psSolid);
      c.MoveTo(0, y);
      c.LineTo(GetWidth(), y);
      break;
    }
  TRect LCellule;
  // Drawn over the table with an empty brush, so that the cell's content stays visible inside the
  // outline. 0 means no day under the mouse.
  if (FJourSurvole != 0 && CelluleDuJour(FJourSurvole, LCellule)) {
    c.Brush().SetStyle(bsClear);
    c.Pen().SetColor(CouleurJourChoisi);
    c.Rectangle(LCellule);
  }
}

bool TVnCustomMonthCalendar::JourSousPoint(int AX, int AY, TDateTime& AJour, TRect* ACellule)
{
  THtmlBlock* LBloc = nullptr;
  // A cell without an id is a day name, not a day. On failure AJour is left untouched.
  if (!FDocument->HitTestBlock(AX, AY, TypeHtmlsBlock{hbTd}, LBloc) || !LBloc || LBloc->Id().empty())
    return false;
  // Days before 30 December 1899 have negative serials.
  std::string_view LId = LBloc->Id();
  const bool LNegatif = LId.front() == '-';
  if (LNegatif)
    LId.remove_prefix(1);
  int64_t LSerie = 0;
  for (char ch : LId) {
    // The size is tested before the multiplication: the value entering it is at most 3000000, so
    // the result stays below 30000010 and cannot overflow. The real date range is checked after
    // the loop.
    if (ch < '0' || ch > '9' || LSerie > 3000000)
      return false;
    LSerie = LSerie * 10 + (ch - '0');
  }
  if (LId.empty())
    return false;
  const TDateTime LJour = static_cast<TDateTime>(LNegatif ? -LSerie : LSerie);
  if (!EstDateCalendaire(LJour))
    return false;
  // Refusing forbidden days here covers both uses: they neither light up under the mouse nor
  // answer a click.
  if (EstInterdit(LJour))
    return false;
  AJour = LJour;
  if (ACellule)
    *ACellule = LBloc->ZoneRect();
  return true;
}

bool TVnCustomMonthCalendar::CelluleDuJour(TDateTime AJour, TRect& ACellule) const
{
  // Must give the same text as the id written by CelluleJour.
  const std::string LId = std::to_string(static_cast<int64_t>(AJour));
  for (THtmlContent* n : FDocument->FlatChildNodes())
    if (THtmlDocument::TestBlockType(n, TypeHtmlsBlock{hbTd}) && n->Id() == LId) {
      ACellule = n->ZoneRect();
      return true;
    }
  return false;
}

void TVnCustomMonthCalendar::SurvolGrille(TObject*, TShiftState, int X, int Y)
{
  TDateTime LJour = 0;
  if (!JourSousPoint(X, Y, LJour))
    LJour = 0;
  // Moves within one cell stop here, because a repaint rebuilds the whole table.
  if (LJour == FJourSurvole)
    return;
  FJourSurvole = LJour;
  FZone->Invalidate();
}

void TVnCustomMonthCalendar::FinSurvolGrille(TObject*)
{
  if (FJourSurvole == 0)
    return;
  FJourSurvole = 0;
  FZone->Invalidate();
}

void TVnCustomMonthCalendar::RelacheGrille(TObject*, TMouseButton AButton, TShiftState, int X, int Y)
{
  TDateTime LJour = 0;
  if (AButton != mbLeft || !JourSousPoint(X, Y, LJour))
    return;
  // The date is set before the event so that the handler reads the new one. JourSousPoint has
  // already refused days outside the bounds, so SetDate keeps LJour as it is.
  SetDate(LJour);
  if (OnNumberClick)
    OnNumberClick(this);
}

// ---- The pop-up form ------------------------------------------------------------------------

class TFenetreCalendrier : public TForm
{
  VN_CLASSE(TFenetreCalendrier, TForm)
public:
  TFenetreCalendrier(TComponent* AOwner, TVnPopupMonthCalendar* ACalendrier) : TForm(AOwner), FCalendrier(ACalendrier)
  {
    // A dialog-like window, so that it takes the activation it is given and tells when it loses it.
    SetTypeFenetre(tfDialogue);
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetColor(CouleurHorsMois);
    // Ties the window to the form that holds the edit, when there is one, so that it stays above
    // that form.
    if (TCustomForm* LFiche = ACalendrier->Edit() ? ACalendrier->Edit()->ParentForm() : nullptr)
      SetPopupParent(LFiche);
  }
  // Cuts the link back, after which a Deactivate no longer reaches a calendar that is being
  // destroyed.
  void OublierCalendrier() { FCalendrier = nullptr; }

protected:
  void Deactivate() override
  {
    TForm::Deactivate();
    // A click elsewhere takes the activation away and closes the calendar like a cancel.
    if (FCalendrier && !EnDestruction())
      FCalendrier->FermerAnnule();
  }

private:
  TVnPopupMonthCalendar* FCalendrier;  // weak: the calendar owns this window
};

TVnPopupMonthCalendar::TVnPopupMonthCalendar(TVnEditDateCalendar* AEdit) : TVnMonthCalendar(AEdit), FEdit(AEdit)
{
  SetBevelOuter(bvNone);
  SetTabStop(true);
  // Ownership and parenting run in opposite directions: the calendar owns this window, and
  // AfficherA makes the window the calendar's parent. BeforeDestruction has to undo the second
  // before the first takes effect.
  FFenetre = Creer<TFenetreCalendrier>(this, this);
}

TVnPopupMonthCalendar::~TVnPopupMonthCalendar() = default;

void TVnPopupMonthCalendar::BeforeDestruction()
{
  if (FFenetre && !EnDestruction()) {
    // Done first, so that a loss of activation caused by the steps that follow does not call back
    // into the edit.
    FFenetre->OublierCalendrier();
    // The window frees the controls it holds: the calendar leaves it before the window goes.
    if (GetParent() == FFenetre)
      SetParent(nullptr);
  }
  TVnMonthCalendar::BeforeDestruction();
}

TCustomForm* TVnPopupMonthCalendar::Fenetre() const { return FFenetre; }

TSize TVnPopupMonthCalendar::TailleFenetre() const { return TSize{GetWidth() + 2 * BordureFenetre, GetHeight() + 2 * BordureFenetre}; }

void TVnPopupMonthCalendar::AfficherA(TPoint AEcran)
{
  // The first placement runs the layout, which gives the calendar its size. The bounds and the
  // window's size are therefore read after it.
  if (GetParent() != FFenetre)
    SetParent(FFenetre);
  SetBounds(BordureFenetre, BordureFenetre, GetWidth(), GetHeight());
  const TSize LTaille = TailleFenetre();
  FFenetre->SetBounds(AEcran.X, AEcran.Y, LTaille.cx, LTaille.cy);
  FFenetre->Show();
  Zone()->Invalidate();
}

void TVnPopupMonthCalendar::Masquer()
{
  if (FFenetre && FFenetre->GetVisible())
    FFenetre->Hide();
}

bool TVnPopupMonthCalendar::Affiche() const { return FFenetre && FFenetre->GetVisible(); }

void TVnPopupMonthCalendar::FermerAnnule()
{
  // false closes without accepting the date.
  if (FEdit)
    FEdit->FermerCalendrier(false);
}

void TVnPopupMonthCalendar::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AKey != 0) {
    // Any key that reaches the calendar itself closes it as a cancel. Keys typed in the month list
    // or the year field go to those controls and come through ToucheEntete instead.
    AKey = 0;
    FermerAnnule();
    return;
  }
  TVnMonthCalendar::KeyDown(AKey, AShift);
}

void TVnPopupMonthCalendar::ToucheEntete(TWinControl* AControle, uint16_t AKey)
{
  if ((AKey == VK_RETURN || AKey == VK_ESCAPE) && FEdit) {
    // Enter accepts and Escape cancels. The edit destroys a closed calendar in a later message, so
    // this method can still return through the object after the call.
    FEdit->FermerCalendrier(AKey == VK_RETURN);
    return;
  }
  TVnMonthCalendar::ToucheEntete(AControle, AKey);
}
