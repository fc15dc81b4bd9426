/*
 * Checks how servers are discovered over UDP, from the raw datagrams to the verdict on whether two
 * applications can work together. ConstruireReponseUDP puts the magic and a check value before a
 * payload; VerifierEtExtraireReponseUDP gives that payload back, or an empty vector when it
 * refuses the datagram. The payload is an XML announcement that TEnvoiHostServeurAncien writes
 * with Serialiser and reads with Deserialiser. The seed and key of the check value and the country
 * option are shared by the whole process, so a test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/DecouverteUdpEssais.h"
#include "AdminServeur/Serveurs/EnvoiHost.h"
#include "AdminServeur/Serveurs/EnvoiHostEssais.h"

namespace
{

// Copies the text byte for byte, without a terminator; accented letters stay as their UTF-8 bytes.
std::vector<uint8_t> Octets(const std::string& ATexte) { return std::vector<uint8_t>(ATexte.begin(), ATexte.end()); }

// Lays out an answer with whatever check value the caller gives, which ConstruireReponseUDP does
// not allow. The payload starts at byte 12, after eight bytes of magic and four of check value.
std::vector<uint8_t> AvecControle(const std::vector<uint8_t>& APayload, uint32_t AControle)
{
  std::vector<uint8_t> LDatagramme(CMagiqueDecouverteUDP.begin(), CMagiqueDecouverteUDP.end());
  // Low byte first: 0x607B62EF is written EF 62 7B 60.
  for (int i = 0; i < 4; ++i)
    LDatagramme.push_back(static_cast<uint8_t>(AControle >> (8 * i)));
  LDatagramme.insert(LDatagramme.end(), APayload.begin(), APayload.end());
  return LDatagramme;
}

}  // namespace

TEST(DecouverteUdp, DemandeMagiquePuisTexteUtf8)
{
  std::vector<uint8_t> LDemande = ConstruireDemandeUDP("Administration Serveur BREVANE 2024.1.0.5");
  // Stops the test if there is no text after the magic; the comparisons below read eight bytes and
  // then start from begin() + 8.
  ASSERT_GT(LDemande.size(), 8u);
  EXPECT_TRUE(std::equal(CMagiqueDecouverteUDP.begin(), CMagiqueDecouverteUDP.end(), LDemande.begin()));
  EXPECT_EQ(std::string(LDemande.begin() + 8, LDemande.end()), "Demande présence serveur depuis Administration Serveur BREVANE 2024.1.0.5");
  // The same text as the main window's title: full name and four version numbers.
  IPtr<IInformationApplication> LConsole(Creer<TInformationApplication>("AdminServeur", PVN_BREVANE, GAI_AdminServeurDonnees,
                                                                        TypeVersion{2024, 1, 0, 5}, win64, FRANCE, seAucune));
  EXPECT_EQ(ConstruireDemandeUDP(LConsole.get()), LDemande);
}

TEST(DecouverteUdp, LongueursEtControle)
{
  TypeParametresDecouverteUDP P = ParametresDecouverteUDP();
  std::vector<uint8_t> LUnOctet = {'<'};
  // The CRC starts from the seed, not from 0, and is then XORed with the key. The cast keeps 32
  // bits, as zlib's return type can be wider.
  uint32_t LBon = static_cast<uint32_t>(crc32(P.GraineReponse, LUnOctet.data(), 1)) ^ P.ClefReponse;

  // 12 bytes: a correct check over nothing still leaves no payload.
  EXPECT_TRUE(VerifierEtExtraireReponseUDP(AvecControle({}, P.GraineReponse ^ P.ClefReponse)).empty());
  // zlib's crc32 returns 0 for a null buffer whatever the starting value, whereas a CRC over no
  // bytes leaves the seed as it was. Both readings of a check over nothing are tried, and both
  // must be refused.
  EXPECT_TRUE(
    VerifierEtExtraireReponseUDP(AvecControle({}, static_cast<uint32_t>(crc32(P.GraineReponse, nullptr, 0)) ^ P.ClefReponse)).empty());
  EXPECT_EQ(VerifierEtExtraireReponseUDP(AvecControle(LUnOctet, LBon)), LUnOctet);
  EXPECT_TRUE(VerifierEtExtraireReponseUDP(nullptr, 0).empty());

  // Each wrong value misses one step of the computation, or differs by one bit, so the check must
  // apply the seed, the key and all the comparison.
  struct
  {
    const char* Cas;
    uint32_t Controle;
  } LMauvais[] = {
    {"crc depuis 0", static_cast<uint32_t>(crc32(0, LUnOctet.data(), 1)) ^ P.ClefReponse},
    {"sans la clef", static_cast<uint32_t>(crc32(P.GraineReponse, LUnOctet.data(), 1))},
    {"un bit", LBon ^ 1u},
  };
  for (auto& C : LMauvais)
    EXPECT_TRUE(VerifierEtExtraireReponseUDP(AvecControle(LUnOctet, C.Controle)).empty()) << C.Cas;

  std::vector<uint8_t> LEnTeteFlux = AvecControle(LUnOctet, LBon);
  // Only the first magic byte changes; the check value and payload remain correct, so the refusal
  // can come from the magic alone.
  LEnTeteFlux[0] = 0xA0;
  EXPECT_TRUE(VerifierEtExtraireReponseUDP(LEnTeteFlux).empty());
}

TEST(DecouverteUdp, GraineEtClefSontDesParametres)
{
  TypeParametresDecouverteUDP LAvant = ParametresDecouverteUDP();
  std::vector<uint8_t> LReponse = ConstruireReponseUDP(Octets("<?xml?><a/>"));
  EXPECT_FALSE(VerifierEtExtraireReponseUDP(LReponse).empty());
  // Moving the seed by one makes the answer built earlier invalid though its bytes are unchanged,
  // while one built afterwards is accepted: building and checking both use the current parameters.
  DefinirParametresDecouverteUDP({LAvant.GraineReponse + 1, LAvant.ClefReponse});
  EXPECT_TRUE(VerifierEtExtraireReponseUDP(LReponse).empty());
  EXPECT_FALSE(VerifierEtExtraireReponseUDP(ConstruireReponseUDP(Octets("<?xml?><a/>"))).empty());
  // Without this, the tests that compare with check values written by hand would fail if run later
  // in the same process.
  DefinirParametresDecouverteUDP(LAvant);
}

// The two datagrams as the servers lay them out, written out by hand: the discovery magic (0x50
// then the maker's seven bytes), then for a request the text naming the console, for an answer
// the check value (zlib's CRC-32 of the payload from the answer seed, XOR the answer key, little
// endian; computed apart from this code) and the payload.
TEST(DecouverteUdp, DatagrammesOctetPourOctet)
{
  const std::vector<uint8_t> LMagique = {0x50, 0x56, 0x61, 0x72, 0x6E, 0x65, 0x74, 0x68};  // 'P', "Varneth"
  auto Concatener = [](std::initializer_list<std::vector<uint8_t>> AParties) {
    std::vector<uint8_t> LTout;
    for (const auto& LPartie : AParties)
      LTout.insert(LTout.end(), LPartie.begin(), LPartie.end());
    return LTout;
  };

  // "Demande présence serveur depuis Console 2024.1.0.5" in UTF-8, no mark, no terminator.
  const std::vector<uint8_t> LTexteDemande = {0x44, 0x65, 0x6D, 0x61, 0x6E, 0x64, 0x65, 0x20, 0x70, 0x72, 0xC3, 0xA9, 0x73,
                                              0x65, 0x6E, 0x63, 0x65, 0x20, 0x73, 0x65, 0x72, 0x76, 0x65, 0x75, 0x72, 0x20,
                                              0x64, 0x65, 0x70, 0x75, 0x69, 0x73, 0x20, 0x43, 0x6F, 0x6E, 0x73, 0x6F, 0x6C,
                                              0x65, 0x20, 0x32, 0x30, 0x32, 0x34, 0x2E, 0x31, 0x2E, 0x30, 0x2E, 0x35};
  // The é of "présence" takes two bytes, C3 A9, so the text is longer in bytes than in letters.
  EXPECT_EQ(ConstruireDemandeUDP("Console 2024.1.0.5"), Concatener({LMagique, LTexteDemande}));

  struct
  {
    const char* Nom;
    std::string Payload;
    std::vector<uint8_t> Controle;
  } const LReponses[] = {
    {"un octet", "<", {0xEF, 0x62, 0x7B, 0x60}},
    {"annonce", "<?xml version=\"1.0\"?><H/>", {0xE2, 0x9B, 0x05, 0xC2}},
  };
  // Building and reading are both held to the same fixed bytes. A mistake made alike on the two
  // sides would survive a round trip, but not this.
  for (const auto& C : LReponses) {
    SCOPED_TRACE(C.Nom);
    const std::vector<uint8_t> LDatagramme = Concatener({LMagique, C.Controle, Octets(C.Payload)});
    EXPECT_EQ(ConstruireReponseUDP(Octets(C.Payload)), LDatagramme);
    EXPECT_EQ(VerifierEtExtraireReponseUDP(LDatagramme), Octets(C.Payload));
  }
}

// ---------------------------------------------------------------------------------------------

namespace
{

// Values picked for their edges: accents, characters that XML must escape (< and &), a port above
// 32767 and an identifier above 2^31. FNomApplication is left unset, and the round trip expects it
// empty.
TEnvoiHostServeurAncien HostExemple()
{
  TEnvoiHostServeurAncien H;
  H.FGenreProduit = PVN_BREVANE;
  H.FGenreApplication = GAI_ServeurDonnees;
  H.FVersion = TypeVersion{2024, 1, 0, 7};
  H.FStrVersion = "2024.1.0.7";
  H.FPaysDeDistribution = BELGIQUE;
  H.FVersionWindows = "Debian 12";
  H.FNomFichier = "Lycée Été.brv";
  H.FHost = "serveur.lycee.example";
  H.FPortTCP = 49300;
  H.FIdentServeurDonnees = 0x80000001u;
  H.FNomPlanning = "Planning <2024> & co";
  H.FIdentifiantBase = "{BASE}";
  H.FEstUneBaseClient = true;
  H.FUrlsEspaces = {"https://a.example/", "https://b.example/"};
  return H;
}

// Goes straight to the XML reader, with no datagram around the text. The result is false on
// refusal, but AHost may have been partly filled by then.
bool Lire(const std::string& ATexte, TEnvoiHostServeurAncien& AHost) { return AHost.Deserialiser(Octets(ATexte)); }

// Leaves the H element open: each test adds its elements and then closes it.
const std::string CDebut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><H>";
// Holds the elements the reader insists on, plus GenreApplication, and no optional one, so tests
// can add a single element and see its effect.
const std::string CRequis = "<GenreProduit>PVN_BREVANE</GenreProduit><GenreApplication>GAI_ServeurDonnees</GenreApplication>"
                            "<NomFichier>f</NomFichier><Host>h</Host><PortTcp>1</PortTcp>"
                            "<IdentServeurDonnees>2</IdentServeurDonnees><IdentifiantBase>b</IdentifiantBase>";

}  // namespace

TEST(EnvoiHost, EcritPuisRelitALIdentique)
{
  TEnvoiHostServeurAncien LEcrit = HostExemple();
  std::vector<uint8_t> LOctets = LEcrit.Serialiser();
  TEnvoiHostServeurAncien LLu;
  // Starts from another value, so that finding VHS_HostServeur4 afterwards proves that reading
  // sets the field.
  LLu.FVersionDeserialisation = VHS_HostServeur1;
  ASSERT_TRUE(LLu.Deserialiser(VerifierEtExtraireReponseUDP(ConstruireReponseUDP(LOctets))));
  EXPECT_EQ(LLu.FVersionDeserialisation, VHS_HostServeur4);
  EXPECT_EQ(LLu.FGenreProduit, PVN_BREVANE);
  EXPECT_EQ(LLu.FGenreApplication, GAI_ServeurDonnees);
  EXPECT_EQ(LLu.FVersion, LEcrit.FVersion);
  EXPECT_EQ(LLu.FStrVersion, LEcrit.FStrVersion);
  EXPECT_EQ(LLu.FPaysDeDistribution, BELGIQUE);
  EXPECT_EQ(LLu.FVersionWindows, LEcrit.FVersionWindows);
  EXPECT_EQ(LLu.FNomFichier, LEcrit.FNomFichier);
  EXPECT_EQ(LLu.FHost, LEcrit.FHost);
  EXPECT_EQ(LLu.FPortTCP, 49300);
  EXPECT_EQ(LLu.FIdentServeurDonnees, 0x80000001u);  // from 2^31: written unsigned
  EXPECT_EQ(LLu.FNomPlanning, LEcrit.FNomPlanning);
  EXPECT_EQ(LLu.FIdentifiantBase, LEcrit.FIdentifiantBase);
  EXPECT_TRUE(LLu.FEstUneBaseClient);
  EXPECT_EQ(LLu.FUrlsEspaces, LEcrit.FUrlsEspaces);
  EXPECT_TRUE(LLu.FNomApplication.empty());
}

TEST(EnvoiHost, DebutDuPayload)
{
  TEnvoiHostServeurAncien H;
  // The accepted text from which the refused ones below are derived, so that each refusal can be
  // put down to the change made.
  std::string LTexte = CDebut + CRequis + "</H>";
  EXPECT_TRUE(Lire(LTexte, H));
  EXPECT_FALSE(Lire("\xEF\xBB\xBF" + LTexte, H));  // byte-order mark before "<?"
  EXPECT_FALSE(Lire(" " + LTexte, H));
  // Begins as required but holds nothing more.
  EXPECT_FALSE(Lire("<?", H));
  EXPECT_FALSE(Lire("<?xml version=\"1.0\"?><H>", H));  // does not parse
  // Well-formed XML, yet refused: the announcement may not bring a document type that declares
  // entities.
  EXPECT_FALSE(Lire("<?xml version=\"1.0\"?><!DOCTYPE H [<!ENTITY e \"x\">]><H>" + CRequis + "<Host>&e;</Host></H>", H));
  // The filler alone reaches CTailleMaxAnnonceHost, so with the tags around it the text is over
  // the limit, whatever their length.
  std::string LTropGrand = CDebut + CRequis + "<UrlEspace>" + std::string(CTailleMaxAnnonceHost, 'u') + "</UrlEspace></H>";
  EXPECT_FALSE(Lire(LTropGrand, H));
}

TEST(EnvoiHost, ElementsRequisEtDefauts)
{
  // Each required element removed in turn makes the result false.
  const char* LRequis[] = {"GenreProduit", "NomFichier", "Host", "PortTcp", "IdentServeurDonnees", "IdentifiantBase"};
  // GenreApplication is not in this list because GenreProcess can stand in for it, as the test on
  // process kinds shows.
  for (const char* LNom : LRequis) {
    std::string LTexte = CRequis;
    size_t LDebut = LTexte.find(std::string("<") + LNom + ">");
    // The 3 counts "</" and ">", which puts LFin just past the closing tag: for Host, 4 + 3 = 7
    // characters after its start.
    size_t LFin = LTexte.find(std::string("</") + LNom + ">") + std::strlen(LNom) + 3;
    LTexte.erase(LDebut, LFin - LDebut);
    TEnvoiHostServeurAncien H;
    EXPECT_FALSE(Lire(CDebut + LTexte + "</H>", H)) << LNom;
  }

  TEnvoiHostServeurAncien H;
  // Filled beforehand to tell two behaviours apart when an element is absent: FStrVersion and
  // FPaysDeDistribution keep their former value, while FVersionWindows is emptied.
  H.FStrVersion = "garde";
  H.FVersionWindows = "efface";
  H.FPaysDeDistribution = SUISSE;
  ASSERT_TRUE(Lire(CDebut + CRequis + "</H>", H));
  EXPECT_EQ(H.FNomPlanning, "???");
  EXPECT_FALSE(H.FEstUneBaseClient);
  EXPECT_EQ(H.FStrVersion, "garde");
  EXPECT_EQ(H.FPaysDeDistribution, SUISSE);
  EXPECT_EQ(H.FVersionWindows, "");
  EXPECT_TRUE(H.FVersion.Numeros.empty());
  EXPECT_TRUE(H.FUrlsEspaces.empty());

  for (const char* LVrai : {"TRUE", "True", "1"}) {
    ASSERT_TRUE(Lire(CDebut + CRequis + "<EstUneBaseClient>" + LVrai + "</EstUneBaseClient><NomPlanning></NomPlanning></H>", H));
    EXPECT_TRUE(H.FEstUneBaseClient) << LVrai;
    EXPECT_EQ(H.FNomPlanning, "???");
  }
  // H still holds true from the loop, so this shows that an unknown word sets the field to false
  // and does not merely leave it alone.
  ASSERT_TRUE(Lire(CDebut + CRequis + "<EstUneBaseClient>oui</EstUneBaseClient></H>", H));
  EXPECT_FALSE(H.FEstUneBaseClient);
}

TEST(EnvoiHost, GenreProcessEtEnumerations)
{
  // Without GenreApplication, the kind has to be worked out from GenreProcess. The product name is
  // in lower case to show that case is ignored there too.
  std::string LSansApplication = "<GenreProduit>pvn_brevane</GenreProduit><NomFichier>f</NomFichier><Host>h</Host>"
                                 "<PortTcp>1</PortTcp><IdentServeurDonnees>2</IdentServeurDonnees><IdentifiantBase>b</IdentifiantBase>";
  // An unknown or empty process name is no error: reading succeeds and the kind is GAI_Indefini.
  // Only the absence of both elements, tried after the loop, makes it fail.
  struct
  {
    const char* Process;
    TypeGenreApplicationVarne Attendu;
  } LCas[] = {
    {"GP_Serveur", GAI_ServeurDonnees}, {"gp_relais", GAI_Relais},    {"GP_AdminClientControleur", GAI_AdminControleur},
    {"GP_Inconnu", GAI_Indefini},       {"GP_Nouveau", GAI_Indefini}, {"", GAI_Indefini},
  };
  for (auto& C : LCas) {
    TEnvoiHostServeurAncien H;
    ASSERT_TRUE(Lire(CDebut + LSansApplication + "<GenreProcess>" + C.Process + "</GenreProcess></H>", H)) << C.Process;
    EXPECT_EQ(H.FGenreApplication, C.Attendu) << C.Process;
    EXPECT_EQ(H.FGenreProduit, PVN_BREVANE);
  }
  TEnvoiHostServeurAncien H;
  EXPECT_FALSE(Lire(CDebut + LSansApplication + "</H>", H));
  ASSERT_TRUE(Lire(CDebut + CRequis + "<PaysDistribution>Atlantide</PaysDistribution></H>", H));
  // An unknown country does not make reading fail; the field takes 0xFF, compared as a number.
  EXPECT_EQ(static_cast<int>(H.FPaysDeDistribution), 0xFF);

  // The writer's process kind for each application kind, read back alone.
  EXPECT_EQ(GenreProcessDeGenreApplication(GAI_AdminServiceWeb), GP_AdminClientControleur);
  EXPECT_EQ(GenreProcessDeGenreApplication(GAI_Veldra), GP_Inconnu);
}

TEST(EnvoiHost, NombresLus)
{
  TEnvoiHostServeurAncien H;
  EXPECT_FALSE(Lire(CDebut + CRequis +
                      "<NumeroVersion>5</NumeroVersion><NumeroVersion>x</NumeroVersion>"
                      "<NumeroVersion>3</NumeroVersion></H>",
                    H));
  // The unreadable "x" turns the result false but keeps its place as 0, so the 3 after it stays
  // the third number.
  EXPECT_EQ(H.FVersion, (TypeVersion{5, 0, 3}));
  EXPECT_EQ(H.FHost, "h");  // read although the result already turned false

  // Cuts CRequis before the port, which also drops the two elements after it, then puts
  // IdentifiantBase back. Each case supplies the other two.
  std::string LSansNombres = CRequis.substr(0, CRequis.find("<PortTcp>")) + "<IdentifiantBase>b</IdentifiantBase>";
  // The two numbers treat overflow differently. The port keeps its low 16 bits: 65537 (0x10001)
  // gives 1 and -1 gives 0xFFFF. The identifier accepts up to 4294967295, and -1 or 4294967296
  // gives 0. Text that is not a number gives 0, and in none of these cases does reading fail.
  struct
  {
    const char* Port;
    const char* Ident;
    uint16_t PortAttendu;
    uint32_t IdentAttendu;
  } LCas[] = {
    {"65537", "4294967295", 1, 4294967295u},
    {"-1", "-1", 0xFFFF, 0},
    {"abc", "4294967296", 0, 0},
    {"4294967296", "2147483648", 0, 2147483648u},
  };
  for (auto& C : LCas) {
    ASSERT_TRUE(
      Lire(CDebut + LSansNombres + "<PortTcp>" + C.Port + "</PortTcp><IdentServeurDonnees>" + C.Ident + "</IdentServeurDonnees></H>", H))
      << C.Port;
    EXPECT_EQ(H.FPortTCP, C.PortAttendu) << C.Port;
    EXPECT_EQ(H.FIdentServeurDonnees, C.IdentAttendu) << C.Ident;
  }
}

TEST(EnvoiHost, Compatibilite)
{
  TypeEnsembleProduitsVarneth LProduits{PVN_BREVANE};
  TypeEnsembleGenresApplicationVarne LGenres{GAI_ServeurDonnees, GAI_Relais, GAI_Controleur, GAI_Client};
  const TypeVersion O{2024, 1, 0, 5};
  // Expected reasons: 1 for the product, 2 for the application kind, 3 for the country, 4 for the
  // version. In the row with product 40 the version is from another vintage too, yet the reason is
  // 1, so the product is judged before the version.
  struct TCas
  {
    const char* Nom;
    TypeVersion V;
    TypeProduitVarneth Produit;
    TypeGenreApplicationVarne Genre;
    TypePaysDistribution Pays;
    int32_t N, E, F;
    TypeCompatibiliteApplications Attendu;
    uint8_t Raison;  // 99: left as set
  } LCas[] = {
    {"serveur plus récent", {2024, 1, 0, 7}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 2, 0, 0, CA_MiseAJourPossible, 99},
    {"serveur plus ancien", {2024, 1, 0, 2}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 2, 0, 0, CA_VersionsCompatibles, 99},
    {"égales", {2024, 1, 0, 5}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 2, 0, 0, CA_MiseAJourInutile, 99},
    {"plus récent, loin", {2024, 1, 3, 0}, PVN_BREVANE, GAI_Relais, FRANCE, 3, 0, 0, CA_MiseAJourObligatoire, 4},
    {"plus ancien, loin", {2024, 1}, PVN_BREVANE, GAI_Controleur, FRANCE, 4, 0, 0, CA_VersionsIncompatibles, 4},
    {"tolérance avant", {2024, 1, 2, 0}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 3, 2, 0, CA_MiseAJourPossible, 99},
    {"tolérance avant dépassée", {2024, 1, 3, 0}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 3, 2, 0, CA_MiseAJourObligatoire, 4},
    {"tolérance arrière", {2024, 1, 0, 1}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 4, 0, 1, CA_VersionsCompatibles, 99},
    {"millésime: bits bas", {2024, 0xFF, 0, 5}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 2, 0, 0, CA_MiseAJourObligatoire, 4},
    {"autre millésime", {2025, 1, 0, 5}, PVN_BREVANE, GAI_ServeurDonnees, FRANCE, 2, 0, 0, CA_InstallationMillesimeObligatoire, 4},
    {"autre produit", {2024, 1, 0, 5}, PVN_KLT, GAI_ServeurDonnees, FRANCE, 2, 0, 0, CA_ApplicationsIncompatibles, 1},
    {"produit hors énumération",
     {2025},
     static_cast<TypeProduitVarneth>(40),
     GAI_ServeurDonnees,
     FRANCE,
     2,
     0,
     0,
     CA_ApplicationsIncompatibles,
     1},
    {"genre client", {2024, 1, 0, 5}, PVN_BREVANE, GAI_Client, FRANCE, 2, 0, 0, CA_ApplicationsIncompatibles, 2},
    {"autre pays", {2024, 1, 0, 5}, PVN_BREVANE, GAI_ServeurDonnees, ITALIE, 2, 0, 0, CA_ApplicationsIncompatibles, 3},
  };
  for (const TCas& C : LCas) {
    // Set again for each case: an accepted pair leaves the reason untouched, and a value left from
    // the previous row would hide that.
    uint8_t LRaison = 99;
    EXPECT_EQ(CalculerCompatibiliteApplications(C.V, C.Pays, C.Produit, C.Genre, C.N, C.E, C.F, LProduits, LGenres, LRaison, O, FRANCE),
              C.Attendu)
      << C.Nom;
    EXPECT_EQ(LRaison, C.Raison) << C.Nom;
  }
  // Vintages: the second number's low 8 bits do not count.
  EXPECT_EQ(VersionCourte(TypeVersion{2024, 0x101}), VersionCourte(TypeVersion{2024, 0x1FF}));
  // 256 is 0x100: it differs from 0 above the low 8 bits, so the vintages differ, whereas 0x101
  // and 0x1FF share the same upper part.
  EXPECT_FALSE(VersionCourte(TypeVersion{2024, 256}) == VersionCourte(TypeVersion{2024, 0}));

  // With the country check off, Italy against France gets the verdict for equal versions, where
  // the "autre pays" row above was refused with reason 3.
  DefinirOptionControlerPays(false);
  uint8_t LRaison = 0;
  EXPECT_EQ(CalculerCompatibiliteApplications(O, ITALIE, PVN_BREVANE, GAI_ServeurDonnees, 2, 0, 0, LProduits, LGenres, LRaison, O, FRANCE),
            CA_MiseAJourInutile);
  // The option outlives the test, so it is switched back on for those that expect a foreign
  // country to be refused.
  DefinirOptionControlerPays(true);
}
