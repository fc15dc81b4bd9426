/*
 * Describes one set of switches in three parallel lists: a text per option, a record field per
 * option, and an attribute list that ties the two together by name. VN_JEU_OPTIONS at the end
 * joins the record to its defaults, its working copy and its wrappers. At start-up the working
 * record first takes the defaults and is then overridden from its file, so a value read between
 * the two steps may still change. Adding, renaming or removing an option means changing all three
 * lists, with the same spelling in each.
 */
#pragma once
// The option set "Options BREVANE": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

// The name of the set, not of an option: it goes into the record's DeclNomOptions attribute, while
// the other texts are reached through VN_OPTION.
VN_RESOURCESTRING(OptionsApplication_RS_NomOptions, "Options BREVANE");
// The console's set has a debug option with the same text, but under another prefix and in another
// record, so changing one leaves the other as it was.
VN_RESOURCESTRING(OptionsApplication_RS_debug, "active le mode de debug");
// The identifier has an underscore where the text has a dot, because a C++ name can't contain the
// path VerificationSynchroRequete.actif.
VN_RESOURCESTRING(OptionsApplication_RS_VerificationSynchroRequete_actif, "Option « VerificationSynchroRequete.actif »");
// From here on each text is just the field name between French quotes. Nothing ties the characters
// of the string to the identifier, so renaming a field means correcting its text by hand as well.
VN_RESOURCESTRING(OptionsApplication_RS_AfficherCoutSMS, "Option « AfficherCoutSMS »");
VN_RESOURCESTRING(OptionsApplication_RS_ToujoursCahierTexte, "Option « ToujoursCahierTexte »");
// Spelled Autorise, whereas AutoriserNettoyageSurChangementCalendrier has a final r. Both forms
// occur in this set, and the identifier must follow the field letter by letter, so don't make them
// uniform in one list alone.
VN_RESOURCESTRING(OptionsApplication_RS_AutoriseAffectationElementsProgressionAuxCours,
                  "Option « AutoriseAffectationElementsProgressionAuxCours »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverRemplissageProgressionsDepuisCahierDeTextes,
                  "Option « ActiverRemplissageProgressionsDepuisCahierDeTextes »");
VN_RESOURCESTRING(OptionsApplication_RS_ParametreCommentaireOrientation, "Option « ParametreCommentaireOrientation »");
VN_RESOURCESTRING(OptionsApplication_RS_ModifierModaliteDElection, "Option « ModifierModaliteDElection »");
VN_RESOURCESTRING(OptionsApplication_RS_VoirAnnulationSpeciales, "Option « VoirAnnulationSpeciales »");
VN_RESOURCESTRING(OptionsApplication_RS_ModeEtenduConvocationVieScolaire, "Option « ModeEtenduConvocationVieScolaire »");
VN_RESOURCESTRING(OptionsApplication_RS_ModificationDesProgressionsDepuisSynthese, "Option « ModificationDesProgressionsDepuisSynthese »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherFiltreMatiereProgression, "Option « AfficherFiltreMatiereProgression »");
VN_RESOURCESTRING(OptionsApplication_RS_AutoriserNettoyageSurChangementCalendrier, "Option « AutoriserNettoyageSurChangementCalendrier »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherFenetreEchecAffectationRessourcesImportSconet,
                  "Option « AfficherFenetreEchecAffectationRessourcesImportSconet »");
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
// The underscore after ExportLSUN is part of a flat field name. It doesn't lead into a nested
// record as it does for VerificationSynchroRequete_actif, and so the text keeps the underscore
// where that one has a dot.
VN_RESOURCESTRING(OptionsApplication_RS_ExportLSUN_ActiverTraces, "Option « ExportLSUN_ActiverTraces »");
VN_RESOURCESTRING(OptionsApplication_RS_ExportSIDI, "Option « ExportSIDI »");
VN_RESOURCESTRING(OptionsApplication_RS_PublicationProgressionEspacesParentsEtEleves,
                  "Option « PublicationProgressionEspacesParentsEtEleves »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverServicePeriscolaireAuCollege, "Option « ActiverServicePeriscolaireAuCollege »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverGestionInscription, "Option « ActiverGestionInscription »");
VN_RESOURCESTRING(OptionsApplication_RS_GestionAVS, "Option « GestionAVS »");
VN_RESOURCESTRING(OptionsApplication_RS_NouvelleFicheParamEMail, "Option « NouvelleFicheParamEMail »");
VN_RESOURCESTRING(OptionsApplication_RS_JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes,
                  "Option « JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes »");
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
VN_RESOURCESTRING(OptionsApplication_RS_MasquerAdministrationsDesUtilisateursBrevaneJunvel,
                  "Option « MasquerAdministrationsDesUtilisateursBrevaneJunvel »");
VN_RESOURCESTRING(OptionsApplication_RS_AfficherSortiePedagogiqueDansListeDesAppelsNonFaits,
                  "Option « AfficherSortiePedagogiqueDansListeDesAppelsNonFaits »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverExportParcoursup2026, "Option « ActiverExportParcoursup2026 »");
VN_RESOURCESTRING(OptionsApplication_RS_GestionAccesDroitsCollectivite, "Option « GestionAccesDroitsCollectivite »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverCreationGroupesDsJunvel, "Option « ActiverCreationGroupesDsJunvel »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverForum, "Option « ActiverForum »");
VN_RESOURCESTRING(OptionsApplication_RS_ImportCPRO, "Option « ImportCPRO »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverMobilite, "Option « ActiverMobilite »");
VN_RESOURCESTRING(OptionsApplication_RS_ImportCPRO_CompetencesLSL, "Option « ImportCPRO_CompetencesLSL »");
VN_RESOURCESTRING(OptionsApplication_RS_ActiverParcoursDifferencies, "Option « ActiverParcoursDifferencies »");
// The one text here that belongs to an option which isn't a Boolean: its field holds a
// TypeEnvironnementDeploiement.
VN_RESOURCESTRING(OptionsApplication_RS_EnvironnementEsidoc, "Option « EnvironnementEsidoc »");

// Groups a switch under a name of its own. It must be defined before TypeOptionsApplication, which
// holds it by value and so needs the complete type.
struct TypeOptionsApplication_VerificationSynchroRequete
{
  // The default of this switch is set here, since the outer record declares its member without a
  // value.
  bool actif = false;
};
// There is no DeclNomOptions here because this is a part of a set and not a set with wrappers. The
// prefix already ends with VerificationSynchroRequete_, so adding actif gives
// OptionsApplication_RS_VerificationSynchroRequete_actif.
VN_RECORD(TypeOptionsApplication_VerificationSynchroRequete, VN_OPTION(OptionsApplication_RS_VerificationSynchroRequete_, actif));

// The member initialisers are the declared defaults: the constant record and the working record
// are both defined without other values, so a default is changed here and nowhere else. The
// switches that start false come first, then those that start true, then the enumeration. Fields
// are thus grouped by starting value and not by subject, and related ones can be far apart.
struct TypeOptionsApplication
{
  bool debug = false;
  // The only member that is itself a record, read as
  // GOptionsApplication.VerificationSynchroRequete.actif. A second switch in this group would
  // change the nested type, its VN_RECORD and the texts, but not the outer attribute list.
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
  // This field and the next are independent Booleans. Nothing in the record makes one exclude the
  // other, so all four combinations can come out of an override.
  bool ResultatsQCMActiverGaugeBar = false;
  bool ResultatsQCMRessentiAvecEtoiles = false;
  bool ActiverCopierCollerDevoirs = false;
  bool ActiverGrapheLivretCompetence = false;
  bool ActiverNettoyerHTML = false;
  bool AfficherEtatDS = false;
  bool AfficherImageLienExterne = false;
  // Starts false while ExportLSUN and the other ExportLSUN_ fields start true, and so stands here,
  // away from them.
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
  // Two names that differ only at the end, VerifDocJoint here and VerifContenu on the next line.
  // Mixing them up compiles without a word, since both are Booleans.
  bool ParseContenuDeCoursDansVerifDocJoint = false;
  bool ParseContenuDeCoursDansVerifContenu = false;
  bool ActiverQuestionQCMWordOrder = false;
  bool ActiverListeServiceSansCouleur = false;
  bool ActiverParametragePPParClasse = false;
  bool DetectionEntreprisesParMots = false;
  // First of the Booleans that start true. An override has an effect on these when it sets false,
  // and on those above when it sets true. Moving a field across this boundary changes nothing by
  // itself; its initialiser decides.
  bool TestHebergement = true;
  bool AdmissionPostBac_3emeEtape = true;
  bool AutoriserSaisieAbsenceEleveSurJoursLibres = true;
  bool ActiverOptionPublicationAbsences = true;
  bool RecuperationFichierPASProfSurServeur = true;
  bool ExportCyclades = true;
  // The record holds no rule linking this field to the ExportLSUN_ ones. If an override sets only
  // ExportLSUN to false, ExportLSUN_ActiverBilanFinCycle still reads true, so code that depends on
  // both must test both.
  bool ExportLSUN = true;
  bool ExportLSUN_ActiverBilanFinCycle = true;
  // The digits here and in the next two fields belong to the names; the fields hold only true or
  // false. Each can be switched off without touching its neighbours.
  bool ExportLSUN_ActiverSupportLSU_1D_3_0 = true;
  bool ExportLSUN_ActiverSupportLSU_2D_8_0 = true;
  bool ExportLSL_ActiverSupportLSL_v9_6_1 = true;
  bool ActiverKiosqueRenduTAF = true;
  bool ActiverKiosqueEnvoiNote = true;
  bool GestionEltProgrammeSousService = true;
  bool ActiveCommandeEnvoiIdHebergement = true;
  bool MasquerAdministrationsDesUtilisateursBrevaneJunvel = true;
  bool AfficherSortiePedagogiqueDansListeDesAppelsNonFaits = true;
  // The year is fixed in the name, so a switch for another year would be another field with its
  // own text and list entry, not another value of this one.
  bool ActiverExportParcoursup2026 = true;
  bool GestionAccesDroitsCollectivite = true;
  bool ActiverCreationGroupesDsJunvel = true;
  bool ActiverForum = true;
  // As with ExportLSUN, setting this to false leaves ImportCPRO_CompetencesLSL, two fields below,
  // at true.
  bool ImportCPRO = true;
  bool ActiverMobilite = true;
  bool ImportCPRO_CompetencesLSL = true;
  bool ActiverParcoursDifferencies = true;
  // The only member that is neither a Boolean nor a record. Without this initialiser, a local
  // TypeOptionsApplication declared without braces would hold an indeterminate value here.
  TypeEnvironnementDeploiement EnvironnementEsidoc = ED_Production;
};
// Fields appear in the order of their declaration, so the two lists can be compared entry by
// entry. VN_OPTION joins prefix and field name to reach the text: OptionsApplication_RS_ and
// AfficherCoutSMS give OptionsApplication_RS_AfficherCoutSMS. VerificationSynchroRequete goes
// through VN_CHAMP without a prefix, as its text belongs to the inner field. A field left out here
// would still exist in C++ but would be absent from the description given to this macro. The
// parentheses round make_shared group the attributes into one macro argument.
VN_RECORD_ATTRIBUTS(
  TypeOptionsApplication, (std::make_shared<DeclNomOptions>(OptionsApplication_RS_NomOptions.Texte())),
  VN_OPTION(OptionsApplication_RS_, debug), VN_CHAMP(VerificationSynchroRequete), VN_OPTION(OptionsApplication_RS_, AfficherCoutSMS),
  VN_OPTION(OptionsApplication_RS_, ToujoursCahierTexte), VN_OPTION(OptionsApplication_RS_, AutoriseAffectationElementsProgressionAuxCours),
  VN_OPTION(OptionsApplication_RS_, ActiverRemplissageProgressionsDepuisCahierDeTextes),
  VN_OPTION(OptionsApplication_RS_, ParametreCommentaireOrientation), VN_OPTION(OptionsApplication_RS_, ModifierModaliteDElection),
  VN_OPTION(OptionsApplication_RS_, VoirAnnulationSpeciales), VN_OPTION(OptionsApplication_RS_, ModeEtenduConvocationVieScolaire),
  VN_OPTION(OptionsApplication_RS_, ModificationDesProgressionsDepuisSynthese),
  VN_OPTION(OptionsApplication_RS_, AfficherFiltreMatiereProgression),
  VN_OPTION(OptionsApplication_RS_, AutoriserNettoyageSurChangementCalendrier),
  VN_OPTION(OptionsApplication_RS_, AfficherFenetreEchecAffectationRessourcesImportSconet),
  VN_OPTION(OptionsApplication_RS_, AfficheIdentCoursDansGrille), VN_OPTION(OptionsApplication_RS_, AfficheMenuDebugCours),
  VN_OPTION(OptionsApplication_RS_, DoublonEleveEleveHistoriqueNaissanceZero), VN_OPTION(OptionsApplication_RS_, AffectationCDTsDetachesDD),
  VN_OPTION(OptionsApplication_RS_, ResultatsQCMActiverGaugeBar), VN_OPTION(OptionsApplication_RS_, ResultatsQCMRessentiAvecEtoiles),
  VN_OPTION(OptionsApplication_RS_, ActiverCopierCollerDevoirs), VN_OPTION(OptionsApplication_RS_, ActiverGrapheLivretCompetence),
  VN_OPTION(OptionsApplication_RS_, ActiverNettoyerHTML), VN_OPTION(OptionsApplication_RS_, AfficherEtatDS),
  VN_OPTION(OptionsApplication_RS_, AfficherImageLienExterne), VN_OPTION(OptionsApplication_RS_, ExportLSUN_ActiverTraces),
  VN_OPTION(OptionsApplication_RS_, ExportSIDI), VN_OPTION(OptionsApplication_RS_, PublicationProgressionEspacesParentsEtEleves),
  VN_OPTION(OptionsApplication_RS_, ActiverServicePeriscolaireAuCollege), VN_OPTION(OptionsApplication_RS_, ActiverGestionInscription),
  VN_OPTION(OptionsApplication_RS_, GestionAVS), VN_OPTION(OptionsApplication_RS_, NouvelleFicheParamEMail),
  VN_OPTION(OptionsApplication_RS_, JaugeParNiveauEnNuanceDeGrisALaPlaceDesCodes), VN_OPTION(OptionsApplication_RS_, ActiverApplicam),
  VN_OPTION(OptionsApplication_RS_, GestionAccesDroitsIEN), VN_OPTION(OptionsApplication_RS_, AutoriserBasculeGrilleGrpeAdmin),
  VN_OPTION(OptionsApplication_RS_, ActiverInterconnexionPlateFormeStage),
  VN_OPTION(OptionsApplication_RS_, GestionElevesRsceAnneeScolaire),
  VN_OPTION(OptionsApplication_RS_, ParseContenuDeCoursDansVerifDocJoint),
  VN_OPTION(OptionsApplication_RS_, ParseContenuDeCoursDansVerifContenu), VN_OPTION(OptionsApplication_RS_, ActiverQuestionQCMWordOrder),
  VN_OPTION(OptionsApplication_RS_, ActiverListeServiceSansCouleur), VN_OPTION(OptionsApplication_RS_, ActiverParametragePPParClasse),
  VN_OPTION(OptionsApplication_RS_, DetectionEntreprisesParMots), VN_OPTION(OptionsApplication_RS_, TestHebergement),
  VN_OPTION(OptionsApplication_RS_, AdmissionPostBac_3emeEtape),
  VN_OPTION(OptionsApplication_RS_, AutoriserSaisieAbsenceEleveSurJoursLibres),
  VN_OPTION(OptionsApplication_RS_, ActiverOptionPublicationAbsences),
  VN_OPTION(OptionsApplication_RS_, RecuperationFichierPASProfSurServeur), VN_OPTION(OptionsApplication_RS_, ExportCyclades),
  VN_OPTION(OptionsApplication_RS_, ExportLSUN), VN_OPTION(OptionsApplication_RS_, ExportLSUN_ActiverBilanFinCycle),
  VN_OPTION(OptionsApplication_RS_, ExportLSUN_ActiverSupportLSU_1D_3_0),
  VN_OPTION(OptionsApplication_RS_, ExportLSUN_ActiverSupportLSU_2D_8_0),
  VN_OPTION(OptionsApplication_RS_, ExportLSL_ActiverSupportLSL_v9_6_1), VN_OPTION(OptionsApplication_RS_, ActiverKiosqueRenduTAF),
  VN_OPTION(OptionsApplication_RS_, ActiverKiosqueEnvoiNote), VN_OPTION(OptionsApplication_RS_, GestionEltProgrammeSousService),
  VN_OPTION(OptionsApplication_RS_, ActiveCommandeEnvoiIdHebergement),
  VN_OPTION(OptionsApplication_RS_, MasquerAdministrationsDesUtilisateursBrevaneJunvel),
  VN_OPTION(OptionsApplication_RS_, AfficherSortiePedagogiqueDansListeDesAppelsNonFaits),
  VN_OPTION(OptionsApplication_RS_, ActiverExportParcoursup2026), VN_OPTION(OptionsApplication_RS_, GestionAccesDroitsCollectivite),
  VN_OPTION(OptionsApplication_RS_, ActiverCreationGroupesDsJunvel), VN_OPTION(OptionsApplication_RS_, ActiverForum),
  VN_OPTION(OptionsApplication_RS_, ImportCPRO), VN_OPTION(OptionsApplication_RS_, ActiverMobilite),
  VN_OPTION(OptionsApplication_RS_, ImportCPRO_CompetencesLSL), VN_OPTION(OptionsApplication_RS_, ActiverParcoursDifferencies),
  VN_OPTION(OptionsApplication_RS_, EnvironnementEsidoc));

// Takes the record type, the working record, the defaults, then the wrapper classes. Two wrappers
// are named here where the console's set names one: EnregistrerJeuxOptions registers
// TOptionsWrapperBREVANE and not TOptionsWrapperBREVANEAS. The names of the two records must match
// their definitions in OptionsApplication.cpp and the template arguments in the start-up list of
// ModulesParametres.cpp.
VN_JEU_OPTIONS(TypeOptionsApplication, GOptionsApplication, OptionsApplicationParDefaut, TOptionsWrapperBREVANE, TOptionsWrapperBREVANEAS);
