#pragma once
// The dress-up screen's doors to what other subsystems own: run state, the hub's event number,
// skin tones, ads, analytics, capture and the tutorial hand. Kept in one place so the screen's
// own files never depend on how those are built.

#include <string>

#include "engine/scene/math.h"

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

namespace modique::links {

// Run state (GameManager).
bool FreeMode();
int WhichGamePlay();
bool EventGamePlayBack();
int BgCounter();
void SetBgCounter(int n);
void SetSubmitIsTrue(bool on);
void SetPopOnHandler(bool on);
void SetScoring(int coins);
void SetDescriptionBool(bool on);
std::string ScenetoLoad();
void SetScenetoLoad(const std::string& scene);

// The event chosen on the hub (MainSelection.EventNo); 0 = none.
int MainSelectionEventNo();

// Pictures of skin tone `index` (0-based); false when no tone list is loaded or out of range.
struct SkinPictures {
  eng::Picture Body, lefthand, leftfront, righthand, rightfront;
};
bool SkinTone(int index, SkinPictures* out);

// Advertising and analytics.
void HideBanner(eng::Engine& e);
void ShowBanner(eng::Engine& e);
void ShowRewardedOffer(eng::Engine& e);
void ShowInterstitialIngame(eng::Engine& e);
void LevelStart(eng::Engine& e, const std::string& name);

// Capture.
void TakeAutoScreenShot(eng::Engine& e);
void TakeScreenShot(eng::Engine& e);
void ShareAutoImage(eng::Engine& e);
void HideCapturePreview(eng::Engine& e);

// Tutorial hand: its fourth target, its picture, and the step after the zoom-out.
void TutorialHideTarget(eng::Engine& e, int index);
void TutorialShowHand(eng::Engine& e);
void TutorialStep(eng::Engine& e, int step);

}  // namespace modique::links
