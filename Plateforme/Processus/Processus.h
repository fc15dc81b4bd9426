#pragma once
// Started programs: a program is started with an argument vector (posix_spawn, never a shell),
// in its own session so that it outlives the console as the desktop's programs do, and is
// awaited, asked about or ended through this holder.
//
//   int LErreur = 0;
//   std::shared_ptr<TProcessus> LProcessus = TProcessus::Lancer("xdg-open", {LChemin}, "", LErreur);
//   if (LProcessus && LProcessus->Attendre(5000)) LCode = LProcessus->CodeSortie();
//
// A holder that goes while its program still runs hands it to a reaper, so that no ended
// program is left as a zombie.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProcessus
{
public:
  // Starts AProgramme (a name without "/" is looked up in PATH) with AArguments after it, in
  // ARepertoire when not empty. Nil on failure, with the errno value in ACodeErreur.
  static std::shared_ptr<TProcessus> Lancer(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                                            const std::string& ARepertoire, int& ACodeErreur);
  // The same, its standard output going to the descriptor ASortie.
  static std::shared_ptr<TProcessus> Lancer(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                                            const std::string& ARepertoire, int& ACodeErreur, int ASortie);
  // The same, with the "NAME=value" entries of AEnvironnement over this process's environment
  // (ASortie -1: the console's standard output).
  static std::shared_ptr<TProcessus> Lancer(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                                            const std::string& ARepertoire, int& ACodeErreur, int ASortie,
                                            const std::vector<std::string>& AEnvironnement);

  TProcessus(const TProcessus&) = delete;
  TProcessus& operator=(const TProcessus&) = delete;
  ~TProcessus();

  pid_t Pid() const { return FPid; }
  // True once the program has ended (collects it when it has).
  bool EstTermine();
  // Waits at most ADelaiMs milliseconds (negative: without limit); true when the program ended.
  [[nodiscard]] bool Attendre(int64_t ADelaiMs);
  // The exit code of an ended program: its own, 128 + the signal that killed it, or the code
  // given to Terminer.
  uint32_t CodeSortie() const { return FCodeSortie; }
  // Kills the program, collects it, and records ACodeSortie as its exit code.
  void Terminer(uint32_t ACodeSortie);

private:
  explicit TProcessus(pid_t APid);
  void Recueillir(int AEtat);

  pid_t FPid;
  int FDescripteur = -1;  // pidfd, -1 when the kernel has none
  bool FTermine = false;
  uint32_t FCodeSortie = 0;
};

// The path of an executable program: AProgramme itself when it holds a "/", else the first
// executable of that name in PATH; empty when there is none.
std::string CheminProgramme(const std::string& AProgramme);
