/*
 * Checks the streams: reading, writing and seeking in memory, the atomic replacement of a file,
 * and the errors raised on opening. The file tests work in a folder named after the process and
 * the running test, so that parallel runs do not meet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Plateforme/Systeme/Flux.h"

namespace
{
class FluxFichier : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FDossier = std::filesystem::temp_directory_path() /
      ("vn_flux_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }
  std::string Chemin(const char* ANom) const { return (FDossier / ANom).string(); }
  // Counts the direct entries of the folder, so a leftover temporary would show as 2 beside the
  // target.
  size_t NombreFichiers() const { return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(FDossier), {})); }
  std::filesystem::path FDossier;
};
}  // namespace

TEST(Flux, MemoireLectureEcriturePosition)
{
  TMemoryStream LFlux;
  LFlux.WriteBuffer("abcdef", 6);
  EXPECT_EQ(LFlux.GetSize(), 6);
  LFlux.SetPosition(2);
  char LTampon[8] = {};
  // Read gives what is left, 6 - 2 = 4 bytes, and then 0 at the end, where ReadBuffer throws
  // because it needs the full count.
  EXPECT_EQ(LFlux.Read(LTampon, 8), 4);
  EXPECT_STREQ(LTampon, "cdef");
  EXPECT_EQ(LFlux.Read(LTampon, 8), 0);
  EXPECT_THROW(LFlux.ReadBuffer(LTampon, 1), EReadError);
  LFlux.Seek(-1, soEnd);
  // The position is 5, so X replaces f and Y lengthens the stream to 7 bytes.
  LFlux.WriteBuffer("XY", 2);
  EXPECT_EQ(std::string(LFlux.Octets().begin(), LFlux.Octets().end()), "abcdeXY");
  TBytesStream LCopie;
  // A count of 0 copies the whole source from its start, although its position stands at the end.
  EXPECT_EQ(LCopie.CopyFrom(LFlux, 0), 7);
  EXPECT_EQ(LCopie.Bytes(), LFlux.Octets());
}

TEST_F(FluxFichier, EcritureAtomiqueValideeOuAbandonnee)
{
  std::string LCible = Chemin("Parametres.xcfg");
  EcrireFichierAtomique(LCible, "ancien", 6);
  {
    TFluxFichierAtomique LFlux(LCible);
    LFlux.WriteBuffer("nouveau contenu", 15);
    // abandoned: no Valider
  }
  auto LOctets = LireFichier(LCible);
  EXPECT_EQ(std::string(LOctets.begin(), LOctets.end()), "ancien");
  EXPECT_EQ(NombreFichiers(), 1u);  // no temporary left behind
  {
    TFluxFichierAtomique LFlux(LCible);
    LFlux.WriteBuffer("nouveau", 7);
    LFlux.Valider();
  }
  LOctets = LireFichier(LCible);
  EXPECT_EQ(std::string(LOctets.begin(), LOctets.end()), "nouveau");
  EXPECT_EQ(NombreFichiers(), 1u);
}

TEST_F(FluxFichier, ErreursDOuvertureEnFrancais)
{
  try {
    TFileStream LFlux(Chemin("absent"), fmOpenRead);
    FAIL();
  } catch (const EFOpenError& E) {
    EXPECT_NE(E.Message.find("Impossible d'ouvrir le fichier"), std::string::npos);
    EXPECT_NE(E.Message.find("absent"), std::string::npos);
  }
  EXPECT_THROW(EcrireFichierAtomique(Chemin("pas/de/dossier"), "x", 1), EFCreateError);
}
