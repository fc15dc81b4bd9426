#pragma once
// The waits: the plain wait on an event (secondary threads create their own), the console
// application's wait that runs the idle services and the main-thread timers while it waits,
// and the condition that ends after a delay.
//
//   IPtr<IAttente> LAttente = TSingletonDictionnaireExtensions::Get<IAttente>();
//   LAttente->Attendre(LReponse, 0);      // LReponse: IConditionFinDAttente, done by an idle service
//   AttendreDelai(LAttente, 500, 0);      // half a second, the application kept alive
//
// Reveiller may be called from any thread; everything else runs on the thread that owns the
// wait.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/TempsUtc.h"

VN_RESOURCESTRING(AttenteBloquante_RS_EchecCreateEvent_DS,
                  "Échec de la création d'un événement de synchronisation (CreateEvent, 0x%0:.8x) : %1:s");

// While a periodic wake-up activation is held, no wait sleeps longer than this between two
// checks of its condition (ms).
extern std::atomic<int64_t> DelaiReveilSurInactiviteLongue;

// An auto-reset event: one Declencher wakes one Attendre; a signal given while nobody waits
// makes the next Attendre return at once.
class TEvenementAutoReset
{
public:
  void Declencher();
  // True when signalled, false at the time-out (INFINITE: none).
  [[nodiscard]] bool Attendre(uint32_t ADelai);

private:
  std::mutex FVerrou;
  std::condition_variable FSignal;
  bool FSignale = false;
};

class TAttenteBloquante : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteBloquante, TObjetInterfacable, IAttente, IReveilThread)
public:
  TAttenteBloquante();
  ~TAttenteBloquante() override;

  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t ADelaiMaxAvantVerif) override;
  bool AttenteEnCours() override { return FCompteurAttentesEnCours > 0; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void* /*AFenetres*/) override {}

  void Reveiller(TObject* AEmetteur) override;
  void ActiverReveilSurInactiviteLongue() override { ++FCompteurActivationsReveilSurInactiviteLongue; }
  void DesactiverReveilSurInactiviteLongue() override { --FCompteurActivationsReveilSurInactiviteLongue; }

  // Asks the running and later waits of this object to end: their condition is asked as if the
  // application stopped. A thread's owner calls it (from any thread) to cancel the thread's work.
  void DemanderArret();
  bool ArretDemande() const { return FArretDemande.load(std::memory_order_acquire); }

protected:
  // One step of each turn of the wait: whether the wait may sleep now, and whether the
  // condition is to be asked as before blocking.
  virtual void Traiter(bool& APeutBloquer, bool& AAvantBlocage);
  // A further bound of the next sleep (ms; 0: do not sleep, negative: none).
  virtual int64_t DelaiAvantProchaineEcheance() { return -1; }

private:
  int32_t FCompteurAttentesEnCours = 0;
  std::atomic<int32_t> FCompteurActivationsReveilSurInactiviteLongue{0};
  int64_t FDelaiMaxAvantVerif = 0;
  std::unique_ptr<TEvenementAutoReset> FEvenement;
  std::atomic<bool> FArretDemande{false};
};

// Makes a wait the main thread's wake-up (IReveilThreadPrincipal, which the worker threads
// without a controller of their own call) for the registration's lifetime. The wait is held
// weakly: the registration never keeps it alive, and its owner destroys the registration first.
class TInscriptionReveilThreadPrincipal
{
public:
  explicit TInscriptionReveilThreadPrincipal(IReveilThread* AAttente);
  ~TInscriptionReveilThreadPrincipal();
  TInscriptionReveilThreadPrincipal(const TInscriptionReveilThreadPrincipal&) = delete;
  TInscriptionReveilThreadPrincipal& operator=(const TInscriptionReveilThreadPrincipal&) = delete;

private:
  struct TRelais;
  std::unique_ptr<TRelais> FRelais;
};

// The IAttente of console applications: idle services and main-thread timers run while it
// waits, and work queued for the main thread by other threads wakes it. Destroying it stops
// the idle trigger of the application services.
class TAttenteApplicationConsole : public TAttenteBloquante
{
  VN_CLASSE(TAttenteApplicationConsole, TAttenteBloquante)
public:
  TAttenteApplicationConsole();
  ~TAttenteApplicationConsole() override;

protected:
  void Traiter(bool& APeutBloquer, bool& AAvantBlocage) override;
  int64_t DelaiAvantProchaineEcheance() override;

private:
  std::unique_ptr<TInscriptionReveilThreadPrincipal> FReveil;
};

// Over once the delay has passed (or the application stops).
class TConditionAttenteDelai : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionAttenteDelai, TObjetInterfacable, IConditionFinDAttente)
public:
  explicit TConditionAttenteDelai(int64_t ADelai);
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;

private:
  int64_t FEcheance;
  bool FFait = false;
};

// Waits ADelai ms through AAttente, checking at least every ADelaiMaxAvantVerif ms (ADelai when
// 0); nothing when ADelai is 0.
void AttendreDelai(const IPtr<IAttente>& AAttente, int64_t ADelai, int64_t ADelaiMaxAvantVerif);
