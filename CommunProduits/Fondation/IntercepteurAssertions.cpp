/*
 * Takes the place of the assertion-failure procedure and, by the options for the failing thread,
 * stops in the debugger, asks the developer in a dialog or passes the failure to the procedure
 * saved at installation. An address the developer chooses to ignore stays in GIgnorees until the
 * next install or uninstall. GVerrouEtat guards that set and the saved procedure, and is never
 * held while a dialog or the saved procedure runs, so that a failure inside one can come back here
 * without a deadlock.
 */
#include "CommunProduits/Fondation/IntercepteurAssertions.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "CommunProduits/Fondation/Assertion.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"

namespace
{
std::mutex GVerrouEtat;
TAssertErrorProc GPrecedent = nullptr;
TypeEnsemble<uint32_t> GIgnorees;
// Atomic, because ProfondeurDialogueAssertion reads it without a lock.
std::atomic<int32_t> GProfondeur{0};
// One dialog at a time; the same thread may fail another assertion inside one.
std::recursive_mutex GVerrouDialogue;

uint32_t IdentifiantThread() { return static_cast<uint32_t>(::syscall(SYS_gettid)); }

// On Linux the first thread of a process has the process id as its thread id.
bool EstThreadInitial() { return IdentifiantThread() == static_cast<uint32_t>(::getpid()); }

uint32_t CleAdresse(const void* AAdresse) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(AAdresse)); }

bool EstIgnoree(uint32_t ACle)
{
  std::lock_guard LVerrou(GVerrouEtat);
  return GIgnorees.Contient(ACle);
}

std::string NomSansDossier(const std::string& AChemin)
{
  size_t LPos = AChemin.find_last_of("/\\");
  return LPos == std::string::npos ? AChemin : AChemin.substr(LPos + 1);
}

std::string NomExecutable()
{
  char LTampon[4096];
  // readlink does not end the text with a zero, so the length comes from n. A failure gives an
  // empty name.
  ssize_t n = ::readlink("/proc/self/exe", LTampon, sizeof LTampon - 1);
  return n > 0 ? NomSansDossier(std::string(LTampon, static_cast<size_t>(n))) : std::string();
}

// Also true for an empty text. The cast matters where char is signed: UTF-8 bytes above 0x7F would
// be negative and count as blank.
bool EstBlancOuControle(std::string_view ATexte)
{
  for (char c : ATexte)
    if (static_cast<unsigned char>(c) > ' ')
      return false;
  return true;
}
}  // namespace

// Once a previous procedure is saved, another call only empties the ignored addresses. Saving
// again would make the interceptor its own predecessor, and it would call itself without end.
void InstallerIntercepteurAssertions()
{
  std::lock_guard LVerrou(GVerrouEtat);
  GIgnorees.Vider();
  if (!GPrecedent) {
    GPrecedent = GetAssertErrorProc();
    SetAssertErrorProc(&IntercepterAssertion);
  }
}

void DesinstallerIntercepteurAssertions()
{
  std::lock_guard LVerrou(GVerrouEtat);
  GIgnorees.Vider();
  // If another procedure was set over this one, it stays, and GPrecedent is kept for failures that
  // still arrive here.
  if (GetAssertErrorProc() == &IntercepterAssertion) {
    SetAssertErrorProc(GPrecedent);
    GPrecedent = nullptr;
  }
}

void IntercepterAssertion(const std::string& AMessage, const std::string& AFichier, int32_t ALigne, const void* AAdresse)
{
  TypeOptionsAssertions LOptions = OptionsAssertions();
  TypeOptionAssert LMode = EstThreadInitial() ? LOptions.OptionAssertThreadPrincipal : LOptions.OptionAssertAutreThread;
  switch (LMode) {
    case cAssertAsmInt3:
      // Without a debugger, the default action of SIGTRAP would end the process, so the failure is
      // passed over.
      if (DebogueurPresent())
        PointDArret();
      return;
    case cAssertDialogue: break;
    default: {
      TAssertErrorProc LPrecedent;
      {
        // Copied under the lock but called after it is released.
        std::lock_guard LVerrou(GVerrouEtat);
        LPrecedent = GPrecedent ? GPrecedent : &AssertionParDefaut;
      }
      LPrecedent(AMessage, AFichier, ALigne, AAdresse);
      return;
    }
  }

  // Ignored addresses count only in dialog mode; such a failure leaves no trace on the console
  // either.
  uint32_t LCle = CleAdresse(AAdresse);
  if (EstIgnoree(LCle))
    return;
  std::string LLigne = std::to_string(ALigne);
  if (DebogueurPresent())
    std::fprintf(stderr, "%s\n",
                 (IntercepteurAssertions_RS_AssertionNonValide.Texte() + AFichier + "(" + LLigne + ") :" + AMessage).c_str());
  std::string LEmplacement = NomSansDossier(AFichier) + IntercepteurAssertions_RS_Ligne.Texte() + LLigne + ")";
  std::string LCorps;
  std::string LTitre;
  if (EstBlancOuControle(AMessage)) {
    LCorps = IntercepteurAssertions_RS_AucunMessage.Texte();
    LTitre = IntercepteurAssertions_RS_AssertionNonValideTitre.Texte() + LEmplacement;
  } else {
    LCorps = AMessage;
    // The standard text already says that an assertion failed, so it is the title alone, without
    // the prefix.
    LTitre = AMessage == IntercepteurAssertions_RS_EchecAssertion.Texte()
      ? AMessage
      : IntercepteurAssertions_RS_AssertionNonValideTitre.Texte() + AMessage;
  }
  std::string LTexte = LEmplacement + "\r\n\r\n" + LCorps;
  std::string LConfirmation = IntercepteurAssertions_RS_ConfirmationDesactivation.Texte() + AFichier + "\r\n" +
    IntercepteurAssertions_RS_LigneNumero.Texte() + LLigne;
  // 2 ignores this address from now on, 1 stops in the debugger and 0 continues. The stop happens
  // here, once the dialog lock is released and the depth restored.
  switch (DialogueAssertion(LTitre, LTexte, LConfirmation)) {
    case 2: {
      std::lock_guard LVerrou(GVerrouEtat);
      GIgnorees.Inclure(LCle);
      break;
    }
    case 1:
      if (DebogueurPresent())
        PointDArret();
      break;
    default: break;
  }
}

uint8_t DialogueAssertion(const std::string& ATitre, const std::string& ATexte, const std::string& AConfirmation)
{
  // Other threads wait here for their turn, while the thread that shows the dialog passes again
  // and raises GProfondeur to 2.
  std::lock_guard LVerrou(GVerrouDialogue);
  ++GProfondeur;
  TypeNomsBoutons LNoms;
  LNoms.Nom[IDYES] = IntercepteurAssertions_RS_ArreterInt3.Texte();
  LNoms.Nom[IDNO] = IntercepteurAssertions_RS_Continuer.Texte();
  LNoms.Nom[IDCANCEL] = IntercepteurAssertions_RS_TjsIgnorer.Texte();
  uint8_t LResultat = 0;
  // Repeats until there is a usable answer: a refused confirmation, or a stop asked for without a
  // debugger, shows the dialog again.
  for (;;) {
    int32_t LReponse = MessageBoxBoutonsRenommes(ATitre, ATexte, MB_YESNOCANCEL | MB_ICONERROR, LNoms);
    if (LReponse == IDCANCEL) {
      if (MessageBoxSimple(IntercepteurAssertions_RS_Confirmation.Texte(),
                           AConfirmation + "\r\n\r\n" + IntercepteurAssertions_RS_RevenirEcranPrecedent.Texte(),
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
        LResultat = 2;
        break;
      }
      continue;
    }
    // Also covers 0, the answer when no box could be shown, so a program without a desktop
    // continues instead of looping.
    if (LReponse != IDYES)
      break;
    if (DebogueurPresent()) {
      LResultat = 1;
      break;
    }
    // Gives the program name and process id needed to attach a debugger. The next turn tests for
    // one again, so it can be attached while this box is open.
    MessageBoxSimple(IntercepteurAssertions_RS_OperationImpossible.Texte(),
                     IntercepteurAssertions_RS_AucunDebugger.Texte() + NomExecutable() + " (" + std::to_string(::getpid()) + ")",
                     MB_OK | MB_ICONERROR);
  }
  --GProfondeur;
  return LResultat;
}

int32_t MessageBoxBoutonsRenommes(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms)
{
  IPtr<IAfficheurBoiteMessage> LAfficheur = TServiceInscrit<IAfficheurBoiteMessage>::Courant();
  int32_t LReponse = LAfficheur ? LAfficheur->Afficher(ATitre, ATexte, AStyle | MB_TASKMODAL, ANoms) : 0;
  // The 0 is still returned, so the caller can tell that nobody answered.
  if (LReponse == 0)
    // No desktop to show it on (or a program without windows): the developer still reads it on
    // the console.
    std::fprintf(stderr, "%s\n%s\n", ATitre.c_str(), ATexte.c_str());
  return LReponse;
}

int32_t MessageBoxSimple(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle)
{
  TypeNomsBoutons LNoms;
  LNoms.Clear();
  return MessageBoxBoutonsRenommes(ATitre, ATexte, AStyle, LNoms);
}

// A snapshot: threads may start or end during and after the reading. It is empty when the folder
// cannot be opened.
std::vector<uint32_t> ListeThreadsProcessus(bool AAvecThreadAppelant)
{
  std::vector<uint32_t> LThreads;
  uint32_t LAppelant = IdentifiantThread();
  if (DIR* LDossier = ::opendir("/proc/self/task")) {
    while (dirent* LEntree = ::readdir(LDossier)) {
      char* LFin = nullptr;
      unsigned long LId = std::strtoul(LEntree->d_name, &LFin, 10);
      // Skips names that are not entirely a number, such as "." and "..".
      if (LFin == LEntree->d_name || *LFin != '\0')
        continue;
      if (AAvecThreadAppelant || LId != LAppelant)
        LThreads.push_back(static_cast<uint32_t>(LId));
    }
    ::closedir(LDossier);
  }
  return LThreads;
}

// The kernel writes the id of the tracing process here, or 0 without one; 10 is the length of
// "TracerPid:". The file is read again at each call, so a debugger attached later is seen. An
// unreadable file counts as no debugger.
bool DebogueurPresent()
{
  std::ifstream LStatut("/proc/self/status");
  std::string LLigne;
  while (std::getline(LStatut, LLigne))
    if (LLigne.rfind("TracerPid:", 0) == 0)
      return std::strtol(LLigne.c_str() + 10, nullptr, 10) != 0;
  return false;
}

// raise signals the calling thread, so the debugger stops on the one that failed.
void PointDArret() { std::raise(SIGTRAP); }

// Counts nested dialogs of the thread that holds the dialog lock; threads waiting for it are not
// included.
int32_t ProfondeurDialogueAssertion() { return GProfondeur.load(); }
