// The end of a worker thread as the main thread sees it: the termination notice runs there,
// the calls the thread still had queued are dropped when it goes, and a main thread that waits
// for a thread runs the calls that thread waits for.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
// A worker whose work is a function of itself.
class TThreadEssai : public TThread
{
  VN_CLASSE(TThreadEssai, TThread)
public:
  std::function<void(TThreadEssai&)> Travail;
  void Synchroniser(std::function<void()> A) { Synchronize(std::move(A)); }
  void Differer(std::function<void()> A) { Queue(std::move(A)); }

protected:
  void Execute() override
  {
    if (Travail)
      Travail(*this);
  }
};

class FinThreads : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserFenetres(bfHeadless); }
  void TearDown() override
  {
    // Nothing of a test reaches the next.
    while (ExecuterSynchronisations()) {}
  }
public:
  void SurFin(TObject* AEmetteur)
  {
    FFins.push_back(AEmetteur);
    FSurLePrincipal = FSurLePrincipal && EstThreadPrincipal();
    FFiniPendantAvis = FFiniPendantAvis || static_cast<TThread*>(AEmetteur)->GetFinished();
  }
protected:
  std::vector<TObject*> FFins;
  bool FSurLePrincipal = true;
  bool FFiniPendantAvis = false;
};
}  // namespace

// However the main thread gets to it (its loop's idle step, or a wait for the thread's end),
// the notice runs there once, before the thread counts as finished.
TEST_F(FinThreads, LAvisDeFinArriveSurLeThreadPrincipal)
{
  for (bool LParLaBoucle : {true, false}) {
    FFins.clear();
    TThreadEssai* LThread = Creer<TThreadEssai>();
    LThread->Travail = [](TThreadEssai&) {};
    LThread->OnTerminate = TDelegue<void(TObject*)>(static_cast<FinThreads*>(this), &FinThreads::SurFin);
    LThread->Start();
    if (LParLaBoucle) {
      while (FFins.empty())
        if (!ExecuterSynchronisations())
          (void)AttendreMessage(10);
      LThread->WaitFor();
    } else {
      LThread->WaitFor();  // the wait runs the notice
    }
    EXPECT_EQ(FFins, std::vector<TObject*>{LThread}) << LParLaBoucle;
    LThread->Free();
  }
  EXPECT_TRUE(FSurLePrincipal);
  EXPECT_FALSE(FFiniPendantAvis);
}

// Calls queued by a thread that it goes without the main thread having run are dropped; those
// of others stay.
TEST_F(FinThreads, LesAppelsEnFileDUnThreadQuiPartSontAbandonnes)
{
  std::vector<std::string> LJournal;
  Differer([&] { LJournal.push_back("autre"); });
  TThreadEssai* LThread = Creer<TThreadEssai>();
  LThread->Travail = [&](TThreadEssai& T) {
    for (int i = 0; i < 3; ++i)
      T.Differer([&LJournal, i] { LJournal.push_back("thread " + std::to_string(i)); });
  };
  LThread->Start();
  LThread->WaitFor();
  LThread->Free();
  EXPECT_TRUE(ExecuterSynchronisations());
  EXPECT_EQ(LJournal, std::vector<std::string>{"autre"});

  // Queued and run before the thread goes: nothing is lost.
  LJournal.clear();
  LThread = Creer<TThreadEssai>();
  LThread->Travail = [&](TThreadEssai& T) { T.Differer([&] { LJournal.push_back("avant"); }); };
  LThread->Start();
  LThread->WaitFor();
  EXPECT_TRUE(ExecuterSynchronisations());
  LThread->Free();
  EXPECT_EQ(LJournal, std::vector<std::string>{"avant"});
}

// A main thread that stops a worker while the worker waits for it to run a call: the call runs,
// the stop ends. Without this both would wait for ever.
TEST_F(FinThreads, UnArretSurLeThreadPrincipalServLesAppelsAttendus)
{
  struct
  {
    bool AvecAvis;
    int Appels;
  } LCas[] = {{false, 3}, {true, 3}, {true, 0}};
  for (const auto& C : LCas) {
    FFins.clear();
    std::vector<bool> LSurLePrincipal;
    std::atomic<bool> LEnCours{false};
    TThreadEssai* LThread = Creer<TThreadEssai>();
    LThread->Travail = [&](TThreadEssai& T) {
      LEnCours = true;
      while (!T.GetTerminated()) {}
      for (int i = 0; i < C.Appels; ++i)
        T.Synchroniser([&] { LSurLePrincipal.push_back(EstThreadPrincipal()); });
    };
    if (C.AvecAvis)
      LThread->OnTerminate = TDelegue<void(TObject*)>(static_cast<FinThreads*>(this), &FinThreads::SurFin);
    LThread->Start();
    while (!LEnCours) {}
    LThread->Free();  // terminate, then wait
    EXPECT_EQ(LSurLePrincipal, std::vector<bool>(static_cast<size_t>(C.Appels), true));
    EXPECT_EQ(FFins.size(), C.AvecAvis ? 1u : 0u);
  }
}

// The notice's failure is the thread's when its work had none.
TEST_F(FinThreads, UneErreurDeLAvisEstCelleDuThread)
{
  for (bool LTravailEchoue : {false, true}) {
    TThreadEssai* LThread = Creer<TThreadEssai>();
    LThread->Travail = [&](TThreadEssai&) {
      if (LTravailEchoue)
        throw Exception("travail");
    };
    struct TAvis
    {
      void Lever(TObject*) { throw Exception("avis"); }
    } LAvis;
    LThread->OnTerminate = TDelegue<void(TObject*)>(&LAvis, &TAvis::Lever);
    LThread->Start();
    try {
      LThread->AttendreArret();
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, LTravailEchoue ? "travail" : "avis");
    }
    LThread->Free();
  }
}
