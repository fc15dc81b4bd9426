#pragma once
// The console's managed server toward the demonstration server with the connected-users page as
// the page table gives it; its connection is the real one. The end-to-end tests that open that
// page in the main window start from it.

#include "AdminServeur/Application/CollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"

class TServeurDemoUtilisateurs : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoUtilisateurs, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    Page = Creer<TOngletAS>(L.get(), "UTILISATEURSCONNECTES", this);
    Page->Libelle = "Utilisateurs connectés";
    Page->Instanciateur = IPtr<IInstanciateurFrameAS>(
      Creer<TInstanciateurUtilisateurConnectesAS>(this, IPtr<IGestionColonneApplication>(Creer<TGestionColonneApplicationHLV>())));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Page = nullptr;  // weak
};

// The main window over the demonstration server, its connected-users page shown with a console
// session open on the server.
class TScenarioPageUtilisateurs : public TScenarioServeurDemoEssai<TServeurDemoUtilisateurs>
{
protected:
  TFrameUtilisateursConnectesAS* Page() const { return dynamic_cast<TFrameUtilisateursConnectesAS*>(Fenetre->FramePage()); }
  // Fatal failures stop the caller through ASSERT_NO_FATAL_FAILURE.
  void OuvrirPageUtilisateurs()
  {
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
      IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
    ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
    const TGUID LSessionConsole = SeLoguerSansCompte(*Serveur);
    ASSERT_NE(Serveur->GetGestionSessions(), nullptr);
    InscrireQuiEtRemplisseursAdminServeur(*Serveur->GetGestionSessions());
    (void)Serveur->GetGestionSessions()->OuvrirSessionClientExecutable(
      PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion(), "", false, TGUID{}, false, LSessionConsole, TGUID::Nouveau(), TGUID{}, 0,
      TypeIdentificationUtilisateurSession(3, 0, 0, 1, 0), ML_ModeAdministratif, true, 0);
    Serveur->DefinirVerrouille(false);
    Fenetre->ChangementPage(nullptr, Serveur->Page);
    ASSERT_TRUE(PomperJusquaCe([&] { return Page() != nullptr; }, 10000));
  }
};
