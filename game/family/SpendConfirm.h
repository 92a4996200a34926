#pragma once
// The spend question of family-safe mode: "Spend N coins?" with Yes and No. Every coin purchase
// asks through Confirmed() once its balance check has passed, just before it pays, so a tap by
// mistake spends nothing. The game stands still while the question is up.

#include <functional>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

class SpendConfirm : public eng::Component {
 public:
  eng::SceneObject* Question = nullptr;  // text: "Spend N coins?"
  int price = 0;                         // the price being asked about
  bool asking = false;

  static eng::InstanceSlot<SpendConfirm> instance;

  // True: pay now (family-safe mode is off, or this is the answer to Yes). False: the question
  // is up and `payAgain` runs on Yes, when this call answers true; or there is no panel to ask
  // with, and nothing may be spent.
  static bool Confirmed(eng::Component& buyer, int price, std::function<void()> payAgain);

  void Awake() override;
  void Update() override;
  void Yes();
  void No();
  // Called as components go: a purchase whose screen has gone is never completed.
  void BuyerGone(const eng::Component* c);

  static void Register();

 private:
  void Ask(const eng::Component& buyer, int price, std::function<void()> payAgain);
  void Close();

  const eng::Component* buyer_ = nullptr;
  std::function<void()> payAgain_;
  double timeScaleBefore_ = 1;
};

}  // namespace modique
