/*
 * Gives the front screens one shared way to draw and change the player's state. The functions hold
 * no state of their own: sound comes from GameManager, while photo, experience, coins and flow
 * come from the settings store. Callers pass in their own scene objects and lists, and missing
 * objects or components are skipped, so a screen can bind just the parts it has.
 */
#include "frontend/FrontScreens.h"

#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/store/log.h"
#include "frontend/CoinsText.h"
#include "services/AdService.h"

namespace modique::front {

void PlayClick(eng::Component& c, const std::vector<eng::Sound>& sounds) {
  int n = c.engine().random().Range(0, 2);
  // A draw beyond a short list is silent but still logged: with two clips, drawing 2 plays
  // nothing.
  if (n < static_cast<int>(sounds.size())) c.engine().audio().Play(sounds[n], 1, false);
  eng::LogLine(" Sound Played is = ", n);
}

void ShowSoundIcon(eng::Engine& e, const SoundIcons& icons) {
  bool on = GameManager::Instance().SoundOn;
  eng::Picture pic;
  // A missing list falls back to the resource pictures, even when `resource` is false.
  if (icons.resource || !icons.list) {
    pic.path = on ? "bag/On" : "bag/Off";
  } else {
    size_t i = on ? 1 : 0;
    if (i >= icons.list->size()) {
      eng::LogLine("sound icon ", i, " missing from the screen's icon list");
      return;
    }
    pic = (*icons.list)[i];
  }
  std::vector<eng::SceneObject*> found;
  // Several objects may bear this name, and all that are found get the same picture.
  e.FindByName("sound", &found);
  for (auto* o : found) ShowPicture(o, pic);
}

void ToggleSound(eng::Engine& e, const SoundIcons& icons) {
  GameManager& gm = GameManager::Instance();
  gm.SoundOn = !gm.SoundOn;
  // The volume is set here because changing SoundOn is just a field write; the icon comes last so
  // that it reads the new state.
  e.audio().SetGlobalVolume(gm.SoundOn ? 1.f : 0.f);
  ShowSoundIcon(e, icons);
}

const eng::Picture* PlayerPhoto(eng::Engine& e, const std::vector<eng::Picture>& photos) {
  int index = 12;
  // PicNo counts from 1, so 5 picks index 4. A stored 0 gives -1, which the range check below
  // turns into null.
  if (e.store().ReadInt(keys::PicTrue) == 1) index = e.store().ReadInt(keys::PicNo) - 1;
  if (index < 0 || index >= static_cast<int>(photos.size())) {
    eng::LogLine("player photo ", index + 1, " is not in the photo list of ", photos.size());
    return nullptr;
  }
  // Points into the caller's list, so it holds only while that list lives and isn't resized.
  return &photos[index];
}

void ShowPicture(eng::SceneObject* o, const eng::Picture& p) {
  if (auto* img = o ? o->GetComponent<eng::Image>() : nullptr) {
    img->picture = p;
    // Also enables the image, so one that was switched off appears with its picture.
    img->enabled = true;
  }
}

void ShowPlayerPhoto(eng::Engine& e, const std::vector<eng::Picture>& photos,
                     eng::SceneObject* target) {
  if (const eng::Picture* p = PlayerPhoto(e, photos)) ShowPicture(target, *p);
}

void DrawExperience(eng::Engine& e, eng::SceneObject* fillbar, eng::SceneObject* levelText) {
  eng::SettingsStore& st = e.store();
  // Starting values are written only for absent keys; writing them unconditionally would wipe the
  // player's progress each time the bar is drawn.
  if (!st.Contains(keys::XpAmount)) st.WriteInt(keys::XpAmount, 0);
  if (!st.Contains(keys::XplevelNo)) st.WriteInt(keys::XplevelNo, 1);
  // 100 points make a full bar, so an XpAmount of 45 fills 0.45 of it.
  if (auto* img = fillbar ? fillbar->GetComponent<eng::Image>() : nullptr)
    img->fillAmount = static_cast<float>(st.ReadInt(keys::XpAmount)) / 100.f;
  if (auto* t = levelText ? levelText->GetComponent<eng::Text>() : nullptr)
    t->text = std::to_string(st.ReadInt(keys::XplevelNo));
}

void ShowCoins(eng::Engine& e, eng::SceneObject* label) {
  if (CoinsText::Show(label)) return;  // it may be counting a reward up
  if (auto* t = label ? label->GetComponent<eng::Text>() : nullptr)
    t->text = FormatNumber("{0:00}", e.store().ReadInt(keys::TotalCoins));
}

bool EventFlow(eng::Engine& e) { return e.store().ReadInt(keys::GameLaunch) != 0; }

void SetShown(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SetInteractable(eng::SceneObject* o, bool on) {
  if (auto* b = o ? o->GetComponent<eng::Button>() : nullptr) b->interactable = on;
}

void OpenStorePage() {
  if (auto* ads = AdService::Get()) ads->OpenStorePage();
}
void OpenPrivacyPolicy() {
  if (auto* ads = AdService::Get()) ads->OpenPrivacyPolicy();
}
void OpenMoreGames() {
  if (auto* ads = AdService::Get()) ads->OpenMoreGames();
}

}  // namespace modique::front
