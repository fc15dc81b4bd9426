#pragma once
// The delegated authentication of the demonstration data server: its configurations by
// protocol, their active flags, the assignment of protocols to connection modes and user spaces,
// and the service certificate's thumbprint, kept in Delegations.json of the data folder. Each
// configuration's settings are the record the console sends, in its binary form:
//
//   { "empreinte": "AB12…", "affectations": "<base64>",
//     "configurations": [{"protocole": 1, "id": "{…}", "nom": "ENT", "actif": true, "reglages": "<base64>"}] }
//
// A few workspace models are offered, the second one "customised". A metadata check downloads the
// provider's address (http or https, 10 s, 1 MB at most) while the call runs, and its result goes
// to the caller once the answer has left, as a notification carrying the caller's call identifier.
// The service-provider documents are written only for a protocol given to a connection mode or a
// user space.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Delegation/ContratsDelegationServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(DelegationsServeurDemo_RS_DocumentIllisible_SS, "Le document des délégations %s est illisible : %s");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_ConfigurationInconnue_S, "La configuration de délégation %s n'existe pas.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_UneSeuleConfiguration_S,
                  "Une seule configuration de délégation %s est possible sur ce serveur.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_ModeleInconnu_D, "Le modèle de configuration %d n'existe pas.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_AdresseNonHttp_S, "L'adresse des métadonnées « %s » n'est pas une adresse http ou https.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_AdresseInjoignable_SS, "Les métadonnées n'ont pas pu être téléchargées depuis « %s » : %s");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_StatutHttp_SS, "L'adresse des métadonnées « %s » a répondu « %s ».");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_TropVolumineux_S, "Le document des métadonnées de « %s » dépasse 1 Mo.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_MetadataIllisibles_S,
                  "Le document téléchargé depuis « %s » n'est pas un document de métadonnées lisible.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_JournalCreee_S, "La délégation « %s » a été créée.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_JournalModifiee_S, "La délégation « %s » a été modifiée.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_JournalActivee_S, "La délégation « %s » a été activée.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_JournalDesactivee_S, "La délégation « %s » a été désactivée.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_JournalSupprimee_S, "La délégation « %s » a été supprimée.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_JournalAffectations, "Les modes de connexion délégués ont été modifiés.");
VN_RESOURCESTRING(DelegationsServeurDemo_RS_JournalCertificat, "Le certificat du service de délégation a été modifié.");

inline constexpr const char* NomFichierDelegations = "Delegations.json";
inline constexpr const char* CategorieJournalDelegations = "DELEGATION";

// One configuration as the server keeps it: its settings are the console's record, in binary.
struct TConfigurationDelegationDemo
{
  TypeDelegationAuthentification Protocole = daAucune;
  TGUID Id;
  std::string Nom;
  bool Actif = false;
  std::vector<uint8_t> Reglages;
};

struct TDelegationsDemo
{
  std::vector<uint8_t> Empreinte;
  std::vector<TConfigurationDelegationDemo> Configurations;
  TArrayAffectationProtocole Affectations;
};

// Refuses what is not such a document (EExceptionSerialisable naming ANom).
TDelegationsDemo LireDelegations(const std::string& ATexte, const std::string& ANom);
std::string DelegationsEnTexte(const TDelegationsDemo& ADelegations);

// The document at AUrl as the metadata checks fetch it; raises Exception with the French reason
// (not http or https, unreachable, an answer other than 200, more than 1 MB).
std::string TelechargerMetadataDelegation(const std::string& AUrl);
// A fuzzer that must stay off the network replaces the HTTP client (DelegationsServeurDemoEssais.h).

class TServeurDemo;
// Registers the delegation, model and metadata-check services into the interlocutor's registry. Weak: the
// interlocutor must not outlive the server.
void ServirDelegations(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
