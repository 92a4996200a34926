// Wardrobe rules: one description per category, read by one select and one remove.
#include <vector>

#include "dressup/DressUp.h"
#include "dressup/DressUpLinks.h"
#include "dressup/EmojieHandler.h"
#include "dressup/WornPulse.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

using Layer = eng::SceneObject* DressUpFigure::*;

// How a select puts the item on the figure.
enum class Wear {
  Layer,        // show the layer with the item's picture
  PictureOnly,  // the layer stays as it is; only its picture changes
  SkinTone,     // body and the four hands
};

// When a remove brings the lower fallback garment back.
enum class LowerFallback { Never, UnlessSkirt, UnlessAnyGarment };

// Dress and maxi have back layers of their own, and this picks which set a step hides.
enum class Backs { None, Dress, Maxi, All };

// One row of the wardrobe table. It holds pointers to members rather than objects, so the rows can
// be constants that Select and Remove apply to the current screen's figure, glows and flags. A
// field left at its default means that step is skipped. Designated initialisers must follow the
// order of declaration, so a field moved here has to move in the rows too.
struct WardrobeCategory {
  const char* picturesName;  // for the log line of a bad item number
  std::vector<eng::Picture> DressUpPictures::*pictures;
  std::vector<eng::SceneObject*> DressUpGlows::*glows;
  Layer layer = nullptr;
  Wear wear = Wear::Layer;
  bool DressUpOutfit::*flag = nullptr;   // null: counts for nothing in judging
  // Null for garments without back layers of their own.
  int DressUpOutfit::*number = nullptr;  // garment number the back layers read
  // Select.
  std::vector<Layer> hides;
  // Used on select, when the new garment must not keep the back of the one it replaces.
  Backs hidesBacks = Backs::None;
  const char* clip = nullptr;
  bool lensSprite = false;  // a 2D sprite in free mode, an interface image otherwise
  // Remove.
  Layer restores = nullptr;
  eng::Picture DressUpPictures::*fallback = nullptr;  // PictureOnly: the picture put back
  // Used on remove, and limited to the garment's own backs.
  Backs removesBacks = Backs::None;
  LowerFallback lower = LowerFallback::Never;
  bool hidesTools = false;
};

namespace {

using F = DressUpFigure;
using P = DressUpPictures;
using G = DressUpGlows;
using O = DressUpOutfit;

// The dress covers the whole body, so it is the one garment that hides the skirt as well. A skirt
// chosen afterwards is shown along with it, which is why removing the dress still checks for a
// skirt before the lower fallback returns.
const WardrobeCategory kDress{
    .picturesName = "DressesAssign",
    .pictures = &P::DressesAssign,
    .glows = &G::DressGlow,
    .layer = &F::Dress,
    .flag = &O::DressTrue,
    .number = &O::DressNum,
    .hides = {&F::DefaultDress, &F::DefaultBlouse, &F::Top, &F::ShortFroks, &F::Mexi, &F::Skirt},
    .hidesBacks = Backs::All,
    .clip = "DressAnim",
    .restores = &F::DefaultBlouse,
    .removesBacks = Backs::Dress,
    .lower = LowerFallback::UnlessSkirt,
};

// A skirt combines with a top, maxi or frock; only a dress hides it.
const WardrobeCategory kSkirt{
    .picturesName = "SkirtsAssign",
    .pictures = &P::SkirtsAssign,
    .glows = &G::SkirtGlow,
    .layer = &F::Skirt,
    .hides = {&F::DefaultDress},
    .lower = LowerFallback::UnlessAnyGarment,
};

// The skirt is missing from `hides` because the two are worn together. Removing the top brings the
// blouse back, and the lower fallback only if no skirt is showing. Backs of a former dress or maxi
// went at select, so the remove has none to hide.
const WardrobeCategory kTop{
    .picturesName = "TopAssign",
    .pictures = &P::TopAssign,
    .glows = &G::TopGlow,
    .layer = &F::Top,
    .flag = &O::Toptrue,
    .hides = {&F::DefaultBlouse, &F::DefaultDress, &F::Dress, &F::ShortFroks, &F::Mexi},
    .hidesBacks = Backs::All,
    .clip = "ShortFrokAnim",
    .restores = &F::DefaultBlouse,
    .lower = LowerFallback::UnlessSkirt,
};

// Like the dress it stores its number for the back layers, but it leaves a skirt in place.
const WardrobeCategory kMaxi{
    .picturesName = "MexiAssign",
    .pictures = &P::MexiAssign,
    .glows = &G::MexiGlow,
    .layer = &F::Mexi,
    .flag = &O::MexiTrue,
    .number = &O::MexiNum,
    .hides = {&F::DefaultBlouse, &F::DefaultDress, &F::Dress, &F::Top, &F::ShortFroks},
    .hidesBacks = Backs::All,
    .clip = "LongMexiAnim",
    .restores = &F::DefaultBlouse,
    .removesBacks = Backs::Maxi,
    .lower = LowerFallback::UnlessSkirt,
};

// The upper garments replace one another by each listing the others in `hides`; a new garment
// layer has to be added to all of these lists.
const WardrobeCategory kShortFrock{
    .picturesName = "ShortFrokAssign",
    .pictures = &P::ShortFrokAssign,
    .glows = &G::ShortFrokGlow,
    .layer = &F::ShortFroks,
    .flag = &O::ShortFrokTrue,
    .hides = {&F::DefaultBlouse, &F::DefaultDress, &F::Dress, &F::Top, &F::Mexi},
    .hidesBacks = Backs::All,
    .clip = "ShortTopAnim",
    .restores = &F::DefaultBlouse,
    .lower = LowerFallback::UnlessSkirt,
};

// New and old hair swap: a select hides the old layer and a remove shows it again.
const WardrobeCategory kHair{
    .picturesName = "HairsAssign",
    .pictures = &P::HairsAssign,
    .glows = &G::HairsGlow,
    .layer = &F::HairNew,
    .flag = &O::Wigcheck,
    .hides = {&F::OldHair},
    .restores = &F::OldHair,
};

// There is no single layer, so `layer` stays null, and a remove puts on tone 1 instead of hiding
// something.
const WardrobeCategory kSkinTone{
    .picturesName = "SkinToneAssign",
    .pictures = &P::SkinToneAssign,
    .glows = &G::SkinToneGlow,
    .wear = Wear::SkinTone,
    .flag = &O::SkinCheck,
};

// Shares its flag and glows with the painted blush, so removing this one clears the flag whichever
// of the two raised it.
const WardrobeCategory kBlush{
    .picturesName = "BlushAssign",
    .pictures = &P::BlushAssign,
    .glows = &G::BlushGlow,
    .layer = &F::Blush,
    .flag = &O::BlushCheck,
    .hidesTools = true,
};

// The eye layer is part of the face and is not hidden on remove; the default picture takes the
// place of the chosen one.
const WardrobeCategory kEyeShade{
    .picturesName = "EyeshadeAssign",
    .pictures = &P::EyeshadeAssign,
    .glows = &G::EyeShadeGlow,
    .layer = &F::eyeShade,
    .wear = Wear::PictureOnly,
    .flag = &O::EyeShadecheck,
    .fallback = &P::DefaultEye,
};

// After the painted lipstick has hidden `Lips`, a ready-made one changes a hidden layer.
const WardrobeCategory kLipstick{
    .picturesName = "LipsAssign",
    .pictures = &P::LipsAssign,
    .glows = &G::LipsGlow,
    .layer = &F::Lips,
    .wear = Wear::PictureOnly,
    .flag = &O::LipsCheck,
    .fallback = &P::DefaultLips,
};

// Shown like an ordinary layer on select, but since it has a fallback, a remove puts the default
// lens picture back and leaves the layer visible.
const WardrobeCategory kLens{
    .picturesName = "eyelansImages",
    .pictures = &P::eyelansImages,
    .glows = &G::EyeLansGlow,
    .layer = &F::EyeLensePaint,
    .flag = &O::eyesColorCheck,
    .lensSprite = true,
    .fallback = &P::LensDefultImage,
    .hidesTools = true,
};

// The accessories: only the common steps.
WardrobeCategory Accessory(const char* picturesName, std::vector<eng::Picture> P::*pictures,
                           std::vector<eng::SceneObject*> G::*glows, Layer layer, bool O::*flag) {
  // What is not named keeps its default: nothing else is hidden or restored, no clip plays, and a
  // remove simply hides the layer.
  return {.picturesName = picturesName,
          .pictures = pictures,
          .glows = glows,
          .layer = layer,
          .flag = flag};
}

const WardrobeCategory kGloves =
    Accessory("GlovesAssign", &P::GlovesAssign, &G::GloveGlow, &F::Gloves, &O::glovesCheck);
// The null flag means that wearing a shrug is not recorded for judging; the bouquet further down
// is the same.
const WardrobeCategory kShrug =
    Accessory("ShrugAssign", &P::ShrugAssign, &G::ShrugGlow, &F::Shrugs, nullptr);
const WardrobeCategory kNecklace =
    Accessory("NeclaceAssign", &P::NeclaceAssign, &G::NecklaceGlow, &F::Necklace, &O::NeclaceCheck);
const WardrobeCategory kBracelet =
    Accessory("BracletAssign", &P::BracletAssign, &G::BracletGlow, &F::Braclet, &O::BracletCheck);
const WardrobeCategory kEarrings =
    Accessory("EaringAssign", &P::EaringAssign, &G::EaringsGlow, &F::Earings, &O::EaringCheck);
const WardrobeCategory kCrown =
    Accessory("CrownAssign", &P::CrownAssign, &G::CrownGlow, &F::Crown, &O::CrownCheck);
const WardrobeCategory kShoes =
    Accessory("ShoesAssign", &P::ShoesAssign, &G::ShoesGlow, &F::Shoes, &O::ShoesCheck);
const WardrobeCategory kBag =
    Accessory("BagsAssign", &P::BagsAssign, &G::BagsGlow, &F::Bag, &O::BagCheck);
const WardrobeCategory kBouquet =
    Accessory("BouquetsAssign", &P::BouquetsAssign, &G::Bouquetglow, &F::Bouquet, nullptr);

// `All` passes both tests and `None` passes neither.
void HideBacks(const DressUpBacks& backs, Backs which) {
  if (which == Backs::Dress || which == Backs::All) backs.HideDressBacks();
  if (which == Backs::Maxi || which == Backs::All) backs.HideMaxiBacks();
}

void SetSprite(eng::SceneObject* o, bool sprite) {
  if (!o) return;
  if (auto* img = o->GetComponent<eng::Image>()) img->sprite = sprite;
}

// A hidden layer keeps its last picture, so the picture alone does not prove that the item is
// worn; the object must be on as well.
bool Shows(const eng::SceneObject* o, const eng::Picture& pic) {
  const auto* img = o ? o->GetComponent<eng::Image>() : nullptr;
  return img && IsOn(o) && img->picture == pic;
}

// The item's glow is on and the figure shows its picture: the tap changes nothing on the model.
bool AlreadyWorn(const WardrobeCategory& c, const DressUpFigure& figure,
                 const std::vector<eng::SceneObject*>& glows, int num, const eng::Picture& pic) {
  const eng::SceneObject* glow =
      num >= 1 && num <= static_cast<int>(glows.size()) ? glows[static_cast<size_t>(num - 1)]
                                                        : nullptr;
  // Both tests are needed. Choosing dress 3 and then a top leaves the glow of dress 3 on, because
  // a select clears only its own category's glows, yet the dress layer is hidden. Tapping dress 3
  // again therefore counts as a real change.
  if (!IsOn(glow)) return false;
  // The body picture stands for the whole tone; the hands are not compared.
  if (c.wear == Wear::SkinTone) return Shows(figure.Char, pic);
  return Shows(c.layer ? figure.*c.layer : nullptr, pic);
}

}  // namespace

// An item number beyond its picture list is a layout fault: say so and leave the look alone.
bool DressUp::ItemPicture(const std::vector<eng::Picture>& pics, int num, const char* what,
                          eng::Picture* out) const {
  // Numbers start at 1, so a list of 5 pictures accepts 1 to 5, and 0 or 6 is refused. On refusal
  // `*out` is left untouched, and callers must not use it.
  if (num < 1 || num > static_cast<int>(pics.size())) {
    eng::LogLine("DressUp: item ", num, " is outside ", what, " (", pics.size(), " pictures)");
    return false;
  }
  *out = pics[static_cast<size_t>(num - 1)];
  return true;
}

void DressUp::StartSelect(const Objs& g) {
  TaskPlay();
  ClearGlows(g);
}

void DressUp::FinishSelect() {
  if (EmojieHandler::instance) EmojieHandler::instance->HappyMood();
}

void DressUp::FinishRemove(const Objs& g) {
  SoundsPlay();
  ClearGlows(g);
}

// The lower fallback comes back unless another garment covers the legs.
void DressUp::ShowDefaultDressUnlessWorn(bool skirtOnly) {
  // Reads what is visible now, not the outfit flags, because those stay set when one garment
  // replaces another. Remove must therefore hide its own layer before calling this, or the garment
  // being taken off would still count as cover.
  const DressUpFigure& f = figure;
  bool covered = IsOn(f.Skirt);
  if (!skirtOnly)
    covered = covered || IsOn(f.Dress) || IsOn(f.Top) || IsOn(f.ShortFroks) || IsOn(f.Mexi);
  // The fallback is only ever shown here; hiding it is left to the `hides` list of a select.
  if (!covered) SetShown(f.DefaultDress, true);
}

void DressUp::SetSkinTone(int num) {
  eng::Picture body;
  if (ItemPicture(pictures.SkinToneAssign, num, "SkinToneAssign", &body))
    figure.WearSkinTone(body, num);
}

// Puts item `num` of a category on the figure. For dress 3 it stores 3 as the dress number, lights
// that glow, hides the other garments and all backs, shows the dress layer with picture index 2,
// starts the clip and sets `DressTrue`.
void DressUp::Select(const WardrobeCategory& c, int num) {
  NoteChange();
  eng::Picture pic;
  // Leaves before any glow, layer or flag is touched, so a bad number keeps the current look; only
  // the change has been noted.
  if (!ItemPicture(pictures.*c.pictures, num, c.picturesName, &pic)) return;
  const Objs& g = glows.*c.glows;
  // Must be read before StartSelect clears the glows and before the layer gets its picture; later
  // it would no longer tell whether the item was on beforehand.
  const bool worn = AlreadyWorn(c, figure, g, num, pic);
  StartSelect(g);
  // Stored before the clip starts, as the clips read it to pick the back layers.
  if (c.number) outfit.*c.number = num;
  SelectGlow(g, num);
  for (Layer h : c.hides) SetShown(figure.*h, false);
  HideBacks(backs, c.hidesBacks);
  eng::SceneObject* layer = c.layer ? figure.*c.layer : nullptr;
  switch (c.wear) {
    case Wear::Layer:
      SetShown(layer, true);
      SetPictureOf(layer, pic);
      break;
    case Wear::PictureOnly:
      // Visibility is left alone, so a layer hidden elsewhere stays hidden with its new picture.
      SetPictureOf(layer, pic);
      break;
    case Wear::SkinTone:
      figure.WearSkinTone(pic, num);
      break;
  }
  if (c.lensSprite) SetSprite(layer, links::FreeMode());
  if (c.clip) PlayClipOn(layer, c.clip);
  if (c.flag) outfit.*c.flag = true;
  FinishSelect();
  // The index needs no check of its own: AlreadyWorn returns true only if a glow exists at that
  // position. The pulse goes to the glow's parent.
  if (worn) WornPulse::On(g[static_cast<size_t>(num - 1)]->parent());
}

// Undoes a select by category alone, without knowing which item was worn. It can also run when
// nothing is worn, and then sets the same bare state again.
void DressUp::Remove(const WardrobeCategory& c) {
  NoteChange();
  eng::SceneObject* layer = c.layer ? figure.*c.layer : nullptr;
  switch (c.wear) {
    case Wear::Layer:
      // A fallback picture means the layer must stay visible, which among the `Layer` rows applies
      // to the lens.
      if (c.fallback) {
        SetPictureOf(layer, pictures.*c.fallback);
      } else {
        SetShown(layer, false);
      }
      break;
    case Wear::PictureOnly:
      // Every `PictureOnly` row has to name a fallback, since it is used here without a null test.
      SetPictureOf(layer, pictures.*c.fallback);
      break;
    case Wear::SkinTone:
      SetSkinTone(1);
      break;
  }
  // The default lens is a sprite in both modes, while a select makes it one only in free mode.
  if (c.lensSprite) SetSprite(layer, true);
  HideBacks(backs, c.removesBacks);
  if (c.flag) outfit.*c.flag = false;
  if (c.restores) SetShown(figure.*c.restores, true);
  FinishRemove(glows.*c.glows);
  // Comes after the layer was hidden above, because the check looks at the layers still showing.
  if (c.lower == LowerFallback::UnlessSkirt) ShowDefaultDressUnlessWorn(true);
  if (c.lower == LowerFallback::UnlessAnyGarment) ShowDefaultDressUnlessWorn(false);
  if (c.hidesTools) HideTools();
}

// ---- the bound operations, one select and one remove per category ----

void DressUp::DressChange(int num) { Select(kDress, num); }
void DressUp::DeleteDress() { Remove(kDress); }
void DressUp::SkirtChange(int num) { Select(kSkirt, num); }
// With a top still on, the lower fallback stays hidden after this; with no garment left, it
// returns.
void DressUp::DeleteSkirt() { Remove(kSkirt); }
void DressUp::TopChange(int num) { Select(kTop, num); }
void DressUp::DeleteTop() { Remove(kTop); }
void DressUp::MexiChange(int num) { Select(kMaxi, num); }
void DressUp::DeleteMexi() { Remove(kMaxi); }
void DressUp::ShortDressesChange(int num) { Select(kShortFrock, num); }
void DressUp::DeleteShortDresses() { Remove(kShortFrock); }
void DressUp::GlovesChange(int num) { Select(kGloves, num); }
void DressUp::DeleteGloves() { Remove(kGloves); }
void DressUp::ShrugChange(int num) { Select(kShrug, num); }
void DressUp::DeleteShrug() { Remove(kShrug); }
void DressUp::HairChange(int num) { Select(kHair, num); }
void DressUp::Deletewig() { Remove(kHair); }
void DressUp::NecklaceChange(int num) { Select(kNecklace, num); }
void DressUp::DeleteNeclace() { Remove(kNecklace); }
void DressUp::BracletChange(int num) { Select(kBracelet, num); }
void DressUp::DeleteBraclet() { Remove(kBracelet); }
void DressUp::EaringChange(int num) { Select(kEarrings, num); }
void DressUp::DeleteEaring() { Remove(kEarrings); }
void DressUp::SkinToneChange(int num) { Select(kSkinTone, num); }
// Ends with tone 1 on the figure but no glow lit, because the glows are cleared after the tone is
// set.
void DressUp::DeleteSkin() { Remove(kSkinTone); }
void DressUp::BlushChange(int num) { Select(kBlush, num); }
void DressUp::DeleteBlush() { Remove(kBlush); }
void DressUp::EyeChange(int num) { Select(kEyeShade, num); }
void DressUp::DeleteEyeShade() { Remove(kEyeShade); }
void DressUp::LipsStickChange(int num) { Select(kLipstick, num); }
void DressUp::DeleteLips() { Remove(kLipstick); }
void DressUp::EyeLansFun(int lensNo) { Select(kLens, lensNo); }
void DressUp::SetDefualtLensFun() { Remove(kLens); }
void DressUp::CrownChange(int num) { Select(kCrown, num); }
void DressUp::DeleteCROWN() { Remove(kCrown); }
void DressUp::ShoesChange(int num) { Select(kShoes, num); }
void DressUp::DeleteShoes() { Remove(kShoes); }
void DressUp::BagsChange(int num) { Select(kBag, num); }
void DressUp::DeleteBags() { Remove(kBag); }
void DressUp::BouqeutChange(int num) { Select(kBouquet, num); }
void DressUp::DeleteBpuquet() { Remove(kBouquet); }

}  // namespace modique
