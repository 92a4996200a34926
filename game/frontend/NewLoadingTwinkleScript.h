#pragma once
// The studio-logo intro of the splash: background slides in, the figure pops, the five letters
// pop one after another in their on-screen order, then the caption shows.

#include <vector>

#include "engine/scene/scene.h"

namespace modique {

class NewLoadingTwinkleScript : public eng::Component {
 public:
  eng::SceneObject* BlueBackGround = nullptr;
  eng::SceneObject* Girl = nullptr;
  std::vector<eng::SceneObject*> Letters;  // the five letters of the logo word
  eng::SceneObject* Caption = nullptr;

  void Start() override;

  static void Register();

 private:
  void PopLetter(size_t index);
};

}  // namespace modique
