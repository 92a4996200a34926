// Tweens: easing curves, the per-engine tween list and the builder handles.

#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/internal.h"
#include "engine/scene/components.h"
#include "engine/store/log.h"

namespace eng {

namespace {

// Animates properties of scene objects, images and scroll views over time. A factory fills a
// TweenData and adds it to its engine's list; the returned handle refers to it by engine and id
// and looks it up on each use, so a handle to an ended tween changes nothing. Once per frame
// Update steps the list: the delay runs down, Capture reads the start value, Evaluate turns
// elapsed time into eased progress and ApplyAt writes the property. Ended tweens are only marked
// dead; Compact frees them when no update or completion action is running.
constexpr float kPi = 3.14159265358979f;
// A little slack so that 1 s over frames of 0.1 s ends on the tenth frame.
constexpr double kTimeSlack = 1e-6;

// Four parabolas of equal steepness that meet at 1. The first gets there at t = 1 / 2.75, since
// 7.5625 is 2.75 squared; the later ones dip to 0.75, 0.9375 and 0.984375 before coming back to 1.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The engine a tween without an owner object runs on: the one whose tweens or routines are
// running right now, else the most recently created one.
thread_local Engine* gCurrentEngine = nullptr;

}  // namespace

// Progress outside 0..1 is clamped, so each curve gives exactly 0 and 1 at its ends. The back and
// elastic curves leave that range in between, and callers must cope with it.
float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float back = 1.70158f;
  const float backIO = back * 1.525f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack:
      return t * t * ((back + 1) * t - back);
    case Ease::OutBack: {
      // `u` runs from -1 to 0, so the curve passes its goal and returns: t = 0.5 already gives
      // about 1.088.
      float u = t - 1;
      return 1 + u * u * ((back + 1) * u + back);
    }
    case Ease::InOutBack:
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((backIO + 1) * u - backIO) / 2;
      } else {
        float u = 2 * t - 2;
        return (u * u * ((backIO + 1) * u + backIO) + 2) / 2;
      }
    case Ease::InBounce:
      // The out curve mirrored in time and value: t = 0.1 gives 1 - OutBounce(0.9), about 0.012.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half is a whole bounce at double speed and half height; the two meet at 0.5.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic:
      return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic:
      return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      const float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
    }
  }
  return t;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Selects what a tween reads and writes, and with it the meaning of the `from` and `to` slots:
// coordinates for moves and scales, four channels for a colour, a single number for a fill,
// scroll, angle or alpha.
enum class Prop {
  Move,
  LocalMove,
  Scale,
  RotateZ,
  Fill,
  ScrollV,
  ScrollH,
  ColorProp,
  Alpha,
  Value,
  PathProp,
  ShakeProp,
  PulseProp
};

// The whole state of one tween. Only a Value tween may have no target; destroying an object then
// does not end it, so it runs its course unless its handle kills it or its callback throws.
struct TweenData {
  TweenId id = 0;
  Prop prop = Prop::Value;
  SceneObject* target = nullptr;  // killed with this object
  Image* image = nullptr;
  ScrollView* scroll = nullptr;
  float from[4] = {0, 0, 0, 0};
  float to[4] = {0, 0, 0, 0};
  float parentRotation = 0;  // RotateZ tweens the world angle through the local one
  std::function<void(float)> apply;
  std::vector<Vec3> points;    // PathProp: the start (captured) then the waypoints
  std::vector<float> lengths;  // PathProp: length along the path at each point
  float duration = 0;
  double delayLeft = 0;
  Ease ease = Ease::OutQuad;
  // Number of passes; a negative count repeats without end.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realtime = false;
  bool paused = false;
  bool started = false;  // start value captured
  bool dead = false;
  double elapsed = 0;  // since the delay ended
  std::function<void()> onComplete;
};

// Reads the start value when the tween first steps, not when it is created, so a delayed tween
// starts from wherever the object is by then. It must run once per tween: a second run on a path
// would insert another start point.
void Capture(TweenData& t) {
  t.started = true;
  SceneObject* o = t.target;
  switch (t.prop) {
    case Prop::Move: {
      Vec3 p = o->Position();
      t.from[0] = p.x, t.from[1] = p.y, t.from[2] = p.z;
      break;
    }
    case Prop::LocalMove:
    case Prop::ShakeProp:
      t.from[0] = o->localPosition.x, t.from[1] = o->localPosition.y,
      t.from[2] = o->localPosition.z;
      break;
    case Prop::Scale:
    case Prop::PulseProp:
      t.from[0] = o->localScale.x, t.from[1] = o->localScale.y, t.from[2] = o->localScale.z;
      break;
    case Prop::RotateZ:
      // Example: a world angle of 40 with a local one of 10 leaves 30 for the parent, so a tween
      // to 90 ends by writing a local 60. The parent's share is fixed here and does not follow
      // later turns of the parent.
      t.parentRotation = o->WorldRotation() - o->localRotation;
      t.from[0] = o->WorldRotation();
      break;
    case Prop::Fill:
      t.from[0] = t.image->fillAmount;
      break;
    case Prop::ScrollV:
      t.from[0] = t.scroll->verticalNormalized();
      break;
    case Prop::ScrollH:
      t.from[0] = t.scroll->horizontalNormalized();
      break;
    case Prop::ColorProp: {
      Color c = t.image->color;
      t.from[0] = c.r, t.from[1] = c.g, t.from[2] = c.b, t.from[3] = c.a;
      break;
    }
    // The image wins when the object has both; ApplyAt looks them up in the same order, so the
    // start value and the writes belong to the same component.
    case Prop::Alpha:
      if (auto* im = o->GetComponent<Image>())
        t.from[0] = im->color.a;
      else if (auto* tx = o->GetComponent<Text>())
        t.from[0] = tx->color.a;
      break;
    case Prop::Value:
      break;
    case Prop::PathProp: {
      // Path refuses an empty list, so with the start in front there are at least two points,
      // which PathAt needs for its first segment.
      t.points.insert(t.points.begin(), o->Position());
      t.lengths.assign(1, 0.f);
      for (size_t i = 1; i < t.points.size(); ++i) {
        const Vec3 d{t.points[i].x - t.points[i - 1].x, t.points[i].y - t.points[i - 1].y,
                     t.points[i].z - t.points[i - 1].z};
        t.lengths.push_back(t.lengths.back() + std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
      }
      break;
    }
  }
}

// The point at eased progress `k` along a captured path (k may overshoot 0..1 with back eases).
Vec3 PathAt(const TweenData& t, float k) {
  // Overshoot is not carried past the path: beyond the end it holds the last point, and the max
  // below holds the first. A path of zero length stays on its first point until `k` reaches 1.
  if (k >= 1 || t.lengths.back() <= 0) return k >= 1 ? t.points.back() : t.points.front();
  // Progress becomes a distance, so uneven segments are crossed at an even pace. With lengths 0,
  // 3, 8 and k = 0.5, `want` is 4, `i` ends at 2 and `f` is (4 - 3) / 5 = 0.2.
  const float want = std::max(0.f, k) * t.lengths.back();
  size_t i = 1;
  while (i + 1 < t.points.size() && t.lengths[i] < want) ++i;
  const float seg = t.lengths[i] - t.lengths[i - 1];
  // Two equal points in a row make a segment of length zero; taking its end avoids a division by
  // zero.
  const float f = seg > 0 ? (want - t.lengths[i - 1]) / seg : 1;
  const Vec3& a = t.points[i - 1];
  const Vec3& b = t.points[i];
  return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f), Lerp(a.z, b.z, f)};
}

// Sets the property at eased progress `k` (0 = start value, 1 = end value).
void ApplyAt(TweenData& t, float k) {
  // The ends are set exactly; eased overshoot in between is kept.
  auto v = [&](int i) {
    return k == 1 ? t.to[i] : k == 0 ? t.from[i] : Lerp(t.from[i], t.to[i], k);
  };
  SceneObject* o = t.target;
  switch (t.prop) {
    case Prop::Move:
      o->SetPosition({v(0), v(1), v(2)});
      break;
    case Prop::LocalMove:
      o->localPosition = {v(0), v(1), v(2)};
      break;
    case Prop::Scale:
      o->localScale = {v(0), v(1), v(2)};
      break;
    case Prop::RotateZ:
      o->localRotation = v(0) - t.parentRotation;
      break;
    case Prop::Fill:
      t.image->fillAmount = v(0);
      break;
    case Prop::ScrollV:
      t.scroll->SetVerticalNormalized(v(0));
      break;
    case Prop::ScrollH:
      t.scroll->SetHorizontalNormalized(v(0));
      break;
    case Prop::ColorProp:
      t.image->color = {v(0), v(1), v(2), v(3)};
      break;
    case Prop::Alpha:
      if (auto* im = o->GetComponent<Image>())
        im->color.a = v(0);
      else if (auto* tx = o->GetComponent<Text>())
        tx->color.a = v(0);
      break;
    case Prop::Value:
      if (t.apply) t.apply(v(0));
      break;
    case Prop::PathProp:
      o->SetPosition(PathAt(t, k));
      break;
    // Moves along local x only. With amplitude 10 and one swing, k = 0.25 gives 10 * 0.75 * sin(90
    // degrees) = 7.5.
    case Prop::ShakeProp: {
      // to: amplitude, swings. The swing dies away to nothing at the end.
      const float off = k >= 1 ? 0 : t.to[0] * (1 - k) * std::sin(2 * kPi * t.to[1] * k);
      o->localPosition = {t.from[0] + off, t.from[1], t.from[2]};
      break;
    }
    case Prop::PulseProp: {
      // Half a sine wave: the factor is 1 at both ends and the peak at k = 0.5, so a peak of 1.2
      // grows x and y by a fifth and back. The ends are set apart because the sine of a float pi
      // is not exactly zero.
      const float f = k >= 1 || k <= 0 ? 1 : 1 + (t.to[0] - 1) * std::sin(kPi * k);
      o->localScale = {t.from[0] * f, t.from[1] * f, t.from[2]};
      break;
    }
  }
}

// Reduced motion: the same curve's shape without overshoot, bounce or spring.
Ease Calm(Ease e) {
  switch (e) {
    case Ease::InBack:
    case Ease::InBounce:
    case Ease::InElastic:
      return Ease::InQuad;
    case Ease::OutBack:
    case Ease::OutBounce:
    case Ease::OutElastic:
      return Ease::OutQuad;
    case Ease::InOutBack:
    case Ease::InOutBounce:
    case Ease::InOutElastic:
      return Ease::InOutQuad;
    default:
      return e;
  }
}

// What reduced motion holds still: shakes and pulses, and any repeating tween that moves,
// turns, scales or blinks something.
bool Stilled(const TweenData& t) {
  if (t.prop == Prop::ShakeProp || t.prop == Prop::PulseProp) return true;
  // A single pass of any other kind has an end value to reach, so it still plays, on the calmer
  // curve.
  if (t.loops == 1) return false;
  switch (t.prop) {
    case Prop::Move:
    case Prop::LocalMove:
    case Prop::PathProp:
    case Prop::Scale:
    case Prop::RotateZ:
    case Prop::Alpha:
      return true;
    default:
      return false;
  }
}

// Eased progress at the end of the last pass (ping-pong with an even count ends at the start).
float FinalProgress(const TweenData& t) {
  // Two ping-pong passes go out and back, three end at the far side. An endless tween gets here
  // only when it is completed by hand, and it lands on its end value.
  if (t.loopType == LoopType::PingPong && t.loops > 0 && t.loops % 2 == 0) return 0;
  return 1;
}

}  // namespace

// `list` owns the tweens and gives their order, while `byId` serves the handles. Each TweenData
// has its own allocation, so the map's pointers stay valid when the vector grows. `live` leaves
// out dead entries that still wait for Compact.
struct Engine::TweenSystem::Impl {
  Engine* engine = nullptr;
  std::vector<std::unique_ptr<TweenData>> list;
  std::unordered_map<TweenId, TweenData*> byId;
  TweenId nextId = 1;
  int updating = 0;  // > 0 while Update runs: removal waits for its end
  size_t live = 0;

  // Dead entries stay in the map until Compact, so they are filtered here; a tween already counts
  // as gone while its own completion action runs.
  TweenData* Find(TweenId id) {
    auto it = byId.find(id);
    return it == byId.end() || it->second->dead ? nullptr : it->second;
  }

  Tween Add(std::unique_ptr<TweenData> t) {
    // Ids count up from 1, which leaves 0 for Lookup to treat as no tween.
    t->id = nextId++;
    TweenId id = t->id;
    byId[id] = t.get();
    list.push_back(std::move(t));
    ++live;
    return Tween(engine, id);
  }

  template <class F>
  void Guarded(TweenData& t, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogLine("tween of ", t.target ? t.target->Path() : std::string("(no object)"),
              " failed: ", e.what());
      MarkDead(t);
    } catch (...) {
      LogLine("tween of ", t.target ? t.target->Path() : std::string("(no object)"), " failed");
      MarkDead(t);
    }
  }

  void MarkDead(TweenData& t) {
    // A completion action that throws belongs to a tween that is dead already; without this test
    // `live` would be lowered twice.
    if (t.dead) return;
    t.dead = true;
    --live;
  }

  // Chosen at each evaluation and not stored, so switching reduced motion changes running tweens
  // at once and the original ease comes back afterwards.
  Ease EaseOf(const TweenData& t) const { return engine->reducedMotion ? Calm(t.ease) : t.ease; }

  // Applies the end value, then runs the completion action (which may start or kill tweens).
  void Complete(TweenData& t) {
    if (t.dead) return;
    // A tween completed during its delay has no start value yet, and shakes, pulses and even
    // ping-pongs end on that value.
    if (!t.started) Capture(t);
    // Marked first, so that a kill from a setter or from the action finds no tween and the action
    // cannot run twice.
    MarkDead(t);
    ApplyAt(t, Evaluate(EaseOf(t), FinalProgress(t)));
    if (t.onComplete) {
      auto fn = std::move(t.onComplete);
      t.onComplete = nullptr;
      Engine* saved = gCurrentEngine;
      // Also needed when Kill completes the tween outside Update: an owner-less Value tween begun
      // by the action must land on this engine.
      gCurrentEngine = engine;
      ++updating;  // `t` must outlive the action, which may kill tweens
      Guarded(t, fn);
      --updating;
      gCurrentEngine = saved;
    }
  }

  // Frees dead tweens and slides the rest down in order. While `updating` is above zero it leaves
  // the list alone, because Update is walking it by index with a reference to the current tween;
  // Update calls it again after the pass.
  void Compact() {
    if (updating > 0) return;
    size_t w = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i]->dead) {
        byId.erase(list[i]->id);
        continue;
      }
      if (w != i) list[w] = std::move(list[i]);
      ++w;
    }
    list.resize(w);
  }

  void Step(TweenData& t, double dt) {
    if (t.delayLeft > 0) {
      t.delayLeft -= dt;
      if (t.delayLeft > kTimeSlack) return;
      // The part of the frame beyond the delay counts for the tween: 0.03 s left and a step of 0.1
      // s give it 0.07 s. The max covers a delay that ends within the slack, where the remainder
      // is still slightly positive.
      dt = std::max(0.0, -t.delayLeft);
      t.delayLeft = 0;
    }
    if (!t.started) Capture(t);
    t.elapsed += dt;
    // Handled before the division below. Such a tween completes on its first step, or, when
    // endless, holds its end value and stays alive.
    if (t.duration <= 0) {
      if (t.loops < 0)
        ApplyAt(t, 1);
      else
        Complete(t);
      return;
    }
    double passes = t.elapsed / t.duration;
    // The limit covers all passes together: 0.5 s with three loops completes at 1.5 s.
    if (t.loops > 0 && (t.elapsed + kTimeSlack) / t.duration >= t.loops) {
      Complete(t);
      return;
    }
    // Stilled, a pulse keeps its time (and its completion) but holds its start.
    if (engine->reducedMotion && Stilled(t)) {
      // Writes the captured start again, so an object caught part-way when reduced motion is
      // switched on goes back to it.
      ApplyAt(t, 0);
      return;
    }
    // 1.2 s into passes of 0.5 s is 2.4, so pass 2 at k = 0.4. Odd ping-pong passes run backwards:
    // 0.8 s is pass 1 at 0.6, turned into 0.4 before easing, so the way back retraces the same
    // curve.
    long pass = static_cast<long>(std::floor(passes));
    float k = static_cast<float>(passes - static_cast<double>(pass));
    if (t.loopType == LoopType::PingPong && pass % 2 == 1) k = 1 - k;
    ApplyAt(t, Evaluate(EaseOf(t), k));
  }
};

Engine::TweenSystem::TweenSystem(Engine& engine) : impl(std::make_unique<Impl>()) {
  impl->engine = &engine;
  // The variable is per thread, so this sets the default only on the thread that creates the
  // engine.
  gCurrentEngine = &engine;
}

Engine::TweenSystem::~TweenSystem() {
  // With two engines alive, destroying one must not clear the other's place as the default.
  if (gCurrentEngine == impl->engine) gCurrentEngine = nullptr;
}

// `realDt` is unscaled, so a real-time tween goes on while the time scale is 0. Raising `updating`
// for the whole pass means that a Kill from a setter or action only marks, which keeps the indices
// valid.
void Engine::TweenSystem::Update(double dt, double realDt) {
  Impl& s = *impl;
  Engine* saved = gCurrentEngine;
  gCurrentEngine = s.engine;
  ++s.updating;
  // Tweens started during this pass (by completion actions) begin on the next one.
  size_t n = s.list.size();
  for (size_t i = 0; i < n; ++i) {
    // Refers to the tween itself, not to its slot, so it survives a reallocation of the list when
    // the step adds a tween.
    TweenData& t = *s.list[i];
    if (t.dead || t.paused) continue;
    // A failing setter or completion ends its own tween only.
    s.Guarded(t, [&] { s.Step(t, t.realtime ? realDt : dt); });
  }
  --s.updating;
  s.Compact();
  gCurrentEngine = saved;
}

// Ends the object's tweens where they stand: no end value is applied and no completion action
// runs.
void Engine::TweenSystem::OnObjectDestroyed(SceneObject* o) {
  bool any = false;
  for (auto& t : impl->list)
    if (t->target == o && !t->dead) {
      impl->MarkDead(*t);
      any = true;
    }
  if (any) impl->Compact();  // called for every object of an unloading screen
}

// Paused and delayed tweens are included.
size_t Engine::TweenSystem::Count() const { return impl->live; }

// ---- handle ----

namespace {
TweenData* Lookup(Engine* e, TweenId id) { return e && id ? e->tweens().impl->Find(id) : nullptr; }
}  // namespace

// Can be changed while the tween runs; the value then jumps to the new curve at the same progress.
Tween& Tween::SetEase(Ease e) {
  if (auto* t = Lookup(engine_, id_)) t->ease = e;
  return *this;
}

// Has no effect once the start value is captured, as the delay is over by then.
Tween& Tween::SetDelay(float seconds) {
  if (auto* t = Lookup(engine_, id_))
    if (!t->started) t->delayLeft = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* t = Lookup(engine_, id_)) {
    // Step takes only a positive count as finite, so a 0 left as it is would repeat without end.
    t->loops = count == 0 ? 1 : count;
    t->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRealtime(bool on) {
  if (auto* t = Lookup(engine_, id_)) t->realtime = on;
  return *this;
}

// Holds one action, so a second call replaces the first. It runs on completion only, not after a
// plain kill or when the object is destroyed.
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* t = Lookup(engine_, id_)) t->onComplete = std::move(fn);
  return *this;
}

// With `complete`, the end value is applied and the action runs before this returns; without it,
// the property stays where it is.
void Tween::Kill(bool complete) {
  TweenData* t = Lookup(engine_, id_);
  if (!t) return;
  auto& s = *engine_->tweens().impl;
  if (complete)
    s.Complete(*t);
  else
    s.MarkDead(*t);
  s.Compact();
}

bool Tween::IsAlive() const { return Lookup(engine_, id_) != nullptr; }

// ---- factories ----

namespace Tweens {

namespace {

// Null for a missing object or one outside a scene; a factory given such an object returns a
// default Tween.
Engine* EngineOf(SceneObject* o) {
  if (o && o->scene()) return &o->scene()->engine();
  return nullptr;
}

Tween Make(SceneObject* target, Prop prop, std::initializer_list<float> to, float duration,
           Image* image = nullptr, ScrollView* scroll = nullptr) {
  Engine* e = EngineOf(target);
  if (!e) return Tween();
  auto t = std::make_unique<TweenData>();
  t->prop = prop;
  t->target = target;
  t->image = image;
  t->scroll = scroll;
  int i = 0;
  // TweenData has four slots, so `to` may hold at most four values; a colour uses them all.
  for (float v : to) t->to[i++] = v;
  t->duration = duration;
  return e->tweens().impl->Add(std::move(t));
}

}  // namespace

Tween Move(SceneObject* o, Vec3 worldTo, float duration) {
  return Make(o, Prop::Move, {worldTo.x, worldTo.y, worldTo.z}, duration);
}

Tween LocalMove(SceneObject* o, Vec3 localTo, float duration) {
  return Make(o, Prop::LocalMove, {localTo.x, localTo.y, localTo.z}, duration);
}

Tween Path(SceneObject* o, std::vector<Vec3> worldPoints, float duration) {
  Engine* e = EngineOf(o);
  // Without a waypoint there would be nowhere to go; Capture supplies only the start.
  if (!e || worldPoints.empty()) return Tween();
  auto t = std::make_unique<TweenData>();
  t->prop = Prop::PathProp;
  t->target = o;
  t->points = std::move(worldPoints);
  t->duration = duration;
  return e->tweens().impl->Add(std::move(t));
}

Tween Scale(SceneObject* o, Vec3 to, float duration) {
  return Make(o, Prop::Scale, {to.x, to.y, to.z}, duration);
}

Tween Scale(SceneObject* o, float to, float duration) {
  return Make(o, Prop::Scale, {to, to, to}, duration);
}

// The angle is a plain number with no shortest way round: from 350 to 10 it turns back through 340
// degrees.
Tween RotateZ(SceneObject* o, float degreesTo, float duration) {
  return Make(o, Prop::RotateZ, {degreesTo}, duration);
}

Tween Fill(Image* image, float to, float duration) {
  // The tween is filed under the image's object, so killing or pausing by that object reaches it
  // too.
  if (!image) return Tween();
  return Make(image->object(), Prop::Fill, {to}, duration, image);
}

Tween ScrollVertical(ScrollView* view, float normalizedTo, float duration) {
  if (!view) return Tween();
  return Make(view->object(), Prop::ScrollV, {normalizedTo}, duration, nullptr, view);
}

Tween ScrollHorizontal(ScrollView* view, float normalizedTo, float duration) {
  if (!view) return Tween();
  return Make(view->object(), Prop::ScrollH, {normalizedTo}, duration, nullptr, view);
}

Tween ColorTo(Image* image, Color to, float duration) {
  if (!image) return Tween();
  return Make(image->object(), Prop::ColorProp, {to.r, to.g, to.b, to.a}, duration, image);
}

Tween Alpha(SceneObject* o, float to, float duration) {
  // Refused here because Capture and ApplyAt would find no alpha to read or write.
  if (!o || (!o->GetComponent<Image>() && !o->GetComponent<Text>())) return Tween();
  return Make(o, Prop::Alpha, {to}, duration);
}

// The start is given instead of captured, and `apply` is first called by a later step, not from
// here. Without an owner the tween goes to the engine current on this thread, and there may be
// none.
Tween Value(SceneObject* owner, float from, float to, float duration,
            std::function<void(float)> apply) {
  Engine* e = owner ? EngineOf(owner) : gCurrentEngine;
  if (!e) return Tween();
  auto t = std::make_unique<TweenData>();
  t->prop = Prop::Value;
  t->target = owner;
  t->from[0] = from;
  t->to[0] = to;
  t->apply = std::move(apply);
  t->duration = duration;
  return e->tweens().impl->Add(std::move(t));
}

namespace {

// A feedback tween of the same kind still running on `o` ends at its rest value first, so the
// new one captures the rest value, not a point part-way through the old swing.
Tween Feedback(SceneObject* o, Prop prop, std::initializer_list<float> to, float duration) {
  Engine* e = EngineOf(o);
  if (!e) return Tween();
  auto& s = *e->tweens().impl;
  // Ids are collected first because completing runs actions that may grow the list during a walk,
  // or end a tween still to come, which Find then reports as null.
  std::vector<TweenId> running;
  for (auto& t : s.list)
    if (!t->dead && t->target == o && t->prop == prop) running.push_back(t->id);
  for (TweenId id : running)
    if (TweenData* t = s.Find(id)) s.Complete(*t);
  Tween made = Make(o, prop, to, duration);
  // ApplyAt shapes the swing itself; with the default OutQuad on top, a pulse would peak after
  // about 29% of its time instead of half.
  made.SetEase(Ease::Linear);
  return made;
}

}  // namespace

// Fewer than one swing counts as one, since zero swings would give no movement at all.
Tween Shake(SceneObject* o, float amplitude, float duration, int swings) {
  return Feedback(o, Prop::ShakeProp, {amplitude, static_cast<float>(std::max(1, swings))},
                  duration);
}

// `peak` is a factor on the captured scale, not a size: 1.1 swells the object by a tenth whatever
// its scale.
Tween Pulse(SceneObject* o, float peak, float duration) {
  return Feedback(o, Prop::PulseProp, {peak}, duration);
}

// Returns how many tweens this call ended itself. Those ended earlier by another's completion
// action are not counted, and tweens started by such actions go on, as the ids were gathered
// before.
int Kill(SceneObject* target, bool complete) {
  Engine* e = EngineOf(target);
  if (!e || !target) return 0;
  auto& s = *e->tweens().impl;
  std::vector<TweenId> ids;
  for (auto& t : s.list)
    if (!t->dead && t->target == target) ids.push_back(t->id);
  // Completion actions may kill or start tweens of the same target: look each one up again.
  int killed = 0;
  for (TweenId id : ids)
    if (TweenData* t = s.Find(id)) {
      ++killed;
      if (complete)
        s.Complete(*t);
      else
        s.MarkDead(*t);
    }
  s.Compact();
  return killed;
}

// Elapsed time and remaining delay stay as they are, for real-time tweens too. Only tweens that
// exist now are held; one added later runs.
void Pause(SceneObject* target) {
  Engine* e = EngineOf(target);
  if (!e || !target) return;
  for (auto& t : e->tweens().impl->list)
    if (!t->dead && t->target == target) t->paused = true;
}

void Resume(SceneObject* target) {
  Engine* e = EngineOf(target);
  if (!e || !target) return;
  for (auto& t : e->tweens().impl->list)
    if (!t->dead && t->target == target) t->paused = false;
}

}  // namespace Tweens

// Used by routines.cpp so that owner-less value tweens started in a routine find their engine.
Engine* SwapCurrentTweenEngine(Engine* e) {
  // The caller keeps the returned engine and swaps it back in when done, so nested uses unwind in
  // order.
  Engine* old = gCurrentEngine;
  gCurrentEngine = e;
  return old;
}

}  // namespace eng
