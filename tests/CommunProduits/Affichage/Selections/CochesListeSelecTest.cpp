#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CommunProduits/Affichage/Selections/ListeSelec/CochesListeSelec.h"

namespace
{
template <class T>
std::vector<int32_t> Elements(const T& ALignes)
{
  return {ALignes.begin(), ALignes.end()};
}

// Lines 0..4 of a check list loaded unchecked, checked, mixed, shown checked, unchecked.
class CochesListeSelecTest : public testing::Test
{
protected:
  void SetUp() override
  {
    C.EtatsInitiaux() = {{0, cEtatDecoche}, {1, cEtatCoche}, {2, cEtatMixte}, {3, cEtatPseudoCoche}, {4, cEtatDecoche}};
  }
  TCochesListeSelec C;
  // A content that says unchecked for any line without a recorded state.
  const TCochesListeSelec::TypeEtatContenu Contenu = [](int32_t) { return cEtatDecoche; };
};

TEST_F(CochesListeSelecTest, UneLigneIntacteMontreSonEtatInitialEtLeContenuRepondPourLesAutres)
{
  EXPECT_EQ(C.Etat(1, Contenu), cEtatCoche);
  EXPECT_EQ(C.Etat(2, Contenu), cEtatMixte);
  EXPECT_EQ(C.Etat(9, [](int32_t) { return cEtatMixte; }), cEtatMixte);
  EXPECT_EQ(C.Etat(9, {}), cEtatDecoche);  // no content: unchecked
  EXPECT_TRUE(C.EstCochee(1, true, Contenu));
  EXPECT_FALSE(C.EstCochee(1, false, Contenu));  // a plain list owns only the user's choice
  EXPECT_EQ(Elements(C.LignesCochees(true)), (std::vector<int32_t>{1}));
  EXPECT_TRUE(C.NonVide(true));
  EXPECT_FALSE(C.NonVide(false));
  EXPECT_EQ(C.NombreAvecCoche(), 3);  // checked, mixed and shown checked
  EXPECT_EQ(Elements(C.LignesDEtatInitial(cEtatDecoche)), (std::vector<int32_t>{0, 4}));
}

TEST_F(CochesListeSelecTest, ChangerGardeSeulementCeQuiDiffereDeLEtatInitial)
{
  struct Cas
  {
    int32_t Ligne;
    TypeEtatCoche Etat;
    std::vector<int32_t> Coches, Decoches;
    TypeEtatCoche Affiche;
  };
  const Cas LCas[] = {
    {0, cEtatCoche, {0}, {}, cEtatCoche},  // unchecked from the start
    {1, cEtatCoche, {}, {}, cEtatCoche},  // already checked from the start
    {1, cEtatDecoche, {}, {1}, cEtatDecoche},  // an explicit uncheck
    {3, cEtatDecoche, {}, {}, cEtatPseudoCoche},  // only shown checked: nothing to take back
    {2, cEtatMixte, {}, {}, cEtatMixte},  // back to its initial state
  };
  for (const Cas& c : LCas) {
    TCochesListeSelec L = C;
    EXPECT_TRUE(L.Changer(c.Ligne, c.Etat, L.EtatInitial(c.Ligne, Contenu)));
    EXPECT_EQ(Elements(L.Coches()), c.Coches) << c.Ligne;
    EXPECT_EQ(Elements(L.Decoches()), c.Decoches) << c.Ligne;
    EXPECT_EQ(L.Etat(c.Ligne, Contenu), c.Affiche) << c.Ligne;
  }
  EXPECT_FALSE(C.Changer(0, cEtatPseudoCoche, cEtatDecoche));
  EXPECT_EQ(C.Coches().Count(), 0);
}

TEST_F(CochesListeSelecTest, BasculerPasseParLesEtatsEtEmmeneLesLignesLiees)
{
  // Line 0 linked to 4: a click checks both, a second click gives them back their initial state.
  EXPECT_TRUE(C.Basculer(0, TypeLignesSelec{0, 4}, cEtatDecoche, {}));
  EXPECT_EQ(Elements(C.Coches()), (std::vector<int32_t>{0, 4}));
  EXPECT_FALSE(C.Basculer(0, TypeLignesSelec{0, 4}, cEtatDecoche, {}));
  EXPECT_EQ(C.Coches().Count(), 0);
  EXPECT_EQ(C.Decoches().Count(), 0);

  // Checked from the start: an explicit uncheck, then checked again by taking the uncheck back.
  EXPECT_FALSE(C.Basculer(1, TypeLignesSelec{1}, cEtatCoche, {}));
  EXPECT_EQ(Elements(C.Decoches()), (std::vector<int32_t>{1}));
  EXPECT_TRUE(C.Basculer(1, TypeLignesSelec{1}, cEtatCoche, {}));
  EXPECT_EQ(C.Etat(1, Contenu), cEtatCoche);

  // Mixed becomes checked; a pseudo state stays as it is.
  EXPECT_TRUE(C.Basculer(2, TypeLignesSelec{2}, cEtatMixte, {}));
  EXPECT_EQ(C.Etat(2, Contenu), cEtatCoche);
  EXPECT_FALSE(C.Basculer(3, TypeLignesSelec{3}, cEtatPseudoCoche, {}));
  EXPECT_EQ(C.Etat(3, Contenu), cEtatPseudoCoche);
}

TEST_F(CochesListeSelecTest, UneLigneQuiDevientCocheeDemandeDeDecocherLesIncompatibles)
{
  std::vector<int32_t> LDemandes;
  const auto LDecocher = [&](int32_t l) { LDemandes.push_back(l); };
  EXPECT_TRUE(C.Basculer(0, TypeLignesSelec{0, 4}, cEtatDecoche, LDecocher));
  EXPECT_EQ(LDemandes, (std::vector<int32_t>{0, 4}));
  LDemandes.clear();
  EXPECT_FALSE(C.Basculer(0, TypeLignesSelec{0, 4}, cEtatDecoche, LDecocher));
  EXPECT_TRUE(LDemandes.empty());  // unchecking asks nothing
}

TEST_F(CochesListeSelecTest, DeplacerEtEchangerSuiventLesLignesDeplacees)
{
  (void)C.Coches().Inclure(0);
  (void)C.Decoches().Inclure(1);
  C.Deplacer(0, 3);
  EXPECT_EQ(Elements(C.Coches()), (std::vector<int32_t>{3}));
  C.Deplacer(3, 3);
  EXPECT_EQ(Elements(C.Coches()), (std::vector<int32_t>{3}));
  C.Echanger(1, 2);
  EXPECT_EQ(Elements(C.Decoches()), (std::vector<int32_t>{2}));
  C.Echanger(3, 2);  // one change each: both sets swap
  EXPECT_EQ(Elements(C.Coches()), (std::vector<int32_t>{2}));
  EXPECT_EQ(Elements(C.Decoches()), (std::vector<int32_t>{3}));
}
}  // namespace
