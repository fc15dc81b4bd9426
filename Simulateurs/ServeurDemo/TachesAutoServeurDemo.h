#pragma once
// The automated tasks of the demonstration data server: its automatic import of the timetable
// files, whose settings are kept in TachesAuto.json of the data folder, each change written with
// its event in the journal. Switching the import on must be confirmed while a timetable client
// works on the server (a connected user whose application names the timetable product); a
// folder the server cannot read, or one outside its data folder, is refused with the reason.
//
//   { "frequence": 1, "heure": 0.25, "intervalle": 1, "repertoire": "/.../Klt", "datesGeneration": [0, ...],
//     "alertes": 0, "prochain": 45537.25, "source": 0, "ignorerGAEV": false, "forcerAffectation": true, "enPause": false }
//
// Its automated exports are kept in ExportsAuto.json: the establishments of its bases (the
// demonstration school alone without document), per establishment, kind and subject the
// triggers, per establishment, kind and partner the exports, and the answer its platform gives
// ("autorise", "nonAutorise" or "echecCommunication") so that every case of the console can be
// driven. A write to an establishment the base does not hold, of an unknown kind or of a regular
// trigger without interval is refused with the reason. So is a hosting number that is no such
// number, and a new export folder that is not a writable folder of its data folder; a hosted
// server ("heberge", false when absent) writes into no folder at all.
//
//   { "principal": 1, "gestionSite": false, "gestionEleves": true, "reponseSocle": "autorise", "heberge": false,
//     "etablissements": [{ "numero": 1, "nom": "Lycée de démonstration", "rne": "0750001A",
//                          "hebergement": "", "chemin": "" }],
//     "declencheurs": [{ "etablissement": 1, "genre": 2, "sujet": "", "actif": true, "frequence": 3,
//                        "dateOuHeure": 0.375, "intervalle": 90, "service": "", "force": false }],
//     "exports": [{ "etablissement": 1, "genre": 2, "partenaire": "Monent", "automatique": true,
//                   "actif": true, "tousEnsemble": false, "destination": 1, "chemin": "", "url": "",
//                   "filtres": 16, "dateModif": 0, "debut": 0, "fin": 0 }] }

#include <string>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(TachesAutoServeurDemo_RS_DocumentIllisible_SS, "Le document de l'import automatique %s est illisible : %s");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_DossierAbsent, "Aucun dossier de lecture n'est indiqué pour l'import automatique.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_DossierIllisible_SS, "Le dossier de lecture « %s » ne peut pas être lu : %s.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_IntervalleInvalide, "L'intervalle entre deux imports doit être compris entre 1 et 12 heures.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_ReglageInvalide, "Les paramètres de l'import automatique sont invalides.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_JournalActive_SS, "L'import automatique des emplois du temps est activé (%s, dossier « %s »).");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_JournalDesactive, "L'import automatique des emplois du temps est désactivé.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_TousLesJours_S, "tous les jours à %s");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_ToutesLesHeures_D, "toutes les %d heure(s)");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_Toutes5Minutes, "toutes les 5 minutes");

inline constexpr const char* NomFichierTachesAuto = "TachesAuto.json";
inline constexpr const char* CategorieJournalImportAuto = "IMPORT";

// Refuses what is not such a document (EExceptionSerialisable naming ANom).
TypeParametresLectureAutoKlt LireTachesAuto(const std::string& ATexte, const std::string& ANom);
std::string TachesAutoEnTexte(const TypeParametresLectureAutoKlt& AParametres);
// The settings of the data folder; the import off without document.
TypeParametresLectureAutoKlt ChargerTachesAuto(const std::string& ADossier);

VN_RESOURCESTRING(TachesAutoServeurDemo_RS_ExportsIllisibles_SS, "Le document des exports automatiques %s est illisible : %s");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_EtablissementInconnu_D, "L'établissement n° %d n'existe pas dans la base.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_GenreInconnu_D, "Le genre d'export n° %d n'existe pas.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_DeclencheurInvalide, "Le déclenchement de l'export automatique est invalide.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_ExportInvalide, "Les dates de filtrage de l'export automatique sont invalides.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_IntervalleExport,
                  "L'intervalle entre deux exports automatiques doit être d'au moins une minute.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_JournalDeclencheur_DDS,
                  "Déclenchement de l'export automatique modifié (établissement %d, genre %d, sujet « %s »).");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_JournalExport_DDS,
                  "Export automatique modifié (établissement %d, genre %d, partenaire « %s »).");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_EchecSocle, "Le serveur de la plateforme ne répond pas.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_HebergementInvalide_S,
                  "Le n° d'hébergement « %s » est invalide : il s'écrit en lettres, chiffres et tirets (32 au plus).");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_DossierExportInaccessible_SS,
                  "Le dossier d'export « %s » ne peut pas recevoir les fichiers : %s.");
VN_RESOURCESTRING(TachesAutoServeurDemo_RS_HebergeSansDossier,
                  "Un serveur hébergé n'exporte dans aucun dossier : seule une adresse ou un n° d'hébergement est possible.");

// A hosting number: letters, digits and hyphens, a letter or digit first, 32 at most.
bool EstNumeroHebergementValide(const std::string& ANumero);

inline constexpr const char* NomFichierExportsAuto = "ExportsAuto.json";
inline constexpr const char* CategorieJournalExportAuto = "EXPORT";

struct TEtablissementExportDemo
{
  uint32_t Numero = 0;
  std::string Nom;
  std::string Rne;
  std::string Hebergement;
  std::string Chemin;
};
struct TDeclencheurExportDemo
{
  uint32_t Etablissement = 0;
  TypeExportGenre Genre = EG_Aucune;
  std::string Sujet;
  TypeDeclencheurTacheAuto Declencheur;
};
struct TExportDemo
{
  uint32_t Etablissement = 0;
  TypeExportGenre Genre = EG_Aucune;
  TypeExportationNewPourENT Export;
};
enum TypeReponseSocleDemo : uint8_t { RSD_Autorise, RSD_NonAutorise, RSD_EchecCommunication };
struct TExportsAutoDemo
{
  uint32_t Principal = 1;
  bool GestionSite = false;
  bool GestionEleves = true;
  TypeReponseSocleDemo ReponseSocle = RSD_Autorise;
  bool Heberge = false;
  std::vector<TEtablissementExportDemo> Etablissements;
  std::vector<TDeclencheurExportDemo> Declencheurs;
  std::vector<TExportDemo> Exports;
};
// Refuses what is not such a document (EExceptionSerialisable naming ANom).
TExportsAutoDemo LireExportsAuto(const std::string& ATexte, const std::string& ANom);
std::string ExportsAutoEnTexte(const TExportsAutoDemo& AExports);
// The exports of the data folder; the demonstration school alone without document.
TExportsAutoDemo ChargerExportsAuto(const std::string& ADossier);

class TServeurDemo;
// Registers IServiceASParametresTacheAuto into the interlocutor's registry. Weak: the interlocutor
// must not outlive the server.
void ServirTachesAuto(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
