// The connected-users page of a managed server: its title follows the server's exclusive-use mode,
// it joins the entity's periodic refresh while it lives, its actions reach the server through the
// interlocutor of the server role (nothing without one), and a disconnection refreshes at once.
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "tests/AdminServeur/Application/UtilisateursConnectesASEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class PageUtilisateursConnectes : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 800, 400);
    FServeur = Creer<TServeurInfosEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(),
                                         false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    FServeur->ActiverActualisation(true);
    FService->Lignes = {TServiceInfosServeurEssai::Client("POSTE-A", "Martin Claire", 0, 46000.5),
                        TServiceInfosServeurEssai::Client("POSTE-B", "Durand Paul", 1, 46000.6)};
  }
  void TearDown() override
  {
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    FServeur = nullptr;
    FTraitements->Vider();
    FicheEssai::TearDown();
  }
  // The page as the engine makes it, shown in the form.
  TFrameUtilisateursConnectesAS* Page()
  {
    IPtr<IInstanciateurFrameAS> LInstanciateur(Creer<TInstanciateurUtilisateurConnectesAS>(FServeur.get(), nullptr));
    FPage = dynamic_cast<TFrameUtilisateursConnectesAS*>(LInstanciateur->CreerFrame(FFiche));
    EXPECT_NE(FPage, nullptr);
    FPage->SetParent(FFiche);
    return FPage;
  }
  int32_t Lignes() const { return FPage->FrameListe()->Table()->GetNombreLignes(); }
  TActionUtilisateursConnectesAS* Action() const
  {
    return dynamic_cast<TActionUtilisateursConnectesAS*>(FPage->FrameListe()->Action().get());
  }
  // One pass of the entity's ten-second refresh.
  void PasseActualisation() { FServeur->GetServiceActualisation()->Actualiser(false); }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServiceInfosServeurEssai> FService{Creer<TServiceInfosServeurEssai>()};
  IPtr<TServeurInfosEssai> FServeur;
  TFrameUtilisateursConnectesAS* FPage = nullptr;
};
}  // namespace

// The page reads the server once it is made, with the client programs' filter; " (*)" follows the
// server's exclusive-use mode at each refresh of the entity, both ways.
TEST_F(PageUtilisateursConnectes, LeTitreSuitLeModeExclusifDuServeur)
{
  FServeur->Publier(IPtr<IServiceInfosServeur>(FService.get()));
  Page();
  EXPECT_EQ(FPage->PanelTitreConnections()->GetCaption(), "Liste des utilisateurs connectés");
  EXPECT_EQ(FPage->PanelTitreConnections()->GetAlign(), alTop);
  EXPECT_EQ(FPage->FrameListe()->GetAlign(), alClient);
  EXPECT_EQ(Lignes(), 2);
  EXPECT_TRUE(FService->Filtres.Contient(FAS_ClientExecutable));
  EXPECT_FALSE(FService->Filtres.Contient(FAS_ClientHttp));

  struct
  {
    bool Exclusif;
    const char* Titre;
  } const CCas[] = {
    {true, "Liste des utilisateurs connectés (*)"},
    {true, "Liste des utilisateurs connectés (*)"},
    {false, "Liste des utilisateurs connectés"},
  };
  for (const auto& C : CCas) {
    FService->ModeExclusif = C.Exclusif;
    const int LAvant = FService->Lectures;
    PasseActualisation();
    EXPECT_EQ(FService->Lectures, LAvant + 1) << "one read per pass";
    EXPECT_EQ(FPage->PanelTitreConnections()->GetCaption(), C.Titre);
  }
}

// Registered in the entity's normal refresh list while it lives, and out of it once freed.
TEST_F(PageUtilisateursConnectes, QuitteLActualisationDeLEntiteAvecElle)
{
  FServeur->Publier(IPtr<IServiceInfosServeur>(FService.get()));
  Page();
  FPage->Free();
  FPage = nullptr;
  const int LAvant = FService->Lectures;
  PasseActualisation();
  EXPECT_EQ(FService->Lectures, LAvant);
}

// Without an interlocutor of the server role: an empty list, no disconnection offered, and the
// actions reach nothing (they still refresh the list).
TEST_F(PageUtilisateursConnectes, SansInterlocuteurListeVideEtActionsSansEffet)
{
  Page();
  EXPECT_EQ(Lignes(), 0);
  EXPECT_EQ(FPage->PanelTitreConnections()->GetCaption(), "Liste des utilisateurs connectés");
  ASSERT_NE(Action(), nullptr);
  EXPECT_EQ(Action()->GetServiceInfos(), nullptr);
  EXPECT_FALSE(Action()->ServiceInfosDisponible());
  EXPECT_FALSE(FPage->FrameListe()->ActionsDisponibles()) << "no disconnection item";
  EXPECT_EQ(Action()->GetIdSessionCourante(), TGUID{});
  Action()->DeconnecterSession(FService->Lignes[0].IdSession, MDA_DeconnexionParAdministrateur);
  Action()->DemanderInfosClients({{FService->Lignes[0].IdSession, "POSTE-A"}});
  PasseActualisation();
  EXPECT_EQ(FService->Lectures, 0);
  EXPECT_TRUE(FService->Deconnexions.empty());
  EXPECT_TRUE(FService->Demandes.empty());
  EXPECT_EQ(Lignes(), 0);
}

// A disconnection goes to the server with its mode and the list is read again at once, before
// any periodic refresh; a request for information passes the sessions as they are.
TEST_F(PageUtilisateursConnectes, DeconnecterRafraichitAussitot)
{
  FServeur->Publier(IPtr<IServiceInfosServeur>(FService.get()));
  Page();
  ASSERT_NE(Action(), nullptr);
  EXPECT_TRUE(Action()->ServiceInfosDisponible());
  EXPECT_TRUE(FPage->FrameListe()->ActionsDisponibles());
  const TGUID LCible = FService->Lignes[1].IdSession;
  const int LAvant = FService->Lectures;
  Action()->DeconnecterSession(LCible, MDA_DeconnexionParAdministrateur);
  ASSERT_EQ(FService->Deconnexions.size(), 1u);
  EXPECT_EQ(FService->Deconnexions[0].first, LCible);
  EXPECT_EQ(FService->Deconnexions[0].second, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(FService->Lectures, LAvant + 1);
  EXPECT_EQ(Lignes(), 1);

  const TypeSessionsClients LSessions{{FService->Lignes[0].IdSession, "POSTE-A"}};
  Action()->DemanderInfosClients(LSessions);
  ASSERT_EQ(FService->Demandes.size(), 1u);
  ASSERT_EQ(FService->Demandes[0].size(), 1u);
  EXPECT_EQ(FService->Demandes[0][0].IdSession, LSessions[0].IdSession);
  EXPECT_EQ(FService->Demandes[0][0].NomPoste, "POSTE-A");
}

// The console's own session on the server is the current session of the server's session
// manager, the one its login opened under the server's identifier.
TEST_F(PageUtilisateursConnectes, LaSessionCouranteEstCelleDuLoginSurLeServeur)
{
  FServeur->Publier(IPtr<IServiceInfosServeur>(FService.get()));
  const TGUID LSession = FService->Lignes[0].IdSession;
  ASSERT_NE(FServeur->GetGestionSessions(), nullptr);
  InscrireQuiEtRemplisseursAdminServeur(*FServeur->GetGestionSessions());
  (void)FServeur->GetGestionSessions()->OuvrirSessionClientExecutable(
    PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion(), "", false, TGUID{}, false, LSession, TGUID::Nouveau(), TGUID{}, 0,
    TypeIdentificationUtilisateurSession(3, 0, 0, 100, 0), ML_ModeAdministratif, true, 0);
  Page();
  EXPECT_EQ(Action()->GetIdSessionCourante(), LSession);
  EXPECT_EQ(FPage->FrameListe()->IdSessionCourante(), LSession);
  FServeur->GetGestionSessions()->FermerSessionClientCourante();
}

// The page engine's maker for the connected-users kind gives the page with the family's
// application column.
TEST(InstanciateurUtilisateursConnectes, DonneLaColonneApplicationDeLaFamille)
{
  IPtr<TConstructeurPagesServeurAdministre> C(Creer<TConstructeurPagesServeurAdministre>());
  C->DefinirCreateur(psaUtilisateursConnectes, CreerInstanciateurUtilisateursConnectes);
  TypeLignePageServeurAdministre LLigne{"UTILISATEURSCONNECTES", "Utilisateurs connectés", "ConsoleUtilisateurConnecte", {}};
  LLigne.Instanciateur.Page = psaUtilisateursConnectes;
  IPtr<ICollectionAffichage> LPages = C->CreerCollectionAffichage(nullptr, {LLigne});
  ASSERT_EQ(LPages->Nombre(), 1);
  auto* LOnglet = dynamic_cast<TOngletAS*>(LPages->GetItemFromIndex(0).get());
  ASSERT_NE(LOnglet, nullptr);
  auto* LInstanciateur = dynamic_cast<TInstanciateurUtilisateurConnectesAS*>(LOnglet->Instanciateur.get());
  ASSERT_NE(LInstanciateur, nullptr);
  EXPECT_NE(dynamic_cast<TGestionColonneApplicationHLV*>(LInstanciateur->GetGestionColonneApplication().get()), nullptr);
}
