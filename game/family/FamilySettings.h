#pragma once
// Family-safe mode and the relaxed competition timer as the game's doors and the match read
// them. Both are off by default, and then nothing changes.

namespace eng {
class Engine;
}

namespace modique::family {

bool FamilySafeOn(eng::Engine& engine);

// How many times longer each countdown tick lasts: 1 (standard), 1.5, 2, or 0 when the
// countdown is off.
double TimerFactor(eng::Engine& engine);
// Anything but the standard countdown: such a match counts for no win and no rank.
bool TimerRelaxed(eng::Engine& engine);

}  // namespace modique::family
