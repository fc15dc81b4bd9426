#pragma once
// The base in service of the demonstration data server, as the console's database commands
// drive it: opening (with the conversion of an older base, and a new name asked for a base that
// cannot be written), closing, saving, copies, creation, archives and their recovery, the
// school's names and the description of the base. The base in service is the first base of the
// state (so that publication and discovery see it); its file is the truth, written at each
// change, so that no unsaved session exists; the recent bases are kept in BasesRecentes.json.
//
//   ServirFichiersBase(LServeur, LInterlocuteur);   // from TServeurDemo::Servir
//
// A name that the console gives is a path of the server's machine, within its data folder; a
// bare or relative one lies under the data folder's Bases/. Refusals travel as EExceptionGestionFichierADistance with a
// title for the console's message box.

#include <cstddef>
#include <string>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Simulateurs/ServeurDemo/BaseFichierDemo.h"

VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_AucuneBase, "Aucune base n'est en service sur le serveur.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_LectureSeule_S,
                  "La base « %s » est en lecture seule : choisissez un autre emplacement pour l'enregistrer.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_ModificationLectureSeule_S,
                  "Le fichier « %s » est en lecture seule : il ne peut pas être modifié.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_TitreLectureSeule, "Enregistrer la base sous");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_MaxInvalide_D, "%d n'est pas un nombre de bases récentes valide (0 à 10).");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_HorsDossier_S,
                  "Le chemin « %s » est hors du dossier de données du serveur de démonstration : il n'y est pas accessible.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_NomVide, "Le nom du fichier de la base est vide.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_GrilleInvalide,
                  "La grille horaire de la nouvelle base est invalide : aucun jour ouvré, "
                  "aucune séquence ou aucune place par séquence.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_ArchiveSansBase_S, "L'archive « %s » ne contient aucune base.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_TitreArchive, "Archive de la base");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalOuverture_S, "La base « %s » est mise en service.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalFermeture_S, "La base « %s » est fermée.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalEnregistrement_S, "La base est enregistrée dans « %s ».");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalCreation_S, "La base « %s » est créée.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalCommentaire, "Le commentaire de la base a été modifié.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalArchive_S, "L'archive « %s » a été faite.");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalDecompactage_SS, "La base « %s » a été récupérée de l'archive « %s ».");
VN_RESOURCESTRING(FichiersBaseServeurDemo_RS_JournalDechiffrement_SS, "L'archive sécurisée « %s » a été déchiffrée dans « %s ».");

inline constexpr const char* CategorieJournalBase = "BASE";
inline constexpr const char* NomFichierBasesRecentes = "BasesRecentes.json";
inline constexpr int32_t MaxBasesRecentesMemorisees = 10;

// The recent bases: full names, the most recent first, and how many the console shows.
struct TBasesRecentesDemo
{
  std::vector<std::string> Noms;
  int32_t MaxVisibles = 4;
};
// Refuses what is not such a document (EExceptionSerialisable naming ANom).
TBasesRecentesDemo LireBasesRecentes(const std::string& ATexte, const std::string& ANom);
std::string BasesRecentesEnTexte(const TBasesRecentesDemo& ARecentes);

class TServeurDemo;
// Where a name given by the console lies: itself when absolute, else under Bases/; a path
// outside the data folder raises EExceptionGestionFichierADistance.
std::string CheminFichierConsole(const TServeurDemo& AServeur, const std::string& ANom);
// The same for a folder, which may be one of the data folder's own (Bases/, Archives/...).
std::string CheminDossierConsole(const TServeurDemo& AServeur, const std::string& ANom);
// AProfondeurMin: the path elements below the data folder, at least.
std::string CheminConsole(const TServeurDemo& AServeur, const std::string& ANom, std::ptrdiff_t AProfondeurMin);
// The version of the bases this server writes: its own.
TypeVersion VersionBasesServeurDemo(const TServeurDemo& AServeur);
// The full name of the base in service; empty when none.
std::string CheminBaseEnService(TServeurDemo& AServeur);
// The base in service, read from its file; raises FichiersBaseServeurDemo_RS_AucuneBase without one.
TBaseFichierDemo BaseEnService(TServeurDemo& AServeur);
// Writes ABase into AChemin, then its event (category BASE); a failed event puts the previous
// file back (or removes the new one), so that file and journal agree. A read-only file is
// refused (EExceptionGestionFichierADistance).
void EcrireBaseJournalisee(TServeurDemo& AServeur, const std::string& AChemin, const TBaseFichierDemo& ABase,
                           const std::string& AEvenement);
// A zip of the base in service and the annex files asked (the operations journal for
// FAA_JournalEvt or FAA_JournalOperations).
std::vector<uint8_t> ArchiveBaseEnService(TServeurDemo& AServeur, const TypeFichiersAnnexesArchives& AAnnexes);

// Registers IServiceASFichierBase and IServiceASFichierBaseHalvec into the interlocutor's
// registry; the state's first base gets its file on first need (a demonstration base).
// Weak: the interlocutor must not outlive the server.
void ServirFichiersBase(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
// Makes the file of the base that the state names in Bases/ when it does not exist yet (a
// folder's first start); a failure is journalled, and the console then says why it cannot open it.
void CreerBaseDemonstrationSiAbsente(TServeurDemo& AServeur);
