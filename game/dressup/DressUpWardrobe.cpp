// Wardrobe rules: which layer shows which item, what excludes what, fallbacks, backs, flags.
#include "dressup/DressUp.h"

#include "dressup/DressUpLinks.h"
#include "dressup/EmojieHandler.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

void SetShown(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

bool IsOn(const eng::SceneObject* o) { return o && o->activeSelf(); }

void SetPictureOf(eng::SceneObject* o, const eng::Picture& p) {
  if (!o) return;
  if (auto* img = o->GetComponent<eng::Image>()) img->SetPicture(p);
}

void PlayClipOn(eng::SceneObject* o, const std::string& clip) {
  if (!o) return;
  if (auto* anim = o->GetComponent<eng::Animator>()) anim->Play(clip);
}

void DressUp::FalseOtherGlows(const Objs& glows) {
  for (auto* g : glows) {
    SetShown(g, false);
    if (g) SetShown(g->Child(0), true);
  }
}

// An item number beyond its picture list is a layout fault: say so and leave the look alone.
bool DressUp::ItemPicture(const Pics& pics, int num, const char* what, eng::Picture* out) const {
  if (num < 1 || num > static_cast<int>(pics.size())) {
    eng::LogLine("DressUp: item ", num, " is outside ", what, " (", pics.size(), " pictures)");
    return false;
  }
  *out = pics[static_cast<size_t>(num - 1)];
  return true;
}

void DressUp::SelectGlow(const Objs& glows, int num) const {
  if (num < 1 || num > static_cast<int>(glows.size())) return;
  eng::SceneObject* g = glows[static_cast<size_t>(num - 1)];
  SetShown(g, true);
  if (g) SetShown(g->Child(0), false);
}

void DressUp::StartSelect(const Objs& glows) {
  TaskPlay();
  FalseOtherGlows(glows);
}

void DressUp::FinishSelect() {
  if (EmojieHandler::instance) EmojieHandler::instance->HappyMood();
}

void DressUp::FinishRemove(const Objs& glows) {
  SoundsPlay();
  FalseOtherGlows(glows);
}

// The lower fallback comes back unless another garment covers the legs.
void DressUp::ShowDefaultDressUnlessWorn(bool skirtOnly) {
  bool covered = IsOn(Skirt);
  if (!skirtOnly) covered = covered || IsOn(Dress) || IsOn(Top) || IsOn(ShortFroks) || IsOn(Mexi);
  if (!covered) SetShown(DefaultDress, true);
}

void DressUp::RemoveAllBacks() {
  for (auto* b : {Mexiback4, Mexiback6, Mexiback7, Mexiback8, Mexiback9, Mexiback11, Mexiback12,
                  DressBack3, DressBack8, DressBack10, DressBack12, DressBack13})
    SetShown(b, false);
}

// ---- garments ----

void DressUp::DressChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(DressesAssign, num, "DressesAssign", &pic)) return;
  StartSelect(DressGlow);
  DressNum = num;
  SelectGlow(DressGlow, num);
  SetShown(DefaultDress, false);
  SetShown(DefaultBlouse, false);
  SetShown(Dress, true);
  SetShown(Top, false);
  RemoveAllBacks();
  SetShown(ShortFroks, false);
  SetShown(Mexi, false);
  SetShown(Skirt, false);
  SetPictureOf(Dress, pic);
  PlayClipOn(Dress, "DressAnim");
  DressTrue = true;
  FinishSelect();
}

void DressUp::DeleteDress() {
  for (auto* o : {Dress, DressBack8, DressBack10, DressBack12, DressBack13, DressBack3})
    SetShown(o, false);
  DressTrue = false;
  SetShown(DefaultBlouse, true);
  FinishRemove(DressGlow);
  if (!IsOn(Skirt)) SetShown(DefaultDress, true);
}

void DressUp::SkirtChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(SkirtsAssign, num, "SkirtsAssign", &pic)) return;
  StartSelect(SkirtGlow);
  SelectGlow(SkirtGlow, num);
  SetShown(DefaultDress, false);
  SetShown(Skirt, true);
  SetPictureOf(Skirt, pic);
  FinishSelect();
}

void DressUp::DeleteSkirt() {
  SetShown(Skirt, false);
  FinishRemove(SkirtGlow);
  ShowDefaultDressUnlessWorn(false);
}

void DressUp::TopChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(TopAssign, num, "TopAssign", &pic)) return;
  StartSelect(TopGlow);
  SelectGlow(TopGlow, num);
  for (auto* o : {DefaultBlouse, DefaultDress, Dress, ShortFroks, Mexi}) SetShown(o, false);
  RemoveAllBacks();
  SetShown(Top, true);
  SetPictureOf(Top, pic);
  PlayClipOn(Top, "ShortFrokAnim");
  Toptrue = true;
  FinishSelect();
}

void DressUp::DeleteTop() {
  SetShown(Top, false);
  Toptrue = false;
  SetShown(DefaultBlouse, true);
  FinishRemove(TopGlow);
  ShowDefaultDressUnlessWorn(true);
}

void DressUp::MexiChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(MexiAssign, num, "MexiAssign", &pic)) return;
  StartSelect(MexiGlow);
  MexiNum = num;
  SelectGlow(MexiGlow, num);
  for (auto* o : {DefaultBlouse, DefaultDress, Dress, Top, ShortFroks}) SetShown(o, false);
  SetShown(Mexi, true);
  SetPictureOf(Mexi, pic);
  PlayClipOn(Mexi, "LongMexiAnim");
  RemoveAllBacks();
  MexiTrue = true;
  FinishSelect();
}

void DressUp::DeleteMexi() {
  SetShown(Mexi, false);
  for (auto* b : {Mexiback4, Mexiback6, Mexiback7, Mexiback8, Mexiback9, Mexiback11, Mexiback12})
    SetShown(b, false);
  MexiTrue = false;
  SetShown(DefaultBlouse, true);
  FinishRemove(MexiGlow);
  ShowDefaultDressUnlessWorn(true);
}

void DressUp::ShortDressesChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(ShortFrokAssign, num, "ShortFrokAssign", &pic)) return;
  StartSelect(ShortFrokGlow);
  SelectGlow(ShortFrokGlow, num);
  for (auto* o : {DefaultBlouse, DefaultDress, Dress, Top, Mexi}) SetShown(o, false);
  RemoveAllBacks();
  SetShown(ShortFroks, true);
  SetPictureOf(ShortFroks, pic);
  PlayClipOn(ShortFroks, "ShortTopAnim");
  ShortFrokTrue = true;
  FinishSelect();
}

void DressUp::DeleteShortDresses() {
  SetShown(ShortFroks, false);
  ShortFrokTrue = false;
  SetShown(DefaultBlouse, true);
  FinishRemove(ShortFrokGlow);
  ShowDefaultDressUnlessWorn(true);
}

// ---- the back layers, shown when a garment clip reaches its event ----

void DressUp::DresPartActive() {
  switch (DressNum) {
    case 3:
      SetShown(DressBack3, true);
      break;
    case 8:
      SetShown(DressBack8, true);
      break;
    case 10:
      SetShown(DressBack10, true);
      break;
    case 12:
      SetShown(DressBack12, true);
      break;
    default:
      break;
  }
}

void DressUp::Dress13ActiveSync() {
  if (DressNum == 13) SetShown(DressBack13, true);
}

void DressUp::MexiPartActive() {
  if (MexiNum == 4) {
    SetShown(Mexiback4, true);
    return;
  }
  eng::SceneObject* back = MexiNum == 7   ? Mexiback7
                           : MexiNum == 8 ? Mexiback8
                           : MexiNum == 9 ? Mexiback9
                                          : nullptr;
  if (!back) return;
  RemoveAllBacks();
  SetShown(back, true);
}

void DressUp::Mexi6ActiveSync() {
  eng::SceneObject* back = MexiNum == 6    ? Mexiback6
                           : MexiNum == 11 ? Mexiback11
                           : MexiNum == 12 ? Mexiback12
                                           : nullptr;
  if (!back) return;
  RemoveAllBacks();
  SetShown(back, true);
}

// ---- accessories: the common steps with a layer, a picture list, glows and maybe a flag ----

#define DRESSUP_SIMPLE(Select, Remove, Layer, PicsField, Glows, FlagPtr) \
  void DressUp::Select(int num) {                                        \
    eng::Picture pic;                                                    \
    if (!ItemPicture(PicsField, num, #PicsField, &pic)) return;          \
    StartSelect(Glows);                                                  \
    SelectGlow(Glows, num);                                              \
    SetShown(Layer, true);                                               \
    SetPictureOf(Layer, pic);                                            \
    if (bool* f = FlagPtr) *f = true;                                    \
    FinishSelect();                                                      \
  }                                                                      \
  void DressUp::Remove() {                                               \
    SetShown(Layer, false);                                              \
    if (bool* f = FlagPtr) *f = false;                                   \
    FinishRemove(Glows);                                                 \
  }

DRESSUP_SIMPLE(GlovesChange, DeleteGloves, Gloves, GlovesAssign, GloveGlow, &glovesCheck)
DRESSUP_SIMPLE(ShrugChange, DeleteShrug, Shrugs, ShrugAssign, ShrugGlow, nullptr)
DRESSUP_SIMPLE(NecklaceChange, DeleteNeclace, Necklace, NeclaceAssign, NecklaceGlow, &NeclaceCheck)
DRESSUP_SIMPLE(BracletChange, DeleteBraclet, Braclet, BracletAssign, BracletGlow, &BracletCheck)
DRESSUP_SIMPLE(EaringChange, DeleteEaring, Earings, EaringAssign, EaringsGlow, &EaringCheck)
DRESSUP_SIMPLE(CrownChange, DeleteCROWN, Crown, CrownAssign, CrownGlow, &CrownCheck)
DRESSUP_SIMPLE(ShoesChange, DeleteShoes, Shoes, ShoesAssign, ShoesGlow, &ShoesCheck)
DRESSUP_SIMPLE(BagsChange, DeleteBags, Bag, BagsAssign, BagsGlow, &BagCheck)
DRESSUP_SIMPLE(BouqeutChange, DeleteBpuquet, Bouquet, BouquetsAssign, Bouquetglow, nullptr)
#undef DRESSUP_SIMPLE

void DressUp::HairChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(HairsAssign, num, "HairsAssign", &pic)) return;
  StartSelect(HairsGlow);
  SelectGlow(HairsGlow, num);
  SetShown(OldHair, false);
  SetShown(HairNew, true);
  SetPictureOf(HairNew, pic);
  Wigcheck = true;
  FinishSelect();
}

void DressUp::Deletewig() {
  SetShown(OldHair, true);
  SetShown(HairNew, false);
  Wigcheck = false;
  FinishRemove(HairsGlow);
}

// ---- body and face ----

void DressUp::SetSkinTone(int num) {
  eng::Picture body;
  if (!ItemPicture(SkinToneAssign, num, "SkinToneAssign", &body)) return;
  SetPictureOf(Char, body);
  const std::string n = std::to_string(num);
  SetPictureOf(RightHand, {"hands/ch" + n});
  SetPictureOf(LeftHand, {"handleft/ch" + n});
  SetPictureOf(HandRightFront, {"frontRight/" + n});
  SetPictureOf(HandLeftFront, {"frontLeft/" + n});
}

void DressUp::SkinToneChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(SkinToneAssign, num, "SkinToneAssign", &pic)) return;
  StartSelect(SkinToneGlow);
  SelectGlow(SkinToneGlow, num);
  SetSkinTone(num);
  SkinCheck = true;
  FinishSelect();
}

void DressUp::DeleteSkin() {
  SetSkinTone(1);
  SkinCheck = false;
  FinishRemove(SkinToneGlow);
}

void DressUp::BlushChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(BlushAssign, num, "BlushAssign", &pic)) return;
  StartSelect(BlushGlow);
  SelectGlow(BlushGlow, num);
  SetShown(Blush, true);
  SetPictureOf(Blush, pic);
  BlushCheck = true;
  FinishSelect();
}

void DressUp::DeleteBlush() {
  SetShown(Blush, false);
  BlushCheck = false;
  FinishRemove(BlushGlow);
  HideTools();
}

// Eye shade and ready-made lipstick keep their layer shown and only change its picture.
void DressUp::EyeChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(EyeshadeAssign, num, "EyeshadeAssign", &pic)) return;
  StartSelect(EyeShadeGlow);
  SelectGlow(EyeShadeGlow, num);
  SetPictureOf(eyeShade, pic);
  EyeShadecheck = true;
  FinishSelect();
}

void DressUp::DeleteEyeShade() {
  SetPictureOf(eyeShade, DefaultEye);
  EyeShadecheck = false;
  FinishRemove(EyeShadeGlow);
}

void DressUp::LipsStickChange(int num) {
  eng::Picture pic;
  if (!ItemPicture(LipsAssign, num, "LipsAssign", &pic)) return;
  StartSelect(LipsGlow);
  SelectGlow(LipsGlow, num);
  SetPictureOf(Lips, pic);
  LipsCheck = true;
  FinishSelect();
}

void DressUp::DeleteLips() {
  SetPictureOf(Lips, DefaultLips);
  LipsCheck = false;
  FinishRemove(LipsGlow);
}

void DressUp::EyeLansFun(int lensNo) {
  eng::Picture pic;
  if (!ItemPicture(eyelansImages, lensNo, "eyelansImages", &pic)) return;
  StartSelect(EyeLansGlow);
  SelectGlow(EyeLansGlow, lensNo);
  SetShown(EyeLensePaint, true);
  SetPictureOf(EyeLensePaint, pic);
  if (EyeLensePaint)
    if (auto* img = EyeLensePaint->GetComponent<eng::Image>()) img->sprite = links::FreeMode();
  eyesColorCheck = true;
  FinishSelect();
}

void DressUp::SetDefualtLensFun() {
  SetPictureOf(EyeLensePaint, LensDefultImage);
  if (EyeLensePaint)
    if (auto* img = EyeLensePaint->GetComponent<eng::Image>()) img->sprite = true;
  eyesColorCheck = false;
  FinishRemove(EyeLansGlow);
  HideTools();
}

}  // namespace modique
