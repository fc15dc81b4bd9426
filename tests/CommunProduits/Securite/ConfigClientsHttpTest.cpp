/*
 * Checks the HTTP client settings at two levels: the plain TypeConfigClientsHttp value, and the
 * thread that shares it between callers and processes. The value tests cover the proxy lists, the
 * choice of a proxy for a host and the rule for offering credentials again. The two file tests
 * send a configuration through the shared XML, which holds no credentials, and through the user's
 * enciphered file with its key. The thread test puts both files under one
 * TThreadConfigClientsHttp, whose callers hold copies that they refresh and pass back when they
 * change a proxy.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Securite/ClientHttpEssais.h"
#include "CommunProduits/Securite/ConfigClientsHttp.h"
#include "CommunProduits/Securite/ThreadConfigClientsHttp.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
TypeInfoAuthHttp InfoAuth(uint32_t ASchema, const std::string& AIdentifiant, const std::string& AMotDePasse)
{
  TypeInfoAuthHttp L;
  L.Schema = ASchema;
  L.Identifiant.AffecterValeur(AIdentifiant);
  L.MotDePasse.AffecterValeur(AMotDePasse);
  return L;
}

// A file that is missing or can't be opened gives an empty string, not an error, so a waiting loop
// may call this before the thread has written anything. Binary mode keeps enciphered bytes as they
// are.
std::string LireTexte(const std::string& AFichier)
{
  std::ifstream F(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

// A folder of the test's own, also holding the machine folder of the shared locks.
class TDossierTest
{
public:
  TDossierTest()
  {
    // mkdtemp replaces the six X in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char LModele[] = "/tmp/vn_confighttpXXXXXX";
    FRacine = std::string(mkdtemp(LModele)) + "/";
    // The last argument, 1, overwrites a value left by an earlier test, so the locks follow the
    // folder of the current one.
    setenv("VN_DOSSIER_MACHINE", (FRacine + "machine").c_str(), 1);
    // Only the shared folder is created here; the "u/" folder of the credentials is left to the
    // code under test.
    mkdir((FRacine + "commun").c_str(), 0700);
  }
  ~TDossierTest() { (void)SupprimerDossier(FRacine, true); }
  std::string Commun() const { return FRacine + "commun/"; }
  std::string Racine() const { return FRacine; }

private:
  std::string FRacine;
};
}  // namespace

TEST(ConfigClientsHttp, ListesEtRevisions)
{
  TypeConfigClientsHttp C;
  // Setting a proxy trims it and also adds it to the known proxies, so the padded text gives
  // "proxy.test:3128" in both places.
  C.SetProxyHttpVarne("  proxy.test:3128\t");
  EXPECT_EQ("proxy.test:3128", C.FProxyHttpVarne);
  EXPECT_EQ(std::vector<std::string>{"proxy.test:3128"}, C.FTabProxiesConnus);
  // Setting the value already held leaves the revision alone, so a repeated call does not count as
  // a change.
  int32_t LRevision = C.FRevision;
  C.SetProxyHttpVarne("proxy.test:3128");
  EXPECT_EQ(LRevision, C.FRevision);
  // Names are compared without regard to case, so this is a duplicate and is refused. The list
  // stays sorted, which puts "autre:80" first although it is added last.
  EXPECT_FALSE(C.AjouterProxyConnu("PROXY.TEST:3128"));
  EXPECT_TRUE(C.AjouterProxyConnu("autre:80"));
  EXPECT_EQ((std::vector<std::string>{"autre:80", "proxy.test:3128"}), C.FTabProxiesConnus);

  // One system string carries a proxy per protocol, and the exceptions are split on ";" and
  // trimmed. The system's proxies also join the known list, where they are protected: the removal
  // of "sys:8080" below has no effect.
  C.AffecterInfoProxySysteme({CAccesProxyNomme, "http=sys:8080;https=sys:8443", "<local>; intranet"});
  EXPECT_EQ("sys:8080", C.FProxyHttpSysteme);
  EXPECT_EQ("sys:8443", C.FProxyHttpsSysteme);
  EXPECT_EQ((std::vector<std::string>{"<local>", "intranet"}), C.FTabExceptionsProxiesSysteme);
  EXPECT_FALSE(C.ProxyConnuModifiable("SYS:8080"));
  C.SupprimerProxyConnu("sys:8080");
  EXPECT_NE(C.FTabProxiesConnus.end(), std::find(C.FTabProxiesConnus.begin(), C.FTabProxiesConnus.end(), "sys:8080"));
  C.SetInfoAuthProxy("proxy.test:3128", InfoAuth(WINHTTP_AUTH_SCHEME_BASIC, "u", "p"));
  // Forgetting a known proxy also clears what depends on it: the HTTP proxy becomes empty and the
  // credentials stored under that name go too.
  C.SupprimerProxyConnu("proxy.test:3128");
  EXPECT_EQ("", C.FProxyHttpVarne);
  EXPECT_TRUE(C.FTabProxiesAvecInfoAuth.empty());
  EXPECT_FALSE(C.ExceptionProxiesConnueModifiable("intranet"));

  struct TCas
  {
    std::string Hote;
    bool Https;
    std::string Proxy;
  };
  // The default kind follows the system settings. "serveur" has no dot, so "<local>" exempts it;
  // "INTRANET" matches its exception in another case; "intranet.exemple.fr" still goes through
  // sys:8080, because the exception "intranet" does not cover longer names that begin with it.
  for (const TCas& Cas : {TCas{"serveur", false, ""}, TCas{"INTRANET", true, ""}, TCas{"www.exemple.fr", false, "sys:8080"},
                          TCas{"www.exemple.fr", true, "sys:8443"}, TCas{"intranet.exemple.fr", false, "sys:8080"}}) {
    std::string LProxy, LUrl;
    EXPECT_TRUE(C.TryGetProxyEffectif(Cas.Hote, Cas.Https, LProxy, LUrl));
    EXPECT_EQ(Cas.Proxy, LProxy) << Cas.Hote;
  }
  // With a configuration script the settings alone can't name a proxy, so the call returns false
  // and hands back the script's address instead.
  C.SetGenreConfigProxy(gcpUrlConfig);
  C.SetUrlConfigProxies("http://wpad/proxy.pac");
  std::string LProxy, LUrl;
  EXPECT_FALSE(C.TryGetProxyEffectif("x.fr", false, LProxy, LUrl));
  EXPECT_EQ("http://wpad/proxy.pac", LUrl);
  // The kind asked for is independent of the current one: the system settings can be built while
  // the script is selected, with the exceptions joined by ";" and no blank.
  TypeInfoProxyHttp LInfo = C.ConstruireInfoProxyDeGenre(gcpConfigSysteme);
  EXPECT_EQ(CAccesProxyNomme, LInfo.GenreConfig);
  EXPECT_EQ("<local>;intranet", LInfo.PasDeProxyPour);
  EXPECT_EQ(CAccesSansProxy, C.ConstruireInfoProxy().GenreConfig);
}

TEST(ConfigClientsHttp, IdentifiantsDeProxy)
{
  TypeConfigClientsHttp C;
  // Stored as Digest, which the proxy below does not offer, so the retained scheme has to come
  // from the offer.
  C.SetInfoAuthProxy("p:1", InfoAuth(WINHTTP_AUTH_SCHEME_DIGEST, "u", "p"));
  // A duplicate keeps the revision but not the credentials; those must be asked of the original.
  TypeConfigClientsHttp LCopie = C.Dupliquer();
  EXPECT_EQ(C.FRevision, LCopie.FRevision);
  EXPECT_TRUE(LCopie.FTabInfoAuth.empty());

  uint32_t LRetenu = 0;
  TypeInfoAuthHttp LInfo;
  // Basic and Negotiate offered, no preferred scheme: Basic is retained (and stored).
  EXPECT_TRUE(C.TryGetInfoAuthProxy("p:1", WINHTTP_AUTH_SCHEME_BASIC | WINHTTP_AUTH_SCHEME_NEGOTIATE, 0, LRetenu, LInfo));
  EXPECT_EQ(WINHTTP_AUTH_SCHEME_BASIC, LRetenu);
  // The same credentials again: refused.
  EXPECT_FALSE(C.TryGetInfoAuthProxy("p:1", WINHTTP_AUTH_SCHEME_BASIC, WINHTTP_AUTH_SCHEME_BASIC, LRetenu, LInfo));
  EXPECT_FALSE(C.TryGetInfoAuthProxy("autre:1", 0, 0, LRetenu, LInfo));
  // An empty value stands for credentials not yet tried, so the stored ones are given again, even
  // with 0 for the offered and preferred schemes.
  TypeInfoAuthHttp LVide;
  EXPECT_TRUE(C.TryGetInfoAuthProxy("p:1", 0, 0, LRetenu, LVide));
  EXPECT_EQ("u", LVide.Identifiant.ValeurEnClair());
}

TEST(ConfigClientsHttp, FichierPartageEtValeursIncorrectes)
{
  TypeConfigClientsHttp C;
  C.SetAnciennesVersionsTLS(true);
  C.SetGenreConfigProxy(gcpConfigVarne);
  C.SetProxyHttpVarne("p:3128");
  // Given out of order; they come back sorted, a.fr then b.fr, after the round trip.
  C.SetTabExceptionsProxiesVarne({"b.fr", "a.fr"});
  C.AjouterUrlTest("https://test.fr/");
  C.SetInfoAuthProxy("p:3128", InfoAuth(WINHTTP_AUTH_SCHEME_BASIC, "u", "secret"));
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("ROOT");
  C.EcrireXml(LDoc.Racine());
  C.EcrireXml(LDoc.Racine());  // replaces, never duplicates
  EXPECT_EQ(1u, TXMLUtils::SelectionnerNoeuds(LDoc.Racine(), "Version1").size());
  std::string LTexte = TXMLUtils::DocumentEnChaine(LDoc.Get(), false);
  // The flag for old TLS versions is stored under this element name, so renaming the field must
  // not rename the element, or existing files would lose the value.
  EXPECT_NE(std::string::npos, LTexte.find("<UtiliserVersionsTLSDuSysteme>true</UtiliserVersionsTLSDuSysteme>"));
  EXPECT_NE(std::string::npos, LTexte.find("<GenreConfigProxy>gcpConfigVarne</GenreConfigProxy>"));
  // The trailing blank matches an opening tag followed by its attribute, as in <InfoAuthProxy
  // Proxy=...>.
  EXPECT_EQ(std::string::npos, LTexte.find("InfoAuthProxy "));  // credentials stay out of the shared file

  TypeConfigClientsHttp L;
  L.LireXml(LDoc.Racine());
  EXPECT_TRUE(L.FAnciennesVersionsTLS);
  EXPECT_EQ(gcpConfigVarne, L.FGenreConfigProxy);
  EXPECT_EQ("p:3128", L.FProxyHttpVarne);
  EXPECT_EQ((std::vector<std::string>{"a.fr", "b.fr"}), L.FTabExceptionsProxiesVarne);
  EXPECT_EQ(std::vector<std::string>{"https://test.fr/"}, L.FTabUrlTest);

  // Bad values of an older or damaged file are ignored one by one.
  TDocumentXml LMauvais = LireXmlTexte("<ROOT><Version1><UtiliserVersionsTLSDuSysteme>peut-etre</UtiliserVersionsTLSDuSysteme>"
                                       "<GenreConfigProxy>gcpInconnu</GenreConfigProxy><ProxyHttpVarne>q:1</ProxyHttpVarne>"
                                       "<InfoAuthProxies><InfoAuthProxy Proxy=\"q:1\"><Schema>abc</Schema><Identifiant>00</Identifiant>"
                                       "<MotDePasse>00</MotDePasse></InfoAuthProxy></InfoAuthProxies></Version1></ROOT>");
  TypeConfigClientsHttp M;
  // Set to true beforehand, so the check shows that an unreadable boolean leaves the value already
  // held.
  M.SetAnciennesVersionsTLS(true);
  EXPECT_NO_THROW(M.LireXml(LMauvais.Racine()));
  EXPECT_TRUE(M.FAnciennesVersionsTLS);
  EXPECT_EQ(gcpConfigSysteme, M.FGenreConfigProxy);
  EXPECT_EQ("q:1", M.FProxyHttpVarne);
  // The malformed credentials entry leaves no trace, while the valid proxy q:1 of the same
  // document is taken.
  EXPECT_TRUE(M.FTabProxiesAvecInfoAuth.empty());
}

TEST(ConfigClientsHttp, FichierDesIdentifiantsDeLUtilisateur)
{
  TDossierTest D;
  std::string LFichier = D.Racine() + "u/InfoAuth.bin", LCle = D.Racine() + "u/Cle.bin";
  TypeConfigClientsHttp C;
  C.SetInfoAuthProxy("p:3128", InfoAuth(WINHTTP_AUTH_SCHEME_DIGEST, "util", "secret"));
  // Produces two files, the enciphered credentials and the key that reads them back. Both must
  // have mode 0600, which gives access to their owner alone.
  C.EcrireInfoAuthUtilisateur(LFichier, LCle);
  struct stat S
  {};
  ASSERT_EQ(0, stat(LCle.c_str(), &S));
  EXPECT_EQ(0600u, S.st_mode & 0777);
  ASSERT_EQ(0, stat(LFichier.c_str(), &S));
  EXPECT_EQ(0600u, S.st_mode & 0777);
  EXPECT_EQ(std::string::npos, LireTexte(LFichier).find("InfoAuthProxy"));  // enciphered

  TypeConfigClientsHttp L;
  L.LireInfoAuthUtilisateur(LFichier, LCle);
  ASSERT_EQ(std::vector<std::string>{"p:3128"}, L.FTabProxiesAvecInfoAuth);
  EXPECT_EQ(WINHTTP_AUTH_SCHEME_DIGEST, L.FTabInfoAuth[0].Schema);
  EXPECT_EQ("secret", L.FTabInfoAuth[0].MotDePasse.ValeurEnClair());

  // A damaged file, or a key others can read, is ignored.
  std::string LOctets = LireTexte(LFichier);
  // Flips the lowest bit of the last byte: one changed bit is enough for the whole file to be
  // ignored.
  LOctets.back() ^= 1;
  // The temporary stream is closed at the end of this statement, so the damaged bytes are in the
  // file before it is read.
  std::ofstream(LFichier, std::ios::binary) << LOctets;
  TypeConfigClientsHttp M;
  M.LireInfoAuthUtilisateur(LFichier, LCle);
  EXPECT_TRUE(M.FTabProxiesAvecInfoAuth.empty());
  // Puts a good file back, so that only the key's mode can explain the next refusal: 0644 lets the
  // group and others read it.
  C.EcrireInfoAuthUtilisateur(LFichier, LCle);
  chmod(LCle.c_str(), 0644);
  M.LireInfoAuthUtilisateur(LFichier, LCle);
  EXPECT_TRUE(M.FTabProxiesAvecInfoAuth.empty());
}

namespace
{
// A job that needs a set number of steps. With a counter of 3, the first two calls of Avancer
// leave 2 and 1 and signal the thread to come back; the third leaves 0 and makes EstAcheve true.
// The counter belongs to the test, which can still read it once the job is gone.
class TTraitementEnEtapes : public TObjetInterfacable, public ITraitementConfigClientsHttp
{
  VN_CLASSE(TTraitementEnEtapes, TObjetInterfacable, ITraitementConfigClientsHttp)
public:
  TTraitementEnEtapes(std::atomic<int>* AReste, TThreadConfigClientsHttp* AThread) : FReste(AReste), FThread(AThread) {}
  void Avancer(TypeConfigClientsHttp&) override
  {
    if (--*FReste > 0)
      FThread->SignalerEvenement();  // a job's worker would signal when its step is ready
  }
  bool EstAcheve() override { return *FReste <= 0; }

private:
  std::atomic<int>* FReste;
  TThreadConfigClientsHttp* FThread;
};
}  // namespace

TEST(ThreadConfigClientsHttp, OperationsEcrituresEtModifExterne)
{
  TDossierTest D;
  // Replaces the reading of the machine's proxy settings, so the results don't depend on where the
  // test runs. It is set before the thread exists, and nullptr takes it away again at the end.
  DefinirLectureConfigProxyParDefaut([] { return TypeInfoProxyHttp{CAccesSansProxy, "", ""}; });
  // A file left with a name holding "/" among the known proxies.
  {
    IPtr<IPersistanceParametresApplicatifPartages> LDoc =
      TPersistanceParametresApplicatif::CreateAvecVersion(D.Commun() + CNomFichierConfigClientsHttp, "1");
    TypeConfigClientsHttp C;
    C.AjouterProxyConnu("http://mauvais:80");
    C.AjouterProxyConnu("bon:80");
    C.EcrireXml(LDoc->GetNodeRoot());
    LDoc->EcrireFichier();
  }
  TObjetPossede<TThreadConfigClientsHttp> LThread(
    Creer<TThreadConfigClientsHttp>(D.Commun(), " Agent/1 ", D.Racine() + "u/ia.bin", D.Racine() + "u/cle.bin"));
  LThread->Start();
  // The copies are taken only after initialisation, when the file has been read and the bad name
  // purged, as the list holding just "bon:80" shows.
  LThread->AttendreFinInitialisation();

  TypeConfigClientsHttp A, B;
  (void)LThread->VerifierChangementConfig(A, false);
  (void)LThread->VerifierChangementConfig(B, false);
  EXPECT_EQ("Agent/1", A.FUserAgent);
  EXPECT_EQ(std::vector<std::string>{"bon:80"}, A.FTabProxiesConnus);
  // The purge is written back.
  EXPECT_TRUE(AttendreQue([&] { return LireTexte(LThread->NomFichier()).find("mauvais") == std::string::npos; }));

  int LEcrituresAvant = LThread->NombreEcritures();
  // A true result tells that the caller's copy changed, not that its value was applied: the stale
  // B also gets true, yet ends with p1:3128. Once refreshed, B can set the HTTPS proxy.
  EXPECT_TRUE(LThread->SetProxyHttpVarne("p1:3128", A));
  EXPECT_EQ("p1:3128", A.FProxyHttpVarne);
  EXPECT_TRUE(LThread->SetProxyHttpVarne("p2:3128", B));  // stale: refreshed, nothing applied
  EXPECT_EQ("p1:3128", B.FProxyHttpVarne);
  EXPECT_TRUE(LThread->SetProxyHttpsVarne("p1:3129", B));
  // A "/" given by a caller is refused with an exception, whereas one already in the file is
  // purged quietly.
  EXPECT_THROW(LThread->AjouterProxyConnu("a/b", B), Exception);
  EXPECT_EQ(std::string("Un nom de serveur ne doit pas contenir le caractère \"/\""), ThreadConfigClientsHttp_RS_SlashInterdit.Texte());
  EXPECT_TRUE(AttendreQue([&] { return LireTexte(LThread->NomFichier()).find("p1:3129") != std::string::npos; }));
  // Two changes were applied, p1:3128 and p1:3129. The bound is an upper one, so both may share a
  // single write.
  EXPECT_LE(LThread->NombreEcritures() - LEcrituresAvant, 2);

  // Credentials go to the user's file, not to the shared one.
  LThread->SetInfoAuthProxy("p1:3128", InfoAuth(WINHTTP_AUTH_SCHEME_BASIC, "util", "secret"));
  EXPECT_TRUE(AttendreQue([&] { return !LireTexte(D.Racine() + "u/ia.bin").empty(); }));
  EXPECT_EQ(std::string::npos, LireTexte(LThread->NomFichier()).find("InfoAuthProxy "));

  // Another process changes the kind.
  {
    IPtr<IPersistanceParametresApplicatifPartages> LDoc =
      TPersistanceParametresApplicatif::CreateAvecVersion(D.Commun() + CNomFichierConfigClientsHttp, "1");
    TypeConfigClientsHttp C;
    // Reading first keeps the other settings: EcrireXml replaces the whole Version1 element, so
    // starting from a blank value would erase them.
    C.LireXml(LDoc->GetNodeRoot());
    C.SetGenreConfigProxy(gcpWpad);
    C.EcrireXml(LDoc->GetNodeRoot());
    ASSERT_TRUE(LDoc->EcrireFichier());
    // Dated apart from the thread's own write, whatever the file system's resolution.
    const std::string LNom = D.Commun() + CNomFichierConfigClientsHttp;
    std::filesystem::last_write_time(LNom, std::filesystem::last_write_time(LNom) + std::chrono::seconds(1));
  }
  // Each attempt refreshes A again, because a copy does not follow the thread by itself.
  EXPECT_TRUE(AttendreQue([&] {
    (void)LThread->VerifierChangementConfig(A, false);
    return A.FGenreConfigProxy == gcpWpad;
  }));
  // The shared file holds no credentials, so rereading it must not wipe those the thread already
  // has.
  EXPECT_EQ(std::vector<std::string>{"p1:3128"}, LThread->GetTabProxiesAvecInfoAuth());

  // Stopping waits for the jobs still running.
  std::atomic<int> LReste1{3}, LReste2{5};
  LThread->AjouterTraitement(IPtr<ITraitementConfigClientsHttp>(Creer<TTraitementEnEtapes>(&LReste1, LThread.get())));
  LThread->AjouterTraitement(IPtr<ITraitementConfigClientsHttp>(Creer<TTraitementEnEtapes>(&LReste2, LThread.get())));
  // DemanderArret only asks for the stop; WaitFor blocks until the thread has ended, so the
  // counters are read after the last step.
  LThread->DemanderArret();
  LThread->WaitFor();
  EXPECT_LE(LReste1.load(), 0);
  EXPECT_LE(LReste2.load(), 0);
  DefinirLectureConfigProxyParDefaut(nullptr);
}
