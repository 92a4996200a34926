// Looks on the figure: reading what each category shows, wearing a look through the
// wardrobe's bound operations, saving it to the lookbook and opening it from a code.
#include "dressup/DressUpLookbook.h"

#include <array>

#include "core/keys.h"
#include "dressup/DressUp.h"
#include "dressup/DressUpLinks.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/store/log.h"
#include "lookbook/LookStore.h"

namespace modique {

namespace {

using F = DressUpFigure;
using P = DressUpPictures;
using G = DressUpGlows;
using D = DressUp;

// How the figure shows a category's item.
enum class Seen { Layer, Picture, SkinTone };

// One row ties a look slot to its pictures, figure layer, glows and wear and remove operations
// through member pointers. Reading, ownership and wearing all walk the same table, so a new
// category needs one row rather than three edits. A row that omits the last field is read as a
// plain layer.
struct SlotWear {
  int slot;
  std::vector<eng::Picture> P::*pictures;
  eng::SceneObject* F::*layer;
  std::vector<eng::SceneObject*> G::*glows;
  void (D::*select)(int);
  void (D::*remove)();
  Seen seen = Seen::Layer;
};

// Garments first and the skirt after them: a dress put on later would hide the skirt.
const std::array<SlotWear, 20> kWear = {{
    {kLookDress, &P::DressesAssign, &F::Dress, &G::DressGlow, &D::DressChange, &D::DeleteDress},
    {kLookTop, &P::TopAssign, &F::Top, &G::TopGlow, &D::TopChange, &D::DeleteTop},
    {kLookMaxi, &P::MexiAssign, &F::Mexi, &G::MexiGlow, &D::MexiChange, &D::DeleteMexi},
    {kLookFrock, &P::ShortFrokAssign, &F::ShortFroks, &G::ShortFrokGlow, &D::ShortDressesChange,
     &D::DeleteShortDresses},
    {kLookSkirt, &P::SkirtsAssign, &F::Skirt, &G::SkirtGlow, &D::SkirtChange, &D::DeleteSkirt},
    {kLookGloves, &P::GlovesAssign, &F::Gloves, &G::GloveGlow, &D::GlovesChange, &D::DeleteGloves},
    {kLookShrug, &P::ShrugAssign, &F::Shrugs, &G::ShrugGlow, &D::ShrugChange, &D::DeleteShrug},
    {kLookHair, &P::HairsAssign, &F::HairNew, &G::HairsGlow, &D::HairChange, &D::Deletewig},
    {kLookNecklace, &P::NeclaceAssign, &F::Necklace, &G::NecklaceGlow, &D::NecklaceChange,
     &D::DeleteNeclace},
    {kLookBracelet, &P::BracletAssign, &F::Braclet, &G::BracletGlow, &D::BracletChange,
     &D::DeleteBraclet},
    {kLookEarrings, &P::EaringAssign, &F::Earings, &G::EaringsGlow, &D::EaringChange,
     &D::DeleteEaring},
    {kLookCrown, &P::CrownAssign, &F::Crown, &G::CrownGlow, &D::CrownChange, &D::DeleteCROWN},
    {kLookShoes, &P::ShoesAssign, &F::Shoes, &G::ShoesGlow, &D::ShoesChange, &D::DeleteShoes},
    {kLookBag, &P::BagsAssign, &F::Bag, &G::BagsGlow, &D::BagsChange, &D::DeleteBags},
    {kLookBouquet, &P::BouquetsAssign, &F::Bouquet, &G::Bouquetglow, &D::BouqeutChange,
     &D::DeleteBpuquet},
    {kLookBlush, &P::BlushAssign, &F::Blush, &G::BlushGlow, &D::BlushChange, &D::DeleteBlush},
    {kLookEyeShade, &P::EyeshadeAssign, &F::eyeShade, &G::EyeShadeGlow, &D::EyeChange,
     &D::DeleteEyeShade, Seen::Picture},
    {kLookLips, &P::LipsAssign, &F::Lips, &G::LipsGlow, &D::LipsStickChange, &D::DeleteLips,
     Seen::Picture},
    {kLookLens, &P::eyelansImages, &F::EyeLensePaint, &G::EyeLansGlow, &D::EyeLansFun,
     &D::SetDefualtLensFun, Seen::Picture},
    {kLookSkinTone, &P::SkinToneAssign, &F::Char, &G::SkinToneGlow, &D::SkinToneChange,
     &D::DeleteSkin, Seen::SkinTone},
}};

// The order is shared with lookbook.shades, the button lists in ItemOwned and the operations in
// WearLook: blush, lips, eyebrow, eyelash. Reordering one means reordering all four.
constexpr int kShadeSlots[4] = {kLookBlushShade, kLookLipsShade, kLookBrowShade, kLookLashShade};

// Gives the 1-based number of the picture the object shows, or 0 when there is no object, no image
// or no match. The first match wins, so if entries 2 and 5 of the vector hold the same picture,
// both read back as 3.
int IndexOf(const std::vector<eng::Picture>& pics, const eng::SceneObject* o) {
  if (!o) return 0;
  const auto* img = o->GetComponent<eng::Image>();
  if (!img) return 0;
  for (size_t i = 0; i < pics.size(); ++i)
    if (pics[i] == img->picture) return static_cast<int>(i) + 1;
  return 0;
}

// A locked item's button carries its lock overlay, named by the unlock key.
bool ButtonOwned(eng::SettingsStore& store, const eng::SceneObject* button) {
  // No button means nothing can carry a lock, so the item counts as owned.
  if (!button) return true;
  for (const auto& c : button->children()) {
    // Only a child that is itself a button can be a lock; the icon and the glow are passed over by
    // name.
    if (c->name == "Icon" || c->name == "Glow" || !c->GetComponent<eng::Button>()) continue;
    // An overlay blocks the item only while it is active and its key does not read 1, so either
    // hiding it or storing the unlock is enough.
    if (c->activeSelf() && store.ReadInt(c->name) != 1) return false;
  }
  return true;
}

// Item numbers start at 1, so number 1 is element 0; 0 and numbers past the end give null.
const eng::SceneObject* Nth(const std::vector<eng::SceneObject*>& list, int num) {
  return num >= 1 && num <= static_cast<int>(list.size()) ? list[static_cast<size_t>(num - 1)]
                                                          : nullptr;
}

void SetNote(eng::SceneObject* o, const std::string& s) {
  if (o)
    if (auto* t = o->GetComponent<eng::Text>()) t->text = s;
}

}  // namespace

// The look is read back from what the figure shows, not from a record of clicks. Only the shades
// and the background come from stored numbers, as they have no row in the table.
Look DressUp::CurrentLook() const {
  Look look;
  for (const SlotWear& w : kWear) {
    const eng::SceneObject* layer = figure.*w.layer;
    const auto& pics = pictures.*w.pictures;
    switch (w.seen) {
      case Seen::Layer:
        // A hidden layer may still hold its last picture, so visibility is tested before the
        // picture is matched.
        look[w.slot] = IsOn(layer) ? IndexOf(pics, layer) : 0;
        break;
      case Seen::Picture:
        // These layers are matched by picture alone; whether they are visible plays no part.
        look[w.slot] = IndexOf(pics, layer);
        break;
      case Seen::SkinTone:
        // The skin picture counts only when SkinCheck is set; otherwise the look records 0.
        look[w.slot] = outfit.SkinCheck ? IndexOf(pics, layer) : 0;
        break;
    }
  }
  for (int i = 0; i < 4; ++i) look[kShadeSlots[i]] = lookbook.shades[i];
  look[kLookBackground] = flow.BGcounter;
  return look;
}

bool DressUp::ItemOwned(int slot, int num) const {
  // The cast is needed to reach engine() from a const method; the store is only read through it.
  auto& store = const_cast<DressUp*>(this)->engine().store();
  for (const SlotWear& w : kWear)
    if (w.slot == slot) {
      // The glow is a child of the item's button, so its parent is where the lock is searched. A
      // missing glow leads to a null button, which counts as owned.
      const eng::SceneObject* glow = Nth(glows.*w.glows, num);
      return ButtonOwned(store, glow ? glow->parent() : nullptr);
    }
  const std::vector<eng::SceneObject*>* shadeButtons[4] = {&paint.blushBtn, &paint.lipsticBtn,
                                                           &paint.eyeBrowBtn, &paint.eyelayshesBtn};
  for (int i = 0; i < 4; ++i)
    if (kShadeSlots[i] == slot) return ButtonOwned(store, Nth(*shadeButtons[i], num));
  // Slots with neither a table row nor shade buttons, such as the background, cannot be locked.
  return true;
}

// Returns how many wanted items were not put on. Items already worn are not counted, and a slot
// that is left off keeps what it had.
int DressUp::WearLook(const Look& look, bool ownedOnly) {
  // The earlier value is restored at the end, so a caller that had already set the flag, as
  // WearLookCode does, still has it set afterwards.
  const bool was = lookbook.replaying;
  lookbook.replaying = true;
  int leftOff = 0;
  // Off first, so a garment coming back is not hidden again by one that goes.
  for (const SlotWear& w : kWear)
    if (look[w.slot] == 0 && CurrentLook()[w.slot] != 0) (this->*w.remove)();
  for (const SlotWear& w : kWear) {
    const int want = look[w.slot];
    // The look is read again for each slot because an operation run earlier in this pass may have
    // changed other slots.
    if (want == 0 || CurrentLook()[w.slot] == want) continue;
    // A number beyond the list is left off whatever ownedOnly says: with 12 pictures, 13 adds one
    // to the count. This test stands first, so ownership is asked only for items that exist.
    if (want > static_cast<int>((pictures.*w.pictures).size()) ||
        (ownedOnly && !ItemOwned(w.slot, want))) {
      ++leftOff;
      continue;
    }
    (this->*w.select)(want);
  }
  void (D::*shadeOps[4])(int) = {&D::BlushOnPaint, &D::LipsPaintFunt, &D::EyebowFun,
                                 &D::Eyelashesfun};
  bool shadeChanged = false;
  for (int i = 0; i < 4; ++i) {
    const int want = look[kShadeSlots[i]];
    if (want == lookbook.shades[i]) continue;
    if (want != 0 && ownedOnly && !ItemOwned(kShadeSlots[i], want)) {
      ++leftOff;
      continue;
    }
    // Zero has no paint operation; only the recorded number changes.
    if (want != 0) (this->*shadeOps[i])(want);
    lookbook.shades[i] = want;
    shadeChanged = true;
  }
  if (shadeChanged) HideTools();
  const int bg = look[kLookBackground];
  // Numbers outside 1..16 leave the background alone. To reach 5 the counter is set to 4 before
  // BgChanger runs.
  if (bg >= 1 && bg <= 16 && bg != flow.BGcounter) {
    flow.BGcounter = bg - 1;
    BgChanger();
  }
  lookbook.replaying = was;
  return leftOff;
}

void DressUp::SaveLook() {
  SoundsPlay();
  Look look = CurrentLook();
  look.date = engine().clock().NowLocal().Format("yyyy-MM-dd HH:mm");
  auto& store = engine().store();
  const int slot = SaveLookRecord(store, look);
  // A negative slot means the lookbook is full. Returning here keeps the thumbnail and lastCode
  // from referring to a look that was never stored.
  if (slot < 0) {
    eng::LogLine("Lookbook: full at ", kLookbookSize, " looks; the look was not saved");
    engine().phone().Toast("Your lookbook is full: delete a look to save this one");
    SetNote(lookbook.LookNote, "Lookbook full");
    return;
  }
  // The thumbnail is written by a coroutine over later frames and needs the slot for its file
  // name, so it starts only once the record has one.
  StartLookThumbnail(*this, slot);
  lookbook.lastCode = LookToCode(look);
  eng::LogLine("Lookbook: look saved in ", LookKey(slot), ", code ", lookbook.lastCode);
  engine().phone().Toast("Look saved to your lookbook");
  SetNote(lookbook.LookNote, "Saved to your lookbook");
}

void DressUp::WearLookCode(const std::string& code) {
  Look look;
  std::string why;
  // The code is decoded before anything on the figure changes, so a refused code leaves the outfit
  // and the history as they were.
  if (!LookFromCode(code, &look, &why)) {
    eng::LogLine("Lookbook: look code refused: ", why);
    engine().phone().Toast(why);
    return;
  }
  // This comes before replaying is set, because changes made under that flag are not recorded.
  NoteChange();
  const bool was = lookbook.replaying;
  lookbook.replaying = true;
  const int leftOff = WearLook(look, true);
  lookbook.replaying = was;
  if (leftOff > 0) {
    const std::string note = leftOff == 1 ? "1 locked item was left off"
                                          : std::to_string(leftOff) + " locked items were left off";
    eng::LogLine("Lookbook: ", note);
    engine().phone().Toast(note);
    SetNote(lookbook.LookNote, note);
  }
}

// The look chosen with "Wear it" in the lookbook, worn once when the screen opens.
void WearChosenLook(DressUp& d) {
  // The chosen look goes through WearLookCode, so locked items are left off here as they are for a
  // typed code.
  auto& store = d.engine().store();
  if (!store.Contains(keys::LookbookWear)) return;
  const std::string code = store.ReadText(keys::LookbookWear);
  if (code.empty()) return;
  store.WriteText(keys::LookbookWear, "");
  d.WearLookCode(code);
  // The history is cleared after wearing, so undo cannot step back to the figure as it was before
  // the chosen look.
  d.lookbook.undoSteps.clear();
}

}  // namespace modique
