#pragma once
// The date field of the forms: a masked edit in the locale's date order, with a calendar button in
// its right zone that drops the month calendar down in its pop-up form. What is typed is checked
// against a minimum, a maximum, forbidden days of the week and forbidden dates; the error balloon
// tells why a date is refused, and the date keeps its last accepted value. The date changes only
// once the year is typed whole.
//
//   auto* LDebut = Creer<TVnEditDateCalendar>(LFiche);
//   LDebut->SetParent(LFiche);
//   LDebut->SetDateMin(LOuverture);
//   LDebut->AjouterJourInterdit(Sun);
//   LDebut->OnDateChange = TNotifyEvent(this, &TMaFiche::SurDebutChange);
//
// A date of 0 is no date. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnMonthCalendar.h"
#include "Plateforme/Systeme/Format.h"

VN_RESOURCESTRING(VnEditDateCalendar_RS_DateHorsBornes, "La date doit être comprise entre %s et %s");
VN_RESOURCESTRING(VnEditDateCalendar_RS_JourInterdit, "Ce jour de la semaine (%s) n'est pas autorisé");
VN_RESOURCESTRING(VnEditDateCalendar_RS_DateInterdite, "Cette date ne fait pas partie des dates autorisées");
VN_RESOURCESTRING(VnEditDateCalendar_RS_FormatInvalide, "Ce format de date n'est pas valide");

// ANewDate may be replaced by the handler.
using TDateChangingEvent = TDelegue<void(TObject*, TDateTime AOldDate, TDateTime& ANewDate)>;

// Why DateAutorisee refuses a date.
enum TypeMotifDateRefusee : uint8_t { mdrAucun = 0, mdrHorsBornes = 1, mdrJourInterdit = 2, mdrDateInterdite = 3, mdrFormatInvalide = 4 };

// Reads a date written in the order of APattern ("dd/mm/yyyy", "yyyy/mm/dd"...) with the
// separator of the settings; a year of one or two digits falls in the century window of the run-time
// library. False for anything that is not three numbers forming a calendar date.
[[nodiscard]] bool LireTexteDate(const std::string& ATexte, const std::string& APattern, TDateTime& ADate,
                                 const TFormatSettings& AReglages = FormatSettingsParDefaut());

class TVnEditDateCalendar : public TVnCustomMaskEdit, public IGestionCalendrier
{
  VN_CLASSE(TVnEditDateCalendar, TVnCustomMaskEdit, IGestionCalendrier)
public:
  explicit TVnEditDateCalendar(TComponent* AOwner = nullptr);
  ~TVnEditDateCalendar() override;

  TDateTime GetDate() const { return FDate; }
  void SetDate(TDateTime ADate);
  // SetDate without OnDateChange.
  void SetDateSansNotification(TDateTime ADate);
  void Effacer();
  bool GetTodayDefault() const { return FTodayDefault; }
  void SetTodayDefault(bool A) { FTodayDefault = A; }
  TbsDaysOfWeeks GetJoursInterdits() const { return FJoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks A) { FJoursInterdits = A; }
  TypeModeAffichageMois GetModeAffichageMois() const { return FModeAffichageMois; }
  TbsDaysOfWeek GetFirstDayOfWeek() const { return FFirstDayOfWeek; }
  void SetFirstDayOfWeek(TbsDaysOfWeek A) { FFirstDayOfWeek = A; }
  TDateTime GetDateMin() const { return FDateMin; }
  TDateTime GetDateMax() const { return FDateMax; }
  TDateTime DateCalendrier() const { return FDateCalendrier; }
  const TypeEnsemble<TDateTime>& DatesInterdites() const { return FDatesInterdites; }
  void SetPersonnalisationCalendrier(IPersonnalisationCalendrier* A) { FPersonnalisation = IPtr<IPersonnalisationCalendrier>(A); }
  const std::string& FormatAffichage() const { return FFormatAffichage; }
  const std::string& TexteZero() const { return FTexteZero; }

  // IGestionCalendrier
  bool AjouterDateInterdite(TDateTime ADate) override;
  bool AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
  void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override;
  void SetDateMin(TDateTime ADate) override;
  void SetDateMax(TDateTime ADate) override;
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override { FModeAffichageMois = AMode; }
  IGestionCalendrier* AjouterJourInterdit(TbsDaysOfWeek AJour) override;

  // The date to use in place of ADate, and why (mdrAucun: ADate itself).
  TDateTime DateAutorisee(TDateTime ADate, TypeMotifDateRefusee& AMotif) const;
  bool EstDateInterdite(TDateTime ADate) const;
  bool EstDateAcceptable(TDateTime ADate) const;
  bool EstTexteDateAcceptable(const std::string& ATexte) const;
  bool TexteVide() const;
  // Whether the year part of the text is typed whole (four digits, 1900 or later).
  bool AnneeComplete(const std::string& ATexte) const;
  // The balloon's text for a refusal (empty for mdrAucun), and the last one asked for.
  std::string MessageMotif(TypeMotifDateRefusee AMotif, TDateTime ADate) const;
  const std::string& DernierMessage() const { return FDernierMessage; }

  // The drop-down and the close-up of the calendar.
  void Deplier();
  void FermerCalendrier(bool AAccepter);
  bool Deroule() const { return FDeroule; }
  TVnPopupMonthCalendar* Calendrier() const { return FCalendrier; }
  // The closed calendars whose destruction is still waiting for its message.
  size_t CalendriersFermes() const { return FFermes.size(); }

  TNotifyEvent OnCloseUp;
  TNotifyEvent OnCancel;
  TNotifyEvent OnDateChange;
  TDateChangingEvent OnDateChanging;
  // Hides the control's own: the date edit never fires it (OnValidate tells the leaving).
  TNotifyEvent OnExit;
  TValidateEvent OnValidate;

  void BoutonZoneEnfonce() override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void BeforeDestruction() override;

  // The calendar glyph of the icon font.
  static constexpr const char* GlypheCalendrier = "\xEF\x81\xB3";  // U+F073

protected:
  void Change() override;
  void DoExit() override;

private:
  void EcrireTexte(const std::string& ATexte);
  // Effacer; AGarderSaisie leaves the text as typed when the date stays empty.
  void EffacerDate(bool AGarderSaisie);
  void AfficherMotif(const std::string& AMessage);
  void ValiderTexte(TObject*, bool& AValide);
  void SurJourClique(TObject*);
  void DetruireCalendrierFerme(uint64_t ANumero);
  TPoint PositionCalendrier(const TSize& ATaille) const;

  bool FTodayDefault = false;
  std::string FTexteZero;
  std::string FFormatAffichage;
  TVnPopupMonthCalendar* FCalendrier = nullptr;  // owned as a component
  TDateTime FDate = 0;
  TbsDaysOfWeek FFirstDayOfWeek = Mon;
  TDateTime FDateCalendrier = 0;
  TypeEnsemble<TDateTime> FDatesInterdites;
  TypeModeAffichageMois FModeAffichageMois = MAM_AnneeCivile;
  bool FEnChangement = false;
  TbsDaysOfWeeks FJoursInterdits;
  TDateTime FDateMin = 0;
  TDateTime FDateMax = 0;
  IPtr<IPersonnalisationCalendrier> FPersonnalisation;
  bool FDeroule = false;
  // A closed calendar lives until the message naming it is handled: a calendar dropped down
  // meanwhile is another one and survives it.
  std::map<uint64_t, TVnPopupMonthCalendar*> FFermes;  // owned as components
  uint64_t FNumeroCalendrier = 0;
  uint64_t FNumeroOuvert = 0;
  std::string FDernierMessage;
};
