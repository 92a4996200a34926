// Doors to other subsystems.
#include "dressup/DressUpLinks.h"

#include "capture/GeneralScript.h"
#include "core/GameManager.h"
#include "core/SkinnControll.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "frontend/MainSelection.h"
#include "frontend/NewTutorial.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"

namespace modique::links {

namespace {
// Returned by reference, so the setters below write straight into the shared manager and no copy
// of the run state is kept here.
GameManager& Run() { return GameManager::Instance(); }
}  // namespace

bool FreeMode() { return Run().FreeMode; }
int WhichGamePlay() { return Run().WhichGamePlay; }
bool EventGamePlayBack() { return Run().eventGamePlayBack; }
int BgCounter() { return Run().BgCounter; }
void SetBgCounter(int n) { Run().BgCounter = n; }
void SetSubmitIsTrue(bool on) { Run().SubmitIsTrue = on; }
void SetPopOnHandler(bool on) { Run().PopOnHandler = on; }
void SetScoring(int coins) { Run().Scoring = coins; }
void SetDescriptionBool(bool on) { Run().DescriptionBool = on; }
std::string ScenetoLoad() { return Run().ScenetoLoad; }
void SetScenetoLoad(const std::string& scene) { Run().ScenetoLoad = scene; }

// EventNo is a static member, so it can be read when no MainSelection object exists.
int MainSelectionEventNo() { return MainSelection::EventNo; }

// A false result leaves *out untouched, so callers must test it before using the pictures. A
// missing tone list fails silently, while an index the list does not know is also logged.
bool SkinTone(int index, SkinPictures* out) {
  if (!SkinnControll::Instance) return false;
  const SkinData* d = SkinnControll::Instance->Tone(index);
  if (!d) {
    eng::LogLine("DressUp: no skin tone ", index, " in the tone list");
    return false;
  }
  *out = {d->Body, d->lefthand, d->leftfront, d->righthand, d->rightfront};
  return true;
}

// The service is looked up at each call and a null result turns the request into a no-op, so the
// screen may ask for ads without checking first. The other ad and analytics doors follow the same
// rule.
void HideBanner(eng::Engine&) {
  if (auto* ads = AdService::Get()) ads->HideBanner();
}
void ShowBanner(eng::Engine&) {
  if (auto* ads = AdService::Get()) ads->ShowBanner();
}
void ShowRewardedOffer(eng::Engine&) {
  if (auto* ads = AdService::Get()) ads->ShowRewardedOffer(nullptr);
}
void ShowInterstitialIngame(eng::Engine&) {
  if (auto* ads = AdService::Get()) ads->ShowInterstitial(Adspref::Ingame);
}
void LevelStart(eng::Engine&, const std::string& name) {
  if (auto* a = AnalyticsService::Get()) a->LevelStart(name);
}

// Without a GeneralScript instance the four capture doors do nothing and report nothing, so a
// caller cannot tell that no picture was taken.
void TakeAutoScreenShot(eng::Engine&) {
  if (GeneralScript::instance) GeneralScript::instance->TakeAutoScreenShot();
}
void TakeScreenShot(eng::Engine&) {
  if (GeneralScript::instance) GeneralScript::instance->TakeScreenShot();
}
void ShareAutoImage(eng::Engine&) {
  if (GeneralScript::instance) GeneralScript::instance->ShareAutoImage();
}

void HideCapturePreview(eng::Engine&) {
  if (GeneralScript::instance) GeneralScript::instance->HidePreview();
}

// The index is 0-based and checked against the list: with four targets, 3 is the last one accepted
// and 4 returns quietly. An empty entry is skipped too.
void TutorialHideTarget(eng::Engine&, int index) {
  NewTutorial* t = NewTutorial::Instance.get();
  if (!t || index < 0 || index >= static_cast<int>(t->PositionofTargetsInGamePlay.size())) return;
  if (eng::SceneObject* target = t->PositionofTargetsInGamePlay[index]) target->SetActive(false);
}
void TutorialShowHand(eng::Engine&) {
  if (NewTutorial::Instance) NewTutorial::Instance->ShowHand(true);
}
// The step is set up before the tutorial object is activated, so it does not appear ahead of its
// step.
void TutorialStep(eng::Engine&, int step) {
  if (!NewTutorial::Instance) return;
  NewTutorial::Instance->CallForTuttorial(step);
  NewTutorial::Instance->object()->SetActive(true);
}

}  // namespace modique::links
