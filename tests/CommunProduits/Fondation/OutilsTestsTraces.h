#pragma once
// Fixtures shared by the tests of traces and journals: a folder of its own per test, a clock
// set by the test, files read back whole.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/VnFile.h"

class TDossierTraces : public testing::Test
{
protected:
  void SetUp() override
  {
    FDossier =
      testing::TempDir() + "traces_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    (void)SupprimerDossier(FDossier, true);
    ASSERT_TRUE(CreerDossierSiAbsent(FDossier));
  }
  void TearDown() override
  {
    InstallerHorlogeTraces(nullptr);
    (void)SupprimerDossier(FDossier, true);
  }

  static std::string Lire(const std::string& AChemin)
  {
    std::ifstream LFichier(AChemin, std::ios::binary);
    std::stringstream LTexte;
    LTexte << LFichier.rdbuf();
    return LTexte.str();
  }
  static bool Existe(const std::string& AChemin)
  {
    struct stat LInfo
    {};
    return ::stat(AChemin.c_str(), &LInfo) == 0;
  }
  static void Ecrire(const std::string& AChemin, size_t ATaille) { std::ofstream(AChemin, std::ios::binary) << std::string(ATaille, 'x'); }

  // The clock of the traces, at a given UTC instant (milliseconds since 1601).
  static inline std::atomic<int64_t> GInstant{0};
  static int64_t Horloge() { return GInstant.load(); }
  static void Regler(int64_t AUtcMs)
  {
    GInstant = AUtcMs;
    InstallerHorlogeTraces(&Horloge);
  }
  // 2026-12-18 10:20:30.456 UTC.
  static constexpr int64_t CInstant = 13442062830456;
  static constexpr int64_t CJour = 86400000;

  // The lines of a text ended by CR LF (the last one included).
  static std::vector<std::string> Lignes(const std::string& ATexte)
  {
    std::vector<std::string> LLignes;
    size_t LDebut = 0;
    for (size_t LFin; (LFin = ATexte.find("\r\n", LDebut)) != std::string::npos; LDebut = LFin + 2)
      LLignes.push_back(ATexte.substr(LDebut, LFin - LDebut));
    return LLignes;
  }

  std::string FDossier;
};

// The time zone of the machine for one test, put back afterwards.
class TFuseauHoraire
{
public:
  explicit TFuseauHoraire(const char* AZone)
  {
    const char* LAncien = std::getenv("TZ");
    FAvait = LAncien != nullptr;
    if (FAvait)
      FAncien = LAncien;
    ::setenv("TZ", AZone, 1);
    ::tzset();
  }
  ~TFuseauHoraire()
  {
    if (FAvait)
      ::setenv("TZ", FAncien.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

private:
  bool FAvait = false;
  std::string FAncien;
};
