#pragma once
// The administration of the server process itself, as a managed server's console drives it:
// its name and description (every console is told of a change), the automatic sending of its
// error reports, a clean stop, and an exception raised on demand so that a console's handling of
// a server's failure can be tried.
//
//   ServirAdministrationServeurDemo(LServeur, LInterlocuteur);  // from TServeurDemo::Servir

#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

VN_RESOURCESTRING(AdministrationServeurDemo_RS_NomObligatoire, "Le nom du serveur est obligatoire.");
VN_RESOURCESTRING(AdministrationServeurDemo_RS_ExceptionDemandee, "Exception déclenchée à la demande de la console d'administration.");
VN_RESOURCESTRING(AdministrationServeurDemo_RS_JournalLibelles_SS, "Le serveur s'appelle désormais « %s » (description : « %s »).");
VN_RESOURCESTRING(AdministrationServeurDemo_RS_JournalRapportAutoActive, "L'envoi automatique des rapports d'erreur est activé.");
VN_RESOURCESTRING(AdministrationServeurDemo_RS_JournalRapportAutoDesactive, "L'envoi automatique des rapports d'erreur est désactivé.");
VN_RESOURCESTRING(AdministrationServeurDemo_RS_JournalArretDemande_S, "Arrêt du serveur demandé par « %s ».");

// Registers the administration service into the interlocutor's registry, and the notification
// of label changes toward the consoles that it serves.
void ServirAdministrationServeurDemo(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
