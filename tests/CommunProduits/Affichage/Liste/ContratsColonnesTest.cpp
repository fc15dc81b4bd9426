/*
 * Plays a column store and a column factory together to check that a width read back from the
 * store survives the column's entry into the grid. The store keeps pixel widths with the DPI
 * announced by DebutEcriture and rescales them when they are read, so that call comes before the
 * writes. The factory turns a stored name into a column, or refuses it. The test then sets the
 * width and marks it as read before adding the column, because the mark must already be there when
 * the grid takes it.
 */
#include "CommunProduits/Affichage/Liste/I_PersistanceColonnes.h"

#include <gtest/gtest.h>

#include <map>

#include "CommunProduits/Affichage/Liste/I_ExportListe.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "tests/CommunProduits/Affichage/Liste/GrilleEssai.h"

namespace
{
// A screen's store of column layouts: widths kept at the DPI they were written at.
class TPersistanceEssai : public TObjetInterfacable, public IPersistanceColonnes
{
  VN_CLASSE(TPersistanceEssai, TObjetInterfacable, IPersistanceColonnes)
public:
  // One DPI covers the whole store, so a save at another DPI has to write all the widths again.
  // The flags are ignored.
  void DebutEcriture(int32_t APPI, uint8_t AFlags) override { FPPI = APPI; }
  bool ColonneConnue(const std::string& ANom) override { return FLargeurs.count(ANom) > 0; }
  bool LireLargeur(const std::string& ANom, int32_t& ALargeur, int32_t APPI) override
  {
    auto it = FLargeurs.find(ANom);
    if (it == FLargeurs.end())
      return false;
    // The product comes before the division: 80 * 144 / 96 gives 120, whereas 144 / 96 in integers
    // is 1 and would leave 80.
    ALargeur = it->second * APPI / FPPI;
    return true;
  }
  // Widths in pixels are all this store keeps. The other reads answer false and the other writes
  // do nothing.
  bool LireLargeurMM(const std::string& ANom, int32_t& ALargeurMM) override { return false; }
  bool LireAutorisee(const std::string& ANom, bool& AAutorisee) override { return false; }
  bool LireEditable(const std::string& ANom, bool& AEditable) override { return false; }
  bool LireRang(const std::string& ANom, int32_t& ARang) override { return false; }
  bool LireVisible(const std::string& ANom, bool& AVisible) override { return false; }
  bool LireTri(const std::string& ANom, int32_t& ANumeroTri, bool& AAvecSens, int8_t& ASens) override { return false; }
  bool LireNombreColonnesFigees(int32_t& ANombre) override { return false; }
  bool LireNiveaux(int32_t& ANombreNiveaux, int32_t& ANiveauCourant) override { return false; }
  void EcrireRang(const std::string& ANom, int32_t ARang) override {}
  void EcrireLargeur(const std::string& ANom, int32_t ALargeur) override { FLargeurs[ANom] = ALargeur; }
  void EcrireLargeurMM(const std::string& ANom, int32_t ALargeurMM) override {}
  void EcrireVisible(const std::string& ANom, bool AVisible) override {}
  void EcrireAutorisee(const std::string& ANom, bool AAutorisee) override {}
  void EcrireEditable(const std::string& ANom, bool AEditable) override {}
  void EcrireNombreColonnesFigees(int32_t ANombre) override {}
  void EcrireNiveaux(int32_t ANombreNiveaux, int32_t ANiveauCourant) override {}
  void EcrireTri(const std::string& ANom, bool ATrouve, int32_t ANumeroTri, bool AAvecSens, int8_t ASens) override {}

private:
  // The initial 96 keeps the divisor of LireLargeur away from zero when a width is written without
  // DebutEcriture.
  int32_t FPPI = 96;
  std::map<std::string, int32_t> FLargeurs;
};

// Columns made from the names a layout holds.
class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurInfoColonne
{
  VN_CLASSE(TInstanciateurEssai, TObjetInterfacable, IInstanciateurInfoColonne)
public:
  // Accepts the names that start with "Note" and returns null for the others, so the caller has to
  // test the result.
  TAbstractInfoColonne* CreerInfoColonne(const std::string& ANom, const IPtr<IInterface>& ASource, TVarneListe* AListe) override
  {
    return ANom.rfind("Note", 0) == 0 ? Creer<TColonneEssai>(ANom) : nullptr;
  }
};

TEST(ContratsListe, UneLargeurLueNeSeRecalculePlus)
{
  IPtr<IPersistanceColonnes> LStore(Creer<TPersistanceEssai>());
  LStore->DebutEcriture(96, 0xE7);
  LStore->EcrireLargeur("Note1", 80);

  IPtr<IInstanciateurInfoColonne> LInstanciateur(Creer<TInstanciateurEssai>());
  auto LGrille = CreerPossede<TGrilleEssai>();
  EXPECT_EQ(LInstanciateur->CreerInfoColonne("Nom", nullptr, LGrille.get()), nullptr);
  TAbstractInfoColonne* LColonne = LInstanciateur->CreerInfoColonne("Note1", nullptr, LGrille.get());
  ASSERT_NE(LColonne, nullptr);
  int32_t LLargeur = 0;
  ASSERT_TRUE(LStore->LireLargeur(LColonne->Nom, LLargeur, 144));
  LColonne->Largeur = LLargeur;
  // Set before the column joins the grid; the 120 expected afterwards shows that joining did not
  // recompute the width.
  LColonne->SetLargeurLuePersistance();
  LGrille->AjouterColonneEssai(LColonne);
  EXPECT_EQ(LColonne->Largeur, 120);
  EXPECT_FALSE(LStore->LireLargeur("Absente", LLargeur, 96));
}
}  // namespace
