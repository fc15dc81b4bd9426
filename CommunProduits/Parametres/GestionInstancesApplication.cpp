#include "CommunProduits/Parametres/GestionInstancesApplication.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Empreintes/Empreintes.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "Plateforme/Reseau/AdresseUnix.h"

namespace
{
// A slot name made one file name.
std::string NomFichierSur(std::string ANom)
{
  for (char& C : ANom)
    if (C == '/' || C == '\0')
      C = '_';
  return ANom;
}

bool CreerDossierSlots(const std::string& ADossier, bool AGlobal)
{
  std::error_code LErreur;
  if (std::filesystem::is_directory(ADossier, LErreur))
    return true;
  std::filesystem::create_directories(ADossier, LErreur);
  if (!std::filesystem::is_directory(ADossier, LErreur))
    return false;
  // Every account takes machine-wide slots; nobody may remove another's.
  ::chmod(ADossier.c_str(), AGlobal ? 01777 : 0700);
  return true;
}

int32_t LireEntier(const uint8_t* P)
{
  return static_cast<int32_t>(P[0] | (P[1] << 8) | (P[2] << 16) | (static_cast<uint32_t>(P[3]) << 24));
}
}  // namespace

std::string TGestionInstancesApplication::DossierCreneaux(bool AGlobal)
{
  if (AGlobal)
    return DossierMachine() + "/Instances";
  return DossierExecutionUtilisateur() + "/varneth/Instances/Session-" + std::to_string(IdentifiantSessionProcessus());
}

TGestionInstancesApplication::TGestionInstancesApplication(const IPtr<IInformationApplication>& AInformation, bool AGlobal,
                                                           int ANombreNumeros, const std::string& ASuffixe)
    : FGlobal(AGlobal)
{
  std::string LBase = Format("%s%s%s",
                             {AInformation->GetNomComplet(), TypeVersion(AInformation->GetVersion(), ANombreNumeros, true).EnChaine(".", 0),
                              CodePays(AInformation->GetPaysDistribution())});
  FNom = Format("%s\\%s%s", {AGlobal ? "Global" : "Local", LBase, ASuffixe});
  // The number stands for the registered window message: one per name, in the range of
  // registered messages.
  std::array<uint8_t, 16> LEmpreinte = EmpreinteMd5(FNom);
  FMessage = 0xC000u + ((LEmpreinte[0] | (LEmpreinte[1] << 8)) & 0x3FFFu);
}

TGestionInstancesApplication::~TGestionInstancesApplication()
{
  if (FSocketReveil >= 0) {
    ::close(FSocketReveil);
    ::unlink(FCheminSocket.c_str());
  }
  if (FVerrou >= 0)
    ::close(FVerrou);
}

std::string TGestionInstancesApplication::NomCreneau(int AIndice) const { return AIndice <= 1 ? FNom : FNom + std::to_string(AIndice); }

std::string TGestionInstancesApplication::FichierCreneau(int AIndice) const
{
  std::string LNom = NomCreneau(AIndice);
  return DossierCreneaux(FGlobal) + "/" + NomFichierSur(LNom.substr(LNom.find('\\') + 1)) + ".verrou";
}

std::string TGestionInstancesApplication::SocketCreneau(int AIndice) const
{
  // Socket paths are short (108 bytes): the slot is named by its digest.
  std::array<uint8_t, 16> LEmpreinte = EmpreinteMd5(NomCreneau(AIndice));
  return DossierCreneaux(FGlobal) + "/" + EnHexadecimal(LEmpreinte.data(), 8, false) + ".reveil";
}

int TGestionInstancesApplication::EssayerCreneau(int AIndice)
{
  std::string LDossier = DossierCreneaux(FGlobal);
  if (!CreerDossierSlots(LDossier, FGlobal))
    return -1;
  std::string LFichier = FichierCreneau(AIndice);
  // Read access is enough to lock: a lock file made by another account is still usable, and a
  // slot that cannot be opened at all counts as taken.
  int LFd = ::open(LFichier.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (LFd < 0)
    return -1;
  if (::flock(LFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(LFd);
    return -1;
  }
  return LFd;
}

bool TGestionInstancesApplication::Reserver(int ANombreMax)
{
  if (FVerrou >= 0)
    return true;
  for (int i = 1; i <= ANombreMax; ++i) {
    int LFd = EssayerCreneau(i);
    if (LFd < 0)
      continue;
    FVerrou = LFd;
    // The wake-up socket of the slot; a copy that crashed left its socket file behind.
    FCheminSocket = SocketCreneau(i);
    ::unlink(FCheminSocket.c_str());
    int LSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un LAdresse;
    if (LSocket >= 0 && AdresseUnix(FCheminSocket, LAdresse)) {
      if (::bind(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0) {
        if (FGlobal)
          ::chmod(FCheminSocket.c_str(), 0666);
        FSocketReveil = LSocket;
        LSocket = -1;
      }
    }
    if (LSocket >= 0)
      ::close(LSocket);
    return true;
  }
  return false;
}

bool TGestionInstancesApplication::EstLancee(int ANombreMax)
{
  for (int i = 1; i <= ANombreMax; ++i) {
    int LFd = EssayerCreneau(i);
    if (LFd < 0)
      return true;
    ::close(LFd);
  }
  return false;
}

bool TGestionInstancesApplication::VerifierLancement(int ANombreMax, std::string& AMessage, bool ASignaler)
{
  AMessage.clear();
  if (Reserver(ANombreMax))
    return true;
  AMessage = ANombreMax == 1 ? GestionInstancesApplication_RS_LancementUnique.Texte()
                             : Format(GestionInstancesApplication_RS_LancementMultiple_D, {ANombreMax});
  if (ASignaler && FMessage != 0)
    Signaler(ANombreMax);
  return false;
}

void TGestionInstancesApplication::Signaler(int ANombreMax)
{
  int LSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (LSocket < 0)
    return;
  uint32_t LSession = IdentifiantSessionProcessus();
  uint8_t LTrame[8] = {static_cast<uint8_t>(LSession),
                       static_cast<uint8_t>(LSession >> 8),
                       static_cast<uint8_t>(LSession >> 16),
                       static_cast<uint8_t>(LSession >> 24),
                       0,
                       0,
                       0,
                       0};
  for (int i = 1; i <= ANombreMax; ++i) {
    std::string LChemin = SocketCreneau(i);
    sockaddr_un LAdresse;
    if (!AdresseUnix(LChemin, LAdresse))
      continue;
    // Posted, never waited for: a copy that does not read its socket does not hold us up.
    ::sendto(LSocket, LTrame, sizeof(LTrame), MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
  }
  ::close(LSocket);
}

std::vector<uint32_t> TGestionInstancesApplication::LireReveils()
{
  std::vector<uint32_t> LSessions;
  if (FSocketReveil < 0)
    return LSessions;
  uint8_t LTrame[64];
  for (;;) {
    ssize_t LLus = ::recv(FSocketReveil, LTrame, sizeof(LTrame), MSG_DONTWAIT);
    if (LLus < 0 && errno == EINTR)
      continue;
    if (LLus < 0)
      break;
    // Anything but the 8-byte wake-up is not ours.
    if (LLus == 8 && LireEntier(LTrame + 4) == 0)
      LSessions.push_back(static_cast<uint32_t>(LireEntier(LTrame)));
  }
  return LSessions;
}
