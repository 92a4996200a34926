#pragma once
// What the model wears: item pictures per category and the flags judging reads.

#include <vector>

#include "engine/scene/scene.h"

namespace modique {

// Indexed by item number - 1.
struct DressUpPictures {
  using Pics = std::vector<eng::Picture>;
  Pics DressesAssign, SkirtsAssign, TopAssign, MexiAssign, ShortFrokAssign, GlovesAssign,
      ShrugAssign, HairsAssign, NeclaceAssign, BracletAssign, EaringAssign, SkinToneAssign,
      BlushAssign, EyeshadeAssign, LipsAssign, CrownAssign, ShoesAssign, BagsAssign, BouquetsAssign,
      eyelansImages;
  eng::Picture DefaultEye, DefaultLips, LensDefultImage;
};

// Only a remove clears a garment flag: a dress chosen over a top leaves `Toptrue` set.
struct DressUpOutfit {
  bool DressTrue = false, Toptrue = false, MexiTrue = false, ShortFrokTrue = false;
  bool glovesCheck = false, Wigcheck = false, NeclaceCheck = false, BracletCheck = false;
  bool EaringCheck = false, SkinCheck = false, BlushCheck = false, EyeShadecheck = false;
  bool LipsCheck = false, CrownCheck = false, ShoesCheck = false, BagCheck = false;
  bool eyesColorCheck = false;
  // Item numbers of the last dress and maxi chosen; they pick the back layers.
  int DressNum = 0, MexiNum = 0;

  bool TopGarmentWorn() const { return DressTrue || Toptrue || MexiTrue || ShortFrokTrue; }
  // Every flag false; the garment numbers stay, as only the clips read them.
  void ClearFlags() {
    const int dress = DressNum, maxi = MexiNum;
    *this = DressUpOutfit{};
    DressNum = dress;
    MexiNum = maxi;
  }
};

}  // namespace modique
