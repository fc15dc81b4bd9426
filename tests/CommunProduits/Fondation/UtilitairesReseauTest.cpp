/*
 * Tests the conversion of text to socket addresses and back, name resolution, the one-time network
 * start-up and the rules for port numbers. Addresses travel in a sockaddr_storage whose family
 * field decides which accessors may touch it; a mismatch raises an exception. Ports go from text
 * to a class and a value, then through a check that can refuse them or accept them with a warning.
 * Some cases depend on the machine: its network interfaces, its resolver and its table of
 * services.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <csignal>

#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"

TEST(UtilitairesWinsock, TextesVersAdressesEtRetour)
{
  // Ecrit is the normal form written back from the parsed address. Leading zeros are decimal, so
  // "010" is 10 and not the octal 8, while 0x10 is read as 16. Missing groups are filled with
  // zeros, as in "127.1", and a port of 0 disappears from the text.
  struct
  {
    int Famille;
    const char* Texte;
    const char* Ecrit;
  } LCas[] = {
    {AF_INET, "192.168.001.010", "192.168.1.10"},
    {AF_INET, "010.001.000.255:080", "10.1.0.255:80"},
    {AF_INET, "1.2.3.4:0", "1.2.3.4"},
    {AF_INET, "1.2.3.", "1.2.3.0"},
    {AF_INET, "1.2.3.4:", "1.2.3.4"},
    {AF_INET, "x", "0.0.0.0"},
    {AF_INET, "127.1", "127.0.0.1"},
    {AF_INET, "0x10.0.0.1:65535", "16.0.0.1:65535"},
    {AF_INET6, "::1", "::1"},
    {AF_INET6, "[::1]:443", "[::1]:443"},
    {AF_INET6, "[FE80::1%3]:8080", "[fe80::1%3]:8080"},
    {AF_INET6, "fe80::1%3", "fe80::1%3"},
    {AF_INET6, "[2001:db8::5]", "2001:db8::5"},
  };
  for (const auto& C : LCas) {
    sockaddr_storage LAdresse;
    ASSERT_TRUE(EssayerTexteVersSockAddr(C.Famille, C.Texte, LAdresse)) << C.Texte;
    EXPECT_EQ(LAdresse.ss_family, C.Famille);
    EXPECT_EQ(SockAddrVersTexte(LAdresse), C.Ecrit) << C.Texte;
  }
  // Each text breaks one reading rule for IPv4, such as a group above 255, a fifth group or a port
  // above 65535.
  for (const char* LTexte : {"1.2.3.4.5", "256.1.1.1", "1.2.3.4:65536", "a.b.c.d", "1.2.3.4 x", "::1",
                             // the leading-zero rewriting ends a group after a letter: hexadecimal
                             // groups with letters are not addresses
                             "0x7f.0.0.1"}) {
    sockaddr_storage LAdresse;
    EXPECT_FALSE(EssayerTexteVersSockAddr(AF_INET, LTexte, LAdresse)) << LTexte;
  }
  // With IPv6 a port needs the closed bracket and a colon before it, and a percent sign needs a
  // scope after it.
  for (const char* LTexte : {"1.2.3.4", "[::1", "[::1]80", "::1:80:", "fe80::1%"}) {
    sockaddr_storage LAdresse;
    EXPECT_FALSE(EssayerTexteVersSockAddr(AF_INET6, LTexte, LAdresse)) << LTexte;
  }
  EXPECT_THROW(TexteVersSockAddr(AF_INET, "a.b.c.d"), Exception);
  EXPECT_THROW(TexteVersSockAddr(AF_UNIX, "1.2.3.4"), Exception);
  // A zeroed structure has family AF_UNSPEC, which has no text form.
  sockaddr_storage LVide{};
  EXPECT_THROW(SockAddrVersTexte(LVide), Exception);
  // The length passed is that of an IPv4 structure, too short for the IPv6 address it comes with,
  // so it is refused before the address is written.
  EXPECT_THROW(SockAddrVersTexte(TexteVersSockAddr(AF_INET6, "::1"), sizeof(sockaddr_in)), Exception);
}

TEST(UtilitairesWinsock, PortsEtOctets)
{
  sockaddr_storage LIPv4 = TexteVersSockAddr(AF_INET, "10.0.0.1:80");
  EXPECT_EQ(GetPortIPv4(LIPv4), 80);
  SetPortIPv4(LIPv4, 49300);
  // The raw field is read here because a getter and setter that both forgot the network byte order
  // would still agree with each other.
  EXPECT_EQ(reinterpret_cast<sockaddr_in&>(LIPv4).sin_port, htons(49300));
  // Changing the address leaves the port alone: 49300 is still in the text below.
  SetAdresseIPv4(LIPv4, {192, 168, 0, 1});
  EXPECT_EQ(SockAddrVersTexte(LIPv4), "192.168.0.1:49300");
  EXPECT_THROW(SetAdresseIPv4(LIPv4, {1, 2, 3}), Exception);
  try {
    GetPortIPv6(LIPv4);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "L'adresse n'est pas une adresse valide pour ce protocole.");
  }
  // The setters check the family as well; without that, an IPv6 write would land in an IPv4
  // structure.
  EXPECT_THROW(SetPortIPv6(LIPv4, 1), Exception);

  sockaddr_storage LIPv6 = TexteVersSockAddr(AF_INET6, "::1");
  SetPortIPv6(LIPv6, 8443);
  EXPECT_EQ(GetPortIPv6(LIPv6), 8443);
  SetAdresseIPv6(LIPv6, TexteVersAdresseIP("2001:db8::7"));
  EXPECT_EQ(SockAddrVersTexte(LIPv6), "[2001:db8::7]:8443");
  // The byte count must match the family: four bytes are refused here, and three were refused for
  // IPv4 above.
  EXPECT_THROW(SetAdresseIPv6(LIPv6, {1, 2, 3, 4}), Exception);
  EXPECT_THROW(GetPortIPv4(LIPv6), Exception);
}

TEST(UtilitairesWinsock, Resolution)
{
  // With AF_UNSPEC, localhost may give both IPv6 and IPv4 addresses in an order set by the
  // machine, so the IPv4 one is chosen explicitly before its text is compared.
  std::vector<sockaddr_storage> LAdresses = ResoudreNom("localhost", "49300", AI_PASSIVE, AF_UNSPEC, SOCK_STREAM, 0);
  ASSERT_FALSE(LAdresses.empty());
  sockaddr_storage LChoisie = ChoisirAdresseIPv4(LAdresses);
  EXPECT_EQ(LChoisie.ss_family, AF_INET);
  EXPECT_EQ(SockAddrVersTexte(LChoisie), "127.0.0.1:49300");
  // AI_NUMERICHOST forbids a name lookup, so the result does not depend on the resolver.
  LAdresses = ResoudreNom("::1", "80", AI_NUMERICHOST, AF_UNSPEC, SOCK_STREAM, 0);
  ASSERT_EQ(LAdresses.size(), 1u);
  EXPECT_EQ(SockAddrVersTexte(LAdresses[0]), "[::1]:80");
  // Without an IPv4 address the first one is taken.
  EXPECT_EQ(ChoisirAdresseIPv4(LAdresses).ss_family, AF_INET6);
  EXPECT_THROW(ChoisirAdresseIPv4({}), Exception);
  try {
    // The "invalid" top-level domain is reserved and does not resolve, and the space makes the
    // name malformed as well.
    ResoudreNom("nom invalide.invalid", "", 0, AF_UNSPEC, SOCK_STREAM, 0);
    FAIL();
  } catch (const Exception& E) {
    // A search from the end limited to position 0 is a prefix test. The error code that follows is
    // left out of the comparison.
    EXPECT_EQ(E.Message.rfind("Échec de la résolution DNS du nom \"nom invalide.invalid\" (GetAddrInfoW, ", 0), 0u) << E.Message;
    EXPECT_NE(E.Message.find(".\r\nVeuillez vérifier que l'adresse saisie \"nom invalide.invalid\" est correcte."), std::string::npos);
  }
}

TEST(UtilitairesWinsock, DemarrageUneFois)
{
  auto DispositionSigPipe = [] {
    struct sigaction LAction
    {};
    // With a null new action, sigaction just reads the current one, so looking at it does not
    // change it.
    sigaction(SIGPIPE, nullptr, &LAction);
    return LAction.sa_handler;
  };
  InitialiserWinsock();
  EXPECT_TRUE(TSingletonInitialisationWinsock::EstDemarre());
  // A write to a peer that has gone must fail with EPIPE, not end the process.
  EXPECT_EQ(DispositionSigPipe(), SIG_IGN);
  // The number of registered classes must not move on a second start, or the finalisation would be
  // run twice.
  size_t LEnregistrees = TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce);
  InitialiserWinsock();
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), LEnregistrees);

  // Finalising restores the default handling of SIGPIPE. The start that follows proves the
  // singleton can be restarted, and leaves the signal ignored for the tests that run later in this
  // process.
  TSingletonInitialisationWinsock::Finaliser();
  EXPECT_FALSE(TSingletonInitialisationWinsock::EstDemarre());
  EXPECT_EQ(DispositionSigPipe(), SIG_DFL);
  InitialiserWinsock();
  EXPECT_EQ(DispositionSigPipe(), SIG_IGN);
}

TEST(UtilitairesReseau, AnalyseDesPorts)
{
  // The class limits are tested on both sides: 1023 and 1024, then 49151 and 49152. A dollar sign
  // introduces hexadecimal, so "$50" is 80, and a name such as "http" is looked up among the
  // services.
  struct
  {
    const char* Texte;
    TypeClassePort Classe;
    uint16_t Port;
  } LCas[] = {
    {"", cpZero, 0},
    {"0", cpZero, 0},
    {"80", cpReserve, 80},
    {"1023", cpReserve, 1023},
    {"1024", cpEnregistre, 1024},
    {"49151", cpEnregistre, 49151},
    {"49152", cpDynamique, 49152},
    {"65535", cpDynamique, 65535},
    {"70000", cpHorsBornes, 0},
    {"-1", cpHorsBornes, 0},
    {"$50", cpReserve, 80},
    {"http", cpReserve, 80},
    {"service-qui-n-existe-pas", cpServiceInconnu, 0},
  };
  for (const auto& C : LCas) {
    // The odd starting value proves that the port is written in all cases, with 0 when the text
    // gives no usable number.
    uint16_t LPort = 12345;
    EXPECT_EQ(AnalyserPort(C.Texte, LPort), C.Classe) << C.Texte;
    EXPECT_EQ(LPort, C.Port) << C.Texte;
  }
  EXPECT_EQ(TexteVersPort("8080"), 8080);
  try {
    TexteVersPort("0");
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "0 n'est pas un numéro de port valide.");
  }
  EXPECT_EQ(PortVersTexte(0), "");
  EXPECT_EQ(PortVersTexte(443), "443");
}

TEST(UtilitairesReseau, VerificationDesPorts)
{
  const std::string LReserve80 = "80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes "
                                 "de compatibilité avec d'autres applications.";
  // A result of true may come with a message, which is then a warning; SansAvertissement silences
  // it. It does not lift a ban: 8080 is refused although the flag is true.
  struct
  {
    uint16_t Port;
    bool SansAvertissement;
    std::vector<uint16_t> Interdits;
    bool Resultat;
    std::string Message;
  } LCas[] = {
    {80, false, {}, true, LReserve80},
    {80, true, {}, true, ""},
    {80, false, {80}, false, "Le port 80 n'est pas autorisé dans ce contexte"},
    {8080, true, {8080}, false, "Le port 8080 n'est pas autorisé dans ce contexte"},
    {8080, false, {49300}, true, ""},
    {0, false, {}, false, "0 n'est pas un numéro de port valide."},
  };
  for (const auto& C : LCas) {
    // The old text must be replaced, or emptied when there is nothing to report.
    std::string LMessage = "ancien";
    EXPECT_EQ(VerifierPort(C.Port, C.SansAvertissement, C.Interdits, LMessage), C.Resultat) << C.Port;
    EXPECT_EQ(LMessage, C.Message) << C.Port;
  }

  // A banned port is still returned: "49300" gives false and 49300, whereas a text that cannot be
  // read gives false and 0.
  struct
  {
    const char* Texte;
    bool Resultat;
    uint16_t Port;
    std::string Message;
  } LCasTexte[] = {
    {"70000", false, 0, "70000 n'est pas un numéro de port valide."},
    {"inconnu-xyz", false, 0, "Impossible de trouver le service inconnu-xyz. Vérifier l'orthographe ou définir le service."},
    {"http", true, 80, LReserve80},
    {"", false, 0, "0 n'est pas un numéro de port valide."},
    {"49300", false, 49300, "Le port 49300 n'est pas autorisé dans ce contexte"},
  };
  for (const auto& C : LCasTexte) {
    uint16_t LPort;
    std::string LMessage;
    EXPECT_EQ(VerifierTextePort(C.Texte, false, {49300}, LPort, LMessage), C.Resultat) << C.Texte;
    EXPECT_EQ(LPort, C.Port) << C.Texte;
    EXPECT_EQ(LMessage, C.Message) << C.Texte;
  }
}

TEST(UtilitairesReseau, AdressesLocales)
{
  std::vector<std::string> LTextes;
  std::vector<uint32_t> LValeurs;
  AdressesIPv4Locales(false, LTextes, LValeurs);
  EXPECT_TRUE(LTextes.empty());
  ASSERT_FALSE(LValeurs.empty());
  // LValeurs still holds the addresses from the first call, so finding it empty afterwards proves
  // that the list not asked for is cleared.
  AdressesIPv4Locales(true, LTextes, LValeurs);
  ASSERT_FALSE(LTextes.empty());
  EXPECT_TRUE(LValeurs.empty());
  for (const std::string& LTexte : LTextes) {
    TOctetsIp LOctets;
    // The size is read after a successful conversion, thanks to the short circuit.
    EXPECT_TRUE(EssayerTexteVersAdresseIP(LTexte, LOctets) && LOctets.size() == 4) << LTexte;
  }
  std::string LListe = ListeAdressesIPv4Locales();
  EXPECT_EQ(LListe.rfind(LTextes[0], 0), 0u);
  // The separator must be absent exactly when there is a single address, which holds whatever the
  // number of interfaces.
  EXPECT_EQ(LListe.find(", ") == std::string::npos, LTextes.size() == 1);
}
