/*
 * Provides named pipes on Unix sockets: a pipe name is turned into a socket path, and the server's
 * instances for that path share one listener. An instance waits in the listener's queue until an
 * accepted client gives it a descriptor, after which the completion layer reads and writes it as
 * any channel. A client connects to the same path and gets a handle at once. One name, that of the
 * update service, takes its path from settings and is accepted only if the expected account serves
 * it. Listeners, instances and the path table change under VerrouES.
 */
#include "Plateforme/Reseau/TubesNommes.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "Plateforme/Reseau/AdresseUnix.h"
#include "Plateforme/Reseau/ObjetsES.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"

// Shared by the instances through their Ecouteur pointer and destroyed with the last of them. The
// listener's object in the handle table points back to it without owning it, which avoids a cycle.
struct TEcouteurTube
{
  std::string Chemin;
  int FdVerrou = -1;
  uint64_t HandleEcouteur = CHandleInvalide;
  int Fd = -1;  // owned by the listener's object
  bool ModeMessage = false;
  uint32_t NbInstances = 0;
  uint32_t NbInstancesMax = CTubeInstancesIllimitees;
  // Handles rather than pointers: an instance closed while waiting is simply not found when its
  // turn comes.
  std::deque<uint64_t> Attentes;  // instances waiting for a client, in order
  std::vector<std::weak_ptr<TPortES>> Ports;  // the epolls the listening socket is in

  ~TEcouteurTube()
  {
    // Forgetting the object closes the listening socket and removes the raw pointer to this
    // structure before it dangles.
    if (HandleEcouteur != CHandleInvalide)
      OublierObjetES(HandleEcouteur);
    // The name goes before the lock: a process that takes the lock next finds no socket of ours.
    unlink(Chemin.c_str());
    // Closing the descriptor releases the flock, so another process can then serve the name.
    if (FdVerrou >= 0)
      close(FdVerrou);
  }
};

namespace
{

// The pipes this process serves, by socket path.
std::map<std::string, std::weak_ptr<TEcouteurTube>>& Ecouteurs()
{
  static std::map<std::string, std::weak_ptr<TEcouteurTube>> GEcouteurs;
  return GEcouteurs;
}

// Below the private root, a folder of ours that nobody else may write to will do.
bool AssurerSousDossier(const std::string& AChemin)
{
  // An existing folder is accepted by mkdir's EEXIST, then judged below. lstat does not follow a
  // symbolic link, so a link in place of the folder fails S_ISDIR. Mode 0755 passes, as 0755 & 022
  // is 0, while 0775 leaves 020 and is refused.
  if (mkdir(AChemin.c_str(), 0700) != 0 && errno != EEXIST)
    return false;
  struct stat LEtat;
  return lstat(AChemin.c_str(), &LEtat) == 0 && S_ISDIR(LEtat.st_mode) && LEtat.st_uid == geteuid() && (LEtat.st_mode & 022) == 0;
}

// Every folder of the path but the last part, created private when absent.
bool AssurerDossiersParents(const std::string& AChemin)
{
  const std::string LRacine = DossierTubesNommes();
  // The search starts after the root's own slash: with root /r and path /r/a/b/c it checks /r/a,
  // then /r/a/b, and leaves c, the socket itself.
  for (size_t LPosition = AChemin.find('/', LRacine.size() + 1); LPosition != std::string::npos;
       LPosition = AChemin.find('/', LPosition + 1))
    if (!AssurerSousDossier(AChemin.substr(0, LPosition)))
      return false;
  return true;
}

uint32_t CodeFichier(int AErrno) { return CodeWindowsDeErrno(AErrno, false); }

// Compares without regard to case, since this name must be recognised however the caller writes
// it. The sizes are compared first because std::equal reads as many characters from ANom as the
// constant has.
bool EstTubeServiceMiseAJour(const std::string& ANom)
{
  const std::string_view LNom = NomTubeServiceMiseAJour;
  return ANom.size() == LNom.size() && std::equal(LNom.begin(), LNom.end(), ANom.begin(), [](char A, char B) {
           return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B));
         });
}

// A missing key or value gives an empty string, for which the callers substitute their default.
std::string ParametreServiceMiseAJour(const char* ANom)
{
  TClefRegistre LClef;
  std::string LValeur;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, false, LClef) != ERROR_SUCCESS ||
      LClef.LireChaine(ANom, LValeur) != ERROR_SUCCESS)
    return {};
  return LValeur;
}

// The environment variable wins over the registry value, and that over the built-in path; a
// variable set to nothing counts as unset.
std::string CheminTubeServiceMiseAJour()
{
  if (const char* LChemin = std::getenv(VariableTubeServiceMiseAJour); LChemin && *LChemin)
    return LChemin;
  const std::string LChemin = ParametreServiceMiseAJour("CheminTube");
  return LChemin.empty() ? CheminTubeServiceMiseAJourParDefaut : LChemin;
}

// One reason per thread, cleared at the start of each OuvrirTube, so that threads opening pipes
// together do not read each other's.
std::string& RaisonRefus()
{
  thread_local std::string GRaison;
  return GRaison;
}

// The service's folder, made when absent (it serves every user of the machine): ours, and
// nobody else may put a socket of his there.
bool AssurerDossierTubeMachine(const std::string& AChemin)
{
  // 0755 lets other accounts cross the folder to reach the socket without being able to put
  // anything in it.
  const std::string LDossier = std::filesystem::path(AChemin).parent_path().string();
  if (CreerDossiers(LDossier, 0755) != 0)
    return false;
  struct stat LEtat;
  return lstat(LDossier.c_str(), &LEtat) == 0 && S_ISDIR(LEtat.st_mode) && LEtat.st_uid == geteuid() && (LEtat.st_mode & 022) == 0;
}

// Checked on the connected socket itself: a name checked before connecting could have changed
// hands in between.
bool ServeurDuCompteServiceMiseAJour(int AFd, const std::string& AChemin)
{
  uid_t LCompte;
  if (!UidCompteServiceMiseAJour(LCompte)) {
    RaisonRefus() = "le compte du service de mise à jour « " + ParametreServiceMiseAJour("Compte") + " » est inconnu";
    return false;
  }
  ucred LPair{};
  socklen_t LTaille = sizeof(LPair);
  // SO_PEERCRED is filled in by the kernel for this very connection, so the other process cannot
  // claim another uid.
  if (getsockopt(AFd, SOL_SOCKET, SO_PEERCRED, &LPair, &LTaille) != 0 || LPair.uid != LCompte) {
    RaisonRefus() = "le processus à l'autre bout de " + AChemin + " (uid " + std::to_string(LPair.uid) +
      ") n'est pas celui du compte du service de mise à jour (uid " + std::to_string(LCompte) + ")";
    return false;
  }
  const std::string LDossier = std::filesystem::path(AChemin).parent_path().string();
  struct stat LEtat;
  // The folder must also belong to that account and be closed to others' writing, or somebody else
  // could replace the socket in it.
  if (lstat(LDossier.c_str(), &LEtat) != 0 || !S_ISDIR(LEtat.st_mode) || LEtat.st_uid != LCompte || (LEtat.st_mode & 022) != 0) {
    RaisonRefus() = "le dossier " + LDossier + " n'appartient pas au compte du service de mise à jour ou d'autres comptes peuvent y écrire";
    return false;
  }
  return true;
}

// Returns null with ACode set on failure. The steps depend on each other: the folder is checked,
// then the lock on the name is taken, and only its holder may remove an old socket and bind a new
// one.
std::shared_ptr<TEcouteurTube> CreerEcouteur(const std::string& AChemin, bool AMachine, bool AModeMessage, uint32_t AModeFichier,
                                             uint32_t& ACode)
{
  sockaddr_un LAdresse;
  if (!AdresseUnix(AChemin, LAdresse)) {
    ACode = CErreurNomTropLong;
    return nullptr;
  }
  if (!(AMachine ? AssurerDossierTubeMachine(AChemin) : AssurerDossiersParents(AChemin))) {
    ACode = CErreurAccesRefuse;
    return nullptr;
  }
  auto LEcouteur = std::make_shared<TEcouteurTube>();
  const std::string LCheminVerrou = AChemin + ".verrou";
  // The lock file stays on disk after use: deleting it would let two processes each lock a
  // different file under the same name.
  LEcouteur->FdVerrou = open(LCheminVerrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (LEcouteur->FdVerrou < 0) {
    ACode = CodeFichier(errno);
    return nullptr;
  }
  // The kernel drops this lock when its holder ends, even in a crash, so holding it proves that no
  // live process serves the name. LOCK_NB answers at once instead of waiting for the other server.
  if (flock(LEcouteur->FdVerrou, LOCK_EX | LOCK_NB) != 0) {
    // Another process serves the name: its instances are not ours to add to.
    close(LEcouteur->FdVerrou);
    LEcouteur->FdVerrou = -1;
    ACode = errno == EWOULDBLOCK ? CErreurAccesRefuse : CodeFichier(errno);
    return nullptr;
  }
  // Whoever held the lock is gone: a socket left there is a leftover.
  unlink(AChemin.c_str());
  // Set only now that the lock is ours: the destructor unlinks this path, and on the earlier
  // returns it would delete the socket of the process that serves it.
  LEcouteur->Chemin = AChemin;
  LEcouteur->ModeMessage = AModeMessage;
  // SOCK_SEQPACKET keeps the boundaries between messages, which the message-mode reads depend on;
  // SOCK_STREAM gives a plain flow of bytes.
  int LFd = socket(AF_UNIX, (AModeMessage ? SOCK_SEQPACKET : SOCK_STREAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (LFd < 0) {
    ACode = CodeFichier(errno);
    return nullptr;
  }
  auto LObjet = std::make_shared<TObjetES>();
  LObjet->Genre = TypeObjetES::Ecouteur;
  LObjet->Fd = LFd;
  LObjet->EcouteurPropre = LEcouteur.get();
  LEcouteur->Fd = LFd;
  // From here the registered object owns the socket; if a later step fails, dropping LEcouteur
  // closes it and removes the path.
  LEcouteur->HandleEcouteur = EnregistrerObjetES(std::move(LObjet));
  // Nobody can connect before listen: the mode is in place by then.
  if (bind(LFd, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0 || chmod(AChemin.c_str(), AModeFichier & 0777) != 0 ||
      listen(LFd, SOMAXCONN) != 0) {
    ACode = CodeFichier(errno);
    return nullptr;
  }
  ACode = CErreurSucces;
  return LEcouteur;
}

// Registers the listening socket once per port, since several instances may wait on the same one.
// A port that is gone locks to null and matches nothing.
void SurveillerEcouteur(TEcouteurTube& AEcouteur, const std::shared_ptr<TPortES>& APort)
{
  for (const std::weak_ptr<TPortES>& LPort : AEcouteur.Ports)
    if (LPort.lock() == APort)
      return;
  epoll_event LEvenement{};
  // Edge-triggered: one report may stand for several clients, so TraiterEvenementEcouteur accepts
  // in a loop. Adding the socket also reports a client that is already waiting.
  LEvenement.events = EPOLLIN | EPOLLET;
  LEvenement.data.u64 = AEcouteur.HandleEcouteur;
  if (epoll_ctl(APort->Epoll, EPOLL_CTL_ADD, AEcouteur.Fd, &LEvenement) == 0)
    AEcouteur.Ports.push_back(APort);
}

// The instance takes the connection; its channel joins its port.
void Raccorder(TObjetES& AInstance, int AFd)
{
  if (AInstance.InstanceReseau)
    DesactiverRegroupementTcp(AFd);
  AInstance.Fd = AFd;
  // If the instance has no port yet, this does nothing and AttacherAuPort registers the descriptor
  // later.
  SurveillerDescripteur(AInstance);
}

}  // namespace

bool UidCompteServiceMiseAJour(uid_t& AUid)
{
  std::string LCompte = ParametreServiceMiseAJour("Compte");
  if (LCompte.empty())
    LCompte = CompteServiceMiseAJourParDefaut;
  // An account made of digits is taken as the uid itself: "1000" gives 1000. Nine digits at most
  // fit a 32-bit uid without overflow; anything longer is looked up as a name.
  if (std::all_of(LCompte.begin(), LCompte.end(), [](char C) { return C >= '0' && C <= '9'; }) && LCompte.size() <= 9) {
    AUid = static_cast<uid_t>(std::stoul(LCompte));
    return true;
  }
  passwd LEntree;
  passwd* LTrouvee = nullptr;
  std::vector<char> LTampon(16384);
  // An unknown account is not an error for getpwnam_r: it returns 0 and leaves the result pointer
  // null.
  if (getpwnam_r(LCompte.c_str(), &LEntree, LTampon.data(), LTampon.size(), &LTrouvee) != 0 || !LTrouvee)
    return false;
  AUid = LTrouvee->pw_uid;
  return true;
}

const std::string& RaisonRefusServeurTube() { return RaisonRefus(); }

std::string DossierTubesNommes()
{
  try {
    return DossierExecutionUtilisateur();
  } catch (const Exception&) {
    // A runtime folder that is not private holds no pipe: the callers answer "access denied".
    return {};
  }
}

uint32_t CheminTubeNomme(const std::string& ANom, std::string& AChemin)
{
  static constexpr std::string_view CPrefixe = "\\\\.\\pipe\\";
  // The prefix is matched whatever its case, and at least one character must follow it.
  // \\.\PIPE\a\b becomes a/b under the private folder.
  if (ANom.size() <= CPrefixe.size() || !std::equal(CPrefixe.begin(), CPrefixe.end(), ANom.begin(), [](char A, char B) {
        return A == std::tolower(static_cast<unsigned char>(B));
      }))
    return CErreurNomIncorrect;
  if (EstTubeServiceMiseAJour(ANom)) {
    AChemin = CheminTubeServiceMiseAJour();
    if (AChemin.front() != '/')
      return CErreurNomIncorrect;
    // sun_path must also hold the closing zero, so a path as long as the array is already too
    // long.
    return AChemin.size() >= sizeof(sockaddr_un{}.sun_path) ? CErreurNomTropLong : CErreurSucces;
  }
  std::string LRelatif;
  size_t LDebut = CPrefixe.size();
  for (;;) {
    size_t LFin = ANom.find('\\', LDebut);
    std::string LPartie = ANom.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut);
    // An empty part, "." or ".." would change or leave the folder, a slash would add levels that
    // the name does not show, and a zero byte would cut the path short in the system calls.
    if (LPartie.empty() || LPartie == "." || LPartie == ".." || LPartie.find('/') != std::string::npos ||
        LPartie.find('\0') != std::string::npos)
      return CErreurNomIncorrect;
    LRelatif += (LRelatif.empty() ? "" : "/") + LPartie;
    if (LFin == std::string::npos)
      break;
    LDebut = LFin + 1;
  }
  std::string LRacine = DossierTubesNommes();
  if (LRacine.empty())
    return CErreurAccesRefuse;
  AChemin = LRacine + "/" + LRelatif;
  if (AChemin.size() >= sizeof(sockaddr_un{}.sun_path))
    return CErreurNomTropLong;
  return CErreurSucces;
}

uint64_t CreerInstanceTube(const std::string& ANom, uint32_t AModeOuverture, uint32_t AModeTube, uint32_t ANbInstancesMax,
                           uint32_t AModeFichier, uint32_t& ACode)
{
  std::string LChemin;
  ACode = CheminTubeNomme(ANom, LChemin);
  if (ACode != CErreurSucces)
    return CHandleInvalide;
  if (ANbInstancesMax == 0 || ANbInstancesMax > CTubeInstancesIllimitees) {
    ACode = CErreurParametreIncorrect;
    return CHandleInvalide;
  }
  const bool LModeMessage = (AModeTube & CTubeTypeMessage) != 0;
  std::lock_guard LVerrou(VerrouES());
  // The indexing creates an empty entry for a new path, whose lock() gives null like that of an
  // expired listener.
  std::shared_ptr<TEcouteurTube> LEcouteur = Ecouteurs()[LChemin].lock();
  if (LEcouteur) {
    // The caller insisted on being first, or asks for another kind of socket than the one that is
    // listening.
    if ((AModeOuverture & CTubePremiereInstance) || LEcouteur->ModeMessage != LModeMessage) {
      ACode = CErreurAccesRefuse;
      return CHandleInvalide;
    }
    // With a maximum of 2, the third instance is refused until one of the two is closed.
    if (LEcouteur->NbInstancesMax != CTubeInstancesIllimitees && LEcouteur->NbInstances >= LEcouteur->NbInstancesMax) {
      ACode = CErreurTubeOccupe;
      return CHandleInvalide;
    }
  } else {
    LEcouteur = CreerEcouteur(LChemin, EstTubeServiceMiseAJour(ANom), LModeMessage, AModeFichier, ACode);
    if (!LEcouteur)
      return CHandleInvalide;
    // The first instance fixes the limit; for later ones the argument is checked for range and
    // otherwise unused.
    LEcouteur->NbInstancesMax = ANbInstancesMax;
    Ecouteurs()[LChemin] = LEcouteur;
  }
  auto LInstance = std::make_shared<TObjetES>();
  LInstance->Genre = TypeObjetES::InstanceTube;
  LInstance->ModeMessage = LModeMessage;
  LInstance->LectureMessage = (AModeTube & CTubeLectureMessage) != 0;
  // The instance keeps the listener alive. It has no descriptor until a client is accepted for it.
  LInstance->Ecouteur = LEcouteur;
  ++LEcouteur->NbInstances;
  ACode = CErreurSucces;
  return EnregistrerObjetES(std::move(LInstance));
}

// Wraps a socket that is already listening. The registered object takes ownership of AFd, and no
// name or lock file is involved.
std::shared_ptr<TEcouteurTube> CreerEcouteurSurDescripteur(int AFd, uint64_t& AHandleEcouteur)
{
  auto LEcouteur = std::make_shared<TEcouteurTube>();
  auto LObjet = std::make_shared<TObjetES>();
  LObjet->Genre = TypeObjetES::Ecouteur;
  LObjet->Fd = AFd;
  LObjet->EcouteurPropre = LEcouteur.get();
  LEcouteur->Fd = AFd;
  LEcouteur->HandleEcouteur = EnregistrerObjetES(std::move(LObjet));
  AHandleEcouteur = LEcouteur->HandleEcouteur;
  return LEcouteur;
}

// The caller holds VerrouES. The count raised here is lowered by LibererInstanceTube when the
// handle is closed.
uint64_t CreerInstanceSurEcouteur(const std::shared_ptr<TEcouteurTube>& AEcouteur, bool AReseau)
{
  auto LInstance = std::make_shared<TObjetES>();
  LInstance->Genre = TypeObjetES::InstanceTube;
  LInstance->InstanceReseau = AReseau;
  LInstance->Ecouteur = AEcouteur;
  ++AEcouteur->NbInstances;
  return EnregistrerObjetES(std::move(LInstance));
}

void LibererInstanceTube(TObjetES& AInstance)
{
  if (!AInstance.Ecouteur)
    return;
  --AInstance.Ecouteur->NbInstances;
  // Copied first, because dropping the reference may destroy the listener and its path with it.
  std::string LChemin = AInstance.Ecouteur->Chemin;
  AInstance.Ecouteur.reset();
  auto LPosition = Ecouteurs().find(LChemin);
  // The entry goes only if that was the last instance; otherwise the listener still lives and its
  // name must stay findable. A TCP listener is not in the table, so nothing is found for it.
  if (LPosition != Ecouteurs().end() && LPosition->second.expired())
    Ecouteurs().erase(LPosition);
}

// Gives arriving clients to the waiting instances, oldest wait first. Clients for whom nobody
// waits stay in the socket's backlog, where the next ConnecterClientTube takes them directly.
void TraiterEvenementEcouteur(TObjetES& AObjet)
{
  TEcouteurTube* LEcouteur = AObjet.EcouteurPropre;
  if (!LEcouteur)
    return;
  while (!LEcouteur->Attentes.empty()) {
    std::shared_ptr<TObjetES> LInstance = TrouverObjetES(LEcouteur->Attentes.front());
    // AnnulerES empties the instance's queue but leaves its handle here, so a cancelled, connected
    // or closed instance is skipped. One that cancelled and waited again is listed twice: the
    // first entry serves it, the second is dropped.
    if (!LInstance || LInstance->Fd >= 0 || LInstance->Connexions.empty()) {
      LEcouteur->Attentes.pop_front();
      continue;
    }
    int LFd = accept4(LEcouteur->Fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (LFd < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
      return;
    LEcouteur->Attentes.pop_front();
    TOperationES LOperation = LInstance->Connexions.front();
    LInstance->Connexions.pop_front();
    if (LFd < 0) {
      // The failure is reported to this waiter, and the loop goes on with the next one.
      TerminerOperationES(*LInstance, LOperation, CodeFichier(errno), 0);
      continue;
    }
    Raccorder(*LInstance, LFd);
    TerminerOperationES(*LInstance, LOperation, CErreurSucces, 0);
  }
}

uint32_t ConnecterClientTube(uint64_t AInstance, TOverlapped* AOverlapped)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LInstance = TrouverObjetES(AInstance);
  if (!LInstance || LInstance->Genre != TypeObjetES::InstanceTube || !LInstance->Ecouteur)
    return CErreurHandleInvalide;
  if (LInstance->Fd >= 0)
    return CErreurTubeConnecte;
  if (!LInstance->Connexions.empty())
    return CErreurTubeEnEcoute;
  TEcouteurTube& LEcouteur = *LInstance->Ecouteur;
  // Earlier waiters are served first.
  if (LEcouteur.Attentes.empty()) {
    // A client that connected earlier is taken at once. CErreurTubeConnecte then means success
    // without a packet, as on the platform, and the caller must not wait for one.
    int LFd = accept4(LEcouteur.Fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (LFd >= 0) {
      Raccorder(*LInstance, LFd);
      return CErreurTubeConnecte;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
      return CodeFichier(errno);
  }
  // A wait can end only through a packet, so without a port it is refused.
  if (!LInstance->Port)
    return CErreurParametreIncorrect;
  // A client arriving since the failed accept is not lost: it raises an event, and its handling
  // waits for the lock until the instance is in the queue.
  SurveillerEcouteur(LEcouteur, LInstance->Port);
  LInstance->Connexions.push_back({TypeOperationES::AttenteClient, AOverlapped});
  LEcouteur.Attentes.push_back(AInstance);
  return CErreurESEnCours;
}

// The instance keeps its handle, its port and its listener, so ConnecterClientTube can be called
// on it again for another client.
uint32_t DeconnecterTube(uint64_t AInstance)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LInstance = TrouverObjetES(AInstance);
  if (!LInstance || LInstance->Genre != TypeObjetES::InstanceTube)
    return CErreurHandleInvalide;
  AbandonnerOperations(*LInstance);
  FermerDescripteur(*LInstance);
  // The unread end of a message belongs to the old client; kept, it would be the first thing read
  // from the next one.
  LInstance->ResteMessage.clear();
  LInstance->PositionReste = 0;
  return CErreurSucces;
}

uint64_t OuvrirTube(const std::string& ANom, uint32_t AAccesDesire, uint32_t& ACode)
{
  (void)AAccesDesire;  // a socket reads and writes; the desired access restricts nothing here
  RaisonRefus().clear();
  std::string LChemin;
  ACode = CheminTubeNomme(ANom, LChemin);
  if (ACode != CErreurSucces)
    return CHandleInvalide;
  sockaddr_un LAdresse;
  if (!AdresseUnix(LChemin, LAdresse)) {
    ACode = CErreurNomTropLong;
    return CHandleInvalide;
  }
  int LFd = -1;
  bool LModeMessage = false;
  // The client does not know the pipe's kind: the socket type that the server's accepts wins.
  for (int LType : {SOCK_STREAM, SOCK_SEQPACKET}) {
    LFd = socket(AF_UNIX, LType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (LFd < 0) {
      ACode = CodeFichier(errno);
      return CHandleInvalide;
    }
    // A Unix socket connects at once or fails, even when non-blocking, so no operation has to be
    // queued.
    if (connect(LFd, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0) {
      LModeMessage = LType == SOCK_SEQPACKET;
      break;
    }
    // Saved before close, which may change errno.
    int LErreur = errno;
    close(LFd);
    LFd = -1;
    if (LErreur == EPROTOTYPE)
      continue;
    // A refused connection means that a socket file exists but nobody listens, which to the caller
    // is the same as no pipe. EAGAIN means the server's backlog is full, hence the busy code.
    ACode = LErreur == ECONNREFUSED || LErreur == ENOENT ? CErreurFichierIntrouvable
      : LErreur == EAGAIN                                ? CErreurTubeOccupe
                                                         : CodeFichier(LErreur);
    return CHandleInvalide;
  }
  // Reached when both socket types were answered with EPROTOTYPE.
  if (LFd < 0) {
    ACode = CErreurFichierIntrouvable;
    return CHandleInvalide;
  }
  // Checked before a handle exists, so that no data can be exchanged with a server that is not the
  // expected one.
  if (EstTubeServiceMiseAJour(ANom) && !ServeurDuCompteServiceMiseAJour(LFd, LChemin)) {
    close(LFd);
    ACode = CErreurAccesRefuse;
    return CHandleInvalide;
  }
  auto LObjet = std::make_shared<TObjetES>();
  LObjet->Genre = TypeObjetES::ClientTube;
  LObjet->Fd = LFd;
  LObjet->ModeMessage = LModeMessage;
  std::lock_guard LVerrou(VerrouES());
  ACode = CErreurSucces;
  return EnregistrerObjetES(std::move(LObjet));
}

// Changes how a message longer than the buffer is reported. Queued reads are affected as well,
// since the flag is looked at when a read is carried out.
uint32_t DefinirModeLectureTube(uint64_t ACanal, uint32_t AMode)
{
  std::lock_guard LVerrou(VerrouES());
  std::shared_ptr<TObjetES> LObjet = TrouverObjetES(ACanal);
  if (!LObjet || (LObjet->Genre != TypeObjetES::ClientTube && LObjet->Genre != TypeObjetES::InstanceTube))
    return CErreurHandleInvalide;
  const bool LLectureMessage = (AMode & CTubeLectureMessage) != 0;
  // A byte stream has no message boundaries to respect; the reverse, reading a message pipe as
  // bytes, is allowed.
  if (LLectureMessage && !LObjet->ModeMessage)
    return CErreurParametreIncorrect;
  LObjet->LectureMessage = LLectureMessage;
  return CErreurSucces;
}
