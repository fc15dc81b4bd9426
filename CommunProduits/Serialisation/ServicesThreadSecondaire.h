#pragma once
// Work that would block the main thread runs on a secondary thread, and an idle application
// service polls the thread and hands its result to main-thread code once it has finished. The
// thread never calls the main thread: it writes its own fields, which the service reads after
// the thread's end.
//
//   class TRafraichissementJeton : public TServiceRequeteHttpThreadSecondaire {
//   protected:
//     void SurReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime,
//                         const std::vector<TypeEnteteReponse>& AEntetes, std::exception_ptr AException) override;
//   };
//   LService->Lancer(CreerPossede<TThreadRequeteHttp>(LSessions, LUrl, "POST",
//       "Content-Type: application/x-www-form-urlencoded", LCorps, {}, 0, 60000, 30000, 30000));
//
// Stopping or destroying a service never blocks the main thread without bound: the thread is
// asked to stop (an HTTP request is cancelled through its wait object), waited for a short
// while, and otherwise left to end on its own.

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Threads/Thread.h"

// How long a stop waits for a thread asked to end before leaving it to end on its own (ms).
inline constexpr int64_t DelaiMaxArretThreadSecondaireMs = 2000;
// The bound given to an HTTP time-out that the caller left unlimited (0 or negative), so that no
// request can hang its thread, and the thread its service, for ever.
inline constexpr int32_t DelaiMaxRequeteHttpMs = 60000;

// Asks the thread to end and frees it: at once when it ends within the delay, else from a
// thread of its own once it has ended.
void ArreterThreadSansAttenteIllimitee(TObjetPossede<TThread> AThread, int64_t ADelaiMaxMs = DelaiMaxArretThreadSecondaireMs);

class TServiceTraitementLongBloquantThreadSecondaire : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceTraitementLongBloquantThreadSecondaire, TServiceVarneNonReentrant)
public:
  using TServiceVarneNonReentrant::TServiceVarneNonReentrant;
  ~TServiceTraitementLongBloquantThreadSecondaire() override;

  // Active while a thread is held.
  bool GetActif() override { return static_cast<bool>(FThread); }
  // False stops the thread held (bounded) and forgets it; true does nothing.
  void SetActif(bool AActif) override;
  // Hands the result over once the thread has finished; always true, the loop never waits on it.
  [[nodiscard]] bool Executer() override;

  // Registers the service for idle steps (activated).
  void SurveillerThread();
  // Takes the thread (created suspended), starts it, then SurveillerThread.
  void Lancer(TObjetPossede<TThread> AThread);

protected:
  // Reads the finished thread's results, on the main thread.
  virtual void TraiterFinThread() = 0;
  virtual void ApresTraitementFinThread() {}

  TThread* Thread() const { return FThread.get(); }
  TObjetPossede<TThread> FThread;
};

struct TypeEnteteReponse
{
  std::string Nom;
  std::string Valeur;
};

class TThreadRequeteHttp : public TThread
{
  VN_CLASSE(TThreadRequeteHttp, TThread)
public:
  // Created suspended, on the main thread: the thread works on a sessions service of its own.
  TThreadRequeteHttp(const IPtr<ISessionsClientsHttp>& ASessionsHttp, const std::string& AUrl, const std::string& AMethode,
                     const std::string& AEntetes, const std::vector<uint8_t>& ARequete,
                     const std::vector<std::string>& AEntetesReponsesSouhaitees, int32_t AnResolveTimeout, int32_t AnConnectTimeout,
                     int32_t AnSendTimeout, int32_t AnReceiveTimeout);
  ~TThreadRequeteHttp() override;

  // Read by the main thread once the thread has finished.
  const std::vector<uint8_t>& Reponse() const { return FReponse; }
  const std::string& TypeMimeReponse() const { return FTypeMimeReponse; }
  const std::string& SetCookieReponse() const { return FSetCookieReponse; }
  const std::string& StatutReponse() const { return FStatutReponse; }
  const std::string& StrStatutReponse() const { return FStrStatutReponse; }
  const std::vector<TypeEnteteReponse>& EntetesReponse() const { return FEntetesReponse; }

protected:
  void Execute() override;
  // Cancels the request under way: its wait is told that the application stops.
  void TerminatedSet() override;

private:
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  std::string FUrl;
  std::string FMethode;
  std::string FEntetes;
  std::vector<uint8_t> FRequete;
  std::vector<uint8_t> FReponse;
  std::string FTypeMimeReponse;
  std::string FSetCookieReponse;
  std::string FStatutReponse;
  std::string FStrStatutReponse;
  std::vector<TypeEnteteReponse> FEntetesReponse;
  int32_t FnResolveTimeout;
  int32_t FnConnectTimeout;
  int32_t FnSendTimeout;
  int32_t FnReceiveTimeout;

  std::mutex FVerrouAttente;
  IPtr<TAttenteBloquante> FAttente;  // the request's wait, while Execute runs
};

// One HTTP request on a secondary thread; the answer reaches SurReponseHttp on the main thread.
class TServiceRequeteHttpThreadSecondaire : public TServiceTraitementLongBloquantThreadSecondaire
{
  VN_CLASSE(TServiceRequeteHttpThreadSecondaire, TServiceTraitementLongBloquantThreadSecondaire)
public:
  using TServiceTraitementLongBloquantThreadSecondaire::TServiceTraitementLongBloquantThreadSecondaire;

  // A status is a success when it has exactly 3 characters and begins with "2".
  static bool EstStatutSucces(const std::string& AStatut);

protected:
  void TraiterFinThread() override;
  // The answer: AException is empty on success, else what failed (the thread's error, or the
  // status text of a status that is not a success); the body is given in both cases.
  virtual void SurReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime,
                              const std::vector<TypeEnteteReponse>& AEntetes, std::exception_ptr AException);
  virtual void TraiterReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& AStatut, const std::string& AStrStatut,
                                  const std::string& ATypeMime, const std::vector<TypeEnteteReponse>& AEntetes,
                                  std::exception_ptr& AException);
};
