/*
 * Checks how a TVnThread passes the end of its initialisation, its errors and its wake-ups to the
 * thread that created it. The tests give the work to TThreadEssai as a function, then wait with
 * AttendreFinInitialisation, WaitFor or AttendreArret and look at which call receives the
 * exception. Two wake-up receivers, one given to the thread and one registered for the process,
 * note who called them. What the work shares with the test is atomic, since the two run on
 * different threads.
 */
#include "CommunProduits/Fondation/VnThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>

#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace
{
// A thread whose work is given by the test.
class TThreadEssai : public TVnThread
{
public:
  // The work receives the thread object itself, so that a lambda can signal, wake or watch for the
  // stop request. The tests pass false for AAvecInitialisation when the work never signals the end
  // of an initialisation.
  TThreadEssai(std::function<void(TThreadEssai&)> ATravail, IPtr<IReveilThread> AReveil = nullptr, bool AAvecInitialisation = true)
      : TVnThread(std::move(AReveil), AAvecInitialisation), FTravail(std::move(ATravail))
  {}
  using TVnThread::SignalerFinInitialisation;

protected:
  void Execute() override { FTravail(*this); }

private:
  std::function<void(TThreadEssai&)> FTravail;
};

class TReveilEssai : public TObjetInterfacable, public IReveilThread
{
  VN_CLASSE(TReveilEssai, TObjetInterfacable, IReveilThread)
public:
  void Reveiller(TObject* AEmetteur) override
  {
    FEmetteur = AEmetteur;
    ++FAppels;
  }
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  std::atomic<TObject*> FEmetteur{nullptr};
  std::atomic<int> FAppels{0};
};

// The pointer must hold an exception, because rethrow_exception does not accept a null one. An
// exception not derived from std::exception goes on to the caller.
std::string MessageDe(const std::exception_ptr& AException)
{
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& E) {
    return E.what();
  }
}

// A global because the test keeps no pointer to the handler it registers.
std::atomic<TObject*> GEmetteurProcessus{nullptr};
class TReveilProcessusEssai : public TObjetInterfacable, public IReveilThreadPrincipal
{
  VN_CLASSE(TReveilProcessusEssai, TObjetInterfacable, IReveilThreadPrincipal)
public:
  void ReveillerThreadPrincipal(TObject* AEmetteur) override { GEmetteurProcessus = AEmetteur; }
};
}  // namespace

TEST(VnThread, UneErreurAvantLaFinDInitialisationPasseAuCreateur)
{
  TObjetPossede<TThreadEssai> LThread(Creer<TThreadEssai>([](TThreadEssai&) { throw Exception("ouverture refusée"); }));
  LThread->Start();
  try {
    LThread->AttendreFinInitialisation();
    FAIL() << "l'erreur du thread n'est pas arrivée";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "ouverture refusée");
  }
  // Handed over: the thread object no longer holds it.
  EXPECT_FALSE(LThread->GetExceptionNonGeree(false, false));
  // AttendreArret raises an error that is still held, so its silence shows that the creator
  // receives the error once.
  EXPECT_NO_THROW(LThread->AttendreArret());
}

TEST(VnThread, UnThreadFiniSansSignalNiErreurDonneAucunMessage)
{
  TObjetPossede<TThreadEssai> LThread(Creer<TThreadEssai>([](TThreadEssai&) {}));
  LThread->Start();
  try {
    // The work ends without any signal; the wait must still finish, with an exception, or the
    // creator would be blocked for good.
    LThread->AttendreFinInitialisation();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Aucun message");
  }
}

TEST(VnThread, LeSignalPrimeEtLErreurResteAuThread)
{
  for (bool LAvecErreur : {false, true}) {
    TObjetPossede<TThreadEssai> LThread(Creer<TThreadEssai>([LAvecErreur](TThreadEssai& T) {
      T.SignalerFinInitialisation();
      if (LAvecErreur)
        throw std::runtime_error("après l'initialisation");
    }));
    LThread->Start();
    // Waiting here fixes the order: signal and error have both happened when the creator asks, and
    // the signal must win.
    LThread->WaitFor();  // ended before the creator asks
    EXPECT_NO_THROW(LThread->AttendreFinInitialisation());
    if (LAvecErreur) {
      EXPECT_EQ(MessageDe(LThread->GetExceptionNonGeree(false, false)), "après l'initialisation");
      // The error keeps its own type, and raising it gives it up: the next query finds nothing.
      EXPECT_THROW(LThread->AttendreArret(), std::runtime_error);
      EXPECT_FALSE(LThread->GetExceptionNonGeree(false, false));
    } else {
      EXPECT_NO_THROW(LThread->AttendreArret());
      // With both arguments true, a finished thread without error yields a substitute exception
      // instead of null.
      EXPECT_EQ(MessageDe(LThread->GetExceptionNonGeree(true, true)), "Aucun message");
    }
  }
}

TEST(VnThread, PasDExceptionTantQueLeThreadTourne)
{
  // Declared before the thread, hence destroyed after it: the work reads it by reference until it
  // ends.
  std::atomic<bool> LFin{false};
  TObjetPossede<TThreadEssai> LThread(Creer<TThreadEssai>([&](TThreadEssai& T) {
    T.SignalerFinInitialisation();
    while (!LFin && !T.GetTerminated())
      std::this_thread::yield();
    throw Exception("fin");
  }));
  LThread->Start();
  LThread->AttendreFinInitialisation();
  // Even a request for a substitute exception gets null while the work is running.
  EXPECT_FALSE(LThread->GetExceptionNonGeree(true, true));
  EXPECT_FALSE(LThread->GetExceptionNonGeree(false, false));
  LFin = true;
  EXPECT_THROW(LThread->AttendreArret(), Exception);
}

TEST(VnThread, LeReveilVaAuControleurSinonAuGestionnaireDuProcessus)
{
  TInscriptionService<IReveilThreadPrincipal> LReveilProcessus(Creer<TReveilProcessusEssai>());
  IPtr<TReveilEssai> LControleur(Creer<TReveilEssai>());
  for (bool LAvecControleur : {true, false}) {
    GEmetteurProcessus = nullptr;
    TObjetPossede<TThreadEssai> LThread(Creer<TThreadEssai>([](TThreadEssai& T) { T.ReveillerThreadPrincipal(); },
                                                            LAvecControleur ? IPtr<IReveilThread>(LControleur.get()) : nullptr, false));
    LThread->Start();
    LThread->AttendreArret();
    if (LAvecControleur) {
      EXPECT_EQ(LControleur->FEmetteur.load(), LThread.get());
      EXPECT_EQ(GEmetteurProcessus.load(), nullptr);
    } else {
      EXPECT_EQ(GEmetteurProcessus.load(), LThread.get());
    }
  }
  // Two rounds but one call: the round without a controller did not reach it.
  EXPECT_EQ(LControleur->FAppels.load(), 1);
}

TEST(VnThread, LaDestructionArreteUnThreadQuiTourneEtIgnoreUnThreadJamaisDemarre)
{
  std::atomic<bool> LExecute{false};
  {
    TObjetPossede<TThreadEssai> LThread(Creer<TThreadEssai>(
      [&](TThreadEssai& T) {
        LExecute = true;
        while (!T.GetTerminated())
          std::this_thread::yield();
      },
      nullptr, false));
    LThread->Start();
    // The work must really be running when the scope closes, otherwise the stop request would not
    // be put to the test.
    while (!LExecute)
      std::this_thread::yield();
  }  // would hang here if the destruction did not ask the work to stop
  EXPECT_TRUE(LExecute);
  LExecute = false;
  {
    // Never started: leaving the scope must return without running the work.
    TObjetPossede<TThreadEssai> LThread(Creer<TThreadEssai>([&](TThreadEssai&) { LExecute = true; }));
  }
  EXPECT_FALSE(LExecute);
}
