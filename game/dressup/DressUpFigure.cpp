// The show/picture/clip helpers on figure layers, and the skin tone on body and hands.
#include "dressup/DressUpFigure.h"

#include "engine/scene/components.h"

namespace modique {

// The null check lets callers pass layers that a layout does not have; such a call does nothing.
void SetShown(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

bool IsOn(const eng::SceneObject* o) { return o && o->activeSelf(); }

void SetPictureOf(eng::SceneObject* o, const eng::Picture& p) {
  if (!o) return;
  // An object without an Image keeps whatever it shows.
  if (auto* img = o->GetComponent<eng::Image>()) img->SetPicture(p);
}

void PlayClipOn(eng::SceneObject* o, const std::string& clip) {
  if (!o) return;
  if (auto* anim = o->GetComponent<eng::Animator>()) anim->Play(clip);
}

// The number is pasted into four resource paths: tone 3 gives "hands/ch3", "handleft/ch3",
// "frontRight/3" and "frontLeft/3".
void DressUpFigure::WearSkinTone(const eng::Picture& body, int num) const {
  SetPictureOf(Char, body);
  const std::string n = std::to_string(num);
  SetPictureOf(RightHand, {"hands/ch" + n});
  SetPictureOf(LeftHand, {"handleft/ch" + n});
  SetPictureOf(HandRightFront, {"frontRight/" + n});
  SetPictureOf(HandLeftFront, {"frontLeft/" + n});
}

}  // namespace modique
