#include "AdminServeur/Fenetre/ApplicationAdminServeur.h"

#include "AdminServeur/Application/AfficheurJournalAProposBase.h"
#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Application/GestionTraitementDiffere.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajGraphique.h"
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Application/VerrouillageAdminAS.h"
#include "AdminServeur/Assistance/StrategieMethodeEnvoiCA.h"
#include "AdminServeur/Delegation/FrameDelegationAuthentificationHalvec.h"
#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "AdminServeur/Messagerie/EditeurParametresEmails.h"
#include "AdminServeur/Fenetre/EntiteAdministrableListeServeursADistance.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeurAS.h"
#include "AdminServeur/Fenetre/FicheSaisieConnexionClient.h"
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"
#include "AdminServeur/Fenetre/FrameConfigMajAS.h"
#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"
#include "AdminServeur/Fenetre/FrameAS_AdministrationADistance.h"
#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "AdminServeur/Fenetre/FrameParametresPublicationServeurHalvec.h"
#include "AdminServeur/Machine/SessionsClientsHttpAppGraphique.h"
#include "AdminServeur/Serveurs/AfficheurMessagesEvenementsReseau.h"
#include "AdminServeur/Serveurs/BoitesMessagesReseau.h"
#include "AdminServeur/Serveurs/ExceptionDeconnexionClient.h"
#include "AdminServeur/Serveurs/GestionDonneesAnnexesSession.h"
#include "AdminServeur/Serveurs/I_GestionMessagesEvenementsReseau.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Communication/SignalementServeursLocaux.h"
#include "CommunProduits/Delegation/ParametresDelegationEduConnect.h"
#include "CommunProduits/Delegation/ParametresDelegationOidc.h"
#include "CommunProduits/Delegation/ParametresDelegationSaml.h"
#include "CommunProduits/Delegation/ParametresDelegationWsFed.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"
#include "CommunProduits/Messagerie/ProtectionEnvoi.h"
#include "CommunProduits/Messagerie/ResultatEnvoiMailServeur.h"
#include "CommunProduits/Messagerie/StockageParametresInternet.h"
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"
#include "CommunProduits/Parametres/GestionInstancesApplication.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "CommunProduits/Securite/ChiffreurAESSerialisable.h"
#include "CommunProduits/Serialisation/GestionDonneesAnnexesComposee.h"
#include "Plateforme/Impression/Printer.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Forms.h"

TypeInfosAdministrationADistance LireAdministrationADistance()
{
  TypeInfosAdministrationADistance LInfos;
  std::string LAdresse, LPort;
  // A value that reads as a switch ("-..." or "/...") is no value: the server is not named.
  if (!TLigneDeCommande::ParametrePresent("AdminDistance") || !TLigneDeCommande::ValeurParam("AdresseServeur", LAdresse) ||
      !TLigneDeCommande::ValeurParam("PortServeur", LPort))
    return LInfos;
  const int32_t LNumero = StrToInt(LPort);
  // A number outside the port range would otherwise be cut down to another server's port.
  if (LNumero < 1 || LNumero > 0xFFFF)
    throw EConvertError(ApplicationAdminServeur_RS_PortHorsLimites_S, {LPort});
  LInfos.Active_MonoServeur = true;
  LInfos.AdresseServeur = LAdresse;
  LInfos.PortServeur = static_cast<uint16_t>(LNumero);
  return LInfos;
}

std::string NomTubeSignalementConsole(const IPtr<IInformationApplication>& AInformation)
{
  return NomTubeSignalementServeurs(CodeProduit(AInformation->GetProduit()), TexteEnvironnement(AInformation->GetEnvironnement()),
                                    CodePays(AInformation->GetPaysDistribution()), AInformation->GetVersion());
}

TApplicationAdminServeur::TApplicationAdminServeur(const IPtr<IInformationApplication>& AInformation,
                                                   const IPtr<IContexteExecution>& AContexte, std::vector<uint16_t> APortsInterdits)
    : TApplicationCommuneGraphique(AInformation, AContexte, false), FPortInterdits(std::move(APortsInterdits))
{}

TApplicationAdminServeur::~TApplicationAdminServeur()
{
  if (FFormePrincipale)
    FFormePrincipale->Free();
}

void TApplicationAdminServeur::PersonnaliserInstanciateurServeurs(TypePersonnalisationInstanciateurServeurs& APersonnalisation,
                                                                  const IPtr<ISessionsClientsHttp>&, const IPtr<IAttente>&, bool)
{
  APersonnalisation = TypePersonnalisationInstanciateurServeurs();
}

std::string TApplicationAdminServeur::NomTubeSignalement() { return NomTubeSignalementConsole(GetExtension<IInformationApplication>()); }

IPtr<IClientSvcMajSecondaire> TApplicationAdminServeur::CreerClientSvcMaj(const IPtr<IPersistanceParametresApplicatif>& AParametresPartages)
{
  // The console follows the versions of the servers it administers: the interactive secondary
  // client over the low-level client of a process with windows.
  IPtr<IClientBasNiveauSvcMaj> LBasNiveau(
    Creer<TClientBasNiveauSvcMajGraphique>(GetExtension<IInformationApplication>(), GetExtension<IAttente>(), AParametresPartages,
                                           GetExtension<ISessionsClientsHttp>(true), TypeParamClientSvcMaj{}));
  return IPtr<IClientSvcMajSecondaire>(Creer<TClientSvcMajGraphiqueSecondaire>(LBasNiveau));
}

void TApplicationAdminServeur::Initialiser()
{
  TApplicationCommuneGraphique::Initialiser();

  IPtr<IAttente> LAttente = GetExtension<IAttente>();
  IPtr<IDossierSpecial> LDossiers = GetExtension<IDossierSpecial>();
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>();
  IPtr<IListePersistanceParametresApplicatif> LListeParametres = GetExtension<IListePersistanceParametresApplicatif>();

  // The printers are the system spooler's; nothing asks it anything before a print.
  Printer().DefinirService(CreerServiceImpressionCups());

  // The console's support requests always go through the maker's assistance web service.
  DefinirCalculateurStrategie(IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA>(
    Creer<TCalculateurStrategieApplicativeMethodeEnvoiCAStatique>(SME_ForcerEnvoiHttp)));

  FParametresExe = TPersistanceParametresApplicatif::CreateExe(LInformation, LDossiers);
  if (IPtr<IGestionSkin> LSkin = GetExtension<IGestionSkin>(true))
    LSkin->SetAnimationJauge(at3CarresAdmin);
  LListeParametres->Ajouter(IPtr<IPersistanceParametresApplicatif>(FParametresExe));
  FParametresPartages = TPersistanceParametresApplicatif::CreateConfig(LInformation, LDossiers, NDS_AppliVersionnee);
  LListeParametres->Ajouter(IPtr<IPersistanceParametresApplicatif>(FParametresPartages));

  IPtr<IGestionTraitementDiffere> LTraitements(Creer<TGestionTraitementDiffere>());
  AjouterExtension(IGestionTraitementDiffere::IID, LTraitements);

  IPtr<ISessionsClientsHttp> LSessions = InscrireSessionsEtMessagerie();

  IPtr<IListeServeursAdministresADistance> LListeADistance(
    Creer<TListeServeursAdministresADistance>(IPtr<IPersistanceParametresApplicatif>(FParametresExe), LTraitements, FPortInterdits));
  AjouterExtension(IListeServeursAdministresADistance::IID, LListeADistance);
  // The server-bar entity of the list and its banner, for the product's console class.
  AjouterExtension(IFabriqueEntiteListeServeursADistance::IID,
                   IPtr<IFabriqueEntiteListeServeursADistance>(Creer<TFabriqueEntiteListeServeursADistance>()));

  FAdministrationADistance = LireAdministrationADistance();
  FADistance = FAdministrationADistance.Active_MonoServeur || LListeADistance->EstActive();

  IPtr<IMonsieurFiche> LMonsieurFiche(Creer<TMonsieurFiche>());
  AjouterExtension(IMonsieurFiche::IID, LMonsieurFiche);
  // The journal button of the database information dialog.
  AjouterExtension(IAfficheurJournalAProposBase::IID, CreerAfficheurJournalAProposBase());

  IPtr<IClientSvcMajSecondaire> LClientMaj;
  if (FADistance) {
    LClientMaj = CreerClientSvcMaj(IPtr<IPersistanceParametresApplicatif>(FParametresPartages));
    if (LClientMaj)
      AjouterExtensions({IClientSvcMaj::IID, IClientSvcMajSecondaire::IID}, LClientMaj);
  }

  FPersonnalisationAffichage.Init();
  FPersonnalisationInstanciationServeursAdministres = TypePersonnalisationInstanciationServeursAdministres();
  PersonnaliserAffichage(LSessions, LAttente, LListeADistance->EstActive(), FPersonnalisationAffichage,
                         FPersonnalisationInstanciationServeursAdministres);

  if (IPtr<IGestionSkin> LSkin = GetExtension<IGestionSkin>(true))
    LSkin->SetJeuxCouleursParNumero(0, FPersonnalisationAffichage.JeuxCouleursAffichage);

  InscrirePagesServeurAdministre();

  IPtr<IGestionServeursAdministres> LServeurs = InscrireServeursAdministres(LListeADistance, LTraitements);

  // One console per mode in a session: a single server named on the command line keeps "LOCAL".
  AjouterExtension(IGestionInstancesApplication::IID,
                   IPtr<IGestionInstancesApplication>(
                     Creer<TGestionInstancesApplication>(LInformation, false, 4, LListeADistance->EstActive() ? "DISTANT" : "LOCAL")));

  AjouterExtension(IVerrouillageAdministrationAuthentification::IID,
                   IPtr<IVerrouillageAdministrationAuthentification>(
                     Creer<TVerrouillageAdminAS>(LServeurs, IPtr<IPersistanceParametresApplicatif>(FParametresExe), nullptr)));

  // Every exception that reaches the loop is shown, and may be reported, from now on.
  AjouterExtension(IGestionRapportErreur::IID,
                   IPtr<IGestionRapportErreur>(Creer<TGestionRapportErreurAppGraphique>(LInformation, nullptr, nullptr, LSessions,
                                                                                        TypeClassesExceptions{}, TypeClassesExceptions{})));

  DeclarerClassesEchangees();
}

IPtr<ISessionsClientsHttp> TApplicationAdminServeur::InscrireSessionsEtMessagerie()
{
  IPtr<IAttente> LAttente = GetExtension<IAttente>();
  IPtr<IDossierSpecial> LDossiers = GetExtension<IDossierSpecial>();
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>();
  IPtr<IListePersistanceParametresApplicatif> LListeParametres = GetExtension<IListePersistanceParametresApplicatif>();
  // The console's HTTP client sessions, with their configuration dialog and proxy login screen;
  // the e-mail settings editor comes with the workstation's mail form.
  IPtr<ISessionsClientsHttp> LSessions = GetExtension<ISessionsClientsHttp>(true);
  if (!LSessions) {
    IPtr<TSessionsClientsHttpAppGraphique> LGraphiques(Creer<TSessionsClientsHttpAppGraphique>(LInformation, LDossiers));
    AjouterExtension(ISessionsClientsHttp::IID, IPtr<ISessionsClientsHttp>(LGraphiques));
    AjouterExtension(IConfigClientsHttp::IID, IPtr<IConfigClientsHttp>(LGraphiques));
    AjouterExtension(ISessionsClientsHttpAppGraphique::IID, IPtr<ISessionsClientsHttpAppGraphique>(LGraphiques));
    LSessions = IPtr<ISessionsClientsHttp>(LGraphiques);
  }
  // This machine's mail settings, in the shared settings file; mails always leave from here. They
  // are edited in the workstation's mail dialog, without a connected user or a server's services.
  IPtr<IStockageParametresInternet> LStockageMessagerie(
    Creer<TStockageParametresInternet>(GenreStockageFichierParametres, OptionStockageEnvoiDepuisLePoste, LInformation, LDossiers, LSessions,
                                       LAttente, LListeParametres, nullptr));
  LStockageMessagerie->SetEditeurParametresEMails(
    IPtr<IEditeurParametresEMails>(Creer<TAncienEditeurParametresEmails>(LSessions, LInformation, nullptr, LAttente, true, nullptr)));
  AjouterExtension(IStockageParametresInternet::IID, LStockageMessagerie);

  return LSessions;
}

void TApplicationAdminServeur::InscrirePagesServeurAdministre()
{
  // The page engine that the managed servers build their tabs with; the page units give it their
  // makers.
  IPtr<TConstructeurPagesServeurAdministre> LConstructeurPages(Creer<TConstructeurPagesServeurAdministre>());
  LConstructeurPages->DefinirCreateur(psaUtilisateursConnectes, CreerInstanciateurUtilisateursConnectes);
  LConstructeurPages->DefinirCreateur(psaParametresPublication, CreerInstanciateurParametresPublication);
  LConstructeurPages->DefinirCreateur(psaParametresSecurite, CreerInstanciateurParametresSecurite);
  LConstructeurPages->DefinirCreateur(psaAdministrationADistance, CreerInstanciateurAdministrationADistance);
  LConstructeurPages->DefinirCreateur(psaDelegationAuthentification, CreerInstanciateurDelegationAuthentification);
  LConstructeurPages->DefinirCreateur(psaJournalDesEvenements, CreerInstanciateurJournalDesEvenements);
  LConstructeurPages->DefinirCreateur(psaConfigurationEnvoiEmail, CreerInstanciateurConfigurationEnvoiEmail);
  LConstructeurPages->DefinirCreateur(psaSauvegardeEtArchivage, CreerInstanciateurSauvegardeEtArchivage);
  LConstructeurPages->DefinirCreateur(psaConfigurationMiseAJour, CreerInstanciateurConfigMaj);
  InscrireConstructeurPagesServeurAdministre(LConstructeurPages);
  // The main window's link on the page of an unreachable server opens the connection entry.
  InscrireSaisieConnexionClient();
  // The product servers list their delegations through the providers' maker.
  InscrireFabriqueInstanciateursDelegation();
}

IPtr<IGestionServeursAdministres>
TApplicationAdminServeur::InscrireServeursAdministres(const IPtr<IListeServeursAdministresADistance>& AListeADistance,
                                                      const IPtr<IGestionTraitementDiffere>& ATraitements)
{
  TypeParametresGestionServeursAdministres LParametres;
  LParametres.Instanciateur = FPersonnalisationInstanciationServeursAdministres.Instanciateur;
  LParametres.BaseTubesSignalement = NomTubeSignalement();
  LParametres.NombreMaximumServeurs = FPersonnalisationInstanciationServeursAdministres.NombreMaximumServeurs;
  LParametres.TitreMenuAjoutServeur = FPersonnalisationAffichage.TitreMenuAjoutServeur;
  LParametres.MessageConfirmationAjoutServeur = FPersonnalisationAffichage.MessageConfirmationAjoutServeur;
  LParametres.MessageConfirmationSuppressionServeurSansSWin = FPersonnalisationAffichage.MessageConfirmationSuppressionServeurSansSWin;
  LParametres.MessageConfirmationSuppressionServeurAvecSWin = FPersonnalisationAffichage.MessageConfirmationSuppressionServeurAvecSWin;
  LParametres.AdministrationADistance = FAdministrationADistance;
  LParametres.ListeServeursADistance = AListeADistance;
  LParametres.TraitementsDifferes = ATraitements;
  LParametres.InformationApplication = GetExtension<IInformationApplication>();
  LParametres.Attente = GetExtension<IAttente>();
  LParametres.DossierSpecial = GetExtension<IDossierSpecial>();
  IPtr<IGestionServeursAdministres> LServeurs(Creer<TGestionServeursAdministres>(std::move(LParametres)));
  AjouterExtension(IGestionServeursAdministres::IID, LServeurs);

  return LServeurs;
}

void TApplicationAdminServeur::DeclarerClassesEchangees()
{
  // In this order.
  DeclarerClasse<TGestionDonneesAnnexesComposee>();
  DeclarerClasse<TGestionDonneesAnnexesPreferencesLinguistiques>();
  DeclarerClasse<TGestionDonneesAnnexesSession>();
  DeclarerClasse<TResultatEnvoiMailServeur>();
  DeclarerClasse<TResultatEnvoiCourrier>();
  DeclarerClasse<EExceptionDeconnexionClient>();
  DeclarerClasse<TParametresDelegationWsFed>();
  DeclarerClasse<TParametresDelegationSaml>();
  DeclarerClasse<TParametresDelegationEduConnect>();
  DeclarerClasse<TParametresDelegationCas>();
  DeclarerClasse<TParametresDelegationOidc>();
  DeclarerClasse<TDelegationCASAS>();
  DeclarerClasse<TDelegationEduConnectAS>();
  DeclarerClasse<TDelegationWsFedAS>();
  DeclarerClasse<TDelegationSamlAS>();
  DeclarerClasse<TDelegationOidcAS>();
  DeclarerClasse<TChiffreurAESSerialisable>();
}

void TApplicationAdminServeur::CreerFenetres()
{
  TApplicationCommuneGraphique::CreerFenetres();
  IPtr<IAttente> LAttente = GetExtension<IAttente>();
  IPtr<IGestionInstancesApplication> LInstances = GetExtension<IGestionInstancesApplication>();
  IPtr<IGestionServeursAdministres> LServeurs = GetExtension<IGestionServeursAdministres>();
  IPtr<IGestionSkin> LSkin = GetExtension<IGestionSkin>(true);
  IPtr<IGestionTraitementDiffere> LTraitements = GetExtension<IGestionTraitementDiffere>();
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>();
  IPtr<IListeServeursAdministresADistance> LListeADistance = GetExtension<IListeServeursAdministresADistance>();
  IPtr<IMonsieurFiche> LMonsieurFiche = GetExtension<IMonsieurFiche>();
  IPtr<ISessionsClientsHttp> LSessions = GetExtension<ISessionsClientsHttp>(true);
  IPtr<IVerrouillageAdministrationAuthentification> LVerrouillage = GetExtension<IVerrouillageAdministrationAuthentification>();

  // In remote administration the update client connects before the main window exists.
  if (IPtr<IClientSvcMaj> LClientMaj = GetExtension<IClientSvcMaj>(true))
    LClientMaj->Demarrer();

  std::string LRefus;
  if (!LInstances->VerifierLancement(1, LRefus, true)) {
    // The running console comes forward on its own; this one ends without a window.
    Application->SetShowMainForm(false);
    Application->Terminate();
    return;
  }

  Application->SetTitle(LInformation->GetNomAffichage());

  FFormePrincipale = Creer<TFormePrincipaleAdminServeur>(Application);
  Application->SetMainForm(FFormePrincipale);
  FFormePrincipale->InitialiserServices(LSessions, LAttente, LTraitements, LListeADistance, LVerrouillage, LServeurs, LSkin, LInformation,
                                        LMonsieurFiche);

  AjouterExtension(IGestionMessagesEvenementsReseau::IID,
                   IPtr<IGestionMessagesEvenementsReseau>(
                     Creer<TAfficheurMessagesEvenementsReseau>(false, nullptr, IPtr<IInterface>(LTraitements), nullptr, LSessions, LAttente,
                                                               nullptr, IPtr<IBoitesMessagesReseau>(Creer<TBoitesMessagesReseau>()))));

  TypePersonnalisationInstanciateurServeurs LInstanciateurServeurs;
  PersonnaliserInstanciateurServeurs(LInstanciateurServeurs, LSessions, LAttente, LListeADistance->EstActive());
  LServeurs->Initialiser(LInstanciateurServeurs.EntiteInstanciateurServeurs);

  FFormePrincipale->InitialiserPersonnalisation(FADistance, FPersonnalisationAffichage,
                                                FPersonnalisationInstanciationServeursAdministres.InstanciateurFrameBandeau,
                                                LInstanciateurServeurs.InstanciateurFrameBandeau);

  // The sending method of the mail settings store: SMTP on its own thread, waited for through the
  // wait service, each batch checked case by case.
  if (IPtr<IStockageParametresInternet> LStockage = GetExtension<IStockageParametresInternet>(true)) {
    IPtr<IGestionnaireMethodeEnvoiEMail> LGestionnaire(
      Creer<TGestionnaireMethodeEnvoiEMail>(IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()),
                                            IPtr<IInstanciateurProtectionEnvoi>(Creer<TInstanciateurProtectionEnvoiCasParCas>())));
    LGestionnaire->AjouterConstructeur(IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurMethodeSmtpAsync>(LAttente)));
    LStockage->SetGestionnaireMethodeEnvoiEMail(LGestionnaire);
  }
}

void TApplicationAdminServeur::ApresBouclePrincipale()
{
  // The sending method leaves the store before the windows it may report to.
  if (IPtr<IStockageParametresInternet> LStockage = GetExtension<IStockageParametresInternet>(true))
    LStockage->SetGestionnaireMethodeEnvoiEMail(nullptr);
  if (FFormePrincipale) {
    Application->SetMainForm(nullptr);
    FFormePrincipale->Free();
    FFormePrincipale = nullptr;
  }
  if (IPtr<IGestionServeursAdministres> LServeurs = GetExtension<IGestionServeursAdministres>(true))
    LServeurs->Finaliser();
  FPersonnalisationAffichage = TypePersonnalisationAffichage();
  FPersonnalisationInstanciationServeursAdministres = TypePersonnalisationInstanciationServeursAdministres();
  if (IPtr<IGestionTraitementDiffere> LTraitements = GetExtension<IGestionTraitementDiffere>(true))
    LTraitements->Arreter();
  SupprimerExtension(IGestionMessagesEvenementsReseau::IID);
  if (IPtr<IClientSvcMaj> LClientMaj = GetExtension<IClientSvcMaj>(true))
    LClientMaj->Arreter();
  TApplicationCommuneGraphique::ApresBouclePrincipale();
}

void TApplicationAdminServeur::Finaliser()
{
  SupprimerExtension(IGestionRapportErreur::IID);
  SupprimerExtension(IVerrouillageAdministrationAuthentification::IID);
  SupprimerExtension(IGestionInstancesApplication::IID);
  SupprimerExtension(IGestionServeursAdministres::IID);
  DesinscrireFabriqueInstanciateursDelegation();
  DesinscrireConstructeurPagesServeurAdministre();
  DesinscrireSaisieConnexionClient();
  // Both names of the update client go now: left under its second name, it would outlive the
  // sessions, the wait and the settings it holds.
  SupprimerExtension(IClientSvcMaj::IID);
  SupprimerExtension(IClientSvcMajSecondaire::IID);
  SupprimerExtension(IAfficheurJournalAProposBase::IID);
  SupprimerExtension(IMonsieurFiche::IID);
  SupprimerExtension(IFabriqueEntiteListeServeursADistance::IID);
  SupprimerExtension(IListeServeursAdministresADistance::IID);
  SupprimerExtension(IStockageParametresInternet::IID);
  SupprimerExtension(ISessionsClientsHttpAppGraphique::IID);
  SupprimerExtension(IConfigClientsHttp::IID);
  SupprimerExtension(ISessionsClientsHttp::IID);
  SupprimerExtension(IGestionTraitementDiffere::IID);
  FParametresPartages = nullptr;
  FParametresExe = nullptr;
  DefinirCalculateurStrategie(nullptr);
  TApplicationCommuneGraphique::Finaliser();
}
