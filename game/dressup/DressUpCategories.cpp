// The category bar, the switch between dressing and make-up, and the backgrounds.
#include "dressup/DressUp.h"

#include "core/keys.h"
#include "dressup/DressUpLinks.h"
#include "engine/engine.h"

namespace modique {

namespace {
const eng::Color kGrey = eng::Color::Rgba255(152, 152, 152, 255);
const eng::Color kTint = eng::Color::Rgba255(217, 61, 29, 255);
const eng::Color kWhite = eng::Color::Rgba255(255, 255, 255, 255);

void SetColor(eng::SceneObject* o, eng::Color c) {
  if (!o) return;
  if (auto* img = o->GetComponent<eng::Image>()) img->color = c;
}

// Gives null for an index outside the list instead of reading past it: with three entries, 2 is
// the last valid index, and 3 or -1 gives null.
eng::SceneObject* At(const std::vector<eng::SceneObject*>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

// ---- category bar ----

void DressUp::FalseOtherMainScroller() {
  for (auto* g : screen.AllSubScrollers) SetShown(g, false);
  // Event screens stop here because HighlightCategory resets their buttons itself, by picture and
  // not by colour.
  if (IsEventFlow()) return;
  for (auto* b : screen.MainGridGlows) {
    SetColor(b, kWhite);
    if (b) SetColor(b->Child(0), kGrey);
  }
}

// On an event screen this clears the old mark before setting the new one. On other screens it only
// adds a mark, so the caller must first grey the rest, as MainSelectionButton does through
// FalseOtherMainScroller and BgChanger does in its own loop.
void DressUp::HighlightCategory(int num) {
  if (IsEventFlow()) {
    for (auto* b : screen.MainGridGlows) SetPictureOf(b, screen.UnSelectedMainGridBtns);
    SetPictureOf(At(screen.MainGridGlows, num), screen.SelectedMainGridBtns);
    return;
  }
  eng::SceneObject* b = At(screen.MainGridGlows, num);
  SetColor(b, kTint);
  if (b) SetColor(b->Child(0), kWhite);
}

void DressUp::MainSelectionButton(int num) {
  SoundsPlay();
  FalseOtherMainScroller();
  HideTools();
  HighlightCategory(num);
  SetShown(screen.Scroller, true);
  SetShown(At(screen.AllSubScrollers, num), true);
  SetShown(tools.FillBar, false);
}

// ---- halves ----

void DressUp::GoToMakeUp(bool withClip) {
  SetShown(screen.MakeUpItems, true);
  SetShown(screen.DressItem, false);
  if (withClip) PlayClipOn(screen.character, "CharFaceZoom");
  // The two flags are kept opposite. BackBtnClicked and OkaybtnOfFailed read DressGridCheck later
  // to reopen the half that was in use.
  flow.Makeupcheck = true;
  flow.DressGridCheck = false;
  MainSelectionButton(kMakeUpCategories);
}

void DressUp::GoToDressing(bool withClip) {
  SetShown(screen.DressItem, true);
  SetShown(screen.MakeUpItems, false);
  if (withClip) PlayClipOn(screen.character, "CharFaceZoomBack");
  flow.Makeupcheck = false;
  flow.DressGridCheck = true;
  MainSelectionButton(kDressCategories);
}

void DressUp::SwitchMaingrid() {
  // The count before the increment picks the half: 0 opens make-up and leaves 1, then 1 opens
  // dressing and returns to 0, so presses alternate.
  const int was = flow.SwitchCount++;
  if (was == 0) {
    GoToMakeUp(true);
  } else if (was == 1) {
    GoToDressing(true);
    flow.SwitchCount = 0;
  }
  if (IsEventFlow() && links::FreeMode()) {
    SetShown(screen.Okbtn, true);
    SetShown(screen.NextBtnInPainting, false);
  }
  // Raising the flag after the offer keeps later switches from repeating it while the flag stays
  // true.
  if (engine().store().ReadInt(keys::RewardedAdsCounter) == 0 && !triedToShowRewardedAd) {
    links::ShowRewardedOffer(engine());
    triedToShowRewardedAd = true;
  }
}

void DressUp::SwitchMaingridPainting() {
  SetShown(tools.FillBar, false);
  SetShown(screen.Okbtn, false);
  SetShown(screen.NextBtnInPainting, true);
  // 0 starts with make-up and 1 with dressing. SwitchCount is set so that the next SwitchMaingrid
  // opens the half not yet shown; another value opens neither and leaves the count alone.
  const int first = links::WhichGamePlay();
  if (first == 0) {
    GoToMakeUp(true);
    flow.SwitchCount = 1;
  } else if (first == 1) {
    GoToDressing(false);
    flow.SwitchCount = 0;
  }
}

void DressUp::NextBtnInPaintingFunc() {
  SetShown(screen.Okbtn, true);
  SetShown(screen.NextBtnInPainting, false);
  const int first = links::WhichGamePlay();
  // Opens the half that SwitchMaingridPainting did not: dressing when make-up came first, make-up
  // when dressing did.
  if (first == 0) {
    GoToDressing(true);
    flow.SwitchCount = 1;
  } else if (first == 1) {
    GoToMakeUp(true);
    flow.SwitchCount = 0;
  }
  HideTools();
}

void DressUp::AccessoriesBtnClicked() {
  SetShown(screen.MakeUpItems, true);
  GoToMakeUp(true);  // opens the make-up categories
  SetShown(screen.DressItem, false);
  flow.SwitchCount = 2;
}

void DressUp::DressItemBtnClicked() {
  GoToDressing(true);
  flow.SwitchCount = 1;
}

void DressUp::MakeUpItemBtnClicked() {
  SetShown(screen.MakeUpItems, true);
  SetShown(screen.AccessoriesItem, false);
  PlayClipOn(screen.character, "CharFaceZoom");
  SetShown(tools.FillBar, false);
}

// ---- backgrounds ----

void DressUp::BgChanger() {
  SoundsPlay();
  TaskPlay();
  if (IsEventFlow()) {
    HighlightCategory(kEventBackground);
  } else {
    for (auto* b : screen.MainGridGlows) {
      SetColor(b, kWhite);
      if (b) SetColor(b->Child(0), kGrey);
    }
    HighlightCategory(kClassicBackground);
  }
  // Runs from 1 to 16 and wraps: 15 gives 16, and 16 gives 1. The number is also the picture's
  // name, so the range has to match the pictures under bag/.
  flow.BGcounter = flow.BGcounter == 16 ? 1 : flow.BGcounter + 1;
  links::SetBgCounter(flow.BGcounter);
  const eng::Picture pic{"bag/" + std::to_string(flow.BGcounter)};
  SetPictureOf(screen.Bg, pic);
  // The submitting panel gets the same picture, so the background does not change when that panel
  // opens.
  if (IsCompetitionScreen() && screen.SubmittingPanel)
    SetPictureOf(screen.SubmittingPanel->Child(0), pic);
  HideTools();
}

}  // namespace modique
