#pragma once
// Messages between copies of the console on one machine, for one user.
//
// A message is named "%s#%s" (a text, usually the executable's path in lower case, and the
// operation's identifier). Each copy that accepts it listens on a Unix-domain socket of the
// user's runtime folder whose name is made of a digest of the message name and of the copy's
// process number; "broadcasting" connects to every such socket and sends one fixed record.
// Only peers of the listening copy's own user are served: the credentials of the connection
// (SO_PEERCRED) are checked before the record is read.
//
//   TMessageInterProcessus LArret = EnregistrerMessageInterProcessus(LCheminExe, OIP_ArretDemande);
//   TEcouteMessagesInterProcessus LEcoute;
//   AutoriserMessagesInterProcessus(LEcoute, {LArret});
//   // poll LEcoute.Descripteurs(); then for each TDemandeInterProcessus of LEcoute.LireDemandes() ...
//   DiffuserMessageInterProcessus(LArret, false);   // from another copy

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum TypeOperationInterProcessus {
  OIP_ArretDemande,
};

// "OIP_ArretDemande".
std::string IdentifiantOperationInterProcessus(TypeOperationInterProcessus AOperation);

struct TMessageInterProcessus
{
  std::string Nom;  // "%s#%s", the text in lower case
  uint32_t Numero = 0;  // in the registered-message range; 0: none
};

// The message of a text and an operation; the same text and operation give the same number in
// every process.
TMessageInterProcessus EnregistrerMessageInterProcessus(const std::string& ANom, TypeOperationInterProcessus AOperation);

// The record one request carries, read by LireDemandeInterProcessus.
struct TDemandeInterProcessus
{
  uint32_t Numero = 0;  // the message's number
  uint32_t Argument1 = 0;  // the sender's session, or 0
  uint32_t Argument2 = 0;
  pid_t Emetteur = 0;  // the sending process (from its credentials, not from the record)
};

constexpr size_t cTailleDemandeInterProcessus = 20;

// The record of a request; false for anything that is not exactly one well-formed record.
bool LireDemandeInterProcessus(const uint8_t* AOctets, size_t ATaille, TDemandeInterProcessus& ADemande);
void EcrireDemandeInterProcessus(const TDemandeInterProcessus& ADemande, uint8_t (&AOctets)[cTailleDemandeInterProcessus]);

// The folder of the user's message sockets (created private when missing).
std::string DossierMessagesInterProcessus();

// Sends the message to every copy that listens to it, except this process; the first argument is
// this process's session when AAvecSession, else 0. Returns the number of copies that took it.
int DiffuserMessageInterProcessus(const TMessageInterProcessus& AMessage, bool AAvecSession);

// The user of the peer of a connected socket; false when it cannot be known (refused then).
using TLecteurUtilisateurInterlocuteur = std::function<bool(int ADescripteur, uid_t& AUtilisateur, pid_t& AProcessus)>;

class TEcouteMessagesInterProcessus
{
public:
  TEcouteMessagesInterProcessus();
  ~TEcouteMessagesInterProcessus();
  TEcouteMessagesInterProcessus(const TEcouteMessagesInterProcessus&) = delete;
  TEcouteMessagesInterProcessus& operator=(const TEcouteMessagesInterProcessus&) = delete;

  // Listens to the message; false when its socket could not be made. A message listened to
  // already is not listened to twice.
  bool Ecouter(const TMessageInterProcessus& AMessage);
  // The listening sockets, readable when a request is waiting.
  std::vector<int> Descripteurs() const;
  // The requests waiting, from peers of this process's user only.
  std::vector<TDemandeInterProcessus> LireDemandes();
  // The connections refused so far (another user, unknown credentials, a malformed record).
  int NombreRefus() const { return FNombreRefus; }

  // For tests: how the peer's user is known (SO_PEERCRED by default).
  void DefinirLecteurUtilisateur(TLecteurUtilisateurInterlocuteur ALecteur) { FLecteurUtilisateur = std::move(ALecteur); }

private:
  struct TEcoute
  {
    uint32_t Numero;
    int Descripteur;
    std::string Chemin;
  };
  std::vector<TEcoute> FEcoutes;
  TLecteurUtilisateurInterlocuteur FLecteurUtilisateur;
  int FNombreRefus = 0;
};

// Lets the listed messages reach this copy (zero numbers are skipped): each one is listened to.
void AutoriserMessagesInterProcessus(TEcouteMessagesInterProcessus& AEcoute, const std::vector<TMessageInterProcessus>& AMessages);
