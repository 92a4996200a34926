/*
 * Checks the number formatter on plain, zero-padded, escaped and unfinished placeholders.
 */
#include <gtest/gtest.h>

#include "core/NumberFormat.h"

namespace {

TEST(NumberFormat, CompositeFormats) {
  struct Case {
    const char* pattern;
    long long value;
    const char* out;
  };
  // The zeros set a least number of digits, not counting the sign: 7 gives 07, -5 gives -05 and
  // 12345 is not cut. An unclosed placeholder comes back unchanged.
  const Case cases[] = {
      {"{0:00}", 0, "00"},
      {"{0:00}", 7, "07"},
      {"{0:00}", 42, "42"},
      {"{0:00}", 12345, "12345"},
      {"{0:00}", -5, "-05"},
      {"{0:000}", 9, "009"},
      {"{0}", 9, "9"},
      {"Level {0}", 3, "Level 3"},
      {"{0:00} coins", 3, "03 coins"},
      {"{{0}}", 3, "{0}"},
      {"no number", 3, "no number"},
      {"{0:N0}", 1500, "1500"},
      {"broken {0", 1, "broken {0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modique::FormatNumber(c.pattern, c.value), c.out) << c.pattern;
}

}  // namespace
