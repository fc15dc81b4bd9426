#pragma once
// The blocking wait of the graphical process: while the main thread waits for a condition (an
// answer arrived, a delay elapsed, a process ended), the message loop goes on, one step at a
// time, so that the windows stay alive; a timer makes the blocked loop ask the condition again
// even when no message comes. Registered under IAttente by the window-system level of the
// application; worker threads wake it through IReveilThread.
//
//   GetExtension<IAttente>()->Attendre(LReponseArrivee, 0);
//
// Only the idle services run while a wait pumps messages (never the main-loop services), and
// only the condition decides when the wait ends. Main thread only, but Reveiller.

#include <cstdint>
#include <memory>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

// A wait's condition as the platform's loop takes it (their two operations mean the same).
class TConditionBoucleAttente : public IConditionBouclePrincipale
{
public:
  explicit TConditionBoucleAttente(IPtr<IConditionFinDAttente> ACondition) : FCondition(std::move(ACondition)) {}
  bool FinAttenteAtteinte(bool AArretDemande, bool APointInactif) override { return FCondition->EstFinie(AArretDemande, APointInactif); }
  // Lives on the stack of the loop that uses it.
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

private:
  IPtr<IConditionFinDAttente> FCondition;
};

class TAttenteApplicationVcl : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteApplicationVcl, TObjetInterfacable, IAttente, IReveilThread)
public:
  // On the main thread, once the platform's application object exists.
  TAttenteApplicationVcl();
  ~TAttenteApplicationVcl() override;

  // Posts the window layer's wake-up to the main thread, so that its message wait returns and
  // the calls queued for it run; from any thread.
  void Reveiller(TObject* AEmetteur) override;
  void ActiverReveilSurInactiviteLongue() override;
  void DesactiverReveilSurInactiviteLongue() override;

  // ADelaiMaxAvantVerif (ms, 0: none) can only shorten the re-check period of the waits in
  // progress; the counter and the period are restored on every way out.
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t ADelaiMaxAvantVerif) override;
  bool AttenteEnCours() override { return FCompteurAttentesEnCours > 0; }
  // Every enabled top-level window but the application's own; the list is ReactiverFenetres'.
  void* DesactiverFenetres() override;
  void ReactiverFenetres(void* AFenetres) override;

  // The timer's interval (0: stopped) and the re-check period in force.
  uint32_t IntervalleMinuterie() const { return FTimer->GetInterval(); }
  int64_t DelaiMaxAvantVerif() const { return FDelaiMaxAvantVerif; }

private:
  // Terminated application: stopped; no periodic wake-up: the period; periodic wake-up: the
  // period when it lies in 1 .. the long-inactivity delay, else that delay.
  void CalculerMinuterie();
  void SurMinuterie(TObject*) {}

  int32_t FCompteurAttentesEnCours = 0;
  int32_t FCompteurActivationsReveilSurInactiviteLongue = 0;
  int64_t FDelaiMaxAvantVerif = 0;
  int64_t FThreadPrincipal;
  TObjetPossede<TTimer> FTimer;
  std::unique_ptr<TInscriptionReveilThreadPrincipal> FReveil;
};
