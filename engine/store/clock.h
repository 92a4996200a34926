#pragma once
// The injectable local wall clock. Nothing in the game reads the system clock directly.

#include <cstdint>
#include <string>

namespace eng {

// A broken-down local or UTC date-time.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
  // Formats with .NET-style patterns: "yyyy-MM-dd", "dd-MM-yyyy", "HH:mm:ss", "yyyyMMddHHmmss",
  // "MM/dd/yyyy HH:mm:ss", "dddd" (day name) ...
  std::string Format(const std::string& pattern) const;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual int64_t NowUnixMs() const = 0;
  // Offset of local time from UTC, in seconds, at that moment.
  virtual int64_t UtcOffsetSeconds(int64_t unixMs) const = 0;

  DateTime NowLocal() const;
  DateTime NowUtc() const;
  DateTime ToLocal(int64_t unixMs) const;
  int64_t LocalToUnixMs(const DateTime& local) const;
};

// The machine's clock.
class SystemClock final : public Clock {
 public:
  int64_t NowUnixMs() const override;
  int64_t UtcOffsetSeconds(int64_t unixMs) const override;
};

// A clock moved by hand: headless runs and tests. Local time = UTC + a fixed offset
// (0 unless given).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t unixMs = 0, int64_t utcOffsetSeconds = 0)
      : now_(unixMs), offset_(utcOffsetSeconds) {}
  int64_t NowUnixMs() const override { return now_; }
  int64_t UtcOffsetSeconds(int64_t) const override { return offset_; }
  void SetUnixMs(int64_t ms) { now_ = ms; }
  void SetLocal(const DateTime& local);
  void AdvanceMs(int64_t ms) { now_ += ms; }

 private:
  int64_t now_;
  int64_t offset_;
};

DateTime UnixMsToDateTime(int64_t unixMs);  // as UTC
int64_t DateTimeToUnixMs(const DateTime& utc);
// "YYYY-MM-DDTHH:MM:SS" -> DateTime; false on bad text.
bool ParseIsoDateTime(const std::string& text, DateTime* out);

// The 64-bit packed date-time text: ticks of 100 ns since 0001-01-01 UTC in bits 0..61, the kind
// in bits 62..63 (1 = UTC, 2 = local). Written as a decimal signed 64-bit number.
std::string PackDateTime(int64_t unixMs, bool localKind);
// Parses the packed form back; false on bad text. *unixMs is the UTC moment.
bool UnpackDateTime(const std::string& text, int64_t* unixMs, bool* localKind);

}  // namespace eng
