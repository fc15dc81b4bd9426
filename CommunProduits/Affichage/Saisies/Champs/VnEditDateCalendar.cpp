/*
 * Keeps a date, its masked text and a drop-down calendar in step. Typed text comes in through
 * Change, which reads it with LireTexteDate and checks it against the bounds, the forbidden
 * weekdays and the forbidden dates; dates set by code go through SetDate, which applies the same
 * rules before writing the text. FEnChangement marks the writes made by the edit itself, so that
 * Change ignores them. The calendar is built at each opening from the current rules, hidden on
 * closing and freed later by a posted call that finds it by number. In the date and in both
 * bounds, 0 means none.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Threads/FileSynchronisations.h"

namespace
{
// A part of a date text: digits between blanks, at most four.
bool LirePartie(std::string_view APartie, int& AValeur, size_t& AChiffres)
{
  // Blanks go from both ends only: " 5 " reads as 5, while "1 2" fails the digit test below.
  while (!APartie.empty() && APartie.front() == ' ')
    APartie.remove_prefix(1);
  while (!APartie.empty() && APartie.back() == ' ')
    APartie.remove_suffix(1);
  // Refusing more than four characters before the loop also keeps the sum far from the limits of
  // int.
  if (APartie.empty() || APartie.size() > 4)
    return false;
  AValeur = 0;
  for (char c : APartie) {
    if (c < '0' || c > '9')
      return false;
    AValeur = AValeur * 10 + (c - '0');
  }
  // The count includes leading zeros, which lets the caller tell "24", a short year, from "0024",
  // a year written in full.
  AChiffres = APartie.size();
  return true;
}

TDateTime DateDe(int AAnnee, int AMois, int AJour)
{
  TDateTime LDate = 0;
  (void)TryEncodeDate(AAnnee, AMois, AJour, LDate);
  return LDate;
}

// Restores a flag or an event when the step ends, also through an exception.
template <typename T>
struct TRestauration
{
  T& Valeur;
  T Ancienne;
  // Ancienne is copied before Valeur is overwritten. Valeur is a reference, so the variable it
  // names must outlive this object; nested restorations of one flag unwind in reverse order and
  // each puts back what it found.
  TRestauration(T& AValeur, T ANouvelle) : Valeur(AValeur), Ancienne(AValeur) { Valeur = ANouvelle; }
  ~TRestauration() { Valeur = Ancienne; }
  TRestauration(const TRestauration&) = delete;
  TRestauration& operator=(const TRestauration&) = delete;
};
}  // namespace

// Splits the text at the separator into three parts, then uses the order of y, m and d in the
// pattern to tell which part is which. False for a missing part, a part that is not a number or a
// day that does not exist; the forbidden days and the bounds are not looked at here.
bool LireTexteDate(const std::string& ATexte, const std::string& APattern, TDateTime& ADate, const TFormatSettings& AReglages)
{
  const std::string& LSep = AReglages.DateSeparator.empty() ? std::string("/") : AReglages.DateSeparator;
  std::string_view LParties[3];
  size_t LDebut = 0;
  for (int i = 0; i < 3; ++i) {
    // The last part takes all the remaining text, so "01/02/2024/5" gives "2024/5" as its third
    // part, which LirePartie refuses.
    const size_t LFin = i < 2 ? ATexte.find(LSep, LDebut) : std::string::npos;
    if (i < 2 && LFin == std::string::npos)
      return false;
    LParties[i] = std::string_view(ATexte).substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut);
    LDebut = LFin == std::string::npos ? ATexte.size() : LFin + LSep.size();
  }
  const std::string LModele = MinusculesInvariantes(APattern);
  // The first occurrence of each letter is enough. With "dd/mm/yyyy", D is 0, M is 3 and Y is 6,
  // so Rang gives 0, 1 and 2: the day is LParties[0] and the year LParties[2].
  const size_t Y = LModele.find('y'), M = LModele.find('m'), D = LModele.find('d');
  if (Y == std::string::npos || M == std::string::npos || D == std::string::npos)
    return false;
  // The parts in the pattern's order: the rank of each letter among the three.
  auto Rang = [&](size_t APos) { return static_cast<int>(APos > Y) + static_cast<int>(APos > M) + static_cast<int>(APos > D); };
  int LValeurs[3];
  size_t LChiffres[3];
  for (int i = 0; i < 3; ++i)
    if (!LirePartie(LParties[i], LValeurs[i], LChiffres[i]))
      return false;
  int LAnnee = LValeurs[Rang(Y)];
  const int LMois = LValeurs[Rang(M)], LJour = LValeurs[Rang(D)];
  if (LChiffres[Rang(M)] > 2 || LChiffres[Rang(D)] > 2)
    return false;
  // If the current year is 2030, LSeuil is 1980 and the century added is 1900: 85 gives 1985 and
  // stays, 75 gives 1975, below the threshold, and becomes 2075. Years typed with three or four
  // digits are taken as they are.
  if (LChiffres[Rang(Y)] <= 2) {
    // The run-time library's window: a two-digit year falls within the fifty years around now.
    const int LSeuil = DecomposerDateTime(MaintenantCalendrier()).Annee - 50;
    LAnnee += LSeuil / 100 * 100;
    if (LAnnee < LSeuil)
      LAnnee += 100;
  }
  return TryEncodeDate(LAnnee, LMois, LJour, ADate);
}

// ---- TVnEditDateCalendar --------------------------------------------------------------------

TVnEditDateCalendar::TVnEditDateCalendar(TComponent* AOwner) : TVnCustomMaskEdit(AOwner)
{
  DefinirZoneDroite(GlypheCalendrier, clNone);
  const TFormatsDate LFormats = CalculerFormatsDate();
  FFormatAffichage = LFormats.Affichage;
  SetEditMask(LFormats.MasqueSaisie);
  FTexteZero = LFormats.ModeleSaisie;
  OnValidateEdit = TValidateEditEvent(this, &TVnEditDateCalendar::ValiderTexte);
  // Today is written before the maximum exists, so that a clock beyond it still shows its date.
  SetDate(MaintenantCalendrier());
  FDateMax = DateDe(2100, 12, 31);
  TFont LPolice = GetFont();
  LPolice.SetColor(clWindowText);
  SetFont(LPolice);
}

TVnEditDateCalendar::~TVnEditDateCalendar() = default;

// Runs its cleanup once, on the first call. The pending calls must go first, as they capture this
// edit; the map and FCalendrier hold plain pointers to calendars that the edit owns as components,
// so they are dropped and not freed here.
void TVnEditDateCalendar::BeforeDestruction()
{
  if (!EnDestruction()) {
    // The posted destructions die with the edit; the calendars it owns go with it.
    RetirerSynchronisations(this);
    FDeroule = false;
    FFermes.clear();
    FCalendrier = nullptr;
  }
  TVnCustomMaskEdit::BeforeDestruction();
}

// ---- Date -----------------------------------------------------------------------------------

void TVnEditDateCalendar::EcrireTexte(const std::string& ATexte)
{
  // An empty text is written only when at least one place of the mask is filled, and any other
  // text only when it differs from the one shown, so an unchanged value causes no new write.
  if (ATexte.empty()) {
    bool LRemplie = false;
    for (size_t i = 0; i < Masque().Taille() && !LRemplie; ++i)
      LRemplie = PlaceRemplie(i);
    if (!LRemplie)
      return;
  } else if (ATexte == GetText()) {
    return;
  }
  SetText(ATexte);
}

// Takes a date from code. 0 clears the field; a refused date is replaced by what DateAutorisee
// answers: the bound it passed, or the current date for any other reason. With a minimum of 10
// January, asking for 5 January sets 10 January.
void TVnEditDateCalendar::SetDate(TDateTime ADate)
{
  if (ADate == 0) {
    Effacer();
    return;
  }
  if (!EstDateAcceptable(ADate)) {
    TypeMotifDateRefusee LMotif;
    ADate = DateAutorisee(ADate, LMotif);
    // A refused date while there is none leaves the field empty (0 would be written as 1899).
    if (ADate == 0) {
      if (!TexteVide())
        Effacer();
      return;
    }
  }
  // The date is stored before the text is written, so code that runs during the write already
  // reads the new value.
  FDate = ADate;
  if (FDateCalendrier != ADate)
    FDateCalendrier = ADate;
  EcrireTexte(FormatDateTime(FFormatAffichage, ADate));
}

// Silences OnDateChange by swapping it for an empty event during the call. OnDateChanging is left
// in place and can still run.
void TVnEditDateCalendar::SetDateSansNotification(TDateTime ADate)
{
  TRestauration<TNotifyEvent> LSansNotification(OnDateChange, TNotifyEvent());
  SetDate(ADate);
}

void TVnEditDateCalendar::Effacer() { EffacerDate(false); }

// Clears the date, unless OnDateChanging puts another one in LNouvelle, which is then written and
// kept. AGarderSaisie leaves the typed text alone when there is no replacement. FEnChangement
// stays set until the end, the OnDateChange call included.
void TVnEditDateCalendar::EffacerDate(bool AGarderSaisie)
{
  TRestauration<bool> LEnChangement(FEnChangement, true);
  TDateTime LNouvelle = 0;
  if (OnDateChanging)
    OnDateChanging(this, FDate, LNouvelle);
  if (LNouvelle != 0)
    EcrireTexte(FormatDateTime(FFormatAffichage, LNouvelle));
  else if (!AGarderSaisie)
    EcrireTexte({});
  FDate = LNouvelle;
  if (OnDateChange)
    OnDateChange(this);
}

// ---- IGestionCalendrier ---------------------------------------------------------------------

bool TVnEditDateCalendar::AjouterDateInterdite(TDateTime ADate) { return FDatesInterdites.Inclure(std::trunc(ADate)); }

bool TVnEditDateCalendar::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin)
{
  return InclurePeriode(FDatesInterdites, ADebut, AFin);
}

void TVnEditDateCalendar::AjouterDatesInterdites(const std::vector<TDateTime>& ADates)
{
  for (TDateTime d : ADates)
    (void)AjouterDateInterdite(d);
}

// Sets the first allowed day, its time dropped; 0 removes the bound and a value outside the
// calendar is ignored. The bounds never cross: a minimum above the maximum pulls the maximum up to
// it. A current date now too early moves to the minimum without OnDateChange.
void TVnEditDateCalendar::SetDateMin(TDateTime ADate)
{
  if (ADate != 0 && !EstDateCalendaire(ADate))
    return;
  FDateMin = std::trunc(ADate);
  if (FDateMax != 0 && FDateMax < FDateMin)
    FDateMax = FDateMin;
  if (FDateMin != 0 && FDate != 0 && FDate < FDateMin)
    SetDateSansNotification(FDateMin);
}

void TVnEditDateCalendar::SetDateMax(TDateTime ADate)
{
  if (ADate != 0 && !EstDateCalendaire(ADate))
    return;
  FDateMax = std::trunc(ADate);
  if (FDateMax != 0 && FDateMin > FDateMax)
    FDateMin = FDateMax;
  // The time is cut off before comparing, so a date at 18:00 on the last allowed day stays.
  if (FDateMax != 0 && FDate != 0 && std::trunc(FDate) > FDateMax)
    SetDateSansNotification(FDateMax);
}

// Values past Sat are ignored. Answers the edit itself, so that calls can be chained.
IGestionCalendrier* TVnEditDateCalendar::AjouterJourInterdit(TbsDaysOfWeek AJour)
{
  if (AJour <= Sat)
    FJoursInterdits.Inclure(AJour);
  return this;
}

// ---- Tests of dates and texts ---------------------------------------------------------------

TDateTime TVnEditDateCalendar::DateAutorisee(TDateTime ADate, TypeMotifDateRefusee& AMotif) const
{
  // A value that is no day at all (not a number, beyond the calendar) is refused as a bad format
  // and leaves the date as it is.
  if (std::isnan(ADate)) {
    AMotif = mdrFormatInvalide;
    return FDate;
  }
  // A time on the last day is still that day.
  if (FDateMin != 0 && ADate < FDateMin) {
    AMotif = mdrHorsBornes;
    return FDateMin;
  }
  if (FDateMax != 0 && std::trunc(ADate) > FDateMax) {
    AMotif = mdrHorsBornes;
    return FDateMax;
  }
  if (!EstDateCalendaire(ADate)) {
    AMotif = mdrFormatInvalide;
    return FDate;
  }
  // The weekday and the forbidden dates are looked up only once the value is known to be a
  // calendar day; the forbidden dates are stored without time, hence the trunc.
  if (FJoursInterdits.Contient(JourDeLaSemaine(ADate))) {
    AMotif = mdrJourInterdit;
    return FDate;
  }
  if (FDatesInterdites.Contient(std::trunc(ADate))) {
    AMotif = mdrDateInterdite;
    return FDate;
  }
  AMotif = mdrAucun;
  return ADate;
}

bool TVnEditDateCalendar::EstDateInterdite(TDateTime ADate) const
{
  TypeMotifDateRefusee LMotif;
  (void)DateAutorisee(ADate, LMotif);
  return LMotif != mdrAucun;
}

bool TVnEditDateCalendar::EstDateAcceptable(TDateTime ADate) const { return EstDateCalendaire(ADate) && !EstDateInterdite(ADate); }

bool TVnEditDateCalendar::EstTexteDateAcceptable(const std::string& ATexte) const
{
  TDateTime LDate;
  return LireTexteDate(ATexte, FFormatAffichage, LDate) && EstDateAcceptable(LDate);
}

// Tells a field without a date from one with a wrong date: Change clears the date for the first
// and shows a reason for the second. A text that DecomposerDateSaisie cannot take apart counts as
// empty too.
bool TVnEditDateCalendar::TexteVide() const
{
  const std::string LTexte = GetText();
  if (LTexte.empty() || LTexte == FTexteZero)
    return true;
  // Nothing but blanks and separators: the mask's empty text.
  const std::string& LSep = FormatSettingsParDefaut().DateSeparator;
  if (std::all_of(LTexte.begin(), LTexte.end(), [&](char c) { return c == ' ' || LSep.find(c) != std::string::npos; }))
    return true;
  uint16_t a = 0, m = 0, j = 0;
  return !DecomposerDateSaisie(LTexte, a, m, j);
}

// Reads the four characters at the place of the year in the display format: with "dd/mm/yyyy" they
// start at 6. A blank among them, a text too short or a year below 1900 means that the user is
// still typing.
bool TVnEditDateCalendar::AnneeComplete(const std::string& ATexte) const
{
  const size_t p = MinusculesInvariantes(FFormatAffichage).find('y');
  if (p == std::string::npos || p + 4 > ATexte.size())
    return false;
  int LAnnee = 0;
  for (char c : std::string_view(ATexte).substr(p, 4)) {
    if (c < '0' || c > '9')
      return false;
    LAnnee = LAnnee * 10 + (c - '0');
  }
  return LAnnee >= 1900;
}

std::string TVnEditDateCalendar::MessageMotif(TypeMotifDateRefusee AMotif, TDateTime ADate) const
{
  switch (AMotif) {
    case mdrHorsBornes:
      return Format(VnEditDateCalendar_RS_DateHorsBornes,
                    {FormatDateTime(FFormatAffichage, FDateMin), FormatDateTime(FFormatAffichage, FDateMax)});
    case mdrJourInterdit:
      return Format(VnEditDateCalendar_RS_JourInterdit, {FormatSettingsParDefaut().LongDayNames[JourDeLaSemaine(ADate)]});
    case mdrDateInterdite: return VnEditDateCalendar_RS_DateInterdite;
    case mdrFormatInvalide: return VnEditDateCalendar_RS_FormatInvalide;
    default: return {};
  }
}

// An empty message hides the tip, which is how Change removes the reason once the text is good
// again.
void TVnEditDateCalendar::AfficherMotif(const std::string& AMessage)
{
  FDernierMessage = AMessage;
  AfficherInfoBulle(AMessage);
}

// ---- Text changes, validation, leaving ------------------------------------------------------

void TVnEditDateCalendar::Change()
{
  TVnCustomMaskEdit::Change();
  if (FEnChangement || EnDestruction())
    return;
  const std::string LTexte = GetText();
  if (EstTexteDateAcceptable(LTexte)) {
    AfficherMotif({});
    // With a four-digit year being typed, "05/03/20" already reads as 2020 through the two-digit
    // window. Stopping here keeps FDate from taking that year while the user is on the way to
    // 2024.
    if (!AnneeComplete(LTexte))
      return;
    TDateTime LDate = 0;
    (void)LireTexteDate(LTexte, FFormatAffichage, LDate);
    // The handler gets the old date and may alter the new one; what it leaves in LDate is what
    // gets stored and written.
    if (OnDateChanging)
      OnDateChanging(this, FDate, LDate);
    {
      TRestauration<bool> LEnChangement(FEnChangement, true);
      FDate = LDate;
      SetDate(FDate);
    }
    if (OnDateChange)
      OnDateChange(this);
    return;
  }
  if (TexteVide()) {
    // The zeros the user types into an empty text look like its blanks (the leading zero of a
    // day typed first): writing the empty text again would only lose them.
    EffacerDate(GetModified() && GetEditText() == FTexteZero);
    return;
  }
  TDateTime LDate = 0;
  TypeMotifDateRefusee LMotif = mdrFormatInvalide;
  // A text that does not read as a calendar day keeps the bad format reason set above; otherwise
  // DateAutorisee supplies the reason. FDate is not changed on this path.
  if (LireTexteDate(LTexte, FormatSettingsParDefaut().ShortDateFormat, LDate) && EstDateCalendaire(LDate))
    (void)DateAutorisee(LDate, LMotif);
  AfficherMotif(MessageMotif(LMotif, LDate));
}

void TVnEditDateCalendar::ValiderTexte(TObject*, bool& AValide)
{
  // The mask's own check never runs: a text that is no acceptable date goes back to the date.
  AValide = true;
  if (EstTexteDateAcceptable(GetText()))
    return;
  if (FDate != 0)
    SetDate(FDate);
  else
    Effacer();
}

// Leaving runs in two steps: the inherited exit with OnValidate detached, then the question to
// OnValidate. On a refusal the focus is taken back before the message is shown, because the tip
// belongs to the focused edit.
void TVnEditDateCalendar::DoExit()
{
  {
    // The masked edit would ask OnValidate and ignore the answer; here the answer holds.
    TRestauration<TValidateEvent> LSansValidation(OnValidate, TValidateEvent());
    TVnCustomMaskEdit::DoExit();
  }
  if (!OnValidate)
    return;
  bool LValide = true;
  std::string LMessage;
  OnValidate(this, LValide, LMessage);
  if (LValide)
    return;
  (void)PrendreFocus();
  AfficherMotif(LMessage);
}

// ---- Drop-down and close-up -----------------------------------------------------------------

void TVnEditDateCalendar::BoutonZoneEnfonce()
{
  TVnCustomMaskEdit::BoutonZoneEnfonce();
  Deplier();
}

void TVnEditDateCalendar::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // While the calendar is open, any key cancels it: the key is swallowed, OnCancel runs, then the
  // closing raises OnCloseUp and leaves the date as it was.
  if (FDeroule && AKey != 0) {
    AKey = 0;
    if (OnCancel)
      OnCancel(this);
    FermerCalendrier(false);
    return;
  }
  TVnCustomMaskEdit::KeyDown(AKey, AShift);
}

// Places the calendar under the edit, left edges aligned, in the work area of the monitor that
// holds the edit's top left corner. Past the right side it aligns the right edges; past the bottom
// it goes above. For an edit at 1000, 20 high, a calendar 200 high and a work area ending at 1040,
// 1020 + 200 is too low, so the top becomes 800.
TPoint TVnEditDateCalendar::PositionCalendrier(const TSize& ATaille) const
{
  const int b = LargeurBordure(GetBorderStyle());
  TPoint o = ClientOrigin();
  o.X -= b;
  o.Y -= b;
  const TRect LZone = MoniteurDeRect(Bounds(o.X, o.Y, 1, 1)).ZoneTravail;
  TPoint p{o.X, o.Y + GetHeight()};
  if (p.X + ATaille.cx > LZone.Right)
    p.X = o.X + GetWidth() - ATaille.cx;
  if (p.Y + ATaille.cy > LZone.Bottom)
    p.Y = o.Y - ATaille.cy;
  return p;
}

void TVnEditDateCalendar::Deplier()
{
  if (FDeroule || GetComponentState().Contient(csDesigning) || EnDestruction())
    return;
  // Set before the calendar is created, so that a second call during the opening returns at once.
  FDeroule = true;
  auto* c = Creer<TVnPopupMonthCalendar>(this);
  FCalendrier = c;
  // Each calendar gets its own number, under which FermerCalendrier files it for its later
  // destruction.
  FNumeroOuvert = ++FNumeroCalendrier;
  c->OnNumberClick = TNotifyEvent(this, &TVnEditDateCalendar::SurJourClique);
  c->DefinirPeriode(FDateMin, FDateMax, FDateCalendrier);
  c->SetJoursInterdits(FJoursInterdits);
  c->SetPersonnalisationCalendrier(FPersonnalisation.get());
  c->SetDatesInterdites(FDatesInterdites);
  c->SetModeAffichageMois(FModeAffichageMois);
  c->SetFirstDayOfWeek(FFirstDayOfWeek);
  TFont LPolice = c->GetFont();
  LPolice.SetSize(GetFont().GetSize());
  c->SetFont(LPolice);
  c->SetTodayDefault(FTodayDefault);
  // Without the today default, the calendar opens on the current date if it is acceptable, else on
  // today brought within the bounds: with a minimum next year, it opens on that minimum.
  if (!FTodayDefault) {
    TDateTime LDate = MaintenantCalendrier();
    if (FDate != 0 && EstDateAcceptable(FDate))
      LDate = FDate;
    else {
      if (FDateMin != 0)
        LDate = std::max(LDate, FDateMin);
      if (FDateMax != 0)
        LDate = std::min(LDate, FDateMax);
    }
    c->SetDate(LDate);
  }
  c->SetParent(c->Fenetre());
  c->AfficherA(PositionCalendrier(c->TailleFenetre()));
  (void)DonnerFocusSiPossible(c);
  TDateTime LTexte;
  if (EstTexteDateAcceptable(GetText()) && LireTexteDate(GetText(), FFormatAffichage, LTexte))
    FDateCalendrier = LTexte;
}

// Closes the calendar and, if AAccepter, takes its date. The state is cleared before Masquer and
// OnCloseUp, so a nested call returns at the first test. OnCloseUp runs before SetDate, so its
// handler still sees the old date.
void TVnEditDateCalendar::FermerCalendrier(bool AAccepter)
{
  if (!FDeroule || !FCalendrier)
    return;
  FDeroule = false;
  TVnPopupMonthCalendar* c = FCalendrier;
  FCalendrier = nullptr;
  const uint64_t LNumero = FNumeroOuvert;
  FFermes[LNumero] = c;
  c->Masquer();
  if (OnCloseUp)
    OnCloseUp(this);
  if (AAccepter)
    SetDate(c->GetDate());
  // The closing can come from the calendar's own click event, so freeing it here would destroy an
  // object whose method is still running. The posted call carries the number and not the pointer,
  // and the local copy stays right even if another calendar opens meanwhile.
  Differer([this, LNumero] { DetruireCalendrierFerme(LNumero); }, this);
  (void)DonnerFocusSiPossible(this);
}

// A number no longer in the map means nothing to free. The entry is erased before Free, so the map
// never holds a pointer to a destroyed calendar.
void TVnEditDateCalendar::DetruireCalendrierFerme(uint64_t ANumero)
{
  const auto it = FFermes.find(ANumero);
  if (it == FFermes.end())
    return;
  TVnPopupMonthCalendar* c = it->second;
  FFermes.erase(it);
  c->Free();
}

void TVnEditDateCalendar::SurJourClique(TObject*) { FermerCalendrier(true); }
