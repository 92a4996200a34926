// A small sprite emitter: bursts and a steady rate, gravity, fading with age.

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/components.h"

namespace eng {

namespace {
constexpr size_t kMaxLive = 2000;  // a runaway rate must not eat the frame
constexpr float kDegToRad = 3.14159265358979f / 180;
}  // namespace

void Particles::Start() {
  if (playOnAwake) Play();
}

void Particles::Play() {
  playing_ = true;
  elapsed_ = 0;
  carry_ = 0;
  Burst(burst);
}

void Particles::Stop() {
  // Live particles finish their flight; nothing new is emitted.
  playing_ = false;
  carry_ = 0;
}

void Particles::Burst(int count) {
  if (count <= 0 || !object() || !object()->scene()) return;
  Random& rng = engine().random();
  for (int i = 0; i < count && live_.size() < kMaxLive; ++i) {
    // Emitted upward, fanned out over `spread` degrees.
    float angle = (90 + rng.Range(-spread / 2, spread / 2)) * kDegToRad;
    float v = speed * rng.Range(0.5f, 1.f);
    P p;
    p.pos = {0, 0, 0};
    p.vel = {std::cos(angle) * v, std::sin(angle) * v, 0};
    p.age = 0;
    p.life = std::max(0.01f, lifetime * rng.Range(0.7f, 1.f));
    p.size = startSize * rng.Range(0.7f, 1.f);
    p.rot = rng.Range(0.f, 360.f);
    p.color = startColor;
    // Reduced motion: the same draws (so the run's random sequence is unchanged), a short,
    // slow puff in place of the burst.
    if (engine().reducedMotion) {
      p.vel = p.vel * 0.3f;
      p.life *= 0.4f;
    }
    live_.push_back(p);
  }
}

void Particles::Update() {
  float dt = static_cast<float>(engine().time().deltaTime);
  if (dt <= 0) return;
  for (auto& p : live_) {
    p.age += dt;
    p.vel.y += gravity * dt;
    p.pos = p.pos + p.vel * dt;
    p.color.a = startColor.a * std::max(0.f, 1 - p.age / p.life);
  }
  live_.erase(
      std::remove_if(live_.begin(), live_.end(), [](const P& p) { return p.age >= p.life; }),
      live_.end());

  if (!playing_) return;
  elapsed_ += dt;
  float emitTime = dt;
  if (!loop && elapsed_ > duration) emitTime = std::max(0.f, dt - (elapsed_ - duration));
  if (rate > 0) {
    carry_ += rate * emitTime;
    int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    Burst(n);
  }
  if (elapsed_ >= duration) {
    if (loop && duration > 0) {
      elapsed_ = std::fmod(elapsed_, duration);
      Burst(burst);  // each cycle opens with its burst
    } else {
      playing_ = false;
    }
  }
}

}  // namespace eng
