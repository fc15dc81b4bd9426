// The look of the month calendar (forbidden days of the week and dates, the selected day, today,
// days outside the month), of the date edit's calendar dropped down near the bottom of the work
// area, where it opens above the edit, and of the edit itself meanwhile (its date and the calendar
// glyph).
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnMonthCalendar.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/DatesEssai.h"

namespace
{
HWND FicheDuCalendrier()
{
  InstallerHorlogeDateHeure(&MaintenantEssai);
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 340, 300);
  f->SetCaption("Calendrier");
  auto* c = Creer<TVnMonthCalendar>(f);
  c->SetTodayDefault(false);
  c->SetDate(D(2024, 3, 20));
  c->AjouterJourInterdit(Sat)->AjouterJourInterdit(Sun);
  (void)c->AjouterPeriodeInterdite(D(2024, 3, 4), D(2024, 3, 6));
  c->SetLeft(10);
  c->SetTop(10);
  c->SetParent(f);
  f->SetBounds(40, 40, c->GetWidth() + 20 + f->GetWidth() - f->ClientWidth(), c->GetHeight() + 20 + f->GetHeight() - f->ClientHeight());
  f->Show();
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TVnEditDateCalendar* EditDerouleEnBas()
{
  InstallerHorlogeDateHeure(&MaintenantEssai);
  const TRect LZone = Moniteurs().front().ZoneTravail;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(60, LZone.Bottom - 90, 260, 80);
  f->SetCaption("Période");
  auto* e = Creer<TVnEditDateCalendar>(f);
  e->SetBounds(10, 10, 140, 20);
  e->SetParent(f);
  e->SetFirstDayOfWeek(Sun);
  e->SetDateMin(D(2023, 9, 1));
  e->SetDateMax(D(2024, 6, 30));
  e->SetModeAffichageMois(MAM_TousEntreMinEtMax);
  e->AjouterJourInterdit(Wed);
  e->SetDate(D(2024, 2, 12));
  f->Show();
  Screen->DefinirFicheActive(f);
  (void)e->PrendreFocus();
  e->Deplier();
  return e;
}

HWND CalendrierDerouleEnBas()
{
  TVnEditDateCalendar* e = EditDerouleEnBas();
  return e->Calendrier() ? e->Calendrier()->Fenetre()->Handle() : HWND(0);
}
}  // namespace

TEST(CapturesCalendrierDeathTest, JoursInterditsSelectionAujourdhuiEtHorsMois)
{
  VN_COMPARER_CAPTURE(
    "Saisies/Calendrier", []() -> HWND { return FicheDuCalendrier(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesCalendrierDeathTest, EditDateDerouleEnBasDeLaZoneDeTravail)
{
  VN_COMPARER_CAPTURE(
    "Saisies/EditDateDeroule", []() -> HWND { return CalendrierDerouleEnBas(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesCalendrierDeathTest, EditDateSousSonCalendrier)
{
  VN_COMPARER_CAPTURE(
    "Saisies/EditDate", []() -> HWND { return EditDerouleEnBas()->ParentForm()->Handle(); }, (TToleranceCapture{24, 0.002}));
}
