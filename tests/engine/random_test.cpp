/*
 * Checks that a seed fixes the sequence of draws, and that integer and float ranges include both
 * ends, in whichever order they are given. Each test seeds its own generators, so the draws repeat
 * from run to run and the statistical bounds do not fail by chance now and then.
 */
#include "engine/store/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace eng {
namespace {

TEST(Random, SameSeedSameDraws) {
  Random a(42), b(42), c(43);
  std::vector<int> da, db, dc;
  for (int i = 0; i < 100; ++i) {
    da.push_back(a.Range(0, 1000));
    // Drawing from the three in turn also shows that one generator does not disturb another.
    db.push_back(b.Range(0, 1000));
    dc.push_back(c.Range(0, 1000));
  }
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
  a.Seed(42);
  EXPECT_EQ(a.Range(0, 1000), da[0]);
}

TEST(Random, IntegerRangesIncludeBothEnds) {
  struct Case {
    int a, b;
  };
  // Besides plain ranges there are swapped ends (3, 1), a single value (7, 7) and ranges at or
  // below zero.
  for (const Case c : {Case{1, 3}, Case{0, 1}, Case{-2, 2}, Case{3, 1}, Case{7, 7}, Case{-5, -4}}) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.Range(c.a, c.b);
      ASSERT_GE(v, std::min(c.a, c.b));
      ASSERT_LE(v, std::max(c.a, c.b));
      seen.insert(v);
    }
    // Every value must turn up: -2..2 gives |2 - (-2)| + 1 = 5. With 2000 draws, missing one is
    // next to impossible.
    EXPECT_EQ(static_cast<int>(seen.size()), std::abs(c.b - c.a) + 1) << c.a << ".." << c.b;
  }
}

TEST(Random, IntegerDrawsAreUniform) {
  Random r(5);
  std::map<int, int> counts;
  const int n = 60000;
  for (int i = 0; i < n; ++i) ++counts[r.Range(1, 6)];
  // Each face is expected 10000 times, give or take 500. The standard deviation is about 91, so an
  // even generator stays well inside.
  for (int face = 1; face <= 6; ++face) EXPECT_NEAR(counts[face], n / 6, n / 6 / 20) << face;
}

TEST(Random, FullIntegerRange) {
  Random r(9);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // This range holds 2^32 values, a count that fits neither an int nor 32 unsigned bits.
    const int v = r.Range(INT_MIN, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, DecimalRangesIncludeBothEnds) {
  // Between two neighbouring floats every draw lands on one end or the other.
  const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
  Random r(3);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 200; ++i) {
    const float v = r.Range(lo, hi);
    ASSERT_TRUE(v == lo || v == hi);
    sawLo |= v == lo;
    sawHi |= v == hi;
  }
  EXPECT_TRUE(sawLo && sawHi);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, DecimalDrawsStayInRange) {
  Random r(11);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.Range(2.0f, -3.0f);  // swapped ends
    ASSERT_GE(v, -3.0f);
    ASSERT_LE(v, 2.0f);
    sum += v;
    const double u = r.Value01();
    ASSERT_GE(u, 0.0);
    ASSERT_LE(u, 1.0);
  }
  // The middle of -3 and 2 is -0.5; the mean of 20000 even draws strays by about 0.01, so 0.05 is
  // ample.
  EXPECT_NEAR(sum / 20000, -0.5, 0.05);
}

}  // namespace
}  // namespace eng
