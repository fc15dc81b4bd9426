#include "CommunProduits/Securite/ConfigClientsHttp.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>

#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/FichierSecret.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
std::mutex GVerrouReglages;
std::string GUrlTestIntegree = "https://www.varneth.fr/trs.html";
std::vector<std::string> GUrlsTestParDefaut = {"https://www.wikipedia.org/", "https://www.debian.org/"};

int Comparer(const std::string& A, const std::string& B)
{
  std::string LA = MajusculesInvariantes(A), LB = MajusculesInvariantes(B);
  return LA < LB ? -1 : LA == LB ? 0 : 1;
}
bool Egaux(const std::string& A, const std::string& B) { return Comparer(A, B) == 0; }

// Position of the text in a sorted array (case ignored); false when absent.
bool Chercher(const std::vector<std::string>& ATab, const std::string& ATexte, size_t& APosition)
{
  auto i =
    std::lower_bound(ATab.begin(), ATab.end(), ATexte, [](const std::string& A, const std::string& B) { return Comparer(A, B) < 0; });
  APosition = static_cast<size_t>(i - ATab.begin());
  return i != ATab.end() && Egaux(*i, ATexte);
}

bool Inserer(std::vector<std::string>& ATab, const std::string& ATexte)
{
  size_t p;
  if (ATexte.empty() || Chercher(ATab, ATexte, p))
    return false;
  ATab.insert(ATab.begin() + static_cast<std::ptrdiff_t>(p), ATexte);
  return true;
}

bool Retirer(std::vector<std::string>& ATab, const std::string& ATexte)
{
  size_t p;
  if (!Chercher(ATab, ATexte, p))
    return false;
  ATab.erase(ATab.begin() + static_cast<std::ptrdiff_t>(p));
  return true;
}

void Tracer(const std::string& AValeur, const std::string& AErreur)
{
  TTraceSimple::Tracer(CNomTraceConfigClientsHttp, Format(ConfigClientsHttp_RS_ValeurIgnoree_SS, {AValeur, AErreur}), 1);
}

std::vector<std::string> Textes(const xmlNode* ANoeud, const std::string& AXPath)
{
  std::vector<std::string> LRes;
  for (xmlNode* N : TXMLUtils::SelectionnerNoeuds(ANoeud, AXPath)) {
    xmlChar* LContenu = xmlNodeGetContent(N);
    LRes.emplace_back(LContenu ? reinterpret_cast<const char*>(LContenu) : "");
    xmlFree(LContenu);
  }
  return LRes;
}

void AjouterListe(xmlNode* ANoeud, const std::string& ANom, const std::string& ANomElement, const std::vector<std::string>& ATab)
{
  xmlNode* LListe = TXMLUtils::AjouterNoeudFils(ANoeud, ANom);
  for (const std::string& S : ATab)
    TXMLUtils::AjouterNoeudTexte(LListe, ANomElement, S);
}

// Credentials of a node "InfoAuthProxies" (the shared file of older versions held them).
void LireInfoAuth(const std::vector<xmlNode*>& ANoeuds, TypeConfigClientsHttp& AConfig)
{
  for (xmlNode* N : ANoeuds) {
    std::string LProxy = TXMLUtils::ValeurAttribut(N, "Proxy");
    try {
      TypeInfoAuthHttp LInfo;
      std::string LSchema = TXMLUtils::ValeurTexte(N, "Schema/text ()", "");
      size_t LLu = 0;
      unsigned long LValeur = std::stoul(LSchema, &LLu, 10);
      if (LLu != LSchema.size() || LValeur > UINT32_MAX)
        throw std::invalid_argument(LSchema);
      LInfo.Schema = static_cast<uint32_t>(LValeur);
      LInfo.Identifiant.AffecterValeurHexa(TXMLUtils::ValeurTexte(N, "Identifiant/text ()", ""));
      LInfo.MotDePasse.AffecterValeurHexa(TXMLUtils::ValeurTexte(N, "MotDePasse/text ()", ""));
      AConfig.SetInfoAuthProxy(LProxy, LInfo);
    } catch (const std::exception& E) {
      Tracer("InfoAuthProxy " + LProxy, E.what());
    }
  }
}

constexpr char CEnteteFichierInfoAuth[] = "VNIA1";

std::vector<uint8_t> LireOctets(const std::string& AFichier)
{
  std::ifstream LFlux(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(LFlux), std::istreambuf_iterator<char>()};
}

void CreerDossierParent(const std::string& AFichier)
{
  size_t p = AFichier.rfind('/');
  if (p == std::string::npos || p == 0)
    return;
  if (int LErreur = CreerDossiers(AFichier.substr(0, p), 0700))
    LeverErreurSysteme("mkdir", LErreur);
}

}  // namespace

std::string UrlTestIntegree()
{
  std::lock_guard V(GVerrouReglages);
  return GUrlTestIntegree;
}
void DefinirUrlTestIntegree(const std::string& AUrl)
{
  std::lock_guard V(GVerrouReglages);
  GUrlTestIntegree = AUrl;
}
std::vector<std::string> UrlsTestParDefaut()
{
  std::lock_guard V(GVerrouReglages);
  return GUrlsTestParDefaut;
}
void DefinirUrlsTestParDefaut(const std::vector<std::string>& AUrls)
{
  std::lock_guard V(GVerrouReglages);
  GUrlsTestParDefaut = AUrls;
}

std::string FichierInfoAuthUtilisateur() { return DossierConfigurationUtilisateur() + "/InfoAuthProxies.bin"; }

// Setters ---------------------------------------------------------------------------------------

#define VN_SETTER_SIMPLE(Nom, Type, Champ)      \
  void TypeConfigClientsHttp::Nom(Type AValeur) \
  {                                             \
    if (Champ != AValeur) {                     \
      Champ = AValeur;                          \
      IncRevision();                            \
    }                                           \
  }
VN_SETTER_SIMPLE(SetUtiliserVersionsTLSDuSysteme, bool, FUtiliserVersionsTLSDuSysteme)
VN_SETTER_SIMPLE(SetSansSupportTls1_3, bool, FSansSupportTls1_3)
VN_SETTER_SIMPLE(SetAnciennesVersionsTLS, bool, FAnciennesVersionsTLS)
VN_SETTER_SIMPLE(SetGenreConfigProxy, TypeGenreConfigProxyClientsHttp, FGenreConfigProxy)
#undef VN_SETTER_SIMPLE

#define VN_SETTER_TEXTE(Nom, Champ, Apres)                    \
  void TypeConfigClientsHttp::Nom(const std::string& AValeur) \
  {                                                           \
    std::string LValeur = TexteNettoye(AValeur);              \
    if (LValeur != Champ) {                                   \
      Champ = LValeur;                                        \
      IncRevision();                                          \
    }                                                         \
    Apres;                                                    \
  }
VN_SETTER_TEXTE(SetUserAgent, FUserAgent, (void)0)
VN_SETTER_TEXTE(SetUrlConfigProxies, FUrlConfigProxies, AjouterUrlConfigProxiesConnue(LValeur))
VN_SETTER_TEXTE(SetProxyHttpSysteme, FProxyHttpSysteme, AjouterProxyConnu(LValeur))
VN_SETTER_TEXTE(SetProxyHttpsSysteme, FProxyHttpsSysteme, AjouterProxyConnu(LValeur))
VN_SETTER_TEXTE(SetProxyHttpVarne, FProxyHttpVarne, AjouterProxyConnu(LValeur))
VN_SETTER_TEXTE(SetProxyHttpsVarne, FProxyHttpsVarne, AjouterProxyConnu(LValeur))
#undef VN_SETTER_TEXTE

namespace
{
// Empties the array and inserts each item (trimmed, skipped when empty or present); one revision.
void RemplacerTableau(TypeConfigClientsHttp& AConfig, std::vector<std::string>& ATab, const std::vector<std::string>& AValeur)
{
  if (&ATab == &AValeur)
    return;
  std::vector<std::string> LNouveau;
  for (const std::string& S : AValeur)
    Inserer(LNouveau, TexteNettoye(S));
  ATab.swap(LNouveau);
  AConfig.IncRevision();
}
}  // namespace

void TypeConfigClientsHttp::SetTabExceptionsProxiesSysteme(const std::vector<std::string>& AValeur)
{
  RemplacerTableau(*this, FTabExceptionsProxiesSysteme, AValeur);
  for (const std::string& S : std::vector<std::string>(FTabExceptionsProxiesSysteme))
    AjouterExceptionProxiesConnue(S);
}
void TypeConfigClientsHttp::SetTabExceptionsProxiesVarne(const std::vector<std::string>& AValeur)
{
  RemplacerTableau(*this, FTabExceptionsProxiesVarne, AValeur);
  for (const std::string& S : std::vector<std::string>(FTabExceptionsProxiesVarne))
    AjouterExceptionProxiesConnue(S);
}
void TypeConfigClientsHttp::SetTabProxiesConnus(const std::vector<std::string>& AValeur)
{
  RemplacerTableau(*this, FTabProxiesConnus, AValeur);
}
void TypeConfigClientsHttp::SetTabExceptionsProxiesConnues(const std::vector<std::string>& AValeur)
{
  RemplacerTableau(*this, FTabExceptionsProxiesConnues, AValeur);
}
void TypeConfigClientsHttp::SetTabUrlConfigProxiesConnues(const std::vector<std::string>& AValeur)
{
  RemplacerTableau(*this, FTabUrlConfigProxiesConnues, AValeur);
}
void TypeConfigClientsHttp::SetTabUrlTest(const std::vector<std::string>& AValeur) { RemplacerTableau(*this, FTabUrlTest, AValeur); }

// Known lists -----------------------------------------------------------------------------------

namespace
{
bool AjouterNettoye(TypeConfigClientsHttp& AConfig, std::vector<std::string>& ATab, const std::string& ATexte)
{
  if (!Inserer(ATab, TexteNettoye(ATexte)))
    return false;
  AConfig.IncRevision();
  return true;
}
}  // namespace

bool TypeConfigClientsHttp::AjouterProxyConnu(const std::string& AProxy) { return AjouterNettoye(*this, FTabProxiesConnus, AProxy); }
bool TypeConfigClientsHttp::AjouterExceptionProxiesConnue(const std::string& AException)
{
  return AjouterNettoye(*this, FTabExceptionsProxiesConnues, AException);
}
bool TypeConfigClientsHttp::AjouterUrlConfigProxiesConnue(const std::string& AUrl)
{
  return AjouterNettoye(*this, FTabUrlConfigProxiesConnues, AUrl);
}
bool TypeConfigClientsHttp::AjouterUrlTest(const std::string& AUrl) { return AjouterNettoye(*this, FTabUrlTest, AUrl); }

bool TypeConfigClientsHttp::ProxyConnuModifiable(const std::string& AProxy) const
{
  return !AProxy.empty() && !Egaux(AProxy, FProxyHttpSysteme) && !Egaux(AProxy, FProxyHttpsSysteme);
}

void TypeConfigClientsHttp::SupprimerProxyConnu(const std::string& AProxy)
{
  if (!ProxyConnuModifiable(AProxy))
    return;
  if (Retirer(FTabProxiesConnus, AProxy))
    IncRevision();
  if (Egaux(FProxyHttpVarne, AProxy))
    SetProxyHttpVarne("");
  if (Egaux(FProxyHttpsVarne, AProxy))
    SetProxyHttpsVarne("");
  SupprimerInfoAuthDeProxy(AProxy);
}

bool TypeConfigClientsHttp::ExceptionProxiesConnueModifiable(const std::string& AException) const
{
  size_t p;
  return !Chercher(FTabExceptionsProxiesSysteme, AException, p);
}

void TypeConfigClientsHttp::SupprimerExceptionProxiesConnue(const std::string& AException)
{
  if (!ExceptionProxiesConnueModifiable(AException))
    return;
  bool LChange = Retirer(FTabExceptionsProxiesConnues, AException);
  LChange = Retirer(FTabExceptionsProxiesVarne, AException) || LChange;
  if (LChange)
    IncRevision();
}

void TypeConfigClientsHttp::SupprimerUrlConfigProxiesConnue(const std::string& AUrl)
{
  if (Retirer(FTabUrlConfigProxiesConnues, AUrl))
    IncRevision();
  if (Egaux(FUrlConfigProxies, AUrl))
    SetUrlConfigProxies("");
}

bool TypeConfigClientsHttp::UrlTestModifiable(const std::string& AUrl) const
{
  size_t p;
  return Chercher(FTabUrlTest, AUrl, p);
}

void TypeConfigClientsHttp::SupprimerUrlTest(const std::string& AUrl)
{
  if (Retirer(FTabUrlTest, AUrl))
    IncRevision();
}

std::vector<std::string> TypeConfigClientsHttp::GetTabUrlTestPlusBuiltIn() const
{
  std::vector<std::string> LRes{UrlTestIntegree()};
  LRes.insert(LRes.end(), FTabUrlTest.begin(), FTabUrlTest.end());
  return LRes;
}

void TypeConfigClientsHttp::InsererDansTabExceptions(const std::string& ATexte, std::vector<std::string>& ATab)
{
  size_t p;
  if (!Chercher(ATab, ATexte, p))
    ATab.insert(ATab.begin() + static_cast<std::ptrdiff_t>(p), ATexte);
}

// Credentials -----------------------------------------------------------------------------------

void TypeConfigClientsHttp::SetInfoAuthProxy(const std::string& AProxy, const TypeInfoAuthHttp& AInfoAuth)
{
  size_t p;
  if (Chercher(FTabProxiesAvecInfoAuth, AProxy, p)) {
    FTabInfoAuth[p] = AInfoAuth.Dupliquer();
  } else {
    FTabProxiesAvecInfoAuth.insert(FTabProxiesAvecInfoAuth.begin() + static_cast<std::ptrdiff_t>(p), AProxy);
    FTabInfoAuth.insert(FTabInfoAuth.begin() + static_cast<std::ptrdiff_t>(p), AInfoAuth.Dupliquer());
  }
  IncRevision();
}

void TypeConfigClientsHttp::SupprimerInfoAuthDeProxy(const std::string& AProxy)
{
  size_t p;
  if (!Chercher(FTabProxiesAvecInfoAuth, AProxy, p))
    return;
  FTabProxiesAvecInfoAuth.erase(FTabProxiesAvecInfoAuth.begin() + static_cast<std::ptrdiff_t>(p));
  FTabInfoAuth.erase(FTabInfoAuth.begin() + static_cast<std::ptrdiff_t>(p));
  IncRevision();
}

bool TypeConfigClientsHttp::TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                                uint32_t& ASchemaRetenu, TypeInfoAuthHttp& AInfoAuth)
{
  uint32_t LRetenu = 0;
  if (APremierSchema == WINHTTP_AUTH_SCHEME_DIGEST || APremierSchema == WINHTTP_AUTH_SCHEME_BASIC)
    LRetenu = APremierSchema;
  else if (ASchemas & WINHTTP_AUTH_SCHEME_DIGEST)
    LRetenu = WINHTTP_AUTH_SCHEME_DIGEST;
  else if (ASchemas & WINHTTP_AUTH_SCHEME_BASIC)
    LRetenu = WINHTTP_AUTH_SCHEME_BASIC;
  // Told also on a refusal: the caller then knows with which scheme to ask the user.
  ASchemaRetenu = LRetenu;
  size_t p;
  if (!Chercher(FTabProxiesAvecInfoAuth, AProxy, p))
    return false;
  TypeInfoAuthHttp& LStocke = FTabInfoAuth[p];
  bool LRes;
  if (LRetenu != 0) {
    if (LStocke.Schema == LRetenu) {
      LRes = !LStocke.MemeQue(AInfoAuth);
    } else {
      LStocke.Schema = LRetenu;
      IncRevision();
      LRes = true;
    }
  } else {
    LRes = LStocke.Schema == WINHTTP_AUTH_SCHEME_DIGEST || LStocke.Schema == WINHTTP_AUTH_SCHEME_BASIC;
    LRetenu = LStocke.Schema;
  }
  if (LRes) {
    AInfoAuth = LStocke.Dupliquer();
    ASchemaRetenu = LRetenu;
  }
  return LRes;
}

// Proxy decisions -------------------------------------------------------------------------------

TypeInfoProxyHttp TypeConfigClientsHttp::ConstruireInfoProxyDeGenre(TypeGenreConfigProxyClientsHttp AGenre) const
{
  TypeInfoProxyHttp LInfo;
  LInfo.GenreConfig = CAccesSansProxy;
  const std::vector<std::string>* LExceptions = nullptr;
  TypeTabProxiesHttp LListe;
  if (AGenre == gcpConfigSysteme) {
    LListe = TabProxiesDepuisHttpHttps(FProxyHttpSysteme, FProxyHttpsSysteme);
    LExceptions = &FTabExceptionsProxiesSysteme;
  } else if (AGenre == gcpConfigVarne) {
    LListe = TabProxiesDepuisHttpHttps(FProxyHttpVarne, FProxyHttpsVarne);
    LExceptions = &FTabExceptionsProxiesVarne;
  }
  if (LListe.empty())
    return LInfo;
  LInfo.GenreConfig = CAccesProxyNomme;
  LInfo.ServeurProxy = TabProxiesEnChaine(LListe);
  for (const std::string& E : *LExceptions)
    LInfo.PasDeProxyPour += (LInfo.PasDeProxyPour.empty() ? "" : ";") + E;
  return LInfo;
}

void TypeConfigClientsHttp::ConstruireInfoCreation(TypeInfoCreationSessionClientsHttp& AInfo, bool AAnciennesVersionsTLS) const
{
  AInfo.UserAgent = FUserAgent;
  AInfo.InfoProxy = ConstruireInfoProxy();
  AInfo.UtiliserVersionsTLSDuSysteme = FUtiliserVersionsTLSDuSysteme;
  AInfo.SansSupportTls1_3 = FSansSupportTls1_3;
  AInfo.AnciennesVersionsTLS = AAnciennesVersionsTLS;
}

namespace
{
std::string ProxyPourHote(const std::string& AHote, const std::string& AProxy, const std::vector<std::string>& AExceptions)
{
  if (AProxy.empty())
    return "";
  for (const std::string& E : AExceptions)
    if (Egaux(E, AHote) || (Egaux(E, "<local>") && AHote.find('.') == std::string::npos))
      return "";
  return AProxy;
}
}  // namespace

bool TypeConfigClientsHttp::TryGetProxyEffectif(const std::string& AHote, bool AHttps, std::string& AProxy, std::string& AUrlConfig) const
{
  AProxy.clear();
  AUrlConfig.clear();
  switch (FGenreConfigProxy) {
    case gcpConfigSysteme: AProxy = GetProxyEffectifConfigSysteme(AHote, AHttps); return true;
    case gcpConfigVarne:
      AProxy = ProxyPourHote(AHote, AHttps ? FProxyHttpsVarne : FProxyHttpVarne, FTabExceptionsProxiesVarne);
      return true;
    case gcpUrlConfig:
      if (FUrlConfigProxies.empty())
        return true;
      AUrlConfig = FUrlConfigProxies;
      return false;
    default: return false;
  }
}

std::string TypeConfigClientsHttp::GetProxyEffectifConfigSysteme(const std::string& AHote, bool AHttps) const
{
  return ProxyPourHote(AHote, AHttps ? FProxyHttpsSysteme : FProxyHttpSysteme, FTabExceptionsProxiesSysteme);
}

void TypeConfigClientsHttp::AffecterInfoProxySysteme(const TypeInfoProxyHttp& AInfo)
{
  if (AInfo.GenreConfig == CAccesSansProxy) {
    SetProxyHttpSysteme("");
    SetProxyHttpsSysteme("");
    SetTabExceptionsProxiesSysteme({});
    return;
  }
  TypeTabProxiesHttp LListe = TabProxiesDepuisChaine(AInfo.ServeurProxy);
  for (const TypeProxyHttp& P : LListe)
    AjouterProxyConnu(P.Adresse);
  SetProxyHttpSysteme(AdresseProxyPourProtocole(LListe, "http"));
  SetProxyHttpsSysteme(AdresseProxyPourProtocole(LListe, "https"));
  std::vector<std::string> LExceptions;
  std::string LCourant;
  for (char c : AInfo.PasDeProxyPour + ";") {
    if (c == ';' || static_cast<unsigned char>(c) <= ' ') {
      if (!LCourant.empty())
        LExceptions.push_back(LCourant);
      LCourant.clear();
    } else {
      LCourant.push_back(c);
    }
  }
  SetTabExceptionsProxiesSysteme(LExceptions);
}

void TypeConfigClientsHttp::AppliquerPropositionModif(const TypePropositionModifConfigClientsHttp& AProposition)
{
  SetGenreConfigProxy(AProposition.GenreConfigProxy);
  if (AProposition.GenreConfigProxy == gcpConfigVarne) {
    SetProxyHttpVarne(AProposition.ProxyHttpVarne);
    SetProxyHttpsVarne(AProposition.ProxyHttpsVarne);
    SetTabExceptionsProxiesVarne(AProposition.TabExceptionsProxiesVarne);
  } else if (AProposition.GenreConfigProxy == gcpUrlConfig) {
    SetUrlConfigProxies(AProposition.UrlConfigProxies);
  }
}

// Copy and file ---------------------------------------------------------------------------------

TypeConfigClientsHttp TypeConfigClientsHttp::Dupliquer() const
{
  TypeConfigClientsHttp LCopie = *this;
  LCopie.FTabProxiesAvecInfoAuth.clear();
  LCopie.FTabInfoAuth.clear();
  return LCopie;
}

void TypeConfigClientsHttp::EcrireXml(xmlNode* ANoeud) const
{
  if (xmlNode* LAncien = TXMLUtils::SelectionnerNoeud(ANoeud, CNoeudConfigClientsHttp))
    TXMLUtils::SupprimerNoeud(LAncien);
  xmlNode* N = TXMLUtils::AjouterNoeudFils(ANoeud, CNoeudConfigClientsHttp);
  // The element's name is historical: it carries the old-versions flag.
  TXMLUtils::AjouterNoeudTexte(N, "UtiliserVersionsTLSDuSysteme", FAnciennesVersionsTLS ? "true" : "false");
  TXMLUtils::AjouterNoeudTexte(N, "GenreConfigProxy", TypeInfo<TypeGenreConfigProxyClientsHttp>()->NomValeur(FGenreConfigProxy));
  TXMLUtils::AjouterNoeudTexte(N, "ProxyHttpVarne", FProxyHttpVarne);
  TXMLUtils::AjouterNoeudTexte(N, "ProxyHttpsVarne", FProxyHttpsVarne);
  AjouterListe(N, "ExceptionsProxiesVarne", "Exception", FTabExceptionsProxiesVarne);
  TXMLUtils::AjouterNoeudTexte(N, "UrlConfigProxies", FUrlConfigProxies);
  AjouterListe(N, "ProxiesConnus", "Proxy", FTabProxiesConnus);
  AjouterListe(N, "ExceptionsProxiesConnues", "Exception", FTabExceptionsProxiesConnues);
  AjouterListe(N, "UrlConfigProxiesConnues", "Url", FTabUrlConfigProxiesConnues);
  AjouterListe(N, "UrlTest", "Url", FTabUrlTest);
  // The credentials live in the user's own file; the element stays, empty, for older readers.
  TXMLUtils::AjouterNoeudFils(N, "InfoAuthProxies");
}

void TypeConfigClientsHttp::LireXml(const xmlNode* ANoeud)
{
  xmlNode* N = TXMLUtils::SelectionnerNoeud(ANoeud, CNoeudConfigClientsHttp);
  if (!N)
    return;
  SetTabProxiesConnus(Textes(N, "ProxiesConnus/Proxy/text ()"));
  SetTabExceptionsProxiesConnues(Textes(N, "ExceptionsProxiesConnues/Exception/text ()"));
  SetTabUrlConfigProxiesConnues(Textes(N, "UrlConfigProxiesConnues/Url/text ()"));
  if (TXMLUtils::NoeudExiste(N, "UtiliserVersionsTLSDuSysteme/text ()")) {
    std::string LTexte = TXMLUtils::ValeurTexte(N, "UtiliserVersionsTLSDuSysteme/text ()", "");
    try {
      SetAnciennesVersionsTLS(TXMLUtils::BooleenDepuisXsd(LTexte));
    } catch (const std::exception& E) {
      Tracer("UtiliserVersionsTLSDuSysteme", E.what());
    }
  }
  std::string LGenre = TXMLUtils::ValeurTexte(N, "GenreConfigProxy/text ()", "");
  TypeGenreConfigProxyClientsHttp LValeur = gcpConfigSysteme;
  for (TypeGenreConfigProxyClientsHttp G : {gcpConfigSysteme, gcpConfigVarne, gcpUrlConfig, gcpWpad})
    if (LGenre == TypeInfo<TypeGenreConfigProxyClientsHttp>()->NomValeur(G))
      LValeur = G;
  SetGenreConfigProxy(LValeur);
  SetProxyHttpVarne(TXMLUtils::ValeurTexte(N, "ProxyHttpVarne/text ()", ""));
  SetProxyHttpsVarne(TXMLUtils::ValeurTexte(N, "ProxyHttpsVarne/text ()", ""));
  SetUrlConfigProxies(TXMLUtils::ValeurTexte(N, "UrlConfigProxies/text ()", ""));
  SetTabExceptionsProxiesVarne(Textes(N, "ExceptionsProxiesVarne/Exception/text ()"));
  SetTabUrlTest(Textes(N, "UrlTest/Url/text ()"));
  // Credentials written by an older version into the shared file are taken over (the next write
  // moves them to the user's file); those of the user's file are read separately.
  LireInfoAuth(TXMLUtils::SelectionnerNoeuds(N, "InfoAuthProxies/InfoAuthProxy"), *this);
}

// The user's credentials file -------------------------------------------------------------------

void TypeConfigClientsHttp::EcrireInfoAuthUtilisateur(const std::string& AFichier, const std::string& AFichierCle) const
{
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("InfoAuthProxies");
  xmlNode* LRacine = LDoc.Racine();
  for (size_t i = 0; i < FTabProxiesAvecInfoAuth.size(); ++i) {
    xmlNode* N = TXMLUtils::AjouterNoeudFils(LRacine, "InfoAuthProxy");
    TXMLUtils::AffecterAttribut(N, "Proxy", FTabProxiesAvecInfoAuth[i]);
    TXMLUtils::AjouterNoeudTexte(N, "Schema", std::to_string(FTabInfoAuth[i].Schema));
    TXMLUtils::AjouterNoeudTexte(N, "Identifiant", FTabInfoAuth[i].Identifiant.ValeurHexa());
    TXMLUtils::AjouterNoeudTexte(N, "MotDePasse", FTabInfoAuth[i].MotDePasse.ValeurHexa());
  }
  std::string LClair = TXMLUtils::DocumentEnChaine(LDoc.Get(), false);
  std::vector<uint8_t> LProtege;
  try {
    LProtege = ProtegerPourUtilisateur(LClair, AFichierCle);
  } catch (...) {
    OPENSSL_cleanse(LClair.data(), LClair.size());
    throw;
  }
  OPENSSL_cleanse(LClair.data(), LClair.size());
  std::vector<uint8_t> LSortie(CEnteteFichierInfoAuth, CEnteteFichierInfoAuth + sizeof CEnteteFichierInfoAuth - 1);
  LSortie.insert(LSortie.end(), LProtege.begin(), LProtege.end());
  CreerDossierParent(AFichier);
  EcrireFichierAtomique(AFichier, LSortie, 0600);
}

void TypeConfigClientsHttp::LireInfoAuthUtilisateur(const std::string& AFichier, const std::string& AFichierCle)
{
  std::vector<uint8_t> LOctets = LireOctets(AFichier);
  if (LOctets.empty())
    return;
  const size_t LEntete = sizeof CEnteteFichierInfoAuth - 1;
  std::string LClair;
  bool LOk = false;
  try {
    if (LOctets.size() >= LEntete && std::equal(LOctets.begin(), LOctets.begin() + LEntete, CEnteteFichierInfoAuth)) {
      std::optional<std::string> LLu =
        DeprotegerPourUtilisateur(std::vector<uint8_t>(LOctets.begin() + LEntete, LOctets.end()), AFichierCle);
      if (LLu) {
        LClair = std::move(*LLu);
        LOk = true;
      }
    }
    if (LOk)
      LireInfoAuthClair(LClair);
  } catch (const std::exception&) {
    LOk = false;
  }
  if (!LClair.empty())
    OPENSSL_cleanse(LClair.data(), LClair.size());
  if (!LOk)
    TTraceSimple::Tracer(CNomTraceConfigClientsHttp, Format(ConfigClientsHttp_RS_FichierInfoAuthIllisible_S, {AFichier}), 1);
}

void TypeConfigClientsHttp::LireInfoAuthClair(const std::string& AClair)
{
  TDocumentXml LDoc = LireXmlTexte(AClair);
  FTabProxiesAvecInfoAuth.clear();
  FTabInfoAuth.clear();
  IncRevision();
  LireInfoAuth(TXMLUtils::SelectionnerNoeuds(LDoc.Racine(), "InfoAuthProxy"), *this);
}
