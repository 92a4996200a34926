#pragma once
// A scroll hint that pages: a tap scrolls the list shown under `list` by one viewport height,
// up or down.

#include "engine/scene/scene.h"

namespace modique {

class ListPageButton : public eng::Component {
 public:
  eng::SceneObject* list = nullptr;  // its shown child with a scroll view is the one paged
  bool up = false;
  void Page();
};

void RegisterListPaging();

}  // namespace modique
