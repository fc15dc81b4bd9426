#include <gtest/gtest.h>

#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"

TEST(UtilitairesUrl, DecoupageEtReconstruction)
{
  struct
  {
    const char* Url;
    TypeUrlDecomposee Attendu;
    const char* Reconstruite;
  } LCas[] = {
    {"https://host:8443/a/b?x=1#f", {true, "https", "host", 8443, "", "", "/a/b", "?x=1#f"}, "https://host:8443/a/b?x=1#f"},
    {"http://jean:secret@h.example/p", {false, "http", "h.example", 80, "jean", "secret", "/p", ""}, "http://jean:secret@h.example/p"},
    {"http://jean@h/", {false, "http", "h", 80, "jean", "", "/", ""}, "http://jean@h/"},
    {"ftp://host/file", {false, "ftp", "host", 80, "", "", "/file", ""}, "ftp://host/file"},
    {"HTTPS://H.example", {true, "https", "H.example", 443, "", "", "", ""}, "https://H.example"},
    {"https://h:443/", {true, "https", "h", 443, "", "", "/", ""}, "https://h/"},
    {"http://h:8080", {false, "http", "h", 8080, "", "", "", ""}, "http://h:8080"},
    {"http://h?q=1", {false, "http", "h", 80, "", "", "", "?q=1"}, "http://h?q=1"},
    {"http://h#frag", {false, "http", "h", 80, "", "", "", "#frag"}, "http://h#frag"},
    {"http://[::1]:8080/x", {false, "http", "[::1]", 8080, "", "", "/x", ""}, "http://[::1]:8080/x"},
    {"wss://h:9000/flux", {false, "wss", "h", 9000, "", "", "/flux", ""}, "wss://h:9000/flux"},
  };
  for (const auto& C : LCas) {
    TypeUrlDecomposee LUrl = TypeUrlDecomposee::Create(C.Url);
    EXPECT_EQ(LUrl, C.Attendu) << C.Url;
    EXPECT_EQ(LUrl.GetUrlComplete(), C.Reconstruite) << C.Url;
  }
}

TEST(UtilitairesUrl, AdressesRefusees)
{
  struct
  {
    const char* Url;
    uint32_t Code;
    const char* Protocole;
  } LCas[] = {
    {"host/page", 12006, ""},         {"", 12006, ""},
    {"1http://h/", 12006, ""},        {"http:/h/", 12005, "http"},
    {"http://", 12005, "http"},       {"http://:80/", 12005, "http"},
    {"http://h:80a/", 12005, "http"}, {"http://h:65536/", 12005, "http"},
    {"http://[::1/", 12005, "http"},  {"ftp:h", 12005, "ftp"},
  };
  for (const auto& C : LCas) {
    TypeUrlDecomposee LUrl{true, "avant", "serveur", 1, "id", "mdp", "/c", "?e"};
    EXPECT_FALSE(LUrl.TrySetUrlComplete(C.Url)) << C.Url;
    TypeUrlDecomposee LAttendu{true, C.Protocole, "serveur", 1, "id", "mdp", "/c", "?e"};
    EXPECT_EQ(LUrl, LAttendu) << C.Url;
    try {
      TypeUrlDecomposee::Create(C.Url);
      ADD_FAILURE() << C.Url;
    } catch (const EExceptionWinhttp& E) {
      EXPECT_EQ(E.Code(), C.Code) << C.Url;
      EXPECT_EQ(E.Message, ConstruireMessageErreurWinhttp(C.Code, "WinHttpCrackUrl"));
    }
  }
  TypeUrlDecomposee LSansServeur;
  std::string LUrl = "x";
  EXPECT_FALSE(LSansServeur.TryGetUrlComplete(LUrl));
  EXPECT_EQ(LUrl, "");
  EXPECT_THROW(LSansServeur.GetUrlComplete(), EExceptionWinhttp);
}

TEST(UtilitairesUrl, AuthentificationBasique)
{
  struct
  {
    const char* Identifiant;
    const char* MotDePasse;
    const char* Entete;
  } LCas[] = {
    {"jean", "", "Authorization: Basic amVhbjo="},
    {"", "secret", ""},
    {"Aladdin", "open sesame", "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
    // Credentials travel in the Western European code page: é is one byte E9, € is 80.
    {"é", "€", "Authorization: Basic 6TqA"},
    {"ж", "", "Authorization: Basic Pzo="},
  };
  for (const auto& C : LCas) {
    TypeUrlDecomposee LUrl;
    LUrl.Identifiant = C.Identifiant;
    LUrl.MotDePasse = C.MotDePasse;
    EXPECT_EQ(LUrl.AuthentificationBasique(), C.Entete) << C.Identifiant;
  }
}

TEST(UtilitairesUrl, Parametres)
{
  using TListe = std::vector<TypeParametreUrl>;
  struct
  {
    const char* Url;
    TListe Liste;
    const char* Texte;
  } LCas[] = {
    {"?a=1&b=&a=2", {{"a", "2"}}, "?a=2"},
    {"http://h/p?x=1&Y=2&y=3", {{"x", "1"}, {"Y", "3"}}, "?x=1&Y=3"},
    {"http://h/p?x=1#frag", {{"x", "1#frag"}}, "?x=1#frag"},
    {"http://h/p", {}, ""},
    {"a=1", {}, ""},
    {"?a&b=1", {{"a&b", "1"}}, "?a&b=1"},
    {"?=1&c=%41", {{"c", "%41"}}, "?c=%41"},
  };
  for (const auto& C : LCas) {
    TypeParametresUrl LParametres = TypeParametresUrl::DecoderUrl(C.Url);
    EXPECT_EQ(LParametres.Liste, C.Liste) << C.Url;
    EXPECT_EQ(LParametres.EnChaine(), C.Texte) << C.Url;
  }
  TypeParametresUrl LParametres = TypeParametresUrl::DecoderUrl("?a=1&b=2");
  EXPECT_EQ(LParametres.Ajouter("?B=3&c=4").EnChaine(), "?a=1&b=3&c=4");
}

TEST(UtilitairesUrl, Combinaison)
{
  struct
  {
    const char* Base;
    const char* Ajout;
    bool SansChemin, SansSlash;
    const char* Resultat;
  } LCas[] = {
    {"http://h/base/?a=1", "/sub?a=2&c=3", false, false, "http://h/base/sub?a=2&c=3"},
    {"http://h/base/?a=1", "/sub?a=2&c=3", true, false, "http://h/base/?a=2&c=3"},
    {"http://h/base/?a=1", "/sub?a=2&c=3", true, true, "http://h/base?a=2&c=3"},
    {"http://h/base", "sub", false, false, "http://h/base/sub"},
    {"http://h/base/", "", false, true, "http://h/base/"},
    {"http://h/base", "?x=1", false, false, "http://h/base?x=1"},
    {"", "/sub", false, false, "sub"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(CombinerUrl(C.Base, C.Ajout, C.SansChemin, C.SansSlash), C.Resultat) << C.Base << " + " << C.Ajout;

  EXPECT_EQ(UrlSansParametres("http://h/p?x=1?y"), "http://h/p");
  EXPECT_EQ(UrlSansParametres("http://h/p"), "http://h/p");
  EXPECT_EQ(AvecSlashFinal(""), "");
  EXPECT_EQ(AvecSlashFinal("a"), "a/");
  EXPECT_EQ(AvecSlashFinal("a/"), "a/");
  EXPECT_EQ(SansSlashFinal("a//"), "a/");
  EXPECT_EQ(SansSlashInitial("//a"), "/a");
  EXPECT_EQ(SansSlashInitial(""), "");
}

TEST(UtilitairesUrl, Encodage)
{
  struct
  {
    const char* Texte;
    const char* Url;
    const char* Formulaire;
  } LCas[] = {
    {"a b/é:~", "a+b%2F%C3%A9:~", "a+b%2F%C3%A9%3A%7E"},
    {"100%", "100%25", "100%25"},
    {"%41", "%2541", "%2541"},
    {"*-._", "*-._", "*-._"},
    {"!\"#$&'()+,;<=>?@[\\]^`{|}", "%21%22%23%24%26%27%28%29%2B%2C%3B%3C%3D%3E%3F%40%5B%5C%5D%5E%60%7B%7C%7D",
     "%21%22%23%24%26%27%28%29%2B%2C%3B%3C%3D%3E%3F%40%5B%5C%5D%5E%60%7B%7C%7D"},
    {"\t\x7F", "%09%7F", "%09%7F"},
    {"https://h/p?x=1", "https:%2F%2Fh%2Fp%3Fx%3D1", "https%3A%2F%2Fh%2Fp%3Fx%3D1"},
    {"", "", ""},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(EncoderUrl(C.Texte), C.Url) << C.Texte;
    EXPECT_EQ(EncoderFormulaireUrl(C.Texte), C.Formulaire) << C.Texte;
  }
}
