#pragma once
// The event wardrobe's free item after a win: grants the first locked dress, top or pair of
// shoes of the screen's event locks. True when an item was granted.

namespace eng {
class Engine;
}

namespace modique::doors {

bool AnyLock(eng::Engine& e);

}  // namespace modique::doors
