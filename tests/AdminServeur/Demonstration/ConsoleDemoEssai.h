#pragma once
// The driver of the console on the demonstration server, end to end, as scripts/demarrer-demo.sh
// starts them: the server's program of the build tree on a data folder of its own and free ports,
// and the console's program entry (the mode chooser and its application object) with the script's
// command line "-AdminDistance -AdresseServeur 127.0.0.1 -PortServeur PORT". The console runs in a
// child process of the test on the SDL back end, where a thread of the test plays the user: it
// waits for what the screen shows and types into the dialogs as the keyboard does, each step handed
// to the main thread through its queue, so that it runs in whichever loop is turning (the main one
// or a dialog's). Running the console's code here rather than its program keeps the windows inside
// reach of the checks, with no hook of the tests in the program.
//
//   TConsoleDemoEssai::Preparer();            // parent: the server, the folders (once per program)
//   VN_DANS_UN_ENFANT(bfSDL, [] {
//     EXPECT_EQ(ExecuterConsole(PortDemo(), [] { SeConnecter(); ...; ComparerFenetre("..."); }), 0);
//   });

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/LancementServeurDemo.h"
#include "tests/LancementServiceMiseAJourDemo.h"

class TGraphicTab;
class TVnSkinListe;

// The first super-administrator's password, which the first run gives and the next ones type.
extern const std::string CMotDePasseDemo;

// The parent's part, which the child (started afresh, running the test again up to its
// statement) must not redo: the demonstration server and the console's folders.
bool EstEnfantDemo();

// The console's folders (user's settings and data, machine's, run-time) in a folder of the test's.
class TDossiersConsole
{
public:
  TDossiersConsole();
  ~TDossiersConsole();
  TDossiersConsole(const TDossiersConsole&) = delete;
  TDossiersConsole& operator=(const TDossiersConsole&) = delete;
  const std::string& Dossier() const { return FDossier; }

private:
  std::string FDossier;
};

// The demonstration server and the console's folders of a test, made in the parent and known to
// its children by the environment (the server's TCP port, its data folder).
class TConsoleDemoEssai
{
public:
  // In the parent: the files the console reads beside its program, the folders, the server
  // (and before it, with AServiceMiseAJour, the stand-in of the machine's update service, its
  // account in the machine folder, as scripts/demarrer-demo.sh starts it). In a child: nothing
  // (the port, folder and socket come from the parent's environment).
  explicit TConsoleDemoEssai(bool AServiceMiseAJour = false);
  ~TConsoleDemoEssai();
  TConsoleDemoEssai(const TConsoleDemoEssai&) = delete;
  TConsoleDemoEssai& operator=(const TConsoleDemoEssai&) = delete;
  static uint16_t Port();
  // The server's data folder, in the parent and its children.
  static std::string DossierServeur();
  // The server (the parent only; nil in a child).
  TServeurDemoLance* Serveur() const { return FDemo.get(); }

private:
  std::unique_ptr<TDossiersConsole> FDossiers;
  std::unique_ptr<TServiceMiseAJourDemoLance> FServiceMiseAJour;
  std::unique_ptr<TServeurDemoLance> FDemo;
};

// The user's hands: each step runs on the main thread, in the loop that turns.
class TUtilisateur
{
public:
  // Waits until ACondition holds on the main thread; false after ADelaiMs.
  static bool Attendre(const std::function<bool()>& ACondition, int ADelaiMs = 30000);
  template <class F>
  static F* Active()
  {
    return Screen ? dynamic_cast<F*>(Screen->GetActiveForm()) : nullptr;
  }
  // The form takes the user's input: shown, enabled, with the keyboard focus (a window that
  // shows may still be disabled by the window that opened it for a moment, and what is typed into
  // it then is lost, as a real keyboard's keys are).
  static bool PretePourSaisie(TCustomForm* AFiche);
  // The active form once it is an F that takes input.
  template <class F>
  static bool FichePrete()
  {
    return PretePourSaisie(Active<F>());
  }
  // A click into the edit, its text selected, then each character as the keyboard gives it, once
  // its form takes input; typed again (as a user would) until the edit holds the text.
  static bool Taper(TWinControl* AEdit, const std::string& ATexte);
  static void Touche(WPARAM ACode);
  // What the screen shows, for the failures.
  static std::string Etat();
  static TFormePrincipaleAdminServeur* Fenetre();
  // A click at the middle of the control. Queued without waiting: what it opens may be modal.
  static void Cliquer(const std::function<TControl*()>& AControle);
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
  static bool ServeurConnecte();
  // The user clicks the server's first page, the connected users, once the window takes input,
  // and waits for AAttendu; clicks again only when the window takes input again with nothing
  // shown over it (the click was lost), never while the login it started is under way.
  static bool OuvrirPremierePage(const std::function<bool()>& AAttendu);
  // The one form shown, when only the main window is: nothing is opening or open over it.
  static TCustomForm* SeuleFiche();
  // The window shows the server logged in: its entry in the bar, its banner and its tabs, the
  // lock screen gone.
  static bool ServeurAffiche();
  // The page tab whose caption is ALibelle; nil when the strip has none.
  static TGraphicTab* Onglet(const std::string& ALibelle);
};

// The first list below AControle, at any depth; nil when there is none.
TVnSkinListe* ListeDans(TWinControl* AControle);

// The console of the script's command line, run to its end while AUtilisateur plays on a thread;
// the user's last step ends the application. Gives the exit code.
int ExecuterConsole(uint16_t APort, const std::function<void()>& AUtilisateur);
// The console of the command line AArguments after the program's name (none: as a user starts it
// on this machine, on its list of remote servers when the machine folder holds one).
int ExecuterConsole(const std::vector<std::string>& AArguments, const std::function<void()>& AUtilisateur);

// The banner's controls that show the server's data folder: there once the banner has read the
// server's state.
std::vector<TControl*> ControlesDossierDonnees(TFormePrincipaleAdminServeur* AFenetre);

// The parts of the window that differ from one run or one machine to the next, in the window's
// coordinates: the server's data folder (a new temporary one each run) in the banner, and the
// workstation column of the connected users (the console's own rows carry this machine's name).
std::vector<TRect> PartiesVariables(TFormePrincipaleAdminServeur* AFenetre);
// The rectangle of AControle in the window's coordinates (for a page's own variable parts).
TRect RectangleDansFenetre(TFormePrincipaleAdminServeur* AFenetre, TControl* AControle);

void Masquer(cairo_surface_t* AImage, const std::vector<TRect>& AParties);

// The main window's back buffer against its reference (VN_MAJ_REFERENCES=1 writes it), the
// variable parts painted over in both, and AAutres (a page's own) too.
void ComparerFenetre(const std::string& ANom, const std::function<std::vector<TRect>()>& AAutres = {});
// The same for another window of the console (a dialog, a tool window): its back buffer, the
// parts AParties gives (in that window's coordinates) painted over.
void ComparerFiche(const std::function<TCustomForm*()>& AFiche, const std::string& ANom,
                   const std::function<std::vector<TRect>(TCustomForm*)>& AParties = {});
// The rectangle of AControle in the coordinates of the window AFiche.
TRect RectangleDansFiche(TCustomForm* AFiche, TControl* AControle);

// The user drops a menu of the bar down by the keyboard (Alt and ALettre), then at each level goes
// down with the arrow keys to the item whose caption is the next of AChemin and takes it with
// Enter (a sub-menu opens, the last one is chosen). False (the menu closed by Escape) when the
// menu does not drop down or a level has no such enabled item.
bool ChoisirDansMenu(WPARAM ALettre, const std::vector<std::string>& AChemin);

// The fresh server's first super-administrator, typed into the dialog the console opens.
void CreerPremierSuperAdministrateur();
// The login of a later run, with the account the first one created.
void SeConnecter();

// The demonstration server and the X server are peers of their own: what they send after a page
// shows (the next refresh of its lists, the window manager's last configure and expose) comes in
// their time, with nothing here to wait on. The picture the user sees is taken once it has come.
void LaisserVenirLesPairs(int AMillisecondes);

// The connected users' page shows its rows and the banner the server's folder.
void AttendreUtilisateursConnectes();

// The user makes the window larger by its frame: the native window takes the size, as the window
// manager gives it, and the console hears it as such.
void Agrandir(int ALargeur, int AHauteur);

// The user opens a page by its tab and waits until the page shown is an F.
bool OuvrirOngletPage(const std::string& ALibelle, const std::function<bool(TControl*)>& AEstLaPage);
// The user opens another page by its tab and waits until it has replaced the one shown.
bool OuvrirAutreOnglet(const std::string& ALibelle);
template <class F>
F* OuvrirOnglet(const std::string& ALibelle)
{
  if (!OuvrirOngletPage(ALibelle, [](TControl* c) { return dynamic_cast<F*>(c) != nullptr; }))
    return nullptr;
  F* LPage = nullptr;
  Synchroniser([&] { LPage = dynamic_cast<F*>(TUtilisateur::Fenetre()->FramePage()); });
  return LPage;
}
