// The console's login and the mirror of its session against a peer of the same process, which
// answers what the test wants: refusals of every kind and their tries, answers that are not the
// server's, a peer without the login service, the user base's readiness, the logout on lock;
// and the wait form of the server's calls.

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/AuthentificationServeurAdministre.h"
#include "AdminServeur/Serveurs/GestionCreationSessionUtilisateur.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurLoginEssai.h"
#include "ServeurSignaleEssai.h"

namespace
{
class TFabriqueMuetteEssai : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueMuetteEssai, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>&,
                                                        const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique) override
  {
    return IPtr<IConnecteurServiceCommunication>(Creer<TConnecteurMuetEssai>(AFabrique, CProtocoleServeursAdministres));
  }
  void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>&) override {}
  bool EstLocal() override { return true; }
};

// How the peer answers the challenge.
enum class TReponseDefi { Illisible, Refus, NonAutorise, AutreErreur };

class TAuthentificationPairEssai : public TServiceInvocable, public IServiceASAuthentification
{
  VN_CLASSE(TAuthentificationPairEssai, TServiceInvocable, IServiceASAuthentification)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASAuthentification>(), 128, false, nullptr));
  }
  std::vector<uint8_t> AuthentificationNecessaire(bool, std::vector<uint8_t>& AOpaque) override
  {
    AOpaque = {9, 9};
    return FAutomatique;
  }
  std::vector<uint8_t> InitialiserLogin() override { return {1, 2, 3, 4}; }
  TypeReponseIdentificationASUtilisateur IdentifierUtilisateur(std::vector<uint8_t>&, std::vector<uint8_t>) override { return {}; }
  std::vector<uint8_t> AuthentifierUtilisateur(std::vector<uint8_t>&, std::vector<uint8_t>) override
  {
    ++FDefis;
    switch (FReponse) {
      case TReponseDefi::Illisible: return std::vector<uint8_t>(32, 0xA5);
      case TReponseDefi::Refus: throw ESAEchecAuthentification("Refusé par le pair");
      case TReponseDefi::NonAutorise: throw ESANonAutorise();
      case TReponseDefi::AutreErreur: break;
    }
    throw Exception("Base indisponible");
  }
  bool SeLoguer(std::vector<uint8_t>, TypeJetonLogin&, std::string&) override
  {
    ++FLogins;
    return false;
  }
  TypeModeDeverrouillageSpecialHebergement GetModeDeverrouillageSpecialHebergement() override { return MDSH_Aucun; }
  TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override
  {
    if (FBaseEnErreur)
      throw Exception("Base injoignable");
    return FBase;
  }

  std::vector<uint8_t> FAutomatique;
  TReponseDefi FReponse = TReponseDefi::Illisible;
  TypeEtatBaseUtilisateurPrete FBase = EBUP_EnAttente;
  bool FBaseEnErreur = false;
  int FDefis = 0, FLogins = 0;
};

class TAuthentificationAsyncPairEssai : public TServiceInvocable, public IServiceASAuthentificationAsync
{
  VN_CLASSE(TAuthentificationAsyncPairEssai, TServiceInvocable, IServiceASAuthentificationAsync)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASAuthentificationAsync>(), 128, false, nullptr));
  }
  void SeDeloguer() override { ++FDelogins; }
  int FDelogins = 0;
};

class LoginServeurAdministreTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Serveur = Creer<TServeurLoginEssai>(
      IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueMuetteEssai>()), false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(Verrouillage.get())),
      IPtr<IGestionTraitementDiffere>(Traitements.get()), ApplicationAdministrationEssai(), nullptr, true, "Icone", "Icone64",
      GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
    Creation = Creer<TGestionCreationSessionUtilisateur>(Serveur.get(), Serveur->GetGestionSessions(),
                                                         IPtr<IGestionTraitementDiffere>(Traitements.get()));
  }
  void TearDown() override
  {
    Creation->Detacher();
    Creation = nullptr;
    Serveur = nullptr;
    Traitements->Vider();
    if (Pair)
      Pair->Fermer();
  }
  // The server's peer of this process, connected; with the login service unless told otherwise.
  void Connecter(bool AAuthentification = true, bool AAsync = false)
  {
    IPtr<IInformationApplication> LInfo(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, TypeVersion{2024, 0x300, 5}, win64, FRANCE, seAucune));
    IPtr<IRefJsonObject> LDescripteur(Creer<TRefJsonObject>(new TJsonObject(TUtilitaireInfoProtection::ConstruireInfoStd(LInfo)), true));
    Pair = Creer<TInterlocuteur>(CRoleServeurAdministre, nullptr, LDescripteur);
    if (AAuthentification)
      Authentification = Creer<TAuthentificationPairEssai>(Pair->GetListeProxies());
    if (AAsync)
      Async = Creer<TAuthentificationAsyncPairEssai>(Pair->GetListeProxies());
    Serveur->GetInterlocuteur()->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurConnexion(
      IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Pair.get())));
    ASSERT_TRUE(Serveur->EstConnecteAuServeur());
    ASSERT_TRUE(Serveur->GetVerrouille());
    // The special-hosting job of the connection.
    Traitements->Vider();
  }
  std::vector<std::string> Informations() const { return TextesBoites(Messages.Boites(), "information"); }

  THorlogeEssai Horloge;
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TServeurLoginEssai> Serveur;
  IPtr<TGestionCreationSessionUtilisateur> Creation;
  IPtr<TInterlocuteur> Pair;
  IPtr<TAuthentificationPairEssai> Authentification;
  IPtr<TAuthentificationAsyncPairEssai> Async;
};
}  // namespace

// Only wrong credentials use a try; an answer that is not the server's, a refusal of rights or
// any other failure shows its message and asks again until the user cancels.
TEST_F(LoginServeurAdministreTest, SeulsLesMauvaisIdentifiantsUtilisentUnEssai)
{
  const std::string CNonAuthentique = "Ce serveur n'est pas authentique, veuillez contacter votre administrateur.";
  struct TCas
  {
    TReponseDefi Reponse;
    std::string Message;
    size_t Dialogues;  // with 5 answers scripted, then a cancel
  };
  for (const TCas& C :
       {TCas{TReponseDefi::Refus, "Refusé par le pair", 3}, TCas{TReponseDefi::Illisible, CNonAuthentique, 6},
        TCas{TReponseDefi::NonAutorise, "Vos droits sont insuffisants.", 6}, TCas{TReponseDefi::AutreErreur, "Base indisponible", 6}}) {
    SCOPED_TRACE(C.Message);
    TearDown();
    SetUp();
    Messages->FBoites.clear();
    Connecter();
    Authentification->FReponse = C.Reponse;
    Serveur->FSaisies.assign(5, {"admin", "secret"});
    EXPECT_FALSE(Serveur->Deverrouiller());
    EXPECT_EQ(Serveur->FLoginsProposes.size(), C.Dialogues);
    const size_t LEchecs = std::min<size_t>(C.Dialogues, 5);
    EXPECT_EQ(Authentification->FDefis, static_cast<int>(LEchecs));
    EXPECT_EQ(Informations(), std::vector<std::string>(LEchecs, C.Message));
    // Nothing logged in with a refused or doubtful answer; the console lock applied.
    EXPECT_EQ(Authentification->FLogins, 0);
    EXPECT_TRUE(Serveur->GetVerrouille());
    EXPECT_TRUE(Verrouillage->FVerrouille);
    // The last typed login is proposed from the second dialog on.
    EXPECT_EQ(Serveur->FLoginsProposes.front(), "");
    EXPECT_EQ(Serveur->FLoginsProposes.back(), "admin");
  }
}

// An automatic answer that does not decipher with the exchange key (or does not read) grants
// nothing: no login, no message, and the interactive login follows.
TEST_F(LoginServeurAdministreTest, UneReponseAutomatiqueIllisibleNAccordeRien)
{
  for (const std::vector<uint8_t>& LReponse : {std::vector<uint8_t>(16, 0x11), std::vector<uint8_t>{1, 2, 3}}) {
    TearDown();
    SetUp();
    Messages->FBoites.clear();
    Connecter();
    Authentification->FAutomatique = LReponse;
    TypeJetonLogin LJeton;
    uint32_t LIdent = 7;
    EXPECT_TRUE(Serveur->AuthentificationAutomatique(false, LJeton, LIdent));
    EXPECT_EQ(Authentification->FLogins, 0);
    EXPECT_FALSE(Serveur->Deverrouiller());
    EXPECT_EQ(Serveur->FLoginsProposes.size(), 1u);
    EXPECT_TRUE(Messages.Boites().empty());
    EXPECT_TRUE(Serveur->FCreationsMontrees.empty());
  }
}

// A peer that does not offer the login service is not unlocked (it could be any program that
// speaks the protocol), nor is a server that is not connected.
TEST_F(LoginServeurAdministreTest, SansServiceDAuthentificationLeServeurResteVerrouille)
{
  EXPECT_FALSE(Serveur->Deverrouiller());
  EXPECT_EQ(Informations(), (std::vector<std::string>{"Le serveur est inaccessible."}));
  Messages->FBoites.clear();
  Connecter(false);
  EXPECT_FALSE(Serveur->Deverrouiller());
  EXPECT_EQ(Informations(), (std::vector<std::string>{"Ce serveur n'est pas authentique, veuillez contacter votre administrateur."}));
  EXPECT_TRUE(Serveur->FLoginsProposes.empty());
  EXPECT_TRUE(Serveur->GetVerrouille());
  EXPECT_TRUE(Verrouillage->FVerrouille);
}

// The answer check on its own: a good answer gives the user and the first-administrator flag,
// and raises only for want of a channel to key (a peer of this process has none).
TEST_F(LoginServeurAdministreTest, VerificationDeLaReponse)
{
  Connecter();
  IPtr<IChiffreur> LChiffreur = CreerChiffreurAesCbc(std::vector<uint8_t>(32, 0x42), {});
  uint32_t LIdent = 0;
  bool LPremier = false;
  auto Message = [&](const std::vector<uint8_t>& AReponse) {
    try {
      Serveur->VerifierReponseAuthentification(*LChiffreur, AReponse, LIdent, LPremier);
    } catch (const Exception& E) {
      return E.Message;
    }
    return std::string("aucune exception");
  };
  EXPECT_EQ(Message({}), "Ce serveur n'est pas authentique, veuillez contacter votre administrateur.");
  EXPECT_EQ(Message(std::vector<uint8_t>(15, 1)), "Ce serveur n'est pas authentique, veuillez contacter votre administrateur.");
  EXPECT_EQ(Message(LChiffreur->Chiffrer({1, 2, 3, 4})), "Ce serveur n'est pas authentique, veuillez contacter votre administrateur.");
  EXPECT_EQ(Message(LChiffreur->Chiffrer({7, 0, 0, 0, 1, 0xAA})), "Le canal de communication à chiffrer n'a pas pu être identifié.");
  EXPECT_EQ(LIdent, 7u);
  EXPECT_TRUE(LPremier);
}

// The deferred completion of the login: posted only for a connected, unlocked server; kept while
// the user base waits, run once when it is ready, dropped otherwise.
TEST_F(LoginServeurAdministreTest, CompletionDuLoginQuandLaBaseEstPrete)
{
  IAbonneEvenementLoginServeurAdministre* LLogin =
    Serveur->GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>().get();
  // Not connected, then locked: nothing posted.
  Serveur->SetVerrouille(false);
  LLogin->SurServeurBaseUtilisateursPret();
  Connecter();
  LLogin->SurServeurBaseUtilisateursPret();
  EXPECT_FALSE(Traitements->ContientTraitements());

  Serveur->SetVerrouille(false);
  LLogin->SurServeurBaseUtilisateursPret();
  ASSERT_EQ(Traitements->FBouclePrincipale.size(), 1u);
  EXPECT_EQ(Traitements->Traiter(), 0);
  EXPECT_EQ(Traitements->Traiter(), 0);
  ASSERT_EQ(Traitements->FBouclePrincipale.size(), 1u);
  // A base that cannot say is asked again later.
  Authentification->FBaseEnErreur = true;
  EXPECT_EQ(Traitements->Traiter(), 0);
  EXPECT_EQ(Traitements->FBouclePrincipale.size(), 1u);
  Authentification->FBaseEnErreur = false;
  // Ready: it runs once. Nothing is remembered here, so the login ends with the console lock.
  Authentification->FBase = EBUP_Prete;
  EXPECT_FALSE(Verrouillage->FVerrouille);
  EXPECT_EQ(Traitements->Traiter(), 1);
  EXPECT_FALSE(Traitements->ContientTraitements());
  EXPECT_TRUE(Verrouillage->FVerrouille);
  EXPECT_EQ(Traitements->Traiter(), 0);

  // Not connected any more, or the application stopping: dropped.
  for (bool LAbandon : {false, true}) {
    Authentification->FBase = LAbandon ? EBUP_Prete : EBUP_NonConnecte;
    LLogin->SurServeurBaseUtilisateursPret();
    ASSERT_EQ(Traitements->FBouclePrincipale.size(), 1u);
    EXPECT_EQ(Traitements->Traiter(LAbandon), 0);
    EXPECT_FALSE(Traitements->ContientTraitements());
  }
  // The job of a server gone is dropped.
  LLogin->SurServeurBaseUtilisateursPret();
  Creation->Detacher();
  Creation = Creer<TGestionCreationSessionUtilisateur>(Serveur.get(), Serveur->GetGestionSessions(), nullptr);
  Serveur->GetInterlocuteur()->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurDeconnexion(
    IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Pair.get())));
  Serveur = nullptr;
  EXPECT_EQ(Traitements->Traiter(), 0);
  EXPECT_FALSE(Traitements->ContientTraitements());
  SetUp();
}

// The logout when the console locks: only with the asynchronous login service, and never for a
// logout that is not a lock.
TEST_F(LoginServeurAdministreTest, DeconnexionDeLaSessionAuVerrouillage)
{
  for (bool LAsync : {false, true}) {
    SCOPED_TRACE(LAsync);
    TearDown();
    SetUp();
    Connecter(true, LAsync);
    IAbonneEvenementLoginServeurAdministre* LLogin =
      Serveur->GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>().get();
    LLogin->SurDeLogin(false);
    if (Async) {
      EXPECT_EQ(Async->FDelogins, 0);
    }
    LLogin->SurDeLogin(true);
    if (Async) {
      EXPECT_EQ(Async->FDelogins, 1);
    }
    // The server's lock says it too.
    Serveur->SetVerrouille(true);
    if (Async) {
      EXPECT_EQ(Async->FDelogins, 2);
    }
  }
}

// The session that a login announces becomes the server's current client-executable session,
// with the server's session identifier and the administrator's user.
TEST_F(LoginServeurAdministreTest, LaSessionDuLoginDevientCourante)
{
  const TGUID LId = TGUID::Nouveau();
  Serveur->GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurReussiteLogin(
    TypeLoginOffusque::Create("admin"), LId, 7);
  IPtr<ISessionUtilisateur> LSession = Serveur->GetGestionSessions()->GetAccesseurSessionCourante()->GetSessionCourante();
  ASSERT_TRUE(LSession);
  EXPECT_EQ(LSession->GetGenreSession(), gsClientExecutable);
  EXPECT_EQ(LSession->GetIdSession(), LId);
  EXPECT_EQ(LSession->GetIdentification(), TypeIdentificationUtilisateurSession(3, 0, 0, 7, 0));
  EXPECT_NE(LSession->GetJetonReconnexion(), TGUID{});
  EXPECT_TRUE(LSession->GetQui());
}

// A slow call of the server shows the wait form, but not while one of the server's own progress
// displays is visible.
TEST_F(LoginServeurAdministreTest, LaFormeDAttenteCedeAuxProgressionsDuServeur)
{
  IPtr<TPatienceInterlocuteurAS> LPatience(Creer<TPatienceInterlocuteurAS>(Serveur.get()));
  IPtr<TInterlocuteur> LPair(Creer<TInterlocuteur>(0u, nullptr));
  IPtr<IInterlocuteur> LInterlocuteur(static_cast<IInterlocuteur*>(LPair.get()));
  IPtr<IProgression> LProgressionServeur = LPatience->Fabrique()->Creer(TVnPatienceOptions{VnPOInfinie}, "Serveur");
  Serveur->AjouterProgression(TGUID::Nouveau(), LProgressionServeur);
  const TGUID Source = TGUID::Nouveau(), Cible = TGUID::Nouveau();
  for (bool LVisible : {true, false}) {
    SCOPED_TRACE(LVisible);
    if (LVisible)
      LProgressionServeur->Afficher();
    else
      LProgressionServeur->Masquer();
    LPatience->DebuterEchange(LInterlocuteur, Source, Cible, 1, 0);
    ASSERT_TRUE(LPatience->Progression());
    Horloge.Avancer(DelaiAffichagePatienceMs + 1);
    LPatience->Surveiller();
    EXPECT_EQ(LPatience->Progression()->GetVisible(), !LVisible);
    LPatience->TerminerEchange(LInterlocuteur, 1);
  }
  // The server gone, the wait form shows as for any peer.
  LProgressionServeur->Afficher();
  LPatience->Oublier();
  LPatience->DebuterEchange(LInterlocuteur, Source, Cible, 2, 0);
  Horloge.Avancer(DelaiAffichagePatienceMs + 1);
  LPatience->Surveiller();
  EXPECT_TRUE(LPatience->Progression()->GetVisible());
  LPatience->TerminerEchange(LInterlocuteur, 2);
  LProgressionServeur->Masquer();
  LPair->Fermer();
}
