#pragma once
// The demonstration server's update settings, as the console's update settings page drives them:
// the update client's settings and the best version, kept in MiseAJour.xml of the data folder.
// No update service runs beside the server: it is never connected, downloads and installs
// nothing, and refuses to with a message saying so. A newer version is offered only when the
// document names one (VersionPubliee), so that a demonstration can show the page's offer.
//
//   <ConfigMaj MeilleureVersion="2024.1" VersionPubliee="2025.0.3">
//     <TypeParamClientSvcMajV1 MajAutomatique="-1" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="1320" MajDemarrage="0"/>
//   </ConfigMaj>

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

  friend bool operator==(const TConfigMajDemo& A, const TConfigMajDemo& B)
  {
    return A.Param == B.Param && A.MeilleureVersion.Numeros == B.MeilleureVersion.Numeros &&
      A.VersionPubliee.Numeros == B.VersionPubliee.Numeros;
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

class TServeurDemo;
// Registers IServiceASConfigMaj into the interlocutor's registry. Weak: the interlocutor must not
// outlive the server.
void ServirConfigMaj(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur);
