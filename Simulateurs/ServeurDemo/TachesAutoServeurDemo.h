#pragma once
// The automated tasks of the demonstration data server: its automatic import of the timetable
// files, whose settings are kept in TachesAuto.json of the data folder, each change written with
// its event in the journal. Switching the import on must be confirmed while a timetable client
// works on the server (a connected user whose application names the timetable product); a
// folder the server cannot read, or one outside its data folder, is refused with the reason. The
// automated exports answer their neutral values.
//
//   { "frequence": 1, "heure": 0.25, "intervalle": 1, "repertoire": "/.../Klt", "datesGeneration": [0, ...],
//     "alertes": 0, "prochain": 45537.25, "source": 0, "ignorerGAEV": false, "forcerAffectation": true, "enPause": false }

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

class TServeurDemo;
// Registers IServiceASParametresTacheAuto into the interlocutor's registry. Weak: the interlocutor
// must not outlive the server.
void ServirTachesAuto(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
