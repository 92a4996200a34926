// Animation clips: keyframed tracks on objects below the animator, and timed events.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/store/log.h"

namespace eng {

namespace {

// Clip time adds up in floats: ten frames of 0.1 s must reach an event or end at 1 s.
constexpr float kSlack = 1e-5f;

SceneObject* TrackTarget(SceneObject* self, const std::string& path) {
  if (!self) return nullptr;
  return path.empty() ? self : self->Find(path);
}

// The last key at or before t (the first key before it starts).
const ClipTrack::Key& StepKey(const std::vector<ClipTrack::Key>& keys, float t) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  return keys[i];
}

float Interpolate(const std::vector<ClipTrack::Key>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    if (t <= b.time) {
      float span = b.time - a.time;
      return span <= 0 ? b.value : Lerp(a.value, b.value, (t - a.time) / span);
    }
  }
  return keys.back().value;
}

}  // namespace

const Clip* Animator::Find(const std::string& name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

void Animator::Play(const std::string& clip) {
  if (!Find(clip)) {
    LogLine("Animator ", object() ? object()->Path() : std::string("?"), ": no clip \"", clip,
            "\"");
    return;
  }
  current_ = clip;
  time_ = 0;
  finished_ = false;
  fresh_ = true;
}

void Animator::Restart() {
  if (!current_.empty()) Play(current_);
}

void Animator::Stop() { finished_ = true; }

bool Animator::IsPlaying(const std::string& clip) const {
  return !finished_ && !current_.empty() && current_ == clip;
}

void Animator::Start() {
  if (current_.empty() && !defaultClip.empty()) Play(defaultClip);
}

void Animator::Apply(const Clip& clip, float clipTime) {
  SceneObject* self = object();
  // Reduced motion: a looping clip (a pulse, a bob, a spin) holds its first pose; fades,
  // switches and pictures still run, and so does every event.
  const bool still = clip.loop && engine().reducedMotion;
  for (const auto& track : clip.tracks) {
    if (track.keys.empty()) continue;
    SceneObject* o = TrackTarget(self, track.path);
    if (!o) continue;
    const bool moves = track.prop == ClipTrack::PosX || track.prop == ClipTrack::PosY ||
                       track.prop == ClipTrack::ScaleX || track.prop == ClipTrack::ScaleY ||
                       track.prop == ClipTrack::Rotation;
    const float t = still && moves ? track.keys.front().time : clipTime;
    switch (track.prop) {
      case ClipTrack::PosX:
        o->localPosition.x = Interpolate(track.keys, t);
        break;
      case ClipTrack::PosY:
        o->localPosition.y = Interpolate(track.keys, t);
        break;
      case ClipTrack::ScaleX:
        o->localScale.x = Interpolate(track.keys, t);
        break;
      case ClipTrack::ScaleY:
        o->localScale.y = Interpolate(track.keys, t);
        break;
      case ClipTrack::Rotation:
        o->localRotation = Interpolate(track.keys, t);
        break;
      case ClipTrack::Alpha: {
        float a = Interpolate(track.keys, t);
        if (auto* im = o->GetComponent<Image>())
          im->color.a = a;
        else if (auto* tx = o->GetComponent<Text>())
          tx->color.a = a;
        break;
      }
      case ClipTrack::Active: {
        bool on = StepKey(track.keys, t).value >= 0.5f;
        if (o->activeSelf() != on) o->SetActive(on);
        break;
      }
      case ClipTrack::PictureProp:
        if (auto* im = o->GetComponent<Image>()) {
          const std::string& p = StepKey(track.keys, t).picture;
          if (im->picture.path != p) im->picture.path = p;
        }
        break;
    }
  }
}

void Animator::Update() {
  if (!playing || finished_ || current_.empty()) return;
  const Clip* clip = Find(current_);
  if (!clip) return;
  const std::string playingName = current_;
  float advance = static_cast<float>(engine().time().deltaTime) * speed;
  if (advance < 0) advance = 0;
  const float length = clip->length;
  const bool loop = clip->loop && length > kSlack;

  // Events in time order; an event may play another clip, stop this one or switch the
  // animator off, and processing ends there.
  std::vector<const ClipEvent*> events;
  events.reserve(clip->events.size());
  for (const auto& e : clip->events) events.push_back(&e);
  std::stable_sort(events.begin(), events.end(),
                   [](const ClipEvent* a, const ClipEvent* b) { return a->time < b->time; });

  // Fires the events in [from, to] when `withStart`, else in (from, to]; false when an event
  // took the animator elsewhere.
  auto fire = [&](float from, float to, bool withStart) {
    for (const ClipEvent* e : events) {
      bool due = e->time <= to + kSlack && (withStart ? e->time >= from : e->time > from + kSlack);
      if (!due) continue;
      time_ = e->time;
      fresh_ = false;
      Binding{TrackTarget(object(), e->path), e->type, e->method, e->arg}.Invoke();
      if (fresh_ || finished_ || !playing || current_ != playingName) return false;
    }
    return true;
  };

  float t = time_;
  bool withStart = fresh_;
  fresh_ = false;
  float remaining = advance;
  // A frame longer than many loops plays only the last few of them.
  if (loop && remaining > 4 * length) remaining = std::fmod(remaining, length) + 2 * length;
  for (;;) {
    float end = t + remaining;
    if (end + kSlack < length) {
      if (!fire(t, end, withStart)) break;
      time_ = end;
      break;
    }
    float until = std::max(length, 0.f);
    if (!fire(t, until, withStart)) break;
    if (!loop) {
      time_ = until;
      finished_ = true;
      break;
    }
    remaining = std::max(0.f, end - length);
    t = 0;
    withStart = true;
    time_ = 0;
  }
  if (fresh_ || current_ != playingName) return;  // another clip was started by an event
  Apply(*clip, time_);
}

}  // namespace eng
