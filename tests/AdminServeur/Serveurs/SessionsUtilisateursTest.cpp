/*
 * Checks who may open an administrator session, how logins and passwords are turned into digests,
 * and how a user session lives from creation to closing and revalidation. The session tests share
 * a fixture that installs a clock read from a variable and a tracer that records events as text,
 * and gives each session a filler which adds one extension. Order matters in most of them: the
 * recorded events are compared as exact sequences, and the time of closing is the clock's value
 * when the session is closed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/Qui.h"
#include "AdminServeur/Serveurs/SessionUtilisateur.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{
// The first three fields are what PeutInstancier is asked; the two booleans are the answers
// expected from the administrative instantiator and from the first-connection one.
struct TCasInstanciateur
{
  uint8_t Genre;
  uint8_t Restreint;
  int32_t Ident;
  bool Administratif;
  bool PremiereConnexion;
};

TEST(Qui, LesInstanciateursSeRepartissentLesSessionsAdministrateur)
{
  // Both require genre 1 or 2 and no restriction. The identifier then decides: 0 and 12 go to the
  // administrative one, exactly -1 to the first connection, and -2 to neither. No row is accepted
  // by both, so the order in which they are asked does not matter.
  const TCasInstanciateur LCas[] = {
    {1, 0, 12, true, false},  {2, 0, 12, true, false},  {0, 0, 12, false, false}, {3, 0, 12, false, false},
    {8, 0, 12, false, false}, {9, 0, -1, false, false}, {1, 1, 12, false, false}, {1, 2, -1, false, false},
    {1, 0, -1, false, true},  {2, 0, -1, false, true},  {1, 0, -2, false, false}, {1, 0, 0, true, false},
  };
  IPtr<IInstanciateurQui> LAdmin{Creer<TInstanciateurQuiAdministratifAS>()};
  IPtr<IInstanciateurQui> LPremiere{Creer<TInstanciateurQuiAdminServeurPremiereConnexion>()};
  for (const auto& C : LCas) {
    // The casts to int are needed because a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << "genre " << int(C.Genre) << " restreint " << int(C.Restreint) << " ident " << C.Ident);
    EXPECT_EQ(LAdmin->PeutInstancier(C.Genre, TGUID{}, nullptr, C.Restreint, C.Ident), C.Administratif);
    EXPECT_EQ(LPremiere->PeutInstancier(C.Genre, TGUID{}, nullptr, C.Restreint, C.Ident), C.PremiereConnexion);
  }
  TQui* LQui = LPremiere->Instancier(1, TGUID{}, nullptr, 0, -1);
  EXPECT_EQ(LQui->GetIdent(), -1);
  // The object reports its own genre, 255, not the 1 it was asked with; its label is likewise the
  // same for any argument tried.
  EXPECT_EQ(LQui->GetGenre(), 255);
  EXPECT_EQ(LQui->GetLibelle(5), "Admin");
  EXPECT_EQ(LQui->GetLibelle(0), "Admin");
  EXPECT_EQ(LQui->GetIdentComplementaire(), 0u);
  EXPECT_EQ(LQui->GetTexteComplementaire(), "");
  EXPECT_TRUE(LQui->GetLogin().ValeurOffusquee.empty());
  // Instancier hands back a raw pointer, so the test has to release it itself.
  LQui->Liberer();
}

TEST(Qui, EmpreintesSelonLeurConstruction)
{
  // The login is set between two dollar signs before hashing, after being put in lower case
  // without accents: "Élodie" is hashed as "$elodie$".
  EXPECT_EQ(EmpreinteLogin("admin"), HacheSha256Chaine("$admin$"));
  EXPECT_EQ(EmpreinteLogin("Élodie"), HacheSha256Chaine("$elodie$"));
  // The dotless and the dotted Turkish i fold to the same letter as the plain ones, so these
  // spellings are one login.
  EXPECT_EQ(EmpreinteLogin("ıİ"), EmpreinteLogin("iI"));
  std::vector<uint8_t> LOffusquee = LoginEnEmpreinteOffusquee(TypeLoginOffusque::Create("admin"));
  EXPECT_NE(LOffusquee, EmpreinteLogin("admin"));
  EXPECT_EQ(DesoffusquerOctets(LOffusquee), EmpreinteLogin("admin"));

  auto LSel = TypeMotDePasseOffusque::Create("x9Z");
  auto Hexa = [](const std::vector<uint8_t>& AOctets) { return TableauOctetsEnHexa(AOctets, true); };
  // An empty password is still salted: the result is the digest of the salt alone.
  EXPECT_EQ(MotDePasseSale(TypeMotDePasseOffusque{}, LSel, false).ValeurEnClair(), Hexa(HacheSha256Chaine("x9Z")));
  std::string LSale = MotDePasseSale(TypeMotDePasseOffusque::Create("sEcret"), LSel, false).ValeurEnClair();
  // The salt goes before the password: "x9Z" and "sEcret" are hashed as "x9ZsEcret". The 32 bytes
  // of SHA-256 are written as 64 upper-case hexadecimal digits.
  EXPECT_EQ(LSale, Hexa(HacheSha256Chaine("x9ZsEcret")));
  EXPECT_EQ(LSale.size(), 64u);
  EXPECT_EQ(LSale.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  // The last argument folds the password only. The salt keeps its capital Z, giving "x9Zsecret";
  // folding the salt as well would change the digest.
  EXPECT_EQ(MotDePasseSale(TypeMotDePasseOffusque::Create("sEcret"), LSel, true).ValeurEnClair(), Hexa(HacheSha256Chaine("x9Zsecret")));
  auto E = TypeMotDePasseOffusque::Create("E");
  auto EAigu = TypeMotDePasseOffusque::Create("é");
  EXPECT_NE(MotDePasseSale(E, LSel, false).ValeurEnClair(), MotDePasseSale(EAigu, LSel, false).ValeurEnClair());
  // Folding also drops accents: "E" and "é" both become "e", whereas the line above keeps them
  // apart.
  EXPECT_EQ(MotDePasseSale(E, LSel, true).ValeurEnClair(), MotDePasseSale(EAigu, LSel, true).ValeurEnClair());
}

// Records the tracing calls a session makes.
class TTraceurEssai : public TObjetInterfacable, public ITraceurSessionsUtilisateurs
{
  VN_CLASSE(TTraceurEssai, TObjetInterfacable, ITraceurSessionsUtilisateurs)
public:
  std::vector<std::string> Appels;
  void TracerCreationSession(const IPtr<ISessionUtilisateur>&) override { Appels.push_back("creation"); }
  // The empty methods leave their events out of Appels, so the exact sequences compared by the
  // tests do not depend on them.
  void TracerAffectationSessionLocale(const TGUID&) override {}
  void TracerRemplissage(const IPtr<ISessionUtilisateur>&, TQui*, int32_t N) override
  {
    Appels.push_back("remplissage " + std::to_string(N));
  }
  void TracerSuiteRemplissage(const IPtr<ISessionUtilisateur>&, TQui*, int32_t N) override
  {
    Appels.push_back("suite " + std::to_string(N));
  }
  void TracerNouvelleSession(const TGUID&, int32_t, int32_t) override {}
  void TracerPurge(int32_t, int32_t) override {}
  // One letter separates this event's text from "invalide", which is recorded when a closed
  // session is used.
  void TracerSessionInvalidee(const TGUID&) override { Appels.push_back("invalidee"); }
  void TracerRevalidation(const IPtr<ISessionUtilisateur>&, bool AChange) override
  {
    Appels.push_back(AChange ? "revalidation nouveau" : "revalidation");
  }
  void TracerDegel(const TGUID&, int32_t, int32_t) override {}
  void TracerGel(const TGUID&, int32_t, int32_t) override {}
  void TracerDesenregistrement(const TGUID&, int32_t, int32_t) override {}
  void TracerSuppression(const TGUID&) override { Appels.push_back("suppression"); }
  void TracerChangementSessionCourante(const IPtr<ISessionUtilisateur>&, const IPtr<ISessionUtilisateur>&, int32_t) override {}
  void TracerSessionInvalide(const TGUID&) override { Appels.push_back("invalide"); }
};

// Counts the two notifications a session can send to what it holds, its closing and a loading of
// the base.
class TExtensionEssai : public TObjetInterfacable, public IAbonneFermetureSession, public IDroitAbonneChargementBase
{
  VN_CLASSE(TExtensionEssai, TObjetInterfacable, IAbonneFermetureSession, IDroitAbonneChargementBase)
public:
  int Fermetures = 0;
  int Chargements = 0;
  void SurFermetureSession() override { ++Fermetures; }
  void SurChargementBase() override { ++Chargements; }
};

// The dictionaries query what they hold for the interface of the GUID asked.
inline constexpr TGUID GuidDroit = IAbonneFermetureSession::IID;


// Fills when allowed to, else waits; only concerned by sessions that are not applicative.
class TRemplisseurEssai : public TObjetInterfacable, public IRemplisseurSessionUtilisateur
{
  VN_CLASSE(TRemplisseurEssai, TObjetInterfacable, IRemplisseurSessionUtilisateur)
public:
  // Set to false, it keeps the filler waiting, so a test can choose when the session gets filled.
  bool Pret = true;
  int Remplissages = 0;
  bool EstConcerne(const IPtr<ISessionUtilisateur>& ASession) override { return (ASession->GetDrapeaux() & 1) == 0; }
  bool PeutRemplir(const IPtr<ISessionUtilisateur>&) override { return Pret; }
  void Remplir(const IPtr<ISessionUtilisateur>& ASession) override
  {
    ++Remplissages;
    // The new object is first held through one of its two interfaces, which settles the way to
    // IInterface. Each filling adds a fresh extension, so its counters start at 0.
    ASession->AjouterExtension(GuidDroit, IPtr<IInterface>(IPtr<IAbonneFermetureSession>(Creer<TExtensionEssai>())));
  }
};

class SessionUtilisateur : public testing::Test
{
protected:
  void SetUp() override
  {
    // The clock reads Tick at each call, so assigning Tick moves the time.
    InstallerHorlogeTickCount([this] { return Tick; });
    // Registered before any session exists, as the creation itself is traced.
    FInscriptionTraceur.emplace(IPtr<ITraceurSessionsUtilisateurs>(Traceur));
  }
  void TearDown() override
  {
    FInscriptionTraceur.reset();
    // The installed clock refers to this fixture and must not be left in place once it is gone.
    InstallerHorlogeTickCount({});
  }
  IPtr<ISessionUtilisateur> NouvelleSession(const TGUID& AJetonReconnexion = TGUID{}, uint8_t ADrapeaux = 0)
  {
    // Sessions made in one test share the same IdSession and the same filler; a null reconnection
    // token asks the session to draw its own.
    return IPtr<ISessionUtilisateur>(Creer<TSessionUtilisateur>(
      gsClientExecutable, IdSession, AJetonReconnexion, std::vector<IPtr<IInterface>>{}, TGUID::Nouveau(), Creer<TQuiAdminServeur>(12),
      TypeIdentificationUtilisateurSession(3, 0, 0, 12, 0),
      std::vector<IPtr<IRemplisseurSessionUtilisateur>>{IPtr<IRemplisseurSessionUtilisateur>(Remplisseur)}, 7, ADrapeaux));
  }

  int64_t Tick = 1000;
  // Optional so that the registration can begin in SetUp and end in TearDown, rather than with the
  // fixture's construction and destruction.
  std::optional<TInscriptionService<ITraceurSessionsUtilisateurs>> FInscriptionTraceur;
  TGUID IdSession = TGUID::Nouveau();
  IPtr<TTraceurEssai> Traceur{Creer<TTraceurEssai>()};
  IPtr<TRemplisseurEssai> Remplisseur{Creer<TRemplisseurEssai>()};
};

TEST_F(SessionUtilisateur, CreationRemplitEtGardeOuTireLeJeton)
{
  TGUID LJeton = TGUID::Nouveau();
  {
    // The inner block ends the session's life before the events are compared, which is what
    // records "suppression".
    auto LSession = NouvelleSession(LJeton);
    EXPECT_EQ(LSession->GetJetonReconnexion(), LJeton);
    EXPECT_TRUE(LSession->EstValide());
    EXPECT_TRUE(LSession->ConnaitExtension(GuidDroit));
    EXPECT_EQ(LSession->GetValeurAssociee(), 7);
    EXPECT_EQ(Remplisseur->Remplissages, 1);
  }
  EXPECT_EQ(Traceur->Appels, (std::vector<std::string>{"creation", "remplissage 0", "suppression"}));
  auto LAutre = NouvelleSession();
  EXPECT_FALSE(LAutre->GetJetonReconnexion().EstNul());
  // Two sessions given no token must each draw a different one.
  EXPECT_NE(LAutre->GetJetonReconnexion(), NouvelleSession()->GetJetonReconnexion());
}

TEST_F(SessionUtilisateur, FermetureGardeLesOperationsNonProtegees)
{
  auto LSession = NouvelleSession();
  IPtr<IInterface> LDroit;
  ASSERT_TRUE(LSession->TryGetExtension(GuidDroit, LDroit));
  // The test keeps LDroit, so the extension is still there to be inspected after the session has
  // closed.
  auto* LExtension = dynamic_cast<TExtensionEssai*>(Interroger<IAbonneFermetureSession>(LDroit).get());
  ASSERT_NE(LExtension, nullptr);
  // Moved before the closing, which therefore happens at 5000. The comparison below is strict: not
  // closed before 5000, but closed before 5001.
  Tick = 5000;
  LSession->Fermer();
  EXPECT_EQ(LExtension->Fermetures, 1);
  EXPECT_EQ(LSession->GetIdSession(), IdSession);
  EXPECT_FALSE(LSession->EstValide());
  EXPECT_FALSE(LSession->GetJetonReconnexion().EstNul());
  EXPECT_EQ(LSession->GetDrapeaux(), 0);
  EXPECT_FALSE(LSession->EstFermeeAvant(5000));
  EXPECT_TRUE(LSession->EstFermeeAvant(5001));
  // Cleared so that only the refused call is recorded. The identifier, the token and the flags
  // could still be read after closing; GetQui raises and leaves a trace.
  Traceur->Appels.clear();
  try {
    LSession->GetQui();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Session invalide");
  }
  EXPECT_EQ(Traceur->Appels, (std::vector<std::string>{"invalide"}));
}

TEST_F(SessionUtilisateur, EtatsMarqueEtValideNeSontPasFermes)
{
  auto LSession = NouvelleSession();
  // Even the largest possible limit does not make an open session count as closed.
  EXPECT_FALSE(LSession->EstFermeeAvant(INT64_MAX));
  // A marked session is no longer valid but not closed either, so GetQui still answers.
  LSession->Marquer();
  EXPECT_FALSE(LSession->EstValide());
  EXPECT_FALSE(LSession->EstFermeeAvant(INT64_MAX));
  EXPECT_NE(LSession->GetQui(), nullptr);
}

TEST_F(SessionUtilisateur, DrapeauxPileEtExtensions)
{
  auto LSession = NouvelleSession();
  // The argument is a bit position, not a mask. Position 8 falls outside the eight bits and
  // changes nothing; position 3 sets the value 8.
  LSession->AjouterDrapeau(8);
  EXPECT_EQ(LSession->GetDrapeaux(), 0);
  LSession->AjouterDrapeau(3);
  EXPECT_EQ(LSession->GetDrapeaux(), 8);
  // Taking from an empty stack gives null and leaves the count at 0.
  EXPECT_EQ(LSession->DepilerSession(), nullptr);
  EXPECT_EQ(LSession->NombreSessionsEmpilees(), 0);
  auto LAutre = NouvelleSession();
  LSession->EmpilerSession(LAutre);
  EXPECT_EQ(LSession->NombreSessionsEmpilees(), 1);
  EXPECT_EQ(LSession->DepilerSession(), LAutre);

  IPtr<IInterface> LTemporaire(IPtr<IAbonneFermetureSession>(Creer<TExtensionEssai>()));
  // The filler has already put an extension under this identifier. The temporary one hides it, and
  // removing the temporary one brings the first back.
  LSession->AjouterExtensionTemporaire(GuidDroit, LTemporaire);
  IPtr<IInterface> LTrouvee;
  ASSERT_TRUE(LSession->TryGetExtension(GuidDroit, LTrouvee));
  EXPECT_EQ(Interroger<IAbonneFermetureSession>(LTrouvee).get(), Interroger<IAbonneFermetureSession>(LTemporaire).get());
  LSession->RetirerExtensionTemporaire(GuidDroit);
  ASSERT_TRUE(LSession->TryGetExtension(GuidDroit, LTrouvee));
  EXPECT_NE(Interroger<IAbonneFermetureSession>(LTrouvee).get(), Interroger<IAbonneFermetureSession>(LTemporaire).get());
}

TEST_F(SessionUtilisateur, SessionApplicativeIgnoreeDesRemplisseurs)
{
  // Flag 1 makes the session applicative: the filler is not concerned, so it is never run.
  auto LSession = NouvelleSession(TGUID{}, 1);
  EXPECT_FALSE(LSession->ConnaitExtension(GuidDroit));
  EXPECT_EQ(Remplisseur->Remplissages, 0);
}

TEST_F(SessionUtilisateur, RemplisseurDiffereEtRevalidation)
{
  Remplisseur->Pret = false;
  auto LSession = NouvelleSession();
  EXPECT_FALSE(LSession->ConnaitExtension(GuidDroit));
  // A filler that is not ready stays pending, so the session can be tried again later.
  LSession->AppliquerRemplisseursEnAttente();
  EXPECT_FALSE(LSession->ConnaitExtension(GuidDroit));
  Remplisseur->Pret = true;
  LSession->AppliquerRemplisseursEnAttente();
  ASSERT_TRUE(LSession->ConnaitExtension(GuidDroit));
  IPtr<IInterface> LDroit;
  LSession->TryGetExtension(GuidDroit, LDroit);
  auto* LExtension = dynamic_cast<TExtensionEssai*>(Interroger<IAbonneFermetureSession>(LDroit).get());
  LSession->AppliquerRemplisseursEnAttente();
  // The two loadings cover the call that filled the session and the one after it, which had
  // nothing left to fill but still notified.
  EXPECT_EQ(LExtension->Chargements, 2);

  LSession->AjouterExtensionTemporaire(TGUID::Nouveau(), LDroit);
  LSession->Fermer();
  TGUID LJeton = LSession->GetJetonReconnexion();
  Traceur->Appels.clear();
  // Revalidation with the session's current token makes the closed session valid again. It drops
  // the temporary extensions, takes the new identification and runs the filler a second time,
  // hence the count of 2.
  LSession->Revalider(LJeton, TGUID::Nouveau(), TypeIdentificationUtilisateurSession(3, 0, 0, 12, 1));
  EXPECT_TRUE(LSession->EstValide());
  EXPECT_TRUE(LSession->GetExtensionsTemporaires().EstVide());
  EXPECT_TRUE(LSession->ConnaitExtension(GuidDroit));
  EXPECT_EQ(LSession->GetIdentification().Option2, 1);
  EXPECT_EQ(Traceur->Appels, (std::vector<std::string>{"revalidation", "remplissage 0"}));
  EXPECT_EQ(Remplisseur->Remplissages, 2);
}

TEST_F(SessionUtilisateur, InformationsSelonLeGenre)
{
  auto LSession = NouvelleSession();
  TGUID LGuid;
  IPtr<IInterface> LInfos;
  // With no information extension in the session there is nothing to answer, and this is an
  // exception rather than false.
  EXPECT_THROW(LSession->GetInformationsSession(LGuid, LInfos), EExtensionNonSupportee_GraveNePasIgnorer);
  IPtr<IInformationsSessionClientExecutable> LClient(
    Creer<TInformationsSessionClientExecutable>(PVN_NONASSIGNE, GAI_Monoposte, TypeVersion{2026, 1}, 2, "poste", false, TGUID{}));
  LSession->AjouterExtension(IInformationsSessionClientExecutable::IID, IPtr<IInterface>(LClient));
  EXPECT_TRUE(LSession->GetInformationsSession(LGuid, LInfos));
  // The identifier returned tells the caller which kind of information was found, and so which
  // interface to query.
  EXPECT_EQ(LGuid, IInformationsSessionClientExecutable::IID);
  auto LLu = Interroger<IInformationsSessionClientExecutable>(LInfos);
  ASSERT_TRUE(LLu);
  EXPECT_EQ(LLu->GetPoste(), "poste");
  TGUID LPasserelle = TGUID::Nouveau();
  // LLu is a view of the object the session holds, not a copy, so the change shows through
  // LClient.
  LLu->AffecterIdentifiant(LPasserelle);
  EXPECT_TRUE(LClient->GetAvecIdentifiant());
  EXPECT_EQ(LClient->GetIdentifiant(), LPasserelle);
}
}  // namespace
