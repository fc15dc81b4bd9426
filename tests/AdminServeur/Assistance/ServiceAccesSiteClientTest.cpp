// The customer-area and forum logins: the "connection" document of each kind, the token, the
// addresses and their overrides, every answer and what the user sees of it, the addresses the
// graphic user agrees to open; end to end against the stand-in service.
#include "AdminServeur/Assistance/ServiceAccesSiteClient.h"

#include "CommunProduits/Parametres/XMLUtils.h"
#include "EssaisSitesEditeur.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// Keeps every call as "ouvrir <url>" or "erreur <title>|<message>"; raises ARefus from OuvrirUrl
// when it is set.
class TExploitantEssai : public TObjetInterfacable, public IExploitantReponseAccesSiteClient
{
  VN_CLASSE(TExploitantEssai, TObjetInterfacable, IExploitantReponseAccesSiteClient)
public:
  void OuvrirUrl(const std::string& AUrl) override
  {
    // The refusal is raised before the call is recorded, so a refused address leaves no "ouvrir"
    // entry in Appels.
    if (!Refus.empty())
      throw Exception(Refus);
    Appels.push_back("ouvrir " + AUrl);
  }
  // Refus is not consulted here, so an error can still be recorded after OuvrirUrl has raised.
  void AfficherErreur(const std::string& ATitre, const std::string& AMessage) override
  {
    Appels.push_back("erreur " + ATitre + "|" + AMessage);
  }
  // Calls pile up in order; a test that runs several cases on one recorder clears the list before
  // each of them.
  std::vector<std::string> Appels;
  // Empty means that every address is accepted. Otherwise it is the text of the exception, and it
  // stays in force until it is changed.
  std::string Refus;
};

// Stands alone when the answer cannot be read as XML, and is followed by a blank line and the
// failure's own text when the exchange failed.
const std::string CIndisponible = "Ce service est momentanément indisponible, veuillez réessayer ultérieurement.";
const std::string CTitreClient = "Accès à l'espace client impossible";
// The same answer is told under this title or CTitreClient depending on which service handled it.
const std::string CTitreForum = "Accéder au forum de discussion";

std::vector<uint8_t> Octets(const std::string& ATexte) { return {ATexte.begin(), ATexte.end()}; }

// The names of the root's children, in order, with their texts.
std::vector<std::string> Enfants(const std::vector<uint8_t>& ADocument)
{
  // The nodes walked below belong to this document, so it has to live until the loop is over; what
  // is returned are copies of the texts.
  const TDocumentXml LDocument = LireXmlTexte(std::string(ADocument.begin(), ADocument.end()));
  std::vector<std::string> LEnfants;
  // The date changes at every run, so it is listed by name alone. The others become "name=text",
  // where the text joins that of all descendants: a release holding the numbers 2024 and 1 reads
  // "release=20241".
  for (const xmlNode* N = PremierElementFils(LDocument.Racine()); N; N = ElementSuivant(N))
    LEnfants.push_back(NomNoeud(N) + (NomNoeud(N) == "date" ? std::string() : "=" + ContenuTexte(N)));
  return LEnfants;
}

class ServiceAccesSiteClientTest : public SitesEditeurEssai
{
protected:
  // Kept under its concrete type so that a test can read Appels and set Refus, which the interface
  // does not offer.
  IPtr<TExploitantEssai> FExploitant{Creer<TExploitantEssai>()};
  // Hands the service the very object that FExploitant holds, so what the service calls shows up
  // in FExploitant->Appels.
  IPtr<IExploitantReponseAccesSiteClient> Exploitant() { return IPtr<IExploitantReponseAccesSiteClient>(FExploitant.get()); }
};

// Same recorder as the fixture above, but the requests really leave and are answered by the
// service that FMachine holds.
class ServiceAccesSiteClientServiceTest : public SitesEditeurServiceEssai
{
protected:
  IPtr<TExploitantEssai> FExploitant{Creer<TExploitantEssai>()};
  IPtr<IExploitantReponseAccesSiteClient> Exploitant() { return IPtr<IExploitantReponseAccesSiteClient>(FExploitant.get()); }
  // Sends a request that carries a name and an e-mail address. The service is returned while the
  // exchange may still be running: the caller keeps it and waits with AttendreFin before looking
  // at the result.
  IPtr<TServiceAccesSiteClient> EspaceClient(const std::string& APage = "")
  {
    IPtr<TServiceAccesSiteClient> LService(Creer<TServiceAccesSiteClient>(Sessions(), Exploitant()));
    LService->AccederEspaceClient("004242", "FR", "BREVANE", TypeVersion{2024, 1}, APage, true, "Durand", "Hervé",
                                  "h.durand@lycee.exemple");
    return LService;
  }
  // The forum takes neither page nor name; what varies is the administrator flag, which ends up in
  // "estadmin". The caller waits for the end here too.
  IPtr<TServiceDemandeAccesForum> Forum(bool AEstAdmin)
  {
    IPtr<TServiceDemandeAccesForum> LService(Creer<TServiceDemandeAccesForum>(Sessions(), Exploitant()));
    LService->DemanderAccesForum("004242", "FR", "BREVANE", TypeVersion{2024, 1}, AEstAdmin);
    return LService;
  }
};
}  // namespace

TEST_F(ServiceAccesSiteClientTest, LeDocumentDeConnexionSelonCeQuiEstDemande)
{
  const struct
  {
    const char* Nom;
    // The first flag decides whether "estadmin" is written at all, the second gives its value. The
    // first case sets EstAdmin without EstAdminInclus, and no "estadmin" may appear.
    bool EstAdminInclus, EstAdmin;
    const char* Page;
    // Governs "nom", "prenom" and "email" together.
    bool Nominatif;
    // Compared as a whole list, so an extra element, a missing one or a changed order fails the
    // case.
    std::vector<std::string> Attendus;
  } LCas[] = {
    {"espace client sans page ni nom",
     false,
     true,
     "",
     false,
     {"date", "idclient=004242", "distribution=FR", "langue=fr-FR", "produit=BREVANE", "release=20241"}},
    {"espace client avec page et nom",
     false,
     false,
     "factures",
     true,
     {"date", "idclient=004242", "distribution=FR", "langue=fr-FR", "produit=BREVANE", "release=20241", "pagecible=factures", "nom=Durand",
      "prenom=Hervé", "email=h.durand@lycee.exemple"}},
    {"forum, administrateur",
     true,
     true,
     "",
     false,
     {"date", "idclient=004242", "distribution=FR", "langue=fr-FR", "produit=BREVANE", "release=20241", "estadmin=true"}},
    {"forum, pas administrateur",
     true,
     false,
     "",
     false,
     {"date", "idclient=004242", "distribution=FR", "langue=fr-FR", "produit=BREVANE", "release=20241", "estadmin=false"}},
  };
  for (const auto& C : LCas) {
    // The name and e-mail address are passed in every case, even when Nominatif is false; this
    // proves that the flag, and not empty texts, keeps them out of the document.
    const TSerialisateurXML LDocument("004242", "FR", "BREVANE", TypeVersion{2024, 1}, C.EstAdminInclus, C.EstAdmin, C.Page, C.Nominatif,
                                      "Durand", "Hervé", "h.durand@lycee.exemple");
    EXPECT_EQ(Enfants(LDocument.Contenu()), C.Attendus) << C.Nom;
    EXPECT_EQ(NomNoeud(LDocument.NoeudRacine()), "connection");
    EXPECT_EQ(ValeurAttribut(LDocument.NoeudRacine(), "version"), "1.0");
    const std::vector<uint8_t> LOctets = LDocument.Contenu();
    const std::string LTexte(LOctets.begin(), LOctets.end());
    // rfind with position 0 can match at the very start only, so this is a test of the prefix.
    EXPECT_EQ(LTexte.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // Enfants flattens the version to "20241", which would be the same for 202.41; the raw text
    // shows that the two numbers stay in separate elements.
    EXPECT_NE(LTexte.find("<release><TypeVersion><Numero>2024</Numero><Numero>1</Numero></TypeVersion></release>"), std::string::npos);
    // The current time in UTC.
    const std::string LDate = TXMLUtils::ValeurTexte(LDocument.NoeudRacine(), "date", "");
    // A form such as 2026-12-18T10:20:30.456Z has 24 characters. The assertion also stops the test
    // when the element is missing, since the default text is empty and back() must not be called
    // on it.
    ASSERT_EQ(LDate.size(), 24u) << LDate;
    EXPECT_EQ(LDate.back(), 'Z');
    EXPECT_NO_THROW(TXMLUtils::XsdEnDateTime(LDate));
  }
}

TEST_F(ServiceAccesSiteClientTest, LeJetonNeDependQueDuCorpsEtDuSecret)
{
  const std::vector<uint8_t> LCorps = Octets("<connection/>");
  // The expected value is written out rather than computed, so a change in the calculation is
  // noticed even if it stays consistent with itself.
  EXPECT_EQ(TServiceAccesSiteClient_Base::CalculerJeton(LCorps, "secret-partage"),
            "bcb5ffe9a58fd710dde925ae3f69c3afba05a47d6906325eace60a097b97322f");
  // One more space in the body gives another token although the XML means the same: the token has
  // to be computed on the exact bytes that are sent, after any formatting.
  EXPECT_EQ(TServiceAccesSiteClient_Base::CalculerJeton(Octets("<connection/ >"), "secret-partage"),
            "36a58360c7774ab8de4a0a822c00ac9fb18ca50a1366c5ad3513e332bd28a5fe");
  EXPECT_NE(TServiceAccesSiteClient_Base::CalculerJeton(LCorps, "secret-partagf"),
            TServiceAccesSiteClient_Base::CalculerJeton(LCorps, "secret-partage"));

  // The header lines: the secret of the machine, never itself in them.
  std::string LEntetes;
  // No secret has been written on the machine yet, and signing then reports false instead of
  // producing a header with a meaningless token.
  EXPECT_FALSE(TServiceAccesSiteClient_Base::EntetesSignees(LCorps, LEntetes));
  EcrireMachine(NomSecretJetonSiteClient, "secret-partage");
  ASSERT_TRUE(TServiceAccesSiteClient_Base::EntetesSignees(LCorps, LEntetes));
  // The token is the one computed above for the same body and secret. The two lines are separated
  // by CRLF, with none after the last.
  EXPECT_EQ(
    LEntetes,
    "Content-Type: application/xml; charset=\"utf-8\"\r\nX-Token: bcb5ffe9a58fd710dde925ae3f69c3afba05a47d6906325eace60a097b97322f");
}

TEST_F(ServiceAccesSiteClientTest, LesAdressesEtCeQuiLesRemplace)
{
  // Without a configured host there is no address at all, which callers see as an empty string.
  EXPECT_EQ(TServiceAccesSiteClient::Url(), "");
  EXPECT_EQ(TServiceDemandeAccesForum::Url("FR"), "");
  EcrireMachine(NomHoteSiteEditeur, "www.editeur.exemple");
  EcrireMachine(NomHoteForum, "forum.editeur.exemple");
  EcrireMachine(NomHoteForumItalie, "forum.editeur.exemple.it");
  // The setting holds a bare host name; the scheme and the path are added to it. The value written
  // just above is taken into account at once, without any restart.
  EXPECT_EQ(TServiceAccesSiteClient::Url(), "https://www.editeur.exemple/spr-connect.php");
  // Italy alone has its own forum host in these cases; another country, or an empty one, falls
  // back to the general host.
  const struct
  {
    const char* Pays;
    const char* Attendu;
  } LCas[] = {
    {"IT", "https://forum.editeur.exemple.it/token/"},
    {"FR", "https://forum.editeur.exemple/token/"},
    {"CH", "https://forum.editeur.exemple/token/"},
    {"", "https://forum.editeur.exemple/token/"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TServiceDemandeAccesForum::Url(C.Pays), C.Attendu) << C.Pays;

  // The stand-in's address replaces every origin.
  ::setenv(VariableUrlAssistance, "https://127.0.0.1:8443/assistance/v1/", 1);
  EXPECT_EQ(TServiceAccesSiteClient::Url(), "https://127.0.0.1:8443/spr-connect.php");
  // Italy follows as well, although its own host is still configured.
  EXPECT_EQ(TServiceDemandeAccesForum::Url("IT"), "https://127.0.0.1:8443/token/");

  // The development options, whatever the country.
  GOptionsCommunProduits.EspaceClientTest = {true, "https://recette.exemple/espace"};
  GOptionsCommunProduits.DemandeAccesForum.urlactive = true;
  GOptionsCommunProduits.DemandeAccesForum.url = "https://recette.exemple/forum";
  EXPECT_EQ(TServiceAccesSiteClient::Url(), "https://recette.exemple/espace");
  for (const auto& C : LCas)
    EXPECT_EQ(TServiceDemandeAccesForum::Url(C.Pays), "https://recette.exemple/forum") << C.Pays;
}

TEST_F(ServiceAccesSiteClientTest, ChaqueReponseEtCeQuEnVoitLUtilisateur)
{
  // The codes are tried at the edges: 101, 150 and 199 show the server's message as it is, whereas
  // 50, 100 and 200 give a generic text with the code. 404 gives a generic text that also quotes
  // the message. Blanks around a number are tolerated, but "15O", with a letter O, is not a
  // number.
  const struct
  {
    const char* Nom;
    std::string Corps;
    const char* Exception;  // the exchange's failure, nullptr without one
    // An empty list means that the user is told nothing: this is expected for XML that can be read
    // but has no usable address or code, or an unknown root.
    std::vector<std::string> Appels;  // for the customer area
  } LCas[] = {
    {"HTTP 503", "Maintenance", "Service Unavailable", {"erreur " + CTitreClient + "|" + CIndisponible + "\r\n\r\nService Unavailable"}},
    {"pas du XML", "<html><body>Proxy", nullptr, {"erreur " + CTitreClient + "|" + CIndisponible}},
    {"vide", "", nullptr, {"erreur " + CTitreClient + "|" + CIndisponible}},
    {"login",
     "<login><url>https://www.editeur.exemple/espace?s=1</url></login>",
     nullptr,
     {"ouvrir https://www.editeur.exemple/espace?s=1"}},
    {"login sans url", "<login><adresse>https://x/</adresse></login>", nullptr, {}},
    {"code 150",
     "<erreur><code>150</code><message>Compte suspendu.</message></erreur>",
     nullptr,
     {"erreur " + CTitreClient + "|Compte suspendu."}},
    {"code 101", "<erreur><code>101</code><message>m</message></erreur>", nullptr, {"erreur " + CTitreClient + "|m"}},
    {"code 199", "<erreur><code> 199 </code><message>m</message></erreur>", nullptr, {"erreur " + CTitreClient + "|m"}},
    {"code 200",
     "<erreur><code>200</code><message>m</message></erreur>",
     nullptr,
     {"erreur " + CTitreClient + "|Une erreur inattendue s'est produite sur le serveur (code = 200)."}},
    {"code 100",
     "<erreur><code>100</code><message>m</message></erreur>",
     nullptr,
     {"erreur " + CTitreClient + "|Une erreur inattendue s'est produite sur le serveur (code = 100)."}},
    {"code 50",
     "<erreur><code>50</code><message>m</message></erreur>",
     nullptr,
     {"erreur " + CTitreClient + "|Une erreur inattendue s'est produite sur le serveur (code = 50)."}},
    {"code 404",
     "<erreur><code>404</code><message>Page introuvable</message></erreur>",
     nullptr,
     {"erreur " + CTitreClient +
      "|Une erreur inattendue s'est produite sur le serveur.\r\n\r\nMessage renvoyé par le serveur : Page introuvable (code = 404)."}},
    {"code qui n'est pas un nombre", "<erreur><code>15O</code><message>m</message></erreur>", nullptr, {}},
    {"sans code", "<erreur><message>m</message></erreur>", nullptr, {}},
    {"autre racine", "<bienvenue/>", nullptr, {}},
  };
  for (const auto& C : LCas) {
    // The recorder is shared by all the cases while the service is new in each, so calls left by
    // the previous case would spoil the comparison.
    FExploitant->Appels.clear();
    IPtr<TServiceAccesSiteClient> LService(Creer<TServiceAccesSiteClient>(Sessions(), Exploitant()));
    // The answer is handed over directly, without any exchange. A null exception_ptr stands for a
    // successful one; with an exception, its text is shown and the body, "Maintenance" in the
    // first case, is not.
    LService->ExploiterReponse(Octets(C.Corps), "application/xml", "",
                               C.Exception ? std::make_exception_ptr(Exception(C.Exception)) : std::exception_ptr());
    EXPECT_EQ(FExploitant->Appels, C.Appels) << C.Nom;
  }

  // The forum's title; an address refused by the answer's user is told with that title.
  IPtr<TServiceDemandeAccesForum> LForum(Creer<TServiceDemandeAccesForum>(Sessions(), Exploitant()));
  FExploitant->Appels.clear();
  FExploitant->Refus = "refusée";
  // OuvrirUrl raises inside the service, which must turn the exception into a call to
  // AfficherErreur instead of letting it escape to whoever delivered the answer.
  LForum->ExploiterReponse(Octets("<login><url>http://ailleurs/</url></login>"), "", "", nullptr);
  LForum->ExploiterReponse(Octets("<erreur><code>150</code><message>Forum fermé.</message></erreur>"), "", "", nullptr);
  // No "ouvrir" entry is expected, because the recorder raises before it notes the call.
  EXPECT_EQ(FExploitant->Appels,
            (std::vector<std::string>{"erreur " + CTitreForum + "|refusée", "erreur " + CTitreForum + "|Forum fermé."}));
}

TEST_F(ServiceAccesSiteClientTest, SeulesLesAdressesHttpsDesHotesDeLEditeurSOuvrent)
{
  EcrireMachine(NomHoteSiteEditeur, "www.editeur.exemple");
  // The capitals are deliberate input: the address tried below is in lower case and must match all
  // the same, so hosts are compared without regard to case.
  EcrireMachine(NomHoteForum, "Forum.Editeur.exemple");
  // Declared before the object whose launcher refers to it, so that it outlives that launcher.
  std::vector<std::string> LLancees;
  IPtr<TExploitationReponseAccesSiteClientGraphique> LGraphique(
    Creer<TExploitationReponseAccesSiteClientGraphique>([&](const std::string& A) {
      // Takes the place of a real browser start; returning true reports that the launch succeeded.
      LLancees.push_back(A);
      return true;
    }));
  const struct
  {
    std::string Url;
    bool Ouverte;
  } LCas[] = {
    {"https://www.editeur.exemple/espace?session=1", true},
    {"HTTPS://WWW.EDITEUR.EXEMPLE:443/espace", true},
    {"https://forum.editeur.exemple/", true},
    {"https://www.editeur.exemple", true},
    {"http://www.editeur.exemple/espace", false},
    {"https://ailleurs.exemple/espace", false},
    {"https://www.editeur.exemple@ailleurs.exemple/", false},
    {"https://www.editeur.exemple.ailleurs.exemple/", false},
    {"https://ailleurs.exemple/?retour=https://www.editeur.exemple/", false},
    {"https://www.editeur.exemple:abc/", false},
    {"https://www.editeur.exemple/a b", false},
    {"https://www.editeur.exemple/\"$(rm)\"", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"", false},
  };
  for (const auto& C : LCas) {
    LLancees.clear();
    if (C.Ouverte) {
      EXPECT_NO_THROW(LGraphique->OuvrirUrl(C.Url)) << C.Url;
      // The launcher receives the address exactly as given, capitals included, and exactly once.
      EXPECT_EQ(LLancees, std::vector<std::string>{C.Url});
    } else {
      // Written as try and catch rather than EXPECT_THROW because the text of the exception, which
      // quotes the refused address, is checked too.
      try {
        LGraphique->OuvrirUrl(C.Url);
        // Reached only if nothing was raised. ADD_FAILURE records the failure without throwing, so
        // the remaining cases still run.
        ADD_FAILURE() << "ouverte : " << C.Url;
      } catch (const Exception& E) {
        EXPECT_EQ(E.Message,
                  "L'adresse « " + C.Url +
                    " » donnée par le serveur n'est pas une adresse sécurisée d'un site de l'éditeur : elle n'a pas été ouverte.");
      }
      EXPECT_TRUE(LLancees.empty()) << C.Url;
    }
  }
}

TEST_F(ServiceAccesSiteClientTest, LeMessageEstLeTexteDeLaBoiteEtLeTitreSonTitre)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  // Built without a launcher, since this test opens no address.
  IPtr<TExploitationReponseAccesSiteClientGraphique> LGraphique(Creer<TExploitationReponseAccesSiteClientGraphique>());
  LGraphique->AfficherErreur(CTitreClient, "Compte suspendu.");
  // The recorder puts the kind of the box before the bar: a refusal by the server is shown as
  // information.
  EXPECT_EQ(LMessages->Textes, std::vector<std::string>{std::to_string(gmInformation) + "|Compte suspendu."});
  EXPECT_EQ(LMessages->Titres, std::vector<std::string>{CTitreClient});
}

TEST_F(ServiceAccesSiteClientTest, SansAdresseNiSecretRienNePartEtLUtilisateurLeSait)
{
  const std::string LNonConfigure = "erreur " + CTitreClient +
    "|L'accès aux sites de l'éditeur n'est pas configuré sur cet ordinateur (adresse ou clé de signature absente).";
  IPtr<TServiceAccesSiteClient> LService(Creer<TServiceAccesSiteClient>(Sessions(), Exploitant()));
  // Neither host nor secret exists for this first call; the second one has the host but still no
  // secret. Both must end in the same message.
  LService->AccederEspaceClient("1", "FR", "BREVANE", TypeVersion{2024}, "", false, "", "", "");
  EcrireMachine(NomHoteSiteEditeur, "www.editeur.exemple");
  LService->AccederEspaceClient("1", "FR", "BREVANE", TypeVersion{2024}, "", false, "", "", "");
  // Two entries from one and the same service: a call that could not start does not prevent the
  // next one.
  EXPECT_EQ(FExploitant->Appels, (std::vector<std::string>{LNonConfigure, LNonConfigure}));
  // No exchange may be left pending after a refusal to start.
  EXPECT_FALSE(LService->GetActif());
}

TEST_F(ServiceAccesSiteClientServiceTest, LEspaceClientOuvreLAdresseDuServiceParLeLanceur)
{
  std::vector<std::string> LLancees;
  // Drops the recorder, as this test uses the real graphic user with a launcher of its own.
  FExploitant = nullptr;
  IPtr<IExploitantReponseAccesSiteClient> LGraphique(Creer<TExploitationReponseAccesSiteClientGraphique>([&](const std::string& A) {
    LLancees.push_back(A);
    return true;
  }));
  IPtr<TServiceAccesSiteClient> LService(Creer<TServiceAccesSiteClient>(Sessions(), LGraphique));
  LService->AccederEspaceClient("004242", "FR", "BREVANE", TypeVersion{2024, 1}, "", false, "", "", "");
  // The launcher is called while the answer is handled, so the list is read only after the
  // exchange has ended.
  ASSERT_TRUE(AttendreFin(*LService));
  ASSERT_EQ(LLancees.size(), 1u);
  // The session differs at each login, so the address is compared up to that value.
  EXPECT_EQ(LLancees[0].rfind(FMachine->Origine() + "/espace-client/?session=", 0), 0u) << LLancees[0];

  // What the service received: the body signed, no "estadmin" nor "pagecible".
  const std::vector<std::string> LDocuments = FMachine->FService.Documents("connexions");
  ASSERT_EQ(LDocuments.size(), 1u);
  EXPECT_EQ(Enfants(Octets(LDocuments[0])),
            (std::vector<std::string>{"date", "idclient=004242", "distribution=FR", "langue=fr-FR", "produit=BREVANE", "release=20241"}));
  const nlohmann::json LRequete = FMachine->FService.Requetes().back();
  EXPECT_EQ(LRequete["chemin"], "/spr-connect.php");
  // The service notes its verdict on the token under this name, so "correct" means that the
  // signature matched the body it received. value() with a default makes an absent header fail the
  // comparison instead of raising.
  EXPECT_EQ(LRequete["entetes"].value("x-token", ""), "correct");
  EXPECT_EQ(LRequete["entetes"].value("content-type", ""), "application/xml; charset=\"utf-8\"");
}

TEST_F(ServiceAccesSiteClientServiceTest, LesRefusDuServiceParviennentALUtilisateur)
{
  // In the last case the service answers with an error document of code 403. That lies outside 101
  // to 199, so its message is quoted inside the generic text.
  const struct
  {
    const char* Nom;
    nlohmann::json Etat;
    std::string Secret;  // empty: the service's own
    bool Forum;
    std::string Attendu;
  } LCas[] = {
    {"503", {{"acces", "indisponible"}}, "", false, "erreur " + CTitreClient + "|" + CIndisponible + "\r\n\r\nService Unavailable"},
    {"compte refusé",
     {{"acces", "erreur"}, {"codeErreur", 150}, {"messageErreur", "Votre établissement n'a pas accès au forum."}},
     "",
     true,
     "erreur " + CTitreForum + "|Votre établissement n'a pas accès au forum."},
    {"secret qui n'est pas le sien", nlohmann::json::object(), "un autre secret", false,
     "erreur " + CTitreClient +
       "|Une erreur inattendue s'est produite sur le serveur.\r\n\r\nMessage renvoyé par le serveur : Signature de la requête incorrecte. "
       "(code "
       "= 403)."},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FExploitant->Appels.clear();
    FMachine->FService.RemplacerEtat(C.Etat);
    // Written again in each round, so a wrong secret from one case cannot carry over to another.
    EcrireMachine(NomSecretJetonSiteClient, C.Secret.empty() ? FMachine->FService.Secret() : C.Secret);
    if (C.Forum) {
      IPtr<TServiceDemandeAccesForum> LService = Forum(false);
      ASSERT_TRUE(AttendreFin(*LService));
    } else {
      IPtr<TServiceAccesSiteClient> LService = EspaceClient();
      ASSERT_TRUE(AttendreFin(*LService));
    }
    EXPECT_EQ(FExploitant->Appels, std::vector<std::string>{C.Attendu});
  }
  // The forum's request always says whether the user is an administrator.
  const std::vector<std::string> LDocuments = FMachine->FService.Documents("connexions");
  ASSERT_FALSE(LDocuments.empty());
  // The customer-area documents carry no "estadmin" at all, so finding the value false proves that
  // the forum request wrote it even for a user who is not an administrator.
  bool LForumVu = false;
  for (const std::string& D : LDocuments)
    for (const std::string& E : Enfants(Octets(D)))
      LForumVu = LForumVu || E == "estadmin=false";
  EXPECT_TRUE(LForumVu);
}
