#pragma once
// The console's managed server toward the demonstration server with the journal, mail-sending,
// backups and update pages, as the product's server has them (its file adapters included); its
// connection is the real one. The end-to-end tests and the captures of these tabs in the main
// window start from it.

#include "AdminServeur/Application/CollectionAffichage.h"
#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"
#include "AdminServeur/Fenetre/FrameConfigMajAS.h"
#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"
#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"

class TServeurDemoPages : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoPages, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  void AfterConstruction() override
  {
    TServeurSignaleEssai::AfterConstruction();
    Fichier = Creer<TGestionASFichierBase>(this, IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
    Creer<TGestionASArchivageEtSauvegarde>(this);
    Creer<TGestionASExploitationArchive>(this);
  }
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    auto Onglet = [&](const char* ACle, const char* ALibelle, IPtr<IInstanciateurFrameAS> AInstanciateur) {
      TOngletAS* LOnglet = Creer<TOngletAS>(L.get(), ACle, this);
      LOnglet->Libelle = ALibelle;
      LOnglet->Instanciateur = std::move(AInstanciateur);
      return LOnglet;
    };
    Journal = Onglet("JOURNALADMIN", "Journal des opérations",
                     IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurJournalDesEvenements>(this, nullptr, GetAttente(), 2u)));
    Emails = Onglet("EMAILSSERVEUR", "Paramètres d'envoi des e-mails",
                    IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameConfigurationEnvoiEmailServeurHlv>(this, nullptr, GetAttente())));
    Sauvegardes =
      Onglet("SAUVEGARDEETARCHIVAGE", "Sauvegardes et archives",
             IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameGestionArchivageEtSauvegarde>(this, FichiersAnnexesDOptions(153))));
    MiseAJour = Onglet("MISEAJOUR", "Mise à jour", IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurConfigMajAS>(this)));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Journal = nullptr;  // weak, the four
  TOngletAS* Emails = nullptr;
  TOngletAS* Sauvegardes = nullptr;
  TOngletAS* MiseAJour = nullptr;
  IPtr<TGestionASFichierBase> Fichier;
};

// The main window over the demonstration server with the four tabs, the console logged in.
class TScenarioPagesServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoPages>
{
public:
  using TScenarioServeurDemoEssai<TServeurDemoPages>::TScenarioServeurDemoEssai;
  ~TScenarioPagesServeurDemo() { Serveur->Fichier = nullptr; }

  // The server active in the window and the console logged in, the base loaded; fatal failures
  // stop the caller through ASSERT_NO_FATAL_FAILURE.
  void SeConnecter()
  {
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
      IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
    ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
    (void)SeLoguerSansCompte(*Serveur);
    Serveur->DefinirVerrouille(false);
    Serveur->Fichier->Actualiser();
    ASSERT_TRUE(Serveur->Fichier->BaseChargee());
  }
  // The tab's page once the window shows it; nil when it does not come.
  template <class P>
  P* OuvrirPage(TOngletAS* AOnglet)
  {
    Fenetre->ChangementPage(nullptr, AOnglet);
    (void)PomperJusquaCe([&] { return dynamic_cast<P*>(Fenetre->FramePage()) != nullptr; }, 10000);
    return dynamic_cast<P*>(Fenetre->FramePage());
  }
  // One refresh pass of the server, as the ten-second timer runs it.
  void Actualiser()
  {
    Serveur->ForcerActualisation(true, 0, 0);
    (void)PomperJusquaCe([] { return false; }, 300);
  }
};
