/*
 * Checks the calendar and clock code against fixed values: formatting, weekdays, conversion to and
 * from Unix milliseconds, strict ISO parsing and the packed 64-bit text form that .NET uses. Most
 * tests walk a table of cases and print the failing one. Inputs reach from year 1 to year 9999 and
 * to both sides of 1970, where rounding of negative numbers matters. The clock tests then cover
 * the step between local time and UTC, first with a fixed offset and then with the system's zone
 * rules.
 */
#include "engine/store/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

namespace eng {
namespace {

// The time of day defaults to midnight, so a bare date such as Dt(1970, 1, 1) is the first moment
// of that day.
DateTime Dt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  DateTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  t.millisecond = ms;
  return t;
}

struct FormatCase {
  DateTime when;
  const char* pattern;
  const char* expected;
};

TEST(DateTimeFormat, Patterns) {
  const DateTime morning = Dt(2026, 3, 2, 9, 5, 7, 42);  // a Monday
  // Fractions are cut, not rounded: 42 ms gives 0 for f, 04 for ff and 0420 for ffff. FFF drops
  // trailing zeros, so 500 ms gives 5 and 0 ms gives nothing, though the point stays. On the
  // 12-hour clock hour 0 is 12 AM and hour 15 is 3 PM. Quotes and the backslash mark plain text,
  // and a percent sign lets a single letter stand alone.
  const std::vector<FormatCase> cases = {
      {morning, "yyyy-MM-dd", "2026-03-02"},
      {morning, "dd-MM-yyyy", "02-03-2026"},
      {morning, "MM/dd/yyyy HH:mm:ss", "03/02/2026 09:05:07"},
      {morning, "yyyyMMddHHmmss", "20260302090507"},
      {morning, "HH:mm:ss.fff", "09:05:07.042"},
      {morning, "ss.f ss.ff ss.ffff", "07.0 07.04 07.0420"},
      {morning, "ss.FFF", "07.042"},
      {Dt(2026, 3, 2, 9, 5, 7, 500), "ss.FFF", "07.5"},
      {Dt(2026, 3, 2, 9, 5, 7, 0), "ss.FFF", "07."},
      {morning, "hh:mm tt", "09:05 AM"},
      {morning, "h:m:s t", "9:5:7 A"},
      {morning, "M/d/yy H:m:s", "3/2/26 9:5:7"},
      {morning, "dddd, MMMM d, yyyy", "Monday, March 2, 2026"},
      {morning, "ddd d MMM", "Mon 2 Mar"},
      {morning, "%d", "2"},
      {morning, "%M", "3"},
      {morning, "'Day' d", "Day 2"},
      {morning, "\"at\" HH\\h", "at 09h"},
      {morning, "yyyy-MM-ddTHH:mm:ss", "2026-03-02T09:05:07"},
      {Dt(2026, 3, 2, 0, 0), "hh tt", "12 AM"},
      {Dt(2026, 3, 2, 12, 30), "hh:mm tt", "12:30 PM"},
      {Dt(2026, 3, 2, 15, 0), "h tt", "3 PM"},
      {Dt(2026, 12, 25, 23, 59, 59, 999), "HH:mm:ss.fff", "23:59:59.999"},
      {Dt(2005, 12, 25), "y yy yyy yyyy yyyyy", "5 05 2005 2005 02005"},
      {Dt(7, 1, 1), "yyyy", "0007"},
      {Dt(2024, 2, 29), "dddd MMMM", "Thursday February"},
      {Dt(2026, 9, 6), "dddd ddd MMMM MMM", "Sunday Sun September Sep"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.when.Format(c.pattern), c.expected) << "pattern " << c.pattern;
}

TEST(DateTime, DayOfWeek) {
  struct Case {
    DateTime when;
    int day;  // 0 = Sunday
  };
  // Covers dates before 1970, where the day number is negative and a plain remainder would be too,
  // as well as a leap day and both ends of the year range.
  const std::vector<Case> cases = {
      {Dt(1970, 1, 1), 4},  {Dt(2000, 1, 1), 6},   {Dt(2026, 3, 2), 1},   {Dt(1, 1, 1), 1},
      {Dt(2024, 2, 29), 4}, {Dt(1969, 12, 31), 3}, {Dt(9999, 12, 31), 5}, {Dt(2026, 3, 8), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.when.DayOfWeek(), c.day) << c.when.Format("yyyy-MM-dd");
}

TEST(DateTime, UnixMillisecondsBothWays) {
  struct Case {
    int64_t ms;
    DateTime utc;
  };
  const std::vector<Case> cases = {
      {0, Dt(1970, 1, 1)},
      {-1, Dt(1969, 12, 31, 23, 59, 59, 999)},
      {951'782'400'000, Dt(2000, 2, 29)},
      {1'772'445'600'000, Dt(2026, 3, 2, 10, 0, 0)},
      {-62'135'596'800'000, Dt(1, 1, 1)},
      {253'402'300'799'999, Dt(9999, 12, 31, 23, 59, 59, 999)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnixMsToDateTime(c.ms), c.utc) << c.ms;
    EXPECT_EQ(DateTimeToUnixMs(c.utc), c.ms) << c.ms;
  }
  // Steps of about 90 days from 1811 to 2128. The step is no whole number of days, so the time of
  // day changes as well. ASSERT stops at the first mismatch instead of reporting over a thousand.
  for (int64_t ms = -5'000'000'000'000; ms < 5'000'000'000'000; ms += 7'777'777'777)
    ASSERT_EQ(DateTimeToUnixMs(UnixMsToDateTime(ms)), ms);
}

TEST(ParseIsoDateTime, AcceptsOnlyTheExactForm) {
  DateTime t;
  ASSERT_TRUE(ParseIsoDateTime("2026-03-02T10:00:00", &t));
  EXPECT_EQ(t, Dt(2026, 3, 2, 10, 0, 0));
  ASSERT_TRUE(ParseIsoDateTime("2024-02-29T23:59:59", &t));
  EXPECT_EQ(t, Dt(2024, 2, 29, 23, 59, 59));
  ASSERT_TRUE(ParseIsoDateTime("0001-01-01T00:00:00", &t));
  EXPECT_EQ(t, Dt(1, 1, 1));

  // Holds the last good result, so the loop can show that a failed parse leaves its output alone.
  const DateTime before = t;
  // Covers a wrong length, separators, a zone suffix, stray spaces, letters, and fields just out
  // of range. 2026-02-29 fails because 2026 is no leap year, while the same day in 2024 passes
  // above.
  for (const char* bad :
       {"", "2026-03-02", "2026-3-02T10:00:00", "2026-03-02 10:00:00", "2026-03-02T10:00:00Z",
        "2026-03-02T10:00", " 2026-03-02T10:00:00", "2026-02-29T00:00:00", "2026-13-01T00:00:00",
        "2026-00-10T00:00:00", "2026-04-31T00:00:00", "2026-01-00T00:00:00", "2026-01-01T24:00:00",
        "2026-01-01T00:60:00", "2026-01-01T00:00:60", "0000-01-01T00:00:00", "abcd-ef-ghTij:kl:mn",
        "2026-01-01T0a:00:00", "2026/01/01T00:00:00"}) {
    EXPECT_FALSE(ParseIsoDateTime(bad, &t)) << bad;
    EXPECT_EQ(t, before) << "untouched on failure: " << bad;
  }
}

TEST(PackedDateTime, KnownValues) {
  // As .NET's DateTime.ToBinary writes 2020-01-01 00:00 UTC, in UTC and in local kind.
  const int64_t ms2020 = 1'577'836'800'000;
  // The count of 100 ns ticks for 2020 is 637134336000000000. UTC kind adds 2^62, which gives this
  // number; local kind sets the top bit instead, so the same ticks read as a negative number on
  // the next line.
  EXPECT_EQ(PackDateTime(ms2020, false), "5248820354427387904");
  EXPECT_EQ(PackDateTime(ms2020, true), "-8586237700854775808");
  // The stored ticks are those of the moment, whatever the local offset.
  EXPECT_EQ(PackDateTime(1'772'445'600'000, true), "-8584291612854775808");  // 2026-03-02T10:00:00Z

  int64_t ms = 0;
  bool local = false;
  ASSERT_TRUE(UnpackDateTime("-8586237700854775808", &ms, &local));
  EXPECT_EQ(ms, ms2020);
  EXPECT_TRUE(local);
  ASSERT_TRUE(UnpackDateTime("5248820354427387904", &ms, &local));
  EXPECT_EQ(ms, ms2020);
  EXPECT_FALSE(local);
  // Ticks finer than a millisecond (as .NET writes "now") are cut to the millisecond below.
  ASSERT_TRUE(UnpackDateTime("-8586237700854765809", &ms, &local));
  EXPECT_EQ(ms, ms2020);
}

TEST(PackedDateTime, RoundTrip) {
  const std::vector<int64_t> moments = {
      0,
      1,
      -1,
      1'772'445'600'000,    // 2026-03-02T10:00:00Z
      1'772'445'600'123,    // with milliseconds
      -62'135'596'800'000,  // 0001-01-01T00:00:00Z
      253'402'300'799'999,  // 9999-12-31T23:59:59.999Z
      951'782'399'999,      // just before a leap day
      -30'000'000'000'000,  // 1019
  };
  for (int64_t moment : moments) {
    for (bool localKind : {false, true}) {
      const std::string text = PackDateTime(moment, localKind);
      int64_t back = 0;
      // Starts as the opposite of the expected value, so an output that is never written fails the
      // test.
      bool kind = !localKind;
      ASSERT_TRUE(UnpackDateTime(text, &back, &kind)) << moment << " " << text;
      EXPECT_EQ(back, moment) << text;
      EXPECT_EQ(kind, localKind) << text;
      EXPECT_EQ(text.front() == '-', localKind) << "local kind sets the top bit: " << text;
    }
  }
  // A local time just after 0001-01-01 in a zone east of UTC lies before the first UTC tick: .NET
  // stores it wrapped around the top of the tick range, and reads it back unwrapped.
  const int64_t beforeFirstTick = -62'135'596'800'000 - 3'600'000;
  int64_t back = 0;
  bool kind = false;
  ASSERT_TRUE(UnpackDateTime(PackDateTime(beforeFirstTick, true), &back, &kind));
  EXPECT_EQ(back, beforeFirstTick);
  EXPECT_TRUE(kind);
}

TEST(PackedDateTime, BadTextIsRejected) {
  // Marker values: all the bad texts must leave both outputs as they are.
  int64_t ms = 42;
  bool local = true;
  // The rows of nines do not fit in 64 bits. Signs, spaces, a line break, hex and fractions must
  // be refused too, though common number parsers accept some of them.
  for (const char* bad : {
           "", " ", "abc", "12a", "-", "+5248820354427387904", " 5248820354427387904",
           "5248820354427387904 ", "5248820354427387904\n", "0x48D9", "1.5", "99999999999999999999",
           "-99999999999999999999",
           "637134336000000000",    // kind bits 0: an unspecified kind names no moment
           "0",                     //
           "7767064994427387904",   // UTC kind, one tick past 9999-12-31
           "-5000000000000000000",  // local kind, ticks past 9999-12-31 by far
       }) {
    EXPECT_FALSE(UnpackDateTime(bad, &ms, &local)) << "[" << bad << "]";
  }
  EXPECT_EQ(ms, 42);
  EXPECT_TRUE(local);
}

TEST(ManualClock, LocalAndUtc) {
  // The first argument is the moment in Unix milliseconds, the second the zone offset in seconds.
  ManualClock clock(0, 2 * 3600);  // UTC+2
  clock.SetLocal(Dt(2026, 3, 2, 10, 0, 0));
  // 10:00 at UTC+2 is 08:00 UTC, so the stored moment lies two hours before the one whose UTC time
  // is 10:00.
  EXPECT_EQ(clock.NowUnixMs(), 1'772'445'600'000 - 2 * 3'600'000);
  EXPECT_EQ(clock.NowLocal(), Dt(2026, 3, 2, 10, 0, 0));
  EXPECT_EQ(clock.NowUtc(), Dt(2026, 3, 2, 8, 0, 0));
  EXPECT_EQ(clock.LocalToUnixMs(clock.NowLocal()), clock.NowUnixMs());
  // 15 hours and 1 ms after 10:00 is 01:00:00.001 on the next day, a Tuesday, so the date and the
  // weekday must both move on.
  clock.AdvanceMs(15 * 3'600'000 + 1);
  EXPECT_EQ(clock.NowLocal(), Dt(2026, 3, 3, 1, 0, 0, 1));
  EXPECT_EQ(clock.NowLocal().DayOfWeek(), 2);

  ManualClock west(0, -5 * 3600);
  west.SetLocal(Dt(2026, 1, 1, 2, 0, 0));
  // West of UTC the offset is negative, so UTC runs ahead: 02:00 + 5 h = 07:00.
  EXPECT_EQ(west.NowUtc(), Dt(2026, 1, 1, 7, 0, 0));
}

// Runs a test body in a named time zone, restoring the previous one.
class ZoneTest : public ::testing::Test {
 protected:
  void Use(const char* zone) {
    if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone))
      GTEST_SKIP() << "no tzdata";
    const char* old = std::getenv("TZ");
    // An unset variable is not the same as an empty one, so TearDown has to know which it was.
    hadTz_ = old != nullptr;
    // Copied, because the pointer from getenv may no longer be valid after setenv.
    if (old) oldTz_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read the changed variable; TearDown does the same after it puts the old
    // value back.
    tzset();
  }
  // The zone belongs to the whole process, so a changed one would carry over into later tests.
  void TearDown() override {
    if (hadTz_)
      setenv("TZ", oldTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST_F(ZoneTest, SystemClockUsesTheRealOffsetAcrossDaylightSaving) {
  Use("Europe/Berlin");
  SystemClock clock;
  const int64_t winter = DateTimeToUnixMs(Dt(2026, 1, 15, 12, 0, 0));
  const int64_t summer = DateTimeToUnixMs(Dt(2026, 7, 15, 12, 0, 0));
  EXPECT_EQ(clock.UtcOffsetSeconds(winter), 3600);
  EXPECT_EQ(clock.UtcOffsetSeconds(summer), 7200);
  EXPECT_EQ(clock.ToLocal(summer), Dt(2026, 7, 15, 14, 0, 0));
  // The offset must be the one in force on the given date: 14:00 in July minus 2 h and 13:00 in
  // January minus 1 h are both 12:00 UTC.
  EXPECT_EQ(clock.LocalToUnixMs(Dt(2026, 7, 15, 14, 0, 0)), summer);
  EXPECT_EQ(clock.LocalToUnixMs(Dt(2026, 1, 15, 13, 0, 0)), winter);
  // The hour after the spring change (02:30 does not exist; 03:30 is 01:30 UTC).
  EXPECT_EQ(clock.LocalToUnixMs(Dt(2026, 3, 29, 3, 30, 0)),
            DateTimeToUnixMs(Dt(2026, 3, 29, 1, 30, 0)));
}

TEST(SystemClock, NowIsTheMachineTime) {
  SystemClock clock;
  // std::time counts whole seconds and so lies at or just before the clock's value; the 5 s limit
  // leaves room for a slow machine.
  const int64_t before = static_cast<int64_t>(std::time(nullptr)) * 1000;
  const int64_t now = clock.NowUnixMs();
  EXPECT_GE(now, before);
  EXPECT_LT(now, before + 5000);
}

}  // namespace
}  // namespace eng
