#pragma once
// The month calendar: a header with the month list and the year field, and below it six weeks of
// days written as an HTML table and drawn by the toolkit's HTML renderer. Days can be forbidden
// (before the minimum, after the maximum, by day of the week, one by one), the selected day and
// today are marked, days outside the month are in italics, and an outside provider may give any
// day its own style. The date edit drops the calendar down in its pop-up form.
//
//   auto* LCalendrier = Creer<TVnMonthCalendar>(LFiche);
//   LCalendrier->SetParent(LFiche);
//   LCalendrier->SetDateMin(LDebutAnnee);
//   LCalendrier->AjouterJourInterdit(Sun);
//   LCalendrier->OnNumberClick = TNotifyEvent(this, &TMaFiche::SurJourChoisi);
//
// Each cell of the table carries the whole date's serial number as its id, so that a hit test
// gives the day back. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpinEdit.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Interface.h"

class THtmlDocument;
class TVnEditDateCalendar;

// Sunday = 0, as the calendar's sets store days.
VN_ENUMERATION(TbsDaysOfWeek, Sun, Mon, Tue, Wed, Thu, Fri, Sat);
using TbsDaysOfWeeks = TEnsemble<TbsDaysOfWeek>;

VN_ENUMERATION(TypeModeAffichageMois, MAM_AnneeCivile, MAM_TousEntreMinEtMax);

// The look of one marked day.
struct TypeStyleDateMarquees
{
  TFontStyles Styles;
  TColor CouleurTexte = clNone;
  TColor CouleurCadre = clNone;
  uint16_t Bordure = 0;
};
using TypeStylesDates = std::map<TDateTime, TypeStyleDateMarquees>;

// The colours the calendar draws with.
inline constexpr TColor CouleurJourInterdit = TColor(0xE2E2E2);
inline constexpr TColor CouleurJourChoisi = TColor(0xE47501);
inline constexpr TColor CouleurHorsMois = TColor(0x776E6B);
inline constexpr TColor CouleurJourPasse = TColor(0xF8F8F8);
inline constexpr TColor CouleurCadreStyleParDefaut = TColor(0xC5C5C5);
// The year field takes years of this range only.
inline constexpr int AnneeMinCalendrier = 1761;
inline constexpr int AnneeMaxCalendrier = 9999;

struct IGestionCalendrier : IInterface
{
  VN_IID(IGestionCalendrier, "{7C1B52E4-3A9D-4E0B-9F61-2D8A4C7E15B3}");
  virtual bool AjouterDateInterdite(TDateTime ADate) = 0;
  virtual bool AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) = 0;
  virtual void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) = 0;
  virtual void SetDateMin(TDateTime ADate) = 0;
  virtual void SetDateMax(TDateTime ADate) = 0;
  virtual void SetModeAffichageMois(TypeModeAffichageMois AMode) = 0;
  virtual IGestionCalendrier* AjouterJourInterdit(TbsDaysOfWeek AJour) = 0;
};

// Given by the screens that mark days of their own; the console's screens give none.
struct IPersonnalisationCalendrier : IInterface
{
  VN_IID(IPersonnalisationCalendrier, "{3E8F0A61-C4B2-4D77-A5E9-8B1F6D2C09A4}");
  virtual void Attacher(IGestionCalendrier* ACalendrier) = 0;
  // AStyles is empty on entry; ADefaut holds the default look.
  virtual void RemplirStyles(TDateTime APremier, TDateTime ADernier, TypeStylesDates& AStyles, TypeStyleDateMarquees& ADefaut) = 0;
  virtual void Parametrer(double& AFacteurLargeur, bool& ACadrerJours, bool& AGriserPasses) = 0;
};

// ---- Date arithmetic of the calendar and the date edit -------------------------------------

int JoursDansMois(int AAnnee, int AMois);
// The same day AMois months later (or earlier), brought back to the month's last day when the
// month is shorter; the time of day is kept.
TDateTime AjouterMois(TDateTime ADate, int AMois);
// Sunday = Sun.
TbsDaysOfWeek JourDeLaSemaine(TDateTime ADate);
// The first day of the six weeks shown for the month of ADate, APremierJour in the first column.
TDateTime PremierJourGrille(TDateTime ADate, TbsDaysOfWeek APremierJour);
// Whether the value is a day of the run-time library's calendar (years 1 to 9999).
bool EstDateCalendaire(TDateTime ADate);
// Adds every whole day from ADebut to AFin; whether one was not there yet.
bool InclurePeriode(TypeEnsemble<TDateTime>& AEnsemble, TDateTime ADebut, TDateTime AFin);
// The current local date-time (the application services' clock, which tests play).
TDateTime MaintenantCalendrier();

// ---- The calendar --------------------------------------------------------------------------

// The header's month list: Tab goes to the year field, Enter and Escape close the owning date
// edit's calendar.
class TComboCalendar : public TVnComboBox
{
  VN_CLASSE(TComboCalendar, TVnComboBox)
public:
  explicit TComboCalendar(TComponent* AOwner = nullptr) : TVnComboBox(AOwner) {}
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
};

class TSpinEditCalendar : public TVnSpinEdit
{
  VN_CLASSE(TSpinEditCalendar, TVnSpinEdit)
public:
  explicit TSpinEditCalendar(TComponent* AOwner = nullptr) : TVnSpinEdit(AOwner) {}
  void ToucheValidation(uint16_t AKey) override;
};

class TVnCustomMonthCalendar : public TVnSkinPanel, public IGestionCalendrier
{
  VN_CLASSE(TVnCustomMonthCalendar, TVnSkinPanel, IGestionCalendrier)
public:
  explicit TVnCustomMonthCalendar(TComponent* AOwner = nullptr);
  ~TVnCustomMonthCalendar() override;

  TDateTime GetDate() const { return FDate; }
  void SetDate(TDateTime ADate);
  bool GetTodayDefault() const { return FTodayDefault; }
  void SetTodayDefault(bool A);
  TbsDaysOfWeek GetFirstDayOfWeek() const { return FFirstDayOfWeek; }
  void SetFirstDayOfWeek(TbsDaysOfWeek A);
  bool GetBoldDays() const { return FBoldDays; }
  void SetBoldDays(bool A);
  TbsDaysOfWeeks GetJoursInterdits() const { return FJoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks A);
  TDateTime GetDateMin() const { return FDateMin; }
  TDateTime GetDateMax() const { return FDateMax; }
  TypeModeAffichageMois GetModeAffichageMois() const { return FModeAffichageMois; }
  IPersonnalisationCalendrier* GetPersonnalisationCalendrier() const { return FPersonnalisation.get(); }
  void SetPersonnalisationCalendrier(IPersonnalisationCalendrier* A);
  const TypeEnsemble<TDateTime>& DatesInterdites() const { return FDatesInterdites; }
  void SetDatesInterdites(const TypeEnsemble<TDateTime>& A);
  double FacteurLargeur() const { return FFacteurLargeur; }
  bool CadrerJours() const { return FCadrerJours; }
  bool GriserPasses() const { return FGriserPasses; }

  // IGestionCalendrier
  bool AjouterDateInterdite(TDateTime ADate) override;
  bool AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
  void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override;
  void SetDateMin(TDateTime ADate) override;
  void SetDateMax(TDateTime ADate) override;
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
  IGestionCalendrier* AjouterJourInterdit(TbsDaysOfWeek AJour) override;

  // The bounds from the smaller and the larger of ADebut and AFin, the date ADate kept within.
  void DefinirPeriode(TDateTime ADebut, TDateTime AFin, TDateTime ADate);
  bool EstInterdit(TDateTime ADate) const;
  void Deplacer(int AAnnees, int AMois);

  // The six weeks shown: the first day of the grid, and the HTML of the whole table.
  TDateTime PremierJour() const { return PremierJourGrille(FDate, FFirstDayOfWeek); }
  std::string ConstruireHTML();
  // Lays the header and the grid out again for the panel's font and scale.
  void Redimensionner();
  // Whether the window exists (the calendar was placed once on a form).
  bool FenetreCreee() const { return FFenetreCreee; }

  TComboCalendar* ComboMois() const { return FComboMois; }
  TSpinEditCalendar* SpinAnnee() const { return FSpinAnnee; }
  TVnDrawingZone* Zone() const { return FZone; }
  THtmlDocument& Document() const { return *FDocument; }
  // The first day of each month of the list.
  const std::vector<TDateTime>& MoisListe() const { return FMoisListe; }
  const TypeStylesDates& Styles() const { return FStyles; }
  int HauteurEntete() const;
  // The day of the cell under a point of the drawing zone; false when none or forbidden.
  bool JourSousPoint(int AX, int AY, TDateTime& AJour, TRect* ACellule = nullptr);
  // The day the hover frame is drawn around; 0 when none.
  TDateTime JourSurvole() const { return FJourSurvole; }

  // Called by the header's controls: the month chosen, the year typed.
  void MoisChoisi(TObject* ASender = nullptr);
  void AnneeChangee(TObject* ASender = nullptr);
  // Tab, Enter or Escape in a header control (Tab moves the focus, the others close the owning
  // date edit's calendar).
  virtual void ToucheEntete(TWinControl* AControle, uint16_t AKey);

  TNotifyEvent OnNumberClick;

  void SetParent(TWinControl* AParent) override;
  void ChangeScale(int M, int D) override;
  void BeforeDestruction() override;

protected:
  // The step after the window's creation: the first layout and the header filled.
  virtual void ApresCreationFenetre();
  void CMFontChanged(TMessage& AMessage) override;

private:
  // Whether the list changed.
  bool RemplirMois(TDateTime ADate);
  void SynchroniserEntete();
  bool AvecChampAnnee() const;
  void DessinerGrille(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts AContextes);
  void SurvolGrille(TObject*, TShiftState, int X, int Y);
  void FinSurvolGrille(TObject*);
  void RelacheGrille(TObject*, TMouseButton AButton, TShiftState, int X, int Y);
  std::string CelluleJour(TDateTime AJour, TDateTime AMaintenant, int AMois);
  // The cell of a day in the last drawing.
  bool CelluleDuJour(TDateTime AJour, TRect& ACellule) const;
  void AppliquerPersonnalisation();

  double FFacteurLargeur = 1.5;
  bool FTodayDefault = true;
  TDateTime FDate = 0;
  TbsDaysOfWeek FFirstDayOfWeek = Mon;
  bool FBoldDays = false;
  TComboCalendar* FComboMois = nullptr;  // owned as components
  TSpinEditCalendar* FSpinAnnee = nullptr;
  std::unique_ptr<THtmlDocument> FDocument;
  TVnDrawingZone* FZone = nullptr;
  TbsDaysOfWeeks FJoursInterdits;
  TDateTime FDateMin = 0;
  TDateTime FDateMax = 0;
  TypeEnsemble<TDateTime> FDatesInterdites;
  TypeStylesDates FStyles;
  std::vector<TDateTime> FMoisListe;
  bool FCadrerJours = false;
  bool FGriserPasses = false;
  TypeModeAffichageMois FModeAffichageMois = MAM_AnneeCivile;
  bool FModeChange = false;
  IPtr<IPersonnalisationCalendrier> FPersonnalisation;
  bool FFenetreCreee = false;
  bool FSynchronisation = false;
  TDateTime FJourSurvole = 0;
};

// Publishes the calendar's properties; nothing else.
class TVnMonthCalendar : public TVnCustomMonthCalendar
{
  VN_CLASSE(TVnMonthCalendar, TVnCustomMonthCalendar)
public:
  explicit TVnMonthCalendar(TComponent* AOwner = nullptr) : TVnCustomMonthCalendar(AOwner) {}
};

class TFenetreCalendrier;

// The calendar dropped down by a date edit: it lives in a top-most window of its own, owned by the
// edit's form, and closes the edit's calendar as cancelled when that window loses the activation
// or when it receives a key itself.
class TVnPopupMonthCalendar : public TVnMonthCalendar
{
  VN_CLASSE(TVnPopupMonthCalendar, TVnMonthCalendar)
public:
  explicit TVnPopupMonthCalendar(TVnEditDateCalendar* AEdit);
  ~TVnPopupMonthCalendar() override;

  TVnEditDateCalendar* Edit() const { return FEdit; }
  TCustomForm* Fenetre() const;
  // The window's thin border, in the panel's colour, around the calendar.
  static constexpr int BordureFenetre = 1;
  TSize TailleFenetre() const;
  // The window placed at a screen point, sized to the calendar, shown top-most.
  void AfficherA(TPoint AEcran);
  void Masquer();
  bool Affiche() const;
  // The window lost the activation, or a key reached the calendar: the edit closes it, cancelled.
  void FermerAnnule();

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void ToucheEntete(TWinControl* AControle, uint16_t AKey) override;
  void BeforeDestruction() override;

private:
  TVnEditDateCalendar* FEdit;  // weak: the edit owns the calendar
  TFenetreCalendrier* FFenetre = nullptr;  // owned as a component
};
