/*
 * Checks the reading of an OpenID Connect discovery document and of its key set, then the use of
 * the keys. The fixture writes each JSON text to one file and hands its path to the interpreter;
 * its builders make keys either from the test key's modulus and exponent or from a certificate.
 * The key set tests separate three outcomes: a key that is skipped, a key that ends the reading,
 * and a fault that raises for the whole set. The last tests go down to the imported key's bytes
 * and to signatures made with the matching private key.
 */
#include "CommunProduits/Delegation/InterpreteurOidc.h"

#include <openssl/core_names.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
// The documents in files of the test's own, removed after the test.
class InterpreteurOidc : public testing::Test
{
protected:
  void TearDown() override { std::remove(FChemin.c_str()); }

  // The temporary stream closes the file at the end of its statement, before the path is returned
  // for reading. Each call overwrites the same file, so one document exists at a time.
  const std::string& Fichier(const std::string& ATexte)
  {
    std::ofstream(FChemin, std::ios::binary) << ATexte;
    return FChemin;
  }
  TypeResultatInterpretationWellKnown Decouverte(const std::string& ATexte)
  {
    return TInterpreteurOidc::InterpreterWellKnown(Fichier(ATexte), "https://idp.test/.well-known/openid-configuration");
  }
  std::vector<IPtr<IJwk>> Cles(const std::string& ATexte)
  {
    return TInterpreteurOidc::InterpreterJwks(Fichier(ATexte), "https://idp.test/jwks");
  }

  // The test key's modulus and exponent as a key set gives them.
  static std::string Base64Url(const char* AParametre)
  {
    // Must start null: OpenSSL then allocates the number, and the caller owns it and frees it with
    // BN_free.
    BIGNUM* LValeur = nullptr;
    EXPECT_EQ(EVP_PKEY_get_bn_param(pki::Cle(1), AParametre, &LValeur), 1);
    // The length is the smallest that holds the value, without a leading zero byte: the exponent
    // 65537 takes 3 bytes, 01 00 01.
    std::vector<uint8_t> LOctets(static_cast<size_t>(BN_num_bytes(LValeur)));
    BN_bn2bin(LValeur, LOctets.data());
    BN_free(LValeur);
    return Base64UrlDepuisOctets(LOctets.data(), LOctets.size());
  }
  // An empty AKid or AUsage leaves the member out altogether, which is how the cases without "kid"
  // or "use" are made.
  static std::string CleRsa(const std::string& AKid, const std::string& AUsage, const std::string& AAlgorithme = "RS256")
  {
    return "{\"kty\":\"RSA\"" + (AKid.empty() ? "" : ",\"kid\":\"" + AKid + "\"") + (AUsage.empty() ? "" : ",\"use\":\"" + AUsage + "\"") +
      ",\"alg\":\"" + AAlgorithme + "\",\"n\":\"" + Base64Url(OSSL_PKEY_PARAM_RSA_N) + "\",\"e\":\"" + Base64Url(OSSL_PKEY_PARAM_RSA_E) +
      "\"}";
  }
  // Writes neither n nor e, so such a key can come only from its certificate. AX5c is put between
  // the brackets as raw JSON: an empty text gives an empty chain, and 12 gives a number where a
  // text is expected.
  static std::string CleCertificat(const std::string& AKid, const std::string& AUsage, const std::string& AX5c,
                                   const std::string& AAlgorithme = "RS256")
  {
    return "{\"kty\":\"RSA\",\"kid\":\"" + AKid + "\",\"use\":\"" + AUsage + "\",\"alg\":\"" + AAlgorithme + "\",\"x5c\":[" + AX5c + "]}";
  }
  static std::string Certificat()
  {
    pki::TDemande D;
    D.Sujet = "CN=idp.test";
    D.AvecCle = false;
    std::vector<uint8_t> LDer = pki::Certificat(D)->Encoder();
    // The quotes are part of the result, since CleCertificat wants ready JSON.
    return "\"" + Base64DepuisOctets(LDer.data(), LDer.size()) + "\"";
  }
  static std::string Jeu(const std::vector<std::string>& ACles)
  {
    std::string LTexte = "{\"keys\":[";
    // The comma goes before each element but the first, so an empty list still gives valid JSON.
    for (size_t i = 0; i < ACles.size(); ++i)
      LTexte += (i ? "," : "") + ACles[i];
    return LTexte + "]}";
  }
  // The kids of the keys, "cert:" before those made from a certificate.
  static std::vector<std::string> Kids(const std::vector<IPtr<IJwk>>& ACles)
  {
    std::vector<std::string> LKids;
    // A certificate key with kid b for encryption reads "cert:b/enc", so one comparison covers the
    // key's origin, kid, usage and place.
    for (const IPtr<IJwk>& LCle : ACles)
      LKids.push_back((dynamic_cast<TJwkCertificat*>(LCle.get()) ? "cert:" : "") + LCle->GetKid() + (LCle->EstSignature() ? "" : "/enc"));
    return LKids;
  }

  const std::string FChemin = testing::TempDir() + "oidc_essai_" + std::to_string(::getpid()) + ".json";
};

// Signs with the private half of the key whose n and e CleRsa publishes, using SHA-256 to match
// the algorithm handle given at verification.
std::vector<uint8_t> Signer(const std::vector<uint8_t>& ADonnees)
{
  EVP_MD_CTX* LCtx = EVP_MD_CTX_new();
  EXPECT_EQ(EVP_DigestSignInit(LCtx, nullptr, EVP_sha256(), nullptr, pki::Cle(1)), 1);
  size_t LTaille = 0;
  // With a null buffer the call signs nothing and only gives the size to allocate; the second call
  // writes the signature.
  EXPECT_EQ(EVP_DigestSign(LCtx, nullptr, &LTaille, ADonnees.data(), ADonnees.size()), 1);
  std::vector<uint8_t> LSignature(LTaille);
  EXPECT_EQ(EVP_DigestSign(LCtx, LSignature.data(), &LTaille, ADonnees.data(), ADonnees.size()), 1);
  EVP_MD_CTX_free(LCtx);
  return LSignature;
}
}  // namespace

TEST_F(InterpreteurOidc, DocumentDeDecouverte)
{
  TypeResultatInterpretationWellKnown R = Decouverte(
    "{\"issuer\":\"https://idp.test\",\"jwks_uri\":\"https://idp.test/jwks\",\"end_session_endpoint\":\"https://idp.test/logout\","
    "\"userinfo_endpoint\":\"https://idp.test/userinfo\",\"claims_supported\":[\"sub\",\"email\",\"given_name\"]}");
  EXPECT_EQ(R.ServeurContacte, scs_Contacte);
  EXPECT_EQ(R.Issuer, "https://idp.test");
  EXPECT_EQ(R.JwksUri, "https://idp.test/jwks");
  EXPECT_EQ(R.UrlLogout, "https://idp.test/logout");
  EXPECT_EQ(R.UserInfoEndPoint, "https://idp.test/userinfo");
  // The document gives only names, so the descriptions stay empty, and the claims keep the
  // document's order.
  EXPECT_EQ(R.Claims, (std::vector<TypeClaim>{{"sub", ""}, {"email", ""}, {"given_name", ""}}));

  struct
  {
    const char* Texte;
    TypeStatutContactServeur Statut;
    const char* Issuer;
  } LCas[] = {
    {"{\"issuer\":\"https://idp.test\"}", scs_Contacte, "https://idp.test"},  // no claims: none, still a contact
    {"{}", scs_Contacte, ""},  // an object without the members is a document
    {"{\"issuer\":42}", scs_Contacte, ""},  // a number is no text
    {"{\"issuer\":\"a\\nb\"}", scs_Contacte, "a\r\nb"},  // line breaks made CR LF
    {"pas du JSON", scs_Erreur, ""},  // a failed read is no contact
    {"[\"issuer\"]", scs_Erreur, ""},
    {"", scs_Erreur, ""},
  };
  // None of these texts lists claims, so the check for an empty list holds for the contacts and
  // the errors alike.
  for (const auto& c : LCas) {
    TypeResultatInterpretationWellKnown L = Decouverte(c.Texte);
    EXPECT_EQ(L.ServeurContacte, c.Statut) << c.Texte;
    EXPECT_EQ(L.Issuer, c.Issuer) << c.Texte;
    EXPECT_TRUE(L.Claims.empty()) << c.Texte;
  }
}

TEST_F(InterpreteurOidc, DocumentAbsentOuAttendu)
{
  EXPECT_EQ(TInterpreteurOidc::InterpreterWellKnown("", "").ServeurContacte, scs_Inconnu);
  EXPECT_EQ(TInterpreteurOidc::InterpreterWellKnown("", "https://idp.test/").ServeurContacte, scs_Erreur);
  EXPECT_EQ(TInterpreteurOidc::InterpreterWellKnown(FChemin, "https://idp.test/").ServeurContacte, scs_Erreur);  // not written
  // A key set has no status: nothing configured and a missing file both come back as an empty
  // list.
  EXPECT_TRUE(TInterpreteurOidc::InterpreterJwks("", "").empty());
  EXPECT_TRUE(TInterpreteurOidc::InterpreterJwks(FChemin, "https://idp.test/jwks").empty());
}

TEST_F(InterpreteurOidc, UnClaimQuiNEstPasUnTexteLeve)
{
  // An issuer that is no text is read as empty, but a claim that is no text raises, even after a
  // good one such as "sub". MessageDe turns the exception into its message.
  EXPECT_EQ(pki::MessageDe([&] { Decouverte("{\"claims_supported\":[\"sub\",3]}"); }), InterpreteurOidc_RS_ClaimNonTexte.Texte());
}

TEST_F(InterpreteurOidc, ClesRetenuesDuJeu)
{
  // A first key without kid is the last one read: it is kept for a signature and dropped for
  // encryption, and key b is never reached. "use" is compared by case, so "SIG" is skipped like a
  // missing one. The algorithm matters for a key without certificate, where "rs256" is refused,
  // while a certificate is taken even with ES256. Unusable n or e drops the key without raising.
  struct
  {
    const char* Nom;
    std::string Jeu;
    std::vector<std::string> Kids;
  } LCas[] = {
    // only the first key without kid ends the reading
    {"trois clés", Jeu({CleRsa("a", "sig"), CleCertificat("b", "enc", Certificat()), CleRsa("c", "sig")}), {"a", "cert:b/enc", "c"}},
    {"première sans kid, signature", Jeu({CleRsa("", "sig"), CleRsa("b", "sig")}), {""}},
    {"première sans kid, chiffrement", Jeu({CleRsa("", "enc"), CleRsa("b", "sig")}), {}},
    {"alg en minuscules sans x5c", Jeu({CleRsa("a", "sig", "rs256"), CleRsa("b", "sig")}), {"b"}},
    {"x5c d'une courbe elliptique", Jeu({CleCertificat("a", "sig", Certificat(), "ES256")}), {"cert:a"}},
    {"sans use", Jeu({CleRsa("a", ""), CleRsa("b", "SIG"), CleRsa("c", "sig")}), {"c"}},
    // an empty chain is no certificate: the key is read from n and e, which it lacks
    {"x5c vide", Jeu({CleCertificat("a", "sig", ""), CleRsa("b", "sig")}), {"b"}},
    {"n hors de l'alphabet", Jeu({"{\"kid\":\"a\",\"use\":\"sig\",\"alg\":\"RS256\",\"n\":\"+/+/\",\"e\":\"AQAB\"}"}), {}},
    {"e manquant", Jeu({"{\"kid\":\"a\",\"use\":\"sig\",\"alg\":\"RS256\",\"n\":\"AQAB\"}"}), {}},
    {"n vide", Jeu({"{\"kid\":\"a\",\"use\":\"sig\",\"alg\":\"RS256\",\"n\":\"\",\"e\":\"AQAB\"}"}), {}},
    {"pas de keys", "{\"clefs\":[]}", {}},
    {"pas un objet", "[1,2]", {}},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(Kids(Cles(c.Jeu)), c.Kids) << c.Nom;
}

TEST_F(InterpreteurOidc, FiltreParKid)
{
  // Two keys share the kid "b", the encryption one first, so the order of this list decides what
  // the filter finds.
  std::string LJeu = Jeu({CleRsa("a", "sig"), CleRsa("b", "enc"), CleRsa("b", "sig"), CleRsa("c", "sig")});
  EXPECT_EQ(Kids(TInterpreteurOidc::InterpreterCles(LJeu, "c", ujSignature)), (std::vector<std::string>{"c"}));
  EXPECT_EQ(Kids(TInterpreteurOidc::InterpreterCles(LJeu, "b", ujChiffrement)), (std::vector<std::string>{"b/enc"}));
  // the first key of that kid is of another use: the reading ends without a key
  EXPECT_EQ(Kids(TInterpreteurOidc::InterpreterCles(LJeu, "b", ujSignature)), (std::vector<std::string>{}));
}

TEST_F(InterpreteurOidc, JeuxQuiLevent)
{
  // These faults are not skipped like an unusable n or e: they raise, and the first case loses the
  // good key "a" as well. Debut holds only the start of the message, because an error code follows
  // in the certificate cases.
  struct
  {
    const char* Nom;
    std::string Jeu;
    std::string Debut;
  } LCas[] = {
    {"élément non objet", Jeu({CleRsa("a", "sig"), "\"b\""}), InterpreteurOidc_RS_CleNonObjet.Texte()},
    {"x5c pas en Base64", Jeu({CleCertificat("a", "sig", "\"MIIB!\"")}), "Impossible de charger le certificat [0x"},
    {"x5c pas un certificat", Jeu({CleCertificat("a", "sig", "\"AQIDBA==\"")}), "Impossible de charger le certificat [0x"},
    {"x5c pas un texte", Jeu({CleCertificat("a", "sig", "12")}), "Impossible de charger le certificat [0x"},
  };
  // Finding the text at position 0 with rfind tests for a prefix. The message after << is computed
  // only when the check fails.
  for (const auto& c : LCas)
    EXPECT_EQ(pki::MessageDe([&] { Cles(c.Jeu); }).rfind(c.Debut, 0), 0u) << c.Nom << ": " << pki::MessageDe([&] { Cles(c.Jeu); });
}

TEST_F(InterpreteurOidc, BlobDeLaCleImportee)
{
  std::vector<IPtr<IJwk>> LCles = Cles(Jeu({CleRsa("a", "sig")}));
  // Guards the access to the first element below.
  ASSERT_EQ(LCles.size(), 1u);
  // A key given by n and e is held as an imported key handle, not as a certificate.
  auto* LCle = dynamic_cast<TJwkKeyHandle*>(LCles[0].get());
  ASSERT_NE(LCle, nullptr);
  const std::vector<uint8_t>& LBlob = LCle->Cle().Blob();
  // magic "RSA1", 2048 bits, 3 exponent bytes, 256 modulus bytes, 0, 0; then 01 00 01 and n
  const uint8_t LEntete[] = {'R', 'S', 'A', '1', 0x00, 0x08, 0, 0, 3, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // With the 24 header bytes this makes 24 + 3 + 256 = 283. A mismatch must stop the test, as the
  // ranges below reach byte 27. The header's numbers are little endian: 00 08 00 00 is 2048 and 00
  // 01 00 00 is 256.
  ASSERT_EQ(LBlob.size(), TailleEnteteBlobRsa + 3 + 256);
  EXPECT_EQ(std::vector<uint8_t>(LBlob.begin(), LBlob.begin() + 24), std::vector<uint8_t>(std::begin(LEntete), std::end(LEntete)));
  EXPECT_EQ(std::vector<uint8_t>(LBlob.begin() + 24, LBlob.begin() + 27), (std::vector<uint8_t>{1, 0, 1}));
}

TEST_F(InterpreteurOidc, UnBlobSansCleEstRefuse)
{
  // A well-formed blob with a made-up modulus; the copies below each differ from it in one place.
  std::vector<uint8_t> LBon = BlobRsaPublique({1, 0, 1}, std::vector<uint8_t>(256, 0xC3));
  std::vector<uint8_t> LMagic = LBon, LTaille = LBon, LCourt = LBon;
  LMagic[3] = '2';
  // Byte 12 is the low byte of the modulus length, so 0x0100 becomes 0x01FF: 511 bytes announced
  // where 256 follow.
  LTaille[12] = 0xFF;
  // One modulus byte short of the announced 256. The fourth blob in the loop, of 10 bytes, is
  // smaller than the header itself.
  LCourt.pop_back();
  for (const std::vector<uint8_t>& LBlob : {LMagic, LTaille, LCourt, std::vector<uint8_t>(10)})
    EXPECT_EQ(pki::MessageDe([&] { TCleRsaPublique LCle(LBlob); }).rfind("Erreur interne (BCryptImportKeyPair, 0x", 0), 0u);
  // The unchanged blob must import, which shows that the refusals above come from the alterations.
  EXPECT_NE(TCleRsaPublique(LBon).Cle(), nullptr);
}

TEST_F(InterpreteurOidc, VerificationDesSignatures)
{
  const std::vector<uint8_t> LDonnees = {'e', 'n', '-', 't', 'e', 't', 'e', '.', 'c', 'h', 'a', 'r', 'g', 'e'};
  const std::vector<uint8_t> LSignature = Signer(LDonnees);
  std::vector<uint8_t> LAlteree = LSignature;
  // Flips one bit; index 100 exists because a 2048-bit key gives a signature of 256 bytes.
  LAlteree[100] ^= 0x01;
  pki::TDemande D;
  D.AvecCle = false;
  std::vector<uint8_t> LDer = pki::Certificat(D)->Encoder();
  std::vector<IPtr<IJwk>> LCles =
    Cles(Jeu({CleRsa("rsa", "sig"), CleCertificat("cert", "sig", "\"" + Base64DepuisOctets(LDer.data(), LDer.size()) + "\"")}));
  // Both keys must be there in the order given, as LCles[0] is used below as the one made from n
  // and e.
  ASSERT_EQ(LCles.size(), 2u);
  for (const IPtr<IJwk>& LCle : LCles) {
    // VerifierSignature reports a failure only by raising, and this text is what MessageDe gives
    // when nothing was raised.
    EXPECT_EQ(pki::MessageDe([&] { LCle->VerifierSignature(LDonnees, LSignature, HandleAlgoSha256); }), "(aucune exception)")
      << LCle->GetKid();
    std::string LMessage = pki::MessageDe([&] { LCle->VerifierSignature(LDonnees, LAlteree, HandleAlgoSha256); });
    EXPECT_EQ(LMessage.rfind("La vérification de la signature a échoué (", 0), 0u) << LMessage;
  }
  // For the key made from n and e the message must also name the failing call; the loop checks
  // only the part common to both kinds.
  EXPECT_EQ(pki::MessageDe([&] {
              LCles[0]->VerifierSignature(LDonnees, LAlteree, HandleAlgoSha256);
            }).rfind("La vérification de la signature a échoué (EVP_DigestVerify, 0x", 0),
            0u);
  // The reverse case: the signature is intact and the last byte signed changes from "e" to "E".
  std::vector<uint8_t> LAutres = LDonnees;
  LAutres.back() = 'E';
  EXPECT_NE(pki::MessageDe([&] { LCles[0]->VerifierSignature(LAutres, LSignature, HandleAlgoSha256); }), "(aucune exception)");
}
