#pragma once
// The model figure: stacked picture layers, and the few helpers every concern uses on them.

#include <string>

#include "engine/scene/scene.h"

namespace modique {

struct DressUpFigure {
  using Obj = eng::SceneObject*;
  Obj Dress = nullptr, Skirt = nullptr, Top = nullptr, Mexi = nullptr, ShortFroks = nullptr;
  Obj Gloves = nullptr, Shrugs = nullptr, HairNew = nullptr, OldHair = nullptr;
  Obj Necklace = nullptr, Braclet = nullptr, Earings = nullptr, Crown = nullptr;
  Obj Shoes = nullptr, Bag = nullptr, Bouquet = nullptr;
  Obj Blush = nullptr, eyeShade = nullptr, Lips = nullptr, EyeLensePaint = nullptr;
  Obj Char = nullptr, RightHand = nullptr, LeftHand = nullptr;
  Obj HandRightFront = nullptr, HandLeftFront = nullptr;
  // Fallback garments: lower and upper.
  Obj DefaultDress = nullptr, DefaultBlouse = nullptr;

  // Body from `body`, hands from the resource paths of tone `num`.
  void WearSkinTone(const eng::Picture& body, int num) const;
};

void SetShown(eng::SceneObject* o, bool on);
bool IsOn(const eng::SceneObject* o);
void SetPictureOf(eng::SceneObject* o, const eng::Picture& p);
void PlayClipOn(eng::SceneObject* o, const std::string& clip);

}  // namespace modique
