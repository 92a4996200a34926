/*
 * Turns a text, a style and a box into lines and a pixel size that fit the box. FitText works out
 * the wanted size and has Layouter lay the text out at it; when that overflows, it searches
 * smaller sizes in up to three passes. Layouter keeps the text split into paragraphs, measures
 * through the caller's TextMetrics and carries nothing from one trial to the next, so sizes can be
 * tried in any order. The one shared state is the global text scale, read when the wanted size is
 * computed.
 */
#include "engine/draw/text_fit.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/components.h"

namespace eng {

namespace {

// Relaxed access is enough because this number stands alone: no other data is published along with
// it.
std::atomic<float> gTextScale{1.f};

// With dropEmpty off, "a\n\nb" gives "a", "", "b", so blank lines survive. With it on, runs of
// separators collapse and an empty string gives no pieces at all.
std::vector<std::string> Split(const std::string& s, char sep, bool dropEmpty) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t end = s.find(sep, start);
    std::string piece = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dropEmpty || !piece.empty()) out.push_back(std::move(piece));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Length in bytes of the UTF-8 sequence that starts with `c`.
size_t Utf8Length(unsigned char c) {
  // Tested from the longest form down, by lead byte. A stray continuation byte counts as 1, so a
  // scan moves forward on malformed text too.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Holds references to the style and the metrics, so both must outlive it.
class Layouter {
 public:
  Layouter(const std::string& text, const TextStyle& style, float boxW, float boxH, TextMetrics& m)
      : style_(style), boxW_(boxW), boxH_(boxH), m_(m), paragraphs_(Split(text, '\n', false)) {}

  TextLayout At(int px, int outline, bool breakWords) const {
    TextLayout l;
    l.px = px;
    l.outline = outline;
    // The outline takes room on both sides: a box 100 wide with an outline of 3 leaves 94 for
    // letters.
    const float avail = boxW_ - 2.f * outline;
    int widest = 0;
    for (const std::string& para : paragraphs_) {
      if (!style_.wrap) {
        l.lines.push_back(para);
        widest = std::max(widest, Width(px, para));
        continue;
      }
      std::vector<std::string> words = Split(para, ' ', true);
      if (words.empty()) {
        // A blank paragraph still takes a line, which keeps its height in the total.
        l.lines.emplace_back();
        continue;
      }
      std::string line;
      for (std::string& word : words) {
        if (breakWords) BreakLongWord(px, avail, &word, &line, &l.lines, &widest);
        std::string candidate = line.empty() ? word : line + " " + word;
        // An empty line accepts a word even when it is too wide; the layout then reports through
        // `fits` that it overflows.
        if (line.empty() || Width(px, candidate) <= avail) {
          line = std::move(candidate);
        } else {
          widest = std::max(widest, Width(px, line));
          l.lines.push_back(std::move(line));
          line = std::move(word);
        }
      }
      widest = std::max(widest, Width(px, line));
      l.lines.push_back(std::move(line));
    }
    const int n = static_cast<int>(l.lines.size());
    l.width = widest + 2 * outline;
    // Three lines with a skip of 20, a line height of 24 and an outline of 2 give 40 + 24 + 4 =
    // 68.
    l.height =
        n == 0 ? 0 : (n - 1) * m_.LineSkip(Font(), px) + m_.LineHeight(Font(), px) + 2 * outline;
    l.fits = l.width <= boxW_ + 0.5f && l.height <= boxH_ + 0.5f;
    return l;
  }

 private:
  const std::string& Font() const { return style_.font; }
  int Width(int px, const std::string& s) const {
    return s.empty() ? 0 : m_.LineWidth(style_.font, px, s);
  }

  // A word wider than the line alone goes on lines of its own, cut between letters; what is
  // left of it stays in `word`.
  void BreakLongWord(int px, float avail, std::string* word, std::string* line,
                     std::vector<std::string>* lines, int* widest) const {
    if (Width(px, *word) <= avail) return;
    if (!line->empty()) {
      *widest = std::max(*widest, Width(px, *line));
      lines->push_back(std::move(*line));
      line->clear();
    }
    while (Width(px, *word) > avail) {
      size_t cut = 0;
      // `next` steps from one character start to the next, so a cut does not split a UTF-8
      // sequence.
      for (size_t next = Utf8Length(static_cast<unsigned char>((*word)[0])); next < word->size();
           next += Utf8Length(static_cast<unsigned char>((*word)[next]))) {
        if (Width(px, word->substr(0, next)) > avail) break;
        cut = next;
      }
      // When not even one letter fits, one is taken anyway; otherwise the word would never get
      // shorter and the loop would not end.
      if (cut == 0) cut = Utf8Length(static_cast<unsigned char>((*word)[0]));  // one letter
      if (cut >= word->size()) break;
      std::string head = word->substr(0, cut);
      *widest = std::max(*widest, Width(px, head));
      lines->push_back(std::move(head));
      word->erase(0, cut);
    }
  }

  const TextStyle& style_;
  float boxW_, boxH_;
  TextMetrics& m_;
  std::vector<std::string> paragraphs_;
};

}  // namespace

float TextScale() { return gTextScale.load(std::memory_order_relaxed); }

void SetTextScale(float scale) {
  // Written as a negated comparison so that NaN, too, falls back to 1.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  gTextScale.store(scale, std::memory_order_relaxed);
}

std::string FontOf(const Text& text) { return text.bold ? std::string("bold") : text.font; }

LabelBox LabelBoxOf(const DrawItem& label, float screenScale) {
  const Text* t = label.text;
  // The item's own size wins; a zero size falls back to the component's size times the label's
  // scale.
  const float w = std::fabs(label.size.x) > 0 ? std::fabs(label.size.x)
                  : t                         ? std::fabs(t->size.x) * label.textScale
                                              : 0;
  const float h = std::fabs(label.size.y) > 0 ? std::fabs(label.size.y)
                  : t                         ? std::fabs(t->size.y) * label.textScale
                                              : 0;
  return {std::round(w * screenScale), std::round(h * screenScale), label.textScale * screenScale};
}

TextLayout FitText(const Text& text, float boxW, float boxH, float scale, TextMetrics& metrics) {
  TextStyle style;
  style.font = FontOf(text);
  style.fontSize = text.fontSize;
  style.wrap = text.wrap;
  style.breakAnywhere = text.breakAnywhere;
  // A fully transparent outline takes no room.
  style.outlineWidth = text.outlineColor.a > 0 ? text.outlineWidth : 0;
  return FitText(text.text, style, boxW, boxH, scale, metrics);
}

TextLayout FitText(const std::string& text, const TextStyle& style, float boxW, float boxH,
                   float scale, TextMetrics& metrics) {
  // Font size 48 with a text scale of 1.25 and a scale of 0.5 gives 30. The floor of 1 keeps tiny
  // scales from asking for size zero.
  const int wanted =
      std::max(1, static_cast<int>(std::lround(style.fontSize * TextScale() * scale)));
  const int outline = style.outlineWidth > 0
                          ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale)))
                          : 0;
  if (text.empty()) {
    TextLayout l;
    l.px = l.wantedPx = wanted;
    l.fits = true;
    return l;
  }
  Layouter layouter(text, style, boxW, boxH, metrics);
  const bool breakFirst = style.breakAnywhere && style.wrap;
  TextLayout l = layouter.At(wanted, outline, breakFirst);
  l.wantedPx = wanted;
  if (l.fits) return l;
  // The largest size that fits: words kept whole down to half the size, then broken between
  // letters (a half-size word is still read; a tiny one is not), then anything smaller.
  auto largest = [&](int lo, int hi, bool breakWords) {
    TextLayout best;
    while (lo <= hi) {
      // Halving the range relies on smaller sizes fitting whenever a larger one does. If none
      // fits, `best` keeps its default `fits` of false.
      const int mid = lo + (hi - lo) / 2;
      TextLayout t = layouter.At(mid, outline, breakWords);
      if (t.fits) {
        best = std::move(t);
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    best.wantedPx = wanted;
    return best;
  };
  // Rounded up: for 31 wanted, half is 16, so the passes cover 16 to 30, then 16 to 31 with words
  // broken, then 1 to 15.
  const int half = std::max(1, (wanted + 1) / 2);
  const struct {
    int lo, hi;
    bool breakWords;
  } passes[] = {{half, wanted - 1, breakFirst}, {half, wanted, true}, {1, half - 1, style.wrap}};
  for (const auto& pass : passes) {
    // Without wrapping, At ignores breakWords, so this pass would only repeat the one before.
    if (pass.breakWords && !style.wrap) continue;
    TextLayout best = largest(pass.lo, pass.hi, pass.breakWords);
    if (best.fits) return best;
  }
  return l;  // no size fits (a box with no room): drawn as asked, reported as not fitting
}

}  // namespace eng
