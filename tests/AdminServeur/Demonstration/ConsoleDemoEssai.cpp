/*
 * Runs the administration console against a demonstration server and plays its user by keyboard
 * and mouse. The parent process launches the server and passes its port and folder through the
 * environment; the child runs the console on the calling thread and the user's script on a second
 * one. The script reaches the interface through Synchroniser, which waits for its block, or
 * Differer, which does not, and polls with Attendre until each step has taken effect. The windows
 * are then copied, their changing parts masked, and the copies compared with reference pictures.
 */
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/ChoixApplication.h"
#include "AdminServeur/Serveurs/DlgVerificationMDP.h"
#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/ComparaisonCaptures.h"

// Shared by CreerPremierSuperAdministrateur, which sets it, and SeConnecter, which types it later:
// both must use the same value, and the creation dialog must accept it.
const std::string CMotDePasseDemo = "Mot de passe 7";

namespace
{
// The variables that the parent gives its children: the server's TCP port and data folder.
constexpr const char* VariablePortDemo = "VN_ESSAI_DEMO_PORT";
constexpr const char* VariableDossierDemo = "VN_ESSAI_DEMO_DOSSIER";
}  // namespace

// GoogleTest gives this flag to the program it starts again for a threadsafe death test, so a
// value here marks the child.
bool EstEnfantDemo() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

// Gives the run a new temporary folder and points the machine's and the user's folders into it, so
// that nothing is read from or left in the real ones. Processes started afterwards inherit these
// variables.
TDossiersConsole::TDossiersConsole()
{
  // A writable array, not a literal: mkdtemp replaces the six X in place.
  char LModele[] = "/tmp/vn-console-demo-XXXXXX";
  FDossier = ::mkdtemp(LModele);
  for (const auto& [LVariable, LSous] : {std::pair{VariableDossierMachine, "machine"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                         std::pair{"XDG_DATA_HOME", "donnees"}, std::pair{"XDG_RUNTIME_DIR", "execution"}}) {
    std::filesystem::create_directories(FDossier + "/" + LSous);
    // Owner-only access is what the XDG rules ask of the runtime folder; the other three get the
    // same.
    std::filesystem::permissions(FDossier + "/" + LSous, std::filesystem::perms::owner_all);
    ::setenv(LVariable, (FDossier + "/" + LSous).c_str(), 1);
  }
}

// The overload with an error code does not throw, which a destructor must not do; a folder that
// cannot be removed is left behind.
TDossiersConsole::~TDossiersConsole()
{
  std::error_code LErreur;
  std::filesystem::remove_all(FDossier, LErreur);
}

// The test's body runs in the parent and again in the child. Only the parent prepares files and
// launches servers; the child returns at once, its members unset, and finds the server through
// Port and DossierServeur.
TConsoleDemoEssai::TConsoleDemoEssai(bool AServiceMiseAJour)
{
  if (EstEnfantDemo())
    return;
  // The files that the console reads beside its program (language module, distribution
  // country), beside this one, which runs its code.
  const std::filesystem::path LSoi = std::filesystem::read_symlink("/proc/self/exe");
  // For a test program at build/essais/prog, build/AdminServeur/adminserveur.lng is copied to
  // build/essais/prog.lng, and likewise for .distrib. A copy left by an earlier run is
  // overwritten.
  for (const char* LExtension : {".lng", ".distrib"})
    std::filesystem::copy_file((LSoi.parent_path().parent_path() / "AdminServeur" / "adminserveur").replace_extension(LExtension),
                               std::filesystem::path(LSoi).replace_extension(LExtension),
                               std::filesystem::copy_options::overwrite_existing);
  // Created before any process is launched below, as each takes its environment when it starts.
  FDossiers = std::make_unique<TDossiersConsole>();
  // Before the server, which inherits its socket's name and sees it served.
  if (AServiceMiseAJour)
    FServiceMiseAJour =
      std::make_unique<TServiceMiseAJourDemoLance>(nlohmann::json::object(), std::vector<std::string>{"--inscrire-machine"});
  // The port and the folder are asked of the launched server, then put in the environment for the
  // child, which starts later.
  FDemo = std::make_unique<TServeurDemoLance>();
  ::setenv(VariablePortDemo, std::to_string(FDemo->PortTCP()).c_str(), 1);
  ::setenv(VariableDossierDemo, FDemo->Dossier().c_str(), 1);
}

TConsoleDemoEssai::~TConsoleDemoEssai() = default;

// Gives 0 when the variable is absent or is not a number.
uint16_t TConsoleDemoEssai::Port()
{
  const char* LPort = std::getenv(VariablePortDemo);
  return LPort ? static_cast<uint16_t>(std::atoi(LPort)) : 0;
}

std::string TConsoleDemoEssai::DossierServeur()
{
  const char* LDossier = std::getenv(VariableDossierDemo);
  return LDossier ? LDossier : "";
}

// Runs ACondition in the interface's thread at each poll, so it may read the controls freely. The
// local result is captured by reference, which holds because Synchroniser returns after the block
// has run. False means that the delay passed.
bool TUtilisateur::Attendre(const std::function<bool()>& ACondition, int ADelaiMs)
{
  return AttendreQue(
    [&] {
      bool LVraie = false;
      Synchroniser([&] { LVraie = ACondition(); });
      return LVraie;
    },
    ADelaiMs);
}

// Being visible is not enough: a window disabled under a modal dialog, or without the focus, would
// not get the keys. The focus is compared with the form's own handle, and HandleAllocated is
// tested before that handle is asked for.
bool TUtilisateur::PretePourSaisie(TCustomForm* AFiche)
{
  return AFiche && AFiche->GetVisible() && AFiche->HandleAllocated() && IsWindowEnabled(AFiche->Handle()) && GetFocus() == AFiche->Handle();
}

// Types as the user does and checks the result, up to five times, since keys can be lost while
// windows change. Each try waits up to 10 s for the form and 2 s for the text; a form that never
// takes input ends it at once.
bool TUtilisateur::Taper(TWinControl* AEdit, const std::string& ATexte)
{
  for (int i = 0; i < 5; ++i) {
    if (!Attendre([AEdit] { return PretePourSaisie(AEdit->ParentForm()); }, 10000))
      return false;
    Synchroniser([&] {
      // Tested again here, as the form may have lost the input since the wait above. Leaving the
      // block types nothing, and the check below then leads to another try.
      if (!PretePourSaisie(AEdit->ParentForm()) || !AEdit->ParentForm()->FocusControl(AEdit))
        return;
      // Selecting everything makes the typed text replace the old one; without it a second try
      // would add to what the first left.
      if (auto* LEdit = dynamic_cast<TCustomEdit*>(AEdit))
        LEdit->SelectAll();
      InjecterTexte(ATexte);
    });
    if (Attendre([&] { return AEdit->GetText() == ATexte; }, 2000))
      return true;
  }
  return false;
}

// Both halves of the key go in one block, so no other synchronised work comes between them. The
// effect is not awaited: the caller does that.
void TUtilisateur::Touche(WPARAM ACode)
{
  Synchroniser([&] {
    InjecterTouche(WM_KEYDOWN, ACode);
    InjecterTouche(WM_KEYUP, ACode);
  });
}

namespace
{
// The texts of the shown controls under AControle: the HTML, the edits' contents (never a password).
void TextesControles(TWinControl* AControle, std::string& ATextes)
{
  for (int i = 0; i < AControle->ControlCount(); ++i) {
    TControl* c = AControle->Controls(i);
    // A hidden control hides its children too, so the whole branch is left out.
    if (!c->GetVisible())
      continue;
    if (auto* v = dynamic_cast<TVnHTMLViewer*>(c))
      ATextes += " [" + v->Document().HTMLString().substr(0, 300) + "]";
    // For a password, its length alone is written, which is enough to see whether the typing
    // arrived.
    if (auto* e = dynamic_cast<TCustomEdit*>(c))
      ATextes += std::string(" {") + e->ClassName() + " " + std::to_string(e->GetText().size()) + " car. « " +
        (dynamic_cast<TVnEditPassword*>(c) ? std::string("…") : e->GetText()) + " »" + (e->Focused() ? " focus" : "") + "}";
    if (auto* cw = dynamic_cast<TWinControl*>(c))
      TextesControles(cw, ATextes);
  }
}
}  // namespace

// Describes the screen in one string, for the failure messages. It is gathered in a single block,
// so its parts belong to the same moment. Tests also search it for the text of a message on
// screen, so the controls' texts must stay in it.
std::string TUtilisateur::Etat()
{
  std::string L;
  Synchroniser([&] {
    TCustomForm* a = Screen ? Screen->GetActiveForm() : nullptr;
    L = "fiche active " + (a ? std::string(a->ClassName()) + " « " + a->GetCaption() + " »" : std::string("aucune"));
    if (a)
      TextesControles(a, L);
    if (Screen)
      for (int i = 0; i < Screen->FormCount(); ++i) {
        // Lists each visible form and marks the disabled ones, which shows what a modal dialog is
        // holding back.
        TCustomForm* g = Screen->Forms(i);
        if (g->GetVisible())
          L += std::string(" <") + g->ClassName() + (g->HandleAllocated() && !IsWindowEnabled(g->Handle()) ? " inactive" : "") + ">";
      }
    TFormePrincipaleAdminServeur* f = Fenetre();
    // Leaves the block only: what was gathered so far is still returned.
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
    if (TControl* p = f->FramePage())
      L += std::string(", page ") + p->ClassName();
  });
  return L;
}

// Null before the application exists, before it has a main form, or when that form is of another
// type.
TFormePrincipaleAdminServeur* TUtilisateur::Fenetre()
{
  return Application ? dynamic_cast<TFormePrincipaleAdminServeur*>(Application->GetMainForm()) : nullptr;
}

// Queues the click and returns at once, so the script is not held by a dialog that the click
// opens. AControle is copied and called when the click is made: it sees the screen of that moment,
// and may return null to give up.
void TUtilisateur::Cliquer(const std::function<TControl*()>& AControle)
{
  Differer([AControle] {
    if (TControl* c = AControle()) {
      // The middle of the control: for one of 80 by 24, the point (40, 12), turned into screen
      // coordinates.
      const TPoint P = c->ClientToScreen({c->GetWidth() / 2, c->GetHeight() / 2});
      InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
      InjecterSouris(WM_LBUTTONUP, P);
    }
  });
}

// The state before login in which a click on the first tab can land: the window takes input, a
// server is current, and the tabs are there and already laid out, hence the test of the width.
bool TUtilisateur::ServeurConnecte()
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  return f && PretePourSaisie(f) && f->EntiteCourante() && f->ControleCollection() && f->ControleCollection()->GetEnabled() &&
    f->ControleCollection()->Onglets().size() >= 2 && f->ControleCollection()->Onglets().front()->GetVisible() &&
    f->ControleCollection()->Onglets().front()->GetWidth() > 0;
}

// Clicks the first tab until AAttendu holds, in at most five tries, because a click made while the
// window is still settling can be lost.
bool TUtilisateur::OuvrirPremierePage(const std::function<bool()>& AAttendu)
{
  for (int i = 0; i < 5; ++i) {
    if (!Attendre(ServeurConnecte, 15000))
      return false;
    Cliquer([]() -> TControl* { return ServeurConnecte() ? Fenetre()->ControleCollection()->Onglets().front() : nullptr; });
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Short polls of 500 ms up to 20 s. Between them, a window that has changed or has another
    // form over it shows that the click was taken, so the wait goes on; one that stays unchanged
    // for 2 s means a new click.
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

// Null has two meanings, no visible form or several. Once the main window shows, null therefore
// tells that something is over it.
TCustomForm* TUtilisateur::SeuleFiche()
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

// The state after login: unlike ServeurConnecte, it needs the server unlocked and the locking
// screen gone, but not the focus.
bool TUtilisateur::ServeurAffiche()
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  return f && f->GetVisible() && f->BarreServeurs() && f->EntiteCourante() && !f->EntiteCourante()->GetVerrouille() &&
    f->ControleCollection() && f->ControleCollection()->GetEnabled() && !f->ControleCollection()->Onglets().empty() &&
    !(f->ZoneEcranVerrouillage() && f->ZoneEcranVerrouillage()->GetVisible());
}

// Compares the whole displayed label, accents and case included; null when no tab has it or the
// window is not ready.
TGraphicTab* TUtilisateur::Onglet(const std::string& ALibelle)
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  if (!f || !f->ControleCollection())
    return nullptr;
  for (TGraphicTab* t : f->ControleCollection()->Onglets())
    if (t->GetLibelleAffiche() == ALibelle)
      return t;
  return nullptr;
}

// The first list below AControle.
TVnSkinListe* ListeDans(TWinControl* AControle)
{
  // Depth first: a list nested in the first child is found before one that is a direct second
  // child.
  for (int i = 0; i < AControle->ControlCount(); ++i) {
    if (auto* L = dynamic_cast<TVnSkinListe*>(AControle->Controls(i)))
      return L;
    if (auto* w = dynamic_cast<TWinControl*>(AControle->Controls(i)))
      if (TVnSkinListe* L = ListeDans(w))
        return L;
  }
  return nullptr;
}

// Starts the console already directed at the local server on APort, with the command line's own
// options.
int ExecuterConsole(uint16_t APort, const std::function<void()>& AUtilisateur)
{
  return ExecuterConsole(std::vector<std::string>{"-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", std::to_string(APort)},
                         AUtilisateur);
}

// Runs the console to its end and returns its exit code. AUtilisateur plays on a second thread,
// because the interface must keep its loop running on this one to serve the script's Synchroniser
// and Differer calls.
int ExecuterConsole(const std::vector<std::string>& AArguments, const std::function<void()>& AUtilisateur)
{
  // The first argument names the console's program, not the test's, as if that one had been
  // started.
  std::vector<std::string> LLigne = {
    (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "AdminServeur" / "adminserveur").string()};
  LLigne.insert(LLigne.end(), AArguments.begin(), AArguments.end());
  TLigneDeCommande::DefinirParametres(LLigne);
  // Both keys are set before the application is created, so they are in place for its first
  // exchange with the server.
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  std::thread LUtilisateur([&] {
    AUtilisateur();
    std::fflush(stdout);
    // Also reached when an ASSERT stops the script early, since that only returns from it: the
    // console then closes instead of running on. Deferred, so the loop itself carries out the
    // request.
    Differer([] { Application->Terminate(); });
  });
  {
    // The inner block ends the life of LApplication before the thread is joined and the exit code
    // read.
    TObjetPossede<TApplicationVarne> LApplication(ChoisirApplication());
    LApplication->Execute();
  }
  // Required: destroying a thread that is still joinable ends the program.
  LUtilisateur.join();
  // The child ends by _Exit: what gtest printed must reach the parent's report.
  std::fflush(stdout);
  return CodeSortieApplication();
}

// Finds the server banner's controls that show a path containing "/Bases/". The data folder
// changes with each run, so these must be masked; an empty result also tells
// AttendreUtilisateursConnectes that the banner is not filled yet.
std::vector<TControl*> ControlesDossierDonnees(TFormePrincipaleAdminServeur* AFenetre)
{
  std::vector<TControl*> LControles;
  std::function<void(TWinControl*)> Chercher = [&](TWinControl* w) {
    for (int i = 0; i < w->ControlCount(); ++i) {
      TControl* c = w->Controls(i);
      // Visibility decides whether the control itself is kept, not whether its children are
      // searched.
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

// Goes through screen coordinates, so the depth of nesting does not matter. A window at (100, 50)
// and a control of 200 by 20 at (130, 90) give the rectangle (30, 40, 230, 60).
TRect RectangleDansFenetre(TFormePrincipaleAdminServeur* AFenetre, TControl* AControle)
{
  const TPoint LOrigine = AFenetre->ClientToScreen({0, 0});
  const TPoint P = AControle->ClientToScreen({0, 0});
  return Rect(P.X - LOrigine.X, P.Y - LOrigine.Y, P.X - LOrigine.X + AControle->GetWidth(), P.Y - LOrigine.Y + AControle->GetHeight());
}

// The areas of the main window that differ from run to run, in the window's coordinates: the data
// folder and, when the page of connected users shows, the first and last columns of its list.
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
      // The first column over the list's full height, whatever the number of rows.
      Ajouter(LListe, LListe->GetColWidths(0));
      // The last column, the sessions' durations, which the clock moves (off the picture while the
      // window is too narrow to show it).
      const TRect LDuree = LListe->CellRect(LListe->ColCount() - 1, 0);
      // Only the column's left edge comes from the cell; the top is the list's own, so the mask
      // covers the heading and every row.
      const TPoint P = LListe->ClientToScreen({LDuree.Left, 0});
      LParties.push_back(
        Rect(P.X - LOrigine.X, P.Y - LOrigine.Y, P.X - LOrigine.X + LDuree.Width(), P.Y - LOrigine.Y + LListe->GetHeight()));
    }
  return LParties;
}

// Paints the areas in plain magenta. References are written after the same masking, so both
// pictures have the same colour there; changing the masks or the colour means writing the
// references anew. An empty list paints nothing.
void Masquer(cairo_surface_t* AImage, const std::vector<TRect>& AParties)
{
  cairo_t* cr = cairo_create(AImage);
  cairo_set_source_rgb(cr, 1, 0, 1);
  for (const TRect& R : AParties)
    cairo_rectangle(cr, R.Left, R.Top, R.Width(), R.Height());
  cairo_fill(cr);
  cairo_destroy(cr);
  // Cairo asks for this before the pixels are read directly.
  cairo_surface_flush(AImage);
}

namespace
{
// The capture against its reference; the differences are written beside the capture.
void ComparerAvecReference(cairo_surface_t* ACapture, const std::string& ANom)
{
  using namespace vn_tests_captures;
  const std::filesystem::path LReference = CheminReference(ANom);
  const char* LMaj = std::getenv("VN_MAJ_REFERENCES");
  // With the variable at "1" the capture becomes the reference and nothing is compared.
  if (LMaj && std::string(LMaj) == "1") {
    EXPECT_TRUE(EcrirePNG(ACapture, LReference));
    return;
  }
  cairo_surface_t* LAttendue = cairo_image_surface_create_from_png(LReference.c_str());
  const auto LSortie = CheminSortie(ANom, ".png");
  // Cairo reports an unreadable file through the surface's status, not by a null pointer, and that
  // surface is destroyed like any other. The capture is kept, so it can be looked at and used as
  // the reference.
  if (cairo_surface_status(LAttendue) != CAIRO_STATUS_SUCCESS) {
    (void)EcrirePNG(ACapture, LSortie);
    ADD_FAILURE() << "référence absente " << LReference << " (capture dans " << LSortie << ")";
    cairo_surface_destroy(LAttendue);
    return;
  }
  cairo_surface_t* LDifferences =
    cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(ACapture), cairo_image_surface_get_height(ACapture));
  // The first number is the deviation allowed per colour channel, passed to ComparerImages: small
  // differences in smoothing do not count.
  const TToleranceCapture LTolerance{24, 0.004};
  // The picture of differences has the capture's size, so it is filled only when the reference has
  // that size too.
  const bool LMemeTaille = cairo_image_surface_get_width(ACapture) == cairo_image_surface_get_width(LAttendue) &&
    cairo_image_surface_get_height(ACapture) == cairo_image_surface_get_height(LAttendue);
  const TResultatComparaison r = ComparerImages(ACapture, LAttendue, LTolerance.EcartParCanal, LMemeTaille ? LDifferences : nullptr);
  if (!r.Acceptable(LTolerance)) {
    (void)EcrirePNG(ACapture, LSortie);
    (void)EcrirePNG(LDifferences, CheminSortie(ANom, ".differences.png"));
    ADD_FAILURE() << ANom << " : " << r.PixelsDifferents << " pixels sur " << r.PixelsTotal << " diffèrent (capture dans " << LSortie
                  << ")";
  }
  cairo_surface_destroy(LDifferences);
  cairo_surface_destroy(LAttendue);
}
}  // namespace

// Everything happens in one block, so the window cannot be repainted between the masks'
// computation and the copy. An ASSERT inside leaves only the block: the failure is recorded but
// the caller goes on unless it checks for it.
void ComparerFenetre(const std::string& ANom, const std::function<std::vector<TRect>()>& AAutres)
{
  using namespace vn_tests_captures;
  Synchroniser([&] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    ASSERT_NE(f, nullptr);
    // Has the pending painting done first; the buffer could otherwise show the state before the
    // last change.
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
    // The window's usual changing parts are masked for every caller; AAutres adds those of a given
    // test.
    std::vector<TRect> LParties = PartiesVariables(f);
    if (AAutres)
      for (const TRect& R : AAutres())
        LParties.push_back(R);
    Masquer(LCapture, LParties);
    ComparerAvecReference(LCapture, ANom);
    cairo_surface_destroy(LCapture);
  });
}

// Same steps as ComparerFenetre for another form, but nothing is masked unless AParties names it.
// AFiche is called inside the block, so it gives the form active at that moment.
void ComparerFiche(const std::function<TCustomForm*()>& AFiche, const std::string& ANom,
                   const std::function<std::vector<TRect>(TCustomForm*)>& AParties)
{
  using namespace vn_tests_captures;
  Synchroniser([&] {
    TCustomForm* f = AFiche();
    ASSERT_NE(f, nullptr) << ANom << " : la fenêtre n'est pas ouverte";
    ASSERT_TRUE(f->HandleAllocated());
    UpdateWindow(f->Handle());
    cairo_surface_t* LTampon = TamponFenetre(f->Handle());
    ASSERT_NE(LTampon, nullptr);
    cairo_surface_t* LCapture =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(LTampon), cairo_image_surface_get_height(LTampon));
    {
      cairo_t* cr = cairo_create(LCapture);
      cairo_set_source_surface(cr, LTampon, 0, 0);
      cairo_paint(cr);
      cairo_destroy(cr);
    }
    if (AParties)
      Masquer(LCapture, AParties(f));
    ComparerAvecReference(LCapture, ANom);
    cairo_surface_destroy(LCapture);
  });
}

// The rectangle that an AParties function returns, relative to the form as its capture is.
TRect RectangleDansFiche(TCustomForm* AFiche, TControl* AControle)
{
  const TPoint LOrigine = AFiche->ClientToScreen({0, 0});
  const TPoint P = AControle->ClientToScreen({0, 0});
  return Rect(P.X - LOrigine.X, P.Y - LOrigine.Y, P.X - LOrigine.X + AControle->GetWidth(), P.Y - LOrigine.Y + AControle->GetHeight());
}

// Follows AChemin through the menus by keyboard, one caption per level. False as soon as a level
// does not open, closes early or lacks an enabled item of that caption; only the last case records
// a failure, so callers must test the result.
bool ChoisirDansMenu(WPARAM ALettre, const std::vector<std::string>& AChemin)
{
  Synchroniser([&] {
    // Alt is held around the letter, as on a keyboard, and the four events go in one block so that
    // nothing separates them.
    InjecterTouche(WM_SYSKEYDOWN, VK_MENU);
    InjecterTouche(WM_SYSKEYDOWN, ALettre);
    InjecterTouche(WM_SYSKEYUP, ALettre);
    InjecterTouche(WM_SYSKEYUP, VK_MENU);
  });
  for (size_t n = 0; n < AChemin.size(); ++n) {
    // Level n exists once more than n levels are open: the first caption needs one, the second
    // needs the submenu that Return opened at the end of the turn before.
    if (!TUtilisateur::Attendre([n] { return MenuSurgissantOuvert() && MenuSurgissantOuvert()->NombreNiveaux() > n; }, 10000))
      return false;
    // Down until the item is selected, at most once round the level; each key once the menu
    // has moved its selection for the one before.
    bool LTrouve = false;
    // The selection is looked at before a key is sent, so an item already selected needs no key.
    // The bound of 64 stops a search that would go round for ever.
    for (size_t i = 0; i < 64 && !LTrouve; ++i) {
      bool LFerme = false;
      int LSelection = -1;
      Synchroniser([&] {
        TMenuSurgissantOuvert* O = MenuSurgissantOuvert();
        // The level can close between two keys; its selection is then not read.
        LFerme = !O || O->NombreNiveaux() <= n;
        TMenuItem* LItem = LFerme ? nullptr : O->Niveau(n).ElementSelectionne();
        LSelection = LFerme ? -1 : O->Niveau(n).Selection();
        // A disabled item does not match even with the right caption: the search goes on, and the
        // failure message lists it as "(inactif)".
        LTrouve = LItem && LItem->GetCaption() == AChemin[n] && LItem->GetEnabled();
      });
      if (LFerme)
        return false;
      if (LTrouve)
        break;
      TUtilisateur::Touche(VK_DOWN);
      (void)TUtilisateur::Attendre(
        [n, LSelection] {
          TMenuSurgissantOuvert* O = MenuSurgissantOuvert();
          return !O || O->NombreNiveaux() <= n || O->Niveau(n).Selection() != LSelection;
        },
        2000);
    }
    if (!LTrouve) {
      std::string LVus;
      Synchroniser([&] {
        if (TMenuSurgissantOuvert* O = MenuSurgissantOuvert(); O && O->NombreNiveaux() > n)
          for (TMenuItem* i : O->Niveau(n).Elements())
            LVus += " « " + i->GetCaption() + " »" + (i->GetEnabled() ? "" : " (inactif)");
      });
      ADD_FAILURE() << "pas de « " << AChemin[n] << " » parmi" << LVus;
      TUtilisateur::Touche(VK_ESCAPE);
      return false;
    }
    // Opens the submenu, or runs the command on the last caption.
    TUtilisateur::Touche(VK_RETURN);
  }
  return TUtilisateur::Attendre([] { return MenuSurgissantOuvert() == nullptr; }, 10000);
}

// For a server without any account, where the first page leads to the creation dialog. It ends
// with the new administrator logged in and the server displayed. Failures are fatal to this
// function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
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
  ASSERT_TRUE(TUtilisateur::Taper(f->EditMotDePasse(), CMotDePasseDemo)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Taper(f->EditMotDePasseConf(), CMotDePasseDemo)) << TUtilisateur::Etat();
  // The button is enabled only once the dialog accepts the entries, so waiting for it checks the
  // password too.
  ASSERT_TRUE(TUtilisateur::Attendre([f] { return f->BtnOK()->GetEnabled(); }, 5000))
    << "le mot de passe n'est pas accepté ; " << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Valider(f)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Attendre(TUtilisateur::ServeurAffiche)) << "la console n'affiche pas le serveur ; " << TUtilisateur::Etat();
}

// For a server that already has the account made by CreerPremierSuperAdministrateur: the first
// page then asks for the password instead of creating a user.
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
  // The dialog may already propose the login; it is typed only when it differs.
  if (LPropose != "admin") {
    ASSERT_TRUE(TUtilisateur::Taper(f->PUserName(), "admin")) << TUtilisateur::Etat();
  }
  ASSERT_TRUE(TUtilisateur::Taper(f->EditMotDePasse(), CMotDePasseDemo)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Valider(f)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Attendre(TUtilisateur::ServeurAffiche)) << "la console n'affiche pas le serveur ; " << TUtilisateur::Etat();
}

// The pause is taken on the script's thread, so the interface keeps working meanwhile; its
// remaining messages are then handled until it is quiet, which gives the captures a stable
// picture.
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
      // The page may exist before its data: a second row in the list and a path in the banner show
      // that the server's answers have come.
      return TUtilisateur::ServeurAffiche() && LListe && LListe->GetVisible() && LListe->RowCount() > 1 &&
        !ControlesDossierDonnees(TUtilisateur::Fenetre()).empty();
    },
    15000))
    << TUtilisateur::Etat();
  LaisserVenirLesPairs(1000);
}

// Resizes the SDL window instead of the form, so the size comes from the frame as when the user
// drags it, and the form has to follow.
void Agrandir(int ALargeur, int AHauteur)
{
  Synchroniser([&] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    ASSERT_NE(f, nullptr);
    TRect r;
    ASSERT_TRUE(GetWindowRect(f->Handle(), r));
    // The main window is recognised among the SDL windows by its identical position and size and
    // by being resizable; identifiers 1 to 63 are tried.
    for (Uint32 i = 1; i < 64; ++i)
      if (SDL_Window* w = SDL_GetWindowFromID(i); w && (SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE)) {
        int x = 0, y = 0, l = 0, h = 0;
        SDL_GetWindowPosition(w, &x, &y);
        SDL_GetWindowSize(w, &l, &h);
        if (x == r.Left && y == r.Top && l == r.Width() && h == r.Height())
          SDL_SetWindowSize(w, ALargeur, AHauteur);
      }
  });
  // The new size reaches the form through later events, so it is awaited, not read at once.
  ASSERT_TRUE(TUtilisateur::Attendre([=] {
    TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
    return f->GetWidth() == ALargeur && f->GetHeight() == AHauteur;
  }))
    << "la fenêtre ne prend pas la taille donnée par son cadre";
  LaisserVenirLesPairs(300);
}

// Up to four clicks, each given 6 s to bring the page; a window that does not become ready within
// 10 s ends the tries. One failure is recorded, after the last.
bool OuvrirOngletPage(const std::string& ALibelle, const std::function<bool(TControl*)>& AEstLaPage)
{
  // A click that comes while the window does not take input, or while its strip is laid out, is
  // lost: the user clicks again once the window takes input with nothing over it.
  for (int i = 0; i < 4; ++i) {
    if (!TUtilisateur::Attendre([] { return TUtilisateur::PretePourSaisie(TUtilisateur::Fenetre()) && TUtilisateur::SeuleFiche(); }, 10000))
      break;
    TUtilisateur::Cliquer([ALibelle]() -> TControl* { return TUtilisateur::Onglet(ALibelle); });
    // AEstLaPage receives null while no page is shown and must allow for it.
    if (TUtilisateur::Attendre([&] { return AEstLaPage(TUtilisateur::Fenetre()->FramePage()); }, 6000)) {
      LaisserVenirLesPairs(1000);
      return true;
    }
  }
  ADD_FAILURE() << "la page « " << ALibelle << " » ne s'ouvre pas ; " << TUtilisateur::Etat();
  return false;
}

// Recognises the new page by a class other than the present one, so it suits only tabs whose pages
// differ in class. With no page before, LAvant is empty and any page will do.
bool OuvrirAutreOnglet(const std::string& ALibelle)
{
  std::string LAvant;
  Synchroniser([&] {
    if (TControl* p = TUtilisateur::Fenetre()->FramePage())
      LAvant = p->ClassName();
  });
  return OuvrirOngletPage(ALibelle, [LAvant](TControl* c) { return c && c->ClassName() != LAvant; });
}
