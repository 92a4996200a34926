#pragma once
// The daily reward calendar's component types, registered beside the rest of the rewards.

namespace modique {
void RegisterDailyRewardTypes();
}
