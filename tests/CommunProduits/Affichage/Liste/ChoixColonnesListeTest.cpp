/*
 * Checks the list's side of the column choice, with a scripted chooser in place of the dialog. The
 * list finds the services in the shared dictionary, has them create a chooser, passes it
 * descriptors and options, shows it, and applies the result if it was validated. The fake records
 * what it receives and gives back the answers the test prepared beforehand. The fixture also plays
 * the screen, noting each action the list announces and choosing the reply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// The chooser as the list drives it: what it was given, and the answer the test decides.
class TFicheChoixEssai : public TObjetInterfacable, public IFicheCPChoixColonne
{
  VN_CLASSE(TFicheChoixEssai, TObjetInterfacable, IFicheCPChoixColonne)
public:
  // Keeps what the list passes so that tests can compare it afterwards; the last flag is not
  // recorded.
  void Initialiser(const std::vector<TypeDescriptifColonne>& ADescripteurs, int32_t ANombreMaxChoix, const std::string& ATitre,
                   bool AAvecCumulZero, int32_t ANombreCumuls, int32_t ANombreNiveauxMax, bool) override
  {
    Descripteurs = ADescripteurs;
    Titre = ATitre;
    Option = AAvecCumulZero;
    CumulsRecus = ANombreCumuls;
    ValeurRecue = ANombreNiveauxMax;
  }
  void SetOnLargeursParDefaut(const TNotifyEvent& AEvent) override { ParDefaut = AEvent; }
  void SetDecorateur(const IPtr<IDecorateurChoixColonne>&) override {}
  void LibererDecorateur() override {}
  void Reinitialiser() override {}
  void SetCumulsParMarquage(bool) override {}
  void SetAvecSurcolonnes(bool) override {}
  void SetSurcolonnes(const THashMap<int32_t, TypeDescriptifColonne>&, bool) override {}
  // Returns the size of the whole prepared list, hidden columns included.
  int32_t GetResultat(TListePairesColonnes& AResultat) override
  {
    AResultat = Resultat;
    return static_cast<int32_t>(Resultat.size());
  }
  std::vector<std::string> GetColonnesAffichees() override { return {}; }
  std::vector<TypeDescriptifColonne> GetDescripteurs() override { return Descripteurs; }
  int32_t GetNombreCumuls() override { return CumulsRendus; }
  int32_t GetNombreNiveauxMax() override { return 0; }
  bool GetToutesFixes() override { return false; }
  std::string GetNomColonneLigne(TypeListeSelection, int32_t) override { return {}; }
  std::vector<std::string> GetColonnesCumulees() override { return {}; }
  THashMap<std::string, TypeDescriptifColonne> GetDescripteursParNom() override { return {}; }
  // Returns at once with the prepared answer. The tests use 1 for a validated choice and 2 for a
  // cancelled one; Montrees tells whether the list got this far.
  int32_t ShowModal() override
  {
    ++Montrees;
    return Reponse;
  }
  bool GetCumulsParMarquage() override { return false; }

  std::vector<TypeDescriptifColonne> Descripteurs;
  std::string Titre;
  bool Option = false;
  // The received values start at -1 so that a call passing 0 can be told from no call at all.
  int32_t CumulsRecus = -1, ValeurRecue = -1, CumulsRendus = 0, Reponse = 1, Montrees = 0;
  TNotifyEvent ParDefaut;
  TListePairesColonnes Resultat;
};

// One object plays both the list services and the creator of choosers, which is why it can hand
// itself out.
class TServicesChoixEssai : public TObjetInterfacable, public IInstanciateursServicesListe, public IInstanciateurFicheChoixColonne
{
  VN_CLASSE(TServicesChoixEssai, TObjetInterfacable, IInstanciateursServicesListe, IInstanciateurFicheChoixColonne)
public:
  IPtr<IInstanciateurFicheChoixColonne> GetInstanciateurChoixColonne() override { return IPtr<IInstanciateurFicheChoixColonne>(this); }
  IPtr<IInstanciateurVisuTableAff> GetInstanciateurVisuTableAff() override { return nullptr; }
  IPtr<IInstanciateurStatistiquesListe> GetInstanciateurStatistiques() override { return nullptr; }
  IPtr<IFicheCPChoixColonne> CreerFiche(TWinControl* AOwner) override
  {
    Proprietaire = AOwner;
    // Hands out the same chooser each time, so a test can prepare it before the list asks and
    // inspect it after.
    return IPtr<IFicheCPChoixColonne>(Fiche);
  }
  IPtr<IFicheCPChoixColonne> CreerFicheDynamique(TWinControl*, const std::vector<IPtr<IUtilitaireAffichageColonneDynamique>>&) override
  {
    return nullptr;
  }
  IPtr<TFicheChoixEssai> Fiche{Creer<TFicheChoixEssai>()};
  TWinControl* Proprietaire = nullptr;
};

// Four columns C1..C4 (C1 fixed) over five rows, the list services played by the test.
class ChoixColonnesListe : public SkinListePanneauEssai
{
public:
  // Public because a test body belongs to a derived class, which may not form a pointer to a
  // protected member named through this class.
  void SurCle(TObject*) { ++Clics; }

protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(4, 60, 6);
    L->OnActionPersoColonne = TEvenementActionPersoColonne(this, &ChoixColonnesListe::SurAction);
    TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID},
                                                        IPtr<IInterface>(static_cast<IInstanciateursServicesListe*>(Services.get())));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
    SkinListePanneauEssai::TearDown();
  }
  // Notes each action in order and gives one fixed reply; for pcParDefaut, true means the screen
  // has set the widths itself.
  bool SurAction(TObject*, TActionPersoColonne AAction)
  {
    Actions.push_back(AAction);
    return ReponseAction;
  }
  std::vector<std::string> Affichees()
  {
    std::vector<std::string> r;
    for (int32_t i = 1; i <= Grille()->ColCount(); ++i)
      r.push_back(Grille()->NomColonneAffichee(i));
    return r;
  }

  IPtr<TServicesChoixEssai> Services{Creer<TServicesChoixEssai>()};
  std::vector<TActionPersoColonne> Actions;
  bool ReponseAction = false;
  int Clics = 0;
};

TEST_F(ChoixColonnesListe, ValideAppliqueLaConfigurationEtRendLaValeurDuChoix)
{
  // C3 is placed before C2 and C4 is hidden, so both order and visibility must be applied for the
  // check to hold.
  Services->Fiche->Resultat = {{"C1", true}, {"C3", true}, {"C2", true}, {"C4", false}};
  Services->Fiche->CumulsRendus = 2;
  Grille()->ChangerZoom(1);
  // Goes in as the number of cumuls offered to the chooser, 5, and comes out as the number chosen,
  // 2.
  int32_t LRetour = 5;
  TypeNomsColonnesChoix LNoms;
  LNoms.Fixes = {"C2"};
  ASSERT_TRUE(L->ChoisirColonnes(LNoms, LRetour, 7, true, false));
  EXPECT_EQ(Grille()->GetZoom(), 1) << "the chooser sees the widths at zoom 1";
  EXPECT_EQ(Services->Fiche->Titre, "Personnalisation de la liste");
  EXPECT_EQ(Services->Fiche->CumulsRecus, 5);
  EXPECT_EQ(Services->Fiche->ValeurRecue, 7);
  EXPECT_TRUE(Services->Fiche->Option);
  EXPECT_EQ(Services->Fiche->Descripteurs.size(), 4u);
  EXPECT_FALSE(Services->Fiche->ParDefaut) << "no default-widths button asked";
  EXPECT_EQ(Services->Proprietaire, L->ParentForm());
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C1", "C3", "C2"}));
  EXPECT_EQ(LRetour, 2);
  // The screen is told before the dialog and again after it, the second time because the choice
  // was validated.
  EXPECT_EQ(Actions, (std::vector<TActionPersoColonne>{pcAvantModale, pcApresModale}));
}

TEST_F(ChoixColonnesListe, AnnulerOuSansServicesNeChangeRien)
{
  // Differs from the columns on show, so applying it by mistake after the cancel would be noticed.
  Services->Fiche->Resultat = {{"C1", true}, {"C4", true}};
  Services->Fiche->Reponse = 2;
  int32_t LRetour = 5;
  EXPECT_FALSE(L->ChoisirColonnes({}, LRetour, 0, false, true));
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
  EXPECT_EQ(LRetour, 5);
  // A cancelled choice announces the opening but not pcApresModale.
  EXPECT_EQ(Actions, (std::vector<TActionPersoColonne>{pcAvantModale}));

  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
  Actions.clear();
  EXPECT_FALSE(L->ChoisirColonnes({}, LRetour, 0, false, true));
  // The 1 comes from the first call; the second adds nothing.
  EXPECT_EQ(Services->Fiche->Montrees, 1) << "no dialog without the list services";
  EXPECT_EQ(Actions, (std::vector<TActionPersoColonne>{pcAvantModale}));
}

TEST_F(ChoixColonnesListe, LesLargeursParDefautSaufSiLEcranLesADonnees)
{
  // The dialog is opened and cancelled just to collect the handler that the list gives it.
  Services->Fiche->Reponse = 2;
  int32_t LRetour = 0;
  (void)L->ChoisirColonnes({}, LRetour, 0, false, true);
  ASSERT_TRUE(Services->Fiche->ParDefaut);
  // Taken before any change, as the width that the reset must bring back.
  const int32_t LDefaut = Grille()->GetColWidths(2);
  for (const bool LEcranLesDonne : {true, false}) {
    // Widened again on each pass, since otherwise a reset could not be told from no reset.
    Grille()->SetColWidths(2, LDefaut + 40);
    ReponseAction = LEcranLesDonne;
    Actions.clear();
    // The fake keeps the handler after its dialog has closed, so it can be called here as the
    // button would call it.
    Services->Fiche->ParDefaut(nullptr);
    EXPECT_EQ(Actions, (std::vector<TActionPersoColonne>{pcParDefaut}));
    // When the screen answers true the list leaves the width 40 wider; when it answers false the
    // list restores the default.
    EXPECT_EQ(Grille()->GetColWidths(2), LEcranLesDonne ? LDefaut + 40 : LDefaut) << LEcranLesDonne;
  }
}

TEST_F(ChoixColonnesListe, LeBoutonCleOuvreLeChoixSansGestionnaireDeLEcran)
{
  L->SetAvecBoutonCle(true);
  // The layout is redone after the option changes and before the button is looked up.
  L->Reorganiser();
  Services->Fiche->Reponse = 2;
  L->AscenseurV()->BoutonInterne(bCle)->Click();
  ASSERT_EQ(Services->Fiche->Montrees, 1);
  EXPECT_TRUE(Services->Fiche->ParDefaut) << "with the default-widths button";
  // The fixed part's column may not be hidden.
  ASSERT_FALSE(Services->Fiche->Descripteurs.empty());
  // C1 must be fixed and the others must not: the comparison checks both directions.
  for (const TypeDescriptifColonne& d : Services->Fiche->Descripteurs)
    EXPECT_EQ(d.Fixe, d.Nom == "C1") << d.Nom;

  // In a test body, this points to a derived class; the cast gives it the type that declares
  // SurCle, as the event's two arguments expect.
  L->OnBoutonCleClick = TNotifyEvent(static_cast<ChoixColonnesListe*>(this), &ChoixColonnesListe::SurCle);
  L->AscenseurV()->BoutonInterne(bCle)->Click();
  EXPECT_EQ(Clics, 1);
  EXPECT_EQ(Services->Fiche->Montrees, 1) << "the screen's handler replaces the chooser";
}
}  // namespace
