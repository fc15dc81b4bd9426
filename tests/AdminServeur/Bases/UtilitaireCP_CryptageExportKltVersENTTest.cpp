// The catalogue of export partners: display names without regard to case but for "Aucun", the
// choice lists built from lists of codes, and the fixed lists by country and product.
#include "AdminServeur/Bases/UtilitaireCP_CryptageExportKltVersENT.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> Noms(const TypeTabInfosPartenaireENT& AListe)
{
  std::vector<std::string> L;
  for (const TypeInfosPartenaireENT& E : AListe)
    L.push_back(E.StrNomAffiche);
  return L;
}
}  // namespace

TEST(CatalogueExportTest, LesNomsAffichesIgnorentLaCasseSaufPourAucun)
{
  const std::pair<const char*, const char*> LCas[] = {
    {"KOSMOS", "Skolengo"},
    {"kosmos", "Skolengo"},
    {"Aucun", "Aucun"},
    {"aucun", ""},
    {"AUCUN", ""},
    {"ENEJ", "ENEJ Vienne"},
    {"enej-generique", "ENEJ"},
    {"LaclasseCom", "LaclasseCom"},
    {"Ymag", "YPAREO"},
    {"eCollegeYvelines", "eCollège Yvelines"},
    {"INCONNU", ""},
    {"", ""},
  };
  for (const auto& [LCode, LNom] : LCas)
    EXPECT_EQ(LNom, TCleCryptageExport::GetStringAffichagePartenaire(LCode)) << LCode;
  EXPECT_FALSE(TCleCryptageExport::GetActivablePartenaire("Aucun"));
  EXPECT_TRUE(TCleCryptageExport::GetActivablePartenaire("aucun"));
  EXPECT_TRUE(TCleCryptageExport::GetActivablePartenaire("INCONNU"));
  EXPECT_EQ(MET_XMLV2, TCleCryptageExport::GetModeExportPourENT("KOSMOS"));
}

TEST(CatalogueExportTest, LaListeDeChoixCommenceParUnSeulAucun)
{
  const TypeTabInfosPartenaireENT LVide = TCleCryptageExport::GetInfosAffichablePartenairesENT({});
  ASSERT_EQ(1u, LVide.size());
  EXPECT_EQ((TypeInfosPartenaireENT{"Aucun", "Aucun", false}), LVide[0]);
  const TypeTabInfosPartenaireENT L =
    TCleCryptageExport::GetInfosAffichablePartenairesENT({"kosmos", "Aucun", "aucun", "INCONNU", "Aucun"});
  ASSERT_EQ(2u, L.size());
  EXPECT_EQ((TypeInfosPartenaireENT{"Aucun", "Aucun", false}), L[0]);
  EXPECT_EQ((TypeInfosPartenaireENT{"kosmos", "Skolengo", true}), L[1]);
}

TEST(CatalogueExportTest, LaListeFrancaiseSuitLOrdreDesUnitesDeCode)
{
  EXPECT_EQ((std::vector<std::string>{"Aucun", "ENEJ", "ENEJ Vienne", "ENT HdS", "ENT LéA", "ENT02", "LaclasseCom", "NEO-Open ENT",
                                      "Skolengo", "e-lyco", "eCollège Yvelines", "itslearning", "oZe Polynésie"}),
            Noms(TCleCryptageExport::GetInfosAffichablePartenairesENT(SoclesENTProposes(FRANCE))));
  EXPECT_EQ((std::vector<std::string>{"KOSMOS"}), SoclesENTProposes(BELGIQUE));
  EXPECT_TRUE(SoclesENTProposes(ITALIE).empty());
  EXPECT_EQ(5u, PartenairesDuProduit(PVN_KLT).size());
  EXPECT_EQ(16u, PartenairesDuProduit(PVN_BREVANE).size());
  // Every partner of either product has a name.
  for (TypeProduitVarneth P : {PVN_KLT, PVN_BREVANE})
    for (const std::string& c : PartenairesDuProduit(P))
      EXPECT_FALSE(TCleCryptageExport::GetStringAffichagePartenaire(c).empty()) << c;
}
