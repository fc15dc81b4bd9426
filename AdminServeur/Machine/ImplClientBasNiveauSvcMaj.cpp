#include "AdminServeur/Machine/ImplClientBasNiveauSvcMaj.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajEssais.h"

#include <unistd.h>

#include <filesystem>

#include "AdminServeur/Application/LancementADistance.h"
#include "AdminServeur/Machine/ServiceNTVarne.h"
#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{

std::function<IPtr<IServiceCommunication>()> GServiceCommunicationEssai;

const char* const CCodesProduit[] = {"",          "halvec",    "klt",        "brevane",        "qx",         "produit5",  "produit6",
                                     "produit7",  "outils",    "consoleqx",  "consolebrevane", "brevanejnv", "produit12", "produit13",
                                     "produit14", "produit15", "consoleklt", "consoleedition"};
const char* const CCodesPlateforme[] = {"", "_win64", "_osx64"};
const char* const CCodesGenre[] = {
  "monoposte", "client",          "serveur",         "relais", "net", "controleur",  "serviceweb", "adminserveur", "adminrelais",
  "adminnet",  "admincontroleur", "adminserviceweb", "veldra", "",    "surveillant", "admindata",  "data"};

template <size_t N>
std::string CodeDe(const char* const (&ATable)[N], size_t AIndice)
{
  return AIndice < N ? ATable[AIndice] : std::string();
}

// A folder where a file named by a new GUID can be made and removed.
bool DossierInscriptible(const std::string& ADossier)
{
  const std::string LFichier = ADossier + "/" + TGUID::Nouveau().Texte();
  FILE* LFlux = std::fopen(LFichier.c_str(), "wx");
  if (!LFlux)
    return false;
  std::fclose(LFlux);
  return std::remove(LFichier.c_str()) == 0;
}

}  // namespace

void DefinirServiceCommunicationClientSvcMaj(std::function<IPtr<IServiceCommunication>()> AFabrique)
{
  GServiceCommunicationEssai = std::move(AFabrique);
}

std::string CodeProduitSvcMaj(TypeProduitVarneth AProduit) { return CodeDe(CCodesProduit, AProduit); }
std::string CodePlateformeSvcMaj(TypePlateforme APlateforme)
{
  // This program's own platform is named as the machine's service knows it.
  return APlateforme == PlateformeExecutableCourant() ? CodePlateformeExecutableSvcMaj() : CodeDe(CCodesPlateforme, APlateforme);
}
std::string CodeGenreSvcMaj(TypeGenreApplicationVarne AGenre) { return CodeDe(CCodesGenre, AGenre); }

std::string CodePlateformeExecutableSvcMaj()
{
  TClefRegistre LClef;
  std::string LCode;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, false, LClef) == ERROR_SUCCESS &&
      LClef.LireChaine("Plateforme", LCode) == ERROR_SUCCESS && !LCode.empty())
    return LCode;
  return "_linux64";
}

// ---- Companions ----------------------------------------------------------------------------

class TClientBasNiveauSvcMaj::TAbonneSvcMaj : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TClientBasNiveauSvcMaj::TAbonneSvcMaj, TObjetInterfacable, IAbonneInterlocuteur)
public:
  explicit TAbonneSvcMaj(TClientBasNiveauSvcMaj* AClient) : TObjetInterfacable(true), Client(AClient) {}
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    if (Client)
      Client->SurConnexion(AInterlocuteur);
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override
  {
    if (Client)
      Client->SurDeconnexion();
  }
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}
  TClientBasNiveauSvcMaj* Client;  // weak: cleared by Arreter
};

// Ends the connection wait: told to end, a disconnection or an error of the interlocutor, the
// client connected, or the deadline passed; once ended it stays so.
class TClientBasNiveauSvcMaj::TConditionAttenteSvcMajPretAServir : public TObjetInterfacable,
                                                                   public IConditionFinDAttente,
                                                                   public IAbonneInterlocuteur
{
  VN_CLASSE(TClientBasNiveauSvcMaj::TConditionAttenteSvcMajPretAServir, TObjetInterfacable, IConditionFinDAttente, IAbonneInterlocuteur)
public:
  TConditionAttenteSvcMajPretAServir(TClientBasNiveauSvcMaj* AClient, int64_t AEcheance)
      : TObjetInterfacable(true), FClient(AClient), FEcheance(AEcheance)
  {}
  bool EstFinie(bool AArretApplication, bool) override
  {
    if (AArretApplication || FClient->FConnecte || TickHorloge() >= FEcheance)
      FFinie = true;
    return FFinie;
  }
  void SurConnexion(const IPtr<IInterlocuteur>&) override {}
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override { FFinie = true; }
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override { FFinie = true; }
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override { FFinie = true; }

private:
  TClientBasNiveauSvcMaj* FClient;
  int64_t FEcheance;
  bool FFinie = false;
};

class TClientBasNiveauSvcMaj::TNotifClientSvcMaj : public TServiceInvocable, public INotifClientSvcMaj
{
  VN_CLASSE(TClientBasNiveauSvcMaj::TNotifClientSvcMaj, TServiceInvocable, INotifClientSvcMaj)
public:
  TNotifClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj* AClient) : TServiceInvocable(AListe), Client(AClient)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotifClientSvcMaj>(AutorisationsSpecialesClientSvcMaj),
                                                        OptionsProxiesClientSvcMaj, true, nullptr));
  }
  void PretAServir() override
  {
    if (Client)
      Client->FConnecte = true;
  }
  void NouvelleVersionDisponible(const TypeVersionV1& AVersion) override
  {
    if (Client)
      Client->SurNouvelleVersionDisponible(TypeVersion::DepuisOctets(AVersion));
  }
  void ProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) override
  {
    if (Client)
      Client->SurProgressionTelechargement(ATelecharge, ATailleTotale);
  }
  TClientBasNiveauSvcMaj* Client;  // weak
};

class TClientBasNiveauSvcMaj::TServiceClientSvcMaj : public TServiceInvocable, public IServiceClientSvcMaj
{
  VN_CLASSE(TClientBasNiveauSvcMaj::TServiceClientSvcMaj, TServiceInvocable, IServiceClientSvcMaj)
public:
  TServiceClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj* AClient)
      : TServiceInvocable(AListe), Client(AClient)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceClientSvcMaj>(AutorisationsSpecialesClientSvcMaj),
                                                        OptionsProxiesClientSvcMaj, false, nullptr));
  }
  TypeInfoMajSvcMaj GetInfoMaj() override
  {
    if (!Client)
      return {};
    (void)Client->RafraichirOptionsEffectives();
    return Client->FInfoMaj;
  }
  bool ArretPossiblePourMaj(std::string& ARaisonRefus) override
  {
    if (!Client)
      return false;
    bool LPossible = Client->ArretPossible(true, ARaisonRefus);
    if (!LPossible && Client->FNotificateur)
      Client->FNotificateur->AnnulerMaj();
    return LPossible;
  }
  void ArretPourMaj(bool& ARelancer) override
  {
    if (Client)
      Client->ArretPourMaj(ARelancer);
  }
  TClientBasNiveauSvcMaj* Client;  // weak
};

class TClientBasNiveauSvcMaj::TServiceReconnexionServeurSvcMaj : public TServiceVarneNonReentrant
{
  VN_CLASSE(TClientBasNiveauSvcMaj::TServiceReconnexionServeurSvcMaj, TServiceVarneNonReentrant)
public:
  TServiceReconnexionServeurSvcMaj(TInterlocuteurServiceCommunication* AInterlocuteur, IConnecteurServiceCommunication* AConnecteur)
      : TServiceVarneNonReentrant(true),
        Interlocuteur(AInterlocuteur),
        Connecteur(AConnecteur),
        FProchaineTentative(TickHorloge() + DelaiReconnexionSvcMajMs)
  {}
  bool Executer() override
  {
    if (TickHorloge() < FProchaineTentative)
      return true;
    FProchaineTentative = TickHorloge() + DelaiReconnexionSvcMajMs;
    if (Interlocuteur && Connecteur && Interlocuteur->GetActif()) {
      try {
        Connecteur->Demarrer();
      } catch (const Exception&) {
        // The application is stopping: nothing to reconnect for.
      }
    }
    return true;
  }
  TInterlocuteurServiceCommunication* Interlocuteur;  // weak: cleared by Arreter
  IConnecteurServiceCommunication* Connecteur;  // weak

private:
  int64_t FProchaineTentative;
};

class TClientBasNiveauSvcMaj::TAbonneChangementConfigHttpClientSvcMaj : public TObjetInterfacable, public IAbonneChangementConfigClientsHttp
{
  VN_CLASSE(TClientBasNiveauSvcMaj::TAbonneChangementConfigHttpClientSvcMaj, TObjetInterfacable, IAbonneChangementConfigClientsHttp)
public:
  explicit TAbonneChangementConfigHttpClientSvcMaj(TClientBasNiveauSvcMaj* AClient) : TObjetInterfacable(true), Client(AClient) {}
  void SurChangementConfig() override
  {
    if (Client)
      Client->SurChangementConfigHttp();
  }
  TClientBasNiveauSvcMaj* Client;  // weak
};

// ---- The client ------------------------------------------------------------------------------

TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IAttente>& AAttente,
                                               const IPtr<IPersistanceParametresApplicatif>& APersistance,
                                               const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp,
                                               const TypeParamClientSvcMaj& AParamDefaut,
                                               const IPtr<IGestionAttenteMaxInterlocuteur>& AGestionAttente,
                                               const IPtr<IParametresServicesNT>& AParametresServiceNT)
    : TObjetInterfacable(true),
      FInformationApplication(AInformationApplication),
      FAttente(AAttente),
      FPersistance(APersistance),
      FSessionsClientsHttp(ASessionsClientsHttp),
      FParametresServiceNT(AParametresServiceNT)
{
  ChargerParametres(AParamDefaut);
  FIdProcessus = static_cast<uint32_t>(getpid());
  FModeMaj = TLigneDeCommande::ParametrePresent("maj");
  RemplirIdentite();
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
    Creer<TFabriqueInvocateursInterlocuteurs>(OptionsInvocateursSvcMaj, AAttente, AGestionAttente));
  IPtr<TConnecteurServiceCommunication> LConnecteur;
  if (GServiceCommunicationEssai) {
    LConnecteur = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurServiceCommunication>(LFabrique, ProtocoleSvcMaj));
    LConnecteur->AttacherServiceCommunication(GServiceCommunicationEssai());
  } else {
    LConnecteur = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurClientTubeNomme>(
      AAttente, NomTubeServiceMiseAJour, LFabrique, ProtocoleSvcMaj, AccesTubeClient, ModeTubeClientMessages));
  }
  FConnecteur = IPtr<IConnecteurServiceCommunication>(LConnecteur);
  FInterlocuteur = IPtr<TInterlocuteurServiceCommunication>(
    Creer<TInterlocuteurServiceCommunication>(0u, FConnecteur, nullptr, false, nullptr, TypeClasseFormatSerialisation{}));
  FAbonneInterlocuteur = IPtr<IAbonneInterlocuteur>(Creer<TAbonneSvcMaj>(this));
  FInterlocuteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(FAbonneInterlocuteur), false);
  FNotifClient = IPtr<IInterface>(static_cast<INotifClientSvcMaj*>(Creer<TNotifClientSvcMaj>(FInterlocuteur->GetListeProxies(), this)));
  FServiceClient =
    IPtr<IInterface>(static_cast<IServiceClientSvcMaj*>(Creer<TServiceClientSvcMaj>(FInterlocuteur->GetListeProxies(), this)));
  if (IPtr<IConfigClientsHttp> LConfig = Interroger<IConfigClientsHttp>(IPtr<IInterface>(ASessionsClientsHttp))) {
    FAbonneConfigHttp = IPtr<IAbonneChangementConfigClientsHttp>(Creer<TAbonneChangementConfigHttpClientSvcMaj>(this));
    LConfig->Abonner(FAbonneConfigHttp);
  }
  FAbonnes = FGestionAbonnes.GetInvocateur<IAbonneClientSvcMaj>();
  FNotificateur = std::make_unique<TNotificateurMajProgrammee>(FAbonnes->Invocateur<IAbonneClientSvcMaj>());
}

TClientBasNiveauSvcMaj::~TClientBasNiveauSvcMaj() = default;

void TClientBasNiveauSvcMaj::BeforeDestruction()
{
  Arreter();
  TObjetInterfacable::BeforeDestruction();
}

void TClientBasNiveauSvcMaj::Garder() const
{
  if (!FConnecte || !FServiceSvcMaj)
    throw EAbort(ClientBasNiveauSvcMaj_RS_NonConnecte.Texte());
}

void TClientBasNiveauSvcMaj::GarderMajeur() const
{
  Garder();
  if (!FServiceSvcMajMajeure)
    throw EAbort(ClientBasNiveauSvcMaj_RS_ServiceObsolete.Texte());
}

// ---- Settings ----------------------------------------------------------------------------------

void TClientBasNiveauSvcMaj::ChargerParametres(const TypeParamClientSvcMaj& AParamDefaut)
{
  FParam = AParamDefaut;
  if (FPersistance && FParam.DeserialiserDepuisXml(FPersistance->GetNodeRoot()))
    return;
  // A copy started from a remote disk that its users cannot write to cannot be updated there.
  if (TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() &&
      !DossierInscriptible(std::filesystem::path(TSingletonLancementADistance::ExeOriginalDistant()).parent_path().string())) {
    FParam.OptionsMaj.Exclure(osmMajAutomatique);
    FParam.MajDemarrage = false;
  }
  SauverParametres();
}

void TClientBasNiveauSvcMaj::SauverParametres()
{
  if (!FPersistance)
    return;
  FParam.SerialiserDansXml(FPersistance->GetNodeRoot());
  (void)FPersistance->EcrireFichier();
}

bool TClientBasNiveauSvcMaj::RafraichirOptionsEffectives()
{
  const bool LAuto = FParam.OptionsMaj.Contient(osmMajAutomatique);
  const TypeOptionsSvcMaj LOptions = LAuto ? FParam.OptionsMaj : TypeOptionsSvcMaj{};
  const int32_t LHeure = LAuto ? FParam.HeureMaj : 0;
  const bool LChange = !(LOptions == FInfoMaj.OptionsMaj) || LHeure != FInfoMaj.HeureMaj;
  FInfoMaj.OptionsMaj = LOptions;
  FInfoMaj.HeureMaj = LHeure;
  return LChange;
}

void TClientBasNiveauSvcMaj::SetParam(const TypeParamClientSvcMaj& AParam)
{
  FParam = AParam;
  SauverParametres();
  if (!RafraichirOptionsEffectives())
    return;
  if (FConnecte && FServiceSvcMaj)
    FServiceSvcMaj->ChangerOptionsMaj(FIdProcessus, FInfoMaj.OptionsMaj, FInfoMaj.HeureMaj);
  Planifier();
}

void TClientBasNiveauSvcMaj::RemplirIdentite()
{
  FInfoMaj.IdProcessus = FIdProcessus;
  const IPtr<IInformationApplication>& I = FInformationApplication;
  const std::string LProduit = I ? CodeProduitSvcMaj(I->GetProduit()) : std::string();
  if (I) {
    FInfoMaj.NomProduit = LProduit + CodePlateformeSvcMaj(I->GetPlateforme());
    FInfoMaj.NomComposant = CodeGenreSvcMaj(I->GetGenre());
    FInfoMaj.PaysDistrib = CodePays(I->GetPaysDistribution());
    FInfoMaj.NomCommercial = I->LibelleVersion(4, 2);
    FInfoMaj.Version = static_cast<TypeVersionV1>(I->GetVersion());
  }
  if (TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant()) {
    FInfoMaj.NomExecutable = TSingletonLancementADistance::ExeOriginalDistant();
    FInfoMaj.LigneDeCommande = TSingletonLancementADistance::LigneDeCommandeOriginale();
  } else {
    FInfoMaj.NomExecutable = CheminExecutableCourant();
    FInfoMaj.LigneDeCommande.clear();
    for (int i = 0; i <= TLigneDeCommande::ParamCount(); ++i)
      FInfoMaj.LigneDeCommande += (i ? " " : "") + TLigneDeCommande::ParamStr(i);
  }
  std::error_code LErreur;
  FInfoMaj.CheminDemarrage = std::filesystem::current_path(LErreur).string();
  FInfoMaj.NomServiceNT = FParametresServiceNT && TSingletonServiceNTVarne::EstLance() ? FParametresServiceNT->GetIdentifiant() : "";
  FIDsProduit.clear();
  for (TypePlateforme P : {win32, win64, osx64})
    FIDsProduit.push_back(LProduit + CodePlateformeSvcMaj(P));
  FMeilleurIDProduit = LProduit + CodePlateformeExecutableSvcMaj();
  (void)RafraichirOptionsEffectives();
}

// ---- Versions and scheduling ---------------------------------------------------------------------

void TClientBasNiveauSvcMaj::SetMeilleureVersion(const TypeVersion& AVersion)
{
  if (TypeVersion::Comparer(AVersion, FMeilleureVersion) == 0 && AVersion.Numeros == FMeilleureVersion.Numeros)
    return;
  FMeilleureVersion = AVersion;
  FMeilleureVersionDisponible = false;
}

void TClientBasNiveauSvcMaj::SetNotificationMajProgrammee(bool AActive)
{
  FNotificationMajProgrammee = AActive;
  Planifier();
}

void TClientBasNiveauSvcMaj::SurNouvelleVersionDisponible(const TypeVersion& AVersion)
{
  const int32_t LComparaison = TypeVersion::Comparer(AVersion, FMeilleureVersion);
  if (LComparaison == 0)
    FMeilleureVersionDisponible = true;
  else if (LComparaison > 0 && FParam.OptionsMaj.Contient(osmDerniereVersion)) {
    FMeilleureVersion = AVersion;
    FMeilleureVersionDisponible = true;
  }
  Planifier();
}

void TClientBasNiveauSvcMaj::Planifier()
{
  if (!FNotificateur)
    return;
  if (!FNotificationMajProgrammee || (!FMeilleureVersionDisponible && !GOptionsCommunProduits.SimulerMajDisponible) ||
      !FParam.OptionsMaj.Contient(osmMajAutomatique) || !FParam.OptionsMaj.Contient(osmMajHeureFixe) || !FInformationApplication) {
    FNotificateur->AnnulerMaj();
    return;
  }
  FNotificateur->SetProchaineMaj(FInformationApplication->GetProduit(), FInformationApplication->GetGenre(), FMeilleureVersion,
                                 FParam.HeureMaj);
}

bool TClientBasNiveauSvcMaj::MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                                           int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai)
{
  return FNotificateur && FNotificateur->MajProgrammee(AProduit, AGenreApp, AVersion, ANbSecondesAvantMaj, ANatureDelai);
}

void TClientBasNiveauSvcMaj::AjouterAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne)
{
  FAbonnes->Abonner(IPtr<IInterface>(AAbonne), false);
}

void TClientBasNiveauSvcMaj::RetirerAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) { FAbonnes->Desabonner(IPtr<IInterface>(AAbonne)); }

// ---- Requests ----------------------------------------------------------------------------------

TypeVersion TClientBasNiveauSvcMaj::ChercherDerniereVersion(bool AForcerInterrogation)
{
  Garder();
  TypeVersionV1 LVersion;
  FServiceSvcMaj->ChercherDerniereVersionEx(FIdProcessus, AForcerInterrogation, LVersion);
  return TypeVersion::DepuisOctets(LVersion);
}

bool TClientBasNiveauSvcMaj::VersionDisponible(const TypeVersion& AVersion)
{
  Garder();
  const bool LDisponible = FServiceSvcMaj->VersionDisponible(FIdProcessus, static_cast<TypeVersionV1>(AVersion));
  if (TypeVersion::Comparer(AVersion, FMeilleureVersion) == 0)
    FMeilleureVersionDisponible = LDisponible;
  return LDisponible;
}

void TClientBasNiveauSvcMaj::TelechargerVersion(const TypeVersion& AVersion)
{
  Garder();
  FServiceSvcMaj->TelechargerVersion(FIdProcessus, static_cast<TypeVersionV1>(AVersion));
}

int32_t TClientBasNiveauSvcMaj::NombreAutresClientsDeMemeExecutable()
{
  Garder();
  return FServiceSvcMaj->NombreAutresClientsDeMemeExecutable(FIdProcessus);
}

void TClientBasNiveauSvcMaj::InstallerVersion(const TypeVersion& AVersion)
{
  Garder();
  const std::string LDossier = std::filesystem::path(FInfoMaj.NomExecutable).parent_path().string() + "/";
  if (!FServiceSvcMaj->DroitDEcrireDans(LDossier))
    throw Exception(Format(ClientBasNiveauSvcMaj_RS_EcritureImpossible_S, {LDossier}));
  FServiceSvcMaj->InstallerVersion(FIdProcessus, static_cast<TypeVersionV1>(AVersion));
}

bool TClientBasNiveauSvcMaj::ServiceTelechargementAccessible()
{
  Garder();
  return FServiceSvcMaj->ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMaj::DroitDEcrireDans(const std::string& ACheminUnc)
{
  Garder();
  return FServiceSvcMaj->DroitDEcrireDans(ACheminUnc);
}

std::string TClientBasNiveauSvcMaj::GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  Garder();
  return FServiceSvcMaj->GetJournal(ACategories, AIndiceJournal);
}

bool TClientBasNiveauSvcMaj::InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle)
{
  Garder();
  return FServiceSvcMaj->InstallerVersionAEchoue(FIdProcessus, static_cast<TypeVersionV1>(AVersion), AIntervalle);
}

std::string TClientBasNiveauSvcMaj::LaVersionEstInstallee(const TypeVersion& AVersion)
{
  GarderMajeur();
  return FServiceSvcMajMajeure->LaVersionEstInstallee(FIDsProduit, FMeilleurIDProduit, FInfoMaj.NomComposant, FInfoMaj.PaysDistrib,
                                                      AVersion);
}

std::string TClientBasNiveauSvcMaj::InstallerVersionMajeure(const TypeVersion& AVersion)
{
  GarderMajeur();
  const std::string LNom = FInformationApplication ? FInformationApplication->LibelleVersionDe(AVersion, 4, 2) : std::string();
  return FServiceSvcMajMajeure->InstallerVersionMajeure(FIdProcessus, FMeilleurIDProduit, LNom, AVersion);
}

bool TClientBasNiveauSvcMaj::ArretPossible(bool, std::string& ARaisonRefus)
{
  ARaisonRefus.clear();
  return true;
}

void TClientBasNiveauSvcMaj::ArretPourMaj(bool& ARelancer)
{
  ARelancer = !FModeMaj;
  FConnecte = false;
  FArretPourMajDemande = true;
  if (Application)
    Application->Terminate();
  FAbonnes->Invocateur<IAbonneClientSvcMaj>()->SurArretPourMaj();
}

// ---- Connection --------------------------------------------------------------------------------

void TClientBasNiveauSvcMaj::Demarrer()
{
  if (!FServiceReconnexion && FInterlocuteur) {
    FServiceReconnexion = IPtr<IServiceVarne>(Creer<TServiceReconnexionServeurSvcMaj>(FInterlocuteur.get(), FConnecteur.get()));
    TServicesApplication::Ajouter(FServiceReconnexion, dsiIdle, psiIndifferent, true);
  }
  AttendreConnexionServiceMaj();
}

void TClientBasNiveauSvcMaj::AttendreConnexionServiceMaj()
{
  if (FConnecte || !FInterlocuteur)
    return;
  IPtr<TConditionAttenteSvcMajPretAServir> LCondition(
    Creer<TConditionAttenteSvcMajPretAServir>(this, TickHorloge() + AttenteConnexionSvcMajMs));
  IPtr<IInterface> LAbonne(static_cast<IAbonneInterlocuteur*>(LCondition.get()));
  IPtr<TObjInvocateurMultipleInterface> LAbonnes = FInterlocuteur->GetInvocateurAbonnes();
  LAbonnes->Abonner(LAbonne, false);
  try {
    if (!FInterlocuteur->GetConnecteurActif())
      FInterlocuteur->SetConnecteurActif(true);
    FConnecteur->Demarrer();
    FAttente->Attendre(IPtr<IConditionFinDAttente>(LCondition.get()), AttenteConnexionSvcMajMs);
  } catch (...) {
    LAbonnes->Desabonner(LAbonne);
    throw;
  }
  LAbonnes->Desabonner(LAbonne);
}

void TClientBasNiveauSvcMaj::SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  try {
    TInterlocuteur* LPair = dynamic_cast<TInterlocuteur*>(AInterlocuteur.get());
    if (!LPair)
      return;
    LPair->InitialiserProxies(&FInterlocuteur->GetGestionnaireInvocateursCS());
    FServiceSvcMaj = LPair->GetListeProxies()->GetService<IServiceSvcMaj>();
    IPtr<IInterface> LMajeur;
    FServiceSvcMajMajeure = LPair->GetListeProxies()->TryGetServiceDeGuid(IServiceSvcMajMajeure::IID, LMajeur)
      ? IPtr<IServiceSvcMajMajeure>(static_cast<IServiceSvcMajMajeure*>(LMajeur.get()))
      : nullptr;
  } catch (const Exception&) {
    // Without the service's proxies the client stays as if not connected.
  }
}

void TClientBasNiveauSvcMaj::SurDeconnexion()
{
  FConnecte = false;
  FServiceSvcMaj = nullptr;
  FServiceSvcMajMajeure = nullptr;
}

void TClientBasNiveauSvcMaj::SurChangementConfigHttp()
{
  if (FConnecte && FServiceSvcMaj)
    FServiceSvcMaj->ValiderParametresWinhttp();
}

void TClientBasNiveauSvcMaj::Arreter()
{
  if (FInterlocuteur) {
    if (auto* LAbonne = static_cast<TAbonneSvcMaj*>(FAbonneInterlocuteur.get()))
      LAbonne->Client = nullptr;
    FInterlocuteur->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(FAbonneInterlocuteur));
    FAbonneInterlocuteur = nullptr;
    if (auto* LNotif = dynamic_cast<TNotifClientSvcMaj*>(FNotifClient.get()))
      LNotif->Client = nullptr;
    if (auto* LService = dynamic_cast<TServiceClientSvcMaj*>(FServiceClient.get()))
      LService->Client = nullptr;
    FServiceSvcMaj = nullptr;
    FServiceSvcMajMajeure = nullptr;
    if (FInterlocuteur->GetActif())
      FInterlocuteur->Fermer();
    if (FConnecteur)
      FConnecteur->Detacher();
    FInterlocuteur = nullptr;
    FConnecte = false;
  }
  if (FServiceReconnexion) {
    if (auto* LService = static_cast<TServiceReconnexionServeurSvcMaj*>(FServiceReconnexion.get())) {
      LService->Interlocuteur = nullptr;
      LService->Connecteur = nullptr;
    }
    FServiceReconnexion->SetActif(false);
    TServicesApplication::Enlever(FServiceReconnexion);
    FServiceReconnexion = nullptr;
  }
  FNotificationMajProgrammee = false;
  if (FNotificateur)
    FNotificateur->AnnulerMaj();
  FNotificateur.reset();
  if (FAbonneConfigHttp) {
    static_cast<TAbonneChangementConfigHttpClientSvcMaj*>(FAbonneConfigHttp.get())->Client = nullptr;
    if (IPtr<IConfigClientsHttp> LConfig = Interroger<IConfigClientsHttp>(IPtr<IInterface>(FSessionsClientsHttp)))
      LConfig->Desabonner(FAbonneConfigHttp);
    FAbonneConfigHttp = nullptr;
  }
}

TClientBasNiveauSvcMajNonGraphique::TClientBasNiveauSvcMajNonGraphique(const IPtr<IInformationApplication>& AInformationApplication,
                                                                       const IPtr<IAttente>& AAttente,
                                                                       const IPtr<IPersistanceParametresApplicatif>& APersistance,
                                                                       const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp,
                                                                       const TypeParamClientSvcMaj& AParamDefaut,
                                                                       const IPtr<IParametresServicesNT>& AParametresServiceNT)
    : TClientBasNiveauSvcMaj(AInformationApplication, AAttente, APersistance, ASessionsClientsHttp, AParamDefaut,
                             IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>()), AParametresServiceNT)
{}
