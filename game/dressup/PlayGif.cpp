#include "dressup/PlayGif.h"

#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

eng::Image* PlayGif::Img() const {
  eng::SceneObject* o = image ? image : object();
  return o ? o->GetComponent<eng::Image>() : nullptr;
}

void PlayGif::ShowFrame() {
  if (i >= 0 && i < static_cast<int>(sprites.size()))
    if (auto* img = Img()) img->SetPicture(sprites[static_cast<size_t>(i)]);
}

// Whole-number division: a speed above 1 steps every frame. A speed of 0 would divide by
// zero; it steps every frame too.
double PlayGif::ScaleStepWait() const { return scalingSpeed > 0 ? 1 / scalingSpeed : 0; }

// A copy is drawn before its Start when it is spawned by a routine: from the moment it exists it
// must be transparent and on its own first frame, not showing the template's picture.
void PlayGif::Awake() {
  if (auto* img = Img()) img->color.a = 0;
  ShowFrame();
}

void PlayGif::Start() { StartCoroutine(Run()); }

eng::Routine PlayGif::Run() {
  eng::SceneObject* rect = rectTransform ? rectTransform : object();
  ShowFrame();
  while (rect->localScale.x < maxTargetScale) {
    co_await eng::Wait(ScaleStepWait());
    rect->localScale = {rect->localScale.x + 0.1f, rect->localScale.y + 0.1f, 1};
  }
  canDelete = false;
  if (auto* img = Img()) img->color = eng::Color{1, 1, 1, 1};
  while (isPlaying) {
    co_await eng::Wait(animationSpeed > 0 ? 1.0 / animationSpeed : 0);
    if (i + 1 >= static_cast<int>(sprites.size())) {
      isPlaying = false;
    } else {
      ++i;
      ShowFrame();
    }
  }
  while (rect->localScale.x > minTargetScale) {
    co_await eng::Wait(ScaleStepWait());
    rect->localScale = {rect->localScale.x - 0.1f, rect->localScale.y - 0.1f, 1};
  }
  object()->Destroy();
}

void PlayGif::OnTriggerEnter(eng::SceneObject* other) {
  // Stickers live on their own overlay: only another sticker counts as contact. The face's
  // painting areas lie under the stickers' spawn zone and would remove every sticker there.
  if (!other || !other->GetComponent<PlayGif>()) return;
  eng::LogLine("override");
  if (canDelete) object()->Destroy();
}

}  // namespace modique
