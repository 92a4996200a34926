/*
 * Lets the reward components act on optional scene objects: a missing object or component makes
 * the setters do nothing, while PlayOnce falls back to the engine's audio output.
 */
#include "rewards/RewardsCommon.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace modique::rewards {

void Show(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SetLabel(eng::SceneObject* o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->GetComponent<eng::Text>()) t->text = text;
}

int SaturatingMul(int a, int b) {
  // Multiplied in 64 bits, where two ints cannot overflow: 100000 × 30000 gives 3000000000, which
  // is above INT_MAX and comes back as 2147483647.
  const int64_t p = static_cast<int64_t>(a) * b;
  if (p > INT_MAX) return INT_MAX;
  if (p < INT_MIN) return INT_MIN;
  return static_cast<int>(p);
}

void PlaySoundOf(eng::Engine& engine, const std::string& name) {
  std::vector<eng::SceneObject*> found;
  engine.FindByName(name, &found);
  // Objects without an AudioSource are passed over, and the first one that has it ends the search.
  for (auto* o : found)
    if (auto* src = o->GetComponent<eng::AudioSource>()) {
      src->Play();
      return;
    }
}

void PlayOnce(eng::Engine& engine, eng::SceneObject* source, const eng::Sound& sound) {
  if (sound.path.empty()) return;
  if (source)
    if (auto* src = source->GetComponent<eng::AudioSource>()) {
      src->PlayOneShot(sound);
      return;
    }
  engine.audio().Play(sound, 1, false);
}

void SetButtonInteractable(eng::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->GetComponent<eng::Button>()) b->interactable = on;
}

}  // namespace modique::rewards
