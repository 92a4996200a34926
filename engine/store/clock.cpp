/*
 * Converts between Unix milliseconds, calendar fields, text patterns and a packed 64-bit number
 * written as decimal text. Calendar work goes through a day count from 1970-01-01, with floor
 * division so that earlier moments come out right. Clock builds local time on top of two things
 * its subclasses supply, the current moment and the UTC offset at a given moment.
 */
#include "engine/store/clock.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace eng {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kTicksPerDay = kMsPerDay * kTicksPerMs;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999, the last representable moment of the packed form.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
// The low 62 bits carry the ticks; the two above them carry the kind.
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// A local-kind value whose UTC ticks fall below zero is stored wrapped around this.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000;
constexpr uint64_t kKindUtc = 0x4000'0000'0000'0000ull;
constexpr uint64_t kKindLocal = 0x8000'0000'0000'0000ull;

// Plain division rounds toward zero; this rounds down. FloorDiv(-1, kMsPerDay) is -1, so the last
// millisecond of 1969 falls on day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years run from March here, which puts the leap day last; January and February count with the
  // year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Days since 1 March: that date gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days; 719468 moves day zero from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468: era 4, year 369 of it, day 306, hence month
// index 10, which is January 1970.
void CivilFromDays(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes out the leap days first, so that dividing by 365 cannot run into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table unchecked.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// The sign is not counted in the width: -5 at width 3 gives "-005". Longer numbers are not cut.
void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

int DateTime::DayOfWeek() const {
  // The count is negative before 1970, hence the added 7: day -1 gives (-1 + 7 + 4) % 7 = 3,
  // Wednesday.
  const int64_t days = DaysFromCivil(year, month, day);
  return static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

// .NET custom date-time patterns with the invariant culture's names and separators. Letters that
// are not pattern letters are copied; '...' and "..." quote, a backslash escapes one character,
// and '%' lets a single pattern letter stand alone.
std::string DateTime::Format(const std::string& pattern) const {
  std::string out;
  const size_t n = pattern.size();
  size_t i = 0;
  // Pattern letters are taken in runs of the same letter, and the run length picks the form.
  // Quotes, backslash and '%' move i themselves and skip the step at the bottom.
  while (i < n) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < n && pattern[i + run] == c) ++run;
    switch (c) {
      case 'y':
        // For 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
        if (run == 1)
          AppendPadded(out, year % 100, 1);
        else if (run == 2)
          AppendPadded(out, year % 100, 2);
        else
          AppendPadded(out, year, static_cast<int>(run));
        break;
      case 'M':
        if (run <= 2)
          AppendPadded(out, month, static_cast<int>(run));
        else if (month >= 1 && month <= 12)
          out += run == 3 ? std::string(kMonthNames[month - 1], 3) : kMonthNames[month - 1];
        break;
      case 'd':
        if (run <= 2)
          AppendPadded(out, day, static_cast<int>(run));
        else
          out += run == 3 ? std::string(kDayNames[DayOfWeek()], 3) : kDayNames[DayOfWeek()];
        break;
      case 'H':
        AppendPadded(out, hour, run >= 2 ? 2 : 1);
        break;
      case 'h':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, run >= 2 ? 2 : 1);
        break;
      case 'm':
        AppendPadded(out, minute, run >= 2 ? 2 : 1);
        break;
      case 's':
        AppendPadded(out, second, run >= 2 ? 2 : 1);
        break;
      case 'f':
      case 'F': {
        // Fractions finer than milliseconds are zero.
        std::string digits;
        AppendPadded(digits, millisecond, 3);
        // At most seven digits, cut rather than rounded: 45 ms is "045", so "ff" gives 04 and
        // "fffff" gives 04500. With 'F' trailing zeros go too, which may leave nothing.
        const size_t count = run > 7 ? 7 : run;
        if (count <= 3)
          digits.resize(count);
        else
          digits.append(count - 3, '0');
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        break;
      }
      case 't':
        out += run == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
        break;
      case '\'':
      case '"': {
        size_t j = i + 1;
        while (j < n && pattern[j] != c) {
          if (pattern[j] == '\\' && j + 1 < n) ++j;
          out += pattern[j++];
        }
        // An unclosed quote runs to the end of the pattern.
        i = j < n ? j + 1 : n;
        continue;
      }
      case '\\':
        if (i + 1 < n) out += pattern[i + 1];
        i += 2;
        continue;
      case '%':
        ++i;
        continue;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

DateTime UnixMsToDateTime(int64_t unixMs) {
  DateTime t;
  // Rounding down keeps the rest within 0 to 86399999: -1 ms becomes 23:59:59.999 on 1969-12-31.
  const int64_t days = FloorDiv(unixMs, kMsPerDay);
  int64_t ms = unixMs - days * kMsPerDay;
  CivilFromDays(days, &t.year, &t.month, &t.day);
  t.hour = static_cast<int>(ms / 3'600'000);
  ms %= 3'600'000;
  t.minute = static_cast<int>(ms / 60'000);
  ms %= 60'000;
  t.second = static_cast<int>(ms / 1000);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

// Fields are not range-checked; they simply add up, so hour 24 lands on the next midnight.
int64_t DateTimeToUnixMs(const DateTime& utc) {
  return DaysFromCivil(utc.year, utc.month, utc.day) * kMsPerDay + utc.hour * int64_t{3'600'000} +
         utc.minute * int64_t{60'000} + utc.second * int64_t{1000} + utc.millisecond;
}

// Carries no time zone, and *out is written only on success.
bool ParseIsoDateTime(const std::string& text, DateTime* out) {
  // Exactly "YYYY-MM-DDTHH:MM:SS".
  if (text.size() != 19) return false;
  // A 'd' stands for any digit; the other characters must match exactly, so num can read digits
  // unchecked.
  static const char kShape[] = "dddd-dd-ddTdd:dd:dd";
  for (size_t i = 0; i < 19; ++i) {
    const char c = text[i];
    if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return false;
  }
  auto num = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  DateTime t;
  t.year = num(0, 4);
  t.month = num(5, 2);
  t.day = num(8, 2);
  t.hour = num(11, 2);
  t.minute = num(14, 2);
  t.second = num(17, 2);
  // The month is tested before DaysInMonth uses it as an index.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
    return false;
  *out = t;
  return true;
}

// The form of .NET's DateTime.ToBinary: a local-kind value keeps the UTC ticks of its moment, so
// reading it back in another time zone yields the same moment.
std::string PackDateTime(int64_t unixMs, bool localKind) {
  // Keep the moment inside what the form can carry.
  constexpr int64_t kMinMs = -kUnixEpochTicks / kTicksPerMs;
  constexpr int64_t kMaxMs = (kMaxTicks - kUnixEpochTicks) / kTicksPerMs;
  // A local-kind value holds UTC ticks, which may lie outside the calendar range by the zone's
  // offset, so it gets a day's margin at both ends. Clamping before the multiplication also keeps
  // the ticks from overflowing.
  const int64_t lo = localKind ? kMinMs - kMsPerDay : kMinMs;
  const int64_t hi = localKind ? kMaxMs + kMsPerDay : kMaxMs;
  unixMs = unixMs < lo ? lo : unixMs > hi ? hi : unixMs;
  int64_t ticks = unixMs * kTicksPerMs + kUnixEpochTicks;
  uint64_t bits;
  if (localKind) {
    // Keeps negative ticks out of the kind bits: -1 becomes 0x3FFFFFFFFFFFFFFF.
    if (ticks < 0) ticks += kTicksCeiling;
    bits = static_cast<uint64_t>(ticks) | kKindLocal;
  } else {
    bits = static_cast<uint64_t>(ticks) | kKindUtc;
  }
  // The local bit is the sign bit, so local values print as negative numbers. Unix time 0 as UTC
  // prints 5233041986427387904.
  return std::to_string(static_cast<int64_t>(bits));
}

// The whole text must be one number, and the outputs are written only when this returns true.
bool UnpackDateTime(const std::string& text, int64_t* unixMs, bool* localKind) {
  int64_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return false;
  const uint64_t bits = static_cast<uint64_t>(value);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  bool local;
  if (bits & kKindLocal) {
    // Both top bits set is .NET's local kind in an ambiguous daylight-saving hour.
    local = true;
    // Undoes the wrap in PackDateTime. Real dates end far below the ceiling, so ticks within a day
    // of it can only be negative ones.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    if (ticks < -kTicksPerDay || ticks > kMaxTicks + kTicksPerDay) return false;
  } else if (bits & kKindUtc) {
    local = false;
    if (ticks > kMaxTicks) return false;
  } else {
    return false;  // an unspecified kind names no moment
  }
  *unixMs = FloorDiv(ticks - kUnixEpochTicks, kTicksPerMs);
  *localKind = local;
  return true;
}

DateTime Clock::NowLocal() const { return ToLocal(NowUnixMs()); }

DateTime Clock::NowUtc() const { return UnixMsToDateTime(NowUnixMs()); }

DateTime Clock::ToLocal(int64_t unixMs) const {
  return UnixMsToDateTime(unixMs + UtcOffsetSeconds(unixMs) * 1000);
}

int64_t Clock::LocalToUnixMs(const DateTime& local) const {
  // The offset depends on the moment we are looking for; two rounds settle it across a
  // daylight-saving change.
  const int64_t wall = DateTimeToUnixMs(local);
  // Say the offset goes from +1 h to +2 h at 01:00 UTC and the wall shows 01:30. The first round
  // reads +2 h and guesses 23:30 UTC the day before; there the offset is +1 h, which gives the
  // right 00:30 UTC.
  int64_t guess = wall - UtcOffsetSeconds(wall) * 1000;
  guess = wall - UtcOffsetSeconds(guess) * 1000;
  return guess;
}

int64_t SystemClock::NowUnixMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcOffsetSeconds(int64_t unixMs) const {
  // Rounded down, so -1 ms asks about second -1 and not second 0.
  const std::time_t t = static_cast<std::time_t>(FloorDiv(unixMs, 1000));
  std::tm tm{};
  // If the system cannot convert the moment, local time is taken as UTC.
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

void ManualClock::SetLocal(const DateTime& local) {
  // The offset is in seconds and now_ in UTC milliseconds: 12:00 with offset_ 3600 is kept as
  // 11:00 UTC.
  now_ = DateTimeToUnixMs(local) - offset_ * 1000;
}

}  // namespace eng
