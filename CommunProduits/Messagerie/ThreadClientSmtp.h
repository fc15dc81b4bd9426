#pragma once
// The SMTP session on a worker thread. The session's reports are packed into small objects,
// queued under the thread's lock and executed on the main thread against the caller's callback
// while it waits; the first report of a burst wakes the main thread, later ones ride along.
//
//   TThreadClientSmtp LThread(LAttente, LConfig);   // raises what building the session raises
//   LThread.Approvisionner(LCallBack);               // the first supply, before the start
//   LThread.Start();
//
// A supply asked by the session waits for the main thread's answer: the session ends its mail
// loop on an empty supply, so answering "none yet" would end it before the main thread had its
// turn. The wait ends with an interruption.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "CommunProduits/Fondation/ObjetEmpilable.h"
#include "CommunProduits/Fondation/VnThread.h"
#include "CommunProduits/Messagerie/ClientSmtp.h"

class TThreadClientSmtp;

// One report of the session, executed on the main thread.
class TParamThreadClientSmtp : public TObjetEmpilable
{
  VN_CLASSE(TParamThreadClientSmtp, TObjetEmpilable)
public:
  virtual void InvoquerCallBack(ICallBackClientSmtp& ACallBack) = 0;
};

class TParamDemanderApprovisionement : public TParamThreadClientSmtp
{
  VN_CLASSE(TParamDemanderApprovisionement, TParamThreadClientSmtp)
public:
  explicit TParamDemanderApprovisionement(TThreadClientSmtp* AThread) : FThread(AThread) {}
  void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override;

private:
  TThreadClientSmtp* FThread;  // weak: the thread outlives its reports
};

class TParamTraiterTrace : public TParamThreadClientSmtp
{
  VN_CLASSE(TParamTraiterTrace, TParamThreadClientSmtp)
public:
  explicit TParamTraiterTrace(std::string ATrace) : FTrace(std::move(ATrace)) {}
  void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override { ACallBack.TraiterTrace(FTrace); }

private:
  std::string FTrace;
};

class TParamTraiterErreur : public TParamThreadClientSmtp
{
  VN_CLASSE(TParamTraiterErreur, TParamThreadClientSmtp)
public:
  explicit TParamTraiterErreur(std::string AErreur) : FErreur(std::move(AErreur)) {}
  void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override { ACallBack.TraiterErreur(FErreur); }

private:
  std::string FErreur;
};

class TParamTraiterEchecCourrierEnvoye : public TParamThreadClientSmtp
{
  VN_CLASSE(TParamTraiterEchecCourrierEnvoye, TParamThreadClientSmtp)
public:
  TParamTraiterEchecCourrierEnvoye(std::string AErreur, const TypeCourrierSmtp& ACourrier)
      : FErreur(std::move(AErreur)), FCourrier(ACourrier.Dupliquer())
  {}
  void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override { ACallBack.TraiterEchecCourrierEnvoye(FErreur, FCourrier); }

private:
  std::string FErreur;
  TypeCourrierSmtp FCourrier;
};

class TParamTraiterSuccesCourrierEnvoye : public TParamThreadClientSmtp
{
  VN_CLASSE(TParamTraiterSuccesCourrierEnvoye, TParamThreadClientSmtp)
public:
  explicit TParamTraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) : FCourrier(ACourrier.Dupliquer()) {}
  void InvoquerCallBack(ICallBackClientSmtp& ACallBack) override { ACallBack.TraiterSuccesCourrierEnvoye(FCourrier); }

private:
  TypeCourrierSmtp FCourrier;
};

class TThreadClientSmtp : public TVnThread
{
  VN_CLASSE(TThreadClientSmtp, TVnThread)
public:
  // In discovery mode the session sends no mail and records what the server offers.
  TThreadClientSmtp(IPtr<IReveilThread> AReveilThreadControle, const TypeConfigSmtp& AConfigSmtp, bool AModeDecouverte = false);
  ~TThreadClientSmtp() override;

  // Main thread: the callback's next supply, handed over to the session.
  void Approvisionner(ICallBackClientSmtp& ACallBack);
  // Main thread: the reports queued so far, in order, appended to APileParam.
  void RecupererParam(TPileObjetsEmpilables& APileParam);
  // Any thread; only the first call counts.
  void DemanderInterruption(const std::string& ARaison);
  bool GetInterruptionDemandee();
  // The session is over and has queued its last report (the thread may still be ending).
  bool GetSessionTerminee();
  // Once the session is over: the settings as the session left them (discovery mode).
  const TypeConfigSmtp& GetConfigSmtp() const { return FClientSmtp->GetConfigSmtp(); }

  // Worker thread, through the session's callback.
  void Empiler(TParamThreadClientSmtp* AParam);
  TypeCourriersSmtp DemanderApprovisionement();

protected:
  void Execute() final;
  // The session itself; what it raises ends the thread and is raised again on the main thread.
  virtual void ExecuterSession() { FClientSmtp->EnvoyerTout(); }

private:
  std::mutex FSectionCritique;
  std::condition_variable FApprovisionnementRecu;
  // Guarded by FSectionCritique.
  TypeCourriersSmtp FCourriers;
  TPileObjetsEmpilables FPileParam;
  // A supply asked of the main thread and not answered yet.
  bool FApprovisionnementDemande = false;
  bool FInterruptionDemandee = false;
  bool FSessionTerminee = false;
  std::unique_ptr<TClientSmtp> FClientSmtp;
};
