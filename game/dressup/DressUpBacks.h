#pragma once
// Back layers, drawn behind the body for garments with a visible back part. The number in a
// name is the item number of the garment that needs it.

#include "engine/scene/scene.h"

namespace modique {

struct DressUpBacks {
  using Obj = eng::SceneObject*;
  Obj DressBack3 = nullptr, DressBack8 = nullptr, DressBack10 = nullptr, DressBack12 = nullptr,
      DressBack13 = nullptr;
  Obj Mexiback4 = nullptr, Mexiback6 = nullptr, Mexiback7 = nullptr, Mexiback8 = nullptr,
      Mexiback9 = nullptr, Mexiback11 = nullptr, Mexiback12 = nullptr;

  void HideDressBacks() const;
  void HideMaxiBacks() const;
  void HideAll() const {
    HideMaxiBacks();
    HideDressBacks();
  }
  // The back a garment clip's event shows, or null when that garment has none there.
  Obj DressBackAtClipEnd(int dressNum) const;
  Obj MaxiBackAtClipEnd(int maxiNum) const;
  Obj MaxiBackAtEvent6(int maxiNum) const;
};

}  // namespace modique
