#pragma once
// Reminder notifications: scheduled once per installation, the first time the game goes to
// the background. Each entry of Data is an object carrying a NotificationData.

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace modique {

// One reminder: title, text and the delay after which it fires.
class NotificationData : public eng::Component {
 public:
  std::string Title;
  std::string Discription;
  // NotificationTime
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;

  double DelaySeconds() const { return Hours * 3600.0 + Minutes * 60.0 + Seconds; }

  static void Register();
};

class SendNotificationScript : public eng::Component {
 public:
  std::vector<eng::SceneObject*> Data;  // objects with a NotificationData, in firing order

  static constexpr const char* kSmallIcon = "icon_0";
  static constexpr const char* kLargeIcon = "icon_1";
  static constexpr const char* kCustomData = "Opened from Minimized Notification";

  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;

  static void Register();
};

}  // namespace modique
