#include "Plateforme/Systeme/Horloge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/HorlogeEssai.h"

TEST(Horloge, UneHorlogeInscriteRemplaceCelleDuSystemeLeTempsDeSonInscription)
{
  EXPECT_FALSE(HorlogeInscrite());
  EXPECT_EQ(TrancheAttenteMs(60000), 60000);  // the system's clock: one sleep for the whole delay
  {
    THorlogeEssai LExterieure(1000);
    EXPECT_EQ(TickHorlogeMs(), 1000);
    {
      THorlogeEssai LInterieure(5000);
      LInterieure.Avancer(7);
      EXPECT_EQ(TickHorlogeMs(), 5007);
    }
    EXPECT_EQ(TickHorlogeMs(), 1000);  // nested registrations go last in, first out
    EXPECT_TRUE(HorlogeInscrite());
    EXPECT_LT(TrancheAttenteMs(60000), 60000);  // a registered clock is looked at again soon
    EXPECT_EQ(TrancheAttenteMs(0), 0);
  }
  EXPECT_FALSE(HorlogeInscrite());
}

TEST(Horloge, UneAttenteBorneeFinitQuandLHorlogeAPasseSonDelai)
{
  THorlogeEssai LHorloge(0);
  std::mutex LVerrou;
  std::condition_variable LSignal;
  std::atomic<bool> LFini = false;
  // Moved on until the wait is over, so that it ends whenever it began.
  std::thread LAutre([&] {
    EXPECT_TRUE(AttendreQue([&] {
      LHorloge.Avancer(60 * 1000);
      return LFini.load();
    }));
  });
  {
    std::unique_lock L(LVerrou);
    EXPECT_FALSE(AttendreSelonHorloge(LSignal, L, 3600 * 1000, [] { return false; }));
  }
  LFini = true;
  LAutre.join();
  EXPECT_GE(LHorloge.Maintenant(), 3600 * 1000);
}

TEST(Horloge, UneAttenteFinitDesQueSaConditionTientSansQueLHorlogeBouge)
{
  THorlogeEssai LHorloge(0);
  std::mutex LVerrou;
  std::condition_variable LSignal;
  bool LSignale = false;
  std::thread LAutre([&] {
    std::lock_guard L(LVerrou);
    LSignale = true;
    LSignal.notify_one();
  });
  {
    std::unique_lock L(LVerrou);
    EXPECT_TRUE(AttendreSelonHorloge(LSignal, L, 1000, [&] { return LSignale; }));
  }
  LAutre.join();
  EXPECT_EQ(LHorloge.Maintenant(), 0);
}
