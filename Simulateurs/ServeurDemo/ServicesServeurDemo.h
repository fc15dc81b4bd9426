#pragma once
// The remote services that the demonstration data server offers to the console, over its state
// (EtatServeurDemo). TServeurDemo keeps the state, the login exchanges and the consoles that
// have logged in; Servir registers the services into an interlocutor's registry, so that the
// same objects answer over a socket, a local socket or an interlocutor of the same process.
//
//   TServeurDemo LServeur(LDossier);
//   LServeur.Servir(LInterlocuteur.get());
//
// Every service but the login exchange refuses a caller that has not logged in (ESANonAutorise).

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"

VN_RESOURCESTRING(ServeurDemo_RS_EchangeInconnu, "Cet échange d'authentification est inconnu ou a expiré.");
VN_RESOURCESTRING(ServeurDemo_RS_AuthentificationInachevee, "L'authentification n'a pas été menée à son terme.");
VN_RESOURCESTRING(ServeurDemo_RS_SuperAdministrateurExistant, "Un superadministrateur existe déjà sur ce serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_LoginObligatoire, "L'identifiant du superadministrateur est obligatoire.");
VN_RESOURCESTRING(ServeurDemo_RS_NomObligatoire, "Le nom du superadministrateur est obligatoire.");
VN_RESOURCESTRING(ServeurDemo_RS_MotDePasseTropCourt_D, "Le mot de passe doit compter au moins %d caractères.");
VN_RESOURCESTRING(ServeurDemo_RS_MotDePasseNonConforme, "Le mot de passe ne respecte pas les règles de sécurité du serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_ClientNonConnecte, "Ce client n'est plus connecté au serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_PortInvalide_D, "%d n'est pas un numéro de port valide.");
VN_RESOURCESTRING(ServeurDemo_RS_AdresseInvalide, "L'adresse donnée n'est pas une adresse IPv4 ou IPv6.");
VN_RESOURCESTRING(ServeurDemo_RS_BlocIpInvalide, "Un bloc d'adresses IP à mettre sur liste noire est invalide.");
VN_RESOURCESTRING(ServeurDemo_RS_AucuneBase, "Aucune base n'est disponible pour être publiée.");
VN_RESOURCESTRING(ServeurDemo_RS_OptionsIllisibles_S, "Les options dynamiques reçues sont illisibles : %s");
VN_RESOURCESTRING(ServeurDemo_RS_OptionsSansRacine,
                  "Les options dynamiques reçues ne sont pas un document d'options (élément « root » attendu).");

// Consecutive failed logins after which logins are refused for a while.
inline constexpr int32_t EchecsAvantBlocage = 3;
// Login exchanges kept at once; the oldest is forgotten beyond it.
inline constexpr size_t EchangesLoginMax = 64;

class TServeurDemo
{
public:
  // Reads the state of the folder, or creates the demonstration state there; AAjuster changes it
  // before it is written (ChargerOuCreerEtat).
  explicit TServeurDemo(std::string ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster = {});
  TServeurDemo(const TServeurDemo&) = delete;
  TServeurDemo& operator=(const TServeurDemo&) = delete;

  // Registers every service of the server into the interlocutor's registry. Weak: the
  // interlocutor must not outlive the server.
  void Servir(TInterlocuteur* AInterlocuteur);

  TEtatServeurDemo& Etat() { return FEtat; }
  const std::string& Dossier() const { return FDossier; }
  // Writes the state document (atomically).
  void Enregistrer();

  // Milliseconds of a monotonic clock; tests replace it.
  std::function<int64_t()> Horloge;
  // Whether the TCP listening started, as the console reads it.
  bool EcouteTCPActive = false;
  std::string ErreurEcouteTCP;

  // The login exchanges.
  struct TEchangeLogin
  {
    int64_t Utilisateur = -1;  // index in the state's users, -1 when none identified
    bool Authentifie = false;
    bool Automatique = false;
    uint32_t IdentUtilisateur = 0;
  };
  std::vector<uint8_t> NouvelEchange(const TEchangeLogin& AEchange);
  TEchangeLogin* Echange(const std::vector<uint8_t>& AOpaque);
  void OublierEchange(const std::vector<uint8_t>& AOpaque);
  bool LoginsBloques();
  void NoterEchec();
  void NoterReussite() { FEchecs = 0; }

  // The consoles (interlocutors) that logged in, and those allowed to create the first
  // super-administrator (an automatic login on a server without user).
  void NoterConnexion(const TGUID& AAppelant, bool APremierAdministrateurPermis);
  void OublierConnexion(const TGUID& AAppelant);
  bool EstConnecte(const TGUID& AAppelant) const { return FConnectes.count(AAppelant) != 0; }
  bool PeutCreerPremierAdministrateur(const TGUID& AAppelant) const { return FPremierAdministrateur.count(AAppelant) != 0; }

  IPtr<INotifInfosClients> NotifInfosClients;
  // The dynamic options in force: the saved sets at start-up, then what the console last sent.
  std::string OptionsDynamiquesAppliquees;

private:
  std::string FDossier;
  TEtatServeurDemo FEtat;
  std::map<std::vector<uint8_t>, TEchangeLogin> FEchanges;
  std::vector<std::vector<uint8_t>> FOrdreEchanges;
  int32_t FEchecs = 0;
  int64_t FFinBlocage = 0;
  std::set<TGUID> FConnectes;
  std::set<TGUID> FPremierAdministrateur;
};

// The bytes of a successful authentication's answer before they are enciphered, as the
// console reads them back (LireReponseAuthentification).
std::vector<uint8_t> EcrireReponseAuthentification(const TypeReponseAuthentificationASUtilisateur& AReponse);
// The rows of the connected-users list for the kinds of session asked.
TAffUtilisateurConnecteDynArray LignesUtilisateursConnectes(const TEtatServeurDemo& AEtat, TypeFiltresAffSession AFiltres,
                                                            TDateTime AMaintenant);
