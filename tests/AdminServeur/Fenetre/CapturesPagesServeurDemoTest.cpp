// The look of the journal, mail-sending, backups and update tabs of a managed server in the main
// window, over the answers of the demonstration server started for the test (its update service
// said connected by its data folder), in a real window. What changes from one run to the next
// (the journal's dates: the events' and the interval's, which are today's) is painted over in the
// capture as in its reference.
#include "tests/Commun/ComparaisonCaptures.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Fenetre/ServeurDemoPagesEssai.h"

namespace
{
using namespace vn_tests_captures;

const TToleranceCapture CTolerance{24, 0.004};

// The server's update client connected to its update service, automatic update at 22h30.
constexpr const char* CConfigMaj =
  R"(<ConfigMaj ServiceConnecte="1"><TypeParamClientSvcMajV1 MajAutomatique="-1" MajHeureFixe="-1" MajDerniereVersion="-1" HeureMaj="1350" MajDemarrage="-1"/></ConfigMaj>)";

// A control's rectangle in its form's client area, AJusquA wide when not negative.
TRect RectDansFenetre(TControl* AFenetre, TControl* AControle, int ALargeur = -1)
{
  const TPoint O = AFenetre->ClientToScreen({0, 0});
  const TPoint P = AControle->ClientToScreen({0, 0});
  return Rect(P.X - O.X, P.Y - O.Y, P.X - O.X + (ALargeur < 0 ? AControle->GetWidth() : ALargeur), P.Y - O.Y + AControle->GetHeight());
}

// The journal's dates (both ends of the interval and the events' date column) and the message of
// the log-in, which names this machine; the backup and archive folders, in the server's temporary
// data folder.
std::vector<TRect> PartiesVariables(TFormePrincipaleAdminServeur* AFenetre)
{
  std::vector<TRect> LParties;
  if (auto* LSauvegardes = dynamic_cast<TFicheCPArchivageEtSauvegarde*>(AFenetre->FramePage()))
    for (TControl* c : {static_cast<TControl*>(LSauvegardes->EditRepertoireSauvegarde()),
                        static_cast<TControl*>(LSauvegardes->EditRepertoireArchivage())})
      LParties.push_back(RectDansFenetre(AFenetre, c));
  if (auto* LJournal = dynamic_cast<TFrameJournalDesEvenements*>(AFenetre->FramePage())) {
    LParties.push_back(RectDansFenetre(AFenetre, LJournal->DCDu()));
    LParties.push_back(RectDansFenetre(AFenetre, LJournal->DCAu()));
    if (TVnSkinListe* LListe = LJournal->ListeEvenements()) {
      LParties.push_back(RectDansFenetre(AFenetre, LListe, LListe->GetColWidths(colDate)));
      // The console's log-in names this machine.
      TTableAffEvenement* t = LJournal->Table();
      const TPoint O = AFenetre->ClientToScreen({0, 0});
      for (int32_t i = 1; i <= t->GetNombreLignes(); ++i)
        if (TypeAffEvenement L; t->Lire(t->GetNumeroArticleAuRang(i), L) && L.Msg.find("depuis le poste") != std::string::npos) {
          const TRect R = LListe->CellRect(LListe->ColCount() - 1, LListe->FixedRows() + i - 1);
          const TPoint P = LListe->ClientToScreen({R.Left, R.Top});
          LParties.push_back(Rect(P.X - O.X, P.Y - O.Y, P.X - O.X + R.Width(), P.Y - O.Y + R.Height()));
        }
    }
  }
  return LParties;
}

void Masquer(cairo_surface_t* AImage, const std::vector<TRect>& AParties)
{
  cairo_t* cr = cairo_create(AImage);
  cairo_set_source_rgb(cr, 1, 0, 1);
  for (const TRect& R : AParties)
    cairo_rectangle(cr, R.Left, R.Top, R.Width(), R.Height());
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(AImage);
}

// The capture against its reference, or made the reference (with its review picture) under
// VN_MAJ_REFERENCES=1 when it differs; the process goes on, so that the demonstration server is
// stopped after the last one.
void Comparer(const std::string& ANom, cairo_surface_t* ACapture)
{
  const std::filesystem::path LReference = CheminReference(ANom);
  cairo_surface_t* LAncienne = cairo_image_surface_create_from_png(LReference.c_str());
  if (cairo_surface_status(LAncienne) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(LAncienne);
    LAncienne = nullptr;
  }
  const int l = cairo_image_surface_get_width(ACapture), h = cairo_image_surface_get_height(ACapture);
  const bool LMemeTaille = LAncienne && cairo_image_surface_get_width(LAncienne) == l && cairo_image_surface_get_height(LAncienne) == h;
  cairo_surface_t* LDifferences = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l, h);
  const TResultatComparaison r = LAncienne
    ? ComparerImages(ACapture, LAncienne, CTolerance.EcartParCanal, LMemeTaille ? LDifferences : nullptr)
    : TResultatComparaison{};
  const char* LMaj = std::getenv("VN_MAJ_REFERENCES");
  if (r.Acceptable(CTolerance)) {
  } else if (LMaj && std::string(LMaj) == "1") {
    cairo_surface_t* LRevue = ImageRevue(LAncienne, ACapture, CTolerance.EcartParCanal);
    EXPECT_TRUE(EcrirePNG(LRevue, CheminRevue(ANom)));
    EXPECT_TRUE(EcrirePNG(ACapture, LReference));
    cairo_surface_destroy(LRevue);
    std::fprintf(stderr, "capture %s : référence %s dans %s ; à regarder avant de la valider : %s\n", ANom.c_str(),
                 LAncienne ? "changée" : "nouvelle", LReference.c_str(), CheminRevue(ANom).c_str());
  } else {
    const std::filesystem::path LSortie = CheminSortie(ANom, ".png");
    (void)EcrirePNG(ACapture, LSortie);
    if (LMemeTaille)
      (void)EcrirePNG(LDifferences, CheminSortie(ANom, ".differences.png"));
    ADD_FAILURE() << ANom
                  << (LAncienne ? " : " + std::to_string(r.PixelsDifferents) + " pixels sur " + std::to_string(r.PixelsTotal) + " diffèrent"
                                : std::string(" : référence absente"))
                  << " (capture dans " << LSortie << ")";
  }
  cairo_surface_destroy(LDifferences);
  if (LAncienne)
    cairo_surface_destroy(LAncienne);
}

// The tab clicked as the user does, once its page shows.
template <class P>
P* OuvrirOnglet(TScenarioPagesServeurDemo& AScenario, const std::string& ALibelle)
{
  for (TGraphicTab* t : AScenario.Fenetre->ControleCollection()->Onglets())
    if (t->GetLibelleAffiche() == ALibelle) {
      t->MouseDown(mbLeft, {}, 4, 4);
      t->MouseUp(mbLeft, {}, 4, 4);
    }
  (void)AScenario.PomperJusquaCe([&] { return dynamic_cast<P*>(AScenario.Fenetre->FramePage()) != nullptr; }, 10000);
  P* LPage = dynamic_cast<P*>(AScenario.Fenetre->FramePage());
  EXPECT_NE(nullptr, LPage) << ALibelle;
  return LPage;
}

// The main window with the page shown, its variable parts painted over.
void CapturerFenetre(TScenarioPagesServeurDemo& AScenario, const std::string& ANom)
{
  // The scenario's clock stands still: the page settles by idle steps, not by a quiet time.
  (void)AScenario.PomperJusquaCe([] { return false; }, 800);
  UpdateWindow(AScenario.Fenetre->Handle());
  cairo_surface_t* LTampon = TamponFenetre(AScenario.Fenetre->Handle());
  ASSERT_NE(nullptr, LTampon);
  // A copy: the window's own buffer stays as it is drawn.
  cairo_surface_t* LCapture =
    cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(LTampon), cairo_image_surface_get_height(LTampon));
  cairo_t* cr = cairo_create(LCapture);
  cairo_set_source_surface(cr, LTampon, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  Masquer(LCapture, PartiesVariables(AScenario.Fenetre));
  Comparer(ANom, LCapture);
  cairo_surface_destroy(LCapture);
}

TEST(CapturesPagesServeurDemoDeathTest, LesQuatreOngletsSurLeServeurDeDemonstration)
{
  VN_SAUTER_SANS_AFFICHAGE(bfSDL);
  VN_DANS_UN_ENFANT(bfSDL, [] {
    const std::vector<TMoniteur> LMoniteurs = Moniteurs();
    ASSERT_TRUE(!LMoniteurs.empty() && LMoniteurs.front().DPI == 96) << "les références sont faites à 96 DPI";
    TScenarioPagesServeurDemo LScenario(
      [](TScenarioServeurDemoEssai<TServeurDemoPages>& S) { std::ofstream(S.Demo->Dossier() + "/MiseAJour.xml") << CConfigMaj; });
    LScenario.Fenetre->SetBounds(0, 0, 1100, 760);
    // The console's picture cache, which the check boxes and the journal's levels draw from.
    auto* LCache = Creer<TGestionCacheImages>();
    LCache->_AddRef();
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                        IPtr<IInterface>(static_cast<IGestionCacheImages*>(LCache)));
    ASSERT_NO_FATAL_FAILURE(LScenario.SeConnecter());
    // The sender named, in immediate mode: the server journals the change.
    auto* LEmails = OuvrirOnglet<TFrameASConfigurationEnvoiEmailServeur>(LScenario, "Paramètres d'envoi des e-mails");
    ASSERT_NE(nullptr, LEmails);
    LEmails->EditNomExpediteur->SetText("Lycée Pasteur");
    LEmails->EditNomExpediteurExit(LEmails->EditNomExpediteur);
    LScenario.Actualiser();
    CapturerFenetre(LScenario, "Fenetre/ServeurDemoEnvoiEmails");
    ASSERT_NE(nullptr, OuvrirOnglet<TFrameGestionArchivageSauvegardeAS>(LScenario, "Sauvegardes et archives"));
    CapturerFenetre(LScenario, "Fenetre/ServeurDemoSauvegardes");
    ASSERT_NE(nullptr, OuvrirOnglet<TFrameConfigMajAS>(LScenario, "Mise à jour"));
    CapturerFenetre(LScenario, "Fenetre/ServeurDemoMiseAJour");
    // Last, the journal with the events of what was done.
    auto* LJournal = OuvrirOnglet<TFrameJournalDesEvenementsAS>(LScenario, "Journal des opérations");
    ASSERT_NE(nullptr, LJournal);
    (void)LScenario.PomperJusquaCe([&] { return LJournal->Table()->NombreEvenementsAffiches() > 0; }, 5000);
    EXPECT_GT(LJournal->Table()->NombreEvenementsAffiches(), 0);
    CapturerFenetre(LScenario, "Fenetre/ServeurDemoJournalOperations");
  });
}
}  // namespace
