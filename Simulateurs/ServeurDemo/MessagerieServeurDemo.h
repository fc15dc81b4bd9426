#pragma once
// The demonstration server's mail sending, as the console's mail page and profile dialog drive
// it: its SMTP settings, sender identity, allowed domains, archive folders and SMTP profiles,
// kept in Messagerie.chiffre of the data folder, enciphered whole under the per-user key file
// (the SMTP passwords are never written or journaled in clear). No mail is ever sent: a test send
// answers its error result through the console's callback.
//
//   ServirMessagerie(&LServeur, LInterlocuteur.get());   // from TServeurDemo::Servir

#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(MessagerieServeurDemo_RS_AucunEnvoi_S,
                  "Le serveur de démonstration n'envoie aucun e-mail : le test d'envoi depuis « %s » n'a pas été fait.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_ApiIndisponible,
                  "L'envoi par le service d'hébergement n'est pas disponible sur le serveur de démonstration.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_ProfilInconnu_S, "Le profil de messagerie « %s » n'existe pas.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_ProfilSansNom, "Un profil de messagerie doit avoir un nom.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_ProfilExistant_S, "Un profil de messagerie nommé « %s » existe déjà.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_AucuneBEE_S,
                  "Le serveur de démonstration n'a pas de base d'e-mails envoyés : rien n'est repris de « %s ».");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_DocumentIllisible_S, "Les paramètres de messagerie %s sont illisibles.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_AdressesIllisibles_S,
                  "La liste des adresses e-mail rejetées %s est illisible : il faut un tableau d'objets avec « adresse » et « message ».");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_JournalConfiguration, "Les paramètres d'envoi des e-mails ont été modifiés.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_JournalProfilAjoute_S, "Le profil de messagerie « %s » a été créé.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_JournalProfilModifie_S, "Le profil de messagerie « %s » a été modifié.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_JournalProfilSupprime_S, "Le profil de messagerie « %s » a été supprimé.");
VN_RESOURCESTRING(MessagerieServeurDemo_RS_JournalTest_S, "Test d'envoi d'e-mails depuis « %s » : aucun e-mail n'est envoyé.");

inline constexpr const char* NomFichierMessagerie = "Messagerie.chiffre";
inline constexpr const char* NomFichierAdressesIncorrectes = "AdressesIncorrectes.json";
inline constexpr const char* CategorieJournalMessagerie = "MESSAGERIE";

struct TMessagerieDemo
{
  TypeConfigSmtp Config;
  bool EnvoiServeurPossible = false;
  bool NotificationsActives = false;
  TypeInfosEnvoiMailServeur Infos;
  std::string EmplacementArchivesBEE;
  std::string EmplacementMonofichierPrecedent;
  TArrayProfilMessagerie Profils;
  // The number of the next profile's identifier.
  int32_t ProchainProfil = 1;
};
VN_RECORD(TMessagerieDemo, VN_CHAMP(Config), VN_CHAMP(EnvoiServeurPossible), VN_CHAMP(NotificationsActives), VN_CHAMP(Infos),
          VN_CHAMP(EmplacementArchivesBEE), VN_CHAMP(EmplacementMonofichierPrecedent), VN_CHAMP(Profils), VN_CHAMP(ProchainProfil));

// The settings enciphered under AClef, and back; what does not decipher or read is refused with
// MessagerieServeurDemo_RS_DocumentIllisible_S naming ANom (an EExceptionSerialisable).
std::vector<uint8_t> MessagerieChiffree(const TMessagerieDemo& AMessagerie, const std::vector<uint8_t>& ACle);
TMessagerieDemo LireMessagerieChiffree(const std::vector<uint8_t>& AOctets, const std::vector<uint8_t>& ACle, const std::string& ANom);
// The per-user key (DESIGN.md), made readable by the user alone when it is missing.
std::vector<uint8_t> CleMessagerie();
// The rejected addresses as the console reads them: each entry a 32-bit value (its number), the
// address and the message that the server received for it.
std::vector<uint8_t> AdressesIncorrectes(const std::vector<std::pair<std::string, std::string>>& AEntrees);
// The two sample entries, given while the data folder holds no AdressesIncorrectes.json.
std::vector<uint8_t> AdressesIncorrectesExemple();
// AdressesIncorrectes.json: an array of {"adresse": ..., "message": ...}; an empty file holds
// none. Anything else is refused with MessagerieServeurDemo_RS_AdressesIllisibles_S naming ANom.
std::vector<uint8_t> LireAdressesIncorrectesDemo(const std::string& ATexte, const std::string& ANom);

class TServeurDemo;
// Registers the three mail services into the interlocutor's registry. Weak: the interlocutor must
// not outlive the server.
void ServirMessagerie(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur);
