#include "AdminServeur/Application/MessagesInterProcessus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Empreintes/Empreintes.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Reseau/AdresseUnix.h"

namespace
{
constexpr uint32_t cSignatureDemande = 0x50494E56u;  // "VNIP" read little-endian
constexpr uint16_t cVersionDemande = 1;
// A peer that connected must send its record at once; one that stays silent is not waited for.
constexpr int cAttenteRecordMs = 200;

void EcrireEntier(uint8_t* P, uint32_t AValeur)
{
  P[0] = static_cast<uint8_t>(AValeur);
  P[1] = static_cast<uint8_t>(AValeur >> 8);
  P[2] = static_cast<uint8_t>(AValeur >> 16);
  P[3] = static_cast<uint8_t>(AValeur >> 24);
}

uint32_t LireEntier(const uint8_t* P) { return P[0] | (P[1] << 8) | (P[2] << 16) | (static_cast<uint32_t>(P[3]) << 24); }

// The sockets of one message share this prefix; the process number follows it.
std::string PrefixeSockets(const TMessageInterProcessus& AMessage)
{
  std::array<uint8_t, 32> LEmpreinte = EmpreinteSha256(AMessage.Nom);
  return "ip-" + EnHexadecimal(LEmpreinte.data(), 12, false) + "-";
}

bool LireUtilisateurParCredits(int ADescripteur, uid_t& AUtilisateur, pid_t& AProcessus)
{
  ucred LCredits{};
  socklen_t LTaille = sizeof(LCredits);
  if (::getsockopt(ADescripteur, SOL_SOCKET, SO_PEERCRED, &LCredits, &LTaille) != 0 || LTaille != sizeof(LCredits))
    return false;
  AUtilisateur = LCredits.uid;
  AProcessus = LCredits.pid;
  return true;
}

// Sends one record on a new connection to the socket; true when the peer took it.
bool EnvoyerDemande(const std::string& AChemin, const uint8_t (&ARecord)[cTailleDemandeInterProcessus])
{
  sockaddr_un LAdresse;
  if (!AdresseUnix(AChemin, LAdresse))
    return false;
  // Never waits: a copy that hangs with a full queue of connections refuses at once rather than
  // holding the sender (a closing installer) up.
  int LSocket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (LSocket < 0)
    return false;
  bool LEnvoye = false;
  if (::connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0) {
    ssize_t LEcrits;
    do
      LEcrits = ::send(LSocket, ARecord, sizeof(ARecord), MSG_NOSIGNAL);
    while (LEcrits < 0 && errno == EINTR);
    LEnvoye = LEcrits == static_cast<ssize_t>(sizeof(ARecord));
  }
  ::close(LSocket);
  return LEnvoye;
}
}  // namespace

std::string IdentifiantOperationInterProcessus(TypeOperationInterProcessus AOperation)
{
  switch (AOperation) {
    case OIP_ArretDemande: return "OIP_ArretDemande";
  }
  return "OIP_" + std::to_string(static_cast<int>(AOperation));
}

TMessageInterProcessus EnregistrerMessageInterProcessus(const std::string& ANom, TypeOperationInterProcessus AOperation)
{
  TMessageInterProcessus LMessage;
  LMessage.Nom = MinusculesLocaleUtilisateur(ANom) + "#" + IdentifiantOperationInterProcessus(AOperation);
  // Same derivation as the other registered messages of the frame: a number of 0xC000..0xFFFF.
  std::array<uint8_t, 16> LEmpreinte = EmpreinteMd5(LMessage.Nom);
  LMessage.Numero = 0xC000u + ((LEmpreinte[0] | (LEmpreinte[1] << 8)) & 0x3FFFu);
  return LMessage;
}

bool LireDemandeInterProcessus(const uint8_t* AOctets, size_t ATaille, TDemandeInterProcessus& ADemande)
{
  if (AOctets == nullptr || ATaille != cTailleDemandeInterProcessus)
    return false;
  if (LireEntier(AOctets) != cSignatureDemande)
    return false;
  // Version, then a reserved half that must stay zero so that a later record is not misread.
  if ((AOctets[4] | (AOctets[5] << 8)) != cVersionDemande || AOctets[6] != 0 || AOctets[7] != 0)
    return false;
  uint32_t LNumero = LireEntier(AOctets + 8);
  if (LNumero < 0xC000u || LNumero > 0xFFFFu)
    return false;
  ADemande = TDemandeInterProcessus{};
  ADemande.Numero = LNumero;
  ADemande.Argument1 = LireEntier(AOctets + 12);
  ADemande.Argument2 = LireEntier(AOctets + 16);
  return true;
}

void EcrireDemandeInterProcessus(const TDemandeInterProcessus& ADemande, uint8_t (&AOctets)[cTailleDemandeInterProcessus])
{
  EcrireEntier(AOctets, cSignatureDemande);
  AOctets[4] = static_cast<uint8_t>(cVersionDemande);
  AOctets[5] = static_cast<uint8_t>(cVersionDemande >> 8);
  AOctets[6] = 0;
  AOctets[7] = 0;
  EcrireEntier(AOctets + 8, ADemande.Numero);
  EcrireEntier(AOctets + 12, ADemande.Argument1);
  EcrireEntier(AOctets + 16, ADemande.Argument2);
}

std::string DossierMessagesInterProcessus()
{
  std::string LDossier = DossierExecutionUtilisateur() + "/varneth/Messages";
  std::error_code LErreur;
  if (!std::filesystem::is_directory(LDossier, LErreur)) {
    std::filesystem::create_directories(LDossier, LErreur);
    ::chmod(LDossier.c_str(), 0700);
  }
  return LDossier;
}

namespace
{
void RecordDuMessage(const TMessageInterProcessus& AMessage, bool AAvecSession, uint8_t (&ARecord)[cTailleDemandeInterProcessus])
{
  TDemandeInterProcessus LDemande;
  LDemande.Numero = AMessage.Numero;
  LDemande.Argument1 = AAvecSession ? IdentifiantSessionProcessus() : 0;
  EcrireDemandeInterProcessus(LDemande, ARecord);
}
}  // namespace

bool EnvoyerMessageInterProcessus(const TMessageInterProcessus& AMessage, pid_t AProcessus, bool AAvecSession)
{
  if (AMessage.Numero == 0 || AProcessus <= 0)
    return false;
  uint8_t LRecord[cTailleDemandeInterProcessus];
  RecordDuMessage(AMessage, AAvecSession, LRecord);
  return EnvoyerDemande(DossierMessagesInterProcessus() + "/" + PrefixeSockets(AMessage) + std::to_string(AProcessus), LRecord);
}

int DiffuserMessageInterProcessus(const TMessageInterProcessus& AMessage, bool AAvecSession)
{
  if (AMessage.Numero == 0)
    return 0;
  uint8_t LRecord[cTailleDemandeInterProcessus];
  RecordDuMessage(AMessage, AAvecSession, LRecord);

  std::string LDossier = DossierMessagesInterProcessus();
  std::string LPrefixe = PrefixeSockets(AMessage);
  std::string LPropre = LPrefixe + std::to_string(::getpid());
  int LNombre = 0;
  std::error_code LErreur;
  for (std::filesystem::directory_iterator It(LDossier, LErreur), LFin; !LErreur && It != LFin; It.increment(LErreur)) {
    std::string LFichier = It->path().filename().string();
    if (LFichier.rfind(LPrefixe, 0) != 0 || LFichier == LPropre)
      continue;
    if (EnvoyerDemande(It->path().string(), LRecord))
      ++LNombre;
  }
  return LNombre;
}

TEcouteMessagesInterProcessus::TEcouteMessagesInterProcessus() : FLecteurUtilisateur(LireUtilisateurParCredits) {}

TEcouteMessagesInterProcessus::~TEcouteMessagesInterProcessus()
{
  for (const TEcoute& LEcoute : FEcoutes) {
    ::close(LEcoute.Descripteur);
    ::unlink(LEcoute.Chemin.c_str());
  }
}

bool TEcouteMessagesInterProcessus::Ecouter(const TMessageInterProcessus& AMessage)
{
  if (AMessage.Numero == 0)
    return false;
  for (const TEcoute& LEcoute : FEcoutes)
    if (LEcoute.Numero == AMessage.Numero)
      return true;
  std::string LChemin = DossierMessagesInterProcessus() + "/" + PrefixeSockets(AMessage) + std::to_string(::getpid());
  sockaddr_un LAdresse;
  if (!AdresseUnix(LChemin, LAdresse))
    return false;
  int LSocket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (LSocket < 0)
    return false;
  // A file of this name was left by an ended process that had our number.
  ::unlink(LChemin.c_str());
  if (::bind(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0 || ::listen(LSocket, 16) != 0) {
    ::close(LSocket);
    return false;
  }
  ::chmod(LChemin.c_str(), 0600);
  FEcoutes.push_back({AMessage.Numero, LSocket, LChemin});
  return true;
}

std::vector<int> TEcouteMessagesInterProcessus::Descripteurs() const
{
  std::vector<int> LDescripteurs;
  for (const TEcoute& LEcoute : FEcoutes)
    LDescripteurs.push_back(LEcoute.Descripteur);
  return LDescripteurs;
}

std::vector<TDemandeInterProcessus> TEcouteMessagesInterProcessus::LireDemandes()
{
  std::vector<TDemandeInterProcessus> LDemandes;
  for (const TEcoute& LEcoute : FEcoutes) {
    for (;;) {
      int LConnexion = ::accept4(LEcoute.Descripteur, nullptr, nullptr, SOCK_CLOEXEC);
      if (LConnexion < 0) {
        if (errno == EINTR || errno == ECONNABORTED)
          continue;
        break;
      }
      uid_t LUtilisateur = 0;
      pid_t LProcessus = 0;
      // The user is checked before a byte is read: another user's request is never looked at.
      bool LAdmis = FLecteurUtilisateur && FLecteurUtilisateur(LConnexion, LUtilisateur, LProcessus) && LUtilisateur == ::geteuid();
      TDemandeInterProcessus LDemande;
      if (LAdmis) {
        LAdmis = false;
        pollfd LAttente{LConnexion, POLLIN, 0};
        int LPret;
        do
          LPret = ::poll(&LAttente, 1, cAttenteRecordMs);
        while (LPret < 0 && errno == EINTR);
        if (LPret > 0) {
          // One byte more than a record: a longer packet is refused, not cut.
          uint8_t LRecord[cTailleDemandeInterProcessus + 1];
          ssize_t LLus = ::recv(LConnexion, LRecord, sizeof(LRecord), MSG_DONTWAIT);
          LAdmis = LLus > 0 && LireDemandeInterProcessus(LRecord, static_cast<size_t>(LLus), LDemande) && LDemande.Numero == LEcoute.Numero;
        }
      }
      ::close(LConnexion);
      if (!LAdmis) {
        ++FNombreRefus;
        continue;
      }
      LDemande.Emetteur = LProcessus;
      LDemandes.push_back(LDemande);
    }
  }
  return LDemandes;
}

void AutoriserMessagesInterProcessus(TEcouteMessagesInterProcessus& AEcoute, const std::vector<TMessageInterProcessus>& AMessages)
{
  for (const TMessageInterProcessus& LMessage : AMessages)
    if (LMessage.Numero != 0)
      AEcoute.Ecouter(LMessage);
}
