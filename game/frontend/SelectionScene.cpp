/*
 * Runs an event selection screen for two modes, told apart by the scene's name. Awake resets the
 * paging counters, unlocks the events marked in the store and slides the list in; after that,
 * button handlers do most of the work. The counters, the chosen event and the scene to load live
 * in GameManager, so they are shared beyond this component. EventSelection records the event
 * number, while EventName does the loading.
 */
#include "frontend/SelectionScene.h"

#include "core/GameManager.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "frontend/FrontScreens.h"
#include "services/RatePromptScheduler.h"

namespace modique {

namespace {
constexpr float kPageStep = 550;
const eng::Vec3 kListInPlace{3.5022f, -1690.276f, 0};
}  // namespace

void SelectionScene::Awake() {
  GameManager& gm = GameManager::Instance();
  // The two counters mark one of three pages and add up to 4. Starting at 1 and 3 blocks
  // LeftClick, as 3 is over its limit of 2, and leaves RightClick two steps. They are reset here
  // because GameManager holds them, not this screen.
  gm.RightCounter = 1;
  gm.LeftCounter = 3;
  std::vector<eng::SceneObject*> found;
  engine().FindByName("Content1", &found);
  content1_ = found.empty() ? nullptr : found.front();
  // Emptied so that front() below cannot be a leftover Content1.
  found.clear();
  engine().FindByName("Content2", &found);
  content2_ = found.empty() ? nullptr : found.front();

  eng::SettingsStore& st = engine().store();
  if (scene() && scene()->name() == scenes::SelectionFreeMode) {
    Unlock(FreeModeEvents_ButtonArray, FreeModeEvents_Array, FreeMode_LevelsName);
    SlideIn();
    // A one-time flag, cleared as the panel shows so that the next visit does not repeat it.
    if (st.ReadInt(keys::PopUpTrue) == 1) {
      front::SetShown(congoUnlockPanel, true);
      st.WriteInt(keys::PopUpTrue, 0);
    }
  } else {
    SlideIn();
    Unlock(ChallengeModeEvents_ButtonArray, ChallengeModeEvents_Array, Challenge_LevelsName);
  }
  // EventSelection sets PopOnHandler, so picking an event is what turns the scheduler on for a
  // later visit.
  if (auto* rate = GetComponent<RatePromptScheduler>()) rate->enabled = gm.PopOnHandler;
  front::ShowCoins(engine(), CoinsAre);
}

// The lists run in parallel by index, and the overlays set the length. An entry opens when its key
// holds 1. Nothing is locked here, so locked is the state the scene has to start with.
void SelectionScene::Unlock(const std::vector<eng::SceneObject*>& buttons,
                            const std::vector<eng::SceneObject*>& overlays,
                            const std::vector<std::string>& keys) {
  eng::SettingsStore& st = engine().store();
  for (size_t i = 0; i < overlays.size(); ++i) {
    // Logs the entry, counted from 1, and skips it instead of reading past the end of a shorter
    // list.
    if (i >= keys.size() || i >= buttons.size()) {
      eng::LogLine("SelectionScene: event ", i + 1, " has no key name or no button");
      continue;
    }
    if (st.ReadInt(keys[i]) != 1) continue;
    front::SetInteractable(buttons[i], true);
    front::SetShown(overlays[i], false);
  }
}

// The list slides into place; it scrolls only once it is there.
void SelectionScene::SlideIn() {
  if (!Content) return;
  // The scroll view is looked for on the list's parent; if either is absent, the slide still runs.
  eng::SceneObject* view = Content->parent();
  eng::Tweens::LocalMove(Content, kListInPlace, 1.f).SetEase(eng::Ease::Linear).OnComplete([view] {
    if (auto* sv = view ? view->GetComponent<eng::ScrollView>() : nullptr) sv->scrollEnabled = true;
  });
}

// Repeated each frame so that a balance changed while the screen is open shows without any
// notification.
void SelectionScene::Update() { front::ShowCoins(engine(), CoinsAre); }

void SelectionScene::SoundsPlay() { front::PlayClick(*this, SoundsArray); }

void SelectionScene::EventSelection(int num) {
  SoundsPlay();
  GameManager& gm = GameManager::Instance();
  gm.PopOnHandler = true;
  gm.EventNo = num;
}

void SelectionScene::EventName(const std::string& scenename) {
  GameManager::Instance().ScenetoLoad = scenename;
  engine().LoadScene(scenename);
}

void SelectionScene::Home() {
  SoundsPlay();
  engine().LoadScene(scenes::MainSelection);
}

void SelectionScene::MultiSelection() {
  SoundsPlay();
  engine().LoadScene(scenes::SelectionMultiEvents);
}

// Moves the two lists by the same distance in opposite directions; a list that Awake did not find
// is skipped.
void SelectionScene::Page(float content1Dx) {
  auto move = [](eng::SceneObject* o, float dx) {
    if (!o) return;
    eng::Vec3 to = o->localPosition;
    to.x += dx;
    eng::Tweens::LocalMove(o, to, 0.1f);
  };
  move(content1_, content1Dx);
  move(content2_, -content1Dx);
}

// From 1 and 3, the first click gives 2 and 2 and the second 3 and 1; a third just plays the
// sound. Each accepted click shifts Content1 by -550 and Content2 by 550.
void SelectionScene::RightClick() {
  SoundsPlay();
  GameManager& gm = GameManager::Instance();
  if (gm.RightCounter > 2) return;
  gm.RightCounter += 1;
  if (gm.LeftCounter > 0) gm.LeftCounter -= 1;
  Page(-kPageStep);
}

// The mirror of RightClick: it takes back one step, so it moves only after a page to the right.
void SelectionScene::LeftClick() {
  SoundsPlay();
  GameManager& gm = GameManager::Instance();
  if (gm.LeftCounter > 2) return;
  gm.LeftCounter += 1;
  if (gm.RightCounter > 0) gm.RightCounter -= 1;
  Page(kPageStep);
}

// The index must not be negative; the callers below pass 0, 1 and 2. If PopUps is too short, the
// click sounds and nothing is hidden.
void SelectionScene::HidePopUp(int i) {
  SoundsPlay();
  if (i < static_cast<int>(PopUps.size())) front::SetShown(PopUps[i], false);
}

void SelectionScene::CrossFull() { HidePopUp(0); }
void SelectionScene::Crosshalf() { HidePopUp(1); }
void SelectionScene::CrossRate() { HidePopUp(2); }

void SelectionScene::YesRateApp() { front::OpenStorePage(); }

// Each lock object's own name is the store key, so renaming the object in the scene cuts its link
// to the stored value.
void SelectionScene::UnlockItemsPurchased() {
  eng::SettingsStore& st = engine().store();
  for (size_t i = 0; i < Lockimages.size(); ++i) {
    eng::SceneObject* lock = Lockimages[i];
    if (!lock || st.ReadInt(lock->name) != 1) continue;
    // The button list may be shorter; the lock is hidden even without a matching button.
    if (i < lockedbtn.size()) front::SetInteractable(lockedbtn[i], true);
    front::SetShown(lock, false);
  }
}

void SelectionScene::Register() {
  eng::Register<SelectionScene>("SelectionScene")
      .Field("Content", &SelectionScene::Content)
      .Field("PopUps", &SelectionScene::PopUps)
      .Field("SoundsArray", &SelectionScene::SoundsArray)
      .Field("CoinsAre", &SelectionScene::CoinsAre)
      .Field("FreeModeEvents_ButtonArray", &SelectionScene::FreeModeEvents_ButtonArray)
      .Field("ChallengeModeEvents_ButtonArray", &SelectionScene::ChallengeModeEvents_ButtonArray)
      .Field("FreeModeEvents_Array", &SelectionScene::FreeModeEvents_Array)
      .Field("ChallengeModeEvents_Array", &SelectionScene::ChallengeModeEvents_Array)
      .Field("FreeMode_LevelsName", &SelectionScene::FreeMode_LevelsName)
      .Field("Challenge_LevelsName", &SelectionScene::Challenge_LevelsName)
      .Field("lockedbtn", &SelectionScene::lockedbtn)
      .Field("Lockimages", &SelectionScene::Lockimages)
      .Field("congoUnlockPanel", &SelectionScene::congoUnlockPanel)
      .Method("EventSelection", &SelectionScene::EventSelection)
      .Method("EventName", &SelectionScene::EventName)
      .Method("Home", &SelectionScene::Home)
      .Method("MultiSelection", &SelectionScene::MultiSelection)
      .Method("LeftClick", &SelectionScene::LeftClick)
      .Method("RightClick", &SelectionScene::RightClick)
      .Method("CrossFull", &SelectionScene::CrossFull)
      .Method("Crosshalf", &SelectionScene::Crosshalf)
      .Method("CrossRate", &SelectionScene::CrossRate)
      .Method("YesRateApp", &SelectionScene::YesRateApp)
      .Method("UnlockItemsPurchased", &SelectionScene::UnlockItemsPurchased);
}

}  // namespace modique
