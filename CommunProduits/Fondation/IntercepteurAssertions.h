#pragma once
// The assertion interceptor of the graphical application: by the developer options it lets a
// failed assertion take its standard course (an exception), stops in an attached debugger, or
// shows a dialog offering to stop in the debugger, to go on, or to ignore that assertion for
// the rest of the run.
//
// The other threads of the process go on running while the dialog is shown: stopping them
// could leave a lock they hold taken forever (the allocator's, the display's) and hang the
// process. Dialogs of several threads are shown one after the other.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_RESOURCESTRING(IntercepteurAssertions_RS_AssertionNonValide, "Assertion non valide ");
VN_RESOURCESTRING(IntercepteurAssertions_RS_AssertionNonValideTitre, "Assertion non valide : ");
VN_RESOURCESTRING(IntercepteurAssertions_RS_Ligne, " (ligne ");
VN_RESOURCESTRING(IntercepteurAssertions_RS_AucunMessage, "(Aucun message)");
VN_RESOURCESTRING(IntercepteurAssertions_RS_EchecAssertion, "Echec de l'assertion");
VN_RESOURCESTRING(IntercepteurAssertions_RS_ConfirmationDesactivation,
                  "Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n");
VN_RESOURCESTRING(IntercepteurAssertions_RS_LigneNumero, "Ligne : ");
VN_RESOURCESTRING(IntercepteurAssertions_RS_Confirmation, "Confirmation");
VN_RESOURCESTRING(IntercepteurAssertions_RS_RevenirEcranPrecedent, "(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
VN_RESOURCESTRING(IntercepteurAssertions_RS_ArreterInt3, "Arrêter (INT3)");
VN_RESOURCESTRING(IntercepteurAssertions_RS_Continuer, "Continuer");
VN_RESOURCESTRING(IntercepteurAssertions_RS_TjsIgnorer, "Tjs ignorer");
VN_RESOURCESTRING(IntercepteurAssertions_RS_OperationImpossible, "Opération impossible");
VN_RESOURCESTRING(IntercepteurAssertions_RS_AucunDebugger,
                  "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n");

// Message-box styles and answers, with the platform's values.
enum : uint32_t {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_CANCELTRYCONTINUE = 0x6,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_TASKMODAL = 0x2000,
};
enum : int32_t {
  IDOK = 1,
  IDCANCEL = 2,
  IDABORT = 3,
  IDRETRY = 4,
  IDIGNORE = 5,
  IDYES = 6,
  IDNO = 7,
  IDCLOSE = 8,
  IDHELP = 9,
  IDTRYAGAIN = 10,
  IDCONTINUE = 11,
};

// Labels of the buttons of the next message box, by button identifier (1 to 11); an empty
// entry keeps the system's label.
struct TypeNomsBoutons
{
  std::array<std::string, 12> Nom;  // entry 0 unused
  void Clear() { Nom.fill({}); }
};

// Shows a message box and answers the identifier of the button pressed, 0 when none could be
// shown. The programs with windows register the desktop's (BoiteMessageBureau.h) through
// TInscriptionService<IAfficheurBoiteMessage>, tests a scripted one; while none is registered (a
// program without windows) none is shown, 0 is answered and the text goes to the error output.
struct IAfficheurBoiteMessage : IInterface
{
  VN_IID(IAfficheurBoiteMessage, "{5675169D-04E5-4391-BB73-1820A06537B8}");
  virtual int32_t Afficher(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms) = 0;
};

void InstallerIntercepteurAssertions();
void DesinstallerIntercepteurAssertions();
// The handler itself (an assertion handler, see Assertion.h).
void IntercepterAssertion(const std::string& AMessage, const std::string& AFichier, int32_t ALigne, const void* AAdresse);

// 0 go on, 1 stop in the debugger, 2 ignore from now on.
uint8_t DialogueAssertion(const std::string& ATitre, const std::string& ATexte, const std::string& AConfirmation);
int32_t MessageBoxBoutonsRenommes(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms);
int32_t MessageBoxSimple(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle);

// The thread identifiers of the process.
std::vector<uint32_t> ListeThreadsProcessus(bool AAvecThreadAppelant);
// A debugger (ptrace tracer) is attached to the process.
bool DebogueurPresent();
// Stops in the attached debugger (SIGTRAP) and goes on when it resumes.
void PointDArret();
// Number of assertion dialogs in progress.
int32_t ProfondeurDialogueAssertion();
