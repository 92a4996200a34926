#pragma once
// One sticker animation: its frames. Sits on a child object of the mood handler.

#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class Emoji : public eng::Component {
 public:
  std::vector<eng::Picture> sprites;
};

}  // namespace modique
