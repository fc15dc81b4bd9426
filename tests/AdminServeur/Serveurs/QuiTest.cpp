#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Fondation/Hexa.h"

// What the console sends to prove who logs in: the digest of the login, obfuscated, and the
// password salted with the server's value. The digests below were computed apart from this code
// (SHA-256 of the texts shown), so that the server's own computation is what they check.
namespace
{
std::vector<uint8_t> Hexa(std::string_view ATexte)
{
  std::vector<uint8_t> LOctets;
  EXPECT_TRUE(TryHexaEnTableauOctets(ATexte, LOctets));
  return LOctets;
}

struct TCasLogin
{
  const char* Login;
  const char* Encadre;  // the text digested: "$", the login normalised for comparison, "$"
  const char* Empreinte;
};

const TCasLogin CLogins[] = {
  {"admin", "$admin$", "52b9a7de9cff48fba22c35dd6e8be3a119d364c4843fbae1600ff82eb6134c61"},
  {"ADMIN", "$admin$", "52b9a7de9cff48fba22c35dd6e8be3a119d364c4843fbae1600ff82eb6134c61"},
  {"Élodie", "$elodie$", "d7cdee3f378880dca15e7ab248d24a436ce1fe158209935ffd0c24ece99cfc0e"},
  {"İstanbul", "$istanbul$", "2ff9c5ec63f94eedb70f8c2e2ff58b861e8631aa07d846c84282674c2e8a7ffa"},
  {"ıSTANBUL", "$istanbul$", "2ff9c5ec63f94eedb70f8c2e2ff58b861e8631aa07d846c84282674c2e8a7ffa"},
  {"Éric.Dupont", "$eric.dupont$", "2b3a535a45b1d6a70f7ee037cd9822d5523cb59531a6b546567b3e1b22468c83"},
  {"", "$$", "523ff5b67fd322021659211b7d2ac1dec73e61168c15d4b3a6ef1102f95f2206"},
};
}  // namespace

TEST(Qui, EmpreinteDuLoginOctetPourOctet)
{
  for (const TCasLogin& C : CLogins)
    EXPECT_EQ(EmpreinteLogin(C.Login), Hexa(C.Empreinte)) << C.Encadre;
}

// The digest travels obfuscated: a 4-byte salt, then the 32 bytes of the digest and 16 bytes of
// padding (each 0x10), masked by the keystream of that salt. The server takes the mask off.
TEST(Qui, EmpreinteDuLoginTelleQuElleVoyage)
{
  for (const TCasLogin& C : CLogins) {
    SCOPED_TRACE(C.Encadre);
    std::vector<uint8_t> LEnvoye = LoginEnEmpreinteOffusquee(TypeLoginOffusque::Create(C.Login));
    ASSERT_EQ(LEnvoye.size(), 4u + 32u + 16u);
    std::vector<uint8_t> LClair(LEnvoye.begin() + 4, LEnvoye.end());
    AppliquerFluxOffuscation(LEnvoye.data(), LClair.data(), LClair.size());
    std::vector<uint8_t> LAttendu = Hexa(C.Empreinte);
    LAttendu.insert(LAttendu.end(), 16, 0x10);
    EXPECT_EQ(LClair, LAttendu);
    EXPECT_EQ(DesoffusquerOctets(LEnvoye), Hexa(C.Empreinte));
  }
}

// SHA-256 of the server's salt followed by the password, as 64 upper-case hexadecimal digits; the
// password normalised as logins are when the server compares passwords so.
TEST(Qui, MotDePasseSaleOctetPourOctet)
{
  struct
  {
    const char* MotDePasse;
    bool Normaliser;
    const char* Digere;
    const char* Attendu;
  } const LCas[] = {
    {"", false, "x9Z", "FF7559D569106F90A58ADC6C4C6F113C13C3FCD1B3169427E99347D3EC31BA0D"},
    {"sEcret", false, "x9ZsEcret", "59AF58D6DC6AD44EE28718DD83888CEC5ADC260F43E89D7CE8A8C2235E9523B2"},
    {"sEcret", true, "x9Zsecret", "231706C64D7B404F7F819A001FEDB5B8B45CD047D4DD54586DED445EE9FB0D28"},
    {"é", false, "x9Zé", "9D44D8F9EA0B2FCD3EC0769196D6ABC6B42509EBC13CC07E19E93AC8CBF3F54E"},
    {"E", false, "x9ZE", "5D1F8C50BC0CF934B95EECB5672583696C95FD3F6223FAF385251A6011A93AF0"},
    {"é", true, "x9Ze", "56E40666C39DB344462D3384ED9C3D0E44A7A22012011228D5C5206FC14C6710"},
    {"E", true, "x9Ze", "56E40666C39DB344462D3384ED9C3D0E44A7A22012011228D5C5206FC14C6710"},
  };
  const TypeMotDePasseOffusque LSel = TypeMotDePasseOffusque::Create("x9Z");
  for (const auto& C : LCas) {
    TypeMotDePasseOffusque LMotDePasse = *C.MotDePasse ? TypeMotDePasseOffusque::Create(C.MotDePasse) : TypeMotDePasseOffusque{};
    EXPECT_EQ(MotDePasseSale(LMotDePasse, LSel, C.Normaliser).ValeurEnClair(), C.Attendu) << C.Digere;
  }
  // No salt from the server: the password alone.
  EXPECT_EQ(MotDePasseSale(TypeMotDePasseOffusque::Create("x9Z"), TypeMotDePasseOffusque{}, false).ValeurEnClair(),
            "FF7559D569106F90A58ADC6C4C6F113C13C3FCD1B3169427E99347D3EC31BA0D");
}
