/*
 * Drives the hub in both its event and classic layouts, with EventFlow choosing between them where
 * they differ. Awake reads the settings store and GameManager to decide what shows, then resets
 * the run state. The mode and event buttons write that state before they ask for a scene, because
 * the Loading2 screen takes its destination from GameManager. EventNo is class-wide, so it
 * outlives one hub and tells the next whether the player comes from an event level.
 */
#include "frontend/MainSelection.h"

#include "core/GameComponent.h"
#include "core/GameManager.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "frontend/FrontScreens.h"
#include "services/AnalyticsService.h"
#include "services/RatePromptScheduler.h"

namespace modique {

eng::ClassWide<int> MainSelection::EventNo{0};
eng::InstanceSlot<MainSelection> MainSelection::Instance;

namespace {
// Does nothing without an analytics service, so callers need not test for one.
void LevelStart(const char* name) {
  if (auto* analytics = AnalyticsService::Get()) analytics->LevelStart(name);
}
}  // namespace

bool MainSelection::EventFlow() const { return front::EventFlow(engine()); }

void MainSelection::Awake() {
  eng::SettingsStore& st = store(*this);
  GameManager& gm = GameManager::Instance();
  bool eventFlow = EventFlow();

  // Leaving the tutorial level by any way ends the tutorial for good.
  st.WriteInt(keys::TutorialStarted, 0);
  front::SetShown(MainTutorial, st.ReadInt(keys::TutorialCompleted) != 1);
  Instance = this;

  // Outside the event flow these four objects keep the visibility the scene gave them.
  if (eventFlow) {
    // Back from a level with the leave button: the modes; otherwise the event list.
    bool back = gm.GamePayBack != 0;
    // With GamePayBack at 1 the modes and back button show while the list and its backdrop hide;
    // at 0 it is the reverse.
    front::SetShown(ModesParent, back);
    front::SetShown(backBtn, back);
    front::SetShown(selectionScrollBarAbTest, !back);
    front::SetShown(black, !back);
  }

  ChangeSkin();
  engine().multiTouch = false;
  engine().phone().SetMultiTouch(false);
  // Free mode is the starting assumption on each hub visit; SceneSelection(2) turns it off.
  gm.FreeMode = true;

  front::ShowPlayerPhoto(engine(), Photos, MyPic);
  if (eventFlow) front::ShowPlayerPhoto(engine(), Photos, ProfilePhotoOnBar);
  // SceneSelection(2) sets PopOnHandler; the rate prompt component is enabled here only while that
  // flag is true.
  if (auto* rate = GetComponent<RatePromptScheduler>()) rate->enabled = gm.PopOnHandler;

  // The button starts disabled, so only the unlocked case needs work; nothing here locks it again.
  if (st.ReadInt(keys::MultiInternationalCelebrity) == 1) {
    front::SetInteractable(MultiBtn, true);
    front::SetShown(MultiLockbtn, false);
  }
  // In the event flow the panel waits for a visit that is not the return from an event level.
  if (st.ReadInt(keys::PopUpTrue) == 1 && (!eventFlow || EventNo == 0)) {
    front::SetShown(congoUnlockPanel, true);
    st.WriteInt(keys::PopUpTrue, 0);
  }
  if (eventFlow) front::DrawExperience(engine(), fillbar, LevelNoText);
  front::ShowSoundIcon(engine(), {eventFlow, &soundIcons});
  front::ShowCoins(engine(), CoinsAre);
  EventNo = 0;
}

// Redrawn each frame, so a coin change made while the hub is open appears without anyone notifying
// this class.
void MainSelection::Update() { front::ShowCoins(engine(), CoinsAre); }

void MainSelection::SoundsPlay() { front::PlayClick(*this, SoundsArray); }

// The tone comes from the store, so a caller must save a new tone before calling this. An index
// outside the list is logged and leaves the current picture: with 5 circles, 0 to 4 are accepted
// and 5 is not.
void MainSelection::ChangeSkin() {
  int tone = store(*this).ReadInt(keys::selectedskin);
  if (!Skin) return;
  if (tone < 0 || tone >= static_cast<int>(SkinsCircle.size())) {
    eng::LogLine("skin circle ", tone, " is not in the list of ", SkinsCircle.size());
    return;
  }
  front::ShowPicture(Skin, SkinsCircle[tone]);
}

// A number other than 1 or 2 still plays the click, clears EventNo and sets eventGamePlayBack, but
// loads nothing.
void MainSelection::SceneSelection(int num) {
  SoundsPlay();
  GameManager& gm = GameManager::Instance();
  EventNo = 0;
  gm.eventGamePlayBack = true;
  if (num == 2) {
    gm.FreeMode = false;
    // Competition mode goes through Loading2, so its target must be stored before the load; free
    // mode below opens its chooser directly.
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

// Events 2 and 4 both end up with EventNo 2 and differ only in the stored BonusLevel: 4 writes 1,
// 2 writes 0. The else branch matters because the flag lives in the settings store and would
// otherwise carry over to the next event.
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

// Once the tutorial is complete, this opens the modes on the same screen. Before that it loads the
// level and leaves EventNo as it stands, which is 0 after Awake.
void MainSelection::PlayTutorial() {
  if (store(*this).ReadInt(keys::TutorialCompleted) == 1) {
    front::SetShown(ModesParent, true);
    front::SetShown(backBtn, true);
    return;
  }
  LevelStart("FreeMode Selected");
  GameManager::Instance().ScenetoLoad = scenes::InternationalCelebrityPaint;
  engine().LoadSceneAsync(scenes::Loading2);
}

// The opposite of the return layout in Awake; a change to either set of four objects must be made
// in both places.
void MainSelection::BackToEvents() {
  SoundsPlay();
  front::SetShown(ModesParent, false);
  front::SetShown(backBtn, false);
  front::SetShown(selectionScrollBarAbTest, true);
  front::SetShown(black, true);
}

void MainSelection::Home() {
  SoundsPlay();
  engine().LoadScene(scenes::MainMenu);
}

void MainSelection::soundsclick() { front::ToggleSound(engine(), {EventFlow(), &soundIcons}); }

// PermissionAccepted records the player's answer inside the game; the phone's own answer arrives
// later in the callback and is only logged.
void MainSelection::GetPermission() {
  eng::SettingsStore& st = store(*this);
  st.WriteInt(keys::PermissionPopUpTrue, 1);
  st.WriteInt(keys::PermissionAccepted, 1);
  engine().phone().RequestStoragePermission([](bool granted) {
    if (granted)
      eng::LogLine("We have permission to access external storage!");
    else
      eng::LogLine("Permission state: ", "Denied");
  });
}

// PermissionPopUpTrue becomes 1 on a refusal too, so it marks that the question was answered,
// while PermissionAccepted holds the answer.
void MainSelection::CancelPermission() {
  eng::SettingsStore& st = store(*this);
  st.WriteInt(keys::PermissionAccepted, 0);
  st.WriteInt(keys::PermissionPopUpTrue, 1);
}

void MainSelection::YesRateApp() {
  SoundsPlay();
  front::OpenStorePage();
}

void MainSelection::VisitSite() { front::OpenPrivacyPolicy(); }

void MainSelection::PrivacyPolicy() { front::OpenPrivacyPolicy(); }

void MainSelection::MoreGames() {
  SoundsPlay();
  front::OpenMoreGames();
}

void MainSelection::Register() {
  eng::Register<MainSelection>("MainSelection")
      .Field("SoundsArray", &MainSelection::SoundsArray)
      .Field("CoinsAre", &MainSelection::CoinsAre)
      .Field("Photos", &MainSelection::Photos)
      .Field("MyPic", &MainSelection::MyPic)
      .Field("ProfilePhotoOnBar", &MainSelection::ProfilePhotoOnBar)
      .Field("fillbar", &MainSelection::fillbar)
      .Field("LevelNoText", &MainSelection::LevelNoText)
      .Field("MultiBtn", &MainSelection::MultiBtn)
      .Field("MultiLockbtn", &MainSelection::MultiLockbtn)
      .Field("congoUnlockPanel", &MainSelection::congoUnlockPanel)
      .Field("ModesParent", &MainSelection::ModesParent)
      .Field("selectionScrollBarAbTest", &MainSelection::selectionScrollBarAbTest)
      .Field("black", &MainSelection::black)
      .Field("backBtn", &MainSelection::backBtn)
      .Field("MainTutorial", &MainSelection::MainTutorial)
      .Field("soundIcons", &MainSelection::soundIcons)
      .Field("SkinsCircle", &MainSelection::SkinsCircle)
      .Field("Skin", &MainSelection::Skin)
      .Field("PermissionPanel", &MainSelection::PermissionPanel)
      .Method("SceneSelection", &MainSelection::SceneSelection)
      .Method("SetEventNo", &MainSelection::SetEventNo)
      .Method("PlayTutorial", &MainSelection::PlayTutorial)
      .Method("BackToEvents", &MainSelection::BackToEvents)
      .Method("Home", &MainSelection::Home)
      .Method("soundsclick", &MainSelection::soundsclick)
      .Method("GetPermission", &MainSelection::GetPermission)
      .Method("CancelPermission", &MainSelection::CancelPermission)
      .Method("YesRateApp", &MainSelection::YesRateApp)
      .Method("VisitSite", &MainSelection::VisitSite)
      .Method("PrivacyPolicy", &MainSelection::PrivacyPolicy)
      .Method("MoreGames", &MainSelection::MoreGames)
      .Method("ChangeSkin", &MainSelection::ChangeSkin);
  // Registered as a lambda, not a value, so a lookup can read EventNo as it is at that moment.
  eng::Registry::Get().AddStatic("MainSelection", "EventNo",
                                 [] { return eng::FieldValue(MainSelection::EventNo); });
  eng::Registry::Get().AddStatic("MainSelection", "Instance", [] {
    return eng::FieldValue(MainSelection::Instance ? MainSelection::Instance->object() : nullptr);
  });
}

// Clears EventNo alone; the Instance slot is not touched.
void MainSelection::ResetRunState() { EventNo = 0; }

}  // namespace modique
