// The console on the demonstration server, end to end, as scripts/demarrer-demo.sh starts them:
// the server's program of the build tree on a data folder of its own and free ports, and the
// console's program entry (the mode chooser and its application object) with the script's command
// line "-AdminDistance -AdresseServeur 127.0.0.1 -PortServeur PORT". The console runs in a child
// process of the test on the SDL back end, where a thread of the test plays the user: it waits for
// what the screen shows and types into the dialogs as the keyboard does, each step handed to the
// main thread through its queue, so that it runs in whichever loop is turning (the main one or a
// dialog's). Running the console's code here rather than its program keeps the windows inside
// reach of the checks, with no hook of the tests in the program.
//
// A first run on the fresh server creates its first super-administrator through the dialog; a
// second run on the same server logs in with that account, shows the server bar with the server,
// the product's banner and the page tabs; the main window is then compared with its reference.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/ChoixApplication.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeur.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "AdminServeur/Serveurs/DlgVerificationMDP.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/LancementServeurDemo.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
const std::string CMotDePasse = "Mot de passe 7";

// The variables that the parent gives its children: the server's TCP port, the folders.
constexpr const char* VariablePortDemo = "VN_ESSAI_DEMO_PORT";

// The parent's part, which the child (started afresh, running the test again up to its
// statement) must not redo: the demonstration server and the console's folders.
bool EstEnfant() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

// The console's folders (user's settings and data, machine's, run-time) in a folder of the test's.
class TDossiersConsole
{
public:
  TDossiersConsole()
  {
    char LModele[] = "/tmp/vn-console-demo-XXXXXX";
    FDossier = ::mkdtemp(LModele);
    for (const auto& [LVariable, LSous] : {std::pair{VariableDossierMachine, "machine"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                           std::pair{"XDG_DATA_HOME", "donnees"}, std::pair{"XDG_RUNTIME_DIR", "execution"}}) {
      std::filesystem::create_directories(FDossier + "/" + LSous);
      std::filesystem::permissions(FDossier + "/" + LSous, std::filesystem::perms::owner_all);
      ::setenv(LVariable, (FDossier + "/" + LSous).c_str(), 1);
    }
  }
  const std::string& Dossier() const { return FDossier; }
  ~TDossiersConsole()
  {
    std::error_code LErreur;
    std::filesystem::remove_all(FDossier, LErreur);
  }

private:
  std::string FDossier;
};

// The user's hands: each step runs on the main thread, in the loop that turns.
class TUtilisateur
{
public:
  // Waits until ACondition holds on the main thread; false after ADelaiMs.
  static bool Attendre(const std::function<bool()>& ACondition, int ADelaiMs = 30000)
  {
    return AttendreQue(
      [&] {
        bool LVraie = false;
        Synchroniser([&] { LVraie = ACondition(); });
        return LVraie;
      },
      ADelaiMs);
  }
  template <class F>
  static F* Active()
  {
    return Screen ? dynamic_cast<F*>(Screen->GetActiveForm()) : nullptr;
  }
  // The form takes the user's input: shown, enabled, with the keyboard focus (a window that
  // shows may still be disabled by the window that opened it for a moment, and what is typed into
  // it then is lost, as a real keyboard's keys are).
  static bool PretePourSaisie(TCustomForm* AFiche)
  {
    return AFiche && AFiche->GetVisible() && AFiche->HandleAllocated() && IsWindowEnabled(AFiche->Handle()) &&
      GetFocus() == AFiche->Handle();
  }
  // The active form once it is an F that takes input.
  template <class F>
  static bool FichePrete()
  {
    return PretePourSaisie(Active<F>());
  }
  // A click into the edit, its text selected, then each character as the keyboard gives it, once
  // its form takes input; typed again (as a user would) until the edit holds the text.
  static bool Taper(TWinControl* AEdit, const std::string& ATexte)
  {
    for (int i = 0; i < 5; ++i) {
      if (!Attendre([AEdit] { return PretePourSaisie(AEdit->ParentForm()); }, 10000))
        return false;
      Synchroniser([&] {
        if (!PretePourSaisie(AEdit->ParentForm()) || !AEdit->ParentForm()->FocusControl(AEdit))
          return;
        if (auto* LEdit = dynamic_cast<TCustomEdit*>(AEdit))
          LEdit->SelectAll();
        InjecterTexte(ATexte);
      });
      if (Attendre([&] { return AEdit->GetText() == ATexte; }, 2000))
        return true;
    }
    return false;
  }
  static void Touche(WPARAM ACode)
  {
    Synchroniser([&] {
      InjecterTouche(WM_KEYDOWN, ACode);
      InjecterTouche(WM_KEYUP, ACode);
    });
  }
  // What the screen shows, for the failures.
  static std::string Etat()
  {
    std::string L;
    Synchroniser([&] {
      TCustomForm* a = Screen ? Screen->GetActiveForm() : nullptr;
      L = "fiche active " + (a ? std::string(a->ClassName()) + " « " + a->GetCaption() + " »" : std::string("aucune"));
      std::function<void(TWinControl*)> Textes = [&](TWinControl* w) {
        for (int i = 0; i < w->ControlCount(); ++i) {
          TControl* c = w->Controls(i);
          if (auto* v = dynamic_cast<TVnHTMLViewer*>(c))
            L += " [" + v->Document().HTMLString().substr(0, 300) + "]";
          if (auto* e = dynamic_cast<TCustomEdit*>(c))
            L += std::string(" {") + e->ClassName() + " " + std::to_string(e->GetText().size()) + " car. « " +
              (dynamic_cast<TVnEditPassword*>(c) ? std::string("…") : e->GetText()) + " »" + (e->Focused() ? " focus" : "") + "}";
          if (auto* cw = dynamic_cast<TWinControl*>(c))
            Textes(cw);
        }
      };
      if (a)
        Textes(a);
      if (Screen)
        for (int i = 0; i < Screen->FormCount(); ++i) {
          TCustomForm* g = Screen->Forms(i);
          if (g->GetVisible())
            L += std::string(" <") + g->ClassName() + (g->HandleAllocated() && !IsWindowEnabled(g->Handle()) ? " inactive" : "") + ">";
        }
      TFormePrincipaleAdminServeur* f = Fenetre();
      if (!f) {
        L += ", pas de fenêtre principale";
        return;
      }
      L += f->GetVisible() ? ", fenêtre visible" : ", fenêtre cachée";
      if (TEntiteAdministrable* e = f->EntiteCourante()) {
        L += std::string(", serveur ") + (e->GetVerrouille() ? "verrouillé" : "déverrouillé");
        if (auto* g = dynamic_cast<TGestionServeurAdministre*>(e))
          L += " (" + g->GetDerniereErreur() + ")";
      } else
        L += ", aucun serveur courant";
    });
    return L;
  }
  static TFormePrincipaleAdminServeur* Fenetre()
  {
    return Application ? dynamic_cast<TFormePrincipaleAdminServeur*>(Application->GetMainForm()) : nullptr;
  }
  // A click at the middle of the control. Queued without waiting: what it opens may be modal.
  static void Cliquer(const std::function<TControl*()>& AControle)
  {
    Differer([AControle] {
      if (TControl* c = AControle()) {
        const TPoint P = c->ClientToScreen({c->GetWidth() / 2, c->GetHeight() / 2});
        InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
        InjecterSouris(WM_LBUTTONUP, P);
      }
    });
  }
  // Clicks the dialog's button until the dialog goes (a click that came before the dialog took
  // its entry is lost, as a hurried user's is).
  template <class F>
  static bool Valider(F* AFiche)
  {
    for (int i = 0; i < 10; ++i) {
      Cliquer([AFiche] { return Active<F>() == AFiche && PretePourSaisie(AFiche) ? AFiche->BtnOK() : nullptr; });
      if (Attendre([AFiche] { return Active<F>() != AFiche; }, 1000))
        return true;
    }
    return false;
  }
  // The window shows the server connected, still locked: its tabs ask for the login. The window
  // takes input and its tab strip is laid out (a click on a strip still being laid out is lost).
  static bool ServeurConnecte()
  {
    TFormePrincipaleAdminServeur* f = Fenetre();
    return f && PretePourSaisie(f) && f->EntiteCourante() && f->ControleCollection() && f->ControleCollection()->GetEnabled() &&
      f->ControleCollection()->Onglets().size() >= 2 && f->ControleCollection()->Onglets().front()->GetVisible() &&
      f->ControleCollection()->Onglets().front()->GetWidth() > 0;
  }
  // The user clicks the server's first page, the connected users, once the window takes input,
  // and waits for AAttendu; clicks again only when the window takes input again with nothing
  // shown over it (the click was lost), never while the login it started is under way.
  static bool OuvrirPremierePage(const std::function<bool()>& AAttendu)
  {
    for (int i = 0; i < 5; ++i) {
      if (!Attendre(ServeurConnecte, 15000))
        return false;
      Cliquer([]() -> TControl* { return ServeurConnecte() ? Fenetre()->ControleCollection()->Onglets().front() : nullptr; });
      const auto LFin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (std::chrono::steady_clock::now() < LFin) {
        if (Attendre(AAttendu, 500))
          return true;
        // Lost: the window is as it was before the click, and stays so.
        if (Attendre([] { return !ServeurConnecte() || SeuleFiche() == nullptr; }, 2000) == false)
          break;
      }
    }
    return false;
  }
  // The one form shown, when only the main window is: nothing is opening or open over it.
  static TCustomForm* SeuleFiche()
  {
    TCustomForm* LSeule = nullptr;
    for (int i = 0; Screen && i < Screen->FormCount(); ++i)
      if (Screen->Forms(i)->GetVisible()) {
        if (LSeule)
          return nullptr;
        LSeule = Screen->Forms(i);
      }
    return LSeule;
  }
  // The window shows the server logged in: its entry in the bar, its banner and its tabs, the
  // lock screen gone.
  static bool ServeurAffiche()
  {
    TFormePrincipaleAdminServeur* f = Fenetre();
    return f && f->GetVisible() && f->BarreServeurs() && f->EntiteCourante() && !f->EntiteCourante()->GetVerrouille() &&
      f->ControleCollection() && f->ControleCollection()->GetEnabled() && !f->ControleCollection()->Onglets().empty() &&
      !(f->ZoneEcranVerrouillage() && f->ZoneEcranVerrouillage()->GetVisible());
  }
};

// The console of the script's command line, run to its end while AUtilisateur plays on a thread;
// the user's last step ends the application. Gives the exit code.
int ExecuterConsole(uint16_t APort, const std::function<void()>& AUtilisateur)
{
  TLigneDeCommande::DefinirParametres(
    {(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "AdminServeur" / "adminserveur").string(),
     "-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", std::to_string(APort)});
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  std::thread LUtilisateur([&] {
    AUtilisateur();
    std::fflush(stdout);
    Differer([] { Application->Terminate(); });
  });
  {
    TObjetPossede<TApplicationVarne> LApplication(ChoisirApplication());
    LApplication->Execute();
  }
  LUtilisateur.join();
  // The child ends by _Exit: what gtest printed must reach the parent's report.
  std::fflush(stdout);
  return CodeSortieApplication();
}

// The banner's controls that show the server's data folder: there once the banner has read the
// server's state.
std::vector<TControl*> ControlesDossierDonnees(TFormePrincipaleAdminServeur* AFenetre)
{
  std::vector<TControl*> LControles;
  std::function<void(TWinControl*)> Chercher = [&](TWinControl* w) {
    for (int i = 0; i < w->ControlCount(); ++i) {
      TControl* c = w->Controls(i);
      if (c->GetVisible() && c->GetText().find("/Bases/") != std::string::npos)
        LControles.push_back(c);
      if (auto* cw = dynamic_cast<TWinControl*>(c))
        Chercher(cw);
    }
  };
  if (AFenetre->PanelBandeauServeur())
    Chercher(AFenetre->PanelBandeauServeur());
  return LControles;
}

// The parts of the window that differ from one run or one machine to the next, in the window's
// coordinates: the server's data folder (a new temporary one each run) in the banner, and the
// workstation column of the connected users (the console's own rows carry this machine's name).
std::vector<TRect> PartiesVariables(TFormePrincipaleAdminServeur* AFenetre)
{
  std::vector<TRect> LParties;
  const TPoint LOrigine = AFenetre->ClientToScreen({0, 0});
  auto Ajouter = [&](TControl* c, int ALargeur) {
    const TPoint P = c->ClientToScreen({0, 0});
    LParties.push_back(Rect(P.X - LOrigine.X, P.Y - LOrigine.Y, P.X - LOrigine.X + ALargeur, P.Y - LOrigine.Y + c->GetHeight()));
  };
  for (TControl* c : ControlesDossierDonnees(AFenetre))
    Ajouter(c, c->GetWidth());
  if (auto* LPage = dynamic_cast<TFrameUtilisateursConnectesAS*>(AFenetre->FramePage()))
    if (TVnSkinListe* LListe = LPage->FrameListe()->ListeConnections()) {
      Ajouter(LListe, LListe->GetColWidths(0));
      // The last column, the sessions' durations, which the clock moves (off the picture while the
      // window is too narrow to show it).
      const TRect LDuree = LListe->CellRect(LListe->ColCount() - 1, 0);
      const TPoint P = LListe->ClientToScreen({LDuree.Left, 0});
      LParties.push_back(
        Rect(P.X - LOrigine.X, P.Y - LOrigine.Y, P.X - LOrigine.X + LDuree.Width(), P.Y - LOrigine.Y + LListe->GetHeight()));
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

// The main window's back buffer against its reference (VN_MAJ_REFERENCES=1 writes it), the
// variable parts painted over in both.
void ComparerFenetre(const std::string& ANom)
{
  using namespace vn_tests_captures;
  Synchroniser([&] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    ASSERT_NE(f, nullptr);
    UpdateWindow(f->Handle());
    cairo_surface_t* LTampon = TamponFenetre(f->Handle());
    ASSERT_NE(LTampon, nullptr);
    // A copy: the window's own buffer stays as it is drawn.
    cairo_surface_t* LCapture =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(LTampon), cairo_image_surface_get_height(LTampon));
    {
      cairo_t* cr = cairo_create(LCapture);
      cairo_set_source_surface(cr, LTampon, 0, 0);
      cairo_paint(cr);
      cairo_destroy(cr);
    }
    const std::vector<TRect> LParties = PartiesVariables(f);
    Masquer(LCapture, LParties);
    const std::filesystem::path LReference = CheminReference(ANom);
    const char* LMaj = std::getenv("VN_MAJ_REFERENCES");
    if (LMaj && std::string(LMaj) == "1") {
      EXPECT_TRUE(EcrirePNG(LCapture, LReference));
      cairo_surface_destroy(LCapture);
      return;
    }
    cairo_surface_t* LAttendue = cairo_image_surface_create_from_png(LReference.c_str());
    const auto LSortie = CheminSortie(ANom, ".png");
    if (cairo_surface_status(LAttendue) != CAIRO_STATUS_SUCCESS) {
      (void)EcrirePNG(LCapture, LSortie);
      ADD_FAILURE() << "référence absente " << LReference << " (capture dans " << LSortie << ")";
      cairo_surface_destroy(LAttendue);
      cairo_surface_destroy(LCapture);
      return;
    }
    cairo_surface_t* LDifferences =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(LCapture), cairo_image_surface_get_height(LCapture));
    const TToleranceCapture LTolerance{24, 0.004};
    const TResultatComparaison r = ComparerImages(LCapture, LAttendue, LTolerance.EcartParCanal,
                                                  cairo_image_surface_get_width(LCapture) == cairo_image_surface_get_width(LAttendue) &&
                                                      cairo_image_surface_get_height(LCapture) == cairo_image_surface_get_height(LAttendue)
                                                    ? LDifferences
                                                    : nullptr);
    if (!r.Acceptable(LTolerance)) {
      (void)EcrirePNG(LCapture, LSortie);
      (void)EcrirePNG(LDifferences, CheminSortie(ANom, ".differences.png"));
      ADD_FAILURE() << ANom << " : " << r.PixelsDifferents << " pixels sur " << r.PixelsTotal << " diffèrent (capture dans " << LSortie
                    << ")";
    }
    cairo_surface_destroy(LDifferences);
    cairo_surface_destroy(LAttendue);
    cairo_surface_destroy(LCapture);
  });
}

// The fresh server's first super-administrator, typed into the dialog the console opens.
void CreerPremierSuperAdministrateur()
{
  ASSERT_TRUE(TUtilisateur::Attendre(TUtilisateur::ServeurConnecte)) << "la console ne se connecte pas ; " << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::OuvrirPremierePage(TUtilisateur::FichePrete<TFicheCreationNouvelUtilisateur>))
    << "pas de dialogue du premier superadministrateur ; " << TUtilisateur::Etat();
  TFicheCreationNouvelUtilisateur* f = nullptr;
  Synchroniser([&] { f = TUtilisateur::Active<TFicheCreationNouvelUtilisateur>(); });
  ASSERT_TRUE(TUtilisateur::Taper(f->EditNom(), "Durand")) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Taper(f->EditPrenom(), "Marie")) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Taper(f->EditLogin(), "admin")) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Taper(f->EditMotDePasse(), CMotDePasse)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Taper(f->EditMotDePasseConf(), CMotDePasse)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Attendre([f] { return f->BtnOK()->GetEnabled(); }, 5000))
    << "le mot de passe n'est pas accepté ; " << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Valider(f)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Attendre(TUtilisateur::ServeurAffiche)) << "la console n'affiche pas le serveur ; " << TUtilisateur::Etat();
}

// The login of the second run, with the account the first one created.
void SeConnecter()
{
  ASSERT_TRUE(TUtilisateur::Attendre(TUtilisateur::ServeurConnecte)) << "la console ne se connecte pas ; " << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::OuvrirPremierePage(TUtilisateur::FichePrete<TDlgVerificationMDP>)) << "pas de dialogue de connexion";
  TDlgVerificationMDP* f = nullptr;
  std::string LPropose;
  Synchroniser([&] {
    f = TUtilisateur::Active<TDlgVerificationMDP>();
    LPropose = f->PUserName()->GetText();
  });
  if (LPropose != "admin") {
    ASSERT_TRUE(TUtilisateur::Taper(f->PUserName(), "admin")) << TUtilisateur::Etat();
  }
  ASSERT_TRUE(TUtilisateur::Taper(f->EditMotDePasse(), CMotDePasse)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Valider(f)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Attendre(TUtilisateur::ServeurAffiche)) << "la console n'affiche pas le serveur ; " << TUtilisateur::Etat();
}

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
// The first page, the connected users, which the login opened; the picture is taken once it shows
// and the window has settled.
// The demonstration server and the X server are peers of their own: what they send after a page
// shows (the next refresh of its lists, the window manager's last configure and expose) comes in
// their time, with nothing here to wait on. The picture the user sees is taken once it has come.
void LaisserVenirLesPairs(int AMillisecondes)
{
  std::this_thread::sleep_for(std::chrono::milliseconds(AMillisecondes));
  Synchroniser([] { vn_tests_captures::PomperJusquAuCalme(); });
}

void AttendreUtilisateursConnectes()
{
  ASSERT_TRUE(TUtilisateur::Attendre(
    [] {
      auto* LPage = dynamic_cast<TFrameUtilisateursConnectesAS*>(TUtilisateur::Fenetre()->FramePage());
      TVnSkinListe* LListe = LPage ? LPage->FrameListe()->ListeConnections() : nullptr;
      return TUtilisateur::ServeurAffiche() && LListe && LListe->GetVisible() && LListe->RowCount() > 1 &&
        !ControlesDossierDonnees(TUtilisateur::Fenetre()).empty();
    },
    15000))
    << TUtilisateur::Etat();
  LaisserVenirLesPairs(1000);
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

// The user makes the window larger by its frame: the native window takes the size, as the window
// manager gives it, and the console hears it as such.
void Agrandir(int ALargeur, int AHauteur)
{
  Synchroniser([&] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    ASSERT_NE(f, nullptr);
    TRect r;
    ASSERT_TRUE(GetWindowRect(f->Handle(), r));
    for (Uint32 i = 1; i < 64; ++i)
      if (SDL_Window* w = SDL_GetWindowFromID(i); w && (SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE)) {
        int x = 0, y = 0, l = 0, h = 0;
        SDL_GetWindowPosition(w, &x, &y);
        SDL_GetWindowSize(w, &l, &h);
        if (x == r.Left && y == r.Top && l == r.Width() && h == r.Height())
          SDL_SetWindowSize(w, ALargeur, AHauteur);
      }
  });
  ASSERT_TRUE(TUtilisateur::Attendre([=] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    return f->GetWidth() == ALargeur && f->GetHeight() == AHauteur;
  }))
    << "la fenêtre ne prend pas la taille donnée par son cadre";
  LaisserVenirLesPairs(300);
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

// The user opens the security page by its tab.
void OuvrirPageSecurite()
{
  TUtilisateur::Cliquer([]() -> TControl* {
    for (TGraphicTab* t : TUtilisateur::Fenetre()->ControleCollection()->Onglets())
      if (t->GetLibelleAffiche() == "Paramètres de sécurité")
        return t;
    return nullptr;
  });
  ASSERT_TRUE(TUtilisateur::Attendre(
    [] { return dynamic_cast<TFicheParametreSecuriteClientServeur*>(TUtilisateur::Fenetre()->FramePage()) != nullptr; }, 15000))
    << TUtilisateur::Etat();
  LaisserVenirLesPairs(1000);
}
}  // namespace

TEST(ConsoleServeurDemo, PremierSuperAdministrateurPuisConnexionAvecCeCompte)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  std::unique_ptr<TDossiersConsole> LDossiers;
  std::unique_ptr<TServeurDemoLance> LDemo;
  if (!EstEnfant()) {
    // The files that the console reads beside its program (language module, distribution
    // country), beside this one, which runs its code.
    const std::filesystem::path LSoi = std::filesystem::read_symlink("/proc/self/exe");
    for (const char* LExtension : {".lng", ".distrib"})
      std::filesystem::copy_file((LSoi.parent_path().parent_path() / "AdminServeur" / "adminserveur").replace_extension(LExtension),
                                 std::filesystem::path(LSoi).replace_extension(LExtension),
                                 std::filesystem::copy_options::overwrite_existing);
    LDossiers = std::make_unique<TDossiersConsole>();
    LDemo = std::make_unique<TServeurDemoLance>();
    ::setenv(VariablePortDemo, std::to_string(LDemo->PortTCP()).c_str(), 1);
  }
  const auto LPort = static_cast<uint16_t>(std::atoi(std::getenv(VariablePortDemo)));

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
                                OuvrirPageSecurite();
                                VerifierPageEntiere();
                                ComparerFenetre("Fenetre/ConsoleServeurDemoSecurite1200x800");
                              }),
              0);
    std::fflush(stdout);
  });
  if (LDemo) {
    EXPECT_TRUE(LDemo->EnVie());
  }
}
