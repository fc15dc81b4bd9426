/*
 * Exercises one administered server with its connection state set by hand. The fixture builds a
 * TServeurEssai and subscribes one object to both its general and its login events. Tests then
 * write fields such as FConnecte, FGenreErreur or FMiseEnService, call the server, and check the
 * answer or the subscriber's counters. A state change is counted once GetEtat is called, so a test
 * must make that call after writing the fields. Each test starts from a locked, disconnected
 * server and has to unlock or connect it when the case needs it.
 */
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"

#include <gtest/gtest.h>

#include "ServeurEssai.h"

namespace
{
class GestionServeurAdministreTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // One object implements both subscriber interfaces; the cast picks the one this invoker
    // expects before it is wrapped as IInterface.
    FServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(FAbonne.get())), false);
    FServeur->GetInvocateurAbonnesLogin()->Abonner(IPtr<IInterface>(static_cast<IAbonneEvenementLoginServeurAdministre*>(FAbonne.get())),
                                                   false);
  }
  void TearDown() override
  {
    // The server goes before the queue is emptied, so whatever its release may queue is still
    // covered by Vider.
    FServeur = nullptr;
    FTraitements->Vider();
  }

  // Members are built in this order and destroyed in reverse: the queue and the subscriber exist
  // before SetUp uses them, and FServeur is the first to go.
  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TAbonneServeurEssai> FAbonne{Creer<TAbonneServeurEssai>()};
  IPtr<TServeurEssai> FServeur;
};

TEST_F(GestionServeurAdministreTest, CreatedLockedWithTheExpectedServerIdentity)
{
  EXPECT_TRUE(FServeur->GetVerrouille());
  EXPECT_FALSE(FServeur->GetLocal());
  EXPECT_TRUE(FServeur->EstDeconnecte());
  // The server's own version has two numbers, while the application it expects has three, with
  // 0x300 in second place. Compare each with its own form.
  EXPECT_EQ(FServeur->GetVersion().Numeros, (std::vector<uint32_t>{2024, 3}));
  IPtr<IInformationApplication> LAttendue = FServeur->GetApplicationServeurAttendue();
  ASSERT_TRUE(LAttendue);
  EXPECT_EQ(LAttendue->GetGenre(), GAI_ServeurDonnees);
  EXPECT_EQ(LAttendue->GetVersion().Numeros, (std::vector<uint32_t>{2024, 0x300, 5}));
  // While disconnected, the server answers with the very application it expects.
  EXPECT_EQ(FServeur->GetInformationApplication(), LAttendue);
  ASSERT_TRUE(FServeur->GetActionServeur());
  EXPECT_EQ(FServeur->GetActionServeur()->GetGroupIndex(), 42);
}

TEST_F(GestionServeurAdministreTest, RememberedCredentialsAreGivenOnce)
{
  struct Cas
  {
    const char* Login;
    const char* MotDePasse;
    bool Attendu;
  } LCas[] = {{"admin", "secret", true}, {"admin", "", false}, {"", "secret", false}, {"", "", false}};
  for (const Cas& C : LCas) {
    // The order of the rows matters. Row 2 leaves "admin" in memory without a password; row 3 then
    // gives an empty login with "secret". Both values must be replaced: if the empty login left
    // "admin" in place, the pair would be complete and the extraction would succeed.
    FServeur->MemoriserIdentifiants(C.Login, C.MotDePasse);
    // Non-empty starting values prove that a failed extraction empties both outputs instead of
    // leaving them untouched.
    std::string LLogin = "x", LMotDePasse = "y";
    EXPECT_EQ(FServeur->ExtraireIdentifiants(LLogin, LMotDePasse), C.Attendu) << C.Login << "/" << C.MotDePasse;
    EXPECT_EQ(LLogin, C.Attendu ? C.Login : "");
    EXPECT_EQ(LMotDePasse, C.Attendu ? C.MotDePasse : "");
    // Given once: the memory is cleared on success only.
    EXPECT_FALSE(C.Attendu && FServeur->ExtraireIdentifiants(LLogin, LMotDePasse));
  }
  // A login without password is kept (nothing cleared), and completed later.
  FServeur->MemoriserIdentifiants("admin", "");
  std::string LLogin, LMotDePasse;
  EXPECT_FALSE(FServeur->ExtraireIdentifiants(LLogin, LMotDePasse));
}

TEST_F(GestionServeurAdministreTest, LockingLogsOutAndForgetsCredentials)
{
  FServeur->MemoriserIdentifiants("admin", "secret");
  // The server starts locked, so it is unlocked first to make the later lock a real transition.
  // Unlocking alone must not count as a logout.
  FServeur->SetVerrouille(false);
  EXPECT_EQ(FAbonne->FDeLogins, 0);
  FServeur->SetVerrouille(true);
  EXPECT_TRUE(FServeur->GetVerrouille());
  EXPECT_EQ(FAbonne->FDeLogins, 1);
  std::string LLogin, LMotDePasse;
  // The pair was complete, so without the lock this extraction would have succeeded.
  EXPECT_FALSE(FServeur->ExtraireIdentifiants(LLogin, LMotDePasse));
}

TEST_F(GestionServeurAdministreTest, LabelsAndStateAreBroadcastOnChangeOnly)
{
  FServeur->AppliquerLibelles("Serveur", "Salle");
  FServeur->AppliquerLibelles("Serveur", "Salle");
  EXPECT_EQ(FAbonne->FModificationsLibelles, 1);
  EXPECT_EQ(FServeur->GetNom(), "Serveur");

  // The counter goes from 0 to 1 on the first GetEtat and stays there on the second, which finds
  // the same state.
  FServeur->FConnecte = true;
  FServeur->GetEtat();
  FServeur->GetEtat();
  EXPECT_EQ(FAbonne->FChangementsEtat, 1);
  // The error kind alone is not broadcast.
  FServeur->FGenreErreur = 2;
  FServeur->GetEtat();
  EXPECT_EQ(FAbonne->FChangementsEtat, 1);
  FServeur->FMiseEnService.Publie = true;
  FServeur->GetEtat();
  EXPECT_EQ(FAbonne->FChangementsEtat, 2);
}

TEST_F(GestionServeurAdministreTest, StatusLight)
{
  // When disconnected there is no image, and Local chooses between "Eteint" and "Inaccessible".
  // When connected, Local no longer matters: the light is green with all three flags set, and red
  // in the rows where the first or the last is false.
  struct Cas
  {
    bool Local, Connecte;
    TypeEtatMiseEnService MiseEnService;
    const char* Image;
    const char* Texte;
  } LCas[] = {
    {true, false, {true, true, true}, "", "Eteint"},
    {false, false, {true, true, true}, "", "Inaccessible"},
    {false, true, {true, true, true}, "DiodeVerte", "En service"},
    {false, true, {true, true, false}, "DiodeRouge", "Arrêté"},
    {true, true, {false, true, true}, "DiodeRouge", "Arrêté"},
  };
  for (const Cas& C : LCas) {
    FServeur->DefinirLocal(C.Local);
    FServeur->FConnecte = C.Connecte;
    FServeur->FMiseEnService = C.MiseEnService;
    std::string LImage = "?", LTexte;
    FServeur->GetDiode(LImage, LTexte);
    EXPECT_EQ(LImage, C.Image);
    EXPECT_EQ(LTexte, C.Texte);
  }
}

TEST_F(GestionServeurAdministreTest, HtmlMessageByErrorKind)
{
  FServeur->SetIdentifiantUnique("srv<1>");
  EXPECT_EQ(FServeur->GetMessageHTML(), "");
  FServeur->FGenreErreur = 2;
  EXPECT_EQ(FServeur->GetMessageHTML(), "erreur");
  // Kind 1 depends on where the server is: a local one gives the short text, a remote one the full
  // list of things to check. Kind 2 was answered above without regard to this.
  FServeur->FGenreErreur = 1;
  FServeur->DefinirLocal(true);
  EXPECT_EQ(FServeur->GetMessageHTML(), "local");
  FServeur->DefinirLocal(false);
  std::string LHtml = FServeur->GetMessageHTML();
  EXPECT_NE(LHtml.find("<p style=\"font-weight: bold;\">Le serveur est inaccessible.</p><div>Veuillez vérifier :</div>"),
            std::string::npos);
  EXPECT_NE(LHtml.find("<li><a href=\"srv<1>\">les paramètres de connexion</a></li>"), std::string::npos);
  EXPECT_NE(LHtml.find("id=\"IDErreurConnexion\" title=\"srv<1>\">Voir la dernière erreur</div></div>"), std::string::npos);
  EXPECT_EQ(EchapperTexteHTMLServeur("a&b<c>"), "a&amp;b&lt;c&gt;");
}

TEST_F(GestionServeurAdministreTest, PageSelection)
{
  auto& LPages = FServeur->FCollection->FPages;
  // The page that can't be selected comes first, so falling back to "the first selectable" must
  // skip it and land on "Utilisateurs".
  LPages = {Creer<TPageEssai>("Inactive", false), Creer<TPageEssai>("Utilisateurs", true), Creer<TPageEssai>("Securite", true)};
  IPtr<THotePagesEssai> LHote(Creer<THotePagesEssai>());

  // Disconnected: nothing.
  FServeur->SelectionnerPage("securite");
  EXPECT_FALSE(FServeur->FCollection->FCourant);
  FServeur->FConnecte = true;
  // An unknown name selects nothing, even when connected. The fallback below therefore shows that
  // "INACTIVE" did match "Inactive", whatever the case of the letters.
  FServeur->SelectionnerPage("Absente");
  EXPECT_FALSE(FServeur->FCollection->FCourant);
  // Locked: the page becomes current; not selectable: the first selectable one.
  FServeur->SelectionnerPage("INACTIVE");
  ASSERT_TRUE(FServeur->FCollection->FCourant);
  EXPECT_EQ(FServeur->FCollection->FCourant->GetIdentifiant(), "Utilisateurs");
  // A current page is kept.
  FServeur->SelectionnerPage("Securite");
  EXPECT_EQ(FServeur->FCollection->FCourant->GetIdentifiant(), "Utilisateurs");
  // Unlocked and shown: the tab strip opens the page's address.
  FServeur->FCollection->FCourant = nullptr;
  // FCourant was reset just above because a current page would be kept and the request ignored.
  FServeur->SetVerrouille(false);
  FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(LHote.get()));
  FServeur->SelectionnerPage("securite");
  // The address carries the page's own spelling, not the requested "securite". The single entry
  // also shows that attaching the host opened nothing by itself.
  EXPECT_EQ(LHote->FAdresses, (std::vector<std::string>{"adresse:Securite"}));
  FServeur->SetHotePages(nullptr);
}

TEST_F(GestionServeurAdministreTest, MissingRemoteServiceRaises)
{
  EXPECT_FALSE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  // FAIL ends the test if the call returns normally; an exception of another type isn't caught
  // here and fails the test too.
  try {
    FServeur->GetServiceAdministrationApplicatifServeur();
    FAIL();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(std::string(E.what()), "Service non recensé " + IServiceAdministrationApplicatifServeur::IID.Texte());
  }
  IPtr<IServiceAdministrationApplicatifServeur> LService;
  // The Try form reports the same absence by returning false instead of raising.
  EXPECT_FALSE(FServeur->TryGetServiceType(LService));
  // The choosers' file system raises the same way.
  try {
    FServeur->GetServiceSystemeFichiersADistance();
    FAIL();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(std::string(E.what()), "Service non recensé " + IServiceSystemeFichiersADistance::IID.Texte());
  }
}

TEST_F(GestionServeurAdministreTest, TabsFollowThePagesOfTheShownServer)
{
  IPtr<THotePagesEssai> LHote(Creer<THotePagesEssai>());
  auto* LMoteur = FServeur->Get_<TGestionActualisationMoteurAffichage>();
  ASSERT_TRUE(LMoteur);
  LMoteur->Actualiser();  // not shown
  // Without a host, the refresh doesn't even update the page collection.
  EXPECT_EQ(FServeur->FCollection->FNombreUpdates, 0);
  FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(LHote.get()));
  // Now the server is shown, but its pages haven't changed, so the tabs aren't rebuilt.
  LMoteur->Actualiser();
  EXPECT_EQ(LHote->FReconstructions, 0);
  // Makes the next update report a change, which is what triggers the single rebuild.
  FServeur->FCollection->FChangementAuProchainUpdate = true;
  LMoteur->Actualiser();
  EXPECT_EQ(LHote->FReconstructions, 1);
  // Detaches the host before the local reference ends, since the server lives on until TearDown.
  FServeur->SetHotePages(nullptr);
}
}  // namespace
