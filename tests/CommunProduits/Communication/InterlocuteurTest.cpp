#include <gtest/gtest.h>

#include "CommunProduits/Communication/ImplServiceVerificationContraintesApplicatives.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "tests/CommunProduits/Communication/CanalEssai.h"
#include "tests/CommunProduits/Communication/ServicesInterlocuteurEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/InterlocuteurEssai.h"

namespace
{
// Records what reaches one pending call.
class TAbonneEssai : public TObjetInterfacable, public IAbonneReponseServiceInvocable
{
  VN_CLASSE(TAbonneEssai, TObjetInterfacable, IAbonneReponseServiceInvocable)
public:
  TAbonneEssai() : TObjetInterfacable(true) {}
  void SurReponse(int32_t AIndice, const IPtr<IContexteSerialisation>&, const TBytes& AOctets, int32_t) override
  {
    Indices.push_back(AIndice);
    Reponses.push_back(AOctets);
  }
  void SurException(std::exception_ptr AException) override
  {
    try {
      std::rethrow_exception(AException);
    } catch (const Exception& E) {
      Exceptions.push_back(std::string(E.ClassName()) + ": " + E.Message);
    }
  }
  void SurFin(bool AAvecErreur, const std::string& AMessage) override { Fins.push_back((AAvecErreur ? "erreur: " : "fin: ") + AMessage); }
  std::vector<int32_t> Indices;
  std::vector<TBytes> Reponses;
  std::vector<std::string> Exceptions, Fins;
};

class Interlocuteurs : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclarerServicesServicesInterlocuteurEssai();
    AttenteConsoleDeTest();
    Client = Nouveau();
    Serveur = Nouveau();
    RelierInterlocuteurs(Client.get(), Serveur.get());
    Creer<TServiceCalculEssai>(Serveur->GetListeProxies(), Serveur.get());
  }
  void TearDown() override
  {
    for (auto& L : {Client, Serveur, Tiers})
      if (L)
        L->Fermer();
  }
  static IPtr<TInterlocuteur> Nouveau() { return IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr)); }
  // The client's proxy of the service of ACible, called through the client.
  IPtr<IServiceCalculEssai> Proxy(const TGUID& ACible)
  {
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
    LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
      IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Client.get())), 128, ACible, AttenteConsoleDeTestInterface(),
      IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatienceEssai>()))));
    LListe.Vider();
    LListe.AjouterProxy(LProxy);
    return LListe.GetService<IServiceCalculEssai>();
  }
  TListeProxiesServicesInvocables LListe;
  IPtr<TInterlocuteur> Client, Serveur, Tiers;
};

std::string MessageDe(const std::function<void()>& AAppel)
{
  try {
    AAppel();
  } catch (const Exception& E) {
    return std::string(E.ClassName()) + ": " + E.Message;
  }
  return "aucune exception";
}
}  // namespace

TEST_F(Interlocuteurs, LeDescripteurDUnInterlocuteurLocalEstCompleteEtCeluiDUneImageGarde)
{
  IPtr<IRefJsonObject> LDonne = RefJsonObjectDepuisTexte(R"({"app":"Con\"sole"})");
  IPtr<TInterlocuteur> LLocal(Creer<TInterlocuteur>(1024u | 1u, nullptr, LDonne));
  TBytes LTexte = RefJsonObjectEnOctets(LLocal->GetInfoProtection());
  EXPECT_EQ(TJsonObject::parse(std::string(LTexte.begin(), LTexte.end())),
            TJsonObject({{"app", "Con\"sole"}, {"type", "endpoint"}, {"id", LLocal->GetIdentifiant().Texte()}, {"roles", 1025}}));
  // The given object is copied, never changed.
  EXPECT_EQ(LDonne->GetJsonObject().size(), 1u);
  TGUID LOrigine = TGUID::Nouveau();
  IPtr<TInterlocuteur> LImage(Creer<TInterlocuteur>(8u, nullptr, LDonne, false, nullptr, nullptr, true, &LOrigine));
  EXPECT_EQ(LImage->GetInfoProtection().get(), LDonne.get());
  LImage->Fermer();
  LLocal->Fermer();
}

TEST_F(Interlocuteurs, UnNouvelInterlocuteurEstActifAvecSaSeuleRoute)
{
  IPtr<TInterlocuteur> L = Nouveau();
  EXPECT_TRUE(L->GetActif());
  EXPECT_EQ(L->NombreRoutes(), 1u);
  EXPECT_TRUE(L->ProxiesInitialises());
  EXPECT_EQ(L->GetIdInterlocuteurOrig(), L->GetIdentifiant());
  // Every interlocutor offers its proxies to its peers.
  EXPECT_TRUE(L->GetListeProxies()->ProxyRecense(IServiceGestionProxies::IID));
  L->SetActif(false);
  EXPECT_FALSE(L->GetActif());
  EXPECT_EQ(L->NombreRoutes(), 0u);
  L->SetActif(false);
  TGUID LDeclarant = L->GetIdentifiant();
  TGUID LOrigine = TGUID::Nouveau();
  IPtr<TInterlocuteur> LImage(Creer<TInterlocuteur>(8u, nullptr, nullptr, false, nullptr, nullptr, true, &LOrigine, &LDeclarant));
  EXPECT_FALSE(LImage->ProxiesInitialises());
  EXPECT_EQ(LImage->GetIdInterlocuteurOrig(), LOrigine);
  EXPECT_FALSE(LImage->GetListeProxies()->ProxyRecense(IServiceGestionProxies::IID));
  LImage->Fermer();
}

TEST_F(Interlocuteurs, UnAppelEntreDeuxInterlocuteursRevientAvecSesSorties)
{
  IPtr<IServiceCalculEssai> LCalcul = Proxy(Serveur->GetIdentifiant());
  EXPECT_EQ(LCalcul->Additionner(40, 2), 42);
  int32_t L = 0;
  EXPECT_EQ(LCalcul->Decrire("abc", L), "abc!");
  EXPECT_EQ(L, 3);
  // The server saw who called, and forgets it after the call.
  EXPECT_EQ(LCalcul->Appelant(), Client->GetIdentifiant());
  EXPECT_EQ(Serveur->GetIdAppelantEnCours(), TGUID{});
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());
}

TEST_F(Interlocuteurs, LesErreursReviennentChezLAppelantAvecLeurClasse)
{
  IPtr<IServiceCalculEssai> LCalcul = Proxy(Serveur->GetIdentifiant());
  try {
    LCalcul->Echouer("Valeur refusée");
    FAIL();
  } catch (const EExceptionRendueSerialisable& E) {
    EXPECT_EQ(E.Message, "Valeur refusée");
    EXPECT_EQ(E.NomClasseExceptionOrigine(), "EArgumentException");
  }
  TGUID LInconnu = TGUID::Nouveau();
  EXPECT_EQ(MessageDe([&] { Proxy(LInconnu)->Additionner(1, 1); }), "ERoutageImpossible: Routage impossible vers " + LInconnu.Texte());
  // A blocked source gets the block's reason, until its route goes.
  Serveur->AjouterBlocage(Client->GetIdentifiant(), 0, "Poste bloqué");
  EXPECT_EQ(MessageDe([&] { Proxy(Serveur->GetIdentifiant())->Additionner(1, 1); }), "EExceptionRendueSerialisable: Poste bloqué");
  Serveur->RetirerRoute(Client->GetIdentifiant());
  RelierInterlocuteurs(Client.get(), Serveur.get());
  EXPECT_EQ(Proxy(Serveur->GetIdentifiant())->Additionner(1, 1), 2);
  // A closed server takes its route away from the client, and nothing is left waiting.
  Serveur->Fermer();
  EXPECT_EQ(MessageDe([&] { Proxy(Serveur->GetIdentifiant())->Additionner(1, 1); }),
            "ERoutageImpossible: Routage impossible vers " + Serveur->GetIdentifiant().Texte());
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());
}

TEST_F(Interlocuteurs, UnAppelTraverseUnInterlocuteurIntermediaire)
{
  // Client - Serveur - Tiers: the client reaches the third one through the server.
  Tiers = Nouveau();
  RelierInterlocuteurs(Serveur.get(), Tiers.get());
  Creer<TServiceCalculEssai>(Tiers->GetListeProxies(), Tiers.get());
  TypeInfoRoutageInterlocuteur LParServeur;
  LParServeur.Intermediaire = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(Serveur.get()));
  Client->AjouterRoute(Tiers->GetIdentifiant(), LParServeur);
  Tiers->AjouterRoute(Client->GetIdentifiant(), LParServeur);
  IPtr<IServiceCalculEssai> LCalcul = Proxy(Tiers->GetIdentifiant());
  EXPECT_EQ(LCalcul->Additionner(2, 3), 5);
  EXPECT_EQ(LCalcul->Appelant(), Client->GetIdentifiant());
  // Without a way back the third one refuses to serve a call that waits for its answer.
  Tiers->RetirerRoute(Client->GetIdentifiant());
  EXPECT_EQ(MessageDe([&] { LCalcul->Additionner(2, 3); }),
            "ERoutageImpossible: Routage impossible depuis " + Client->GetIdentifiant().Texte());
}

TEST_F(Interlocuteurs, UnAppelParUnCanalEstEmpaqueteEtRepondu)
{
  // Two interlocutors joined by a channel each way.
  Tiers = Nouveau();
  Creer<TServiceCalculEssai>(Tiers->GetListeProxies(), Tiers.get());
  IPtr<TCanalEssai> LAller(Creer<TCanalEssai>()), LRetour(Creer<TCanalEssai>());
  LAller->Destination = Tiers.get();
  LAller->Retour = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LRetour.get()));
  LRetour->Destination = Client.get();
  LRetour->Retour = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LAller.get()));
  TypeInfoRoutageInterlocuteur LVersTiers, LVersClient;
  LVersTiers.Intermediaire = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LAller.get()));
  LVersClient.Intermediaire = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LRetour.get()));
  Client->AjouterRoute(Tiers->GetIdentifiant(), LVersTiers);
  Tiers->AjouterRoute(Client->GetIdentifiant(), LVersClient);

  IPtr<IServiceCalculEssai> LCalcul = Proxy(Tiers->GetIdentifiant());
  EXPECT_EQ(LCalcul->Additionner(20, 22), 42);
  ASSERT_EQ(LAller->Messages.size(), 1u);
  EXPECT_EQ(LAller->Messages[0].Drapeaux & (AutorisationAppelRecu | AutorisationReponse), AutorisationAppelRecu);
  EXPECT_EQ(LireAppel(LAller->Messages[0].Contenu).GuidService, IServiceCalculEssai::IID);
  ASSERT_EQ(LRetour->Messages.size(), 1u);
  // The answer keeps the call's flags, with the mark of a request that came in from a channel.
  EXPECT_EQ(LRetour->Messages[0].Drapeaux & (AutorisationReponse | AutorisationRoutageSilencieux),
            AutorisationReponse | AutorisationRoutageSilencieux);
  EXPECT_EQ(MessageDe([&] { LCalcul->Echouer("Non"); }), "EExceptionRendueSerialisable: Non");

  // A request from a source the receiver cannot route back to is answered through its channel.
  Tiers->RetirerRoute(Client->GetIdentifiant());
  EXPECT_EQ(MessageDe([&] { LCalcul->Additionner(1, 2); }),
            "ERoutageImpossibleSilencieux: Routage impossible depuis " + Client->GetIdentifiant().Texte());

  // Channel data and signals addressed to this side's intermediary reach it.
  Client->RouterDonneesCanal(Client->GetIdentifiant(), Tiers->GetIdentifiant(), Client->GetIdentifiant(), {1, 2, 3});
  Client->RouterSignalCanal(Client->GetIdentifiant(), Tiers->GetIdentifiant(), Client->GetIdentifiant());
  EXPECT_EQ(LAller->DonneesRecues, (std::vector<TBytes>{{1, 2, 3}}));
  EXPECT_EQ(LAller->SignauxRecus, 1);
  // Addressed to the peer's intermediary, they travel with their own flags.
  TGUID LAutre = TGUID::Nouveau();
  LAller->Destination = nullptr;
  Client->RouterSignalCanal(Client->GetIdentifiant(), Tiers->GetIdentifiant(), LAutre);
  EXPECT_EQ(LAller->Messages.back().Drapeaux, AutorisationSignalCanal);
  EXPECT_EQ(LAller->Messages.back().Contenu.size(), 16u);
  LAller->Couper();
  LRetour->Couper();
}

TEST_F(Interlocuteurs, LesContenusMalFormesSontRefuses)
{
  const TBytes LAppel = EmpaqueterAppel(IServiceCalculEssai::IID, 3, {1, 2}, {});
  TBytes LCourt(LAppel.begin(), LAppel.begin() + 27), LLong = LAppel;
  LLong.push_back(0);
  struct
  {
    int32_t Drapeaux;
    TBytes Contenu;
    const char* Message;
  } LCas[] = {
    {AutorisationAppelRecu, LCourt, "La requête a un format incorrect."},
    {AutorisationAppelRecu, LLong, "La requête a un format incorrect."},
    {AutorisationReponse, {0, 0, 0, 0}, "La réponse a un format incorrect."},
    {AutorisationReponse, {0, 2, 0, 0, 0, 1}, "La réponse a un format incorrect."},
    {AutorisationDonneesCanal, TBytes(19), "La réponse a un format incorrect."},
    {AutorisationSignalCanal, TBytes(15), "La réponse a un format incorrect."},
    {0, TBytes(16), "La requête a un format incorrect."},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(MessageDe([&] {
                Serveur->TransmettreMessage(nullptr, Client->GetIdentifiant(), Serveur->GetIdentifiant(), 1, C.Drapeaux, C.Contenu);
              }),
              std::string("EExceptionSerialisable: ") + C.Message)
      << C.Drapeaux;
}

TEST_F(Interlocuteurs, UneInterruptionRevientParLaCibleEtTermineLAttente)
{
  IPtr<TAbonneEssai> LAbonne(Creer<TAbonneEssai>());
  int32_t LNumero = Client->GetGestionnaireReponses()->EnregistrerAbonne(IPtr<IAbonneReponseServiceInvocable>(LAbonne.get()));
  Client->InterrompreAttente(Client->GetIdentifiant(), Serveur->GetIdentifiant(), LNumero, 0, "Temps d'attente dépassé.");
  EXPECT_EQ(LAbonne->Exceptions, (std::vector<std::string>{"EInterruptionAttenteReponse: Temps d'attente dépassé."}));
  // Closing ends the waits still pending.
  IPtr<TAbonneEssai> LAutre(Creer<TAbonneEssai>());
  Client->GetGestionnaireReponses()->EnregistrerAbonne(IPtr<IAbonneReponseServiceInvocable>(LAutre.get()));
  Client->SetActif(false);
  EXPECT_EQ(LAutre->Fins, (std::vector<std::string>{"erreur: Le canal de communication a été fermé."}));
  EXPECT_EQ(MessageDe([&] { Client->RouterReponse({}, {}, 1, 0, 0, {}); }), "Exception: Le canal de communication a été fermé.");
}

TEST_F(Interlocuteurs, UneNotificationAttendLesProxiesDUneImage)
{
  TGUID LOrigine = TGUID::Nouveau();
  IPtr<TInterlocuteur> LImage(Creer<TInterlocuteur>(8u, nullptr, nullptr, false, nullptr, nullptr, true, &LOrigine));
  LImage->RouterRequete(Client->GetIdentifiant(), LImage->GetIdentifiant(), 0, AutorisationNotificationCS, IServiceCalculEssai::IID, 3, {},
                        {});
  EXPECT_EQ(LImage->NombreNotificationsEnAttente(), 1u);
  LImage->ViderNotificationsEnAttente();
  EXPECT_EQ(LImage->NombreNotificationsEnAttente(), 0u);
  // Without an invoker factory the proxies cannot be loaded: the state stays as it was.
  EXPECT_THROW(LImage->InitialiserProxies(nullptr), Exception);
  EXPECT_FALSE(LImage->ProxiesInitialises());
  LImage->Fermer();
}

TEST_F(Interlocuteurs, LaCibleExclusiveDesNotifications)
{
  TGUID LA = TGUID::Nouveau(), LB = TGUID::Nouveau();
  EXPECT_TRUE(Client->AutoriserEnvoiNotification(LA, AutorisationCibleNotificationUnique));
  Client->SetIdCibleNotificationExclusive(LA);
  EXPECT_TRUE(Client->AutoriserEnvoiNotification(LA, AutorisationCibleNotificationUnique));
  EXPECT_FALSE(Client->AutoriserEnvoiNotification(LB, AutorisationCibleNotificationUnique));
  EXPECT_TRUE(Client->AutoriserEnvoiNotification(LB, 0));
  EXPECT_TRUE(Client->GetDonneesAnnexes(0).empty());
}

namespace
{
class TAbonneInterlocuteurEssai : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TAbonneInterlocuteurEssai, TObjetInterfacable, IAbonneInterlocuteur)
public:
  TAbonneInterlocuteurEssai() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>&) override {}
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {}
  void SurVerificationContraintesApplicatives(const TGUID& AId, Exception*& AException) override
  {
    Verifies.push_back(AId);
    if (!Refus.empty())
      AException = Creer<ERoutageImpossible>(Refus);
  }
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool& AAutoriserEnvoi) override
  {
    ++Demandes;
    AAutoriserEnvoi = AAutoriserEnvoi && !RefuserNotifications;
  }
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}
  std::vector<TGUID> Verifies;
  std::string Refus;
  bool RefuserNotifications = false;
  int Demandes = 0;
};
}  // namespace

TEST_F(Interlocuteurs, LesAbonnesVerifientLesPairsEtFiltrentLesNotifications)
{
  IPtr<TAbonneInterlocuteurEssai> LAbonne(Creer<TAbonneInterlocuteurEssai>());
  Serveur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(LAbonne.get())), false);
  IPtr<IProxyServiceInvocable> LProxy(
    Creer<TProxyGeneriqueServiceInvocable>(DecrireServiceVerificationContraintesApplicatives(), 128, false, nullptr));
  LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
    IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Client.get())), 128, Serveur->GetIdentifiant(), AttenteConsoleDeTestInterface(),
    IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatienceEssai>()))));
  LListe.AjouterProxy(LProxy);
  IPtr<IServiceVerificationContraintesApplicatives> LVerif = LListe.GetService<IServiceVerificationContraintesApplicatives>();
  LVerif->VerifierContraintesApplicatives();
  // The subscriber is told who asks; its refusal comes back with its class.
  LAbonne->Refus = "Version incompatible";
  EXPECT_EQ(MessageDe([&] { LVerif->VerifierContraintesApplicatives(); }), "ERoutageImpossible: Version incompatible");
  EXPECT_EQ(LAbonne->Verifies, (std::vector<TGUID>{Client->GetIdentifiant(), Client->GetIdentifiant()}));
  IPtr<IServiceVerificationContraintesApplicatives> LLocal;
  EXPECT_TRUE(TryGetServiceVerificationContraintesApplicatives(*Serveur->GetListeProxies(), LLocal));

  TGUID LA = TGUID::Nouveau();
  EXPECT_TRUE(Serveur->AutoriserEnvoiNotification(LA, 0));
  LAbonne->RefuserNotifications = true;
  EXPECT_FALSE(Serveur->AutoriserEnvoiNotification(LA, 0));
  // Refused by the exclusive target before any subscriber is asked.
  Serveur->SetIdCibleNotificationExclusive(TGUID::Nouveau());
  EXPECT_FALSE(Serveur->AutoriserEnvoiNotification(LA, AutorisationCibleNotificationUnique));
  EXPECT_EQ(LAbonne->Demandes, 2);
}


TEST_F(Interlocuteurs, UneImageChargeLesProxiesDuPairQuElleRepresente)
{
  // The client-side image of the server, linked to it, loads the server's proxies.
  IPtr<TConnecteurEssai> LConnecteur(Creer<TConnecteurEssai>());
  TGUID LOrigine = Serveur->GetIdentifiant();
  IPtr<TInterlocuteur> LImage(
    Creer<TInterlocuteur>(2u, IPtr<IConnecteurInterlocuteur>(LConnecteur.get()), nullptr, false, nullptr, nullptr, true, &LOrigine));
  RelierInterlocuteurs(LImage.get(), Serveur.get());
  EXPECT_EQ(LImage->GetConnecteur(), nullptr);
  LImage->InitialiserProxies(nullptr);
  EXPECT_TRUE(LImage->ProxiesInitialises());
  IPtr<IServiceCalculEssai> LCalcul = LImage->GetListeProxies()->GetService<IServiceCalculEssai>();
  ASSERT_TRUE(LCalcul);
  EXPECT_EQ(LCalcul->Additionner(7, 8), 15);
  EXPECT_EQ(LCalcul->Appelant(), LImage->GetIdentifiant());
  // Freed, its proxies go; closing the connection deactivates the connector.
  LImage->LibererProxies(nullptr);
  EXPECT_FALSE(LImage->ProxiesInitialises());
  EXPECT_FALSE(LImage->GetListeProxies()->ProxyRecense(IServiceCalculEssai::IID));
  LImage->Fermer();
  EXPECT_FALSE(LConnecteur->Actif);
}
