/*
 * Reports a button press to analytics. Awake hooks Send onto the Button of the same object, and
 * Send passes the two configured strings to AnalyticsService, doing nothing when there is no
 * service.
 */
#include "services/SendAnalyticsDetails.h"

#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "services/AnalyticsService.h"

namespace modique {

void SendAnalyticsDetails::Awake() {
  // The listener captures `this`, so it relies on the button living no longer than this component.
  // Without a Button, Send can still be called by its registered name.
  if (auto* b = object()->GetComponent<eng::Button>()) b->listeners.push_back([this] { Send(); });
}

void SendAnalyticsDetails::Send() {
  // EventType::Other sends nothing.
  if (eventType != EventType::RewardedAd) return;
  if (auto* a = AnalyticsService::Get())
    a->SendAnalytics("RewardedAd", sceneName, reasonForCallingAd);
}

void SendAnalyticsDetails::Register() {
  eng::Register<SendAnalyticsDetails>("SendAnalyticsDetails")
      .EnumField("eventType", &SendAnalyticsDetails::eventType, {"RewardedAd", "Other"})
      .Field("sceneName", &SendAnalyticsDetails::sceneName)
      .Field("reasonForCallingAd", &SendAnalyticsDetails::reasonForCallingAd)
      .Method("Send", &SendAnalyticsDetails::Send);
}

}  // namespace modique
