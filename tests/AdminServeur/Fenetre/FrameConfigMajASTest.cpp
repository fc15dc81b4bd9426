// The update page of a managed server on the headless window back end, over a test server whose
// update service is a double that notes each call: what each of the low-level client's operations
// does (forwarded or answered neutrally), the cache filled by each refresh pass and by the
// setters at once, the update client handed to the frame, and a server without the service.
#include "AdminServeur/Fenetre/FrameConfigMajAS.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Answers that no neutral answer gives, so that a forwarded call shows in its result too.
class TConfigMajEssai : public TObjetInterfacable, public IServiceASConfigMaj
{
  VN_CLASSE(TConfigMajEssai, TObjetInterfacable, IServiceASConfigMaj)
public:
  // One call gives the settings, the connection state and the best version together, so a single
  // "GetInformations" entry in Appels stands for one full read of the server.
  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte, TypeVersion& AMeilleureVersion) override
  {
    Appels.push_back("GetInformations");
    AParam = Param;
    AConnecte = Connecte;
    AMeilleureVersion = MeilleureVersion;
  }
  void SetParam(const TypeParamClientSvcMaj& AParam) override
  {
    Appels.push_back("SetParam");
    Param = AParam;
  }
  void SetMeilleureVersion(const TypeVersion& AVersion) override
  {
    Appels.push_back("SetMeilleureVersion");
    MeilleureVersion = AVersion;
  }
  // The flag shows only in the noted name. The answer, 2025.1.7, differs from MeilleureVersion, so
  // a result taken from the page's cache could not pass for the search's own.
  void ChercherDerniereVersionEx(bool AForcer, TypeVersion& AVersion) override
  {
    Appels.push_back(AForcer ? "ChercherDerniereVersionEx(forcée)" : "ChercherDerniereVersionEx");
    AVersion = {2025, 1, 7};
  }
  bool VersionDisponible(const TypeVersion& AVersion) override { return Noter("VersionDisponible", AVersion); }
  void TelechargerVersion(const TypeVersion& AVersion) override { Noter("TelechargerVersion", AVersion); }
  int32_t NombreAutresClientsDeMemeExecutable() override
  {
    Appels.push_back("NombreAutresClientsDeMemeExecutable");
    return 3;
  }
  void InstallerVersion(const TypeVersion& AVersion) override { Noter("InstallerVersion", AVersion); }
  bool ServiceTelechargementAccessible() override
  {
    Appels.push_back("ServiceTelechargementAccessible");
    return true;
  }
  bool DroitDEcrireDans(const std::string& ACheminUnc) override
  {
    Appels.push_back("DroitDEcrireDans " + ACheminUnc);
    return true;
  }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    Appels.push_back("GetJournal " + (ACategories.empty() ? std::string() : ACategories[0]) + " " + std::to_string(AIndiceJournal));
    return "<ROOT/>";
  }
  // True together with a reason is an odd pair on purpose: each output has to come through the
  // page by itself for the test to see both.
  bool ArretPossiblePourDemandeMaj(std::string& ARaisonRefus) override
  {
    Appels.push_back("ArretPossiblePourDemandeMaj");
    ARaisonRefus = "en cours d'utilisation";
    return true;
  }
  // Noted even though the page is expected not to forward it: the entry would make case 23 fail if
  // the call ever reached the server.
  void Demarrer() override { Appels.push_back("Demarrer"); }
  void AttendreConnexionServiceMaj() override { Appels.push_back("AttendreConnexionServiceMaj"); }
  bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion, int32_t& ANbSecondes,
                     TypeNatureDelaiAvantMaj& ANature) override
  {
    Appels.push_back("MajProgrammee");
    AProduit = PVN_BREVANE;
    AGenreApp = GAI_ServeurDonnees;
    AVersion = {2025, 2};
    ANbSecondes = 90;
    ANature = ndmDelaiCourt;
    return true;
  }
  // Notes the name with the first number of the version only, 0 for an empty one: {2025, 1} gives
  // "VersionDisponible 2025". The result is always true; VersionDisponible returns it, the
  // download and the installation drop it.
  bool Noter(const std::string& ANom, const TypeVersion& AVersion)
  {
    Appels.push_back(ANom + " " + std::to_string(AVersion.Numeros.empty() ? 0u : AVersion.Numeros[0]));
    return true;
  }

  std::vector<std::string> Appels;
  // The second value is HeureMaj, in minutes since midnight: 390 is 6h30.
  TypeParamClientSvcMaj Param{{osmMajAutomatique}, 390, true};
  bool Connecte = true;
  TypeVersion MeilleureVersion{2024, 3};
};

// Holds the double, the test server and the page for one test. The page is a raw pointer that
// TearDown frees, so a test that frees it itself must also set FPage to null.
class FrameConfigMajAS : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // The service is registered under its interface identifier before a page is made, because the
    // creation of the page looks it up and throws when it is not there.
    FServeur->FServices[IServiceASConfigMaj::IID] = IPtr<IInterface>(static_cast<IServiceASConfigMaj*>(FService.get()));
  }
  // The page goes first, while the server it reads and the form that is its parent still exist;
  // the server is released next, then the deferred work is emptied, and the base class closes
  // last.
  void TearDown() override
  {
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    FServeur = nullptr;
    FTraitements->Vider();
    FichePrincipaleEssai::TearDown();
  }
  // Makes a new page at each call and keeps only the last one in FPage, so a test calls it once.
  // The maker is a temporary that is released at the end of the statement; the page lives on.
  TFrameConfigMajAS* Page()
  {
    FPage =
      dynamic_cast<TFrameConfigMajAS*>(IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurConfigMajAS>(FServeur.get()))->CreerFrame(FFiche));
    EXPECT_NE(nullptr, FPage);
    FPage->SetParent(FFiche);
    return FPage;
  }

  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TConfigMajEssai> FService{Creer<TConfigMajEssai>()};
  IPtr<TServeurEssai> FServeur;
  TFrameConfigMajAS* FPage = nullptr;
};
}  // namespace

TEST_F(FrameConfigMajAS, ChaqueOperationDuClientBasNiveauEstTransmiseOuRepondNeutre)
{
  IClientBasNiveauSvcMaj* c = static_cast<IClientBasNiveauSvcMaj*>(Page());
  // Making the page has already read the server, which is how case 2 can answer 390 without a
  // call. Those entries must go, or they would be counted against case 1.
  FService->Appels.clear();
  struct TCas
  {
    // Used only to name the failing case in the trace; the cases run in the order of the list.
    int Ordre;
    std::function<std::string()> Operation;  // what the page answered, as text
    std::vector<std::string> Appels;  // what reached the server
    std::string Reponse;
  };
  const TypeVersion V{2025, 1};
  const auto B = [](bool b) { return std::string(b ? "vrai" : "faux"); };
  // The cases share one page and its cache, so their order counts: the reads in 2 and 6 come
  // before the setters in 3 and 7, which replace the cached values. An empty list of calls means
  // that the page answered without the server.
  const std::vector<TCas> LCas = {
    {1, [&] { return c->GetInformationApplication() == FServeur->GetInformationApplication() ? "serveur" : "autre"; }, {}, "serveur"},
    {2, [&] { return std::to_string(c->GetParam().HeureMaj); }, {}, "390"},
    {3,
     [&] {
       c->SetParam({{osmMajHeureFixe}, 120, false});
       return std::string();
     },
     {"SetParam"},
     ""},
    {4, [&] { return B(c->GetConnecte()); }, {}, "vrai"},
    {5, [&] { return B(c->GetModeMaj()); }, {}, "faux"},
    {6, [&] { return c->GetMeilleureVersion().EnChaine(); }, {}, TypeVersion{2024, 3}.EnChaine()},
    {7,
     [&] {
       c->SetMeilleureVersion(V);
       return std::string();
     },
     {"SetMeilleureVersion"},
     ""},
    {8, [&] { return B(c->GetNotificationMajProgrammee()); }, {}, "faux"},
    {9,
     [&] {
       // The page takes the value without sending anything; case 8 has read the neutral answer
       // before.
       c->SetNotificationMajProgrammee(true);
       return std::string();
     },
     {},
     ""},
    {10, [&] { return B(c->GetArretPourMajDemande()); }, {}, "faux"},
    {11,
     [&] { return c->ChercherDerniereVersion(true).EnChaine(); },
     {"ChercherDerniereVersionEx(forcée)"},
     TypeVersion{2025, 1, 7}.EnChaine()},
    {12, [&] { return B(c->VersionDisponible(V)); }, {"VersionDisponible 2025"}, "vrai"},
    {13,
     [&] {
       c->TelechargerVersion(V);
       return std::string();
     },
     {"TelechargerVersion 2025"},
     ""},
    {14, [&] { return std::to_string(c->NombreAutresClientsDeMemeExecutable()); }, {"NombreAutresClientsDeMemeExecutable"}, "3"},
    {15,
     [&] {
       c->InstallerVersion(V);
       return std::string();
     },
     {"InstallerVersion 2025"},
     ""},
    {16, [&] { return B(c->ServiceTelechargementAccessible()); }, {"ServiceTelechargementAccessible"}, "vrai"},
    {17, [&] { return B(c->DroitDEcrireDans("\\\\srv\\partage")); }, {"DroitDEcrireDans \\\\srv\\partage"}, "vrai"},
    {18, [&] { return c->GetJournal({"HIST"}, 2); }, {"GetJournal HIST 2"}, "<ROOT/>"},
    {19, [&] { return B(c->InstallerVersionAEchoue(V, 10)); }, {}, "faux"},
    {20, [&] { return c->LaVersionEstInstallee(V); }, {}, ""},
    {21, [&] { return c->InstallerVersionMajeure(V); }, {}, ""},
    {22,
     [&] {
       std::string r;
       // The reason is bound by reference and copied into the text only after the call has filled
       // it, so one expression is enough.
       return B(c->ArretPossiblePourDemandeMaj(r)) + " " + r;
     },
     {"ArretPossiblePourDemandeMaj"},
     "vrai en cours d'utilisation"},
    {23,
     [&] {
       // The service has an operation of the same name, but the page keeps this call to itself:
       // the expected list is empty.
       c->Demarrer();
       return std::string();
     },
     {},
     ""},
    {24,
     [&] {
       c->Arreter();
       return std::string();
     },
     {},
     ""},
    {25,
     [&] {
       c->AttendreConnexionServiceMaj();
       return std::string();
     },
     {"AttendreConnexionServiceMaj"},
     ""},
    {26,
     [&] {
       // The product, the seconds and the nature start from values other than the double's
       // answers, so an output left unfilled would show. In the expected text, "11" is the product
       // and the kind of application both matching, 90 the seconds and the last 1 the nature.
       TypeProduitVarneth p = PVN_NONASSIGNE;
       TypeGenreApplicationVarne g{};
       TypeVersion v;
       int32_t s = 0;
       TypeNatureDelaiAvantMaj n = ndmDelaiLong;
       const bool r = c->MajProgrammee(p, g, v, s, n);
       return B(r) + " " + std::to_string(p == PVN_BREVANE) + std::to_string(g == GAI_ServeurDonnees) + v.EnChaine() + " " +
         std::to_string(s) + " " + std::to_string(n == ndmDelaiCourt);
     },
     {"MajProgrammee"},
     "vrai 11" + TypeVersion{2025, 2}.EnChaine() + " 90 1"},
    {27,
     [&] {
       c->AjouterAbonne(nullptr);
       return std::string();
     },
     {},
     ""},
    {28,
     [&] {
       c->RetirerAbonne(nullptr);
       return std::string();
     },
     {},
     ""},
  };
  // Guards against a case lost from the list, which the loop alone would not notice.
  ASSERT_EQ(28u, LCas.size());
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Ordre);
    // The operation runs here, so the calls can be compared only afterwards. Clearing them after
    // each case keeps a failure from spreading to the next one.
    EXPECT_EQ(k.Reponse, k.Operation());
    EXPECT_EQ(k.Appels, FService->Appels);
    FService->Appels.clear();
  }
}

TEST_F(FrameConfigMajAS, LesReglagesEnvoyesSontGardesSansAttendreLePassageSuivant)
{
  TFrameConfigMajAS* p = Page();
  const TypeParamClientSvcMaj LNouveaux{{osmMajAutomatique, osmMajHeureFixe}, 1200, false};
  p->SetParam(LNouveaux);
  p->SetMeilleureVersion({2026, 4});
  // The server keeps its former answers: only the page's cache says the new ones.
  FService->Param = {};
  FService->MeilleureVersion = {};
  EXPECT_EQ(LNouveaux, p->GetParam());
  // The parentheses keep the macro from taking the comma inside the braces as one between its
  // arguments.
  EXPECT_EQ((TypeVersion{2026, 4}), p->GetMeilleureVersion());
  // A refresh pass reads the server again.
  p->Actualiser();
  EXPECT_EQ(TypeParamClientSvcMaj{}, p->GetParam());
  EXPECT_TRUE(p->GetMeilleureVersion().Numeros.empty());
}

TEST_F(FrameConfigMajAS, LaPageSuitLeServeurAChaquePassageEtDonneAuCadreSonClient)
{
  // Set before the page is made, since the first read happens during its creation.
  FService->Connecte = false;
  TFrameConfigMajAS* p = Page();
  EXPECT_EQ(alClient, p->GetAlign());
  ASSERT_TRUE(p->Client());
  // The page is itself the low-level client: the frame's update client must hold this very object,
  // not another one over the same service.
  EXPECT_EQ(static_cast<IClientBasNiveauSvcMaj*>(p), p->Client()->GetClientBasNiveau().get());
  EXPECT_EQ(390, p->HeureMaj()) << "the frame shows the server's parameters";
  EXPECT_FALSE(p->GetConnecte());
  EXPECT_FALSE(p->btnRechercherMaj()->GetEnabled());
  FService->Connecte = true;
  FService->Param.HeureMaj = 1200;
  FServeur->ActiverActualisation(true);
  FService->Appels.clear();
  FServeur->GetServiceActualisation()->Actualiser(false);  // the page is in the normal list
  // The screen asks whether the connected service reaches the internet, as it is drawn again.
  EXPECT_EQ((std::vector<std::string>{"GetInformations", "ServiceTelechargementAccessible"}), FService->Appels);
  EXPECT_TRUE(p->GetConnecte());
  EXPECT_EQ(1200, p->HeureMaj()) << "the screen shows the new answers, not only the cache";
  // 1200 minutes are 20 hours exactly, shown as "20h00".
  EXPECT_EQ("20h00", p->edHeureMaj()->GetCaption());
  EXPECT_TRUE(p->btnRechercherMaj()->GetEnabled());
  EXPECT_EQ(std::string::npos, p->LabelConnecte()->GetCaption().find("ne parvient pas")) << p->LabelConnecte()->GetCaption();
  // No best version and not following the latest: no search; both back, the search is back.
  FService->MeilleureVersion = {};
  FServeur->GetServiceActualisation()->Actualiser(false);
  EXPECT_FALSE(p->btnRechercherMaj()->GetVisible());
  // With the search button hidden, the journal button moves into its place, hence the same left
  // edge; it moves right again when the search returns.
  EXPECT_EQ(p->btnRechercherMaj()->GetLeft(), p->btnJournal()->GetLeft());
  FService->MeilleureVersion = {2024, 3};
  FServeur->GetServiceActualisation()->Actualiser(false);
  EXPECT_TRUE(p->btnRechercherMaj()->GetVisible());
  EXPECT_LT(p->btnRechercherMaj()->GetLeft(), p->btnJournal()->GetLeft());
  FPage->Free();
  // Keeps TearDown from freeing the page a second time.
  FPage = nullptr;
  FService->Appels.clear();
  FServeur->GetServiceActualisation()->Actualiser(false);
  EXPECT_TRUE(FService->Appels.empty()) << "out of the list once gone";
}

TEST_F(FrameConfigMajAS, SansServiceDeMiseAJourLaPageNeSeCreePas)
{
  // The maker can still be built without the service; it is CreerFrame that throws. FPage stays
  // null, so TearDown has no page to free.
  FServeur->FServices.erase(IServiceASConfigMaj::IID);
  IPtr<IInstanciateurFrameAS> LInstanciateur(Creer<TInstanciateurConfigMajAS>(FServeur.get()));
  try {
    (void)LInstanciateur->CreerFrame(FFiche);
    FAIL() << "created";
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    // A reverse search limited to position 0 finds the text only at the very start, so this checks
    // the beginning of the message and leaves the rest free.
    EXPECT_EQ(0u, E.Message.rfind("Service non recensé", 0)) << E.Message;
  }
}
