/*
 * Small helpers that switch an item's tap target, play a random sound and write label text. A
 * missing object, component or sound list entry makes the scene and sound helpers do nothing, so
 * callers need not check first.
 */
#include "locks/LockParts.h"

#include "engine/engine.h"

namespace modique::locks {

// The grids lock an item by its button; a touch area on the item, where there is one, follows.
void SetParentTappable(eng::SceneObject* overlay, bool on) {
  eng::SceneObject* parent = overlay ? overlay->parent() : nullptr;
  if (!parent) return;
  if (auto* box = parent->GetComponent<eng::BoxArea>()) box->enabled = on;
  SetButton(parent, on);
}

void SetButton(eng::SceneObject* item, bool on) {
  if (!item) return;
  if (auto* b = item->GetComponent<eng::Button>()) b->interactable = on;
}

void PlayRandom(const eng::Component& c, const std::vector<eng::Sound>& sounds) {
  if (sounds.empty()) return;
  const int n = c.engine().random().Range(0, static_cast<int>(sounds.size()) - 1);
  c.engine().audio().Play(sounds[n], 1, false);
}

void ShowText(eng::SceneObject* o, const std::string& text) {
  if (!o) return;
  auto* t = o->GetComponent<eng::Text>();
  if (!t) t = o->GetComponentInChildren<eng::Text>(true);
  if (t) t->text = text;
}

// The sign is put on after the padding and does not count as a digit: -5 becomes "05" and then
// "-05".
std::string TwoDigits(long long v) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (s.size() < 2) s = "0" + s;
  return v < 0 ? "-" + s : s;
}

}  // namespace modique::locks
