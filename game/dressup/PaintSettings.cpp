/*
 * Applies a design or pen colour choice to the listed canvases. Both setters walk the list through
 * Canvas(), which gives null for an empty entry, and end by having each canvas count its pixels.
 * Colour mode and pen colour are static members of PaintCanvas, so one write covers all canvases.
 */
#include "dressup/PaintSettings.h"

#include "dressup/PaintCanvas.h"
#include "engine/store/log.h"

namespace modique {

PaintCanvas* PaintSettings::Canvas(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(canvases.size()) || !canvases[entry]) return nullptr;
  return canvases[entry]->GetComponent<PaintCanvas>();
}

void PaintSettings::SetPattern(int index) {
  for (size_t i = 0; i < canvases.size(); ++i) {
    PaintCanvas* c = Canvas(static_cast<int>(i));
    if (!c) continue;
    PaintCanvas::colorMode = false;
    c->ReInitialize();
    c->SetDesign(index);
    c->CountPixels();
  }
}

namespace {

bool ParseColour(const std::string& s, eng::Color* out) {
  // "#ff8000" has 7 characters, so k runs from 0 to 2 and the digit pairs at 1, 3 and 5 give 255,
  // 128 and 0; alpha keeps its preset 255.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  int v[4] = {0, 0, 0, 255};
  for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
    int n = 0;
    for (int j = 1; j <= 2; ++j) {
      char ch = s[k * 2 + j];
      int d = ch >= '0' && ch <= '9'   ? ch - '0'
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                       : -1;
      if (d < 0) return false;
      n = n * 16 + d;
    }
    v[k] = n;
  }
  *out = eng::Color::Rgba255(v[0], v[1], v[2], v[3]);
  return true;
}

}  // namespace

void PaintSettings::SetPenColour(const std::string& colour) {
  eng::Color c;
  // A malformed string leaves the previous colour and the counts as they were.
  if (!ParseColour(colour, &c)) {
    eng::LogLine("PaintSettings: not a colour: \"", colour, "\"");
    return;
  }
  PaintCanvas::Pen_Colour = c;
  for (size_t i = 0; i < canvases.size(); ++i)
    if (PaintCanvas* pc = Canvas(static_cast<int>(i))) pc->CountPixels();
}

}  // namespace modique
