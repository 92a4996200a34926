/*
 * Switches an image between clear and opaque after random waits, in a coroutine stopped on
 * disable.
 */
#include "rewards/Blink2.h"

#include "engine/engine.h"

namespace modique {

void Blink2::OnEnable() { StartCoroutine(Blink()); }

void Blink2::OnDisable() { StopAllCoroutines(); }

eng::Routine Blink2::Blink() {
  auto* image = GetComponent<eng::Image>();
  if (!image) co_return;
  for (;;) {
    // This also sets the tint to white; the later step changes alpha alone.
    image->color = {1, 1, 1, 0};
    time = engine().random().Range(0.f, 1.f);
    co_await eng::Wait(time);
    image->color.a = 1;
    time = engine().random().Range(0.f, 1.f);
    co_await eng::Wait(time);
  }
}

}  // namespace modique
