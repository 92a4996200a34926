/*
 * Turns a purchase into a question and a second attempt. Confirmed either lets the caller pay at
 * once or keeps its callback, shows the panel and stops game time. Yes closes the panel and runs
 * the callback, which passes through Confirmed again and is let through by the answeringYes flag.
 * No, or the loss of the buyer, drops the callback.
 */
#include "family/SpendConfirm.h"

#include <string>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "family/FamilySettings.h"

namespace modique {

eng::InstanceSlot<SpendConfirm> SpendConfirm::instance;

namespace {
// Set while Yes re-runs a purchase, so that its own check lets it pay.
bool answeringYes = false;

void ForgetDestroyedBuyer() {
  // The static initialiser runs once per process, so repeated Awake calls add no second clearer.
  static const bool registered = [] {
    eng::detail::RegisterSlotClearer([](const eng::Component* c) {
      // A buyer that goes (its screen changed) is never called back; the panel closes itself.
      if (SpendConfirm* s = SpendConfirm::instance.get(); s && c && s != c) s->BuyerGone(c);
    });
    return true;
  }();
  (void)registered;
}
}  // namespace

void SpendConfirm::Awake() {
  if (!instance) instance = this;
  ForgetDestroyedBuyer();
}

bool SpendConfirm::Confirmed(eng::Component& buyer, int price, std::function<void()> payAgain) {
  if (price <= 0 || answeringYes || !family::FamilySafeOn(buyer.engine())) return true;
  SpendConfirm* s = instance.get();
  if (!s || !s->object()) {
    eng::LogLine("Family-safe mode: no spend question to ask with; ", price, " coins not spent");
    return false;
  }
  s->Ask(buyer, price, std::move(payAgain));
  return false;
}

void SpendConfirm::Ask(const eng::Component& buyer, int p, std::function<void()> payAgain) {
  buyer_ = &buyer;
  payAgain_ = std::move(payAgain);
  price = p;
  if (Question)
    if (auto* t = Question->GetComponent<eng::Text>())
      t->text = "Spend " + std::to_string(p) + " coins?";
  // A second request while the panel is up replaces the first but must not save the time scale
  // again: it would store 0, and Close would leave the game stopped.
  if (!asking) {
    timeScaleBefore_ = engine().time().timeScale;
    engine().time().timeScale = 0;
  }
  asking = true;
  object()->SetActive(true);
  eng::LogLine("Family-safe mode: asked to spend ", p, " coins");
}

void SpendConfirm::BuyerGone(const eng::Component* c) {
  if (buyer_ != c) return;
  buyer_ = nullptr;
  payAgain_ = nullptr;
}

void SpendConfirm::Update() {
  // BuyerGone only clears the buyer and callback, as it runs while a component is going away; the
  // panel closes here on the next update.
  if (asking && !buyer_) Close();
}

void SpendConfirm::Close() {
  if (asking) engine().time().timeScale = timeScaleBefore_;
  asking = false;
  buyer_ = nullptr;
  object()->SetActive(false);
}

void SpendConfirm::Yes() {
  if (!asking) return;
  auto pay = std::move(payAgain_);
  // Read before Close, which sets buyer_ to null.
  const bool buyerLive = buyer_ != nullptr;
  eng::LogLine("Family-safe mode: spending ", price, " coins confirmed");
  Close();
  if (!buyerLive || !pay) return;
  // The destructor resets the flag even if pay throws, so later purchases ask again.
  struct Answering {
    Answering() { answeringYes = true; }
    ~Answering() { answeringYes = false; }
  } answering;
  pay();
}

void SpendConfirm::No() {
  if (!asking) return;
  eng::LogLine("Family-safe mode: spending ", price, " coins declined");
  payAgain_ = nullptr;
  Close();
}

void SpendConfirm::Register() {
  eng::Register<SpendConfirm>("SpendConfirm")
      .Field("Question", &SpendConfirm::Question)
      .Field("price", &SpendConfirm::price)
      .Field("asking", &SpendConfirm::asking)
      .Method("Yes", &SpendConfirm::Yes)
      .Method("No", &SpendConfirm::No);
}

}  // namespace modique
