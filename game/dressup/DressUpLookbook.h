#pragma once
// The lookbook's side of the dress-up screen: the undo and redo history of wardrobe changes,
// the shades chosen, and the note shown when a saved look could not be worn whole.

#include <string>
#include <vector>

#include "dressup/DressUpOutfit.h"
#include "engine/scene/scene.h"
#include "lookbook/Look.h"

namespace modique {

inline constexpr size_t kUndoSteps = 32;

// A look and the judging flags beside it (a garment hidden by another still counts as worn).
struct LookStep {
  Look look;
  DressUpOutfit outfit;
};

struct DressUpLookbook {
  using Obj = eng::SceneObject*;
  std::vector<LookStep> undoSteps, redoSteps;
  bool replaying = false;        // changes made by undo, redo or a worn look are not recorded
  int shades[4] = {0, 0, 0, 0};  // blush, lips, eyebrow, eyelash: 0 none chosen
  Obj UndoBtn = nullptr, RedoBtn = nullptr;  // greyed while there is nothing to take back
  Obj LookNote = nullptr;                    // text: what was left off, what was saved
  std::string lastCode;                      // the code of the look last saved
  bool grabbing = false;                     // a look picture is being grabbed
};

class DressUp;
// Undo and redo greyed when there is nothing to take back.
void RefreshHistoryButtons(DressUp& d);
// The look chosen with "Wear it" in the lookbook, worn once when a dress-up screen opens.
void WearChosenLook(DressUp& d);
// The rules that decided a result, a line each, and where they are said.
enum class JudgedPanel { Requirements, EventScore, Competition };
std::string JudgesLines(const DressUp& d, JudgedPanel panel);
// Fills the "JudgesSay" text under `panel` and logs the lines.
void ExplainJudging(DressUp& d, eng::SceneObject* panel, JudgedPanel which);
// Writes the thumbnail of the look saved in `slot` over the next frames.
void StartLookThumbnail(DressUp& d, int slot);

}  // namespace modique
