#pragma once
// A twinkle: the image goes clear and back at random moments (0..1 s apart) while shown.

#include "engine/scene/components.h"

namespace modique {

class Blink2 : public eng::Component {
 public:
  float time = 0;  // the last wait

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Blink();
};

}  // namespace modique
