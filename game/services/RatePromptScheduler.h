#pragma once
// The rate-us prompt of the hub and the event lists: counts its own starts and shows the panel
// on every fourth one, until the player has rated. Its screen enables it exactly when the
// player has just come back from a level.

#include "engine/scene/scene.h"

namespace modique {

class RatePromptScheduler : public eng::Component {
 public:
  int ratePopupCount = 0;  // the value read at start
  bool showingRatePopup = false;
  eng::SceneObject* rateUsPopUp = nullptr;

  void Start() override;
  // The panel's rate button: the game's store page; the prompt never shows again.
  void RateUs();

  static void Register();
};

// The star-rating panel: any number of stars sends the player to the store page, then thanks.
class RateUsCheckObj : public eng::Component {
 public:
  std::vector<eng::SceneObject*> SelectedStars_Img;  // one per star, in order
  std::vector<eng::SceneObject*> All_StarsBtn;
  eng::SceneObject* SuggestionBox = nullptr;
  eng::SceneObject* ThankYou_Text = nullptr;
  eng::SceneObject* MainPanel = nullptr;

  void Start() override;
  void StarClick(int index);  // 0-based
  void PostClick();
  void CrossRAteUSClick();

  static void Register();

 private:
  eng::Routine Thanks();
  void StarsInteractable(bool on);
};

}  // namespace modique
