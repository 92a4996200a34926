#pragma once
// Small pieces every lock shares: the tap target under an overlay, the per-item key, sounds.

#include <string>
#include <vector>

#include "engine/scene/components.h"
#include "engine/scene/scene.h"

namespace modique::locks {

// Lets the overlay's parent (the item) take taps, or stops it.
void SetParentTappable(eng::SceneObject* overlay, bool on);
// Switches the button of `item` (none: nothing).
void SetButton(eng::SceneObject* item, bool on);
// One sound of the list, drawn at random; an empty list plays nothing.
void PlayRandom(const eng::Component& c, const std::vector<eng::Sound>& sounds);
// Shows a text on `o` (its own text, else the one below it); null does nothing.
void ShowText(eng::SceneObject* o, const std::string& text);
// "05" for 5: at least two digits.
std::string TwoDigits(long long v);

}  // namespace modique::locks
