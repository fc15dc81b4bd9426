// What the machine's update service writes on the update pipe, as the application's low-level
// update client reads it. The client is the real one; the service is a small one of this file on
// the far end of an in-memory channel (legacy protocol 3), which connects, takes the client's
// identity and tells it ready before each input. The first byte chooses what the input is:
//   0: the answer to one of the client's calls (the second byte picks the call, the third is the
//      answer's kind byte, the rest its result bytes, their length made to fit), put in place of
//      the service's own answer, under the shared cipher, so that the result's readers are reached;
//   1: a call of the service to the client (the second byte picks the contract, the third the
//      method, the fourth the exchange, the rest the parameters), under the shared cipher;
//   2: bytes as they come on the channel, cut in packets of the sizes the second byte gives (the
//      pipe carries packets: each is read as one message).
// Whatever comes in, a call of the client either answers or raises, and afterwards the client is
// connected only while the channel is: connected, a call answers what the service says;
// otherwise it aborts silently.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "AdminServeur/Machine/ImplClientBasNiveauSvcMaj.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajEssais.h"
#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/CommunProduits/Communication/ServiceCommunicationEssai.h"

namespace
{

const TypeVersion CVersionService{2025, 2, 0, 0};

// The service's answers when the input does not replace them.
class TServiceSvcMajFuzz : public TServiceInvocable, public IServiceSvcMaj, public IServiceSvcMajMajeure
{
  VN_CLASSE(TServiceSvcMajFuzz, TServiceInvocable, IServiceSvcMaj, IServiceSvcMajMajeure)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceSvcMaj>(AutorisationsSpecialesClientSvcMaj),
                                                        OptionsInvocateursSvcMaj, false, nullptr));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceSvcMajMajeure>(AutorisationsSpecialesClientSvcMaj),
                                                        OptionsInvocateursSvcMaj, false, nullptr));
  }
  void ChangerOptionsMaj(uint32_t, TypeOptionsSvcMaj, int32_t) override {}
  int32_t ChercherDerniereVersion(uint32_t, bool, TypeVersionV1& AVersion) override
  {
    AVersion = static_cast<TypeVersionV1>(CVersionService);
    return 0;
  }
  bool VersionDisponible(uint32_t, const TypeVersionV1&) override { return true; }
  void TelechargerVersion(uint32_t, const TypeVersionV1&) override {}
  int32_t NombreAutresClientsDeMemeExecutable(uint32_t) override { return 2; }
  void InstallerVersion(uint32_t, const TypeVersionV1&) override
  {
    throw EExceptionSerialisable("Le service de mise à jour n'installe rien ici.");
  }
  void ValiderParametresWinhttp() override {}
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const std::string&) override { return true; }
  std::string GetJournal(const std::vector<std::string>&, int32_t) override { return "<EVENTS/>"; }
  bool InstallerVersionAEchoue(uint32_t, const TypeVersionV1&, int32_t) override { return false; }
  void ChercherDerniereVersionEx(uint32_t, bool, TypeVersionV1& AVersion) override
  {
    AVersion = static_cast<TypeVersionV1>(CVersionService);
  }
  std::string LaVersionEstInstallee(const std::vector<std::string>&, const std::string&, const std::string&, const std::string&,
                                    const TypeVersion&) override
  {
    return "/opt/varneth/brevane";
  }
  std::string InstallerVersionMajeure(uint32_t, const std::string&, const std::string&, const TypeVersion&) override
  {
    return "/opt/varneth/brevane";
  }
};

// The service's end: each client that connects is asked who it is, then told ready.
class TAbonneClientsFuzz : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TAbonneClientsFuzz, TObjetInterfacable, IAbonneInterlocuteur)
public:
  TAbonneClientsFuzz() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    IPtr<TInterlocuteur> LImage(dynamic_cast<TInterlocuteur*>(AInterlocuteur.get()));
    if (!LImage)
      return;
    try {
      LImage->InitialiserProxies(nullptr);
      (void)LImage->GetListeProxies()->GetService<IServiceClientSvcMaj>()->GetInfoMaj();
      LImage->GetListeProxies()->GetService<INotifClientSvcMaj>()->PretAServir();
    } catch (const Exception&) {
      // A client that went away meanwhile.
    }
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {}
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}
};

uint32_t Entier32(const uint8_t* AOctets)
{
  uint32_t L;
  std::memcpy(&L, AOctets, 4);
  return L;
}

// The service's channel: its next answer may be replaced by the input's.
class TCanalServiceFuzz : public TServiceCommunicationEssai
{
  VN_CLASSE(TCanalServiceFuzz, TServiceCommunicationEssai)
public:
  std::optional<TBytes> Remplacement;  // the answer's content, kind byte first
  void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange) override
  {
    if (Remplacement && ADonnees.size() >= TailleEnTeteMessageHerite) {
      const auto LAutorisations = static_cast<int32_t>(Entier32(ADonnees.data() + 4));
      if (LAutorisations & AutorisationReponse) {
        IPtr<IChiffreur> LPartage = CreerChiffreurPartage();
        ADonnees = *EmpaqueterMessageHerite(LAutorisations, static_cast<int32_t>(Entier32(ADonnees.data() + 8)), *Remplacement, nullptr,
                                            LPartage.get());
        Remplacement.reset();
      }
    }
    TServiceCommunicationEssai::DemanderEnvoiDonnees(ACanal, ADonnees, AIdEchange);
  }
};

// The client's channel: started, it opens the first channel (the client waits for it).
class TCanalClientFuzz : public TServiceCommunicationEssai
{
  VN_CLASSE(TCanalClientFuzz, TServiceCommunicationEssai)
public:
  std::function<void()> AuDemarrage;
  void Demarrer() override
  {
    TServiceCommunicationEssai::Demarrer();
    if (AuDemarrage)
      std::exchange(AuDemarrage, nullptr)();
  }
};

struct TBanc
{
  TBanc()
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "fuzz-reponses-svcmaj-XXXXXX").string();
    Dossier = mkdtemp(LModele.data());
    setenv("VN_DOSSIER_MACHINE", Dossier.c_str(), 1);
    Modules = new TModulesDemarres(ModulesPlateformeCommunProduitsEtAdminServeur());
    DefinirClePartageeCommunication(TBytes(32, 0x6B));
    // The service's end.
    Service = IPtr<TCanalServiceFuzz>(Creer<TCanalServiceFuzz>());
    ConnecteurService = IPtr<TConnecteurServiceCommunication>(
      Creer<TConnecteurServiceCommunication>(IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(
                                               OptionsProxiesClientSvcMaj, AttenteConsoleDeTestInterface(), nullptr)),
                                             ProtocoleSvcMaj));
    ConnecteurService->AttacherServiceCommunication(IPtr<IServiceCommunication>(Service));
    InterlocuteurService = IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(
      0u, IPtr<IConnecteurServiceCommunication>(ConnecteurService), nullptr, false, nullptr, TypeClasseFormatSerialisation{}));
    ServiceMaj = IPtr<IInterface>(static_cast<IServiceSvcMaj*>(Creer<TServiceSvcMajFuzz>(InterlocuteurService->GetListeProxies())));
    AbonneService = IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(Creer<TAbonneClientsFuzz>()));
    InterlocuteurService->GetInvocateurAbonnes()->Abonner(AbonneService, false);
    InterlocuteurService->SetConnecteurActif(true);
    // The client's end.
    Canal = IPtr<TCanalClientFuzz>(Creer<TCanalClientFuzz>());
    Canal->AuDemarrage = [this] { Ouvrir(); };
    DefinirServiceCommunicationClientSvcMaj([this] { return IPtr<IServiceCommunication>(Canal); });
    IPtr<IInformationApplication> LInfo(
      TInformationApplication::CreateExecutableCourant("Brevane", PVN_BREVANE, GAI_AdminServeurDonnees, FRANCE, seAucune));
    Client = IPtr<TClientBasNiveauSvcMaj>(Creer<TClientBasNiveauSvcMajNonGraphique>(
      LInfo, AttenteConsoleDeTestInterface(), nullptr, nullptr, TypeParamClientSvcMaj{{osmMajAutomatique}, 0, true}, nullptr));
    DefinirServiceCommunicationClientSvcMaj(nullptr);
    Client->AttendreConnexionServiceMaj();
    PomperEtapesInactivite();
    if (!Client->GetConnecte())
      std::abort();
  }
  ~TBanc() { std::filesystem::remove_all(Dossier); }
  // One channel more, both ends joined.
  void Ouvrir()
  {
    ++NumeroCanal;
    Canal->Pair = Service.get();
    Canal->CanalChezPair = NumeroCanal;
    Service->Pair = Canal.get();
    Service->CanalChezPair = NumeroCanal;
    Service->Thread->TraiterOuvertureCanal(NumeroCanal, R"({"type":"namedpipe","role":"server","id":"CN_1"})");
    Canal->Thread->TraiterOuvertureCanal(NumeroCanal, R"({"type":"namedpipe","role":"client","id":"CN_2"})");
  }
  void Fermer()
  {
    Canal->Thread->TraiterFermetureCanal(NumeroCanal);
    Service->Thread->TraiterFermetureCanal(NumeroCanal);
    PomperEtapesInactivite();
    Canal->Envois.clear();
    Canal->Fermetures.clear();
    Service->Envois.clear();
    Service->Fermetures.clear();
  }

  // Never finalised: libFuzzer ends the process with exit(), after the class descriptors are gone.
  TModulesDemarres* Modules = nullptr;
  std::string Dossier;
  IPtr<TCanalServiceFuzz> Service;
  IPtr<TConnecteurServiceCommunication> ConnecteurService;
  IPtr<TInterlocuteurServiceCommunication> InterlocuteurService;
  IPtr<IInterface> ServiceMaj;
  IPtr<IInterface> AbonneService;
  IPtr<TCanalClientFuzz> Canal;
  IPtr<TClientBasNiveauSvcMaj> Client;
  uint64_t NumeroCanal = 0;
};

const TypeVersion CVersion{2025, 3, 1, 7};

// The client's calls that reach the service, in the order the second byte picks them.
void Appeler(IClientBasNiveauSvcMaj& C, uint8_t AChoix)
{
  switch (AChoix % 13) {
    case 0: (void)C.ChercherDerniereVersion(false); break;
    case 1: (void)C.VersionDisponible(CVersion); break;
    case 2: C.TelechargerVersion(CVersion); break;
    case 3: (void)C.NombreAutresClientsDeMemeExecutable(); break;
    case 4: C.InstallerVersion(CVersion); break;
    case 5: (void)C.ServiceTelechargementAccessible(); break;
    case 6: (void)C.DroitDEcrireDans("/opt/varneth/"); break;
    case 7: (void)C.GetJournal({"MiseAJour"}, 0); break;
    case 8: (void)C.InstallerVersionAEchoue(CVersion, 1); break;
    case 9: (void)C.LaVersionEstInstallee(CVersion); break;
    case 10: (void)C.InstallerVersionMajeure(CVersion); break;
    case 11: (void)C.ChercherDerniereVersion(true); break;
    default: {
      // The effective options change, so that the service is told.
      TypeParamClientSvcMaj LParam = C.GetParam();
      LParam.HeureMaj = (LParam.HeureMaj + 1) % 1440;
      LParam.OptionsMaj.Inclure(osmMajAutomatique);
      C.SetParam(LParam);
      break;
    }
  }
}

void Livrer(TBanc& B, TBytes ADonnees)
{
  B.Canal->Thread->TraiterReceptionDonnees(B.NumeroCanal, ADonnees);
  PomperEtapesInactivite();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc LBanc;
  if (ATaille < 2)
    return 0;
  if (!LBanc.Client->GetConnecte()) {
    LBanc.Ouvrir();
    PomperEtapesInactivite();
    if (!LBanc.Client->GetConnecte())
      std::abort();
  }
  switch (AData[0] % 3) {
    case 0: {
      if (ATaille < 3)
        break;
      TBytes LContenu{AData[2]};
      const auto LLongueur = static_cast<uint32_t>(ATaille - 3);
      LContenu.insert(LContenu.end(), reinterpret_cast<const uint8_t*>(&LLongueur), reinterpret_cast<const uint8_t*>(&LLongueur) + 4);
      LContenu.insert(LContenu.end(), AData + 3, AData + ATaille);
      LBanc.Service->Remplacement = LContenu;
      try {
        Appeler(*LBanc.Client, AData[1]);
      } catch (const Exception&) {}
      LBanc.Service->Remplacement.reset();
      break;
    }
    case 1: {
      if (ATaille < 4)
        break;
      const TGUID LContrat = (AData[1] & 1) ? IServiceClientSvcMaj::IID : INotifClientSvcMaj::IID;
      const TBytes LAppel = EmpaqueterAppel(LContrat, AData[2] % 8, TBytes(AData + 4, AData + ATaille), {});
      IPtr<IChiffreur> LPartage = CreerChiffreurPartage();
      Livrer(LBanc,
             *EmpaqueterMessageHerite(AutorisationAppelRecu | AutorisationChiffrementPartage, AData[3], LAppel, nullptr, LPartage.get()));
      break;
    }
    default: {
      const size_t LLecture = size_t(AData[1]) + 1;
      for (size_t i = 2; i < ATaille; i += LLecture)
        Livrer(LBanc, TBytes(AData + i, AData + std::min(ATaille, i + LLecture)));
      break;
    }
  }
  PomperEtapesInactivite();
  // A stop for an installation ends the application: this one goes on with the next input.
  if (Application)
    Application->Reinitialiser();
  try {
    const TypeVersion LVersion = LBanc.Client->ChercherDerniereVersion(false);
    if (!LBanc.Client->GetConnecte() || TypeVersion::Comparer(LVersion, CVersionService) != 0)
      std::abort();
  } catch (const EAbort& E) {
    if (LBanc.Client->GetConnecte() || E.Message != ClientBasNiveauSvcMaj_RS_NonConnecte.Texte())
      std::abort();
  }
  LBanc.Fermer();
  if (LBanc.Client->GetConnecte())
    std::abort();
  return 0;
}
