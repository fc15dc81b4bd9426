/*
 * Plays one SMTP session between the real client and a scripted peer, and keeps what the client
 * reported. A test fills the recorder's queue with mails, builds a peer from a list of steps, then
 * hands it to the fixture, which points the settings at the peer's port, runs the client to its
 * end and checks the peer for faults. The recorder gives one batch per request and turns errors,
 * failures and successes into strings in a single ordered list, so one comparison checks both
 * content and order. Traces are kept apart from those events.
 */
#pragma once
// What the SMTP client tests share: a callback that records every report, mails and settings
// for the scripted peer, and the test authority whose server certificates the client trusts.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "CommunProduits/Messagerie/ClientSmtp.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "tests/CommunProduits/Messagerie/PairSmtpEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace smtp_essai
{
using namespace pair_smtp;

class TEnregistreurSmtp : public TObjetInterfacable, public ICallBackClientSmtp
{
  VN_CLASSE(TEnregistreurSmtp, TObjetInterfacable, ICallBackClientSmtp)
public:
  // Gives the batches in order, one per call, then an empty one, which tells the client that
  // nothing is left to send. FDemandes counts the final empty request too: two batches make three
  // calls.
  TypeCourriersSmtp DemanderApprovisionement() override
  {
    ++FDemandes;
    if (FApprovisionnements.empty())
      return {};
    TypeCourriersSmtp LCourriers = FApprovisionnements.front();
    FApprovisionnements.pop_front();
    return LCourriers;
  }
  void TraiterTrace(const std::string& ATrace) override { FTraces.push_back(ATrace); }
  void TraiterErreur(const std::string& AErreur) override { FEvenements.push_back("erreur: " + AErreur); }
  // The text after the colon is empty when the mail failed because the session did, as in "échec
  // m1: "; a refusal of the mail itself carries the server's reply.
  void TraiterEchecCourrierEnvoye(const std::string& AErreur, const TypeCourrierSmtp& ACourrier) override
  {
    FEvenements.push_back("échec " + ACourrier.Identifiant + ": " + AErreur);
  }
  void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override { FEvenements.push_back("succès " + ACourrier.Identifiant); }

  std::string Traces() const
  {
    std::string LRes;
    for (const std::string& L : FTraces)
      LRes += L + "\n";
    return LRes;
  }

  std::deque<TypeCourriersSmtp> FApprovisionnements;
  int FDemandes = 0;
  std::vector<std::string> FEvenements;
  std::vector<std::string> FTraces;
};

// With an empty ADirects the mail has no recipient at all, which AdressesDestinataires refuses.
// ADonnees must end with a line break, since the final dot has to stand on a line of its own.
inline TypeCourrierSmtp Courrier(const std::string& AIdentifiant, const std::string& ADe, std::vector<std::string> ADirects,
                                 const std::string& ADonnees = "Subject: essai\r\n\r\nBonjour\r\n")
{
  TypeDestinatairesEMail LDestinataires;
  for (const std::string& A : ADirects)
    LDestinataires[gdeDirect].push_back(TypeNomEtAdresseEMail::Create("", A));
  return TypeCourrierSmtp::Create(AIdentifiant, TypeNomEtAdresseEMail::Create("", ADe), LDestinataires, "essai", false, ADonnees, "");
}

// The mail's own commands when the server takes everything (no PIPELINING).
inline std::vector<TEtape> EchangeCourrier(const std::string& ADe, const std::string& APour, const std::string& ADonnees)
{
  // ADonnees is what travels on the wire, so the caller passes it with its leading dots already
  // doubled.
  return {Attendre("MAIL FROM: <" + ADe + ">\r\n"),
          Envoyer("250 ok\r\n"),
          Attendre("RCPT TO: <" + APour + ">\r\n"),
          Envoyer("250 ok\r\n"),
          Attendre("DATA\r\n"),
          Envoyer("354 go\r\n"),
          Attendre(ADonnees + ".\r\n"),
          Envoyer("250 accepté\r\n")};
}

inline std::vector<TEtape> Joindre(std::initializer_list<std::vector<TEtape>> AParties)
{
  std::vector<TEtape> LRes;
  for (const std::vector<TEtape>& P : AParties)
    LRes.insert(LRes.end(), P.begin(), P.end());
  return LRes;
}

inline const std::vector<TEtape> Fin = {Attendre("QUIT\r\n"), Envoyer("221 au revoir\r\n")};

class ClientSmtpEssai : public ::testing::Test
{
protected:
  // Tests also call this between two sessions to get an empty recorder and fresh settings. It
  // leaves FDossiers and FAutorite alone, so the test authority stays trusted for the whole test.
  void SetUp() override
  {
    FCallBack = IPtr<TEnregistreurSmtp>(Creer<TEnregistreurSmtp>());
    FConfig = ConfigSmtpParDefaut;
    FConfig.NomServeur = "localhost";
    FConfig.NomClient = "poste.ecole.fr";
    // Clear text is allowed by default, so that scripts without TLS can authenticate; the TLS
    // tests set this back to false.
    FConfig.SansChiffrement = true;
    FConfig.TimeOut = 5000;
    FConfig.Confirmes = true;
    FConfig.CompleterValeursParDefaut();
  }

  void AvecIdentifiants(const char* ALogin, const char* AMotDePasse)
  {
    FConfig.AvecAuthentification = true;
    FConfig.GenreAuthentification = gasIdentifiantMotDePasse;
    FConfig.Identifiant.AffecterValeur(ALogin);
    FConfig.MotDePasse.AffecterValeur(AMotDePasse);
  }

  void AvecJeton(const char* ALogin, const char* AJeton)
  {
    FConfig.AvecAuthentification = true;
    FConfig.GenreAuthentification = gasOAuth;
    FConfig.Identifiant.AffecterValeur(ALogin);
    TypeConfigOAuthSmtp& O = FConfig.ConfigOAuth;
    O.IdClient.AffecterValeur("client");
    O.PointTermJeton = "https://auth/jeton";
    O.PointTermAutorisation = "https://auth/autorisation";
    O.Etendue = "smtp";
    O.AvecJetons = true;
    O.JetonAcces.AffecterValeur(AJeton);
    O.JetonActualisation.AffecterValeur("actualisation");
  }

  // The test authority is trusted and signs the peer's certificate for ANoms.
  IPtr<ICertificat> CertificatServeur(const char* ANoms = "DNS:localhost")
  {
    // Done once per fixture: later calls sign with the same authority, already in the ROOT store.
    if (!FDossiers) {
      FDossiers = std::make_unique<pki::TDossiersMagasins>();
      FAutorite = pki::Autorite();
      OuvrirMagasinCertificats("ROOT", true)->Ajouter(FAutorite, "");
    }
    pki::TDemande D;
    D.Emetteur = FAutorite.get();
    D.Noms = ANoms;
    return pki::Certificat(D);
  }

  // One session against the script; the peer's own faults fail the test.
  void Jouer(TPairSmtpEssai& APair, bool AModeDecouverte = false, bool AErreursPairAttendues = false)
  {
    // The port is known only once the peer exists, and it must be set before the client is built
    // from these settings.
    FConfig.PortTcpServeur = APair.Port();
    FClient = std::make_unique<TClientSmtp>(FConfig, IPtr<ICallBackClientSmtp>(FCallBack.get()), AModeDecouverte);
    FClient->EnvoyerTout();
    APair.Terminer();
    // Scripts in which the client is expected to give up midway pass true, and judge the session
    // by the events and the bytes received instead.
    if (!AErreursPairAttendues) {
      EXPECT_EQ(APair.Erreurs(), "") << FCallBack->Traces();
    }
  }

  std::vector<std::string>& Evenements() { return FCallBack->FEvenements; }

  IPtr<TEnregistreurSmtp> FCallBack;
  TypeConfigSmtp FConfig;
  std::unique_ptr<TClientSmtp> FClient;
  std::unique_ptr<pki::TDossiersMagasins> FDossiers;
  IPtr<ICertificat> FAutorite;
};

using Evts = std::vector<std::string>;
}  // namespace smtp_essai
