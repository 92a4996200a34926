#include "frontend/MainSelection.h"

#include "core/GameComponent.h"
#include "core/GameManager.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AnalyticsService.h"

namespace modique {

int MainSelection::EventNo = 0;
eng::InstanceSlot<MainSelection> MainSelection::Instance;

namespace {
void LevelStart(const char* name) {
  if (auto* analytics = AnalyticsService::Get()) analytics->LevelStart(name);
}
}  // namespace

bool MainSelection::EventFlow() const { return store(*this).ReadInt(keys::GameLaunch) != 0; }

void MainSelection::Awake() {
  eng::SettingsStore& st = store(*this);
  st.WriteInt(keys::TutorialStarted, 0);
  Instance = this;
  engine().multiTouch = false;
  engine().phone().SetMultiTouch(false);
  GameManager::Instance().FreeMode = true;
  // A fresh install starts at level 1 with an empty bar.
  if (EventFlow()) {
    if (!st.Contains(keys::XpAmount)) st.WriteInt(keys::XpAmount, 0);
    if (!st.Contains(keys::XplevelNo)) st.WriteInt(keys::XplevelNo, 1);
  }
  EventNo = 0;
}

void MainSelection::SoundsPlay() {
  if (SoundsArray.empty()) return;
  int n = engine().random().Range(0, 2);
  if (n < static_cast<int>(SoundsArray.size())) engine().audio().Play(SoundsArray[n], 1, false);
  eng::LogLine(" Sound Played is = ", n);
}

void MainSelection::SceneSelection(int num) {
  SoundsPlay();
  GameManager& gm = GameManager::Instance();
  EventNo = 0;
  gm.eventGamePlayBack = true;
  if (num == 2) {
    gm.FreeMode = false;
    gm.ScenetoLoad = EventFlow() ? scenes::MultiInternationalCelebrityEvents
                                 : scenes::MultiInternationalCelebrity;
    LevelStart("MultiPlayerMode Selected");
    engine().LoadSceneAsync(scenes::Loading2);
    gm.PopOnHandler = true;
  } else if (num == 1) {
    gm.FreeMode = true;
    LevelStart("FreeMode Selected");
    engine().LoadSceneAsync(EventFlow() ? scenes::MakeupOrDressupSelection
                                        : scenes::MakeupOrDressupSelectionSimple);
  }
}

void MainSelection::SetEventNo(int eventNo) {
  if (eventNo == 4) {
    store(*this).WriteInt(keys::BonusLevel, 1);
    eventNo = 2;
  } else {
    store(*this).WriteInt(keys::BonusLevel, 0);
  }
  GameManager& gm = GameManager::Instance();
  gm.eventGamePlayBack = false;
  gm.WhichGamePlay = 1;
  EventNo = eventNo;
  LevelStart("FreeMode Selected");
  gm.ScenetoLoad = scenes::InternationalCelebrityPaint;
  engine().LoadSceneAsync(scenes::Loading2);
}

void MainSelection::Home() {
  SoundsPlay();
  engine().LoadScene(scenes::MainMenu);
}

void MainSelection::Register() {
  eng::Register<MainSelection>("MainSelection")
      .Field("SoundsArray", &MainSelection::SoundsArray)
      .Method("SceneSelection", &MainSelection::SceneSelection)
      .Method("SetEventNo", &MainSelection::SetEventNo)
      .Method("Home", &MainSelection::Home);
  eng::Registry::Get().AddStatic("MainSelection", "EventNo",
                                 [] { return eng::FieldValue(MainSelection::EventNo); });
  eng::Registry::Get().AddStatic("MainSelection", "Instance", [] {
    return eng::FieldValue(MainSelection::Instance ? MainSelection::Instance->object() : nullptr);
  });
}

void MainSelection::ResetRunState() { EventNo = 0; }

}  // namespace modique
