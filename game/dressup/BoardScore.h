#pragma once
// The reveal's score board: its flip clip calls AfterFlip when the board faces the player.

#include "engine/scene/components.h"

namespace modique {

class BoardScore : public eng::Component {
 public:
  void AfterFlip();
};

}  // namespace modique
