/*
 * Counts the days of the daily calendar from a start time kept in the store as local text.
 * SetStartDate runs on Awake and either adopts the stored start or begins a new cycle; DaysPassed
 * then counts from startDate to the clock's current time. startDate is class-wide, so
 * DailyCalendarDays can count from it without a timer instance.
 */
#include "rewards/DailyRewardTimer.h"

#include <cmath>

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"

namespace modique {

eng::ClassWide<int64_t> DailyRewardTimer::startDate{0};
eng::ClassWide<int64_t> DailyRewardTimer::today{0};

namespace {
constexpr double kDayMs = 24.0 * 3600 * 1000;
}

std::string DailyRewardTimer::FormatStart(int64_t unixMs, const eng::Clock& clock) {
  return clock.ToLocal(unixMs).Format("yyyy-MM-ddTHH:mm:ss");
}

bool DailyRewardTimer::ParseStart(const std::string& text, const eng::Clock& clock,
                                  int64_t* unixMs) {
  eng::DateTime local;
  if (!eng::ParseIsoDateTime(text, &local)) return false;
  *unixMs = clock.LocalToUnixMs(local);
  // "2026-02-31" parses field by field; only a date that formats back the same is real.
  return FormatStart(*unixMs, clock) == text;
}

int DailyRewardTimer::CountDays(int64_t startMs, int64_t nowMs) {
  // The count turns at 12 hours and then every 24: 11 hours give 0, 12 give 1 and 36 give 2.
  double days = std::round(static_cast<double>(nowMs - startMs) / kDayMs);  // halves away from 0
  // Clamped before the cast, because converting a double outside the range of int is undefined.
  if (days > 1e9) return 1000000000;
  if (days < -1e9) return -1000000000;
  return static_cast<int>(days);
}

int DailyRewardTimer::DaysPassed() {
  today = engine().clock().NowUnixMs();
  return CountDays(startDate, today);
}

std::string DailyRewardTimer::GetDaysPassed() { return std::to_string(DaysPassed()); }

void DailyRewardTimer::SetStartDate() {
  eng::SettingsStore& st = engine().store();
  const eng::Clock& clock = engine().clock();
  if (st.Contains(keys::DateInitialized)) {
    std::string stored = st.ReadText(keys::DateInitialized);
    int64_t start = 0;
    if (ParseStart(stored, clock, &start)) {
      // Must be set before DaysPassed, which counts from it.
      startDate = start;
      // With 4 collected, a count of 5 keeps the cycle and 6 restarts it. With nothing collected
      // the default 0 lets count 1 pass.
      if (DaysPassed() - st.ReadInt(keys::DailyRewardCollectedDay, 0) < 2) return;
    } else {
      eng::LogLine("DateInitialized \"", stored,
                   "\" is not a date; the daily calendar starts again today");
    }
  }
  startDate = clock.NowUnixMs();
  st.WriteText(keys::DateInitialized, FormatStart(startDate, clock));
}

void DailyRewardTimer::Register() {
  eng::Register<DailyRewardTimer>("DailyRewardTimer")
      .Method("SetStartDate", &DailyRewardTimer::SetStartDate);
}

}  // namespace modique
