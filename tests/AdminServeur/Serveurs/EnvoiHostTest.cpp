#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/EnvoiHost.h"

// The announcement as the servers write it: the document element holds one child per field, in a
// fixed order, each value as its text; enumerations by their identifiers, numbers in decimal. The
// documents below are written out by hand from that layout, never produced by the writer.
namespace
{
std::string Texte(const std::vector<uint8_t>& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }
std::vector<uint8_t> Octets(const std::string& ATexte) { return std::vector<uint8_t>(ATexte.begin(), ATexte.end()); }

const std::string CDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

struct TCasAnnonce
{
  const char* Nom;
  TEnvoiHostServeurAncien Valeur;
  std::string Document;
};

TEnvoiHostServeurAncien Complete()
{
  TEnvoiHostServeurAncien H;
  H.FGenreProduit = PVN_BREVANE;
  H.FNomApplication = "jamais écrit";
  H.FGenreApplication = GAI_ServeurDonnees;
  H.FVersion = TypeVersion{2024, 1, 0, 7};
  H.FStrVersion = "2024.1.0.7";
  H.FPaysDeDistribution = BELGIQUE;
  H.FVersionWindows = "Debian 12";
  H.FNomFichier = "Lycée.brv";
  H.FHost = "serveur.lycee.example";
  H.FPortTCP = 49300;
  H.FIdentServeurDonnees = 2147483647;
  H.FNomPlanning = "Planning <A> & B";
  H.FIdentifiantBase = "{BASE}";
  H.FEstUneBaseClient = true;
  H.FUrlsEspaces = {"https://a.example/", "https://b.example/"};
  return H;
}

TEnvoiHostServeurAncien Minimale()
{
  TEnvoiHostServeurAncien H;
  H.FGenreProduit = PVN_KLT;
  H.FGenreApplication = GAI_AdminRelais;  // written with the administrators' process kind
  H.FPaysDeDistribution = FRANCE;
  H.FNomFichier = "b";
  H.FHost = "h";
  H.FPortTCP = 1;
  H.FIdentServeurDonnees = 0;
  H.FNomPlanning = "p";
  H.FIdentifiantBase = "i";
  return H;
}

const TCasAnnonce CCas[] = {
  {"complète", Complete(),
   CDeclaration +
     "<EnvoiHost>"
     "<GenreProduit>PVN_BREVANE</GenreProduit>"  // product, by identifier
     "<GenreApplication>GAI_ServeurDonnees</GenreApplication>"  // application kind
     "<GenreProcess>GP_Serveur</GenreProcess>"  // the older process kind, derived
     "<NumeroVersion>2024</NumeroVersion>"  // one element per number
     "<NumeroVersion>1</NumeroVersion>"
     "<NumeroVersion>0</NumeroVersion>"
     "<NumeroVersion>7</NumeroVersion>"
     "<StrVersion>2024.1.0.7</StrVersion>"  // the version as shown
     "<PaysDistribution>BELGIQUE</PaysDistribution>"  // country, by identifier
     "<VersionWindows>Debian 12</VersionWindows>"  // the machine's system
     "<NomFichier>Lycée.brv</NomFichier>"  // the base in service
     "<Host>serveur.lycee.example</Host>"  // published host name
     "<PortTcp>49300</PortTcp>"  // decimal
     "<IdentServeurDonnees>2147483647</IdentServeurDonnees>"  // decimal
     "<NomPlanning>Planning &lt;A&gt; &amp; B</NomPlanning>"  // text, escaped
     "<IdentifiantBase>{BASE}</IdentifiantBase>"
     "<EstUneBaseClient>true</EstUneBaseClient>"  // "true" or "false"
     "<UrlEspace>https://a.example/</UrlEspace>"  // one element per address
     "<UrlEspace>https://b.example/</UrlEspace>"
     "</EnvoiHost>\n"},
  {"sans numéros ni adresses", Minimale(),
   CDeclaration +
     "<EnvoiHost>"
     "<GenreProduit>PVN_KLT</GenreProduit>"
     "<GenreApplication>GAI_AdminRelais</GenreApplication>"
     "<GenreProcess>GP_AdminClientControleur</GenreProcess>"
     "<StrVersion/>"  // an empty text, as an empty element
     "<PaysDistribution>FRANCE</PaysDistribution>"
     "<VersionWindows/>"
     "<NomFichier>b</NomFichier>"
     "<Host>h</Host>"
     "<PortTcp>1</PortTcp>"
     "<IdentServeurDonnees>0</IdentServeurDonnees>"
     "<NomPlanning>p</NomPlanning>"
     "<IdentifiantBase>i</IdentifiantBase>"
     "<EstUneBaseClient>false</EstUneBaseClient>"
     "</EnvoiHost>\n"},
};

void ExpectMemeAnnonce(const TEnvoiHostServeurAncien& ALu, const TEnvoiHostServeurAncien& AAttendu)
{
  EXPECT_EQ(ALu.FGenreProduit, AAttendu.FGenreProduit);
  EXPECT_EQ(ALu.FVersion, AAttendu.FVersion);
  EXPECT_EQ(ALu.FStrVersion, AAttendu.FStrVersion);
  EXPECT_EQ(ALu.FPaysDeDistribution, AAttendu.FPaysDeDistribution);
  EXPECT_EQ(ALu.FVersionWindows, AAttendu.FVersionWindows);
  EXPECT_EQ(ALu.FNomFichier, AAttendu.FNomFichier);
  EXPECT_EQ(ALu.FHost, AAttendu.FHost);
  EXPECT_EQ(ALu.FPortTCP, AAttendu.FPortTCP);
  EXPECT_EQ(ALu.FIdentServeurDonnees, AAttendu.FIdentServeurDonnees);
  EXPECT_EQ(ALu.FNomPlanning, AAttendu.FNomPlanning);
  EXPECT_EQ(ALu.FIdentifiantBase, AAttendu.FIdentifiantBase);
  EXPECT_EQ(ALu.FEstUneBaseClient, AAttendu.FEstUneBaseClient);
  EXPECT_EQ(ALu.FUrlsEspaces, AAttendu.FUrlsEspaces);
}
}  // namespace

TEST(EnvoiHost, LAnnonceEcriteChampParChampEtRelue)
{
  for (const TCasAnnonce& C : CCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(Texte(C.Valeur.Serialiser()), C.Document);

    TEnvoiHostServeurAncien LLu;
    ASSERT_TRUE(LLu.Deserialiser(Octets(C.Document)));
    ExpectMemeAnnonce(LLu, C.Valeur);
    EXPECT_TRUE(LLu.FNomApplication.empty());
  }
  // Relu, "GAI_AdminRelais" stays itself: the process kind is only read when the application kind is absent.
  TEnvoiHostServeurAncien LLu;
  ASSERT_TRUE(LLu.Deserialiser(Octets(CCas[1].Document)));
  EXPECT_EQ(LLu.FGenreApplication, GAI_AdminRelais);
}

// What any server may send that this console's writer never produces: another document element,
// another declaration, elements in another order, the identifier as a signed number.
TEST(EnvoiHost, AnnoncesDUnAutreEcrivain)
{
  struct
  {
    const char* Nom;
    std::string Document;
    TypeGenreApplicationVarne Genre;
    uint32_t Ident;
    uint16_t Port;
  } const LCas[] = {
    {"ordre et racine quelconques",
     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Annonce>"
     "<IdentifiantBase>i</IdentifiantBase><PortTcp>8080</PortTcp><Host>h</Host><NomFichier>b</NomFichier>"
     "<IdentServeurDonnees>12</IdentServeurDonnees><GenreApplication>gai_relais</GenreApplication>"
     "<GenreProduit>PVN_BREVANE</GenreProduit></Annonce>",
     GAI_Relais, 12, 8080},
    {"genre du processus seul",
     "<?xml version=\"1.0\"?><X><GenreProduit>PVN_BREVANE</GenreProduit><GenreProcess>GP_Controleur</GenreProcess>"
     "<NomFichier>b</NomFichier><Host>h</Host><PortTcp>1</PortTcp><IdentServeurDonnees>3</IdentServeurDonnees>"
     "<IdentifiantBase>i</IdentifiantBase></X>",
     GAI_Controleur, 3, 1},
    // From 2^31 a server writes the identifier negative, which reads as no identifier.
    {"identifiant signé",
     "<?xml version=\"1.0\"?><X><GenreProduit>PVN_BREVANE</GenreProduit><GenreApplication>GAI_ServeurDonnees</GenreApplication>"
     "<NomFichier>b</NomFichier><Host>h</Host><PortTcp>1</PortTcp><IdentServeurDonnees>-2147483647</IdentServeurDonnees>"
     "<IdentifiantBase>i</IdentifiantBase></X>",
     GAI_ServeurDonnees, 0, 1},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TEnvoiHostServeurAncien LLu;
    ASSERT_TRUE(LLu.Deserialiser(Octets(C.Document)));
    EXPECT_EQ(LLu.FGenreProduit, PVN_BREVANE);
    EXPECT_EQ(LLu.FGenreApplication, C.Genre);
    EXPECT_EQ(LLu.FIdentServeurDonnees, C.Ident);
    EXPECT_EQ(LLu.FPortTCP, C.Port);
    EXPECT_EQ(LLu.FNomPlanning, "???");
  }
}

// The process kind the writer adds for each application kind, as the servers map them.
TEST(EnvoiHost, GenreProcessEcritPourChaqueGenreApplication)
{
  struct
  {
    TypeGenreApplicationVarne Application;
    const char* Process;
  } const LCas[] = {
    {GAI_Controleur, "GP_Controleur"},
    {GAI_ServeurDonnees, "GP_Serveur"},
    {GAI_Client, "GP_Client"},
    {GAI_ServeurHttp, "GP_ServeurHttp"},
    {GAI_Relais, "GP_Relais"},
    {GAI_ServiceWeb, "GP_ServiceWeb"},
    {GAI_AdminServeurDonnees, "GP_AdminClientControleur"},
    {GAI_AdminRelais, "GP_AdminClientControleur"},
    {GAI_AdminServeurHttp, "GP_AdminClientControleur"},
    {GAI_AdminControleur, "GP_AdminClientControleur"},
    {GAI_AdminServiceWeb, "GP_AdminClientControleur"},
    {GAI_AdminClientEchangeData, "GP_AdminClientControleur"},
    {GAI_ClientEchangeData, "GP_ClientEchangeData"},
    {GAI_Monoposte, "GP_Inconnu"},
    {GAI_Veldra, "GP_Inconnu"},
    {GAI_Indefini, "GP_Inconnu"},
    {GAI_Surveillant, "GP_Inconnu"},
  };
  for (const auto& C : LCas) {
    TEnvoiHostServeurAncien H = Minimale();
    H.FGenreApplication = C.Application;
    std::string LDocument = Texte(H.Serialiser());
    EXPECT_NE(LDocument.find(std::string("<GenreProcess>") + C.Process + "</GenreProcess>"), std::string::npos) << C.Process;
  }
}
