/*
 * Plays the splash intro as a chain of tweens, each started by the completion of the one before.
 * Start prepares the letters and begins the chain; PopLetter continues it until the list runs out.
 * A missing background or figure is skipped, so the chain still reaches the caption.
 */
#include "frontend/NewLoadingTwinkleScript.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/time/tween.h"

namespace modique {

void NewLoadingTwinkleScript::Start() {
  // On-screen order: left to right, whatever order the screen file lists them in.
  Letters.erase(std::remove(Letters.begin(), Letters.end(), nullptr), Letters.end());
  // Nulls must be gone by now, since the comparison reads positions. Letters at x 30, 10 and 20
  // pop as 10, 20, 30.
  std::stable_sort(Letters.begin(), Letters.end(), [](eng::SceneObject* a, eng::SceneObject* b) {
    return a->Position().x < b->Position().x;
  });
  if (Caption) Caption->SetActive(false);
  auto afterBackground = [this] {
    if (!Girl) {
      PopLetter(0);
      return;
    }
    eng::Tweens::Scale(Girl, 1.f, 0.4f).SetEase(eng::Ease::OutBack).OnComplete([this] {
      PopLetter(0);
    });
  };
  if (!BlueBackGround) {
    afterBackground();
    return;
  }
  eng::Tweens::LocalMove(BlueBackGround, {0, 0, 0}, 1.f)
      .SetEase(eng::Ease::OutBack)
      .OnComplete(afterBackground);
}

void NewLoadingTwinkleScript::PopLetter(size_t index) {
  // With five letters, index 5 ends the chain; an empty list ends it at 0.
  if (index >= Letters.size()) {
    if (Caption) Caption->SetActive(true);
    return;
  }
  eng::Tweens::Scale(Letters[index], 1.f, 0.3f)
      .SetEase(eng::Ease::OutBack)
      .OnComplete([this, index] { PopLetter(index + 1); });
}

void NewLoadingTwinkleScript::Register() {
  eng::Register<NewLoadingTwinkleScript>("NewLoadingTwinkleScript")
      .Field("BlueBackGround", &NewLoadingTwinkleScript::BlueBackGround)
      .Field("Girl", &NewLoadingTwinkleScript::Girl)
      .Field("Letters", &NewLoadingTwinkleScript::Letters)
      .Field("Caption", &NewLoadingTwinkleScript::Caption);
}

}  // namespace modique
