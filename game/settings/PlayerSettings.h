#pragma once
// The player's settings panel, reached from the title menu and both hubs by a gear button:
// music and effects volume, text size, reduced motion, family-safe mode, the relaxed timer,
// and resetting progress behind two confirmations. Every change is written at once and takes
// hold at once; a launch applies the stored values before its first screen.

#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace eng {
class Engine;
}

namespace modique {

namespace settings {
struct Settings;
// Puts `s` into the running game: mixer channels, text scale, motion.
void Apply(eng::Engine& engine, const Settings& s);
}  // namespace settings

class PlayerSettings : public eng::Component {
 public:
  eng::SceneObject* musicSlider = nullptr;  // each with a VolumeSlider
  eng::SceneObject* effectsSlider = nullptr;
  eng::SceneObject* musicValue = nullptr;  // labels: "40"
  eng::SceneObject* effectsValue = nullptr;
  std::vector<eng::SceneObject*> textSizeChips;      // normal, large, extra large
  std::vector<eng::SceneObject*> relaxedTimerChips;  // standard, 1.5x, 2x, off
  eng::SceneObject* reducedMotionSwitch = nullptr;
  eng::SceneObject* familySafeSwitch = nullptr;
  eng::SceneObject* resetAsk = nullptr;      // first confirmation
  eng::SceneObject* resetConfirm = nullptr;  // second, last confirmation
  std::vector<eng::Sound> sounds;            // click sounds; one of the first three plays
  eng::Picture chipPicture, chipOnPicture, switchOffPicture, switchOnPicture;

  void Awake() override;
  void OnEnable() override;

  void Open();
  void Close();
  void SetMusicVolume(int level);
  void SetEffectsVolume(int level);
  void SetTextSize(int size);
  void ToggleReducedMotion();
  void ToggleFamilySafe();
  void SetRelaxedTimer(int mode);
  void AskReset();       // "Reset progress": the first question
  void ConfirmReset();   // yes to the first: the last question
  void ResetProgress();  // yes to the last: the store is kept aside and the game starts afresh
  void CancelReset();

  static void Register();

 private:
  void Refresh();
  void Click();
  void WriteSetting(const char* key, int value);
};

}  // namespace modique
