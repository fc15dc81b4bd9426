#pragma once
// The sending method the console registers: the SMTP session runs on a worker thread while the
// main thread waits through the blocking-wait service, executing the session's reports on the
// caller's callback as they come.
//
//   LGestionnaire->AjouterConstructeur(IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurMethodeSmtpAsync>(LAttente)));

#include <memory>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"
#include "CommunProduits/Messagerie/ThreadClientSmtp.h"

class TMethodeSmtpAsync : public TMethodeSmtp
{
  VN_CLASSE(TMethodeSmtpAsync, TMethodeSmtp)
public:
  TMethodeSmtpAsync(const TypeParametresSmtp& AParametres, IPtr<IAttente> AAttente)
      : TMethodeSmtp(AParametres), FAttente(std::move(AAttente))
  {}

protected:
  void DemanderInterruptionSmtp(const std::string& ARaison) override;
  // Raises on the main thread, after the wait, what ended the worker.
  void EnvoyerAvecCallBack(const IPtr<ICallBackClientSmtp>& ACallBack) override;
  // The worker of one send, woken through the wait service.
  virtual std::unique_ptr<TThreadClientSmtp> CreerThread(const TypeConfigSmtp& AConfigSmtp);

private:
  std::unique_ptr<TThreadClientSmtp> FThread;
  IPtr<IAttente> FAttente;
};

// Over when the worker has ended and every report it queued has been executed; at the
// application's stop it interrupts the session, once.
class TConditionAttenteThreadClientSmtp : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionAttenteThreadClientSmtp, TObjetInterfacable, IConditionFinDAttente)
public:
  TConditionAttenteThreadClientSmtp(TThreadClientSmtp* AThread, IPtr<ICallBackClientSmtp> ACallBack)
      : FThread(AThread), FCallBack(std::move(ACallBack))
  {}
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;

private:
  TThreadClientSmtp* FThread;  // weak: the method frees it after the wait
  IPtr<ICallBackClientSmtp> FCallBack;
  TPileObjetsEmpilables FPileParam;
  bool FThreadTermine = false;
  bool FEnCours = false;
};

class TConstructeurMethodeSmtpAsync : public TConstructeurMethodeEnvoiEMail
{
  VN_CLASSE(TConstructeurMethodeSmtpAsync, TConstructeurMethodeEnvoiEMail)
public:
  explicit TConstructeurMethodeSmtpAsync(IPtr<IAttente> AAttente) : FAttente(std::move(AAttente)) {}
  bool Accepte(const TypeParametresSmtp&) override { return true; }
  IPtr<IMethodeEnvoiEMail> Construire(const TypeParametresSmtp& AParametres) override;

private:
  IPtr<IAttente> FAttente;
};
