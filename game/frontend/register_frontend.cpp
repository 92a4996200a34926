// Registration of the frontend subsystem's component types.
#include "core/scenes.h"
#include "frontend/AbTestingSet.h"
#include "frontend/CMP.h"
#include "frontend/CoinGift.h"
#include "frontend/CoinsText.h"
#include "frontend/Dont_Destroy.h"
#include "frontend/DressAndMakeUpSelection.h"
#include "frontend/GoToMainMenu.h"
#include "frontend/LevelLauncher.h"
#include "frontend/LoadNewPanle.h"
#include "frontend/Loading.h"
#include "frontend/LogSwitch.h"
#include "frontend/MainMenu.h"
#include "frontend/MainSelection.h"
#include "frontend/MoodScript.h"
#include "frontend/NewLoadingTwinkleScript.h"
#include "frontend/NewTutorial.h"
#include "frontend/PanelSwitch.h"
#include "frontend/SelectionAb_Test.h"
#include "frontend/SelectionScene.h"
#include "frontend/SendNotificationScript.h"
#include "frontend/SettingPanel.h"
#include "frontend/SplashAnmation.h"
#include "frontend/Splashoading.h"
#include "frontend/Wating_for_hint_script.h"
#include "frontend/register_profile.h"
#include "frontend/unlockLoading.h"
#include "game.h"
#include "services/RatePromptScheduler.h"

namespace modique {

// Runs from RegisterGameTypes, after the core and services types. Each call enters a component
// under its name, along with the fields and methods that can be reached by name; a new frontend
// component needs its own call here.
void RegisterFrontendTypes() {
  LogSwitch::Register();
  CMP::Register();
  Splashoading::Register();
  SplashAnmation::Register();
  NewLoadingTwinkleScript::Register();
  Loading::Register();
  GoToMainMenu::Register();
  LoadNewPanle::Register();
  unlockLoading::Register();
  AbTestingSet::Register();
  Dont_Destroy::Register();
  // The entries of a SendNotificationScript are objects that carry this component, and one without
  // it is skipped when reminders are scheduled. Both types therefore have to be registered, not
  // just the script.
  NotificationData::Register();
  SendNotificationScript::Register();
  CoinsText::Register();
  CoinGift::Register();
  MainMenu::Register();
  MainSelection::Register();
  MoodScript::Register();
  SettingPanel::Register();
  SelectionAb_Test::Register();
  PanelSwitch::Register();
  SelectionScene::Register();
  DressAndMakeUpSelection::Register();
  NewTutorial::Register();
  Wating_for_hint_script::Register();
  // Registered with the frontend although its header belongs to the services folder.
  RatePromptScheduler::Register();
  RateUsCheckObj::Register();
  LevelLauncher::Register();
  SceneLink::Register();
  // The profile group keeps its own list, so RegisterGameTypes needs no separate call for it.
  RegisterProfileTypes();
}

// Class-wide fields belong to the running engine: a new game starts from their first values.
void ResetFrontendState() {}

// The first scene of the build order.
std::string FirstScreen() { return scenes::Consent; }

}  // namespace modique
