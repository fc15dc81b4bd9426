// The console's login on the demonstration server in a process of its own, over TCP and over
// the local socket, with the console's own login and only its dialogs stood in for: the first
// super-administrator of a fresh server, the password login, its three tries, the server's
// temporary refusal, the special-hosting unlock, and the channel's secret that comes with the
// login and goes with the lock.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AdminServeur/Serveurs/AuthentificationServeurAdministre.h"
#include "AdminServeur/Serveurs/GestionCreationSessionUtilisateur.h"
#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurLoginEssai.h"
#include "ServeurSignaleEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "ServeurDemoEssai.h"

namespace
{
const std::string CMotDePasse = " Mot de passe 7 ";

// false: the local socket; true: TCP.
class LoginServeurEtServeurDemo : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  }
  void TearDown() override
  {
    if (Creation)
      Creation->Detacher();
    Creation = nullptr;
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  // A fresh demonstration server and the console's server of it, connected and locked.
  void Demarrer(bool APremierAdministrateur = true, std::vector<std::string> AArguments = {})
  {
    Demo = std::make_unique<TServeurDemoLance>(std::move(AArguments));
    ConnecterConsole(APremierAdministrateur);
  }
  // The console's server of the running demonstration server, connected and locked.
  void ConnecterConsole(bool APremierAdministrateur = true)
  {
    TypeVersion LVersion;
    ASSERT_TRUE(VersionServeurDemo(*Demo, LVersion));
    IPtr<IFabriqueConnecteursServicesCommunication> LFabrique = FabriqueVersServeurDemo(*Demo, GetParam());
    Serveur = Creer<TServeurLoginEssai>(
      LFabrique, false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(Verrouillage.get())),
      IPtr<IGestionTraitementDiffere>(Traitements.get()), ApplicationAdministrationEssai(LVersion),
      IPtr<IClientSvcMajSecondaire>(Client.get()), APremierAdministrateur, "Icone", "Icone64", GAI_ServeurDonnees,
      AttenteConsoleDeTestInterface(), nullptr);
    Creation = Creer<TGestionCreationSessionUtilisateur>(Serveur.get(), Serveur->GetGestionSessions(),
                                                         IPtr<IGestionTraitementDiffere>(Traitements.get()));
    Serveur->GetInvocateurAbonnesLogin()->Abonner(IPtr<IInterface>(static_cast<IAbonneEvenementLoginServeurAdministre*>(Abonne.get())),
                                                  false);
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    ASSERT_TRUE(Serveur->GetVerrouille());
    // The special-hosting mode, read after each connection.
    Traitements->Traiter();
    // The lock of the connection told its logout: the events of the login only from here.
    Abonne->FEvenements.clear();
  }
  // The fresh server's first super-administrator, created through the console's unlock.
  void CreerPremierAdministrateur()
  {
    Serveur->FCreations.push_back({true, "Durand", "Marie", " admin ", CMotDePasse});
    ASSERT_TRUE(Serveur->Deverrouiller()) << Textes();
    ASSERT_FALSE(Serveur->GetVerrouille());
    // The login again as the new account switched the refresh off and on, which reads the
    // server's state at once: no job of its own.
    EXPECT_FALSE(Traitements->ContientTraitements());
  }
  // The state an unlock asks for once its dialogs are closed, read through the refresh service's
  // pass: how many jobs ran; none is left.
  int LectureEtatApresLogin()
  {
    const int LExecutes = Traitements->Traiter();
    EXPECT_FALSE(Traitements->ContientTraitements());
    return LExecutes;
  }
  // A call that carries the session: it goes under the channel's cipher. Empty when it passes.
  std::string AppelDeSession()
  {
    try {
      IPtr<IInterface> LService;
      if (!Serveur->TryGetService(IServiceInfosServeur::IID, LService))
        return "service absent";
      int32_t LClients = 0, LRelais = 0;
      Interroger<IServiceInfosServeur>(LService)->NombreClientsConnectes(LClients, LRelais);
      return {};
    } catch (const Exception& E) {
      return E.Message;
    }
  }
  void Verrouiller() { Verrouillage->VerrouillerServeur(Serveur.get(), true); }
  std::string Textes() const
  {
    std::string L;
    for (const TBoiteEnregistree& B : Messages.Boites())
      L += B.Genre + ": " + B.Texte + "\n";
    return L;
  }
  std::vector<std::string> Informations() const { return TextesBoites(Messages.Boites(), "information"); }

  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  IPtr<TAbonneLoginEssai> Abonne{Creer<TAbonneLoginEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurLoginEssai> Serveur;
  IPtr<TGestionCreationSessionUtilisateur> Creation;
};
}  // namespace

// A fresh server: the password-less exchange, the first super-administrator, the login as that
// account; then a lock, which takes the channel's secret away, and the password login.
TEST_P(LoginServeurEtServeurDemo, PremierSuperAdministrateurPuisConnexionParMotDePasse)
{
  Demarrer();
  EXPECT_NE(AppelDeSession(), "");
  CreerPremierAdministrateur();
  // The dialog shown empty, with the server's minimum length; no login dialog.
  EXPECT_EQ(Serveur->FCreationsMontrees, (std::vector<std::string>{"||||8"}));
  EXPECT_TRUE(Serveur->FLoginsProposes.empty());
  // Told of the automatic login, then of the login as the new account (trimmed), which the
  // console remembers.
  EXPECT_EQ(Abonne->FEvenements, (std::vector<std::string>{"reussite  -1", "reussite admin 1", "memorisation admin"}));
  EXPECT_EQ(AppelDeSession(), "");
  EXPECT_TRUE(Verrouillage->FServeursVerrouilles.size() >= 1);
  EXPECT_FALSE(Verrouillage->FVerrouille);
  EXPECT_EQ(Textes(), "");

  // The session mirrored on the console: the server's, current, of the client executable.
  IPtr<ISessionUtilisateur> LSession = Serveur->GetGestionSessions()->GetAccesseurSessionCourante()->GetSessionCourante();
  ASSERT_TRUE(LSession);
  EXPECT_EQ(LSession->GetGenreSession(), gsClientExecutable);
  ASSERT_EQ(Abonne->FSessions.size(), 2u);
  EXPECT_EQ(LSession->GetIdSession(), Abonne->FSessions[1]);
  EXPECT_EQ(LSession->GetIdentification(), TypeIdentificationUtilisateurSession(3, 0, 0, 1, 0));

  // Unlocked: true at once, nothing asked, nobody told.
  Abonne->FEvenements.clear();
  EXPECT_TRUE(Serveur->Deverrouiller());
  EXPECT_TRUE(Abonne->FEvenements.empty());
  EXPECT_TRUE(Serveur->FLoginsProposes.empty());

  // Locked: the next call finds no key until the next login.
  Verrouiller();
  EXPECT_TRUE(Serveur->GetVerrouille());
  EXPECT_EQ(Abonne->FEvenements, (std::vector<std::string>{"delogin verrouillage"}));
  EXPECT_NE(AppelDeSession().find("Clé de chiffrement non définie."), std::string::npos) << AppelDeSession();
  EXPECT_NE(AppelDeSession().find("Clé de chiffrement non définie."), std::string::npos);

  // The password as it was typed, spaces included; the dialog proposed the last login.
  Abonne->FEvenements.clear();
  Serveur->FSaisies.push_back({"admin", CMotDePasse});
  ASSERT_TRUE(Serveur->Deverrouiller()) << Textes();
  EXPECT_EQ(Serveur->FLoginsProposes, (std::vector<std::string>{"admin"}));
  EXPECT_FALSE(Serveur->GetVerrouille());
  EXPECT_EQ(Abonne->FEvenements, (std::vector<std::string>{"reussite admin 1", "memorisation admin"}));
  EXPECT_EQ(LectureEtatApresLogin(), 1);
  EXPECT_EQ(AppelDeSession(), "");
  EXPECT_EQ(Textes(), "");

  // The user base says it is ready: the login is completed with the remembered credentials (the
  // password with its spaces), each time, and the new session is mirrored.
  for (int i = 0; i < 2; ++i) {
    Abonne->FEvenements.clear();
    const TGUID LAvant = Serveur->GetGestionSessions()->GetAccesseurSessionCourante()->GetSessionCourante()->GetIdSession();
    Serveur->GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurServeurBaseUtilisateursPret();
    EXPECT_TRUE(PomperJusqua([&] { return Traitements->Traiter() == 1; }, 10000));
    EXPECT_FALSE(Traitements->ContientTraitements());
    EXPECT_EQ(Abonne->FEvenements, (std::vector<std::string>{"base prete", "reussite admin 1"}));
    EXPECT_FALSE(Serveur->GetVerrouille());
    IPtr<ISessionUtilisateur> LNouvelle = Serveur->GetGestionSessions()->GetAccesseurSessionCourante()->GetSessionCourante();
    ASSERT_TRUE(LNouvelle);
    EXPECT_NE(LNouvelle->GetIdSession(), LAvant);
    EXPECT_EQ(LNouvelle->GetIdSession(), Abonne->FSessions.back());
    EXPECT_EQ(AppelDeSession(), "");
  }
  EXPECT_EQ(Textes(), "");
}

// A user base that is not ready yet keeps the completion of the login waiting; once ready, the
// login is completed once.
TEST_P(LoginServeurEtServeurDemo, LaCompletionDuLoginAttendLaBaseDesUtilisateurs)
{
  Demarrer(true, {"--attente-utilisateurs", "5000"});
  CreerPremierAdministrateur();
  Abonne->FEvenements.clear();
  Serveur->GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurServeurBaseUtilisateursPret();
  int LPassages = 0;
  while (Traitements->Traiter() == 0 && LPassages < 1000) {
    ++LPassages;
    PomperJusqua([] { return false; }, 20);
  }
  // Asked again while the base waited, then run once.
  EXPECT_GT(LPassages, 0);
  EXPECT_LT(LPassages, 1000);
  EXPECT_FALSE(Traitements->ContientTraitements());
  EXPECT_EQ(Abonne->FEvenements, (std::vector<std::string>{"base prete", "reussite admin 1"}));
  EXPECT_EQ(AppelDeSession(), "");
}

// Three wrong passwords: false, the console lock applied; the server then refuses logins for a
// while, which uses no try: the dialog comes back until the user cancels.
TEST_P(LoginServeurEtServeurDemo, TroisEssaisPuisRefusTemporaire)
{
  Demarrer();
  CreerPremierAdministrateur();
  Verrouiller();
  const int LChangements = Verrouillage->FNombreChangements;
  // The trimmed password is not the typed one; an empty login is wrong credentials too.
  Serveur->FSaisies = {{"", CMotDePasse}, {"admin", "Mot de passe 7"}, {"inconnu", CMotDePasse}, {"admin", CMotDePasse}};
  EXPECT_FALSE(Serveur->Deverrouiller());
  EXPECT_EQ(Serveur->FLoginsProposes, (std::vector<std::string>{"admin", "", "admin"}));
  EXPECT_EQ(Serveur->FSaisies.size(), 1u);
  EXPECT_EQ(Informations(), (std::vector<std::string>(3, "Identifiant ou mot de passe incorrect"))) << Textes();
  EXPECT_TRUE(Serveur->GetVerrouille());
  EXPECT_GT(Verrouillage->FNombreChangements, LChangements);
  EXPECT_TRUE(Verrouillage->FVerrouille);
  EXPECT_NE(AppelDeSession(), "");

  // Refused for now: the good password is not even asked for, and the dialog comes back.
  Serveur->FLoginsProposes.clear();
  Serveur->FSaisies.push_back({"admin", CMotDePasse});
  EXPECT_FALSE(Serveur->Deverrouiller());
  EXPECT_EQ(Serveur->FLoginsProposes.size(), 3u);
  ASSERT_EQ(Informations().size(), 5u) << Textes();
  EXPECT_EQ(Informations()[3], "Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez réessayer plus tard.");
  EXPECT_EQ(Informations()[4], Informations()[3]);
  EXPECT_TRUE(Serveur->GetVerrouille());
}

// A fresh server grants the password-less exchange; the first super-administrator is asked for
// only when the console creates it and the unlock is not a hosted one.
TEST_P(LoginServeurEtServeurDemo, PremierAdministrateurSeulementHorsHebergement)
{
  struct TCas
  {
    bool Hebergement;  // the server is in special-hosting mode
    int32_t Reponse;  // to the special-hosting question
    bool Drapeau;  // the console creates the first super-administrator
    size_t Dialogues;
  };
  for (const TCas& C : {TCas{false, CResultatModalOui, true, 1}, TCas{false, CResultatModalOui, false, 0},
                        TCas{true, CResultatModalOui, true, 0}, TCas{true, mrNo, true, 1}}) {
    SCOPED_TRACE(std::to_string(C.Hebergement) + " " + std::to_string(C.Reponse) + " " + std::to_string(C.Drapeau));
    TearDown();
    Messages->FBoites.clear();
    Abonne->FEvenements.clear();
    Demarrer(C.Drapeau, C.Hebergement ? std::vector<std::string>{"--hebergement"} : std::vector<std::string>{});
    EXPECT_EQ(Serveur->GetModeDeverrouillageSpecialHebergement(), C.Hebergement ? MDSH_Varne : MDSH_Aucun);
    Messages->FReponse = C.Reponse;
    // Cancelled: the unlock fails and the console lock is applied.
    Serveur->FCreations.push_back({false});
    const bool LDeverrouille = Serveur->Deverrouiller();
    EXPECT_EQ(Serveur->FCreationsMontrees.size(), C.Dialogues);
    EXPECT_EQ(LDeverrouille, C.Dialogues == 0);
    EXPECT_EQ(Serveur->GetVerrouille(), !LDeverrouille);
    EXPECT_TRUE(Serveur->FLoginsProposes.empty());
    const bool LQuestion = std::any_of(Messages.Boites().begin(), Messages.Boites().end(), [](const TBoiteEnregistree& B) {
      return B.Genre == "question" && B.Texte == "Voulez-vous déverrouiller l'interface utilisateur ?" &&
        B.Titre == "SPECIAL HEBERGEMENT !!!";
    });
    EXPECT_EQ(LQuestion, C.Hebergement);
    EXPECT_EQ(Abonne->FEvenements.front(), "reussite  -1");
  }
}

// A hosted server with accounts: the hosting centre's console that answers yes is let in without a
// password, as the server's super-administrator; answering no asks for the password.
TEST_P(LoginServeurEtServeurDemo, LeCentreDHebergementDeverrouilleSansMotDePasse)
{
  Demarrer(true, {"--hebergement"});
  Messages->FReponse = mrNo;
  CreerPremierAdministrateur();
  for (int32_t LReponse : {mrNo, CResultatModalOui}) {
    SCOPED_TRACE(LReponse);
    Verrouiller();
    Abonne->FEvenements.clear();
    Serveur->FLoginsProposes.clear();
    Messages->FReponse = LReponse;
    const bool LDeverrouille = Serveur->Deverrouiller();
    EXPECT_EQ(LDeverrouille, LReponse == CResultatModalOui);
    EXPECT_EQ(Serveur->FLoginsProposes.size(), LReponse == CResultatModalOui ? 0u : 1u);
    EXPECT_EQ(Serveur->FCreationsMontrees.size(), 1u);
    if (!LDeverrouille)
      continue;
    EXPECT_EQ(Abonne->FEvenements, (std::vector<std::string>{"reussite  1", "memorisation "}));
    EXPECT_EQ(AppelDeSession(), "");
    IPtr<ISessionUtilisateur> LSession = Serveur->GetGestionSessions()->GetAccesseurSessionCourante()->GetSessionCourante();
    ASSERT_TRUE(LSession);
    EXPECT_EQ(LSession->GetIdentification(), TypeIdentificationUtilisateurSession(3, 0, 0, 1, 0));
  }
}

// The server goes while the console is locked, before the console has heard of it: the unlock
// finds the channel closed, which is a server out of reach, said once; nothing escapes and the
// login is not asked again of a server that is gone.
TEST_P(LoginServeurEtServeurDemo, UnServeurPartiAvantLeDeverrouillageEstInaccessible)
{
  Demarrer();
  CreerPremierAdministrateur();
  Verrouiller();
  Demo->Tuer();
  Serveur->FSaisies = {{"admin", CMotDePasse}, {"admin", CMotDePasse}};
  bool LDeverrouille = true;
  EXPECT_NO_THROW(LDeverrouille = Serveur->Deverrouiller());
  EXPECT_FALSE(LDeverrouille);
  EXPECT_FALSE(Serveur->EstConnecteAuServeur());
  EXPECT_EQ(Informations(), std::vector<std::string>{"Le serveur est inaccessible."}) << Textes();
  EXPECT_TRUE(Serveur->FLoginsProposes.empty());
}

// The sessions of the consoles among the server's connected users.
std::vector<TGUID> SessionsConsoles(TGestionServeurAdministre& AServeur)
{
  IPtr<IInterface> LService;
  EXPECT_TRUE(AServeur.TryGetService(IServiceInfosServeur::IID, LService));
  bool LExclusif = false;
  TAffUtilisateurConnecteDynArray LLignes;
  Interroger<IServiceInfosServeur>(LService)->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes);
  std::vector<TGUID> LSessions;
  for (const TypeAffUtilisateurConnecte& L : LLignes)
    if (L.GenreBaseDemandee == GBD_Nul)
      LSessions.push_back(L.IdSession);
  return LSessions;
}

// A console that exits leaves the connected users: the console that comes next finds only its
// own session there.
TEST_P(LoginServeurEtServeurDemo, UneConsoleQuiSortQuitteLesUtilisateursConnectes)
{
  Demarrer();
  CreerPremierAdministrateur();
  const std::vector<TGUID> LPremiere = SessionsConsoles(*Serveur);
  ASSERT_EQ(LPremiere.size(), 1u);
  // The console's end: its server object goes with its channel.
  Creation->Detacher();
  Creation = nullptr;
  Serveur = nullptr;

  ConnecterConsole(false);
  Serveur->FSaisies.push_back({"admin", CMotDePasse});
  ASSERT_TRUE(Serveur->Deverrouiller()) << Textes();
  const TGUID LSoi = Serveur->GetGestionSessions()->GetAccesseurSessionCourante()->GetSessionCourante()->GetIdSession();
  EXPECT_EQ(SessionsConsoles(*Serveur), std::vector<TGUID>{LSoi});
}

INSTANTIATE_TEST_SUITE_P(Transports, LoginServeurEtServeurDemo, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& A) {
                           return A.param ? std::string("Tcp") : std::string("SocketLocale");
                         });
