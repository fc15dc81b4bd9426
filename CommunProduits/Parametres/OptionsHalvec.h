/*
 * Declares a tree of settings and describes it to a generic option framework through macros. Each
 * setting is made of three matching pieces: a label resource, a struct member whose initializer is
 * the default, and an entry in a record macro that ties the two together. Fifteen small records
 * come first and are then embedded by value in TypeOptionsHalvec, which the closing macro links to
 * the global records and the wrappers. Only data is declared here; the effect of a setting lies
 * with the code that reads it. Adding one means editing all three places with the same spelling.
 */
#pragma once
// The option set "Options HALVEC": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/OptionsParametrables.h"

// Three states, so a reader should compare with a name rather than test the value as a boolean.
// Under ordinary enum numbering the first name is 0 and TAV_Inactif is 2, so a plain truth test
// would take the inactive state for true and the most active one for false.
VN_ENUMERATION(TypeActivationVerificateur, TAV_ActifSurTouteVerificationBase, TAV_ActifEnVerificationManuelle, TAV_Inactif);
// The enumerators of these four types are used unqualified further down, so their names must not
// clash with others visible in the same scope. Their prefixes help to keep them apart.
VN_ENUMERATION(TypeModeVerrouSemaines, cVerrousSemainesPrioritaires, cVerrousSemainesSecondaires);
// Serves as the element type of the set TypeModeCachePartiesLiees, so the two caches can be chosen
// independently. Two names give four possible settings: neither, the first alone, the second
// alone, or both.
VN_ENUMERATION(TypeCachePartiesLiees, cCacheListePartiesLiees, cCacheArbre);
// Exactly one strategy holds at a time, unlike the cache modes, which combine in a set. Under
// ordinary enum numbering a name inserted in the middle would shift the values of those after it,
// which matters to any code that keeps the number instead of the name.
VN_ENUMERATION(TypeStrategieCliques, cCliquesIgnorer, cCliquesParJour, cCliquesExactes, cCliquesParJourSaufKltSemaine);
using TypeModeCachePartiesLiees = TEnsemble<TypeCachePartiesLiees>;

// Label of the whole set, tied to no field. It is passed to DeclNomOptions in the attributes of
// TypeOptionsHalvec at the end of the file.
VN_RESOURCESTRING(OptionsHalvec_RS_NomOptions, "Options HALVEC");
// The one field label written as a phrase; the labels after it quote the path of the field
// instead.
VN_RESOURCESTRING(OptionsHalvec_RS_debug, "active le mode de debug");
// The text between the guillemets follows the field's path in the record, so renaming a field
// means changing the resource name, this text, the member and the macro entry together. The
// guillemets and accents are not ASCII, so the file must keep its encoding or the displayed text
// changes.
VN_RESOURCESTRING(OptionsHalvec_RS_EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences,
                  "Option « EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences »");
// A dot in the text marks a step into a sub-record, while the resource name uses an underscore at
// the same spot: STSSconetCommun.ExportSTSCommun becomes STSSconetCommun_ExportSTSCommun.
VN_RESOURCESTRING(OptionsHalvec_RS_STSSconetCommun_ExportSTSCommun, "Option « STSSconetCommun.ExportSTSCommun »");
VN_RESOURCESTRING(OptionsHalvec_RS_PasDAbsencesSurSemainesFeriees, "Option « PasDAbsencesSurSemainesFeriees »");
VN_RESOURCESTRING(OptionsHalvec_RS_exportxmlversent_aveccommentairedomaine, "Option « exportxmlversent.aveccommentairedomaine »");
VN_RESOURCESTRING(OptionsHalvec_RS_GestionSemaines_EmpecherElevesEnCommunCoursFreres,
                  "Option « GestionSemaines.EmpecherElevesEnCommunCoursFreres »");
// Field names contain underscores of their own, so the resource name alone does not show where the
// group ends. The dot in the text does: here the group is evaluateur and the field is
// activer_surdiagnostics.
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_activer_surdiagnostics, "Option « evaluateur.activer_surdiagnostics »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_forcer_mode_automatique, "Option « evaluateur.forcer_mode_automatique »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_duree_inutile, "Option « evaluateur.duree_inutile »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_new_maxima_dp_en_effectifs, "Option « evaluateur.new_maxima_dp_en_effectifs »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_court_circuit_interdit, "Option « evaluateur.court_circuit_interdit »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_conserver_violations_avec_nouvel_evaluateur,
                  "Option « evaluateur.conserver_violations_avec_nouvel_evaluateur »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_guiplus, "Option « labo.guiplus »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_trace, "Option « labo.trace »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_tmp, "Option « labo.tmp »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_numeros_cours_blocs_impression, "Option « labo.numeros_cours_blocs_impression »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_rencontres_toujours_accessibles, "Option « labo.rencontres_toujours_accessibles »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_colonnes_liste_cours_debug, "Option « labo.colonnes_liste_cours_debug »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_analyseur_superposition_ne_detecte_plus_collectifs_obligatoires,
                  "Option « labo.analyseur_superposition_ne_detecte_plus_collectifs_obligatoires »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_autorise_resoluteur_optimisation_en_eval,
                  "Option « labo.autorise_resoluteur_optimisation_en_eval »");
// Here the group name itself holds an underscore: date_effet is the sub-record and
// AfficherBarreDateAction the field.
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AfficherBarreDateAction, "Option « date_effet.AfficherBarreDateAction »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AfficherBarreDateAff, "Option « date_effet.AfficherBarreDateAff »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AutoriserDansBasesAnneesPassees, "Option « date_effet.AutoriserDansBasesAnneesPassees »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_enlever_ecran_accueil_nouvelles_bases,
                  "Option « defauts_personnalises.enlever_ecran_accueil_nouvelles_bases »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_semaines_numerotees_depuis_1,
                  "Option « defauts_personnalises.semaines_numerotees_depuis_1 »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_fermer_cours_complexes_sans_confirmation,
                  "Option « defauts_personnalises.fermer_cours_complexes_sans_confirmation »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_enlever_message_base_annee_ecoulee,
                  "Option « defauts_personnalises.enlever_message_base_annee_ecoulee »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_une_grille_par_defaut, "Option « defauts_personnalises.une_grille_par_defaut »");
// No dot in the text, so this is a direct member of TypeOptionsHalvec, not of a sub-record.
VN_RESOURCESTRING(OptionsHalvec_RS_remplacement_service_prev, "Option « remplacement_service_prev »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_colorisation_speciale_pere_heterogenes,
                  "Option « CoursComplexes.colorisation_speciale_pere_heterogenes »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_peres_non_frationnables_si_partiels,
                  "Option « CoursComplexes.peres_non_frationnables_si_partiels »");
VN_RESOURCESTRING(OptionsHalvec_RS_NotifDebugImportAffichee, "Option « NotifDebugImportAffichee »");
VN_RESOURCESTRING(OptionsHalvec_RS_EnregistreTempsImports, "Option « EnregistreTempsImports »");
VN_RESOURCESTRING(OptionsHalvec_RS_ConversionGrilleBaseSource, "Option « ConversionGrilleBaseSource »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_IgnoreDateCertificat, "Option « NetSynchro.IgnoreDateCertificat »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_ServeurTestOAuth2, "Option « NetSynchro.ServeurTestOAuth2 »");
// Labels a boolean. The resource without the Active suffix, further down, labels a string of the
// same group, so the two are easily confused.
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_UrlTestVieEtabActive, "Option « NetSynchro.UrlTestVieEtabActive »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_ExportVersFichierVieEtab, "Option « NetSynchro.ExportVersFichierVieEtab »");
VN_RESOURCESTRING(OptionsHalvec_RS_InhiberChiffrementQCM, "Option « InhiberChiffrementQCM »");
VN_RESOURCESTRING(OptionsHalvec_RS_TraceRattachementsCDTsAuto, "Option « TraceRattachementsCDTsAuto »");
VN_RESOURCESTRING(OptionsHalvec_RS_ForcerImportAUTOKLT, "Option « ForcerImportAUTOKLT »");
VN_RESOURCESTRING(OptionsHalvec_RS_UtiliseFonctionQuartoDomaineLien, "Option « UtiliseFonctionQuartoDomaineLien »");
VN_RESOURCESTRING(OptionsHalvec_RS_MiseEnServiceBase_DepuisClientKLTSurServeurBV,
                  "Option « MiseEnServiceBase.DepuisClientKLTSurServeurBV »");
VN_RESOURCESTRING(OptionsHalvec_RS_MiseEnServiceBase_DepuisClientBVSurServeurBV, "Option « MiseEnServiceBase.DepuisClientBVSurServeurBV »");
VN_RESOURCESTRING(OptionsHalvec_RS_aff_numero_cours, "Option « aff_numero_cours »");
VN_RESOURCESTRING(OptionsHalvec_RS_ControleConcordanceProfCoFichierPAS, "Option « ControleConcordanceProfCoFichierPAS »");
VN_RESOURCESTRING(OptionsHalvec_RS_AutoriserCreationNouvelEtablissement, "Option « AutoriserCreationNouvelEtablissement »");
VN_RESOURCESTRING(OptionsHalvec_RS_CalculRaisonSansCoursNonAttendu, "Option « CalculRaisonSansCoursNonAttendu »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverParamsObsoletesPermanences, "Option « ActiverParamsObsoletesPermanences »");
VN_RESOURCESTRING(OptionsHalvec_RS_affichageT_place_coursT, "Option « affichageT.place_coursT »");
VN_RESOURCESTRING(OptionsHalvec_RS_affichageT_valeur_place_coursT, "Option « affichageT.valeur_place_coursT »");
VN_RESOURCESTRING(OptionsHalvec_RS_affichageT_violations_coursT, "Option « affichageT.violations_coursT »");
VN_RESOURCESTRING(OptionsHalvec_RS_affichageT_urgence_coursT, "Option « affichageT.urgence_coursT »");
VN_RESOURCESTRING(OptionsHalvec_RS_Grilles_OngletsTransparents, "Option « Grilles.OngletsTransparents »");
VN_RESOURCESTRING(OptionsHalvec_RS_Grilles_FrontieresDecouplentHoraires, "Option « Grilles.FrontieresDecouplentHoraires »");
VN_RESOURCESTRING(OptionsHalvec_RS_ExportInfoEleveEnClaire, "Option « ExportInfoEleveEnClaire »");
VN_RESOURCESTRING(OptionsHalvec_RS_AvecGestionHNOTSurJunvel, "Option « AvecGestionHNOTSurJunvel »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverGenerationRecuperationFichierSondage, "Option « ActiverGenerationRecuperationFichierSondage »");
VN_RESOURCESTRING(OptionsHalvec_RS_DecalerRencontres, "Option « DecalerRencontres »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverCollecteDepuisDocCasier, "Option « ActiverCollecteDepuisDocCasier »");
VN_RESOURCESTRING(OptionsHalvec_RS_ExportsDCPEnseignants, "Option « ExportsDCPEnseignants »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverRemplacementMatiere, "Option « ActiverRemplacementMatiere »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiveCreationPedagogiqueDepuisPartagee, "Option « ActiveCreationPedagogiqueDepuisPartagee »");
VN_RESOURCESTRING(OptionsHalvec_RS_MediaCentre_desactiverAffichage, "Option « MediaCentre.desactiverAffichage »");
VN_RESOURCESTRING(OptionsHalvec_RS_MediaCentre_donneesDebug, "Option « MediaCentre.donneesDebug »");
VN_RESOURCESTRING(OptionsHalvec_RS_anciens_affichages_permanences, "Option « anciens_affichages_permanences »");
VN_RESOURCESTRING(OptionsHalvec_RS_TracePageAccueil, "Option « TracePageAccueil »");
// From here to LimiterElevePartieExclueAuxSeulesGAEV come the labels of booleans that default to
// true; those above, after the set's name, belong to booleans that default to false. A group such
// as evaluateur is therefore split over several places in this list, whereas its struct keeps its
// fields together.
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_optimiser_cousins_peres_homogenes, "Option « evaluateur.optimiser_cousins_peres_homogenes »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_nouvel_evaluateur_GSA, "Option « evaluateur.nouvel_evaluateur_GSA »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_nouvel_evaluateur_pardefaut, "Option « evaluateur.nouvel_evaluateur_pardefaut »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_toujours_definir_gestionnaire_anciennes_violations,
                  "Option « evaluateur.toujours_definir_gestionnaire_anciennes_violations »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AvecOubli, "Option « date_effet.AvecOubli »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_SemainesPasseesAutorisees, "Option « date_effet.SemainesPasseesAutorisees »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AutoriserModifAvantDebutAnnee, "Option « date_effet.AutoriserModifAvantDebutAnnee »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_SimulerGenererGroupesDesOuvertureFiche,
                  "Option « CoursComplexes.SimulerGenererGroupesDesOuvertureFiche »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_RestreindreModeStdPermutable, "Option « CoursComplexes.RestreindreModeStdPermutable »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_AdapterUtilisationMatieresGeneriques,
                  "Option « CoursComplexes.AdapterUtilisationMatieresGeneriques »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_afficher_multi_nondesignes, "Option « CoursComplexes.afficher_multi_nondesignes »");
VN_RESOURCESTRING(OptionsHalvec_RS_CalculPeriodeParcoursAvecPresenceEleve, "Option « CalculPeriodeParcoursAvecPresenceEleve »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_AvecCompression, "Option « NetSynchro.AvecCompression »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_SupportAuthentificationOAuth2, "Option « NetSynchro.SupportAuthentificationOAuth2 »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_ExportVieEtablissement, "Option « NetSynchro.ExportVieEtablissement »");
VN_RESOURCESTRING(OptionsHalvec_RS_UtiliseTFileLogger, "Option « UtiliseTFileLogger »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverSynchroPersonnel, "Option « ActiverSynchroPersonnel »");
VN_RESOURCESTRING(OptionsHalvec_RS_AvecMultiMarquesSurGrilleMonoCycleKLT, "Option « AvecMultiMarquesSurGrilleMonoCycleKLT »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverVisualisationBulletinLSU, "Option « ActiverVisualisationBulletinLSU »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverAlgoPermanence, "Option « ActiverAlgoPermanence »");
// The fifth affichageT label stands apart from the other four because its default is true and
// theirs are false.
VN_RESOURCESTRING(OptionsHalvec_RS_affichageT_AvecAffichageOccRessourceLiberable,
                  "Option « affichageT.AvecAffichageOccRessourceLiberable »");
VN_RESOURCESTRING(OptionsHalvec_RS_Occupations_AvecCalculPlaceLiberable, "Option « Occupations.AvecCalculPlaceLiberable »");
VN_RESOURCESTRING(OptionsHalvec_RS_GrilleAccueilEditable, "Option « GrilleAccueilEditable »");
VN_RESOURCESTRING(OptionsHalvec_RS_GestionEleveCoursParPartie, "Option « GestionEleveCoursParPartie »");
VN_RESOURCESTRING(OptionsHalvec_RS_RemplacePrecisionsCiblesImport, "Option « RemplacePrecisionsCiblesImport »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverTransfertDonneesElevesFormatBrevane, "Option « ActiverTransfertDonneesElevesFormatBrevane »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverGestionRDV, "Option « ActiverGestionRDV »");
VN_RESOURCESTRING(OptionsHalvec_RS_ParamHoraires_GrilleSansHoraire, "Option « ParamHoraires.GrilleSansHoraire »");
VN_RESOURCESTRING(OptionsHalvec_RS_ParamHoraires_DemiPensionIndependante, "Option « ParamHoraires.DemiPensionIndependante »");
VN_RESOURCESTRING(OptionsHalvec_RS_LimiterElevePartieExclueAuxSeulesGAEV, "Option « LimiterElevePartieExclueAuxSeulesGAEV »");
// The remaining labels belong to settings that are not booleans: enumerations, a set, integers and
// strings.
VN_RESOURCESTRING(OptionsHalvec_RS_VerificateurSuperpositionCours, "Option « VerificateurSuperpositionCours »");
VN_RESOURCESTRING(OptionsHalvec_RS_GestionSemaines_ModeVerrou, "Option « GestionSemaines.ModeVerrou »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_max_agencements_pere_desancres, "Option « evaluateur.max_agencements_pere_desancres »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_max_combinatoire_pere_desancres, "Option « evaluateur.max_combinatoire_pere_desancres »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_max_fils_pere_desancres, "Option « evaluateur.max_fils_pere_desancres »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_avec_cache_parties_liees, "Option « evaluateur.avec_cache_parties_liees »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_strategie_cliques, "Option « evaluateur.strategie_cliques »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_coeff_place_unique, "Option « evaluateur.coeff_place_unique »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_new_maxima_dp_multiplicateur_saisie,
                  "Option « evaluateur.new_maxima_dp_multiplicateur_saisie »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_LimiteNbPartiesCompletantPartition,
                  "Option « CoursComplexes.LimiteNbPartiesCompletantPartition »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_URL, "Option « NetSynchro.URL »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminSupp, "Option « NetSynchro.CheminSupp »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminExport, "Option « NetSynchro.CheminExport »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminImport, "Option « NetSynchro.CheminImport »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminTache, "Option « NetSynchro.CheminTache »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_UrlTestVieEtab, "Option « NetSynchro.UrlTestVieEtab »");
VN_RESOURCESTRING(OptionsHalvec_RS_LatenceImportAutomatique, "Option « LatenceImportAutomatique »");
VN_RESOURCESTRING(OptionsHalvec_RS_PourcentageMargeSupplXPlaceImpossible, "Option « PourcentageMargeSupplXPlaceImpossible »");
// This name is also the beginning of the next one, which adds Klt. They are two separate strings,
// and a text search for the shorter name finds both.
VN_RESOURCESTRING(OptionsHalvec_RS_AdresseServiceWebInfosHebergement, "Option « AdresseServiceWebInfosHebergement »");
VN_RESOURCESTRING(OptionsHalvec_RS_AdresseServiceWebInfosHebergementKlt, "Option « AdresseServiceWebInfosHebergementKlt »");
VN_RESOURCESTRING(OptionsHalvec_RS_UrlApiEsidoc, "Option « UrlApiEsidoc »");
VN_RESOURCESTRING(OptionsHalvec_RS_TempsActivationTraceLenteurReponseServeur, "Option « TempsActivationTraceLenteurReponseServeur »");

// A sub-record with one field still earns its own type, because the type supplies the
// STSSconetCommun step in the option's path.
struct TypeOptionsHalvec_STSSconetCommun
{
  bool ExportSTSCommun = false;
};
// The prefix ends in an underscore and the field name completes it:
// OptionsHalvec_RS_STSSconetCommun_ followed by ExportSTSCommun spells the resource declared
// above. The trailing underscore must stay, or the joined name matches no resource.
VN_RECORD(TypeOptionsHalvec_STSSconetCommun, VN_OPTION(OptionsHalvec_RS_STSSconetCommun_, ExportSTSCommun));

struct TypeOptionsHalvec_exportxmlversent
{
  // The lower-case spelling is part of the name. C++ identifiers are case-sensitive, so the
  // member, the macro entry and the end of the resource name must agree on it.
  bool aveccommentairedomaine = false;
};
VN_RECORD(TypeOptionsHalvec_exportxmlversent, VN_OPTION(OptionsHalvec_RS_exportxmlversent_, aveccommentairedomaine));

struct TypeOptionsHalvec_GestionSemaines
{
  bool EmpecherElevesEnCommunCoursFreres = false;
  // The default is the second name of the enumeration, not the first, so this initializer cannot
  // be dropped in the hope that a zero value gives the same result.
  TypeModeVerrouSemaines ModeVerrou = cVerrousSemainesSecondaires;
};
// A boolean and an enumeration are described by the same kind of entry. The entry states neither
// type nor default; both are written only in the struct, so a changed default needs no edit here.
VN_RECORD(TypeOptionsHalvec_GestionSemaines, VN_OPTION(OptionsHalvec_RS_GestionSemaines_, EmpecherElevesEnCommunCoursFreres),
          VN_OPTION(OptionsHalvec_RS_GestionSemaines_, ModeVerrou));

// The largest sub-record, mixing booleans, integers, an enumeration and a set. Its ten booleans
// come first, six false and then four true, so a record filled with zeros would not equal the
// defaults.
struct TypeOptionsHalvec_evaluateur
{
  bool activer_surdiagnostics = false;
  bool forcer_mode_automatique = false;
  bool duree_inutile = false;
  // A boolean, though it shares the start of its name with the integer
  // new_maxima_dp_multiplicateur_saisie at the end of this record. They are stored independently:
  // setting one leaves the other as it was.
  bool new_maxima_dp_en_effectifs = false;
  bool court_circuit_interdit = false;
  bool conserver_violations_avec_nouvel_evaluateur = false;
  // From this field on, the defaults are true. Clearing the four flags below is a deliberate
  // choice, not a return to the initial state.
  bool optimiser_cousins_peres_homogenes = true;
  bool nouvel_evaluateur_GSA = true;
  bool nouvel_evaluateur_pardefaut = true;
  bool toujours_definir_gestionnaire_anciennes_violations = true;
  // This limit and the next two are independent integers; nothing in the record links them or
  // adjusts one when another changes. The signed type also admits zero and negative values, so a
  // reader has to define what those mean before using them as bounds.
  int32_t max_agencements_pere_desancres = 240;
  int32_t max_combinatoire_pere_desancres = 300;
  int32_t max_fils_pere_desancres = 30;
  // Both elements are present at start. Assigning a set with only cCacheArbre does not add to the
  // default but replaces it, so cCacheListePartiesLiees is then absent. A reader must test for
  // each element separately rather than compare the whole set with one name.
  TypeModeCachePartiesLiees avec_cache_parties_liees = TypeModeCachePartiesLiees{cCacheListePartiesLiees, cCacheArbre};
  // Names the second of four strategies; the first, cCliquesIgnorer, has to be chosen explicitly.
  TypeStrategieCliques strategie_cliques = cCliquesParJour;
  // Held as a whole number, so a value such as 234.5 cannot be expressed without changing the type
  // here and checking the arithmetic of its readers.
  int32_t coeff_place_unique = 234;
  // Used as a factor, 1 leaves the multiplied number unchanged: 12 stays 12, while 0 would turn it
  // into 0.
  int32_t new_maxima_dp_multiplicateur_saisie = 1;
};
// The seventeen entries follow the order of the seventeen members, which makes a forgotten one
// easy to spot. A member missing from this list would still compile and keep its default, but it
// would not be described to the option framework by this macro.
VN_RECORD(TypeOptionsHalvec_evaluateur, VN_OPTION(OptionsHalvec_RS_evaluateur_, activer_surdiagnostics),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, forcer_mode_automatique), VN_OPTION(OptionsHalvec_RS_evaluateur_, duree_inutile),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, new_maxima_dp_en_effectifs),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, court_circuit_interdit),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, conserver_violations_avec_nouvel_evaluateur),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, optimiser_cousins_peres_homogenes),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, nouvel_evaluateur_GSA),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, nouvel_evaluateur_pardefaut),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, toujours_definir_gestionnaire_anciennes_violations),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, max_agencements_pere_desancres),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, max_combinatoire_pere_desancres),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, max_fils_pere_desancres),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, avec_cache_parties_liees), VN_OPTION(OptionsHalvec_RS_evaluateur_, strategie_cliques),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, coeff_place_unique),
          VN_OPTION(OptionsHalvec_RS_evaluateur_, new_maxima_dp_multiplicateur_saisie));

// Eight booleans that all start false, so for this group alone a fresh record and a record with
// every flag cleared are equal.
struct TypeOptionsHalvec_labo
{
  bool guiplus = false;
  bool trace = false;
  bool tmp = false;
  bool numeros_cours_blocs_impression = false;
  bool rencontres_toujours_accessibles = false;
  bool colonnes_liste_cours_debug = false;
  // The name is phrased as a negation, so read conditions on it with care: the false default means
  // that what the name describes is not requested.
  bool analyseur_superposition_ne_detecte_plus_collectifs_obligatoires = false;
  bool autorise_resoluteur_optimisation_en_eval = false;
};
// The macro arguments are tokens, not strings. A misspelled field name here does not name a member
// of the struct, so it cannot pass unnoticed the way a typing error inside a label text would.
VN_RECORD(TypeOptionsHalvec_labo, VN_OPTION(OptionsHalvec_RS_labo_, guiplus), VN_OPTION(OptionsHalvec_RS_labo_, trace),
          VN_OPTION(OptionsHalvec_RS_labo_, tmp), VN_OPTION(OptionsHalvec_RS_labo_, numeros_cours_blocs_impression),
          VN_OPTION(OptionsHalvec_RS_labo_, rencontres_toujours_accessibles), VN_OPTION(OptionsHalvec_RS_labo_, colonnes_liste_cours_debug),
          VN_OPTION(OptionsHalvec_RS_labo_, analyseur_superposition_ne_detecte_plus_collectifs_obligatoires),
          VN_OPTION(OptionsHalvec_RS_labo_, autorise_resoluteur_optimisation_en_eval));

// Defaults are split evenly, three false and three true. Code that wants the initial state back
// should copy it from a default-constructed record rather than clear the flags.
struct TypeOptionsHalvec_date_effet
{
  bool AfficherBarreDateAction = false;
  bool AfficherBarreDateAff = false;
  bool AutoriserDansBasesAnneesPassees = false;
  // Starts true, as do the next two, unlike the three flags above.
  bool AvecOubli = true;
  bool SemainesPasseesAutorisees = true;
  bool AutoriserModifAvantDebutAnnee = true;
};
VN_RECORD(TypeOptionsHalvec_date_effet, VN_OPTION(OptionsHalvec_RS_date_effet_, AfficherBarreDateAction),
          VN_OPTION(OptionsHalvec_RS_date_effet_, AfficherBarreDateAff),
          VN_OPTION(OptionsHalvec_RS_date_effet_, AutoriserDansBasesAnneesPassees), VN_OPTION(OptionsHalvec_RS_date_effet_, AvecOubli),
          VN_OPTION(OptionsHalvec_RS_date_effet_, SemainesPasseesAutorisees),
          VN_OPTION(OptionsHalvec_RS_date_effet_, AutoriserModifAvantDebutAnnee));

// All five flags start false. They are ordinary booleans that can be combined freely, since the
// record expresses no exclusion between them.
struct TypeOptionsHalvec_defauts_personnalises
{
  bool enlever_ecran_accueil_nouvelles_bases = false;
  bool semaines_numerotees_depuis_1 = false;
  bool fermer_cours_complexes_sans_confirmation = false;
  bool enlever_message_base_annee_ecoulee = false;
  bool une_grille_par_defaut = false;
};
VN_RECORD(TypeOptionsHalvec_defauts_personnalises,
          VN_OPTION(OptionsHalvec_RS_defauts_personnalises_, enlever_ecran_accueil_nouvelles_bases),
          VN_OPTION(OptionsHalvec_RS_defauts_personnalises_, semaines_numerotees_depuis_1),
          VN_OPTION(OptionsHalvec_RS_defauts_personnalises_, fermer_cours_complexes_sans_confirmation),
          VN_OPTION(OptionsHalvec_RS_defauts_personnalises_, enlever_message_base_annee_ecoulee),
          VN_OPTION(OptionsHalvec_RS_defauts_personnalises_, une_grille_par_defaut));

// Two flags start false, four start true, and one integer closes the group. The order of the
// members is repeated in the macro below.
struct TypeOptionsHalvec_CoursComplexes
{
  bool colorisation_speciale_pere_heterogenes = false;
  bool peres_non_frationnables_si_partiels = false;
  bool SimulerGenererGroupesDesOuvertureFiche = true;
  bool RestreindreModeStdPermutable = true;
  bool AdapterUtilisationMatieresGeneriques = true;
  bool afficher_multi_nondesignes = true;
  // A count limit beside booleans: the stored 2 must be read as a number. A truth test would treat
  // 1, 2 and 50 alike and lose the limit.
  int32_t LimiteNbPartiesCompletantPartition = 2;
};
VN_RECORD(TypeOptionsHalvec_CoursComplexes, VN_OPTION(OptionsHalvec_RS_CoursComplexes_, colorisation_speciale_pere_heterogenes),
          VN_OPTION(OptionsHalvec_RS_CoursComplexes_, peres_non_frationnables_si_partiels),
          VN_OPTION(OptionsHalvec_RS_CoursComplexes_, SimulerGenererGroupesDesOuvertureFiche),
          VN_OPTION(OptionsHalvec_RS_CoursComplexes_, RestreindreModeStdPermutable),
          VN_OPTION(OptionsHalvec_RS_CoursComplexes_, AdapterUtilisationMatieresGeneriques),
          VN_OPTION(OptionsHalvec_RS_CoursComplexes_, afficher_multi_nondesignes),
          VN_OPTION(OptionsHalvec_RS_CoursComplexes_, LimiteNbPartiesCompletantPartition));

// Gathers seven switches and six strings. The strings own their text, so a copy of this record can
// be edited without altering the one it came from.
struct TypeOptionsHalvec_NetSynchro
{
  bool IgnoreDateCertificat = false;
  bool ServeurTestOAuth2 = false;
  // Independent of the string UrlTestVieEtab at the end of the record: changing this flag does not
  // touch the string, and assigning the string does not set this flag.
  bool UrlTestVieEtabActive = false;
  bool ExportVersFichierVieEtab = false;
  // This flag and the next two start true, while the four before them start false.
  bool AvecCompression = true;
  bool SupportAuthentificationOAuth2 = true;
  bool ExportVieEtablissement = true;
  // A std::string needs no explicit initializer because its constructor always runs. The booleans
  // and integers do need theirs, since a plain one in a local record would otherwise be
  // indeterminate.
  std::string URL;
  // Begins with a slash and does not end with one. Placed in front of CheminExport by plain
  // concatenation, it gives exactly one slash at the junction; a trailing slash added here would
  // double it.
  std::string CheminSupp = "/netsync/api/flux";
  std::string CheminExport = "/envoi/async";
  std::string CheminImport = "/recup/async";
  // Unlike the three paths above, this one ends with a slash, so a last segment can be appended
  // directly: adding 42 gives /tache/42. Removing the slash would produce /tache42 in such a
  // concatenation.
  std::string CheminTache = "/tache/";
  std::string UrlTestVieEtab;
};
// Strings and booleans share the same entry form here too. UrlTestVieEtabActive and UrlTestVieEtab
// each need their own entry, because each completes the prefix into a different resource name.
VN_RECORD(TypeOptionsHalvec_NetSynchro, VN_OPTION(OptionsHalvec_RS_NetSynchro_, IgnoreDateCertificat),
          VN_OPTION(OptionsHalvec_RS_NetSynchro_, ServeurTestOAuth2), VN_OPTION(OptionsHalvec_RS_NetSynchro_, UrlTestVieEtabActive),
          VN_OPTION(OptionsHalvec_RS_NetSynchro_, ExportVersFichierVieEtab), VN_OPTION(OptionsHalvec_RS_NetSynchro_, AvecCompression),
          VN_OPTION(OptionsHalvec_RS_NetSynchro_, SupportAuthentificationOAuth2),
          VN_OPTION(OptionsHalvec_RS_NetSynchro_, ExportVieEtablissement), VN_OPTION(OptionsHalvec_RS_NetSynchro_, URL),
          VN_OPTION(OptionsHalvec_RS_NetSynchro_, CheminSupp), VN_OPTION(OptionsHalvec_RS_NetSynchro_, CheminExport),
          VN_OPTION(OptionsHalvec_RS_NetSynchro_, CheminImport), VN_OPTION(OptionsHalvec_RS_NetSynchro_, CheminTache),
          VN_OPTION(OptionsHalvec_RS_NetSynchro_, UrlTestVieEtab));

// Two independent booleans allow four combinations, and both start false. The names differ only in
// KLT and BV, so check which one an edit is meant for.
struct TypeOptionsHalvec_MiseEnServiceBase
{
  bool DepuisClientKLTSurServeurBV = false;
  bool DepuisClientBVSurServeurBV = false;
};
VN_RECORD(TypeOptionsHalvec_MiseEnServiceBase, VN_OPTION(OptionsHalvec_RS_MiseEnServiceBase_, DepuisClientKLTSurServeurBV),
          VN_OPTION(OptionsHalvec_RS_MiseEnServiceBase_, DepuisClientBVSurServeurBV));

// Four flags start false and the last one true. The first two differ only by valeur_ in front, yet
// each has its own member and its own label.
struct TypeOptionsHalvec_affichageT
{
  bool place_coursT = false;
  bool valeur_place_coursT = false;
  bool violations_coursT = false;
  bool urgence_coursT = false;
  bool AvecAffichageOccRessourceLiberable = true;
};
VN_RECORD(TypeOptionsHalvec_affichageT, VN_OPTION(OptionsHalvec_RS_affichageT_, place_coursT),
          VN_OPTION(OptionsHalvec_RS_affichageT_, valeur_place_coursT), VN_OPTION(OptionsHalvec_RS_affichageT_, violations_coursT),
          VN_OPTION(OptionsHalvec_RS_affichageT_, urgence_coursT),
          VN_OPTION(OptionsHalvec_RS_affichageT_, AvecAffichageOccRessourceLiberable));

// Both flags start false and are stored separately; enabling one says nothing about the other.
struct TypeOptionsHalvec_Grilles
{
  bool OngletsTransparents = false;
  bool FrontieresDecouplentHoraires = false;
};
VN_RECORD(TypeOptionsHalvec_Grilles, VN_OPTION(OptionsHalvec_RS_Grilles_, OngletsTransparents),
          VN_OPTION(OptionsHalvec_RS_Grilles_, FrontieresDecouplentHoraires));

// Two booleans, both false at start, reached as MediaCentre.desactiverAffichage and
// MediaCentre.donneesDebug.
struct TypeOptionsHalvec_MediaCentre
{
  bool desactiverAffichage = false;
  bool donneesDebug = false;
};
VN_RECORD(TypeOptionsHalvec_MediaCentre, VN_OPTION(OptionsHalvec_RS_MediaCentre_, desactiverAffichage),
          VN_OPTION(OptionsHalvec_RS_MediaCentre_, donneesDebug));

// Holds a single flag that starts true. The group exists for the path, so a related setting can be
// added later without renaming this one.
struct TypeOptionsHalvec_Occupations
{
  bool AvecCalculPlaceLiberable = true;
};
VN_RECORD(TypeOptionsHalvec_Occupations, VN_OPTION(OptionsHalvec_RS_Occupations_, AvecCalculPlaceLiberable));

// Both flags start true, the reverse of groups such as Grilles, so the initial state cannot be
// guessed from the kind of group.
struct TypeOptionsHalvec_ParamHoraires
{
  bool GrilleSansHoraire = true;
  bool DemiPensionIndependante = true;
};
VN_RECORD(TypeOptionsHalvec_ParamHoraires, VN_OPTION(OptionsHalvec_RS_ParamHoraires_, GrilleSansHoraire),
          VN_OPTION(OptionsHalvec_RS_ParamHoraires_, DemiPensionIndependante));

// The root record, made of direct fields and the fifteen sub-records above. Those types must be
// defined before this point, because a member held by value needs a complete type. Copying the
// root copies the nested records and strings as well, which is what allows a private copy to be
// changed on its own. The fields are plain values without a lock or atomics, so a thread that
// writes one while others read it needs coordination outside this record.
struct TypeOptionsHalvec
{
  bool debug = false;
  bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
  // No initializer is needed on a nested record: its own member initializers apply. For the same
  // reason TypeOptionsHalvec{}.evaluateur.max_agencements_pere_desancres is 240 although nothing
  // in this struct mentions 240.
  TypeOptionsHalvec_STSSconetCommun STSSconetCommun;
  bool PasDAbsencesSurSemainesFeriees = false;
  TypeOptionsHalvec_exportxmlversent exportxmlversent;
  TypeOptionsHalvec_GestionSemaines GestionSemaines;
  TypeOptionsHalvec_evaluateur evaluateur;
  TypeOptionsHalvec_labo labo;
  TypeOptionsHalvec_date_effet date_effet;
  TypeOptionsHalvec_defauts_personnalises defauts_personnalises;
  bool remplacement_service_prev = false;
  TypeOptionsHalvec_CoursComplexes CoursComplexes;
  // Direct fields and sub-records alternate in this struct, and the macro list below repeats the
  // same sequence. A new member is best placed at the same position in both.
  bool NotifDebugImportAffichee = false;
  bool EnregistreTempsImports = false;
  bool ConversionGrilleBaseSource = false;
  TypeOptionsHalvec_NetSynchro NetSynchro;
  bool InhiberChiffrementQCM = false;
  bool TraceRattachementsCDTsAuto = false;
  bool ForcerImportAUTOKLT = false;
  bool UtiliseFonctionQuartoDomaineLien = false;
  TypeOptionsHalvec_MiseEnServiceBase MiseEnServiceBase;
  bool aff_numero_cours = false;
  bool ControleConcordanceProfCoFichierPAS = false;
  bool AutoriserCreationNouvelEtablissement = false;
  bool CalculRaisonSansCoursNonAttendu = false;
  bool ActiverParamsObsoletesPermanences = false;
  TypeOptionsHalvec_affichageT affichageT;
  TypeOptionsHalvec_Grilles Grilles;
  bool ExportInfoEleveEnClaire = false;
  bool AvecGestionHNOTSurJunvel = false;
  bool ActiverGenerationRecuperationFichierSondage = false;
  bool DecalerRencontres = false;
  bool ActiverCollecteDepuisDocCasier = false;
  bool ExportsDCPEnseignants = false;
  bool ActiverRemplacementMatiere = false;
  bool ActiveCreationPedagogiqueDepuisPartagee = false;
  TypeOptionsHalvec_MediaCentre MediaCentre;
  bool anciens_affichages_permanences = false;
  bool TracePageAccueil = false;
  // From here down, the direct booleans start true, as do the flags in the Occupations and
  // ParamHoraires groups placed among them.
  bool CalculPeriodeParcoursAvecPresenceEleve = true;
  bool UtiliseTFileLogger = true;
  bool ActiverSynchroPersonnel = true;
  bool AvecMultiMarquesSurGrilleMonoCycleKLT = true;
  bool ActiverVisualisationBulletinLSU = true;
  bool ActiverAlgoPermanence = true;
  TypeOptionsHalvec_Occupations Occupations;
  bool GrilleAccueilEditable = true;
  bool GestionEleveCoursParPartie = true;
  bool RemplacePrecisionsCiblesImport = true;
  bool ActiverTransfertDonneesElevesFormatBrevane = true;
  bool ActiverGestionRDV = true;
  TypeOptionsHalvec_ParamHoraires ParamHoraires;
  bool LimiterElevePartieExclueAuxSeulesGAEV = true;
  // Starts at the middle of the three states, so the check is neither at its widest nor off. The
  // initializer has to name it, because a zero value would not normally select it.
  TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
  // The type carries no unit, so a reader must know which one applies before passing the number to
  // a timer or comparing it with a duration.
  int32_t LatenceImportAutomatique = 200;
  // Kept as a whole percentage, 25 and not 0.25. In integer arithmetic, multiply before dividing:
  // 80 * 25 / 100 gives 20, while 80 * (25 / 100) gives 0.
  int32_t PourcentageMargeSupplXPlaceImpossible = 25;
  std::string AdresseServiceWebInfosHebergement;
  std::string AdresseServiceWebInfosHebergementKlt;
  std::string UrlApiEsidoc;
  // Zero is an ordinary stored value, so a reader cannot tell an untouched default from a zero set
  // on purpose.
  int32_t TempsActivationTraceLenteurReponseServeur = 0;
};
// Differs from the other record macros by its second argument, a parenthesised attribute that
// carries the name of the set. The parentheses keep it a single macro argument even if commas are
// added inside. Direct fields use VN_OPTION with the short prefix OptionsHalvec_RS_, whereas
// sub-records use VN_CHAMP, which takes no prefix because a group has no label of its own; its
// fields were labelled in their own record macro.
VN_RECORD_ATTRIBUTS(
  TypeOptionsHalvec, (std::make_shared<DeclNomOptions>(OptionsHalvec_RS_NomOptions.Texte())), VN_OPTION(OptionsHalvec_RS_, debug),
  VN_OPTION(OptionsHalvec_RS_, EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences), VN_CHAMP(STSSconetCommun),
  VN_OPTION(OptionsHalvec_RS_, PasDAbsencesSurSemainesFeriees), VN_CHAMP(exportxmlversent), VN_CHAMP(GestionSemaines), VN_CHAMP(evaluateur),
  VN_CHAMP(labo), VN_CHAMP(date_effet), VN_CHAMP(defauts_personnalises), VN_OPTION(OptionsHalvec_RS_, remplacement_service_prev),
  VN_CHAMP(CoursComplexes), VN_OPTION(OptionsHalvec_RS_, NotifDebugImportAffichee), VN_OPTION(OptionsHalvec_RS_, EnregistreTempsImports),
  VN_OPTION(OptionsHalvec_RS_, ConversionGrilleBaseSource), VN_CHAMP(NetSynchro), VN_OPTION(OptionsHalvec_RS_, InhiberChiffrementQCM),
  VN_OPTION(OptionsHalvec_RS_, TraceRattachementsCDTsAuto), VN_OPTION(OptionsHalvec_RS_, ForcerImportAUTOKLT),
  VN_OPTION(OptionsHalvec_RS_, UtiliseFonctionQuartoDomaineLien), VN_CHAMP(MiseEnServiceBase),
  VN_OPTION(OptionsHalvec_RS_, aff_numero_cours), VN_OPTION(OptionsHalvec_RS_, ControleConcordanceProfCoFichierPAS),
  VN_OPTION(OptionsHalvec_RS_, AutoriserCreationNouvelEtablissement), VN_OPTION(OptionsHalvec_RS_, CalculRaisonSansCoursNonAttendu),
  VN_OPTION(OptionsHalvec_RS_, ActiverParamsObsoletesPermanences), VN_CHAMP(affichageT), VN_CHAMP(Grilles),
  VN_OPTION(OptionsHalvec_RS_, ExportInfoEleveEnClaire), VN_OPTION(OptionsHalvec_RS_, AvecGestionHNOTSurJunvel),
  VN_OPTION(OptionsHalvec_RS_, ActiverGenerationRecuperationFichierSondage), VN_OPTION(OptionsHalvec_RS_, DecalerRencontres),
  VN_OPTION(OptionsHalvec_RS_, ActiverCollecteDepuisDocCasier), VN_OPTION(OptionsHalvec_RS_, ExportsDCPEnseignants),
  VN_OPTION(OptionsHalvec_RS_, ActiverRemplacementMatiere), VN_OPTION(OptionsHalvec_RS_, ActiveCreationPedagogiqueDepuisPartagee),
  VN_CHAMP(MediaCentre), VN_OPTION(OptionsHalvec_RS_, anciens_affichages_permanences), VN_OPTION(OptionsHalvec_RS_, TracePageAccueil),
  VN_OPTION(OptionsHalvec_RS_, CalculPeriodeParcoursAvecPresenceEleve), VN_OPTION(OptionsHalvec_RS_, UtiliseTFileLogger),
  VN_OPTION(OptionsHalvec_RS_, ActiverSynchroPersonnel), VN_OPTION(OptionsHalvec_RS_, AvecMultiMarquesSurGrilleMonoCycleKLT),
  VN_OPTION(OptionsHalvec_RS_, ActiverVisualisationBulletinLSU), VN_OPTION(OptionsHalvec_RS_, ActiverAlgoPermanence), VN_CHAMP(Occupations),
  VN_OPTION(OptionsHalvec_RS_, GrilleAccueilEditable), VN_OPTION(OptionsHalvec_RS_, GestionEleveCoursParPartie),
  VN_OPTION(OptionsHalvec_RS_, RemplacePrecisionsCiblesImport), VN_OPTION(OptionsHalvec_RS_, ActiverTransfertDonneesElevesFormatBrevane),
  VN_OPTION(OptionsHalvec_RS_, ActiverGestionRDV), VN_CHAMP(ParamHoraires),
  VN_OPTION(OptionsHalvec_RS_, LimiterElevePartieExclueAuxSeulesGAEV), VN_OPTION(OptionsHalvec_RS_, VerificateurSuperpositionCours),
  VN_OPTION(OptionsHalvec_RS_, LatenceImportAutomatique), VN_OPTION(OptionsHalvec_RS_, PourcentageMargeSupplXPlaceImpossible),
  VN_OPTION(OptionsHalvec_RS_, AdresseServiceWebInfosHebergement), VN_OPTION(OptionsHalvec_RS_, AdresseServiceWebInfosHebergementKlt),
  VN_OPTION(OptionsHalvec_RS_, UrlApiEsidoc), VN_OPTION(OptionsHalvec_RS_, TempsActivationTraceLenteurReponseServeur));

// Ties the record type to its two instances, then names the two wrapper types. The working record
// comes before the defaults; both have the same type apart from const, so keep the order. The
// variable names must match the definitions in OptionsHalvec.cpp. Avoid reading either instance
// from the initializer of a global in another source file: they contain std::string members, and
// C++ sets no order between source files for dynamic initialization, so the values might not be in
// place yet.
VN_JEU_OPTIONS(TypeOptionsHalvec, GOptionsHalvec, OptionsHalvecParDefaut, TOptionsWrapperHalvec, TOptionsWrapperHalvecAS);
