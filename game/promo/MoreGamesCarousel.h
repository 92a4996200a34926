#pragma once
// A more-games panel that cycles its images once a second of real time while it is shown; its
// button opens the maker's more-games link. Hiding it hides the panel it sits in.

#include <vector>

#include "engine/scene/scene.h"

namespace modique {

class MoreGamesCarousel : public eng::Component {
 public:
  std::vector<eng::SceneObject*> images;
  eng::SceneObject* moreGamesButton = nullptr;
  int current = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Register();

 private:
  eng::Routine Cycle();
  void Show(int i);
};

}  // namespace modique
