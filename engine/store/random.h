#pragma once
// The one seeded generator every draw of the game comes from.

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // a..b, both ends included; a > b is swapped.
  int Range(int a, int b);
  float Range(float a, float b);
  double Value01();  // 0..1 inclusive

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
