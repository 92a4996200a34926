// Text fitting on fixed-width metrics: wrapping, shrinking, long words, the text scale.

#include "engine/draw/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every letter is half the size wide; a line is the size high, lines follow a fifth apart.
class HalfWidth final : public eng::TextMetrics {
 public:
  int LineWidth(const std::string&, int px, std::string_view line) override {
    return static_cast<int>(line.size()) * px / 2;
  }
  int LineHeight(const std::string&, int px) override { return px; }
  int LineSkip(const std::string&, int px) override { return px + px / 5; }
};

struct ScaleGuard {
  ~ScaleGuard() { eng::SetTextScale(1); }
};

TEST(TextFit, WrapsThenShrinksAndNeverSpills) {
  struct Case {
    const char* name;
    std::string text;
    bool wrap;
    float w, h;
    int px;
    std::vector<std::string> lines;
  } cases[] = {
      // 10 letters at 40 px: 200 wide.
      {"fits as asked", "Hello mint", true, 400, 100, 40, {"Hello mint"}},
      {"wraps at a space", "Hello mint", true, 150, 100, 40, {"Hello", "mint"}},
      // Two lines at 40 px are 88 high: only shrinking makes them fit in 60.
      {"wraps and shrinks", "Hello mint", true, 110, 60, 27, {"Hello", "mint"}},
      {"one line shrinks", "Hello mint", false, 150, 100, 30, {"Hello mint"}},
      // One word of 20 letters: shrinks to fit the width whole before it would be broken.
      {"long word shrinks whole",
       "Extraordinarilylongy",
       true,
       300,
       100,
       30,
       {"Extraordinarilylongy"}},
      {"paragraphs kept", "Top\nBottom", true, 400, 200, 40, {"Top", "Bottom"}},
  };
  HalfWidth m;
  for (const Case& c : cases) {
    eng::TextStyle style;
    style.fontSize = 40;
    style.wrap = c.wrap;
    eng::TextLayout l = eng::FitText(c.text, style, c.w, c.h, 1, m);
    EXPECT_TRUE(l.fits) << c.name;
    EXPECT_EQ(l.px, c.px) << c.name;
    EXPECT_EQ(l.wantedPx, 40) << c.name;
    EXPECT_EQ(l.lines, c.lines) << c.name;
    EXPECT_LE(l.width, c.w) << c.name;
    EXPECT_LE(l.height, c.h) << c.name;
  }
}

TEST(TextFit, AWordLongerThanTheBoxIsBrokenRatherThanShrunkPastHalf) {
  HalfWidth m;
  eng::TextStyle style;
  style.fontSize = 40;
  // Whole, the word would need 18 px: less than half the size. Broken, it keeps 40 px.
  eng::TextLayout l = eng::FitText("Abracadabra", style, 100, 400, 1, m);
  ASSERT_TRUE(l.fits);
  EXPECT_EQ(l.px, 40);
  EXPECT_EQ(l.lines, (std::vector<std::string>{"Abrac", "adabr", "a"}));
  // Too little height for that: smaller, and every letter still there.
  eng::TextLayout low = eng::FitText("Abracadabra", style, 100, 60, 1, m);
  ASSERT_TRUE(low.fits);
  std::string joined;
  for (const std::string& line : low.lines) {
    EXPECT_LE(m.LineWidth("main", low.px, line), 100) << line;
    joined += line;
  }
  EXPECT_EQ(joined, "Abracadabra");
  EXPECT_LE(low.height, 60);
}

TEST(TextFit, ACodeBreaksBetweenLettersAtItsOwnSizeBeforeShrinking) {
  HalfWidth m;
  eng::TextStyle style;
  style.fontSize = 40;
  // A word: kept whole at 30 px, which fits on one line of 100.
  const std::string code = "ABCDEFGHIJ";
  eng::TextLayout word = eng::FitText(code, style, 100, 400, 1, m);
  ASSERT_TRUE(word.fits);
  EXPECT_LT(word.px, 40);
  EXPECT_EQ(word.lines.size(), 1u);
  // Not a word: cut at 40 px, on as many lines as it takes.
  style.breakAnywhere = true;
  eng::TextLayout cut = eng::FitText(code, style, 100, 400, 1, m);
  ASSERT_TRUE(cut.fits);
  EXPECT_EQ(cut.px, 40);
  EXPECT_EQ(cut.lines, (std::vector<std::string>{"ABCDE", "FGHIJ"}));
  // Without room for the lines, it still shrinks.
  eng::TextLayout low = eng::FitText(code, style, 100, 40, 1, m);
  ASSERT_TRUE(low.fits);
  EXPECT_LT(low.px, 40);
}

TEST(TextFit, TextScaleGrowsTheSizeBeforeFitting) {
  ScaleGuard restore;
  HalfWidth m;
  eng::TextStyle style;
  style.fontSize = 40;
  eng::SetTextScale(1.5f);
  EXPECT_FLOAT_EQ(eng::TextScale(), 1.5f);
  eng::TextLayout roomy = eng::FitText("Done", style, 400, 100, 1, m);
  EXPECT_EQ(roomy.px, 60);
  // A box that held the normal size: the larger size is shrunk back into it.
  eng::TextLayout tight = eng::FitText("Done", style, 80, 100, 1, m);
  EXPECT_EQ(tight.wantedPx, 60);
  EXPECT_EQ(tight.px, 40);
  // Object and screen scale multiply as well.
  EXPECT_EQ(eng::FitText("Done", style, 400, 100, 0.5f, m).px, 30);
  eng::SetTextScale(0);  // nonsense: back to normal
  EXPECT_FLOAT_EQ(eng::TextScale(), 1);
}

TEST(TextFit, ABoxWithNoRoomIsReportedAndTheOutlineCounts) {
  HalfWidth m;
  eng::TextStyle style;
  style.fontSize = 40;
  eng::TextLayout none = eng::FitText("Leave", style, 0, 0, 1, m);
  EXPECT_FALSE(none.fits);
  EXPECT_EQ(none.px, 40);
  // 5 letters at 40 px are 100 wide; an outline of 6 on each side does not fit in 100.
  style.outlineWidth = 6;
  eng::TextLayout outlined = eng::FitText("Leave", style, 100, 100, 1, m);
  EXPECT_TRUE(outlined.fits);
  EXPECT_LT(outlined.px, 40);
  EXPECT_LE(outlined.width, 100);
  EXPECT_EQ(outlined.outline, 6);
  EXPECT_TRUE(eng::FitText("", style, 0, 0, 1, m).fits);
}

}  // namespace
