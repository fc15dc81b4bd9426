#include "Simulateurs/ServiceMiseAJourDemo/ServiceMiseAJourDemo.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "AdminServeur/Machine/EvenementsSvcMaj.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMaj.h"
#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Format.h"

namespace
{

std::string Texte(const TypeVersionV1& AVersion) { return TypeVersion::DepuisOctets(AVersion).EnChaine(); }

TypeVersion VersionDe(const nlohmann::json& AEtat, const char* AMembre)
{
  TypeVersion LVersion;
  if (AEtat.contains(AMembre) && AEtat[AMembre].is_string())
    (void)TypeVersion::TryDepuisChaine(AEtat[AMembre].get<std::string>(), LVersion);
  return LVersion;
}

bool Contient(const nlohmann::json& AEtat, const char* AMembre, const std::string& ATexte)
{
  if (!AEtat.contains(AMembre) || !AEtat[AMembre].is_array())
    return false;
  const nlohmann::json& L = AEtat[AMembre];
  return std::any_of(L.begin(), L.end(), [&](const nlohmann::json& E) { return E.is_string() && E.get<std::string>() == ATexte; });
}

// Where the stand-in's downloads come from, as its journal tells them.
constexpr const char* CUrlTelechargement = "https://telechargement.demonstration.invalid/mises-a-jour/";

// The set as its bits, as the state shows it: 1 automatic, 2 fixed hour, 4 latest version.
int OptionsEnEntier(const TypeOptionsSvcMaj& AOptions)
{
  int LBits = 0;
  for (TypeOptionSvcMaj O : {osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion})
    if (AOptions.Contient(O))
      LBits |= 1 << O;
  return LBits;
}

}  // namespace

// What the clients call. Each call reads the state again: the tests change it between calls.
class TServiceMiseAJourDemo::TServiceSvcMajDemo : public TServiceInvocable, public IServiceSvcMaj, public IServiceSvcMajMajeure
{
  VN_CLASSE(TServiceMiseAJourDemo::TServiceSvcMajDemo, TServiceInvocable, IServiceSvcMaj, IServiceSvcMajMajeure)
public:
  TServiceSvcMajDemo(TListeProxiesServicesInvocables* AListe, TServiceMiseAJourDemo* AService, bool AMajeure)
      : TServiceInvocable(AListe), Service(AService), FMajeure(AMajeure)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceSvcMaj>(AutorisationsSpecialesClientSvcMaj),
                                                        OptionsInvocateursSvcMaj, false, nullptr));
    if (FMajeure)
      AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceSvcMajMajeure>(AutorisationsSpecialesClientSvcMaj),
                                                          OptionsInvocateursSvcMaj, false, nullptr));
  }

  void ChangerOptionsMaj(uint32_t AIdProcessus, TypeOptionsSvcMaj AOptionsMaj, int32_t AHeureMaj) override
  {
    Service->ModifierEtat([&](nlohmann::json& E) {
      nlohmann::json& C = E["clients"][std::to_string(AIdProcessus)];
      C["options"] = OptionsEnEntier(AOptionsMaj);
      C["heure"] = AHeureMaj;
      E["changementsOptions"] = E.value("changementsOptions", 0) + 1;
    });
    Service->Journaliser(
      "TEvenementChangOpt", {{"produit", Service->DuClient(AIdProcessus, "produit")}},
      {{"majAuto", AOptionsMaj.Contient(osmMajAutomatique)}, {"heureFixe", AOptionsMaj.Contient(osmMajHeureFixe)}, {"horaire", AHeureMaj}});
  }
  int32_t ChercherDerniereVersion(uint32_t AIdProcessus, bool AForcerInterrogation, TypeVersionV1& AVersion) override
  {
    ChercherDerniereVersionEx(AIdProcessus, AForcerInterrogation, AVersion);
    return 0;
  }
  bool VersionDisponible(uint32_t, const TypeVersionV1& AVersion) override
  {
    return Contient(Service->Etat(), "disponibles", Texte(AVersion));
  }
  void TelechargerVersion(uint32_t AIdProcessus, const TypeVersionV1& AVersion) override
  {
    Service->ModifierEtat([&](nlohmann::json& E) { E["telechargements"].push_back(Texte(AVersion)); });
    const std::string LProduit = Service->DuClient(AIdProcessus, "produit");
    Service->Journaliser("TEvenementDebTel", {{"produit", LProduit}, {"url", CUrlTelechargement + Texte(AVersion)}});
    Service->Journaliser("TEvenementFinTele", {{"produit", LProduit}});
  }
  int32_t NombreAutresClientsDeMemeExecutable(uint32_t) override
  {
    return static_cast<int32_t>(Service->FClients.empty() ? 0 : Service->FClients.size() - 1);
  }
  void InstallerVersion(uint32_t AIdProcessus, const TypeVersionV1& AVersion) override
  {
    const std::string LVersion = Texte(AVersion);
    Service->ModifierEtat([&](nlohmann::json& E) { E["installations"].push_back(LVersion); });
    Service->Journaliser(
      "TEvenementDemInst",
      {{"produit", Service->DuClient(AIdProcessus, "produit")}, {"chemin", Service->DuClient(AIdProcessus, "executable")}});
    if (Service->Etat().value("programmeInstalle", "").empty()) {
      const std::string LRefus = Format(ServiceMiseAJourDemo_RS_InstallationSimulee_S, {LVersion});
      Service->Journaliser("TEvenementErrPre", {{"stringErreur", LRefus}}, {}, StatutEvenementAvertissement);
      throw EExceptionSerialisable(LRefus);
    }
  }
  void ValiderParametresWinhttp() override
  {
    Service->ModifierEtat([](nlohmann::json& E) { E["validationsProxy"] = E.value("validationsProxy", 0) + 1; });
    Service->Journaliser("TEvenementChangProx", {});
  }
  bool ServiceTelechargementAccessible() override { return Service->Etat().value("telechargementAccessible", true); }
  bool DroitDEcrireDans(const std::string& ACheminUnc) override { return !Contient(Service->Etat(), "dossiersRefuses", ACheminUnc); }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    return Service->FJournal->GetJournal(ACategories, AIndiceJournal);
  }
  bool InstallerVersionAEchoue(uint32_t, const TypeVersionV1& AVersion, int32_t) override
  {
    return Contient(Service->Etat(), "echecs", Texte(AVersion));
  }
  void ChercherDerniereVersionEx(uint32_t AIdProcessus, bool, TypeVersionV1& AVersion) override
  {
    const TypeVersion LVersion = VersionDe(Service->Etat(), "derniereVersion");
    AVersion = static_cast<TypeVersionV1>(LVersion);
    // Without a version on the download server there is nothing to tell.
    if (!LVersion.Numeros.empty())
      Service->Journaliser("TEvenementMeillVers",
                           {{"version", LVersion.EnChaine()}, {"produit", Service->DuClient(AIdProcessus, "produit")}});
  }

  std::string LaVersionEstInstallee(const std::vector<std::string>&, const std::string&, const std::string&, const std::string&,
                                    const TypeVersion& AVersion) override
  {
    return Contient(Service->Etat(), "installees", AVersion.EnChaine()) ? Service->Etat().value("programmeInstalle", "") : "";
  }
  std::string InstallerVersionMajeure(uint32_t AIdProcessus, const std::string&, const std::string& AProduitMajeur,
                                      const TypeVersion& AVersion) override
  {
    Service->Journaliser("TEvenementInstallationMajeure", {{"produitmajeur", AProduitMajeur}});
    try {
      InstallerVersion(AIdProcessus, static_cast<TypeVersionV1>(AVersion));
    } catch (const Exception& E) {
      Service->Journaliser("TEvenementInstallationMajeure", {{"produitmajeur", AProduitMajeur}, {"erreur", E.Message}}, {},
                           StatutEvenementErreur);
      throw;
    }
    const std::string LProgramme = Service->Etat().value("programmeInstalle", "");
    Service->Journaliser("TEvenementInstallationMajeure", {{"produitmajeur", AProduitMajeur}, {"chemininstall", LProgramme}});
    return LProgramme;
  }

  TServiceMiseAJourDemo* Service;  // weak: cleared by Arreter

private:
  bool FMajeure;
};

class TServiceMiseAJourDemo::TAbonneClients : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TServiceMiseAJourDemo::TAbonneClients, TObjetInterfacable, IAbonneInterlocuteur)
public:
  explicit TAbonneClients(TServiceMiseAJourDemo* AService) : TObjetInterfacable(true), Service(AService) {}
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    if (Service)
      Service->SurConnexion(AInterlocuteur);
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    if (Service)
      Service->SurDeconnexion(AInterlocuteur);
  }
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}
  TServiceMiseAJourDemo* Service;  // weak
};

TServiceMiseAJourDemo::TServiceMiseAJourDemo(const std::string& ADossier, const IPtr<IAttente>& AAttente)
    : FDossier(ADossier), FAttente(AAttente), FJournal(Creer<TAdminServeurJournalEvenement>(ADossier))
{}

TServiceMiseAJourDemo::~TServiceMiseAJourDemo() { Arreter(); }

nlohmann::json TServiceMiseAJourDemo::Etat() const
{
  std::ifstream LFlux(FDossier + "/Etat.json", std::ios::binary);
  if (!LFlux)
    return nlohmann::json::object();
  std::ostringstream LTexte;
  LTexte << LFlux.rdbuf();
  nlohmann::json LEtat = nlohmann::json::parse(LTexte.str(), nullptr, false);
  if (LEtat.is_discarded() || !LEtat.is_object())
    throw EExceptionSerialisable(Format(ServiceMiseAJourDemo_RS_EtatIllisible_S, {FDossier + "/Etat.json"}));
  return LEtat;
}

void TServiceMiseAJourDemo::ModifierEtat(const std::function<void(nlohmann::json&)>& AModification)
{
  nlohmann::json LEtat = Etat();
  AModification(LEtat);
  const std::string LTexte = LEtat.dump(2);
  EcrireFichierAtomique(FDossier + "/Etat.json", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(LTexte.data()), LTexte.size()),
                        0600);
}

void TServiceMiseAJourDemo::Journaliser(std::string_view AClasse, std::initializer_list<std::pair<const char*, std::string>> ATextes,
                                        std::initializer_list<std::pair<const char*, int64_t>> ANombres, int32_t AStatut)
{
  try {
    IPtr<TEvenementSvcMaj> LEvenement = CreerEvenementSvcMaj(AClasse);
    if (!LEvenement) {
      // The kinds are not declared in this process: the entry keeps at least what happened.
      FJournal->AjouterEvenement({"HIST"}, AStatut, std::string(AClasse));
      return;
    }
    for (const auto& [LAttribut, LValeur] : ATextes)
      LEvenement->SetTexte(LAttribut, LValeur);
    for (const auto& [LAttribut, LValeur] : ANombres)
      LEvenement->SetNombre(LAttribut, LValeur);
    FJournal->AjouterEvenementJournal({"HIST"}, AStatut, IPtr<IEvenementJournal>(static_cast<IEvenementJournal*>(LEvenement.get())));
  } catch (const Exception&) {}
}

std::string TServiceMiseAJourDemo::DuClient(uint32_t AIdProcessus, const char* AMembre) const
{
  try {
    const nlohmann::json LEtat = Etat();
    const std::string LCle = std::to_string(AIdProcessus);
    if (LEtat.contains("clients") && LEtat["clients"].contains(LCle))
      return LEtat["clients"][LCle].value(AMembre, "");
  } catch (const std::exception&) {}
  return {};
}

// The service asks its clients for the proxies of type 64, and offers its own to type 32; there is
// no session on the pipe, every call goes under the shared cipher (256), both ways.
void TServiceMiseAJourDemo::Demarrer()
{
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
    Creer<TFabriqueInvocateursInterlocuteurs>(OptionsProxiesClientSvcMaj, FAttente, nullptr));
  FConnecteur = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurServeurTubesNommes>(
    FAttente, NomTubeServiceMiseAJour, LFabrique, 3u, ModeOuvertureTubeServeurConsole, CTubeTypeMessage | CTubeLectureMessage));
  FInterlocuteur = IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(
    0u, IPtr<IConnecteurServiceCommunication>(FConnecteur), nullptr, false, nullptr, TypeClasseFormatSerialisation{}));
  FService = IPtr<IInterface>(
    static_cast<IServiceSvcMaj*>(Creer<TServiceSvcMajDemo>(FInterlocuteur->GetListeProxies(), this, Etat().value("majeure", true))));
  FAbonne = IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(Creer<TAbonneClients>(this)));
  FInterlocuteur->GetInvocateurAbonnes()->Abonner(FAbonne, false);
  FInterlocuteur->SetConnecteurActif(true);
  Journaliser("TEvenementDemarrage", {});
}

void TServiceMiseAJourDemo::Arreter()
{
  if (!FInterlocuteur)
    return;
  static_cast<TAbonneClients*>(static_cast<IAbonneInterlocuteur*>(FAbonne.get()))->Service = nullptr;
  static_cast<TServiceSvcMajDemo*>(static_cast<IServiceSvcMaj*>(FService.get()))->Service = nullptr;
  FInterlocuteur->GetInvocateurAbonnes()->Desabonner(FAbonne);
  FClients.clear();
  if (FInterlocuteur->GetActif())
    FInterlocuteur->Fermer();
  FConnecteur->Detacher();
  FInterlocuteur = nullptr;
  FConnecteur = nullptr;
  Journaliser("TEvenementFermeture", {});
}

void TServiceMiseAJourDemo::SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  IPtr<TInterlocuteur> LImage(dynamic_cast<TInterlocuteur*>(AInterlocuteur.get()));
  if (!LImage)
    return;
  try {
    LImage->InitialiserProxies(nullptr);
    TypeInfoMajSvcMaj LInfo = LImage->GetListeProxies()->GetService<IServiceClientSvcMaj>()->GetInfoMaj();
    bool LDejaReference = false;
    ModifierEtat([&](nlohmann::json& E) {
      for (const auto& [LCle, LAutre] : E["clients"].items())
        if (LAutre.is_object() && LAutre.value("produit", "") == LInfo.NomProduit && LAutre.value("executable", "") == LInfo.NomExecutable)
          LDejaReference = true;
      nlohmann::json& C = E["clients"][std::to_string(LInfo.IdProcessus)];
      C["produit"] = LInfo.NomProduit;
      C["composant"] = LInfo.NomComposant;
      C["pays"] = LInfo.PaysDistrib;
      C["executable"] = LInfo.NomExecutable;
      C["version"] = Texte(LInfo.Version);
      C["options"] = OptionsEnEntier(LInfo.OptionsMaj);
      C["heure"] = LInfo.HeureMaj;
    });
    FClients[LImage.get()] = TClient{LImage, LInfo.IdProcessus};
    Journaliser(LDejaReference ? "TEvenementEnreMajProd" : "TEvenementEnreProd", {{"produit", LInfo.NomProduit}});
    LImage->GetListeProxies()->GetService<INotifClientSvcMaj>()->PretAServir();
  } catch (const Exception& E) {
    Journaliser("TEvenementErrNamedPipeMess", {{"message", E.Message}}, {}, StatutEvenementErreur);
  }
}

void TServiceMiseAJourDemo::SurDeconnexion(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  FClients.erase(dynamic_cast<TInterlocuteur*>(AInterlocuteur.get()));
}

void TServiceMiseAJourDemo::AnnoncerVersion(const TypeVersion& AVersion)
{
  for (auto& [LImage, LClient] : FClients) {
    Journaliser("TEvenementNouvelleVersion", {{"produit", DuClient(LClient.IdProcessus, "produit")}, {"version", AVersion.EnChaine()}});
    LClient.Image->GetListeProxies()->GetService<INotifClientSvcMaj>()->NouvelleVersionDisponible(static_cast<TypeVersionV1>(AVersion));
  }
}

int TServiceMiseAJourDemo::DemanderArretPourMaj()
{
  int LArretes = 0;
  std::map<TInterlocuteur*, TClient> LClients = FClients;
  for (auto& [LImage, LClient] : LClients) {
    IPtr<IServiceClientSvcMaj> LService = LClient.Image->GetListeProxies()->GetService<IServiceClientSvcMaj>();
    std::string LRaison;
    const std::string LProduit = DuClient(LClient.IdProcessus, "produit");
    const std::string LExecutable = DuClient(LClient.IdProcessus, "executable");
    if (!LService->ArretPossiblePourMaj(LRaison)) {
      Journaliser("TEvenementRefusArret", {{"produit", LProduit}, {"message", LRaison}, {"chemin", LExecutable}}, {},
                  StatutEvenementAvertissement);
      continue;
    }
    bool LRelancer = false;
    Journaliser("TEvenementArretApp", {{"nomApplication", LProduit}});
    LService->ArretPourMaj(LRelancer);
    if (LRelancer)
      Journaliser("TEvenementRelanProc", {{"processus", LExecutable}});
    ++LArretes;
  }
  return LArretes;
}
