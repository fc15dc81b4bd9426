/*
 * Drives the stored reservations and certificate bindings through the static functions of
 * TConfigurationHttpSys and checks the code that each call returns. The fixture first points the
 * configuration at a temporary folder; the calls then work on the file in that folder, so a test
 * can damage the file or move the folder between two calls. Reservations are keyed by URL prefix,
 * bindings by address and port or by host name and port. The last test needs no folder: it turns a
 * configuration into text and back, then feeds the reader malformed texts.
 */
#include "Plateforme/HttpSys/ConfigurationHttpSys.h"
#include "Plateforme/HttpSys/ConfigurationHttpSysEssais.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace
{
class ConfigurationHttpSysTest : public ::testing::Test
{
protected:
  // Must run before any call on TConfigurationHttpSys: the folder is a setting outside the
  // fixture, and the tests write to whatever it names.
  void SetUp() override
  {
    // A writable array and not a literal, because mkdtemp replaces the six X in place with the
    // name it picked.
    char LModele[] = "/tmp/vn_httpsysXXXXXX";
    FDossier = mkdtemp(LModele);
    DefinirDossierConfigurationHttpSys(FDossier);
  }
  void TearDown() override
  {
    std::filesystem::remove_all(FDossier);
    // The setting outlives the fixture object, so it must not go on naming the folder just
    // removed.
    DefinirDossierConfigurationHttpSys("");
  }

  // Builds a binding that is complete in every field, so that a test can spoil one field and know
  // which one caused the refusal.
  static TypeLiaisonHttpSys Liaison(const char* AAdresse, uint16_t APort, const char* AHote = "")
  {
    TypeLiaisonHttpSys L;
    if (std::string_view(AAdresse).find(':') != std::string_view::npos) {
      auto& A = reinterpret_cast<sockaddr_in6&>(L.Adresse);
      A.sin6_family = AF_INET6;
      inet_pton(AF_INET6, AAdresse, &A.sin6_addr);
      A.sin6_port = htons(APort);
    } else {
      auto& A = reinterpret_cast<sockaddr_in&>(L.Adresse);
      A.sin_family = AF_INET;
      inet_pton(AF_INET, AAdresse, &A.sin_addr);
      A.sin_port = htons(APort);
    }
    L.Hote = AHote;
    L.EmpreinteCertificat = std::vector<uint8_t>(20, 0xAB);
    // Taken afresh at each call, so two bindings built from the same arguments are not copies of
    // each other; the duplicate and removal checks rest on the address, port and host.
    L.AppId = TGUID::Nouveau();
    return L;
  }

  std::string FDossier;
};

TEST_F(ConfigurationHttpSysTest, ReservationsEtConflits)
{
  EXPECT_EQ(TConfigurationHttpSys::Initialiser(), CHttpSysSucces);
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"https://+:443/brevane/", "D:(A;;GX;;;WD)"}), CHttpSysSucces);
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"http://*:80/", "D:(A;;GX;;;NS)"}), CHttpSysSucces);
  // The same prefix, written with other cases in its scheme and host: the same reservation.
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"HTTPS://+:443/brevane/", "D:(A;;GA;;;BA)"}), CHttpSysDejaExistant);
  // The other scheme on the same port and path is the same place for the server.
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"http://+:443/brevane/", "D:(A;;GX;;;WD)"}), CHttpSysDejaExistant);
  // The path is compared exactly.
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"https://+:443/Brevane/", "D:(A;;GX;;;WD)"}), CHttpSysSucces);

  // One fault each: no final slash, another scheme, no port, port 0, no host, a port above 65535,
  // a space in the host, a tab in the path. The file separates its fields with tabs, so a tab let
  // in here would shift the fields when read back.
  for (const char* LMauvais : {"https://+:443/brevane", "ftp://+:21/", "https://+/", "https://+:0/", "https://:443/", "https://+:70000/",
                               "https://a b:80/", "https://+:443/\t/"})
    EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({LMauvais, "D:(A;;GX;;;WD)"}), CHttpSysParametreIncorrect) << LMauvais;
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"http://+:81/", ""}), CHttpSysParametreIncorrect);
  // The file holds one record per line, so a line break inside a descriptor would cut its record
  // in two.
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"http://+:81/", "D:\n(A;;GX;;;WD)"}), CHttpSysParametreIncorrect);

  TypeReservationHttpSys R;
  ASSERT_EQ(TConfigurationHttpSys::ChercherReservation("https://+:443/brevane/", R), CHttpSysSucces);
  // Still the first descriptor: the adds answered with CHttpSysDejaExistant did not replace it.
  EXPECT_EQ(R.Sddl, "D:(A;;GX;;;WD)");
  std::vector<std::string> LPrefixes;
  // Any code other than success ends the walk. Three adds succeeded, so indexes 0 to 2 answer, in
  // the order of adding, and index 3 is the first past the end.
  for (uint32_t i = 0; TConfigurationHttpSys::LireReservation(i, R) == CHttpSysSucces; ++i)
    LPrefixes.push_back(R.PrefixeUrl);
  EXPECT_EQ(LPrefixes, (std::vector<std::string>{"https://+:443/brevane/", "http://*:80/", "https://+:443/Brevane/"}));
  EXPECT_EQ(TConfigurationHttpSys::LireReservation(3, R), CHttpSysPlusDElements);

  EXPECT_EQ(TConfigurationHttpSys::SupprimerReservation("http://*:80/"), CHttpSysSucces);
  EXPECT_EQ(TConfigurationHttpSys::SupprimerReservation("http://*:80/"), CHttpSysIntrouvable);
  EXPECT_EQ(TConfigurationHttpSys::ChercherReservation("http://*:80/", R), CHttpSysIntrouvable);
}

TEST_F(ConfigurationHttpSysTest, LiaisonsParAdresseEtParNom)
{
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(Liaison("0.0.0.0", 443)), CHttpSysSucces);
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(Liaison("0.0.0.0", 443)), CHttpSysDejaExistant);
  // The IPv6 wildcard does not collide with the IPv4 one on the same port, nor does port 8443 with
  // port 443.
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(Liaison("::", 443)), CHttpSysSucces);
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(Liaison("0.0.0.0", 8443)), CHttpSysSucces);
  // Same address and port as the first binding, but with a host name: it is kept apart from the
  // bindings by address. The next line shows that the name is compared without regard to case.
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(Liaison("0.0.0.0", 443, "serveur.lan")), CHttpSysSucces);
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(Liaison("0.0.0.0", 443, "SERVEUR.lan")), CHttpSysDejaExistant);

  TypeLiaisonHttpSys LSansEmpreinte = Liaison("0.0.0.0", 444);
  LSansEmpreinte.EmpreinteCertificat.clear();
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(LSansEmpreinte), CHttpSysParametreIncorrect);
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(Liaison("0.0.0.0", 0)), CHttpSysParametreIncorrect);
  TypeLiaisonHttpSys LFamille = Liaison("0.0.0.0", 445);
  // Only the family is changed, after the address was filled in, so the refusal can come from
  // nothing else.
  LFamille.Adresse.ss_family = AF_UNIX;
  EXPECT_EQ(TConfigurationHttpSys::AjouterLiaison(LFamille), CHttpSysParametreIncorrect);

  TypeLiaisonHttpSys L;
  int LAdresses = 0;
  while (TConfigurationHttpSys::LireLiaison(false, LAdresses, L) == CHttpSysSucces)
    ++LAdresses;
  EXPECT_EQ(LAdresses, 3);
  ASSERT_EQ(TConfigurationHttpSys::LireLiaison(true, 0, L), CHttpSysSucces);
  EXPECT_EQ(L.Hote, "serveur.lan");
  EXPECT_EQ(L.EmpreinteCertificat, std::vector<uint8_t>(20, 0xAB));
  EXPECT_EQ(TConfigurationHttpSys::LireLiaison(true, 1, L), CHttpSysPlusDElements);

  // The argument is a new binding with its own AppId, so removal has to match on the key and not
  // on the whole record.
  EXPECT_EQ(TConfigurationHttpSys::SupprimerLiaison(Liaison("::", 443)), CHttpSysSucces);
  EXPECT_EQ(TConfigurationHttpSys::SupprimerLiaison(Liaison("::", 443)), CHttpSysIntrouvable);
}

// A file that can't be read in full must be left as it is. An add that kept the readable records
// and wrote them back would lose the rest for good.
TEST_F(ConfigurationHttpSysTest, FichierEndommageJamaisRecrit)
{
  // Creates the file, with a valid header and one good record, for the damaged line to follow.
  ASSERT_EQ(TConfigurationHttpSys::AjouterReservation({"http://+:80/", "D:(A;;GX;;;WD)"}), CHttpSysSucces);
  std::string LChemin = FDossier + "/configuration-http.txt";
  {
    // The inner block closes the stream, which puts the text on disk before it is read below.
    std::ofstream LFlux(LChemin, std::ios::app);
    LFlux << "R\thttp://+:81/";  // cut short
  }
  std::ifstream LAvant(LChemin);
  std::string LTexteAvant((std::istreambuf_iterator<char>(LAvant)), std::istreambuf_iterator<char>());
  TypeReservationHttpSys R;
  // Index 0 is the undamaged record, yet it is refused too: one bad line invalidates the whole
  // file.
  EXPECT_EQ(TConfigurationHttpSys::LireReservation(0, R), CHttpSysDonneesInvalides);
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"http://+:82/", "D:(A;;GX;;;WD)"}), CHttpSysDonneesInvalides);
  std::ifstream LApres(LChemin);
  std::string LTexteApres((std::istreambuf_iterator<char>(LApres)), std::istreambuf_iterator<char>());
  EXPECT_EQ(LTexteApres, LTexteAvant);
}

TEST_F(ConfigurationHttpSysTest, DossierInaccessible)
{
  // Nobody can create a directory under /proc, root included, so the result does not depend on the
  // account that runs the tests.
  DefinirDossierConfigurationHttpSys("/proc/vn_inexistant/httpsys");
  EXPECT_EQ(TConfigurationHttpSys::Initialiser(), CHttpSysAccesRefuse);
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"http://+:80/", "D:(A;;GX;;;WD)"}), CHttpSysAccesRefuse);
}

TEST_F(ConfigurationHttpSysTest, UneErreurDuSystemeDeFichiersGardeSonCode)
{
  // Not "access denied" for everything: a name too long for the system is the platform's 206.
  DefinirDossierConfigurationHttpSys(FDossier + "/" + std::string(300, 'n'));
  // The name of 300 characters exceeds the 255 that the usual Linux file systems allow for one
  // path component.
  EXPECT_EQ(TConfigurationHttpSys::Initialiser(), 206u);
  EXPECT_EQ(TConfigurationHttpSys::AjouterReservation({"http://+:80/", "D:(A;;GX;;;WD)"}), 206u);
  EXPECT_FALSE(MessageErreurHttpSys(206).empty());
}

TEST(TexteConfigurationHttpSys, AllerRetourEtRefus)
{
  TypeConfigurationHttpSys C;
  C.Reservations.push_back({"https://+:443/a/", "D:(A;;GX;;;WD)"});
  TypeLiaisonHttpSys L;
  auto& A = reinterpret_cast<sockaddr_in6&>(L.Adresse);
  A.sin6_family = AF_INET6;
  inet_pton(AF_INET6, "fe80::1", &A.sin6_addr);
  A.sin6_port = htons(8443);
  L.EmpreinteCertificat = {1, 2, 3};
  L.AppId = TGUID::Nouveau();
  L.NomMagasin = "MY";
  C.Liaisons.push_back(L);
  std::string LTexte = EcrireConfigurationHttpSys(C);
  TResultatLecture<TypeConfigurationHttpSys> LRelu = LireConfigurationHttpSys(LTexte);
  ASSERT_TRUE(LRelu) << LRelu.Message();
  // The second writing is compared with the first, which covers every field that the text carries
  // without comparing the structures one by one.
  EXPECT_EQ(EcrireConfigurationHttpSys(LRelu.Valeur()), LTexte);
  // The address is in brackets so that its colons are not taken for the port's; the two tabs in a
  // row enclose the empty host name, and the fingerprint has two hexadecimal digits per byte.
  EXPECT_NE(LTexte.find("[fe80::1]:8443\t\t010203\t"), std::string::npos) << LTexte;

  const std::string CEntete = "VNHTTPSYS 1\n";
  const std::string CMalFormee = "Le fichier de configuration HTTP est mal formé (ligne 2)";
  const std::string CLiaison = CMalFormee + " : la liaison de certificat n'est pas valide.";
  // The fingerprint "0" fails as half a byte. The row ending in "\r\n" fails because only "\n"
  // ends a line. The last row has a complete record but no line end, and is reported as truncated
  // rather than malformed.
  const struct
  {
    std::string Texte;
    std::string Message;
  } CCas[] = {
    {"", "Le fichier de configuration HTTP n'est pas reconnu : son en-tête est absent ou inconnu."},
    {"VNHTTPSYS 2\n", "Le fichier de configuration HTTP n'est pas reconnu : son en-tête est absent ou inconnu."},
    {CEntete + "X\t\n", CMalFormee + "."},
    {CEntete + "R\thttp://+:80/\n", CMalFormee + "."},
    {CEntete + "R\thttp://+:80/\tD:\n" + "R\tHTTP://+:80/\tD:\n",
     "Le fichier de configuration HTTP est mal formé (ligne 3) : la réservation « HTTP://+:80/ » est en conflit avec « http://+:80/ »."},
    {CEntete + "R\thttp://+80/\tD:\n", CMalFormee + " : la réservation « http://+80/ » n'est pas valide."},
    {CEntete + "L\t1.2.3.4:0\t\t01\t{00000000-0000-0000-0000-000000000000}\t\n", CLiaison},
    {CEntete + "L\t1.2.3.4:5\t\t0\t{00000000-0000-0000-0000-000000000000}\t\n", CLiaison},
    {CEntete + "L\t1.2.3.4:5\t\t01\tpas-un-guid\t\n", CLiaison},
    {CEntete + "L\t1.2.3.4:5\t\t01\t{00000000-0000-0000-0000-000000000000}\t\n" +
       "L\t1.2.3.4:5\t\t02\t{00000000-0000-0000-0000-000000000000}\t\n",
     "Le fichier de configuration HTTP est mal formé (ligne 3) : une liaison de certificat de même adresse la précède."},
    {CEntete + "R\thttp://+:80/\tD:\r\n", CMalFormee + "."},
    {CEntete + "R\thttp://+:80/\tD:", "Le fichier de configuration HTTP est tronqué (ligne 2)."},
  };
  for (const auto& M : CCas) {
    TResultatLecture<TypeConfigurationHttpSys> LLue = LireConfigurationHttpSys(M.Texte);
    EXPECT_FALSE(LLue) << M.Texte;
    EXPECT_EQ(LLue.Message(), M.Message) << M.Texte;
    // A failed result has no value to give: asking for it throws instead of returning an empty
    // configuration that a caller could save.
    EXPECT_THROW((void)LLue.Valeur(), EConfigurationHttpSysInvalide) << M.Texte;
  }
}
}  // namespace
