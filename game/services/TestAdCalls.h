#pragma once
// The developer screen's ad panel: every ad call by hand, a score to watch, a capture to share.
// No menu of the game leads to it.

#include <functional>

#include "engine/scene/scene.h"

namespace modique {

class TestAdCalls : public eng::Component {
 public:
  eng::SceneObject* scoreText = nullptr;  // shows "Score"

  // Filled in by the subsystems that own them (the services cannot reach them directly).
  static std::function<void(eng::Component& owner)>& CaptureAndShare();
  static std::function<void(eng::Component& owner)>& ShowCrossPromotion();

  void Start() override;

  void ShowBanner();
  void ShowCrossPromotionPanel();
  void ShowStaticAd();     // JustStatic
  void ShowPauseAd();      // GamePause
  void ShowGameEndAd();    // GameEnd
  void ShowSelectionAd();  // Selection
  void ShowVideoAd();      // Menu, on the button named video ad
  void AddReward();        // "Score" + 300
  void CaptureShare();

  static void Register();

 private:
  void RefreshScore();
};

}  // namespace modique
