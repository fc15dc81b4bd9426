#pragma once
// Explicit module start-up and shut-down. Each subsystem keeps one list of its modules'
// actions, in the order the system gives; the program entry, the simulators and the test mains
// run the lists of every subsystem they link, lowest first, and shut them down in reverse.
// No static object registers itself: static libraries drop such objects and their order is
// undefined.
//
//   const TModule ModulesFondation[] = {
//     {"ClasseFinalisable", nullptr, &ViderListesFinalisation},
//     ...
//   };

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

struct TModule
{
  const char* Nom;
  void (*Initialiser)();
  void (*Finaliser)();
};

using TListeModules = std::span<const TModule>;

// Runs the initialisations of the lists, first list first, each in order. When one raises, the
// modules already started are shut down in reverse and the exception goes on.
void InitialiserModules(const std::vector<TListeModules>& ALists);
// Runs the shut-downs of the modules started by InitialiserModules, last first; exceptions are
// swallowed so that every module is shut down.
void FinaliserModules();

// Starts the modules on construction and shuts them down on destruction (program entries).
class TModulesDemarres
{
public:
  explicit TModulesDemarres(const std::vector<TListeModules>& ALists) { InitialiserModules(ALists); }
  ~TModulesDemarres() { FinaliserModules(); }
  TModulesDemarres(const TModulesDemarres&) = delete;
  TModulesDemarres& operator=(const TModulesDemarres&) = delete;
};
