/*
 * Checks a tree of work groups and their tabs: lookup, activation along a path, hiding,
 * customisation modes, counters and colours. The fixture builds a fresh tree for each test and
 * hooks the activation events of its six nodes to itself, so a test can compare a text journal
 * with the exact order of events expected. Refuse and Masquer are connected only in the tests that
 * need a veto or a hidden tab. Two tests change process-wide settings and put the earlier value
 * back, as later tests in the same process would otherwise inherit it.
 */
#include "AdminServeur/Application/CollectionAffichage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Parametres/OptionsLibrairies.h"

namespace
{
// A tree: groups G1 (tabs A, B, C) and G2 (tab D), with a journal of the activation events.
class CollectionAffichage : public testing::Test
{
public:
  CollectionAffichage()
  {
    // FRacine already exists here, because its member initialiser runs before the constructor
    // body; both groups take it as their parent.
    G1 = Creer<TGroupeDeTravail>(FRacine.get(), "G1");
    G2 = Creer<TGroupeDeTravail>(FRacine.get(), "G2");
    // The sub-collections must be set before the tabs are created, since GetSousCollection() is
    // the parent each tab receives.
    G1->SetSousCollection(IPtr<TCollectionAffichage>(Creer<TOnglets>(G1)));
    G2->SetSousCollection(IPtr<TCollectionAffichage>(Creer<TOnglets>(G2)));
    A = Creer<TOnglet>(G1->GetSousCollection(), "A");
    B = Creer<TOnglet>(G1->GetSousCollection(), "B");
    C = Creer<TOnglet>(G1->GetSousCollection(), "C");
    D = Creer<TOnglet>(G2->GetSousCollection(), "D");
    // The casts give the list one element type; groups and tabs side by side would leave the loop
    // nothing to deduce.
    for (TObjetAffichage* L : {static_cast<TObjetAffichage*>(G1), static_cast<TObjetAffichage*>(G2), static_cast<TObjetAffichage*>(A),
                               static_cast<TObjetAffichage*>(B), static_cast<TObjetAffichage*>(C), static_cast<TObjetAffichage*>(D)}) {
      L->SurActivation = TSurActivationObjetAffichage(this, &CollectionAffichage::Active);
      L->SurDesactivation = TSurDesactivationObjetAffichage(this, &CollectionAffichage::Desactive);
    }
  }
  // The star marks the object that was asked for, as opposed to an ancestor activated on the way:
  // activating A from the top logs "+G1" then "+A*".
  void Active(TObjetAffichage* O, uint8_t, bool ACible) { FJournal.push_back("+" + O->Identifiant + (ACible ? "*" : "")); }
  void Desactive(TObjetAffichage* O, uint8_t) { FJournal.push_back("-" + O->Identifiant); }
  void Refuse(TObjetAffichage*, uint8_t, bool& AAutoriser) { AAutoriser = false; }
  void Masquer(TObject*, TObjetAffichage* O, TypeEtatMiseAJourObjetAffichage& AEtat)
  {
    AEtat.Visible = std::find(FMasques.begin(), FMasques.end(), O->Identifiant) == FMasques.end();
  }
  // Inside a test body, this has the type of the class that TEST_F derives; going through here
  // gives the event constructors the fixture's own type.
  CollectionAffichage* Moi() { return this; }

  IPtr<TGroupesDeTravail> FRacine{Creer<TGroupesDeTravail>(nullptr)};
  // Plain pointers that the fixture does not free; FRacine is the one node it holds through an
  // IPtr.
  TGroupeDeTravail *G1, *G2;
  TOnglet *A, *B, *C, *D;
  std::vector<std::string> FJournal;
  std::vector<std::string> FMasques;
};

TEST_F(CollectionAffichage, AjoutEtRecherche)
{
  TCollectionAffichage* LOnglets = G1->GetSousCollection();
  TObjetAffichage* LDoublon = Creer<TOnglet>(nullptr, "b");
  EXPECT_EQ(LOnglets->Ajouter(LDoublon), -1);  // identifiers ignore case
  // The collection refused it and it was created without a parent, so the test has to free it.
  LDoublon->Free();
  EXPECT_EQ(LOnglets->Nombre(), 3);
  EXPECT_EQ(LOnglets->Objet("c"), C);
  EXPECT_EQ(LOnglets->Objet("Z"), nullptr);
  for (int32_t LPosition : {-1, 3, 1000})
    EXPECT_EQ(LOnglets->Objet(LPosition), nullptr) << LPosition;
  EXPECT_EQ(LOnglets->Objet(2), C);
  EXPECT_EQ(C->Position(), 2);
  EXPECT_EQ(C->Parent(), G1);
  EXPECT_EQ(C->GetAdresse(), "G1.C");
  EXPECT_EQ(C->GetDictionnaireObjets(), G1->GetDictionnaireObjets());  // the tree shares the root's
}

TEST_F(CollectionAffichage, ActivationDuCheminEtRefus)
{
  ASSERT_TRUE(A->Activer(true, 1));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"+G1", "+A*"}));
  FJournal.clear();
  // Both paths run from the group down, and the whole old path is left before the new one is
  // entered.
  ASSERT_TRUE(D->Activer(true, 1));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"-G1", "-A", "+G2", "+D*"}));
  EXPECT_TRUE(D->EstCourant());
  EXPECT_TRUE(G2->EstCourant());

  // A refusal by an ancestor changes nothing and tells no one.
  FJournal.clear();
  // The veto sits on G1 while the request is for B, so it counts only when the ancestors are asked
  // too.
  G1->SurDemandeActivation = TSurDemandeActivationObjetAffichage(Moi(), &CollectionAffichage::Refuse);
  EXPECT_FALSE(B->Activer(true, 1));
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(FRacine->GetCourant(), G2);
  EXPECT_EQ(G1->GetSousCollection()->GetCourant(), A);
  // Without its ancestors the refusing group is not asked.
  EXPECT_TRUE(B->Activer(false, 1));
  // G1 appears nowhere in the journal: only its current tab moves from A to B.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"-A", "+B*"}));
}

TEST_F(CollectionAffichage, MasquerLeCourantDonneLeFrereVisibleSuivant)
{
  TCollectionAffichage* LOnglets = G1->GetSousCollection();
  for (TObjetAffichage* L : {A, B, C})
    L->SurMiseAJour = TSurMiseAJourObjetAffichage(Moi(), &CollectionAffichage::Masquer);
  ASSERT_TRUE(B->Activer(false, 0));
  // B is the current tab and A is hidden with it, which leaves C as the one visible sibling.
  FMasques = {"A", "B"};
  EXPECT_TRUE(LOnglets->Update(nullptr).Contient(CUCA_Structure));
  EXPECT_EQ(LOnglets->GetCourant(), C);
  FMasques = {"A", "B", "C"};
  (void)LOnglets->Update(nullptr);
  EXPECT_EQ(LOnglets->GetCourant(), C);  // none left: the current one stays
  // Nothing changed: no change reported.
  EXPECT_TRUE(LOnglets->Update(nullptr).EstVide());
  // A group whose tabs all went is no longer visible by rights.
  bool LChangements = false;
  FRacine->Update(LChangements);
  EXPECT_TRUE(LChangements);
  EXPECT_FALSE(G1->VisibleDroitAcces);
}

TEST_F(CollectionAffichage, VisibiliteSelonLeModeEtCompteurs)
{
  // Unticking B is what makes the modes differ: under tmApplySettings it shows only while
  // temporary, under the two other modes it shows anyway.
  B->Cocher(false);
  struct
  {
    TypeTreeMode Mode;
    bool Temporaire;
    bool Visible;
  } const Cas[] = {
    {tmApplySettings, false, false}, {tmApplySettings, true, true}, {tmShowAll, false, true}, {tmChangeSettings, false, true}};
  for (const auto& L : Cas) {
    FRacine->SetModeParametrage(L.Mode);
    B->AfficherTemporairement(L.Temporaire);
    EXPECT_EQ(B->EstVisible(), L.Visible) << static_cast<int>(L.Mode) << " " << L.Temporaire;
  }
  // Reached directly: shown for now with a notice pending, up to the root; a second time no notice.
  B->AfficherTemporairement(true);
  EXPECT_TRUE(G1->AfficheTemporairement);
  EXPECT_TRUE(G1->NotificationEnAttente);
  B->AfficherTemporairement(true);
  EXPECT_FALSE(G1->NotificationEnAttente);
  B->Cocher(false);  // kept or not, no longer temporary
  EXPECT_FALSE(B->AfficheTemporairement);
  FRacine->UpdateCounters();
  // The four tabs are counted and the two groups are not; B is unticked, hence three checked.
  EXPECT_EQ(FRacine->GetAccessCount(), 4);
  EXPECT_EQ(FRacine->GetCheckedCnt(), 3);
  D->CompteDansTotal = false;
  FRacine->UpdateCounters();
  EXPECT_EQ(FRacine->GetAccessCount(), 3);
}

TEST_F(CollectionAffichage, AffichagesToujoursVisibles)
{
  // Sets all three flags against the tab at once, so the option has to restore each of them.
  A->Actif = false;
  A->VisibleDroitAcces = false;
  A->Cocher(false);
  const bool LAvant = GOptionsLibrairies.AffichagesToujoursVisibles;
  GOptionsLibrairies.AffichagesToujoursVisibles = true;
  const TypeChangementsUpdateCollectionAffichage LChangements = FRacine->Update(nullptr);
  // Restored right after the update, ahead of the expectations.
  GOptionsLibrairies.AffichagesToujoursVisibles = LAvant;
  EXPECT_TRUE(LChangements.Contient(CUCA_Structure));
  EXPECT_TRUE(A->Actif);
  EXPECT_TRUE(A->VisibleDroitAcces);
  EXPECT_TRUE(A->Coche);
}

TEST_F(CollectionAffichage, CouleursDesOnglets)
{
  G1->FJeuCouleurs.CouleurFoncee = 0x102030;
  G1->FJeuCouleurs.CouleurClaire = 0xA0B0C0;
  EXPECT_EQ(A->CouleurSelection(), 0x102030);
  EXPECT_EQ(A->CouleurFond(), 0xA0B0C0);
  // A collection without a group has no colour set to lend, so its tab falls back on fixed
  // colours.
  IPtr<TCollectionAffichage> LSeul(Creer<TOnglets>(nullptr));
  TOnglet* LOrphelin = Creer<TOnglet>(LSeul.get(), "O");
  EXPECT_EQ(LOrphelin->CouleurSelection(), 0);
  EXPECT_EQ(LOrphelin->CouleurSelectionSecondaire(), 0xE47501);
  EXPECT_EQ(LOrphelin->CouleurFondSecondaire(), 0xE47501);
}
}  // namespace

namespace
{
// The work groups' font height picks the font-size level whose default font has that size.
TEST(GroupesDeTravail, HauteurPoliceEtNiveauGlobal)
{
  IPtr<TGroupesDeTravail> LGroupes(Creer<TGroupesDeTravail>(nullptr));
  const uint8_t LAvant = GetNiveauTaillePolice();
  for (const auto& [LHauteur, LNiveau] : {std::pair{10, 2}, std::pair{8, 0}, std::pair{11, 3}, std::pair{99, 0}}) {
    // Level 1 is the expected result of no pair, so a height that left the level alone would show
    // up.
    SetNiveauTaillePolice(1);
    LGroupes->SetHauteurPolice(LHauteur);
    EXPECT_EQ(LGroupes->FHauteurPolice, LHauteur);
    EXPECT_EQ(GetNiveauTaillePolice(), LNiveau) << LHauteur;
  }
  SetNiveauTaillePolice(LAvant);
}
}  // namespace
