/*
 * Builds the set as nested plain structs whose member initialisers are the default values, so an
 * object made with empty braces is already a complete default set. Each struct is followed by a
 * registration that lists its fields and, for an option, ties the field to its French description.
 * The field names, joined from the outer record down to the option, form the option's path in the
 * property tree. Adding an option therefore takes three matching edits: the text, the field with
 * its default, and the registration entry.
 */
#pragma once
// The option set "Options Librairies": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

// The option tree holds an enumeration as an integer, not as a name, so inserting or reordering
// names here changes the meaning of a value already stored. The type must also stay one byte wide:
// LiaisonDe gives a wider enumeration no binding.
VN_ENUMERATION(TypeOptionDecalage, cDecalageAucun, cDecalageAleatoire, cDecalageFixe);

// A description's name is a prefix plus the exact field name, because VN_OPTION receives the two
// halves apart: OptionsLibrairies_RS_trace_ and actif give OptionsLibrairies_RS_trace_actif.
// Renaming a field means renaming its text as well.
VN_RESOURCESTRING(OptionsLibrairies_RS_NomOptions, "Options Librairies");
VN_RESOURCESTRING(OptionsLibrairies_RS_debug, "active le mode de debug (accès aux menus + infos détaillées)");
VN_RESOURCESTRING(OptionsLibrairies_RS_trace_actif, "activation des traces");
VN_RESOURCESTRING(OptionsLibrairies_RS_trace_tracerblocs, "tracer la vie des info-cours/blocs de ce cours (grilles v2)");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_debugxi, "debug des xi");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_decalagenumeros, "décalage numéros articles des xi (désactivez pour cacher les bugs)");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_verifximodifie, "vérification de non validation");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_verifindexes, "vérification des indexes");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_IgnoreCheckCurrent, "ignore interdiction usage article \"courant\"");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_autoriseZeroDansMasqueRecherche, "autorise toujours la valeur zéro dans les champs de recherche");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_SeuilSuppressionMultiple,
                  "seuil pour TListe_Transactionnelle.RemoveEnsemble pour suppression 1 à 1 ou en lots");
VN_RESOURCESTRING(OptionsLibrairies_RS_xi_autoriseErreurGenreDansMasqueRecherche,
                  "autorise une erreur de genre dans les champs de recherche");
VN_RESOURCESTRING(OptionsLibrairies_RS_netbase_affichageTrace, "Affichage du compte rendu de la lecture et écriture");
VN_RESOURCESTRING(OptionsLibrairies_RS_netbase_verificationpostlecture, "Déclenche une vérification postlecture");
VN_RESOURCESTRING(OptionsLibrairies_RS_netbase_boitechecktransactionclient, "Boite si création transaction pas en simulation côté client");
VN_RESOURCESTRING(OptionsLibrairies_RS_netbase_NouvelleBaseCommeExemple, "Nouvelle base considérée comme base exemple");
VN_RESOURCESTRING(OptionsLibrairies_RS_netbase_VerifierDechiffrementALaLecture,
                  "Vérifier déchiffrement des chaines chiffrées lors de la lecture");
VN_RESOURCESTRING(OptionsLibrairies_RS_database_coutVerificateurs,
                  "Trace, dans le journal d'événements de développement, de la durée des vérificateurs les plus coûteux");
VN_RESOURCESTRING(OptionsLibrairies_RS_resultatbase_tracer,
                  "Trace, dans le journal d'événements de développement, de chaque TResultatBase levé");
VN_RESOURCESTRING(OptionsLibrairies_RS_resultatbase_tracerpileappel,
                  "Trace, dans le journal d'événements de développement, de la pile d'appels après un TResultatBase levé");
VN_RESOURCESTRING(OptionsLibrairies_RS_resultatbase_profondeurpileappels, "Profondeur pile d'appels (-1 pour tracer la pile complète)");
VN_RESOURCESTRING(OptionsLibrairies_RS_serveurhttp_ActiverKeepAlive, "Activer le keep-alive");
VN_RESOURCESTRING(OptionsLibrairies_RS_reseau_TaillePaquetsFlux, "Taille des \"paquets\" lors de l'envoi de flux (en Ko)");
VN_RESOURCESTRING(OptionsLibrairies_RS_reseau_TraceChargementBase, "Trace des temps de transfert de flux");
VN_RESOURCESTRING(OptionsLibrairies_RS_reseau_TraceFormatEchangeServeur, "Niveau de trace du format des échanges du composant TVnServeur");
VN_RESOURCESTRING(OptionsLibrairies_RS_reseau_TraceFormatEchangeClient, "Niveau de trace du format des échanges du composant TVnClient");
VN_RESOURCESTRING(OptionsLibrairies_RS_Interlocuteur_DelaiAttenteMax,
                  "Attente maximale par un TTimeoutInterlocuteur (milli-secondes). 0 pour une attente infinie");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionTransfertFlux_CalculEmpreinteFluxComplet,
                  "Calcule une empreinte du flux complet côté serveur");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionTransfertFlux_OptimisationCacheActivee,
                  "Active l'optimisation du cache pour certaines tables");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionTransfertFlux_TraceCalculFluxMinimal, "Activation trace de la fabrication du flux minimum");
VN_RESOURCESTRING(OptionsLibrairies_RS_GuiVarne_DelaiEditabiliteDoubleClicMultilignes,
                  "Pour que l'édition de cellule fonctionne avec élément multilignes");
VN_RESOURCESTRING(OptionsLibrairies_RS_GuiVarne_CheckCtrlOngletsEtAffichagesActivate,
                  "Déclencher l'assertion ds TVnControleOngletsEtAffichages (plsrs appel à AffichageActivate consécutivement).");
VN_RESOURCESTRING(OptionsLibrairies_RS_ServiceWeb_ValiderRequetes, "Les requêtes du service web sont validées par rapport au schéma");
VN_RESOURCESTRING(OptionsLibrairies_RS_ServiceWeb_ValiderReponses, "Les réponses du service web sont validées par rapport au schéma");
VN_RESOURCESTRING(OptionsLibrairies_RS_ComparaisonsParIcu,
                  "Passe par la dll ICU pour les comparaisons de chaînes (valeur prise en compte au démarrage uniquement)");
VN_RESOURCESTRING(OptionsLibrairies_RS_TolererInenxistenceJetonLogin, "Tolérer l'inexistence du jeton login (pour tests unitaires C/S)");
VN_RESOURCESTRING(OptionsLibrairies_RS_AffichagesToujoursVisibles, "Force la visibilité des affichages");
VN_RESOURCESTRING(OptionsLibrairies_RS_EspionStructureVarne, "Active l'espion structure VARNE");
VN_RESOURCESTRING(OptionsLibrairies_RS_TempsRalentissementArretServiceWindows, "Ralentir temps arrêt du service Windows");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionThemesVCL_themeactif, "activer le thème");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionThemesVCL_chargementdepuisfichier, "charger depuis un fichier");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionThemesVCL_fichier, "fichier theme à charger");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionThemesVCL_ModeSombre, "Thème sombre");
VN_RESOURCESTRING(OptionsLibrairies_RS_SuggestionSaisieFormatRNVP_Afficher,
                  "Suggérer la saisie au format RNVP La Poste pour pays de distribution FRANCE");
VN_RESOURCESTRING(OptionsLibrairies_RS_AutoriserParseurListeAutomatique, "Autoriser parseurAutomatique dans les listes");
VN_RESOURCESTRING(OptionsLibrairies_RS_ForcerParseurListeAutomatique, "Forcer parseurAutomatique dans les listes");
VN_RESOURCESTRING(OptionsLibrairies_RS_GestionDeconnexions_ActiverTraces,
                  "activer les traces (option prise en compte au démarrage seulement)");
VN_RESOURCESTRING(OptionsLibrairies_RS_DemarrerSurPlusPetitEcran, "Démarrer app sur écran plus petit que le principal si même DPI");
VN_RESOURCESTRING(OptionsLibrairies_RS_LimiteBlocsRangeurOnglets, "Limite pour marquer \"trop de blocs\" dans un groupe d'onglets");

// The struct's own name is not part of any option path. What counts is the name of the field that
// holds it in TypeOptionsLibrairies, here trace.
struct TypeOptionsLibrairies_trace
{
  bool actif = false;
  // The description speaks of one given cours, so the number designates which one to trace; it is
  // neither an on/off switch nor a level like the trace options of the reseau group.
  uint32_t tracerblocs = 0;
};
// The list repeats the fields by hand. A field added to the struct but not listed here still
// compiles and keeps its default, but the descriptors do not know it, so it gets no option.
VN_RECORD(TypeOptionsLibrairies_trace, VN_OPTION(OptionsLibrairies_RS_trace_, actif), VN_OPTION(OptionsLibrairies_RS_trace_, tracerblocs));

struct TypeOptionsLibrairies_xi
{
  bool debugxi = false;
  // The only enumerated option declared here. LiaisonDe sends it to LierEnum, which also keeps the
  // names of the type so that the editor can show a name instead of a number.
  TypeOptionDecalage decalagenumeros = cDecalageAucun;
  bool verifximodifie = false;
  bool verifindexes = false;
  // True means that the ban on using the "current" article is ignored, so that check is off unless
  // someone sets this to false.
  bool IgnoreCheckCurrent = true;
  bool autoriseZeroDansMasqueRecherche = true;
  // Count that decides between removing one by one and removing in batches. It is a signed 32-bit
  // field, so it is bound through LierInteger and not LierCardinal.
  int32_t SeuilSuppressionMultiple = 20;
  bool autoriseErreurGenreDansMasqueRecherche = false;
};
VN_RECORD(TypeOptionsLibrairies_xi, VN_OPTION(OptionsLibrairies_RS_xi_, debugxi), VN_OPTION(OptionsLibrairies_RS_xi_, decalagenumeros),
          VN_OPTION(OptionsLibrairies_RS_xi_, verifximodifie), VN_OPTION(OptionsLibrairies_RS_xi_, verifindexes),
          VN_OPTION(OptionsLibrairies_RS_xi_, IgnoreCheckCurrent), VN_OPTION(OptionsLibrairies_RS_xi_, autoriseZeroDansMasqueRecherche),
          VN_OPTION(OptionsLibrairies_RS_xi_, SeuilSuppressionMultiple),
          VN_OPTION(OptionsLibrairies_RS_xi_, autoriseErreurGenreDansMasqueRecherche));

struct TypeOptionsLibrairies_netbase
{
  // The five switches of this group are all off by default, so the traces, the extra checks and
  // the message box appear only when asked for.
  bool affichageTrace = false;
  bool verificationpostlecture = false;
  bool boitechecktransactionclient = false;
  bool NouvelleBaseCommeExemple = false;
  bool VerifierDechiffrementALaLecture = false;
};
VN_RECORD(TypeOptionsLibrairies_netbase, VN_OPTION(OptionsLibrairies_RS_netbase_, affichageTrace),
          VN_OPTION(OptionsLibrairies_RS_netbase_, verificationpostlecture),
          VN_OPTION(OptionsLibrairies_RS_netbase_, boitechecktransactionclient),
          VN_OPTION(OptionsLibrairies_RS_netbase_, NouvelleBaseCommeExemple),
          VN_OPTION(OptionsLibrairies_RS_netbase_, VerifierDechiffrementALaLecture));

// A group with a single option still has its own record. The option's path then starts with the
// group name, database, and more options can join it without changing the existing path.
struct TypeOptionsLibrairies_database
{
  bool coutVerificateurs = false;
};
VN_RECORD(TypeOptionsLibrairies_database, VN_OPTION(OptionsLibrairies_RS_database_, coutVerificateurs));

struct TypeOptionsLibrairies_resultatbase
{
  bool tracer = false;
  bool tracerpileappel = false;
  // Signed because -1 has a meaning of its own: trace the whole call stack. It qualifies
  // tracerpileappel, which is a separate switch from tracer, and has nothing to limit while no
  // stack is traced.
  int32_t profondeurpileappels = -1;
};
VN_RECORD(TypeOptionsLibrairies_resultatbase, VN_OPTION(OptionsLibrairies_RS_resultatbase_, tracer),
          VN_OPTION(OptionsLibrairies_RS_resultatbase_, tracerpileappel),
          VN_OPTION(OptionsLibrairies_RS_resultatbase_, profondeurpileappels));

struct TypeOptionsLibrairies_serveurhttp
{
  // One of the options that are on by default. MettreAZero would turn it off, so zeroing a record
  // is not the same as restoring its defaults.
  bool ActiverKeepAlive = true;
};
VN_RECORD(TypeOptionsLibrairies_serveurhttp, VN_OPTION(OptionsLibrairies_RS_serveurhttp_, ActiverKeepAlive));

struct TypeOptionsLibrairies_reseau
{
  // Counted in Ko according to its description, so the default is 1024 Ko, about one megabyte per
  // packet, and not 1024 bytes.
  uint32_t TaillePaquetsFlux = 1024;
  // This option and the two after it are unsigned numbers rather than booleans, and start at 0.
  // The descriptions of the two format options present them as trace levels.
  uint32_t TraceChargementBase = 0;
  uint32_t TraceFormatEchangeServeur = 0;
  uint32_t TraceFormatEchangeClient = 0;
};
VN_RECORD(TypeOptionsLibrairies_reseau, VN_OPTION(OptionsLibrairies_RS_reseau_, TaillePaquetsFlux),
          VN_OPTION(OptionsLibrairies_RS_reseau_, TraceChargementBase), VN_OPTION(OptionsLibrairies_RS_reseau_, TraceFormatEchangeServeur),
          VN_OPTION(OptionsLibrairies_RS_reseau_, TraceFormatEchangeClient));

struct TypeOptionsLibrairies_Interlocuteur
{
  // In milliseconds: 300000 ms is 300 seconds, or five minutes. By its description 0 asks for an
  // endless wait, so writing 0 does not switch the waiting off.
  int32_t DelaiAttenteMax = 300000;
};
VN_RECORD(TypeOptionsLibrairies_Interlocuteur, VN_OPTION(OptionsLibrairies_RS_Interlocuteur_, DelaiAttenteMax));

struct TypeOptionsLibrairies_GestionTransfertFlux
{
  bool CalculEmpreinteFluxComplet = false;
  // The cache optimisation is on by default, while the full-stream fingerprint and the trace
  // around it have to be switched on.
  bool OptimisationCacheActivee = true;
  bool TraceCalculFluxMinimal = false;
};
VN_RECORD(TypeOptionsLibrairies_GestionTransfertFlux, VN_OPTION(OptionsLibrairies_RS_GestionTransfertFlux_, CalculEmpreinteFluxComplet),
          VN_OPTION(OptionsLibrairies_RS_GestionTransfertFlux_, OptimisationCacheActivee),
          VN_OPTION(OptionsLibrairies_RS_GestionTransfertFlux_, TraceCalculFluxMinimal));

struct TypeOptionsLibrairies_GuiVarne
{
  uint32_t DelaiEditabiliteDoubleClicMultilignes = 160;
  bool CheckCtrlOngletsEtAffichagesActivate = false;
};
VN_RECORD(TypeOptionsLibrairies_GuiVarne, VN_OPTION(OptionsLibrairies_RS_GuiVarne_, DelaiEditabiliteDoubleClicMultilignes),
          VN_OPTION(OptionsLibrairies_RS_GuiVarne_, CheckCtrlOngletsEtAffichagesActivate));

struct TypeOptionsLibrairies_ServiceWeb
{
  // Requests and responses are validated against the schema independently of each other, and
  // neither is by default.
  bool ValiderRequetes = false;
  bool ValiderReponses = false;
};
VN_RECORD(TypeOptionsLibrairies_ServiceWeb, VN_OPTION(OptionsLibrairies_RS_ServiceWeb_, ValiderRequetes),
          VN_OPTION(OptionsLibrairies_RS_ServiceWeb_, ValiderReponses));

struct TypeOptionsLibrairies_GestionThemesVCL
{
  bool themeactif = true;
  bool chargementdepuisfichier = false;
  // Empty by default, matching chargementdepuisfichier being false. As a std::string it owns its
  // text, so a record that contains it must be copied by assignment and cleared field by field,
  // never handled as raw bytes.
  std::string fichier;
  bool ModeSombre = false;
};
VN_RECORD(TypeOptionsLibrairies_GestionThemesVCL, VN_OPTION(OptionsLibrairies_RS_GestionThemesVCL_, themeactif),
          VN_OPTION(OptionsLibrairies_RS_GestionThemesVCL_, chargementdepuisfichier),
          VN_OPTION(OptionsLibrairies_RS_GestionThemesVCL_, fichier), VN_OPTION(OptionsLibrairies_RS_GestionThemesVCL_, ModeSombre));

struct TypeOptionsLibrairies_SuggestionSaisieFormatRNVP
{
  bool Afficher = true;
};
VN_RECORD(TypeOptionsLibrairies_SuggestionSaisieFormatRNVP, VN_OPTION(OptionsLibrairies_RS_SuggestionSaisieFormatRNVP_, Afficher));

struct TypeOptionsLibrairies_GestionDeconnexions
{
  // Its description says that it is taken into account at start-up only, so changing it in a
  // running program does not start or stop the traces.
  bool ActiverTraces = false;
};
VN_RECORD(TypeOptionsLibrairies_GestionDeconnexions, VN_OPTION(OptionsLibrairies_RS_GestionDeconnexions_, ActiverTraces));

// The whole set in one copyable object, which lets start-up and shut-down replace every option
// with a single assignment. The field names are also path segments: after a rename, an options
// file written with the old name contains an element the tree does not know, and LireFichier then
// refuses that whole file.
struct TypeOptionsLibrairies
{
  bool debug = false;
  TypeOptionsLibrairies_trace trace;
  TypeOptionsLibrairies_xi xi;
  // The record type comes from an included header, so its defaults and its descriptions are
  // maintained there.
  TypeOptionsAssertions assertions;
  TypeOptionsLibrairies_netbase netbase;
  TypeOptionsLibrairies_database database;
  TypeOptionsLibrairies_resultatbase resultatbase;
  TypeOptionsLibrairies_serveurhttp serveurhttp;
  TypeOptionsLibrairies_reseau reseau;
  TypeOptionsLibrairies_Interlocuteur Interlocuteur;
  TypeOptionsLibrairies_GestionTransfertFlux GestionTransfertFlux;
  TypeOptionsLibrairies_GuiVarne GuiVarne;
  TypeOptionsLibrairies_ServiceWeb ServiceWeb;
  // On by default. The description states that the value counts at start-up only, so the
  // comparison method does not change during a run.
  bool ComparaisonsParIcu = true;
  bool TolererInenxistenceJetonLogin = false;
  bool AffichagesToujoursVisibles = false;
  bool EspionStructureVarne = false;
  int32_t TempsRalentissementArretServiceWindows = 0;
  TypeOptionsLibrairies_GestionThemesVCL GestionThemesVCL;
  TypeOptionsLibrairies_SuggestionSaisieFormatRNVP SuggestionSaisieFormatRNVP;
  // Two options share this subject: this one permits the automatic parser in lists and is on, the
  // next one forces it and is off.
  bool AutoriserParseurListeAutomatique = true;
  bool ForcerParseurListeAutomatique = false;
  TypeOptionsLibrairies_GestionDeconnexions GestionDeconnexions;
  bool DemarrerSurPlusPetitEcran = false;
  int32_t LimiteBlocsRangeurOnglets = 3000;
};
// Options sitting directly in this record use VN_OPTION with their text. Nested groups use
// VN_CHAMP, which takes no text: they need no entry of their own, since DecrireRecord goes down
// into them and collects the options inside. The first argument is in parentheses so that it stays
// a single macro argument, and it attaches the set's display name to the record type.
VN_RECORD_ATTRIBUTS(TypeOptionsLibrairies, (std::make_shared<DeclNomOptions>(OptionsLibrairies_RS_NomOptions.Texte())),
                    VN_OPTION(OptionsLibrairies_RS_, debug), VN_CHAMP(trace), VN_CHAMP(xi), VN_CHAMP(assertions), VN_CHAMP(netbase),
                    VN_CHAMP(database), VN_CHAMP(resultatbase), VN_CHAMP(serveurhttp), VN_CHAMP(reseau), VN_CHAMP(Interlocuteur),
                    VN_CHAMP(GestionTransfertFlux), VN_CHAMP(GuiVarne), VN_CHAMP(ServiceWeb),
                    VN_OPTION(OptionsLibrairies_RS_, ComparaisonsParIcu), VN_OPTION(OptionsLibrairies_RS_, TolererInenxistenceJetonLogin),
                    VN_OPTION(OptionsLibrairies_RS_, AffichagesToujoursVisibles), VN_OPTION(OptionsLibrairies_RS_, EspionStructureVarne),
                    VN_OPTION(OptionsLibrairies_RS_, TempsRalentissementArretServiceWindows), VN_CHAMP(GestionThemesVCL),
                    VN_CHAMP(SuggestionSaisieFormatRNVP), VN_OPTION(OptionsLibrairies_RS_, AutoriserParseurListeAutomatique),
                    VN_OPTION(OptionsLibrairies_RS_, ForcerParseurListeAutomatique), VN_CHAMP(GestionDeconnexions),
                    VN_OPTION(OptionsLibrairies_RS_, DemarrerSurPlusPetitEcran),
                    VN_OPTION(OptionsLibrairies_RS_, LimiteBlocsRangeurOnglets));

// The record type, the working record and the defaults are passed by name, and the two objects
// must be defined in the .cpp under exactly these names.
VN_JEU_OPTIONS(TypeOptionsLibrairies, GOptionsLibrairies, OptionsLibrairiesParDefaut, TOptionsWrapperLibrairies,
               TOptionsWrapperLibrairiesAS);

// Module start-up: the working record takes the declared defaults and the lower subsystems' readers
// are pointed at it; shut-down takes the readers back before it releases the record's texts.
void InitialiserOptionsLibrairies();
// Once it has run, the record does not hold zeros but the member initialisers again, for example
// 1024 in TaillePaquetsFlux, because it is assigned a freshly built object.
void FinaliserOptionsLibrairies();
