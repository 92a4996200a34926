#include "engine/store/random.h"

#include <utility>

namespace eng {
namespace {

// Uniform in 0..n-1 by rejection, so a seed gives the same draws with every standard library
// (std::uniform_*_distribution is implementation-defined).
uint64_t Below(std::mt19937_64& gen, uint64_t n) {
  const uint64_t threshold = (0 - n) % n;  // 2^64 mod n
  for (;;) {
    const uint64_t x = gen();
    if (x >= threshold) return x % n;
  }
}

}  // namespace

int Random::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  const uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  return static_cast<int>(a + static_cast<int64_t>(Below(gen_, count)));
}

double Random::Value01() {
  // k / 2^53 with k in 0..2^53: every value a double can step by, both ends included.
  constexpr uint64_t kSteps = uint64_t{1} << 53;
  return static_cast<double>(Below(gen_, kSteps + 1)) / static_cast<double>(kSteps);
}

float Random::Range(float a, float b) {
  if (a > b) std::swap(a, b);
  const double v = a + (static_cast<double>(b) - a) * Value01();
  const float f = static_cast<float>(v);
  return f < a ? a : f > b ? b : f;
}

}  // namespace eng
