// The rejected addresses that a managed server gives: entries read until the end of the bytes,
// never past them.

#include "CommunProduits/Messagerie/AdressesIncorrectes.h"

#include <gtest/gtest.h>

#include "Plateforme/Systeme/Exception.h"

namespace
{
std::vector<TypeAdresseIncorrecte> Entrees(int ANombre)
{
  std::vector<TypeAdresseIncorrecte> L;
  for (int i = 0; i < ANombre; ++i)
    L.push_back({"eleve" + std::to_string(i) + "@lycée.fr", "550 5.1.1 Boîte " + std::to_string(i) + " inconnue"});
  return L;
}
}  // namespace

TEST(AdressesIncorrectes, LesEntreesSeLisentJusquAuDernierOctet)
{
  struct TCas
  {
    const char* Nom;
    std::vector<TypeAdresseIncorrecte> Entrees;
  };
  for (const TCas& C : std::vector<TCas>{{"aucune (la félicitation)", {}},
                                         {"une, finie juste après son message", Entrees(1)},
                                         {"vides", {{"", ""}, {"a@b.fr", ""}}},
                                         {"plus de 32", Entrees(40)}}) {
    const std::vector<uint8_t> LOctets = EcrireAdressesIncorrectes(C.Entrees, 0xDEADBEEF);
    EXPECT_EQ(LireAdressesIncorrectes(LOctets), C.Entrees) << C.Nom;
  }
  EXPECT_TRUE(EcrireAdressesIncorrectes({}).empty());
}

TEST(AdressesIncorrectes, UneEntreeCoupeeEstRefuseeSansLireAuDela)
{
  const std::vector<uint8_t> LEntiere = EcrireAdressesIncorrectes(Entrees(2), 7);
  // every cut but the end of an entry: inside the value, a length, an address or a message
  const size_t LFinPremiere = EcrireAdressesIncorrectes(Entrees(1), 7).size();
  for (size_t LTaille = 1; LTaille < LEntiere.size(); ++LTaille) {
    if (LTaille == LFinPremiere)
      continue;
    // the cut bytes alone, in a buffer of their own, so that reading past them shows under ASan
    const std::vector<uint8_t> LCoupe(LEntiere.begin(), LEntiere.begin() + static_cast<ptrdiff_t>(LTaille));
    try {
      (void)LireAdressesIncorrectes(LCoupe);
      ADD_FAILURE() << LTaille;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Erreur de lecture du flux") << LTaille;
    }
  }
  EXPECT_EQ(LireAdressesIncorrectes({LEntiere.begin(), LEntiere.begin() + static_cast<ptrdiff_t>(LFinPremiere)}).size(), 1u);
  // a length that claims more than the bytes hold
  std::vector<uint8_t> LLongueur = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
  EXPECT_THROW((void)LireAdressesIncorrectes(LLongueur), Exception);
}
