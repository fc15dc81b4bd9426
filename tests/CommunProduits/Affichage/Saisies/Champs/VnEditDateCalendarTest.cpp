// The date edit: what a typed text does to the date (incomplete year, refusals and their balloon
// texts), clearing, the bounds, the validation on leaving, and the drop-down calendar: where it
// opens, how it closes, and the deferred destruction of a closed calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/DatesEssai.h"

namespace
{
// What the date events told, in order.
struct TJournal
{
  std::vector<std::string> Evenements;
  TDateTime Remplacement = -1;
  void Changing(TObject*, TDateTime AOld, TDateTime& ANew)
  {
    Evenements.push_back("changing " + std::to_string(static_cast<int64_t>(AOld)) + " " + std::to_string(static_cast<int64_t>(ANew)));
    if (Remplacement >= 0)
      ANew = Remplacement;
  }
  void Change(TObject*) { Evenements.push_back("change"); }
  void CloseUp(TObject*) { Evenements.push_back("closeup"); }
  void Cancel(TObject*) { Evenements.push_back("cancel"); }
  void Refus(TObject*, bool& AValide, std::string& AMessage)
  {
    Evenements.push_back("validate");
    AValide = false;
    AMessage = "Date de fin avant la date de début";
  }
};

std::string N(TDateTime ADate) { return std::to_string(static_cast<int64_t>(ADate)); }

class VnEditDateCalendar : public FicheEssai
{
protected:
  void SetUp() override
  {
    InstallerHorlogeDateHeure(&MaintenantEssai);
    FicheEssai::SetUp();
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
    FAutre = Ajouter<TVnEdit>(FFiche, Bounds(10, 200, 120, 22));
    FEdit = Ajouter<TVnEditDateCalendar>(FFiche, Bounds(10, 10, 120, 40));
    FEdit->OnDateChanging = TDateChangingEvent(&FJournal, &TJournal::Changing);
    FEdit->OnDateChange = TNotifyEvent(&FJournal, &TJournal::Change);
    FEdit->OnCloseUp = TNotifyEvent(&FJournal, &TJournal::CloseUp);
    FEdit->OnCancel = TNotifyEvent(&FJournal, &TJournal::Cancel);
    (void)FEdit->PrendreFocus();
  }
  void TearDown() override
  {
    FicheEssai::TearDown();
    InstallerHorlogeDateHeure({});
  }
  // Types ATexte over the year part of the text.
  void TaperAnnee(const std::string& ATexte)
  {
    FEdit->SetSelStart(6);
    FEdit->SetSelLength(4);
    for (char c : ATexte) {
      char16_t k = static_cast<char16_t>(c);
      FEdit->KeyPress(k);
    }
  }
  TVnEdit* FAutre = nullptr;
  TVnEditDateCalendar* FEdit = nullptr;
  TJournal FJournal;
};
}  // namespace

TEST_F(VnEditDateCalendar, CreeAujourdhuiDansLOrdreDeLaLangue)
{
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 14));
  EXPECT_EQ(FEdit->GetText(), "14/03/2024");
  EXPECT_EQ(FEdit->FormatAffichage(), "dd/mm/yyyy");
  EXPECT_EQ(FEdit->TexteZero(), "00/00/0000");
  EXPECT_EQ(FEdit->GetEditMask(), "!90\\/90\\/0000;1;0");
  EXPECT_EQ(FEdit->GetDateMin(), 0);
  EXPECT_EQ(FEdit->GetDateMax(), D(2100, 12, 31));
  // The standard height whatever was asked, and the calendar glyph in the right zone.
  EXPECT_EQ(FEdit->GetHeight(), 20);
  EXPECT_TRUE(FEdit->AvecZoneDroite());
}

TEST_F(VnEditDateCalendar, UneAnneeIncompleteNeChangePasLaDate)
{
  TaperAnnee("20");
  EXPECT_EQ(FEdit->GetText(), "14/03/20  ");
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 14));
  EXPECT_TRUE(FJournal.Evenements.empty());
  EXPECT_EQ(FEdit->DernierMessage(), "");
  TaperAnnee("2026");
  EXPECT_EQ(FEdit->GetDate(), D(2026, 3, 14));
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"changing " + N(D(2024, 3, 14)) + " " + N(D(2026, 3, 14)), "change"}));
  // A year before 1900 is not complete either.
  FJournal.Evenements.clear();
  TaperAnnee("1899");
  EXPECT_EQ(FEdit->GetDate(), D(2026, 3, 14));
  EXPECT_TRUE(FJournal.Evenements.empty());
}

TEST_F(VnEditDateCalendar, UnTexteRefuseDitPourquoiEtGardeLaDate)
{
  FEdit->SetDateMin(D(2024, 1, 1));
  FEdit->AjouterJourInterdit(Mon);
  (void)FEdit->AjouterDateInterdite(D(2024, 5, 1));
  struct TCas
  {
    const char* Texte;
    std::string Message;
  };
  const TCas LCas[] = {
    {"18/03/2024", "Ce jour de la semaine (lundi) n'est pas autorisé"},
    {"17/12/2023", "La date doit être comprise entre 01/01/2024 et 31/12/2100"},
    {"02/01/2101", "La date doit être comprise entre 01/01/2024 et 31/12/2100"},
    {"01/05/2024", "Cette date ne fait pas partie des dates autorisées"},
    {"31/02/2024", "Ce format de date n'est pas valide"},
    {"13/13/2024", "Ce format de date n'est pas valide"},
  };
  for (const TCas& k : LCas) {
    FJournal.Evenements.clear();
    FEdit->SetText(k.Texte);
    EXPECT_EQ(FEdit->DernierMessage(), k.Message) << k.Texte;
    EXPECT_EQ(FEdit->TexteInfoBulle(), k.Message) << k.Texte;
    EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 14)) << k.Texte;
    EXPECT_TRUE(FJournal.Evenements.empty()) << k.Texte;
  }
  // An acceptable text clears the balloon and becomes the date.
  FEdit->SetText("19/03/2024");
  EXPECT_EQ(FEdit->DernierMessage(), "");
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 19));
  // A short text set by the program is fitted from the right, read, and written back whole.
  FEdit->SetText("5/3/2024");
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 5));
  EXPECT_EQ(FEdit->GetEditText(), "05/03/2024");
}

TEST_F(VnEditDateCalendar, DateAutoriseeDonneSonMotif)
{
  FEdit->SetDateMin(D(2024, 1, 10));
  FEdit->SetDateMax(D(2024, 12, 20));
  FEdit->AjouterJourInterdit(Sun);
  (void)FEdit->AjouterPeriodeInterdite(D(2024, 8, 1) + 0.5, D(2024, 8, 3));
  struct TCas
  {
    TDateTime Date;
    TDateTime Attendue;
    TypeMotifDateRefusee Motif;
  };
  const TCas LCas[] = {
    {D(2024, 1, 9), D(2024, 1, 10), mdrHorsBornes},           {D(2024, 12, 21), D(2024, 12, 20), mdrHorsBornes},
    {D(2024, 12, 20) + 0.9, D(2024, 12, 20) + 0.9, mdrAucun}, {D(2024, 3, 17), D(2024, 3, 14), mdrJourInterdit},
    {D(2024, 8, 2) + 0.3, D(2024, 3, 14), mdrDateInterdite},  {D(2024, 8, 5), D(2024, 8, 5), mdrAucun},
  };
  for (const TCas& k : LCas) {
    TypeMotifDateRefusee LMotif = mdrFormatInvalide;
    EXPECT_DOUBLE_EQ(FEdit->DateAutorisee(k.Date, LMotif), k.Attendue) << k.Date;
    EXPECT_EQ(LMotif, k.Motif) << k.Date;
    EXPECT_EQ(FEdit->EstDateInterdite(k.Date), k.Motif != mdrAucun) << k.Date;
  }
  // A value that is no day keeps the date.
  for (TDateTime LRien : {std::numeric_limits<double>::quiet_NaN(), 1e12}) {
    TypeMotifDateRefusee LMotif = mdrAucun;
    FEdit->SetDateMax(0);
    EXPECT_EQ(FEdit->DateAutorisee(LRien, LMotif), D(2024, 3, 14));
    EXPECT_EQ(LMotif, mdrFormatInvalide);
    FEdit->SetDate(LRien);
    EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 14));
  }
  FEdit->SetDateMax(D(2024, 12, 20));
  // Bounds and periods that are no days are ignored (an endless period would never end).
  FEdit->SetDateMin(std::numeric_limits<double>::quiet_NaN());
  FEdit->SetDateMax(std::numeric_limits<double>::infinity());
  EXPECT_EQ(FEdit->GetDateMin(), D(2024, 1, 10));
  EXPECT_EQ(FEdit->GetDateMax(), D(2024, 12, 20));
  EXPECT_FALSE(FEdit->AjouterPeriodeInterdite(D(2024, 9, 1), std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(FEdit->AjouterPeriodeInterdite(D(2024, 9, 3), D(2024, 9, 1)));
  EXPECT_FALSE(FEdit->EstDateInterdite(D(2024, 9, 2)));
  // SetDate with a forbidden date keeps the previous one; out of bounds it takes the bound.
  FEdit->SetDate(D(2024, 3, 17));
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 14));
  FEdit->SetDate(D(2025, 6, 1));
  EXPECT_EQ(FEdit->GetDate(), D(2024, 12, 20));
  EXPECT_EQ(FEdit->GetText(), "20/12/2024");
}

TEST_F(VnEditDateCalendar, EffacerDitChangingPuisChange)
{
  FEdit->Effacer();
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"changing " + N(D(2024, 3, 14)) + " 0", "change"}));
  EXPECT_EQ(FEdit->GetDate(), 0);
  EXPECT_TRUE(FEdit->TexteVide());
  EXPECT_EQ(FEdit->GetEditText(), "00/00/0000");
  // A refused date while there is none leaves the field empty, without a word.
  FJournal.Evenements.clear();
  FEdit->AjouterJourInterdit(Mon);
  FEdit->SetDate(D(2024, 3, 18));
  EXPECT_EQ(FEdit->GetDate(), 0);
  EXPECT_TRUE(FEdit->TexteVide());
  EXPECT_TRUE(FJournal.Evenements.empty());
  FEdit->SetJoursInterdits({});
  // A handler that answers another date puts it in the edit.
  FEdit->SetDate(D(2024, 4, 2));
  FJournal.Evenements.clear();
  FJournal.Remplacement = D(2024, 6, 7);
  FEdit->SetDate(0);
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"changing " + N(D(2024, 4, 2)) + " 0", "change"}));
  EXPECT_EQ(FEdit->GetDate(), D(2024, 6, 7));
  EXPECT_EQ(FEdit->GetText(), "07/06/2024");
}

TEST_F(VnEditDateCalendar, ViderLeTexteEffaceLaDate)
{
  FEdit->SelectAll();
  WPARAM LTouche = VK_DELETE;
  FEdit->KeyDown(LTouche, {});
  EXPECT_EQ(FEdit->GetDate(), 0);
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"changing " + N(D(2024, 3, 14)) + " 0", "change"}));
}

TEST_F(VnEditDateCalendar, LesZerosTapesDansUnTexteVideRestent)
{
  // The day's leading zero typed over the whole text empties the date and stays where it was typed.
  FEdit->SelectAll();
  for (const char* LAttendu : {"0 /  /    ", "00/  /    "}) {
    char16_t LTouche = u'0';
    FEdit->KeyPress(LTouche);
    EXPECT_EQ(FEdit->GetText(), LAttendu);
    EXPECT_EQ(FEdit->GetEditText(), "00/00/0000");
    EXPECT_EQ(FEdit->GetDate(), 0);
  }
  EXPECT_EQ(FJournal.Evenements.front(), "changing " + N(D(2024, 3, 14)) + " 0");
  // A zero date the program writes over a date is still no text at all.
  FEdit->SetDate(D(2024, 3, 14));
  FEdit->SetText("00/00/0000");
  EXPECT_EQ(FEdit->GetText(), "  /  /    ");
  EXPECT_TRUE(FEdit->TexteVide());
}

TEST_F(VnEditDateCalendar, SetDateMinDeplaceLaDateSansLeDire)
{
  FEdit->SetDateMin(D(2024, 5, 20) + 0.7);
  EXPECT_EQ(FEdit->GetDateMin(), D(2024, 5, 20));
  EXPECT_EQ(FEdit->GetDate(), D(2024, 5, 20));
  EXPECT_EQ(FEdit->GetText(), "20/05/2024");
  EXPECT_EQ(std::count(FJournal.Evenements.begin(), FJournal.Evenements.end(), "change"), 0);
  // The maximum follows a minimum beyond it, and the minimum a maximum below it.
  FEdit->SetDateMin(D(2101, 2, 1));
  EXPECT_EQ(FEdit->GetDateMax(), D(2101, 2, 1));
  FEdit->SetDateMax(D(2030, 1, 1));
  EXPECT_EQ(FEdit->GetDateMin(), D(2030, 1, 1));
  EXPECT_EQ(FEdit->GetDate(), D(2030, 1, 1));
  // A later minimum leaves an empty date empty.
  FEdit->Effacer();
  FEdit->SetDateMin(D(2031, 1, 1));
  EXPECT_EQ(FEdit->GetDate(), 0);
}

TEST_F(VnEditDateCalendar, LaValidationReecritUnTexteRefuse)
{
  FEdit->AjouterJourInterdit(Mon);
  FEdit->SetText("18/03/2024");
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 14));
  FEdit->ValidateEdit();
  EXPECT_EQ(FEdit->GetText(), "14/03/2024");
  // Without a date the text is emptied.
  FEdit->Effacer();
  FEdit->SetText("18/03/2024");
  FEdit->ValidateEdit();
  EXPECT_TRUE(FEdit->TexteVide());
  EXPECT_EQ(FEdit->GetDate(), 0);
}

TEST_F(VnEditDateCalendar, OnValidateQuiRefuseGardeLeFocus)
{
  FEdit->OnValidate = TValidateEvent(&FJournal, &TJournal::Refus);
  FEdit->OnExit = TNotifyEvent(&FJournal, &TJournal::Change);
  (void)FAutre->PrendreFocus();
  EXPECT_TRUE(FEdit->Focused());
  // OnValidate alone was told: the edit's OnExit is never fired.
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"validate"}));
  EXPECT_EQ(FEdit->DernierMessage(), "Date de fin avant la date de début");
}

TEST_F(VnEditDateCalendar, LeCalendrierDerouleSuitLEdit)
{
  FEdit->SetDateMin(D(2024, 1, 1));
  FEdit->AjouterJourInterdit(Sun);
  (void)FEdit->AjouterDateInterdite(D(2024, 3, 20));
  FEdit->SetFirstDayOfWeek(Sun);
  FEdit->SetModeAffichageMois(MAM_TousEntreMinEtMax);
  FEdit->Deplier();
  TVnPopupMonthCalendar* c = FEdit->Calendrier();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(FEdit->Deroule());
  EXPECT_TRUE(c->Affiche());
  EXPECT_EQ(c->GetDate(), D(2024, 3, 14));
  EXPECT_EQ(c->GetDateMin(), D(2024, 1, 1));
  EXPECT_EQ(c->GetDateMax(), D(2100, 12, 31));
  EXPECT_EQ(c->GetJoursInterdits(), TbsDaysOfWeeks{Sun});
  EXPECT_TRUE(c->DatesInterdites().Contient(D(2024, 3, 20)));
  EXPECT_EQ(c->GetFirstDayOfWeek(), Sun);
  EXPECT_EQ(c->GetModeAffichageMois(), MAM_TousEntreMinEtMax);
  EXPECT_EQ(c->GetFont().GetSize(), FEdit->GetFont().GetSize());
  // Below the edit, its left edge at the edit's frame.
  const TPoint o = FEdit->ClientOrigin();
  const int b = LargeurBordure(FEdit->GetBorderStyle());
  EXPECT_EQ(c->Fenetre()->GetLeft(), o.X - b);
  EXPECT_EQ(c->Fenetre()->GetTop(), o.Y - b + FEdit->GetHeight());
  EXPECT_EQ(c->Fenetre()->GetWidth(), c->GetWidth() + 2);
  EXPECT_EQ(c->GetLeft(), 1);
  // A second drop-down while dropped does nothing.
  FEdit->Deplier();
  EXPECT_EQ(FEdit->Calendrier(), c);
  // An edit without maximum hands its calendar an open end, not its minimum as the maximum.
  FEdit->FermerCalendrier(false);
  FEdit->SetDateMax(0);
  FEdit->SetDate(D(2030, 5, 6));
  FEdit->Deplier();
  c = FEdit->Calendrier();
  EXPECT_EQ(c->GetDateMin(), D(2024, 1, 1));
  EXPECT_EQ(c->GetDateMax(), 0);
  EXPECT_EQ(c->GetDate(), D(2030, 5, 6));
}

TEST_F(VnEditDateCalendar, PresDuBasEtDuBordDroitLeCalendrierSOuvreAuDessusEtAligneADroite)
{
  const TRect LZone = Moniteurs().front().ZoneTravail;
  struct TCas
  {
    const char* Nom;
    int Gauche, Haut;
    bool Dessus, ADroite;
  };
  const TCas LCas[] = {
    {"room everywhere", 100, 100, false, false},
    {"near the bottom", 100, LZone.Bottom - 60, true, false},
    {"near the right edge", LZone.Right - 160, 100, false, true},
    {"near both", LZone.Right - 160, LZone.Bottom - 60, true, true},
  };
  for (const TCas& k : LCas) {
    FFiche->SetBounds(k.Gauche, k.Haut, 150, 50);
    FEdit->SetBounds(0, 0, 140, 20);
    FEdit->Deplier();
    TVnPopupMonthCalendar* c = FEdit->Calendrier();
    ASSERT_NE(c, nullptr) << k.Nom;
    const TPoint o = FEdit->ClientOrigin();
    const int b = LargeurBordure(FEdit->GetBorderStyle());
    const TCustomForm* f = c->Fenetre();
    if (k.Dessus)
      EXPECT_EQ(f->GetTop() + f->GetHeight(), o.Y - b) << k.Nom;
    else
      EXPECT_EQ(f->GetTop(), o.Y - b + FEdit->GetHeight()) << k.Nom;
    if (k.ADroite)
      EXPECT_EQ(f->GetLeft() + f->GetWidth(), o.X - b + FEdit->GetWidth()) << k.Nom;
    else
      EXPECT_EQ(f->GetLeft(), o.X - b) << k.Nom;
    FEdit->FermerCalendrier(false);
  }
}

TEST_F(VnEditDateCalendar, LesFaconsDeFermer)
{
  // A click on a day accepts it.
  FEdit->Deplier();
  TVnPopupMonthCalendar* c = FEdit->Calendrier();
  c->SetDate(D(2024, 3, 22));
  c->OnNumberClick(c);
  EXPECT_FALSE(FEdit->Deroule());
  EXPECT_FALSE(c->Affiche());
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 22));
  EXPECT_EQ(FJournal.Evenements.front(), "closeup");
  EXPECT_TRUE(FEdit->Focused());

  // Enter in the month list accepts, Escape in the year field cancels.
  FJournal.Evenements.clear();
  FEdit->Deplier();
  c = FEdit->Calendrier();
  c->SetDate(D(2024, 4, 2));
  WPARAM LEntree = VK_RETURN;
  c->ComboMois()->KeyDown(LEntree, {});
  EXPECT_EQ(LEntree, 0u);
  EXPECT_FALSE(FEdit->Deroule());
  EXPECT_EQ(FEdit->GetDate(), D(2024, 4, 2));
  FEdit->Deplier();
  c = FEdit->Calendrier();
  c->SetDate(D(2024, 5, 6));
  c->SpinAnnee()->ToucheValidation(VK_ESCAPE);
  EXPECT_FALSE(FEdit->Deroule());
  EXPECT_EQ(FEdit->GetDate(), D(2024, 4, 2));

  // Enter typed in the year field itself accepts; the field goes on with its key unharmed.
  FEdit->Deplier();
  c = FEdit->Calendrier();
  c->SetDate(D(2024, 6, 3));
  WPARAM LEntreeAnnee = VK_RETURN;
  c->SpinAnnee()->Edit()->KeyDown(LEntreeAnnee, {});
  EXPECT_FALSE(FEdit->Deroule());
  EXPECT_EQ(FEdit->GetDate(), D(2024, 6, 3));
  (void)ExecuterSynchronisations();
  FEdit->SetDate(D(2024, 4, 2));

  // A key reaching the calendar, or the edit while dropped down, cancels.
  FEdit->Deplier();
  c = FEdit->Calendrier();
  c->SetDate(D(2024, 5, 7));
  WPARAM LLettre = 'A';
  c->KeyDown(LLettre, {});
  EXPECT_FALSE(FEdit->Deroule());
  FJournal.Evenements.clear();
  FEdit->Deplier();
  WPARAM LBas = VK_DOWN;
  FEdit->KeyDown(LBas, {});
  EXPECT_EQ(LBas, 0u);
  EXPECT_FALSE(FEdit->Deroule());
  EXPECT_EQ(FJournal.Evenements, (std::vector<std::string>{"cancel", "closeup"}));
  EXPECT_EQ(FEdit->GetDate(), D(2024, 4, 2));

  // The calendar's window losing the activation cancels.
  FEdit->Deplier();
  c = FEdit->Calendrier();
  SetActiveWindow(c->Fenetre()->Handle());
  SetActiveWindow(FFiche->Handle());
  EXPECT_FALSE(FEdit->Deroule());
}

TEST_F(VnEditDateCalendar, LeCalendrierRedeplieSurvitALaDestructionDiffereeDuPrecedent)
{
  FEdit->Deplier();
  TVnPopupMonthCalendar* LPremier = FEdit->Calendrier();
  FEdit->FermerCalendrier(false);
  EXPECT_EQ(FEdit->Calendrier(), nullptr);
  EXPECT_EQ(FEdit->CalendriersFermes(), 1u);
  EXPECT_EQ(LPremier->GetOwner(), FEdit);
  FEdit->Deplier();
  TVnPopupMonthCalendar* LSecond = FEdit->Calendrier();
  ASSERT_NE(LSecond, nullptr);
  const int LComposants = FEdit->ComponentCount();
  (void)ExecuterSynchronisations();
  EXPECT_EQ(FEdit->CalendriersFermes(), 0u);
  EXPECT_EQ(FEdit->ComponentCount(), LComposants - 1);
  EXPECT_EQ(FEdit->Calendrier(), LSecond);
  EXPECT_TRUE(FEdit->Deroule());
  EXPECT_TRUE(LSecond->Affiche());
  EXPECT_EQ(FEdit->Components(FEdit->ComponentCount() - 1), LSecond);
  // Its own close-up destroys it in turn; an edit freed with a destruction pending drops it.
  FEdit->FermerCalendrier(true);
  EXPECT_EQ(FEdit->CalendriersFermes(), 1u);
  FEdit->Free();
  FEdit = nullptr;
  (void)ExecuterSynchronisations();
}

TEST_F(VnEditDateCalendar, LeBoutonDeLaZoneDeplieEtLeClavierSaisit)
{
  const TRect z = FEdit->RectZone();
  FEdit->MouseDown(mbLeft, {}, (z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
  EXPECT_TRUE(FEdit->Deroule());
  FEdit->MouseUp(mbLeft, {}, (z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
  FEdit->FermerCalendrier(false);
  (void)FEdit->PrendreFocus();
  // Typed over the whole text: the text emptied by the first key empties the date, which comes back
  // once the year is whole.
  FEdit->SelectAll();
  InjecterTexte("0204");
  Application->ProcessMessages();
  EXPECT_EQ(FEdit->GetDate(), 0);
  InjecterTexte("202");
  Application->ProcessMessages();
  EXPECT_EQ(FEdit->GetText(), "02/04/202 ");
  EXPECT_EQ(FEdit->GetDate(), 0);
  InjecterTexte("5");
  Application->ProcessMessages();
  EXPECT_EQ(FEdit->GetText(), "02/04/2025");
  EXPECT_EQ(FEdit->GetDate(), D(2025, 4, 2));
}

TEST_F(VnEditDateCalendar, UneToucheDuClavierFermeLeCalendrierDeroule)
{
  FEdit->Deplier();
  TVnPopupMonthCalendar* c = FEdit->Calendrier();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->Fenetre()->Active());
  EXPECT_TRUE(c->Focused());
  InjecterTouche(WM_KEYDOWN, 'B');
  Application->ProcessMessages();
  EXPECT_FALSE(FEdit->Deroule());
  EXPECT_EQ(FEdit->GetDate(), D(2024, 3, 14));
  EXPECT_TRUE(FEdit->Focused());
}

TEST_F(VnEditDateCalendar, UnEditDetruitCalendrierDerouleEmporteSonCalendrier)
{
  FEdit->Deplier();
  FEdit->FermerCalendrier(false);
  FEdit->Deplier();
  ASSERT_TRUE(FEdit->Deroule());
  FEdit->Free();
  FEdit = nullptr;
  (void)ExecuterSynchronisations();
  Application->ProcessMessages();
  // The form can still be activated: nothing of the calendars is left behind.
  SetActiveWindow(FFiche->Handle());
  EXPECT_TRUE(FFiche->Active());
}

TEST(LireTexteDate, LitDansLOrdreDuModele)
{
  InstallerHorlogeDateHeure(&MaintenantEssai);
  struct TCas
  {
    const char* Texte;
    const char* Modele;
    bool Lu;
    TDateTime Date;
  };
  const TCas LCas[] = {
    {"14/03/2024", "dd/mm/yyyy", true, D(2024, 3, 14)},
    {"03/14/2024", "mm/dd/yyyy", true, D(2024, 3, 14)},
    {"2024/03/14", "yyyy/mm/dd", true, D(2024, 3, 14)},
    {" 4/ 3/2024", "dd/mm/yyyy", true, D(2024, 3, 4)},
    {"14/03/24", "dd/mm/yyyy", true, D(2024, 3, 14)},
    {"14/03/80", "dd/mm/yyyy", true, D(1980, 3, 14)},
    {"14/03/73", "dd/mm/yyyy", true, D(2073, 3, 14)},
    {"29/02/2023", "dd/mm/yyyy", false, 0},
    {"14/03", "dd/mm/yyyy", false, 0},
    {"14/03/2024/1", "dd/mm/yyyy", false, 0},
    {"1a/03/2024", "dd/mm/yyyy", false, 0},
    {"14/003/2024", "dd/mm/yyyy", false, 0},
    {"14/03/20245", "dd/mm/yyyy", false, 0},
    {"  /  /    ", "dd/mm/yyyy", false, 0},
    {"14/03/2024", "dd/mm", false, 0},
  };
  for (const TCas& k : LCas) {
    TDateTime LDate = -1;
    EXPECT_EQ(LireTexteDate(k.Texte, k.Modele, LDate), k.Lu) << k.Texte << " " << k.Modele;
    if (k.Lu) {
      EXPECT_EQ(LDate, k.Date) << k.Texte;
    }
  }
  InstallerHorlogeDateHeure({});
}

TEST_F(VnEditDateCalendar, LAnneeEnTeteSuitLaLangue)
{
  DefinirFormatDateCourt("yyyy/MM/dd");
  auto* e = Ajouter<TVnEditDateCalendar>(FFiche, Bounds(10, 60, 120, 20));
  DefinirFormatDateCourt("dd/MM/yyyy");
  EXPECT_EQ(e->FormatAffichage(), "yyyy/mm/dd");
  EXPECT_EQ(e->GetText(), "2024/03/14");
  EXPECT_TRUE(e->AnneeComplete("2025/03/14"));
  EXPECT_FALSE(e->AnneeComplete("20  /03/14"));
  EXPECT_FALSE(e->AnneeComplete("1899/03/14"));
  e->SetText("2025/06/02");
  EXPECT_EQ(e->GetDate(), D(2025, 6, 2));
}

TEST_F(VnEditDateCalendar, CeQuiEstUnTexteVideEtUneAnneeComplete)
{
  struct TCas
  {
    const char* Texte;
    bool Vide;
    bool AnneeComplete;
  };
  const TCas LCas[] = {
    {"", true, false},
    {"00/00/0000", true, false},
    {"  /  /    ", true, false},
    {"0 /  /    ", true, false},
    {"14/03/    ", false, false},
    {"14/03/20  ", false, false},
    {"14/03/1899", false, false},
    {"14/03/1900", false, true},
    {"31/02/2024", false, true},
  };
  for (const TCas& k : LCas) {
    FEdit->SetEditText(k.Texte);
    EXPECT_EQ(FEdit->TexteVide(), k.Vide) << "[" << k.Texte << "] " << FEdit->GetText();
    EXPECT_EQ(FEdit->AnneeComplete(k.Texte), k.AnneeComplete) << k.Texte;
  }
}
