// The trigger frame: which controls its modes and layouts show, the enabling that follows the
// activation box and its veto, the intervals kept by their minutes (an interval of no table
// included), the edited time, the data choice and the execution services list.
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"

#include <gtest/gtest.h>

#include "AdminServeur/Bases/FrameCP_ChoixDonneesExport.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
using F = TFrameNewParametresAuto;

// A list of two services, A and B, of which only A is available; both still reach the combo. It
// keeps one current identifier and one observer, so a test can play the list's side (set Courant,
// then notify) and the frame's side (read back what a choice wrote).
class TServicesEssai : public TObjetInterfacable, public IGestionListeServiceEchangeData
{
  VN_CLASSE(TServicesEssai, TObjetInterfacable, IGestionListeServiceEchangeData)
public:
  std::vector<std::string> GetIdentifiants() override { return {"A", "B"}; }
  std::string GetNomAffichage(const std::string& i) override { return "Service " + i; }
  std::string GetNomImage(const std::string&) override { return ""; }
  bool EstDisponible(const std::string& i) override { return i == "A"; }
  std::string GetIdentifiantCourant() override { return Courant; }
  void SetIdentifiantCourant(const std::string& i) override { Courant = i; }
  // There is a single slot: a second registration would replace the first. The reference held here
  // keeps the observer alive until it is removed.
  void AjouterObservateur(const IPtr<INotifListeServiceEchangeData>& o) override { Observateur = o; }
  void RetirerObservateur(const IPtr<INotifListeServiceEchangeData>& o) override
  {
    // Only the observer actually held is let go, while Retraits counts every call, so a test
    // checks both that the removal happened once and that it named the right observer.
    if (Observateur.get() == o.get())
      Observateur = nullptr;
    ++Retraits;
  }
  // Empty until a test or the frame sets it, and no identifier equals it, which is why the combo
  // starts with no selection.
  std::string Courant;
  IPtr<INotifListeServiceEchangeData> Observateur;
  int Retraits = 0;
};

// Depth-first search by type: each child is tested itself, then its own descendants are searched
// before the next sibling. Gives the first match, or nullptr when there is none. It serves to
// reach a frame that a dialog builds itself and to which the test holds no pointer.
template <class C>
C* Enfant(TWinControl* AParent)
{
  for (int i = 0; i < AParent->ControlCount(); ++i) {
    if (auto* c = dynamic_cast<C*>(AParent->Controls(i)))
      return c;
    // Only a windowed control can have children, so any other control ends its branch here.
    if (auto* w = dynamic_cast<TWinControl*>(AParent->Controls(i)))
      if (C* c = Enfant<C>(w))
        return c;
  }
  return nullptr;
}

// Each test gets a new frame on a 700 by 300 form. SetUp stops short of Initialiser because the
// mode, layout and callbacks differ between tests; a test must call it before using the frame.
class ParametresAutoTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 700, 300);
    FFrame = Creer<F>(FFiche);
    FFrame->SetParent(FFiche);
  }
  // Time mode, long table, data choice, every change counted.
  void EnModeHeure(bool ACourts = false, F::TSurActivation AVeto = {})
  {
    // The arguments in order: event mode, change callback, activation veto, service choice
    // callback, services list, test callback, short intervals, single line, data choice. An empty
    // callback or a null list means the feature is not asked for.
    FFrame->Initialiser(
      false, [this] { ++FModifications; }, std::move(AVeto), {}, nullptr, {}, ACourts, false, true);
  }
  // No selection gives an empty text, so a missing selection shows up as a failed comparison and
  // not as an index of -1 into the items.
  std::string TexteFrequence(F* AFrame = nullptr) const
  {
    const TVnComboBox* c = (AFrame ? AFrame : FFrame)->CBFrequence();
    return c->GetItemIndex() < 0 ? std::string() : c->GetItems()[static_cast<size_t>(c->GetItemIndex())];
  }
  F* FFrame = nullptr;
  int FModifications = 0;
};

TEST_F(ParametresAutoTest, LesModesEtLesMisesEnPageMontrentLeursControles)
{
  struct TCas
  {
    const char* Nom;
    // What is passed to Initialiser; the four flags after these are the visibility expected of the
    // matching controls.
    bool Evenement, LigneUnique, AvecChoix, AvecTester;
    bool Radios, Heure, Choix, Tester;
  };
  // The last case asks for the data choice and still expects it hidden: the single line layout has
  // no place for it and wins over the request.
  const TCas LCas[] = {
    {"événements", true, false, true, false, true, false, true, false},
    {"heure sur deux lignes avec choix", false, false, true, true, false, true, true, true},
    {"heure sur deux lignes sans choix", false, false, false, false, false, true, false, false},
    {"heure sur une ligne", false, true, true, true, false, true, false, true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    auto* LFiche = Creer<TForm>(Application);
    LFiche->SetBounds(100, 100, 700, 300);
    F* f = Creer<F>(LFiche);
    f->SetParent(LFiche);
    // The test button has no flag of its own: it shows when a callback is given and hides when the
    // function is empty.
    f->Initialiser(C.Evenement, {}, {}, {}, nullptr, C.AvecTester ? F::TSurTester([] {}) : F::TSurTester(), false, C.LigneUnique,
                   C.AvecChoix);
    EXPECT_EQ(C.Radios, f->RadioFermeture()->GetVisible());
    EXPECT_EQ(C.Radios, f->RadioSave()->GetVisible());
    for (TControl* c :
         std::initializer_list<TControl*>{f->LblDeclencherA(), f->PanelHeureExport(), f->LblRepetitionToutesLes(), f->CBFrequence()})
      EXPECT_EQ(C.Heure, c->GetVisible()) << c->GetName();
    EXPECT_EQ(C.Choix, f->LblChoixDonneesExport()->GetVisible());
    EXPECT_EQ(C.Choix, f->BtnChoixDonneesExport()->GetVisible());
    EXPECT_EQ(C.Tester, f->ButtonTester()->GetVisible());
    EXPECT_FALSE(f->CBServicesData()->GetVisible()) << "no services list is given";
    EXPECT_EQ("Activer l'export automatique", f->CheckBoxActiver()->GetCaption());
    // Checked in every case, even those that hide the button, so its placement does not depend on
    // its being visible. The margin is 8 pixels.
    EXPECT_EQ(f->GetWidth() - 8, f->ButtonTester()->GetLeft() + f->ButtonTester()->GetWidth()) << "against the right edge";
    // No interval has been set yet, so this is the selection Initialiser leaves by default.
    if (C.Heure) {
      EXPECT_EQ("24 heures", TexteFrequence(f));
    }
    // The repetition label starts 40 pixels after the time panel ends: a panel ending at 160 puts
    // it at 200. The radios share the left edges of the two labels although they are hidden in
    // time mode.
    if (C.LigneUnique) {
      EXPECT_EQ(f->LblDeclencherA()->GetTop(), f->LblRepetitionToutesLes()->GetTop()) << "one line";
      EXPECT_EQ(f->PanelHeureExport()->GetLeft() + f->PanelHeureExport()->GetWidth() + 40, f->LblRepetitionToutesLes()->GetLeft());
      EXPECT_EQ(f->LblDeclencherA()->GetLeft(), f->RadioFermeture()->GetLeft());
      EXPECT_EQ(f->LblRepetitionToutesLes()->GetLeft(), f->RadioSave()->GetLeft());
    } else if (C.Heure) {
      EXPECT_EQ(f->PanelHeureExport()->GetLeft(), f->CBFrequence()->GetLeft()) << "inputs aligned";
      EXPECT_EQ(f->CBFrequence()->GetTop(), f->ButtonTester()->GetTop());
      EXPECT_LT(f->LblDeclencherA()->GetTop(), f->LblRepetitionToutesLes()->GetTop());
    }
    // The form belongs to Application, so without this it would stay alive through the following
    // cases.
    LFiche->Free();
  }
}

TEST_F(ParametresAutoTest, SansChoixDesDonneesLesLignesRemontent)
{
  F* LAvec = FFrame;
  LAvec->Initialiser(false, {}, {}, {}, nullptr, {}, false, false, true);
  TObjetPossede<TForm> LFiche(Creer<TForm>(Application));
  LFiche->SetBounds(100, 100, 700, 300);
  F* LSans = Creer<F>(LFiche.get());
  LSans->SetParent(LFiche.get());
  LSans->Initialiser(false, {}, {}, {}, nullptr, {}, false, false, false);
  // Both sides start from the same top, so this says that the trigger label takes exactly the
  // place the data choice label had. With that label at 40 and the trigger at 70, the trigger must
  // stand at 40 once the choice is gone.
  EXPECT_EQ(LAvec->LblDeclencherA()->GetTop() - LSans->LblDeclencherA()->GetTop(),
            LAvec->LblDeclencherA()->GetTop() - LAvec->LblChoixDonneesExport()->GetTop());
  EXPECT_LT(LSans->GetHeight(), LAvec->GetHeight());
}

TEST_F(ParametresAutoTest, LActivationCommandeLesControlesEtPeutEtreRefusee)
{
  bool LAccepter = true;
  std::vector<bool> LDemandes;
  // The veto receives the state being asked for and answers whether it may be taken. Recording the
  // requests shows when it is consulted as well as what it was asked.
  EnModeHeure(false, [&](bool ACoche) {
    LDemandes.push_back(ACoche);
    return LAccepter;
  });
  // True only when all four controls are enabled; false therefore means that at least one is
  // disabled.
  const auto Actives = [this] {
    return FFrame->PanelHeureExport()->GetEnabled() && FFrame->CBFrequence()->GetEnabled() &&
      FFrame->BtnChoixDonneesExport()->GetEnabled() && FFrame->LblDeclencherA()->GetEnabled();
  };
  EXPECT_FALSE(Actives());
  FFrame->SetActif(true);
  EXPECT_TRUE(FFrame->Actif());
  EXPECT_TRUE(Actives());
  EXPECT_TRUE(LDemandes.empty()) << "SetActif fires no click";
  EXPECT_EQ(0, FModifications);

  // Activer acts on whether the box can be used, not on its tick. The tick survives the disabling,
  // which is why the triggers come back without another SetActif.
  FFrame->Activer(false);
  EXPECT_FALSE(Actives()) << "a disabled box disables the triggers";
  FFrame->Activer(true);
  EXPECT_TRUE(Actives());

  // Unlike SetActif, a change made on the box itself goes through the veto. Putting the tick back
  // must not count as a new request: exactly one is recorded, and no change is reported.
  LAccepter = false;
  FFrame->CheckBoxActiver()->SetChecked(false);
  EXPECT_EQ(std::vector<bool>{false}, LDemandes);
  EXPECT_TRUE(FFrame->CheckBoxActiver()->GetChecked()) << "the veto puts the box back";
  EXPECT_TRUE(FFrame->Actif());
  EXPECT_TRUE(Actives());
  EXPECT_EQ(0, FModifications);

  LAccepter = true;
  FFrame->CheckBoxActiver()->SetChecked(false);
  EXPECT_FALSE(FFrame->Actif());
  EXPECT_FALSE(Actives());
  EXPECT_EQ(1, FModifications);
}

TEST_F(ParametresAutoTest, LIntervalleSeGardeParSesMinutes)
{
  struct TCas
  {
    const char* Nom;
    bool Courts;
    // Donne goes into SetIntervalle and Rendu is what GetIntervalle must answer; they differ where
    // the value is not kept.
    int32_t Donne;
    std::string Texte;
    int32_t Rendu;
  };
  // 90 and 45 are in no table and get an entry of their own, worded from the minutes: 90 is 1 h 30
  // and 2880 is 48 h. By contrast 0, and 5 without the short intervals, fall back to 24 hours, or
  // 1440 minutes.
  const TCas LCas[] = {
    {"une entrée de la table longue", false, 180, "3 heures", 180},
    {"une entrée de la table courte", true, 15, "1/4 d'heure", 15},
    {"5 minutes sans la table courte", false, 5, "24 heures", 1440},
    {"hors de toute table", false, 90, "Toutes les 1 h 30", 90},
    {"hors de toute table, courte", true, 45, "Toutes les 45 minutes", 45},
    {"plus d'un jour", false, 2880, "Toutes les 48 h", 2880},
    {"rien d'enregistré", false, 0, "24 heures", 1440},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The same frame is initialised again for each case, so the table must be rebuilt each time:
    // 15 needs the short one, and the 5 that follows must no longer find it.
    EnModeHeure(C.Courts);
    FFrame->SetIntervalle(C.Donne);
    EXPECT_EQ(C.Texte, TexteFrequence());
    EXPECT_EQ(C.Rendu, FFrame->GetIntervalle());
    // The minutes run parallel to the combo's items, position for position. The two checks below
    // guard that pairing: an entry added to one list alone would shift every interval after it.
    const auto& LMinutes = FFrame->MinutesEntrees();
    EXPECT_TRUE(std::is_sorted(LMinutes.begin(), LMinutes.end())) << "an own entry stands among the others in order";
    EXPECT_EQ(static_cast<size_t>(FFrame->CBFrequence()->Count()), LMinutes.size());
  }
  EXPECT_EQ(16u, TableIntervalles(true).size());
  EXPECT_EQ(12u, TableIntervalles(false).size());
}

TEST_F(ParametresAutoTest, UnIntervalleHorsTableResteJusquAuChoixDUnAutre)
{
  EnModeHeure();
  FFrame->SetActif(true);
  FFrame->SetIntervalle(90);
  FFrame->CheckBoxActiver()->SetChecked(false);
  FFrame->CheckBoxActiver()->SetChecked(true);
  EXPECT_EQ(90, FFrame->GetIntervalle()) << "a change elsewhere keeps it";
  const auto& LMinutes = FFrame->MinutesEntrees();
  // The position is looked up in the minutes and not written as a number, because the own entry
  // for 90 shifts the entries that follow it.
  FFrame->CBFrequence()->Choisir(static_cast<int>(std::find(LMinutes.begin(), LMinutes.end(), 240) - LMinutes.begin()));
  EXPECT_EQ(240, FFrame->GetIntervalle());
  // Unticking, ticking and choosing 240 make three; SetActif and SetIntervalle report nothing.
  EXPECT_EQ(3, FModifications);
  FFrame->SetIntervalle(120);
  EXPECT_EQ(12, FFrame->CBFrequence()->Count()) << "the own entry goes with the next value";
}

TEST_F(ParametresAutoTest, LeModeEvenementGardeLIntervalleEtSuitLesRadios)
{
  FFrame->Initialiser(
    true, [this] { ++FModifications; }, {}, {}, nullptr, {}, false, false, false);
  FFrame->SetActif(true);
  FFrame->SetIntervalle(180);
  EXPECT_EQ(0, FFrame->GetIntervalle()) << "the interval is left alone";
  FFrame->SetSurFermeture(true);
  EXPECT_TRUE(FFrame->SurFermeture());
  EXPECT_TRUE(FFrame->RadioFermeture()->GetChecked());
  FFrame->SetSurFermeture(false);
  EXPECT_FALSE(FFrame->SurFermeture());
  EXPECT_TRUE(FFrame->RadioSave()->GetChecked());
  EXPECT_EQ(0, FModifications);
  // The radio was unticked by the setter just before, so this is a real change and is reported,
  // whereas SetSurFermeture was silent both times.
  FFrame->RadioFermeture()->SetChecked(true);
  EXPECT_TRUE(FFrame->SurFermeture());
  EXPECT_EQ(1, FModifications);
  FFrame->SetHeure(0.5);
  EXPECT_EQ(0, FFrame->Heure()) << "no time in event mode";
}

TEST_F(ParametresAutoTest, LHeureSaisiePerdSaDate)
{
  EnModeHeure();
  // 25 March 2026 08:30.
  const TDateTime LDepart = 46106 + 8.5 / 24;
  // A TDateTime counts days, with the time as the fraction: 8.5 / 24 is 08:30. SetHeure keeps the
  // whole value, date included, and only the caption is reduced to the time.
  FFrame->SetHeure(LDepart);
  EXPECT_EQ("08h30", FFrame->PanelHeureExport()->GetCaption());
  EXPECT_EQ(LDepart, FFrame->Heure());
  // A time entered by the user replaces the whole value by its fraction: 9.25 / 24 is 09:15 and
  // the day 46106 is gone.
  FFrame->ValiderHeure(9.25 / 24, "09h15");
  EXPECT_DOUBLE_EQ(9.25 / 24, FFrame->Heure());
  EXPECT_EQ("09h15", FFrame->PanelHeureExport()->GetCaption());
  EXPECT_EQ(1, FModifications);
}

TEST_F(ParametresAutoTest, LeChoixDesDonneesSOuvreSeulementSiDemande)
{
  const TypeFiltresImportExport LDepart{Modif_Klt, ExpStd_Salles};
  FFrame->Initialiser(false, {}, {}, {}, nullptr, {}, false, false, false);
  FFrame->SetFiltres(LDepart);
  EXPECT_EQ(TypeFiltresImportExport{}, FFrame->GetFiltres()) << "kept only with the data choice";
  FFrame->BtnChoixDonneesExportClick(nullptr);  // no dialog: it would hang the test

  FFrame->Initialiser(false, {}, {}, {}, nullptr, {}, false, false, true);
  FFrame->SetFiltres(LDepart);
  // Cancel has to come first. It leaves the filters at their starting value, which the OK pass
  // then relies on as its own starting point.
  for (const bool LOk : {false, true}) {
    SCOPED_TRACE(LOk ? "OK" : "Annuler");
    std::string LTitre;
    // Registered before the click because opening a modal dialog does not return until it closes;
    // the function runs while the dialog is open and closes it by a button.
    PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* b) {
      LTitre = b->GetCaption();
      auto* LChoix = Enfant<TFrameCPChoixDonneesExport>(b);
      ASSERT_NE(nullptr, LChoix);
      EXPECT_TRUE(LChoix->Case(TFrameCPChoixDonneesExport::cSalles)->GetChecked());
      // Ticked in both passes, so that Cancel has a change to throw away and OK one to keep.
      LChoix->Case(TFrameCPChoixDonneesExport::cMatieres)->SetChecked(true);
      b->Bouton(LOk ? VnBOK : VnBCancel)->Click();
    });
    FFrame->BtnChoixDonneesExportClick(nullptr);
    EXPECT_EQ("Choix des données à exporter", LTitre);
    EXPECT_EQ(LOk ? (LDepart + TypeFiltresImportExport{ExpStd_Matieres}) : LDepart, FFrame->GetFiltres());
  }
}

TEST_F(ParametresAutoTest, LaListeDesServicesRempliLeComboEtSuitLeChoix)
{
  IPtr<TServicesEssai> LServices(Creer<TServicesEssai>());
  std::vector<std::string> LChoix;
  int LTests = 0;
  FFrame->Initialiser(
    false, [this] { ++FModifications; }, {}, [&](const std::string& i) { LChoix.push_back(i); }, LServices, [&] { ++LTests; }, false, false,
    false);
  ASSERT_TRUE(LServices->Observateur);
  EXPECT_TRUE(FFrame->CBServicesData()->GetVisible());
  EXPECT_EQ("Activer l'export automatique de données au travers de", FFrame->CheckBoxActiver()->GetCaption());
  EXPECT_EQ((std::vector<std::string>{"A=Service A", "B=Service B"}), FFrame->CBServicesData()->GetItems());
  // The list's current identifier is empty and matches neither entry.
  EXPECT_EQ(-1, FFrame->CBServicesData()->GetItemIndex());
  EXPECT_EQ(std::vector<std::string>{IdentifiantServiceServeur}, LChoix) << "empty stands for the server";

  // The list changes on its own side and then notifies; the frame must read the current identifier
  // again, move the selection and pass the new choice on.
  LServices->Courant = "B";
  LServices->Observateur->ListeModifiee();
  EXPECT_EQ(1, FFrame->CBServicesData()->GetItemIndex());
  EXPECT_EQ("B", LChoix.back());

  FFrame->SetActif(true);
  // A choice in the combo is written back to the list. The count of 1 also shows that neither the
  // initialisation nor the notification was reported as a change.
  FFrame->CBServicesData()->Choisir(0);
  EXPECT_EQ("A", LServices->Courant);
  EXPECT_EQ(1, FModifications);
  // A change in another control must leave the chosen service as it is.
  FFrame->CBFrequence()->Choisir(2);
  EXPECT_EQ("A", LServices->Courant);
  FFrame->ButtonTesterClick(nullptr);
  EXPECT_EQ(1, LTests);

  // The list outlives the frame, so the frame has to withdraw its observer while being destroyed;
  // otherwise the list would go on notifying a frame that is gone. The pointer is cleared because
  // the fixture still holds it.
  FFrame->Free();
  FFrame = nullptr;
  EXPECT_EQ(1, LServices->Retraits);
  EXPECT_FALSE(LServices->Observateur);
}
}  // namespace
