// The security settings page over the demonstration server, in a process of its own: a level and
// a block changed from the page are read back after a refresh and after a restart of the server;
// an address suspended by repeated failed logins over TCP is released from the workstations tab.
// The page's console reaches the server over the local socket, which the server never filters;
// over TCP, a change that would shut the console out of its server is asked first.
// Run in a child process: the services loop that carries the connection is stopped for the rest
// of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeurAS.h"
#include "Plateforme/Xml/Xml.h"
#include "AdminServeur/Fenetre/FrameCP_PanneauControleSecuriteClientServeur.h"
#include "AdminServeur/Serveurs/GestionASCacheParametresSecurite.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "CommunProduits/Journal/Operations/SourceJournalDistante.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurLoginEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
TypeBlocIp Bloc(const char* AAdresse, int ABits) { return TypeBlocIp::Create(TexteVersAdresseIP(AAdresse), ABits); }

const std::vector<uint8_t> CBoucle{127, 0, 0, 1};
const std::string CMotDePasse = "Secret 42 x";

// The console's managed server with the security adapter of the product's servers.
class TServeurDemoSecurite : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoSecurite, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  void AfterConstruction() override
  {
    TServeurSignaleEssai::AfterConstruction();
    Creer<TGestionASCacheParametresSecurite>(this, 2);
  }
};

class TScenarioSecurite
{
public:
  // ATcp: the page's console reaches the server over TCP, where the server's lists apply to it.
  explicit TScenarioSecurite(bool ATcp = false)
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo<TServeurDemoSecurite>(*Demo, ATcp, Verrou, Traitements, Client);
    Fiche = Creer<TForm>(Application);
    Fiche->SetBounds(0, 0, 1100, 720);
    Application->SetMainForm(Fiche);
    Fiche->Show();
  }
  ~TScenarioSecurite()
  {
    if (Page)
      Page->Free();
    Application->SetMainForm(nullptr);
    Fiche->Free();
    Application->ProcessMessages();
    if (Tcp)
      Tcp = nullptr;
    Traitements->Vider();
    Serveur = nullptr;
    Demo.reset();
  }
  void Jouer();
  void JouerInterdictionDeLaConsole();
  void JouerJournalADistance();

private:
  // The page as the page engine makes it, over the server's cache.
  bool OuvrirPage()
  {
    TypeInstanciateurPageServeurAdministre LArguments;
    LArguments.Options = 24;
    IPtr<IInstanciateurFrameAS> LInstanciateur(Creer<TInstanciateurFrameParametreSecuriteClientServeurAS>(
      Serveur.get(), nullptr, Serveur->GetAttente(), GenresServisDOptions(LArguments.Options), "MFicheParametresSecurite"));
    Page = dynamic_cast<TFicheParametreSecuriteClientServeurAS*>(LInstanciateur->CreerFrame(Fiche));
    if (!Page)
      return false;
    Page->SetParent(Fiche);
    return Page->LectureCourante();
  }
  // A privileged block added from the page's creation row.
  void AjouterPrivilegie(const char* AAdresse, int AMasque)
  {
    PendantDialogueModal<TFicheAjoutePlageIP>([&](TFicheAjoutePlageIP* f) {
      f->ValiderSaisieAdresse(f->ChampAdresseBloc(), AAdresse);
      f->ChoisirMasque(AMasque);
      f->SetModalResult(mrOk);
    });
    TVnSkinListe* LListe = Page->ListePrivilegiees();
    Page->EditerBloc(LListe->Grille(), LListe->FixedRows() - 1);
  }
  size_t Questions() const
  {
    return std::count_if(Messages->Textes.begin(), Messages->Textes.end(), [](const std::string& T) {
      return T.find("Cette modification va interdire l'accès à cette console. Continuer ?") != std::string::npos;
    });
  }

  bool Connecter()
  {
    if (!PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000))
      return false;
    (void)SeLoguerSansCompte(*Serveur);
    return true;
  }
  TGestionCacheParametresSecurite* Cache() const { return Serveur->Get_<TGestionCacheParametresSecurite>(); }
  // The server's own values, read through the cache as the refresh reads them.
  void VerifierServeur(int32_t ANiveau, const TypeBlocIp& ABloc, const char* AContexte)
  {
    SCOPED_TRACE(AContexte);
    Cache()->Relire();
    int32_t LNiveau = 0;
    bool LFiltrage = false, LParInterdiction = false, LConsistant = false;
    TypeParametreInterdictionApplication LMot;
    TypeBlocsIpBlacklistage LBlocs;
    Cache()->LireParametres(LNiveau, LFiltrage, LParInterdiction, LMot, LBlocs, LConsistant);
    EXPECT_EQ(ANiveau, LNiveau);
    EXPECT_TRUE(LParInterdiction);
    const auto& LPrivilegiees = LBlocs[ParametreSecurite_AdressePrivilegiee];
    EXPECT_NE(std::find(LPrivilegiees.begin(), LPrivilegiees.end(), ABloc), LPrivilegiees.end());
    // And the page shows them after its refresh.
    Page->Actualiser();
    EXPECT_EQ(ANiveau, Page->TrackBarNiveau()->GetPosition());
    EXPECT_TRUE(Page->RadioControler()->GetChecked());
    EXPECT_EQ(LPrivilegiees, Page->Edition(ParametreSecurite_AdressePrivilegiee).BlocsIp);
    EXPECT_TRUE(Page->LectureCourante());
  }
  const TypeIPPosteConnecte* PosteBoucle()
  {
    for (const TypeIPPosteConnecte& P : Cache()->GetListePostesConnectes())
      if (P.IP == CBoucle)
        return &P;
    return nullptr;
  }

  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrou{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  IPtr<TMessagesSimplesEssai> Messages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai Inscription{Messages};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurDemoSecurite> Serveur;
  IPtr<TServeurLoginEssai> Tcp;
  TForm* Fiche = nullptr;
  TFicheParametreSecuriteClientServeurAS* Page = nullptr;
};

void TScenarioSecurite::Jouer()
{
  ASSERT_TRUE(Connecter()) << Serveur->GetDerniereErreur();
  ASSERT_NE(nullptr, Cache());
  Cache()->Relire();
  TypeInstanciateurPageServeurAdministre LArguments;
  LArguments.Options = 24;
  LArguments.IdentifiantFiche = "MFicheParametresSecurite";
  IPtr<IInstanciateurFrameAS> LInstanciateur(Creer<TInstanciateurFrameParametreSecuriteClientServeurAS>(
    Serveur.get(), nullptr, Serveur->GetAttente(), GenresServisDOptions(LArguments.Options), LArguments.IdentifiantFiche));
  Page = dynamic_cast<TFicheParametreSecuriteClientServeurAS*>(LInstanciateur->CreerFrame(Fiche));
  ASSERT_NE(nullptr, Page);
  Page->SetParent(Fiche);
  ASSERT_TRUE(Page->LectureCourante()) << "the page read the server at its creation";

  // Every address controlled by the level, then the high level and a privileged block.
  Page->RadioControler()->SetChecked(true);
  Page->TrackBarNiveau()->SetPosition(4);
  const TypeBlocIp LBloc = Bloc("10.9.9.0", 24);
  PendantDialogueModal<TFicheAjoutePlageIP>([](TFicheAjoutePlageIP* f) {
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "10.9.9.0");
    f->ChoisirMasque(8);
    f->SetModalResult(mrOk);
  });
  TVnSkinListe* LListe = Page->ListePrivilegiees();
  Page->EditerBloc(LListe->Grille(), LListe->FixedRows() - 1);
  EXPECT_TRUE(Messages->Textes.empty()) << Messages->Textes.front();
  VerifierServeur(4, LBloc, "after a refresh");

  // The server restarts: the page re-reads at its next refresh, after the reconnection.
  Demo->Redemarrer();
  ASSERT_TRUE(PomperJusqua([&] { return !Serveur->EstConnecteAuServeur(); }, 10000));
  ASSERT_TRUE(Connecter()) << Serveur->GetDerniereErreur();
  EXPECT_FALSE(Page->LectureCourante()) << "the values shown came over the previous connection";
  VerifierServeur(4, LBloc, "after a restart");

  // The medium level suspends an address after three failures.
  Page->TrackBarNiveau()->SetPosition(3);
  Cache()->Relire();
  ASSERT_EQ(3, Cache()->GetNiveauSecurite());

  // A console over TCP: its first super-administrator, then three wrong passwords.
  TypeVersion LVersion;
  ASSERT_TRUE(VersionServeurDemo(*Demo, LVersion));
  Tcp = Creer<TServeurLoginEssai>(
    FabriqueVersServeurDemo(*Demo, true), false, "",
    IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(Verrou.get())),
    IPtr<IGestionTraitementDiffere>(Traitements.get()), ApplicationAdministrationEssai(LVersion),
    IPtr<IClientSvcMajSecondaire>(Client.get()), true, "Icone", "Icone64", GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
  ASSERT_TRUE(PomperJusqua([&] { return Tcp->EstConnecteAuServeur(); }, 20000)) << Tcp->GetDerniereErreur();
  Traitements->Traiter();
  Tcp->FCreations.push_back({true, "Durand", "Marie", "admin", CMotDePasse});
  ASSERT_TRUE(Tcp->Deverrouiller());
  Verrou->VerrouillerServeur(Tcp.get(), true);
  Tcp->FSaisies = {{"admin", "faux 1"}, {"admin", "faux 2"}, {"admin", "faux 3"}};
  EXPECT_FALSE(Tcp->Deverrouiller());
  Cache()->Relire();
  const TypeIPPosteConnecte* LPoste = PosteBoucle();
  ASSERT_NE(nullptr, LPoste);
  EXPECT_TRUE(LPoste->EnBlackListe);

  // The workstations tab shows it suspended; its release lifts the suspension on the server.
  Page->PageControl()->SetActivePage(Page->OngletConnexions());
  Page->PageControlSecuriteChange(Page->PageControl());
  TFrameCP_PanneauControleSecuriteClientServeur* LPanneau = Page->PanneauConnexions();
  bool LSuspenduAffiche = false;
  for (int32_t r = 1; LPanneau->PosteAuRang(r); ++r)
    LSuspenduAffiche = LSuspenduAffiche || (LPanneau->PosteAuRang(r)->IP == CBoucle && LPanneau->PosteAuRang(r)->EnBlackListe);
  EXPECT_TRUE(LSuspenduAffiche);
  LPanneau->VnbsSkinButtonViderListeIPSuspendues1Click(nullptr);
  LPoste = PosteBoucle();
  ASSERT_NE(nullptr, LPoste);
  EXPECT_FALSE(LPoste->EnBlackListe);
  for (int32_t r = 1; LPanneau->PosteAuRang(r); ++r)
    EXPECT_FALSE(LPanneau->PosteAuRang(r)->EnBlackListe) << r;
  // The journal tab's source reads the server's security journal over the same connection: a page
  // of the journal, parsed.
  const TDocumentXml LJournal = Page->GetDocumentJournal({"SECURITE"}, 0);
  ASSERT_TRUE(LJournal);
  ASSERT_NE(LJournal.Racine(), nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(LJournal.Racine()->name), "ROOT");
  // The TCP console gets in again, over a new connection when its own was closed.
  ASSERT_TRUE(PomperJusqua([&] { return Tcp->EstConnecteAuServeur(); }, 20000)) << Tcp->GetDerniereErreur();
  Tcp->FSaisies = {{"admin", CMotDePasse}};
  EXPECT_TRUE(Tcp->Deverrouiller());
  EXPECT_TRUE(Serveur->EstConnecteAuServeur());
}

TEST(ParametresSecuriteEtServeurDemoDeathTest, NiveauBlocEtLiberationDesSuspensions)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioSecurite LScenario;
    LScenario.Jouer();
  });
}

// Over TCP, with every address forbidden but another network privileged, the medium level would
// shut the console out of its server: the page asks, No leaves the server's settings as they were
// and the console connected; once the console's own network is privileged, nothing is asked.
void TScenarioSecurite::JouerInterdictionDeLaConsole()
{
  ASSERT_TRUE(Connecter()) << Serveur->GetDerniereErreur();
  ASSERT_TRUE(OuvrirPage());
  ASSERT_EQ(1, Page->TrackBarNiveau()->GetPosition());
  ASSERT_TRUE(Page->RadioInterdire()->GetChecked());
  AjouterPrivilegie("10.9.9.0", 8);
  EXPECT_EQ(0u, Questions()) << "the layer is off at level 1";

  Messages->Reponse = mrNo;
  Page->TrackBarNiveau()->SetPosition(3);
  EXPECT_EQ(1u, Questions());
  EXPECT_EQ(1, Page->TrackBarNiveau()->GetPosition());
  Cache()->Relire();
  EXPECT_EQ(1, Cache()->GetNiveauSecurite());
  EXPECT_TRUE(Serveur->EstConnecteAuServeur());

  AjouterPrivilegie("127.0.0.0", 8);
  Messages->Textes.clear();
  Page->TrackBarNiveau()->SetPosition(3);
  EXPECT_EQ(0u, Questions());
  Cache()->Relire();
  EXPECT_EQ(3, Cache()->GetNiveauSecurite());
  EXPECT_TRUE(Serveur->EstConnecteAuServeur());
}

TEST(ParametresSecuriteEtServeurDemoDeathTest, LaConsoleNeSInterditPasSansLeSavoir)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioSecurite LScenario(true);
    LScenario.JouerInterdictionDeLaConsole();
  });
}
// Over TCP, the server's journal read through the remote source lists what the console did (its
// login and a labels change), and the security page's source reads the same page.
void TScenarioSecurite::JouerJournalADistance()
{
  ASSERT_TRUE(Connecter()) << Serveur->GetDerniereErreur();
  IPtr<IServiceAdministrationApplicatifServeur> LAdministration;
  ASSERT_TRUE(Serveur->TryGetServiceType(LAdministration));
  LAdministration->AffecterLibelles("Lycée Pasteur", "Salle 2");
  ASSERT_TRUE(OuvrirPage());

  auto Messages = [](const TDocumentXml& APage) {
    std::vector<std::string> LMessages;
    if (APage && APage.Racine())
      for (xmlNode* E : SelectionnerXPath(APage.Racine(), "/ROOT/EVENTS/EVENT/MESSAGE"))
        LMessages.push_back(ContenuTexte(E));
    return LMessages;
  };
  const std::vector<std::string> LCategories = {"CONNEXION", "ETAT"};
  const std::vector<std::string> LDistants =
    Messages(DocumentJournalDistant(Interroger<IInterlocuteur>(Serveur->GetInterlocuteurDeRole(2)), LCategories, 0));
  auto Contient = [](const std::vector<std::string>& AMessages, const std::string& ADebut) {
    return std::any_of(AMessages.begin(), AMessages.end(), [&](const std::string& M) { return M.rfind(ADebut, 0) == 0; });
  };
  EXPECT_TRUE(Contient(LDistants, "Connexion sans mot de passe depuis le poste")) << LDistants.size();
  EXPECT_TRUE(Contient(LDistants, "Le serveur s'appelle désormais « Lycée Pasteur » (description : « Salle 2 »)."));
  EXPECT_EQ(Messages(Page->GetDocumentJournal(LCategories, 0)), LDistants);

  // A level changed on the page shows in its journal tab once the user refreshes it.
  TFrameJournalDesEvenements* LJournal = Page->FrameJournal();
  ASSERT_NE(nullptr, LJournal);
  auto Affiches = [&] {
    std::vector<std::string> LMessages;
    for (int32_t i = 1; i <= LJournal->Table()->GetNombreLignes(); ++i) {
      TypeAffEvenement LLigne;
      if (LJournal->Table()->Lire(LJournal->Table()->GetNumeroArticleAuRang(i), LLigne) && !LLigne.FEstUnCumul)
        LMessages.push_back(LLigne.Msg);
    }
    return LMessages;
  };
  const std::string LNiveau = "Niveau de sécurité porté à 4";
  EXPECT_FALSE(Contient(Affiches(), LNiveau));
  Page->RadioControler()->SetChecked(true);
  Page->TrackBarNiveau()->SetPosition(4);
  EXPECT_FALSE(Contient(Affiches(), LNiveau)) << "not before the refresh";
  LJournal->BtnRafraichirClick(nullptr);
  EXPECT_TRUE(Contient(Affiches(), LNiveau)) << Affiches().size();
}

TEST(ParametresSecuriteEtServeurDemoDeathTest, LeJournalDuServeurSeLitADistance)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioSecurite LScenario(true);
    LScenario.JouerJournalADistance();
  });
}
}  // namespace
