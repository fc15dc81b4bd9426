#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Simulateurs/ServiceAssistanceDemo/ServiceAssistanceDemo.h"

namespace
{
class ServiceAssistanceDemo : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp replaces the six X in place, so the path has to be a writable string and not a
    // temporary's c_str().
    std::string LModele = (std::filesystem::temp_directory_path() / "assistancedemo-XXXXXX").string();
    FDossier = mkdtemp(LModele.data());
    FService = std::make_unique<TServiceAssistanceDemo>(FDossier);
    // Constructing the service must already have written Etat.json: parsing an absent file would
    // throw here.
    FCle = Etat()["cle"];
  }
  void TearDown() override
  {
    // The service goes first, so that its destructor still finds its folder.
    FService.reset();
    std::filesystem::remove_all(FDossier);
  }
  // Reads the file again on each call, so a test sees what is on disk now.
  nlohmann::json Etat() const
  {
    std::ifstream LFlux(FDossier + "/Etat.json");
    return nlohmann::json::parse(LFlux);
  }
  TReponseAssistanceDemo Envoyer(const std::string& AMethode, const std::string& AChemin, std::map<std::string, std::string> AEntetes,
                                 const std::string& ACorps)
  {
    // Tests for presence, not content: a test that passes an empty or wrong key has it sent as is.
    if (!AEntetes.count("api-key"))
      AEntetes["api-key"] = FCle;
    return FService->Traiter({AMethode, AChemin, AEntetes, ACorps});
  }
  // An empty range or cookie leaves that header out altogether. Without a range the body is a
  // whole file sent in one request.
  TReponseAssistanceDemo Morceau(const std::string& ANom, const std::string& APlage, const std::string& ACorps,
                                 const std::string& ACookie = "")
  {
    std::map<std::string, std::string> LEntetes = {{"x-upload-content-name", ANom}};
    if (!APlage.empty())
      LEntetes["content-range"] = APlage;
    if (!ACookie.empty())
      LEntetes["cookie"] = ACookie;
    return Envoyer("PUT", "/assistance/v1/Upload", LEntetes, ACorps);
  }

  std::string FDossier;
  std::unique_ptr<TServiceAssistanceDemo> FService;
  std::string FCle;
};
}  // namespace

// Its key is drawn once and kept; its certificate is made once.
TEST_F(ServiceAssistanceDemo, CleEtCertificatDuDossier)
{
  EXPECT_EQ(116u, FCle.size());
  // The digits must be upper case: a single "a" to "f" would be found and fail this.
  EXPECT_EQ(std::string::npos, FCle.find_first_not_of("0123456789ABCDEF"));
  const std::string LCertificat = FDossier + "/certificat.pem";
  ASSERT_TRUE(std::filesystem::exists(LCertificat));
  const auto LDate = std::filesystem::last_write_time(LCertificat);
  // A second service on the same folder has to take up the existing key and certificate. The
  // unchanged write time shows that the certificate was not even rewritten with the same content.
  TServiceAssistanceDemo LEncore(FDossier);
  EXPECT_EQ(FCle, Etat()["cle"]);
  EXPECT_EQ(LDate, std::filesystem::last_write_time(LCertificat));
  // Only the bits for other users are masked in; owner and group rights are not checked.
  EXPECT_EQ(std::filesystem::perms::none,
            std::filesystem::status(FDossier + "/cle.pem").permissions() & std::filesystem::perms::others_all);
}

// The machine it is inscribed on reaches it and has a support address for every product; an
// address the machine had stays.
TEST_F(ServiceAssistanceDemo, InscriptionSurLaMachine)
{
  ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
  {
    // One product gets an address before the inscription, so that a kept address can be told from
    // one filled in.
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, std::string(ClefContactsVarneth) + "\\FR", LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine("AdresseMailSAV.PVN_BREVANE", "sav@editeur.fr"), ERROR_SUCCESS);
  }
  InscrireServiceAssistanceDemoSurMachine(FDossier);
  // Builds the information anew for each product, after the inscription, so the addresses come
  // from what the machine now holds.
  const auto Infos = [](TypeProduitVarneth AProduit) {
    return InfosVarneth(IPtr<IInformationApplication>(
      Creer<TInformationApplication>("ESSAI", AProduit, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune)));
  };
  EXPECT_EQ(Infos(PVN_KLT).AdresseMailSAV[PVN_KLT], AdresseAssistanceDemo);
  EXPECT_EQ(Infos(PVN_BREVANE).AdresseMailSAV[PVN_BREVANE], "sav@editeur.fr");
  TClefRegistre LClef;
  std::string LCle;
  ASSERT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefServiceAssistance, false, LClef), ERROR_SUCCESS);
  EXPECT_EQ(LClef.LireChaine(NomCleApiServiceAssistance, LCle), ERROR_SUCCESS);
  EXPECT_EQ(LCle, FCle);
  ::unsetenv(VariableDossierMachine);
}

// The refusals of a real service: wrong key, wrong path or method, an unsafe name, a chunk that
// does not follow the one received, a request naming a file it does not hold.
TEST_F(ServiceAssistanceDemo, Refus)
{
  EXPECT_EQ(401, Envoyer("POST", "/assistance/v1/Mail", {{"api-key", "faux"}}, "{}").Code);
  EXPECT_EQ(401, Envoyer("POST", "/assistance/v1/Mail", {{"api-key", ""}}, "{}").Code);
  // The right key is added by Envoyer, so these two come from the routing: an unknown path gives
  // 404, a known path with the wrong method 405.
  EXPECT_EQ(404, Envoyer("GET", "/assistance/v1/Autre", {}, "").Code);
  EXPECT_EQ(405, Envoyer("GET", "/assistance/v1/Upload", {}, "").Code);
  for (const char* LNom : {"", "..", "../Etat.json", "a/b", "a\\b"})
    EXPECT_EQ(400, Morceau(LNom, "", "x").Code) << LNom;
  // 416 is for a range that cannot be read as one: it ends before it starts, or its unit is not
  // "bytes".
  EXPECT_EQ(416, Morceau("f", "bytes 3-1/5", "xxx").Code);
  EXPECT_EQ(416, Morceau("f", "octets 0-1/5", "xx").Code);
  // Range ends are inclusive: 0-2 announces three bytes and the body has two.
  EXPECT_EQ(400, Morceau("f", "bytes 0-2/5", "xx").Code);
  // Well formed, with three bytes for 2-4, but nothing of "f" has been received, so only a start
  // at 0 would follow.
  EXPECT_EQ(409, Morceau("f", "bytes 2-4/5", "xxx").Code);
  const TReponseAssistanceDemo LDebut = Morceau("f", "bytes 0-1/5", "ab");
  ASSERT_EQ(206, LDebut.Code);
  // Bytes 0 and 1 are held, so the next chunk must start at 2; starting at 3 would leave a hole.
  EXPECT_EQ(409, Morceau("f", "bytes 3-4/5", "de").Code);
  EXPECT_EQ(400, Envoyer("POST", "/assistance/v1/Mail", {}, "pas du json").Code);
  EXPECT_EQ(400, Envoyer("POST", "/assistance/v1/Mail", {}, R"({"Sujet":"s"})").Code);
  // The other fields are all filled in, which leaves the unknown attachment as the reason for the
  // refusal.
  const std::string LAvecPiece = R"({"AdresseExpediteur":"a","AdresseDestinataire":"b","ClientId":"c","NomProduit":"d","Sujet":"e",)"
                                 R"("Corps":"f","PiecesJointes":[{"Nom":"f","Identifiant":"inconnu"}]})";
  EXPECT_EQ(R"({"Exception":"Pièce jointe inconnue : f","Statut":1})", Envoyer("POST", "/assistance/v1/Mail", {}, LAvecPiece).Corps);
  EXPECT_FALSE(std::filesystem::exists(FDossier + "/courriers/1.json"));
}

// A file in three chunks, followed by its cookie; another by its name when no cookie comes.
TEST_F(ServiceAssistanceDemo, TeleversementEnMorceaux)
{
  const TReponseAssistanceDemo LPremier = Morceau("f.txt", "bytes 0-1/5", "ab");
  ASSERT_EQ(206, LPremier.Code);
  const size_t LDebut = LPremier.Entetes.find("SessionTeleversement=");
  ASSERT_NE(std::string::npos, LDebut);
  // Keeps "SessionTeleversement=value" and drops the attributes after the semicolon, as a client
  // does when it sends a cookie back.
  const std::string LCookie = LPremier.Entetes.substr(LDebut, LPremier.Entetes.find(';', LDebut) - LDebut);
  EXPECT_EQ(206, Morceau("f.txt", "bytes 2-3/5", "cd", LCookie).Code);
  // The last index, 4, is the total of 5 less one, so this chunk completes the file and the reply
  // carries the JSON result.
  const nlohmann::json LFin = nlohmann::json::parse(Morceau("f.txt", "bytes 4-4/5", "e", LCookie).Corps);
  EXPECT_EQ(0, LFin["Statut"]);
  EXPECT_EQ(0, LFin["UploadStatus"]);
  EXPECT_EQ("f.txt", LFin["NomFichier"]);
  std::ifstream LRecu(FDossier + "/televersements/" + LFin["IdentifiantFichier"].get<std::string>() + "_f.txt");
  EXPECT_EQ("abcde", std::string(std::istreambuf_iterator<char>(LRecu), {}));

  // The running service takes up the new state without being rebuilt.
  EcrireFichierAtomique(FDossier + "/Etat.json", nlohmann::json{{"cle", FCle}, {"sansCookiePour", "g.txt"}}.dump(), 0600);
  const TReponseAssistanceDemo LSans = Morceau("g.txt", "bytes 0-0/2", "g");
  EXPECT_EQ(206, LSans.Code);
  EXPECT_EQ("", LSans.Entetes);
  EXPECT_EQ(0, nlohmann::json::parse(Morceau("g.txt", "bytes 1-1/2", "h").Corps)["UploadStatus"]);
}

// Sends the standard antivirus test text, harmless in itself, as a whole file.
TEST_F(ServiceAssistanceDemo, FichierInfecteRefuse)
{
  const nlohmann::json LReponse =
    nlohmann::json::parse(Morceau("v.txt", "", "X5O!P%@AP[4\\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*").Corps);
  EXPECT_EQ(1, LReponse["UploadStatus"]);
  EXPECT_EQ("EICAR-Test-File", LReponse["NomInfection"]);
  // is_empty throws on a missing folder, so the folder must exist and hold nothing of the refused
  // file.
  EXPECT_TRUE(std::filesystem::is_empty(FDossier + "/televersements"));
}

// What the state asks, for the requests and the uploads.
TEST_F(ServiceAssistanceDemo, ReponsesDemandees)
{
  struct TCas
  {
    nlohmann::json Etat;
    int Code;
    std::string Corps;
  };
  // Without "statut" a refusal answers 1, and without "adresse" that field is absent. The expected
  // text has its keys in alphabetical order, as nlohmann::json writes them.
  const TCas LCas[] = {
    {{{"courrier", "refus"}, {"statut", 3}, {"adresse", "a@b.fr"}}, 200, R"({"Adresse":"a@b.fr","Statut":3})"},
    {{{"courrier", "refus"}}, 200, R"({"Statut":1})"},
    {{{"courrier", "erreur500"}}, 500, "Erreur interne du serveur"},
    {{{"televersement", "erreur500"}}, 500, "Erreur interne du serveur"},
  };
  for (const TCas& C : LCas) {
    nlohmann::json LEtat = C.Etat;
    LEtat["cle"] = FCle;
    EcrireFichierAtomique(FDossier + "/Etat.json", LEtat.dump(), 0600);
    const bool LTeleversement = C.Etat.contains("televersement");
    // An empty object is enough for the mail: the answer the state asks for comes before the check
    // of the required fields, which would give 400.
    const TReponseAssistanceDemo R = LTeleversement ? Morceau("f", "", "x") : Envoyer("POST", "/assistance/v1/Mail", {}, "{}");
    EXPECT_EQ(C.Code, R.Code) << C.Etat.dump();
    EXPECT_EQ(C.Corps, R.Corps) << C.Etat.dump();
  }
  EcrireFichierAtomique(FDossier + "/Etat.json", nlohmann::json{{"cle", FCle}, {"courrier", "silence"}}.dump(), 0600);
  EXPECT_TRUE(Envoyer("POST", "/assistance/v1/Mail", {}, "{}").Silence);
}

// The key is never written but as the state holds it.
TEST_F(ServiceAssistanceDemo, JournalSansLaCle)
{
  (void)Envoyer("POST", "/assistance/v1/Mail", {}, "{}");
  (void)Envoyer("POST", "/assistance/v1/Mail", {{"api-key", "faux"}}, "{}");
  std::ifstream LFlux(FDossier + "/requetes.jsonl");
  const std::string LJournal(std::istreambuf_iterator<char>(LFlux), {});
  EXPECT_EQ(std::string::npos, LJournal.find(FCle));
  // A verdict stands in the journal where the header's value would be, one for each of the two
  // requests.
  EXPECT_NE(std::string::npos, LJournal.find(R"("api-key":"correcte")"));
  EXPECT_NE(std::string::npos, LJournal.find(R"("api-key":"incorrecte")"));
}

TEST(LectureRequeteAssistanceDemo, Decoupage)
{
  struct TCas
  {
    std::string Tampon;
    // Lue false means that more bytes are awaited; Lue true with Refus means that the request is
    // already known to be bad.
    bool Lue, Refus;
    std::string Corps, Reste;
  };
  // In the first case three bytes are the body and "GET" stays as the start of the next request. A
  // length of 20000000 is refused without waiting for the body, and 70000 header bytes without an
  // end are refused where a short unfinished header waits.
  const TCas LCas[] = {
    {"PUT /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcGET", true, false, "abc", "GET"},
    {"PUT /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nab", false, false, "", ""},
    {"GET /a HTTP/1.1\r\nHost: x", false, false, "", ""},
    {"GET /a HTTP/1.1\r\n\r\n", true, false, "", ""},
    {"GET /a\r\n\r\n", true, true, "", ""},
    {"GET /a FTP/1.0\r\n\r\n", true, true, "", ""},
    {"GET /a HTTP/1.1\r\nSans deux points\r\n\r\n", true, true, "", ""},
    {"PUT /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", true, true, "", ""},
    {"PUT /a HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", true, true, "", ""},
    {"PUT /a HTTP/1.1\r\nContent-Length: 20000000\r\n\r\n", true, true, "", ""},
    {"PUT /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", true, true, "", ""},
    {"GET /a HTTP/1.1\r\nX: " + std::string(70000, 'x'), true, true, "", ""},
  };
  for (const TCas& C : LCas) {
    // The reader takes the request off the buffer it is given, so it works on a copy.
    std::string LTampon = C.Tampon;
    TRequeteAssistanceDemo LRequete;
    bool LRefus = false;
    EXPECT_EQ(C.Lue, LireRequeteAssistanceDemo(LTampon, LRequete, LRefus)) << C.Tampon.substr(0, 60);
    EXPECT_EQ(C.Refus, LRefus) << C.Tampon.substr(0, 60);
    if (C.Lue && !C.Refus) {
      EXPECT_EQ(C.Corps, LRequete.Corps);
      EXPECT_EQ(C.Reste, LTampon);
    }
  }
  // Header names match whatever their case, and the spaces around the value are dropped.
  std::string LTampon = "POST /assistance/v1/Mail HTTP/1.1\r\nAPI-Key:  abc \r\nContent-Length: 0\r\n\r\n";
  TRequeteAssistanceDemo LRequete;
  bool LRefus = false;
  ASSERT_TRUE(LireRequeteAssistanceDemo(LTampon, LRequete, LRefus));
  EXPECT_EQ("POST", LRequete.Methode);
  EXPECT_EQ("/assistance/v1/Mail", LRequete.Chemin);
  EXPECT_EQ("abc", LRequete.Entete("Api-Key"));
}
