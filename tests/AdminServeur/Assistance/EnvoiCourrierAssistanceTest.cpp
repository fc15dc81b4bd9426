// A support request sent from end to end: by the web-service road to the stand-in assistance
// service, its page and attachments arriving there; by the e-mail road to the scripted SMTP
// peer, its headers checked; the outcome shown to the sender either way.
#include <fstream>
#include <sstream>

#include "AdminServeur/Assistance/PageCourrierAssistance.h"
#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Messagerie/EnvoiCourriersEssais.h"
#include "tests/CommunProduits/Messagerie/PairSmtpEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/LancementServiceAssistanceDemo.h"

using namespace courrier_essai;
using namespace pair_smtp;

namespace
{
// An attachment that writes fixed bytes, or fails to.
class TPieceEssai : public TObjetInterfacable, public IPieceJointeCourrierAssistance
{
  VN_CLASSE(TPieceEssai, TObjetInterfacable, IPieceJointeCourrierAssistance)
public:
  // The three flags are independent, so a test can make an attachment fail on exactly one of them:
  // not available, not ticked, or not written.
  TPieceEssai(std::string ANom, std::string AContenu, bool ADisponible = true, bool AJointe = true, bool AEcrite = true)
      : FNom(std::move(ANom)), FContenu(std::move(AContenu)), FDisponible(ADisponible), FJointe(AJointe), FEcrite(AEcrite)
  {}
  bool GetJointe() override { return FJointe; }
  void SetJointe(bool A) override { FJointe = A; }
  bool EstDisponible() override { return FDisponible; }
  bool AvecCaseACocher() override { return true; }
  std::string GetLibelle() override { return FNom; }
  std::string GetNomFichier() override { return FNom; }
  bool EcrireDansFlux(TStream& AFlux) override
  {
    AFlux.WriteBuffer(FContenu.data(), static_cast<int64_t>(FContenu.size()));
    // The bytes are already in the stream when failure is reported. An attachment that answers
    // false must be dropped whole, not sent with what it managed to write.
    return FEcrite;
  }

private:
  std::string FNom, FContenu;
  bool FDisponible, FJointe, FEcrite;
};

// A progress indicator that counts its showings.
class TProgressionEssai : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionEssai, TObjetInterfacable, IProgression)
public:
  bool Interruption() override { return false; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string&) override {}
  int32_t GetValeur() override { return 0; }
  void SetValeur(int32_t) override {}
  int32_t GetValeurMin() override { return 0; }
  void SetValeurMin(int32_t) override {}
  int32_t GetValeurMax() override { return 0; }
  void SetValeurMax(int32_t) override {}
  void Avancer(int32_t) override {}
  TVnPatienceOptions GetOptions() override { return FOptions; }
  void SetOptions(TVnPatienceOptions A) override { FOptions = A; }
  bool GetVisible() override { return Visible; }
  TRect GetScreenRect() override { return {}; }
  // Showings and hidings are noted in order, so "+-" means shown once and then hidden, and a lone
  // "+" would be an indicator left on the screen.
  void Afficher() override { Visible = true, Etapes += "+"; }
  void Masquer() override { Visible = false, Etapes += "-"; }

  bool Visible = false;
  std::string Etapes;

private:
  TVnPatienceOptions FOptions{VnPOInfinie};
};

std::string Lire(const std::string& AChemin)
{
  // Binary mode keeps the bytes as they are for the comparison. A file that cannot be opened gives
  // an empty text, which the caller sees as a difference in content.
  std::ifstream LFlux(AChemin, std::ios::binary);
  std::ostringstream LTexte;
  LTexte << LFlux.rdbuf();
  return LTexte.str();
}

class EnvoiCourrierAssistance : public CourrierAssistanceEssai
{
protected:
  void SetUp() override
  {
    CourrierAssistanceEssai::SetUp();
    // Comes before the sessions are created, and TearDown lets the sessions go before the stores.
    // Keep this nesting when adding a resource to the fixture.
    FMagasins = std::make_unique<pki::TDossiersMagasins>();
    std::filesystem::create_directories(FDossier + "/http/");
    FSessions = IPtr<ISessionsClientsHttp>(
      Creer<TSessionsClientsHttp>(FDossier + "/http/", "Test/1.0", nullptr, FDossier + "/http/ia.bin", FDossier + "/http/cle.bin"));
    FAttente = IPtr<IAttente>(Creer<TAttenteBloquante>());
  }
  void TearDown() override
  {
    ::unsetenv(VariableUrlAssistance);
    FSessions = nullptr;
    FMagasins.reset();
    CourrierAssistanceEssai::TearDown();
  }
  // The stand-in service, its certificate trusted and its key given to the machine.
  void Servir(TServiceAssistanceDemoLance& AService)
  {
    const std::string LPem = TServiceAssistanceDemoLance::Lire(AService.CheminCertificat());
    // The service's certificate goes into the root store before its address is published below, so
    // the first connection already finds it there.
    OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(ChargerCertificat(std::vector<uint8_t>(LPem.begin(), LPem.end())), "");
    TClefRegistre LClef;
    // These assertions end only Servir. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so that
    // the test does not go on without a key or an address.
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceAssistance, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(NomCleApiServiceAssistance, AService.Cle()), ERROR_SUCCESS);
    ::setenv(VariableUrlAssistance, AService.Url().c_str(), 1);
  }
  // A template so that the same details fill both the plain request of the web-service tests and
  // the derived one of the SMTP tests.
  template <class C>
  void Remplir(C& ACourrier)
  {
    ACourrier.SetNumeroClient("16335");
    ACourrier.SetNomExpediteur("Mme Martin");
    ACourrier.SetTelephone(TypeTelephone::Create("", "0123456789"));
    ACourrier.SetEmailContact("support@editeur.fr");
    ACourrier.SetAdresseExpediteur("martin@lycee.fr");
    ACourrier.SetObjetDemande("Sauvegardes");
    ACourrier.SetDescription({"Les sauvegardes échouent."});
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before its name is given to the request. Its content is plain text, since the tests compare
    // bytes and never unzip it.
    std::ofstream(FDossier + "/Base.zip", std::ios::binary) << "PK base zippée";
    ACourrier.SetNomFichierZip(FDossier + "/Base.zip");
    // Only the first can be sent. Each of the others fails a single condition: Illisible.zip is
    // ticked and available but its writing fails, NonCochee.txt is not ticked, and
    // Indisponible.txt is ticked but not available.
    ACourrier.PiecesJointes() = {
      IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceEssai>("Journal.xml", "<EVENTS/>")),
      IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceEssai>("Illisible.zip", "x", true, true, false)),
      IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceEssai>("NonCochee.txt", "x", true, false)),
      IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceEssai>("Indisponible.txt", "x", false, true)),
    };
    // The request and the fixture share one object, which lets the test read Etapes once the
    // sending is over.
    ACourrier.SetProgression(IPtr<IProgression>(FProgression.get()));
  }

  std::unique_ptr<pki::TDossiersMagasins> FMagasins;
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Relies on FMessages being declared just above, hence initialised first.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  IPtr<TProgressionEssai> FProgression{Creer<TProgressionEssai>()};
};
}  // namespace

TEST_F(EnvoiCourrierAssistance, ParLeServiceWebLaPageEtLesPiecesJointesArrivent)
{
  // Declared before the request, so that it is destroyed after it and is there for as long as the
  // request exists.
  TServiceAssistanceDemoLance LService;
  ASSERT_NO_FATAL_FAILURE(Servir(LService));
  auto C = CreerCourrierAssistance<TCourrierAssistanceSimple>(Identite(), FSessions, FAttente);
  Remplir(*C);
  EXPECT_TRUE(C->EnvoyerMailAssistance(false, ""));

  ASSERT_EQ(LService.Courriers().size(), 1u);
  const nlohmann::ordered_json LRecu = LService.Courriers()[0];
  // Put together from the product, the client number and the subject typed in Remplir: "BREVANE",
  // "16335" and "Sauvegardes".
  EXPECT_EQ(LRecu["Sujet"], "BREVANE - Client : 16335 - SAV - Sauvegardes");
  // The expected page is built again by the same function from the same request. This checks that
  // the body arrives unchanged, not what the page says.
  EXPECT_EQ(LRecu["Corps"], PageCourrierAssistance(*C, false, "", SujetCourrierAssistance(*C, false)));
  EXPECT_EQ(LRecu["ClientId"], "16335");
  EXPECT_EQ(LRecu["NomProduit"], "BREVANE");
  EXPECT_EQ(LRecu["AdresseDestinataire"], "support@editeur.fr");
  EXPECT_EQ(LRecu["AdresseExpediteur"], "martin@lycee.fr");
  // The zipped base, then the attachments ticked and written; the others are left out.
  std::vector<std::string> LNoms, LContenus;
  for (const auto& P : LRecu["PiecesJointes"]) {
    LNoms.push_back(P["Nom"]);
    // The service keeps an uploaded file under its identifier, "_" and its name. The name is
    // pushed first because back() supplies it here.
    LContenus.push_back(Lire(LService.Dossier() + "/televersements/" + P["Identifiant"].get<std::string>() + "_" + LNoms.back()));
  }
  EXPECT_EQ(LNoms, (std::vector<std::string>{"Base.zip", "Journal.xml"}));
  EXPECT_EQ(LContenus, (std::vector<std::string>{"PK base zippée", "<EVENTS/>"}));

  EXPECT_EQ(FProgression->Etapes, "+-");
  ASSERT_EQ(FMessages->Boites.size(), 1u);
  // Success is shown as gmAvertissement and failure as gmInformation, here as on the e-mail road;
  // the tests tell the two outcomes apart by it.
  EXPECT_EQ(FMessages->Boites[0].Genre, gmAvertissement);
  EXPECT_EQ(FMessages->Boites[0].Titre, "");
  EXPECT_NE(FMessages->Boites[0].Texte.find("Votre demande a été envoyée avec succès."), std::string::npos);
}

TEST_F(EnvoiCourrierAssistance, ParLeServiceWebUnRefusEstMontreEtRendFaux)
{
  TServiceAssistanceDemoLance LService;
  ASSERT_NO_FATAL_FAILURE(Servir(LService));
  // Comes after Servir, so the service is reachable and known to the request; what fails is the
  // acceptance of the message, not the connection.
  LService.ModifierEtat({{"courrier", "indisponible"}});
  auto C = CreerCourrierAssistance<TCourrierAssistanceSimple>(Identite(), FSessions, FAttente);
  Remplir(*C);
  EXPECT_FALSE(C->EnvoyerMailAssistance(true, ""));
  // The indicator must be hidden after a refusal too, not only after a success.
  EXPECT_EQ(FProgression->Etapes, "+-");
  ASSERT_EQ(FMessages->Boites.size(), 1u);
  EXPECT_EQ(FMessages->Boites[0].Genre, gmInformation);
  EXPECT_NE(FMessages->Boites[0].Texte.find("Votre demande n'a pas pu être envoyée."), std::string::npos) << FMessages->Boites[0].Texte;
}

namespace
{
// The peer's script: Envoyer is what the peer says, Attendre what it must receive. An SMTP server
// speaks first, hence the greeting at the head. The name after EHLO has to match NomClient in
// Parametrer, or the exchange departs from the script.
const std::vector<TEtape> AccueilEhlo = {Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 essai\r\n")};
const std::vector<TEtape> Fin = {Attendre("QUIT\r\n"), Envoyer("221 au revoir\r\n")};

// Puts the parts of a script end to end in the order given, so each test writes only what lies
// between the greeting and the farewell.
std::vector<TEtape> Joindre(std::initializer_list<std::vector<TEtape>> AParties)
{
  std::vector<TEtape> LRes;
  for (const std::vector<TEtape>& P : AParties)
    LRes.insert(LRes.end(), P.begin(), P.end());
  return LRes;
}

// The request whose wait form is the test's.
class TCourrierAvecPatienceEssai : public TCourrierAssistance
{
public:
  using TCourrierAssistance::TCourrierAssistance;
  // Created with the request and public, so the test can read after the check what was shown and
  // hidden.
  IPtr<TProgressionEssai> Patience{Creer<TProgressionEssai>()};

protected:
  IPtr<IProgression> CreerPatienceConnexion() override { return IPtr<IProgression>(Patience.get()); }
};

class EnvoiCourrierAssistanceSmtp : public EnvoiCourrierAssistance
{
protected:
  // The settings of a sender account a@ecole.fr over the peer on APort, its sending chain in the store.
  void Parametrer(uint16_t APort)
  {
    TypeParametresSmtp LParametres = ParametresSmtpCompletsEssai("a@ecole.fr");
    LParametres.ComptesExpediteur.EnvoyerSurLeServeur = false;
    // A reference into LParametres: the lines below change the settings that are stored and given
    // to the sending chain, not a copy.
    TypeConfigSmtp& C = LParametres.ConfigSmtp;
    C = ConfigSmtpParDefaut;
    C.NomServeur = "localhost";
    C.NomClient = "poste.ecole.fr";
    // The scripted exchange is plain text and has no step for starting encryption, so an encrypted
    // connection could not follow it.
    C.SansChiffrement = true;
    C.TimeOut = 5000;
    C.Confirmes = true;
    C.CompleterValeursParDefaut();
    // Set after the defaults are completed, so that the port of the peer is the one that remains.
    C.PortTcpServeur = APort;
    // The stored settings and the sending chain both come from LParametres. Changing the port
    // means calling Parametrer again, which renews the two together.
    FStockage->Parametres = LParametres;
    FStockage->ParametresEmail.MethodeEnvoiEMail =
      IPtr<IMethodeEnvoiEMail>(Creer<TMethodeSmtpAsync>(LParametres, IPtr<IAttente>(FAttenteSmtp.get())));
    FStockage->ParametresEmail.ConvertisseurEMail = IPtr<IConvertisseurEMail>(Creer<TConvertisseurEMail>(LParametres));
  }
  std::unique_ptr<TCourrierAvecPatienceEssai> CourrierSmtp()
  {
    auto C = CreerCourrierAssistance<TCourrierAvecPatienceEssai>(Identite(), FSessions, FAttente, SME_PermettreChoix);
    // Has an effect only because the request is created with SME_PermettreChoix; under
    // SME_ForcerEnvoiHttp the method would be me_Http.
    C->SetMethodeEnvoi(me_Smtp);
    return C;
  }
  IPtr<envoi_essai::TAttenteEssai> FAttenteSmtp{Creer<envoi_essai::TAttenteEssai>()};
};
}  // namespace

TEST_F(EnvoiCourrierAssistanceSmtp, ParCourrielLesEntetesEtLesPiecesJointesPartent)
{
  // The whole dialogue in its compulsory order: sender, recipient, then the data. AttendreJusqua
  // accepts any content up to the line with a single dot that ends an SMTP message, and that
  // content is examined afterwards.
  TPairSmtpEssai LPair(
    Joindre({AccueilEhlo,
             {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), Envoyer("250 ok\r\n"), Attendre("RCPT TO: <support@editeur.fr>\r\n"),
              Envoyer("250 ok\r\n"), Attendre("DATA\r\n"), Envoyer("354 go\r\n"), AttendreJusqua("\r\n.\r\n"), Envoyer("250 accepté\r\n")},
             Fin}));
  // The port is known only once the peer exists, so the settings are written after it and before
  // the request is created.
  Parametrer(LPair.Port());
  auto C = CourrierSmtp();
  Remplir(*C);
  ASSERT_EQ(C->GetMethodeEnvoi(), me_Smtp);
  EXPECT_TRUE(C->EnvoyerMailAssistance(false, ""));
  // Ends the exchange before its errors and the received text are read. An empty Erreurs means
  // that the script was followed.
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  // Most headers are searched with the line break on both sides, so that a longer value or a
  // header glued to another does not match. The description is expected in its HTML form,
  // "échouent" having become "&eacute;chouent".
  const std::string LRecu = LPair.Recu();
  // Topic code 0 and no ticket: the headers say so all the same.
  for (const char* LEntete :
       {"\r\nX-NClient: 16335\r\n", "\r\nX-Gamme: BREVANE\r\n", "\r\nX-Fonction: 0|\r\n", "\r\nX-PaysDistribution: FR\r\n",
        "\r\nX-LangueLogiciel: fr-FR\r\n", "\r\nX-NTicket : \r\n", "\r\nSubject: BREVANE - Client : 16335 - SAV - Sauvegardes\r\n",
        "\r\nTO: support@editeur.fr\r\n", "name=\"Base.zip\"", "name=\"Journal.xml\"", "<meta name=\"ref_client\" content=\"16335\"/>\r\n",
        "<p><b>Les sauvegardes &eacute;chouent.<br>\r\n</b></p>\r\n"})
    EXPECT_NE(LRecu.find(LEntete), std::string::npos) << LEntete << "\n" << LRecu.substr(0, 3000);
  EXPECT_EQ(LRecu.find("Illisible.zip"), std::string::npos);
  EXPECT_EQ(LRecu.find("NonCochee.txt"), std::string::npos);
  // The headers come in the order given.
  EXPECT_LT(LRecu.find("X-NClient"), LRecu.find("X-Gamme"));
  // find answers the largest possible position for a text that is not there, so this comparison
  // relies on the loop above having found X-NTicket.
  EXPECT_LT(LRecu.find("X-LangueLogiciel"), LRecu.find("X-NTicket"));
  EXPECT_EQ(FProgression->Etapes, "+-");
  ASSERT_EQ(FMessages->Boites.size(), 1u);
  EXPECT_EQ(FMessages->Boites[0].Genre, gmAvertissement);
}

TEST_F(EnvoiCourrierAssistanceSmtp, ParCourrielUnRefusEstMontreEtRendFaux)
{
  // The recipient is refused with 550, and the script goes straight on to QUIT: the client must
  // not send DATA after that, or the peer would record an error.
  TPairSmtpEssai LPair(Joindre({AccueilEhlo,
                                {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), Envoyer("250 ok\r\n"),
                                 Attendre("RCPT TO: <support@editeur.fr>\r\n"), Envoyer("550 destinataire inconnu\r\n")},
                                Fin}));
  Parametrer(LPair.Port());
  auto C = CourrierSmtp();
  Remplir(*C);
  EXPECT_FALSE(C->EnvoyerMailAssistance(false, ""));
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  ASSERT_EQ(FMessages->Boites.size(), 1u);
  EXPECT_EQ(FMessages->Boites[0].Genre, gmInformation);
}

// Settings that stay incomplete because the sender gives up: an error result, not an exception.
TEST_F(EnvoiCourrierAssistanceSmtp, ParametresIncompletsAbandonnesDeviennentUneErreurMontree)
{
  IPtr<TEditeurParametresEMailsEssai> LEditeur(Creer<TEditeurParametresEMailsEssai>());
  // The editor stands for a sender who closes it without confirming. Parametrer is not called in
  // this test, so the settings stay incomplete and the editor is needed.
  LEditeur->Valider = false;
  FStockage->Editeur = IPtr<IEditeurParametresEMails>(LEditeur.get());
  auto C = CourrierSmtp();
  Remplir(*C);
  EXPECT_FALSE(C->EnvoyerMailAssistance(false, ""));
  // Opened once: after the sender has given up, the sending does not ask again.
  EXPECT_EQ(LEditeur->Appels.size(), 1u);
  ASSERT_EQ(FMessages->Boites.size(), 1u);
  EXPECT_EQ(FMessages->Boites[0].Genre, gmInformation);
  EXPECT_NE(FMessages->Boites[0].Texte.find("incomplets"), std::string::npos) << FMessages->Boites[0].Texte;
  EXPECT_EQ(FProgression->Etapes, "+-");
}

TEST_F(EnvoiCourrierAssistanceSmtp, VerificationDeLaConnexionSmtp)
{
  {
    // The server answers: the check passes, its wait form shown then hidden.
    TPairSmtpEssai LPair(Joindre({AccueilEhlo, Fin}));
    // The script of this part has only the greeting and the farewell, with no MAIL FROM between
    // them: checking the connection must not send a message.
    Parametrer(LPair.Port());
    auto C = CourrierSmtp();
    EXPECT_TRUE(C->VerifierConnectionInternet());
    LPair.Terminer();
    EXPECT_EQ(LPair.Erreurs(), "");
    EXPECT_EQ(C->Patience->Etapes, "+-");
    EXPECT_TRUE(FMessages->Boites.empty());
  }
  {
    // A chain that cannot send: the reason shown, the editor opened, and given up.
    Parametrer(1);
    // The settings just stored are complete, and only the chain is taken away. This separates a
    // chain that cannot send, which makes the check answer false, from incomplete settings, which
    // make it throw in the next part.
    FStockage->ParametresEmail.MethodeEnvoiEMail = nullptr;
    IPtr<TEditeurParametresEMailsEssai> LEditeur(Creer<TEditeurParametresEMailsEssai>());
    LEditeur->Valider = false;
    FStockage->Editeur = IPtr<IEditeurParametresEMails>(LEditeur.get());
    auto C = CourrierSmtp();
    EXPECT_FALSE(C->VerifierConnexionSmtp());
    EXPECT_EQ(LEditeur->Appels.size(), 1u);
    ASSERT_EQ(FMessages->Boites.size(), 1u);
    EXPECT_EQ(FMessages->Boites[0].Texte, "Les paramètres d'envoi des e-mails sont incomplets.");
    EXPECT_FALSE(C->Patience->Visible);
    // The recorder belongs to the fixture and is shared by the three parts, so the box already
    // checked is removed.
    FMessages->Boites.clear();
  }
  {
    // Stored settings incomplete and not completed: the abort goes through, the form hidden.
    FStockage->Parametres = TypeParametresSmtp();
    IPtr<TEditeurParametresEMailsEssai> LEditeur(Creer<TEditeurParametresEMailsEssai>());
    LEditeur->Valider = false;
    FStockage->Editeur = IPtr<IEditeurParametresEMails>(LEditeur.get());
    auto C = CourrierSmtp();
    // Unlike EnvoyerMailAssistance, which turns the sender's refusal into a false result and a
    // message, this check lets EAbort reach its caller. The caller has to be ready for it, and the
    // wait form must be hidden on that way out too.
    EXPECT_THROW(C->VerifierConnexionSmtp(), EAbort);
    EXPECT_EQ(C->Patience->Etapes, "+-");
  }
}
