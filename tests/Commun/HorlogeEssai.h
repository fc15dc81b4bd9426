#pragma once
// The program's clock played by a test, registered for the object's lifetime: it stands still
// until the test moves it on, so that timers, waits and delays fall due when the test says, and
// "not yet" is a fact of this clock rather than of the machine's load. It starts where the
// system's clock stands, so that what was scheduled before it keeps its place.
//
//   THorlogeEssai LHorloge;
//   Minuterie->Programmer();          // due in 500 ms
//   LHorloge.Avancer(499);            // not yet
//   LHorloge.Avancer(1);              // due

#include <atomic>
#include <cstdint>
#include <thread>

#include "Plateforme/Systeme/Horloge.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "tests/Commun/AttendreQue.h"

class THorlogeEssai
{
public:
  explicit THorlogeEssai(int64_t ADepart = TickHorlogeMs()) : FTicks(new TTicks(ADepart)), FInscription(IPtr<IHorloge>(FTicks)) {}
  THorlogeEssai(const THorlogeEssai&) = delete;
  THorlogeEssai& operator=(const THorlogeEssai&) = delete;

  // Any thread may move it; a wait on another thread sees it within a few milliseconds.
  void Avancer(int64_t AMillisecondes) { FTicks->FTick += AMillisecondes; }
  int64_t Maintenant() const { return FTicks->FTick.load(); }
  // How many times the program read it: a wait that read it is under way.
  int64_t Lectures() const { return FTicks->FLectures.load(); }

private:
  // Counted without the foundation's base object, which sits above the platform's tests.
  class TTicks final : public IHorloge
  {
  public:
    explicit TTicks(int64_t ADepart) : FTick(ADepart) {}
    HRESULT QueryInterface(const TGUID& AIID, void** AObj) override
    {
      if (AIID == IHorloge::IID || AIID == IInterface::IID) {
        *AObj = static_cast<IHorloge*>(this);
        _AddRef();
        return S_OK;
      }
      *AObj = nullptr;
      return E_NOINTERFACE;
    }
    int32_t _AddRef() override { return ++FCompte; }
    int32_t _Release() override
    {
      const int32_t n = --FCompte;
      if (n == 0)
        delete this;
      return n;
    }
    int64_t TickMs() override
    {
      ++FLectures;
      return FTick.load();
    }

    std::atomic<int64_t> FTick;
    std::atomic<int64_t> FLectures{0};

  private:
    std::atomic<int32_t> FCompte{0};
  };

  TTicks* FTicks;  // weak: the registration's reference keeps it
  TInscriptionService<IHorloge> FInscription;
};

// A test clock that runs on its own while this object lives: a thread of its own moves it on by
// APas every millisecond or so. For a wait on the test's own thread that only the clock
// ends; the test then reads how much of the clock went by, never how much real time.
class THorlogeEnMarche
{
public:
  explicit THorlogeEnMarche(THorlogeEssai& AHorloge, int64_t APas = 10)
      : FThread([this, &AHorloge, APas] {
          while (!AttendreQue([&] { return FArret.load(); }, 1))
            AHorloge.Avancer(APas);
        })
  {}
  ~THorlogeEnMarche()
  {
    FArret = true;
    FThread.join();
  }
  THorlogeEnMarche(const THorlogeEnMarche&) = delete;
  THorlogeEnMarche& operator=(const THorlogeEnMarche&) = delete;

private:
  std::atomic<bool> FArret = false;
  std::thread FThread;
};
