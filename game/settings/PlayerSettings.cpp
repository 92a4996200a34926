/*
 * Runs the settings panel on top of the settings store. Each change is written to the store first,
 * then applied to the audio mixer, text scale or motion flag where it has one, and finally Refresh
 * redraws every row from the store. The panel keeps no copy of the values, so what it shows is
 * what a later launch will read. Resetting progress is a chain: AskReset shows the first question,
 * ConfirmReset the last, and ResetProgress acts only while the last one is shown.
 */
#include "settings/PlayerSettings.h"

#include <algorithm>

#include "engine/draw/text_fit.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "settings/Settings.h"
#include "settings/VolumeSlider.h"

namespace modique {

namespace {

// Null for an unset object as well as for one without a slider, so a panel missing a row still
// works.
VolumeSlider* SliderOf(eng::SceneObject* o) {
  return o ? o->GetComponent<VolumeSlider>() : nullptr;
}

void SetLabel(eng::SceneObject* o, int value) {
  if (auto* t = o ? o->GetComponent<eng::Text>() : nullptr) t->text = std::to_string(value);
}

// Skips the call when the object's own flag already matches, so repeated shows and hides do not
// switch it again.
void SetShown(eng::SceneObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

void ShowPicture(eng::SceneObject* o, const eng::Picture& p) {
  if (auto* img = o ? o->GetComponent<eng::Image>() : nullptr) img->picture = p;
}

}  // namespace

void PlayerSettings::Awake() {
  // The sliders report through these callbacks, so a drag takes the same path as a call by name:
  // clamp, store, mixer, redraw.
  if (auto* s = SliderOf(musicSlider)) s->changed = [this](int v) { SetMusicVolume(v); };
  if (auto* s = SliderOf(effectsSlider)) s->changed = [this](int v) { SetEffectsVolume(v); };
}

void PlayerSettings::OnEnable() {
  // Both questions start hidden each time the panel is enabled, so one left open at the last close
  // cannot be answered later by a single press.
  SetShown(resetAsk, false);
  SetShown(resetConfirm, false);
  Refresh();
}

void PlayerSettings::Refresh() {
  // Read checks ranges, so a damaged value is drawn as its default and a chip is still lit.
  const settings::Settings s = settings::Settings::Read(engine().store());
  if (auto* sl = SliderOf(musicSlider)) sl->Show(s.musicVolume);
  if (auto* sl = SliderOf(effectsSlider)) sl->Show(s.effectsVolume);
  SetLabel(musicValue, s.musicVolume);
  SetLabel(effectsValue, s.effectsVolume);
  // A chip's place in the list is its enum value, so the order of the lists matters: Large is 1
  // and lights textSizeChips[1].
  for (size_t i = 0; i < textSizeChips.size(); ++i)
    ShowPicture(textSizeChips[i],
                static_cast<int>(i) == static_cast<int>(s.textSize) ? chipOnPicture : chipPicture);
  for (size_t i = 0; i < relaxedTimerChips.size(); ++i)
    ShowPicture(relaxedTimerChips[i], static_cast<int>(i) == static_cast<int>(s.relaxedTimer)
                                          ? chipOnPicture
                                          : chipPicture);
  ShowPicture(reducedMotionSwitch, s.reducedMotion ? switchOnPicture : switchOffPicture);
  ShowPicture(familySafeSwitch, s.familySafe ? switchOnPicture : switchOffPicture);
}

// One of the first three click sounds, drawn at random, as every front-end button plays.
void PlayerSettings::Click() {
  const int n = engine().random().Range(0, 2);
  // With fewer than three sounds some draws are silent: with two, n = 2 plays nothing.
  if (n < static_cast<int>(sounds.size())) engine().audio().Play(sounds[n], 1, false);
}

void PlayerSettings::WriteSetting(const char* key, int value) {
  engine().store().WriteInt(key, value);
  eng::LogLine("setting ", key, " = ", value);
}

void PlayerSettings::Open() {
  // Opening and closing both click first; SetShown then leaves a panel that is already in the
  // wanted state alone.
  Click();
  SetShown(object(), true);
}

void PlayerSettings::Close() {
  Click();
  SetShown(object(), false);
}

void PlayerSettings::SetMusicVolume(int level) {
  // Volumes are pulled into range, not refused: 130 is stored as 100 and -5 as 0. No click is
  // played, as a drag can report many values in a row.
  level = std::clamp(level, 0, 100);
  WriteSetting(keys::SettingsMusicVolume, level);
  engine().audio().SetChannelVolume(eng::Audio::Channel::Music, level);
  // Must follow the write, or the slider and label would be redrawn with the old level.
  Refresh();
}

void PlayerSettings::SetEffectsVolume(int level) {
  level = std::clamp(level, 0, 100);
  WriteSetting(keys::SettingsEffectsVolume, level);
  engine().audio().SetChannelVolume(eng::Audio::Channel::Effects, level);
  Refresh();
}

void PlayerSettings::SetTextSize(int size) {
  Click();
  // An unknown size is refused and leaves the store alone. The click has already played, so the
  // press is still heard.
  if (size < 0 || size > 2) {
    eng::LogLine("text size ", size, " is not 0, 1 or 2");
    return;
  }
  WriteSetting(keys::SettingsTextSize, size);
  // The scale comes from the value just stored, so the write has to be first: size 1 reads back as
  // Large and gives 1.25.
  eng::SetTextScale(settings::Settings::Read(engine().store()).TextScale());
  Refresh();
}

void PlayerSettings::ToggleReducedMotion() {
  Click();
  // Flips the stored value, not the engine's flag. An absent setting reads as false, so the first
  // press turns it on.
  const bool on = !settings::Settings::Read(engine().store()).reducedMotion;
  WriteSetting(keys::SettingsReducedMotion, on ? 1 : 0);
  engine().reducedMotion = on;
  Refresh();
}

void PlayerSettings::ToggleFamilySafe() {
  Click();
  const bool on = !settings::Settings::Read(engine().store()).familySafe;
  // Only stored here; there is no engine state to switch, so code that needs it reads the setting.
  WriteSetting(keys::SettingsFamilySafe, on ? 1 : 0);
  Refresh();
}

void PlayerSettings::SetRelaxedTimer(int mode) {
  Click();
  if (mode < 0 || mode > 3) {
    eng::LogLine("relaxed timer ", mode, " is not 0, 1, 2 or 3");
    return;
  }
  // Stored without touching a running countdown. Mode 3 is Off, for which TimerFactor gives 0.
  WriteSetting(keys::SettingsRelaxedTimer, mode);
  Refresh();
}

void PlayerSettings::AskReset() {
  Click();
  // Hides the last question before showing the first, so asking again starts the chain from its
  // beginning.
  SetShown(resetConfirm, false);
  SetShown(resetAsk, true);
}

void PlayerSettings::ConfirmReset() {
  Click();
  SetShown(resetAsk, false);
  // Showing this object is what unlocks ResetProgress, which checks it.
  SetShown(resetConfirm, true);
}

void PlayerSettings::ResetProgress() {
  // Only from the last question: a stray call cannot wipe a player's progress.
  if (!resetConfirm || !resetConfirm->IsShown()) {
    eng::LogLine("progress reset refused: not confirmed twice");
    return;
  }
  Click();
  eng::LogLine("progress reset: confirmed twice");
  // The store is not cleared here; the engine is asked for the fresh start.
  engine().RequestFreshStart();
}

void PlayerSettings::CancelReset() {
  // Serves as the "no" to either question, since it hides both.
  Click();
  SetShown(resetAsk, false);
  SetShown(resetConfirm, false);
}

void PlayerSettings::Register() {
  using P = PlayerSettings;
  // These strings tie scene data and button calls to the members, so a renamed member should keep
  // its string.
  eng::Register<P>("PlayerSettings")
      .Field("musicSlider", &P::musicSlider)
      .Field("effectsSlider", &P::effectsSlider)
      .Field("musicValue", &P::musicValue)
      .Field("effectsValue", &P::effectsValue)
      .Field("textSizeChips", &P::textSizeChips)
      .Field("relaxedTimerChips", &P::relaxedTimerChips)
      .Field("reducedMotionSwitch", &P::reducedMotionSwitch)
      .Field("familySafeSwitch", &P::familySafeSwitch)
      .Field("resetAsk", &P::resetAsk)
      .Field("resetConfirm", &P::resetConfirm)
      .Field("sounds", &P::sounds)
      .Field("chipPicture", &P::chipPicture)
      .Field("chipOnPicture", &P::chipOnPicture)
      .Field("switchOffPicture", &P::switchOffPicture)
      .Field("switchOnPicture", &P::switchOnPicture)
      .Method("Open", &P::Open)
      .Method("Close", &P::Close)
      .Method("SetMusicVolume", &P::SetMusicVolume)
      .Method("SetEffectsVolume", &P::SetEffectsVolume)
      .Method("SetTextSize", &P::SetTextSize)
      .Method("ToggleReducedMotion", &P::ToggleReducedMotion)
      .Method("ToggleFamilySafe", &P::ToggleFamilySafe)
      .Method("SetRelaxedTimer", &P::SetRelaxedTimer)
      .Method("AskReset", &P::AskReset)
      .Method("ConfirmReset", &P::ConfirmReset)
      .Method("ResetProgress", &P::ResetProgress)
      .Method("CancelReset", &P::CancelReset);
}

}  // namespace modique
