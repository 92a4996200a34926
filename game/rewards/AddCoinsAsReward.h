#pragma once
// The dress-up screen's coin rewards for watched videos. The shared instance is the one shown
// first on the screen.

#include "engine/scene/components.h"
#include "engine/scene/instance.h"

namespace modique {

class AddCoinsAsReward : public eng::Component {
 public:
  eng::Sound coinSound;
  eng::SceneObject* text = nullptr;  // shows the doubled result

  static eng::InstanceSlot<AddCoinsAsReward> instance;

  void Start() override;

  void AddCoinsReward(int amount);
  void AddCoinsReward() { AddCoinsReward(100); }
  void AddCoinswithDress();
  void DoubleREward();

 private:
  void PlayParticles();
  void PlaySound();
  void Report(const char* key);
};

}  // namespace modique
