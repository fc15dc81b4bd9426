#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/Type_IPPosteConnecte.h"
#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"

namespace
{

std::vector<uint8_t> operator+(std::vector<uint8_t> A, uint8_t B)
{
  A.push_back(B);
  return A;
}

TypeIPPosteConnecte Poste(std::vector<uint8_t> AIP, std::string AIdent, bool ANoir, uint32_t ASuspensions, int64_t ATick)
{
  TypeIPPosteConnecte P;
  P.IP = std::move(AIP);
  P.IdentifiantMachine = std::move(AIdent);
  P.EnBlackListe = ANoir;
  P.NombreSuspension = ASuspensions;
  P.TickcountDernierEvenement = ATick;
  return P;
}

std::vector<std::string> Ordre(TXiIPPosteConnecte* AXi, uint8_t ASelecteur)
{
  std::vector<std::string> LRes;
  TIterateurXiType<TypeIPPosteConnecte> it;
  for (it.Init(AXi->GetIndexSelonTri(ASelecteur)); it.Suivant();)
    LRes.push_back(std::to_string(it.Courant->IP.size()) + ":" + std::to_string(it.Courant->IP.back()) + ":" +
                   it.Courant->IdentifiantMachine);
  return LRes;
}

class PostesConnectes : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FXi = Creer<TXiIPPosteConnecte>();
    FGarde = FXi;
    for (const TypeIPPosteConnecte& P : {
           Poste({10, 0, 0, 9}, "B", true, 1, 300),
           Poste({10, 0, 0, 9}, "A", false, 3, 100),
           Poste({10, 0, 0, 2}, "", true, 3, 200),
           Poste(std::vector<uint8_t>(15, 0) + 1, "", false, 0, 100),
           Poste({10, 0, 0, 7}, "", false, 2, 50),
         })
      ASSERT_NE(FXi->AjouterArticle(P), 0u);
  }
  TXiIPPosteConnecte* FXi = nullptr;
  IPtr<IInterface> FGarde;
};

}  // namespace

TEST_F(PostesConnectes, QuatreOrdres)
{
  // By address: length first (IPv4 before IPv6), then bytes, then machine identifier.
  EXPECT_EQ(Ordre(FXi, 2), (std::vector<std::string>{"4:2:", "4:7:", "4:9:A", "4:9:B", "16:1:"}));
  EXPECT_EQ(Ordre(FXi, 1), (std::vector<std::string>{"4:7:", "4:9:A", "16:1:", "4:2:", "4:9:B"}));
  // Non-blacklisted first, each group by address.
  EXPECT_EQ(Ordre(FXi, 3), (std::vector<std::string>{"4:7:", "4:9:A", "16:1:", "4:2:", "4:9:B"}));
  EXPECT_EQ(Ordre(FXi, 4), (std::vector<std::string>{"16:1:", "4:9:B", "4:7:", "4:2:", "4:9:A"}));
  for (uint8_t LSelecteur : {0, 5, 255})
    EXPECT_EQ(FXi->GetIndexSelonTri(LSelecteur), nullptr) << int(LSelecteur);
}

TEST_F(PostesConnectes, AdresseEtIdentifiantUniques)
{
  EXPECT_EQ(FXi->AjouterArticle(Poste({10, 0, 0, 9}, "A", true, 9, 9)), 0u);
  EXPECT_EQ(FXi->DernierEtat(), cEtatXiAjoutRefuse);
  EXPECT_NE(FXi->AjouterArticle(Poste({10, 0, 0, 9}, "a", true, 9, 9)), 0u);  // identifiers keep their case
  EXPECT_NE(FXi->IndexParAdresse()->NumeroCorrespondant(Poste({10, 0, 0, 9}, "B", false, 0, 0), 0), 0u);
  EXPECT_EQ(FXi->IndexParAdresse()->NombreCorrespondants(Poste({10, 0, 0, 9}, "", false, 0, 0), 1), 3);
  // A deep copy owns its bytes.
  TypeIPPosteConnecte LOriginal = Poste({1, 2, 3, 4}, "M", false, 0, 0);
  TypeIPPosteConnecte LCopie = LOriginal.Copie();
  LOriginal.IP[0] = 9;
  EXPECT_EQ(LCopie.IP[0], 1);
}

TEST(UtilisateursConnectes, Colonnes)
{
  EXPECT_EQ(ColonneUtilisateurConnecteDeNom("TCUC_Base"), TCUC_Base);
  EXPECT_EQ(ColonneUtilisateurConnecteDeNom("TCUC_Rien"), TCUC_Poste);
  EXPECT_EQ(ColonneUtilisateurConnecteDeNom(""), TCUC_Poste);
  EXPECT_EQ(NomColonneUtilisateurConnecte(TCUC_Appli), "TCUC_Appli");
  struct
  {
    TypeColonneUtilisateurConnecte C;
    const char* Titre;
    const char* Bulle;
    int32_t Largeur;
  } LCas[] = {
    {TCUC_Poste, "Poste", "Poste", 130},
    {TCUC_NomUtil, "Utilisateur", "Utilisateur", 150},
    {TCUC_Base, "Base", "Base", 170},
    {TCUC_Mode, "Mode", "Mode", 70},
    {TCUC_EtatCnx, "État", "État", 150},
    {TCUC_DureeCnx, "Durée", "Durée", 55},
    {TCUC_Appli, "Appli.", "Application connectée", 85},
    {static_cast<TypeColonneUtilisateurConnecte>(7), "", "", 80},
  };
  for (auto& L : LCas) {
    EXPECT_EQ(TitreColonneUtilisateurConnecte(L.C), L.Titre) << int(L.C);
    EXPECT_EQ(BulleColonneUtilisateurConnecte(L.C), L.Bulle) << int(L.C);
    EXPECT_EQ(LargeurColonneUtilisateurConnecte(L.C), L.Largeur) << int(L.C);
  }
}
