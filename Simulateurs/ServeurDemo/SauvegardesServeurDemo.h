#pragma once
// The backups and archives of the demonstration server's loaded base, as the console's backups
// page and its list of backups and archives drive them: the settings (stored in the base file,
// BaseFichierDemo), the backups (plain copies of the base, "<base>_<date>.sauv", each with its
// identity card beside it, "<backup>.carte"), the archives (zips holding the base as
// NomBaseDansArchiveDemo, its card and the annex folders asked for, "<base>_<date>.arch.zip"), the search of such files
// by mask and the putting into service of one of them (or of a new empty base).
//
//   TSauvegardesServeurDemo LSauvegardes(LServeur);
//   std::string LFichier = LSauvegardes.Sauvegarder(ESD_Manuelle);     // the backup made
//
// A file is never half written: each one goes under a temporary beside its target, and the
// targets are renamed last (a backup's card before the backup, so that a listed backup always
// has its card). A server that stops in the middle leaves temporaries, which the next start
// removes (NettoyerTemporaires). The faults of the data folder also apply between the writing
// and the renaming, under the method's name followed by ":ecriture" (a "depart" there is a stop
// in the middle of the work; a "refus" there leaves nothing behind).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DateHeure.h"

VN_RESOURCESTRING(SauvegardesServeurDemo_RS_AucunDossier, "Aucun dossier n'est indiqué.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_CheminRelatif_S, "« %s » n'est pas le chemin complet d'un dossier du serveur.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_DossierAbsent_S, "Le dossier « %s » n'existe pas sur le serveur.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_PasUnDossier_S, "« %s » n'est pas un dossier.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_EcritureInterdite_S, "Le serveur n'a pas le droit d'écrire dans le dossier « %s ».");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_DossierSauvegardes_S, "Les sauvegardes ne peuvent pas être faites : %s");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_DossierArchives_S, "Les archives ne peuvent pas être faites : %s");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_AucuneBase, "Aucune base n'est chargée sur le serveur.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_BaseIntrouvable_S, "Le fichier de la base « %s » est introuvable.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_FrequenceInvalide_D,
                  "%d sauvegardes par jour n'est pas une fréquence possible (24, 12, 6, 4, 2 ou 1).");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_NombreArchivesInvalide_D,
                  "Le nombre d'archives à conserver doit être compris entre 1 et 100 (%d).");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_HeureInvalide, "L'heure de l'archivage doit être une heure de la journée.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_EcritureImpossible_SS, "Impossible d'écrire « %s » : %s.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_GrilleVide,
                  "La nouvelle base n'a pas de grille horaire : il faut au moins un jour ouvré, une séquence et une place par séquence.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalBaseVide_S, "Une base vide est mise en service comme base « %s ».");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_FichierIntrouvable_S, "Le fichier « %s » est introuvable sur le serveur.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_PasUneArchive_S, "« %s » n'est pas une archive de base de ce serveur.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_ArchiveChiffree_S,
                  "L'archive chiffrée « %s » doit d'abord être déchiffrée pour être mise en service.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_CibleEtrangere_S, "« %s » existe et n'est pas une base de ce serveur : il n'est pas remplacé.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_NomInvalide_S, "« %s » n'est pas un nom de base valide.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_SuppressionInterdite_S,
                  "Le fichier « %s » n'est ni une sauvegarde ni une archive : le serveur ne le supprime pas.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_SuppressionBaseEnService_S, "La base « %s » est en service : elle ne peut pas être supprimée.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalSauvegarde_SS, "Sauvegarde de la base « %s » : %s.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalSauvegardeAuto_SS, "Sauvegarde automatique de la base « %s » : %s.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalArchive_SS, "Archivage de la base « %s » : %s.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalArchiveSpeciale_SS, "Archivage spécial de la base « %s » : %s.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalParametresSauvegarde, "Les paramètres des sauvegardes ont été modifiés.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalParametresArchivage, "Les paramètres de l'archivage ont été modifiés.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalInitialisation,
                  "Les paramètres des sauvegardes et de l'archivage ont été réinitialisés.");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalMiseEnService_SS, "« %s » est mise en service comme base « %s ».");
VN_RESOURCESTRING(SauvegardesServeurDemo_RS_JournalSuppression_S, "Suppression du fichier « %s ».");

inline constexpr const char* CategorieJournalSauvegardes = "SAUVEGARDE";
inline constexpr const char* ExtensionSauvegardeDemo = ".sauv";
inline constexpr const char* ExtensionArchiveDemo = ".arch.zip";
inline constexpr const char* ExtensionCarteDemo = ".carte";
// Inside an archive, beside the base: its card.
inline constexpr const char* NomCarteArchive = "CarteIdentite.xml";
// The card's word for an absent value.
inline constexpr const char* AucuneValeurCarte = "AUCUNEVALEUR";

// The identity card of a base, as the console reads it (root CARTEIDENTITE, one element per
// value, the dates as "yyyy-mm-dd hh:nn:ss", the customer reference obfuscated in its hexadecimal
// stored form). The counts are written only when the card knows them (-1: unknown).
struct TCarteDemo
{
  std::string NomBaseOriginal;
  TDateTime DateConstruction = 0;
  TDateTime DateEcriture = 0;
  std::string ReferenceClient;
  std::vector<std::pair<std::string, int32_t>> Nombres;
};
std::string CarteEnTexte(const TCarteDemo& ACarte);
// The card of a text; false when it is none (no CARTEIDENTITE root).
bool LireCarte(const std::string& ATexte, TCarteDemo& ACarte);
// "yyyy-mm-dd hh:nn:ss"; 0 when the text does not read.
std::string DateCarte(TDateTime ADate);
TDateTime LireDateCarte(const std::string& ATexte);

struct TParametresSauvegardesDemo
{
  TypeParametresArchivage Archivage;
  TypeParametresSauvegarde Sauvegarde;
};
// The settings of a fresh server: a backup every 6 hours into Sauvegardes/, a daily archive at
// 23:00 into Archives/, 10 kept.
TParametresSauvegardesDemo ParametresSauvegardesParDefaut(const std::string& ADossier, TDateTime AMaintenant);
// The next instant at the time of day AHeure strictly after AApres.
TDateTime ProchaineHeure(TDateTime AHeure, TDateTime AApres);

// Empty when the server can write backups or archives into AChemin, else why not (French).
std::string VerifierDossierServeur(const std::string& AChemin);
// The files that a mask ("/dossier/*.sauv") names, with the sub-folders when asked, sorted. At most
// AEntreesMax entries of the folders are looked at: a mask at the root of the machine with its
// sub-folders does not hold the server for the whole tree.
inline constexpr size_t EntreesMasqueMax = 100000;
std::vector<std::string> FichiersDuMasque(const std::string& AMasque, bool AAvecSousDossiers, size_t AEntreesMax = EntreesMasqueMax);

class TServeurDemo;

enum TypeSauvegardeDemo : uint8_t { ESD_Manuelle, ESD_Automatique };
enum TypeArchiveDemo : uint8_t { EAD_Manuelle, EAD_Quotidienne, EAD_Speciale };

// The operations over the server's state and folder; nothing is kept between calls.
class TSauvegardesServeurDemo
{
public:
  explicit TSauvegardesServeurDemo(TServeurDemo& AServeur, bool ASocketLocale = false) : FServeur(AServeur), FSocketLocale(ASocketLocale) {}

  TParametresSauvegardesDemo Parametres() const;
  // Writes the settings into the base, then their event; unchanged settings write nothing.
  // Without a base the settings are refused (SauvegardesServeurDemo_RS_AucuneBase).
  void EnregistrerParametres(const TParametresSauvegardesDemo& AParametres, const std::string& AEvenement);
  // The base in service: its full file name, empty when none is loaded (or its file is gone).
  std::string FichierBase() const;
  std::string NomBase() const;
  TCarteDemo CarteBase() const;

  // The backup made (its full name); raises with the server's French reason.
  std::string Sauvegarder(TypeSauvegardeDemo AGenre);
  std::string Archiver(TypeArchiveDemo AGenre);
  // Puts the file into service under ANomCible (a name of Bases/, a full name, or empty: the
  // base in service's file), after the backup or archive asked for.
  void MettreEnService(const std::string& AFichier, const std::string& ANomCible, const TypesActionAFaireAvant& AAvant);
  // A new empty base of the grid's settings put into service under ANomCible.
  void MettreEnServiceBaseVide(const std::string& ANomCible, const TypeParametresGrilleNouvelleBase& AParametres);
  // The card of a backup or an archive; false when it has none.
  bool CarteDe(const std::string& AFichier, std::string& ACarte) const;
  // Only a backup, an archive or a base other than the one in service.
  void Supprimer(const std::string& AFichier);
  // The temporaries that a stop in the middle of a writing left in the backups and archives folders.
  void NettoyerTemporaires();

private:
  std::string Base() const;
  // Writes the settings into the base; false when they are unchanged. AAncien gets the base's bytes.
  bool EcrireParametres(const TParametresSauvegardesDemo& AParametres, std::vector<uint8_t>& AAncien);
  // After a backup or an archive (AFichiers): its settings into the base when the base can be
  // written, then its event; a failed event removes AFichiers and puts the base back.
  void JournaliserTravail(const std::vector<std::string>& AFichiers, const TParametresSauvegardesDemo& AParametres,
                          const std::string& AEvenement);
  // Writes the base's bytes where ANomCible says, then makes it the base in service.
  void Installer(const std::vector<uint8_t>& AOctets, const std::string& ANomCible, const TypesActionAFaireAvant& AAvant,
                 const std::string& AMethode, const std::function<std::string(const std::string&)>& AEvenement);
  // The fault of the step ":ecriture" of AMethode: a stop ends the process, a refusal raises.
  void PanneEtape(const std::string& AService, const std::string& AMethode);
  TServeurDemo& FServeur;
  bool FSocketLocale;
};

// Closes the channel of each console session that AInterlocuteur serves (the consoles connect
// again and log in again).
void FermerCanauxSessions(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);

// Registers IServiceASArchivageEtSauvegarde, IServiceInfosFichiersServeur(CP) and
// IServiceRechercheSauvegardeArchivage into the interlocutor's registry. Weak: the interlocutor
// must not outlive the server.
void ServirSauvegardes(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur, bool ASocketLocale);
