#pragma once
// Helpers of the tests that run real communication threads: a private runtime folder for the
// pipe names, idle steps pumped until a condition holds, and a recording subscriber that a
// communication thread may call directly.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Commun/RelanceProgrammeEssai.h"
#include "tests/CommunProduits/Communication/ServiceCommunicationEssai.h"
#include "tests/Commun/AttendreQue.h"

// Pipe names live under their own folder for the test's duration (child processes inherit it).
class TDossierTubesEssai
{
public:
  TDossierTubesEssai()
  {
    char LModele[] = "/tmp/vn-comm-XXXXXX";
    FDossier = mkdtemp(LModele);
    if (const char* LAncien = std::getenv("XDG_RUNTIME_DIR"))
      FAncien = LAncien;
    setenv("XDG_RUNTIME_DIR", FDossier.c_str(), 1);
  }
  ~TDossierTubesEssai()
  {
    if (FAncien.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", FAncien.c_str(), 1);
    std::error_code LErreur;
    std::filesystem::remove_all(FDossier, LErreur);
  }
  const std::string& Dossier() const { return FDossier; }

private:
  std::string FDossier;
  std::string FAncien;
};

// Idle steps until ACondition holds; false after ADelaiMs.
inline bool PomperJusqua(const std::function<bool()>& ACondition, int ADelaiMs = 10000)
{
  return AttendreQue(ACondition, ADelaiMs, [] { TServicesApplication::Invoquer(dsiIdle); });
}

inline bool Contient(const std::vector<std::string>& AEvenements, const std::string& ADebut)
{
  for (const std::string& LEvenement : AEvenements)
    if (LEvenement.rfind(ADebut, 0) == 0)
      return true;
  return false;
}

// The channel of the first "ouverture" event.
inline uint64_t CanalOuvert(const std::vector<std::string>& AEvenements)
{
  for (const std::string& LEvenement : AEvenements)
    if (LEvenement.rfind("ouverture ", 0) == 0)
      return std::stoull(LEvenement.substr(10));
  return CanalCommunicationAucun;
}

// Called from the communication thread itself: every event under a lock.
class TAbonneThreadEssai : public TAbonneCommunicationEssai
{
  VN_CLASSE(TAbonneThreadEssai, TAbonneCommunicationEssai)
public:
  std::mutex Verrou;
  std::vector<std::string> Copie()
  {
    std::lock_guard LVerrou(Verrou);
    return Evenements;
  }
  void TraiterActivation() override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterActivation(); });
  }
  void TraiterDesactivation() override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterDesactivation(); });
  }
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANom) override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterOuvertureCanal(ACanal, ANom); });
  }
  void TraiterFermetureCanal(uint64_t ACanal) override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterFermetureCanal(ACanal); });
  }
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AId) override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterEnvoiDonnees(ACanal, AId); });
  }
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterReceptionDonnees(ACanal, ADonnees); });
  }
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite) override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterErreur(ACanal, AMessage, AGravite); });
  }
  void TraiterTrace(const std::string& ATrace) override
  {
    Sous([&] { TAbonneCommunicationEssai::TraiterTrace(ATrace); });
  }

private:
  void Sous(const std::function<void()>& AAction)
  {
    std::lock_guard LVerrou(Verrou);
    AAction();
  }
};

inline IPtr<IInterface> CommeAbonne(TAbonneCommunicationEssai* AAbonne)
{
  return IPtr<IInterface>(static_cast<IAbonneCommunication*>(AAbonne));
}

// This test program started again to run one test as a peer (its output dropped), with
// AVariable = AValeur in its environment; -1 when it cannot be started.
inline pid_t LancerPairEssai(const std::string& ATest, const char* AVariable, const std::string& AValeur)
{
  std::vector<std::string> LEnvironnement = EnvironnementRelance({std::string(AVariable) + "=" + AValeur});
  std::vector<char*> LEnvp = PourExecEssai(LEnvironnement);
  std::string LProgramme = "/proc/self/exe";
  std::string LFiltre = "--gtest_filter=" + ATest;
  char* LArguments[] = {LProgramme.data(), LFiltre.data(), nullptr};
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, 1, "/dev/null", O_WRONLY, 0);
  pid_t LPair = -1;
  if (posix_spawn(&LPair, LProgramme.c_str(), &LActions, nullptr, LArguments, LEnvp.data()) != 0)
    LPair = -1;
  posix_spawn_file_actions_destroy(&LActions);
  return LPair;
}

// Waits for a file that a peer writes (renamed into place once whole).
inline bool AttendreFichier(const std::string& AChemin, int ADelaiMs = 10000)
{
  struct stat LEtat;
  return AttendreQue([&] { return stat(AChemin.c_str(), &LEtat) == 0; }, ADelaiMs);
}

// A test over both transports (parameter: TCP) whose peer process is killed if still there.
class TTestAvecPair : public ::testing::TestWithParam<bool>
{
protected:
  void TearDown() override
  {
    if (FPair > 0) {
      kill(FPair, SIGKILL);
      waitpid(FPair, nullptr, 0);
    }
  }
  // The peer's exit status, once it has ended by itself.
  int AttendreFinPair()
  {
    int LStatut = 0;
    if (waitpid(FPair, &LStatut, 0) != FPair)
      return -1;
    FPair = -1;
    return WEXITSTATUS(LStatut);
  }
  TDossierTubesEssai FDossier;
  pid_t FPair = -1;
};

inline std::string NomTransport(const ::testing::TestParamInfo<bool>& AInfo) { return AInfo.param ? "Tcp" : "TubeLocal"; }
