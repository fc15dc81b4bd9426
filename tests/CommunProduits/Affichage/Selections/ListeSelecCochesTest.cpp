// The selection list's choice: check states shown and changed by clicks, ranges and the title's
// check box, lines linked or exclusive, the selected rows of a plain list, and validation.
#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Selections/ContenuSelecEssai.h"

namespace
{
class ListeSelecCochesTest : public ListeSelecContenuEssai
{};

TEST_F(ListeSelecCochesTest, UneLigneCocheeAuDepartEstCocheeSansEntrerDansLesCoches)
{
  FContenu.Initiaux = {{2, cEtatCoche}};
  TListeSelec* L = Liste({cSelecAvecCheck});
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2}));
  EXPECT_EQ(L->GetEnsembleCoches().Count(), 0);
}
}  // namespace
