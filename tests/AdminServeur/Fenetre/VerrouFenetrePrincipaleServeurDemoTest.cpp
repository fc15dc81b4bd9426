// The main window's lock against the demonstration server in a process of its own: the lock
// button's login unlocks and the page shows; locked again, the page goes; the server stopped, its
// unreachable page shows whatever the lock; reconnected, the console is still locked and the lock
// screen comes back until the next login. Run in a child process, as the other end-to-end tests of
// the window: the services loop that carries the connection is stopped for the rest of a process
// by the application-loop tests.
#include <gtest/gtest.h>

#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"

namespace
{
// The managed server toward the demonstration server; its login is the real password-less one,
// and unlocks the console as the login form does once accepted.
class TServeurDemoVerrou : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoVerrou, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    Page = Creer<TOngletAS>(L.get(), "Accueil", this);
    Page->Libelle = "Accueil";
    Page->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurPageFenetreEssai>(this));
    return IPtr<ICollectionAffichage>(L.get());
  }
  bool Deverrouiller() override
  {
    ++Connexions;
    (void)SeLoguerSansCompte(*this);
    SetVerrouilleChamp(false);
    Verrou->FVerrouille = false;
    Verrou->FAbonnes.Notifier(false);
    return true;
  }
  TOngletAS* Page = nullptr;  // weak
  TVerrouillageServeursEssai* Verrou = nullptr;  // weak
  int Connexions = 0;
};

// The console starts locked, as it does until a first login.
struct TScenarioVerrouServeurDemo : TScenarioServeurDemoEssai<TServeurDemoVerrou>
{
  TScenarioVerrouServeurDemo()
      : TScenarioServeurDemoEssai([](TScenarioServeurDemoEssai& S) {
          S.Serveur->Verrou = S.Verrou.get();
          S.Verrou->FVerrouille = true;
        })
  {}
  bool EcranVerrouillage() const { return Fenetre->ZoneEcranVerrouillage()->GetVisible(); }
  void Jouer();
};

void TScenarioVerrouServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_EQ(Serveur.get(), Fenetre->EntiteCourante());
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
  // Connected and locked: the lock screen, no page.
  EXPECT_TRUE(Serveur->GetVerrouille());
  EXPECT_TRUE(Fenetre->BtnVerrou()->GetVisible());
  EXPECT_TRUE(EcranVerrouillage());
  EXPECT_EQ(nullptr, Fenetre->FramePage());

  // The lock button's login: the page shows.
  Fenetre->BtnVerrouClick(Fenetre->BtnVerrou());
  EXPECT_EQ(1, Serveur->Connexions);
  EXPECT_FALSE(EcranVerrouillage());
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->FramePage() != nullptr; }, 10000));

  // Locked again (the inactivity watch): the page goes at once, nothing being open.
  Verrou->FVerrouille = true;
  Serveur->SetVerrouille(true);
  Verrou->FAbonnes.Notifier(true);
  EXPECT_EQ(nullptr, Fenetre->FramePage());
  EXPECT_TRUE(EcranVerrouillage());

  // The server stops: its unreachable page shows, with no lock screen over it.
  (void)Demo->Arreter();
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->VnHtmlViewer()->GetVisible(); }, 20000));
  EXPECT_FALSE(EcranVerrouillage());
  EXPECT_FALSE(Fenetre->BtnVerrou()->GetVisible());

  // Started again: reconnected, still locked, the lock screen is back until the next login.
  Demo->Redemarrer();
  Horloge.Avancer(CDelaiReconnexionServeurAdministre);
  (void)Serveur->GetServiceReconnexion()->Executer();
  ASSERT_TRUE(PomperJusquaCe([&] { return Serveur->EstConnecteAuServeur() && Fenetre->ControleCollection()->GetEnabled(); }, 20000))
    << Serveur->GetDerniereErreur();
  EXPECT_TRUE(EcranVerrouillage());
  EXPECT_FALSE(Fenetre->VnHtmlViewer()->GetVisible());
  EXPECT_EQ(nullptr, Fenetre->FramePage());
  Fenetre->BtnVerrouClick(Fenetre->BtnVerrou());
  EXPECT_EQ(2, Serveur->Connexions);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->FramePage() != nullptr; }, 10000));
  EXPECT_FALSE(EcranVerrouillage());
}

TEST(VerrouFenetrePrincipaleServeurDemoDeathTest, ConnexionParLeBoutonVerrouArretEtReconnexion)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioVerrouServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
