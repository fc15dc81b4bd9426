// The time grid of a new base: the number of sequences a duration allows, the divisions of a
// sequence, the turn of the working days with the first day, the cycles, the confirmation of a
// duration other than 60 minutes and the answer of the dialog.
#include "AdminServeur/Bases/FicheConfigurationGrilleHoraire.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// TypeDuree counts in days, so minutes are divided by the 1440 minutes of a day: 60 gives 1/24.
// The tests multiply by 1440 to read a duration back.
constexpr TypeDuree Minutes(double A) { return A / 1440; }

// The base grid of these tests: one undivided hour, ten times a day. Each call builds a new value,
// so a test can change its grid without touching another's.
TypeParametresGrilleNouvelleBase Grille(double AMinutes = 60, uint32_t ASequences = 10, uint32_t APlaces = 1)
{
  TypeParametresGrilleNouvelleBase G;
  G.JoursOuvres = {true, true, true, false, true, true, false};  // from Monday: no Thursday, no Sunday
  // Days are numbered with Monday as 2, so Wednesday is 4. JoursOuvres is indexed from this first
  // day, not from a fixed weekday: position 0 is Monday here.
  G.PremierJourSemaine = 2;
  G.PlacesParSequence = APlaces;
  G.SequencesParJour = ASequences;
  G.DureeSequence = Minutes(AMinutes);
  G.GrillesKltEnCycle = TMG_CycleHebdomadaire;
  // Equals the number of true entries in JoursOuvres above. Change both together, since the weekly
  // cycle starts from this count.
  G.NbJoursOuvresParcycle = 5;
  G.SeuilFeriesAMasquer = 4;
  return G;
}

class FicheConfigurationGrilleHoraireTest : public FicheEssai
{
protected:
  // Builds a prepared form on a grid kept in the fixture. The pointer returned is good until the
  // next call or TearDown, so a test that calls this twice must take the new pointer.
  TFicheConfigurationGrilleHoraire* Fiche(const TypeParametresGrilleNouvelleBase& AGrille)
  {
    FGrille = AGrille;
    // The argument is evaluated first, so the new form is made before the previous one is let go.
    FFicheGrille.reset(Creer<TFicheConfigurationGrilleHoraire>(nullptr, FGrille));
    FFicheGrille->Preparer();
    return FFicheGrille.get();
  }
  // The form goes before the base fixture is torn down. Left to the member's destructor, it would
  // outlive FicheEssai::TearDown.
  void TearDown() override
  {
    FFicheGrille.reset();
    FicheEssai::TearDown();
  }
  TypeParametresGrilleNouvelleBase FGrille;
  TObjetPossede<TFicheConfigurationGrilleHoraire> FFicheGrille;
};
}  // namespace

TEST(GrilleHoraireTest, LesTextesEtLesLimitesDesSequences)
{
  // The count is padded to two characters, which lines up the entries of the list, and zero takes
  // the singular as one does.
  EXPECT_EQ(TexteNbSequences(0), " 0 séquence");
  EXPECT_EQ(TexteNbSequences(1), " 1 séquence");
  EXPECT_EQ(TexteNbSequences(9), " 9 séquences");
  EXPECT_EQ(TexteNbSequences(10), "10 séquences");
  struct TCas
  {
    double Minutes;
    int32_t Nmax;
  };
  // The limit is the whole number of sequences in 1440 minutes, capped at 24: 1440 / 150 = 9.6
  // gives 9 and 1440 / 90 gives 16, while 30 minutes would give 48 and 50 minutes 28, both brought
  // down to 24.
  for (const TCas& C : std::vector<TCas>{{60, 24}, {30, 24}, {720, 2}, {150, 9}, {50, 24}, {90, 16}})
    EXPECT_EQ(NombreMaxSequences(Minutes(C.Minutes)), C.Nmax) << C.Minutes;
  // The cases accept a division when each part is a whole number of minutes: 50 / 2 = 25 passes,
  // 50 / 4 = 12.5 does not, and 60 / 12 = 5 does.
  for (uint32_t k : {1u, 2u})
    EXPECT_TRUE(DivisionAutorisee(Minutes(50), k)) << k;
  for (uint32_t k : {3u, 4u, 6u, 12u})
    EXPECT_FALSE(DivisionAutorisee(Minutes(50), k)) << k;
  for (uint32_t k : {1u, 2u, 3u, 4u, 6u, 12u})
    EXPECT_TRUE(DivisionAutorisee(Minutes(60), k)) << k;
}

TEST_F(FicheConfigurationGrilleHoraireTest, LeNombreDeSequencesSuitLaDuree)
{
  struct TCas
  {
    double Minutes;
    uint32_t Sequences;
    size_t Entrees;
    const char* Choisie;
  };
  // The list starts at two sequences, so it has one entry fewer than the limit: 24 - 1 = 23 for an
  // hour, 9 - 1 = 8 for 150 minutes. The ten asked for are lowered to the limit when the day
  // cannot hold them.
  const std::vector<TCas> LCas = {
    {60, 10, 23, "10 séquences"},
    {720, 10, 1, " 2 séquences"},
    {150, 10, 8, " 9 séquences"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Minutes);
    TFicheConfigurationGrilleHoraire* f = Fiche(Grille(C.Minutes, C.Sequences));
    EXPECT_EQ(f->CBSequences()->GetItems().size(), C.Entrees);
    EXPECT_EQ(f->CBSequences()->GetItems().front(), " 2 séquences");
    EXPECT_EQ(f->CBSequences()->GetText(), C.Choisie);
  }
  EXPECT_EQ(Fiche(Grille(60))->LabelDureeSequence_Valeur()->GetCaption(), "60 Minutes");
}

TEST_F(FicheConfigurationGrilleHoraireTest, LesDivisionsSuiventLesMinutesDUneSequence)
{
  // 50 minutes: only "en 2"; a grid divided in 4 falls back to none.
  TFicheConfigurationGrilleHoraire* f = Fiche(Grille(50, 10, 4));
  EXPECT_TRUE(f->RBPlaces(1)->GetEnabled());
  // Buttons are numbered by position in the list of divisions, not by the division itself: button
  // 1 is "en 2" and button 3 is "en 4".
  for (size_t i : {2u, 3u, 4u, 5u})
    EXPECT_FALSE(f->RBPlaces(i)->GetEnabled()) << i;
  EXPECT_EQ(f->DivisionChoisie(), 1u);
  EXPECT_FALSE(f->LabelPasHoraireInfo2()->GetVisible());

  f = Fiche(Grille(60));
  f->RBPlaces(3)->SetChecked(true);
  // The click handler is called by hand, with a null sender, once the button is checked; the
  // warning is looked at after that.
  f->RBUnePlaceClick(nullptr);
  EXPECT_EQ(f->DivisionChoisie(), 4u);
  EXPECT_TRUE(f->LabelPasHoraireInfo2()->GetVisible());
  // The minutes in the text are the length of one part: 60 / 4 = 15.
  EXPECT_EQ(f->LabelPasHoraireInfo2()->GetCaption(),
            "Le découpage en 4 complexifie le calcul de l'emploi du temps, ne l'utilisez que si vous devez gérer des cours en 15 minutes");
  f->RBPlaces(1)->SetChecked(true);
  f->RBUnePlaceClick(nullptr);
  EXPECT_FALSE(f->LabelPasHoraireInfo2()->GetVisible());
}

TEST_F(FicheConfigurationGrilleHoraireTest, LePremierJourTourneLesJoursOuvres)
{
  TFicheConfigurationGrilleHoraire* f = Fiche(Grille());
  EXPECT_EQ(f->CBPremierJour()->GetItems().front(), "lundi");
  // Monday to Wednesday: two positions on; Wednesday works.
  f->CBPremierJour()->Choisir(2);
  EXPECT_EQ(f->Parametres().PremierJourSemaine, 4u);
  // The flags move with their days. From Monday they were 1 1 1 0 1 1 0; read from Wednesday they
  // are 1 0 1 1 0 1 1, so Thursday and Sunday are still the days off.
  EXPECT_EQ(f->Parametres().JoursOuvres, (TypeJoursOuvres{true, false, true, true, false, true, true}));
  EXPECT_EQ(f->CBPremierJour()->GetItems().front(), "mercredi");
  // The list is turned as well, so the chosen day comes to the front and the selection goes back
  // to 0. An index kept from before the choice would mean another day.
  EXPECT_EQ(f->CBPremierJour()->GetItemIndex(), 0);
  // Position i takes the flag of (i + 6) modulo 7, so the one working day at position 6 lands at
  // position 0.
  EXPECT_EQ(TournerJoursOuvres({false, false, false, false, false, false, true}, 6),
            (TypeJoursOuvres{true, false, false, false, false, false, false}));

  // The first column never changes; the others toggle. Every day but the first unticked: the
  // weekly caption names the first day twice.
  f->BasculerJourOuvre(0);
  EXPECT_TRUE(f->Parametres().JoursOuvres[0]);
  // BasculerJourOuvre flips a day, so the days off are skipped: calling it on them would turn them
  // into working days.
  for (int32_t i = 1; i < 7; ++i)
    if (f->Parametres().JoursOuvres[static_cast<size_t>(i)])
      f->BasculerJourOuvre(i);
  EXPECT_EQ(f->RBCycleDUneSemaine()->GetCaption(), "Cycle d'une semaine (du mercredi au mercredi)");
  // Under the weekly cycle the count follows the ticked days, down from 5 to 1.
  EXPECT_EQ(f->Parametres().NbJoursOuvresParcycle, 1u);
  // A single working day is enough for OK to accept the grid.
  f->OKBtnClick(nullptr);
  EXPECT_EQ(f->GetModalResult(), mrOk);
}

TEST_F(FicheConfigurationGrilleHoraireTest, LesCyclesPersonnalisesEtLesFeries)
{
  TFicheConfigurationGrilleHoraire* f = Fiche(Grille());
  EXPECT_TRUE(f->RBCycleDUneSemaine()->GetChecked());
  EXPECT_TRUE(f->CBMasquerFeries()->GetChecked());
  EXPECT_FALSE(f->ComboNBJoursCycles()->GetEnabled());
  // The box shows the weekly count even while it is disabled.
  EXPECT_EQ(f->ComboNBJoursCycles()->GetText(), "5");
  f->RBCyclePersonnalise()->SetChecked(true);
  // Checking the button is followed by its handler, which enables the box and recomputes the cycle
  // from the two cycle buttons and the holiday box.
  f->RBCycleClcick(nullptr);
  EXPECT_TRUE(f->ComboNBJoursCycles()->GetEnabled());
  EXPECT_EQ(f->Parametres().GrillesKltEnCycle, TMG_CycleSansFeries);
  // The entries start at 3 days, so index 7 means 10. With the custom cycle on, the choice reaches
  // the grid at once.
  f->ComboNBJoursCycles()->Choisir(7);
  EXPECT_EQ(f->Parametres().NbJoursOuvresParcycle, 10u);
  f->CBMasquerFeries()->SetChecked(false);
  f->RBCycleClcick(nullptr);
  EXPECT_EQ(f->Parametres().GrillesKltEnCycle, TMG_CycleAvecferies);
  f->OKBtnClick(nullptr);
  // OK keeps the 10 of the custom cycle and does not put back the 5 working days of the week.
  EXPECT_EQ(f->Parametres().NbJoursOuvresParcycle, 10u);
  EXPECT_EQ(f->Parametres().SeuilFeriesAMasquer, 4);
}

TEST_F(FicheConfigurationGrilleHoraireTest, UneDureeAutreQueSoixanteDemandeConfirmation)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  // A named local keeps the registration to the end of the test, so the messages raised by the
  // form are recorded in LMessages and answered with its Reponse.
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  for (int32_t LReponse : {mrNo, mrYes}) {
    SCOPED_TRACE(LReponse);
    LMessages->Reponse = LReponse;
    LMessages->Textes.clear();
    TFicheConfigurationGrilleHoraire* f = Fiche(Grille(60, 10));
    // This function takes the place of the modal editor: it writes the new duration in the record,
    // and true means that the user validated.
    f->EditeurDuree = [](TypeParamsEditDuree& P) {
      P.Duree = Minutes(45);
      return true;
    };
    f->BtnEditerDureeSequenceClick(nullptr);
    ASSERT_EQ(LMessages->Textes.size(), 1u);
    EXPECT_NE(LMessages->Textes[0].find("Confirmez-vous la modification de la durée d'une séquence ?"), std::string::npos);
    const double LAttendue = LReponse == mrYes ? 45 : 60;
    EXPECT_DOUBLE_EQ(f->Parametres().DureeSequence * 1440, LAttendue);
    // The grid and the editor's record must agree after either answer. On No both go back to 60;
    // if the record kept 45, the next edit would open on a refused value.
    EXPECT_DOUBLE_EQ(f->ParamsEditDuree().Duree * 1440, LAttendue);
    // False in both cases: the duration kept, new or old, is the one the next edit is compared
    // with.
    EXPECT_FALSE(f->ParamsEditDuree().LaDureeAChangee());
    EXPECT_EQ(f->LabelDureeSequence_Valeur()->GetCaption(), LReponse == mrYes ? "45 Minutes" : "60 Minutes");
    // Red marks a duration other than 60 minutes, black the usual one.
    EXPECT_EQ(f->LabelSequencesInfo1()->GetFont().GetColor(), LReponse == mrYes ? clRed : clBlack);
    // 10 sequences still fit.
    EXPECT_EQ(f->CBSequences()->GetText(), "10 séquences");
  }
  // A cancelled editor changes nothing, and asks nothing.
  LMessages->Textes.clear();
  TFicheConfigurationGrilleHoraire* f = Fiche(Grille(60));
  f->EditeurDuree = [](TypeParamsEditDuree&) { return false; };
  f->BtnEditerDureeSequenceClick(nullptr);
  EXPECT_TRUE(LMessages->Textes.empty());
  EXPECT_DOUBLE_EQ(f->Parametres().DureeSequence * 1440, 60);
}

TEST_F(FicheConfigurationGrilleHoraireTest, LaCopieRevientEtSeulOKRepondVrai)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  struct TCas
  {
    const char* Nom;
    bool Valider;
    bool AucunJour;
    bool Attendu;
  };
  const std::vector<TCas> LCas = {
    {"validé", true, false, true},
    {"annulé", false, false, false},
    {"aucun jour ouvré", true, true, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    LMessages->Textes.clear();
    TypeParametresGrilleNouvelleBase LGrille = Grille();
    bool LResteOuverte = false;
    // The function is handed over before ParametrerGrilleNouvelleBase is called, since that call
    // returns only after the dialog is closed. Everything it captures by reference outlives the
    // call.
    PendantDialogueModal<TFicheConfigurationGrilleHoraire>([&](TFicheConfigurationGrilleHoraire* f) {
      f->ComboNBJoursCycles()->Choisir(4);
      // No click handler is called here, yet the 2 divisions are expected in the grid after OK.
      f->RBPlaces(1)->SetChecked(true);
      if (C.AucunJour) {
        // Only a copy made from outside can hold no working day at all.
        const_cast<TypeParametresGrilleNouvelleBase&>(f->Parametres()).JoursOuvres = {};
        f->OKBtnClick(nullptr);
        // Read before the result is set to mrCancel on the next line: mrNone shows that OK was
        // refused. The cancel is then needed to end the modal dialog.
        LResteOuverte = f->GetModalResult() == mrNone;
        f->SetModalResult(mrCancel);
      } else if (C.Valider)
        f->OKBtnClick(nullptr);
      else
        f->SetModalResult(mrCancel);
    });
    EXPECT_EQ(ParametrerGrilleNouvelleBase(LGrille), C.Attendu);
    // The copy comes back whatever the outcome.
    EXPECT_EQ(LGrille.NbJoursOuvresParcycle, C.Valider ? 7u : 5u);
    if (C.AucunJour) {
      EXPECT_TRUE(LResteOuverte);
      EXPECT_EQ(LMessages->Textes.size(), 1u);
      EXPECT_NE(LMessages->Textes[0].find("Il faut au moins un jour ouvré."), std::string::npos);
    }
    if (C.Valider && !C.AucunJour) {
      EXPECT_EQ(LGrille.PlacesParSequence, 2u);
    }
  }
}

TEST(StructureGrilleTest, LeResumeDitLaGrilleDuServeur)
{
  TypeInfoParametresGrille I;
  I.PremierJourSemaine = "Lundi";
  I.JoursOuvres = "Lundi, Mardi, Mercredi, Jeudi, Vendredi";
  I.SequencesParJour = 10;
  I.DureeSequence = 55.0 / 1440;
  I.PlacesParSequence = 3;
  I.StrDureePasHoraire = "0h18";
  I.GrillesKltEnCycle = TMG_CycleSansFeries;
  I.NbJoursOuvresParCycle = 10;
  TypeTextesStructureGrille T = TextesStructureGrille(I);
  EXPECT_EQ(T.PremierJour, "Lundi");
  EXPECT_EQ(T.JoursOuvres, "Lundi, Mardi, Mercredi, Jeudi, Vendredi");
  EXPECT_EQ(T.Sequences, "10 séquences");
  EXPECT_EQ(T.DureeSequence, "55 min");
  EXPECT_EQ(T.Decoupage, "en 3 (Durée du pas horaire : 0h18)");
  EXPECT_EQ(T.Cycle, "Cycle personnalisé de 10 jours ouvrés");
  // The step's length is a ready-made text that is shown as given: it still reads 0h18 once the
  // sequence is undivided.
  I.PlacesParSequence = 1;
  // The weekly text leaves out the number of days, although the field still holds 10.
  I.GrillesKltEnCycle = TMG_CycleHebdomadaire;
  T = TextesStructureGrille(I);
  EXPECT_EQ(T.Decoupage, "Aucun (Durée du pas horaire : 0h18)");
  EXPECT_EQ(T.Cycle, "Cycle d'une semaine");
}
