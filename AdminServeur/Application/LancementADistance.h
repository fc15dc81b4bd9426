#pragma once
// Whether this process runs from a remote disk, and how to restart the remote executable it
// stands for. The console may be started from a program folder on a network or removable file
// system, or from a local copy of such an executable, started with switches that name it:
//
//   adminserveur -CopieLocale -ExeOriginal "/mnt/partage/adminserveur" -Contexte 12 -AdminDistance
//
// The answers are computed once per process, on first use (the command line must be set by then).
// The update-service client uses them to restart the right executable: it starts the argument
// vector ArgumentsLigneDeCommandeOriginale without any shell; the text form
// LigneDeCommandeOriginale is for display and logs only.

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "Plateforme/Processus/Processus.h"

// The switches of the local copy and of the tests.
inline constexpr const char* cCommutateurCopieLocale = "CopieLocale";
inline constexpr const char* cCommutateurExeOriginal = "ExeOriginal";
inline constexpr const char* cCommutateurContexte = "Contexte";
inline constexpr const char* cCommutateurDebugSimulerDistant = "DebugSimulerDistant";

class TLancementADistance
{
public:
  // Reads the command line and the file system of the executable's folder.
  TLancementADistance();

  bool FEstLanceSurDisqueDistant = false;
  bool FEstInitialementLanceSurDisqueDistant = false;
  std::string FExeOriginalDistant;
};

class TSingletonLancementADistance : public TClasseFinalisable
{
  VN_CLASSE(TSingletonLancementADistance, TClasseFinalisable)
public:
  // The executable's folder is on a network or removable file system (or DebugSimulerDistant).
  static bool EstLanceSurDisqueDistant();
  // This process is a local copy of a remote executable (CopieLocale).
  static bool EstInitialementLanceSurDisqueDistant();
  // The remote executable's path (the argument after ExeOriginal); empty when absent, or when
  // that argument is a switch ("-..." or "/Name").
  static std::string ExeOriginalDistant();
  // The remote executable followed by this process's arguments, without CopieLocale and without
  // ExeOriginal and Contexte with their values: what restarts it, as one argument each.
  static std::vector<std::string> ArgumentsLigneDeCommandeOriginale();
  // The same as one line, each argument followed by one space; an empty argument or one holding
  // a blank, a tab or a double quote is written between double quotes, each of its quotes after
  // a backslash and the backslashes before a quote doubled. For display only: never hand it to
  // a shell.
  static std::string LigneDeCommandeOriginale();
  // Starts the remote executable with those arguments, without a shell. Nil when this process
  // names no remote executable (ACodeErreur ENOENT) or when it does not start (the errno value).
  static std::shared_ptr<TProcessus> RelancerExeOriginal(int& ACodeErreur);

  static void Finaliser();

private:
  static TLancementADistance& Instance();
  static inline TLancementADistance* FInstance = nullptr;
};

// One argument as LigneDeCommandeOriginale writes it.
std::string ArgumentCite(const std::string& AArgument);
