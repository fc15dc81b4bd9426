// The connected-users page in the main window over the demonstration server, in a process of its
// own: the page lists the server's live sessions (its demonstration users and the console's own
// session, which cannot be disconnected), and a user disconnected from the page is gone from the
// page at once and from the server's next read. Run in a child process: the services loop that
// carries the connection is stopped for the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "tests/AdminServeur/Fenetre/ServeurDemoUtilisateursEssai.h"

namespace
{
class TScenarioUtilisateursServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoUtilisateurs>
{
public:
  void Jouer();

private:
  TFrameUtilisateursConnectesAS* PageUtilisateurs() const { return dynamic_cast<TFrameUtilisateursConnectesAS*>(Fenetre->FramePage()); }
  // The identities of the server's rows as a read gives them.
  static std::vector<std::string> Identites(const TAffUtilisateurConnecteDynArray& ALignes)
  {
    std::vector<std::string> L;
    for (const TypeAffUtilisateurConnecte& A : ALignes)
      L.push_back(A.StrIdentite);
    std::sort(L.begin(), L.end());
    return L;
  }
  // The rows that the page's list holds.
  std::vector<TypeAffUtilisateurConnecte> LignesPage() const
  {
    std::vector<TypeAffUtilisateurConnecte> L;
    TAffichageListeUtilisateurConnecte* LTable = PageUtilisateurs()->FrameListe()->Table();
    for (uint32_t n : LTable->ListeNumeros()) {
      TypeAffUtilisateurConnecte A;
      if (LTable->Lire(n, A) && A.GenreCumul == gcuc_aucun)
        L.push_back(A);
    }
    return L;
  }
};

void TScenarioUtilisateursServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_EQ(Serveur.get(), Fenetre->EntiteCourante());
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));

  // Logged in: the console's session on the server is current in its session manager, as the
  // login opens it.
  const TGUID LSessionConsole = SeLoguerSansCompte(*Serveur);
  ASSERT_NE(Serveur->GetGestionSessions(), nullptr);
  InscrireQuiEtRemplisseursAdminServeur(*Serveur->GetGestionSessions());
  (void)Serveur->GetGestionSessions()->OuvrirSessionClientExecutable(
    PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion(), "", false, TGUID{}, false, LSessionConsole, TGUID::Nouveau(), TGUID{}, 0,
    TypeIdentificationUtilisateurSession(3, 0, 0, 1, 0), ML_ModeAdministratif, true, 0);
  Serveur->DefinirVerrouille(false);
  Fenetre->ChangementPage(nullptr, Serveur->Page);
  ASSERT_TRUE(PomperJusquaCe([&] { return PageUtilisateurs() != nullptr; }, 10000));
  TFrameUtilisateursConnectesAS* LPage = PageUtilisateurs();
  EXPECT_EQ(LPage->PanelTitreConnections()->GetCaption(), "Liste des utilisateurs connectés");

  // The page reads what the server reads: its demonstration users and the console itself.
  IPtr<IServiceInfosServeur> LInfos = ServiceInfosServeurEntite(Serveur.get());
  ASSERT_NE(LInfos, nullptr) << "the interlocutor of the server role publishes the service";
  bool LExclusif = false;
  TAffUtilisateurConnecteDynArray LServeur;
  LInfos->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LServeur);
  std::vector<TypeAffUtilisateurConnecte> LLignes = LignesPage();
  EXPECT_EQ(Identites(LLignes), Identites(LServeur));
  for (const char* LNom : {"Martin Claire", "Durand Paul"})
    EXPECT_NE(std::find_if(LLignes.begin(), LLignes.end(), [&](const auto& A) { return A.StrIdentite == LNom; }), LLignes.end()) << LNom;
  auto LConsole = std::find_if(LLignes.begin(), LLignes.end(), [&](const auto& A) { return A.IdSession == LSessionConsole; });
  ASSERT_NE(LConsole, LLignes.end()) << "the console's own session is listed";
  EXPECT_EQ(LPage->FrameListe()->IdSessionCourante(), LSessionConsole);
  EXPECT_FALSE(LPage->FrameListe()->PeutDeconnecter(*LConsole));

  // The request for information reaches the server (which answers nothing).
  auto LMartin = std::find_if(LLignes.begin(), LLignes.end(), [&](const auto& A) { return A.StrIdentite == "Martin Claire"; });
  ASSERT_NE(LMartin, LLignes.end());
  EXPECT_NO_THROW(LPage->FrameListe()->Action()->DemanderInfosClients({{LMartin->IdSession, NomPosteDeTexte(LMartin->Poste)}}));

  // A demonstration user disconnected from the page: gone from the page at once, and from the
  // server's next read.
  auto LDurand = std::find_if(LLignes.begin(), LLignes.end(), [&](const auto& A) { return A.StrIdentite == "Durand Paul"; });
  ASSERT_NE(LDurand, LLignes.end());
  ASSERT_TRUE(LPage->FrameListe()->PeutDeconnecter(*LDurand));
  LPage->FrameListe()->Action()->DeconnecterSession(LDurand->IdSession, MDA_DeconnexionParAdministrateur);
  LLignes = LignesPage();
  EXPECT_EQ(std::count_if(LLignes.begin(), LLignes.end(), [&](const auto& A) { return A.StrIdentite == "Durand Paul"; }), 0);
  EXPECT_EQ(LLignes.size() + 1, LServeur.size());
  LServeur.clear();
  LInfos->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LServeur);
  EXPECT_EQ(Identites(LLignes), Identites(LServeur));
  EXPECT_TRUE(Serveur->EstConnecteAuServeur()) << "the console's own connection stays";
}

TEST(UtilisateursConnectesEtServeurDemoDeathTest, LaPageListeLesSessionsEtDeconnecte)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioUtilisateursServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
