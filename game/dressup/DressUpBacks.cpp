// Back layers appear when a garment clip reaches its event, so a garment replaced quickly may
// leave none; choosing any top garment hides them all again.
#include "dressup/DressUpBacks.h"

#include "dressup/DressUp.h"
#include "dressup/DressUpFigure.h"

namespace modique {

void DressUpBacks::HideDressBacks() const {
  for (auto* b : {DressBack3, DressBack8, DressBack10, DressBack12, DressBack13})
    SetShown(b, false);
}

void DressUpBacks::HideMaxiBacks() const {
  for (auto* b : {Mexiback4, Mexiback6, Mexiback7, Mexiback8, Mexiback9, Mexiback11, Mexiback12})
    SetShown(b, false);
}

eng::SceneObject* DressUpBacks::DressBackAtClipEnd(int dressNum) const {
  switch (dressNum) {
    case 3:
      return DressBack3;
    case 8:
      return DressBack8;
    case 10:
      return DressBack10;
    case 12:
      return DressBack12;
    default:
      return nullptr;
  }
}

eng::SceneObject* DressUpBacks::MaxiBackAtClipEnd(int maxiNum) const {
  switch (maxiNum) {
    case 7:
      return Mexiback7;
    case 8:
      return Mexiback8;
    case 9:
      return Mexiback9;
    default:
      return nullptr;
  }
}

eng::SceneObject* DressUpBacks::MaxiBackAtEvent6(int maxiNum) const {
  switch (maxiNum) {
    case 6:
      return Mexiback6;
    case 11:
      return Mexiback11;
    case 12:
      return Mexiback12;
    default:
      return nullptr;
  }
}

void DressUp::RemoveAllBacks() { backs.HideAll(); }

void DressUp::DresPartActive() { SetShown(backs.DressBackAtClipEnd(outfit.DressNum), true); }

void DressUp::Dress13ActiveSync() {
  if (outfit.DressNum == 13) SetShown(backs.DressBack13, true);
}

void DressUp::MexiPartActive() {
  // Maxi 4's back joins whatever backs are shown; 7, 8 and 9 replace them.
  if (outfit.MexiNum == 4) {
    SetShown(backs.Mexiback4, true);
    return;
  }
  eng::SceneObject* back = backs.MaxiBackAtClipEnd(outfit.MexiNum);
  if (!back) return;
  backs.HideAll();
  SetShown(back, true);
}

void DressUp::Mexi6ActiveSync() {
  eng::SceneObject* back = backs.MaxiBackAtEvent6(outfit.MexiNum);
  if (!back) return;
  backs.HideAll();
  SetShown(back, true);
}

}  // namespace modique
