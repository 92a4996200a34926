// Registration of the daily reward calendar's component types.
#include "rewards/register_daily.h"
#include "game.h"
#include "rewards/DailyCalendarDays.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/DailyRewardTimer.h"
#include "rewards/LockedItemManager.h"

namespace modique {

void RegisterDailyRewardTypes() {
  DailyRewardTimer::Register();
  LockedItemManager::Register();
  DailyRewardManager::Register();
  DailyCalendarDays::Register();
}

}  // namespace modique
