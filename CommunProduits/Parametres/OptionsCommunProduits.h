/*
 * Builds one settings tree out of plain structs whose in-class initialisers are the defaults, so a
 * freshly constructed record already holds a complete default set. Three layers must agree on
 * names: a resource string holds the label, a struct field holds the value, and a macro list after
 * the struct ties them together by pasting a prefix onto the field name. The groups come before
 * the root record because it holds them by value. The closing macro joins the root type to its two
 * global records and the wrapper names, so a new option means changing string, field and list
 * together.
 */
#pragma once
// The option set "Options CommunProduits": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

// Two options use this scale, ApiMaileva.NiveauTrace and ApiEmargement. Both start at ont_Mini,
// which is not the first name in the list, so their explicit initialisers matter: a zero value
// could not be relied on to mean the same setting.
VN_ENUMERATION(typeNiveauTrace, ont_Tout, ont_Mini, ont_Aucun);
// Values for Cloud.SimulerAccident. The option holds a single enumerator and not a set, so one
// kind of accident can be selected at a time, and cAccidentCloudAucun is the value it rests on by
// default.
VN_ENUMERATION(TypeAccidentCloud, cAccidentCloudAucun, cAccidentCloudExceptionEchange, cAccidentCloudRefreshTokenNonTrouve,
               cAccidentCloudRefreshTokenForce, cAccidentCloudExceptionTraitementReponse);
// ApiCPRO.urlApiCPRO stores one of these names instead of the text of an address. A new
// environment therefore needs an enumerator here and a matching case wherever the choice is turned
// into an address.
VN_ENUMERATION(TypeURLCpro, urlcpro_Production, urlcpro_Validation, urlcpro_Dev);
using TypeEnsembleProduitsVarneth = TEnsemble<TypeProduitVarneth>;
using TypePaysDistributions = TEnsemble<TypePaysDistribution>;

// Label of the whole set, handed to DeclNomOptions beside the root record. It belongs to no field,
// yet it shares the prefix of the root options, so a root field called NomOptions would pick up
// this string as its own label.
VN_RESOURCESTRING(OptionsCommunProduits_RS_NomOptions, "Options CommunProduits");
// After the common prefix, an identifier spells the path of its field, with an underscore where
// the record has a dot. VN_OPTION rebuilds it from prefix and field: OptionsCommunProduits_RS_SMS_
// and ModeTest give OptionsCommunProduits_RS_SMS_ModeTest. Renaming a field without renaming its
// string therefore breaks the build. The strings come in three runs, and this first one covers the
// booleans that start at false.
VN_RESOURCESTRING(OptionsCommunProduits_RS_debug, "active le mode de debug");
VN_RESOURCESTRING(OptionsCommunProduits_RS_autoriserlancementserveursansservicent, "Option « autoriserlancementserveursansservicent »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_tracetacheauto_compactagebase, "Option « tracetacheauto.compactagebase »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeexportsts_urltestactive, "Option « demandeexportsts.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeexportent_urltestactive, "Option « demandeexportent.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeAutorisationCommunication_urltestactive,
                  "Option « demandeAutorisationCommunication.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeactivationnotification_urltestactive,
                  "Option « demandeactivationnotification.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_infosdynserviceweb_urltestactive, "Option « infosdynserviceweb.urltestactive »");
// Some labels quote the path of the option and others, like this one, describe it in words. Code
// should not try to recover a field from its label, since the link between the two is the
// identifier and not the text.
VN_RESOURCESTRING(OptionsCommunProduits_RS_EspaceClientTest_urlactive, "activation url de test de l'espace client");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeRappelTelephoniqueTest_urlactive, "Option « DemandeRappelTelephoniqueTest.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesSecurisePageProfil_urlactive, "Option « DemandeAccesSecurisePageProfil.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_PropositionAmeliorationTest_urlactive, "Option « PropositionAmeliorationTest.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RapportErreurTest_urlactive, "activation url de test du rapport d'erreur");
VN_RESOURCESTRING(OptionsCommunProduits_RS_IdentiteNumeroClientTest_urlactive,
                  "activation url de la récupération de l'identite à partir du numeroClient");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_TracerEnvoi, "Option « SMS.TracerEnvoi »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_TracerReponse, "Option « SMS.TracerReponse »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_ModeTest, "Option « SMS.ModeTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_RappelsParSMSSansVerifDate, "Option « SMS.RappelsParSMSSansVerifDate »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_serveurhttp_TracesThreadEcoute, "Option « serveurhttp.TracesThreadEcoute »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_serveurhttp_SddlListeReservationsUrl,
                  "Affiche le contenu SDDL dans la liste des réservations d'URL");
VN_RESOURCESTRING(OptionsCommunProduits_RS_sauvegardeserveur_autorisermodenormalcontextesavbaseclient,
                  "Option « sauvegardeserveur.autorisermodenormalcontextesavbaseclient »");
// The wording suggests a quantity, but the field behind it is a bool. It records a yes or no about
// minutes and cannot hold a number of them.
VN_RESOURCESTRING(OptionsCommunProduits_RS_sauvegardeserveur_enminutes, "fréquence sauvegarde en minutes");
VN_RESOURCESTRING(OptionsCommunProduits_RS_MontrerErreurCalculMoyenne, "Option « MontrerErreurCalculMoyenne »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_serveurAPIMailevaTest, "Option « ApiMaileva.serveurAPIMailevaTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_Archivage, "Option « ApiMaileva.Archivage »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Impression_TraceCadre, "Option « Impression.TraceCadre »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Impression_TraceRectCanvas, "Option « Impression.TraceRectCanvas »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Impression_ExportMdPDebug, "Option « Impression.ExportMdPDebug »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Impression_ImportONDECorrection, "Option « Impression.ImportONDECorrection »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Impression_ImportExportTest, "Option « Impression.ImportExportTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SignatureElec_ModeOTP, "Option « SignatureElec.ModeOTP »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SignatureElec_FastActu, "Option « SignatureElec.FastActu »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SignatureElec_ForcerDateExpiration, "Option « SignatureElec.ForcerDateExpiration »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ModeDemoServeurHTTP, "Option « ModeDemoServeurHTTP »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ActiverDelegationsAuthentificationItalien,
                  "Option « ActiverDelegationsAuthentificationItalien »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Partenaires_debugWidget, "Option « Partenaires.debugWidget »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Partenaires_forcerSansConfig, "Option « Partenaires.forcerSansConfig »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_CreerUneCopieDesParamsUsrAuFormatXML, "Option « CreerUneCopieDesParamsUsrAuFormatXML »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_CourrierAssistance_urltestactive, "activation de l'url de test ");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesETS_urlactive, "Option « DemandeAccesETS.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesForum_urlactive, "activation url de test d'acces au forum de discussions");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ClientCASTest_declarationactive, "Option « ClientCASTest.declarationactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_GestionAppelAideEnLigne_urldevactive, "Option « GestionAppelAideEnLigne.urldevactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_urltestactive,
                  "Option « NotifAdressesServeursConstatees.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RechercheAdressesServeurs_urltestactive, "Option « RechercheAdressesServeurs.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiNotifMail_urlunsubtestactive, "Option « ApiNotifMail.urlunsubtestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifPushMobile_envoiRapide, "Option « NotifPushMobile.envoiRapide »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_WebServiceRGPD_urltestactive, "Option « WebServiceRGPD.urltestactive »");
// Here the last underscore is part of the field name and does not stand for a dot. The field is a
// plain bool of the root record, so its entry uses the root prefix and there is no group struct to
// look for.
VN_RESOURCESTRING(OptionsCommunProduits_RS_PublicationPhotoNonAutorise_Forcer, "Option « PublicationPhotoNonAutorise_Forcer »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RecuperationDonneesARD_UtiliserPartenaireTest,
                  "Option « RecuperationDonneesARD.UtiliserPartenaireTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_UtiliseHtmlViewerPourVisuEmailEnvoye,
                  "Option « ConsulationEmailEnvoye.UtiliseHtmlViewerPourVisuEmailEnvoye »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_UtiliseFauxStatutsPourVisuEmailEnvoye,
                  "Option « ConsulationEmailEnvoye.UtiliseFauxStatutsPourVisuEmailEnvoye »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SimulerMajDisponible, "Simule le fait que la meilleure version est disponible en mise à jour.");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ActiverTraceBlacklistage, "Option « ActiverTraceBlacklistage »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotificationsTest, "Option « NotificationsTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideEnLigneTest, "Option « AideEnLigneTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Cloud_TraceDetailleeApi, "Option « Cloud.TraceDetailleeApi »");
// The inner quotation marks are escaped because they belong to the displayed text; unescaped, they
// would end the literal early.
VN_RESOURCESTRING(OptionsCommunProduits_RS_PersonnalisationBasesExemples_IgnorerBasesOfficielles,
                  "Pour n'avoir \"que\" MesBasesExemples (pratique si on n'en veut qu'une, sans la base officielle pour ouverture rapide)");
VN_RESOURCESTRING(OptionsCommunProduits_RS_TracesSessionsUtilisateurs, "Traces des sessions utilisateurs");
VN_RESOURCESTRING(OptionsCommunProduits_RS_TracesJetonWsFed, "Option « TracesJetonWsFed »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestsActives, "activation url de test");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_urltestactive, "Option « AideContextuelleDyn.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_Active, "Option « VisioBigBlueButton.Active »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_TraceBasNiveauActive, "Option « VisioBigBlueButton.TraceBasNiveauActive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiCPRO_TracerEchangeCPROJournauxRest, "Option « ApiCPRO.TracerEchangeCPROJournauxRest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ToujoursAutoriserSuppressionArchSauvPourVMFormation,
                  "Option « ToujoursAutoriserSuppressionArchSauvPourVMFormation »");
// The exception quoted in this text is part of the label alone. The matching group holds a switch
// and an address, so the client number cannot be changed through an option.
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_Active,
                  "Api demande autorisation assistance test, tous autorisés sauf client 6299");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DesactiverCacheBase, "Option « DesactiverCacheBase »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ActiverAffichagePourIframeENT, "Option « ActiverAffichagePourIframeENT »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AccueilENT, "Option « AccueilENT »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_DesactiverTelechargementAuto,
                  "Option « FluxModelesConfigurationENT.DesactiverTelechargementAuto »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_UrlSimulationActive,
                  "Option « FluxModelesConfigurationENT.UrlSimulationActive »");
// Second run: the booleans that start at true, down to MenuTransfererMail. Changing a default from
// false to true, or back, takes an edit of the struct initialiser; moving the string between the
// runs has no effect on the value and merely keeps the list in order.
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_EnvoiServeur, "Option « SMS.EnvoiServeur »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_Envoyer, "Option « SMS.Envoyer »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VerifRegistreMenuVarne,
                  "Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu varne");
VN_RESOURCESTRING(OptionsCommunProduits_RS_BackupAutoActif, "Option « BackupAutoActif »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_AfficherFonctionnalite, "Option « ApiMaileva.AfficherFonctionnalite »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_EnvoyerAMaileva, "Option « ApiMaileva.EnvoyerAMaileva »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesETS_actif, "Option « DemandeAccesETS.actif »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesForum_actif, "Rend accessible l'acces au forum de discussions");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_active, "Option « NotifAdressesServeursConstatees.active »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RechercheAdressesServeurs_active, "Option « RechercheAdressesServeurs.active »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RecuperationDonneesARD_Activer, "Option « RecuperationDonneesARD.Activer »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_AfficheBoutonListeDestUniquementSiNecessaire,
                  "Option « ConsulationEmailEnvoye.AfficheBoutonListeDestUniquementSiNecessaire »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_AfficheColonnePieceJointe,
                  "Option « ConsulationEmailEnvoye.AfficheColonnePieceJointe »");
// This looks like a member of a group AccueilENT, but AccueilENT is itself a bool. Both are
// separate root fields, and the pasted name works because the field is literally called
// AccueilENT_ChiffrerAttributPage.
VN_RESOURCESTRING(OptionsCommunProduits_RS_AccueilENT_ChiffrerAttributPage, "Option « AccueilENT_ChiffrerAttributPage »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_MenuTransfererMail, "Option « MenuTransfererMail »");
// Third run: options that are not booleans, which means integers, strings, enumerations and sets.
// A group with mixed types has its labels spread over the runs, as tracetacheauto does:
// compactagebase is near the top and its two levels are here.
VN_RESOURCESTRING(OptionsCommunProduits_RS_tracetacheauto_niveauarchivagebase, "Option « tracetacheauto.niveauarchivagebase »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_tracetacheauto_niveausauvegardebase, "Option « tracetacheauto.niveausauvegardebase »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeexportsts_urltest, "Option « demandeexportsts.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeexportent_urltest, "Option « demandeexportent.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeAutorisationCommunication_urltest, "Option « demandeAutorisationCommunication.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeactivationnotification_urltest, "Option « demandeactivationnotification.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_infosdynserviceweb_urltest, "Option « infosdynserviceweb.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_EspaceClientTest_url, "url de test de l'espace client");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeRappelTelephoniqueTest_url, "Option « DemandeRappelTelephoniqueTest.url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesSecurisePageProfil_url, "Option « DemandeAccesSecurisePageProfil.url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_PropositionAmeliorationTest_url, "Option « PropositionAmeliorationTest.url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RapportErreurTest_url, "url de test du rapport d'erreur");
VN_RESOURCESTRING(OptionsCommunProduits_RS_IdentiteNumeroClientTest_url,
                  "url de test de la récupération de l'identite à partir du numeroClient");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_NomServeurTest, "Option « SMS.NomServeurTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_PortServeurTest, "Option « SMS.PortServeurTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_RacineServeurTest, "Option « SMS.RacineServeurTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_NbSMSEnvoyesParPaquet, "Option « SMS.NbSMSEnvoyesParPaquet »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_NbSMSIDEnvoyesParPaquet, "Option « SMS.NbSMSIDEnvoyesParPaquet »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_UrlExportAutoHebergement, "Option « UrlExportAutoHebergement »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_TestsCharge_SeuilValidationME, "Option « TestsCharge.SeuilValidationME »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_urltest, "Option « ApiMaileva.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_NiveauTrace, "Option « ApiMaileva.NiveauTrace »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Impression_NbMaxEMails, "Option « Impression.NbMaxEMails »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SignatureElec_NbJourDateExpirationForcee, "Option « SignatureElec.NbJourDateExpirationForcee »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SiteWebStatistiquesHeberges_url, "Option « SiteWebStatistiquesHeberges.url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SiteWebStatistiquesHeberges_urlServiceClientCAS,
                  "Option « SiteWebStatistiquesHeberges.urlServiceClientCAS »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_KiosquesRessourcesNumeriques_RepertoirePersistanceXMLCatalogueClient,
                  "Option « KiosquesRessourcesNumeriques.RepertoirePersistanceXMLCatalogueClient »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Partenaires_repertoireFichiers, "Option « Partenaires.repertoireFichiers »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_CourrierAssistance_urltest, "url de test");
VN_RESOURCESTRING(OptionsCommunProduits_RS_CourrierAssistance_emaildestinataire, "email destinataire");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesETS_url, "Option « DemandeAccesETS.url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesForum_url, "url de test d'acces au forum de discussions");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ServeurCAS_DureeVieTicketService, "Option « ServeurCAS.DureeVieTicketService »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ClientCASTest_urlservice, "Option « ClientCASTest.urlservice »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ClientCASTest_nompartenaire, "Option « ClientCASTest.nompartenaire »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_GestionAppelAideEnLigne_urldev, "Option « GestionAppelAideEnLigne.urldev »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_urltest, "Option « NotifAdressesServeursConstatees.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RechercheAdressesServeurs_urltest, "Option « RechercheAdressesServeurs.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiNotifMail_urlunsubtest, "Option « ApiNotifMail.urlunsubtest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifPushMobile_frequence, "Option « NotifPushMobile.frequence »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_WebServiceRGPD_urltest, "Option « WebServiceRGPD.urltest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_TemporisationCourrierSmtpARetenter, "Option « TemporisationCourrierSmtpARetenter »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_IdentUtilisateurSimuleConsoleHebergement, "Option « IdentUtilisateurSimuleConsoleHebergement »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Cloud_SimulerAccident, "Option « Cloud.SimulerAccident »");
// The adjacent literals are joined into one label at compile time. The space that closes the first
// piece is needed, or the last word of one and the first word of the other would run together.
VN_RESOURCESTRING(OptionsCommunProduits_RS_PersonnalisationBasesExemples_MesBasesExemples,
                  "Permet de redéfinir les bases exemples que l'on souhaite ouvrir via le menu fichier (dossiers ou fichiers séparées par "
                  "des points virgules)");
VN_RESOURCESTRING(OptionsCommunProduits_RS_PersonnalisationBasesExemples_LRepertoireSaveAs,
                  "Option « PersonnalisationBasesExemples.LRepertoireSaveAs »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestConfiance,
                  "Option « HubDelegationAuthentification.urlTestConfiance »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestHub, "url de test du hub");
VN_RESOURCESTRING(OptionsCommunProduits_RS_UrlPasserelleNavigateur,
                  "Passerelle application native - navigateur web pour obtenir des jetons OAuth");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_ProduitsActifs, "Option « AideContextuelleDyn.ProduitsActifs »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_PaysDistributionActifs,
                  "Option « AideContextuelleDyn.PaysDistributionActifs »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_Url, "Option « AideContextuelleDyn.Url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_ApiKey, "Option « AideContextuelleDyn.ApiKey »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_UrlAPI, "Option « VisioBigBlueButton.UrlAPI »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_Cle, "Option « VisioBigBlueButton.Cle »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiCPRO_urlApiCPRO, "Option « ApiCPRO.urlApiCPRO »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_UrlAPI, "Url API test dev");
// Despite its short name, this labels a single root field of type typeNiveauTrace and not a group
// of settings for that API.
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiEmargement, "Option « ApiEmargement »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DelaiGraceMotDePasseExpire, "Option « DelaiGraceMotDePasseExpire »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_Url, "Option « FluxModelesConfigurationENT.Url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_DecalageTacheAuto,
                  "Option « FluxModelesConfigurationENT.DecalageTacheAuto »");

// Groups one switch with two numeric levels. As in the other groups, the booleans come before the
// remaining types, which is also the order of the macro list below.
struct TypeOptionsCommunProduits_tracetacheauto
{
  bool compactagebase = false;
  // The two levels are plain int32_t values and not typeNiveauTrace, so the compiler accepts
  // numbers outside whatever scale the readers expect. The default 1 should not be read as one of
  // the ont_ enumerators.
  int32_t niveauarchivagebase = 1;
  int32_t niveausauvegardebase = 1;
};
// The list repeats the struct's fields in declaration order. A field left out of it is still an
// ordinary C++ member with its default, but the macro receives neither its name nor its label, so
// the option would be absent from the described record. The list must follow both the struct and
// the strings it names.
VN_RECORD(TypeOptionsCommunProduits_tracetacheauto, VN_OPTION(OptionsCommunProduits_RS_tracetacheauto_, compactagebase),
          VN_OPTION(OptionsCommunProduits_RS_tracetacheauto_, niveauarchivagebase),
          VN_OPTION(OptionsCommunProduits_RS_tracetacheauto_, niveausauvegardebase));

// First of the groups that pair a switch with an address. The two fields are independent: turning
// the switch off leaves the address as it is, so it can be turned on again without entering the
// text a second time. Nothing in the struct requires an address to be present when the switch is
// true, so a reader has to look at both.
struct TypeOptionsCommunProduits_demandeexportsts
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_demandeexportsts, VN_OPTION(OptionsCommunProduits_RS_demandeexportsts_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_demandeexportsts_, urltest));

// Has the same shape as the group before it but stays a type of its own. The label prefix is given
// once per type in VN_RECORD, so a struct shared by several groups would also share one set of
// labels between them.
struct TypeOptionsCommunProduits_demandeexportent
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_demandeexportent, VN_OPTION(OptionsCommunProduits_RS_demandeexportent_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_demandeexportent_, urltest));

struct TypeOptionsCommunProduits_demandeAutorisationCommunication
{
  bool urltestactive = false;
  std::string urltest;
};
// The prefix must repeat the group name exactly, including its lower-case first letter, because it
// becomes part of an identifier. A typing slip names a string that does not exist and is caught by
// the compiler.
VN_RECORD(TypeOptionsCommunProduits_demandeAutorisationCommunication,
          VN_OPTION(OptionsCommunProduits_RS_demandeAutorisationCommunication_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_demandeAutorisationCommunication_, urltest));

struct TypeOptionsCommunProduits_demandeactivationnotification
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_demandeactivationnotification,
          VN_OPTION(OptionsCommunProduits_RS_demandeactivationnotification_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_demandeactivationnotification_, urltest));

// The last group in this first series to use the names urltestactive and urltest. The pair returns
// further down, in places together with additional fields, so a change to the convention has to
// cover those groups as well.
struct TypeOptionsCommunProduits_infosdynserviceweb
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_infosdynserviceweb, VN_OPTION(OptionsCommunProduits_RS_infosdynserviceweb_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_infosdynserviceweb_, urltest));

// From this group to IdentiteNumeroClientTest the pair is called urlactive and url. The roles
// match those of urltestactive and urltest, but a search for one spelling misses the other. The
// names also form part of the label identifiers, so harmonising them means renaming strings too.
struct TypeOptionsCommunProduits_EspaceClientTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_EspaceClientTest, VN_OPTION(OptionsCommunProduits_RS_EspaceClientTest_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_EspaceClientTest_, url));

struct TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest,
          VN_OPTION(OptionsCommunProduits_RS_DemandeRappelTelephoniqueTest_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_DemandeRappelTelephoniqueTest_, url));

struct TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil,
          VN_OPTION(OptionsCommunProduits_RS_DemandeAccesSecurisePageProfil_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_DemandeAccesSecurisePageProfil_, url));

// The suffix Test belongs to the group name here, whereas the earlier groups put it in the field
// names. The full path, PropositionAmeliorationTest.url, is therefore what shows that the address
// is the test one.
struct TypeOptionsCommunProduits_PropositionAmeliorationTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_PropositionAmeliorationTest,
          VN_OPTION(OptionsCommunProduits_RS_PropositionAmeliorationTest_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_PropositionAmeliorationTest_, url));

struct TypeOptionsCommunProduits_RapportErreurTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_RapportErreurTest, VN_OPTION(OptionsCommunProduits_RS_RapportErreurTest_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_RapportErreurTest_, url));

// Closes the series of urlactive and url pairs. Later groups that use urlactive add a separate
// actif field, so they cannot be treated as the same two-field shape.
struct TypeOptionsCommunProduits_IdentiteNumeroClientTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_IdentiteNumeroClientTest, VN_OPTION(OptionsCommunProduits_RS_IdentiteNumeroClientTest_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_IdentiteNumeroClientTest_, url));

// The largest group, mixing traces, test settings, sending switches and packet sizes. Its fields
// do not constrain one another: setting ModeTest, for instance, changes neither Envoyer nor the
// test server fields, so any combination can be stored and readers must decide which field wins.
struct TypeOptionsCommunProduits_SMS
{
  bool TracerEnvoi = false;
  bool TracerReponse = false;
  bool ModeTest = false;
  bool RappelsParSMSSansVerifDate = false;
  // This switch and the next start at true, unlike the four above. A record that was zeroed
  // instead of constructed would turn both off, which is one reason to obtain defaults through the
  // initialisers.
  bool EnvoiServeur = true;
  bool Envoyer = true;
  // The test server is described in three parts, name, port and root, where most groups hold one
  // address string. Code that needs a full address has to assemble it from all three.
  std::string NomServeurTest;
  // 443 is the standard HTTPS port. The field is a signed 32-bit integer, so it can also store
  // values outside the 0 to 65535 range of TCP ports, and the record itself does no checking.
  int32_t PortServeurTest = 443;
  std::string RacineServeurTest;
  // The two packet sizes are separate settings with different defaults, 100 here and 50 for the
  // identifiers, so changing one leaves the other untouched. Zero and negative values can be
  // stored too, which matters to code that divides by the size or steps a loop with it.
  int32_t NbSMSEnvoyesParPaquet = 100;
  int32_t NbSMSIDEnvoyesParPaquet = 50;
};
VN_RECORD(TypeOptionsCommunProduits_SMS, VN_OPTION(OptionsCommunProduits_RS_SMS_, TracerEnvoi),
          VN_OPTION(OptionsCommunProduits_RS_SMS_, TracerReponse), VN_OPTION(OptionsCommunProduits_RS_SMS_, ModeTest),
          VN_OPTION(OptionsCommunProduits_RS_SMS_, RappelsParSMSSansVerifDate), VN_OPTION(OptionsCommunProduits_RS_SMS_, EnvoiServeur),
          VN_OPTION(OptionsCommunProduits_RS_SMS_, Envoyer), VN_OPTION(OptionsCommunProduits_RS_SMS_, NomServeurTest),
          VN_OPTION(OptionsCommunProduits_RS_SMS_, PortServeurTest), VN_OPTION(OptionsCommunProduits_RS_SMS_, RacineServeurTest),
          VN_OPTION(OptionsCommunProduits_RS_SMS_, NbSMSEnvoyesParPaquet),
          VN_OPTION(OptionsCommunProduits_RS_SMS_, NbSMSIDEnvoyesParPaquet));

struct TypeOptionsCommunProduits_serveurhttp
{
  bool TracesThreadEcoute = false;
  // SDDL is the text form Windows uses for security descriptors. According to the label, the
  // switch decides whether that text is shown in the list of URL reservations; it holds no
  // descriptor itself.
  bool SddlListeReservationsUrl = false;
};
VN_RECORD(TypeOptionsCommunProduits_serveurhttp, VN_OPTION(OptionsCommunProduits_RS_serveurhttp_, TracesThreadEcoute),
          VN_OPTION(OptionsCommunProduits_RS_serveurhttp_, SddlListeReservationsUrl));

// Both fields are booleans that start at false, so the default record keeps whatever behaviour the
// readers apply without these options.
struct TypeOptionsCommunProduits_sauvegardeserveur
{
  bool autorisermodenormalcontextesavbaseclient = false;
  bool enminutes = false;
};
VN_RECORD(TypeOptionsCommunProduits_sauvegardeserveur,
          VN_OPTION(OptionsCommunProduits_RS_sauvegardeserveur_, autorisermodenormalcontextesavbaseclient),
          VN_OPTION(OptionsCommunProduits_RS_sauvegardeserveur_, enminutes));

// Carries three kinds of setting at once: which server to use, what to offer and send, and how
// much to trace. serveurAPIMailevaTest and urltest form the usual switch and address pair, though
// the switch does not follow the urltestactive naming.
struct TypeOptionsCommunProduits_ApiMaileva
{
  bool serveurAPIMailevaTest = false;
  bool Archivage = false;
  // Showing the feature and sending to the service are separate flags, both true by default. With
  // AfficherFonctionnalite true and EnvoyerAMaileva false, the record expresses a feature that is
  // visible but does not send.
  bool AfficherFonctionnalite = true;
  bool EnvoyerAMaileva = true;
  std::string urltest;
  typeNiveauTrace NiveauTrace = ont_Mini;
};
VN_RECORD(TypeOptionsCommunProduits_ApiMaileva, VN_OPTION(OptionsCommunProduits_RS_ApiMaileva_, serveurAPIMailevaTest),
          VN_OPTION(OptionsCommunProduits_RS_ApiMaileva_, Archivage),
          VN_OPTION(OptionsCommunProduits_RS_ApiMaileva_, AfficherFonctionnalite),
          VN_OPTION(OptionsCommunProduits_RS_ApiMaileva_, EnvoyerAMaileva), VN_OPTION(OptionsCommunProduits_RS_ApiMaileva_, urltest),
          VN_OPTION(OptionsCommunProduits_RS_ApiMaileva_, NiveauTrace));

// Five switches that start at false and one numeric limit. The limit has no switch of its own, so
// its value is present in the record whatever the other fields say.
struct TypeOptionsCommunProduits_Impression
{
  bool TraceCadre = false;
  bool TraceRectCanvas = false;
  bool ExportMdPDebug = false;
  bool ImportONDECorrection = false;
  bool ImportExportTest = false;
  // The default is 50. No value is declared here as meaning unlimited, so a reader that wants such
  // a meaning for 0 has to define it itself.
  int32_t NbMaxEMails = 50;
};
VN_RECORD(TypeOptionsCommunProduits_Impression, VN_OPTION(OptionsCommunProduits_RS_Impression_, TraceCadre),
          VN_OPTION(OptionsCommunProduits_RS_Impression_, TraceRectCanvas), VN_OPTION(OptionsCommunProduits_RS_Impression_, ExportMdPDebug),
          VN_OPTION(OptionsCommunProduits_RS_Impression_, ImportONDECorrection),
          VN_OPTION(OptionsCommunProduits_RS_Impression_, ImportExportTest), VN_OPTION(OptionsCommunProduits_RS_Impression_, NbMaxEMails));

// ForcerDateExpiration and NbJourDateExpirationForcee work as a pair, with the switch in one field
// and the amount in the other. The amount is 1 even while the switch is false, so a non-zero
// number does not by itself show that forcing is on.
struct TypeOptionsCommunProduits_SignatureElec
{
  bool ModeOTP = false;
  bool FastActu = false;
  bool ForcerDateExpiration = false;
  int32_t NbJourDateExpirationForcee = 1;
};
VN_RECORD(TypeOptionsCommunProduits_SignatureElec, VN_OPTION(OptionsCommunProduits_RS_SignatureElec_, ModeOTP),
          VN_OPTION(OptionsCommunProduits_RS_SignatureElec_, FastActu),
          VN_OPTION(OptionsCommunProduits_RS_SignatureElec_, ForcerDateExpiration),
          VN_OPTION(OptionsCommunProduits_RS_SignatureElec_, NbJourDateExpirationForcee));

struct TypeOptionsCommunProduits_Partenaires
{
  bool debugWidget = false;
  bool forcerSansConfig = false;
  // The doubled backslash is C++ escaping, and the stored path contains a single one. The default
  // is an absolute path on drive C, so it has a meaning on Windows machines only and does not
  // depend on the current directory.
  std::string repertoireFichiers = "C:\\TestDonneesExternesPartenaires";
};
VN_RECORD(TypeOptionsCommunProduits_Partenaires, VN_OPTION(OptionsCommunProduits_RS_Partenaires_, debugWidget),
          VN_OPTION(OptionsCommunProduits_RS_Partenaires_, forcerSansConfig),
          VN_OPTION(OptionsCommunProduits_RS_Partenaires_, repertoireFichiers));

// Adds a recipient to the usual switch and address pair. urltestactive names the address only, so
// whether the recipient also depends on it is for the reader of the option to settle; the struct
// does not link them.
struct TypeOptionsCommunProduits_CourrierAssistance
{
  bool urltestactive = false;
  std::string urltest;
  std::string emaildestinataire;
};
VN_RECORD(TypeOptionsCommunProduits_CourrierAssistance, VN_OPTION(OptionsCommunProduits_RS_CourrierAssistance_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_CourrierAssistance_, urltest),
          VN_OPTION(OptionsCommunProduits_RS_CourrierAssistance_, emaildestinataire));

// Two similar names with different roles and opposite defaults: urlactive goes with the address in
// url and starts at false, while actif enables the access as a whole and starts at true. Swapping
// them in a test would still compile, because both are bool.
struct TypeOptionsCommunProduits_DemandeAccesETS
{
  bool urlactive = false;
  bool actif = true;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeAccesETS, VN_OPTION(OptionsCommunProduits_RS_DemandeAccesETS_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_DemandeAccesETS_, actif), VN_OPTION(OptionsCommunProduits_RS_DemandeAccesETS_, url));

// Repeats the fields of DemandeAccesETS in a distinct type. That keeps its own labels, which for
// this group are written in words where the other group quotes option paths.
struct TypeOptionsCommunProduits_DemandeAccesForum
{
  bool urlactive = false;
  bool actif = true;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeAccesForum, VN_OPTION(OptionsCommunProduits_RS_DemandeAccesForum_, urlactive),
          VN_OPTION(OptionsCommunProduits_RS_DemandeAccesForum_, actif), VN_OPTION(OptionsCommunProduits_RS_DemandeAccesForum_, url));

struct TypeOptionsCommunProduits_ClientCASTest
{
  bool declarationactive = false;
  std::string urlservice;
  // The default matches the name of the group, but it is an independent literal. Renaming the
  // struct or the root field would leave this partner name unchanged.
  std::string nompartenaire = "ClientCASTest";
};
VN_RECORD(TypeOptionsCommunProduits_ClientCASTest, VN_OPTION(OptionsCommunProduits_RS_ClientCASTest_, declarationactive),
          VN_OPTION(OptionsCommunProduits_RS_ClientCASTest_, urlservice),
          VN_OPTION(OptionsCommunProduits_RS_ClientCASTest_, nompartenaire));

// Same idea as the test address pairs, with dev in the names in place of test. The labels follow
// the same spelling, so the pair has to be renamed in the strings, the struct and the list at
// once.
struct TypeOptionsCommunProduits_GestionAppelAideEnLigne
{
  bool urldevactive = false;
  std::string urldev;
};
VN_RECORD(TypeOptionsCommunProduits_GestionAppelAideEnLigne, VN_OPTION(OptionsCommunProduits_RS_GestionAppelAideEnLigne_, urldevactive),
          VN_OPTION(OptionsCommunProduits_RS_GestionAppelAideEnLigne_, urldev));

// active and urltestactive can be combined in four ways. With the defaults, true and false, the
// function is on and the test address is not selected. Setting urltestactive alone does not switch
// the function on if active has been set to false.
struct TypeOptionsCommunProduits_NotifAdressesServeursConstatees
{
  bool urltestactive = false;
  bool active = true;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_NotifAdressesServeursConstatees,
          VN_OPTION(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_, active),
          VN_OPTION(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_, urltest));

// Uses the same three fields and defaults as the group above, but the two active flags are
// independent: disabling the notification of addresses leaves the search for them enabled, and the
// other way round.
struct TypeOptionsCommunProduits_RechercheAdressesServeurs
{
  bool urltestactive = false;
  bool active = true;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_RechercheAdressesServeurs,
          VN_OPTION(OptionsCommunProduits_RS_RechercheAdressesServeurs_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_RechercheAdressesServeurs_, active),
          VN_OPTION(OptionsCommunProduits_RS_RechercheAdressesServeurs_, urltest));

struct TypeOptionsCommunProduits_ApiNotifMail
{
  bool urlunsubtestactive = false;
  // The default names the local host, so it designates whichever machine makes the request. The
  // trailing slash is part of the stored value, and code that appends something to it must not add
  // a second one.
  std::string urlunsubtest = "http://localhost:2441/api/notification/v1/unsubscribe/";
};
VN_RECORD(TypeOptionsCommunProduits_ApiNotifMail, VN_OPTION(OptionsCommunProduits_RS_ApiNotifMail_, urlunsubtestactive),
          VN_OPTION(OptionsCommunProduits_RS_ApiNotifMail_, urlunsubtest));

struct TypeOptionsCommunProduits_NotifPushMobile
{
  bool envoiRapide = false;
  // A plain integer that says nothing about its unit. envoiRapide is stored beside it and does not
  // alter it, so the frequency stays at 1 when fast sending is chosen unless a reader applies its
  // own rule.
  int32_t frequence = 1;
};
VN_RECORD(TypeOptionsCommunProduits_NotifPushMobile, VN_OPTION(OptionsCommunProduits_RS_NotifPushMobile_, envoiRapide),
          VN_OPTION(OptionsCommunProduits_RS_NotifPushMobile_, frequence));

struct TypeOptionsCommunProduits_WebServiceRGPD
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_WebServiceRGPD, VN_OPTION(OptionsCommunProduits_RS_WebServiceRGPD_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_WebServiceRGPD_, urltest));

// The two switches start at opposite values: the retrieval is enabled and the test partner is not
// used. Both have to be true for a configuration that retrieves through the test partner.
struct TypeOptionsCommunProduits_RecuperationDonneesARD
{
  bool UtiliserPartenaireTest = false;
  bool Activer = true;
};
VN_RECORD(TypeOptionsCommunProduits_RecuperationDonneesARD,
          VN_OPTION(OptionsCommunProduits_RS_RecuperationDonneesARD_, UtiliserPartenaireTest),
          VN_OPTION(OptionsCommunProduits_RS_RecuperationDonneesARD_, Activer));

// The spelling ConsulationEmailEnvoye is used in the type, the root field, the string identifiers
// and the labels. Correcting it in one of the first three places would break the pasted names, so
// it has to stay or change in all of them.
struct TypeOptionsCommunProduits_ConsulationEmailEnvoye
{
  bool UtiliseHtmlViewerPourVisuEmailEnvoye = false;
  bool UtiliseFauxStatutsPourVisuEmailEnvoye = false;
  // True restricts the display of the button instead of enabling it, so turning this option off
  // widens the cases in which the button can appear. The next field works the other way: false
  // takes the column away.
  bool AfficheBoutonListeDestUniquementSiNecessaire = true;
  bool AfficheColonnePieceJointe = true;
};
VN_RECORD(TypeOptionsCommunProduits_ConsulationEmailEnvoye,
          VN_OPTION(OptionsCommunProduits_RS_ConsulationEmailEnvoye_, UtiliseHtmlViewerPourVisuEmailEnvoye),
          VN_OPTION(OptionsCommunProduits_RS_ConsulationEmailEnvoye_, UtiliseFauxStatutsPourVisuEmailEnvoye),
          VN_OPTION(OptionsCommunProduits_RS_ConsulationEmailEnvoye_, AfficheBoutonListeDestUniquementSiNecessaire),
          VN_OPTION(OptionsCommunProduits_RS_ConsulationEmailEnvoye_, AfficheColonnePieceJointe));

struct TypeOptionsCommunProduits_Cloud
{
  bool TraceDetailleeApi = false;
  // Starting at cAccidentCloudAucun makes simulation something that has to be chosen. No separate
  // boolean turns it on, so comparing the value with that enumerator is the way to tell whether an
  // accident is requested.
  TypeAccidentCloud SimulerAccident = cAccidentCloudAucun;
};
VN_RECORD(TypeOptionsCommunProduits_Cloud, VN_OPTION(OptionsCommunProduits_RS_Cloud_, TraceDetailleeApi),
          VN_OPTION(OptionsCommunProduits_RS_Cloud_, SimulerAccident));

// The two strings are independent of the switch. IgnorerBasesOfficielles concerns the official
// bases, and setting it to true does not fill in a replacement list.
struct TypeOptionsCommunProduits_PersonnalisationBasesExemples
{
  bool IgnorerBasesOfficielles = false;
  // Holds a whole list in one string, with entries separated by semicolons according to the label,
  // and an entry may be a folder or a file. A reader has to split the text, so a path that itself
  // contains a semicolon cannot be expressed. For example, A;B stands for two entries.
  std::string MesBasesExemples;
  std::string LRepertoireSaveAs;
};
VN_RECORD(TypeOptionsCommunProduits_PersonnalisationBasesExemples,
          VN_OPTION(OptionsCommunProduits_RS_PersonnalisationBasesExemples_, IgnorerBasesOfficielles),
          VN_OPTION(OptionsCommunProduits_RS_PersonnalisationBasesExemples_, MesBasesExemples),
          VN_OPTION(OptionsCommunProduits_RS_PersonnalisationBasesExemples_, LRepertoireSaveAs));

// One switch covers both test addresses, so they are selected together. There is no way to store a
// choice of the test address for one and the ordinary address for the other.
struct TypeOptionsCommunProduits_HubDelegationAuthentification
{
  bool urlTestsActives = false;
  std::string urlTestConfiance;
  std::string urlTestHub;
};
VN_RECORD(TypeOptionsCommunProduits_HubDelegationAuthentification,
          VN_OPTION(OptionsCommunProduits_RS_HubDelegationAuthentification_, urlTestsActives),
          VN_OPTION(OptionsCommunProduits_RS_HubDelegationAuthentification_, urlTestConfiance),
          VN_OPTION(OptionsCommunProduits_RS_HubDelegationAuthentification_, urlTestHub));

// Combines the address settings with two filters, by product and by distribution country. The
// filters are real sets and not text, so membership can be tested directly without parsing.
struct TypeOptionsCommunProduits_AideContextuelleDyn
{
  bool urltestactive = false;
  // The default lists four products by name. A product added to TypeProduitVarneth later is not
  // included by itself and has to be added here if it should be active by default.
  TypeEnsembleProduitsVarneth ProduitsActifs = TypeEnsembleProduitsVarneth{PVN_KLT, PVN_BREVANE, PVN_QX, PVN_BREVANEJNV};
  // Seven countries are active at the start. The two filters are stored separately, so the record
  // cannot express a rule such as one product in one country alone; a reader that requires both
  // tests accepts any listed product in any listed country.
  TypePaysDistributions PaysDistributionActifs = TypePaysDistributions{FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, CANADA, USA};
  // Url starts with a capital here, unlike most address fields in the other groups. The macro
  // pastes the name as written, so the case has to match in the string identifier as well.
  std::string Url;
  std::string ApiKey;
};
VN_RECORD(TypeOptionsCommunProduits_AideContextuelleDyn, VN_OPTION(OptionsCommunProduits_RS_AideContextuelleDyn_, urltestactive),
          VN_OPTION(OptionsCommunProduits_RS_AideContextuelleDyn_, ProduitsActifs),
          VN_OPTION(OptionsCommunProduits_RS_AideContextuelleDyn_, PaysDistributionActifs),
          VN_OPTION(OptionsCommunProduits_RS_AideContextuelleDyn_, Url), VN_OPTION(OptionsCommunProduits_RS_AideContextuelleDyn_, ApiKey));

// Active and TraceBasNiveauActive are separate, which means that tracing can be stored as true
// while the feature is off. The address and Cle are held as ordinary strings, so a copy of the
// record carries them along.
struct TypeOptionsCommunProduits_VisioBigBlueButton
{
  bool Active = false;
  bool TraceBasNiveauActive = false;
  std::string UrlAPI;
  std::string Cle;
};
VN_RECORD(TypeOptionsCommunProduits_VisioBigBlueButton, VN_OPTION(OptionsCommunProduits_RS_VisioBigBlueButton_, Active),
          VN_OPTION(OptionsCommunProduits_RS_VisioBigBlueButton_, TraceBasNiveauActive),
          VN_OPTION(OptionsCommunProduits_RS_VisioBigBlueButton_, UrlAPI), VN_OPTION(OptionsCommunProduits_RS_VisioBigBlueButton_, Cle));

struct TypeOptionsCommunProduits_ApiCPRO
{
  bool TracerEchangeCPROJournauxRest = false;
  // The default selects production, so a record left untouched does not point at the validation or
  // development environment. Unlike the test address pairs, one field carries both the decision
  // and the target, and they cannot contradict each other.
  TypeURLCpro urlApiCPRO = urlcpro_Production;
};
VN_RECORD(TypeOptionsCommunProduits_ApiCPRO, VN_OPTION(OptionsCommunProduits_RS_ApiCPRO_, TracerEchangeCPROJournauxRest),
          VN_OPTION(OptionsCommunProduits_RS_ApiCPRO_, urlApiCPRO));

// The group keeps the spelling Assitance throughout its type, field and string identifiers. A
// search for the usual spelling will not find it, and the pasted names depend on its staying the
// same in all of them.
struct TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest
{
  bool Active = false;
  std::string UrlAPI;
};
VN_RECORD(TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest,
          VN_OPTION(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_, Active),
          VN_OPTION(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_, UrlAPI));

struct TypeOptionsCommunProduits_FluxModelesConfigurationENT
{
  // Written in the negative: false, the default, means that automatic downloading is not disabled.
  // A test for downloading therefore has to negate this field.
  bool DesactiverTelechargementAuto = false;
  bool UrlSimulationActive = false;
  std::string Url;
  // The default 0 means no shift. The type is signed, so an offset in either direction can be
  // stored, and the unit is not stated by the field.
  int32_t DecalageTacheAuto = 0;
};
VN_RECORD(TypeOptionsCommunProduits_FluxModelesConfigurationENT,
          VN_OPTION(OptionsCommunProduits_RS_FluxModelesConfigurationENT_, DesactiverTelechargementAuto),
          VN_OPTION(OptionsCommunProduits_RS_FluxModelesConfigurationENT_, UrlSimulationActive),
          VN_OPTION(OptionsCommunProduits_RS_FluxModelesConfigurationENT_, Url),
          VN_OPTION(OptionsCommunProduits_RS_FluxModelesConfigurationENT_, DecalageTacheAuto));

// A group with a single field is still worth keeping as a struct, because the group name is part
// of the option path. Moving SeuilValidationME to the root would change both the path and the
// string identifier that VN_OPTION builds.
struct TypeOptionsCommunProduits_TestsCharge
{
  int32_t SeuilValidationME = 0;
};
VN_RECORD(TypeOptionsCommunProduits_TestsCharge, VN_OPTION(OptionsCommunProduits_RS_TestsCharge_, SeuilValidationME));

// Two addresses without a switch. Here the strings are the complete setting, so a reader has no
// boolean to consult as it does in the groups with test addresses.
struct TypeOptionsCommunProduits_SiteWebStatistiquesHeberges
{
  std::string url;
  std::string urlServiceClientCAS;
};
VN_RECORD(TypeOptionsCommunProduits_SiteWebStatistiquesHeberges, VN_OPTION(OptionsCommunProduits_RS_SiteWebStatistiquesHeberges_, url),
          VN_OPTION(OptionsCommunProduits_RS_SiteWebStatistiquesHeberges_, urlServiceClientCAS));

struct TypeOptionsCommunProduits_KiosquesRessourcesNumeriques
{
  std::string RepertoirePersistanceXMLCatalogueClient;
};
VN_RECORD(TypeOptionsCommunProduits_KiosquesRessourcesNumeriques,
          VN_OPTION(OptionsCommunProduits_RS_KiosquesRessourcesNumeriques_, RepertoirePersistanceXMLCatalogueClient));

// The 30 is a bare number whose unit the type does not carry. Any change has to be made in the
// unit the readers already use, since the compiler cannot detect a mix-up.
struct TypeOptionsCommunProduits_ServeurCAS
{
  int32_t DureeVieTicketService = 30;
};
VN_RECORD(TypeOptionsCommunProduits_ServeurCAS, VN_OPTION(OptionsCommunProduits_RS_ServeurCAS_, DureeVieTicketService));

// Groups are members by value and contain no pointers or references of their own, so copying the
// record duplicates the full tree. Changing a copy then leaves the process-wide record as it was.
// The struct has no lock, so code that writes to a shared instance while others read it needs
// synchronisation from outside.
struct TypeOptionsCommunProduits
{
  // Fields declared directly in the root, like this one, take the bare prefix
  // OptionsCommunProduits_RS_. They sit between the groups, so the position of a field says
  // nothing about whether it belongs to the group before it.
  bool debug = false;
  bool autoriserlancementserveursansservicent = false;
  // Nested groups need no initialiser here because their own structs supply the defaults. An
  // override at this place would replace those defaults for the root record only, leaving a
  // separately constructed group with the values of its struct.
  TypeOptionsCommunProduits_tracetacheauto tracetacheauto;
  TypeOptionsCommunProduits_demandeexportsts demandeexportsts;
  TypeOptionsCommunProduits_demandeexportent demandeexportent;
  TypeOptionsCommunProduits_demandeAutorisationCommunication demandeAutorisationCommunication;
  TypeOptionsCommunProduits_demandeactivationnotification demandeactivationnotification;
  TypeOptionsCommunProduits_infosdynserviceweb infosdynserviceweb;
  TypeOptionsCommunProduits_EspaceClientTest EspaceClientTest;
  TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest DemandeRappelTelephoniqueTest;
  TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil DemandeAccesSecurisePageProfil;
  TypeOptionsCommunProduits_PropositionAmeliorationTest PropositionAmeliorationTest;
  TypeOptionsCommunProduits_RapportErreurTest RapportErreurTest;
  TypeOptionsCommunProduits_IdentiteNumeroClientTest IdentiteNumeroClientTest;
  TypeOptionsCommunProduits_SMS SMS;
  TypeOptionsCommunProduits_serveurhttp serveurhttp;
  TypeOptionsCommunProduits_sauvegardeserveur sauvegardeserveur;
  bool MontrerErreurCalculMoyenne = false;
  TypeOptionsCommunProduits_ApiMaileva ApiMaileva;
  TypeOptionsCommunProduits_Impression Impression;
  TypeOptionsCommunProduits_SignatureElec SignatureElec;
  bool ModeDemoServeurHTTP = false;
  bool ActiverDelegationsAuthentificationItalien = false;
  TypeOptionsCommunProduits_Partenaires Partenaires;
  bool CreerUneCopieDesParamsUsrAuFormatXML = false;
  TypeOptionsCommunProduits_CourrierAssistance CourrierAssistance;
  TypeOptionsCommunProduits_DemandeAccesETS DemandeAccesETS;
  TypeOptionsCommunProduits_DemandeAccesForum DemandeAccesForum;
  TypeOptionsCommunProduits_ClientCASTest ClientCASTest;
  TypeOptionsCommunProduits_GestionAppelAideEnLigne GestionAppelAideEnLigne;
  TypeOptionsCommunProduits_NotifAdressesServeursConstatees NotifAdressesServeursConstatees;
  TypeOptionsCommunProduits_RechercheAdressesServeurs RechercheAdressesServeurs;
  TypeOptionsCommunProduits_ApiNotifMail ApiNotifMail;
  TypeOptionsCommunProduits_NotifPushMobile NotifPushMobile;
  TypeOptionsCommunProduits_WebServiceRGPD WebServiceRGPD;
  // A root bool despite the underscore. It is read as PublicationPhotoNonAutorise_Forcer and not
  // through a member called Forcer.
  bool PublicationPhotoNonAutorise_Forcer = false;
  TypeOptionsCommunProduits_RecuperationDonneesARD RecuperationDonneesARD;
  TypeOptionsCommunProduits_ConsulationEmailEnvoye ConsulationEmailEnvoye;
  bool SimulerMajDisponible = false;
  bool ActiverTraceBlacklistage = false;
  bool NotificationsTest = false;
  bool AideEnLigneTest = false;
  TypeOptionsCommunProduits_Cloud Cloud;
  TypeOptionsCommunProduits_PersonnalisationBasesExemples PersonnalisationBasesExemples;
  bool TracesSessionsUtilisateurs = false;
  bool TracesJetonWsFed = false;
  TypeOptionsCommunProduits_HubDelegationAuthentification HubDelegationAuthentification;
  TypeOptionsCommunProduits_AideContextuelleDyn AideContextuelleDyn;
  TypeOptionsCommunProduits_VisioBigBlueButton VisioBigBlueButton;
  TypeOptionsCommunProduits_ApiCPRO ApiCPRO;
  bool ToujoursAutoriserSuppressionArchSauvPourVMFormation = false;
  TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest ApiDemandeAutorisationAssitanceTest;
  bool DesactiverCacheBase = false;
  bool ActiverAffichagePourIframeENT = false;
  // Starts at false, while AccueilENT_ChiffrerAttributPage below starts at true. The second is
  // thus already set when the first is turned on, and turning the first off does not clear it.
  bool AccueilENT = false;
  TypeOptionsCommunProduits_FluxModelesConfigurationENT FluxModelesConfigurationENT;
  // The four root booleans from here to MenuTransfererMail start at true. Each needs an explicit
  // initialiser, because relying on value-initialisation would give false.
  bool VerifRegistreMenuVarne = true;
  bool BackupAutoActif = true;
  bool AccueilENT_ChiffrerAttributPage = true;
  bool MenuTransfererMail = true;
  std::string UrlExportAutoHebergement;
  TypeOptionsCommunProduits_TestsCharge TestsCharge;
  TypeOptionsCommunProduits_SiteWebStatistiquesHeberges SiteWebStatistiquesHeberges;
  TypeOptionsCommunProduits_KiosquesRessourcesNumeriques KiosquesRessourcesNumeriques;
  TypeOptionsCommunProduits_ServeurCAS ServeurCAS;
  // The name gives no unit for the default of 15. Readers that convert it to a duration share an
  // implicit convention, so they have to be changed together if the unit ever changes.
  int32_t TemporisationCourrierSmtpARetenter = 15;
  // Unsigned, so a negative number cannot be stored; assigning -1 would wrap to 4294967295. The
  // default is 0.
  uint32_t IdentUtilisateurSimuleConsoleHebergement = 0;
  std::string UrlPasserelleNavigateur;
  // Holds a trace level, although the name alone would suit a group or a switch. A truth test
  // would be misleading here, so compare it with the enumerators of typeNiveauTrace.
  typeNiveauTrace ApiEmargement = ont_Mini;
  // Has the same default, 30, as ServeurCAS.DureeVieTicketService, but the two are unrelated
  // fields and editing one does not affect the other.
  int32_t DelaiGraceMotDePasseExpire = 30;
};
// Direct fields are listed with VN_OPTION, which finds their label, while nested groups use
// VN_CHAMP with the field name alone, since a group has no string of its own and its labels come
// from its VN_RECORD. The extra parentheses around the DeclNomOptions object keep the attribute
// list a single macro argument. Like the struct, this list must be extended when a root option or
// group is added.
VN_RECORD_ATTRIBUTS(
  TypeOptionsCommunProduits, (std::make_shared<DeclNomOptions>(OptionsCommunProduits_RS_NomOptions.Texte())),
  VN_OPTION(OptionsCommunProduits_RS_, debug), VN_OPTION(OptionsCommunProduits_RS_, autoriserlancementserveursansservicent),
  VN_CHAMP(tracetacheauto), VN_CHAMP(demandeexportsts), VN_CHAMP(demandeexportent), VN_CHAMP(demandeAutorisationCommunication),
  VN_CHAMP(demandeactivationnotification), VN_CHAMP(infosdynserviceweb), VN_CHAMP(EspaceClientTest),
  VN_CHAMP(DemandeRappelTelephoniqueTest), VN_CHAMP(DemandeAccesSecurisePageProfil), VN_CHAMP(PropositionAmeliorationTest),
  VN_CHAMP(RapportErreurTest), VN_CHAMP(IdentiteNumeroClientTest), VN_CHAMP(SMS), VN_CHAMP(serveurhttp), VN_CHAMP(sauvegardeserveur),
  VN_OPTION(OptionsCommunProduits_RS_, MontrerErreurCalculMoyenne), VN_CHAMP(ApiMaileva), VN_CHAMP(Impression), VN_CHAMP(SignatureElec),
  VN_OPTION(OptionsCommunProduits_RS_, ModeDemoServeurHTTP),
  VN_OPTION(OptionsCommunProduits_RS_, ActiverDelegationsAuthentificationItalien), VN_CHAMP(Partenaires),
  VN_OPTION(OptionsCommunProduits_RS_, CreerUneCopieDesParamsUsrAuFormatXML), VN_CHAMP(CourrierAssistance), VN_CHAMP(DemandeAccesETS),
  VN_CHAMP(DemandeAccesForum), VN_CHAMP(ClientCASTest), VN_CHAMP(GestionAppelAideEnLigne), VN_CHAMP(NotifAdressesServeursConstatees),
  VN_CHAMP(RechercheAdressesServeurs), VN_CHAMP(ApiNotifMail), VN_CHAMP(NotifPushMobile), VN_CHAMP(WebServiceRGPD),
  VN_OPTION(OptionsCommunProduits_RS_, PublicationPhotoNonAutorise_Forcer), VN_CHAMP(RecuperationDonneesARD),
  VN_CHAMP(ConsulationEmailEnvoye), VN_OPTION(OptionsCommunProduits_RS_, SimulerMajDisponible),
  VN_OPTION(OptionsCommunProduits_RS_, ActiverTraceBlacklistage), VN_OPTION(OptionsCommunProduits_RS_, NotificationsTest),
  VN_OPTION(OptionsCommunProduits_RS_, AideEnLigneTest), VN_CHAMP(Cloud), VN_CHAMP(PersonnalisationBasesExemples),
  VN_OPTION(OptionsCommunProduits_RS_, TracesSessionsUtilisateurs), VN_OPTION(OptionsCommunProduits_RS_, TracesJetonWsFed),
  VN_CHAMP(HubDelegationAuthentification), VN_CHAMP(AideContextuelleDyn), VN_CHAMP(VisioBigBlueButton), VN_CHAMP(ApiCPRO),
  VN_OPTION(OptionsCommunProduits_RS_, ToujoursAutoriserSuppressionArchSauvPourVMFormation), VN_CHAMP(ApiDemandeAutorisationAssitanceTest),
  VN_OPTION(OptionsCommunProduits_RS_, DesactiverCacheBase), VN_OPTION(OptionsCommunProduits_RS_, ActiverAffichagePourIframeENT),
  VN_OPTION(OptionsCommunProduits_RS_, AccueilENT), VN_CHAMP(FluxModelesConfigurationENT),
  VN_OPTION(OptionsCommunProduits_RS_, VerifRegistreMenuVarne), VN_OPTION(OptionsCommunProduits_RS_, BackupAutoActif),
  VN_OPTION(OptionsCommunProduits_RS_, AccueilENT_ChiffrerAttributPage), VN_OPTION(OptionsCommunProduits_RS_, MenuTransfererMail),
  VN_OPTION(OptionsCommunProduits_RS_, UrlExportAutoHebergement), VN_CHAMP(TestsCharge), VN_CHAMP(SiteWebStatistiquesHeberges),
  VN_CHAMP(KiosquesRessourcesNumeriques), VN_CHAMP(ServeurCAS), VN_OPTION(OptionsCommunProduits_RS_, TemporisationCourrierSmtpARetenter),
  VN_OPTION(OptionsCommunProduits_RS_, IdentUtilisateurSimuleConsoleHebergement),
  VN_OPTION(OptionsCommunProduits_RS_, UrlPasserelleNavigateur), VN_OPTION(OptionsCommunProduits_RS_, ApiEmargement),
  VN_OPTION(OptionsCommunProduits_RS_, DelaiGraceMotDePasseExpire));

// Ties the set together by name: the record type, the working record, the defaults and the two
// wrappers. The two records are defined in the source file under exactly these names and with this
// type, so renaming one means changing both places. The macro stands last because it needs the
// complete root type and its description.
VN_JEU_OPTIONS(TypeOptionsCommunProduits, GOptionsCommunProduits, OptionsCommunProduitsParDefaut, TOptionsWrapperCommunProduits,
               TOptionsWrapperCommunProduitsAS);
