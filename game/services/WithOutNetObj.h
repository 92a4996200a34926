#pragma once
// The panel shown without network; its one button opens the maker's developer page.

#include "engine/scene/scene.h"

namespace modique {

class WithOutNetObj : public eng::Component {
 public:
  void MoreGames();
  static void Register();
};

}  // namespace modique
