#include "AdminServeur/Application/ApplicationsSecondaires.h"

#include <dirent.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>

#include "AdminServeur/Application/MessagesInterProcessus.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
int OuvrirPidfd(pid_t AProcessus) { return static_cast<int>(::syscall(SYS_pidfd_open, AProcessus, 0)); }

bool SignalerPidfd(int APidfd, int ASignal) { return ::syscall(SYS_pidfd_send_signal, APidfd, ASignal, nullptr, 0) == 0; }

std::string LireLien(const std::string& AChemin)
{
  char LTampon[PATH_MAX];
  ssize_t LLus = ::readlink(AChemin.c_str(), LTampon, sizeof(LTampon));
  if (LLus <= 0 || LLus >= static_cast<ssize_t>(sizeof(LTampon)))
    return {};
  return std::string(LTampon, static_cast<size_t>(LLus));
}

// True when the process ended within ADelaiMs.
bool AttendreFin(int APidfd, int ADelaiMs)
{
  int64_t LEcheance = TickMonotoneMs() + ADelaiMs;
  for (;;) {
    int64_t LReste = LEcheance - TickMonotoneMs();
    pollfd LAttente{APidfd, POLLIN, 0};
    int LPret = ::poll(&LAttente, 1, LReste > 0 ? static_cast<int>(LReste) : 0);
    if (LPret > 0)
      return true;
    if (LPret == 0 || errno != EINTR)
      return false;
  }
}
}  // namespace

std::string CheminExecutableProcessus() { return LireLien("/proc/self/exe"); }

int FermerApplicationsSoeurs(const std::string& AChemin, bool AChercherSeulement, int ADelaiMs)
{
  // No privilege is raised: only the user's own processes are looked at, and another user's
  // copy is not this user's to stop.
  int LNombre = 0;
  DIR* LProc = ::opendir("/proc");
  if (LProc == nullptr)
    return 0;
  const pid_t LSoiMeme = ::getpid();
  const uid_t LUtilisateur = ::geteuid();
  while (dirent* LEntree = ::readdir(LProc)) {
    char* LFin = nullptr;
    long LNumero = std::strtol(LEntree->d_name, &LFin, 10);
    if (LFin == LEntree->d_name || *LFin != '\0' || LNumero <= 0 || LNumero == LSoiMeme)
      continue;
    const pid_t LProcessus = static_cast<pid_t>(LNumero);
    const std::string LDossier = std::string("/proc/") + LEntree->d_name;
    struct stat LEtat
    {};
    if (::stat(LDossier.c_str(), &LEtat) != 0 || LEtat.st_uid != LUtilisateur)
      continue;
    // The descriptor holds the process itself: once the name is read and the process still
    // answers, the number has not gone to another one meanwhile.
    int LPidfd = OuvrirPidfd(LProcessus);
    if (LPidfd < 0)
      continue;
    std::string LExecutable = LireLien(LDossier + "/exe");
    if (LExecutable.empty() || LExecutable != AChemin || !SignalerPidfd(LPidfd, 0)) {
      ::close(LPidfd);
      continue;
    }
    ++LNombre;
    if (!AChercherSeulement) {
      // Sent to that copy only, not broadcast: the message name is in lower case, and a copy of a
      // file whose path differs only by case listens to the same name but is not a sibling here.
      EnvoyerMessageInterProcessus(EnregistrerMessageInterProcessus(LExecutable, OIP_ArretDemande), LProcessus, false);
      if (!AttendreFin(LPidfd, ADelaiMs))
        SignalerPidfd(LPidfd, SIGKILL);
    }
    ::close(LPidfd);
  }
  ::closedir(LProc);
  return LNombre;
}

TApplicationFermetureApplicationSoeurs::TApplicationFermetureApplicationSoeurs() : TApplicationVarne(nullptr, nullptr, false) {}

void TApplicationFermetureApplicationSoeurs::Initialiser()
{
  TApplicationVarne::Initialiser();
  FCheminCompletApplication = CheminApplication();
  FChercherSeulement = TLigneDeCommande::ParametrePresent("RechercherUniquement");
}

void TApplicationFermetureApplicationSoeurs::Executer()
{
  int LNombre = FermerApplicationsSoeurs(FCheminCompletApplication, FChercherSeulement, DelaiArretMs());
  DefinirCodeSortieApplication(LNombre > 0 && FChercherSeulement ? cCodeSortieSoeursTrouvees : cCodeSortieSoeursTraitees);
}

void TApplicationFermetureApplicationSoeurs::EchecInitialisation(const TClasse*, const std::string&)
{
  DefinirCodeSortieApplication(cCodeSortieEchecInitialisationSoeurs);
}

void TApplicationFermetureApplicationSoeurs::EchecExecution(const TClasse*, const std::string&)
{
  DefinirCodeSortieApplication(cCodeSortieEchecExecutionSoeurs);
}

void TApplicationFermetureApplicationSoeurs::EchecFinalisation(const TClasse*, const std::string&)
{
  DefinirCodeSortieApplication(cCodeSortieEchecFinalisationSoeurs);
}

bool TApplicationImportCertificat::EstAdministrateur() { return EstAdministrateurLocal(); }

void TApplicationImportCertificat::CreerFenetres()
{
  TApplicationVarneVcl::CreerFenetres();
  if (EstAdministrateur()) {
    IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats("MY", true);
    IPtr<IDialoguesCertificats> LDialogues = GetExtension<IDialoguesCertificats>();
    LDialogues->AssistantImportCertificat(nullptr, ApplicationsSecondaires_RS_TitreImportCertificats.Texte(), LMagasin, true);
  }
  Application->SetShowMainForm(false);
  Application->ProcessMessages();
  Application->Terminate();
}
