#include "AdminServeur/Machine/ApplicationAdminServeurPourMaJ.h"

#include <algorithm>

#include "AdminServeur/Application/GestionTraitementDiffere.h"
#include "AdminServeur/Machine/I_FabriquesModesMachine.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMaj.h"
#include "AdminServeur/Machine/ImplClientSvcMajNonGraphique.h"
#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"

namespace
{
constexpr int32_t CDelaiMaxEchangeMs = 5000;
constexpr int32_t COptionsFabriqueInvocateurs = 128;
constexpr uint32_t CProtocoleServeurs = 17;
constexpr uint32_t CRolesInterlocuteur = 1024;

void Tracer(const std::string& ALigne) { TTraceSimple::Tracer(NomTraceMisesAJour, ALigne, 1); }

// The connection's events, on the main thread.
class TAbonneInterlocuteurClient : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TAbonneInterlocuteurClient, TObjetInterfacable, IAbonneInterlocuteur)
public:
  explicit TAbonneInterlocuteurClient(TGestionConnexionServeurAdministre* AConnexion) : FConnexion(AConnexion) {}
  void Oublier() { FConnexion = nullptr; }

  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    auto* LPair = dynamic_cast<TInterlocuteur*>(AInterlocuteur.get());
    if (!FConnexion || !LPair || !(LPair->GetRoles() & CRoleServeurPourMaJ))
      return;
    TypeOptionsLancementExecutable LOptions{};
    IPtr<IRefJsonObject> LDescripteur = LPair->GetInfoProtection();
    FConnexion->NotifierConnexion(
      TUtilitaireInfoProtection::LireInfoApp(LDescripteur ? &LDescripteur->GetJsonObject() : nullptr, LOptions));
  }
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override
  {
    if (FConnexion)
      FConnexion->NotifierErreur();
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {}
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}

private:
  TGestionConnexionServeurAdministre* FConnexion;  // weak: cleared before the connection goes
};

// A server's answer, handled outside the connection's own events.
class TTraitementDiffereSignalementVersion : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereSignalementVersion, TTraitementDiffere)
public:
  TTraitementDiffereSignalementVersion(TApplicationAdminServeurPourMaJ* AApplication, const TypeVersion& AVersion,
                                       const IPtr<IClientSvcMajSecondaire>& AClientSvcMaj, TGestionConnexionServeurAdministre* AConnexion)
      : FApplication(AApplication), FVersion(AVersion), FClientSvcMaj(AClientSvcMaj), FConnexion(AConnexion)
  {}
  [[nodiscard]] bool Executer() override
  {
    FApplication->SignalerVersion(FConnexion, FVersion, FClientSvcMaj);
    return true;
  }

private:
  TApplicationAdminServeurPourMaJ* FApplication;  // weak: the queues stop before it goes
  TypeVersion FVersion;
  IPtr<IClientSvcMajSecondaire> FClientSvcMaj;
  TGestionConnexionServeurAdministre* FConnexion;  // weak: owned by the application's list
};
}  // namespace

bool ServeurCompatiblePourMaJ(const IPtr<IInformationApplication>& AAttendu, const IPtr<IInformationApplication>& AServeur)
{
  return AAttendu && AServeur && AServeur->GetIdentifiant() == AAttendu->GetIdentifiant() &&
    AServeur->GetProduit() == AAttendu->GetProduit() && AServeur->GetGenre() == AAttendu->GetGenre() &&
    TypeVersion(AServeur->GetVersion(), 2, true) == TypeVersion(AAttendu->GetVersion(), 2, true);
}

bool EstVersionSpeciale(const TypeVersion& AVersion) { return AVersion.Numeros.size() == 4 && AVersion.Numeros[3] > 127; }

TypeVersion MeilleureVersionApres(const TypeVersion& AMeilleure, const TypeVersion& AVersion, const TypeVersion& AVersionActuelle)
{
  if (AVersion > AMeilleure && (EstVersionSpeciale(AVersionActuelle) || !EstVersionSpeciale(AVersion)))
    return AVersion;
  return AMeilleure;
}

// ---- TGestionConnexionServeurAdministre -----------------------------------------------------

TGestionConnexionServeurAdministre::TGestionConnexionServeurAdministre(
  const TypeServeurAdministreADistance& AServeur, TypeGenreApplicationVarne AApplicationCompatible,
  TApplicationAdminServeurPourMaJ* AApplication, const IPtr<IGestionTraitementDiffere>& ATraitements,
  const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IAttente>& AAttente, const IPtr<IRefJsonObject>& AInfoProtection,
  const IPtr<IClientSvcMajSecondaire>& AClientSvcMaj)
    : FServeurAdministreADistance(AServeur),
      FApplicationAdminServeurPourMaJ(AApplication),
      FGestionTraitementDiffere(ATraitements),
      FInformationApplication(AInformationApplication),
      FApplicationCompatible(AApplicationCompatible),
      FAttente(AAttente),
      FInfoProtection(AInfoProtection),
      FClientSvcMajSecondaire(AClientSvcMaj)
{}

TGestionConnexionServeurAdministre::~TGestionConnexionServeurAdministre()
{
  Desabonner();
  if (FInterlocuteurLocal) {
    FInterlocuteurLocal->SetActif(false);
    FInterlocuteurLocal->Fermer();
  }
  FInterlocuteurLocal = nullptr;
  FConnecteur = nullptr;
}

bool TGestionConnexionServeurAdministre::Demarrer()
{
  try {
    const sockaddr_storage LAdresse = ChoisirAdresseIPv4(ResoudreNom(
      FServeurAdministreADistance.AdresseServeur, std::to_string(FServeurAdministreADistance.PortServeur), 0, AF_UNSPEC, SOCK_STREAM, 0));
    IPtr<IGestionAttenteMaxInterlocuteur> LPatience(Creer<TTimeoutInterlocuteur>(CDelaiMaxEchangeMs));
    IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
      Creer<TFabriqueInvocateursInterlocuteurs>(COptionsFabriqueInvocateurs, FAttente, LPatience));
    TConnecteurServiceCommunication* LConnecteur = Creer<TConnecteurClientSocket>(FAttente, LAdresse, LFabrique, CProtocoleServeurs);
    FConnecteur = IPtr<IConnecteurServiceCommunication>(LConnecteur);
    FInterlocuteurLocal =
      Creer<TInterlocuteurServiceCommunication>(CRolesInterlocuteur, FConnecteur, FInfoProtection, false, nullptr, nullptr);
    FAbonneInterlocuteur = IPtr<IAbonneInterlocuteur>(Creer<TAbonneInterlocuteurClient>(this));
    FInterlocuteurLocal->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(FAbonneInterlocuteur), false);
    FConnecteur->Demarrer();
    return true;
  } catch (...) {
    return false;
  }
}

void TGestionConnexionServeurAdministre::NotifierConnexion(const IPtr<IInformationApplication>& AInfoApp)
{
  // The identity a compatible server bears: the console's, with the genre of the servers followed.
  IPtr<IInformationApplication> LAttendu(
    Creer<TInformationApplication>(FInformationApplication->GetIdentifiant(), FInformationApplication->GetProduit(), FApplicationCompatible,
                                   FInformationApplication->GetVersion(), FInformationApplication->GetPlateforme(),
                                   FInformationApplication->GetPaysDistribution(), seAucune));
  Signaler(ServeurCompatiblePourMaJ(LAttendu, AInfoApp) ? AInfoApp->GetVersion() : TypeVersion());
}

void TGestionConnexionServeurAdministre::NotifierErreur() { Signaler(TypeVersion()); }

void TGestionConnexionServeurAdministre::Signaler(const TypeVersion& AVersion)
{
  if (FSignale)
    return;
  FSignale = true;
  FGestionTraitementDiffere->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereSignalementVersion>(
                                                 FApplicationAdminServeurPourMaJ, AVersion, FClientSvcMajSecondaire, this)),
                                               false);
  Desabonner();
}

void TGestionConnexionServeurAdministre::Desabonner()
{
  if (!FAbonneInterlocuteur)
    return;
  static_cast<TAbonneInterlocuteurClient*>(FAbonneInterlocuteur.get())->Oublier();
  if (FInterlocuteurLocal)
    FInterlocuteurLocal->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(FAbonneInterlocuteur));
  FAbonneInterlocuteur = nullptr;
}

// ---- TApplicationAdminServeurPourMaJ --------------------------------------------------------

TApplicationAdminServeurPourMaJ::TApplicationAdminServeurPourMaJ(const IPtr<IInformationApplication>& AInformationApplication,
                                                                 TypeGenreApplicationVarne AApplicationCompatible)
    : TApplicationVarneVcl(AInformationApplication, nullptr, false),
      FApplicationCompatible(AApplicationCompatible),
      FVersionActuelle(AInformationApplication ? AInformationApplication->GetVersion() : TypeVersion())
{}

TApplicationAdminServeurPourMaJ::~TApplicationAdminServeurPourMaJ()
{
  for (TGestionConnexionServeurAdministre* LConnexion : FListeConnexionServeurAdministre)
    LConnexion->Free();
  FListeConnexionServeurAdministre.clear();
  if (FDelaiMax)
    FDelaiMax->Free();
  if (FTrace)
    FTrace->Free();
}

void TApplicationAdminServeurPourMaJ::Initialiser()
{
  TApplicationVarneVcl::Initialiser();
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>();
  IPtr<IDossierSpecial> LDossiers = GetExtension<IDossierSpecial>();
  IPtr<IAttente> LAttente = GetExtension<IAttente>();

  FParametresPartages = TPersistanceParametresApplicatif::CreateConfig(LInformation, LDossiers, NDS_AppliVersionnee);
  FParametresExe = TPersistanceParametresApplicatif::CreateExe(LInformation, LDossiers);
  IPtr<IListePersistanceParametresApplicatif> LListeParametres = GetExtension<IListePersistanceParametresApplicatif>();
  LListeParametres->Ajouter(FParametresPartages);
  LListeParametres->Ajouter(FParametresExe);

  FTrace = Creer<TTraceSimple>(NomTraceMisesAJour, CheminTraceMisesAJour(LDossiers->GetDossierApplication()), true, 1, true);
  if (TLigneDeCommande::ParametrePresent("traces"))
    FTrace->Activer(1);
  TTraceSimple::FormatterEtTracer(NomTraceMisesAJour, "Lancement de la mise à jour de %s dans le contexte \"%s\"",
                                  {LInformation->LibelleVersion(4, 0), LDossiers->GetDossierApplication()}, 1);

  // No window may open here: the sessions never ask for proxy credentials.
  IPtr<ISessionsClientsHttp> LSessions(Creer<TSessionsClientsHttp>(LInformation, LDossiers, false));
  AjouterExtension(ISessionsClientsHttp::IID, LSessions);

  TypeParamClientSvcMaj LParam;
  LParam.OptionsMaj.Inclure(osmMajAutomatique);
  LParam.HeureMaj = 0;
  LParam.MajDemarrage = true;
  IPtr<IClientBasNiveauSvcMaj> LBasNiveau(
    Creer<TClientBasNiveauSvcMajNonGraphique>(LInformation, LAttente, FParametresPartages, LSessions, LParam, nullptr));
  IPtr<IClientSvcMajSecondaire> LClient(Creer<TClientSvcMajNonGraphiqueSecondaire>(LBasNiveau));
  AjouterExtensions({IClientSvcMaj::IID, IClientSvcMajSecondaire::IID}, LClient);

  IPtr<IGestionTraitementDiffere> LTraitements(Creer<TGestionTraitementDiffere>());
  AjouterExtension(IGestionTraitementDiffere::IID, LTraitements);
  AjouterExtension(
    IListeServeursAdministresADistance::IID,
    IPtr<IListeServeursAdministresADistance>(Creer<TListeServeursAdministresADistance>(FParametresExe, nullptr, std::vector<uint16_t>{})));
}

void TApplicationAdminServeurPourMaJ::CreerFenetres()
{
  TApplicationVarneVcl::CreerFenetres();
  IPtr<IClientSvcMajSecondaire> LClient = GetExtension<IClientSvcMajSecondaire>();
  LClient->Demarrer();
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>();
  IPtr<IRefJsonObject> LInfoProtection(
    Creer<TRefJsonObject>(new TJsonObject(TUtilitaireInfoProtection::ConstruireInfoStd(LInformation)), true));
  IPtr<IGestionTraitementDiffere> LTraitements = GetExtension<IGestionTraitementDiffere>();
  IPtr<IAttente> LAttente = GetExtension<IAttente>();
  for (const TypeServeurAdministreADistance& LServeur : GetExtension<IListeServeursAdministresADistance>()->GetServeurs()) {
    TTraceSimple::FormatterEtTracer(NomTraceMisesAJour, "Demarrage connexion sur %s (port %s)",
                                    {LServeur.AdresseServeur, std::to_string(LServeur.PortServeur)}, 1);
    Tracer("Lancement de la mise à jour.");
    auto* LConnexion = Creer<TGestionConnexionServeurAdministre>(LServeur, FApplicationCompatible, this, LTraitements, LInformation,
                                                                 LAttente, LInfoProtection, LClient);
    // In the list first: a server may answer while its connector starts.
    FListeConnexionServeurAdministre.push_back(LConnexion);
    if (!LConnexion->Demarrer()) {
      FListeConnexionServeurAdministre.pop_back();
      LConnexion->Free();
    }
  }
  if (FListeConnexionServeurAdministre.empty()) {
    Terminer();
    return;
  }
  // Whatever the servers and the update service do, the mode ends by this time.
  FDelaiMax = Creer<TTimer>(nullptr);
  FDelaiMax->SetInterval(static_cast<uint32_t>(DelaiMaxSecondes()) * 1000u);
  FDelaiMax->SetOnTimer(TNotifyEvent(this, &TApplicationAdminServeurPourMaJ::SurDelaiMax));
}

int32_t TApplicationAdminServeurPourMaJ::DelaiMaxSecondes()
{
  xmlNode* LNoeud = nullptr;
  bool LModele = false;
  int32_t LVersion = 0;
  if (!FParametresExe || !FParametresExe->AtteindreNoeud(SectionMiseAJourEnLigneDeCommande, LNoeud, LModele, LVersion) || !LNoeud)
    return CDelaiMaxMiseAJourSecondes;
  return std::clamp(TXMLUtils::ValeurAttributInt(LNoeud, AttributDelaiMaxSecondes, CDelaiMaxMiseAJourSecondes), 1, 24 * 3600);
}

void TApplicationAdminServeurPourMaJ::SurDelaiMax(TObject*)
{
  FDelaiMax->SetEnabled(false);
  TTraceSimple::FormatterEtTracer(NomTraceMisesAJour, ApplicationAdminServeurPourMaJ_RS_DelaiMaxEcoule_DD.Texte(),
                                  {DelaiMaxSecondes(), static_cast<int32_t>(FListeConnexionServeurAdministre.size())}, 1);
  Terminer();
}

void TApplicationAdminServeurPourMaJ::SignalerVersion(TGestionConnexionServeurAdministre* AConnexion, const TypeVersion& AVersion,
                                                      const IPtr<IClientSvcMajSecondaire>& AClientSvcMaj)
{
  Tracer("Réception version " + AVersion.EnChaine("."));
  auto LPosition = std::find(FListeConnexionServeurAdministre.begin(), FListeConnexionServeurAdministre.end(), AConnexion);
  if (LPosition != FListeConnexionServeurAdministre.end()) {
    FListeConnexionServeurAdministre.erase(LPosition);
    AConnexion->Free();
  }
  FMeilleureVersion = MeilleureVersionApres(FMeilleureVersion, AVersion, FVersionActuelle);
  if (!FListeConnexionServeurAdministre.empty())
    return;
  if (FMeilleureVersion <= FVersionActuelle) {
    Terminer();
    return;
  }
  Tracer("Meilleure version " + FMeilleureVersion.EnChaine("."));
  try {
    if (!AClientSvcMaj || !AClientSvcMaj->InstallerVersion(FMeilleureVersion, true, true))
      Terminer();
  } catch (const std::exception& E) {
    Terminer();
    Tracer(std::string("Exception ") + E.what());
  }
}

void TApplicationAdminServeurPourMaJ::ApresBouclePrincipale()
{
  if (FDelaiMax) {
    FDelaiMax->Free();
    FDelaiMax = nullptr;
  }
  if (IPtr<IClientSvcMaj> LClient = GetExtension<IClientSvcMaj>(true))
    LClient->Arreter();
  if (IPtr<IGestionTraitementDiffere> LTraitements = GetExtension<IGestionTraitementDiffere>(true))
    LTraitements->Arreter();
  TApplicationVarneVcl::ApresBouclePrincipale();
}

void TApplicationAdminServeurPourMaJ::Finaliser()
{
  for (TGestionConnexionServeurAdministre* LConnexion : FListeConnexionServeurAdministre)
    LConnexion->Free();
  FListeConnexionServeurAdministre.clear();
  SupprimerExtension(IClientSvcMaj::IID);
  SupprimerExtension(IClientSvcMajSecondaire::IID);
  SupprimerExtension(ISessionsClientsHttp::IID);
  SupprimerExtension(IListeServeursAdministresADistance::IID);
  SupprimerExtension(IGestionTraitementDiffere::IID);
  FParametresPartages = nullptr;
  FParametresExe = nullptr;
  TApplicationVarneVcl::Finaliser();
}

void TApplicationAdminServeurPourMaJ::SurErreurInitialisation(const TClasse*, const std::string& AMessage)
{
  Tracer("Exception " + AMessage);
}

void TApplicationAdminServeurPourMaJ::SurErreurExecution(const TClasse*, const std::string& AMessage) { Tracer("Exception " + AMessage); }

void TApplicationAdminServeurPourMaJ::Terminer()
{
  if (Application)
    Application->Terminate();
}

namespace
{
class TFabriqueApplicationPourMaJ : public TObjetInterfacable, public IFabriqueApplicationPourMaJ
{
  VN_CLASSE(TFabriqueApplicationPourMaJ, TObjetInterfacable, IFabriqueApplicationPourMaJ)
public:
  TApplicationVarne* CreerApplicationPourMaJ(const IPtr<IInformationApplication>& AInformation, TypeGenreApplicationVarne AGenre) override
  {
    return Creer<TApplicationAdminServeurPourMaJ>(AInformation, AGenre);
  }
};
}  // namespace

void DeclarerApplicationAdminServeurPourMaJ()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueApplicationPourMaJ::IID}, IPtr<IInterface>(static_cast<IFabriqueApplicationPourMaJ*>(Creer<TFabriqueApplicationPourMaJ>())));
}

void RetirerApplicationAdminServeurPourMaJ() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueApplicationPourMaJ::IID); }
