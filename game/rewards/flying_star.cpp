/*
 * Runs the star's endless cycle as one coroutine, which starts a tween for each crossing. Start
 * and Restart launch the loop, while stop ends just the tween and leaves the loop counting.
 */
#include "rewards/flying_star.h"

#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

namespace {
void SetParticles(eng::SceneObject* o, bool on) {
  std::vector<eng::Particles*> ps;
  o->GetComponentsInChildren<eng::Particles>(&ps);
  for (auto* p : ps) on ? p->Play() : p->Stop();
}
}  // namespace

void flying_star::Start() {
  flight_ = {};
  DrawPath();
  loop_ = StartCoroutine(Loop());
}

void flying_star::DrawPath() {
  if (!paths.empty()) randomno = engine().random().Range(0, static_cast<int>(paths.size()) - 1);
}

eng::Routine flying_star::Loop() {
  for (;;) {
    co_await eng::Wait(9);
    SetParticles(object(), true);
    // Every crossing takes the one path, whichever entry of `paths` was drawn.
    const std::vector<eng::Vec3>* path = scene() ? scene()->FindPath(kPathName) : nullptr;
    if (path) {
      object()->SetPosition(path->front());
      flight_ = eng::Tweens::Path(object(), *path, 7).SetEase(eng::Ease::Linear);
    } else {
      eng::LogLine("flying_star: the screen has no path \"", kPathName, "\"");
    }
    // Longer than the 7 s flight, so the particles stay on for about 1 s after landing. A full
    // cycle takes 9 + 8 = 17 s.
    co_await eng::Wait(8);
    SetParticles(object(), false);
    DrawPath();
  }
}

void flying_star::stop() { flight_.Kill(); }

void flying_star::Restart() {
  // The old loop must end first, or two loops would move the same star.
  if (loop_) StopCoroutine(loop_);
  loop_ = StartCoroutine(Loop());
}

}  // namespace modique
