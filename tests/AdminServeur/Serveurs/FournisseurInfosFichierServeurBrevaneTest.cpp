/*
 * Checks what the file information provider of this server answers: its extension, its file
 * filters with and without the flag, and the two sets of annex files compared as bit masks.
 */
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The set as the servers read it: bit n for value n.
uint32_t ValeurEnsemble(const TypeFichiersAnnexesArchives& AEnsemble)
{
  // Starting at zero matters when the set stores fewer than four bytes: the bytes not copied then
  // count as empty.
  uint32_t LValeur = 0;
  std::memcpy(&LValeur, AEnsemble.Octets(), std::min<size_t>(sizeof(LValeur), TypeFichiersAnnexesArchives::TailleStockage));
  return LValeur;
}
}  // namespace

TEST(FournisseurInfosFichierServeurBrevane, ExtensionsFiltresEtFichiersAnnexes)
{
  IPtr<IFournisseurInfosFichier> LFournisseur(Creer<TFournisseurInfosFichierServeurBrevane>());
  EXPECT_EQ(LFournisseur->GetExtension(), ".bvn");

  TypeDefinitionsFiltre LFiltres = LFournisseur->GetDefinitionsFiltre(false);
  EXPECT_FALSE(LFiltres.FAvecFiltreTous);
  ASSERT_EQ(LFiltres.NombreFiltres(), 4);
  const char* LExtensions[] = {".bvn", ".bak", ".sauv", ".arch"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(LFiltres.Get(i).Titre, "Bases");
    EXPECT_EQ(LFiltres.Get(i).Extension, LExtensions[i]);
    EXPECT_EQ(LFiltres.Get(i).TitreRegroupement, "");
  }
  EXPECT_EQ(LFournisseur->GetDefinitionsFiltre(true).NombreFiltres(), 0);

  // 32921 is 32768 + 128 + 16 + 8 + 1, so the set holds the values 15, 7, 4, 3 and 0.
  EXPECT_EQ(ValeurEnsemble(LFournisseur->GetFichiersAnnexesArchives()), 32921u);
  // 70752 is 65536 + 4096 + 1024 + 64 + 32: values 16, 12, 10, 6 and 5, none shared with the set
  // above.
  EXPECT_EQ(ValeurEnsemble(LFournisseur->GetFichiersAnnexesArchivesLocales()), 70752u);
}
