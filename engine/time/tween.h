#pragma once
// Tweens as a builder bound to an object:
//
//   eng::Tweens::LocalMove(obj, {0, 120, 0}, 0.5f).SetEase(eng::Ease::OutBack)
//       .SetDelay(0.2f).SetLoops(-1, eng::LoopType::PingPong).SetRealtime()
//       .OnComplete([] { ... });
//
// Destroying the object kills its tweens. Tweens run on game time unless real time is set.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/math.h"

namespace eng {

class Engine;
class SceneObject;
class Image;
class ScrollView;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};
float Evaluate(Ease ease, float t);  // t in 0..1

enum class LoopType { Restart, PingPong };

using TweenId = uint64_t;

// A handle to a live tween; every setter is a no-op once the tween is gone.
class Tween {
 public:
  Tween() = default;
  Tween(Engine* engine, TweenId id) : engine_(engine), id_(id) {}
  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  // count < 0: forever. count is the number of passes in all (1 = play once).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetRealtime(bool on = true);
  Tween& OnComplete(std::function<void()> fn);
  void Kill(bool complete = false);
  bool IsAlive() const;
  TweenId id() const { return id_; }

 private:
  Engine* engine_ = nullptr;
  TweenId id_ = 0;
};

// Factories. Each starts at the target's current value when the tween first runs (after delay).
namespace Tweens {
Tween Move(SceneObject* o, Vec3 worldTo, float duration);
Tween LocalMove(SceneObject* o, Vec3 localTo, float duration);
// World position from where the object is through each point in turn; the eased progress runs
// along the polyline by length, so the speed is even over segments of any size.
Tween Path(SceneObject* o, std::vector<Vec3> worldPoints, float duration);
Tween Scale(SceneObject* o, Vec3 to, float duration);
Tween Scale(SceneObject* o, float to, float duration);  // x, y and z
Tween RotateZ(SceneObject* o, float degreesTo, float duration);
Tween Fill(Image* image, float to, float duration);
Tween ScrollVertical(ScrollView* view, float normalizedTo, float duration);
Tween ScrollHorizontal(ScrollView* view, float normalizedTo, float duration);
Tween ColorTo(Image* image, Color to, float duration);
Tween Alpha(SceneObject* o, float to, float duration);  // image or text on the object
// Answers to a tap: a sideways shake of `amplitude` local units that dies away over `swings`
// swings, and a swell of the scale to `peak` times and back. Both end exactly where they
// began; one started while the object still shakes (or pulses) first puts it back, so quick
// repeated taps never leave it off its place. Linear unless eased otherwise.
Tween Shake(SceneObject* o, float amplitude, float duration, int swings = 4);
Tween Pulse(SceneObject* o, float peak, float duration);
// A plain value; the tween is bound to `owner` (killed with it; may be null).
Tween Value(SceneObject* owner, float from, float to, float duration,
            std::function<void(float)> apply);

int Kill(SceneObject* target, bool complete = false);  // tweens of that object
void Pause(SceneObject* target);
void Resume(SceneObject* target);
}  // namespace Tweens

}  // namespace eng
