/*
 * Drives the user-session manager through its public calls and checks what it returns, what it
 * tells its subscribers and what it writes to its journal. The main fixture replaces the tick
 * clock with a counter that tests move by hand, so delays pass without waiting, and a recording
 * subscriber keeps the notifications. A test there must call Demarrer first, since the manager
 * does not exist before it; sessions are then opened, closed, frozen, thawed or purged, and the
 * teardown finalises what is left. A second fixture works on the trace folder and on process-wide
 * state (tracer, option, extension dictionary, environment), which has to be put back after use.
 * The last test sends an exception through the serialiser and back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionDonneesAnnexesSession.h"
#include "AdminServeur/Serveurs/GestionSessionCourante.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "AdminServeur/Serveurs/I_GestionDernieresBasesOuvertes.h"
#include "AdminServeur/Serveurs/NotifieursSession.h"
#include "AdminServeur/Serveurs/SessionUtilisateur.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/Droits.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "Plateforme/Systeme/Flux.h"
#include "tests/CommunProduits/Fondation/OutilsTestsTraces.h"

namespace
{
// Records what the manager tells the subscribers of its session-change notifier.
class TAbonneSessionsEssai : public TObjetInterfacable, public INotifSession
{
  VN_CLASSE(TAbonneSessionsEssai, TObjetInterfacable, INotifSession)
public:
  std::vector<std::string> Evenements;
  // Filled by current-session changes alone, so back() is the level announced with the latest
  // switch, whatever other events came in between.
  std::vector<int32_t> Niveaux;
  void NouvelleSession(const IPtr<ISessionUtilisateur>& S) override { Noter("nouvelle", S); }
  void ChangementSessionCourante(const IPtr<ISessionUtilisateur>& S, int32_t ANiveau) override
  {
    Noter("courante", S);
    Niveaux.push_back(ANiveau);
  }
  void FermetureSession(const IPtr<ISessionUtilisateur>& S) override { Noter("fermeture", S); }
  void SuppressionSession(const IPtr<ISessionUtilisateur>& S) override { Noter("suppression", S); }
  int Compter(const std::string& AEvenement) const
  {
    return static_cast<int>(std::count(Evenements.begin(), Evenements.end(), AEvenement));
  }

private:
  // The session itself is dropped: counts cover the sessions of a whole test together, so a test
  // with several of them has to reason on totals or differences.
  void Noter(const std::string& AEvenement, const IPtr<ISessionUtilisateur>&) { Evenements.push_back(AEvenement); }
};

// The console registers no who for the application's own sessions and API sessions; the tests
// need one to exercise them.
class TInstanciateurQuiEssai : public TObjetInterfacable, public IInstanciateurQui
{
  VN_CLASSE(TInstanciateurQuiEssai, TObjetInterfacable, IInstanciateurQui)
public:
  // Decides on the kind of session alone, so an odd identifier is accepted here. Client program
  // sessions are declined and stay the business of the instantiators the application registers.
  bool PeutInstancier(uint8_t AGenre, const TGUID&, const IPtr<IInterface>&, uint8_t, int32_t) override
  {
    return AGenre == gsApplicative || AGenre == gsApiRest;
  }
  TQui* Instancier(uint8_t, const TGUID&, const IPtr<IInterface>&, uint8_t, int32_t AIdent) override
  {
    return Creer<TQuiAdminServeur>(AIdent);
  }
};

// Stands in for the disconnection manager. Adding and removing a reference write their reason to
// the same list, so Motifs.back() is the latest change of either kind; the invoker lets a test
// raise a disconnection event itself.
class TGestionDeconnexionsEssai : public TObjetInterfacable, public IGestionDeconnexions
{
  VN_CLASSE(TGestionDeconnexionsEssai, TObjetInterfacable, IGestionDeconnexions)
public:
  std::vector<std::string> Motifs;
  IPtr<TObjInvocateurMultipleInterface> FAbonnes{
    Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneDeconnexions>(), geiAbandonner)};
  void AjouterReferenceImageClient(const TGUID&, int64_t, const std::string& AMotif) override { Motifs.push_back(AMotif); }
  void RetirerReferenceImageClient(const TGUID&, const TGUID&, const std::string& AMotif) override { Motifs.push_back(AMotif); }
  IPtr<TObjInvocateurMultipleInterface> GetAbonnesDeconnexions() override { return FAbonnes; }
};

// The helper takes the second option before the first, then hands them over in the other order:
// Identification(20, 4, DemandeConsult) builds (3, DemandeConsult, 0, 20, 4). Keep this in mind
// when adding an argument to a call.
TypeIdentificationUtilisateurSession Identification(int32_t AIdent, uint8_t AOption2 = 0, uint8_t AOption1 = 0)
{
  return TypeIdentificationUtilisateurSession(3, AOption1, 0, AIdent, AOption2);
}

// The information, accessor and notifiers are built with the fixture, while the manager waits for
// Demarrer, because its delay and its disconnection manager vary from test to test.
class GestionSessions : public testing::Test
{
protected:
  // The time the installed tick clock returns. Adding 1000 to it lets one second pass, as delays
  // are given in milliseconds.
  int64_t FTick = 1000000;
  IPtr<IInformationApplication> FInfo{Creer<TInformationApplication>("AdminServeur", PVN_BREVANE, GAI_AdminServeurDonnees,
                                                                     TypeVersion{2026, 1, 0, 0}, win64, FRANCE, seAucune)};
  IPtr<IAccesseurLectureEcritureSessionCourante> FAccesseur{Creer<TGestionSessionCourante>(nullptr)};
  IPtr<INotifieurChangementSession> FNotifieur{Creer<TNotifieurChangementSession>()};
  IPtr<INotifieurEventImpactantSession> FNotifieurImpact{Creer<TNotifieurEventImpactantSession>()};
  IPtr<TAbonneSessionsEssai> FAbonne{Creer<TAbonneSessionsEssai>()};
  // Null until Demarrer runs, and null again if a test releases the manager itself; the teardown
  // tests it for that reason.
  IPtr<TGestionSessionsUtilisateurs> FGestion;

  void SetUp() override
  {
    // The lambda captures the fixture, so the clock must be withdrawn before the fixture is
    // destroyed; the teardown does it last, once the manager has finished with it.
    InstallerHorlogeTickCount([this] { return FTick; });
    // Subscribing before a manager exists means that the notices of its very first session are
    // recorded too.
    FNotifieur->GetInvocateur()->Abonner(IPtr<IInterface>(IPtr<INotifSession>(FAbonne)), false);
  }
  // Finaliser can already have been called by the test, as in
  // FinaliserFermeToutEnCommencantParLApplication, so it has to stand a second call.
  void TearDown() override
  {
    if (FGestion) {
      FGestion->Finaliser();
      FGestion->Vider();
    }
    InstallerHorlogeTickCount(nullptr);
  }

  // ADelai is how long a closed session stays frozen, in milliseconds: 60000 keeps it one minute,
  // 0 turns freezing off and makes no purge task. The empty last argument of the constructor is
  // the trace folder, so these managers keep no journal.
  void Demarrer(int64_t ADelai, const IPtr<IGestionDeconnexions>& ADeconnexions = nullptr)
  {
    FGestion = IPtr<TGestionSessionsUtilisateurs>(
      ::Creer<TGestionSessionsUtilisateurs>(FInfo, FAccesseur, FNotifieur, FNotifieurImpact, ADelai, ADeconnexions, ""));
    // Instantiators and fillers have to be in place before a session is opened: opening fails when
    // no instantiator accepts the identification, and the rights come from the fillers.
    InscrireQuiEtRemplisseursAdminServeur(*FGestion);
    FGestion->AjouterInstanciateurQui(IPtr<IInstanciateurQui>(::Creer<TInstanciateurQuiEssai>()));
  }

  // AJeton is the reconnection token, under which a frozen session is found again, and
  // AInterlocuteur is the peer the session belongs to. The session's GetJeton() gives back the
  // interlocutor, not AJeton. Identifiers are fresh by default; passing the same AJeton or
  // AIdSession twice is how a test provokes a thaw or a collision.
  IPtr<ISessionUtilisateur> OuvrirClient(const TGUID& AJeton, const TGUID& AInterlocuteur, int32_t AIdent = 12, bool ACourante = false,
                                         TypeGenreApplicationVarne AGenre = GAI_Client, bool ALocale = false,
                                         const std::string& APoste = "poste-7", const TGUID& AIdSession = TGUID::Nouveau())
  {
    return FGestion->OuvrirSessionClientExecutable(PVN_BREVANE, AGenre, TypeVersion{2026, 2, 0, 1}, APoste, true, TGUID{}, ALocale,
                                                   AIdSession, AJeton, AInterlocuteur, 0, Identification(AIdent), ML_ModeEnseignant,
                                                   ACourante, 0);
  }

  IPtr<IInterlocuteur> PasDInterlocuteur() { return nullptr; }
};

// Packs the five rights into one number, bit n worth 2 to the power n: rights 0 to 3 give 1+2+4+8
// = 15, rights 3 and 4 give 8+16 = 24. Zero also stands for a session without the extension, so it
// cannot tell missing rights from rights that are all off.
uint32_t DroitsDe(const IPtr<ISessionUtilisateur>& ASession)
{
  IPtr<IInterface> LDroit;
  if (!ASession->TryGetExtension(IDroitAdministrationServeur::IID, LDroit))
    return 0;
  IPtr<IDroitAdministrationServeur> D = Comme<IDroitAdministrationServeur>(LDroit);
  return (D->DroitBit0() ? 1u : 0u) | (D->DroitBit1() ? 2u : 0u) | (D->DroitBit2() ? 4u : 0u) | (D->DroitBit3() ? 8u : 0u) |
    (D->DroitBit4() ? 16u : 0u);
}

TEST(CleGelSession, DoubleEmpreinteDuTexteDuJeton)
{
  // Parsed from lower case on purpose: Texte() gives upper case with braces, and the digest is
  // taken over that exact text. A change of case or braces in Texte() would change the digests and
  // the keys derived from them.
  const TGUID LJeton = TGUID::Depuis("{0a1b2c3d-4e5f-4071-8293-a4b5c6d7e8f9}");
  EXPECT_EQ(LJeton.Texte(), "{0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9}");
  std::vector<uint8_t> LInterne = HacheSha256Chaine("{0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9}");
  EXPECT_EQ(EmpreinteJetonReconnexion(LJeton), LInterne);
  // The key is a digest of the digest: the client proves the inner one, and the frozen session is
  // filed under the outer one, which cannot be turned back into the proof.
  EXPECT_EQ(CleGelSession(LJeton), HacheSha256(LInterne));
}

TEST_F(GestionSessions, LesRemplisseursDonnentLesDroitsSelonLIdentifiant)
{
  Demarrer(0);
  struct TCas
  {
    int32_t Ident;
    uint32_t Droits;
    const char* Classe;
  };
  // Identifier 12 gets rights 0 to 3, -1 gets rights 3 and 4, and 0 opens a session with no rights
  // extension. The empty class name of the last case is never reached unless an extension turns
  // up, and would then fail the comparison.
  const TCas LCas[] = {{12, 15, "TDroitAdministrationServeurSuperAdministrateur"}, {-1, 24, "TDroitAdministrationServeur"}, {0, 0, ""}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Ident);
    IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), C.Ident);
    EXPECT_EQ(DroitsDe(LSession), C.Droits);
    IPtr<IInterface> LDroit;
    if (LSession->TryGetExtension(IDroitAdministrationServeur::IID, LDroit)) {
      // The interface pointer is cast across to TObject to reach ClassName(), which tells the two
      // implementations apart where the bits alone would not.
      EXPECT_EQ(dynamic_cast<TObject*>(Comme<IDroitAdministrationServeur>(LDroit).get())->ClassName(), C.Classe);
    }
  }
  // The applicative session is never filled, whatever its who.
  IPtr<ISessionUtilisateur> LApp = FGestion->CreerSessionApplicative();
  EXPECT_EQ(DroitsDe(LApp), 0u);
  // Identifier -2 designates no one: no instantiator takes it and nothing is registered.
  size_t LAvant = FGestion->GetSessions({gsClientExecutable}).size();
  try {
    OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), -2);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Aucun Qui trouvé pour cette session !");
  }
  EXPECT_EQ(FGestion->GetSessions({gsClientExecutable}).size(), LAvant);
}

// With a delay of 0 a closed session is gone at once, even through the call that freezes sessions
// when there is a delay. The test still holds the object, so it can see that it has become
// invalid.
TEST_F(GestionSessions, SansDelaiUneSessionFermeeDisparait)
{
  Demarrer(0);
  TGUID LInterlocuteur = TGUID::Nouveau();
  IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), LInterlocuteur);
  TGUID LId = LSession->GetIdSession();
  EXPECT_TRUE(FGestion->SessionExiste(LId, false));
  // The call returns the identifiers of the sessions it closed, here the one that belongs to this
  // interlocutor.
  EXPECT_EQ(FGestion->FermerSessionsInterlocuteurAvecActions(LInterlocuteur, nullptr, {}, false), std::vector<TGUID>{LId});
  EXPECT_FALSE(FGestion->SessionExiste(LId, true));
  EXPECT_FALSE(LSession->EstValide());
  EXPECT_EQ(FAbonne->Compter("fermeture"), 1);
  // Closing and deletion are separate notices: "suppression" goes with the purge of a frozen
  // session, and nothing was frozen here.
  EXPECT_EQ(FAbonne->Compter("suppression"), 0);
  EXPECT_EQ(FGestion->GetTachePurge(), nullptr);
}

TEST_F(GestionSessions, PurgeDesSessionsGeleesSelonLeDelai)
{
  Demarrer(60000);
  ASSERT_NE(FGestion->GetTachePurge(), nullptr);
  TGUID LI1 = TGUID::Nouveau(), LI2 = TGUID::Nouveau();
  IPtr<ISessionUtilisateur> LAncienne = OuvrirClient(TGUID::Nouveau(), LI1);
  IPtr<ISessionUtilisateur> LRecente = OuvrirClient(TGUID::Nouveau(), LI2);
  FGestion->FermerSessionsInterlocuteur(LI1, nullptr);  // forced: never frozen
  EXPECT_FALSE(FGestion->SessionExiste(LAncienne->GetIdSession(), true));

  // The forced close left nothing behind, so a new session is opened for the same interlocutor
  // before the freezing part begins.
  LAncienne = OuvrirClient(TGUID::Nouveau(), LI1);
  FGestion->FermerSessionsInterlocuteurAvecActions(LI1, nullptr, {}, false);
  // One second separates the two closings: the first session is frozen at tick 1000000, the second
  // at 1001000. The purge can then fall between them.
  FTick += 1000;
  FGestion->FermerSessionsInterlocuteurAvecActions(LI2, nullptr, {}, false);
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 2);
  // The second argument of SessionExiste says whether frozen sessions count: the same session
  // exists with true and does not with false.
  EXPECT_TRUE(FGestion->SessionExiste(LRecente->GetIdSession(), true));
  EXPECT_FALSE(FGestion->SessionExiste(LRecente->GetIdSession(), false));

  FTick += 59000;  // the first closed 60 s ago, the second 59 s ago
  // The tick is now 1060000, so the ages are 60000 and 59000. An age equal to the delay is already
  // old enough to go, and one second less is not.
  FGestion->PurgerSessionsGelees(true);
  EXPECT_FALSE(FGestion->SessionExiste(LAncienne->GetIdSession(), true));
  EXPECT_TRUE(FGestion->SessionExiste(LRecente->GetIdSession(), true));
  EXPECT_EQ(FAbonne->Compter("suppression"), 1);
  // With false the age is ignored: the session frozen 59 seconds ago goes as well, with its own
  // deletion notice.
  FGestion->PurgerSessionsGelees(false);
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 0);
  EXPECT_EQ(FAbonne->Compter("suppression"), 2);
}

// Opening with the token of a frozen session gives that session back instead of making one, even
// though the call brings a new interlocutor and a new session identifier.
TEST_F(GestionSessions, UnJetonGeleRendLaMemeSession)
{
  auto LDeconnexions = IPtr<TGestionDeconnexionsEssai>(::Creer<TGestionDeconnexionsEssai>());
  Demarrer(60000, IPtr<IGestionDeconnexions>(LDeconnexions));
  TGUID LJeton = TGUID::Nouveau(), LI1 = TGUID::Nouveau(), LI2 = TGUID::Nouveau();
  IPtr<ISessionUtilisateur> LSession = OuvrirClient(LJeton, LI1);
  // A temporary extension is attached before the freeze so that its absence after the thaw can be
  // checked further down.
  LSession->AjouterExtensionTemporaire(TGUID::Nouveau(),
                                       IPtr<IInterface>(IPtr<IInformationsSessionApi>(::Creer<TInformationsSessionApi>(1))));
  FGestion->FermerSessionsInterlocuteurAvecActions(LI1, nullptr, {}, false);
  ASSERT_FALSE(LSession->EstValide());

  // A client proves the token by its obfuscated digest; anything else finds nothing.
  std::vector<uint8_t> LPreuve = OffusquerOctets(EmpreinteJetonReconnexion(LJeton));
  EXPECT_EQ(FGestion->GetSessionGeleeParJeton(LPreuve), LSession);
  EXPECT_EQ(FGestion->GetSessionGeleeParJeton(OffusquerOctets(EmpreinteJetonReconnexion(TGUID::Nouveau()))), nullptr);
  // A proof of the wrong length is treated like an unknown one: null comes back and no exception
  // is thrown.
  EXPECT_EQ(FGestion->GetSessionGeleeParJeton({1, 2, 3}), nullptr);
  // Finding a frozen session does not thaw it; that takes an opening with its token.
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 1);

  // The first opening has already been counted, so the check compares with this value: a thaw must
  // not be announced as a new session.
  int LNouvelles = FAbonne->Compter("nouvelle");
  IPtr<ISessionUtilisateur> LRetour = OuvrirClient(LJeton, LI2);
  EXPECT_EQ(LRetour, LSession);
  EXPECT_EQ(FAbonne->Compter("nouvelle"), LNouvelles);
  EXPECT_TRUE(LRetour->EstValide());
  // The session now belongs to the interlocutor that came back, LI2, and no longer to LI1 under
  // which it was closed.
  EXPECT_EQ(LRetour->GetJeton(), LI2);
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 0);
  EXPECT_EQ(DroitsDe(LRetour), 15u);
  // A thaw drops the temporary extensions, while the rights and the session information, read just
  // after, are present.
  EXPECT_TRUE(LRetour->GetExtensionsTemporaires().EstVide());
  TGUID LGuid;
  IPtr<IInterface> LInfos;
  ASSERT_TRUE(LRetour->GetInformationsSession(LGuid, LInfos));
  EXPECT_EQ(Comme<IInformationsSessionClientExecutable>(LInfos)->GetPoste(), "poste-7");
  // The list must be known to hold something before back() is called on it, hence the fatal form
  // of the check.
  ASSERT_FALSE(LDeconnexions->Motifs.empty());
  EXPECT_EQ(LDeconnexions->Motifs.back(), "Dégel de la session");
}

// Two openings with one session identifier but different tokens: the first session is closed
// outright, although the delay of 60000 would allow it to be frozen, and the identifier then leads
// to the second.
TEST_F(GestionSessions, UnIdentifiantDejaOuvertFermeLAncienneSansLaGeler)
{
  Demarrer(60000);
  TGUID LId = TGUID::Nouveau();
  IPtr<ISessionUtilisateur> LPremiere = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12, false, GAI_Client, false, "a", LId);
  IPtr<ISessionUtilisateur> LSeconde = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12, false, GAI_Client, false, "b", LId);
  EXPECT_FALSE(LPremiere->EstValide());
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 0);
  EXPECT_EQ(FGestion->GetSession(LId), LSeconde);
}

// A session is not closed while it is current. The request is remembered and carried out when
// another session takes its place, so code running under the session keeps a valid one until then.
TEST_F(GestionSessions, LaFermetureDeLaSessionCouranteEstDifferee)
{
  Demarrer(0);
  TGUID LInterlocuteur = TGUID::Nouveau();
  IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), LInterlocuteur, 12, true);
  EXPECT_EQ(FGestion->GetIdSessionCourante(), LSession->GetIdSession());
  FGestion->FermerSessionsInterlocuteur(LInterlocuteur, nullptr);
  // Even the forced close waits here: the session stays valid and no closing notice has gone out.
  EXPECT_TRUE(LSession->EstValide());
  EXPECT_EQ(FAbonne->Compter("fermeture"), 0);

  // Current again: postponed again.
  FGestion->ChangerSessionCourante(LSession, 0);
  EXPECT_TRUE(LSession->EstValide());
  // Opening with ACourante set makes session 13 current, which releases the pending close. A
  // single notice is expected in total, although the close was put off twice.
  IPtr<ISessionUtilisateur> LAutre = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 13, true);
  EXPECT_FALSE(LSession->EstValide());
  EXPECT_EQ(FAbonne->Compter("fermeture"), 1);
  EXPECT_FALSE(FGestion->SessionExiste(LSession->GetIdSession(), true));

  // The console logs out: the application session becomes current and the user's is closed.
  FGestion->CreerSessionApplicative();
  // The user's session is made current explicitly so that the next call has a user to log out.
  FGestion->ChangerSessionCourante(LAutre, 0);
  FGestion->FermerSessionClientCourante();
  EXPECT_FALSE(LAutre->EstValide());
  // The application's session carries the null identifier, so a null current identifier is what
  // the log-out is expected to leave.
  EXPECT_TRUE(FGestion->GetIdSessionCourante().EstNul());
}

// While access is forbidden the current session's identifier can still be read, but fetching the
// session or replacing it throws, even when the replacement is null.
TEST_F(GestionSessions, AccesInterditALaSessionCourante)
{
  Demarrer(0);
  IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12, true);
  FGestion->InterdireAccesSessionCourante();
  EXPECT_EQ(FGestion->GetIdSessionCourante(), LSession->GetIdSession());
  EXPECT_THROW(FAccesseur->GetSessionCourante(), Exception);
  try {
    FGestion->ChangerSessionCourante(nullptr, 0);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Impossible d'utiliser cette session");
  }
  FGestion->AutoriserAccesSessionCourante();
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LSession);

  // A private accessor running a user gives its parent access back when it goes.
  FGestion->InterdireAccesSessionCourante();
  {
    // The inner block sets the moment this accessor is released. The read after it succeeds with
    // no call to AutoriserAccesSessionCourante, so the release is what lifts the ban.
    IPtr<IAccesseurLectureEcritureSessionCourante> LPrive = FGestion->CreerAccesseurSessionApplicative(7);
    EXPECT_EQ(LPrive->GetSessionCourante()->GetValeurAssociee(), 7);
    // The private accessor gets an application session of its own, which the manager does not
    // register: the null identifier remains unknown to it.
    EXPECT_FALSE(FGestion->SessionExiste(TGUID{}, false));
    // What is installed is a copy under another identity: the private accessor sees identifier 44,
    // where LSession was opened with 12.
    FGestion->InstallerCopieSession(LPrive, LSession, 3, 44);
    EXPECT_EQ(LPrive->GetSessionCourante()->GetIdentification().Ident, 44);
  }
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LSession);
}

TEST_F(GestionSessions, RecherchesEtActivationParIdentifiant)
{
  Demarrer(0);
  try {
    // The null identifier is reserved for the application's session, so asking for it as a user
    // session is an error and not a failed search.
    FGestion->GetSession(TGUID{});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur interne ! Session applicative usurpée ?");
  }
  TGUID LInconnu = TGUID::Nouveau();
  // The second argument chooses how an unknown identifier is reported: false returns null, true
  // throws with the identifier in the message.
  EXPECT_EQ(FGestion->ActiverSession(LInconnu, false), nullptr);
  try {
    FGestion->ActiverSession(LInconnu, true);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur. Session utilisateur " + LInconnu.Texte() + " invalide");
  }
  // A client that gives this machine's own full name comes back as "localhost", so local and
  // remote posts can be told apart whatever the machine is called.
  IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12, false, GAI_Client, false, NomCompletMachine());
  EXPECT_EQ(Comme<IInformationsSessionClientExecutable>(
              LSession->GetExtensionsPermanentes().GetNonType(IInformationsSessionClientExecutable::IID, false))
              ->GetPoste(),
            "localhost");
  EXPECT_EQ(FGestion->ActiverSession(LSession->GetIdSession(), true), LSession);
  // Activation by identifier announces level -1, whereas impersonation sections use levels from 0
  // upwards.
  EXPECT_EQ(FAbonne->Niveaux.back(), -1);
  // The criteria must hold together: changing the application alone, or the identifier alone, is
  // enough to find nothing.
  EXPECT_EQ(FGestion->ChercherSession(gsClientExecutable, PVN_BREVANE, GAI_Client, 255, 12), LSession);
  EXPECT_EQ(FGestion->ChercherSession(gsClientExecutable, PVN_BREVANE, GAI_Relais, 255, 12), nullptr);
  EXPECT_EQ(FGestion->ChercherSession(gsClientExecutable, PVN_BREVANE, GAI_Client, 255, 13), nullptr);

  // The copy takes the null identifier and a different reconnection token, so neither leads back
  // to the original, but it keeps the session information.
  IPtr<ISessionUtilisateur> LCopie = FGestion->DupliquerSessionCourante();
  EXPECT_TRUE(LCopie->GetIdSession().EstNul());
  EXPECT_NE(LCopie->GetJetonReconnexion(), LSession->GetJetonReconnexion());
  TGUID LGuid;
  IPtr<IInterface> LInfos;
  ASSERT_TRUE(LCopie->GetInformationsSession(LGuid, LInfos));
  EXPECT_EQ(Comme<IInformationsSessionClientExecutable>(LInfos)->GetPoste(), "localhost");
}

// A section puts another session in charge for a while, and its context remembers what is needed
// to leave it. Sections nest, so they are left in the reverse order of entry, each with its own
// context.
TEST_F(GestionSessions, SectionsDImpersonnalisationImbriquees)
{
  Demarrer(0);
  // Both calls need the application's session, which has not been created yet, and they throw
  // instead of leaving no session current.
  EXPECT_THROW(FGestion->BasculerSurLaSessionApplicative(), Exception);
  TypeContexteImpersonnalisation LSansApp;
  EXPECT_THROW(FGestion->EntrerSectionImpersonnalisationEnTantQueApp(LSansApp), Exception);

  IPtr<ISessionUtilisateur> LApp = FGestion->CreerSessionApplicative();
  // The local client has a null interlocutor, which the end of this test relies on to close it
  // without touching LClient.
  IPtr<ISessionUtilisateur> LLocale = OuvrirClient(TGUID::Nouveau(), TGUID{}, 12, false, GAI_Client, true);
  IPtr<ISessionUtilisateur> LClient = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 13, true);
  // The sections are reached through the impact notifier and not on the manager directly, so the
  // test also proves that the manager subscribed to it.
  IPtr<INotifImpactSessionsUtilisateur> LSections = FNotifieurImpact->GetInvocateur()->Invocateur<INotifImpactSessionsUtilisateur>();

  TypeContexteImpersonnalisation LExterne, LInterne, LLocal;
  LSections->EntrerSectionImpersonnalisationEnTantQueApp(LExterne);
  EXPECT_EQ(LExterne.NiveauImpersonnalisation, 0);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LApp);
  // Already the application: pushed on its own stack all the same.
  LSections->EntrerSectionImpersonnalisationEnTantQueApp(LInterne);
  EXPECT_EQ(LInterne.NiveauImpersonnalisation, 1);
  LSections->EntrerSectionImpersonnalisationEnTantQueClientLocale(LLocal, false);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LLocale);
  LSections->SortirSectionImpersonnalisation(LLocal);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LApp);
  // Leaving with a default context changes nothing, so a caller may leave without knowing whether
  // it ever entered.
  LSections->SortirSectionImpersonnalisation(TypeContexteImpersonnalisation{});  // never entered
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LApp);
  LSections->SortirSectionImpersonnalisation(LInterne);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LApp);
  // Leaving a section announces the level held in its context: 1 for LInterne, then 0 for
  // LExterne, after which the client that was current at the start is back.
  EXPECT_EQ(FAbonne->Niveaux.back(), 1);
  LSections->SortirSectionImpersonnalisation(LExterne);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LClient);
  EXPECT_EQ(FAbonne->Niveaux.back(), 0);
  // Entering twice as the application stacked a session on it; balanced exits must leave that
  // stack empty.
  EXPECT_EQ(LApp->NombreSessionsEmpilees(), 0);

  // Running as the local client while it is current changes nothing and leaves nothing to undo.
  FGestion->ChangerSessionCourante(LLocale, 0);
  TypeContexteImpersonnalisation LDejaLocal;
  LSections->EntrerSectionImpersonnalisationEnTantQueClientLocale(LDejaLocal, false);
  EXPECT_EQ(LDejaLocal.NiveauImpersonnalisation, NiveauImpersonnalisationAucun);

  // Without a local client: tolerated, or refused without changing the current session.
  FGestion->ChangerSessionCourante(LClient, 0);
  // The null interlocutor designates LLocale. LClient was made current just before because the
  // close of a current session is postponed, and the local client would still be there.
  FGestion->FermerSessionsInterlocuteur(TGUID{}, nullptr);
  EXPECT_TRUE(FGestion->GetIdSessionClientLocale().EstNul());
  TypeContexteImpersonnalisation LToleree;
  LSections->EntrerSectionImpersonnalisationEnTantQueClientLocale(LToleree, true);
  EXPECT_EQ(LToleree.NiveauImpersonnalisation, NiveauImpersonnalisationAucun);
  // With tolerance refused the missing local client is an error, and the current session must be
  // the same after the throw as before.
  EXPECT_THROW(LSections->EntrerSectionImpersonnalisationEnTantQueClientLocale(LToleree, false), Exception);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LClient);
}

TEST_F(GestionSessions, ContexteDeSessionCouranteSauveEtRestaure)
{
  Demarrer(0);
  // Level -1 is what a context holds when no session is current.
  EXPECT_EQ(FGestion->GetContexteSessionCourante().NiveauImpersonnalisation, -1);
  IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12, true);
  TypeContexteSessionCourante LContexte = FGestion->GetContexteSessionCourante();
  EXPECT_EQ(LContexte.IdSession, LSession->GetIdSession());
  EXPECT_EQ(LContexte.NiveauImpersonnalisation, 0);
  FGestion->ChangerSessionCourante(nullptr, 0);
  FGestion->RestaurerContexteSessionCourante(LContexte);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LSession);
  // The context stores an identifier, not the session, so it is looked up again on restoring. One
  // that no longer exists leaves no session current without throwing, and the saved level, 2, is
  // still announced.
  FGestion->RestaurerContexteSessionCourante(TypeContexteSessionCourante{TGUID::Nouveau(), 2});
  EXPECT_EQ(FAccesseur->GetSessionCourante(), nullptr);
  EXPECT_EQ(FAbonne->Niveaux.back(), 2);
}

// Opens nine sessions that differ by one trait at a time, then checks which of them the displays
// and the two counts keep.
TEST_F(GestionSessions, ListesEtDecomptesDesClientsDistants)
{
  Demarrer(0);
  EXPECT_TRUE(FGestion->GetAffichageSessions({FAS_ClientExecutable, FAS_ClientHttp}).empty());
  EXPECT_EQ(FGestion->CompterSessionsClients().Client, 0);
  EXPECT_TRUE(FGestion->GetDecompteSurveillanceSessions().empty());

  IPtr<ISessionUtilisateur> LClient = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12);
  OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 13);
  OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 14, false, GAI_Relais);
  OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 15, false, GAI_Controleur);  // not counted
  OuvrirClient(TGUID::Nouveau(), TGUID{}, 16);  // no interlocutor
  OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 17, false, GAI_Client, true);  // the local client
  IPtr<ISessionUtilisateur> LHttp =
    FGestion->OuvrirSessionClientHttp(TGUID::Nouveau(), TGUID::Nouveau(), 0, Identification(20, 4, DemandeConsult), false, "Enseignant");
  FGestion->OuvrirSessionClientHttp(TGUID::Nouveau(), TGUID::Nouveau(), 0, Identification(21, 3), false, "Parents");
  FGestion->OuvrirSessionApi(TGUID::Nouveau(), 0, 30, TypeEnsemble<std::string>::CreateDepuisTableau({"lire"}));

  TypeDecompteClients LDecompte = FGestion->CompterSessionsClients();
  // Clients 12 and 13 are counted here and relay 14 on its own line. The controller, the client
  // without interlocutor and the local client do not appear in any of these totals.
  EXPECT_EQ(LDecompte.Client, 2);
  EXPECT_EQ(LDecompte.Relais, 1);
  EXPECT_EQ(LDecompte.ServeurHttp + LDecompte.ServiceWeb + LDecompte.ClientEchangeData + LDecompte.ServeurDonnees, 0);

  EXPECT_TRUE(FGestion->GetAffichageSessions({}).empty());
  // The same total as the count above: two clients and one relay.
  EXPECT_EQ(FGestion->GetAffichageSessions({FAS_ClientExecutable}).size(), 3u);
  std::vector<TypeAffichageSession> LHttpSeul = FGestion->GetAffichageSessions({FAS_ClientHttp});
  // One of the two HTTP sessions is listed, the one opened with DemandeConsult for "Enseignant";
  // the "Parents" one is left out.
  ASSERT_EQ(LHttpSeul.size(), 1u);
  EXPECT_EQ(LHttpSeul[0].IdSession, LHttp->GetIdSession());
  EXPECT_EQ(LHttpSeul[0].NomEspace, "Enseignant");
  EXPECT_EQ(LHttpSeul[0].Statut, DemandeConsult);
  EXPECT_EQ(LHttpSeul[0].IdentUtilisateur, 20u);
  EXPECT_TRUE(LHttpSeul[0].NomPoste.empty());

  std::vector<TypeAffichageSession> LLignes = FGestion->GetAffichageSessions({FAS_ClientExecutable, FAS_ClientHttp});
  // Three client programs and one HTTP client. The first line is the first client opened, so the
  // programs come before the HTTP clients even when both are asked for.
  ASSERT_EQ(LLignes.size(), 4u);
  const TypeAffichageSession& L = LLignes[0];
  EXPECT_EQ(L.IdSession, LClient->GetIdSession());
  EXPECT_EQ(L.IdInterlocuteur, LClient->GetJeton());
  EXPECT_EQ(L.NomPoste, "poste-7");
  EXPECT_TRUE(L.ConnexionDirecte);
  EXPECT_EQ(L.GenreProduit, PVN_BREVANE);
  EXPECT_EQ(L.GenreApplication, GAI_Client);
  EXPECT_EQ(L.GetGenreIndividuGUC, 255);
  EXPECT_EQ(L.StrIdentite, "Admin");
  EXPECT_EQ(L.StrVersion, FInfo->LibelleVersionProduit(TypeVersion{2026, 2, 0, 1}, 4, 2, PVN_BREVANE, GAI_Client));

  std::vector<TypeDecompteSurveillanceSessions> LSurveillance = FGestion->GetDecompteSurveillanceSessions();
  // Relays, HTTP clients of other kinds and the rest are not counted.
  ASSERT_EQ(LSurveillance.size(), 1u);
  EXPECT_EQ(LSurveillance[0].Produit, CodeProduit(PVN_BREVANE));
  EXPECT_EQ(LSurveillance[0].Espace, "Enseignant");
  EXPECT_TRUE(LSurveillance[0].ClientLourd);
  // The HTTP client of the same product and space text shares the client programs' entry.
  EXPECT_EQ(LSurveillance[0].Nombre, 3);
}

// Finalising overrides the two ways a session can outlive its close: the current one is not
// postponed, and the frozen one does not wait for its delay. The purge task goes too.
TEST_F(GestionSessions, FinaliserFermeToutEnCommencantParLApplication)
{
  Demarrer(60000);
  FGestion->CreerSessionApplicative();
  IPtr<ISessionUtilisateur> LClient = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12, true);
  IPtr<ISessionUtilisateur> LGelee = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 13);
  FGestion->FermerSessionsInterlocuteurAvecActions(LGelee->GetJeton(), nullptr, {}, false);
  ASSERT_EQ(FGestion->NombreSessionsGelees(), 1);
  FGestion->Finaliser();
  EXPECT_EQ(FGestion->NombreSessionsOuvertes(), 0);
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 0);
  EXPECT_FALSE(LClient->EstValide());
  EXPECT_EQ(FAccesseur->GetSessionCourante(), nullptr);
  EXPECT_EQ(FGestion->GetTachePurge(), nullptr);
}

TEST_F(GestionSessions, AnnexeDeSessionDesAppels)
{
  Demarrer(0);
  IPtr<IGestionSessionsUtilisateurs> LGestion(FGestion);
  IPtr<IGestionDonneesAnnexes> LAnnexe(::Creer<TGestionDonneesAnnexesSession>(LGestion));
  // Returns the bytes written for the current session, from a stream of its own, so that
  // successive calls do not mix.
  auto Ecrire = [&](int32_t AAutorisations) {
    TBytesStream LFlux;
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    LAnnexe->EcrireDonneesAnnexes(LFormateur.CommeFormatter(), AAutorisations);
    return LFlux.Bytes();
  };
  // Returns the transaction built from the bytes, or null when the call is not bound to a session.
  auto Lire = [&](const TBytes& AOctets, int32_t AAutorisations) {
    TBytesStream LFlux(AOctets);
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    IPtr<ITransactionBackendServices> LTransaction;
    LAnnexe->LireDonneesAnnexes(LTransaction, LFormateur.CommeFormatter(), AAutorisations);
    return LTransaction;
  };
  // No user logged in: the application's session is current, and session-bound calls are refused.
  FGestion->CreerSessionApplicative();
  try {
    Ecrire(0);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "L'accès est interdit aux utilisateurs non authentifiés.");
  }
  // Any one of these authorisations frees a call from the session: nothing is written for it, and
  // an empty input is accepted when reading.
  for (int32_t LSans : {0x10, 0x100, 0x800000}) {
    EXPECT_TRUE(Ecrire(LSans).empty());
    EXPECT_EQ(Lire({}, LSans), nullptr);
  }
  // Sixteen zero bytes have the right length but name no user session, so reading them is refused.
  TBytes LVide(16, 0);
  EXPECT_THROW(Lire(LVide, 0), Exception);

  IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau(), 12, true);
  TBytes LOctets = Ecrire(0);
  EXPECT_EQ(LOctets.size(), 16u);
  // The application's session is put in charge so that the effect of the transaction shows;
  // LSession would otherwise be current already.
  FGestion->BasculerSurLaSessionApplicative();
  IPtr<ITransactionBackendServices> LTransaction = Lire(LOctets, 0);
  ASSERT_NE(LTransaction, nullptr);
  // Commencer makes the session named by the bytes current and Terminer gives the place back to
  // the application's, recognised by its null identifier.
  LTransaction->Commencer(nullptr);
  EXPECT_EQ(FAccesseur->GetSessionCourante(), LSession);
  LTransaction->Terminer(true);
  EXPECT_TRUE(FGestion->GetIdSessionCourante().EstNul());

  // Read from a peer through a context that names no manager: the registered one is taken.
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  IPtr<TGestionDonneesAnnexesSession> LLue(::Creer<TGestionDonneesAnnexesSession>());
  LLue->Deserialiser(LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>());
  EXPECT_EQ(LLue->GetGestionSessions(), nullptr);
  // The dictionary is shared by the whole process, so the entry is withdrawn a few lines below;
  // left there, it would hand this manager to later tests.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionSessionsUtilisateurs::IID}, IPtr<IInterface>(LGestion));
  // Terminer left the application's session current, and writing with authorisation 0 under it is
  // refused, so a user session has to be current first.
  FGestion->ChangerSessionCourante(LSession, 0);
  LLue->EcrireDonneesAnnexes(LFormateur.CommeFormatter(), 0);
  // The manager was null after reading and is looked up at the first write, then kept.
  EXPECT_EQ(LLue->GetGestionSessions(), LGestion);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSessionsUtilisateurs::IID);

  // The registered manager is gone by now, so the one found after this reading can come from
  // nowhere but the context.
  LFormateur.SetContexte(IPtr<IContexteSerialisation>(::Creer<TContexteSerialisationSessionUtilisateur>(LGestion)));
  IPtr<TGestionDonneesAnnexesSession> LParContexte(::Creer<TGestionDonneesAnnexesSession>());
  LParContexte->Deserialiser(LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>());
  EXPECT_EQ(LParContexte->GetGestionSessions(), LGestion);
}

// Fills once a database is loaded.
class TRemplisseurDiffereEssai : public TObjetInterfacable, public IRemplisseurSessionUtilisateur
{
  VN_CLASSE(TRemplisseurDiffereEssai, TObjetInterfacable, IRemplisseurSessionUtilisateur)
public:
  bool BaseChargee = false;
  int Remplissages = 0;
  // The two questions are separate: a filler that is concerned but cannot fill yet is asked again
  // later, whereas one that is not concerned has nothing to wait for.
  bool EstConcerne(const IPtr<ISessionUtilisateur>&) override { return true; }
  bool PeutRemplir(const IPtr<ISessionUtilisateur>&) override { return BaseChargee; }
  void Remplir(const IPtr<ISessionUtilisateur>&) override { ++Remplissages; }
};

TEST_F(GestionSessions, EvenementsVenusDAutresSousSystemes)
{
  auto LDeconnexions = IPtr<TGestionDeconnexionsEssai>(::Creer<TGestionDeconnexionsEssai>());
  Demarrer(60000, IPtr<IGestionDeconnexions>(LDeconnexions));
  auto LRemplisseur = IPtr<TRemplisseurDiffereEssai>(::Creer<TRemplisseurDiffereEssai>());
  // Added before the session is opened, so the opening already consults it and has to put the
  // filling off.
  FGestion->AjouterRemplisseurSession(IPtr<IRemplisseurSessionUtilisateur>(LRemplisseur));
  TGUID LInterlocuteur = TGUID::Nouveau();
  IPtr<ISessionUtilisateur> LSession = OuvrirClient(TGUID::Nouveau(), LInterlocuteur);
  EXPECT_EQ(LRemplisseur->Remplissages, 0);

  LRemplisseur->BaseChargee = true;
  // The event makes the manager try the waiting filler again, and the session is filled exactly
  // once.
  FNotifieurImpact->GetInvocateur()->Invocateur<INotifImpactSessionsUtilisateur>()->SurEvenementImpactantSessions(EIS_ChargementBase);
  EXPECT_EQ(LRemplisseur->Remplissages, 1);

  // The client's image went away: its sessions are closed without forcing, so they wait frozen.
  LDeconnexions->GetAbonnesDeconnexions()->Invocateur<IAbonneDeconnexions>()->SurSuppressionIdentifiantImageClient(LInterlocuteur, nullptr);
  EXPECT_FALSE(LSession->EstValide());
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 1);
}

// Two clocks are at work: the ticks give the age of a frozen session, and the date and time decide
// when the purge task is due. Moving one of them is not enough.
TEST_F(GestionSessions, LaTacheDePurgeRetireLesSessionsGeleesTropAnciennes)
{
  TDateTime LMaintenant = 46000.5;
  // Installed before the manager so that its purge task is created under this clock. It captures a
  // local variable, so it must not outlive the test.
  InstallerHorlogeDateHeure([&] { return LMaintenant; });
  Demarrer(60000);
  OuvrirClient(TGUID::Nouveau(), TGUID::Nouveau());
  FGestion->FermerSessionsInterlocuteurAvecActions(FGestion->GetSessions({gsClientExecutable})[0]->GetJeton(), nullptr, {}, false);
  ASSERT_EQ(FGestion->NombreSessionsGelees(), 1);
  FTick += 60000;
  // Dates are counted in days, so 30/86400 is thirty seconds, enough for the task to be due while
  // the ticks moved by the whole delay of 60000.
  LMaintenant += 30.0 / 86400.0;
  FGestion->GetTachePurge()->ExecuterSiEchue();
  EXPECT_EQ(FGestion->NombreSessionsGelees(), 0);
  // The manager is finished and released before the date clock it used is withdrawn. With FGestion
  // null the fixture's teardown has nothing left to do.
  FGestion->Finaliser();
  FGestion = nullptr;
  InstallerHorlogeDateHeure(nullptr);
}

class TracesGestionSessions : public TDossierTraces
{
protected:
  void TearDown() override
  {
    // The tracer belongs to the process and outlives the manager that made it; a test that expects
    // none would find the one left by the test before.
    RetirerTraceurSessions();
    TDossierTraces::TearDown();
  }
};

// The common option switches the session journal on, for the managers made while it holds.
struct TOptionTracesSessions
{
  explicit TOptionTracesSessions(bool AValeur) { GOptionsCommunProduits.TracesSessionsUtilisateurs = AValeur; }
  // Puts the option back to false and not to its former value, so these objects are not meant to
  // be nested. It also undoes a change made directly to the option during its life.
  ~TOptionTracesSessions() { GOptionsCommunProduits.TracesSessionsUtilisateurs = false; }
};

TEST_F(TracesGestionSessions, LeJournalSuitLaVieDesSessionsSansDonnerLeJeton)
{
  // The log read below is named after the day, 2026-12-18, so the instant has to be set before
  // anything is traced.
  Regler(CInstant);
  TOptionTracesSessions LOption(true);
  IPtr<IAccesseurLectureEcritureSessionCourante> LAccesseur(Creer<TGestionSessionCourante>(nullptr));
  // The notifiers and the disconnection manager may be null. The folder given last is what makes
  // this manager trace, unlike those of the other fixture.
  IPtr<TGestionSessionsUtilisateurs> LGestion(Creer<TGestionSessionsUtilisateurs>(
    IPtr<IInformationApplication>(
      Creer<TInformationApplication>("AdminServeur", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2026, 1}, win64, FRANCE, seAucune)),
    LAccesseur, nullptr, nullptr, 60000, nullptr, FDossier));
  InscrireQuiEtRemplisseursAdminServeur(*LGestion);
  TGUID LJeton = TGUID::Nouveau(), LInterlocuteur = TGUID::Nouveau();
  // The token is the same at each call while the session identifier is new, so the second call
  // thaws the first session and the journal keeps naming LId.
  auto Ouvrir = [&] {
    return LGestion->OuvrirSessionClientExecutable(PVN_BREVANE, GAI_Client, TypeVersion{2026, 1}, "p", true, TGUID{}, false,
                                                   TGUID::Nouveau(), LJeton, LInterlocuteur, 0,
                                                   TypeIdentificationUtilisateurSession(3, 0, 0, 12, 0), ML_ModeAdministratif, false, 0);
  };
  IPtr<ISessionUtilisateur> LSession = Ouvrir();
  std::string LId = LSession->GetIdSession().Texte();
  LGestion->FermerSessionsInterlocuteurAvecActions(LInterlocuteur, nullptr, {}, false);
  Ouvrir();
  LGestion->FermerSessionsInterlocuteurAvecActions(LInterlocuteur, nullptr, {}, false);
  // The tick clock is not replaced in this fixture, so the purge ignores age instead of waiting
  // for the delay.
  LGestion->PurgerSessionsGelees(false);
  LGestion->Finaliser();
  LGestion->Vider();

  std::string LJournal = Lire(FDossier + "Journaux/SessionsUtilisateurs/2026-12-18.log");
  // The counts are those after the step: open 1 and frozen 0, then 0 and 1 once frozen, 1 and 0
  // once thawed, and 0 and 0 after the purge.
  for (const std::string& LAttendu : {"Nouvelle session mémorisée : " + LId + " (nb sessions ouvertes : 1; nb sessions gelées : 0)",
                                      "La session " + LId + " est gelée (nb sessions ouvertes : 0; nb sessions gelées : 1)",
                                      "La session " + LId + " est dégelée (nb sessions ouvertes : 1; nb sessions gelées : 0)",
                                      std::string("Purge vieilles sessions gelées (nb sessions ouvertes : 0; nb sessions gelées : 0)")})
    EXPECT_NE(LJournal.find(LAttendu), std::string::npos) << LAttendu;
  EXPECT_EQ(LJournal.find(LJeton.Texte()), std::string::npos);
  // The text of the token is 38 characters long with its braces; taking 36 from position 1 also
  // catches a token written without them.
  EXPECT_EQ(LJournal.find(LJeton.Texte().substr(1, 36)), std::string::npos);
}

TEST_F(TracesGestionSessions, LOptionCommuneDecideDuJournal)
{
  Regler(CInstant);
  for (bool LActive : {false, true}) {
    SCOPED_TRACE(LActive);
    // Each pass has its own folder, so the journal of one cannot satisfy the check of the other.
    std::string LDossier = FDossier + (LActive ? "Actif/" : "Inactif/");
    TOptionTracesSessions LOption(LActive);
    IPtr<TGestionSessionsUtilisateurs> LGestion(Creer<TGestionSessionsUtilisateurs>(
      IPtr<IInformationApplication>(Creer<TInformationApplication>("AdminServeur", PVN_BREVANE, GAI_AdminServeurDonnees,
                                                                   TypeVersion{2026, 1}, win64, FRANCE, seAucune)),
      IPtr<IAccesseurLectureEcritureSessionCourante>(Creer<TGestionSessionCourante>(nullptr)), nullptr, nullptr, 0, nullptr, LDossier));
    // The option is read when the manager is made: switching it afterwards changes nothing.
    GOptionsCommunProduits.TracesSessionsUtilisateurs = !LActive;
    // A tracer exists in both passes because a folder was given; the option decides whether it
    // writes. The arguments are the open sessions, then the frozen ones.
    TraceurSessions()->TracerPurge(2, 1);
    LGestion->Finaliser();
    LGestion->Vider();
    std::string LJournal = Lire(LDossier + "Journaux/SessionsUtilisateurs/2026-12-18.log");
    EXPECT_EQ(LJournal.find("Purge vieilles sessions gelées (nb sessions ouvertes : 2; nb sessions gelées : 1)") != std::string::npos,
              LActive);
  }
}

TEST_F(TracesGestionSessions, LeTraceurDuDernierGestionnaireSertJusquALArretDesModules)
{
  // Callers drop the returned pointer, so the manager is destroyed at the end of the statement and
  // whatever tracer remains has survived it.
  auto Gestionnaire = [](const std::string& ADossier) {
    return IPtr<TGestionSessionsUtilisateurs>(Creer<TGestionSessionsUtilisateurs>(
      IPtr<IInformationApplication>(Creer<TInformationApplication>("AdminServeur", PVN_BREVANE, GAI_AdminServeurDonnees,
                                                                   TypeVersion{2026, 1}, win64, FRANCE, seAucune)),
      IPtr<IAccesseurLectureEcritureSessionCourante>(Creer<TGestionSessionCourante>(nullptr)), nullptr, nullptr, 0, nullptr, ADossier));
  };
  // Without a folder of traces a manager traces nothing.
  Gestionnaire("");
  EXPECT_FALSE(TraceurSessions());
  // The sessions a manager handed out trace past its own life.
  Gestionnaire(FDossier);
  IPtr<ITraceurSessionsUtilisateurs> LPremier = TraceurSessions();
  ASSERT_TRUE(LPremier);
  Gestionnaire(FDossier + "Autre/");
  IPtr<ITraceurSessionsUtilisateurs> LSecond = TraceurSessions();
  ASSERT_TRUE(LSecond);
  // A new manager with a folder replaces the current tracer by its own, even though the earlier
  // one is still held here.
  EXPECT_NE(LSecond.get(), LPremier.get());
  // The servers' shut-down withdraws the last one without bringing back the one it replaced.
  RetirerTraceurSessions();
  EXPECT_FALSE(TraceurSessions());
}

class TDernieresBasesEssai : public TObjetInterfacable, public IGestionDernieresBasesOuvertes
{
  VN_CLASSE(TDernieresBasesEssai, TObjetInterfacable, IGestionDernieresBasesOuvertes)
public:
  std::vector<std::string> Chemins;
  int32_t GetNombreBases() override { return static_cast<int32_t>(Chemins.size()); }
  // An index beyond the list throws instead of reading past its end, so callers have to respect
  // GetNombreBases().
  std::string GetCheminBase(int32_t AIndice) override { return Chemins.at(AIndice); }
};

TEST_F(TracesGestionSessions, NomDeDepartDuChoixDUneBase)
{
  ::setenv("XDG_DOCUMENTS_DIR", FDossier.c_str(), 1);
  // With true the result is empty when no recent base can be proposed; with false it falls back to
  // a pattern in the documents folder.
  EXPECT_EQ(NomFichierInitialBase(".vnb", "", true), "");
  EXPECT_EQ(NomFichierInitialBase(".vnb", "", false), FDossier + "*.vnb");
  // A folder that does not exist is left out, and the pattern stands alone.
  EXPECT_EQ(NomFichierInitialBase(".vnb", "Absent/", false), "*.vnb");

  IPtr<TDernieresBasesEssai> LBases(Creer<TDernieresBasesEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionDernieresBasesOuvertes::IID},
                                                      IPtr<IInterface>(IPtr<IGestionDernieresBasesOuvertes>(LBases)));
  // A registered but empty list gives the same answer as no list at all.
  EXPECT_EQ(NomFichierInitialBase(".vnb", "", true), "");
  struct TCas
  {
    std::string Recente;
    std::string Attendu;
    bool Defaut;
  };
  // Defaut marks the cases that end in a pattern, for which the other mode returns an empty name.
  // ".VNB" matches ".vnb", so case does not count; "Ecole.zip" lends its folder but not its name;
  // a missing folder leaves the bare pattern.
  const TCas LCas[] = {
    {FDossier + "Ecole.VNB", FDossier + "Ecole.VNB", false},  // the right extension, file or not
    {FDossier + "Ecole.zip", FDossier + "*.vnb", true},  // another kind of file, missing
    {FDossier + "Absent/Ecole.vnb", "*.vnb", true},  // its folder is gone
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Recente);
    LBases->Chemins = {C.Recente};
    EXPECT_EQ(NomFichierInitialBase(".vnb", "", false), C.Attendu);
    EXPECT_EQ(NomFichierInitialBase(".vnb", "", true), C.Defaut ? "" : C.Attendu);
  }
  // The dictionary entry and the environment variable both belong to the process, so both are
  // withdrawn for the tests that follow.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
  ::unsetenv("XDG_DOCUMENTS_DIR");
}

TEST(ExceptionDroitsInsuffisants, TraverseLesProcessusAvecSaClasse)
{
  TBytesStream LFlux;
  TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
  EcrireException(LEcrivain.CommeFormatter(),
                  std::make_exception_ptr(EExceptionDroitsInsuffisants(I_SessionUtilisateur_RS_DroitsInsuffisants.Texte())),
                  FormatSerialisation<TFSTout>());
  // Reading goes through a new stream and a new formatter that share nothing with the writing side
  // but the bytes, as between two processes.
  TBytesStream LLecture(LFlux.Bytes());
  TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LLecture, false);
  try {
    LeverExceptionLue(LLecteur.CommeFormatter(), FormatSerialisation<TFSTout>());
  } catch (const EExceptionDroitsInsuffisants& E) {
    EXPECT_EQ(E.Message, "Droits insuffisants");
    // The sole way to succeed: an exception of another class, or none at all, falls through to the
    // failure below.
    return;
  } catch (...) {}
  FAIL();
}
}  // namespace
