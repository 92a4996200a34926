/*
 * Checks the edges of the JSON reader: what text it refuses and with which message, which
 * comments, trailing commas and depth it accepts, and which numbers fit an int, a 64-bit int or a
 * float.
 */
#include "engine/loader/json_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::string Nested(int depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonReader, RefusesHostileTextWithItsPlace) {
  // The objects case is broken JSON from its second brace on, yet the depth message is expected,
  // so depth has to be checked before the syntax.
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  } cases[] = {
      {"number too large", "{\"a\": 1e400}", "number overflow"},
      {"syntax", "{\n\"a\": 1,\n\"b\": oops\n}", "bad JSON at line 3"},
      {"comment never closed", "{ /* open", "comment never closed"},
      {"arrays nested 100,000 deep", Nested(100000, '[', ']'), "nested deeper than 256"},
      {"objects nested deep", std::string(300, '{') + "}", "nested deeper than 256"},
      {"empty", "", "bad JSON"},
  };
  for (const auto& c : cases) {
    nlohmann::json j;
    std::string err;
    EXPECT_FALSE(eng::ParseJsonText(c.text, &j, &err)) << c.name;
    EXPECT_NE(err.find(c.expected), std::string::npos) << c.name << ": " << err;
    // The JSON library's own exception text must not show through.
    EXPECT_EQ(err.find("[json.exception"), std::string::npos) << err;
  }
}

TEST(JsonReader, AcceptsCommentsBracketsInTextsAndTheDepthLimit) {
  nlohmann::json j;
  std::string err;
  ASSERT_TRUE(eng::ParseJsonText(Nested(eng::kMaxJsonDepth, '[', ']'), &j, &err)) << err;
  ASSERT_TRUE(eng::ParseJsonText(
      "{ // note\n \"a\": [1, 2, ], \"b\": \"[[[[ \\\" {{{{\", /* x */ }", &j, &err))
      << err;
  EXPECT_EQ(j["a"].size(), 2u);
  EXPECT_EQ(j["b"], "[[[[ \" {{{{");
  // Plain JSON only: a comment is a fault.
  EXPECT_FALSE(eng::ParseJsonText("{\"a\": 1 // x\n}", &j, &err, false));
}

TEST(JsonReader, ConvertsNumbersOnlyWhenTheyFit) {
  using nlohmann::json;
  int i = 0;
  int64_t l = 0;
  float f = 0;
  EXPECT_TRUE(eng::JsonToInt(json(7), &i) && i == 7);
  EXPECT_TRUE(eng::JsonToInt(json(3.0), &i) && i == 3);
  EXPECT_TRUE(eng::JsonToInt(json(INT_MIN), &i) && i == INT_MIN);
  // One past INT_MAX. Doubles need the range check before the conversion, since casting 1e300 to
  // an int is undefined in C++.
  EXPECT_FALSE(eng::JsonToInt(json(2147483648LL), &i));
  EXPECT_FALSE(eng::JsonToInt(json(1e300), &i));
  EXPECT_FALSE(eng::JsonToInt(json(1.5), &i));
  EXPECT_FALSE(eng::JsonToInt(json("5"), &i));
  EXPECT_FALSE(eng::JsonToInt64(json(1e300), &l));
  // The largest unsigned 64-bit value, which a plain conversion would turn into -1.
  EXPECT_FALSE(eng::JsonToInt64(json(18446744073709551615ULL), &l));
  EXPECT_TRUE(eng::JsonToInt64(json(1e15), &l) && l == 1000000000000000LL);
  EXPECT_FALSE(eng::JsonToFloat(json(1e300), &f));
  EXPECT_TRUE(eng::JsonToFloat(json(2.5), &f) && f == 2.5f);
}

}  // namespace
