/*
 * Keeps a coin label equal to the stored balance, or climbing towards it after a payment. A payer
 * stores the new balance first and then calls CountUp, which starts a count on the shown labels
 * whose balance has grown. The count advances in Refresh, called from Update, which derives the
 * value from the elapsed time and reads the stored balance afresh.
 */
#include "frontend/CoinsText.h"

#include <cmath>

#include "core/GameComponent.h"
#include "core/NumberFormat.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace modique {

void CoinsText::Update() { Refresh(); }

void CoinsText::Refresh() {
  const int stored = store(*this).ReadInt(key);
  int value = stored;
  if (counting) {
    // A count from 100 to 200 with countTime 0.5 shows 150 after 0.25 s, as t is 0.5. A countTime
    // of 0 or less ends the count at once.
    const double t = countTime > 0 ? (engine().time().unscaledTime - start_) / countTime : 1;
    if (t >= 1 || stored <= from_)
      counting = false;
    else
      value = from_ + static_cast<int>(std::floor((stored - from_) * t));
  }
  shownValue_ = value;
  if (auto* t = GetComponent<eng::Text>()) t->text = FormatNumber(format, value);
}

void CoinsText::CountUpFrom(int before, bool withSound) {
  // A second payment during a count goes on from the number on screen, so the label doesn't jump
  // ahead to the later `before`.
  const int from = counting ? shownValue_ : before;
  if (store(*this).ReadInt(key) <= from) return;
  from_ = from;
  start_ = engine().time().unscaledTime;
  counting = true;
  if (withSound && !coinSound.empty()) {
    if (auto* src = GetComponent<eng::AudioSource>())
      src->PlayOneShot(coinSound);
    else
      engine().audio().Play(coinSound, 1, false);
  }
  Refresh();
}

void CoinsText::CountUp(eng::Engine& e, int before, bool withSound) {
  bool sound = withSound;
  for (eng::Component* c : e.FindComponents("CoinsText")) {
    auto* label = static_cast<CoinsText*>(c);
    if (!label->object() || !label->object()->IsShown()) continue;
    label->CountUpFrom(before, sound);
    // A label that starts no count leaves the sound to the next one.
    sound = sound && !label->counting;  // one sound for the labels of one payment
  }
}

bool CoinsText::Show(eng::SceneObject* label) {
  auto* c = label ? label->GetComponent<CoinsText>() : nullptr;
  if (!c) return false;
  c->Refresh();
  return true;
}

void CoinsText::Register() {
  eng::Register<CoinsText>("CoinsText")
      .Field("format", &CoinsText::format)
      .Field("key", &CoinsText::key)
      .Field("countTime", &CoinsText::countTime)
      .Field("coinSound", &CoinsText::coinSound)
      .Field("counting", &CoinsText::counting)
      .Method("Refresh", &CoinsText::Refresh);
}

}  // namespace modique
