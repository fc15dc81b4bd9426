#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>
#include <deque>
#include <thread>
#include <unistd.h>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"
#include "CommunProduits/Communication/ServiceCommPointDAttache.h"
#include "CommunProduits/Communication/ServiceSignalerServeurAdministrable.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Fondation/I_RefJsonObject.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/AdministrationDistanceServeurDemo.h"

namespace
{
// The roles of a data server among interlocutors: 256 is the managed server itself, the peer
// whose services a console's managed-server object takes; 512 says it is administered from a
// distance, the peer whose version the console's update mode reads.
constexpr uint32_t RolesServeurDonnees = 2u | 256u | 512u;

// Who the server says it is when a connection opens: a data server of the product, of the
// version its state gives (the one it also tells over UDP), so that a console of that version
// takes it as compatible.
IPtr<IRefJsonObject> DescripteurServeurDemo(const std::string& AVersion)
{
  IPtr<IInformationApplication> LProduit(Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_ServeurDonnees, true, FRANCE, 0));
  TypeVersion LVersion;
  (void)TypeVersion::TryDepuisChaine(AVersion, LVersion);
  IPtr<IInformationApplication> LIdentite(Creer<TInformationApplication>(LProduit->GetIdentifiant(), LProduit->GetProduit(),
                                                                         LProduit->GetGenre(), LVersion, LProduit->GetPlateforme(),
                                                                         LProduit->GetPaysDistribution(), seAucune));
  return IPtr<IRefJsonObject>(Creer<TRefJsonObject>(new TJsonObject(TUtilitaireInfoProtection::ConstruireInfoStd(LIdentite)), true));
}
}  // namespace

std::string NomTubeServeurDemo(const std::string& ATubeLocal)
{
  std::string LNom = ATubeLocal;
  for (char& c : LNom)
    if (c == '/')
      c = '\\';
  return "\\\\.\\pipe\\" + LNom;
}

sockaddr_storage AdresseEcouteServeurDemo(const TypeParametresConfCommunication& AParametres)
{
  sockaddr_storage LAdresse{};
  const std::vector<uint8_t>& A = AParametres.AdresseEcoute;
  if (A.size() == 16 || (A.empty() && AParametres.IPv6)) {
    auto* L6 = reinterpret_cast<sockaddr_in6*>(&LAdresse);
    L6->sin6_family = AF_INET6;
    L6->sin6_port = htons(AParametres.PortTCP);
    if (!A.empty())
      std::memcpy(&L6->sin6_addr, A.data(), 16);
  } else {
    auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
    L4->sin_family = AF_INET;
    L4->sin_port = htons(AParametres.PortTCP);
    if (A.size() == 4)
      std::memcpy(&L4->sin_addr, A.data(), 4);
  }
  return LAdresse;
}

// The connector of an end point that serves many consoles: the image of a console that goes
// leaves it on, so that only the server itself stops its listening.
class TConnecteurServeurDemo : public TConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurServeurDemo, TConnecteurServiceCommunication)
public:
  using TConnecteurServiceCommunication::TConnecteurServiceCommunication;
  bool ServitPlusieursPairs() override { return true; }
};

std::string RaisonEcouteTcpImpossible(const sockaddr_storage& AAdresse)
{
  // The same listening as the end point's, to learn its errno: the end point's message carries
  // the platform's code and the system's English text.
  int LSocket = ::socket(AAdresse.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (LSocket < 0)
    return {};
  int LOui = 1;
  ::setsockopt(LSocket, SOL_SOCKET, SO_REUSEADDR, &LOui, sizeof(LOui));
  socklen_t LLongueur = AAdresse.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  int LErreur = ::bind(LSocket, reinterpret_cast<const sockaddr*>(&AAdresse), LLongueur) == 0 && ::listen(LSocket, 1) == 0 ? 0 : errno;
  ::close(LSocket);
  const uint16_t LPort = AAdresse.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6*>(&AAdresse)->sin6_port)
                                                        : ntohs(reinterpret_cast<const sockaddr_in*>(&AAdresse)->sin_port);
  switch (LErreur) {
    case EADDRINUSE: return Format(EcouteServeurDemo_RS_PortOccupe_D, {LPort});
    case EACCES:
    case EPERM: return Format(EcouteServeurDemo_RS_PortInterdit_D, {LPort});
    case EADDRNOTAVAIL: return EcouteServeurDemo_RS_AdresseEtrangere.Texte();
    default: return {};
  }
}

bool PomperServeurDemo(const std::function<bool()>& ACondition, int ADelaiMs)
{
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
  while (!ACondition()) {
    if (std::chrono::steady_clock::now() > LFin)
      return false;
    if (TServicesApplication::Invoquer(dsiIdle))
      std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

// What the end point says of itself: active, or the error that stopped its opening.
class TEcouteServeurDemo::TSuivi : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TEcouteServeurDemo::TSuivi, TObjetInterfacable, IAbonneCommunication)
public:
  explicit TSuivi(TServeurDemo* AServeur = nullptr, bool ATcp = false) : TObjetInterfacable(true), Serveur(AServeur), Tcp(ATcp) {}
  bool Actif = false;
  bool Fini = false;
  std::string Erreur;
  TServeurDemo* Serveur;  // weak: cleared when the end point closes
  bool Tcp;
  TConnecteurServiceCommunication* Connecteur = nullptr;  // weak: cleared with Serveur
  TInterlocuteur* Interlocuteur = nullptr;  // weak: cleared with Serveur
  // The remote administration's end point admits only the addresses of its blocks.
  std::function<bool(const std::vector<uint8_t>&)> Admise;

  void TraiterActivation() override
  {
    Actif = true;
    Fini = true;
  }
  void TraiterDesactivation() override
  {
    Actif = false;
    Fini = true;
  }
  // A TCP connection that the security layer refuses is shut at once: the peer sees its
  // connection end before any exchange. The local socket is never filtered.
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string&) override
  {
    if (!Serveur || !Tcp || !Connecteur)
      return;
    std::vector<uint8_t> LIP = AdresseDistanteCanal(ACanal);
    std::string LRaison;
    if (Admise && (LIP.empty() || !Admise(LIP)))
      LRaison = Format(AdministrationDistanceServeurDemo_RS_JournalRefus_S, {LIP.empty() ? std::string("?") : AdresseIpEnTexte(LIP)});
    else if (LIP.empty() || Serveur->SecuriteTcp.ConnexionAdmise(Serveur->Etat(), LIP, Serveur->Horloge()))
      return;
    else
      LRaison = Format(ServeurDemo_RS_JournalConnexionTcpRefusee_S, {AdresseIpEnTexte(LIP)});
    Serveur->JournaliserSiPossible(CategorieJournalConnexion, StatutJournalAvertissement, LRaison);
    Connecteur->DemanderFermetureCanal(ACanal, LRaison, gecPonctuelle);
  }
  void TraiterFermetureCanal(uint64_t ACanal) override
  {
    if (Serveur)
      Serveur->TraiterFermetureCanal(ACanal, Interlocuteur);
  }
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange) override
  {
    if (Serveur)
      Serveur->TraiterEnvoiTermine(ACanal, AIdEchange);
  }
  void TraiterReceptionDonnees(uint64_t, TBytes&) override {}
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication) override
  {
    if (ACanal == CanalCommunicationAucun && Erreur.empty())
      Erreur = AMessage;
  }
  void TraiterTrace(const std::string&) override {}
};

// The interlocutor of one end point: a call that comes over a channel meets the faults first.
// A refusal answers the console's exception, a delay holds the call and hands it on when it
// falls due (the channel keeps carrying the other calls meanwhile), a cut closes the caller's
// channel without an answer, a departure ends the process as a crash would.
class TEcouteServeurDemo::TInterlocuteurServeurDemo : public TInterlocuteurServiceCommunication
{
  VN_CLASSE(TEcouteServeurDemo::TInterlocuteurServeurDemo, TInterlocuteurServiceCommunication)
public:
  TInterlocuteurServeurDemo(TServeurDemo* AServeur, bool ASocketLocale, const IPtr<IConnecteurServiceCommunication>& AConnecteur,
                            std::string AVersion)
      : TInterlocuteurServiceCommunication(RolesServeurDonnees, AConnecteur, nullptr, false, nullptr, TypeClasseFormatSerialisation{}),
        FServeur(AServeur),
        FSocketLocale(ASocketLocale),
        FVersion(std::move(AVersion))
  {}

  // Who the server says it is, made when the first peer is told: the product's identity is the
  // first use of its names, which takes longer than opening the end point.
  IPtr<IRefJsonObject> GetInfoProtection() override
  {
    if (!FDescripteur) {
      // The end point's own pairs (type, identifier, roles) over the product's.
      auto* LDescripteur = new TJsonObject(DescripteurServeurDemo(FVersion)->GetJsonObject());
      for (const auto& [LCle, LValeur] : TInterlocuteurServiceCommunication::GetInfoProtection()->GetJsonObject().items())
        (*LDescripteur)[LCle] = LValeur;
      FDescripteur = CreerRefJsonObject(LDescripteur, true);
    }
    return FDescripteur;
  }

  void TransmettreMessage(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                          int32_t AAutorisations, const TBytes& AContenu) override
  {
    // Until the services are registered a call waits its turn; the declarations of the peers
    // pass, so that a console sees the server as soon as its connection is taken. A call that
    // comes while the held ones are handed on goes behind them.
    if ((AAutorisations & AutorisationAppelRecu) && (!FServi || !FRetenus.empty())) {
      FRetenus.push_back({0, ASource, AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu});
      return;
    }
    Traiter(ASource, AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu);
  }

  // The services are there: the held calls are handed on in the order they came. One whose
  // caller went meanwhile is answered into the void.
  void Relacher()
  {
    if (FServi)
      return;
    FServi = true;
    IPtr<IInterlocuteur> LGarde(static_cast<IInterlocuteur*>(this));
    while (!FRetenus.empty() && FServeur) {
      // Still at the front while it runs: a call that comes meanwhile goes behind the rest.
      const TAppelDiffere LAppel = FRetenus.front();
      try {
        Traiter(LAppel.Source, LAppel.IdSource, LAppel.IdCible, LAppel.Numero, LAppel.Autorisations, LAppel.Contenu);
      } catch (const std::exception&) {
        // The caller's channel is gone: the answer has nowhere to go.
      }
      if (!FRetenus.empty())
        FRetenus.pop_front();
    }
  }
  size_t AppelsRetenus() const { return FRetenus.size(); }

  void Traiter(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
               int32_t AAutorisations, const TBytes& AContenu)
  {
    // A connection opened before its address was refused (a list changed, a suspension) is
    // closed at its next message.
    if (FServeur && !FSocketLocale)
      if (auto* LCanal = dynamic_cast<TIntermediaireServiceCommunication*>(CanalDe(ASource, AIdSource))) {
        std::vector<uint8_t> LIP = AdresseDistanteCanal(LCanal->GetCanal());
        if (!LIP.empty() && FServeur->SecuriteTcp.Refuse(FServeur->Etat(), LIP, FServeur->Horloge())) {
          LCanal->RecevoirSignalCanal();
          return;
        }
      }
    const TPanneServeurDemo* LPanne = nullptr;
    if (FServeur && (AAutorisations & AutorisationAppelRecu) && AContenu.size() >= TailleEnTeteAppel) {
      TAppelServiceRecu LAppel = LireAppel(AContenu);
      LPanne = FServeur->PanneDe(LAppel.GuidService, LAppel.IndiceMethode, FSocketLocale);
    }
    if (!LPanne) {
      TInterlocuteurServiceCommunication::TransmettreMessage(ASource, AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu);
      return;
    }
    switch (LPanne->Genre) {
      case PSD_Refus: {
        std::exception_ptr LRefus;
        try {
          LeverRefusPanne(*LPanne);
        } catch (...) {
          LRefus = std::current_exception();
        }
        if (ASource && ANumeroAppel != 0)
          ASource->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), AIdCible, AIdSource, ANumeroAppel,
                                      (AAutorisations & ~AutorisationAppelRecu) | AutorisationReponse,
                                      EmpaqueterReponseException(LRefus, GetContexteSerialisationParent()));
        return;
      }
      case PSD_Delai:
        FDifferes.push_back({FServeur->Horloge() + LPanne->DelaiMs, ASource, AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu});
        return;
      case PSD_Coupure:
        if (IPtr<IIntermediaireCommunication> LCanal = Interroger<IIntermediaireCommunication>(ASource))
          LCanal->RecevoirSignalCanal();
        return;
      case PSD_Depart:
        // No channel is closed, nothing is written: the peers learn it as they learn a crash.
        ::kill(::getpid(), SIGKILL);
        return;
    }
  }

  // The channel that a message comes over: its source, or the route of its sender.
  IIntermediaire* CanalDe(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource)
  {
    if (dynamic_cast<TIntermediaireServiceCommunication*>(ASource.get()))
      return ASource.get();
    TypeInfoRoutageInterlocuteur LRoute;
    return TryGetRoute(AIdSource, LRoute) ? LRoute.Intermediaire.get() : nullptr;
  }

  // Hands on the delayed calls that fell due. One whose caller went is answered into the void:
  // its answer is dropped, the server goes on.
  void ExecuterDifferes()
  {
    if (FDifferes.empty() || !FServeur)
      return;
    int64_t LMaintenant = FServeur->Horloge();
    std::vector<TAppelDiffere> LEchus;
    for (auto It = FDifferes.begin(); It != FDifferes.end();)
      if (It->Echeance <= LMaintenant) {
        LEchus.push_back(std::move(*It));
        It = FDifferes.erase(It);
      } else {
        ++It;
      }
    IPtr<IInterlocuteur> LGarde(static_cast<IInterlocuteur*>(this));
    for (const TAppelDiffere& A : LEchus) {
      try {
        TInterlocuteurServiceCommunication::TransmettreMessage(A.Source, A.IdSource, A.IdCible, A.Numero, A.Autorisations, A.Contenu);
      } catch (const std::exception&) {
        // The caller's channel is gone: the answer has nowhere to go.
      }
    }
  }
  void Oublier()
  {
    FServeur = nullptr;
    FDifferes.clear();
    FRetenus.clear();
  }

private:
  struct TAppelDiffere
  {
    int64_t Echeance = 0;
    IPtr<IIntermediaire> Source;
    TGUID IdSource;
    TGUID IdCible;
    int32_t Numero = 0;
    int32_t Autorisations = 0;
    TBytes Contenu;
  };
  TServeurDemo* FServeur;  // weak: cleared when the end point closes
  bool FSocketLocale;
  std::vector<TAppelDiffere> FDifferes;
  // Whether the server's services are registered in this interlocutor; the calls that came
  // before, in their order.
  bool FServi = false;
  std::deque<TAppelDiffere> FRetenus;
  std::string FVersion;
  IPtr<IRefJsonObject> FDescripteur;
};

// The idle step of the delayed calls of both end points.
class TEcouteServeurDemo::TServiceAppelsDifferes : public TServiceVarneNonReentrant
{
  VN_CLASSE(TEcouteServeurDemo::TServiceAppelsDifferes, TServiceVarneNonReentrant)
public:
  explicit TServiceAppelsDifferes(TEcouteServeurDemo* AEcoute) : TServiceVarneNonReentrant(true), Ecoute(AEcoute) {}
  bool Executer() override
  {
    if (Ecoute) {
      for (TCote* C : {&Ecoute->FTcp, &Ecoute->FTube, &Ecoute->FAdministration})
        if (C->Interlocuteur)
          C->Interlocuteur->ExecuterDifferes();
    }
    return true;
  }
  TEcouteServeurDemo* Ecoute;  // weak: cleared when the listening stops
};

TInterlocuteurServiceCommunication* TEcouteServeurDemo::InterlocuteurTcp() const { return FTcp.Interlocuteur.get(); }

TInterlocuteurServiceCommunication* TEcouteServeurDemo::InterlocuteurTube() const { return FTube.Interlocuteur.get(); }

TEcouteServeurDemo::TEcouteServeurDemo(TServeurDemo& AServeur, const IPtr<IAttente>& AAttente) : FServeur(AServeur), FAttente(AAttente) {}

TEcouteServeurDemo::~TEcouteServeurDemo() { Arreter(); }

void TEcouteServeurDemo::Preparer(TCote& ACote, const IPtr<TConnecteurServiceCommunication>& AConnecteur,
                                  TypeTransportServeurDemo ATransport)
{
  ACote.Connecteur = AConnecteur;
  ACote.Interlocuteur = IPtr<TInterlocuteurServeurDemo>(Creer<TInterlocuteurServeurDemo>(
    &FServeur, ATransport == TSD_SocketLocale, IPtr<IConnecteurServiceCommunication>(AConnecteur), FServeur.Etat().Version));
  ACote.Suivi = IPtr<TSuivi>(Creer<TSuivi>(&FServeur, ATransport == TSD_Tcp));
  ACote.Suivi->Connecteur = AConnecteur.get();
  ACote.Suivi->Interlocuteur = ACote.Interlocuteur.get();
  AConnecteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(ACote.Suivi.get())), false);
  ACote.Transport = ATransport;
  if (FServicesServis)
    ServirCote(ACote);
}

void TEcouteServeurDemo::ServirCote(TCote& ACote)
{
  if (!ACote.Interlocuteur)
    return;
  FServeur.Servir(ACote.Interlocuteur.get(), ACote.Transport);
  ACote.Interlocuteur->Relacher();
}

void TEcouteServeurDemo::ServirServices()
{
  if (FServicesServis)
    return;
  FServicesServis = true;
  for (TCote* C : {&FTcp, &FTube, &FAdministration})
    ServirCote(*C);
}

size_t TEcouteServeurDemo::AppelsRetenus() const
{
  size_t LNombre = 0;
  for (const TCote* C : {&FTcp, &FTube, &FAdministration})
    if (C->Interlocuteur)
      LNombre += C->Interlocuteur->AppelsRetenus();
  return LNombre;
}

// A port that another program holds is refused at once: the server then serves on its local
// socket only, and says why to the console.
void TEcouteServeurDemo::OuvrirTcp()
{
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(Creer<TFabriqueInvocateursInterlocuteurs>(128, FAttente, nullptr));
  FPointTcp = Creer<TPointDAttacheServeurSocket>(AdresseEcouteServeurDemo(FServeur.Etat().Communication));
  IPtr<TConnecteurServiceCommunication> LTcp(Creer<TConnecteurServeurDemo>(LFabrique, ProtocoleCommunication));
  LTcp->AttacherServiceCommunication(CreerServiceCommPointDAttache(IPtr<IPointDAttacheCanauxCommunication>(FPointTcp), FAttente, true));
  Preparer(FTcp, LTcp, TSD_Tcp);
  try {
    FTcp.Interlocuteur->SetConnecteurActif(true);
  } catch (const Exception& E) {
    FTcp.Suivi->Erreur = E.Message;
    FTcp.Suivi->Fini = true;
  }
}

void TEcouteServeurDemo::NoterEtatTcp()
{
  const TEtatServeurDemo& LEtat = FServeur.Etat();
  FServeur.EcouteTCPActive = FTcp.Suivi->Actif;
  FServeur.ErreurEcouteTCP = FTcp.Suivi->Actif ? std::string()
    : !FTcp.Suivi->Erreur.empty()              ? FTcp.Suivi->Erreur
                                               : std::string(EcouteServeurDemo_RS_EcouteSansReponse);
  if (!FTcp.Suivi->Actif)
    if (std::string LRaison = RaisonEcouteTcpImpossible(AdresseEcouteServeurDemo(LEtat.Communication)); !LRaison.empty())
      FServeur.ErreurEcouteTCP = LRaison;
}

void TEcouteServeurDemo::DeplacerTcp(int ADelaiMs)
{
  Fermer(FTcp);
  FPointTcp = nullptr;
  OuvrirTcp();
  PomperServeurDemo([&] { return FTcp.Suivi->Fini || !FTcp.Suivi->Erreur.empty(); }, ADelaiMs);
  NoterEtatTcp();
}

void TEcouteServeurDemo::DeplacerAdministration(int ADelaiMs)
{
  Fermer(FAdministration);
  TAdministrationDistanceDemo LAdministration;
  try {
    LAdministration = ChargerAdministrationDistance(FServeur.Dossier());
  } catch (const Exception& E) {
    FServeur.ErreurAdministrationDistance = E.Message;
    return;
  }
  if (!LAdministration.Parametres.Activer)
    return;
  const sockaddr_storage LAdresse = AdresseAdministrationDistanceDemo(FServeur.Etat().Communication, LAdministration.Parametres.PortTCP);
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(Creer<TFabriqueInvocateursInterlocuteurs>(128, FAttente, nullptr));
  IPtr<TConnecteurServiceCommunication> LTcp(Creer<TConnecteurServeurDemo>(LFabrique, ProtocoleCommunication));
  LTcp->AttacherServiceCommunication(
    CreerServiceCommPointDAttache(IPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheServeurSocket>(LAdresse)), FAttente, true));
  Preparer(FAdministration, LTcp, TSD_Tcp);
  // The blocks are read at each connection: a change applies to the next console at once.
  FAdministration.Suivi->Admise = [Dossier = FServeur.Dossier()](const std::vector<uint8_t>& AIP) {
    try {
      return AdresseAdministrationAdmise(ChargerAdministrationDistance(Dossier), AIP);
    } catch (const Exception&) {
      return false;
    }
  };
  try {
    FAdministration.Interlocuteur->SetConnecteurActif(true);
  } catch (const Exception& E) {
    FAdministration.Suivi->Erreur = E.Message;
    FAdministration.Suivi->Fini = true;
  }
  PomperServeurDemo([&] { return FAdministration.Suivi->Fini || !FAdministration.Suivi->Erreur.empty(); }, ADelaiMs);
  if (FAdministration.Suivi->Actif) {
    FServeur.ErreurAdministrationDistance.clear();
    return;
  }
  std::string LRaison = RaisonEcouteTcpImpossible(LAdresse);
  FServeur.ErreurAdministrationDistance = !LRaison.empty() ? LRaison
    : !FAdministration.Suivi->Erreur.empty()               ? FAdministration.Suivi->Erreur
                                                           : std::string(EcouteServeurDemo_RS_EcouteSansReponse);
  Fermer(FAdministration);
}

bool TEcouteServeurDemo::AdministrationActive() const { return FAdministration.Suivi && FAdministration.Suivi->Actif; }

void TEcouteServeurDemo::Demarrer(int ADelaiMs)
{
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(Creer<TFabriqueInvocateursInterlocuteurs>(128, FAttente, nullptr));
  const TEtatServeurDemo& LEtat = FServeur.Etat();

  IPtr<TConnecteurServiceCommunication> LTube(Creer<TConnecteurServeurDemo>(LFabrique, ProtocoleCommunication));
  LTube->AttacherServiceCommunication(CreerServiceCommPointDAttache(
    IPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheServeurTubesNommes>(
      NomTubeServeurDemo(LEtat.TubeLocal), ModeOuvertureTubeServeurConsole, 0u, NbInstancesTubeServeurConsole,
      TailleTamponTubeServeurConsole, TailleTamponTubeServeurConsole, TimeoutTubeServeurConsole, SddlTubeServeurConsole)),
    FAttente, true));
  // The TCP side first: the consoles of other machines come that way.
  OuvrirTcp();
  Preparer(FTube, LTube, TSD_SocketLocale);
  FDifferes = IPtr<TServiceAppelsDifferes>(Creer<TServiceAppelsDifferes>(this));
  TServicesApplication::Ajouter(IPtr<IServiceVarne>(FDifferes.get()), dsiIdle, psiIndifferent, true);
  FTube.Interlocuteur->SetConnecteurActif(true);
  PomperServeurDemo(
    [&] { return (FTcp.Suivi->Fini || !FTcp.Suivi->Erreur.empty()) && (FTube.Suivi->Fini || !FTube.Suivi->Erreur.empty()); }, ADelaiMs);

  NoterEtatTcp();
  DeplacerAdministration(ADelaiMs);
  if (!FTube.Suivi->Actif)
    throw Exception(Format(EcouteServeurDemo_RS_EcouteImpossible_S,
                           {FTube.Suivi->Erreur.empty() ? std::string(EcouteServeurDemo_RS_EcouteSansReponse) : FTube.Suivi->Erreur}));
}

void TEcouteServeurDemo::Fermer(TCote& ACote)
{
  if (!ACote.Interlocuteur)
    return;
  if (ACote.Interlocuteur->GetActif())
    ACote.Interlocuteur->Fermer();
  ACote.Interlocuteur->Oublier();
  ACote.Suivi->Serveur = nullptr;
  ACote.Suivi->Connecteur = nullptr;
  ACote.Suivi->Interlocuteur = nullptr;
  ACote.Connecteur->Detacher();
  ACote.Interlocuteur = nullptr;
  ACote.Connecteur = nullptr;
  ACote.Suivi = nullptr;
}

void TEcouteServeurDemo::Arreter()
{
  if (FDifferes) {
    FDifferes->Ecoute = nullptr;
    TServicesApplication::Enlever(IPtr<IServiceVarne>(FDifferes.get()));
    FDifferes = nullptr;
  }
  Fermer(FTcp);
  Fermer(FTube);
  Fermer(FAdministration);
  FPointTcp = nullptr;
}

bool TEcouteServeurDemo::TcpActif() const { return FTcp.Suivi && FTcp.Suivi->Actif; }

uint16_t TEcouteServeurDemo::PortTCP() const
{
  if (!FPointTcp)
    return 0;
  const sockaddr_storage& A = FPointTcp->Adresse();
  return A.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6*>(&A)->sin6_port) : GetPortIPv4(A);
}

bool SignalerDemarrageServeurDemo(const std::string& ANomTube, const IPtr<IAttente>& AAttente, int ADelaiMs)
{
  IPtr<TConnecteurServiceCommunication> LConnecteur(Creer<TConnecteurClientTubeNomme>(
    AAttente, ANomTube, IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(128, AAttente, nullptr)),
    ProtocoleCommunication, AccesTubeClient, ModeTubeClientFlux));
  IPtr<TInterlocuteurServiceCommunication> LInterlocuteur(Creer<TInterlocuteurServiceCommunication>(
    RolesServeurDonnees, IPtr<IConnecteurServiceCommunication>(LConnecteur), nullptr, false, nullptr, TypeClasseFormatSerialisation{}));
  IPtr<TEcouteServeurDemo::TSuivi> LSuivi(Creer<TEcouteServeurDemo::TSuivi>());
  LConnecteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(LSuivi.get())), false);
  bool LFait = false;
  try {
    LInterlocuteur->SetConnecteurActif(true);
    // The console is the one interlocutor that its channel declares; its image stands for it.
    // The announcement comes before any session: under the shared cipher.
    if (PomperServeurDemo(
          [&] {
            return !LInterlocuteur->GetInterlocuteursConnectes().empty() || !LSuivi->Erreur.empty() || (LSuivi->Fini && !LSuivi->Actif);
          },
          ADelaiMs) &&
        !LInterlocuteur->GetInterlocuteursConnectes().empty()) {
      TListeProxiesServicesInvocables LProxies;
      IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(
        DecrireService<IServiceSignalerServeurAdministrable>(AutorisationChiffrementPartage), 128, false, nullptr));
      LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
        IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(LInterlocuteur.get())), 128,
        LInterlocuteur->GetInterlocuteursConnectes().front()->GetIdInterlocuteurOrig(), AAttente, nullptr)));
      LProxies.AjouterProxy(LProxy);
      LProxies.GetService<IServiceSignalerServeurAdministrable>()->SignalerDemarrageServeur();
      LProxies.Vider();
      LFait = true;
    }
  } catch (const Exception&) {
    // A console that goes away while it is told is no reason to stop the server.
  }
  if (LInterlocuteur->GetActif())
    LInterlocuteur->Fermer();
  LConnecteur->Detacher();
  return LFait;
}
