#pragma once
// Sits on a button: each press sends "RewardedAd" with the scene name = the reason.

#include <string>

#include "engine/scene/scene.h"

namespace modique {

class SendAnalyticsDetails : public eng::Component {
 public:
  enum class EventType { RewardedAd = 0, Other = 1 };
  EventType eventType = EventType::RewardedAd;
  std::string sceneName = "MainMenu";
  std::string reasonForCallingAd = "Get Coins";

  void Awake() override;
  void Send();

  static void Register();
};

}  // namespace modique
