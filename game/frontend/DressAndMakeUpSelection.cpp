/*
 * Fills a chooser screen with the player's photo, sound icon and coins, and turns its buttons into
 * screen changes. Both choice buttons go through StartLevel, which leaves the mode and the
 * destination in GameManager before loading Loading2. The stored flow, read through
 * front::EventFlow, decides whether the profile bar is drawn and which destination is used.
 * Drawing, sounds and outbound links are left to the shared helpers in front.
 */
#include "frontend/DressAndMakeUpSelection.h"

#include "core/GameManager.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "frontend/FrontScreens.h"
#include "services/AdService.h"

namespace modique {

eng::InstanceSlot<DressAndMakeUpSelection> DressAndMakeUpSelection::ins;

void DressAndMakeUpSelection::Awake() {
  ins = this;
  bool eventFlow = front::EventFlow(engine());
  front::ShowPlayerPhoto(engine(), Photos, MyPic);
  if (eventFlow) {
    front::ShowPlayerPhoto(engine(), Photos, ProfilePhotoOnBar);
    front::DrawExperience(engine(), fillbar, LevelNoText);
  }
  // An empty SoundIcons has resource set to true, so the icon is bag/On or bag/Off and not an
  // entry of a list.
  front::ShowSoundIcon(engine(), {});
  front::ShowCoins(engine(), CoinsAre);
}

// Polling each frame shows a balance changed elsewhere without a notification, even on a label
// that has no CoinsText of its own.
void DressAndMakeUpSelection::Update() { front::ShowCoins(engine(), CoinsAre); }

void DressAndMakeUpSelection::SoundsPlay() { front::PlayClick(*this, SoundsArray); }

void DressAndMakeUpSelection::StartLevel(int whichGamePlay) {
  // The ad is optional: without a service the level starts all the same.
  if (auto* ads = AdService::Get()) ads->ShowInterstitialDirect();
  GameManager& gm = GameManager::Instance();
  // GameManager carries the choice across the screen change, so these fields are set before the
  // load is requested. FirstMakeUpSelection passes 0 and FirstDressUpSelection passes 1.
  gm.WhichGamePlay = whichGamePlay;
  gm.ScenetoLoad = front::EventFlow(engine()) ? scenes::InternationalCelebrityPaint
                                              : scenes::InternationalCelebrity;
  engine().LoadSceneAsync(scenes::Loading2);
}

void DressAndMakeUpSelection::FirstMakeUpSelection() { StartLevel(0); }
void DressAndMakeUpSelection::FirstDressUpSelection() { StartLevel(1); }

void DressAndMakeUpSelection::Home() {
  SoundsPlay();
  engine().LoadScene(scenes::EventSelection);
}

// The hub then shows the mode buttons rather than the event list.
void DressAndMakeUpSelection::BackBtn() {
  // Home loads the same screen but leaves this field as it was, which is the difference between
  // the two buttons.
  GameManager::Instance().GamePayBack = 1;
  engine().LoadScene(scenes::EventSelection);
}

void DressAndMakeUpSelection::soundsclick() { front::ToggleSound(engine(), {}); }

void DressAndMakeUpSelection::YesRateApp() {
  SoundsPlay();
  front::OpenStorePage();
}

void DressAndMakeUpSelection::VisitSite() { front::OpenPrivacyPolicy(); }

void DressAndMakeUpSelection::MoreGames() {
  SoundsPlay();
  front::OpenMoreGames();
}

void DressAndMakeUpSelection::Register() {
  eng::Register<DressAndMakeUpSelection>("DressAndMakeUpSelection")
      .Field("SoundsArray", &DressAndMakeUpSelection::SoundsArray)
      .Field("CoinsAre", &DressAndMakeUpSelection::CoinsAre)
      .Field("Photos", &DressAndMakeUpSelection::Photos)
      .Field("MyPic", &DressAndMakeUpSelection::MyPic)
      .Field("ProfilePhotoOnBar", &DressAndMakeUpSelection::ProfilePhotoOnBar)
      .Field("fillbar", &DressAndMakeUpSelection::fillbar)
      .Field("LevelNoText", &DressAndMakeUpSelection::LevelNoText)
      .Method("FirstMakeUpSelection", &DressAndMakeUpSelection::FirstMakeUpSelection)
      .Method("FirstDressUpSelection", &DressAndMakeUpSelection::FirstDressUpSelection)
      .Method("Home", &DressAndMakeUpSelection::Home)
      .Method("BackBtn", &DressAndMakeUpSelection::BackBtn)
      .Method("soundsclick", &DressAndMakeUpSelection::soundsclick)
      .Method("YesRateApp", &DressAndMakeUpSelection::YesRateApp)
      .Method("VisitSite", &DressAndMakeUpSelection::VisitSite)
      .Method("MoreGames", &DressAndMakeUpSelection::MoreGames);
  // Hands out the instance as its scene object. The lambda looks at `ins` on each call, so it
  // follows the current instance and gives null when there is none.
  eng::Registry::Get().AddStatic("DressAndMakeUpSelection", "ins", [] {
    return eng::FieldValue(DressAndMakeUpSelection::ins ? DressAndMakeUpSelection::ins->object()
                                                        : nullptr);
  });
}

}  // namespace modique
