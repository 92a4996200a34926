#include "services/RewardedInterstitialOffer.h"

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"

namespace modique {

namespace {
void SetText(eng::SceneObject* o, const std::string& text) {
  if (auto* t = o ? o->GetComponent<eng::Text>() : nullptr) t->text = text;
}
void OnPress(eng::SceneObject* o, std::function<void()> fn) {
  if (auto* b = o ? o->GetComponent<eng::Button>() : nullptr) b->listeners.push_back(std::move(fn));
}
}  // namespace

void RewardedInterstitialOffer::Awake() {
  OnPress(declineButton, [this] { Decline(); });
  OnPress(acceptButton, [this] { Accept(); });
}

void RewardedInterstitialOffer::Open(std::function<void()> onClose) {
  closeAction = std::move(onClose);
  open_ = true;
  // The reward line is "<color=#59dbf8>{0} DIAMONDS</color>"; texts here carry no markup, so
  // the colour goes on the text itself.
  SetText(rewardText, eng::Str(rewardAmount, " DIAMONDS"));
  if (auto* t = rewardText ? rewardText->GetComponent<eng::Text>() : nullptr)
    t->color = eng::Color{0x59 / 255.f, 0xdb / 255.f, 0xf8 / 255.f, 1};
  // Paused first: a countdown of 0 accepts (and closes, resuming the game) at once.
  engine().time().timeScale = 0;
  StartCoroutine(Countdown());
}

eng::Routine RewardedInterstitialOffer::Countdown() {
  int n = countdownLength;
  while (n > 0) {
    SetText(timerText, eng::Str("Video starting in ", n, "s..."));
    co_await eng::WaitRealtime(1);
    --n;
  }
  Accept();
}

// Through the coin-reward service of the screen, reached by its registered name (the rewards
// code builds on this door, not the other way round).
void RewardedInterstitialOffer::GrantReward(eng::Engine& engine, int amount) {
  for (eng::Component* c : engine.FindComponents("AddCoinsAsReward")) {
    if (const eng::MethodInfo* m = c->type() ? c->type()->FindMethod("AddCoinsReward") : nullptr) {
      m->call(*c, eng::MethodArg{amount});
      return;
    }
  }
  // Off the dress-up screen the coins still land, with the same report.
  AddToCounter(engine.store(), keys::TotalCoins, amount);
  if (auto* a = AnalyticsService::Get()) a->SendAnalytics("Rewarded Video", "Coins", "DressUp");
}

void RewardedInterstitialOffer::Accept() {
  if (!open_) return;
  eng::Engine* e = &engine();
  const int amount = rewardAmount;
  if (auto* ads = AdService::Get())
    ads->ShowRewardedInterstitial([e, amount] { GrantReward(*e, amount); });
  Close();
}

void RewardedInterstitialOffer::Decline() { Close(); }

void RewardedInterstitialOffer::Close() {
  if (!open_) return;
  open_ = false;
  StopAllCoroutines();
  if (auto fn = std::move(closeAction)) {
    closeAction = nullptr;
    try {
      fn();
    } catch (const std::exception& ex) {
      eng::LogLine("Offer close action failed: ", ex.what());
    } catch (...) {
      eng::LogLine("Offer close action failed");
    }
  }
  object()->Destroy();
  engine().time().timeScale = 1;
}

// A panel taken away while open (its screen changes) still gives the game its time back.
void RewardedInterstitialOffer::OnDestroy() {
  if (open_) {
    open_ = false;
    engine().time().timeScale = 1;
  }
}

void RewardedInterstitialOffer::Register() {
  eng::Register<RewardedInterstitialOffer>("RewardedInterstitialOffer")
      .Field("rewardAmount", &RewardedInterstitialOffer::rewardAmount)
      .Field("countdownLength", &RewardedInterstitialOffer::countdownLength)
      .Field("timerText", &RewardedInterstitialOffer::timerText)
      .Field("rewardText", &RewardedInterstitialOffer::rewardText)
      .Field("declineButton", &RewardedInterstitialOffer::declineButton)
      .Field("acceptButton", &RewardedInterstitialOffer::acceptButton)
      .Method("Accept", &RewardedInterstitialOffer::Accept)
      .Method("Decline", &RewardedInterstitialOffer::Decline)
      .Method("Close", &RewardedInterstitialOffer::Close);
}

}  // namespace modique
