// The main window against the demonstration server in a process of its own: the bar lists the
// server and the strip shows its tabs; logged in, the page's frame shows; the server stopped,
// the page area shows its unreachable-server page; started again, the console reconnects and the
// page comes back; restarted at once, the console finds its channel closed and reconnects. Run in
// a child process: the services loop that carries the connection is stopped for the rest of a
// process by the application-loop tests.
#include <gtest/gtest.h>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"

namespace
{
// The console's managed server toward the demonstration server, with the two pages of the
// window's tests; its connection is the real one.
class TServeurDemoFenetre : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoFenetre, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    (void)Creer<TOngletAS>(L.get(), "Resume", this);
    Page = Creer<TOngletAS>(L.get(), "Accueil", this);
    Page->Libelle = "Accueil";
    Page->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurPageFenetreEssai>(this));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Page = nullptr;  // weak
};

class TScenarioFenetreServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoFenetre>
{
public:
  void Jouer();
};

void TScenarioFenetreServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  ASSERT_NE(nullptr, Fenetre->BarreServeurs()->ControleServeur("demo"));
  EXPECT_FALSE(Fenetre->PanelListeServeurs()->GetVisible()) << "one server, no remote list";
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_EQ(Serveur.get(), Fenetre->EntiteCourante());
  EXPECT_EQ(2u, Fenetre->ControleCollection()->Onglets().size());
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));

  // Logged in, the entity is unlocked as the login does, and its page shows.
  (void)SeLoguerSansCompte(*Serveur);
  Serveur->DefinirVerrouille(false);
  Fenetre->ChangementPage(nullptr, Serveur->Page);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->FramePage() != nullptr; }, 10000));
  EXPECT_FALSE(Fenetre->VnHtmlViewer()->GetVisible());

  // The server stops: the unreachable-server page replaces the frame.
  (void)Demo->Arreter();
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->VnHtmlViewer()->GetVisible(); }, 20000));
  EXPECT_EQ(nullptr, Fenetre->FramePage());
  EXPECT_FALSE(Fenetre->ControleCollection()->GetEnabled());

  // Started again: the console reconnects at its next try, locked, and the strip is enabled.
  Demo->Redemarrer();
  Horloge.Avancer(CDelaiReconnexionServeurAdministre);
  (void)Serveur->GetServiceReconnexion()->Executer();
  ASSERT_TRUE(PomperJusquaCe([&] { return Serveur->EstConnecteAuServeur() && Fenetre->ControleCollection()->GetEnabled(); }, 20000))
    << Serveur->GetDerniereErreur();
  EXPECT_TRUE(Serveur->GetVerrouille());
  // Logged in again, a click on the tab shows the page.
  (void)SeLoguerSansCompte(*Serveur);
  Serveur->DefinirVerrouille(false);
  Fenetre->ChangementPage(nullptr, Serveur->Page);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->FramePage() != nullptr; }, 10000));
  EXPECT_FALSE(Fenetre->VnHtmlViewer()->GetVisible());
}

TEST(FenetrePrincipaleEtServeurDemoDeathTest, PageServeurArreteEtReconnexion)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioFenetreServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace

namespace
{
// The server restarted at once, the console not told in between: the console sees its channel
// closed at its next pass, shows the server unreachable, and reconnects; nothing escapes.
class TScenarioRedemarrageImmediat : public TScenarioServeurDemoEssai<TServeurDemoFenetre>
{
public:
  void Jouer()
  {
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
      IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
    ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
    (void)SeLoguerSansCompte(*Serveur);
    Serveur->DefinirVerrouille(false);
    Fenetre->ChangementPage(nullptr, Serveur->Page);
    ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->FramePage() != nullptr; }, 10000));

    Demo->Redemarrer();
    ASSERT_TRUE(PomperJusquaCe([&] { return !Serveur->EstConnecteAuServeur(); }, 20000));
    Horloge.Avancer(CDelaiReconnexionServeurAdministre);
    (void)Serveur->GetServiceReconnexion()->Executer();
    ASSERT_TRUE(PomperJusquaCe([&] { return Serveur->EstConnecteAuServeur() && Fenetre->ControleCollection()->GetEnabled(); }, 20000))
      << Serveur->GetDerniereErreur();
    EXPECT_TRUE(Serveur->GetVerrouille());
  }
};

TEST(FenetrePrincipaleEtServeurDemoDeathTest, ServeurRedemarreSansAttente)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioRedemarrageImmediat LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
