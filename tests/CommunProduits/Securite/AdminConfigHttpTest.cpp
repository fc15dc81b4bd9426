/*
 * Exercises the administration of the HTTP server's URL reservations and certificate bindings
 * through TAdminConfigHttp, and the French texts computed from them. The fixture points the HTTP
 * configuration at a folder of its own, so what a test creates stays apart from the next one.
 * Tests that list or check bindings first put a certificate and its authority in the stores,
 * because the computed texts and the checks look certificates up there by thumbprint. Failures are
 * compared by their full message or its beginning, including the Windows error code.
 */
#include "CommunProduits/Securite/AdminConfigHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/HttpSys/ConfigurationHttpSys.h"
#include "Plateforme/HttpSys/ConfigurationHttpSysEssais.h"
#include "PkiTests.h"

namespace
{
using pki::MessageDe;

class AdminConfigHttpTest : public ::testing::Test
{
protected:
  // The configuration folder is a process-wide setting, so TearDown has to reset it; otherwise
  // later tests would go on using the folder of this one.
  void SetUp() override { DefinirDossierConfigurationHttpSys(FDossiers.Racine() + "/httpsys"); }
  void TearDown() override { DefinirDossierConfigurationHttpSys(""); }

  static TypeLiaisonCertificat Liaison(const char* AAdresse, const std::vector<uint8_t>& AEmpreinte, const char* AHote = "")
  {
    TypeLiaisonCertificat L;
    L.MasqueReseau = TexteVersSockAddr(std::string_view(AAdresse).front() == '[' ? AF_INET6 : AF_INET, AAdresse);
    L.Hote = AHote;
    L.EmpreinteCertificat = AEmpreinte;
    L.AppId = TGUID::Nouveau();
    return L;
  }

  // A server certificate in the machine's "MY" store, of an authority of its "ROOT" store.
  static IPtr<ICertificat> ServeurDeConfiance()
  {
    IPtr<ICertificat> LAutorite = pki::Autorite();
    OuvrirMagasinCertificats("ROOT", true)->Ajouter(LAutorite, "");
    pki::TDemande D;
    // The request holds a plain pointer to the issuer, so LAutorite must stay alive until the
    // certificate has been made.
    D.Emetteur = LAutorite.get();
    IPtr<ICertificat> LServeur = pki::Certificat(D);
    OuvrirMagasinCertificats("MY", true)->Ajouter(LServeur, "");
    return LServeur;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so its root exists during
  // both.
  pki::TDossiersMagasins FDossiers;
};

TEST(SddlEnClair, TextesDesDroits)
{
  // Each expected text has one line per access entry, in the order of the descriptor, joined by CR
  // LF with none at the end. GX gives listening, GW delegating, GA both and GR reading; a denied
  // GA uses the "ni ... ni" form. A descriptor without a D: part gives "Aucun droit", whereas an
  // explicit null access list gives "Droits illimités".
  struct
  {
    const char* Sddl;
    const char* Texte;
  } const CCas[] = {
    {"D:(A;;GX;;;WD)", "Tout le monde peut écouter"},
    {"D:(A;;GX;;;NS)(D;;GW;;;BU)(A;;GA;;;BA)(D;;GA;;;AN)",
     "AUTORITE NT\\SERVICE RÉSEAU peut écouter\r\nBUILTIN\\Utilisateurs ne peut pas déléguer\r\n"
     "BUILTIN\\Administrateurs peut écouter et déléguer\r\nAUTORITE NT\\ANONYMOUS LOGON ne peut ni écouter, ni déléguer"},
    {"D:(A;;GR;;;S-1-5-21-10-20-30-1001)(D;;GX;;;SY)", "S-1-5-21-10-20-30-1001 peut lire\r\nAUTORITE NT\\Système ne peut pas écouter"},
    {"D:(D;;GR;;;WD)", "Tout le monde ne peut pas lire"},
    {"D:(A;;GXGW;;;WD)", ""},  // execute and write together: not a mask of the table
    {"D:(AU;;GX;;;WD)", ""},  // neither allowed nor denied
    {"O:BAG:SY", "Aucun droit"},
    {"D:NO_ACCESS_CONTROL", "Droits illimités"},
    {"pas un descripteur", ""},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(TAdminConfigHttp::SddlEnClair(C.Sddl, false), C.Texte) << C.Sddl;
  EXPECT_EQ(TAdminConfigHttp::SddlEnClair("D:(A;;GX;;;WD)", true), "Tout le monde peut écouter\r\n\r\nSDDL : D:(A;;GX;;;WD)");
  // With the second argument true the SDDL is appended after a blank line even when nothing could
  // be explained, so the reader still sees the raw text.
  EXPECT_EQ(TAdminConfigHttp::SddlEnClair("x", true), "\r\n\r\nSDDL : x");
  EXPECT_EQ(TAdminConfigHttp::DroitsEnClair({{"http://+:80/", "D:(A;;GX;;;WD)"}, {"http://+:81/", "O:BA"}}, false),
            (std::vector<std::string>{"Tout le monde peut écouter", "Aucun droit"}));
}

TEST(ReservationsUrl, Tri)
{
  // The rights are all the same, so the order can come from the URLs alone: https before http,
  // then "+", a named host and "*", which is the order in which HTTP.sys matches hosts.
  std::vector<TypeReservationUrl> L = {
    {"http://*:80/", "D:"}, {"http://serveur.lan:80/", "D:"}, {"https://serveur.lan:443/", "D:"}, {"http://+:80/", "D:"}};
  TAdminConfigHttp::TrierListeReservationsUrl(L);
  std::vector<std::string> LOrdre;
  for (const TypeReservationUrl& R : L)
    LOrdre.push_back(R.PrefixeUrl);
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"https://serveur.lan:443/", "http://+:80/", "http://serveur.lan:80/", "http://*:80/"}));
  // Text that is not a URL does not throw in the constructor; the decomposed part stays at its
  // default value.
  EXPECT_EQ(TypeReservationUrl("pas une url", "").PrefixeUrlDecompose, TypeUrlDecomposee{});
}

TEST_F(AdminConfigHttpTest, ReservationsEtConflits)
{
  TAdminConfigHttp LConfig;
  EXPECT_FALSE(LConfig.AccesRefuse());
  LConfig.CreerReservation({"http://+:8080/brevane/", "D:(A;;GX;;;NS)"});
  // The prefix alone decides the conflict: other rights do not make it a new reservation, and the
  // search below finds the first rights unchanged.
  EXPECT_EQ(MessageDe([&] {
              LConfig.CreerReservation({"http://+:8080/brevane/", "D:(A;;GX;;;WD)"});
            }),
            "Le préfixe d'URL http://+:8080/brevane/ est déjà réservé.");
  EXPECT_EQ(MessageDe([&] {
              LConfig.CreerReservation({"https://+:8080/brevane/", "D:(A;;GX;;;WD)"});
            }),
            "Le prefixe d'URL https://+:8080/brevane/ ne peut pas être réservé car le préfixe http://+:8080/brevane/ est "
            "déjà réservé.");
  // Without its final slash the prefix is not reported as a conflict; it is refused with 0x57, the
  // Windows code for an invalid parameter.
  EXPECT_EQ(MessageDe([&] {
              LConfig.CreerReservation({"https://+:8080/brevane", "D:(A;;GX;;;WD)"});
            }),
            "La réservation du préfixe d'URL https://+:8080/brevane a échoué (0x00000057) : Paramètre incorrect.");
  EXPECT_TRUE(LConfig.PrefixeUrlDejaReserve("http://+:8080/brevane/"));
  EXPECT_FALSE(LConfig.PrefixeUrlDejaReserve("https://+:8080/brevane/"));

  TypeReservationUrl LCherche;
  // The search ignores the case of the scheme and fills the given record with the rights and the
  // decomposed URL. The later message shows "http" in lower case, not the spelling typed here.
  LCherche.PrefixeUrl = "HTTP://+:8080/brevane/";
  ASSERT_TRUE(LConfig.ChercherReservationParPrefixe(LCherche));
  EXPECT_EQ(LCherche.Sddl, "D:(A;;GX;;;NS)");
  EXPECT_EQ(LCherche.PrefixeUrlDecompose.PortTcp, 8080);
  EXPECT_EQ(LConfig.ListerReservationsUrl().size(), 1u);

  LConfig.SupprimerReservation(LCherche);
  EXPECT_EQ(MessageDe([&] { LConfig.SupprimerReservation(LCherche); }),
            "La suppression de la réservation du préfixe d'URL http://+:8080/brevane/ a échoué (0x00000002) : Le fichier "
            "spécifié est introuvable.");
  EXPECT_TRUE(LConfig.ListerReservationsUrl().empty());
}

TEST_F(AdminConfigHttpTest, LiaisonsEtTextesCalcules)
{
  IPtr<ICertificat> LServeur = ServeurDeConfiance();
  std::vector<uint8_t> LEmpreinte = LServeur->Empreinte(HandleAlgoSha1);
  // Twenty bytes is the length of a SHA-1 thumbprint, and no certificate put in the stores has
  // this one.
  std::vector<uint8_t> LAbsente(20, 0xAB);

  TAdminConfigHttp LConfig;
  LConfig.CreerLiaisonCertificat(Liaison("0.0.0.0:443", LEmpreinte));
  LConfig.CreerLiaisonCertificat(Liaison("192.168.1.10:8443", LAbsente));
  LConfig.CreerLiaisonCertificat(Liaison("[::]:443", LEmpreinte));
  LConfig.CreerLiaisonCertificat(Liaison("[fe80::1]:9443", LEmpreinte));
  // Same address and port as the first binding, but the host name makes it a separate one, so it
  // is not a duplicate.
  LConfig.CreerLiaisonCertificat(Liaison("0.0.0.0:443", LEmpreinte, "serveur.test"));
  TypeLiaisonCertificat LDouble = Liaison("0.0.0.0:443", LEmpreinte);
  // The subject is set by hand because the error message names the certificate by this field. The
  // new AppId does not prevent the 0xB7 error, "already exists".
  LDouble.ObjetCertificat = "serveur.test";
  EXPECT_EQ(MessageDe([&] { LConfig.CreerLiaisonCertificat(LDouble); }),
            "La création de la liaison avec le certificat serveur.test a échoué (0x000000B7) : Impossible de créer un "
            "fichier déjà existant.");

  std::vector<TypeLiaisonCertificat> L = LConfig.ListerLiaisonsCertificats();
  // Stops here if the count is wrong, since the lines below index the list.
  ASSERT_EQ(L.size(), 5u);
  // SNI bindings first.
  EXPECT_EQ(L[0].StrHote, "serveur.test");
  EXPECT_EQ(L[1].StrHote, "Hôte par défaut pour IP v4");
  EXPECT_EQ(L[1].StrPortTcp, "443");
  EXPECT_EQ(L[1].ObjetCertificat, "serveur.test");
  EXPECT_EQ(L[2].StrHote, "Masque réseau IP v4 : 192.168.1.10");
  // A binding whose certificate is in no store is still listed, with the thumbprint in place of
  // the subject.
  EXPECT_EQ(L[2].ObjetCertificat, "Certificat introuvable ABABABABABABABABABABABABABABABABABABABAB");
  EXPECT_EQ(L[3].StrHote, "Hôte par défaut pour IP v6");
  EXPECT_EQ(L[4].StrHote.rfind("Masque réseau IP v6 : ", 0), 0u);
  EXPECT_NE(L[4].StrHote.find("fe80::1"), std::string::npos);

  LConfig.SupprimerLiaisonCertificat(L[3]);
  EXPECT_EQ(MessageDe([&] {
              LConfig.SupprimerLiaisonCertificat(L[3]);
            }).rfind("La suppression de la liaison avec le certificat serveur.test a échoué (0x00000002)", 0),
            0u);

  TypeLiaisonCertificat LAutreFamille;
  // A family that is neither IPv4 nor IPv6 gives a fixed text and no port, without an exception.
  LAutreFamille.MasqueReseau.ss_family = AF_UNIX;
  LAutreFamille.MajChampsCalcules();
  EXPECT_EQ(LAutreFamille.StrHote, "Masque réseau invalide");
  EXPECT_EQ(LAutreFamille.StrPortTcp, "");
}

TEST_F(AdminConfigHttpTest, VerificationDesLiaisonsDUnPort)
{
  IPtr<ICertificat> LServeur = ServeurDeConfiance();

  TAdminConfigHttp LConfig;
  // A port with no binding at all is an error, not a check with nothing to do.
  EXPECT_EQ(MessageDe([&] { LConfig.VerifierLiaisonsCertificatsAveclePort(443); }),
            "Aucune liaison avec un certificat n'a été définie pour le port 443.");
  LConfig.CreerLiaisonCertificat(Liaison("0.0.0.0:443", LServeur->Empreinte(HandleAlgoSha1)));
  // Success is the absence of an exception. It needs the certificate in "MY" and its authority in
  // "ROOT", which ServeurDeConfiance set up.
  LConfig.VerifierLiaisonsCertificatsAveclePort(443);
  // Every binding of the port must pass.
  LConfig.CreerLiaisonCertificat(Liaison("[::]:443", std::vector<uint8_t>(20, 1)));
  EXPECT_EQ(MessageDe([&] { LConfig.VerifierLiaisonsCertificatsAveclePort(443); }),
            "La liaison pour Hôte par défaut pour IP v6:443 est invalide : Le certificat est introuvable.");
}

TEST_F(AdminConfigHttpTest, SansApiDuServeurHttp)
{
  // The restriction is global and has to be in force while the object is built. It is lifted
  // before the checks, so they show that the object remembers its state and that later tests are
  // not affected.
  RestrictionsApiWindows().SansSupportHttpApi = true;
  TAdminConfigHttp LConfig;
  RestrictionsApiWindows().SansSupportHttpApi = false;
  EXPECT_TRUE(LConfig.SansSupportHttpApi());
  EXPECT_TRUE(LConfig.ListerReservationsUrl().empty());
  EXPECT_TRUE(LConfig.ListerLiaisonsCertificats().empty());
  // Without the API the lists are empty and not even the configuration folder is created.
  EXPECT_FALSE(std::filesystem::exists(TConfigurationHttpSys::Dossier()));
}

TEST_F(AdminConfigHttpTest, AccesRefuseEnregistre)
{
  // No folder can be created under /proc, whatever the rights of the account, so opening the
  // configuration fails. This replaces the folder chosen in SetUp.
  DefinirDossierConfigurationHttpSys("/proc/vn_inexistant/httpsys");
  TAdminConfigHttp LConfig;
  // The constructor records the refusal and does not throw; the error, code 5, comes with the
  // first operation.
  EXPECT_TRUE(LConfig.AccesRefuse());
  EXPECT_EQ(MessageDe([&] { LConfig.ListerReservationsUrl(); }),
            "L'interrogation du service de configuration du serveur HTTP a échoué (0x00000005) : Accès refusé.");
}
}  // namespace
