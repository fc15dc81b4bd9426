/*
 * Drives a demo server in-process through its remote services and checks both what callers receive
 * and what the server keeps. The fixture puts a server on its own folder, has it serve one
 * interlocutor and attaches a console to that same interlocutor; calls go through service proxies,
 * and refusals are compared as text. Tests then look at the server's memory, at its document and
 * journal on disk, or at a second server started on the same folder. Time is a counter the tests
 * advance by hand, and most tests first create the administrator account.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"
#include "tests/LancementServeurDemo.h"

namespace
{
// What a channel gives the server's interlocutor: the invokers of the callbacks it receives.
class TConnecteurDemoEssai : public TObjetInterfacable, public IConnecteurInterlocuteur
{
  VN_CLASSE(TConnecteurDemoEssai, TObjetInterfacable, IConnecteurInterlocuteur)
public:
  TConnecteurDemoEssai() : TObjetInterfacable(true) {}
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override
  {
    // A new factory is built at each call and handed over in an IPtr, so the connector keeps no
    // reference to the ones it gives out.
    return IPtr<IFabriqueInvocateursInterlocuteurs>(
      Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
  }

private:
  bool FActif = true;
};

// Holds one server, one interlocutor and one console per test. Members are destroyed in reverse
// order of declaration, so the folder, declared first, outlives the server that writes into it,
// and Tick outlives the clock that reads it.
class ServicesServeurDemo : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    // The same key is passed later to SeLoguerAutomatiquement, so the server has to know it before
    // any console logs in.
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Serveur = std::make_unique<TServeurDemo>(Dossier.Chemin);
    // The clock reads the fixture's Tick at each call, so server time stands still until a test
    // adds to it. Delays are thus tested without waiting, and durations shown in rows are exact.
    Serveur->Horloge = [this] { return Tick; };
    Interlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, IPtr<IConnecteurInterlocuteur>(Creer<TConnecteurDemoEssai>())));
    // The server must be serving the interlocutor before the console is built on it, since the
    // console finds its services through that interlocutor.
    Serveur->Servir(Interlocuteur.get());
    Console = std::make_unique<TConsoleEssai>(Interlocuteur.get());
  }
  void TearDown() override
  {
    // The console was given a bare pointer to the interlocutor, so it goes first; closing the
    // interlocutor before it would leave the console to shut down over a closed one.
    Console.reset();
    Interlocuteur->Fermer();
  }
  // The first console's password-less login and the creation of the super-administrator.
  void CreerAdministrateur(const std::string& ALogin, const std::string& AMotDePasse)
  {
    TypeReponseAuthentificationASUtilisateur LReponse;
    // A failed ASSERT returns from this helper only: the calling test carries on, and its later
    // failures are then consequences of this one.
    ASSERT_TRUE(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    // The session opened by the password-less login stays in place after the creation, which is
    // why tests call protected services right after this helper without logging in again.
    Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create(ALogin), TypeMotDePasseOffusque::Create(AMotDePasse));
  }
  TDossierEssai Dossier;
  int64_t Tick = 1000;
  std::unique_ptr<TServeurDemo> Serveur;
  IPtr<TInterlocuteur> Interlocuteur;
  std::unique_ptr<TConsoleEssai> Console;
};
}  // namespace

// Follows the first start in order: a password-less login that reports the missing account, the
// creation, then the closing of both the password-less way in and the creation itself.
TEST_F(ServicesServeurDemo, PremiereConnexionCreeLeSuperAdministrateurPuisLoginInteractif)
{
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  EXPECT_TRUE(LReponse.NecessiteCreationSuperAdministrateur);
  // The session exists before any account does, so the answer carries the "none" identifier
  // together with the request to create one.
  EXPECT_EQ(LReponse.IdentUtilisateur, static_cast<uint32_t>(IdentUtilisateurAucun));
  EXPECT_EQ(LReponse.SecretChiffrement.size(), 32u);

  Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur("Martin", "Claire", TypeLoginOffusque::Create("Admin"),
                                                                                     TypeMotDePasseOffusque::Create("secret42x"));
  // The password is kept only as its salted digest.
  const TUtilisateurDemo& LUtilisateur = Serveur->Etat().Utilisateurs.at(0);
  EXPECT_EQ(LUtilisateur.EmpreinteMotDePasse.size(), 64u);
  EXPECT_EQ(LUtilisateur.EmpreinteMotDePasse.find("secret"), std::string::npos);

  // From now on the login is interactive; the login's case does not matter.
  EXPECT_FALSE(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  // The account was created as "Admin" and is found as "ADMIN". The value returned is the
  // account's identifier, 1 for the first one created.
  EXPECT_EQ(Console->SeLoguer("ADMIN", "secret42x"), 1u);
  // A second creation is refused, even from the same console.
  EXPECT_EQ(MessageDe([&] {
              Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
                "Autre", "", TypeLoginOffusque::Create("autre"), TypeMotDePasseOffusque::Create("secret42x"));
            }),
            "EExceptionSerialisable: Un superadministrateur existe déjà sur ce serveur.");
}

TEST_F(ServicesServeurDemo, CreationDuPremierSuperAdministrateurRefusee)
{
  // Without the password-less login first.
  EXPECT_EQ(MessageDe([&] {
              // The server has no account yet, but that alone does not open the creation: the
              // caller also needs a session, so the refusal is about rights and not about the data
              // sent.
              Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
                "Martin", "", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
            }),
            "ESANonAutorise: Vos droits sont insuffisants.");
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  // Each row spoils one field and leaves the others valid, so the message shows which rule was
  // hit. "s3c" has 3 characters, under the minimum of 8; "sansaucunchiffre" has 16, so it passes
  // the length rule and fails for having no digit.
  struct
  {
    const char* Nom;
    const char* Login;
    const char* MotDePasse;
    const char* Message;
  } const CCas[] = {
    {"Martin", "", "secret42x", "L'identifiant du superadministrateur est obligatoire."},
    {"", "admin", "secret42x", "Le nom du superadministrateur est obligatoire."},
    {"Martin", "admin", "s3c", "Le mot de passe doit compter au moins 8 caractères."},
    {"Martin", "admin", "sansaucunchiffre", "Le mot de passe ne respecte pas les règles de sécurité du serveur."},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(MessageDe([&] {
                Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
                  C.Nom, "", TypeLoginOffusque::Create(C.Login), TypeMotDePasseOffusque::Create(C.MotDePasse));
              }),
              std::string("EExceptionSerialisable: ") + C.Message)
      << C.MotDePasse;
  // None of the refused attempts left a partial account behind; one that did would also close the
  // creation for good, since it is refused once a super-administrator exists.
  EXPECT_TRUE(Serveur->Etat().Utilisateurs.empty());
}

TEST_F(ServicesServeurDemo, MauvaisMotDePassePuisBlocageTemporaire)
{
  CreerAdministrateur("admin", "secret42x");
  // An unknown login fails as a wrong password does.
  EXPECT_EQ(MessageDe([&] { Console->SeLoguer("admin", "faux"); }), "ESAEchecAuthentification: Identifiant ou mot de passe incorrect");
  // The text is identical to the one for a wrong password, so the answer does not tell a caller
  // whether a login exists.
  EXPECT_EQ(MessageDe([&] { Console->SeLoguer("inconnu", "secret42x"); }),
            "ESAEchecAuthentification: Identifiant ou mot de passe incorrect");
  // A success in between starts the count again.
  EXPECT_EQ(Console->SeLoguer("admin", "secret42x"), 1u);
  // The loop follows the server's own constant. The failure that reaches the limit still gets the
  // ordinary message; the block shows from the next attempt on. The two failures above must not
  // count here, or the message would change before the loop ends.
  for (int i = 0; i < EchecsAvantBlocage; ++i)
    EXPECT_EQ(MessageDe([&] { Console->SeLoguer("admin", "faux"); }), "ESAEchecAuthentification: Identifiant ou mot de passe incorrect");
  // Blocked, even with the right password, until the delay has passed.
  EXPECT_TRUE(Console->Service<IServiceASAuthentification>()->InitialiserLogin().empty());
  EXPECT_EQ(MessageDe([&] { Console->SeLoguer("admin", "secret42x"); }),
            "Exception: Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez réessayer plus tard.");
  // The block has ended once the clock has moved by 60000. The exact moment it ends is not pinned
  // down here, only that it is no later.
  Tick += 60000;
  EXPECT_EQ(Console->SeLoguer("admin", "secret42x"), 1u);
}

TEST_F(ServicesServeurDemo, EchangeDeLoginNonConforme)
{
  IPtr<IServiceASAuthentification> LAuth = Console->Service<IServiceASAuthentification>();
  // Thirty-two bytes of value 7, an exchange identifier the server did not issue. The parentheses
  // matter: braces would make a vector of the two values 32 and 7.
  std::vector<uint8_t> LInconnu(32, 7);
  TypeJetonLogin LJeton;
  std::string LRefus;
  // An exchange that never began, or that did not authenticate, gives no token.
  EXPECT_FALSE(LAuth->SeLoguer(LInconnu, LJeton, LRefus));
  EXPECT_EQ(LRefus, "L'authentification n'a pas été menée à son terme.");
  std::vector<uint8_t> LOpaque = LAuth->InitialiserLogin();
  // This identifier was really issued, but no proof of the password has been given under it, so it
  // is refused like the unknown one and the token stays empty.
  EXPECT_FALSE(LAuth->SeLoguer(LOpaque, LJeton, LRefus));
  EXPECT_TRUE(LJeton.Octets.empty());
  EXPECT_EQ(MessageDe([&] {
              LAuth->IdentifierUtilisateur(LInconnu, {1, 2, 3});
            }),
            "ESAEchecAuthentification: Cet échange d'authentification est inconnu ou a expiré.");
  // A digest that is not one still gets an answer, with a salt.
  TypeReponseIdentificationASUtilisateur LIdent = LAuth->IdentifierUtilisateur(LOpaque, {1, 2, 3});
  EXPECT_FALSE(LIdent.AleaPourEmpreinteMotDePasse.ValeurEnClair().empty());
  // The exchange is still usable after the malformed digest, so this failure comes from the proof
  // {9, 9} and not from an unknown or expired exchange.
  EXPECT_EQ(MessageDe([&] {
              LAuth->AuthentifierUtilisateur(LOpaque, {9, 9});
            }),
            "ESAEchecAuthentification: Identifiant ou mot de passe incorrect");
}

TEST_F(ServicesServeurDemo, ServicesRefusesAvantLogin)
{
  // The calls are stored and run one by one in the loop below. They cover reading and changing
  // alike, so a service that forgets its rights check shows up as a different message.
  std::vector<std::function<void()>> LAppels = {
    [&] {
      bool E;
      TAffUtilisateurConnecteDynArray T;
      Console->Service<IServiceInfosServeur>()->GetInfosClientsConnectes({FAS_ClientExecutable}, E, T);
    },
    [&] {
      // The server starts with stored rows, so this identifier designates a real client: the
      // refusal cannot be put down to a missing one.
      Console->Service<IServiceInfosServeur>()->DeconnecterClientConnecte(Serveur->Etat().Connectes[0].IdSession,
                                                                          MDA_DeconnexionParAdministrateur);
    },
    [&] { Console->Service<IServiceASConfCommunication>()->SetPortTCP(1234, {}); },
    [&] { Console->Service<IServiceASPublicationData>()->Depublier({}); },
    [&] { Console->Service<IServiceSecuriteServeurTCP>()->GetListePostesConnectes(); },
    [&] { Console->Service<IServiceSecuriteServeurTCP>()->SetNiveauSecurite(0); },
    [&] { Console->Service<IServiceASOptionsDynamiquesServeur>()->SetFluxXML("<root/>", {}, {}); },
  };
  for (auto& LAppel : LAppels)
    EXPECT_EQ(MessageDe(LAppel), "ESANonAutorise: Vos droits sont insuffisants.");
  // A refusal must also come before any effect: the three stored rows are still there and the port
  // has kept its default.
  EXPECT_EQ(Serveur->Etat().Connectes.size(), 3u);
  EXPECT_EQ(Serveur->Etat().Communication.PortTCP, PortTCPServeurDemoParDefaut);
}

TEST_F(ServicesServeurDemo, UtilisateursConnectesEtDeconnexion)
{
  CreerAdministrateur("admin", "secret42x");
  IPtr<IServiceInfosServeur> LInfos = Console->Service<IServiceInfosServeur>();
  // Starts as true so that the check for false proves the call wrote it; LRelais starts at -1
  // below for the same reason.
  bool LExclusif = true;
  TAffUtilisateurConnecteDynArray LLignes;
  LInfos->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes);
  EXPECT_FALSE(LExclusif);
  // The two stored rows of executables, then the console's own session.
  ASSERT_EQ(LLignes.size(), 3u);
  EXPECT_EQ(LLignes[0].Poste, "POSTE-ACCUEIL");
  EXPECT_EQ(LLignes[0].StrAffiche[TCUC_NomUtil], "Martin Claire");
  EXPECT_EQ(LLignes[0].StrAffiche[TCUC_DureeCnx], "2h00");
  // The server finds a session by the identifier of the console's channel; the row carries another
  // identifier, that of the session itself.
  EXPECT_EQ(LLignes[2].IdSession, Serveur->Session(Console->Interlocuteur->GetIdentifiant())->IdSession);
  // Asking for both kinds adds the remaining stored row: 2 executables + 1 HTTP client + the
  // console = 4. The list is replaced, not extended, or it would hold 3 + 4 = 7 rows.
  LInfos->GetInfosClientsConnectes({FAS_ClientExecutable, FAS_ClientHttp}, LExclusif, LLignes);
  EXPECT_EQ(LLignes.size(), 4u);
  int32_t LClients = 0, LRelais = -1;
  LInfos->NombreClientsConnectes(LClients, LRelais);
  EXPECT_EQ(LClients, 4);
  EXPECT_EQ(LRelais, 0);

  LInfos->DeconnecterClientConnecte(LLignes[1].IdSession, MDA_DeconnexionParAdministrateur);
  // LLignes is the copy received earlier, so it still holds the identifier of the row just
  // removed, which makes the second request name a client that has gone.
  EXPECT_EQ(MessageDe([&] { LInfos->DeconnecterClientConnecte(LLignes[1].IdSession, MDA_DeconnexionParAdministrateur); }),
            "EExceptionSerialisable: Ce client n'est plus connecté au serveur.");
  // The change is in the document.
  EXPECT_EQ(LireEtat(CheminDocumentEtat(Dossier.Chemin)).Connectes.size(), 2u);
  EXPECT_EQ(LInfos->GetIdentServeurDonnees(), Serveur->Etat().IdentServeur);
}

TEST_F(ServicesServeurDemo, ConfigurationDeCommunicationEtPublication)
{
  CreerAdministrateur("admin", "secret42x");
  IPtr<IServiceASConfCommunication> LConf = Console->Service<IServiceASConfCommunication>();
  IPtr<IServiceASPublicationData> LPublication = Console->Service<IServiceASPublicationData>();
  // A new server starts published, which the next steps rely on to see what ends the publication.
  EXPECT_TRUE(LPublication->GetEstPublie());
  // Moving the listening ends the publication; the other settings do not.
  LConf->SetPortUDP(49999);
  EXPECT_TRUE(LPublication->GetEstPublie());
  LConf->SetPortTCP(49352, TypeContexteDepublication(MDA_ArretFonctionServeur, true, true));
  EXPECT_FALSE(LPublication->GetEstPublie());
  LConf->SetAdresseEcoute({}, {});
  LConf->SetAdresseGroupeMulticast({239, 1, 2, 3});
  // Published again before the refused calls: the restarted server below must still find the
  // publication on, so a refused port or address must not end it as an accepted change of port
  // does.
  LPublication->Publier(TypeContextePublication(true));
  EXPECT_EQ(MessageDe([&] { LConf->SetPortTCP(0, {}); }), "EExceptionSerialisable: 0 n'est pas un numéro de port valide.");
  EXPECT_EQ(MessageDe([&] {
              LConf->SetAdresseEcoute({1, 2, 3}, {});
            }),
            "EExceptionSerialisable: L'adresse donnée n'est pas une adresse IPv4 ou IPv6.");
  // An empty address is accepted for listening, as above, but not for the multicast group, which
  // has to be a real address.
  EXPECT_EQ(MessageDe([&] { LConf->SetAdresseGroupeMulticast({}); }),
            "EExceptionSerialisable: L'adresse donnée n'est pas une adresse IPv4 ou IPv6.");

  TypeParametresConfCommunication LParametres;
  TypeEtatActivationCommunication LEtat;
  // Set by hand in place of a real listening failure; GetInfos must pass it on to the console as
  // the TCP activation error.
  Serveur->ErreurEcouteTCP = "Port occupé";
  LConf->GetInfos(LParametres, LEtat);
  EXPECT_EQ(LParametres.PortTCP, 49352);
  EXPECT_EQ(LParametres.PortUDP, 49999);
  EXPECT_TRUE(LParametres.AdresseEcoute.empty());
  // The group is still the one accepted earlier: the refused empty address did not overwrite it.
  EXPECT_EQ(LParametres.AdresseGroupeMulticast, (std::vector<uint8_t>{239, 1, 2, 3}));
  EXPECT_EQ(LParametres.ErreurActivationTCP, "Port occupé");
  EXPECT_EQ(LParametres.NbLicencesReserveesAdmins, 2);
  EXPECT_FALSE(LEtat.ActifTcp);

  // Everything survives a restart of the server.
  TServeurDemo LRedemarre(Dossier.Chemin);
  EXPECT_EQ(LRedemarre.Etat().Communication.PortTCP, 49352);
  EXPECT_TRUE(LRedemarre.Etat().Publie);
  EXPECT_EQ(LRedemarre.Etat().Utilisateurs.size(), 1u);
}

TEST_F(ServicesServeurDemo, SecuriteTCP)
{
  CreerAdministrateur("admin", "secret42x");
  IPtr<IServiceSecuriteServeurTCP> LSecurite = Console->Service<IServiceSecuriteServeurTCP>();
  TIPPostesConnectesDynArray LPostes = LSecurite->GetListePostesConnectes();
  ASSERT_EQ(LPostes.size(), 3u);
  EXPECT_EQ(LPostes[0].IP, (std::vector<uint8_t>{192, 168, 1, 21}));
  EXPECT_EQ(LPostes[0].IdentifiantMachine, "POSTE-ACCUEIL");

  LSecurite->SetNiveauSecurite(2);
  LSecurite->SetOptionsSecurite(true, false);
  LSecurite->SetInterdictionApplication({0x15});
  LSecurite->SetModeBlackListageMachine(true);
  TypeBlocsIpBlacklistage LBlocs;
  LBlocs[ParametreSecurite_AdresseClient].push_back(TypeBlocIp::Create({192, 168, 2, 0}, 24));
  LSecurite->SetBlocsIpBlacklistage(LBlocs);
  // A list with one bad block is refused whole.
  TypeBlocsIpBlacklistage LMauvais = LBlocs;
  // Two bad blocks are added to a copy of the good list: one whose ends have 4 and 3 bytes, and
  // one with a prefix of 33 where an IPv4 address has only 32 bits.
  LMauvais[ParametreSecurite_AdresseRelais].push_back({TypePlageIp::Create({1, 2, 3, 4}, {1, 2, 3}), 8});
  LMauvais[ParametreSecurite_AdresseServeur].push_back({TypePlageIp::Create({1, 2, 3, 4}, {1, 2, 3, 5}), 33});
  EXPECT_EQ(MessageDe([&] { LSecurite->SetBlocsIpBlacklistage(LMauvais); }),
            "EExceptionSerialisable: Un bloc d'adresses IP à mettre sur liste noire est invalide.");

  // Each change is a security event; the same values again are none.
  LSecurite->SetNiveauSecurite(2);
  // This also proves that the bad list was dropped whole: had any of it been kept, sending the
  // good list again would be a change and would log a second event about the blocks.
  LSecurite->SetBlocsIpBlacklistage(LBlocs);
  LSecurite->SetOptionsSecurite(true, false);
  // MessageDe returns "aucune exception" when nothing is thrown, so this only requires the login
  // to fail; its trace is checked in the journal below.
  EXPECT_NE(MessageDe([&] { Console->SeLoguer("admin", "faux"); }), "aucune exception");
  const std::string P = Serveur->NomPosteLocal();
  std::vector<std::string> LSecurites;
  // Security events are recognised by their last category, so the order of categories within an
  // event matters, as does each event having at least one.
  for (const TEvenementJournalDemo& E : Serveur->Journal().Courant().Evenements)
    if (E.Categories.back() == "SECURITE") {
      EXPECT_EQ(E.Categories.front(), "HIST");
      LSecurites.push_back(E.Message);
    }
  // The three identical messages come from SetOptionsSecurite, SetInterdictionApplication and
  // SetModeBlackListageMachine, which share one wording. The repeated calls add nothing, and the
  // failed login closes the list.
  EXPECT_EQ(LSecurites,
            (std::vector<std::string>{
              "Niveau de sécurité porté à 2 par « admin ».", "Règles de refus des adresses modifiées par « admin ».",
              "Règles de refus des adresses modifiées par « admin ».", "Règles de refus des adresses modifiées par « admin ».",
              "Blocs d'adresses IP modifiés par « admin ».", "Échec de la connexion de « admin » depuis le poste « " + P + " »."}));

  // Read back by a restarted server.
  TServeurDemo LRedemarre(Dossier.Chemin);
  IPtr<TInterlocuteur> LInterlocuteur(Creer<TInterlocuteur>(1024u, nullptr));
  LRedemarre.Servir(LInterlocuteur.get());
  {
    // The inner scope destroys this console before its interlocutor is closed, the same order as
    // in TearDown.
    TConsoleEssai LConsole(LInterlocuteur.get());
    LConsole.SeLoguer("admin", "secret42x");
    int32_t LNiveau = 0;
    // Each variable starts at the opposite of what is expected, so a value GetParametres failed to
    // write would be noticed.
    bool LFiltrage = false, LInterdiction = true, LConsistant = false;
    TypeParametreInterdictionApplication LMot;
    TypeBlocsIpBlacklistage LLus;
    LConsole.Service<IServiceSecuriteServeurTCP>()->GetParametres(LNiveau, LFiltrage, LInterdiction, LMot, LLus, LConsistant);
    EXPECT_EQ(LNiveau, 2);
    EXPECT_TRUE(LFiltrage && !LInterdiction && LConsistant);
    EXPECT_EQ(LMot.FValeur, 0x15u);
    EXPECT_EQ(LLus, LBlocs);
    EXPECT_TRUE(LConsole.Service<IServiceSecuriteServeurTCP>()->GetModeBlackListageMachine());
  }
  LInterlocuteur->Fermer();
}

// A console that goes away, even with an exchange begun, leaves the server serving the others.
TEST_F(ServicesServeurDemo, UneConsoleQuiPartNeGenePasLesAutres)
{
  CreerAdministrateur("admin", "secret42x");
  TGUID LParti;
  {
    TConsoleEssai LAutre(Interlocuteur.get());
    // Copied while the console exists, because the call sent below needs this identifier after the
    // console has been destroyed.
    LParti = LAutre.Interlocuteur->GetIdentifiant();
    EXPECT_EQ(LAutre.SeLoguer("admin", "secret42x"), 1u);
    EXPECT_FALSE(LAutre.Service<IServiceASAuthentification>()->InitialiserLogin().empty());
  }
  // A call still in flight under its identifier is served; its answer has no way back and is lost.
  TBytes LAppel = EmpaqueterAppel(IServiceInfosServeur::IID, 6, {}, {});
  EXPECT_EQ(MessageDe([&] {
              Interlocuteur->TransmettreMessage(nullptr, LParti, Interlocuteur->GetIdentifiant(), 1, AutorisationAppelRecu, LAppel);
            }),
            "aucune exception");
  // The stored rows and the console that stayed: the one that went is no longer counted.
  int32_t LClients = 0, LRelais = 0;
  Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  // Three stored rows and the remaining console. The departed console had logged in too, so a
  // session left behind would give 5.
  EXPECT_EQ(LClients, 4);
  EXPECT_EQ(Console->SeLoguer("admin", "secret42x"), 1u);
}

namespace
{
// A subscriber that records what it is told. Each call adds one entry to Demandes, so its size
// counts the calls and each entry is the batch of sessions received in that call.
class TNotifInfosClientsEssai : public TObjetInterfacable, public INotifInfosClients
{
  VN_CLASSE(TNotifInfosClientsEssai, TObjetInterfacable, INotifInfosClients)
public:
  TNotifInfosClientsEssai() : TObjetInterfacable(true) {}
  void DemandeInfosClients(TypeSessionsClients AClientsSuspects) override { Demandes.push_back(std::move(AClientsSuspects)); }
  std::vector<TypeSessionsClients> Demandes;
};
}  // namespace

// The console's subscriber travels as a callback: the server keeps it and calls it back.
TEST_F(ServicesServeurDemo, LAbonneDeLaConsoleEstRappeleParLeServeur)
{
  CreerAdministrateur("admin", "secret42x");
  IPtr<IServiceInfosServeur> LInfos = Console->Service<IServiceInfosServeur>();
  // The test keeps its own reference to the subscriber, so it can read Demandes while the server
  // holds the callback.
  IPtr<TNotifInfosClientsEssai> LAbonne(Creer<TNotifInfosClientsEssai>());
  LInfos->SetNotifInfosClients(IPtr<INotifInfosClients>(LAbonne.get()));
  const TSessionDemo* LSession = Serveur->Session(Console->Interlocuteur->GetIdentifiant());
  ASSERT_TRUE(LSession && LSession->Notif);
  // The server must hold a proxy and not this very object; otherwise the calls below would be
  // direct and would prove nothing about the way back through the channel.
  EXPECT_EQ(dynamic_cast<TNotifInfosClientsEssai*>(LSession->Notif.get()), nullptr);

  TypeSessionsClients LSuspects;
  LSuspects.push_back({Serveur->Etat().Connectes[0].IdSession, Serveur->Etat().Connectes[0].Poste});
  LInfos->DemanderInfosClients(LSuspects);
  // Checked without pumping: the request has already been relayed to the subscriber when
  // DemanderInfosClients returns. Arrivals and departures, in a later test, have to be waited for.
  ASSERT_EQ(LAbonne->Demandes.size(), 1u);
  ASSERT_EQ(LAbonne->Demandes[0].size(), 1u);
  EXPECT_EQ(LAbonne->Demandes[0][0].IdSession, LSuspects[0].IdSession);
  EXPECT_EQ(LAbonne->Demandes[0][0].NomPoste, "POSTE-ACCUEIL");
}

// Sent options apply at once; only the sets named to save outlive a restart, and a set whose
// saved file goes comes back to its default.
TEST_F(ServicesServeurDemo, OptionsDynamiquesAppliqueesSauvegardeesEtSupprimees)
{
  CreerAdministrateur("admin", "secret42x");
  IPtr<IServiceASOptionsDynamiquesServeur> LOptions = Console->Service<IServiceASOptionsDynamiquesServeur>();
  EXPECT_EQ(LireXmlTexte(LOptions->GetFluxXML()).Racine() != nullptr, true);
  const std::string LFlux = "<root><optionsdyn nom=\"Cache\"><Taille>12</Taille></optionsdyn>"
                            "<optionsdyn nom=\"Journal\"><Niveau>3</Niveau></optionsdyn></root>";
  // The second argument names the sets to save and the third those whose saved copy is deleted.
  // Both sets in the flux are applied, but only Cache is written.
  LOptions->SetFluxXML(LFlux, {"Cache"}, {});
  EXPECT_EQ(LOptions->GetFluxXML(), LFlux);
  // Reads the document from disk at each call and gives every saved set as "name=value of its
  // child", such as "Cache=12". When nothing is saved the text is empty and is not parsed, as it
  // would have no root.
  auto SetsSauves = [&] {
    std::vector<std::string> LNoms;
    std::string LSauves = LireEtat(CheminDocumentEtat(Dossier.Chemin)).OptionsDynamiques;
    if (LSauves.empty())
      return LNoms;
    TDocumentXml LDocument = LireXmlTexte(LSauves);
    for (xmlNode* LNoeud : TXMLUtils::SelectionnerNoeuds(LDocument.Racine(), "optionsdyn"))
      LNoms.push_back(TXMLUtils::ValeurAttribut(LNoeud, "nom") + "=" + TXMLUtils::ValeurTexte(LNoeud, "*", ""));
    return LNoms;
  };
  EXPECT_EQ(SetsSauves(), (std::vector<std::string>{"Cache=12"}));
  // A restarted server applies what was saved.
  EXPECT_EQ(TServeurDemo(Dossier.Chemin).OptionsDynamiquesAppliquees(), Serveur->Etat().OptionsDynamiques);

  // Cache goes to 20 in the running server but is not named, so its saved value stays 12; saving
  // Journal must leave the other saved set alone.
  LOptions->SetFluxXML("<root><optionsdyn nom=\"Cache\"><Taille>20</Taille></optionsdyn>"
                       "<optionsdyn nom=\"Journal\"><Niveau>4</Niveau></optionsdyn></root>",
                       {"Journal"}, {});
  EXPECT_EQ(SetsSauves(), (std::vector<std::string>{"Cache=12", "Journal=4"}));
  LOptions->SetFluxXML("<root/>", {}, {"Cache"});
  EXPECT_EQ(SetsSauves(), (std::vector<std::string>{"Journal=4"}));
  LOptions->SetFluxXML("<root/>", {}, {"Journal"});
  EXPECT_EQ(SetsSauves(), std::vector<std::string>{});

  // A flux that is not an options document changes nothing.
  for (const char* LMauvais : {"<root><optionsdyn", "<options/>"})
    EXPECT_NE(
      MessageDe([&] { LOptions->SetFluxXML(LMauvais, {"Cache"}, {}); }).find("EExceptionSerialisable: Les options dynamiques reçues"),
      std::string::npos)
      << LMauvais;
  // Still the last accepted flux, the one sent with the deletion of Journal.
  EXPECT_EQ(LOptions->GetFluxXML(), "<root/>");
}

namespace
{
// The events of the journal as "categories|status|message".
std::vector<std::string> Evenements(TServeurDemo& AServeur)
{
  std::vector<std::string> LTextes;
  for (const TEvenementJournalDemo& E : AServeur.Journal().Courant().Evenements) {
    std::string LCategories;
    // The comma goes before every category but the first: HIST and CONNEXION with status 0 give
    // "HIST,CONNEXION|0|" followed by the message.
    for (const std::string& C : E.Categories)
      LCategories += (LCategories.empty() ? "" : ",") + C;
    LTextes.push_back(LCategories + "|" + std::to_string(E.Statut) + "|" + E.Message);
  }
  return LTextes;
}
}  // namespace

// Logins, failures and logouts are in the journal by the accounts' logins and the workstation;
// nothing of a secret reaches it.
TEST_F(ServicesServeurDemo, LeJournalNommeLesComptesSansSecret)
{
  CreerAdministrateur("admin", "secret42x");
  EXPECT_NE(MessageDe([&] { Console->SeLoguer("admin", "faux"); }), "aucune exception");
  // The journal replaces an unknown login with a fixed label, so text typed into the login field
  // by mistake, a password for instance, does not end up there.
  EXPECT_NE(MessageDe([&] { Console->SeLoguer("inconnu", "faux"); }), "aucune exception");
  TypeJetonLogin LJeton;
  // Typed in capitals, yet journalled as "admin": the name comes from the account and not from
  // what was typed.
  EXPECT_EQ(Console->SeLoguer("ADMIN", "secret42x", &LJeton), 1u);
  Console->SeDeloguer();
  const std::string P = Serveur->NomPosteLocal();
  // The whole list is compared, so an extra event fails as surely as a missing one. The first two
  // come from CreerAdministrateur.
  EXPECT_EQ(Evenements(*Serveur),
            (std::vector<std::string>{
              "HIST,CONNEXION|0|Connexion sans mot de passe depuis le poste « " + P + " », pour créer le premier superadministrateur.",
              "HIST,ETAT|0|Création du superadministrateur « admin ».",
              "HIST,CONNEXION,SECURITE|1|Échec de la connexion de « admin » depuis le poste « " + P + " ».",
              "HIST,CONNEXION,SECURITE|1|Échec de la connexion de « identifiant inconnu » depuis le poste « " + P + " ».",
              "HIST,CONNEXION|0|Connexion de « admin » depuis le poste « " + P + " ».",
              "HIST,CONNEXION|0|Déconnexion de « admin » du poste « " + P + " ».",
            }));
  std::string LTexte = FichierJournalEnTexte(Serveur->Journal().Courant());
  const TUtilisateurDemo& U = Serveur->Etat().Utilisateurs.at(0);
  // The token is looked for in both cases of hexadecimal, since the search is case-sensitive and
  // either form would reveal it.
  for (const std::string& LSecret : {U.Sel, U.EmpreinteMotDePasse, TableauOctetsEnHexa(LJeton.Octets, true),
                                     TableauOctetsEnHexa(LJeton.Octets, false), std::string("secret42x"), std::string("faux")})
    EXPECT_EQ(LTexte.find(LSecret), std::string::npos) << LSecret;
}

// The password-less login: on a server without account, or as the hosting centre's console
// when the server is in special-hosting mode; and the user base's readiness after the start.
TEST_F(ServicesServeurDemo, LoginSansMotDePasseHebergementEtBaseEnAttente)
{
  CreerAdministrateur("admin", "secret42x");
  IPtr<IServiceASAuthentification> LAuth = Console->Service<IServiceASAuthentification>();
  EXPECT_EQ(LAuth->GetModeDeverrouillageSpecialHebergement(), MDSH_Aucun);
  // The password-less login is granted only when the server is in hosting mode and the console
  // asks for it as such; either flag alone is refused now that an account exists.
  struct
  {
    bool Hebergement;
    bool CasHeberge;
    bool Accorde;
  } const CCas[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const auto& C : CCas) {
    Serveur->Hebergement = C.Hebergement;
    TypeReponseAuthentificationASUtilisateur LReponse;
    TypeJetonLogin LJeton;
    EXPECT_EQ(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse, C.CasHeberge, &LJeton), C.Accorde)
      << C.Hebergement << C.CasHeberge;
    if (!C.Accorde)
      continue;
    // As the first super-administrator, who need not be created.
    EXPECT_EQ(LReponse.IdentUtilisateur, 1u);
    EXPECT_FALSE(LReponse.NecessiteCreationSuperAdministrateur);
    EXPECT_EQ(LAuth->GetModeDeverrouillageSpecialHebergement(), MDSH_Varne);
    const TSessionDemo* LSession = Serveur->Session(Console->Interlocuteur->GetIdentifiant());
    ASSERT_TRUE(LSession);
    // The token carries the session identifier, so the new session can be matched with the token
    // the console received.
    EXPECT_EQ(LSession->IdSession, SessionDuJeton(LJeton));
    EXPECT_EQ(LSession->Compte, "admin");
    EXPECT_EQ(Evenements(*Serveur).back(),
              "HIST,CONNEXION|0|Connexion en mode hébergement de « admin » depuis le poste « " + Serveur->NomPosteLocal() + " ».");
  }

  // The wait runs from the clock's value at this call: at 499 it still holds, at exactly 500 it is
  // over, so the limit itself counts as ready.
  Serveur->DefinirAttenteUtilisateurs(500);
  EXPECT_EQ(LAuth->BaseUtilisateursPrete(), EBUP_EnAttente);
  Tick += 499;
  EXPECT_EQ(LAuth->BaseUtilisateursPrete(), EBUP_EnAttente);
  Tick += 1;
  EXPECT_EQ(LAuth->BaseUtilisateursPrete(), EBUP_Prete);
}

// After the logout the caller is refused until it logs in again.
TEST_F(ServicesServeurDemo, ApresLaDeconnexionLesAppelsSontRefusesJusquAuLogin)
{
  CreerAdministrateur("admin", "secret42x");
  EXPECT_EQ(Console->SeLoguer("admin", "secret42x"), 1u);
  int32_t LClients = 0, LRelais = 0;
  // Succeeds before the logout, so the refusal of the same call afterwards can only come from the
  // logout.
  Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  Console->SeDeloguer();
  EXPECT_FALSE(Serveur->EstConnecte(Console->Interlocuteur->GetIdentifiant()));
  EXPECT_EQ(MessageDe([&] { Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais); }),
            "ESANonAutorise: Vos droits sont insuffisants.");
  EXPECT_EQ(Console->SeLoguer("admin", "secret42x"), 1u);
  Console->Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  EXPECT_EQ(LClients, 4);
}

// A call whose writing fails (the journal's folder or the document cannot be written) refuses
// with the reason and changes nothing, in memory nor on disk.
TEST_F(ServicesServeurDemo, UnAppelDontLEcritureEchoueNeChangeRien)
{
  CreerAdministrateur("admin", "secret42x");
  EXPECT_EQ(Console->SeLoguer("admin", "secret42x"), 1u);
  const std::string LJournal = Dossier.Chemin + "/Journal";
  const std::string LDocument = CheminDocumentEtat(Dossier.Chemin);
  // Puts a directory where the file was, because a file can be neither opened for writing nor
  // renamed over a directory. The inner folder makes it non-empty, so a plain removal or
  // replacement fails too.
  auto Abimer = [&](const std::string& AChemin) {
    std::filesystem::rename(AChemin, AChemin + ".mis-de-cote");
    std::filesystem::create_directories(AChemin + "/occupe");
  };
  // The directory has to be removed first: renaming the file back onto it would fail. This undoes
  // Abimer exactly, so the next case starts from the original file.
  auto Reparer = [&](const std::string& AChemin) {
    std::filesystem::remove_all(AChemin);
    std::filesystem::rename(AChemin + ".mis-de-cote", AChemin);
  };
  const std::string LRaisonJournal = "Impossible d'enregistrer « Journal/JournalOperations.xml » : ";
  struct
  {
    const char* Nom;
    std::string Abime;
    std::function<void()> Appel;
    std::string Message;
  } const CCas[] = {
    {"dépublication", LJournal + "/JournalOperations.xml", [&] { Console->Service<IServiceASPublicationData>()->Depublier({}); },
     LRaisonJournal},
    {"échec de connexion", LJournal + "/JournalOperations.xml", [&] { Console->SeLoguer("admin", "faux"); }, LRaisonJournal},
    {"connexion", LJournal + "/JournalOperations.xml", [&] { Console->SeLoguer("admin", "secret42x"); }, LRaisonJournal},
    {"niveau de sécurité", LDocument, [&] { Console->Service<IServiceSecuriteServeurTCP>()->SetNiveauSecurite(4); },
     "Impossible d'enregistrer « ServeurDemo.json » : "},
    {"publication", LDocument, [&] { Console->Service<IServiceASPublicationData>()->Depublier({}); },
     "Impossible d'enregistrer « ServeurDemo.json » : "},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Nom);
    const std::string LEtatAvant = EtatEnTexte(Serveur->Etat());
    // A copy and not a reference, since the call under test could alter the journal it is compared
    // with.
    const TFichierJournalDemo LJournalAvant = Serveur->Journal().Courant();
    const TGUID LSessionAvant = Serveur->Session(Console->Interlocuteur->GetIdentifiant())->IdSession;
    Abimer(C.Abime);
    std::string LMessage = MessageDe(C.Appel);
    // Restored before the checks, which read the document and the journal from disk. MessageDe
    // turns the exception into text, so this line is reached even though the call throws.
    Reparer(C.Abime);
    // Only the beginning is compared, because the rest of the message is the system's own reason
    // for the failure and varies.
    EXPECT_EQ(LMessage.rfind("EExceptionSerialisable: " + C.Message, 0), 0u) << LMessage;
    EXPECT_EQ(EtatEnTexte(Serveur->Etat()), LEtatAvant);
    EXPECT_EQ(EtatEnTexte(LireEtat(LDocument)), LEtatAvant);
    EXPECT_EQ(Serveur->Journal().Courant(), LJournalAvant);
    // A new journal object on the same folder reads the files again, which covers the disk side;
    // the line before covers memory.
    EXPECT_EQ(TJournalServeurDemo(LJournal).Courant(), LJournalAvant);
    ASSERT_TRUE(Serveur->Session(Console->Interlocuteur->GetIdentifiant()));
    // In the login cases the session open before the attempt must survive: a new one is not to
    // replace it unless the event has been written.
    EXPECT_EQ(Serveur->Session(Console->Interlocuteur->GetIdentifiant())->IdSession, LSessionAvant);
  }
  // The failed login that could not be written did not count toward the block.
  EXPECT_FALSE(Console->Service<IServiceASAuthentification>()->InitialiserLogin().empty());
}

// Each console that logs in is a connected user: the others are told of its arrival and of its
// departure, and its row is found by the session identifier its token carries.
TEST_F(ServicesServeurDemo, LesConsolesConnecteesSeVoientEtSontPrevenues)
{
  CreerAdministrateur("admin", "secret42x");
  IPtr<TNotifInfosClientsEssai> LAbonne(Creer<TNotifInfosClientsEssai>());
  Console->Service<IServiceInfosServeur>()->SetNotifInfosClients(IPtr<INotifInfosClients>(LAbonne.get()));
  TGUID LSessionAutre;
  {
    TConsoleEssai LAutre(Interlocuteur.get());
    TypeJetonLogin LJeton;
    EXPECT_EQ(LAutre.SeLoguer("admin", "secret42x", &LJeton), 1u);
    LSessionAutre = SessionDuJeton(LJeton);
    // The news of an arrival is not delivered within the login call, so the server is pumped until
    // it comes or the limit is reached.
    ASSERT_TRUE(PomperServeurDemo([&] { return LAbonne->Demandes.size() == 1; }, 5000));
    ASSERT_EQ(LAbonne->Demandes[0].size(), 1u);
    EXPECT_EQ(LAbonne->Demandes[0][0].IdSession, LSessionAutre);
    EXPECT_EQ(LAbonne->Demandes[0][0].NomPoste, Serveur->NomPosteLocal());
    bool LExclusif = true;
    TAffUtilisateurConnecteDynArray LLignes;
    LAutre.Service<IServiceInfosServeur>()->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes);
    // Two stored executables, then the consoles in order of login: the first at index 2, the one
    // asking at index 3.
    ASSERT_EQ(LLignes.size(), 4u);
    EXPECT_EQ(LLignes[2].StrIdentite, "Martin Claire");
    EXPECT_EQ(LLignes[3].IdSession, LSessionAutre);
    EXPECT_EQ(LLignes[3].Poste, Serveur->NomPosteLocal());
    EXPECT_EQ(LLignes[3].StrAffiche[TCUC_Appli], "Console");
    // Tick has not moved since this console logged in, so its connection time is exactly zero.
    EXPECT_EQ(LLignes[3].StrAffiche[TCUC_DureeCnx], "0h00");
  }
  // Leaving the scope destroyed the second console. Its departure reaches the subscriber through
  // the same method and with the same identifier as its arrival; only the number of calls tells
  // them apart.
  ASSERT_TRUE(PomperServeurDemo([&] { return LAbonne->Demandes.size() == 2; }, 5000));
  EXPECT_EQ(LAbonne->Demandes[1][0].IdSession, LSessionAutre);
  EXPECT_FALSE(Serveur->SessionDIdentifiant(LSessionAutre));
  EXPECT_NE(Evenements(*Serveur).back().find(": son canal a été fermé."), std::string::npos) << Evenements(*Serveur).back();
}

// Disconnecting a console's row ends its session (it must log in again); a stored row leaves
// the state; both are in the journal with the administrator who asked.
TEST_F(ServicesServeurDemo, DeconnexionDUneConsoleEtDUneLigneEnregistree)
{
  CreerAdministrateur("admin", "secret42x");
  TConsoleEssai LAutre(Interlocuteur.get());
  TypeJetonLogin LJeton;
  LAutre.SeLoguer("admin", "secret42x", &LJeton);
  IPtr<IServiceInfosServeur> LInfos = Console->Service<IServiceInfosServeur>();
  LInfos->DeconnecterClientConnecte(SessionDuJeton(LJeton), MDA_DeconnexionParAdministrateur);
  int32_t LClients = 0, LRelais = 0;
  // The console object and its channel still exist; only the session has ended, so its calls are
  // refused for lack of rights.
  EXPECT_EQ(MessageDe([&] { LAutre.Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais); }),
            "ESANonAutorise: Vos droits sont insuffisants.");
  // Copied before the call, because the row it comes from is removed from the vector by that call.
  const TGUID LStockee = Serveur->Etat().Connectes[0].IdSession;
  LInfos->DeconnecterClientConnecte(LStockee, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(LireEtat(CheminDocumentEtat(Dossier.Chemin)).Connectes.size(), 2u);
  std::vector<std::string> LEvenements = Evenements(*Serveur);
  // Stops the test before size() - 2, which is unsigned and would wrap to a huge index on a
  // shorter list.
  ASSERT_GE(LEvenements.size(), 2u);
  // The second name is the account of the console disconnected; for a stored row, in the next
  // check, it is the identity kept in that row.
  EXPECT_EQ(LEvenements[LEvenements.size() - 2],
            "HIST,CONNEXION|0|Déconnexion par « admin » de « admin » du poste « " + Serveur->NomPosteLocal() + " ».");
  EXPECT_EQ(LEvenements.back(), "HIST,CONNEXION|0|Déconnexion par « admin » de « Martin Claire » du poste « POSTE-ACCUEIL ».");
  EXPECT_EQ(MessageDe([&] { LInfos->DeconnecterClientConnecte(SessionDuJeton(LJeton), MDA_DeconnexionParAdministrateur); }),
            "EExceptionSerialisable: Ce client n'est plus connecté au serveur.");
  // Being disconnected does not bar the account or the console: a new login on the same channel
  // opens a new session.
  EXPECT_EQ(LAutre.SeLoguer("admin", "secret42x"), 1u);
}
