#pragma once
// The option set "Options CommunProduits": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

enum typeNiveauTrace : uint8_t { ont_Tout, ont_Mini, ont_Aucun };
VN_ENUMERATION(typeNiveauTrace, ont_Tout, ont_Mini, ont_Aucun);
enum TypeAccidentCloud : uint8_t { cAccidentCloudAucun, cAccidentCloudExceptionEchange, cAccidentCloudRefreshTokenNonTrouve, cAccidentCloudRefreshTokenForce, cAccidentCloudExceptionTraitementReponse };
VN_ENUMERATION(TypeAccidentCloud, cAccidentCloudAucun, cAccidentCloudExceptionEchange, cAccidentCloudRefreshTokenNonTrouve, cAccidentCloudRefreshTokenForce, cAccidentCloudExceptionTraitementReponse);
enum TypeURLCpro : uint8_t { urlcpro_Production, urlcpro_Validation, urlcpro_Dev };
VN_ENUMERATION(TypeURLCpro, urlcpro_Production, urlcpro_Validation, urlcpro_Dev);
using TypeEnsembleProduitsVarneth = TEnsemble<TypeProduitVarneth>;
using TypePaysDistributions = TEnsemble<TypePaysDistribution>;

VN_RESOURCESTRING(OptionsCommunProduits_RS_NomOptions, "Options CommunProduits");
VN_RESOURCESTRING(OptionsCommunProduits_RS_debug, "active le mode de debug");
VN_RESOURCESTRING(OptionsCommunProduits_RS_autoriserlancementserveursansservicent, "Option « autoriserlancementserveursansservicent »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_tracetacheauto_compactagebase, "Option « tracetacheauto.compactagebase »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeexportsts_urltestactive, "Option « demandeexportsts.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeexportent_urltestactive, "Option « demandeexportent.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeAutorisationCommunication_urltestactive, "Option « demandeAutorisationCommunication.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_demandeactivationnotification_urltestactive, "Option « demandeactivationnotification.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_infosdynserviceweb_urltestactive, "Option « infosdynserviceweb.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_EspaceClientTest_urlactive, "activation url de test de l'espace client");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeRappelTelephoniqueTest_urlactive, "Option « DemandeRappelTelephoniqueTest.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesSecurisePageProfil_urlactive, "Option « DemandeAccesSecurisePageProfil.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_PropositionAmeliorationTest_urlactive, "Option « PropositionAmeliorationTest.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RapportErreurTest_urlactive, "activation url de test du rapport d'erreur");
VN_RESOURCESTRING(OptionsCommunProduits_RS_IdentiteNumeroClientTest_urlactive, "activation url de la récupération de l'identite à partir du numeroClient");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_TracerEnvoi, "Option « SMS.TracerEnvoi »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_TracerReponse, "Option « SMS.TracerReponse »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_ModeTest, "Option « SMS.ModeTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_RappelsParSMSSansVerifDate, "Option « SMS.RappelsParSMSSansVerifDate »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_serveurhttp_TracesThreadEcoute, "Option « serveurhttp.TracesThreadEcoute »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_serveurhttp_SddlListeReservationsUrl, "Affiche le contenu SDDL dans la liste des réservations d'URL");
VN_RESOURCESTRING(OptionsCommunProduits_RS_sauvegardeserveur_autorisermodenormalcontextesavbaseclient, "Option « sauvegardeserveur.autorisermodenormalcontextesavbaseclient »");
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
VN_RESOURCESTRING(OptionsCommunProduits_RS_ActiverDelegationsAuthentificationItalien, "Option « ActiverDelegationsAuthentificationItalien »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Partenaires_debugWidget, "Option « Partenaires.debugWidget »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Partenaires_forcerSansConfig, "Option « Partenaires.forcerSansConfig »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_CreerUneCopieDesParamsUsrAuFormatXML, "Option « CreerUneCopieDesParamsUsrAuFormatXML »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_CourrierAssistance_urltestactive, "activation de l'url de test ");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesETS_urlactive, "Option « DemandeAccesETS.urlactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesForum_urlactive, "activation url de test d'acces au forum de discussions");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ClientCASTest_declarationactive, "Option « ClientCASTest.declarationactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_GestionAppelAideEnLigne_urldevactive, "Option « GestionAppelAideEnLigne.urldevactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_urltestactive, "Option « NotifAdressesServeursConstatees.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RechercheAdressesServeurs_urltestactive, "Option « RechercheAdressesServeurs.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiNotifMail_urlunsubtestactive, "Option « ApiNotifMail.urlunsubtestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifPushMobile_envoiRapide, "Option « NotifPushMobile.envoiRapide »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_WebServiceRGPD_urltestactive, "Option « WebServiceRGPD.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_PublicationPhotoNonAutorise_Forcer, "Option « PublicationPhotoNonAutorise_Forcer »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RecuperationDonneesARD_UtiliserPartenaireTest, "Option « RecuperationDonneesARD.UtiliserPartenaireTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_UtiliseHtmlViewerPourVisuEmailEnvoye, "Option « ConsulationEmailEnvoye.UtiliseHtmlViewerPourVisuEmailEnvoye »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_UtiliseFauxStatutsPourVisuEmailEnvoye, "Option « ConsulationEmailEnvoye.UtiliseFauxStatutsPourVisuEmailEnvoye »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SimulerMajDisponible, "Simule le fait que la meilleure version est disponible en mise à jour.");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ActiverTraceBlacklistage, "Option « ActiverTraceBlacklistage »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotificationsTest, "Option « NotificationsTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideEnLigneTest, "Option « AideEnLigneTest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_Cloud_TraceDetailleeApi, "Option « Cloud.TraceDetailleeApi »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_PersonnalisationBasesExemples_IgnorerBasesOfficielles, "Pour n'avoir \"que\" MesBasesExemples (pratique si on n'en veut qu'une, sans la base officielle pour ouverture rapide)");
VN_RESOURCESTRING(OptionsCommunProduits_RS_TracesSessionsUtilisateurs, "Traces des sessions utilisateurs");
VN_RESOURCESTRING(OptionsCommunProduits_RS_TracesJetonWsFed, "Option « TracesJetonWsFed »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestsActives, "activation url de test");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_urltestactive, "Option « AideContextuelleDyn.urltestactive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_Active, "Option « VisioBigBlueButton.Active »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_TraceBasNiveauActive, "Option « VisioBigBlueButton.TraceBasNiveauActive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiCPRO_TracerEchangeCPROJournauxRest, "Option « ApiCPRO.TracerEchangeCPROJournauxRest »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ToujoursAutoriserSuppressionArchSauvPourVMFormation, "Option « ToujoursAutoriserSuppressionArchSauvPourVMFormation »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_Active, "Api demande autorisation assistance test, tous autorisés sauf client 6299");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DesactiverCacheBase, "Option « DesactiverCacheBase »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ActiverAffichagePourIframeENT, "Option « ActiverAffichagePourIframeENT »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AccueilENT, "Option « AccueilENT »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_DesactiverTelechargementAuto, "Option « FluxModelesConfigurationENT.DesactiverTelechargementAuto »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_UrlSimulationActive, "Option « FluxModelesConfigurationENT.UrlSimulationActive »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_EnvoiServeur, "Option « SMS.EnvoiServeur »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_SMS_Envoyer, "Option « SMS.Envoyer »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VerifRegistreMenuVarne, "Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu varne");
VN_RESOURCESTRING(OptionsCommunProduits_RS_BackupAutoActif, "Option « BackupAutoActif »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_AfficherFonctionnalite, "Option « ApiMaileva.AfficherFonctionnalite »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiMaileva_EnvoyerAMaileva, "Option « ApiMaileva.EnvoyerAMaileva »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesETS_actif, "Option « DemandeAccesETS.actif »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DemandeAccesForum_actif, "Rend accessible l'acces au forum de discussions");
VN_RESOURCESTRING(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_active, "Option « NotifAdressesServeursConstatees.active »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RechercheAdressesServeurs_active, "Option « RechercheAdressesServeurs.active »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_RecuperationDonneesARD_Activer, "Option « RecuperationDonneesARD.Activer »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_AfficheBoutonListeDestUniquementSiNecessaire, "Option « ConsulationEmailEnvoye.AfficheBoutonListeDestUniquementSiNecessaire »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ConsulationEmailEnvoye_AfficheColonnePieceJointe, "Option « ConsulationEmailEnvoye.AfficheColonnePieceJointe »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AccueilENT_ChiffrerAttributPage, "Option « AccueilENT_ChiffrerAttributPage »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_MenuTransfererMail, "Option « MenuTransfererMail »");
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
VN_RESOURCESTRING(OptionsCommunProduits_RS_IdentiteNumeroClientTest_url, "url de test de la récupération de l'identite à partir du numeroClient");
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
VN_RESOURCESTRING(OptionsCommunProduits_RS_SiteWebStatistiquesHeberges_urlServiceClientCAS, "Option « SiteWebStatistiquesHeberges.urlServiceClientCAS »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_KiosquesRessourcesNumeriques_RepertoirePersistanceXMLCatalogueClient, "Option « KiosquesRessourcesNumeriques.RepertoirePersistanceXMLCatalogueClient »");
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
VN_RESOURCESTRING(OptionsCommunProduits_RS_PersonnalisationBasesExemples_MesBasesExemples, "Permet de redéfinir les bases exemples que l'on souhaite ouvrir via le menu fichier (dossiers ou fichiers séparées par des points virgules)");
VN_RESOURCESTRING(OptionsCommunProduits_RS_PersonnalisationBasesExemples_LRepertoireSaveAs, "Option « PersonnalisationBasesExemples.LRepertoireSaveAs »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestConfiance, "Option « HubDelegationAuthentification.urlTestConfiance »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestHub, "url de test du hub");
VN_RESOURCESTRING(OptionsCommunProduits_RS_UrlPasserelleNavigateur, "Passerelle application native - navigateur web pour obtenir des jetons OAuth");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_ProduitsActifs, "Option « AideContextuelleDyn.ProduitsActifs »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_PaysDistributionActifs, "Option « AideContextuelleDyn.PaysDistributionActifs »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_Url, "Option « AideContextuelleDyn.Url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_AideContextuelleDyn_ApiKey, "Option « AideContextuelleDyn.ApiKey »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_UrlAPI, "Option « VisioBigBlueButton.UrlAPI »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_VisioBigBlueButton_Cle, "Option « VisioBigBlueButton.Cle »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiCPRO_urlApiCPRO, "Option « ApiCPRO.urlApiCPRO »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_UrlAPI, "Url API test dev");
VN_RESOURCESTRING(OptionsCommunProduits_RS_ApiEmargement, "Option « ApiEmargement »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_DelaiGraceMotDePasseExpire, "Option « DelaiGraceMotDePasseExpire »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_Url, "Option « FluxModelesConfigurationENT.Url »");
VN_RESOURCESTRING(OptionsCommunProduits_RS_FluxModelesConfigurationENT_DecalageTacheAuto, "Option « FluxModelesConfigurationENT.DecalageTacheAuto »");

struct TypeOptionsCommunProduits_tracetacheauto
{
  bool compactagebase = false;
  int32_t niveauarchivagebase = 1;
  int32_t niveausauvegardebase = 1;
};
VN_RECORD(TypeOptionsCommunProduits_tracetacheauto,
          VN_CHAMP(compactagebase, std::make_shared<DeclOption>(OptionsCommunProduits_RS_tracetacheauto_compactagebase.Texte())),
          VN_CHAMP(niveauarchivagebase, std::make_shared<DeclOption>(OptionsCommunProduits_RS_tracetacheauto_niveauarchivagebase.Texte())),
          VN_CHAMP(niveausauvegardebase, std::make_shared<DeclOption>(OptionsCommunProduits_RS_tracetacheauto_niveausauvegardebase.Texte())));

struct TypeOptionsCommunProduits_demandeexportsts
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_demandeexportsts,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeexportsts_urltestactive.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeexportsts_urltest.Texte())));

struct TypeOptionsCommunProduits_demandeexportent
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_demandeexportent,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeexportent_urltestactive.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeexportent_urltest.Texte())));

struct TypeOptionsCommunProduits_demandeAutorisationCommunication
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_demandeAutorisationCommunication,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeAutorisationCommunication_urltestactive.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeAutorisationCommunication_urltest.Texte())));

struct TypeOptionsCommunProduits_demandeactivationnotification
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_demandeactivationnotification,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeactivationnotification_urltestactive.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_demandeactivationnotification_urltest.Texte())));

struct TypeOptionsCommunProduits_infosdynserviceweb
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_infosdynserviceweb,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_infosdynserviceweb_urltestactive.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_infosdynserviceweb_urltest.Texte())));

struct TypeOptionsCommunProduits_EspaceClientTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_EspaceClientTest,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_EspaceClientTest_urlactive.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_EspaceClientTest_url.Texte())));

struct TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeRappelTelephoniqueTest_urlactive.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeRappelTelephoniqueTest_url.Texte())));

struct TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesSecurisePageProfil_urlactive.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesSecurisePageProfil_url.Texte())));

struct TypeOptionsCommunProduits_PropositionAmeliorationTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_PropositionAmeliorationTest,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_PropositionAmeliorationTest_urlactive.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_PropositionAmeliorationTest_url.Texte())));

struct TypeOptionsCommunProduits_RapportErreurTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_RapportErreurTest,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_RapportErreurTest_urlactive.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_RapportErreurTest_url.Texte())));

struct TypeOptionsCommunProduits_IdentiteNumeroClientTest
{
  bool urlactive = false;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_IdentiteNumeroClientTest,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_IdentiteNumeroClientTest_urlactive.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_IdentiteNumeroClientTest_url.Texte())));

struct TypeOptionsCommunProduits_SMS
{
  bool TracerEnvoi = false;
  bool TracerReponse = false;
  bool ModeTest = false;
  bool RappelsParSMSSansVerifDate = false;
  bool EnvoiServeur = true;
  bool Envoyer = true;
  std::string NomServeurTest;
  int32_t PortServeurTest = 443;
  std::string RacineServeurTest;
  int32_t NbSMSEnvoyesParPaquet = 100;
  int32_t NbSMSIDEnvoyesParPaquet = 50;
};
VN_RECORD(TypeOptionsCommunProduits_SMS,
          VN_CHAMP(TracerEnvoi, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_TracerEnvoi.Texte())),
          VN_CHAMP(TracerReponse, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_TracerReponse.Texte())),
          VN_CHAMP(ModeTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_ModeTest.Texte())),
          VN_CHAMP(RappelsParSMSSansVerifDate, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_RappelsParSMSSansVerifDate.Texte())),
          VN_CHAMP(EnvoiServeur, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_EnvoiServeur.Texte())),
          VN_CHAMP(Envoyer, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_Envoyer.Texte())),
          VN_CHAMP(NomServeurTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_NomServeurTest.Texte())),
          VN_CHAMP(PortServeurTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_PortServeurTest.Texte())),
          VN_CHAMP(RacineServeurTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_RacineServeurTest.Texte())),
          VN_CHAMP(NbSMSEnvoyesParPaquet, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_NbSMSEnvoyesParPaquet.Texte())),
          VN_CHAMP(NbSMSIDEnvoyesParPaquet, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SMS_NbSMSIDEnvoyesParPaquet.Texte())));

struct TypeOptionsCommunProduits_serveurhttp
{
  bool TracesThreadEcoute = false;
  bool SddlListeReservationsUrl = false;
};
VN_RECORD(TypeOptionsCommunProduits_serveurhttp,
          VN_CHAMP(TracesThreadEcoute, std::make_shared<DeclOption>(OptionsCommunProduits_RS_serveurhttp_TracesThreadEcoute.Texte())),
          VN_CHAMP(SddlListeReservationsUrl, std::make_shared<DeclOption>(OptionsCommunProduits_RS_serveurhttp_SddlListeReservationsUrl.Texte())));

struct TypeOptionsCommunProduits_sauvegardeserveur
{
  bool autorisermodenormalcontextesavbaseclient = false;
  bool enminutes = false;
};
VN_RECORD(TypeOptionsCommunProduits_sauvegardeserveur,
          VN_CHAMP(autorisermodenormalcontextesavbaseclient, std::make_shared<DeclOption>(OptionsCommunProduits_RS_sauvegardeserveur_autorisermodenormalcontextesavbaseclient.Texte())),
          VN_CHAMP(enminutes, std::make_shared<DeclOption>(OptionsCommunProduits_RS_sauvegardeserveur_enminutes.Texte())));

struct TypeOptionsCommunProduits_ApiMaileva
{
  bool serveurAPIMailevaTest = false;
  bool Archivage = false;
  bool AfficherFonctionnalite = true;
  bool EnvoyerAMaileva = true;
  std::string urltest;
  typeNiveauTrace NiveauTrace = ont_Mini;
};
VN_RECORD(TypeOptionsCommunProduits_ApiMaileva,
          VN_CHAMP(serveurAPIMailevaTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiMaileva_serveurAPIMailevaTest.Texte())),
          VN_CHAMP(Archivage, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiMaileva_Archivage.Texte())),
          VN_CHAMP(AfficherFonctionnalite, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiMaileva_AfficherFonctionnalite.Texte())),
          VN_CHAMP(EnvoyerAMaileva, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiMaileva_EnvoyerAMaileva.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiMaileva_urltest.Texte())),
          VN_CHAMP(NiveauTrace, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiMaileva_NiveauTrace.Texte())));

struct TypeOptionsCommunProduits_Impression
{
  bool TraceCadre = false;
  bool TraceRectCanvas = false;
  bool ExportMdPDebug = false;
  bool ImportONDECorrection = false;
  bool ImportExportTest = false;
  int32_t NbMaxEMails = 50;
};
VN_RECORD(TypeOptionsCommunProduits_Impression,
          VN_CHAMP(TraceCadre, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Impression_TraceCadre.Texte())),
          VN_CHAMP(TraceRectCanvas, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Impression_TraceRectCanvas.Texte())),
          VN_CHAMP(ExportMdPDebug, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Impression_ExportMdPDebug.Texte())),
          VN_CHAMP(ImportONDECorrection, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Impression_ImportONDECorrection.Texte())),
          VN_CHAMP(ImportExportTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Impression_ImportExportTest.Texte())),
          VN_CHAMP(NbMaxEMails, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Impression_NbMaxEMails.Texte())));

struct TypeOptionsCommunProduits_SignatureElec
{
  bool ModeOTP = false;
  bool FastActu = false;
  bool ForcerDateExpiration = false;
  int32_t NbJourDateExpirationForcee = 1;
};
VN_RECORD(TypeOptionsCommunProduits_SignatureElec,
          VN_CHAMP(ModeOTP, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SignatureElec_ModeOTP.Texte())),
          VN_CHAMP(FastActu, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SignatureElec_FastActu.Texte())),
          VN_CHAMP(ForcerDateExpiration, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SignatureElec_ForcerDateExpiration.Texte())),
          VN_CHAMP(NbJourDateExpirationForcee, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SignatureElec_NbJourDateExpirationForcee.Texte())));

struct TypeOptionsCommunProduits_Partenaires
{
  bool debugWidget = false;
  bool forcerSansConfig = false;
  std::string repertoireFichiers = "C:\\TestDonneesExternesPartenaires";
};
VN_RECORD(TypeOptionsCommunProduits_Partenaires,
          VN_CHAMP(debugWidget, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Partenaires_debugWidget.Texte())),
          VN_CHAMP(forcerSansConfig, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Partenaires_forcerSansConfig.Texte())),
          VN_CHAMP(repertoireFichiers, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Partenaires_repertoireFichiers.Texte())));

struct TypeOptionsCommunProduits_CourrierAssistance
{
  bool urltestactive = false;
  std::string urltest;
  std::string emaildestinataire;
};
VN_RECORD(TypeOptionsCommunProduits_CourrierAssistance,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_CourrierAssistance_urltestactive.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_CourrierAssistance_urltest.Texte())),
          VN_CHAMP(emaildestinataire, std::make_shared<DeclOption>(OptionsCommunProduits_RS_CourrierAssistance_emaildestinataire.Texte())));

struct TypeOptionsCommunProduits_DemandeAccesETS
{
  bool urlactive = false;
  bool actif = true;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeAccesETS,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesETS_urlactive.Texte())),
          VN_CHAMP(actif, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesETS_actif.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesETS_url.Texte())));

struct TypeOptionsCommunProduits_DemandeAccesForum
{
  bool urlactive = false;
  bool actif = true;
  std::string url;
};
VN_RECORD(TypeOptionsCommunProduits_DemandeAccesForum,
          VN_CHAMP(urlactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesForum_urlactive.Texte())),
          VN_CHAMP(actif, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesForum_actif.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DemandeAccesForum_url.Texte())));

struct TypeOptionsCommunProduits_ClientCASTest
{
  bool declarationactive = false;
  std::string urlservice;
  std::string nompartenaire = "ClientCASTest";
};
VN_RECORD(TypeOptionsCommunProduits_ClientCASTest,
          VN_CHAMP(declarationactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ClientCASTest_declarationactive.Texte())),
          VN_CHAMP(urlservice, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ClientCASTest_urlservice.Texte())),
          VN_CHAMP(nompartenaire, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ClientCASTest_nompartenaire.Texte())));

struct TypeOptionsCommunProduits_GestionAppelAideEnLigne
{
  bool urldevactive = false;
  std::string urldev;
};
VN_RECORD(TypeOptionsCommunProduits_GestionAppelAideEnLigne,
          VN_CHAMP(urldevactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_GestionAppelAideEnLigne_urldevactive.Texte())),
          VN_CHAMP(urldev, std::make_shared<DeclOption>(OptionsCommunProduits_RS_GestionAppelAideEnLigne_urldev.Texte())));

struct TypeOptionsCommunProduits_NotifAdressesServeursConstatees
{
  bool urltestactive = false;
  bool active = true;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_NotifAdressesServeursConstatees,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_urltestactive.Texte())),
          VN_CHAMP(active, std::make_shared<DeclOption>(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_active.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_NotifAdressesServeursConstatees_urltest.Texte())));

struct TypeOptionsCommunProduits_RechercheAdressesServeurs
{
  bool urltestactive = false;
  bool active = true;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_RechercheAdressesServeurs,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_RechercheAdressesServeurs_urltestactive.Texte())),
          VN_CHAMP(active, std::make_shared<DeclOption>(OptionsCommunProduits_RS_RechercheAdressesServeurs_active.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_RechercheAdressesServeurs_urltest.Texte())));

struct TypeOptionsCommunProduits_ApiNotifMail
{
  bool urlunsubtestactive = false;
  std::string urlunsubtest = "http://localhost:2441/api/notification/v1/unsubscribe/";
};
VN_RECORD(TypeOptionsCommunProduits_ApiNotifMail,
          VN_CHAMP(urlunsubtestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiNotifMail_urlunsubtestactive.Texte())),
          VN_CHAMP(urlunsubtest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiNotifMail_urlunsubtest.Texte())));

struct TypeOptionsCommunProduits_NotifPushMobile
{
  bool envoiRapide = false;
  int32_t frequence = 1;
};
VN_RECORD(TypeOptionsCommunProduits_NotifPushMobile,
          VN_CHAMP(envoiRapide, std::make_shared<DeclOption>(OptionsCommunProduits_RS_NotifPushMobile_envoiRapide.Texte())),
          VN_CHAMP(frequence, std::make_shared<DeclOption>(OptionsCommunProduits_RS_NotifPushMobile_frequence.Texte())));

struct TypeOptionsCommunProduits_WebServiceRGPD
{
  bool urltestactive = false;
  std::string urltest;
};
VN_RECORD(TypeOptionsCommunProduits_WebServiceRGPD,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_WebServiceRGPD_urltestactive.Texte())),
          VN_CHAMP(urltest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_WebServiceRGPD_urltest.Texte())));

struct TypeOptionsCommunProduits_RecuperationDonneesARD
{
  bool UtiliserPartenaireTest = false;
  bool Activer = true;
};
VN_RECORD(TypeOptionsCommunProduits_RecuperationDonneesARD,
          VN_CHAMP(UtiliserPartenaireTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_RecuperationDonneesARD_UtiliserPartenaireTest.Texte())),
          VN_CHAMP(Activer, std::make_shared<DeclOption>(OptionsCommunProduits_RS_RecuperationDonneesARD_Activer.Texte())));

struct TypeOptionsCommunProduits_ConsulationEmailEnvoye
{
  bool UtiliseHtmlViewerPourVisuEmailEnvoye = false;
  bool UtiliseFauxStatutsPourVisuEmailEnvoye = false;
  bool AfficheBoutonListeDestUniquementSiNecessaire = true;
  bool AfficheColonnePieceJointe = true;
};
VN_RECORD(TypeOptionsCommunProduits_ConsulationEmailEnvoye,
          VN_CHAMP(UtiliseHtmlViewerPourVisuEmailEnvoye, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ConsulationEmailEnvoye_UtiliseHtmlViewerPourVisuEmailEnvoye.Texte())),
          VN_CHAMP(UtiliseFauxStatutsPourVisuEmailEnvoye, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ConsulationEmailEnvoye_UtiliseFauxStatutsPourVisuEmailEnvoye.Texte())),
          VN_CHAMP(AfficheBoutonListeDestUniquementSiNecessaire, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ConsulationEmailEnvoye_AfficheBoutonListeDestUniquementSiNecessaire.Texte())),
          VN_CHAMP(AfficheColonnePieceJointe, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ConsulationEmailEnvoye_AfficheColonnePieceJointe.Texte())));

struct TypeOptionsCommunProduits_Cloud
{
  bool TraceDetailleeApi = false;
  TypeAccidentCloud SimulerAccident = cAccidentCloudAucun;
};
VN_RECORD(TypeOptionsCommunProduits_Cloud,
          VN_CHAMP(TraceDetailleeApi, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Cloud_TraceDetailleeApi.Texte())),
          VN_CHAMP(SimulerAccident, std::make_shared<DeclOption>(OptionsCommunProduits_RS_Cloud_SimulerAccident.Texte())));

struct TypeOptionsCommunProduits_PersonnalisationBasesExemples
{
  bool IgnorerBasesOfficielles = false;
  std::string MesBasesExemples;
  std::string LRepertoireSaveAs;
};
VN_RECORD(TypeOptionsCommunProduits_PersonnalisationBasesExemples,
          VN_CHAMP(IgnorerBasesOfficielles, std::make_shared<DeclOption>(OptionsCommunProduits_RS_PersonnalisationBasesExemples_IgnorerBasesOfficielles.Texte())),
          VN_CHAMP(MesBasesExemples, std::make_shared<DeclOption>(OptionsCommunProduits_RS_PersonnalisationBasesExemples_MesBasesExemples.Texte())),
          VN_CHAMP(LRepertoireSaveAs, std::make_shared<DeclOption>(OptionsCommunProduits_RS_PersonnalisationBasesExemples_LRepertoireSaveAs.Texte())));

struct TypeOptionsCommunProduits_HubDelegationAuthentification
{
  bool urlTestsActives = false;
  std::string urlTestConfiance;
  std::string urlTestHub;
};
VN_RECORD(TypeOptionsCommunProduits_HubDelegationAuthentification,
          VN_CHAMP(urlTestsActives, std::make_shared<DeclOption>(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestsActives.Texte())),
          VN_CHAMP(urlTestConfiance, std::make_shared<DeclOption>(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestConfiance.Texte())),
          VN_CHAMP(urlTestHub, std::make_shared<DeclOption>(OptionsCommunProduits_RS_HubDelegationAuthentification_urlTestHub.Texte())));

struct TypeOptionsCommunProduits_AideContextuelleDyn
{
  bool urltestactive = false;
  TypeEnsembleProduitsVarneth ProduitsActifs = TypeEnsembleProduitsVarneth{PVN_KLT, PVN_BREVANE, PVN_QX, PVN_BREVANEJNV};
  TypePaysDistributions PaysDistributionActifs = TypePaysDistributions{FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, CANADA, USA};
  std::string Url;
  std::string ApiKey;
};
VN_RECORD(TypeOptionsCommunProduits_AideContextuelleDyn,
          VN_CHAMP(urltestactive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AideContextuelleDyn_urltestactive.Texte())),
          VN_CHAMP(ProduitsActifs, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AideContextuelleDyn_ProduitsActifs.Texte())),
          VN_CHAMP(PaysDistributionActifs, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AideContextuelleDyn_PaysDistributionActifs.Texte())),
          VN_CHAMP(Url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AideContextuelleDyn_Url.Texte())),
          VN_CHAMP(ApiKey, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AideContextuelleDyn_ApiKey.Texte())));

struct TypeOptionsCommunProduits_VisioBigBlueButton
{
  bool Active = false;
  bool TraceBasNiveauActive = false;
  std::string UrlAPI;
  std::string Cle;
};
VN_RECORD(TypeOptionsCommunProduits_VisioBigBlueButton,
          VN_CHAMP(Active, std::make_shared<DeclOption>(OptionsCommunProduits_RS_VisioBigBlueButton_Active.Texte())),
          VN_CHAMP(TraceBasNiveauActive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_VisioBigBlueButton_TraceBasNiveauActive.Texte())),
          VN_CHAMP(UrlAPI, std::make_shared<DeclOption>(OptionsCommunProduits_RS_VisioBigBlueButton_UrlAPI.Texte())),
          VN_CHAMP(Cle, std::make_shared<DeclOption>(OptionsCommunProduits_RS_VisioBigBlueButton_Cle.Texte())));

struct TypeOptionsCommunProduits_ApiCPRO
{
  bool TracerEchangeCPROJournauxRest = false;
  TypeURLCpro urlApiCPRO = urlcpro_Production;
};
VN_RECORD(TypeOptionsCommunProduits_ApiCPRO,
          VN_CHAMP(TracerEchangeCPROJournauxRest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiCPRO_TracerEchangeCPROJournauxRest.Texte())),
          VN_CHAMP(urlApiCPRO, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiCPRO_urlApiCPRO.Texte())));

struct TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest
{
  bool Active = false;
  std::string UrlAPI;
};
VN_RECORD(TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest,
          VN_CHAMP(Active, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_Active.Texte())),
          VN_CHAMP(UrlAPI, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiDemandeAutorisationAssitanceTest_UrlAPI.Texte())));

struct TypeOptionsCommunProduits_FluxModelesConfigurationENT
{
  bool DesactiverTelechargementAuto = false;
  bool UrlSimulationActive = false;
  std::string Url;
  int32_t DecalageTacheAuto = 0;
};
VN_RECORD(TypeOptionsCommunProduits_FluxModelesConfigurationENT,
          VN_CHAMP(DesactiverTelechargementAuto, std::make_shared<DeclOption>(OptionsCommunProduits_RS_FluxModelesConfigurationENT_DesactiverTelechargementAuto.Texte())),
          VN_CHAMP(UrlSimulationActive, std::make_shared<DeclOption>(OptionsCommunProduits_RS_FluxModelesConfigurationENT_UrlSimulationActive.Texte())),
          VN_CHAMP(Url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_FluxModelesConfigurationENT_Url.Texte())),
          VN_CHAMP(DecalageTacheAuto, std::make_shared<DeclOption>(OptionsCommunProduits_RS_FluxModelesConfigurationENT_DecalageTacheAuto.Texte())));

struct TypeOptionsCommunProduits_TestsCharge
{
  int32_t SeuilValidationME = 0;
};
VN_RECORD(TypeOptionsCommunProduits_TestsCharge,
          VN_CHAMP(SeuilValidationME, std::make_shared<DeclOption>(OptionsCommunProduits_RS_TestsCharge_SeuilValidationME.Texte())));

struct TypeOptionsCommunProduits_SiteWebStatistiquesHeberges
{
  std::string url;
  std::string urlServiceClientCAS;
};
VN_RECORD(TypeOptionsCommunProduits_SiteWebStatistiquesHeberges,
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SiteWebStatistiquesHeberges_url.Texte())),
          VN_CHAMP(urlServiceClientCAS, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SiteWebStatistiquesHeberges_urlServiceClientCAS.Texte())));

struct TypeOptionsCommunProduits_KiosquesRessourcesNumeriques
{
  std::string RepertoirePersistanceXMLCatalogueClient;
};
VN_RECORD(TypeOptionsCommunProduits_KiosquesRessourcesNumeriques,
          VN_CHAMP(RepertoirePersistanceXMLCatalogueClient, std::make_shared<DeclOption>(OptionsCommunProduits_RS_KiosquesRessourcesNumeriques_RepertoirePersistanceXMLCatalogueClient.Texte())));

struct TypeOptionsCommunProduits_ServeurCAS
{
  int32_t DureeVieTicketService = 30;
};
VN_RECORD(TypeOptionsCommunProduits_ServeurCAS,
          VN_CHAMP(DureeVieTicketService, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ServeurCAS_DureeVieTicketService.Texte())));

struct TypeOptionsCommunProduits
{
  bool debug = false;
  bool autoriserlancementserveursansservicent = false;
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
  bool AccueilENT = false;
  TypeOptionsCommunProduits_FluxModelesConfigurationENT FluxModelesConfigurationENT;
  bool VerifRegistreMenuVarne = true;
  bool BackupAutoActif = true;
  bool AccueilENT_ChiffrerAttributPage = true;
  bool MenuTransfererMail = true;
  std::string UrlExportAutoHebergement;
  TypeOptionsCommunProduits_TestsCharge TestsCharge;
  TypeOptionsCommunProduits_SiteWebStatistiquesHeberges SiteWebStatistiquesHeberges;
  TypeOptionsCommunProduits_KiosquesRessourcesNumeriques KiosquesRessourcesNumeriques;
  TypeOptionsCommunProduits_ServeurCAS ServeurCAS;
  int32_t TemporisationCourrierSmtpARetenter = 15;
  uint32_t IdentUtilisateurSimuleConsoleHebergement = 0;
  std::string UrlPasserelleNavigateur;
  typeNiveauTrace ApiEmargement = ont_Mini;
  int32_t DelaiGraceMotDePasseExpire = 30;
};
VN_RECORD_ATTRIBUTS(TypeOptionsCommunProduits, (std::make_shared<DeclNomOptions>(OptionsCommunProduits_RS_NomOptions.Texte())),
                    VN_CHAMP(debug, std::make_shared<DeclOption>(OptionsCommunProduits_RS_debug.Texte())),
                    VN_CHAMP(autoriserlancementserveursansservicent, std::make_shared<DeclOption>(OptionsCommunProduits_RS_autoriserlancementserveursansservicent.Texte())),
                    VN_CHAMP(tracetacheauto),
                    VN_CHAMP(demandeexportsts),
                    VN_CHAMP(demandeexportent),
                    VN_CHAMP(demandeAutorisationCommunication),
                    VN_CHAMP(demandeactivationnotification),
                    VN_CHAMP(infosdynserviceweb),
                    VN_CHAMP(EspaceClientTest),
                    VN_CHAMP(DemandeRappelTelephoniqueTest),
                    VN_CHAMP(DemandeAccesSecurisePageProfil),
                    VN_CHAMP(PropositionAmeliorationTest),
                    VN_CHAMP(RapportErreurTest),
                    VN_CHAMP(IdentiteNumeroClientTest),
                    VN_CHAMP(SMS),
                    VN_CHAMP(serveurhttp),
                    VN_CHAMP(sauvegardeserveur),
                    VN_CHAMP(MontrerErreurCalculMoyenne, std::make_shared<DeclOption>(OptionsCommunProduits_RS_MontrerErreurCalculMoyenne.Texte())),
                    VN_CHAMP(ApiMaileva),
                    VN_CHAMP(Impression),
                    VN_CHAMP(SignatureElec),
                    VN_CHAMP(ModeDemoServeurHTTP, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ModeDemoServeurHTTP.Texte())),
                    VN_CHAMP(ActiverDelegationsAuthentificationItalien, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ActiverDelegationsAuthentificationItalien.Texte())),
                    VN_CHAMP(Partenaires),
                    VN_CHAMP(CreerUneCopieDesParamsUsrAuFormatXML, std::make_shared<DeclOption>(OptionsCommunProduits_RS_CreerUneCopieDesParamsUsrAuFormatXML.Texte())),
                    VN_CHAMP(CourrierAssistance),
                    VN_CHAMP(DemandeAccesETS),
                    VN_CHAMP(DemandeAccesForum),
                    VN_CHAMP(ClientCASTest),
                    VN_CHAMP(GestionAppelAideEnLigne),
                    VN_CHAMP(NotifAdressesServeursConstatees),
                    VN_CHAMP(RechercheAdressesServeurs),
                    VN_CHAMP(ApiNotifMail),
                    VN_CHAMP(NotifPushMobile),
                    VN_CHAMP(WebServiceRGPD),
                    VN_CHAMP(PublicationPhotoNonAutorise_Forcer, std::make_shared<DeclOption>(OptionsCommunProduits_RS_PublicationPhotoNonAutorise_Forcer.Texte())),
                    VN_CHAMP(RecuperationDonneesARD),
                    VN_CHAMP(ConsulationEmailEnvoye),
                    VN_CHAMP(SimulerMajDisponible, std::make_shared<DeclOption>(OptionsCommunProduits_RS_SimulerMajDisponible.Texte())),
                    VN_CHAMP(ActiverTraceBlacklistage, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ActiverTraceBlacklistage.Texte())),
                    VN_CHAMP(NotificationsTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_NotificationsTest.Texte())),
                    VN_CHAMP(AideEnLigneTest, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AideEnLigneTest.Texte())),
                    VN_CHAMP(Cloud),
                    VN_CHAMP(PersonnalisationBasesExemples),
                    VN_CHAMP(TracesSessionsUtilisateurs, std::make_shared<DeclOption>(OptionsCommunProduits_RS_TracesSessionsUtilisateurs.Texte())),
                    VN_CHAMP(TracesJetonWsFed, std::make_shared<DeclOption>(OptionsCommunProduits_RS_TracesJetonWsFed.Texte())),
                    VN_CHAMP(HubDelegationAuthentification),
                    VN_CHAMP(AideContextuelleDyn),
                    VN_CHAMP(VisioBigBlueButton),
                    VN_CHAMP(ApiCPRO),
                    VN_CHAMP(ToujoursAutoriserSuppressionArchSauvPourVMFormation, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ToujoursAutoriserSuppressionArchSauvPourVMFormation.Texte())),
                    VN_CHAMP(ApiDemandeAutorisationAssitanceTest),
                    VN_CHAMP(DesactiverCacheBase, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DesactiverCacheBase.Texte())),
                    VN_CHAMP(ActiverAffichagePourIframeENT, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ActiverAffichagePourIframeENT.Texte())),
                    VN_CHAMP(AccueilENT, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AccueilENT.Texte())),
                    VN_CHAMP(FluxModelesConfigurationENT),
                    VN_CHAMP(VerifRegistreMenuVarne, std::make_shared<DeclOption>(OptionsCommunProduits_RS_VerifRegistreMenuVarne.Texte())),
                    VN_CHAMP(BackupAutoActif, std::make_shared<DeclOption>(OptionsCommunProduits_RS_BackupAutoActif.Texte())),
                    VN_CHAMP(AccueilENT_ChiffrerAttributPage, std::make_shared<DeclOption>(OptionsCommunProduits_RS_AccueilENT_ChiffrerAttributPage.Texte())),
                    VN_CHAMP(MenuTransfererMail, std::make_shared<DeclOption>(OptionsCommunProduits_RS_MenuTransfererMail.Texte())),
                    VN_CHAMP(UrlExportAutoHebergement, std::make_shared<DeclOption>(OptionsCommunProduits_RS_UrlExportAutoHebergement.Texte())),
                    VN_CHAMP(TestsCharge),
                    VN_CHAMP(SiteWebStatistiquesHeberges),
                    VN_CHAMP(KiosquesRessourcesNumeriques),
                    VN_CHAMP(ServeurCAS),
                    VN_CHAMP(TemporisationCourrierSmtpARetenter, std::make_shared<DeclOption>(OptionsCommunProduits_RS_TemporisationCourrierSmtpARetenter.Texte())),
                    VN_CHAMP(IdentUtilisateurSimuleConsoleHebergement, std::make_shared<DeclOption>(OptionsCommunProduits_RS_IdentUtilisateurSimuleConsoleHebergement.Texte())),
                    VN_CHAMP(UrlPasserelleNavigateur, std::make_shared<DeclOption>(OptionsCommunProduits_RS_UrlPasserelleNavigateur.Texte())),
                    VN_CHAMP(ApiEmargement, std::make_shared<DeclOption>(OptionsCommunProduits_RS_ApiEmargement.Texte())),
                    VN_CHAMP(DelaiGraceMotDePasseExpire, std::make_shared<DeclOption>(OptionsCommunProduits_RS_DelaiGraceMotDePasseExpire.Texte())));

// The declared defaults (constant) and the working record, set to them at start-up and then
// overridden by the set's override file; read directly by any code of the main thread.
extern const TypeOptionsCommunProduits OptionsCommunProduitsParDefaut;
extern TypeOptionsCommunProduits GOptionsCommunProduits;

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits>
{
  VN_CLASSE(TOptionsWrapperCommunProduits, TOptionsWrapperRTTI<TypeOptionsCommunProduits>)
public:
  TOptionsWrapperCommunProduits() { Initialiser(&GOptionsCommunProduits, OptionsCommunProduitsParDefaut); }
};

// Binds a copy of its own, zero-filled until a managed server's values are read into it.
class TOptionsWrapperCommunProduitsAS : public TOptionsWrapperRTTI<TypeOptionsCommunProduits>
{
  VN_CLASSE(TOptionsWrapperCommunProduitsAS, TOptionsWrapperRTTI<TypeOptionsCommunProduits>)
public:
  TOptionsWrapperCommunProduitsAS()
  {
    Initialiser(&FCopie, OptionsCommunProduitsParDefaut);
    MettreRecordAZero();
  }
  const TypeOptionsCommunProduits& Copie() const { return FCopie; }

private:
  TypeOptionsCommunProduits FCopie;
};

// Module start-up: the working record takes the declared defaults; shut-down releases its texts.
void InitialiserOptionsCommunProduits();
void FinaliserOptionsCommunProduits();
