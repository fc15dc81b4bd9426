#pragma once
// The result callback of an asynchronous operation that the caller waits for: handed to the
// remote call as its result callback, then waited for with the application's wait service.
//
//   IPtr<ICallbackStatutOperationResult> LCallback = CreerCallbackAvecAttente();
//   LService->DemarrerAsync(..., LCallback);
//   LCallback->Attendre(LAttente, LProgression, 45000);   // raises the failure's text
//
// Main thread only: the answer reaches it through an idle service while the wait runs.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/StatutOperation.h"

VN_RESOURCESTRING(CallbackAvecAttente_RS_Interrupted, "Interrompu par l'utilisateur");
VN_RESOURCESTRING(CallbackAvecAttente_RS_Timeout, "Délai d'attente dépassé");

struct ICallbackStatutOperationResult : ICallbackStatutOperation
{
  VN_IID(ICallbackStatutOperationResult, "{12E140B1-F832-48E4-B7B7-680E1874052A}");
  virtual bool EstUnSucces() = 0;
  virtual bool EstUnEchec() = 0;
  virtual bool EstFait() = 0;
  virtual std::string Erreur() = 0;
  virtual uint32_t CodeErreur() = 0;
  // Waits for the outcome; the indicator (may be nil) is shown after 2 s of waiting and hidden
  // at the end. The wait checks the outcome at least every quarter second, so the time-out ends
  // it even when nothing wakes it. Raises the failure's text.
  virtual void Attendre(const IPtr<IAttente>& AAttente, const IPtr<IProgression>& AProgression, int32_t ATimeOutMsec) = 0;
};

struct ICallbackServiceAsynchrone : IInterface
{
  VN_IID(ICallbackServiceAsynchrone, "{76E94CC4-7B56-4BDF-B658-983786818A35}");
  // The call failed before any answer came.
  virtual void SurEchecAppel(uint8_t AMotif, const std::string& AErreur) = 0;
};

// Failure codes set by the callback itself; a code given by the remote service is kept as it is.
enum : uint32_t {
  CodeEchecSignale = 1,
  CodeEchecAppel = 2,
  CodeEchecArretApplication = 3,
  CodeEchecInterruption = 4,
  CodeEchecDelaiDepasse = 5,
};

class TCallbackAvecAttente : public TObjetInterfacable,
                             public ICallbackStatutOperationResult,
                             public IConditionFinDAttente,
                             public ICallbackServiceAsynchrone
{
  VN_CLASSE(TCallbackAvecAttente, TObjetInterfacable, ICallbackStatutOperationResult, ICallbackStatutOperation, IConditionFinDAttente,
            ICallbackServiceAsynchrone)
public:
  void SignalerSucces() override;
  void SignalerEchec(const std::string& AErreur) override;
  void SignalerCodeEchec(uint32_t ACode, const std::string& AErreur) override;

  bool EstUnSucces() override { return FSucces; }
  bool EstUnEchec() override { return FEchec; }
  bool EstFait() override { return FFait; }
  std::string Erreur() override { return FErreur; }
  uint32_t CodeErreur() override { return FCodeErreur; }
  void Attendre(const IPtr<IAttente>& AAttente, const IPtr<IProgression>& AProgression, int32_t ATimeOutMsec) override;

  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;
  void SurEchecAppel(uint8_t AMotif, const std::string& AErreur) override;

private:
  int64_t FEcheance = 0;
  int64_t FMomentAffichage = 0;
  IPtr<IProgression> FProgression;
  bool FSucces = false;
  bool FEchec = false;
  bool FFait = false;
  uint32_t FCodeErreur = 0;
  std::string FErreur;
};

IPtr<ICallbackStatutOperationResult> CreerCallbackAvecAttente();
