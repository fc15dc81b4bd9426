#pragma once
// The delegated authentication of the demonstration data server: its configurations by
// protocol, their active flags, the assignment of protocols to connection modes and user spaces,
// and the service certificate's thumbprint, kept in Delegations.json of the data folder. Each
// configuration's settings are the record the console sends, in its binary form:
//
//   { "empreinte": "AB12…", "affectations": "<base64>",
//     "configurations": [{"protocole": 1, "id": "{…}", "nom": "ENT", "actif": true, "reglages": "<base64>"}] }
//
// A few workspace models are offered, the second one "customised". The metadata checks of SAML
// and WS-Federation providers are not served.

#include <cstdint>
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

class TServeurDemo;
// Registers the delegation and model services into the interlocutor's registry. Weak: the
// interlocutor must not outlive the server.
void ServirDelegations(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
