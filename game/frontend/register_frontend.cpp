// Registration of the frontend subsystem's component types.
#include "core/scenes.h"
#include "frontend/AbTestingSet.h"
#include "frontend/CMP.h"
#include "frontend/CoinGift.h"
#include "frontend/CoinsText.h"
#include "frontend/Dont_Destroy.h"
#include "frontend/GoToMainMenu.h"
#include "frontend/LevelLauncher.h"
#include "frontend/LoadNewPanle.h"
#include "frontend/Loading.h"
#include "frontend/LogSwitch.h"
#include "frontend/MainMenu.h"
#include "frontend/MainSelection.h"
#include "frontend/NewLoadingTwinkleScript.h"
#include "frontend/SendNotificationScript.h"
#include "frontend/SplashAnmation.h"
#include "frontend/Splashoading.h"
#include "frontend/unlockLoading.h"
#include "game.h"

namespace modique {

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
  NotificationData::Register();
  SendNotificationScript::Register();
  CoinsText::Register();
  CoinGift::Register();
  MainMenu::Register();
  MainSelection::Register();
  LevelLauncher::Register();
  SceneLink::Register();
}

void ResetFrontendState() { MainSelection::ResetRunState(); }

// The first scene of the build order.
std::string FirstScreen() { return scenes::Consent; }

}  // namespace modique
