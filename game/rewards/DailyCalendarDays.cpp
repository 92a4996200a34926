/*
 * Redraws the seven-day calendar on every Update from the timer's start date, the clock and the
 * stored collected day. Start records each day's original picture and alpha; Refresh gets each
 * day's state from StateOf and applies the claimed look or restores the recorded one. Nothing is
 * written to the store.
 */
#include "rewards/DailyCalendarDays.h"

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "rewards/DailyRewardTimer.h"

namespace modique {

DailyCalendarDays::DayState DailyCalendarDays::StateOf(int index, int today, int collected) {
  if (today < 0) return DayState::Plain;
  // today - today % 7 is the first count of the week. With today 9 and collected 8, indexes 0 and
  // 1 give 7 and 8 (claimed), index 2 gives 9 (today) and the rest stay plain.
  const int count = today - today % 7 + index;
  // Every count from the start of a cycle up to the last one shown was shown: a gap of two
  // restarts the cycle.
  const bool claimed = count <= collected;
  if (count == today) return claimed ? DayState::ClaimedToday : DayState::Today;
  // A collected count ahead of today, as after the clock is set back, leaves the later days plain.
  return claimed && count < today ? DayState::Claimed : DayState::Plain;
}

void DailyCalendarDays::Start() {
  for (auto* d : days) {
    auto* img = d ? d->GetComponent<eng::Image>() : nullptr;
    // Null entries and days without an image still get a slot, which keeps both vectors aligned
    // with days.
    plainPictures_.push_back(img ? img->picture : eng::Picture{});
    plainAlphas_.push_back(img ? img->color.a : 1.0f);
  }
}

void DailyCalendarDays::Refresh() {
  eng::SettingsStore& st = engine().store();
  const int today =
      DailyRewardTimer::CountDays(DailyRewardTimer::startDate, engine().clock().NowUnixMs());
  const int collected =
      st.Contains(keys::DailyRewardCollectedDay) ? st.ReadInt(keys::DailyRewardCollectedDay) : -1;
  for (size_t i = 0; i < days.size() && i < plainPictures_.size(); ++i) {
    eng::SceneObject* d = days[i];
    if (!d) continue;
    const DayState s = StateOf(static_cast<int>(i), today, collected);
    const bool claimed = s == DayState::Claimed || s == DayState::ClaimedToday;
    const bool isToday = s == DayState::Today || s == DayState::ClaimedToday;
    if (auto* done = d->FindChild("Done")) done->SetActive(claimed);
    if (auto* mark = d->FindChild("Today")) mark->SetActive(isToday);
    if (auto* img = d->GetComponent<eng::Image>()) {
      img->picture = claimed && !donePicture.empty() ? donePicture : plainPictures_[i];
      img->color.a = s == DayState::Claimed ? claimedAlpha : plainAlphas_[i];
    }
  }
}

void DailyCalendarDays::Register() {
  using D = DailyCalendarDays;
  eng::Register<D>("DailyCalendarDays")
      .Field("days", &D::days)
      .Field("donePicture", &D::donePicture)
      .Field("claimedAlpha", &D::claimedAlpha)
      .Method("Refresh", &D::Refresh);
}

}  // namespace modique
