#pragma once
// App-open ads: one at start, then one each time the game comes back to the foreground once the
// first was shown (or failed to show). One persistent instance. On the desktop the foreground
// is the window having the focus.

#include <memory>
#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

struct AppOpenAd;

class AppOpenAdManager : public eng::Component {
 public:
  std::string firstStartUnit, foregroundUnit;
  bool shownOnce = false;
  bool showing = false;

  static constexpr const char* kLogPrefix = "AppOpen: ";

  static eng::InstanceSlot<AppOpenAdManager> instance;

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  bool IsAdAvailable() const { return ad_ != nullptr; }
  void ShowAdIfAvailable();

  static void Register();

 private:
  void LoadAd(const std::string& unit);
  std::shared_ptr<AppOpenAd> ad_;
};

}  // namespace modique
