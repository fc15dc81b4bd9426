#pragma once
// The remote administration of the demonstration data server: whether it accepts consoles of
// other machines on a TCP port of its own, and from which address blocks. The settings are kept
// in AdministrationDistance.json of the data folder; the program listens on that port while the
// administration is active (TEcouteServeurDemo::DeplacerAdministration), and a connection from
// an address outside the blocks is closed at once. No block: nobody may connect.
//
//   { "activer": true, "port": 49352, "blocs": [{"debut": "c0a80000", "fin": "c0a8ffff", "bits": 16}] }
//
// A port it cannot listen on is refused with the reason, which the console's page then shows in
// red beside the switch that went back.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/Type_ParametresAdministrationDistance.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_DocumentIllisible_SS,
                  "Le document de l'administration à distance %s est illisible : %s");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_PortInvalide,
                  "Le port d'administration à distance doit être compris entre 1 et 65535.");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_PortDePublication_D,
                  "Le port TCP %d est déjà celui de la publication du serveur : choisissez-en un autre pour l'administration à distance.");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_BlocInvalide, "Un bloc d'adresses IP autorisées est invalide.");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_JournalActivee_D, "L'administration à distance est active sur le port TCP %d.");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_JournalDesactivee, "L'administration à distance est désactivée.");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_JournalEchec_S, "L'administration à distance n'a pas pu être activée : %s");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_JournalBlocs_D,
                  "Les blocs d'adresses IP de l'administration à distance sont modifiés (%d bloc(s)).");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_JournalInitialisation,
                  "L'administration à distance reprend ses valeurs par défaut.");
VN_RESOURCESTRING(AdministrationDistanceServeurDemo_RS_JournalRefus_S,
                  "Connexion d'administration à distance refusée depuis l'adresse %s.");

inline constexpr const char* NomFichierAdministrationDistance = "AdministrationDistance.json";
inline constexpr uint16_t PortAdministrationDistanceParDefaut = 49352;
inline constexpr const char* CategorieJournalAdministrationDistance = "ADMINISTRATION";

struct TAdministrationDistanceDemo
{
  TypeParametresAdministrationDistance Parametres{false, PortAdministrationDistanceParDefaut};
  TypeBlocsIp Blocs;
};

// The defaults: off, its port, and the private networks and the loopback allowed.
TAdministrationDistanceDemo AdministrationDistanceParDefaut();
// Refuses what is not such a document (EExceptionSerialisable naming ANom).
TAdministrationDistanceDemo LireAdministrationDistance(const std::string& ATexte, const std::string& ANom);
std::string AdministrationDistanceEnTexte(const TAdministrationDistanceDemo& AAdministration);
// The settings of the data folder; the defaults without document.
TAdministrationDistanceDemo ChargerAdministrationDistance(const std::string& ADossier);
// Whether a console connecting from AIP (4 or 16 bytes) may use the administration port.
bool AdresseAdministrationAdmise(const TAdministrationDistanceDemo& AAdministration, const std::vector<uint8_t>& AIP);

// Where the administration port listens: the publication's listening address (or any of its
// family) with APort.
struct sockaddr_storage;
struct TypeParametresConfCommunication;
sockaddr_storage AdresseAdministrationDistanceDemo(const TypeParametresConfCommunication& ACommunication, uint16_t APort);

class TServeurDemo;
// Registers IServiceASAdministrationDistance into the interlocutor's registry. Weak: the
// interlocutor must not outlive the server.
void ServirAdministrationDistance(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
