// The TCP security layer of the demonstration server: its rules alone, then the program reached
// over TCP and over its local socket.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "Simulateurs/ServeurDemo/SecuriteServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"

namespace
{
// Checks an address filter and a failed-login suspension at two levels. The first tests call the
// rule functions directly with a hand-built state and times passed as plain milliseconds, so
// durations are tested to the millisecond without waiting. The fixture's tests launch a server and
// change its settings from a local-socket console, which stays usable while TCP refuses the
// loopback address. There the super-administrator must be created before a login by name can
// succeed.
const std::vector<uint8_t> CBoucle = {127, 0, 0, 1};
const std::vector<uint8_t> CPoste = {192, 168, 1, 30};

// By default an address is admitted unless a list forbids it, so tests that add no list see only
// the effect of failures and of the level.
TEtatServeurDemo EtatNiveau(int32_t ANiveau, bool AGererParInterdiction = true)
{
  TEtatServeurDemo E;
  E.NiveauSecurite = ANiveau;
  E.GererParInterdiction = AGererParInterdiction;
  return E;
}
}  // namespace

TEST(SecuriteServeurDemo, LesListesAdmettentSelonLeModeEtLeNiveau)
{
  struct TCas
  {
    const char* Nom;
    int32_t Niveau;
    bool GererParInterdiction;
    TypeParametreSecuriteClientServeur Liste;  // where 192.168.1.0/24 is
    bool Admis;
    // Judged apart from the level: the first case admits everyone at level 1, yet its settings are
    // inconsistent because addresses are admitted by list and only a forbidden list is filled.
    bool Consistant;
  };
  const TCas LCas[] = {
    {"couche désactivée : rien ne s'applique", 1, false, ParametreSecurite_AdresseInterdite, true, false},
    {"tout contrôler, l'adresse interdite", 2, true, ParametreSecurite_AdresseInterdite, false, true},
    {"tout contrôler, l'adresse ailleurs", 2, true, ParametreSecurite_AdresseControlee, true, true},
    {"tout interdire, l'adresse contrôlée", 3, false, ParametreSecurite_AdresseControlee, true, true},
    {"tout interdire, l'adresse privilégiée", 4, false, ParametreSecurite_AdressePrivilegiee, true, true},
    {"tout interdire, l'adresse seulement interdite", 4, false, ParametreSecurite_AdresseInterdite, false, false},
    {"tout interdire, liste d'application sans filtrage", 2, false, ParametreSecurite_AdresseServeur, false, false},
  };
  for (const TCas& C : LCas) {
    TEtatServeurDemo E = EtatNiveau(C.Niveau, C.GererParInterdiction);
    E.BlocsBlacklistage[C.Liste].push_back(TypeBlocIp::Create({192, 168, 1, 0}, 24));
    EXPECT_EQ(AdresseAdmiseParListes(E, CPoste), C.Admis) << C.Nom;
    EXPECT_EQ(ParametresSecuriteConsistants(E), C.Consistant) << C.Nom;
    // An address outside the block: admitted unless every address is forbidden.
    EXPECT_EQ(AdresseAdmiseParListes(E, CBoucle), C.Niveau == 1 || C.GererParInterdiction) << C.Nom;
    // With the filtering of applications, an application's list admits its addresses.
    E.FiltrageDesApplications = true;
    // The last case is thus checked twice: refused and inconsistent without the filtering,
    // admitted and consistent once it is on, with the same block.
    if (C.Liste == ParametreSecurite_AdresseServeur) {
      EXPECT_TRUE(AdresseAdmiseParListes(E, CPoste)) << C.Nom;
      EXPECT_TRUE(ParametresSecuriteConsistants(E)) << C.Nom;
    }
  }
}

TEST(SecuriteServeurDemo, LesEchecsRepetesSuspendentLAdresseSelonLeNiveau)
{
  struct TCas
  {
    int32_t Niveau;
    int32_t Echecs;  // 0: never suspended
    int64_t DureeMs;
  };
  // Level 2 suspends at the fifth failure for one minute, level 3 at the third for one minute,
  // level 4 at the third for five minutes.
  for (const TCas& C : {TCas{1, 0, 0}, TCas{2, 5, 60000}, TCas{3, 3, 60000}, TCas{4, 3, 300000}}) {
    TEtatServeurDemo E = EtatNiveau(C.Niveau);
    TSecuriteTcpServeurDemo S;
    int64_t T = 1000;
    // This first connection also puts CPoste at index 0 of the workstations read below; CBoucle,
    // connecting later, comes at index 1.
    EXPECT_TRUE(S.ConnexionAdmise(E, CPoste, T));
    int32_t LSuspendu = 0;
    // Six tries go one past the highest threshold, 5. The loop stops at the failure that suspends,
    // so LSuspendu holds its rank, or stays 0 when none does.
    for (int32_t i = 1; i <= 6 && !LSuspendu; ++i)
      if (S.NoterEchecLogin(E, CPoste, T))
        LSuspendu = i;
    EXPECT_EQ(LSuspendu, C.Echecs) << C.Niveau;
    if (!C.Echecs)
      continue;
    // The other addresses are not concerned; the suspended one is refused until it ends.
    EXPECT_TRUE(S.ConnexionAdmise(E, CBoucle, T));
    // The end is exclusive: at level 3, suspended at 1000, the address is still refused at 60999
    // and free at 61000.
    EXPECT_FALSE(S.ConnexionAdmise(E, CPoste, T + C.DureeMs - 1)) << C.Niveau;
    EXPECT_TRUE(S.Suspendu(E, CPoste, T + C.DureeMs - 1));
    EXPECT_FALSE(S.Suspendu(E, CPoste, T + C.DureeMs)) << C.Niveau;
    // The clock goes back to 1001 after a question about the end time, so merely asking Suspendu
    // must not erase the suspension.
    TIPPostesConnectesDynArray LPostes = S.Postes(E, T + 1);
    ASSERT_EQ(LPostes.size(), 2u);
    EXPECT_TRUE(LPostes[0].EnBlackListe);
    EXPECT_EQ(LPostes[0].NombreSuspension, 1u);
    EXPECT_FALSE(LPostes[1].EnBlackListe);
    // Lifted: the count of suspensions stays, the address is admitted again.
    S.EffacerSuspensions();
    EXPECT_TRUE(S.ConnexionAdmise(E, CPoste, T + 2));
    EXPECT_EQ(S.Postes(E, T + 2)[0].NombreSuspension, 1u);
    EXPECT_FALSE(S.Postes(E, T + 2)[0].EnBlackListe);
  }
}

TEST(SecuriteServeurDemo, AdressePrivilegieeOuModeSansBlacklistageJamaisSuspendue)
{
  TEtatServeurDemo LPrivilegiee = EtatNiveau(4);
  // A /32 block holds this single address.
  LPrivilegiee.BlocsBlacklistage[ParametreSecurite_AdressePrivilegiee].push_back(TypeBlocIp::Create(CPoste, 32));
  TEtatServeurDemo LSansBlacklistage = EtatNiveau(4);
  LSansBlacklistage.PasDeBlackListage = true;
  for (const TEtatServeurDemo* E : {&LPrivilegiee, &LSansBlacklistage}) {
    TSecuriteTcpServeurDemo S;
    // Ten failures are well past the three that suspend at level 4, so only the privilege or the
    // option can explain the admission.
    for (int i = 0; i < 10; ++i)
      EXPECT_FALSE(S.NoterEchecLogin(*E, CPoste, 1000));
    EXPECT_TRUE(S.ConnexionAdmise(*E, CPoste, 1000));
  }
}

TEST(SecuriteServeurDemo, PostesRecentsEtSaturations)
{
  // Level 4 lists the last 10 minutes and counts more than 50 connections a second.
  TEtatServeurDemo E = EtatNiveau(4);
  TSecuriteTcpServeurDemo S;
  S.ConnexionAdmise(E, CPoste, 1000);
  // Sixty connections within 60 ms pass the limit of 50, but the ten in excess add a single date:
  // a burst counts once.
  for (int i = 0; i < 60; ++i)
    S.ConnexionAdmise(E, CBoucle, 2000 + i);
  EXPECT_EQ(S.DatesSaturation().size(), 1u);
  // Two seconds later the first burst is outside the one-second window, so this one is a new
  // saturation.
  for (int i = 0; i < 60; ++i)
    S.ConnexionAdmise(E, CBoucle, 4000 + i);
  EXPECT_EQ(S.DatesSaturation().size(), 2u);
  // CPoste was last seen at 1000: at 601000 it is exactly ten minutes old and still listed, one
  // millisecond later it is gone. CBoucle, seen until 4059, remains.
  EXPECT_EQ(S.Postes(E, 1000 + 600000).size(), 2u);
  TIPPostesConnectesDynArray LRecents = S.Postes(E, 1001 + 600000);
  ASSERT_EQ(LRecents.size(), 1u);
  EXPECT_EQ(LRecents[0].IP, CBoucle);
  // Level 3 counts beyond 100: as many do not saturate it.
  TSecuriteTcpServeurDemo LMoyen;
  for (int i = 0; i < 60; ++i)
    LMoyen.ConnexionAdmise(EtatNiveau(3), CBoucle, 2000 + i);
  EXPECT_TRUE(LMoyen.DatesSaturation().empty());
}

namespace
{
class SecuriteServeurDemoReseau : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PreparerConsoleEssai();
    Serveur = std::make_unique<TServeurDemoLance>();
  }
  std::unique_ptr<TConsoleDistante> Connecter(bool ATcp)
  {
    auto LConsole = std::make_unique<TConsoleDistante>(ATcp, *Serveur, Serveur->PortTCP());
    // An ASSERT cannot be used in a function that returns a value, so callers that go on to use
    // the console check it again themselves.
    EXPECT_TRUE(LConsole->Console) << "aucun serveur déclaré sur le canal";
    return LConsole;
  }
  // The console of this machine, logged in as the super-administrator it creates.
  std::unique_ptr<TConsoleDistante> ConsoleLocaleAdministrateur()
  {
    // The automatic login comes first, as it gives the session under which the first account is
    // created. Later logins by name rely on this account.
    std::unique_ptr<TConsoleDistante> LLocale = Connecter(false);
    TypeReponseAuthentificationASUtilisateur LReponse;
    EXPECT_TRUE(LLocale->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    LLocale->Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
    return LLocale;
  }
  std::unique_ptr<TServeurDemoLance> Serveur;
};

// The pointer returned points into the list received: a caller that keeps it must keep that list
// alive and unchanged.
const TypeIPPosteConnecte* PosteBoucle(const TIPPostesConnectesDynArray& APostes)
{
  for (const TypeIPPosteConnecte& P : APostes)
    if (P.IP == CBoucle)
      return &P;
  return nullptr;
}
}  // namespace

TEST_F(SecuriteServeurDemoReseau, NiveauEtListesRelusApresRedemarrage)
{
  TypeBlocsIpBlacklistage LBlocs;
  LBlocs[ParametreSecurite_AdresseControlee].push_back(TypeBlocIp::Create(CBoucle, 8));
  LBlocs[ParametreSecurite_AdresseClient].push_back(TypeBlocIp::Create({10, 1, 2, 0}, 24));
  {
    std::unique_ptr<TConsoleDistante> LLocale = ConsoleLocaleAdministrateur();
    IPtr<IServiceSecuriteServeurTCP> LSecurite = LLocale->Console->Service<IServiceSecuriteServeurTCP>();
    LSecurite->SetBlocsIpBlacklistage(LBlocs);
    LSecurite->SetNiveauSecurite(3);
    // The first option is the filtering of applications, the second the management by prohibition,
    // as the reading after the restart confirms.
    LSecurite->SetOptionsSecurite(true, false);
  }
  Serveur->Redemarrer();
  // Every address is forbidden but the controlled loopback block: a TCP console is served.
  std::unique_ptr<TConsoleDistante> LDistante = Connecter(true);
  ASSERT_TRUE(LDistante->Console);
  LDistante->Console->SeLoguer("admin", "secret42x");
  // Each variable starts at the opposite of what is expected, or at another value, so a reading
  // that left it untouched would fail.
  int32_t LNiveau = 0;
  bool LFiltrage = false, LInterdiction = true, LConsistant = false;
  TypeParametreInterdictionApplication LMot;
  TypeBlocsIpBlacklistage LLus;
  LDistante->Console->Service<IServiceSecuriteServeurTCP>()->GetParametres(LNiveau, LFiltrage, LInterdiction, LMot, LLus, LConsistant);
  EXPECT_EQ(LNiveau, 3);
  EXPECT_TRUE(LFiltrage);
  EXPECT_FALSE(LInterdiction);
  EXPECT_TRUE(LConsistant);
  EXPECT_EQ(LLus, LBlocs);
  // Without any list nobody could connect: the settings say so.
  LDistante->Console->Service<IServiceSecuriteServeurTCP>()->SetBlocsIpBlacklistage({});
  // With no list left and prohibition off, loopback is no longer admitted over TCP, hence the
  // local socket. LConsistant is still true from the first reading, so false must come from the
  // second.
  std::unique_ptr<TConsoleDistante> LLocale = Connecter(false);
  LLocale->Console->SeLoguer("admin", "secret42x");
  LLocale->Console->Service<IServiceSecuriteServeurTCP>()->GetParametres(LNiveau, LFiltrage, LInterdiction, LMot, LLus, LConsistant);
  EXPECT_FALSE(LConsistant);
}

// The loopback address forbidden over TCP: new connections are shut, the open one is closed at
// its next call, while the local socket serves and undoes it.
TEST_F(SecuriteServeurDemoReseau, AdresseInterditeRefuseeEnTcpLaSocketLocaleServant)
{
  std::unique_ptr<TConsoleDistante> LLocale = ConsoleLocaleAdministrateur();
  std::unique_ptr<TConsoleDistante> LDistante = Connecter(true);
  ASSERT_TRUE(LDistante->Console);
  LDistante->Console->SeLoguer("admin", "secret42x");
  // The reference before the ban: the same probe must find the connection left open, or its later
  // success would prove nothing.
  EXPECT_FALSE(ConnexionTcpFermeeParLeServeur(Serveur->PortTCP(), 300));

  IPtr<IServiceSecuriteServeurTCP> LSecurite = LLocale->Console->Service<IServiceSecuriteServeurTCP>();
  TypeBlocsIpBlacklistage LBlocs;
  LBlocs[ParametreSecurite_AdresseInterdite].push_back(TypeBlocIp::Create(CBoucle, 8));
  LSecurite->SetBlocsIpBlacklistage(LBlocs);
  LSecurite->SetOptionsSecurite(false, true);
  // A new server is at level 1, where lists do not apply, so the ban takes effect only from this
  // call.
  LSecurite->SetNiveauSecurite(2);
  EXPECT_TRUE(ConnexionTcpFermeeParLeServeur(Serveur->PortTCP(), 5000));
  EXPECT_NE(MessageDe([&] { LDistante->Console->Service<IServiceSecuriteServeurTCP>()->GetNiveauSecurite(); }), "aucune exception");
  EXPECT_TRUE(PomperServeurDemo([&] { return !LDistante->Connectee(); }, 10000));
  // The local console still works: it sees the loopback workstation and lifts the ban.
  EXPECT_NE(PosteBoucle(LSecurite->GetListePostesConnectes()), nullptr);
  // In management by prohibition, empty lists admit everyone, whereas in the previous test they
  // shut everyone out. Level 2 stays in force.
  LSecurite->SetBlocsIpBlacklistage({});
  EXPECT_FALSE(ConnexionTcpFermeeParLeServeur(Serveur->PortTCP(), 300));
  std::unique_ptr<TConsoleDistante> LRevenue = Connecter(true);
  ASSERT_TRUE(LRevenue->Console);
  LRevenue->Console->SeLoguer("admin", "secret42x");
}

TEST_F(SecuriteServeurDemoReseau, EchecsRepetesSuspendentLAdresseJusquAEffacerBlackList)
{
  std::unique_ptr<TConsoleDistante> LLocale = ConsoleLocaleAdministrateur();
  IPtr<IServiceSecuriteServeurTCP> LSecurite = LLocale->Console->Service<IServiceSecuriteServeurTCP>();
  // With prohibition on and no list, loopback is admitted at first, so a refusal can only come
  // from the failed logins.
  LSecurite->SetOptionsSecurite(false, true);
  LSecurite->SetNiveauSecurite(3);
  {
    std::unique_ptr<TConsoleDistante> LDistante = Connecter(true);
    ASSERT_TRUE(LDistante->Console);
    for (int i = 0; i < 3; ++i)
      EXPECT_NE(MessageDe([&] { LDistante->Console->SeLoguer("admin", "faux"); }), "aucune exception") << i;
    // Suspended: its connection goes at its next call, a new one is shut.
    EXPECT_NE(MessageDe([&] { LDistante->Console->SeLoguer("admin", "secret42x"); }), "aucune exception");
  }
  // The level 3 suspension lasts one minute, so this probe and the reading of the list must fall
  // within it.
  EXPECT_TRUE(ConnexionTcpFermeeParLeServeur(Serveur->PortTCP(), 5000));
  const TypeIPPosteConnecte* LPoste = nullptr;
  TIPPostesConnectesDynArray LPostes = LSecurite->GetListePostesConnectes();
  LPoste = PosteBoucle(LPostes);
  ASSERT_NE(LPoste, nullptr);
  EXPECT_TRUE(LPoste->EnBlackListe);
  EXPECT_EQ(LPoste->NombreSuspension, 1u);

  LSecurite->EffacerBlackList();
  // The earlier list is a snapshot. Assigning the new one invalidates LPoste, which pointed into
  // it, so the workstation is looked up again.
  LPostes = LSecurite->GetListePostesConnectes();
  LPoste = PosteBoucle(LPostes);
  ASSERT_NE(LPoste, nullptr);
  EXPECT_FALSE(LPoste->EnBlackListe);
  EXPECT_EQ(LPoste->NombreSuspension, 1u);
  std::unique_ptr<TConsoleDistante> LRevenue = Connecter(true);
  ASSERT_TRUE(LRevenue->Console);
  LRevenue->Console->SeLoguer("admin", "secret42x");
}
