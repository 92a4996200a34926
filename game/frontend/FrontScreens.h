#pragma once
// What the title menu, the hubs, the event lists and the chooser share: the click sound, the
// sound toggle, the player photo, the experience bar and the outbound links.

#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique::front {

// One of the first three clips, drawn at random; logs the number drawn.
void PlayClick(eng::Component& c, const std::vector<eng::Sound>& sounds);

// Which icons the object named "sound" shows: the resource pictures "bag/On" / "bag/Off", or
// entry 1 (on) / entry 0 (off) of a screen's own list.
struct SoundIcons {
  bool resource = true;
  const std::vector<eng::Picture>* list = nullptr;
};
// Flips GameManager.SoundOn and the global volume, then shows the new state's icon.
void ToggleSound(eng::Engine& e, const SoundIcons& icons);
// Shows the icon of the current state without changing it.
void ShowSoundIcon(eng::Engine& e, const SoundIcons& icons);

// The player's photo: "PicNo" - 1 when "PicTrue" is 1, else the 13th; null when the list is
// too short for the stored number.
const eng::Picture* PlayerPhoto(eng::Engine& e, const std::vector<eng::Picture>& photos);
void ShowPicture(eng::SceneObject* o, const eng::Picture& p);
void ShowPlayerPhoto(eng::Engine& e, const std::vector<eng::Picture>& photos,
                     eng::SceneObject* target);

// Event flow: "XpAmount" 0 and "XplevelNo" 1 on a fresh install, then the bar and the label.
void DrawExperience(eng::Engine& e, eng::SceneObject* fillbar, eng::SceneObject* levelText);

// The coin label: "TotalCoins" with at least two digits.
void ShowCoins(eng::Engine& e, eng::SceneObject* label);

bool EventFlow(eng::Engine& e);
void SetShown(eng::SceneObject* o, bool on);
void SetInteractable(eng::SceneObject* o, bool on);

// Outbound pages of the service object.
void OpenStorePage();
void OpenPrivacyPolicy();
void OpenMoreGames();

}  // namespace modique::front
