// The month calendar: the six weeks shown for a month, the forbidden days and their look, the
// header's month list and year field, the bounds that move the date, the styles of an outside
// provider, and the mouse over and on the grid.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnMonthCalendar.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/DatesEssai.h"

namespace
{
// The td element of a day in the calendar's HTML.
std::string Cellule(const std::string& AHTML, TDateTime AJour)
{
  const std::string LDebut = "<td id=\"" + std::to_string(static_cast<int64_t>(AJour)) + "\"";
  const size_t p = AHTML.find(LDebut);
  if (p == std::string::npos)
    return {};
  return AHTML.substr(p, AHTML.find("</td>", p) - p);
}

class VnMonthCalendar : public FicheEssai
{
protected:
  void SetUp() override
  {
    InstallerHorlogeDateHeure(&MaintenantEssai);
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 500, 400);
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
  }
  void TearDown() override
  {
    FicheEssai::TearDown();
    InstallerHorlogeDateHeure({});
  }
  TVnMonthCalendar* Calendrier(TDateTime ADate = 0)
  {
    auto* c = Creer<TVnMonthCalendar>(FFiche);
    c->SetTodayDefault(false);
    if (ADate != 0)
      c->SetDate(ADate);
    c->SetLeft(10);
    c->SetTop(10);
    c->SetParent(FFiche);
    return c;
  }
  // Paints the form, so that the document knows where its cells are.
  void Peindre(TVnMonthCalendar* c)
  {
    c->Zone()->Invalidate();
    FFiche->Repaint();
    Application->ProcessMessages();
  }
  // The centre of a day's cell, in the drawing zone's coordinates.
  TPoint CentreJour(TVnMonthCalendar* c, TDateTime AJour)
  {
    const std::string LId = std::to_string(static_cast<int64_t>(AJour));
    for (THtmlContent* n : c->Document().FlatChildNodes())
      if (THtmlDocument::TestBlockType(n, TypeHtmlsBlock{hbTd}) && n->Id() == LId) {
        const TRect r = n->ZoneRect();
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
      }
    ADD_FAILURE() << "no cell for " << LId;
    return {};
  }
};

class TPersonnalisationEssai : public TObjetInterfacable, public IPersonnalisationCalendrier
{
  VN_CLASSE(TPersonnalisationEssai, TObjetInterfacable, IPersonnalisationCalendrier)
public:
  void Attacher(IGestionCalendrier* ACalendrier) override { Attache = ACalendrier; }
  void RemplirStyles(TDateTime APremier, TDateTime ADernier, TypeStylesDates& AStyles, TypeStyleDateMarquees& ADefaut) override
  {
    ++Remplissages;
    Premier = APremier;
    Dernier = ADernier;
    VideALEntree = AStyles.empty();
    Defaut = ADefaut;
    AStyles[Marque] = TypeStyleDateMarquees{{fsBold}, TColor(0x102030), TColor(0x405060), 2};
  }
  void Parametrer(double& AFacteurLargeur, bool& ACadrerJours, bool& AGriserPasses) override
  {
    ++Parametrages;
    AFacteurLargeur = 2.0;
    ACadrerJours = true;
    AGriserPasses = Griser;
  }
  bool Griser = false;
  IGestionCalendrier* Attache = nullptr;
  int Remplissages = 0, Parametrages = 0;
  TDateTime Premier = 0, Dernier = 0, Marque = 0;
  bool VideALEntree = false;
  TypeStyleDateMarquees Defaut;
};
}  // namespace

TEST_F(VnMonthCalendar, LaPremiereLigneTientLePremierDuMois)
{
  struct TCas
  {
    const char* Nom;
    TDateTime Date;
    TbsDaysOfWeek PremierJour;
    TDateTime Attendu;
  };
  const TCas LCas[] = {
    {"April 2024 starts on a Monday", D(2024, 4, 17), Mon, D(2024, 4, 1)},
    {"September 2024 starts on a Sunday", D(2024, 9, 3), Mon, D(2024, 8, 26)},
    {"the same month, weeks from Sunday", D(2024, 9, 3), Sun, D(2024, 9, 1)},
    {"March 2024 starts on a Friday", D(2024, 3, 14), Mon, D(2024, 2, 26)},
    {"February 2026 starts on a Sunday, weeks from Saturday", D(2026, 2, 10), Sat, D(2026, 1, 31)},
  };
  auto* c = Calendrier();
  for (const TCas& k : LCas) {
    c->SetFirstDayOfWeek(k.PremierJour);
    c->SetDate(k.Date);
    EXPECT_EQ(c->PremierJour(), k.Attendu) << k.Nom;
    const std::string LHTML = c->ConstruireHTML();
    // The first day cell of the table is the grid's first day, the 42nd its last.
    const size_t LPremiere = LHTML.find("<td id=\"");
    ASSERT_NE(LPremiere, std::string::npos) << k.Nom;
    EXPECT_EQ(LHTML.substr(LPremiere, LHTML.find('"', LPremiere + 8) - LPremiere + 1),
              "<td id=\"" + std::to_string(static_cast<int64_t>(k.Attendu)) + "\"")
      << k.Nom;
    EXPECT_FALSE(Cellule(LHTML, k.Attendu + 41).empty()) << k.Nom;
    EXPECT_TRUE(Cellule(LHTML, k.Attendu + 42).empty()) << k.Nom;
  }
  // The 1st of September 2024 sits in the last column of the first row when weeks start on Monday.
  c->SetFirstDayOfWeek(Mon);
  c->SetDate(D(2024, 9, 3));
  EXPECT_EQ(D(2024, 9, 1) - c->PremierJour(), 6);
}

TEST_F(VnMonthCalendar, LeStyleDeChaqueJourSuitSonEtat)
{
  auto* c = Calendrier(D(2024, 3, 20));
  c->AjouterJourInterdit(Sat);
  (void)c->AjouterDateInterdite(D(2024, 3, 5) + 0.75);
  const std::string LHTML = c->ConstruireHTML();
  struct TCas
  {
    const char* Nom;
    TDateTime Jour;
    std::vector<std::string> Contient;
    std::vector<std::string> Exclut;
  };
  const TCas LCas[] = {
    {"the selected day", D(2024, 3, 20), {"background-color:#0175E4", "font-style: normal"}, {"italic"}},
    {"today, framed", D(2024, 3, 14), {"1px #6B6E77 solid"}, {"background-color:#"}},
    {"a day of the month before, in italics", D(2024, 2, 27), {"color: #6B6E77", "italic"}, {}},
    {"a forbidden day of the week", D(2024, 3, 16), {"color: #E2E2E2"}, {"italic"}},
    {"a forbidden date", D(2024, 3, 5), {"color: #E2E2E2"}, {}},
    {"an ordinary day", D(2024, 3, 21), {"<div style=\"margin: 1px;\">21</div>"}, {"#E2E2E2", "italic", "#0175E4"}},
  };
  for (const TCas& k : LCas) {
    const std::string LCellule = Cellule(LHTML, k.Jour);
    ASSERT_FALSE(LCellule.empty()) << k.Nom;
    for (const std::string& s : k.Contient)
      EXPECT_NE(LCellule.find(s), std::string::npos) << k.Nom << ": " << LCellule;
    for (const std::string& s : k.Exclut)
      EXPECT_EQ(LCellule.find(s), std::string::npos) << k.Nom << ": " << LCellule;
  }
  // The forbidden day's name is grey in the header row, the others black.
  EXPECT_NE(LHTML.find("<td style=\"color: 14869218;\">sam.</td>"), std::string::npos);
  EXPECT_NE(LHTML.find("<td style=\"color: black;\">lun.</td>"), std::string::npos);
  EXPECT_EQ(LHTML.find("<td style=\"color: black;\">sam.</td>"), std::string::npos);
}

TEST_F(VnMonthCalendar, LesBornesRamenentLaDate)
{
  auto* c = Calendrier(D(2024, 3, 14));
  c->SetDateMin(D(2024, 5, 10));
  EXPECT_EQ(c->GetDate(), D(2024, 5, 10));
  EXPECT_EQ(c->ComboMois()->GetText(), "mai");
  EXPECT_EQ(c->SpinAnnee()->GetValue(), 2024);
  // The month list of the year starts at the minimum's month.
  EXPECT_EQ(c->ComboMois()->GetItems().front(), "mai");
  EXPECT_EQ(c->ComboMois()->Count(), 8);
  c->SetDateMax(D(2024, 5, 20));
  c->SetDate(D(2024, 12, 25));
  EXPECT_EQ(c->GetDate(), D(2024, 5, 20));
  c->SetDate(D(2023, 1, 1));
  EXPECT_EQ(c->GetDate(), D(2024, 5, 10));
  EXPECT_TRUE(c->EstInterdit(D(2024, 5, 9)));
  EXPECT_TRUE(c->EstInterdit(D(2024, 5, 21)));
  EXPECT_FALSE(c->EstInterdit(D(2024, 5, 15)));
  // The period takes the smaller bound first and keeps the date within.
  c->DefinirPeriode(D(2025, 6, 30) + 0.5, D(2025, 1, 2) + 0.25, D(2026, 1, 1));
  EXPECT_EQ(c->GetDateMin(), D(2025, 1, 2));
  EXPECT_EQ(c->GetDateMax(), D(2025, 6, 30));
  EXPECT_EQ(c->GetDate(), D(2025, 6, 30));
  // Bounds that are no days are ignored.
  c->SetDateMin(std::numeric_limits<double>::quiet_NaN());
  c->SetDateMax(-std::numeric_limits<double>::infinity());
  c->DefinirPeriode(std::numeric_limits<double>::quiet_NaN(), D(2030, 1, 1), D(2029, 1, 1));
  EXPECT_EQ(c->GetDateMin(), D(2025, 1, 2));
  EXPECT_EQ(c->GetDateMax(), D(2025, 6, 30));
  // An open end stays open: a minimum without maximum does not become the maximum.
  c->DefinirPeriode(D(2025, 1, 2), 0, D(2026, 1, 1));
  EXPECT_EQ(c->GetDateMin(), D(2025, 1, 2));
  EXPECT_EQ(c->GetDateMax(), 0);
  EXPECT_EQ(c->GetDate(), D(2026, 1, 1));
  c->DefinirPeriode(0, D(2025, 6, 30), D(1990, 1, 1));
  EXPECT_EQ(c->GetDateMin(), 0);
  EXPECT_EQ(c->GetDateMax(), D(2025, 6, 30));
  EXPECT_EQ(c->GetDate(), D(1990, 1, 1));
}

TEST_F(VnMonthCalendar, EntreMinEtMaxLaListeTientChaqueMoisSansChampAnnee)
{
  auto* c = Calendrier(D(2024, 1, 10));
  c->SetModeAffichageMois(MAM_TousEntreMinEtMax);
  c->DefinirPeriode(D(2023, 9, 15), D(2024, 6, 30), D(2024, 1, 10));
  c->Redimensionner();
  const std::vector<std::string> LAttendus = {"septembre 2023", "octobre 2023", "novembre 2023", "décembre 2023", "janvier 2024",
                                              "février 2024",   "mars 2024",    "avril 2024",    "mai 2024",      "juin 2024"};
  EXPECT_EQ(c->ComboMois()->GetItems(), LAttendus);
  EXPECT_EQ(c->MoisListe().size(), 10u);
  EXPECT_EQ(c->ComboMois()->GetText(), "janvier 2024");
  EXPECT_FALSE(c->SpinAnnee()->GetVisible());
  // Without the year field the month list takes 80 % of the width, centred.
  EXPECT_EQ(c->ComboMois()->GetWidth(), c->GetWidth() * 80 / 100);
  EXPECT_EQ(c->ComboMois()->GetLeft(), (c->GetWidth() - c->ComboMois()->GetWidth()) / 2);
  // Choosing a month moves the date by the difference.
  c->ComboMois()->ChoisirDepuisListe(0);
  EXPECT_EQ(c->GetDate(), D(2023, 9, 15));
  c->ComboMois()->ChoisirDepuisListe(9);
  EXPECT_EQ(c->GetDate(), D(2024, 6, 15));
  // Back to the civil year: the year field shows again, the months of 2024 up to the maximum's.
  c->SetModeAffichageMois(MAM_AnneeCivile);
  EXPECT_TRUE(c->SpinAnnee()->GetVisible());
  EXPECT_EQ(c->ComboMois()->GetItems().front(), "janvier");
  EXPECT_EQ(c->ComboMois()->GetItems().back(), "juin");
  // In 2023 they start at the minimum's month.
  c->SetDate(D(2023, 10, 1));
  EXPECT_EQ(c->ComboMois()->GetItems().front(), "septembre");
  EXPECT_EQ(c->ComboMois()->GetItems().back(), "décembre");
  EXPECT_EQ(c->ComboMois()->GetText(), "octobre");
}

TEST_F(VnMonthCalendar, LeChampAnneeIgnoreLesAnneesHorsPlage)
{
  struct TCas
  {
    double Annee;
    TDateTime Attendu;
  };
  const TCas LCas[] = {
    {1700, D(2024, 2, 29)}, {10000, D(2024, 2, 29)}, {1760, D(2024, 2, 29)}, {2025, D(2025, 2, 28)}, {1761, D(1761, 2, 28)}};
  for (const TCas& k : LCas) {
    auto* c = Calendrier(D(2024, 2, 29));
    c->SetDateMin(0);
    c->SetDateMax(0);
    c->SpinAnnee()->Edit()->SetMinValue(0);
    c->SpinAnnee()->Edit()->SetMaxValue(0);
    c->SpinAnnee()->SetValue(k.Annee);
    c->AnneeChangee();
    EXPECT_EQ(c->GetDate(), k.Attendu) << k.Annee;
    c->Free();
  }
}

TEST_F(VnMonthCalendar, DeplacerGardeLeJourDansLeMoisPlusCourt)
{
  auto* c = Calendrier(D(2024, 1, 31) + 0.25);
  c->Deplacer(0, 1);
  EXPECT_DOUBLE_EQ(c->GetDate(), D(2024, 2, 29) + 0.25);
  c->Deplacer(1, 0);
  EXPECT_DOUBLE_EQ(c->GetDate(), D(2025, 2, 28) + 0.25);
  c->Deplacer(-1, -2);
  EXPECT_DOUBLE_EQ(c->GetDate(), D(2023, 12, 28) + 0.25);
  EXPECT_EQ(c->ComboMois()->GetText(), "décembre");
  EXPECT_EQ(c->SpinAnnee()->GetValue(), 2023);
}

TEST_F(VnMonthCalendar, UnJourInterditNeReagitPasALaSouris)
{
  auto* c = Calendrier(D(2024, 3, 20));
  c->AjouterJourInterdit(Sat)->AjouterJourInterdit(static_cast<TbsDaysOfWeek>(9));
  EXPECT_EQ(c->GetJoursInterdits(), TbsDaysOfWeeks{Sat});
  int LClics = 0;
  struct TCompteur
  {
    int& N;
    void Clic(TObject*) { ++N; }
  } LCompteur{LClics};
  c->OnNumberClick = TNotifyEvent(&LCompteur, &TCompteur::Clic);
  Peindre(c);
  TVnDrawingZone* z = c->Zone();

  // A Saturday: no hover frame, no selection.
  const TPoint LSamedi = CentreJour(c, D(2024, 3, 23));
  z->OnMouseMove(z, {}, LSamedi.X, LSamedi.Y);
  EXPECT_EQ(c->JourSurvole(), 0);
  z->OnMouseUp(z, mbLeft, {}, LSamedi.X, LSamedi.Y);
  EXPECT_EQ(c->GetDate(), D(2024, 3, 20));
  EXPECT_EQ(LClics, 0);

  // A Friday: framed under the mouse, chosen by the click.
  const TPoint LVendredi = CentreJour(c, D(2024, 3, 22));
  z->OnMouseMove(z, {}, LVendredi.X, LVendredi.Y);
  EXPECT_EQ(c->JourSurvole(), D(2024, 3, 22));
  z->OnMouseUp(z, mbRight, {}, LVendredi.X, LVendredi.Y);
  EXPECT_EQ(LClics, 0);
  z->OnMouseUp(z, mbLeft, {}, LVendredi.X, LVendredi.Y);
  EXPECT_EQ(c->GetDate(), D(2024, 3, 22));
  EXPECT_EQ(LClics, 1);
  z->OnMouseLeave(z);
  EXPECT_EQ(c->JourSurvole(), 0);
  // Outside every cell (the day names) nothing is found.
  TDateTime LJour = 0;
  EXPECT_FALSE(c->JourSousPoint(2, 2, LJour));
}

TEST_F(VnMonthCalendar, LaPersonnalisationDonneSesStylesALaGrille)
{
  auto* c = Calendrier(D(2024, 3, 20));
  IPtr<TPersonnalisationEssai> p(Creer<TPersonnalisationEssai>());
  p->Marque = D(2024, 3, 8);
  c->SetPersonnalisationCalendrier(p.get());
  EXPECT_EQ(p->Attache, static_cast<IGestionCalendrier*>(c));
  EXPECT_EQ(p->Parametrages, 1);
  EXPECT_DOUBLE_EQ(c->FacteurLargeur(), 2.0);
  EXPECT_TRUE(c->CadrerJours());
  EXPECT_FALSE(c->GriserPasses());
  const int LRemplissages = p->Remplissages;
  c->SetDate(D(2024, 3, 21));
  EXPECT_EQ(p->Remplissages, LRemplissages + 1);
  EXPECT_EQ(p->Premier, D(2024, 2, 26));
  EXPECT_EQ(p->Dernier, D(2024, 2, 26) + 41);
  EXPECT_TRUE(p->VideALEntree);
  EXPECT_EQ(p->Defaut.CouleurTexte, TColor(0x776E6B));
  EXPECT_EQ(p->Defaut.CouleurCadre, TColor(0xC5C5C5));
  EXPECT_EQ(p->Defaut.Bordure, 1);
  const std::string LHTML = c->ConstruireHTML();
  const std::string LMarque = Cellule(LHTML, D(2024, 3, 8));
  EXPECT_NE(LMarque.find("border=\"2\""), std::string::npos) << LMarque;
  EXPECT_NE(LMarque.find("color: #302010"), std::string::npos) << LMarque;
  EXPECT_NE(LMarque.find("1px #605040 solid"), std::string::npos) << LMarque;
  EXPECT_NE(LMarque.find("bold"), std::string::npos) << LMarque;
  // Every other day is framed in grey.
  EXPECT_NE(Cellule(LHTML, D(2024, 3, 12)).find("1px #E2E2E2 solid"), std::string::npos);
  // The provider sets days through the calendar it was given.
  EXPECT_TRUE(p->Attache->AjouterPeriodeInterdite(D(2024, 3, 25), D(2024, 3, 27)));
  EXPECT_FALSE(p->Attache->AjouterPeriodeInterdite(D(2024, 3, 26), D(2024, 3, 26)));
  EXPECT_TRUE(c->EstInterdit(D(2024, 3, 27)));
  EXPECT_FALSE(c->EstInterdit(D(2024, 3, 28)));
  c->SetPersonnalisationCalendrier(nullptr);
}

TEST_F(VnMonthCalendar, LaTailleSuitLeTableauEtLEntete)
{
  auto* c = Calendrier(D(2024, 3, 20));
  EXPECT_EQ(c->HauteurEntete(), 30);
  EXPECT_GT(c->GetWidth(), 0);
  EXPECT_EQ(c->Zone()->GetTop(), 30);
  EXPECT_EQ(c->Zone()->GetHeight(), c->GetHeight() - 30);
  // With the year field: 60 % and 30 % of the width, with equal margins outside.
  const int W = c->GetWidth();
  const int l = c->ComboMois()->GetLeft();
  EXPECT_EQ(c->ComboMois()->GetWidth(), W * 60 / 100);
  EXPECT_EQ(c->SpinAnnee()->GetWidth(), W * 30 / 100);
  EXPECT_EQ(c->SpinAnnee()->GetLeft() + c->SpinAnnee()->GetWidth(), W - l);
  EXPECT_EQ(c->ComboMois()->GetTop(), 5);
  // Tab in the month list goes to the year field, from there back to the list.
  (void)c->ComboMois()->PrendreFocus();
  c->ToucheEntete(c->ComboMois(), VK_TAB);
  EXPECT_TRUE(c->SpinAnnee()->Edit()->Focused());
  c->ToucheEntete(c->SpinAnnee(), VK_TAB);
  EXPECT_TRUE(c->ComboMois()->Focused());
  // The same through the keys the fields receive.
  WPARAM LTab = VK_TAB;
  c->ComboMois()->KeyDown(LTab, {});
  EXPECT_EQ(LTab, 0u);
  EXPECT_TRUE(c->SpinAnnee()->Edit()->Focused());
  // With a control after the calendar, Tab in the year field still comes back to the month list.
  auto* LApres = Ajouter<TVnEdit>(FFiche, Bounds(10, 360, 100, 20));
  LApres->SetTabOrder(c->GetTabOrder() + 1);
  LTab = VK_TAB;
  c->SpinAnnee()->Edit()->KeyDown(LTab, {});
  (void)ExecuterSynchronisations();
  EXPECT_TRUE(c->ComboMois()->Focused());
  EXPECT_FALSE(LApres->Focused());
}

TEST_F(VnMonthCalendar, LaSourisDuSystemeSurvoleEtChoisit)
{
  auto* c = Calendrier(D(2024, 3, 20));
  (void)c->AjouterDateInterdite(D(2024, 3, 21));
  Peindre(c);
  TVnDrawingZone* z = c->Zone();
  auto Injecter = [&](UINT AMessage, TDateTime AJour) {
    InjecterSouris(AMessage, z->ClientToScreen(CentreJour(c, AJour)), AMessage == WM_LBUTTONDOWN ? WPARAM(MK_LBUTTON) : WPARAM(0));
    Application->ProcessMessages();
  };
  Injecter(WM_MOUSEMOVE, D(2024, 3, 12));
  EXPECT_EQ(c->JourSurvole(), D(2024, 3, 12));
  Injecter(WM_MOUSEMOVE, D(2024, 3, 21));
  EXPECT_EQ(c->JourSurvole(), 0);
  Injecter(WM_LBUTTONDOWN, D(2024, 3, 21));
  Injecter(WM_LBUTTONUP, D(2024, 3, 21));
  EXPECT_EQ(c->GetDate(), D(2024, 3, 20));
  // A day of the next month is chosen and brings its month into the header.
  Injecter(WM_LBUTTONDOWN, D(2024, 4, 2));
  Injecter(WM_LBUTTONUP, D(2024, 4, 2));
  EXPECT_EQ(c->GetDate(), D(2024, 4, 2));
  EXPECT_EQ(c->ComboMois()->GetText(), "avril");
  // Days before 30 December 1899 have negative serials as ids: they are chosen all the same.
  c->SetDateMin(D(1800, 1, 1));
  c->SetDate(D(1850, 6, 3));
  Peindre(c);
  Injecter(WM_LBUTTONDOWN, D(1850, 6, 12));
  Injecter(WM_LBUTTONUP, D(1850, 6, 12));
  EXPECT_EQ(c->GetDate(), D(1850, 6, 12));
  EXPECT_LT(c->GetDate(), 0);
  // A value that is no day leaves the date alone.
  c->SetDate(std::numeric_limits<double>::infinity());
  c->SetDate(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(c->GetDate(), D(1850, 6, 12));
}

TEST_F(VnMonthCalendar, LaGrillePeintLaLigneSousLesJoursEtLeCadreDeSurvol)
{
  auto* c = Calendrier(D(2024, 3, 20));
  Peindre(c);
  TVnDrawingZone* z = c->Zone();
  ASSERT_TRUE(z->TamponAJour());
  int LBasEntete = -1;
  for (THtmlContent* n : c->Document().FlatChildNodes())
    if (THtmlDocument::TestBlockType(n, TypeHtmlsBlock{hbTr})) {
      LBasEntete = n->ZoneRect().Bottom;
      break;
    }
  ASSERT_GT(LBasEntete, 0);
  // The line runs across the whole width, under the day names.
  for (int x : {0, z->GetWidth() / 2, z->GetWidth() - 1})
    EXPECT_EQ(z->Tampon().CouleurPixel(x, LBasEntete), CouleurHorsMois) << x;
  // The hover frame is drawn around the cell in the focus blue; nothing without hover.
  const TPoint p = CentreJour(c, D(2024, 3, 12));
  TRect LCellule;
  for (THtmlContent* n : c->Document().FlatChildNodes())
    if (THtmlDocument::TestBlockType(n, TypeHtmlsBlock{hbTd}) && n->Id() == std::to_string(static_cast<int64_t>(D(2024, 3, 12))))
      LCellule = n->ZoneRect();
  EXPECT_NE(z->Tampon().CouleurPixel(LCellule.Left, p.Y), CouleurJourChoisi);
  z->OnMouseMove(z, {}, p.X, p.Y);
  Peindre(c);
  EXPECT_EQ(z->Tampon().CouleurPixel(LCellule.Left, p.Y), CouleurJourChoisi);
  EXPECT_EQ(z->Tampon().CouleurPixel((LCellule.Left + LCellule.Right) / 2, LCellule.Top), CouleurJourChoisi);
}

TEST_F(VnMonthCalendar, GriserLesJoursPassesRemplaceLeCadreDAujourdhui)
{
  auto* c = Calendrier(D(2024, 3, 20));
  IPtr<TPersonnalisationEssai> p(Creer<TPersonnalisationEssai>());
  p->Griser = true;
  c->SetPersonnalisationCalendrier(p.get());
  EXPECT_TRUE(c->GriserPasses());
  const std::string LHTML = c->ConstruireHTML();
  struct TCas
  {
    const char* Nom;
    TDateTime Jour;
    bool Grise;
  };
  // Today at midnight is before the present moment (10:30): it is shaded too, and not framed.
  const TCas LCas[] = {{"a past day", D(2024, 3, 4), true},
                       {"today", D(2024, 3, 14), true},
                       {"tomorrow", D(2024, 3, 15), false},
                       {"a past day outside the month", D(2024, 2, 27), true}};
  for (const TCas& k : LCas) {
    const std::string LCellule = Cellule(LHTML, k.Jour);
    EXPECT_EQ(LCellule.find("background-color:#F8F8F8") != std::string::npos, k.Grise) << k.Nom << ": " << LCellule;
    EXPECT_EQ(LCellule.find("1px #6B6E77 solid"), std::string::npos) << k.Nom << ": " << LCellule;
    // Shaded days are not framed in grey: the shade takes the place of the frame.
    EXPECT_EQ(LCellule.find("1px #E2E2E2 solid") != std::string::npos, !k.Grise) << k.Nom << ": " << LCellule;
  }
  c->SetPersonnalisationCalendrier(nullptr);
}

TEST_F(VnMonthCalendar, LAnneeTapeeDeplaceLaDate)
{
  auto* c = Calendrier(D(2024, 2, 29));
  ASSERT_TRUE(c->SpinAnnee()->PrendreFocus());
  c->SpinAnnee()->Edit()->SelectAll();
  InjecterTexte("2031");
  Application->ProcessMessages();
  EXPECT_EQ(c->SpinAnnee()->GetValue(), 2031);
  EXPECT_EQ(c->GetDate(), D(2031, 2, 28));
  EXPECT_EQ(c->ComboMois()->GetText(), "février");
  // On the way, "2", "20" and "203" were years out of range: the date went through none of them.
  EXPECT_EQ(c->PremierJour(), D(2031, 1, 27));
}

TEST(DatesCalendrier, LaGrilleCommenceLaSemaineDuPremierDuMois)
{
  // Every month of two years, every first day of the week: the grid starts on that day, the 1st
  // lies in the first row, and a month starting on that day starts the grid.
  for (int a : {2024, 2025})
    for (int m = 1; m <= 12; ++m)
      for (int j = Sun; j <= Sat; ++j) {
        const auto LPremierJour = static_cast<TbsDaysOfWeek>(j);
        const TDateTime LPremier = D(a, m, 1);
        const TDateTime LGrille = PremierJourGrille(D(a, m, 17) + 0.6, LPremierJour);
        EXPECT_EQ(JourDeLaSemaine(LGrille), LPremierJour) << a << "-" << m << " " << j;
        EXPECT_GE(LPremier - LGrille, 0) << a << "-" << m << " " << j;
        EXPECT_LE(LPremier - LGrille, 6) << a << "-" << m << " " << j;
        EXPECT_EQ(LPremier == LGrille, JourDeLaSemaine(LPremier) == LPremierJour) << a << "-" << m << " " << j;
      }
}

TEST(DatesCalendrier, MoisEtJoursDuMois)
{
  struct TCas
  {
    TDateTime Depart;
    int Mois;
    TDateTime Attendu;
  };
  const TCas LCas[] = {
    {D(2024, 1, 31), 1, D(2024, 2, 29)},   {D(2023, 1, 31), 1, D(2023, 2, 28)},   {D(2024, 3, 31), -1, D(2024, 2, 29)},
    {D(2024, 12, 15), 1, D(2025, 1, 15)},  {D(2024, 1, 15), -1, D(2023, 12, 15)}, {D(2024, 2, 29), 12, D(2025, 2, 28)},
    {D(2024, 2, 29), -48, D(2020, 2, 29)}, {D(1899, 12, 30), 1, D(1900, 1, 30)},  {D(1900, 1, 30), -1, D(1899, 12, 30)},
  };
  for (const TCas& k : LCas)
    EXPECT_EQ(AjouterMois(k.Depart, k.Mois), k.Attendu) << k.Depart << " " << k.Mois;
  // The time of day stays, also before 1899-12-30 where it is the fraction's absolute value.
  EXPECT_DOUBLE_EQ(AjouterMois(D(1850, 1, 31) - 0.25, 1), D(1850, 2, 28) - 0.25);
  EXPECT_DOUBLE_EQ(AjouterMois(D(2024, 5, 31) + 0.75, 1), D(2024, 6, 30) + 0.75);
  const int LJours[][3] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2024, 4, 30}, {2024, 12, 31}, {2024, 13, 0}};
  for (const auto& k : LJours)
    EXPECT_EQ(JoursDansMois(k[0], k[1]), k[2]) << k[0] << "-" << k[1];
  EXPECT_TRUE(EstDateCalendaire(D(1, 1, 1)));
  EXPECT_TRUE(EstDateCalendaire(D(9999, 12, 31) + 0.99));
  EXPECT_FALSE(EstDateCalendaire(D(9999, 12, 31) + 1));
  EXPECT_FALSE(EstDateCalendaire(D(1, 1, 1) - 1));
}

TEST_F(VnMonthCalendar, UnChangementDEchelleRefaitLaMiseEnPage)
{
  auto* c = Calendrier(D(2024, 3, 20));
  const int LLargeur = c->GetWidth(), LHauteur = c->GetHeight();
  c->ChangeScale(144, 96);
  EXPECT_EQ(c->HauteurEntete(), 45);
  EXPECT_EQ(c->Zone()->GetTop(), 45);
  EXPECT_EQ(c->Zone()->GetHeight(), c->GetHeight() - 45);
  EXPECT_GT(c->GetWidth(), LLargeur);
  EXPECT_GT(c->GetHeight(), LHauteur);
  EXPECT_EQ(c->ComboMois()->GetWidth(), c->GetWidth() * 60 / 100);
}

TEST_F(VnMonthCalendar, EntreMinEtMaxSansLesDeuxBornesResteALAnneeCivile)
{
  auto* c = Calendrier(D(2024, 1, 10));
  c->SetDateMax(0);
  c->SetModeAffichageMois(MAM_TousEntreMinEtMax);
  EXPECT_TRUE(c->SpinAnnee()->GetVisible());
  EXPECT_EQ(c->ComboMois()->Count(), 12);
  EXPECT_EQ(c->ComboMois()->GetItems().front(), "janvier");
  // Without a maximum the year field goes up to the calendar's last year.
  EXPECT_EQ(c->SpinAnnee()->GetMaxValue(), AnneeMaxCalendrier);
  EXPECT_EQ(c->SpinAnnee()->GetMinValue(), 1900);
}
