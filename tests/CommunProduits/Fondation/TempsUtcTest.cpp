/*
 * Checks the conversions between UTC milliseconds counted from 1601 and ISO 8601 text, system time
 * fields, day-based date values and ticks, plus the clamping of wait delays. Most conversions are
 * tried in both directions. The tests on local time change the zone of the whole process and put
 * it back afterwards.
 */
#include "CommunProduits/Fondation/TempsUtc.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include "Plateforme/Systeme/Exception.h"

namespace
{
// Milliseconds from 1601-01-01 to 1970-01-01: 134774 days of 86400000 ms. Adding it to a Unix time
// in milliseconds gives the scale used here.
constexpr int64_t Utc1970 = 11644473600000;
}

TEST(TempsUtc, Iso8601)
{
  struct
  {
    int64_t Ms;
    std::string Texte;
  } LCas[] = {
    {0, "1601-01-01T00:00:00.000Z"},
    {Utc1970, "1970-01-01T00:00:00.000Z"},
    {Utc1970 + 1709251199999, "2024-02-29T23:59:59.999Z"},
    {Utc1970 + 951782400000, "2000-02-29T00:00:00.000Z"},
    {Utc1970 + 253402300799999, "9999-12-31T23:59:59.999Z"},
  };
  // Each row is converted both ways, so text and number must match to the millisecond.
  for (const auto& c : LCas) {
    EXPECT_EQ(UtcMsEnChaineIso8601(c.Ms), c.Texte);
    EXPECT_EQ(ChaineIso8601EnUtcMs(c.Texte), c.Ms) << c.Texte;
  }
}

TEST(TempsUtc, Iso8601Refuse)
{
  // Only the exact form with three decimals, a capital T and a capital Z is accepted; offsets,
  // other separators and missing milliseconds are refused.
  for (const char* LTexte : {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59.999+01:00", "2024-02-29t23:59:59.999Z",
                             "2024-02-29T23:59:59.999z", "2024/02/29T23:59:59.999Z", "", "2024-02-29 23:59:59.999Z"}) {
    try {
      ChaineIso8601EnUtcMs(LTexte);
      ADD_FAILURE() << LTexte;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message, std::string("'") + LTexte + "' ne correspond pas à une date et une heure correctes");
    }
  }
  // fields that are no numbers raise the conversion error of numbers
  EXPECT_THROW(ChaineIso8601EnUtcMs("2024-0a-29T23:59:59.999Z"), EConvertError);
  // impossible dates are refused by the calendar
  for (const char* LTexte : {"2024-13-01T00:00:00.000Z", "2023-02-29T00:00:00.000Z", "2024-01-01T24:00:00.000Z", "1600-12-31T23:59:59.999Z",
                             "2024-01-01T00:-1:00.000Z", "2024-00-10T00:00:00.000Z"}) {
    // These have the right form and numeric fields, so they get as far as the calendar, which
    // refuses them with another exception type. Even "-1" as a minute reads as a number, and the
    // year 1600 lies before the start of the scale.
    try {
      ChaineIso8601EnUtcMs(LTexte);
      ADD_FAILURE() << LTexte;
    } catch (const EOSError& E) {
      EXPECT_NE(E.Message.find("SystemTimeToFileTime"), std::string::npos) << E.Message;
    }
  }
  EXPECT_THROW(UtcMsEnChaineIso8601(-1), EOSError);
}

TEST(TempsUtc, SystemTime)
{
  TSystemTime t = UtcMsEnSystemTime(Utc1970 + 1709251199999);
  EXPECT_EQ(t.wYear, 2024);
  EXPECT_EQ(t.wMonth, 2);
  EXPECT_EQ(t.wDay, 29);
  EXPECT_EQ(t.wDayOfWeek, 4);  // a Thursday
  EXPECT_EQ(t.wHour, 23);
  EXPECT_EQ(t.wMilliseconds, 999);
  EXPECT_EQ(UtcMsEnSystemTime(0).wDayOfWeek, 1);  // 1601-01-01, a Monday
  // A wrong weekday on purpose: the result must be the same as with the true value, 4.
  t.wDayOfWeek = 6;  // ignored
  EXPECT_EQ(SystemTimeEnUtcMs(t), Utc1970 + 1709251199999);
  // File times count units of 100 ns, 10000 to the millisecond: 12345.6789 is cut to 12345, not
  // rounded.
  EXPECT_EQ(FileTimeEnMs(123456789), 12345);
}

TEST(TempsUtc, DateTimeEtTicks)
{
  EXPECT_DOUBLE_EQ(UtcMsEnDateTime(Utc1970, true), 25569.0);
  // Day 0 is 1899-12-30. 1970 is day 25569 and 1601 lies 134774 days before it, hence -109205.
  EXPECT_DOUBLE_EQ(UtcMsEnDateTime(0, true), -109205.0);
  EXPECT_EQ(DateTimeEnUtcMs(25569.0, true), Utc1970);
  EXPECT_EQ(DateTimeEnUtcMs(25569.5, true), Utc1970 + MsParJour / 2);
  EXPECT_THROW(DateTimeEnUtcMs(1e300, true), EConvertError);

  // local time follows the machine's zone, set here to one an hour ahead in January
  const char* LAncienne = getenv("TZ");
  // Copied before setenv, which may invalidate the pointer returned by getenv.
  std::string LSauve = LAncienne ? LAncienne : "";
  // POSIX zone strings reverse the sign: CET-1 is one hour ahead of UTC, which gives the 1/24 of a
  // day expected below.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_DOUBLE_EQ(UtcMsEnDateTime(Utc1970, false), 25569.0 + 1.0 / 24);
  EXPECT_EQ(DateTimeEnUtcMs(25569.0 + 1.0 / 24, false), Utc1970);
  // A variable that was absent is removed again, not left behind as an empty one.
  if (LAncienne)
    setenv("TZ", LSauve.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();

  int64_t LTick = TickCountMs();
  int64_t LUtc = TickEnUtcMs(LTick);
  EXPECT_NEAR(static_cast<double>(LUtc), static_cast<double>(MaintenantUtcMs()), 1000.0);
  // The round trips allow 2 ms, since they pass through another clock or a rounded form.
  EXPECT_NEAR(static_cast<double>(UtcMsEnTick(LUtc)), static_cast<double>(LTick), 2.0);
  EXPECT_NEAR(static_cast<double>(ChaineIso8601EnTick(TickEnChaineIso8601(LTick))), static_cast<double>(LTick), 2.0);
  EXPECT_NEAR(static_cast<double>(DateTimeEnTick(TickEnDateTime(LTick, true), true)), static_cast<double>(LTick), 2.0);
  EXPECT_LE(LTick, TickCountMs());
}

TEST(TempsUtc, DelaiAttenteWin32)
{
  // Zero and negative delays mean no limit. Cut to 32 bits, 0x100000001 would become a wait of 1
  // ms and 0xFFFFFFFF would read as INFINITE, so both are held at 0xFFFFFFFE.
  struct
  {
    int64_t Delai;
    uint32_t Attendu;
  } LCas[] = {
    {0, INFINITE},
    {-5, INFINITE},
    {1500, 1500},
    {1, 1},
    {0xFFFFFFFELL, 0xFFFFFFFEu},
    // beyond 32 bits the longest finite wait, never a wrapped one
    {0xFFFFFFFFLL, 0xFFFFFFFEu},
    {0x100000001LL, 0xFFFFFFFEu},
    {INT64_MAX, 0xFFFFFFFEu},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(DelaiAttenteWin32(c.Delai), c.Attendu) << c.Delai;
}
