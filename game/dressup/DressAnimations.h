#pragma once
// Sits on a garment layer and hands its clip's timed events to the live dress-up screen.

#include "engine/scene/scene.h"

namespace modique {

class DressAnimations : public eng::Component {
 public:
  void DressAnimComplete();
  void Dress13Active();
  void MexiAnimComplete();
  void Mexi6Active();
};

}  // namespace modique
