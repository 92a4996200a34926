/*
 * Keeps one image of a list active and steps to the next on a timer. OnEnable starts the loop at
 * the first image, OnDisable ends it, and Awake wires the button separately.
 */
#include "promo/MoreGamesCarousel.h"

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdService.h"

namespace modique {

void MoreGamesCarousel::Awake() {
  auto* b = moreGamesButton ? moreGamesButton->GetComponent<eng::Button>() : nullptr;
  if (!b) return;
  eng::Engine* e = &engine();
  // The listener captures the engine, not the component. When there is an AdService it handles the
  // press, and the configured address is only the fallback.
  b->listeners.push_back([e] {
    if (auto* ads = AdService::Get()) return ads->OpenMoreGames();
    const std::string url = config::Text(*e, "moreGames");
    if (url.empty() || !e->phone().OpenUrl(url)) eng::LogLine("More games address unavailable");
  });
}

void MoreGamesCarousel::Show(int i) {
  // Sets every image, not just the old and new one, so whatever the scene left active is
  // corrected.
  for (size_t k = 0; k < images.size(); ++k)
    if (images[k]) images[k]->SetActive(static_cast<int>(k) == i);
  current = i;
}

void MoreGamesCarousel::OnEnable() {
  if (images.empty()) {
    eng::LogLine("MoreGamesCarousel: no images to show");
    if (auto* p = object()->parent()) p->SetActive(false);
    return;
  }
  Show(0);
  StartCoroutine(Cycle());
}

eng::Routine MoreGamesCarousel::Cycle() {
  for (;;) {
    co_await eng::WaitRealtime(1);
    // Three images give 0, 1, 2, 0. The modulo needs a non-empty list, which OnEnable checks
    // before starting the loop.
    Show((current + 1) % static_cast<int>(images.size()));
  }
}

void MoreGamesCarousel::OnDisable() {
  // Cycle has no exit of its own, so it is ended here.
  StopAllCoroutines();
  // Only when this panel itself was hidden; a hidden parent is already on its way.
  auto* p = object()->parent();
  if (p && p->IsShown() && !object()->activeSelf()) p->SetActive(false);
}

void MoreGamesCarousel::Register() {
  eng::Register<MoreGamesCarousel>("MoreGamesCarousel")
      .Field("images", &MoreGamesCarousel::images)
      .Field("moreGamesButton", &MoreGamesCarousel::moreGamesButton)
      .Field("current", &MoreGamesCarousel::current);
}

}  // namespace modique
