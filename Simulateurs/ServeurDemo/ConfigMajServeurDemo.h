#pragma once
// The demonstration server's update settings, as the console's update settings page drives them:
// the update client's settings and the best version, kept in MiseAJour.xml of the data folder.
// The server says it is connected to the machine's update service while one serves the update
// pipe (the stand-in of scripts/demarrer-demo.sh), or as the document's ServiceConnecte says
// ("1" or "0") when it says so. It downloads and installs nothing all the same, and refuses to
// with a message saying so. A newer version is offered only when the document names one
// (VersionPubliee), so that a demonstration can show the page's offer.
//
//   <ConfigMaj MeilleureVersion="2024.1" VersionPubliee="2025.0.3" ServiceConnecte="1">
//     <TypeParamClientSvcMajV1 MajAutomatique="-1" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="1320" MajDemarrage="0"/>
//   </ConfigMaj>

#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ConfigMajServeurDemo_RS_AucuneInstallation,
                  "Le serveur de démonstration n'installe aucune version : il ne télécharge ni n'installe de mise à jour.");
VN_RESOURCESTRING(ConfigMajServeurDemo_RS_HeureInvalide_D, "%d n'est pas une heure de mise à jour valide (minutes après minuit).");
VN_RESOURCESTRING(ConfigMajServeurDemo_RS_DocumentIllisible_SS, "Le document des mises à jour %s est illisible : %s");
VN_RESOURCESTRING(ConfigMajServeurDemo_RS_ClientsConnectes_D,
                  "Le serveur ne peut pas s'arrêter pour une mise à jour : %d autre(s) utilisateur(s) y sont connectés.");
VN_RESOURCESTRING(ConfigMajServeurDemo_RS_JournalParametres, "Les paramètres de mise à jour ont été modifiés.");
VN_RESOURCESTRING(ConfigMajServeurDemo_RS_JournalMeilleureVersion_S, "La version à suivre est désormais la version %s.");

inline constexpr const char* NomFichierConfigMaj = "MiseAJour.xml";
inline constexpr const char* CategorieJournalMiseAJour = "MISEAJOUR";

struct TConfigMajDemo
{
  TypeParamClientSvcMaj Param;
  TypeVersion MeilleureVersion;
  // The version that the demonstration offers as published; empty: none.
  TypeVersion VersionPubliee;
  // Whether the server tells itself connected to its update service; unset: as the update pipe is
  // served or not.
  std::optional<bool> ServiceConnecte;

  friend bool operator==(const TConfigMajDemo& A, const TConfigMajDemo& B)
  {
    return A.Param == B.Param && A.MeilleureVersion.Numeros == B.MeilleureVersion.Numeros &&
      A.VersionPubliee.Numeros == B.VersionPubliee.Numeros && A.ServiceConnecte == B.ServiceConnecte;
  }
};

// The document's settings; what is not one is refused with ConfigMajServeurDemo_RS_DocumentIllisible_SS
// naming ANom (an EExceptionSerialisable).
TConfigMajDemo LireConfigMaj(const std::string& ATexte, const std::string& ANom);
std::string ConfigMajEnTexte(const TConfigMajDemo& AConfig);
// The settings of the data folder; the defaults (automatic update at start-up) without document.
TConfigMajDemo ChargerConfigMaj(const std::string& ADossier);
// The latest version for a server of version AVersionServeur: the published one when it is newer.
TypeVersion DerniereVersion(const TConfigMajDemo& AConfig, const TypeVersion& AVersionServeur);
// Whether a process of this machine serves the update service's pipe now (its socket is there and
// its owner holds it), without connecting to it.
bool ServiceMiseAJourEnService();
// Whether the server answers as connected to its update service: the document's word, else the pipe.
bool ServiceMajConnecte(const TConfigMajDemo& AConfig);

class TServeurDemo;
// Registers IServiceASConfigMaj into the interlocutor's registry. Weak: the interlocutor must not
// outlive the server.
void ServirConfigMaj(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur);
