// Judges who explain: a line for each rule that decided a result, on the result panels, so a
// player can see what to change. The scores are the judging's own; nothing here changes them.
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/scenes.h"
#include "dressup/DressUp.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

namespace {

// One condition of a verdict and the words shown when it is not met.
struct Need {
  bool worn;
  const char* name;
};

std::string Join(const std::vector<std::string>& parts, const char* sep) {
  // The separator goes in only once there is text before it, so "hair" and "lipstick" give "hair,
  // lipstick" with none at either end.
  std::string s;
  for (const auto& p : parts) s += (s.empty() ? "" : sep) + p;
  return s;
}

// Names the unmet needs in table order. An empty result means that all are met, and JudgesLines
// relies on this to choose its wording.
std::string Missing(const std::vector<Need>& needs) {
  std::vector<std::string> out;
  for (const Need& n : needs)
    if (!n.worn) out.push_back(n.name);
  return Join(out, ", ");
}

// Searches depth first: a child's whole subtree is looked through before its next sibling, and the
// first match wins. The starting object's own name is not tested, and the pointer returned stays
// owned by the tree.
eng::SceneObject* FindUnder(eng::SceneObject* o, const char* name) {
  if (!o) return nullptr;
  for (const auto& c : o->children()) {
    if (c->name == name) return c.get();
    if (auto* f = FindUnder(c.get(), name)) return f;
  }
  return nullptr;
}

}  // namespace

std::string JudgesLines(const DressUp& d, JudgedPanel panel) {
  const DressUpOutfit& o = d.outfit;
  std::vector<std::string> lines;
  switch (panel) {
    case JudgedPanel::Requirements: {
      const std::vector<Need> needs = {{o.TopGarmentWorn(), "a dress or top"},
                                       {o.glovesCheck, "gloves"},
                                       {o.ShoesCheck, "shoes"},
                                       {o.eyesColorCheck, "lenses"},
                                       {o.Wigcheck, "hair"},
                                       {o.LipsCheck, "lipstick"}};
      const std::string missing = Missing(needs);
      // The complete look is tested first, so the tutorial line appears only when something is
      // missing. The cast lets engine() be called on the const screen, and only a store read
      // follows.
      if (missing.empty())
        lines.push_back("Required items: all six worn, so the look passes");
      else if (const_cast<DressUp&>(d).engine().store().ReadInt(keys::TutorialStarted) == 1)
        lines.push_back("Tutorial look: it passes while you learn");
      else
        lines.push_back("Required items missing: " + missing);
      break;
    }
    case JudgedPanel::EventScore: {
      // Each entry here is a group that one item can satisfy: a necklace alone covers jewellery. A
      // look with just a dress and blush is told to add "jewellery, lipstick".
      const std::vector<Need> needs = {
          {o.TopGarmentWorn(), "a dress or top"},
          {o.NeclaceCheck || o.EaringCheck || o.BracletCheck, "jewellery"},
          {o.SkinCheck || o.BlushCheck || o.EyeShadecheck || o.Wigcheck, "a face or hair touch"},
          {o.LipsCheck, "lipstick"}};
      const std::string missing = Missing(needs);
      lines.push_back(missing.empty() ? "Full look worn: the higher score, 8 or 9"
                                      : "For the higher score (8 or 9) add: " + missing);
      break;
    }
    case JudgedPanel::Competition: {
      // Unlike the event score, nothing but the top garment is grouped here: a necklace does not
      // make up for missing earrings, and each absent item is named.
      const std::vector<Need> needs = {{o.TopGarmentWorn(), "a dress or top"},
                                       {o.ShoesCheck, "shoes"},
                                       {o.NeclaceCheck, "necklace"},
                                       {o.BracletCheck, "bracelet"},
                                       {o.EaringCheck, "earrings"},
                                       {o.BagCheck, "bag"},
                                       {o.CrownCheck, "crown"},
                                       {o.SkinCheck, "skin tone"},
                                       {o.BlushCheck, "blush"},
                                       {o.LipsCheck, "lipstick"},
                                       {o.EyeShadecheck, "eye shade"},
                                       {o.Wigcheck, "hair"}};
      const std::string missing = Missing(needs);
      if (missing.empty()) {
        lines.push_back("Full outfit: it always wins");
      } else {
        lines.push_back("Full outfit (a sure win) missing: " + missing);
        // Timing is mentioned only for an incomplete outfit, because a full one wins whatever the
        // clock says. This case therefore gives two lines where the others give one.
        if (d.competition.TimesUpPanelShow)
          lines.push_back("Time ran out before you submitted: the rival wins");
        else
          lines.push_back("Submitted in time: the judges' vote decided");
      }
      break;
    }
  }
  return Join(lines, "\n");
}

void ExplainJudging(DressUp& d, eng::SceneObject* panel, JudgedPanel which) {
  const std::string lines = JudgesLines(d, which);
  eng::SceneObject* say = FindUnder(panel, "JudgesSay");
  // The log line below is written even when the panel is null or has no "JudgesSay" object, so the
  // explanation can still be read there.
  if (say)
    if (auto* t = say->GetComponent<eng::Text>()) t->text = lines;
  eng::LogLine("Judges say: ", lines);
}

}  // namespace modique
