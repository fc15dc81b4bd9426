// The choice of exported data: the dependencies between the boxes as they are loaded and clicked,
// the bits without a box passed through, the notice; and the confirmation asked before sending a
// customer's data outside.
#include "AdminServeur/Bases/FrameCP_ChoixDonneesExport.h"

#include <gtest/gtest.h>

#include "AdminServeur/Bases/UtilitaireCP_EnvoiDonneesExterieur.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
using F = TFrameCPChoixDonneesExport;
using E = TypeFiltresImportExport;

// Puts the frame on a test form. The tests act on the boxes and compare the resulting set of
// filters, so the dependencies are checked both on screen and in the value returned.
class ChoixDonneesExportTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // The form is the owner and the parent of the frame, hence the plain pointer: no test frees
    // it.
    FFrame = Creer<F>(FFiche);
    FFrame->SetParent(FFiche);
  }
  bool Coche(F::TypeCase c) const { return FFrame->Case(c)->GetChecked(); }
  bool Actif(F::TypeCase c) const { return FFrame->Case(c)->GetEnabled(); }
  F* FFrame = nullptr;
};

// Loads a set of filters and checks three things at once: the set given back, the ticked boxes and
// the enabled boxes.
TEST_F(ChoixDonneesExportTest, LeChargementAppliqueLesDependances)
{
  struct TCas
  {
    const char* Nom;
    E Donne, Attendu;
    // Both lists are exhaustive: a box absent from Cochees must be unticked, and one absent from
    // Inactives must be enabled.
    std::vector<F::TypeCase> Cochees, Inactives;
  };
  // These filters have no box of their own. They are added to what goes in and to what is expected
  // out, so a loading that dropped them would fail in every case.
  const E LAutres{Modif_Klt, Modif_Abs, Modif_Gaev, Modif_Ress, ExpStd_CoursDuJour, tfie_Optionnel_2, tfie_Reserve63};
  // Every box that depends on another, all disabled when nothing they need is ticked.
  const std::vector<F::TypeCase> LDependantes = {F::cKltOperationnel, F::cAbsencesEnseignant, F::cMotifsAbsences, F::cPersonnalisationEleve,
                                                 F::cInscriptionsEleves};
  // Loading settles a missing requirement in one of two ways. The operational timetable alone
  // brings the annual one with it, so both are ticked. Absences without teachers are removed
  // instead, and the reasons that depend on them go too. Enrolments need structures and pupils
  // together: with structures only, they are dropped and their box stays disabled.
  const std::vector<TCas> LCas = {
    {"l'opérationnel seul coche les deux emplois du temps",
     E{ExpStd_KltOperationnel},
     E{Std_KltAnnuel, ExpStd_KltOperationnel},
     {F::cKltAnnuel, F::cKltOperationnel},
     {F::cAbsencesEnseignant, F::cMotifsAbsences, F::cPersonnalisationEleve, F::cInscriptionsEleves}},
    {"des absences sans professeurs sont effacées", E{ExpStd_AbsencesEnseignant, ExpStd_MotifsAbsences}, E{}, {}, LDependantes},
    {"la chaîne professeurs, absences, motifs",
     E{ExpStd_Professeurs, ExpStd_AbsencesEnseignant, ExpStd_MotifsAbsences},
     E{ExpStd_Professeurs, ExpStd_AbsencesEnseignant, ExpStd_MotifsAbsences},
     {F::cProfesseurs, F::cAbsencesEnseignant, F::cMotifsAbsences},
     {F::cKltOperationnel, F::cPersonnalisationEleve, F::cInscriptionsEleves}},
    {"les inscriptions demandent structures et élèves",
     E{ExpStd_Structures, ExpStd_InscriptionsEleves},
     E{ExpStd_Structures},
     {F::cStructures},
     LDependantes},
    {"les cases sans dépendance suivent leur bit",
     E{ExpStd_LiensRemplacement, ExpStd_Matieres, ExpStd_Responsables, ExpStd_Personnels, ExpStd_Salles},
     E{ExpStd_LiensRemplacement, ExpStd_Matieres, ExpStd_Responsables, ExpStd_Personnels, ExpStd_Salles},
     {F::cLiensRemplacements, F::cMatieres, F::cResponsables, F::cPersonnels, F::cSalles},
     LDependantes},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The same frame is loaded again for each case, so Initialiser also has to erase what the
    // previous case left ticked or enabled.
    FFrame->Initialiser(C.Donne + LAutres);
    EXPECT_EQ(FFrame->Filtres(), C.Attendu + LAutres) << "the bits without a box come back unchanged";
    for (int i = 0; i < F::NombreCases; ++i) {
      const auto c = static_cast<F::TypeCase>(i);
      SCOPED_TRACE(FFrame->Case(c)->GetName());
      EXPECT_EQ(Coche(c), std::find(C.Cochees.begin(), C.Cochees.end(), c) != C.Cochees.end());
      EXPECT_EQ(Actif(c), std::find(C.Inactives.begin(), C.Inactives.end(), c) == C.Inactives.end());
    }
  }
}

// Applies the same dependencies through changes to one box at a time. Unticking a box clears and
// disables those that need it, while ticking it again only enables them.
TEST_F(ChoixDonneesExportTest, LesClicsSuiventLaRegle)
{
  FFrame->Initialiser(E{Modif_Klt, Std_KltAnnuel, ExpStd_KltOperationnel, ExpStd_Eleves, ExpStd_PersonnalisationEleve, ExpStd_Structures,
                        ExpStd_InscriptionsEleves});
  // Setting the state in code is enough to run the dependencies; no separate click is needed.
  FFrame->Case(F::cEleves)->SetChecked(false);
  EXPECT_FALSE(Coche(F::cPersonnalisationEleve));
  EXPECT_FALSE(Actif(F::cPersonnalisationEleve));
  EXPECT_FALSE(Coche(F::cInscriptionsEleves));
  EXPECT_FALSE(Actif(F::cInscriptionsEleves));
  // The pupils' filter goes along with the two that needed it, while the structures stay, being
  // required by enrolments but not depending on pupils. The extra parentheses keep the commas of
  // the braces from splitting the macro's arguments.
  EXPECT_EQ(FFrame->Filtres(), (E{Modif_Klt, Std_KltAnnuel, ExpStd_KltOperationnel, ExpStd_Structures}));

  FFrame->Case(F::cEleves)->SetChecked(true);
  EXPECT_TRUE(Actif(F::cPersonnalisationEleve));
  // Enabled again because its other requirement, the structures, was still ticked.
  EXPECT_TRUE(Actif(F::cInscriptionsEleves));
  EXPECT_FALSE(Coche(F::cInscriptionsEleves)) << "a box enabled again stays unticked";
  FFrame->Case(F::cInscriptionsEleves)->SetChecked(true);
  EXPECT_TRUE(FFrame->Filtres().Contient(ExpStd_InscriptionsEleves));

  // The opposite of loading: there the operational timetable ticks the annual one, here removing
  // the annual one removes the operational one.
  FFrame->Case(F::cKltAnnuel)->SetChecked(false);
  EXPECT_FALSE(Coche(F::cKltOperationnel));
  EXPECT_FALSE(FFrame->Filtres().Contient(Std_KltAnnuel));
  EXPECT_FALSE(FFrame->Filtres().Contient(ExpStd_KltOperationnel));
  EXPECT_TRUE(FFrame->Filtres().Contient(Modif_Klt));

  // The order matters: each box is enabled by the one before it, teachers, then absences, then
  // reasons.
  FFrame->Case(F::cProfesseurs)->SetChecked(true);
  FFrame->Case(F::cAbsencesEnseignant)->SetChecked(true);
  FFrame->Case(F::cMotifsAbsences)->SetChecked(true);
  // One change has to travel down two levels, since the reasons depend on teachers only through
  // the absences.
  FFrame->Case(F::cProfesseurs)->SetChecked(false);
  for (TypeFiltreImportExport b : {ExpStd_Professeurs, ExpStd_AbsencesEnseignant, ExpStd_MotifsAbsences})
    EXPECT_FALSE(FFrame->Filtres().Contient(b)) << static_cast<int>(b);
  EXPECT_FALSE(Actif(F::cMotifsAbsences));
}

TEST(ChoixDonneesExportNoticeTest, LaNoticeEstDansLaCouleurDuTexteAvecLeLien)
{
  EXPECT_EQ(CouleurEnHTML(clBlack), "#000000");
  // In 0x0080FF blue is 00, green 80 and red FF; HTML wants red first, which gives ff, 80, 00.
  EXPECT_EQ(CouleurEnHTML(static_cast<TColor>(0x0080FF)), "#ff8000") << "red is the low byte";
  const std::string LHTML = HTMLNoticeDonneesSensibles("#ffffff");
  EXPECT_NE(LHTML.find("style=\"border: 2px; border-color:#ffffff; margin-right:5px\""), std::string::npos);
  EXPECT_NE(LHTML.find("<strong>Données sensibles</strong><br>"), std::string::npos);
  // The address appears twice, as the target of the link and as its visible text.
  EXPECT_NE(LHTML.find("href=\"" + GAdressePageDonneesSensibles + "\">" + GAdressePageDonneesSensibles + "</a>)"), std::string::npos);
}

class EnvoiDonneesExterieurTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // The tests run with the form as the application's main form.
    Application->SetMainForm(FFiche);
  }
  void TearDown() override
  {
    // Cleared before the base class tears down, so that the application does not keep a pointer to
    // a form that is gone.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // Finds the box by its name in the frame. The result is null when no control has that name or
  // when it is of another type, so callers must test it.
  static TVnCheckBox* CaseConfirmation(TVnConfirmationNCheckBox* b)
  {
    return dynamic_cast<TVnCheckBox*>(b->FrameNCheck()->ControleNomme(NomCaseConfirmationEnvoi));
  }
};

TEST_F(EnvoiDonneesExterieurTest, UneBaseQuiNEstPasCelleDUnClientPasseSansBoite)
{
  // Counted before and after: outside a customer's base the answer is yes at once, with no form
  // added.
  const int LFiches = Screen->FormCount();
  EXPECT_TRUE(ConfirmerEnvoiDonneesExterieur(false));
  EXPECT_EQ(Screen->FormCount(), LFiches);
}

// The Yes button follows the box at each change, but ticking it is not an answer: the result comes
// from the button pressed, so No after a tick still gives false.
TEST_F(EnvoiDonneesExterieurTest, OuiNEstPossibleQueCaseCochee)
{
  struct TCas
  {
    const char* Nom;
    bool Cocher;
    TVnBDBouton Bouton;
    bool Attendu;
  };
  for (const TCas& C :
       std::vector<TCas>{{"Non", false, VnBNo, false}, {"Non après avoir coché", true, VnBNo, false}, {"Oui", true, VnBYes, true}}) {
    SCOPED_TRACE(C.Nom);
    // Prepared before the call further down, which blocks until a button closes the confirmation.
    PendantDialogueModal<TVnConfirmationNCheckBox>([&](TVnConfirmationNCheckBox* b) {
      EXPECT_NE(b->FrameNCheck()->HTMLCourant().find("d'Varneth"), std::string::npos);
      EXPECT_FALSE(b->Bouton(VnBYes)->GetEnabled());
      TVnCheckBox* LCase = CaseConfirmation(b);
      ASSERT_NE(LCase, nullptr);
      EXPECT_FALSE(LCase->GetChecked());
      // Ticked, then unticked, to see Yes switch on and off again before the case sets its own
      // final state.
      LCase->SetChecked(true);
      EXPECT_TRUE(b->Bouton(VnBYes)->GetEnabled());
      LCase->SetChecked(false);
      EXPECT_FALSE(b->Bouton(VnBYes)->GetEnabled());
      LCase->SetChecked(C.Cocher);
      // Closes the box, which lets the blocked call return its answer.
      b->Bouton(C.Bouton)->Click();
    });
    EXPECT_EQ(ConfirmerEnvoiDonneesExterieur(true), C.Attendu);
  }
}
}  // namespace
