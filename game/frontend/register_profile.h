#pragma once
// The profile, leaderboard, gift track and screen effects, registered with the front end.

namespace modique {
void RegisterProfileTypes();
}
