// The error report: the document field by field and against its golden copy, the comment's
// cleaning, the texts escaped twice, the machine's date in three zones, the platform; where it
// goes and that no answer, good or bad, reaches the user; a report that cannot be built raises.
#include "AdminServeur/Assistance/ServiceRapportErreur.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "AdminServeur/Assistance/ModulesAssistance.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "EssaisSitesEditeur.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Fondation/OutilsTestsTraces.h"

namespace
{
// 18 December 2026, 10:20:30.456 on the machine's clock.
TDateTime MomentEssai()
{
  TDateTime LJour = 0;
  EXPECT_TRUE(TryEncodeDate(2026, 12, 18, LJour));
  // A TDateTime counts days, with the time as a fraction: 10:20:30.456 is about 0.4309 of a day,
  // hence the plain addition.
  return LJour + EncodeTime(10, 20, 30, 456);
}

// A report whose every field holds a text of its own.
TypeRapportErreur RapportComplet()
{
  TypeRapportErreur R;
  R.CodeProduit = "BV";
  R.Environnement = "production";
  R.CodePays = "FR";
  R.Version = "2024.1.3";
  // The number of bits alone; the system's name is added when the document is built, giving "64bit
  // Linux".
  R.Plateforme = "64bit";
  R.AdresseException = "00000000";
  R.Moment = MomentEssai();
  R.ClasseException = "EAccessViolation";
  // Keeps its apostrophe in the document, unlike the comment, from which apostrophes are removed.
  R.MessageException = "Accès refusé à l'adresse 0x10";
  R.NumeroClient = "004242";
  R.NomMachine = "poste-12.lycee.exemple";
  R.SystemeExploitation = "Linux 6.8.0 x86_64";
  R.SeparateurDecimal = ",";
  R.AffichageCourant = "Page des sauvegardes";
  // This text and the monitors' below contain &, < and > so that the double escaping shows.
  R.FichesOuvertes = "Sauvegardes & archives";
  R.Moniteurs = "1920x1080 <principal>";
  // The two booleans differ, so exchanging them in the document would be noticed.
  R.Administrateur = true;
  R.DisqueDistant = false;
  // Not found in the document as long as ClasseSession is filled; it is the fallback for the TQui
  // element.
  R.EtatUtilisateur = "Connecté";
  R.ClasseSession = "TSessionAdministrateur";
  R.ModeConnexion = "Exclusif";
  // Holds the three characters that the cleaning replaces: the apostrophe, < and >.
  R.Occurrences = "Pendant l'archivage <du soir>";
  return R;
}

std::string Texte(const std::vector<uint8_t>& AOctets) { return {AOctets.begin(), AOctets.end()}; }

// The text of the node (element or attribute) that AXPath selects; "<absent>" without one.
std::string Valeur(const std::vector<uint8_t>& ADocument, const std::string& AXPath)
{
  const TDocumentXml LDocument = LireXmlTexte(Texte(ADocument));
  // The path is relative to the root, so "TQui" means its direct child. A document that could not
  // be read gives "<absent>" as well, which cannot be confused with an element that is there but
  // empty.
  const xmlNode* LNoeud = LDocument ? TXMLUtils::SelectionnerNoeud(LDocument.Racine(), AXPath) : nullptr;
  return LNoeud ? ContenuTexte(LNoeud) : std::string("<absent>");
}

std::string Numeros(const std::vector<uint8_t>& ADocument)
{
  const TDocumentXml LDocument = LireXmlTexte(Texte(ADocument));
  std::string LNumeros;
  // Numbers 2024, 1 and 3 become "2024.1.3"; without any node the result is empty.
  for (const xmlNode* N : TXMLUtils::SelectionnerNoeuds(LDocument.Racine(), "IdentificationErreur/Produit/TypeVersion/Numero"))
    LNumeros += (LNumeros.empty() ? "" : ".") + ContenuTexte(N);
  return LNumeros;
}

class ServiceRapportErreurTest : public SitesEditeurEssai
{
protected:
  void SetUp() override
  {
    SitesEditeurEssai::SetUp();
    // The report contains this option, so it is fixed after the base set-up; otherwise the
    // comparison with the reference would depend on the machine's settings.
    GOptionsCommunProduits.debug = false;
  }
  // The report's date carries the offset of the local zone. Fixing the zone for the whole fixture
  // makes it end in Z wherever the tests run.
  TFuseauHoraire FZone{"UTC0"};
};

class ServiceRapportErreurServiceTest : public SitesEditeurServiceEssai
{
protected:
  // Returns the service with the exchange possibly still under way; the caller keeps it and waits
  // for its end.
  IPtr<TServiceRapportErreur> Envoyer(const TypeRapportErreur& ARapport)
  {
    IPtr<TServiceRapportErreur> LService(Creer<TServiceRapportErreur>(Sessions()));
    LService->Envoyer(ARapport);
    return LService;
  }
  // Keeps the requests made to the report's path and leaves out whatever else the service may have
  // received.
  std::vector<nlohmann::json> RequetesRapport() const
  {
    std::vector<nlohmann::json> LRequetes;
    for (const nlohmann::json& R : FMachine->FService.Requetes())
      if (R["chemin"] == "/rapport-erreur.php")
        LRequetes.push_back(R);
    return LRequetes;
  }
};
}  // namespace

TEST_F(ServiceRapportErreurTest, LeDocumentOctetPourOctet)
{
  const std::string LEcrit = Texte(TServiceRapportErreur::ConstruireRapport(RapportComplet()));
  const std::filesystem::path LReference = vn_tests_captures::CheminReference("Assistance/RapportErreur").replace_extension(".xml");
  // With this variable set, the reference is rewritten from the current result, and the comparison
  // below then proves nothing: the new file has to be read through by hand. The temporary stream
  // is closed at the end of the statement, before the file is opened for reading.
  if (std::getenv("VN_MAJ_REFERENCES"))
    std::ofstream(LReference, std::ios::binary) << LEcrit;
  std::ifstream LFichier(LReference, std::ios::binary);
  std::stringstream LAttendu;
  LAttendu << LFichier.rdbuf();
  // A reference that cannot be opened reads as empty, so its absence fails the test.
  EXPECT_EQ(LEcrit, LAttendu.str());
  EXPECT_EQ(LEcrit.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
}

TEST_F(ServiceRapportErreurTest, ChaqueChampParvientASonElement)
{
  // The opposite of the fixture's value, so that "True" in the Debug element can come from nowhere
  // but the option.
  GOptionsCommunProduits.debug = true;
  const std::vector<uint8_t> LDocument = TServiceRapportErreur::ConstruireRapport(RapportComplet());
  // Most fields arrive unchanged. Exceptions are the platform, which gains the system's name, the
  // comment, which is cleaned, and the two texts escaped in advance, which still show entities
  // after one reading.
  const struct
  {
    const char* Champ;
    const char* XPath;
    std::string Attendu;
  } LCas[] = {
    {"CodeProduit", "IdentificationErreur/Produit/@NomProduit", "BV"},
    {"Environnement", "IdentificationErreur/Produit/@NomComposant", "production"},
    {"CodePays", "IdentificationErreur/Produit/@PaysDistrib", "FR"},
    {"Plateforme", "IdentificationErreur/Produit/@Plateforme", "64bit Linux"},
    {"AdresseException", "IdentificationErreur/Produit/AdresseErreur", "00000000"},
    {"NumeroClient", "IdentificationClient/IdClient", "004242"},
    {"NomMachine", "IdentificationClient/IdMachine", "poste-12.lycee.exemple"},
    {"SystemeExploitation", "IdentificationClient/Os", "Linux 6.8.0 x86_64"},
    {"ClasseException", "ClassName", "EAccessViolation"},
    {"MessageException", "CauseTechnique", "Accès refusé à l'adresse 0x10"},
    {"Occurrences", "Commentaire", "Pendant l archivage  du soir "},
    {"SeparateurDecimal", "FormatDecimal", ","},
    {"Moment", "DateMachine", "2026-12-18T10:20:30.456Z"},
    {"AffichageCourant", "AffichageCourant", "Page des sauvegardes"},
    // Read back once: the entities the receiver unescapes.
    {"FichesOuvertes", "FichesOuvertes", "Sauvegardes &amp; archives"},
    {"Moniteurs", "Moniteurs", "1920x1080 &lt;principal&gt;"},
    {"ClasseSession", "TQui", "TSessionAdministrateur"},
    {"ModeConnexion", "ModeConnexion", "Exclusif"},
    {"debug (option)", "Debug", "True"},
    {"DisqueDistant", "DisqueDistant", "False"},
    {"Administrateur", "Admin", "True"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(Valeur(LDocument, C.XPath), C.Attendu) << C.Champ;
  EXPECT_EQ(Numeros(LDocument), "2024.1.3");

  // The session's class could not be read: its failure's text stands in its place.
  TypeRapportErreur R = RapportComplet();
  R.ClasseSession.clear();
  R.EtatUtilisateur = "Erreur recuparation infos TQui (session fermée)";
  // Both booleans are the reverse of the complete report, so each has been seen with both of its
  // values.
  R.Administrateur = false;
  R.DisqueDistant = true;
  const std::vector<uint8_t> LAutre = TServiceRapportErreur::ConstruireRapport(R);
  EXPECT_EQ(Valeur(LAutre, "TQui"), R.EtatUtilisateur);
  EXPECT_EQ(Valeur(LAutre, "Admin"), "False");
  EXPECT_EQ(Valeur(LAutre, "DisqueDistant"), "True");

  // The separator is one character, of one byte or more.
  for (const std::string& LSeparateur : {std::string("٫"), std::string(".,"), std::string()}) {
    R.SeparateurDecimal = LSeparateur;
    // From ".," the first character is kept. The Arabic separator takes two bytes in UTF-8 and
    // must come through whole, so cutting after one byte would break it. An empty separator stays
    // empty.
    EXPECT_EQ(Valeur(TServiceRapportErreur::ConstruireRapport(R), "FormatDecimal"), LSeparateur == ".," ? "." : LSeparateur);
  }
}

TEST_F(ServiceRapportErreurTest, LeCommentaireEstNettoyeEtLesTextesPreEchappesLeSontDeuxFois)
{
  // Each apostrophe, < or > becomes one space, and neighbours are not merged: the six characters
  // of <<''>> give six spaces. Ampersands, double quotes and accented letters are left alone.
  const struct
  {
    std::string Commentaire, Attendu;
  } LCas[] = {
    {"a<b>c'd", "a b c d"},
    {"<<''>>", "      "},
    {"« é » & \"guillemets\" ; rien d'autre", "« é » & \"guillemets\" ; rien d autre"},
    {"", ""},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TServiceRapportErreur::NettoyerCommentaire(C.Commentaire), C.Attendu) << C.Commentaire;

  const std::string LEcrit = Texte(TServiceRapportErreur::ConstruireRapport(RapportComplet()));
  // The ampersand is escaped to &amp; in the text itself, then the XML writer escapes that one's
  // ampersand again, giving &amp;amp;. In the same way < ends up as &amp;lt;.
  EXPECT_NE(LEcrit.find("<FichesOuvertes>Sauvegardes &amp;amp; archives</FichesOuvertes>"), std::string::npos) << LEcrit;
  EXPECT_NE(LEcrit.find("<Moniteurs>1920x1080 &amp;lt;principal&amp;gt;</Moniteurs>"), std::string::npos) << LEcrit;
  // The other texts are escaped once, as usual.
  EXPECT_NE(LEcrit.find("<Commentaire>Pendant l archivage  du soir </Commentaire>"), std::string::npos) << LEcrit;
}

TEST_F(ServiceRapportErreurTest, LaDateDeLaMachinePorteSonDecalage)
{
  // Zones are written in POSIX form, where the sign is reversed: "<+01>-1" is one hour ahead of
  // UTC. The clock time stays 10:20:30.456 in every zone and only the offset changes, because the
  // moment is taken as local time.
  const struct
  {
    const char* Zone;
    const char* Attendu;
  } LCas[] = {
    {"UTC0", "2026-12-18T10:20:30.456Z"},
    {"<+01>-1", "2026-12-18T10:20:30.456+01:00"},
    {"<-01>1", "2026-12-18T10:20:30.456-01:00"},
    {"<+0530>-5:30", "2026-12-18T10:20:30.456+05:30"},
  };
  for (const auto& C : LCas) {
    // Replaces the fixture's UTC zone for this round of the loop.
    TFuseauHoraire LZone(C.Zone);
    EXPECT_EQ(Valeur(TServiceRapportErreur::ConstruireRapport(RapportComplet()), "DateMachine"), C.Attendu) << C.Zone;
  }
}

TEST_F(ServiceRapportErreurTest, LaPlateformeDuRapport)
{
  // The identity's label: osx64 counts as 64 bits, as win64 does.
  EXPECT_EQ(TextePlateforme(osx64), "64bit");
  EXPECT_EQ(TextePlateforme(win64), "64bit");
  EXPECT_EQ(TextePlateforme(win32), "32bit");
  // The order matters: a setting written for one case stays on the machine, so the cases without
  // one come first. When present, the setting replaces the whole text, and "Linux" is not added to
  // it.
  const struct
  {
    const char* Reglage;
    TypePlateforme Plateforme;
    const char* Attendu;
  } LCas[] = {
    {nullptr, osx64, "64bit Linux"},
    {nullptr, win32, "32bit Linux"},
    {"linux-arm64", win64, "linux-arm64"},
  };
  for (const auto& C : LCas) {
    if (C.Reglage)
      EcrireMachine(NomPlateformeRapportErreur, C.Reglage);
    TypeRapportErreur R = RapportComplet();
    R.Plateforme = TextePlateforme(C.Plateforme);
    EXPECT_EQ(Valeur(TServiceRapportErreur::ConstruireRapport(R), "IdentificationErreur/Produit/@Plateforme"), C.Attendu);
  }
}

TEST_F(ServiceRapportErreurTest, OuVaLeRapport)
{
  // No site on this machine: nowhere to go, and nothing raises.
  EXPECT_EQ(TServiceRapportErreur::Url(), "");
  IPtr<TServiceRapportErreur> LService(Creer<TServiceRapportErreur>(Sessions()));
  EXPECT_NO_THROW(LService->Envoyer(RapportComplet()));
  // Nothing was started, so there is no exchange to wait for.
  EXPECT_FALSE(LService->GetActif());

  EcrireMachine(NomHoteSiteEditeur, "www.editeur.exemple");
  EXPECT_EQ(TServiceRapportErreur::Url(), "https://www.editeur.exemple/rapport-erreur.php");
  ::setenv(VariableUrlAssistance, "https://127.0.0.1:8443/assistance/v1/", 1);
  // The origin alone is taken from the variable; the report keeps its own path.
  EXPECT_EQ(TServiceRapportErreur::Url(), "https://127.0.0.1:8443/rapport-erreur.php");
  GOptionsCommunProduits.RapportErreurTest.url = "https://recette.exemple/rapports/recevoir";
  // An address in the option has no effect until urlactive is set, so the variable still decides
  // here.
  EXPECT_EQ(TServiceRapportErreur::Url(), "https://127.0.0.1:8443/rapport-erreur.php");
  GOptionsCommunProduits.RapportErreurTest.urlactive = true;
  EXPECT_EQ(TServiceRapportErreur::Url(), "https://recette.exemple/rapports/recevoir");
}

TEST_F(ServiceRapportErreurTest, UnRapportQuiNePeutEtreConstruitLeveVersLAppelant)
{
  // With a host configured there is somewhere to send to, so what stops the sending is the report
  // itself.
  EcrireMachine(NomHoteSiteEditeur, "www.editeur.exemple");
  // A time that no clock gives.
  TypeRapportErreur R = RapportComplet();
  R.Moment = std::numeric_limits<double>::quiet_NaN();
  IPtr<TServiceRapportErreur> LService(Creer<TServiceRapportErreur>(Sessions()));
  // The document is built during the call, so this failure reaches the caller directly, unlike
  // those of the exchange, which stay silent.
  EXPECT_THROW(LService->Envoyer(R), EConvertError);
  EXPECT_FALSE(LService->GetActif());
}

TEST_F(ServiceRapportErreurTest, LeModuleInstalleLExpediteurEtLeRetire)
{
  // The sender is global state: if one were already installed, the checks below would prove
  // nothing.
  ASSERT_FALSE(TGestionRapportErreur::EnvoiPossible());
  const TListeModules LModules = ModulesAssistance();
  // The name is turned into a std::string so that its characters are compared, not addresses.
  const auto LModule =
    std::find_if(LModules.begin(), LModules.end(), [](const TModule& M) { return M.Nom == std::string("ServiceRapportErreur"); });
  // Has to hold before the iterator is dereferenced.
  ASSERT_NE(LModule, LModules.end());
  LModule->Initialiser();
  EXPECT_TRUE(TGestionRapportErreur::EnvoiPossible());
  IPtr<IServiceRapportErreur> LService = FabriqueServiceRapportErreur()(Sessions());
  // Checks that the installed factory makes the real sender and not merely something with the same
  // interface.
  EXPECT_NE(dynamic_cast<TServiceRapportErreur*>(LService.get()), nullptr);
  // Also puts the global state back for the tests that run afterwards in the same process.
  LModule->Finaliser();
  EXPECT_FALSE(TGestionRapportErreur::EnvoiPossible());
}

TEST_F(ServiceRapportErreurServiceTest, LeRapportParvientAuServiceTelQuelEtSaReponseEstIgnoree)
{
  const TypeRapportErreur R = RapportComplet();
  IPtr<TServiceRapportErreur> LService = Envoyer(R);
  ASSERT_TRUE(AttendreFin(*LService));
  // Building the same report a second time gives the same bytes, because its date comes from the
  // Moment field and not from the current time.
  ASSERT_EQ(FMachine->FService.Documents("rapports"), std::vector<std::string>{Texte(TServiceRapportErreur::ConstruireRapport(R))});
  const std::vector<nlohmann::json> LRequetes = RequetesRapport();
  ASSERT_EQ(LRequetes.size(), 1u);
  EXPECT_EQ(LRequetes[0]["methode"], "POST");
  EXPECT_EQ(LRequetes[0]["entetes"].value("content-type", ""), "application/xml; charset=\"utf-8\"");
}

TEST_F(ServiceRapportErreurServiceTest, UnEchecNeLaissePasDeTracePourLUtilisateur)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  // Three kinds of failure: an HTTP error, an answer that comes from something other than the
  // service, and no connection at all.
  const struct
  {
    const char* Nom;
    const char* Rapport;  // the stand-in's answer
    bool Injoignable;
  } LCas[] = {
    {"500", "erreur500", false},
    {"page d'un proxy", "proxy", false},
    {"personne n'écoute", "", true},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FMachine->FService.ModifierEtat({{"rapport", C.Rapport}});
    // These options stay set once written, so the unreachable case has to be the last; a case
    // after it would never get to the service.
    if (C.Injoignable) {
      GOptionsCommunProduits.RapportErreurTest.urlactive = true;
      GOptionsCommunProduits.RapportErreurTest.url = "https://127.0.0.1:1/rapport-erreur.php";
    }
    IPtr<TServiceRapportErreur> LService = Envoyer(RapportComplet());
    ASSERT_TRUE(AttendreFin(*LService));
    // False means that there was nothing to remove: the finished service is not left among the
    // application's services.
    EXPECT_FALSE(TServicesApplication::Enlever(IPtr<IServiceVarne>(LService.get())));
  }
  EXPECT_TRUE(LMessages->Textes.empty());
  EXPECT_TRUE(FMachine->FService.Documents("rapports").empty());
  // The first two cases reached the service and the third did not. This also shows that a failed
  // report is not sent again.
  EXPECT_EQ(RequetesRapport().size(), 2u);
}
