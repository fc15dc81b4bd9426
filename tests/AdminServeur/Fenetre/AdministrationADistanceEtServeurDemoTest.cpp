// The remote administration page in the main window over the demonstration server, in a process
// of its own: a port typed, the switch ticked and the blocks replaced by one are what the page
// reads back from the server at the next refresh pass, and again once the server has restarted
// on its data folder; meanwhile the server listens for consoles on that port. Run in a child
// process: the services loop that carries the connection is stopped for the rest of a process
// by the application-loop tests.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"
#include "AdminServeur/Fenetre/FrameAS_AdministrationADistance.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"

namespace
{
// The console's managed server toward the demonstration server with the remote administration
// page and its adapter, as the product's local server has them.
class TServeurDemoAdministration : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoAdministration, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  void AfterConstruction() override
  {
    TServeurSignaleEssai::AfterConstruction();
    Creer<TGestionASAdministrationADistance>(this);
  }
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    Page = Creer<TOngletAS>(L.get(), "ADMINISTRATIONDISTANCE", this);
    Page->Libelle = "Administration à distance";
    Page->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameAdministrationADistance>(this));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Page = nullptr;  // weak
};

// Whether a TCP connection to the loopback on APort is accepted.
bool EcouteSur(uint16_t APort)
{
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_port = htons(APort);
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool LConnecte = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0;
  if (s >= 0)
    ::close(s);
  return LConnecte;
}

class TScenarioAdministrationServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoAdministration>
{
public:
  void Jouer();

  TScenarioAdministrationServeurDemo()
  {
    // A test gone wrong must not hang in an entry: with nothing left to type, it is abandoned.
    Application->OnIdle = TIdleEvent(this, &TScenarioAdministrationServeurDemo::Oisif);
  }
  ~TScenarioAdministrationServeurDemo() { Application->OnIdle = nullptr; }

private:
  void Oisif(TObject*, bool& AFini)
  {
    AFini = false;
    if (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
      TSingletonGestionSaisies::SortirSiEnSaisie(true);
  }
  TFrameAdministrationADistance* PageAdministration() const { return dynamic_cast<TFrameAdministrationADistance*>(Fenetre->FramePage()); }
  // Logged in and unlocked, the page shown.
  void OuvrirPage()
  {
    (void)SeLoguerSansCompte(*Serveur);
    Serveur->DefinirVerrouille(false);
    Fenetre->ChangementPage(nullptr, Serveur->Page);
    ASSERT_TRUE(PomperJusquaCe([&] { return PageAdministration() != nullptr; }, 10000));
  }
  // A refresh pass of the entity, the adapter first, then the page.
  void Actualiser()
  {
    Serveur->ForcerActualisation(true, 0, 0);
    (void)PomperJusquaCe([] { return false; }, 300);
  }
  void VerifierRelu(uint16_t APort)
  {
    TFrameAdministrationADistance* p = PageAdministration();
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->CaseAutoriser()->GetChecked());
    EXPECT_EQ(std::to_string(APort), p->PanelPort()->GetCaption());
    EXPECT_EQ(std::vector<std::string>({"127.0.0.0/8"}), p->Edition().NomsBlocsIp);
    EXPECT_EQ(1, p->ListeBlocs()->RowCount() - p->ListeBlocs()->FixedRows());
    EXPECT_FALSE(p->LabelAucuneAdresse()->GetVisible());
    EXPECT_FALSE(p->LabelErreur()->GetVisible()) << p->LabelErreur()->GetCaption();
  }
};

void TScenarioAdministrationServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
  ASSERT_NO_FATAL_FAILURE(OuvrirPage());
  Actualiser();
  TFrameAdministrationADistance* p = PageAdministration();
  ASSERT_NE(nullptr, p);
  // The server's defaults: off, the private networks allowed.
  EXPECT_FALSE(p->CaseAutoriser()->GetChecked());
  EXPECT_EQ(4u, p->Edition().BlocsIp.size());

  // The switch on a free port (the default one may be another test's), the port changed, then
  // the blocks replaced by the loopback alone.
  IPtr<IServiceASAdministrationDistance> LService;
  ASSERT_TRUE(Serveur->TryGetServiceType(LService));
  LService->SetParametresAdministration(false, TServeurDemoLance::PortLibre(SOCK_STREAM));
  Actualiser();
  p->CaseAutoriser()->SetChecked(true);
  ASSERT_TRUE(p->CaseAutoriser()->GetChecked()) << p->LabelErreur()->GetCaption();
  const uint16_t LPort = TServeurDemoLance::PortLibre(SOCK_STREAM);
  // Typed in place: the keys wait in the queue for the entry.
  for (char c : std::to_string(LPort))
    PostMessage(Fenetre->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
  PostMessage(Fenetre->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  p->VnPanelEditPortClick(p->PanelPort());
  EXPECT_EQ(std::to_string(LPort), p->PanelPort()->GetCaption());
  TVnSkinListe* l = p->ListeBlocs();
  while (!p->Edition().BlocsIp.empty()) {
    const size_t LAvant = p->Edition().BlocsIp.size();
    l->Grille()->SelectionnerLigneSeule(TListCoord::Create(0, l->FixedRows()));
    p->ListesSurSuppression(l);
    ASSERT_EQ(LAvant - 1, p->Edition().BlocsIp.size());
  }
  EXPECT_TRUE(p->LabelAucuneAdresse()->GetVisible());
  PendantDialogueModal<TFicheAjoutePlageIP>([](TFicheAjoutePlageIP* f) {
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "127.0.0.0");
    f->ChoisirMasque(24);
    f->BtnOk()->Click();  // Valider
  });
  p->EditerBloc(l->FixedRows() - 1);

  // Read back at the next pass; the server listens for consoles there.
  Actualiser();
  ASSERT_NO_FATAL_FAILURE(VerifierRelu(LPort));
  EXPECT_TRUE(PomperJusquaCe([&] { return EcouteSur(LPort); }, 5000));

  // The server stopped, then started again on its folder: the same values once the console is
  // back.
  (void)Demo->Arreter();
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->VnHtmlViewer()->GetVisible(); }, 20000));
  Demo->Redemarrer();
  Horloge.Avancer(CDelaiReconnexionServeurAdministre);
  (void)Serveur->GetServiceReconnexion()->Executer();
  ASSERT_TRUE(PomperJusquaCe([&] { return Serveur->EstConnecteAuServeur() && Fenetre->ControleCollection()->GetEnabled(); }, 20000))
    << Serveur->GetDerniereErreur();
  ASSERT_NO_FATAL_FAILURE(OuvrirPage());
  Actualiser();
  ASSERT_NO_FATAL_FAILURE(VerifierRelu(LPort));
  EXPECT_TRUE(PomperJusquaCe([&] { return EcouteSur(LPort); }, 5000));
}

TEST(AdministrationADistanceEtServeurDemoDeathTest, LesReglagesSontRelusApresActualisationEtRedemarrage)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioAdministrationServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
