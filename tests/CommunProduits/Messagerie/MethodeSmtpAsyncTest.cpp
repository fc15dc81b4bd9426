/*
 * Runs the asynchronous SMTP method against a scripted peer and checks what passes between the
 * sending thread and the main one. Each network test writes the expected exchanges, starts a
 * session on the peer's port and compares the recorded events. The session asks for mails and
 * reports their outcome through a callback that has to run on the main thread. Terminer comes
 * before Erreurs, so that the peer has finished when its complaints are read. The waiting object
 * FAttente, shared with the method, lets a test delay the main thread or simulate the
 * application's stop.
 */
#include <gtest/gtest.h>

#include <thread>

#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/CommunProduits/Messagerie/ClientSmtpEssais.h"
#include "tests/CommunProduits/Messagerie/EnvoiCourriersEssais.h"

using namespace smtp_essai;
using envoi_essai::TAttenteEssai;
using envoi_essai::TCallbackEMailEssai;

namespace
{
const std::string Donnees = "Subject: essai\r\n\r\nBonjour\r\n";
// Start of every scripted session. The 250 followed by a space is a final reply line, so the peer
// announces no extension and the session goes straight on to the mails.
const std::vector<TEtape> AccueilEhlo = {Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 essai\r\n")};

// The session's callback, on the main thread only.
class TEnregistreurFilPrincipal : public TEnregistreurSmtp
{
  VN_CLASSE(TEnregistreurFilPrincipal, TEnregistreurSmtp)
public:
  TypeCourriersSmtp DemanderApprovisionement() override
  {
    Verifier();
    return TEnregistreurSmtp::DemanderApprovisionement();
  }
  void TraiterErreur(const std::string& AErreur) override
  {
    Verifier();
    TEnregistreurSmtp::TraiterErreur(AErreur);
  }
  void TraiterEchecCourrierEnvoye(const std::string& AErreur, const TypeCourrierSmtp& ACourrier) override
  {
    Verifier();
    TEnregistreurSmtp::TraiterEchecCourrierEnvoye(AErreur, ACourrier);
  }
  void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override
  {
    Verifier();
    TEnregistreurSmtp::TraiterSuccesCourrierEnvoye(ACourrier);
  }
  // Counts the stray calls without interrupting anything: the session runs to its end and the test
  // reads the counter afterwards.
  void Verifier()
  {
    if (std::this_thread::get_id() != FFilPrincipal)
      ++FAppelsHorsFilPrincipal;
  }
  // Taken when the recorder is built, so it has to be built on the thread that counts as the main
  // one; the fixture does this on the test's thread.
  std::thread::id FFilPrincipal = std::this_thread::get_id();
  int FAppelsHorsFilPrincipal = 0;
};

// Lets a test start a session with its own callback and choose the thread that will run it.
class TMethodeSmtpAsyncEssai : public TMethodeSmtpAsync
{
  VN_CLASSE(TMethodeSmtpAsyncEssai, TMethodeSmtpAsync)
public:
  using TMethodeSmtpAsync::TMethodeSmtpAsync;
  void Session(const IPtr<ICallBackClientSmtp>& ACallBack) { EnvoyerAvecCallBack(ACallBack); }
  // Read when the thread is created, so it has to be set before Session.
  bool FPanne = false;

protected:
  std::unique_ptr<TThreadClientSmtp> CreerThread(const TypeConfigSmtp& AConfigSmtp) override;
};

class TThreadEnPanne : public TThreadClientSmtp
{
  VN_CLASSE(TThreadEnPanne, TThreadClientSmtp)
public:
  using TThreadClientSmtp::TThreadClientSmtp;

protected:
  // Takes the place of the whole session: no connection is opened, and the exception starts on the
  // sending thread, not in the caller.
  void ExecuterSession() override { throw Exception("panne du thread d'envoi"); }
};

// Both branches use the same configuration. Unless a failure is asked for, the inherited creation
// applies, so the other tests run the real thread.
std::unique_ptr<TThreadClientSmtp> TMethodeSmtpAsyncEssai::CreerThread(const TypeConfigSmtp& AConfigSmtp)
{
  if (FPanne)
    return std::make_unique<TThreadEnPanne>(nullptr, AConfigSmtp);
  return TMethodeSmtpAsync::CreerThread(AConfigSmtp);
}

class MethodeSmtpAsync : public ClientSmtpEssai
{
protected:
  // FConfig is copied at the time of the call, so a test changes it beforehand. The port is a
  // parameter because it belongs to the peer, which is started first.
  IPtr<TMethodeSmtpAsyncEssai> Methode(uint16_t APort)
  {
    TypeParametresSmtp LParametres = ParametresSmtpParDefaut;
    TypeInfoExpediteurSmtp LCompte = InfoExpediteurSmtpParDefaut;
    LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create("", "a@ecole.fr");
    LParametres.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
    LParametres.ConfigSmtp = FConfig;
    LParametres.ConfigSmtp.PortTcpServeur = APort;
    return IPtr<TMethodeSmtpAsyncEssai>(Creer<TMethodeSmtpAsyncEssai>(LParametres, IPtr<IAttente>(FAttente.get())));
  }
  // The method holds a second reference to this object, so delays and stops set by a test apply to
  // the session.
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>()};
  IPtr<TEnregistreurFilPrincipal> FEnregistreur{Creer<TEnregistreurFilPrincipal>()};
};
}  // namespace

TEST_F(MethodeSmtpAsync, TroisCourriersRapportesDansLOrdre)
{
  TPairSmtpEssai LPair(
    Joindre({AccueilEhlo, EchangeCourrier("a@ecole.fr", "b@ecole.fr", Donnees), EchangeCourrier("a@ecole.fr", "c@ecole.fr", Donnees),
             EchangeCourrier("a@ecole.fr", "d@ecole.fr", Donnees), Fin}));
  // A single supply carries the three mails, and they share one connection: the script has one
  // greeting and one end.
  FEnregistreur->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"}), Courrier("m2", "a@ecole.fr", {"c@ecole.fr"}),
                                         Courrier("m3", "a@ecole.fr", {"d@ecole.fr"})}};
  Methode(LPair.Port())->Session(IPtr<ICallBackClientSmtp>(FEnregistreur.get()));
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  // the wait ended after the last report
  EXPECT_EQ(FEnregistreur->FEvenements, (Evts{"succès m1", "succès m2", "succès m3"}));
  EXPECT_EQ(FEnregistreur->FAppelsHorsFilPrincipal, 0);
  EXPECT_FALSE(FEnregistreur->FTraces.empty());
}

TEST_F(MethodeSmtpAsync, EnvoyerRendLeResultatEtLeSignaleUneFois)
{
  // The only recipient of the second mail is refused with 550. The session then sends RSET to drop
  // the open transaction and carries on with the third mail on the same connection.
  TPairSmtpEssai LPair(Joindre({AccueilEhlo,
                                EchangeCourrier("a@ecole.fr", "b@ecole.fr", Donnees),
                                {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), Envoyer("250 ok\r\n"), Attendre("RCPT TO: <x@ecole.fr>\r\n"),
                                 Envoyer("550 inconnu\r\n"), Attendre("RSET\r\n"), Envoyer("250 ok\r\n")},
                                EchangeCourrier("a@ecole.fr", "c@ecole.fr", Donnees),
                                Fin}));
  IPtr<TCallbackEMailEssai> LFin(Creer<TCallbackEMailEssai>());
  IPtr<IResultat> R = Methode(LPair.Port())
                        ->Envoyer({Courrier("m1", "a@ecole.fr", {"b@ecole.fr"}), Courrier("m2", "a@ecole.fr", {"x@ecole.fr"}),
                                   Courrier("m3", "a@ecole.fr", {"c@ecole.fr"})},
                                  IPtr<ICallbackEMail>(LFin.get()), false);
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  ASSERT_EQ(LFin->FResultats.size(), 1u);
  // The callback receives the very object that is returned, not an equal one.
  EXPECT_EQ(LFin->FResultats[0].get(), R.get());
  IPtr<IResultatEnvoiCourriersHtml> LCompte;
  ASSERT_TRUE(Supports(R, LCompte));
  EXPECT_EQ(LCompte->GetNbSucces(), 2);
  EXPECT_EQ(LCompte->GetNbEchecs(), 1);
  EXPECT_EQ(LCompte->GetDestinatairesEnEchec(), std::vector<std::string>{"x@ecole.fr"});
  // One failure among three mails makes the whole result an error, in spite of the two successes.
  EXPECT_TRUE(R->EstErreur());
}

TEST_F(MethodeSmtpAsync, ApprovisionnementsRepetesMemeEnRetard)
{
  // the main thread answers each supply late: the session waits for it instead of saying QUIT
  FAttente->FRetardMs = 150;
  TPairSmtpEssai LPair(
    Joindre({AccueilEhlo, EchangeCourrier("a@ecole.fr", "b@ecole.fr", Donnees), EchangeCourrier("a@ecole.fr", "c@ecole.fr", Donnees),
             EchangeCourrier("a@ecole.fr", "d@ecole.fr", Donnees), Fin}));
  FEnregistreur->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})},
                                        {Courrier("m2", "a@ecole.fr", {"c@ecole.fr"})},
                                        {Courrier("m3", "a@ecole.fr", {"d@ecole.fr"})}};
  Methode(LPair.Port())->Session(IPtr<ICallBackClientSmtp>(FEnregistreur.get()));
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  EXPECT_EQ(FEnregistreur->FEvenements, (Evts{"succès m1", "succès m2", "succès m3"}));
  // Three requests bring one mail each, and a fourth that brings none ends the session: 3 + 1 = 4.
  EXPECT_EQ(FEnregistreur->FDemandes, 4);
}

TEST_F(MethodeSmtpAsync, ArretDeLApplicationInterromptUneFois)
{
  FAttente->FArretApresMs = 200;
  // The stop comes after 200 ms, while the peer holds back its answer to MAIL FROM for 900 ms, so
  // the session is interrupted in the middle of waiting for a reply.
  TPairSmtpEssai LPair(Joindre({AccueilEhlo, {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), Pause(900), Envoyer("250 ok\r\n")}, Fin}));
  FEnregistreur->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}, {Courrier("m2", "a@ecole.fr", {"c@ecole.fr"})}};
  Methode(LPair.Port())->Session(IPtr<ICallBackClientSmtp>(FEnregistreur.get()));
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  // The cause is reported once, ahead of the mails. Both mails then fail with an empty text,
  // including m2, which was never offered to the peer.
  EXPECT_EQ(
    FEnregistreur->FEvenements,
    (Evts{"erreur: L'envoi de courriers électroniques a été interrompu (Arrêt de l'application en cours...)", "échec m1: ", "échec m2: "}));
  EXPECT_GT(FAttente->FEvaluations, 5);  // asked at every evaluation after the stop, interrupted once
}

TEST_F(MethodeSmtpAsync, ExceptionDuThreadRelanceeApresLAttente)
{
  // No peer is needed: the failing thread never connects, so the port plays no part.
  IPtr<TMethodeSmtpAsyncEssai> LMethode = Methode(25);
  LMethode->FPanne = true;
  EXPECT_EQ(pki::MessageDe([&] { LMethode->Session(IPtr<ICallBackClientSmtp>(FEnregistreur.get())); }), "panne du thread d'envoi");
  // building the session raises on the main thread, before any thread runs
  FConfig.NomServeur = "nom-inconnu.invalid";
  // A search from the end limited to position 0 is a test for a prefix, which leaves the rest of
  // the message free.
  EXPECT_EQ(
    pki::MessageDe([&] { Methode(25)->Session(IPtr<ICallBackClientSmtp>(FEnregistreur.get())); }).rfind("Échec de la résolution DNS", 0),
    0u);
}
