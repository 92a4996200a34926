/*
 * Keeps a "number/count" text in step with another object's picture and pulses it when the parent
 * button is pressed. Awake hooks one shared listener to that button, and Refresh parses the number
 * out of the picture path and rewrites the text. The listener finds its labels through the
 * selected button, so it holds no pointer to a label.
 */
#include "dressup/BgCountLabel.h"

#include <charconv>

#include "engine/scene/registry.h"
#include "engine/time/tween.h"

namespace modique {

namespace {

constexpr float kPulsePeak = 1.25f;
constexpr float kPulseTime = 0.25f;

// A plain function, so a copied button keeps one listener (see LockFeedback).
void PulseLabelOfSelected() {
  eng::SceneObject* b = eng::Button::Selected();
  if (!b) return;
  // Only direct children are searched, which matches Awake: it hooks the label's immediate parent.
  for (const auto& child : b->children())
    if (auto* l = child->GetComponent<BgCountLabel>()) {
      l->Refresh();  // the new number, in the frame of the press
      eng::Tweens::Pulse(child.get(), kPulsePeak, kPulseTime).SetRealtime();
    }
}

// The number after `prefix`, or 0 when the picture is not one of the set.
int NumberOf(const std::string& picture, const std::string& prefix, int count) {
  if (picture.size() <= prefix.size() || picture.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  const char* first = picture.data() + prefix.size();
  const char* last = picture.data() + picture.size();
  auto [end, ec] = std::from_chars(first, last, n);
  // The whole rest must be a number from 1 to count: with "bag/" and 16, "bag/3" gives 3, while
  // "bag/3b", "bag/0" and "bag/17" give 0.
  if (ec != std::errc() || end != last || n < 1 || n > count) return 0;
  return n;
}

}  // namespace

void BgCountLabel::Awake() {
  eng::SceneObject* o = object();
  auto* b = o && o->parent() ? o->parent()->GetComponent<eng::Button>() : nullptr;
  if (!b) return;
  // Compares function addresses, so a second label under the same button adds no second listener,
  // which would start every pulse twice.
  for (const auto& fn : b->listeners)
    if (auto* p = fn.target<void (*)()>(); p && *p == &PulseLabelOfSelected) return;
  b->listeners.push_back(&PulseLabelOfSelected);
}

void BgCountLabel::Refresh() {
  const auto* img = image ? image->GetComponent<eng::Image>() : nullptr;
  shown = img ? NumberOf(img->picture.path, prefix, count) : 0;
  if (auto* t = GetComponent<eng::Text>())
    t->text = shown > 0 ? std::to_string(shown) + "/" + std::to_string(count) : "";
}

void BgCountLabel::CheckContent(std::vector<std::string>* faults) const {
  if (!object()) return;
  if (!image || !image->GetComponent<eng::Image>())
    faults->push_back(object()->Path() + ": BgCountLabel needs the background image as `image`");
  if (!GetComponent<eng::Text>())
    faults->push_back(object()->Path() + ": BgCountLabel needs a Text on its object");
}

void BgCountLabel::Register() {
  eng::Register<BgCountLabel>("BgCountLabel")
      .Field("image", &BgCountLabel::image)
      .Field("prefix", &BgCountLabel::prefix)
      .Field("count", &BgCountLabel::count)
      .Field("shown", &BgCountLabel::shown);
}

}  // namespace modique
