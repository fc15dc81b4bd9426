#pragma once
// Timers of the main thread, fed by the loop that runs there: the loop calls
// ExecuterMinuteriesEchues at each turn and sleeps no longer than the delay it returns. The
// console wait feeds them now; the graphical message loop feeds them the same way from its
// idle step (or from a window timer set to the returned delay).
//
//   TMinuterieBouclePrincipale LMinuterie([this] { Rafraichir(); });
//   LMinuterie.SetIntervalle(1000);
//   LMinuterie.SetActive(true);   // Rafraichir every second while the loop runs
//
// Main thread only. A timer that falls due late fires once, not once per missed interval.

#include <cstdint>
#include <functional>

class TMinuterieBouclePrincipale
{
public:
  explicit TMinuterieBouclePrincipale(std::function<void()> ASurEcheance);
  ~TMinuterieBouclePrincipale();
  TMinuterieBouclePrincipale(const TMinuterieBouclePrincipale&) = delete;
  TMinuterieBouclePrincipale& operator=(const TMinuterieBouclePrincipale&) = delete;

  uint32_t GetIntervalle() const { return FIntervalle; }
  // Restarts the count from now when the timer is active. An interval of 0 never fires.
  void SetIntervalle(uint32_t AIntervalle);
  bool GetActive() const { return FActive; }
  // Activation starts the count from now.
  void SetActive(bool AActive);
  // The tick at which it fires next (meaningful while active).
  int64_t GetEcheance() const { return FEcheance; }

private:
  friend int64_t ExecuterMinuteriesEchues();
  void Programmer();

  std::function<void()> FSurEcheance;
  uint32_t FIntervalle = 1000;
  bool FActive = false;
  int64_t FEcheance = 0;
};

// Fires the timers that are due, in the order they fell due; returns the milliseconds before
// the next one falls due, 0 when one already is, -1 when no timer runs. An exception of a
// timer's action goes to the caller once the other due timers have fired.
int64_t ExecuterMinuteriesEchues();
// The milliseconds before the next timer falls due (0: one is due, -1: none runs).
int64_t DelaiAvantProchaineMinuterie();
