// The demonstration server restarted under the console, as an administrator restarts the service
// while the console is open on one of its pages: the console says the server cannot be reached,
// reconnects by itself once it listens again, and puts the page back in place of the message
// without the user clicking its tab. The server is the child's own, so that its user thread can
// stop and start it.
#include <gtest/gtest.h>

#include <string>

#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
const std::string CPage = "Journal des opérations";

// The window shows the server's message in place of the page.
bool MessageInaccessible()
{
  TVnHTMLViewer* v = TUtilisateur::Fenetre()->VnHtmlViewer();
  return v && v->GetVisible() && v->Document().HTMLString().find("Le serveur est inaccessible.") != std::string::npos;
}

std::string EtatZonePage()
{
  std::string L;
  Synchroniser([&] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    L = std::string(", onglets ") + (TUtilisateur::ServeurConnecte() ? "actifs" : "inactifs") + (MessageInaccessible() ? ", message" : "") +
      ", zone " + (f->SkinPanelArrondi()->GetVisible() ? "visible" : "cachée") + " « " + f->SkinPanelArrondi()->GetCaption() + " »";
  });
  return L;
}

void JouerRedemarrage(TServeurDemoLance& AServeur)
{
  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
  ASSERT_NO_FATAL_FAILURE(Agrandir(1200, 800));
  ASSERT_NE(OuvrirOnglet<TFrameJournalDesEvenementsAS>(CPage), nullptr);

  (void)AServeur.Arreter();
  ASSERT_TRUE(TUtilisateur::Attendre(MessageInaccessible, 15000)) << "le départ du serveur n'est pas dit ; " << TUtilisateur::Etat();
  AServeur.Redemarrer();

  // Reconnected, locked again (the login ended with the channel): the locked server's page is
  // back in place of the message, with no click, under the caption of its tab.
  EXPECT_TRUE(TUtilisateur::Attendre(
    [] {
      TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
      return TUtilisateur::ServeurConnecte() && f->EntiteCourante()->GetVerrouille() && !MessageInaccessible() &&
        f->SkinPanelArrondi()->GetVisible() && TUtilisateur::Onglet(f->SkinPanelArrondi()->GetCaption()) != nullptr;
    },
    25000))
    << "la page ne revient pas d'elle-même ; " << TUtilisateur::Etat() << EtatZonePage();
  LaisserVenirLesPairs(500);
  ComparerFenetre("Demonstration/RedemarrageServeur");
}
}  // namespace

TEST(RedemarrageConsoleServeurDemo, LaPageRevientSansClicQuandLeServeurRedemarre)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  VN_DANS_UN_ENFANT(bfSDL, [] {
    TServeurDemoLance LServeur;
    EXPECT_EQ(ExecuterConsole(LServeur.PortTCP(), [&LServeur] { JouerRedemarrage(LServeur); }), 0);
    std::fflush(stdout);
  });
}
