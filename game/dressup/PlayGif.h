#pragma once
// A self-removing animated sticker: grows, plays its frames, shrinks, disappears.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class PlayGif : public eng::TriggerHandler {
 public:
  eng::SceneObject* rectTransform = nullptr;  // what grows and shrinks (default: own object)
  std::vector<eng::Picture> sprites;
  eng::SceneObject* image = nullptr;  // the image that shows the frames (default: own object)
  int scalingSpeed = 1;
  float animationSpeed = 12;  // frames per second
  float maxTargetScale = 1;
  float minTargetScale = 0.1f;
  int i = 0;
  bool isPlaying = true;
  bool canDelete = true;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(eng::SceneObject* other) override;

 private:
  eng::Routine Run();
  eng::Image* Img() const;
  void ShowFrame();
  double ScaleStepWait() const;
};

}  // namespace modique
