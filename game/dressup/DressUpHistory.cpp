// Undo and redo of wardrobe changes and shade choices, and "Surprise me". Each goes through
// the wardrobe's bound operations, as taps would; painted strokes are never taken back.
#include <algorithm>

#include "dressup/DressUp.h"
#include "dressup/DressUpLookbook.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

namespace {

void Dim(eng::SceneObject* button, bool live) {
  if (!button) return;
  if (auto* b = button->GetComponent<eng::Button>()) b->interactable = live;
  if (auto* img = button->GetComponent<eng::Image>()) img->color.a = live ? 1.f : 0.45f;
}

}  // namespace

void RefreshHistoryButtons(DressUp& d) {
  Dim(d.lookbook.UndoBtn, !d.lookbook.undoSteps.empty());
  Dim(d.lookbook.RedoBtn, !d.lookbook.redoSteps.empty());
}

void DressUp::NoteChange() {
  auto& h = lookbook;
  if (h.replaying) return;
  LookStep now{CurrentLook(), outfit};
  // A change that changed nothing (a bad item number) leaves one step, not a pile.
  if (h.undoSteps.empty() || !h.undoSteps.back().look.SameAs(now.look)) h.undoSteps.push_back(now);
  if (h.undoSteps.size() > kUndoSteps) h.undoSteps.erase(h.undoSteps.begin());
  h.redoSteps.clear();
  RefreshHistoryButtons(*this);
}

void DressUp::NoteShade(int which, int num) {
  if (which < 0 || which > 3) return;
  NoteChange();
  lookbook.shades[which] = num;
}

namespace {

// Moves the figure to the step at the back of `from`, keeping where it was on `to`.
bool Step(DressUp& d, std::vector<LookStep>& from, std::vector<LookStep>& to) {
  const Look now = d.CurrentLook();
  // Steps that match the figure already (a change that did nothing) are passed over.
  while (!from.empty() && from.back().look.SameAs(now)) from.pop_back();
  if (from.empty()) return false;
  const LookStep target = from.back();
  from.pop_back();
  to.push_back({now, d.outfit});
  if (to.size() > kUndoSteps) to.erase(to.begin());
  Look wear = target.look;
  wear[kLookBackground] = 0;  // backgrounds are not wardrobe changes
  d.lookbook.replaying = true;
  d.WearLook(wear, false);
  d.lookbook.replaying = false;
  // A garment hidden by another still counts for the judges, as it did at that step.
  const int dress = d.outfit.DressNum, maxi = d.outfit.MexiNum;
  d.outfit = target.outfit;
  d.outfit.DressNum = dress;
  d.outfit.MexiNum = maxi;
  return true;
}

}  // namespace

void DressUp::Undo() {
  if (!Step(*this, lookbook.undoSteps, lookbook.redoSteps))
    eng::LogLine("DressUp: nothing to undo");
  RefreshHistoryButtons(*this);
}

void DressUp::Redo() {
  if (!Step(*this, lookbook.redoSteps, lookbook.undoSteps))
    eng::LogLine("DressUp: nothing to redo");
  RefreshHistoryButtons(*this);
}

// A random complete look from owned items: one top garment, gloves, shoes, the three jewels,
// hair, lenses, the ready-made make-up and a background; the rest off.
void DressUp::SurpriseMe() {
  auto& rng = engine().random();
  auto pick = [&](int slot, size_t count) {
    std::vector<int> owned;
    for (int n = 1; n <= static_cast<int>(count); ++n)
      if (ItemOwned(slot, n)) owned.push_back(n);
    if (owned.empty()) return 0;
    return owned[static_cast<size_t>(rng.Range(0, static_cast<int>(owned.size()) - 1))];
  };
  Look look = CurrentLook();
  for (int s : {kLookDress, kLookSkirt, kLookTop, kLookMaxi, kLookFrock, kLookShrug, kLookCrown,
                kLookBag, kLookBouquet})
    look[s] = 0;
  const struct {
    int slot;
    const std::vector<eng::Picture>* pics;
  } garments[] = {{kLookDress, &pictures.DressesAssign},
                  {kLookTop, &pictures.TopAssign},
                  {kLookMaxi, &pictures.MexiAssign},
                  {kLookFrock, &pictures.ShortFrokAssign}};
  const auto& g = garments[rng.Range(0, 3)];
  look[g.slot] = pick(g.slot, g.pics->size());
  look[kLookGloves] = pick(kLookGloves, pictures.GlovesAssign.size());
  look[kLookShoes] = pick(kLookShoes, pictures.ShoesAssign.size());
  look[kLookNecklace] = pick(kLookNecklace, pictures.NeclaceAssign.size());
  look[kLookBracelet] = pick(kLookBracelet, pictures.BracletAssign.size());
  look[kLookEarrings] = pick(kLookEarrings, pictures.EaringAssign.size());
  look[kLookHair] = pick(kLookHair, pictures.HairsAssign.size());
  look[kLookLens] = pick(kLookLens, pictures.eyelansImages.size());
  look[kLookBlush] = pick(kLookBlush, pictures.BlushAssign.size());
  look[kLookEyeShade] = pick(kLookEyeShade, pictures.EyeshadeAssign.size());
  look[kLookLips] = pick(kLookLips, pictures.LipsAssign.size());
  look[kLookBackground] = rng.Range(1, 16);
  NoteChange();
  lookbook.replaying = true;
  WearLook(look, true);
  lookbook.replaying = false;
  eng::LogLine("DressUp: surprise look ", LookToCode(CurrentLook()));
  RefreshHistoryButtons(*this);
}

}  // namespace modique
