#pragma once
// The calendar's day counter: the start of the current cycle and the days counted since.
// "DateInitialized" holds the start as local time "yyyy-MM-ddTHH:mm:ss", whatever the phone's
// language or region, so a change of either leaves the calendar where it was.

#include <cstdint>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/session_state.h"
#include "engine/store/clock.h"

namespace modique {

class DailyRewardTimer : public eng::Component {
 public:
  static eng::ClassWide<int64_t> startDate;  // Unix ms
  static eng::ClassWide<int64_t> today;      // Unix ms of the last count

  void Awake() override { SetStartDate(); }

  // Days from the start to now, halves rounded away from zero: 1 twelve hours after the start.
  std::string GetDaysPassed();
  int DaysPassed();
  // Keeps the stored start unless two or more counts have passed since the last pop-up (or
  // none is stored, or it cannot be read): then the cycle starts again now.
  void SetStartDate();

  static std::string FormatStart(int64_t unixMs, const eng::Clock& clock);
  // False on anything but the fixed form, or a date that does not exist.
  static bool ParseStart(const std::string& text, const eng::Clock& clock, int64_t* unixMs);
  static int CountDays(int64_t startMs, int64_t nowMs);

  static void Register();
};

}  // namespace modique
