#pragma once
// The option set "Options BREVANE": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

VN_RESOURCESTRING(OptionsApplication_RS_NomOptions, "Options BREVANE");
VN_RESOURCESTRING(OptionsApplication_RS_debug, "active le mode de debug");
VN_RESOURCESTRING(OptionsApplication_RS_VerificationSynchroRequete_actif, "Option « VerificationSynchroRequete.actif »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherCoutSMS, "Option « AfficherCoutSMS »");
VN_RESOURCESTRING(OptionsApplication_RS_ToujoursCahierTexte, "Option « ToujoursCahierTexte »");
VN_RESOURCESTRING(OptionsApplication_RS_AutoriseAffectationElementsProgressionAuxCours, "Option « AutoriseAffectationElementsProgressionAuxCours »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverRemplissageProgressionsDepuisCahierDeTextes, "Option « ActiverRemplissageProgressionsDepuisCahierDeTextes »");
VN_RESOURCESTRING(OptionsApplication_RS_ParametreCommentaireOrientation, "Option « ParametreCommentaireOrientation »");
VN_RESOURCESTRING(OptionsApplication_RS_ModifierModaliteDElection, "Option « ModifierModaliteDElection »");
VN_RESOURCESTRING(OptionsApplication_RS_VoirAnnulationSpeciales, "Option « VoirAnnulationSpeciales »");
VN_RESOURCESTRING(OptionsApplication_RS_ModeEtenduConvocationVieScolaire, "Option « ModeEtenduConvocationVieScolaire »");
VN_RESOURCESTRING(OptionsApplication_RS_ModificationDesProgressionsDepuisSynthese, "Option « ModificationDesProgressionsDepuisSynthese »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherFiltreMatiereProgression, "Option « AfficherFiltreMatiereProgression »");
VN_RESOURCESTRING(OptionsApplication_RS_AutoriserNettoyageSurChangementCalendrier, "Option « AutoriserNettoyageSurChangementCalendrier »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherFenetreEchecAffectationRessourcesImportSconet, "Option « AfficherFenetreEchecAffectationRessourcesImportSconet »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficheIdentCoursDansGrille, "Option « AfficheIdentCoursDansGrille »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficheMenuDebugCours, "Option « AfficheMenuDebugCours »");
VN_RESOURCESTRING(OptionsApplication_RS_DoublonEleveEleveHistoriqueNaissanceZero, "Option « DoublonEleveEleveHistoriqueNaissanceZero »");
VN_RESOURCESTRING(OptionsApplication_RS_AffectationCDTsDetachesDD, "Option « AffectationCDTsDetachesDD »");
VN_RESOURCESTRING(OptionsApplication_RS_ResultatsQCMActiverGaugeBar, "Option « ResultatsQCMActiverGaugeBar »");
VN_RESOURCESTRING(OptionsApplication_RS_ResultatsQCMRessentiAvecEtoiles, "Option « ResultatsQCMRessentiAvecEtoiles »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverCopierCollerDevoirs, "Option « ActiverCopierCollerDevoirs »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverGrapheLivretCompetence, "Option « ActiverGrapheLivretCompetence »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverNettoyerHTML, "Option « ActiverNettoyerHTML »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherEtatDS, "Option « AfficherEtatDS »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherImageLienExterne, "Option « AfficherImageLienExterne »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportLSUN_ActiverTraces, "Option « ExportLSUN_ActiverTraces »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportSIDI, "Option « ExportSIDI »");
VN_RESOURCESTRING(OptionsApplication_RS_PublicationProgressionEspacesParentsEtEleves, "Option « PublicationProgressionEspacesParentsEtEleves »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverServicePeriscolaireAuCollege, "Option « ActiverServicePeriscolaireAuCollege »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverGestionInscription, "Option « ActiverGestionInscription »");
VN_RESOURCESTRING(OptionsApplication_RS_GestionAVS, "Option « GestionAVS »");
VN_RESOURCESTRING(OptionsApplication_RS_NouvelleFicheParamEMail, "Option « NouvelleFicheParamEMail »");
VN_RESOURCESTRING(OptionsApplication_RS_JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes, "Option « JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverApplicam, "Option « ActiverApplicam »");
VN_RESOURCESTRING(OptionsApplication_RS_GestionAccesDroitsIEN, "Option « GestionAccesDroitsIEN »");
VN_RESOURCESTRING(OptionsApplication_RS_AutoriserBasculeGrilleGrpeAdmin, "Option « AutoriserBasculeGrilleGrpeAdmin »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverInterconnexionPlateFormeStage, "Option « ActiverInterconnexionPlateFormeStage »");
VN_RESOURCESTRING(OptionsApplication_RS_GestionElevesRsceAnneeScolaire, "Option « GestionElevesRsceAnneeScolaire »");
VN_RESOURCESTRING(OptionsApplication_RS_ParseContenuDeCoursDansVerifDocJoint, "Option « ParseContenuDeCoursDansVerifDocJoint »");
VN_RESOURCESTRING(OptionsApplication_RS_ParseContenuDeCoursDansVerifContenu, "Option « ParseContenuDeCoursDansVerifContenu »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverQuestionQCMWordOrder, "Option « ActiverQuestionQCMWordOrder »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverListeServiceSansCouleur, "Option « ActiverListeServiceSansCouleur »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverParametragePPParClasse, "Option « ActiverParametragePPParClasse »");
VN_RESOURCESTRING(OptionsApplication_RS_DetectionEntreprisesParMots, "Option « DetectionEntreprisesParMots »");
VN_RESOURCESTRING(OptionsApplication_RS_TestHebergement, "Option « TestHebergement »");
VN_RESOURCESTRING(OptionsApplication_RS_AdmissionPostBac_3emeEtape, "Option « AdmissionPostBac_3emeEtape »");
VN_RESOURCESTRING(OptionsApplication_RS_AutoriserSaisieAbsenceEleveSurJoursLibres, "Option « AutoriserSaisieAbsenceEleveSurJoursLibres »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverOptionPublicationAbsences, "Option « ActiverOptionPublicationAbsences »");
VN_RESOURCESTRING(OptionsApplication_RS_RecuperationFichierPASProfSurServeur, "Option « RecuperationFichierPASProfSurServeur »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportCyclades, "Option « ExportCyclades »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportLSUN, "Option « ExportLSUN »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportLSUN_ActiverBilanFinCycle, "Option « ExportLSUN_ActiverBilanFinCycle »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportLSUN_ActiverSupportLSU_1D_3_0, "Option « ExportLSUN_ActiverSupportLSU_1D_3_0 »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportLSUN_ActiverSupportLSU_2D_8_0, "Option « ExportLSUN_ActiverSupportLSU_2D_8_0 »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportLSL_ActiverSupportLSL_v9_6_1, "Option « ExportLSL_ActiverSupportLSL_v9_6_1 »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverKiosqueRenduTAF, "Option « ActiverKiosqueRenduTAF »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverKiosqueEnvoiNote, "Option « ActiverKiosqueEnvoiNote »");
VN_RESOURCESTRING(OptionsApplication_RS_GestionEltProgrammeSousService, "Option « GestionEltProgrammeSousService »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiveCommandeEnvoiIdHebergement, "Option « ActiveCommandeEnvoiIdHebergement »");
VN_RESOURCESTRING(OptionsApplication_RS_MasquerAdministrationsDesUtilisateursBrevaneJunvel, "Option « MasquerAdministrationsDesUtilisateursBrevaneJunvel »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherSortiePedagogiqueDansListeDesAppelsNonFaits, "Option « AfficherSortiePedagogiqueDansListeDesAppelsNonFaits »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverExportParcoursup2026, "Option « ActiverExportParcoursup2026 »");
VN_RESOURCESTRING(OptionsApplication_RS_GestionAccesDroitsCollectivite, "Option « GestionAccesDroitsCollectivite »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverCreationGroupesDsJunvel, "Option « ActiverCreationGroupesDsJunvel »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverForum, "Option « ActiverForum »");
VN_RESOURCESTRING(OptionsApplication_RS_ImportCPRO, "Option « ImportCPRO »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverMobilite, "Option « ActiverMobilite »");
VN_RESOURCESTRING(OptionsApplication_RS_ImportCPRO_CompetencesLSL, "Option « ImportCPRO_CompetencesLSL »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverParcoursDifferencies, "Option « ActiverParcoursDifferencies »");
VN_RESOURCESTRING(OptionsApplication_RS_EnvironnementEsidoc, "Option « EnvironnementEsidoc »");

struct TypeOptionsApplication_VerificationSynchroRequete
{
  bool actif = false;
};
VN_RECORD(TypeOptionsApplication_VerificationSynchroRequete,
          VN_CHAMP(actif, std::make_shared<DeclOption>(OptionsApplication_RS_VerificationSynchroRequete_actif.Texte())));

struct TypeOptionsApplication
{
  bool debug = false;
  TypeOptionsApplication_VerificationSynchroRequete VerificationSynchroRequete;
  bool AfficherCoutSMS = false;
  bool ToujoursCahierTexte = false;
  bool AutoriseAffectationElementsProgressionAuxCours = false;
  bool ActiverRemplissageProgressionsDepuisCahierDeTextes = false;
  bool ParametreCommentaireOrientation = false;
  bool ModifierModaliteDElection = false;
  bool VoirAnnulationSpeciales = false;
  bool ModeEtenduConvocationVieScolaire = false;
  bool ModificationDesProgressionsDepuisSynthese = false;
  bool AfficherFiltreMatiereProgression = false;
  bool AutoriserNettoyageSurChangementCalendrier = false;
  bool AfficherFenetreEchecAffectationRessourcesImportSconet = false;
  bool AfficheIdentCoursDansGrille = false;
  bool AfficheMenuDebugCours = false;
  bool DoublonEleveEleveHistoriqueNaissanceZero = false;
  bool AffectationCDTsDetachesDD = false;
  bool ResultatsQCMActiverGaugeBar = false;
  bool ResultatsQCMRessentiAvecEtoiles = false;
  bool ActiverCopierCollerDevoirs = false;
  bool ActiverGrapheLivretCompetence = false;
  bool ActiverNettoyerHTML = false;
  bool AfficherEtatDS = false;
  bool AfficherImageLienExterne = false;
  bool ExportLSUN_ActiverTraces = false;
  bool ExportSIDI = false;
  bool PublicationProgressionEspacesParentsEtEleves = false;
  bool ActiverServicePeriscolaireAuCollege = false;
  bool ActiverGestionInscription = false;
  bool GestionAVS = false;
  bool NouvelleFicheParamEMail = false;
  bool JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes = false;
  bool ActiverApplicam = false;
  bool GestionAccesDroitsIEN = false;
  bool AutoriserBasculeGrilleGrpeAdmin = false;
  bool ActiverInterconnexionPlateFormeStage = false;
  bool GestionElevesRsceAnneeScolaire = false;
  bool ParseContenuDeCoursDansVerifDocJoint = false;
  bool ParseContenuDeCoursDansVerifContenu = false;
  bool ActiverQuestionQCMWordOrder = false;
  bool ActiverListeServiceSansCouleur = false;
  bool ActiverParametragePPParClasse = false;
  bool DetectionEntreprisesParMots = false;
  bool TestHebergement = true;
  bool AdmissionPostBac_3emeEtape = true;
  bool AutoriserSaisieAbsenceEleveSurJoursLibres = true;
  bool ActiverOptionPublicationAbsences = true;
  bool RecuperationFichierPASProfSurServeur = true;
  bool ExportCyclades = true;
  bool ExportLSUN = true;
  bool ExportLSUN_ActiverBilanFinCycle = true;
  bool ExportLSUN_ActiverSupportLSU_1D_3_0 = true;
  bool ExportLSUN_ActiverSupportLSU_2D_8_0 = true;
  bool ExportLSL_ActiverSupportLSL_v9_6_1 = true;
  bool ActiverKiosqueRenduTAF = true;
  bool ActiverKiosqueEnvoiNote = true;
  bool GestionEltProgrammeSousService = true;
  bool ActiveCommandeEnvoiIdHebergement = true;
  bool MasquerAdministrationsDesUtilisateursBrevaneJunvel = true;
  bool AfficherSortiePedagogiqueDansListeDesAppelsNonFaits = true;
  bool ActiverExportParcoursup2026 = true;
  bool GestionAccesDroitsCollectivite = true;
  bool ActiverCreationGroupesDsJunvel = true;
  bool ActiverForum = true;
  bool ImportCPRO = true;
  bool ActiverMobilite = true;
  bool ImportCPRO_CompetencesLSL = true;
  bool ActiverParcoursDifferencies = true;
  TypeEnvironnementDeploiement EnvironnementEsidoc = ED_Production;
};
VN_RECORD_ATTRIBUTS(TypeOptionsApplication, (std::make_shared<DeclNomOptions>(OptionsApplication_RS_NomOptions.Texte())),
                    VN_CHAMP(debug, std::make_shared<DeclOption>(OptionsApplication_RS_debug.Texte())),
                    VN_CHAMP(VerificationSynchroRequete),
                    VN_CHAMP(AfficherCoutSMS, std::make_shared<DeclOption>(OptionsApplication_RS_AfficherCoutSMS.Texte())),
                    VN_CHAMP(ToujoursCahierTexte, std::make_shared<DeclOption>(OptionsApplication_RS_ToujoursCahierTexte.Texte())),
                    VN_CHAMP(AutoriseAffectationElementsProgressionAuxCours, std::make_shared<DeclOption>(OptionsApplication_RS_AutoriseAffectationElementsProgressionAuxCours.Texte())),
                    VN_CHAMP(ActiverRemplissageProgressionsDepuisCahierDeTextes, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverRemplissageProgressionsDepuisCahierDeTextes.Texte())),
                    VN_CHAMP(ParametreCommentaireOrientation, std::make_shared<DeclOption>(OptionsApplication_RS_ParametreCommentaireOrientation.Texte())),
                    VN_CHAMP(ModifierModaliteDElection, std::make_shared<DeclOption>(OptionsApplication_RS_ModifierModaliteDElection.Texte())),
                    VN_CHAMP(VoirAnnulationSpeciales, std::make_shared<DeclOption>(OptionsApplication_RS_VoirAnnulationSpeciales.Texte())),
                    VN_CHAMP(ModeEtenduConvocationVieScolaire, std::make_shared<DeclOption>(OptionsApplication_RS_ModeEtenduConvocationVieScolaire.Texte())),
                    VN_CHAMP(ModificationDesProgressionsDepuisSynthese, std::make_shared<DeclOption>(OptionsApplication_RS_ModificationDesProgressionsDepuisSynthese.Texte())),
                    VN_CHAMP(AfficherFiltreMatiereProgression, std::make_shared<DeclOption>(OptionsApplication_RS_AfficherFiltreMatiereProgression.Texte())),
                    VN_CHAMP(AutoriserNettoyageSurChangementCalendrier, std::make_shared<DeclOption>(OptionsApplication_RS_AutoriserNettoyageSurChangementCalendrier.Texte())),
                    VN_CHAMP(AfficherFenetreEchecAffectationRessourcesImportSconet, std::make_shared<DeclOption>(OptionsApplication_RS_AfficherFenetreEchecAffectationRessourcesImportSconet.Texte())),
                    VN_CHAMP(AfficheIdentCoursDansGrille, std::make_shared<DeclOption>(OptionsApplication_RS_AfficheIdentCoursDansGrille.Texte())),
                    VN_CHAMP(AfficheMenuDebugCours, std::make_shared<DeclOption>(OptionsApplication_RS_AfficheMenuDebugCours.Texte())),
                    VN_CHAMP(DoublonEleveEleveHistoriqueNaissanceZero, std::make_shared<DeclOption>(OptionsApplication_RS_DoublonEleveEleveHistoriqueNaissanceZero.Texte())),
                    VN_CHAMP(AffectationCDTsDetachesDD, std::make_shared<DeclOption>(OptionsApplication_RS_AffectationCDTsDetachesDD.Texte())),
                    VN_CHAMP(ResultatsQCMActiverGaugeBar, std::make_shared<DeclOption>(OptionsApplication_RS_ResultatsQCMActiverGaugeBar.Texte())),
                    VN_CHAMP(ResultatsQCMRessentiAvecEtoiles, std::make_shared<DeclOption>(OptionsApplication_RS_ResultatsQCMRessentiAvecEtoiles.Texte())),
                    VN_CHAMP(ActiverCopierCollerDevoirs, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverCopierCollerDevoirs.Texte())),
                    VN_CHAMP(ActiverGrapheLivretCompetence, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverGrapheLivretCompetence.Texte())),
                    VN_CHAMP(ActiverNettoyerHTML, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverNettoyerHTML.Texte())),
                    VN_CHAMP(AfficherEtatDS, std::make_shared<DeclOption>(OptionsApplication_RS_AfficherEtatDS.Texte())),
                    VN_CHAMP(AfficherImageLienExterne, std::make_shared<DeclOption>(OptionsApplication_RS_AfficherImageLienExterne.Texte())),
                    VN_CHAMP(ExportLSUN_ActiverTraces, std::make_shared<DeclOption>(OptionsApplication_RS_ExportLSUN_ActiverTraces.Texte())),
                    VN_CHAMP(ExportSIDI, std::make_shared<DeclOption>(OptionsApplication_RS_ExportSIDI.Texte())),
                    VN_CHAMP(PublicationProgressionEspacesParentsEtEleves, std::make_shared<DeclOption>(OptionsApplication_RS_PublicationProgressionEspacesParentsEtEleves.Texte())),
                    VN_CHAMP(ActiverServicePeriscolaireAuCollege, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverServicePeriscolaireAuCollege.Texte())),
                    VN_CHAMP(ActiverGestionInscription, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverGestionInscription.Texte())),
                    VN_CHAMP(GestionAVS, std::make_shared<DeclOption>(OptionsApplication_RS_GestionAVS.Texte())),
                    VN_CHAMP(NouvelleFicheParamEMail, std::make_shared<DeclOption>(OptionsApplication_RS_NouvelleFicheParamEMail.Texte())),
                    VN_CHAMP(JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes, std::make_shared<DeclOption>(OptionsApplication_RS_JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes.Texte())),
                    VN_CHAMP(ActiverApplicam, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverApplicam.Texte())),
                    VN_CHAMP(GestionAccesDroitsIEN, std::make_shared<DeclOption>(OptionsApplication_RS_GestionAccesDroitsIEN.Texte())),
                    VN_CHAMP(AutoriserBasculeGrilleGrpeAdmin, std::make_shared<DeclOption>(OptionsApplication_RS_AutoriserBasculeGrilleGrpeAdmin.Texte())),
                    VN_CHAMP(ActiverInterconnexionPlateFormeStage, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverInterconnexionPlateFormeStage.Texte())),
                    VN_CHAMP(GestionElevesRsceAnneeScolaire, std::make_shared<DeclOption>(OptionsApplication_RS_GestionElevesRsceAnneeScolaire.Texte())),
                    VN_CHAMP(ParseContenuDeCoursDansVerifDocJoint, std::make_shared<DeclOption>(OptionsApplication_RS_ParseContenuDeCoursDansVerifDocJoint.Texte())),
                    VN_CHAMP(ParseContenuDeCoursDansVerifContenu, std::make_shared<DeclOption>(OptionsApplication_RS_ParseContenuDeCoursDansVerifContenu.Texte())),
                    VN_CHAMP(ActiverQuestionQCMWordOrder, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverQuestionQCMWordOrder.Texte())),
                    VN_CHAMP(ActiverListeServiceSansCouleur, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverListeServiceSansCouleur.Texte())),
                    VN_CHAMP(ActiverParametragePPParClasse, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverParametragePPParClasse.Texte())),
                    VN_CHAMP(DetectionEntreprisesParMots, std::make_shared<DeclOption>(OptionsApplication_RS_DetectionEntreprisesParMots.Texte())),
                    VN_CHAMP(TestHebergement, std::make_shared<DeclOption>(OptionsApplication_RS_TestHebergement.Texte())),
                    VN_CHAMP(AdmissionPostBac_3emeEtape, std::make_shared<DeclOption>(OptionsApplication_RS_AdmissionPostBac_3emeEtape.Texte())),
                    VN_CHAMP(AutoriserSaisieAbsenceEleveSurJoursLibres, std::make_shared<DeclOption>(OptionsApplication_RS_AutoriserSaisieAbsenceEleveSurJoursLibres.Texte())),
                    VN_CHAMP(ActiverOptionPublicationAbsences, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverOptionPublicationAbsences.Texte())),
                    VN_CHAMP(RecuperationFichierPASProfSurServeur, std::make_shared<DeclOption>(OptionsApplication_RS_RecuperationFichierPASProfSurServeur.Texte())),
                    VN_CHAMP(ExportCyclades, std::make_shared<DeclOption>(OptionsApplication_RS_ExportCyclades.Texte())),
                    VN_CHAMP(ExportLSUN, std::make_shared<DeclOption>(OptionsApplication_RS_ExportLSUN.Texte())),
                    VN_CHAMP(ExportLSUN_ActiverBilanFinCycle, std::make_shared<DeclOption>(OptionsApplication_RS_ExportLSUN_ActiverBilanFinCycle.Texte())),
                    VN_CHAMP(ExportLSUN_ActiverSupportLSU_1D_3_0, std::make_shared<DeclOption>(OptionsApplication_RS_ExportLSUN_ActiverSupportLSU_1D_3_0.Texte())),
                    VN_CHAMP(ExportLSUN_ActiverSupportLSU_2D_8_0, std::make_shared<DeclOption>(OptionsApplication_RS_ExportLSUN_ActiverSupportLSU_2D_8_0.Texte())),
                    VN_CHAMP(ExportLSL_ActiverSupportLSL_v9_6_1, std::make_shared<DeclOption>(OptionsApplication_RS_ExportLSL_ActiverSupportLSL_v9_6_1.Texte())),
                    VN_CHAMP(ActiverKiosqueRenduTAF, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverKiosqueRenduTAF.Texte())),
                    VN_CHAMP(ActiverKiosqueEnvoiNote, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverKiosqueEnvoiNote.Texte())),
                    VN_CHAMP(GestionEltProgrammeSousService, std::make_shared<DeclOption>(OptionsApplication_RS_GestionEltProgrammeSousService.Texte())),
                    VN_CHAMP(ActiveCommandeEnvoiIdHebergement, std::make_shared<DeclOption>(OptionsApplication_RS_ActiveCommandeEnvoiIdHebergement.Texte())),
                    VN_CHAMP(MasquerAdministrationsDesUtilisateursBrevaneJunvel, std::make_shared<DeclOption>(OptionsApplication_RS_MasquerAdministrationsDesUtilisateursBrevaneJunvel.Texte())),
                    VN_CHAMP(AfficherSortiePedagogiqueDansListeDesAppelsNonFaits, std::make_shared<DeclOption>(OptionsApplication_RS_AfficherSortiePedagogiqueDansListeDesAppelsNonFaits.Texte())),
                    VN_CHAMP(ActiverExportParcoursup2026, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverExportParcoursup2026.Texte())),
                    VN_CHAMP(GestionAccesDroitsCollectivite, std::make_shared<DeclOption>(OptionsApplication_RS_GestionAccesDroitsCollectivite.Texte())),
                    VN_CHAMP(ActiverCreationGroupesDsJunvel, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverCreationGroupesDsJunvel.Texte())),
                    VN_CHAMP(ActiverForum, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverForum.Texte())),
                    VN_CHAMP(ImportCPRO, std::make_shared<DeclOption>(OptionsApplication_RS_ImportCPRO.Texte())),
                    VN_CHAMP(ActiverMobilite, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverMobilite.Texte())),
                    VN_CHAMP(ImportCPRO_CompetencesLSL, std::make_shared<DeclOption>(OptionsApplication_RS_ImportCPRO_CompetencesLSL.Texte())),
                    VN_CHAMP(ActiverParcoursDifferencies, std::make_shared<DeclOption>(OptionsApplication_RS_ActiverParcoursDifferencies.Texte())),
                    VN_CHAMP(EnvironnementEsidoc, std::make_shared<DeclOption>(OptionsApplication_RS_EnvironnementEsidoc.Texte())));

// The declared defaults (constant) and the working record, set to them at start-up and then
// overridden by the set's override file; read directly by any code of the main thread.
extern const TypeOptionsApplication OptionsApplicationParDefaut;
extern TypeOptionsApplication GOptionsApplication;

class TOptionsWrapperBREVANE : public TOptionsWrapperRTTI<TypeOptionsApplication>
{
  VN_CLASSE(TOptionsWrapperBREVANE, TOptionsWrapperRTTI<TypeOptionsApplication>)
public:
  TOptionsWrapperBREVANE() { Initialiser(&GOptionsApplication, OptionsApplicationParDefaut); }
};

// Binds a copy of its own, zero-filled until a managed server's values are read into it.
class TOptionsWrapperBREVANEAS : public TOptionsWrapperRTTI<TypeOptionsApplication>
{
  VN_CLASSE(TOptionsWrapperBREVANEAS, TOptionsWrapperRTTI<TypeOptionsApplication>)
public:
  TOptionsWrapperBREVANEAS()
  {
    Initialiser(&FCopie, OptionsApplicationParDefaut);
    MettreRecordAZero();
  }
  const TypeOptionsApplication& Copie() const { return FCopie; }

private:
  TypeOptionsApplication FCopie;
};

// Module start-up: the working record takes the declared defaults; shut-down releases its texts.
void InitialiserOptionsApplication();
void FinaliserOptionsApplication();
