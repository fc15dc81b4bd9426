#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/ContenuSelecAff.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"
#include "tests/CommunProduits/Affichage/Selections/TableAffEssai.h"

namespace
{
using TLigne = TypeLigneAffEssai;

// Rows keyed by their group (the group is the reference of the object a row shows); a row whose
// parent field names another row is its child, and a row with children is a cumul line whose
// check spreads to them.
class TTableAffCochesEssai : public TTableAff<TLigne>
{
public:
  TTableAffCochesEssai() : TTableAff<TLigne>("ValeurTri", "Visible", "Pere", "", "Deploye", {"Groupe"}, nullptr) {}

  std::string GetTexte(uint32_t, const TLigne& A, int32_t) override { return A.Nom; }
  int32_t ComparerSurColonne(const TLigne& A, const TLigne& B, int32_t) override
  {
    return A.Identifiant < B.Identifiant ? -1 : (A.Identifiant == B.Identifiant ? 0 : 1);
  }
  void GetOptionsCumul(uint32_t ANumero, const TLigne& A, TypeOptionsAffichageCumul& AOptions) override
  {
    if (GetListeFils(ANumero, true).Length() > 0)
      AOptions.InitCumulLigne(A.Deploye, false, 1, 2);
  }
};

// Montant 1 starts checked; Montant -1 may not be checked.
class TContenuCochesEssai : public TContenuSelecAff<TLigne>
{
public:
  TContenuCochesEssai() : TContenuSelecAff<TLigne>(new TTableAffCochesEssai(), {}, false) {}

  uint32_t Ajouter(std::string ANom, uint32_t AGroupe, uint32_t APere = 0, int32_t AMontant = 0)
  {
    TLigne L;
    L.Nom = std::move(ANom);
    L.Groupe = AGroupe;
    L.Pere = APere;
    L.Deploye = true;
    L.Visible = true;
    L.Montant = AMontant;
    const uint32_t N = GetXi()->Ajouter(L);
    L.Identifiant = N;
    (void)GetXi()->Modifier(N, L);
    return N;
  }
  TypeEtatCoche GetEtatCocheInitialContenu(TListeSelec*, uint32_t, const TLigne& A) override
  {
    return A.Montant == 1 ? cEtatCoche : cEtatDecoche;
  }
  bool EstCochableArticle(TListeSelec* AListe, uint32_t N, const TLigne& A, int32_t ACol) override
  {
    return A.Montant != -1 && TContenuSelecAff<TLigne>::EstCochableArticle(AListe, N, A, ACol);
  }
  void ApresChangementCoche(TListeSelec*) override { ++Changements; }

  using TContenuSelecAff<TLigne>::DefinirEtat;
  using TContenuSelecAff<TLigne>::EtatCourant;
  using TContenuSelecAff<TLigne>::EtatSuivant;
  using TContenuSelecAff<TLigne>::Propager;
  const TypeEnsemble<uint32_t>& Coches() const { return FCoches; }
  const TypeEnsemble<uint32_t>& Decoches() const { return FDecoches; }
  const TTableauCardinaux& RefCoches() const { return FRefCoches; }
  int32_t Ligne(uint32_t N) const { return FTableAff->LigneDeNumero(N); }

  int Changements = 0;
};

std::vector<uint32_t> Elements(const TypeEnsemble<uint32_t>& A) { return {A.begin(), A.end()}; }

class ContenuSelecAffCochesTest : public ListeSelecEssai
{
protected:
  TListeSelecEssai* Installer(TContenuCochesEssai& AContenu, const TypeOptionsListeSelec& AOptions = {cSelecAvecCheck})
  {
    TListeSelecEssai* L = Integree(&Conteneur);
    EXPECT_TRUE(L->SetContenu(&AContenu, AOptions));
    return L;
  }
};

TEST_F(ContenuSelecAffCochesTest, CocherUneLigneCocheLesLignesDeMemeCleEtLeCompteCroitDeUn)
{
  TContenuCochesEssai C;
  const uint32_t NA = C.Ajouter("Durand (maths)", 7);
  const uint32_t NB = C.Ajouter("Durand (anglais)", 7);
  const uint32_t NC = C.Ajouter("Martin", 8);
  TListeSelecEssai* L = Installer(C);
  ASSERT_TRUE(C.LibelleSelection);
  EXPECT_EQ(C.LibelleSelection(), "0");
  EXPECT_EQ(C.LibelleExtraction(), "2");  // two objects among three rows

  L->BasculerCoche(C.Ligne(NA), 0);
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(NA)), cEtatCoche);
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(NB)), cEtatCoche);
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(NC)), cEtatDecoche);
  EXPECT_EQ(Elements(C.Coches()), (std::vector<uint32_t>{NA, NB}));
  EXPECT_EQ(C.LibelleSelection(), "1");
  EXPECT_TRUE(C.EstSelectionUnique(L));
  EXPECT_TRUE(C.EstValidable(L, {}, {}));

  // The content's own change goes the same way: unchecking the other row unchecks both.
  C.DefinirEtat(L, NB, cEtatDecoche, 0);
  EXPECT_TRUE(C.Coches().Count() == 0);
  EXPECT_EQ(C.EtatCourant(L, NA), cEtatDecoche);
  EXPECT_EQ(C.LibelleSelection(), "0");
}

TEST_F(ContenuSelecAffCochesTest, UneLigneCumulMontreLAgregatDeSesFils)
{
  TContenuCochesEssai C;
  const uint32_t P = C.Ajouter("Classe", 1);
  const uint32_t F1 = C.Ajouter("Alice", 2, P);
  const uint32_t F2 = C.Ajouter("Bruno", 3, P);
  TListeSelecEssai* L = Installer(C);
  ASSERT_GE(C.Ligne(P), 0);
  ASSERT_TRUE(C.EstLigneCumul(L, C.Ligne(P)));

  struct Cas
  {
    const char* Nom;
    TypeEtatCoche Etat1, Etat2, Cumul;
  } LCas[] = {
    {"aucun", cEtatDecoche, cEtatDecoche, cEtatDecoche},
    {"tous", cEtatCoche, cEtatCoche, cEtatPseudoCoche},
    {"un décoché", cEtatCoche, cEtatDecoche, cEtatPseudoMixte},
  };
  for (const Cas& K : LCas) {
    SCOPED_TRACE(K.Nom);
    C.DefinirEtat(L, F1, K.Etat1, 0);
    C.DefinirEtat(L, F2, K.Etat2, 0);
    EXPECT_EQ(C.GetEtatCocheInitial(L, C.Ligne(P)), K.Cumul);
    EXPECT_EQ(C.EtatCourant(L, P), K.Cumul);
  }
  // The cumul line itself is never listed: its state is its children's.
  EXPECT_FALSE(C.Coches().Contient(P));
  // From pseudo-mixed a click checks everything, from pseudo-checked it unchecks everything.
  EXPECT_EQ(C.EtatSuivant(L, P), cEtatCoche);
  EXPECT_FALSE(C.Propager(L, P, cEtatCoche, 1));
  EXPECT_EQ(Elements(C.Coches()), (std::vector<uint32_t>{F1, F2}));
  EXPECT_EQ(C.EtatCourant(L, P), cEtatPseudoCoche);
  EXPECT_EQ(C.EtatSuivant(L, P), cEtatDecoche);
  EXPECT_FALSE(C.Propager(L, P, cEtatDecoche, 1));
  EXPECT_EQ(C.Coches().Count(), 0);
  EXPECT_EQ(C.EtatCourant(L, P), cEtatDecoche);
  // A row without children has nothing to hand on.
  EXPECT_TRUE(C.Propager(L, F1, cEtatCoche, 1));
}

TEST_F(ContenuSelecAffCochesTest, UneCompatibiliteQuiRefuseToutDecocheLesAutresLignes)
{
  TContenuCochesEssai C;
  const uint32_t NA = C.Ajouter("Alice", 1);
  const uint32_t NB = C.Ajouter("Bruno", 2, 0, 1);  // checked from the start
  const uint32_t NC = C.Ajouter("Chloé", 3);
  TListeSelecEssai* L = Installer(C);
  std::vector<std::pair<uint32_t, uint32_t>> LQuestions;
  C.FCompatibilite = [&](uint32_t A, uint32_t B) {
    LQuestions.emplace_back(A, B);
    return false;
  };
  C.DefinirEtat(L, NA, cEtatCoche, 0);
  EXPECT_EQ(Elements(C.Coches()), (std::vector<uint32_t>{NA}));
  EXPECT_EQ(Elements(C.Decoches()), (std::vector<uint32_t>{NB}));  // initially checked: listed unchecked
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(NB)), cEtatDecoche);
  C.DefinirEtat(L, NC, cEtatCoche, 0);
  EXPECT_EQ(Elements(C.Coches()), (std::vector<uint32_t>{NC}));
  EXPECT_EQ(C.EtatCourant(L, NA), cEtatDecoche);
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(NA)), cEtatDecoche);
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(NC)), cEtatCoche);
  EXPECT_FALSE(C.SontCompatibles(L, C.Ligne(NA), C.Ligne(NC)));
  // Only rows still checked are asked about.
  for (const auto& [A, B] : LQuestions)
    EXPECT_NE(A, B);
}

TEST_F(ContenuSelecAffCochesTest, LaCaseGeneraleVaDeAucuneATousPuisAucunePuisTous)
{
  TContenuCochesEssai C;
  const uint32_t NA = C.Ajouter("Alice", 1);
  const uint32_t NB = C.Ajouter("Bruno", 2);
  const uint32_t NC = C.Ajouter("Chloé", 3);
  TListeSelecEssai* L = Installer(C);
  const std::vector<uint32_t> LTous{NA, NB, NC};
  struct Pas
  {
    TypeEtatCoche Avant;
    std::vector<uint32_t> Apres;
  } LPas[] = {{cEtatDecoche, LTous}, {cEtatCoche, {}}, {cEtatDecoche, LTous}};
  for (const Pas& K : LPas) {
    const TypeEtatCoche LEtat = C.GetEtatCocheGeneral(L);
    EXPECT_EQ(LEtat, K.Avant);
    TypeLignesSelec LLignes;
    ASSERT_TRUE(C.GetLignesCocheGenerale(L, LEtat, LLignes));
    L->SetLignesCochees(LLignes);
    EXPECT_EQ(Elements(C.Coches()), K.Apres);
    EXPECT_EQ(C.GetEtatCocheGeneral(L), K.Apres.empty() ? cEtatDecoche : cEtatCoche);
  }
  EXPECT_EQ(C.LibelleSelection(), "3");
  // One line left unchecked makes the box mixed.
  C.DefinirEtat(L, NB, cEtatDecoche, 0);
  EXPECT_EQ(C.GetEtatCocheGeneral(L), cEtatMixte);
}

TEST_F(ContenuSelecAffCochesTest, LaCaseGeneraleIgnoreLesLignesNonCochables)
{
  TContenuCochesEssai C;
  const uint32_t NA = C.Ajouter("Alice", 1);
  C.Ajouter("Bruno", 2, 0, -1);  // may not be checked
  TListeSelecEssai* L = Installer(C);
  C.DefinirEtat(L, NA, cEtatCoche, 0);
  EXPECT_EQ(C.GetEtatCocheGeneral(L), cEtatCoche);
}

TEST_F(ContenuSelecAffCochesTest, LeRetourALEtatInitialOublieLesReferencesGardees)
{
  TContenuCochesEssai C;
  const uint32_t NA = C.Ajouter("Alice", 1);
  const uint32_t NB = C.Ajouter("Bruno", 2, 0, 1);
  TListeSelecEssai* L = Installer(C);
  L->BasculerCoche(C.Ligne(NA), 0);
  L->BasculerCoche(C.Ligne(NB), 0);
  EXPECT_EQ(Elements(C.Coches()), (std::vector<uint32_t>{NA}));
  EXPECT_EQ(Elements(C.Decoches()), (std::vector<uint32_t>{NB}));
  EXPECT_EQ(C.RefCoches().Length(), 1);
  TTableauCardinaux LNumeros{NA, NB};
  EXPECT_FALSE(C.AppliquerEtatCoche(L, 2, LNumeros));
  EXPECT_EQ(C.Coches().Count(), 0);
  EXPECT_EQ(C.Decoches().Count(), 0);
  EXPECT_EQ(C.RefCoches().Length(), 0);
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(NB)), cEtatCoche);
}

TEST_F(ContenuSelecAffCochesTest, LesCochesSurviventAUnRechargementParLeursReferences)
{
  TContenuCochesEssai C;
  const uint32_t NA = C.Ajouter("Alice", 1);
  C.Ajouter("Bruno", 2);
  C.FRefCochesDepart.Inclure(2);  // the content starts with Bruno's object checked
  TListeSelecEssai* L = Installer(C);
  EXPECT_EQ(C.LibelleSelection(), "1");
  L->BasculerCoche(C.Ligne(NA), 0);
  EXPECT_EQ(C.LibelleSelection(), "2");
  // The table is emptied and filled again: new articles, same objects.
  C.GetXi()->Vider();
  const uint32_t NA2 = C.Ajouter("Alice", 1);
  const uint32_t NB2 = C.Ajouter("Bruno", 2);
  EXPECT_TRUE(L->Actualiser(true));
  EXPECT_TRUE(C.Coches().Contient(NA2));
  EXPECT_EQ(C.EtatCourant(L, NA2), cEtatCoche);
  EXPECT_EQ(C.EtatCourant(L, NB2), cEtatCoche);
  EXPECT_EQ(C.LibelleSelection(), "2");
}

TEST_F(ContenuSelecAffCochesTest, LesComptesSontEcritsAvecLeSeparateurDesMilliers)
{
  TContenuCochesEssai C;
  for (uint32_t i = 1; i <= 1234; ++i)
    C.Ajouter("Ligne", i);
  TListeSelecEssai* L = Installer(C);
  EXPECT_EQ(C.LibelleExtraction(), EntierAvecSeparateurMilliers(1234));
  EXPECT_NE(C.LibelleExtraction(), "1234");
  // Our own caption keeps the counting on; another one in its place stops it.
  C.RecevoirLibelleExtraction(C.LibelleExtraction);
  EXPECT_TRUE(L->Actualiser(true));
  EXPECT_EQ(C.LibelleExtraction(), EntierAvecSeparateurMilliers(1234));
  C.RecevoirLibelleExtraction([] { return std::string("autre"); });
  EXPECT_TRUE(L->Actualiser(true));
  EXPECT_EQ(C.LibelleExtraction(), "0");
}
TEST_F(ContenuSelecAffCochesTest, UnClicOuUnePlageSurUneLigneCumulPasseLaCocheASesFils)
{
  TContenuCochesEssai C;
  const uint32_t P = C.Ajouter("Classe", 1);
  const uint32_t F1 = C.Ajouter("Alice", 2, P);
  const uint32_t F2 = C.Ajouter("Bruno", 3, P);
  const uint32_t NSeul = C.Ajouter("Chloé", 4);
  TListeSelecEssai* L = Installer(C);
  // The click is handled here: the list does not toggle the cumul line itself.
  bool LAccepter = true;
  C.SurRequeteSelection(L, C.Ligne(P), -1, LAccepter);
  EXPECT_FALSE(LAccepter);
  EXPECT_EQ(Elements(C.Coches()), (std::vector<uint32_t>{F1, F2}));
  EXPECT_EQ(L->GetEtatCoche(C.Ligne(F1)), cEtatCoche);
  // A plain line's request goes on to the list.
  LAccepter = true;
  C.SurRequeteSelection(L, C.Ligne(NSeul), -1, LAccepter);
  EXPECT_TRUE(LAccepter);

  // Collapsed, the cumul line of a Shift range hands the state to its children.
  C.DefinirEtat(L, F1, cEtatDecoche, 0);
  C.DefinirEtat(L, F2, cEtatDecoche, 0);
  TLigne LPere = C.GetXi()->LireOuErreur(P);
  LPere.Deploye = false;
  (void)C.GetXi()->Modifier(P, LPere);
  EXPECT_TRUE(L->Actualiser(true));
  C.Changements = 0;
  C.CocherLignes(L, cEtatCoche, {C.Ligne(P), C.Ligne(NSeul)});
  EXPECT_EQ(Elements(C.Coches()), (std::vector<uint32_t>{F1, F2, NSeul}));
  EXPECT_GE(C.Changements, 2);
  EXPECT_EQ(C.EtatCourant(L, P), cEtatPseudoCoche);
}

TEST_F(ContenuSelecAffCochesTest, LesLignesLieesSontCellesDeMemeCle)
{
  TContenuCochesEssai C;
  const uint32_t NA = C.Ajouter("Durand (maths)", 7);
  const uint32_t NB = C.Ajouter("Martin", 8);
  const uint32_t NC = C.Ajouter("Durand (anglais)", 7);
  TListeSelecEssai* L = Installer(C, {});
  const TypeLignesSelec LLiees = C.GetLignesAssociees(C.Ligne(NC));
  EXPECT_EQ(std::vector<int32_t>(LLiees.begin(), LLiees.end()), (std::vector<int32_t>{C.Ligne(NA), C.Ligne(NC)}));
  const TypeLignesSelec LSeule = C.GetLignesAssociees(C.Ligne(NB));
  EXPECT_EQ(std::vector<int32_t>(LSeule.begin(), LSeule.end()), (std::vector<int32_t>{C.Ligne(NB)}));
  // Without check boxes, a selection is a change only when it leaves the initial checks.
  EXPECT_FALSE(C.EstValidable(L, {}, {}));
  C.DefinirEtat(L, NB, cEtatCoche, 0);
  EXPECT_TRUE(C.EstValidable(L, {}, {}));
}
TEST_F(ContenuSelecAffCochesTest, UneSelectionDeLignesPrendOuLaisseLeGroupeDeMemeCle)
{
  struct Cas
  {
    const char* Nom;
    bool EtendreCle;
    bool SansB;  // the list hands back A alone, after A and B were selected
    std::vector<int> Attendus;  // 0 A, 1 B, 2 C
  } LCas[] = {
    {"une ligne du groupe choisie: tout le groupe", false, false, {0, 1}},
    {"une ligne du groupe laissée: tout le groupe part", false, true, {}},
    {"clé étendue: la ligne restante garde son groupe", true, true, {0, 1}},
  };
  for (const Cas& K : LCas) {
    SCOPED_TRACE(K.Nom);
    TContenuCochesEssai C;
    const uint32_t N[] = {C.Ajouter("Durand (maths)", 7), C.Ajouter("Durand (anglais)", 7), C.Ajouter("Martin", 8)};
    TListeSelecEssai* L = Installer(C, {});
    TypeLignesSelec LCochees{C.Ligne(N[0])}, LDecochees;
    ASSERT_TRUE(C.PropagerCoches(L, false, true, LCochees, LDecochees));
    ASSERT_EQ(C.Coches().Count(), 2);
    if (K.SansB)
      LCochees = TypeLignesSelec{C.Ligne(N[0])};
    EXPECT_TRUE(C.PropagerCoches(L, K.EtendreCle, true, LCochees, LDecochees));
    std::vector<uint32_t> LAttendus;
    for (int i : K.Attendus)
      LAttendus.push_back(N[i]);
    EXPECT_EQ(Elements(C.Coches()), LAttendus);
    EXPECT_EQ(LCochees.Length(), static_cast<int32_t>(LAttendus.size()));
    EXPECT_EQ(C.RefCoches().Length(), LAttendus.empty() ? 0 : 1);
  }
}
}  // namespace
