#pragma once
// The option set "Options HALVEC": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/OptionsParametrables.h"

enum TypeActivationVerificateur : uint8_t { TAV_ActifSurTouteVerificationBase, TAV_ActifEnVerificationManuelle, TAV_Inactif };
VN_ENUMERATION(TypeActivationVerificateur, TAV_ActifSurTouteVerificationBase, TAV_ActifEnVerificationManuelle, TAV_Inactif);
enum TypeModeVerrouSemaines : uint8_t { cVerrousSemainesPrioritaires, cVerrousSemainesSecondaires };
VN_ENUMERATION(TypeModeVerrouSemaines, cVerrousSemainesPrioritaires, cVerrousSemainesSecondaires);
enum TypeCachePartiesLiees : uint8_t { cCacheListePartiesLiees, cCacheArbre };
VN_ENUMERATION(TypeCachePartiesLiees, cCacheListePartiesLiees, cCacheArbre);
enum TypeStrategieCliques : uint8_t { cCliquesIgnorer, cCliquesParJour, cCliquesExactes, cCliquesParJourSaufKltSemaine };
VN_ENUMERATION(TypeStrategieCliques, cCliquesIgnorer, cCliquesParJour, cCliquesExactes, cCliquesParJourSaufKltSemaine);
using TypeModeCachePartiesLiees = TEnsemble<TypeCachePartiesLiees>;

VN_RESOURCESTRING(OptionsHalvec_RS_NomOptions, "Options HALVEC");
VN_RESOURCESTRING(OptionsHalvec_RS_debug, "active le mode de debug");
VN_RESOURCESTRING(OptionsHalvec_RS_EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences, "Option « EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences »");
VN_RESOURCESTRING(OptionsHalvec_RS_STSSconetCommun_ExportSTSCommun, "Option « STSSconetCommun.ExportSTSCommun »");
VN_RESOURCESTRING(OptionsHalvec_RS_PasDAbsencesSurSemainesFeriees, "Option « PasDAbsencesSurSemainesFeriees »");
VN_RESOURCESTRING(OptionsHalvec_RS_exportxmlversent_aveccommentairedomaine, "Option « exportxmlversent.aveccommentairedomaine »");
VN_RESOURCESTRING(OptionsHalvec_RS_GestionSemaines_EmpecherElevesEnCommunCoursFreres, "Option « GestionSemaines.EmpecherElevesEnCommunCoursFreres »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_activer_surdiagnostics, "Option « evaluateur.activer_surdiagnostics »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_forcer_mode_automatique, "Option « evaluateur.forcer_mode_automatique »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_duree_inutile, "Option « evaluateur.duree_inutile »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_new_maxima_dp_en_effectifs, "Option « evaluateur.new_maxima_dp_en_effectifs »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_court_circuit_interdit, "Option « evaluateur.court_circuit_interdit »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_conserver_violations_avec_nouvel_evaluateur, "Option « evaluateur.conserver_violations_avec_nouvel_evaluateur »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_guiplus, "Option « labo.guiplus »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_trace, "Option « labo.trace »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_tmp, "Option « labo.tmp »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_numeros_cours_blocs_impression, "Option « labo.numeros_cours_blocs_impression »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_rencontres_toujours_accessibles, "Option « labo.rencontres_toujours_accessibles »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_colonnes_liste_cours_debug, "Option « labo.colonnes_liste_cours_debug »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_analyseur_superposition_ne_detecte_plus_collectifs_obligatoires, "Option « labo.analyseur_superposition_ne_detecte_plus_collectifs_obligatoires »");
VN_RESOURCESTRING(OptionsHalvec_RS_labo_autorise_resoluteur_optimisation_en_eval, "Option « labo.autorise_resoluteur_optimisation_en_eval »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AfficherBarreDateAction, "Option « date_effet.AfficherBarreDateAction »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AfficherBarreDateAff, "Option « date_effet.AfficherBarreDateAff »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AutoriserDansBasesAnneesPassees, "Option « date_effet.AutoriserDansBasesAnneesPassees »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_enlever_ecran_accueil_nouvelles_bases, "Option « defauts_personnalises.enlever_ecran_accueil_nouvelles_bases »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_semaines_numerotees_depuis_1, "Option « defauts_personnalises.semaines_numerotees_depuis_1 »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_fermer_cours_complexes_sans_confirmation, "Option « defauts_personnalises.fermer_cours_complexes_sans_confirmation »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_enlever_message_base_annee_ecoulee, "Option « defauts_personnalises.enlever_message_base_annee_ecoulee »");
VN_RESOURCESTRING(OptionsHalvec_RS_defauts_personnalises_une_grille_par_defaut, "Option « defauts_personnalises.une_grille_par_defaut »");
VN_RESOURCESTRING(OptionsHalvec_RS_remplacement_service_prev, "Option « remplacement_service_prev »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_colorisation_speciale_pere_heterogenes, "Option « CoursComplexes.colorisation_speciale_pere_heterogenes »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_peres_non_frationnables_si_partiels, "Option « CoursComplexes.peres_non_frationnables_si_partiels »");
VN_RESOURCESTRING(OptionsHalvec_RS_NotifDebugImportAffichee, "Option « NotifDebugImportAffichee »");
VN_RESOURCESTRING(OptionsHalvec_RS_EnregistreTempsImports, "Option « EnregistreTempsImports »");
VN_RESOURCESTRING(OptionsHalvec_RS_ConversionGrilleBaseSource, "Option « ConversionGrilleBaseSource »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_IgnoreDateCertificat, "Option « NetSynchro.IgnoreDateCertificat »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_ServeurTestOAuth2, "Option « NetSynchro.ServeurTestOAuth2 »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_UrlTestVieEtabActive, "Option « NetSynchro.UrlTestVieEtabActive »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_ExportVersFichierVieEtab, "Option « NetSynchro.ExportVersFichierVieEtab »");
VN_RESOURCESTRING(OptionsHalvec_RS_InhiberChiffrementQCM, "Option « InhiberChiffrementQCM »");
VN_RESOURCESTRING(OptionsHalvec_RS_TraceRattachementsCDTsAuto, "Option « TraceRattachementsCDTsAuto »");
VN_RESOURCESTRING(OptionsHalvec_RS_ForcerImportAUTOKLT, "Option « ForcerImportAUTOKLT »");
VN_RESOURCESTRING(OptionsHalvec_RS_UtiliseFonctionQuartoDomaineLien, "Option « UtiliseFonctionQuartoDomaineLien »");
VN_RESOURCESTRING(OptionsHalvec_RS_MiseEnServiceBase_DepuisClientKLTSurServeurBV, "Option « MiseEnServiceBase.DepuisClientKLTSurServeurBV »");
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
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_optimiser_cousins_peres_homogenes, "Option « evaluateur.optimiser_cousins_peres_homogenes »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_nouvel_evaluateur_GSA, "Option « evaluateur.nouvel_evaluateur_GSA »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_nouvel_evaluateur_pardefaut, "Option « evaluateur.nouvel_evaluateur_pardefaut »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_toujours_definir_gestionnaire_anciennes_violations, "Option « evaluateur.toujours_definir_gestionnaire_anciennes_violations »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AvecOubli, "Option « date_effet.AvecOubli »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_SemainesPasseesAutorisees, "Option « date_effet.SemainesPasseesAutorisees »");
VN_RESOURCESTRING(OptionsHalvec_RS_date_effet_AutoriserModifAvantDebutAnnee, "Option « date_effet.AutoriserModifAvantDebutAnnee »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_SimulerGenererGroupesDesOuvertureFiche, "Option « CoursComplexes.SimulerGenererGroupesDesOuvertureFiche »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_RestreindreModeStdPermutable, "Option « CoursComplexes.RestreindreModeStdPermutable »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_AdapterUtilisationMatieresGeneriques, "Option « CoursComplexes.AdapterUtilisationMatieresGeneriques »");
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
VN_RESOURCESTRING(OptionsHalvec_RS_affichageT_AvecAffichageOccRessourceLiberable, "Option « affichageT.AvecAffichageOccRessourceLiberable »");
VN_RESOURCESTRING(OptionsHalvec_RS_Occupations_AvecCalculPlaceLiberable, "Option « Occupations.AvecCalculPlaceLiberable »");
VN_RESOURCESTRING(OptionsHalvec_RS_GrilleAccueilEditable, "Option « GrilleAccueilEditable »");
VN_RESOURCESTRING(OptionsHalvec_RS_GestionEleveCoursParPartie, "Option « GestionEleveCoursParPartie »");
VN_RESOURCESTRING(OptionsHalvec_RS_RemplacePrecisionsCiblesImport, "Option « RemplacePrecisionsCiblesImport »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverTransfertDonneesElevesFormatBrevane, "Option « ActiverTransfertDonneesElevesFormatBrevane »");
VN_RESOURCESTRING(OptionsHalvec_RS_ActiverGestionRDV, "Option « ActiverGestionRDV »");
VN_RESOURCESTRING(OptionsHalvec_RS_ParamHoraires_GrilleSansHoraire, "Option « ParamHoraires.GrilleSansHoraire »");
VN_RESOURCESTRING(OptionsHalvec_RS_ParamHoraires_DemiPensionIndependante, "Option « ParamHoraires.DemiPensionIndependante »");
VN_RESOURCESTRING(OptionsHalvec_RS_LimiterElevePartieExclueAuxSeulesGAEV, "Option « LimiterElevePartieExclueAuxSeulesGAEV »");
VN_RESOURCESTRING(OptionsHalvec_RS_VerificateurSuperpositionCours, "Option « VerificateurSuperpositionCours »");
VN_RESOURCESTRING(OptionsHalvec_RS_GestionSemaines_ModeVerrou, "Option « GestionSemaines.ModeVerrou »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_max_agencements_pere_desancres, "Option « evaluateur.max_agencements_pere_desancres »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_max_combinatoire_pere_desancres, "Option « evaluateur.max_combinatoire_pere_desancres »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_max_fils_pere_desancres, "Option « evaluateur.max_fils_pere_desancres »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_avec_cache_parties_liees, "Option « evaluateur.avec_cache_parties_liees »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_strategie_cliques, "Option « evaluateur.strategie_cliques »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_coeff_place_unique, "Option « evaluateur.coeff_place_unique »");
VN_RESOURCESTRING(OptionsHalvec_RS_evaluateur_new_maxima_dp_multiplicateur_saisie, "Option « evaluateur.new_maxima_dp_multiplicateur_saisie »");
VN_RESOURCESTRING(OptionsHalvec_RS_CoursComplexes_LimiteNbPartiesCompletantPartition, "Option « CoursComplexes.LimiteNbPartiesCompletantPartition »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_URL, "Option « NetSynchro.URL »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminSupp, "Option « NetSynchro.CheminSupp »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminExport, "Option « NetSynchro.CheminExport »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminImport, "Option « NetSynchro.CheminImport »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_CheminTache, "Option « NetSynchro.CheminTache »");
VN_RESOURCESTRING(OptionsHalvec_RS_NetSynchro_UrlTestVieEtab, "Option « NetSynchro.UrlTestVieEtab »");
VN_RESOURCESTRING(OptionsHalvec_RS_LatenceImportAutomatique, "Option « LatenceImportAutomatique »");
VN_RESOURCESTRING(OptionsHalvec_RS_PourcentageMargeSupplXPlaceImpossible, "Option « PourcentageMargeSupplXPlaceImpossible »");
VN_RESOURCESTRING(OptionsHalvec_RS_AdresseServiceWebInfosHebergement, "Option « AdresseServiceWebInfosHebergement »");
VN_RESOURCESTRING(OptionsHalvec_RS_AdresseServiceWebInfosHebergementKlt, "Option « AdresseServiceWebInfosHebergementKlt »");
VN_RESOURCESTRING(OptionsHalvec_RS_UrlApiEsidoc, "Option « UrlApiEsidoc »");
VN_RESOURCESTRING(OptionsHalvec_RS_TempsActivationTraceLenteurReponseServeur, "Option « TempsActivationTraceLenteurReponseServeur »");

struct TypeOptionsHalvec_STSSconetCommun
{
  bool ExportSTSCommun = false;
};
VN_RECORD(TypeOptionsHalvec_STSSconetCommun,
          VN_CHAMP(ExportSTSCommun, std::make_shared<DeclOption>(OptionsHalvec_RS_STSSconetCommun_ExportSTSCommun.Texte())));

struct TypeOptionsHalvec_exportxmlversent
{
  bool aveccommentairedomaine = false;
};
VN_RECORD(TypeOptionsHalvec_exportxmlversent,
          VN_CHAMP(aveccommentairedomaine, std::make_shared<DeclOption>(OptionsHalvec_RS_exportxmlversent_aveccommentairedomaine.Texte())));

struct TypeOptionsHalvec_GestionSemaines
{
  bool EmpecherElevesEnCommunCoursFreres = false;
  TypeModeVerrouSemaines ModeVerrou = cVerrousSemainesSecondaires;
};
VN_RECORD(TypeOptionsHalvec_GestionSemaines,
          VN_CHAMP(EmpecherElevesEnCommunCoursFreres, std::make_shared<DeclOption>(OptionsHalvec_RS_GestionSemaines_EmpecherElevesEnCommunCoursFreres.Texte())),
          VN_CHAMP(ModeVerrou, std::make_shared<DeclOption>(OptionsHalvec_RS_GestionSemaines_ModeVerrou.Texte())));

struct TypeOptionsHalvec_evaluateur
{
  bool activer_surdiagnostics = false;
  bool forcer_mode_automatique = false;
  bool duree_inutile = false;
  bool new_maxima_dp_en_effectifs = false;
  bool court_circuit_interdit = false;
  bool conserver_violations_avec_nouvel_evaluateur = false;
  bool optimiser_cousins_peres_homogenes = true;
  bool nouvel_evaluateur_GSA = true;
  bool nouvel_evaluateur_pardefaut = true;
  bool toujours_definir_gestionnaire_anciennes_violations = true;
  int32_t max_agencements_pere_desancres = 240;
  int32_t max_combinatoire_pere_desancres = 300;
  int32_t max_fils_pere_desancres = 30;
  TypeModeCachePartiesLiees avec_cache_parties_liees = TypeModeCachePartiesLiees{cCacheListePartiesLiees, cCacheArbre};
  TypeStrategieCliques strategie_cliques = cCliquesParJour;
  int32_t coeff_place_unique = 234;
  int32_t new_maxima_dp_multiplicateur_saisie = 1;
};
VN_RECORD(TypeOptionsHalvec_evaluateur,
          VN_CHAMP(activer_surdiagnostics, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_activer_surdiagnostics.Texte())),
          VN_CHAMP(forcer_mode_automatique, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_forcer_mode_automatique.Texte())),
          VN_CHAMP(duree_inutile, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_duree_inutile.Texte())),
          VN_CHAMP(new_maxima_dp_en_effectifs, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_new_maxima_dp_en_effectifs.Texte())),
          VN_CHAMP(court_circuit_interdit, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_court_circuit_interdit.Texte())),
          VN_CHAMP(conserver_violations_avec_nouvel_evaluateur, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_conserver_violations_avec_nouvel_evaluateur.Texte())),
          VN_CHAMP(optimiser_cousins_peres_homogenes, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_optimiser_cousins_peres_homogenes.Texte())),
          VN_CHAMP(nouvel_evaluateur_GSA, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_nouvel_evaluateur_GSA.Texte())),
          VN_CHAMP(nouvel_evaluateur_pardefaut, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_nouvel_evaluateur_pardefaut.Texte())),
          VN_CHAMP(toujours_definir_gestionnaire_anciennes_violations, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_toujours_definir_gestionnaire_anciennes_violations.Texte())),
          VN_CHAMP(max_agencements_pere_desancres, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_max_agencements_pere_desancres.Texte())),
          VN_CHAMP(max_combinatoire_pere_desancres, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_max_combinatoire_pere_desancres.Texte())),
          VN_CHAMP(max_fils_pere_desancres, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_max_fils_pere_desancres.Texte())),
          VN_CHAMP(avec_cache_parties_liees, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_avec_cache_parties_liees.Texte())),
          VN_CHAMP(strategie_cliques, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_strategie_cliques.Texte())),
          VN_CHAMP(coeff_place_unique, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_coeff_place_unique.Texte())),
          VN_CHAMP(new_maxima_dp_multiplicateur_saisie, std::make_shared<DeclOption>(OptionsHalvec_RS_evaluateur_new_maxima_dp_multiplicateur_saisie.Texte())));

struct TypeOptionsHalvec_labo
{
  bool guiplus = false;
  bool trace = false;
  bool tmp = false;
  bool numeros_cours_blocs_impression = false;
  bool rencontres_toujours_accessibles = false;
  bool colonnes_liste_cours_debug = false;
  bool analyseur_superposition_ne_detecte_plus_collectifs_obligatoires = false;
  bool autorise_resoluteur_optimisation_en_eval = false;
};
VN_RECORD(TypeOptionsHalvec_labo,
          VN_CHAMP(guiplus, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_guiplus.Texte())),
          VN_CHAMP(trace, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_trace.Texte())),
          VN_CHAMP(tmp, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_tmp.Texte())),
          VN_CHAMP(numeros_cours_blocs_impression, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_numeros_cours_blocs_impression.Texte())),
          VN_CHAMP(rencontres_toujours_accessibles, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_rencontres_toujours_accessibles.Texte())),
          VN_CHAMP(colonnes_liste_cours_debug, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_colonnes_liste_cours_debug.Texte())),
          VN_CHAMP(analyseur_superposition_ne_detecte_plus_collectifs_obligatoires, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_analyseur_superposition_ne_detecte_plus_collectifs_obligatoires.Texte())),
          VN_CHAMP(autorise_resoluteur_optimisation_en_eval, std::make_shared<DeclOption>(OptionsHalvec_RS_labo_autorise_resoluteur_optimisation_en_eval.Texte())));

struct TypeOptionsHalvec_date_effet
{
  bool AfficherBarreDateAction = false;
  bool AfficherBarreDateAff = false;
  bool AutoriserDansBasesAnneesPassees = false;
  bool AvecOubli = true;
  bool SemainesPasseesAutorisees = true;
  bool AutoriserModifAvantDebutAnnee = true;
};
VN_RECORD(TypeOptionsHalvec_date_effet,
          VN_CHAMP(AfficherBarreDateAction, std::make_shared<DeclOption>(OptionsHalvec_RS_date_effet_AfficherBarreDateAction.Texte())),
          VN_CHAMP(AfficherBarreDateAff, std::make_shared<DeclOption>(OptionsHalvec_RS_date_effet_AfficherBarreDateAff.Texte())),
          VN_CHAMP(AutoriserDansBasesAnneesPassees, std::make_shared<DeclOption>(OptionsHalvec_RS_date_effet_AutoriserDansBasesAnneesPassees.Texte())),
          VN_CHAMP(AvecOubli, std::make_shared<DeclOption>(OptionsHalvec_RS_date_effet_AvecOubli.Texte())),
          VN_CHAMP(SemainesPasseesAutorisees, std::make_shared<DeclOption>(OptionsHalvec_RS_date_effet_SemainesPasseesAutorisees.Texte())),
          VN_CHAMP(AutoriserModifAvantDebutAnnee, std::make_shared<DeclOption>(OptionsHalvec_RS_date_effet_AutoriserModifAvantDebutAnnee.Texte())));

struct TypeOptionsHalvec_defauts_personnalises
{
  bool enlever_ecran_accueil_nouvelles_bases = false;
  bool semaines_numerotees_depuis_1 = false;
  bool fermer_cours_complexes_sans_confirmation = false;
  bool enlever_message_base_annee_ecoulee = false;
  bool une_grille_par_defaut = false;
};
VN_RECORD(TypeOptionsHalvec_defauts_personnalises,
          VN_CHAMP(enlever_ecran_accueil_nouvelles_bases, std::make_shared<DeclOption>(OptionsHalvec_RS_defauts_personnalises_enlever_ecran_accueil_nouvelles_bases.Texte())),
          VN_CHAMP(semaines_numerotees_depuis_1, std::make_shared<DeclOption>(OptionsHalvec_RS_defauts_personnalises_semaines_numerotees_depuis_1.Texte())),
          VN_CHAMP(fermer_cours_complexes_sans_confirmation, std::make_shared<DeclOption>(OptionsHalvec_RS_defauts_personnalises_fermer_cours_complexes_sans_confirmation.Texte())),
          VN_CHAMP(enlever_message_base_annee_ecoulee, std::make_shared<DeclOption>(OptionsHalvec_RS_defauts_personnalises_enlever_message_base_annee_ecoulee.Texte())),
          VN_CHAMP(une_grille_par_defaut, std::make_shared<DeclOption>(OptionsHalvec_RS_defauts_personnalises_une_grille_par_defaut.Texte())));

struct TypeOptionsHalvec_CoursComplexes
{
  bool colorisation_speciale_pere_heterogenes = false;
  bool peres_non_frationnables_si_partiels = false;
  bool SimulerGenererGroupesDesOuvertureFiche = true;
  bool RestreindreModeStdPermutable = true;
  bool AdapterUtilisationMatieresGeneriques = true;
  bool afficher_multi_nondesignes = true;
  int32_t LimiteNbPartiesCompletantPartition = 2;
};
VN_RECORD(TypeOptionsHalvec_CoursComplexes,
          VN_CHAMP(colorisation_speciale_pere_heterogenes, std::make_shared<DeclOption>(OptionsHalvec_RS_CoursComplexes_colorisation_speciale_pere_heterogenes.Texte())),
          VN_CHAMP(peres_non_frationnables_si_partiels, std::make_shared<DeclOption>(OptionsHalvec_RS_CoursComplexes_peres_non_frationnables_si_partiels.Texte())),
          VN_CHAMP(SimulerGenererGroupesDesOuvertureFiche, std::make_shared<DeclOption>(OptionsHalvec_RS_CoursComplexes_SimulerGenererGroupesDesOuvertureFiche.Texte())),
          VN_CHAMP(RestreindreModeStdPermutable, std::make_shared<DeclOption>(OptionsHalvec_RS_CoursComplexes_RestreindreModeStdPermutable.Texte())),
          VN_CHAMP(AdapterUtilisationMatieresGeneriques, std::make_shared<DeclOption>(OptionsHalvec_RS_CoursComplexes_AdapterUtilisationMatieresGeneriques.Texte())),
          VN_CHAMP(afficher_multi_nondesignes, std::make_shared<DeclOption>(OptionsHalvec_RS_CoursComplexes_afficher_multi_nondesignes.Texte())),
          VN_CHAMP(LimiteNbPartiesCompletantPartition, std::make_shared<DeclOption>(OptionsHalvec_RS_CoursComplexes_LimiteNbPartiesCompletantPartition.Texte())));

struct TypeOptionsHalvec_NetSynchro
{
  bool IgnoreDateCertificat = false;
  bool ServeurTestOAuth2 = false;
  bool UrlTestVieEtabActive = false;
  bool ExportVersFichierVieEtab = false;
  bool AvecCompression = true;
  bool SupportAuthentificationOAuth2 = true;
  bool ExportVieEtablissement = true;
  std::string URL;
  std::string CheminSupp = "/netsync/api/flux";
  std::string CheminExport = "/envoi/async";
  std::string CheminImport = "/recup/async";
  std::string CheminTache = "/tache/";
  std::string UrlTestVieEtab;
};
VN_RECORD(TypeOptionsHalvec_NetSynchro,
          VN_CHAMP(IgnoreDateCertificat, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_IgnoreDateCertificat.Texte())),
          VN_CHAMP(ServeurTestOAuth2, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_ServeurTestOAuth2.Texte())),
          VN_CHAMP(UrlTestVieEtabActive, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_UrlTestVieEtabActive.Texte())),
          VN_CHAMP(ExportVersFichierVieEtab, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_ExportVersFichierVieEtab.Texte())),
          VN_CHAMP(AvecCompression, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_AvecCompression.Texte())),
          VN_CHAMP(SupportAuthentificationOAuth2, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_SupportAuthentificationOAuth2.Texte())),
          VN_CHAMP(ExportVieEtablissement, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_ExportVieEtablissement.Texte())),
          VN_CHAMP(URL, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_URL.Texte())),
          VN_CHAMP(CheminSupp, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_CheminSupp.Texte())),
          VN_CHAMP(CheminExport, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_CheminExport.Texte())),
          VN_CHAMP(CheminImport, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_CheminImport.Texte())),
          VN_CHAMP(CheminTache, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_CheminTache.Texte())),
          VN_CHAMP(UrlTestVieEtab, std::make_shared<DeclOption>(OptionsHalvec_RS_NetSynchro_UrlTestVieEtab.Texte())));

struct TypeOptionsHalvec_MiseEnServiceBase
{
  bool DepuisClientKLTSurServeurBV = false;
  bool DepuisClientBVSurServeurBV = false;
};
VN_RECORD(TypeOptionsHalvec_MiseEnServiceBase,
          VN_CHAMP(DepuisClientKLTSurServeurBV, std::make_shared<DeclOption>(OptionsHalvec_RS_MiseEnServiceBase_DepuisClientKLTSurServeurBV.Texte())),
          VN_CHAMP(DepuisClientBVSurServeurBV, std::make_shared<DeclOption>(OptionsHalvec_RS_MiseEnServiceBase_DepuisClientBVSurServeurBV.Texte())));

struct TypeOptionsHalvec_affichageT
{
  bool place_coursT = false;
  bool valeur_place_coursT = false;
  bool violations_coursT = false;
  bool urgence_coursT = false;
  bool AvecAffichageOccRessourceLiberable = true;
};
VN_RECORD(TypeOptionsHalvec_affichageT,
          VN_CHAMP(place_coursT, std::make_shared<DeclOption>(OptionsHalvec_RS_affichageT_place_coursT.Texte())),
          VN_CHAMP(valeur_place_coursT, std::make_shared<DeclOption>(OptionsHalvec_RS_affichageT_valeur_place_coursT.Texte())),
          VN_CHAMP(violations_coursT, std::make_shared<DeclOption>(OptionsHalvec_RS_affichageT_violations_coursT.Texte())),
          VN_CHAMP(urgence_coursT, std::make_shared<DeclOption>(OptionsHalvec_RS_affichageT_urgence_coursT.Texte())),
          VN_CHAMP(AvecAffichageOccRessourceLiberable, std::make_shared<DeclOption>(OptionsHalvec_RS_affichageT_AvecAffichageOccRessourceLiberable.Texte())));

struct TypeOptionsHalvec_Grilles
{
  bool OngletsTransparents = false;
  bool FrontieresDecouplentHoraires = false;
};
VN_RECORD(TypeOptionsHalvec_Grilles,
          VN_CHAMP(OngletsTransparents, std::make_shared<DeclOption>(OptionsHalvec_RS_Grilles_OngletsTransparents.Texte())),
          VN_CHAMP(FrontieresDecouplentHoraires, std::make_shared<DeclOption>(OptionsHalvec_RS_Grilles_FrontieresDecouplentHoraires.Texte())));

struct TypeOptionsHalvec_MediaCentre
{
  bool desactiverAffichage = false;
  bool donneesDebug = false;
};
VN_RECORD(TypeOptionsHalvec_MediaCentre,
          VN_CHAMP(desactiverAffichage, std::make_shared<DeclOption>(OptionsHalvec_RS_MediaCentre_desactiverAffichage.Texte())),
          VN_CHAMP(donneesDebug, std::make_shared<DeclOption>(OptionsHalvec_RS_MediaCentre_donneesDebug.Texte())));

struct TypeOptionsHalvec_Occupations
{
  bool AvecCalculPlaceLiberable = true;
};
VN_RECORD(TypeOptionsHalvec_Occupations,
          VN_CHAMP(AvecCalculPlaceLiberable, std::make_shared<DeclOption>(OptionsHalvec_RS_Occupations_AvecCalculPlaceLiberable.Texte())));

struct TypeOptionsHalvec_ParamHoraires
{
  bool GrilleSansHoraire = true;
  bool DemiPensionIndependante = true;
};
VN_RECORD(TypeOptionsHalvec_ParamHoraires,
          VN_CHAMP(GrilleSansHoraire, std::make_shared<DeclOption>(OptionsHalvec_RS_ParamHoraires_GrilleSansHoraire.Texte())),
          VN_CHAMP(DemiPensionIndependante, std::make_shared<DeclOption>(OptionsHalvec_RS_ParamHoraires_DemiPensionIndependante.Texte())));

struct TypeOptionsHalvec
{
  bool debug = false;
  bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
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
  TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
  int32_t LatenceImportAutomatique = 200;
  int32_t PourcentageMargeSupplXPlaceImpossible = 25;
  std::string AdresseServiceWebInfosHebergement;
  std::string AdresseServiceWebInfosHebergementKlt;
  std::string UrlApiEsidoc;
  int32_t TempsActivationTraceLenteurReponseServeur = 0;
};
VN_RECORD_ATTRIBUTS(TypeOptionsHalvec, (std::make_shared<DeclNomOptions>(OptionsHalvec_RS_NomOptions.Texte())),
                    VN_CHAMP(debug, std::make_shared<DeclOption>(OptionsHalvec_RS_debug.Texte())),
                    VN_CHAMP(EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences, std::make_shared<DeclOption>(OptionsHalvec_RS_EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences.Texte())),
                    VN_CHAMP(STSSconetCommun),
                    VN_CHAMP(PasDAbsencesSurSemainesFeriees, std::make_shared<DeclOption>(OptionsHalvec_RS_PasDAbsencesSurSemainesFeriees.Texte())),
                    VN_CHAMP(exportxmlversent),
                    VN_CHAMP(GestionSemaines),
                    VN_CHAMP(evaluateur),
                    VN_CHAMP(labo),
                    VN_CHAMP(date_effet),
                    VN_CHAMP(defauts_personnalises),
                    VN_CHAMP(remplacement_service_prev, std::make_shared<DeclOption>(OptionsHalvec_RS_remplacement_service_prev.Texte())),
                    VN_CHAMP(CoursComplexes),
                    VN_CHAMP(NotifDebugImportAffichee, std::make_shared<DeclOption>(OptionsHalvec_RS_NotifDebugImportAffichee.Texte())),
                    VN_CHAMP(EnregistreTempsImports, std::make_shared<DeclOption>(OptionsHalvec_RS_EnregistreTempsImports.Texte())),
                    VN_CHAMP(ConversionGrilleBaseSource, std::make_shared<DeclOption>(OptionsHalvec_RS_ConversionGrilleBaseSource.Texte())),
                    VN_CHAMP(NetSynchro),
                    VN_CHAMP(InhiberChiffrementQCM, std::make_shared<DeclOption>(OptionsHalvec_RS_InhiberChiffrementQCM.Texte())),
                    VN_CHAMP(TraceRattachementsCDTsAuto, std::make_shared<DeclOption>(OptionsHalvec_RS_TraceRattachementsCDTsAuto.Texte())),
                    VN_CHAMP(ForcerImportAUTOKLT, std::make_shared<DeclOption>(OptionsHalvec_RS_ForcerImportAUTOKLT.Texte())),
                    VN_CHAMP(UtiliseFonctionQuartoDomaineLien, std::make_shared<DeclOption>(OptionsHalvec_RS_UtiliseFonctionQuartoDomaineLien.Texte())),
                    VN_CHAMP(MiseEnServiceBase),
                    VN_CHAMP(aff_numero_cours, std::make_shared<DeclOption>(OptionsHalvec_RS_aff_numero_cours.Texte())),
                    VN_CHAMP(ControleConcordanceProfCoFichierPAS, std::make_shared<DeclOption>(OptionsHalvec_RS_ControleConcordanceProfCoFichierPAS.Texte())),
                    VN_CHAMP(AutoriserCreationNouvelEtablissement, std::make_shared<DeclOption>(OptionsHalvec_RS_AutoriserCreationNouvelEtablissement.Texte())),
                    VN_CHAMP(CalculRaisonSansCoursNonAttendu, std::make_shared<DeclOption>(OptionsHalvec_RS_CalculRaisonSansCoursNonAttendu.Texte())),
                    VN_CHAMP(ActiverParamsObsoletesPermanences, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverParamsObsoletesPermanences.Texte())),
                    VN_CHAMP(affichageT),
                    VN_CHAMP(Grilles),
                    VN_CHAMP(ExportInfoEleveEnClaire, std::make_shared<DeclOption>(OptionsHalvec_RS_ExportInfoEleveEnClaire.Texte())),
                    VN_CHAMP(AvecGestionHNOTSurJunvel, std::make_shared<DeclOption>(OptionsHalvec_RS_AvecGestionHNOTSurJunvel.Texte())),
                    VN_CHAMP(ActiverGenerationRecuperationFichierSondage, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverGenerationRecuperationFichierSondage.Texte())),
                    VN_CHAMP(DecalerRencontres, std::make_shared<DeclOption>(OptionsHalvec_RS_DecalerRencontres.Texte())),
                    VN_CHAMP(ActiverCollecteDepuisDocCasier, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverCollecteDepuisDocCasier.Texte())),
                    VN_CHAMP(ExportsDCPEnseignants, std::make_shared<DeclOption>(OptionsHalvec_RS_ExportsDCPEnseignants.Texte())),
                    VN_CHAMP(ActiverRemplacementMatiere, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverRemplacementMatiere.Texte())),
                    VN_CHAMP(ActiveCreationPedagogiqueDepuisPartagee, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiveCreationPedagogiqueDepuisPartagee.Texte())),
                    VN_CHAMP(MediaCentre),
                    VN_CHAMP(anciens_affichages_permanences, std::make_shared<DeclOption>(OptionsHalvec_RS_anciens_affichages_permanences.Texte())),
                    VN_CHAMP(TracePageAccueil, std::make_shared<DeclOption>(OptionsHalvec_RS_TracePageAccueil.Texte())),
                    VN_CHAMP(CalculPeriodeParcoursAvecPresenceEleve, std::make_shared<DeclOption>(OptionsHalvec_RS_CalculPeriodeParcoursAvecPresenceEleve.Texte())),
                    VN_CHAMP(UtiliseTFileLogger, std::make_shared<DeclOption>(OptionsHalvec_RS_UtiliseTFileLogger.Texte())),
                    VN_CHAMP(ActiverSynchroPersonnel, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverSynchroPersonnel.Texte())),
                    VN_CHAMP(AvecMultiMarquesSurGrilleMonoCycleKLT, std::make_shared<DeclOption>(OptionsHalvec_RS_AvecMultiMarquesSurGrilleMonoCycleKLT.Texte())),
                    VN_CHAMP(ActiverVisualisationBulletinLSU, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverVisualisationBulletinLSU.Texte())),
                    VN_CHAMP(ActiverAlgoPermanence, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverAlgoPermanence.Texte())),
                    VN_CHAMP(Occupations),
                    VN_CHAMP(GrilleAccueilEditable, std::make_shared<DeclOption>(OptionsHalvec_RS_GrilleAccueilEditable.Texte())),
                    VN_CHAMP(GestionEleveCoursParPartie, std::make_shared<DeclOption>(OptionsHalvec_RS_GestionEleveCoursParPartie.Texte())),
                    VN_CHAMP(RemplacePrecisionsCiblesImport, std::make_shared<DeclOption>(OptionsHalvec_RS_RemplacePrecisionsCiblesImport.Texte())),
                    VN_CHAMP(ActiverTransfertDonneesElevesFormatBrevane, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverTransfertDonneesElevesFormatBrevane.Texte())),
                    VN_CHAMP(ActiverGestionRDV, std::make_shared<DeclOption>(OptionsHalvec_RS_ActiverGestionRDV.Texte())),
                    VN_CHAMP(ParamHoraires),
                    VN_CHAMP(LimiterElevePartieExclueAuxSeulesGAEV, std::make_shared<DeclOption>(OptionsHalvec_RS_LimiterElevePartieExclueAuxSeulesGAEV.Texte())),
                    VN_CHAMP(VerificateurSuperpositionCours, std::make_shared<DeclOption>(OptionsHalvec_RS_VerificateurSuperpositionCours.Texte())),
                    VN_CHAMP(LatenceImportAutomatique, std::make_shared<DeclOption>(OptionsHalvec_RS_LatenceImportAutomatique.Texte())),
                    VN_CHAMP(PourcentageMargeSupplXPlaceImpossible, std::make_shared<DeclOption>(OptionsHalvec_RS_PourcentageMargeSupplXPlaceImpossible.Texte())),
                    VN_CHAMP(AdresseServiceWebInfosHebergement, std::make_shared<DeclOption>(OptionsHalvec_RS_AdresseServiceWebInfosHebergement.Texte())),
                    VN_CHAMP(AdresseServiceWebInfosHebergementKlt, std::make_shared<DeclOption>(OptionsHalvec_RS_AdresseServiceWebInfosHebergementKlt.Texte())),
                    VN_CHAMP(UrlApiEsidoc, std::make_shared<DeclOption>(OptionsHalvec_RS_UrlApiEsidoc.Texte())),
                    VN_CHAMP(TempsActivationTraceLenteurReponseServeur, std::make_shared<DeclOption>(OptionsHalvec_RS_TempsActivationTraceLenteurReponseServeur.Texte())));

// The declared defaults (constant) and the working record, set to them at start-up and then
// overridden by the set's override file; read directly by any code of the main thread.
extern const TypeOptionsHalvec OptionsHalvecParDefaut;
extern TypeOptionsHalvec GOptionsHalvec;

class TOptionsWrapperHalvec : public TOptionsWrapperRTTI<TypeOptionsHalvec>
{
  VN_CLASSE(TOptionsWrapperHalvec, TOptionsWrapperRTTI<TypeOptionsHalvec>)
public:
  TOptionsWrapperHalvec() { Initialiser(&GOptionsHalvec, OptionsHalvecParDefaut); }
};

// Binds a copy of its own, zero-filled until a managed server's values are read into it.
class TOptionsWrapperHalvecAS : public TOptionsWrapperRTTI<TypeOptionsHalvec>
{
  VN_CLASSE(TOptionsWrapperHalvecAS, TOptionsWrapperRTTI<TypeOptionsHalvec>)
public:
  TOptionsWrapperHalvecAS()
  {
    Initialiser(&FCopie, OptionsHalvecParDefaut);
    MettreRecordAZero();
  }
  const TypeOptionsHalvec& Copie() const { return FCopie; }

private:
  TypeOptionsHalvec FCopie;
};

// Module start-up: the working record takes the declared defaults; shut-down releases its texts.
void InitialiserOptionsHalvec();
void FinaliserOptionsHalvec();
