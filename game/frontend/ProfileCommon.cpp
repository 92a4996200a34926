/*
 * Reads and creates the player's identity in the settings store and writes values into scene
 * objects. Nickname falls back on RandomName and keeps the result, while the setters skip a null
 * object or one without the needed component, so callers can pass optional fields unchecked.
 */
#include "frontend/ProfileCommon.h"

#include "core/keys.h"
#include "engine/store/log.h"

namespace modique::profile {

std::string RandomName(eng::Engine& e, const std::vector<std::string>& names) {
  // With no names the index range below would be empty, so a fixed word takes the place of the
  // drawn name.
  if (names.empty()) return "Player " + std::to_string(e.random().Range(1, 999));
  const std::string& n =
      names[static_cast<size_t>(e.random().Range(0, static_cast<int>(names.size()) - 1))];
  return n + " " + std::to_string(e.random().Range(1, 999));
}

std::string Nickname(eng::Engine& e, const std::vector<std::string>& names) {
  std::string n = e.store().ReadText(keys::nickname);
  if (!n.empty()) return n;
  n = RandomName(e, names);
  e.store().WriteText(keys::nickname, n);
  return n;
}

int PlayerScore(eng::Engine& e) { return e.store().ReadInt(keys::TotalCoins, 0); }

void SetText(eng::SceneObject* o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->GetComponent<eng::Text>()) t->text = text;
}

void SetPicture(eng::SceneObject* o, const eng::Picture& p) {
  if (!o) return;
  if (auto* img = o->GetComponent<eng::Image>()) img->SetPicture(p);
}

void SetColor(eng::SceneObject* o, const eng::Color& c) {
  if (!o) return;
  if (auto* img = o->GetComponent<eng::Image>()) img->color = c;
}

std::string WeeklyClassFor(int score) {
  static const char* kClasses[] = {"Class X", "Class XI", "Class VIII", "Class VII", "Class VI",
                                   "Class V", "Class IV", "Class III",  "Class II"};
  // The upper bounds are inclusive and 200 apart: 600 stops at k = 2 and 601 at k = 3.
  for (int k = 0; k < 9; ++k)
    if (score <= 200 * (k + 1)) return kClasses[k];
  return "Class I";
}

}  // namespace modique::profile
