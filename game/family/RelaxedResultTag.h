#pragma once
// On the competition's result panel: shows its child (the word "relaxed") when the match was
// played on a relaxed timer, which counts for no win and no rank.

#include "engine/scene/scene.h"

namespace modique {

class RelaxedResultTag : public eng::Component {
 public:
  void OnEnable() override;
  static void Register();
};

}  // namespace modique
