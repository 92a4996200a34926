#pragma once
// Draws the week of the daily calendar from what the store holds: the days of this week up to
// "DailyRewardCollectedDay" as claimed, the current count as today, the rest plain. Each day
// object may carry a "Done" child (shown when claimed) and a "Today" child (shown on today).

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class DailyCalendarDays : public eng::Component {
 public:
  enum class DayState { Plain, Claimed, Today, ClaimedToday };

  std::vector<eng::SceneObject*> days;  // the seven days of the week, first to last
  eng::Picture donePicture;             // optional: a claimed day's own picture
  float claimedAlpha = 1;               // a claimed day's picture faded to this, today excepted

  void Start() override;
  void Update() override { Refresh(); }
  void Refresh();

  // The state of day `index` (0..6) of the week holding count `today`, with `collected` the
  // last count shown (-1 when none). A count below 0 (the clock set back) shows no day.
  static DayState StateOf(int index, int today, int collected);

  static void Register();

 private:
  std::vector<eng::Picture> plainPictures_;
  std::vector<float> plainAlphas_;
};

}  // namespace modique
