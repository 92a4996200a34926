#pragma once
// A lock on an event button: the event opens once the player pays its coin price, for good.
// The lock object's own name is the stored key (1 = open).

#include "core/GameComponent.h"

namespace modique {

class LevelLock : public GameComponent {
 public:
  int _CoinToUnlock = 100;
  eng::SceneObject* CoinsText = nullptr;
  eng::SceneObject* NeedMoreCoinsPanle = nullptr;
  eng::SceneObject* hint_Panle = nullptr;
  eng::SceneObject* textShowTextPanle = nullptr;  // optional: the bare price
  eng::SceneObject* playBtn = nullptr;            // event flow only

  void Awake() override;
  void CheckContent(std::vector<std::string>* faults) const override;

  void SetLock();
  void OnClick_Lock();
  void OnClick_LockDiamond();

  static void Register();

 private:
  // false when the balance is short
  bool Pay();
  void ShowShort(eng::SceneObject* panel, float seconds);
};

}  // namespace modique
