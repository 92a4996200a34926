/*
 * Swaps two panels after a pause: the public method only starts a coroutine, which waits and then
 * toggles whichever of the two objects are set.
 */
#include "frontend/LoadNewPanle.h"

#include "engine/scene/registry.h"

namespace modique {

void LoadNewPanle::ShowOldCanvse() { StartCoroutine(SwapLater()); }

eng::Routine LoadNewPanle::SwapLater() {
  co_await eng::Wait(1.5);
  if (OldCanvse) OldCanvse->SetActive(true);
  if (NewCanvse) NewCanvse->SetActive(false);
}

void LoadNewPanle::Register() {
  eng::Register<LoadNewPanle>("LoadNewPanle")
      .Field("OldCanvse", &LoadNewPanle::OldCanvse)
      .Field("NewCanvse", &LoadNewPanle::NewCanvse)
      .Method("ShowOldCanvse", &LoadNewPanle::ShowOldCanvse);
}

}  // namespace modique
