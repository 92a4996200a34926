#pragma once
// Painted make-up on the dress-up screen: the four paint layers, their tools, hints, shade
// buttons and the progress bar.

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace modique {

class DressUp;

struct DressUpPaint {
  using Obj = eng::SceneObject*;
  using Objs = std::vector<eng::SceneObject*>;
  using Pics = std::vector<eng::Picture>;
  // Layers: each carries a PaintCanvas and a polygon touch area over its part of the face.
  Obj BlushPaint = nullptr, Lipspainted = nullptr, EyeBrowPaint = nullptr, EyeShadePaint = nullptr;
  // Tool pictures, one per shade button.
  Pics BlushToolImages, LipstickToolImages, eyebrowToolImages, eyeShadToolImages;
  // Drag hints shown shortly after a tool arrives, and outlines shown while it is held.
  Obj BlushToolTeturial = nullptr, LipstickTeturial = nullptr, EyeBrowTeturial = nullptr,
      eyelashesTeturial = nullptr;
  Obj BlushsHint = nullptr, lipsDotedHint = nullptr, eyeBrowHint = nullptr, eyeLashsHint = nullptr;
  // Shade buttons.
  Objs blushBtn, lipsticBtn, eyeBrowBtn, eyelayshesBtn;
  Obj DrwingObj = nullptr;       // tools are placed under it
  Obj drawingSetting = nullptr;  // carries the screen's PaintSettings
  Obj fillImage = nullptr;       // the bar's filling image
  Obj lipsPaintSound = nullptr, EyeBrowCuttingSound = nullptr;  // looping sound sources
  // The shade button of each make-up that refuses touches because it is the chosen one.
  Obj refused[4] = {nullptr, nullptr, nullptr, nullptr};
};

enum class Shade { Blush, Lips, Eyebrow, Eyelash };

// A shade button of one make-up: brings its tool in and makes its layer the one painted.
void ChooseShade(DressUp& d, Shade shade, int num);

}  // namespace modique
