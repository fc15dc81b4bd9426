#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEvaHttp.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"
#include "../../../Commun/MessagesSimplesEssai.h"
#include "CibleMailEvaEssai.h"
#include "RapportEssai.h"

using namespace essai_rapport;

namespace
{
std::vector<uint8_t> Octets(const std::string& A) { return std::vector<uint8_t>(A.begin(), A.end()); }

TEST(ReponsesServiceCourrier, UneReponseEstUnIdentifiantOuUnRefus)
{
  struct TCas
  {
    std::string Statut, Corps;
    TypeRefusEnvoiVersMaileva Refus;
    std::string IdentifiantOuMessage;
  };
  // The status counts before an identifier: a 500 is refused even with a valid one, while a 422
  // with a readable refusal keeps the service's own code and message. A refusal without a message,
  // such as 151, gets a default sentence quoting the number. The identifier must be a non-empty
  // string; one with spaces and line breaks, or with 129 characters, is refused. The
  // 70000-character filler makes the body too long although its identifier is good.
  const TCas LCas[] = {
    {"200", R"({"Identifiant":"PLI-1"})", remAucunRefus, "PLI-1"},
    {"201", R"({"Identifiant":"PLI-2","Autre":[1,2]})", remAucunRefus, "PLI-2"},
    {"422", R"({"Refus":150,"Message":"Adresse inconnue"})", static_cast<TypeRefusEnvoiVersMaileva>(150), "Adresse inconnue"},
    {"200", R"({"Refus":151})", static_cast<TypeRefusEnvoiVersMaileva>(151), "Le service de courrier a refusé le courrier (motif 151)."},
    // No refusal code at or below "no refusal": such an answer is unreadable.
    {"200", R"({"Refus":100})", remReponseIllisible, "La réponse du service de courrier est illisible."},
    {"500", "Internal Server Error", remServiceInjoignable, "Le service de courrier a répondu par l'erreur HTTP 500."},
    {"500", R"({"Identifiant":"PLI-3"})", remServiceInjoignable, "Le service de courrier a répondu par l'erreur HTTP 500."},
    {"200", "<html>proxy</html>", remReponseIllisible, "La réponse du service de courrier est illisible."},
    {"200", R"(["PLI-4"])", remReponseIllisible, "La réponse du service de courrier est illisible."},
    {"200", R"({"Identifiant":42})", remReponseIllisible, "La réponse du service de courrier est illisible."},
    {"200", R"({"Identifiant":""})", remReponseIllisible, "La réponse du service de courrier est illisible."},
    {"200", R"({"Identifiant":"PLI 5\r\nX: y"})", remReponseIllisible, "La réponse du service de courrier est illisible."},
    {"200", R"({"Identifiant":")" + std::string(129, 'a') + R"("})", remReponseIllisible,
     "La réponse du service de courrier est illisible."},
    {"200", R"({"Identifiant":"PLI-6","x":")" + std::string(70000, 'a') + R"("})", remReponseIllisible,
     "La réponse du service de courrier est trop longue."},
    {"", "", remServiceInjoignable, "Le service de courrier a répondu par l'erreur HTTP ."},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Statut + " " + C.Corps.substr(0, 60));
    const TypeReponseServiceCourrier R = LireReponseServiceCourrier(C.Statut, Octets(C.Corps));
    EXPECT_EQ(C.Refus, R.Refus);
    // Acceptee selects the field to compare, so an answer wrongly accepted sets its identifier
    // against the expected message and fails.
    EXPECT_EQ(C.IdentifiantOuMessage, R.Acceptee() ? R.Identifiant : R.Message);
  }
}

// The service is the tests' loopback server; its address is in the machine's settings.
struct TCibleMailEvaHttp : testing::Test
{
  std::string Dossier;
  TObjetPossede<TRapportCourrierEssai> Rapport;
  // Registered in the report's target list and never deleted here; do not use it once Rapport has
  // been reset.
  TCibleRapportMailEvaHttp* Cible = nullptr;
  IPtr<ISessionsClientsHttp> Sessions;
  // Guards Recues while the server's handler appends to it. The tests read Recues without the
  // lock, but only after the sending call has returned.
  std::mutex Verrou;
  std::vector<httptest::TRequeteRecue> Recues;
  // Calling an empty std::function throws, so a test assigns this before its first request.
  std::function<httptest::TReponse(const httptest::TRequeteRecue&)> Service;
  // Declared after Verrou, Recues and Service because its handler uses them: members are destroyed
  // in reverse order, so the server goes first.
  httptest::TServeurHttp Serveur{[this](const httptest::TRequeteRecue& R) {
    {
      std::lock_guard V(Verrou);
      Recues.push_back(R);
    }
    // Runs outside the locked block, so building a reply does not hold up the recording of another
    // request.
    return Service(R);
  }};

  TCibleMailEvaHttp()
  {
    InitialiserFenetres(bfHeadless);
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char LModele[] = "/tmp/vn_courrier_XXXXXX";
    // The machine and configuration folders are redirected under this new folder before anything
    // is written to the registry, which gives each test its own settings.
    Dossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (Dossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (Dossier + "/config").c_str(), 1);
    std::filesystem::create_directories(Dossier + "/http/");
    // The session object keeps its files in the http folder, hence the folder is created just
    // before.
    Sessions = IPtr<ISessionsClientsHttp>(
      Creer<TSessionsClientsHttp>(Dossier + "/http/", "Test/1.0", nullptr, Dossier + "/http/ia.bin", Dossier + "/http/cle.bin"));
    Rapport = CreerPossede<TRapportCourrierEssai>();
    Cible = Creer<TCibleRapportMailEvaHttp>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(Cible, impCibleMaileva);
    Cible->DefinirClientHttp(Sessions, IPtr<IAttente>(Creer<TAttenteBloquante>()));
    // Serveur is a member, so it already exists when the constructor body runs and its port can be
    // put in the address.
    EcrireAdresse("http://127.0.0.1:" + std::to_string(Serveur.Port()) + "/courrier");
  }
  ~TCibleMailEvaHttp() override
  {
    // The report goes while the window layer is still up, and the sessions are dropped before the
    // folder that holds their files is removed.
    Rapport.reset();
    FinaliserFenetres();
    Sessions = nullptr;
    std::filesystem::remove_all(Dossier);
  }
  static void EcrireAdresse(const std::string& AAdresse)
  {
    TClefRegistre LClef;
    // A failed ASSERT_EQ returns from this helper only, which is why it must return void; the
    // calling test carries on.
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "Software\\Varneth\\Impression\\ServiceCourrier", LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine("Adresse", AAdresse), ERROR_SUCCESS);
  }
  // Flattens each refusal to identifier|code|message, for example "PLI-refus|150|Adresse inconnue
  // du service", so that a whole list can be compared at once.
  std::vector<std::string> Refus() const
  {
    std::vector<std::string> L;
    for (const auto& R : Cible->RefusSignales())
      L.push_back(R.Identifiant + "|" + std::to_string(R.Refus) + "|" + R.Message);
    return L;
  }
};

TEST_F(TCibleMailEvaHttp, ChaqueManifesteArriveUneFoisAvecSonIdentifiant)
{
  // Sends back the identifier received in the header. A manifest counts as accepted only if the
  // answer names that same letter, as the PLI-autre case of the next test shows.
  Service = [](const httptest::TRequeteRecue& R) {
    return httptest::Reponse(200, R"({"Identifiant":")" + R.Entete("x-identifiant-pli") + R"("})", "Content-Type: application/json\r\n");
  };
  std::map<std::string, std::vector<uint8_t>> LManifestes{{"PLI-A", Octets("<ObjMaileva>A</ObjMaileva>")},
                                                          {"PLI-B", Octets("<ObjMaileva>B</ObjMaileva>")}};
  Cible->EnvoyerManifestes(LManifestes);
  ASSERT_EQ(2u, Recues.size());
  // Keyed by identifier so that the check does not depend on the order in which the requests
  // arrive.
  std::map<std::string, std::string> LParIdentifiant;
  for (const auto& R : Recues) {
    EXPECT_EQ("POST", R.Methode);
    EXPECT_EQ("/courrier/manifestes", R.Cible);
    EXPECT_EQ("application/xml", R.Entete("content-type"));
    LParIdentifiant[R.Entete("x-identifiant-pli")] = R.Corps;
  }
  EXPECT_EQ((std::map<std::string, std::string>{{"PLI-A", "<ObjMaileva>A</ObjMaileva>"}, {"PLI-B", "<ObjMaileva>B</ObjMaileva>"}}),
            LParIdentifiant);
  EXPECT_EQ((std::vector<std::string>{"PLI-A", "PLI-B"}), Cible->PlisAcceptes());
  EXPECT_TRUE(Refus().empty());
}

TEST_F(TCibleMailEvaHttp, UneReponseQuiNePrendPasLeCourrierEstUnRefus)
{
  Service = [](const httptest::TRequeteRecue& R) {
    const std::string LId = R.Entete("x-identifiant-pli");
    if (LId == "PLI-refus")
      return httptest::Reponse(422, R"({"Refus":150,"Message":"Adresse inconnue du service"})");
    if (LId == "PLI-500")
      return httptest::Reponse(500, "panne", "", "Internal Server Error");
    if (LId == "PLI-texte")
      return httptest::Reponse(200, "merci");
    // A well-formed answer, but for another letter: it must be reported as unreadable and not as
    // an acceptance.
    if (LId == "PLI-autre")
      return httptest::Reponse(200, R"({"Identifiant":"PLI-ailleurs"})");
    httptest::TReponse LLente = httptest::Reponse(200, R"({"Identifiant":"PLI-lent"})");
    // Longer than each of the delays given to DefinirDelais below (2000, 1000 and 1000), so the
    // client gives up before this reply starts.
    LLente.DelaiAvantMs = 4000;
    return LLente;
  };
  // The client's own receive time-out stops the stalled answer.
  Cible->DefinirDelais(2000, 1000, 1000);
  std::map<std::string, std::vector<uint8_t>> LManifestes;
  for (const char* LId : {"PLI-refus", "PLI-500", "PLI-texte", "PLI-autre", "PLI-lent"})
    LManifestes[LId] = Octets("<ObjMaileva/>");
  Cible->EnvoyerManifestes(LManifestes);
  EXPECT_TRUE(Cible->PlisAcceptes().empty());
  const std::vector<std::string> LRefus = Refus();
  ASSERT_EQ(5u, LRefus.size());
  // Refusals come in the sorted order of the manifest map, where digits precede letters, not in
  // the order of the list above. The middle number is the refusal code: 200 here is
  // remServiceInjoignable, not an HTTP status, and 201 is remReponseIllisible.
  EXPECT_EQ("PLI-500|200|Le service de courrier a répondu par l'erreur HTTP 500.", LRefus[0]);
  EXPECT_EQ("PLI-autre|201|La réponse du service de courrier est illisible.", LRefus[1]);
  // Only the beginning is fixed; the rest is the detail of the network failure, which is printed
  // if the check fails.
  EXPECT_EQ(0u, LRefus[2].find("PLI-lent|200|Le service de courrier n'a pas pu être joint : ")) << LRefus[2];
  EXPECT_EQ("PLI-refus|150|Adresse inconnue du service", LRefus[3]);
  EXPECT_EQ("PLI-texte|201|La réponse du service de courrier est illisible.", LRefus[4]);
}

TEST_F(TCibleMailEvaHttp, LIdentifiantDuPliVientDuService)
{
  // The reply depends on the name in the body: Moreau gets an identifier, while Durand, used
  // further down, gets a 503.
  Service = [](const httptest::TRequeteRecue& R) {
    if (R.Corps.find("Moreau") != std::string::npos)
      return httptest::Reponse(200, R"({"Identifiant":"PLI-77"})");
    return httptest::Reponse(503, "", "", "Service Unavailable");
  };
  TypeDestinataireMaileva LChamps;
  LChamps.Nom = "Moreau";
  LChamps.Prenom = "Élise";
  LChamps.Pays = "FRANCE";
  TBytesStream LFlux;
  std::string LIdentifiant;
  Cible->GetIdentifiantPli(LIdentifiant, LFlux, LChamps);
  EXPECT_EQ("PLI-77", LIdentifiant);
  ASSERT_EQ(1u, Recues.size());
  EXPECT_EQ("/courrier/plis", Recues[0].Cible);
  // Only the three fields filled in above are sent, and the accented letter travels as it is,
  // without a JSON escape.
  EXPECT_EQ(R"({"Nom":"Moreau","Prenom":"Élise","Pays":"FRANCE"})", Recues[0].Corps);

  // Without an identifier no manifest can be written: the sending stops with the reason.
  LChamps.Nom = "Durand";
  // Stays empty if nothing is thrown, so the comparison below also fails when the exception is
  // missing.
  std::string LMessage;
  try {
    Cible->GetIdentifiantPli(LIdentifiant, LFlux, LChamps);
  } catch (const EExceptionImpression& E) {
    LMessage = E.Message;
  }
  EXPECT_EQ("Le service de courrier n'a pas donné d'identifiant au courrier : Le service de courrier a répondu par l'erreur HTTP 503.",
            LMessage);
}

// From the launch to the service: each kept letter's manifest, as the postal-mail target writes
// it, reaches the service under the identifier the service gave.
TEST_F(TCibleMailEvaHttp, DuLancementAuService)
{
  IPtr<TMessagesSimplesEssai> LMessages = Creer<TMessagesSimplesEssai>();
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  // Answers the confirmation that Lancer asks for; without an agreeing answer nothing would be
  // sent.
  LMessages->Reponse = 6;
  // The manifest is dated: one instant for the target and for the expected form.
  InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });
  Service = [](const httptest::TRequeteRecue& R) {
    if (R.Cible == "/courrier/plis") {
      // Relies on Nom being the first key: {"Nom":" takes 8 characters, so the name starts at
      // index 8. For Dupont the closing quote is at 14, and 14 - 8 gives the 6 letters to copy,
      // hence PLI-Dupont.
      const std::string LNom = R.Corps.substr(8, R.Corps.find('"', 8) - 8);
      return httptest::Reponse(200, R"({"Identifiant":"PLI-)" + LNom + R"("})");
    }
    return httptest::Reponse(200, R"({"Identifiant":")" + R.Entete("x-identifiant-pli") + R"("})");
  };
  Rapport->SetCibleRapport(Cible, impCibleMaileva);
  Rapport->Options()->NomDuJob = "Bulletins";
  // Lancer refuses to send when archiving is off.
  Rapport->Archivee = true;
  auto* LImprimable = Creer<TImprimableEssai>(Rapport.get(), "Bulletin", 1);
  LImprimable->HauteurRangee = 4000;
  LImprimable->HauteurPolice = 80;
  // Two countries that can be franked and one that cannot: Moreau's letter must be refused while
  // the other two leave.
  for (const auto& [LNom, LPays] : std::map<std::string, std::string>{{"Dupont", "FRANCE"}, {"Martin", "Monaco"}, {"Moreau", "Belgique"}}) {
    Rapport->AjouterSourceImprimable(Creer<TSourceCourrierEssai>(LNom, std::set<TypeCibleRapport>{impCibleMaileva}));
    Rapport->Pays[LNom] = LPays;
  }
  Rapport->LancerApercu();
  ASSERT_TRUE(Cible->Lancer());
  // One archive per document, the refused one included. Its three bytes are arbitrary, since the
  // expected manifests are built from the PDFs the target holds.
  TypeDocumentsArchives LArchives;
  for (int i = 0; i < Cible->Documents().Count(); ++i)
    LArchives.emplace_back(std::make_unique<TBytesStream>(std::vector<uint8_t>{1, 2, 3}), Cible->Documents().GetValeur(i));
  Cible->EnvoyerDocuments("admin", LArchives);

  std::map<std::string, std::string> LManifestes;
  for (const auto& R : Recues)
    if (R.Cible == "/courrier/manifestes") {
      // emplace reports false for a key already present, so a manifest sent twice under one
      // identifier fails here.
      EXPECT_TRUE(LManifestes.emplace(R.Entete("x-identifiant-pli"), R.Corps).second) << R.Entete("x-identifiant-pli");
    }
  ASSERT_EQ(2u, LManifestes.size());
  // Manifests are numbered from 1 in the order of PDFsParDestinataire: the increment comes before
  // the use, giving 1 and then 2.
  int32_t LNumero = 0;
  for (const auto& [LDestinataire, LPdf] : *Cible->PDFsParDestinataire()) {
    TMemoryStream LAttendu;
    EcrireManifesteMaileva(LDestinataire.FChampsMaileva, "PLI-" + LDestinataire.FNom, ++LNumero, "Bulletins", "admin", LAttendu, LPdf);
    const std::vector<uint8_t> LOctets = LAttendu.Octets();
    // Comparing inside EXPECT_TRUE prints only the recipient's name on failure, not both
    // manifests. A manifest that never arrived reads as an empty string and fails too.
    EXPECT_TRUE(std::string(LOctets.begin(), LOctets.end()) == LManifestes["PLI-" + LDestinataire.FNom]) << LDestinataire.FNom;
  }
  EXPECT_EQ((std::vector<std::string>{"PLI-Dupont", "PLI-Martin"}), Cible->PlisAcceptes());
  // The refused letter also obtained an identifier from the service, under which its refusal is
  // reported, but no manifest was posted for it.
  EXPECT_EQ((std::vector<std::string>{"PLI-Moreau|101|Le pays du destinataire est hors des affranchissements disponibles."}), Refus());
  Rapport->LibererPages();
  InstallerHorlogeTraces(nullptr);
}

TEST_F(TCibleMailEvaHttp, SansAdresseRienNePeutPartir)
{
  // This service would accept PLI-A, so the refusal expected below can only come from the target
  // itself.
  Service = [](const httptest::TRequeteRecue&) { return httptest::Reponse(200, R"({"Identifiant":"PLI-A"})"); };
  EXPECT_TRUE(Cible->PeutEnvoyer());
  EcrireAdresse("");
  // The same target changes its answer after the registry write, so the address is not fixed when
  // the target is created.
  EXPECT_FALSE(Cible->PeutEnvoyer());
  IPtr<IContexteEnvoiMaileva> LContexte;
  Cible->GetContexteEnvoi(LContexte);
  std::string LProbleme;
  // True means that a problem was found, with its text placed in the argument.
  EXPECT_TRUE(LContexte->VerifierContexte(LProbleme));
  EXPECT_EQ("L'adresse du service de courrier n'est pas configurée.", LProbleme);
  std::map<std::string, std::vector<uint8_t>> LManifestes{{"PLI-A", Octets("<ObjMaileva/>")}};
  // With no address the call does not throw: the manifest becomes a refusal with the same sentence
  // as the context check, and no request leaves.
  Cible->EnvoyerManifestes(LManifestes);
  EXPECT_TRUE(Recues.empty());
  EXPECT_EQ((std::vector<std::string>{"PLI-A|200|L'adresse du service de courrier n'est pas configurée."}), Refus());
}
}  // namespace
