// Built-in components with behaviour: bindings, buttons, scroll views, sliders, sound sources.

#include "engine/scene/components.h"

#include <algorithm>
#include <exception>

#include "engine/engine.h"
#include "engine/store/log.h"

namespace eng {

// ---- Binding ----

void Binding::Invoke() const {
  std::string what = type + "." + method;
  if (!target || target->destroyPending()) {
    LogLine("binding ", what, ": target is gone");
    return;
  }
  // Looked up by name on every call, before a component is touched, so an unknown type and an
  // unknown method end in the same log line.
  const TypeInfo* t = Registry::Get().Find(type);
  const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
  if (!m) {
    LogLine("binding ", what, " on ", target->Path(), ": no such method");
    return;
  }
  // The first component whose type is or derives from `type` takes the call, and the return after
  // it keeps later matches from running too. Components without type information are passed over.
  for (auto& c : target->components()) {
    if (!c->type() || !c->type()->IsA(t)) continue;
    // A throwing handler ends here as a log line, so the caller's remaining bindings or clip
    // events still run.
    try {
      m->call(*c, arg);
    } catch (const std::exception& e) {
      LogLine("binding ", what, " on ", target->Path(), " failed: ", e.what());
    } catch (...) {
      LogLine("binding ", what, " on ", target->Path(), " failed");
    }
    return;
  }
  LogLine("binding ", what, ": ", target->Path(), " has no ", type);
}

// ---- Button ----

namespace {
thread_local SceneObject* gSelected = nullptr;
}

SceneObject* Button::Selected() { return gSelected; }

void Button::Click() {
  if (!interactable || !enabled) return;
  // Copies: a bound call may change or destroy this button.
  std::vector<Binding> bound = onClick;
  std::vector<std::function<void()>> calls = listeners;
  // A handler may click another button. The outer selection is kept so that, after the inner click
  // returns, the rest of the outer handler sees its own button again.
  SceneObject* const outer = gSelected;
  gSelected = object();
  // Put back by a destructor, so the selection is restored however Click is left.
  struct Restore {
    SceneObject* was;
    ~Restore() { gSelected = was; }
  } restore{outer};
  for (auto& b : bound) b.Invoke();
  for (auto& fn : calls) {
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      LogLine("button ", object() ? object()->Path() : std::string("?"),
              " listener failed: ", e.what());
    }
  }
}

// ---- ScrollView ----

namespace {

// Half extents of what an object shows, in its parent's units.
bool ObjectBounds(const SceneObject& o, float* minX, float* maxX, float* minY, float* maxY) {
  Vec2 size;
  if (auto* img = o.GetComponent<Image>())
    size = img->size;
  else if (auto* txt = o.GetComponent<Text>())
    size = txt->size;
  else if (auto* box = o.GetComponent<BoxArea>())
    size = box->size;
  // A mirrored object has a negative scale; without abs its minimum and maximum would swap. Width
  // 100 at scale -2 gives a half width of 100.
  float hw = std::abs(size.x * o.localScale.x) / 2, hh = std::abs(size.y * o.localScale.y) / 2;
  *minX = o.localPosition.x - hw;
  *maxX = o.localPosition.x + hw;
  *minY = o.localPosition.y - hh;
  *maxY = o.localPosition.y + hh;
  return true;
}

struct ContentBox {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
};

// Union of the active direct children, in the content's units before its own scale. Deeper
// descendants are not measured, and `any` stays false when no child counts.
ContentBox Bounds(const SceneObject* content) {
  ContentBox b;
  if (!content) return b;
  for (auto& ch : content->children()) {
    if (!ch->activeSelf()) continue;
    float a, c, d, e;
    ObjectBounds(*ch, &a, &c, &d, &e);
    // The first child seeds the box. Merging it into the zero box would pull in the origin: a
    // child spanning 200 to 300 would measure 0 to 300.
    if (!b.any) {
      b = {a, c, d, e, true};
    } else {
      b.minX = std::min(b.minX, a);
      b.maxX = std::max(b.maxX, c);
      b.minY = std::min(b.minY, d);
      b.maxY = std::max(b.maxY, e);
    }
  }
  return b;
}

}  // namespace

Vec2 ScrollView::ContentSize() const {
  ContentBox b = Bounds(content);
  if (!b.any) return {};
  float sx = content ? content->localScale.x : 1, sy = content ? content->localScale.y : 1;
  return {(b.maxX - b.minX) * std::abs(sx), (b.maxY - b.minY) * std::abs(sy)};
}

// The content's own position (in this object's units) at the two ends of each axis.
// Vertical: top = content's highest edge at the view's top edge; bottom likewise.
float ScrollView::verticalNormalized() const {
  ContentBox b = Bounds(content);
  if (!content || !b.any) return 1;
  float sy = content->localScale.y == 0 ? 1 : content->localScale.y;
  // With a view 400 high and children spanning -500 to 500 at scale 1, top is -300 and bottom is
  // 300: the content moves up to show its lower end. Position 0 then reads as 0.5.
  float top = size.y / 2 - b.maxY * sy, bottom = -size.y / 2 - b.minY * sy;
  // The content fits the view, so there is no range to divide by; it counts as being at the top.
  if (bottom <= top) return 1;
  return std::clamp(1 - (content->localPosition.y - top) / (bottom - top), 0.f, 1.f);
}

float ScrollView::horizontalNormalized() const {
  ContentBox b = Bounds(content);
  if (!content || !b.any) return 0;
  float sx = content->localScale.x == 0 ? 1 : content->localScale.x;
  // The signs run the other way here: content moves left to show its right end. A view 800 wide
  // over children spanning 0 to 1000 gives left -400 and right -600, so position -500 reads as
  // 0.5.
  float left = -size.x / 2 - b.minX * sx, right = size.x / 2 - b.maxX * sx;
  if (right >= left) return 0;
  return std::clamp((left - content->localPosition.x) / (left - right), 0.f, 1.f);
}

void ScrollView::SetVerticalNormalized(float v) {
  ContentBox b = Bounds(content);
  if (!content || !b.any) return;
  v = std::clamp(v, 0.f, 1.f);
  float sy = content->localScale.y == 0 ? 1 : content->localScale.y;
  float top = size.y / 2 - b.maxY * sy, bottom = -size.y / 2 - b.minY * sy;
  // Content that fits is pinned to the top edge whatever `v` is.
  if (bottom <= top) {
    content->localPosition.y = top;
    return;
  }
  // Inverse of verticalNormalized, so both must use the same ends. With top -300 and bottom 300,
  // 0.25 gives 150, which reads back as 0.25.
  content->localPosition.y = top + (1 - v) * (bottom - top);
}

void ScrollView::SetHorizontalNormalized(float v) {
  ContentBox b = Bounds(content);
  if (!content || !b.any) return;
  v = std::clamp(v, 0.f, 1.f);
  float sx = content->localScale.x == 0 ? 1 : content->localScale.x;
  float left = -size.x / 2 - b.minX * sx, right = size.x / 2 - b.maxX * sx;
  if (right >= left) {
    content->localPosition.x = left;
    return;
  }
  content->localPosition.x = left + v * (right - left);
}

// ---- Slider ----

void Slider::SetValue(float v) {
  // The range may be given reversed, but std::clamp needs its lower bound first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(v, lo, hi);
  if (!fill) return;
  // The fraction is measured from minValue, so a reversed range works too: 7 in 10 to 0 fills 0.3.
  // Equal ends give a full bar instead of dividing by zero.
  if (auto* img = fill->GetComponent<Image>())
    img->fillAmount = maxValue == minValue ? 1.f : (value - minValue) / (maxValue - minValue);
}

// ---- AudioSource ----

namespace {
// Null when the component is outside a scene or the engine has no audio; every caller then does
// nothing.
Audio* AudioOf(const Component& c) {
  if (!c.object() || !c.object()->scene()) return nullptr;
  return c.engine().context().audio;
}
}  // namespace

void AudioSource::Play() {
  Audio* a = AudioOf(*this);
  if (!a || clip.empty()) return;
  if (isMusic) {
    a->PlayMusic(clip, volume, loop);
    channel_ = -1;
    return;
  }
  // A source tracks one channel. Overwriting the number without stopping the old sound would leave
  // a looping one that Stop can't reach.
  if (channel_ >= 0) a->StopChannel(channel_);
  channel_ = a->Play(clip, volume, loop);
}

void AudioSource::PlayOneShot(const Sound& s) {
  Audio* a = AudioOf(*this);
  if (!a || s.empty()) return;
  // The channel isn't kept, so one-shots can overlap and Stop doesn't cut them; unlooped, they end
  // by themselves.
  a->Play(s, volume, false);
}

void AudioSource::Stop() {
  Audio* a = AudioOf(*this);
  if (!a) return;
  // The music channel is shared: stop it only when it plays this source's clip, not the music
  // another source just started.
  if (isMusic && !clip.empty() && a->MusicPlaying() == clip.path) a->StopMusic();
  if (channel_ >= 0) a->StopChannel(channel_);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  Audio* a = AudioOf(*this);
  if (!a) return false;
  // One music channel for the whole game: this source plays while its clip is on it.
  if (isMusic) return !clip.empty() && a->MusicPlaying() == clip.path;
  return channel_ >= 0 && a->ChannelPlaying(channel_);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
  // A looping sound must not outlive its source; music is left to whoever plays the next.
  Audio* a = AudioOf(*this);
  if (a && channel_ >= 0) a->StopChannel(channel_);
  channel_ = -1;
}

}  // namespace eng
