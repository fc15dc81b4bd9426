/*
 * Sends support requests with a real TGestionContactAssistance to a demo service started for the
 * test, then compares the text meant for the user with what the service recorded. A test usually
 * sets the service's state to choose its answers, builds a mail with or without attachments, calls
 * EnvoyerAttente and reads back the requests and mails. The client takes its key, and by default
 * its address, from the machine's registry key, so these must be written before the client that
 * uses them is built. The fixture points the machine, configuration and data folders to a
 * temporary directory removed at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/HorlogeEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/LancementServiceAssistanceDemo.h"

namespace
{
// Has no line end: when attachments failed, the list is appended after a line break of its own.
const std::string CSucces = "Votre demande a été envoyée avec succès.";
// Ends with a line break because the reason follows it directly in the same message.
const std::string CEchec = "Votre demande n'a pas pu être envoyée.\r\n";

// A progress indicator that keeps what it was told.
class TProgressionEssai : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionEssai, TObjetInterfacable, IProgression)
public:
  // Never asks to stop, so a sending watched by this object runs to its end.
  bool Interruption() override { return false; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string& ATexte) override { Titre = ATexte; }
  void SetTexteInfo(const std::string& ATexte) override { Infos.push_back(ATexte); }
  // Gives back the last value set, or 0 before the first one, as GetValeurMax does.
  int32_t GetValeur() override { return Valeurs.empty() ? 0 : Valeurs.back(); }
  void SetValeur(int32_t A) override { Valeurs.push_back(A); }
  int32_t GetValeurMin() override { return Min; }
  void SetValeurMin(int32_t A) override { Min = A; }
  int32_t GetValeurMax() override { return Maximums.empty() ? 0 : Maximums.back(); }
  void SetValeurMax(int32_t A) override { Maximums.push_back(A); }
  void Avancer(int32_t) override {}
  TVnPatienceOptions GetOptions() override { return Options; }
  void SetOptions(TVnPatienceOptions A) override { Options = A; }
  bool GetVisible() override { return true; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}

  std::string Titre;
  std::vector<std::string> Infos;
  // The whole sequence is kept and not just the last value, so a test can check each step of the
  // sending in order.
  std::vector<int32_t> Valeurs, Maximums;
  // Starts at a value the client is not expected to set, so that a 0 read later proves
  // SetValeurMin was called.
  int32_t Min = -1;
  // Starts with both options, so that a test can see the client take VnPOInfinie away.
  TVnPatienceOptions Options{VnPOInfinie, VnPOAvecInterruption};
};

class GestionContactAssistance : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A writable array and not a pointer to a literal, because mkdtemp replaces the X characters
    // in place.
    char LModele[] = "/tmp/vn_assistance_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (FDossier + "/donnees").c_str(), 1);
    ::unsetenv(VariableUrlAssistance);
    FMagasins = std::make_unique<pki::TDossiersMagasins>();
    // The demo service presents its own certificate. Adding it to the root store lets the client
    // verify its connection to the service.
    const std::string LPem = TServiceAssistanceDemoLance::Lire(FService.CheminCertificat());
    OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(ChargerCertificat(std::vector<uint8_t>(LPem.begin(), LPem.end())), "");
    // The service's key goes where the client looks for its own; CleRefusee overwrites this value
    // to provoke a refusal.
    EcrireMachine(NomCleApiServiceAssistance, FService.Cle());
    // Created first because the sessions are given this folder and two file paths inside it.
    std::filesystem::create_directories(FDossier + "/http/");
    FSessions = IPtr<ISessionsClientsHttp>(
      Creer<TSessionsClientsHttp>(FDossier + "/http/", "Test/1.0", nullptr, FDossier + "/http/ia.bin", FDossier + "/http/cle.bin"));
  }
  void TearDown() override
  {
    // The sessions are released before the certificate folders and the temporary directory they
    // were set up with.
    FSessions = nullptr;
    FMagasins.reset();
    std::filesystem::remove_all(FDossier);
  }

  // Returns void because ASSERT macros need it. A failed ASSERT leaves this helper only, and the
  // calling test goes on.
  static void EcrireMachine(const std::string& ANom, const std::string& AValeur)
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceAssistance, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(ANom, AValeur), ERROR_SUCCESS);
  }
  // Writes a file of exactly ATaille bytes under the test's folder and returns its path. A size of
  // 0 gives an empty file.
  std::string Fichier(const std::string& ANom, size_t ATaille, char AMotif = 'x')
  {
    std::string LContenu(ATaille, AMotif);
    // The letters shift by one more step every 251 bytes, so that chunks lost, swapped or repeated
    // show when files are compared. Byte 0 is 'a', while byte 262144, the first of a second chunk,
    // is 'k': 262144 * 7 leaves 6 modulo 26, 262144 / 251 = 1044 leaves 4, and 6 + 4 = 10.
    for (size_t i = 0; i < ATaille; ++i)
      LContenu[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    const std::string LChemin = FDossier + "/" + ANom;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before its path is returned.
    std::ofstream(LChemin, std::ios::binary) << LContenu;
    return LChemin;
  }
  static TMailAssistance Mail()
  {
    TMailAssistance LMail;
    LMail.SetExpediteur("moi@exemple.fr");
    LMail.SetDestinataire("support@exemple.fr");
    LMail.SetClientId("4242");
    LMail.SetProduit("bv");
    LMail.SetSujet("Sauvegardes");
    LMail.SetDescription("<html><body>Bonjour</body></html>");
    return LMail;
  }
  // Gives the address explicitly, so the machine's host name plays no part unless a test builds
  // its client another way.
  TGestionContactAssistance Client() { return TGestionContactAssistance(FSessions, FAttente, FService.Url()); }
  // The uploads and posts received, as "PUT name range cookie" and "POST cookie".
  std::vector<std::string> Echanges() const
  {
    std::vector<std::string> LEchanges;
    for (const nlohmann::json& R : FService.Requetes()) {
      const nlohmann::json& E = R["entetes"];
      std::string L = R["methode"].get<std::string>();
      // A missing content-range is written "-", which tells a file sent whole from one sent in
      // chunks.
      if (L == "PUT")
        L += " " + E.value("x-upload-content-name", "") + " " + E.value("content-range", "-");
      // Only the presence of a cookie is noted, not its value.
      L += E.contains("cookie") ? " cookie" : "";
      LEchanges.push_back(L);
    }
    return LEchanges;
  }

  std::string FDossier;
  // Usable as soon as it is constructed: SetUp reads its certificate and its key without any call
  // to start it.
  TServiceAssistanceDemoLance FService;
  std::unique_ptr<pki::TDossiersMagasins> FMagasins;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<IAttente> FAttente{Creer<TAttenteBloquante>()};
};
}  // namespace

TEST_F(GestionContactAssistance, SansPieceJointeUnSeulEnvoi)
{
  TGestionContactAssistance LClient = Client();
  TMailAssistance LMail = Mail();
  IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);
  EXPECT_FALSE(LResultat->EstErreur());
  EXPECT_EQ(CSucces, LResultat->GetMessage());
  EXPECT_EQ(std::vector<std::string>{"POST"}, Echanges());
  // Copied out of the list, so that it stays valid after the full expression that obtained it.
  const nlohmann::json LRequete = FService.Requetes().front();
  EXPECT_EQ("/assistance/v1/Mail", LRequete["chemin"]);
  EXPECT_EQ("application/json; charset=utf-8", LRequete["entetes"]["content-type"]);
  // The service records its verdict on the key and not the key itself, which CleJamaisTracee
  // relies on when it searches the record.
  EXPECT_EQ("correcte", LRequete["entetes"]["api-key"]);
  ASSERT_EQ(1u, FService.Courriers().size());
  // The members as the message gives them, in its order.
  EXPECT_EQ(LMail.JSONValue()->dump(), FService.Courriers()[0].dump());
}

// A file goes in 262144-byte chunks, ranged only when there is more than one; the second chunk
// carries the cookie of the 206 answer. An empty file sends nothing and is no failure.
TEST_F(GestionContactAssistance, MorceauxDesPiecesJointes)
{
  struct TCas
  {
    size_t Taille;
    std::vector<std::string> Echanges;
  };
  // The sizes sit around the chunk limit. With 262145 bytes, one byte is left for the second
  // chunk; range ends are inclusive, so it starts and ends at 262144.
  const TCas LCas[] = {
    {262144, {"PUT f.bin -", "POST"}},
    {262145, {"PUT f.bin bytes 0-262143/262145", "PUT f.bin bytes 262144-262144/262145 cookie", "POST cookie"}},
    {0, {"POST"}},
  };
  for (const TCas& C : LCas) {
    // A new service for each row keeps the requests of earlier rows out of the comparison. Its key
    // replaces the one in the registry, its certificate joins the store, and the client must be
    // given its address, since Client() would reach FService.
    TServiceAssistanceDemoLance LService;
    EcrireMachine(NomCleApiServiceAssistance, LService.Cle());
    const std::string LPem = TServiceAssistanceDemoLance::Lire(LService.CheminCertificat());
    OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(ChargerCertificat(std::vector<uint8_t>(LPem.begin(), LPem.end())), "");
    TGestionContactAssistance LClient(FSessions, FAttente, LService.Url());
    TMailAssistance LMail = Mail();
    LMail.AjouterFichier(Fichier("f.bin", C.Taille));
    IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);
    EXPECT_EQ(CSucces, LResultat->GetMessage()) << C.Taille;
    std::vector<std::string> LEchanges;
    // Same notation as Echanges(), which reads FService and cannot serve for this row's service.
    for (const nlohmann::json& R : LService.Requetes()) {
      std::string L = R["methode"].get<std::string>();
      if (L == "PUT")
        L += " " + R["entetes"].value("x-upload-content-name", "") + " " + R["entetes"].value("content-range", "-");
      LEchanges.push_back(L + (R["entetes"].contains("cookie") ? " cookie" : ""));
    }
    EXPECT_EQ(C.Echanges, LEchanges) << C.Taille;
    // With at(), a mail that never arrived raises an exception and fails the test instead of
    // reading past the end.
    const nlohmann::ordered_json LCourrier = LService.Courriers().at(0);
    // For an empty file the member is absent, not an empty array, and there is no stored file to
    // compare.
    if (C.Taille == 0) {
      EXPECT_FALSE(LCourrier.contains("PiecesJointes"));
      continue;
    }
    ASSERT_EQ(1u, LCourrier["PiecesJointes"].size()) << C.Taille;
    // The identifier in the mail also names the stored file, as in "<identifier>_f.bin". Finding
    // that file with the same bytes shows the chunks were joined in order.
    const std::string LId = LCourrier["PiecesJointes"][0]["Identifiant"];
    EXPECT_EQ(TServiceAssistanceDemoLance::Lire(FDossier + "/f.bin"),
              TServiceAssistanceDemoLance::Lire(LService.Dossier() + "/televersements/" + LId + "_f.bin"));
    // EnvoyerAttente writes the identifier back into the caller's mail, which is why it takes a
    // mail that can be modified.
    EXPECT_EQ(LId, LMail.ListePJ()[0].second->Identifiant());
  }
}

// The cookie goes with every later chunk and request until a 206 answer replaces it, an answer
// without Set-Cookie included, which clears it.
TEST_F(GestionContactAssistance, Reponse206SansCookieEffaceLeCookie)
{
  // Makes the service leave Set-Cookie out of its answers for b.bin, while those for a.bin still
  // carry it.
  FService.ModifierEtat({{"sansCookiePour", "b.bin"}});
  TGestionContactAssistance LClient = Client();
  TMailAssistance LMail = Mail();
  LMail.AjouterFichier(Fichier("a.bin", 262145));
  LMail.AjouterFichier(Fichier("b.bin", 262145));
  EXPECT_EQ(CSucces, LClient.EnvoyerAttente(LMail)->GetMessage());
  // The first chunk of b.bin still carries the cookie obtained with a.bin. The 206 answer to that
  // chunk has none, so the second chunk and the final POST go without.
  const std::vector<std::string> LAttendus = {"PUT a.bin bytes 0-262143/262145", "PUT a.bin bytes 262144-262144/262145 cookie",
                                              "PUT b.bin bytes 0-262143/262145 cookie", "PUT b.bin bytes 262144-262144/262145", "POST"};
  EXPECT_EQ(LAttendus, Echanges());
  EXPECT_EQ("", LClient.Cookie());
  EXPECT_EQ(2u, FService.Courriers().at(0)["PiecesJointes"].size());
}

// A refused upload leaves its file out of the request, which is still posted; the result lists it.
TEST_F(GestionContactAssistance, PieceInfecteeSignaleeEtDemandeEnvoyee)
{
  // A raw literal, because the standard antivirus test text contains a backslash that must reach
  // the file unchanged.
  const std::string LEicar = R"(X5O!P%@AP[4\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*)";
  // One infected file, then two, since the message has a singular and a plural form.
  for (int LInfectes : {1, 2}) {
    TGestionContactAssistance LClient = Client();
    TMailAssistance LMail = Mail();
    LMail.AjouterFichier(Fichier("sain.txt", 10));
    for (int i = 1; i <= LInfectes; ++i) {
      const std::string LChemin = FDossier + "/virus" + std::to_string(i) + ".txt";
      std::ofstream(LChemin, std::ios::binary) << LEicar;
      LMail.AjouterFichier(LChemin);
    }
    IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);
    // A refused attachment does not turn the result into an error: the request itself was
    // accepted.
    EXPECT_FALSE(LResultat->EstErreur());
    const std::string LAttendu = LInfectes == 1
      ? CSucces + "\r\nLa pièce jointe suivante n'a pas été envoyée :\r\n\tvirus1.txt : EICAR-Test-File"
      : CSucces +
        "\r\nLes pièces jointes suivantes n'ont pas été envoyées :\r\n\tvirus1.txt : EICAR-Test-File\r\n\tvirus2.txt : EICAR-Test-File";
    EXPECT_EQ(LAttendu, LResultat->GetMessage());
    // Both rounds use the same service, so the last mail is the one of this round.
    const nlohmann::ordered_json LCourrier = FService.Courriers().back();
    ASSERT_EQ(1u, LCourrier["PiecesJointes"].size());
    EXPECT_EQ("sain.txt", LCourrier["PiecesJointes"][0]["Nom"]);
  }
}

// A final answer before the last chunk: the rest is still sent and each answer read as final.
TEST_F(GestionContactAssistance, TeleversementEnEchecNArretePasLEnvoi)
{
  FService.ModifierEtat({{"televersement", "erreur500"}});
  TGestionContactAssistance LClient = Client();
  TMailAssistance LMail = Mail();
  LMail.AjouterFichier(Fichier("f.bin", 262145));
  IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);
  // The file is listed twice because each of its two chunks got a failing answer. Nothing follows
  // the colon, as this answer gives no reason.
  EXPECT_EQ(CSucces + "\r\nLes pièces jointes suivantes n'ont pas été envoyées :\r\n\tf.bin : \r\n\tf.bin : ", LResultat->GetMessage());
  // No cookie appears after the first chunk, since its answer was not a 206.
  EXPECT_EQ((std::vector<std::string>{"PUT f.bin bytes 0-262143/262145", "PUT f.bin bytes 262144-262144/262145", "POST"}), Echanges());
  EXPECT_FALSE(FService.Courriers().at(0).contains("PiecesJointes"));
}

// Refusals say why; a server error or a proxy's page is never taken for a success, and the
// failed attachments are not listed under an error.
TEST_F(GestionContactAssistance, RefusEtReponsesInattendues)
{
  struct TCas
  {
    nlohmann::json Etat;
    std::string Texte;
  };
  // Statuses 3 and 5 both name the refused address, 1 passes on the service's own text and 2 has a
  // fixed one. A status the client does not know, such as 9, is quoted raw with the HTTP code. The
  // proxy row shows that HTTP 200 alone is not enough: the page is quoted as a single line of
  // text.
  const TCas LCas[] = {
    {{{"courrier", "refus"}, {"statut", 3}, {"adresse", "sav@exemple.fr"}}, "Impossible d'envoyer le courrier à l'adresse sav@exemple.fr"},
    {{{"courrier", "refus"}, {"statut", 5}, {"adresse", "x@y.fr"}}, "Impossible d'envoyer le courrier à l'adresse x@y.fr"},
    {{{"courrier", "refus"}, {"statut", 1}, {"exception", "Base verrouillée"}}, "Base verrouillée"},
    {{{"courrier", "refus"}, {"statut", 2}}, "Impossible de se connecter à la base de données assistance"},
    {{{"courrier", "refus"}, {"statut", 9}}, "Le service d'assistance a fait une réponse inattendue (statut HTTP 200) : {\"Statut\":9}"},
    {{{"courrier", "erreur500"}}, "Le service d'assistance a fait une réponse inattendue (statut HTTP 500) : Erreur interne du serveur"},
    {{{"courrier", "proxy"}},
     "Le service d'assistance a fait une réponse inattendue (statut HTTP 200) : Proxy Accès refusé La stratégie du proxy interdit cette "
     "adresse."},
  };
  for (const TCas& C : LCas) {
    FService.RemplacerEtat(C.Etat);
    TGestionContactAssistance LClient = Client();
    TMailAssistance LMail = Mail();
    // The attachment is one the service refuses. The exact comparison below would therefore fail
    // if the list of failed files were added after an error.
    const std::string LChemin = FDossier + "/virus.txt";
    std::ofstream(LChemin, std::ios::binary) << "EICAR-STANDARD-ANTIVIRUS-TEST-FILE";
    LMail.AjouterFichier(LChemin);
    IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);
    EXPECT_TRUE(LResultat->EstErreur()) << C.Etat.dump();
    EXPECT_EQ(CEchec + C.Texte, LResultat->GetMessage()) << C.Etat.dump();
  }
}

// A wrong key is refused by the service: nothing is sent, and the user is told what came back.
TEST_F(GestionContactAssistance, CleRefusee)
{
  // Replaces the key written by SetUp and must come before the client is built.
  EcrireMachine(NomCleApiServiceAssistance, std::string(116, 'A'));
  TGestionContactAssistance LClient = Client();
  TMailAssistance LMail = Mail();
  IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);
  EXPECT_TRUE(LResultat->EstErreur());
  // The refusal has no wording of its own: it takes the general form for unexpected answers, with
  // the HTTP code and the raw body.
  EXPECT_EQ(CEchec +
              "Le service d'assistance a fait une réponse inattendue (statut HTTP 401) : {\"Message\":\"Clé d'accès absente ou "
              "incorrecte.\"}",
            LResultat->GetMessage());
  EXPECT_TRUE(FService.Courriers().empty());
}

// A service that does not answer: the wait ends at the receive time-out of the program's clock
// and the result carries the HTTP layer's message.
TEST_F(GestionContactAssistance, DelaiDepasseArreteLEnvoi)
{
  FService.ModifierEtat({{"courrier", "silence"}});
  // Declared before the thread that uses it by reference, and the thread is joined before the
  // clock is destroyed.
  THorlogeEssai LHorloge;
  // Atomic because the test writes it while the clock thread reads it.
  std::atomic<bool> LFini{false};
  std::thread LTemps([&] {
    // The clock moves on once the request waits for its answer, a second at a time.
    (void)AttendreQue([&] { return FService.Requetes().size() == 1; });
    // Time moves only after the request was recorded. Moved earlier, the clock could run out
    // during another step, and the message would not name the wait for the response. The short
    // real pause in each turn lets the sending notice the new time.
    while (!LFini.load()) {
      LHorloge.Avancer(1000);
      (void)AttendreQue([&] { return LFini.load(); }, 2);
    }
  });
  TGestionContactAssistance LClient = Client();
  TMailAssistance LMail = Mail();
  IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);
  // Must be set before the join, as the clock thread loops until it reads true.
  LFini = true;
  LTemps.join();
  EXPECT_TRUE(LResultat->EstErreur());
  // The expected text is built with the exception class itself, so the test checks which error and
  // which call are reported without copying their wording.
  EXPECT_EQ(CEchec + EExceptionWinhttp(CErreurWinhttpTimeout, NomApiErreurAsynchrone(CApiReceiveResponse)).Message,
            LResultat->GetMessage());
  EXPECT_TRUE(FService.Courriers().empty());
}

// The key goes in the requests and nowhere else: not in the client's trace, not in a result.
TEST_F(GestionContactAssistance, CleJamaisTracee)
{
  const std::string LFichierTrace = FDossier + "/contact.trace";
  TTraceSimple LTrace(NomTraceContactAssistance, LFichierTrace, false, 1, false);
  LTrace.Activer(1);
  // A refusal with a text from the service, so that the result searched below contains more than
  // fixed wording.
  FService.ModifierEtat({{"courrier", "refus"}, {"statut", 1}, {"exception", "refusé"}});
  TGestionContactAssistance LClient = Client();
  TMailAssistance LMail = Mail();
  // One byte over a chunk, so that a second request carries a cookie and the trace has a Cookie
  // header to mask.
  LMail.AjouterFichier(Fichier("f.bin", 262145));
  const std::string LTexte = LClient.EnvoyerAttente(LMail)->GetMessage();
  // The trace is stopped before its file is read.
  LTrace.Desactiver();
  const std::string LTraces = TServiceAssistanceDemoLance::Lire(LFichierTrace);
  // These three positive checks come first because finding no key in an empty trace would prove
  // nothing.
  EXPECT_NE(std::string::npos, LTraces.find("PUT " + FService.Url() + "Upload")) << LTraces;
  EXPECT_NE(std::string::npos, LTraces.find("Api-Key: ***")) << LTraces;
  EXPECT_NE(std::string::npos, LTraces.find("Cookie: ***")) << LTraces;
  EXPECT_EQ(std::string::npos, LTraces.find(FService.Cle()));
  EXPECT_EQ(std::string::npos, LTexte.find(FService.Cle()));
  EXPECT_EQ(std::string::npos, TServiceAssistanceDemoLance::Lire(FService.Dossier() + "/requetes.jsonl").find(FService.Cle()));
}

TEST_F(GestionContactAssistance, Progression)
{
  IPtr<TProgressionEssai> LProgression(Creer<TProgressionEssai>());
  TGestionContactAssistance LClient = Client();
  // Both pointers designate the same object, so what the client tells it can be read through
  // LProgression afterwards.
  LClient.SetProgression(IPtr<IProgression>(LProgression.get()));
  TMailAssistance LMail = Mail();
  LMail.AjouterFichier(Fichier("a.bin", 262145));
  LMail.AjouterFichier(Fichier("b.bin", 5));
  EXPECT_EQ(CSucces, LClient.EnvoyerAttente(LMail)->GetMessage());
  EXPECT_EQ("Envoi de votre demande en cours", LProgression->Titre);
  EXPECT_EQ((TVnPatienceOptions{VnPOAvecInterruption}), LProgression->Options);
  EXPECT_EQ(0, LProgression->Min);
  // The first maximum is the total, 262145 + 5 = 262150. Then each chunk sets the size of its own
  // file, twice for a.bin and once for b.bin.
  EXPECT_EQ((std::vector<int32_t>{262150, 262145, 262145, 5}), LProgression->Maximums);
  // The value is the offset at which a chunk starts: 0 then 262144 for a.bin, and 0 again for
  // b.bin. It is not set once more when a file is finished.
  EXPECT_EQ((std::vector<int32_t>{0, 262144, 0}), LProgression->Valeurs);
  EXPECT_EQ((std::vector<std::string>{"a.bin", "a.bin", "b.bin"}), LProgression->Infos);
}

// The address: the one given, else the machine's; the environment's, then the development
// option's, replace it.
TEST_F(GestionContactAssistance, AdresseDuService)
{
  // Nothing has been written for the host yet, so the default is empty and the constructor accepts
  // an empty address without failing.
  EXPECT_EQ("", TGestionContactAssistance::UrlParDefaut());
  EXPECT_EQ("", TGestionContactAssistance(FSessions, FAttente, "").URL());
  EcrireMachine(NomHoteServiceAssistance, "assistance.exemple.org");
  // The registry holds a bare host name; the scheme and the path are added to it.
  EXPECT_EQ("https://assistance.exemple.org/assistance/v1/", TGestionContactAssistance(FSessions, FAttente, "").URL());
  // A given address wins over the machine's. It receives only the final slash it lacks, not the
  // standard path.
  EXPECT_EQ("https://ailleurs.exemple/api/", TGestionContactAssistance(FSessions, FAttente, "https://ailleurs.exemple/api").URL());
  ::setenv(VariableUrlAssistance, "https://127.0.0.1:9/assistance/v1/", 1);
  EXPECT_EQ("https://127.0.0.1:9/assistance/v1/", TGestionContactAssistance(FSessions, FAttente, "https://ailleurs.exemple/api").URL());
  // The environment variable is still set here, which shows that the option takes precedence over
  // it.
  GOptionsCommunProduits.CourrierAssistance.urltestactive = true;
  GOptionsCommunProduits.CourrierAssistance.urltest = "https://dev.exemple/assistance";
  EXPECT_EQ("https://dev.exemple/assistance/", TGestionContactAssistance(FSessions, FAttente, "").URL());
  // The options and the environment belong to the whole process, so both are cleared before they
  // can redirect later tests.
  GOptionsCommunProduits.CourrierAssistance = {};
  ::unsetenv(VariableUrlAssistance);
  // No address at all: the sending says so.
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceAssistance, LClef), ERROR_SUCCESS);
  // An empty host name cancels the one written earlier in this test and counts as no address.
  ASSERT_EQ(LClef.EcrireChaine(NomHoteServiceAssistance, ""), ERROR_SUCCESS);
  TGestionContactAssistance LSansAdresse(FSessions, FAttente, "");
  TMailAssistance LMail = Mail();
  // The missing address comes back as a failure result at the time of sending, in the same form as
  // a refusal.
  EXPECT_EQ(CEchec + "L'adresse du service d'assistance n'est pas configurée sur cet ordinateur.",
            LSansAdresse.EnvoyerAttente(LMail)->GetMessage());
}
