#include <gtest/gtest.h>

#include "CommunProduits/Communication/SignalementServeursLocaux.h"

TEST(SignalementServeursLocaux, LaVersionDuNomACompteTroisNumeros)
{
  struct
  {
    TypeVersion Version;
    const char* Nom;
  } LCas[] = {
    {TypeVersion::Create({12, 4}), R"(\\.\pipe\Varneth\AdminServeur\CON\FR\12.4.0)"},
    {TypeVersion::Create({12, 4, 3}), R"(\\.\pipe\Varneth\AdminServeur\CON\FR\12.4.3)"},
    {TypeVersion::Create({12, 4, 3, 987}), R"(\\.\pipe\Varneth\AdminServeur\CON\FR\12.4.3)"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(NomTubeSignalementServeurs("AdminServeur", "CON", "FR", C.Version), C.Nom);
}
