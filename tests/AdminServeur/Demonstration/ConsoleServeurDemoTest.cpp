// The console on the demonstration server, end to end (ConsoleDemoEssai.h): a first run on the
// fresh server creates its first super-administrator through the dialog; a second run on the same
// server logs in with that account, shows the server bar with the server, the product's banner and
// the page tabs; the main window is then compared with its reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeur.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
// The window once logged in: the bar with the one server, the banner, the tabs.
void VerifierFenetre()
{
  Synchroniser([] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->BarreServeurs()->ControleServeur(f->EntiteCourante()->GetIdentifiantUnique()), nullptr);
    EXPECT_TRUE(f->PanelBandeauServeur()->GetVisible());
    EXPECT_GT(f->PanelBandeauServeur()->ControlCount(), 0);
    EXPECT_GE(f->ControleCollection()->Onglets().size(), 2u);
  });
}
// The console of the first run left: among the connected users, this console's account has one
// row of its kind, its own session.
void VerifierUneSeuleConsole()
{
  Synchroniser([] {
    auto* LPage = dynamic_cast<TFrameUtilisateursConnectesAS*>(TUtilisateur::Fenetre()->FramePage());
    ASSERT_NE(LPage, nullptr);
    TFrameUtilisateurConnecte* LListe = LPage->FrameListe();
    const TypeAffUtilisateurConnecte* LSoi = nullptr;
    for (int32_t r = 1; const TypeAffUtilisateurConnecte* L = LListe->LigneAuRang(r); ++r)
      if (L->IdSession == LListe->IdSessionCourante())
        LSoi = L;
    ASSERT_NE(LSoi, nullptr) << "la console ne se voit pas parmi les utilisateurs connectés";
    std::vector<std::string> LConsoles;
    for (int32_t r = 1; const TypeAffUtilisateurConnecte* L = LListe->LigneAuRang(r); ++r)
      if (L->GenreClient == LSoi->GenreClient && L->StrIdentite == LSoi->StrIdentite)
        LConsoles.push_back(L->IdSession.Texte() + " " + L->StrVersion);
    EXPECT_EQ(LConsoles.size(), 1u) << ::testing::PrintToString(LConsoles);
  });
}

// Large enough, the pages show whole, without scroll bars: every column of the connected users.
void VerifierPageEntiere()
{
  Synchroniser([] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    ASSERT_NE(f->FramePage(), nullptr);
    EXPECT_FALSE(f->ScrollBoxContainer()->HorzScrollBar().Visible) << "la page tient en largeur";
    const TPoint LDroite = f->FramePage()->ClientToScreen({f->FramePage()->GetWidth(), 0});
    const TPoint LBoite = f->ScrollBoxContainer()->ClientToScreen({f->ScrollBoxContainer()->ClientWidth(), 0});
    EXPECT_LE(LDroite.X, LBoite.X);
  });
}

}  // namespace

TEST(ConsoleServeurDemo, PremierSuperAdministrateurPuisConnexionAvecCeCompte)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  const uint16_t LPort = TConsoleDemoEssai::Port();

  // First run: the fresh server asks for its first super-administrator.
  VN_DANS_UN_ENFANT(bfSDL, [LPort] {
    EXPECT_EQ(ExecuterConsole(LPort, CreerPremierSuperAdministrateur), 0);
    std::fflush(stdout);
  });
  // Second run: the login with that account, the main window and its picture.
  VN_DANS_UN_ENFANT(bfSDL, [LPort] {
    EXPECT_EQ(ExecuterConsole(LPort,
                              [] {
                                SeConnecter();
                                VerifierFenetre();
                                AttendreUtilisateursConnectes();
                                VerifierUneSeuleConsole();
                                ComparerFenetre("Fenetre/ConsoleServeurDemo");
                                Agrandir(1200, 800);
                                VerifierPageEntiere();
                                ComparerFenetre("Fenetre/ConsoleServeurDemo1200x800");
                                OuvrirOnglet<TFicheParametreSecuriteClientServeur>("Paramètres de sécurité");
                                VerifierPageEntiere();
                                ComparerFenetre("Fenetre/ConsoleServeurDemoSecurite1200x800");
                              }),
              0);
    std::fflush(stdout);
  });
  if (LEssai.Serveur()) {
    EXPECT_TRUE(LEssai.Serveur()->EnVie());
  }
}
