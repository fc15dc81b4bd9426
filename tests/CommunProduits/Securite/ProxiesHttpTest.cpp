/*
 * Covers the value types and helper functions around HTTP proxies: lists in text form, the choice
 * of a proxy for a protocol, authentication requests and the results of configuration tests. Most
 * tests run a table of cases through a function and compare whole values. Several cases differ
 * only in letter case, because some comparisons ignore it and others do not.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Securite/Type_DemandeAuthProxy.h"
#include "CommunProduits/Securite/Type_PropositionModifConfigClientsHttp.h"
#include "CommunProduits/Securite/Type_ProxiesHttp.h"
#include "CommunProduits/Securite/Type_ResultatTestConfigClientsHttp.h"

TEST(ProxiesHttp, ListesEnTexte)
{
  // Entries are separated by semicolons, with blanks trimmed and empty entries dropped. The first
  // equals sign splits protocol from address, so "a=b=c" gives a and b=c. Writing back is not
  // always the same text: "=p:80" returns as "p:80", while "http=" keeps its empty address.
  struct
  {
    const char* Texte;
    TypeTabProxiesHttp Liste;
    const char* Ecrit;
  } LCas[] = {
    {"p1:8080 ;; http=p2:80", {{"", "p1:8080"}, {"http", "p2:80"}}, "p1:8080;http=p2:80"},
    {"http=p1:8080;https=p2:8443", {{"http", "p1:8080"}, {"https", "p2:8443"}}, "http=p1:8080;https=p2:8443"},
    {"p:3128", {{"", "p:3128"}}, "p:3128"},
    {"=p:80", {{"", "p:80"}}, "p:80"},
    {"http=", {{"http", ""}}, "http="},
    {"a=b=c", {{"a", "b=c"}}, "a=b=c"},
    {"", {}, ""},
    {" ;; ; ", {}, ""},
    {";p:1;", {{"", "p:1"}}, "p:1"},
  };
  for (const auto& C : LCas) {
    TypeTabProxiesHttp LListe = TabProxiesDepuisChaine(C.Texte);
    EXPECT_EQ(LListe, C.Liste) << C.Texte;
    EXPECT_EQ(TabProxiesEnChaine(LListe), C.Ecrit) << C.Texte;
  }
  EXPECT_EQ(ProxyDepuisChaine("=p:80"), TypeProxyHttp::Create("", "p:80"));
  EXPECT_EQ(ProxyEnChaine(TypeProxyHttp::Create("https", "h:1")), "https=h:1");
}

TEST(ProxiesHttp, AdressePourProtocole)
{
  // The first entry that fits wins, and one without a protocol fits any. So "b:2;http=a:1" gives
  // b:2 even for http, whereas the reverse order gives a:1. Protocols are compared without regard
  // to case, and no match gives an empty address.
  struct
  {
    const char* Liste;
    const char* Protocole;
    const char* Adresse;
  } LCas[] = {
    {"http=a:1;b:2", "HTTPS", "b:2"}, {"http=a:1", "HTTPS", ""}, {"http=a:1;b:2", "Http", "a:1"},
    {"b:2;http=a:1", "http", "b:2"},  {"", "http", ""},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(AdresseProxyPourProtocole(TabProxiesDepuisChaine(C.Liste), C.Protocole), C.Adresse) << C.Liste;
}

TEST(ProxiesHttp, ListeDesProxiesDuProgramme)
{
  // Two equal addresses become one entry without a protocol. This comparison is case-sensitive:
  // h:1 and H:1 stay two entries.
  struct
  {
    const char* Http;
    const char* Https;
    const char* Liste;
  } LCas[] = {
    {"", "", ""},
    {"h:1", "", "http=h:1"},
    {"", "s:2", "https=s:2"},
    {"h:1", "s:2", "http=h:1;https=s:2"},
    {"h:1", "h:1", "h:1"},
    {"h:1", "H:1", "http=h:1;https=H:1"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TabProxiesEnChaine(TabProxiesDepuisHttpHttps(C.Http, C.Https)), C.Liste) << C.Http << "|" << C.Https;
}

TEST(ProxiesHttp, ReglageDeSession)
{
  TypeInfoProxyHttp A{CAccesProxyNomme, "p:1", "<local>"};
  TypeInfoProxyHttp B = A;
  EXPECT_TRUE(A == B);
  // Only the letter case changes, and the settings must already count as different.
  B.PasDeProxyPour = "<LOCAL>";
  EXPECT_TRUE(A != B);
}

TEST(ProxiesHttp, DemandesAuthentification)
{
  using TTab = TypeTabDemandesAuthProxy;
  // A new request is dropped when its proxy is already in the list, whatever its case or number:
  // P:1 with 8 is ignored because p:1 is there. New ones are compared with the original list and
  // not with each other, so both q:2 requests are kept.
  struct
  {
    TTab Liste, Nouvelles, Resultat;
  } LCas[] = {
    {{}, {{"p:1", 2}, {"p:1", 4}}, {{"p:1", 2}, {"p:1", 4}}},
    {{{"p:1", 2}}, {{"P:1", 8}, {"q:2", 2}, {"q:2", 4}}, {{"p:1", 2}, {"q:2", 2}, {"q:2", 4}}},
    {{{"p:1", 2}}, {}, {{"p:1", 2}}},
  };
  // Not const, since the merge changes the first list in place.
  for (auto& C : LCas) {
    FusionnerTabDemandesAuthProxy(C.Liste, C.Nouvelles);
    EXPECT_EQ(C.Liste, C.Resultat);
  }
  TTab LOriginal{TypeDemandeAuthProxy::Create("p:1", 16)};
  TTab LCopie = DupliquerTabDemandesAuthProxy(LOriginal);
  EXPECT_EQ(LCopie, LOriginal);
  // Equal contents are not enough: the copy must have its own character storage.
  EXPECT_NE(LCopie[0].Proxy.data(), LOriginal[0].Proxy.data());
}

TEST(ProxiesHttp, ResultatsDeTests)
{
  TypeTabStrEtatsTestsConfigClientsHttp LLibelles;
  LibellesEtatsTestsConfigClientsHttp(LLibelles);
  // Comparing the whole array fixes the order of the labels as well as their text.
  EXPECT_EQ(LLibelles, (TypeTabStrEtatsTestsConfigClientsHttp{"Échec", "Authentification nécessaire", "Avertissement", "Succès"}));

  TypeTabResultatsTestsConfigClientsHttp LResultats = {
    {"http://a.example/", etcSucces, "Code HTTP 200 (OK)", "", ""},
    {"HTTPS://b.example/", etcErreurServeur, "Code HTTP 404 (Not Found)", "p:1", "ligne\r\n"},
  };
  TypeResultatTestConfigClientsHttp LTrouve;
  // The stored address starts with HTTPS and the one searched for has a capital B, so the match
  // ignores case on both sides.
  ASSERT_TRUE(TryGetResultatDeUrlTest(LResultats, "https://B.example/", LTrouve));
  EXPECT_EQ(LTrouve, LResultats[1]);
  // Spoils the variable, to show that a failed search resets it to default values and does not
  // leave the previous result.
  LTrouve.UrlTest = "x";
  EXPECT_FALSE(TryGetResultatDeUrlTest(LResultats, "https://c.example/", LTrouve));
  EXPECT_EQ(LTrouve, TypeResultatTestConfigClientsHttp{});

  // An error from the server, such as 404, is not a failure: the server was reached, so it even
  // counts as a working HTTPS access.
  EXPECT_FALSE(ContientEchec(LResultats));
  EXPECT_TRUE(ContientAccesHttpsReussi(LResultats));
  // A proxy that asks for authentication is a failure. The other entry succeeded, but over plain
  // http, so it does not count as HTTPS access.
  LResultats[1].Etat = etcAuthProxyNecessaire;
  EXPECT_TRUE(ContientEchec(LResultats));
  EXPECT_FALSE(ContientAccesHttpsReussi(LResultats));
  LResultats[0].UrlTest = "https://a.example/";
  // The same success counts once its address starts with https, even though the other entry still
  // fails.
  EXPECT_TRUE(ContientAccesHttpsReussi(LResultats));
  LResultats[0].Etat = etcErreurComm;
  EXPECT_FALSE(ContientAccesHttpsReussi(LResultats));
  EXPECT_EQ(DupliquerTabResultatsTests(LResultats), LResultats);
}

TEST(ProxiesHttp, Propositions)
{
  TypePropositionModifConfigClientsHttp LProposition{gcpConfigVarne, "h:1", "s:2", {"intranet", "<local>"}, ""};
  TypeTabPropositionsModifConfigClientsHttp LCopie = DupliquerTabPropositionsModif({LProposition});
  ASSERT_EQ(LCopie.size(), 1u);
  EXPECT_EQ(LCopie[0], LProposition);
  // The name comes from type information at run time, so renaming the enumerator changes this
  // text.
  EXPECT_EQ(TypeInfo<TypeGenreConfigProxyClientsHttp>()->NomValeur(gcpWpad), "gcpWpad");
}
