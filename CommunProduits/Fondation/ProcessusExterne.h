#pragma once
// Programs, documents, folders and addresses started for the user, the wait for a started
// program while the application stays alive, the reader of the command line, and the identity
// of the process for the desktop.
//
// Everything is started with an argument vector and never through a shell: a path or an
// address that comes from outside stays one argument, whatever it holds.
//
//   LancerViaShell("https://aide.example/page", {}, "", "", false, SW_SHOWNORMAL, true);
//   uint32_t LCode;
//   LancerEtAttendreFinProcessus("certutil", {"-import", LFichier}, "", "", true, SW_HIDE, true,
//                                LCode, LAttente, 60000);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Processus/Processus.h"

VN_RESOURCESTRING(ProcessusExterne_RS_ErreurShellExecuteEx_SDS, "Impossible de lancer %0:s (%1:d - %2:s).");
VN_RESOURCESTRING(ProcessusExterne_RS_ElevationSansPkexec,
                  "l'élévation des droits passe par pkexec, qui n'est pas installé sur ce système");
VN_RESOURCESTRING(ProcessusExterne_RS_VerbeNonPrisEnCharge_S, "l'action « %s » n'est pas prise en charge");

// Show modes that callers pass; the desktop decides how a started program shows itself.

// The exit code given to a program ended because its wait ran out (the system's time-out code).
inline constexpr uint32_t CodeSortieDelaiDepasse = 1460;

// Starts AFichier for the user:
// - a program (a path to an executable file, or the name of one in PATH) with the verb "" or
//   "open" runs with AParametres as its arguments (when AAvecParametres), in ARepertoire;
// - the verb "runas" runs the program elevated through pkexec, and fails when pkexec is absent;
// - a document, a folder or an address with the verb "", "open" or "explore" is opened by the
//   desktop (xdg-open);
// - any other verb fails.
// On failure: raises "Impossible de lancer ..." when ALeverException, else returns false.
// AProcessus, when given, receives the started process.
[[nodiscard]] bool LancerViaShell(const std::string& AFichier, const std::vector<std::string>& AParametres, const std::string& ARepertoire,
                                  const std::string& AVerbe, bool AAvecParametres, int AAffichage, bool ALeverException,
                                  std::shared_ptr<TProcessus>* AProcessus = nullptr);

// Starts as LancerViaShell and waits for the end of the started program: through AAttente when
// given (the application's windows disabled meanwhile), else on the spot. ADelaiMax (ms, 0 =
// without limit) bounds the wait; a program that outlives it is ended with exit code 1460 and
// the result is false. The application stop during the wait ends the program (exit code 0) and
// raises the abort "Arrêt de l'application en cours...".
[[nodiscard]] bool LancerEtAttendreFinProcessus(const std::string& AFichier, const std::vector<std::string>& AParametres,
                                                const std::string& ARepertoire, const std::string& AVerbe, bool AAvecParametres,
                                                int AAffichage, bool ALeverException, uint32_t& ACodeSortie, const IPtr<IAttente>& AAttente,
                                                int ADelaiMax);

// Shows a file in its folder, or opens a folder (a path ending with "/"); raises on failure.
void AfficherDansExplorateur(const std::string& AChemin);

// LancerViaShell without exception.
[[nodiscard]] bool LancerParShellExecute(const std::string& AFichier, const std::string& AVerbe,
                                         const std::vector<std::string>& AParametres, const std::string& ARepertoire, bool ACache);

// The condition that ends the wait for a started program: its end, the application stop (the
// program is then ended with exit code 0) or the deadline (ended with exit code 1460).
class TConditionAttenteFinProcessus : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionAttenteFinProcessus, TObjetInterfacable, IConditionFinDAttente)
public:
  // ADelaiMax in ms, 0 = no deadline.
  TConditionAttenteFinProcessus(std::shared_ptr<TProcessus> AProcessus, int ADelaiMax);

  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;

  bool Fini() const { return FFini; }
  uint32_t CodeSortie() const { return FCodeSortie; }
  bool DelaiDepasse() const { return FDelaiDepasse; }
  bool Interrompu() const { return FInterrompu; }

private:
  std::shared_ptr<TProcessus> FProcessus;
  int64_t FEcheance;
  bool FFini = false;
  uint32_t FCodeSortie = 0;
  bool FDelaiDepasse = false;
  bool FInterrompu = false;
};

// The command line of the process: parameter 0 is the program path; "--" ends the parameters
// that the system reads; a switch is written "-nom" or "/nom" (case-sensitive).
class TLigneDeCommande
{
public:
  TLigneDeCommande() = delete;

  // The parameters of the process, set by the program entry (tests set their own); without
  // it they are read from the system.
  static void DefinirParametres(std::vector<std::string> AParametres);

  static int ParamCount();
  static std::string ParamStr(int APosition);
  static bool IemeParametreEst(int APosition, const std::string& aCommutateur);
  static bool ParametrePresent(const std::string& aCommutateur);
  // The parameter after the first occurrence of the switch (empty when none); true unless it is
  // itself an option. False, with aValeur untouched, when the switch is absent.
  static bool ValeurParam(const std::string& aCommutateur, std::string& aValeur);
  static bool ParametreEstUneOption(const std::string& AParam);
};

// The identity under which the desktop groups the windows of the process; empty when none set.
std::string GetAppUserModelIdProcessus();
// Sets it; an identity of 128 characters or more is kept as its first 63 and last 64.
void SetAppUserModelIdProcessus(const std::string& AIdentifiant);
// The program path, where known folders stand for their place (none on this system: the path
// is given back as it is).
std::string CheminProgrammeAvecDossierConnu();
