#pragma once
// The advice shown when a client certificate's private key cannot be reached because the
// machine's domain controller is read-only: a registry file from the maker fixes it.

#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(MessageProtectionPolicy_RS_CtrlDomaineLectureSeule_S,
                  "Ce poste est connecté au contrôleur de domaine Windows %0:s qui est en lecture seule.\r\n"
                  "Nous vous invitons à exécuter le fichier REG \"ProtectionPolicy\" en lien ci-dessous et "
                  "retenter l'opération :\r\n"
                  "<a href=\"%1:s\">ProtectionPolicy.zip</a>");

// Where the archive is downloaded from; a setting, so that a deployment can point elsewhere.
const std::string& AdresseTelechargementProtectionPolicy();
// Set by the program entry from the deployment's settings; the maker's address until then.
void DefinirAdresseTelechargementProtectionPolicy(std::string AAdresse);

// The advice for a read-only controller named ANomControleur.
std::string MessageCtrlDomaineLectureSeule(const std::string& ANomControleur);
