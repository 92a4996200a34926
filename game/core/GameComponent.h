#pragma once
// Settings-store access for game components: store() is the engine's store.

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"

namespace modique {

inline eng::SettingsStore& store(const eng::Component& c) { return c.engine().store(); }

// Optional base for controllers that read and write keys.
class GameComponent : public eng::Component {
 public:
  eng::SettingsStore& store() const { return engine().store(); }
};

}  // namespace modique
