#pragma once
// The screen around the figure: category bar, halves, panels, texts, and the flow's own state.

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace modique {

// Category-bar indexes the flow opens.
constexpr int kFirstDressCategory = 0;
constexpr int kMakeUpCategories = 7;
constexpr int kClassicBackground = 15;
constexpr int kDressCategories = 17;
constexpr int kEventBackground = 22;

struct DressUpScreen {
  using Obj = eng::SceneObject*;
  // Category bar, item strip, final-look bar, coin counter, home, confirm, next-half button.
  Obj MainGrid = nullptr, Scroller = nullptr, SemiFinalGrid = nullptr, CoinsPanel = nullptr;
  Obj Homebtn = nullptr, Okbtn = nullptr, NextBtnInPainting = nullptr;
  // One highlight per category button, and the item grid of each category, in step.
  std::vector<eng::SceneObject*> MainGridGlows, AllSubScrollers;
  eng::Picture UnSelectedMainGridBtns, SelectedMainGridBtns;
  Obj DressItem = nullptr, MakeUpItems = nullptr, AccessoriesItem = nullptr;
  Obj character = nullptr, MainCharacter = nullptr;
  Obj LongDressBtn = nullptr, ShortDressBtn = nullptr, longMexiBtn = nullptr,
      ShortFrokBtn = nullptr;
  Obj LongDressGrid = nullptr, ShortDressGrid = nullptr, longMexiGrid = nullptr,
      ShortFrokGrid = nullptr;
  Obj DescriptionPanel = nullptr, SimpleDescription = nullptr, NewCompititionPanle = nullptr,
      GoToMainMenuPopup = nullptr;
  Obj Bg = nullptr, SubmittingPanel = nullptr;
  Obj MyId = nullptr;                                // text
  Obj CoinsAre = nullptr;                            // text
  Obj TimerObj = nullptr, SceneOtherIcon = nullptr;  // hidden while capturing a competition look
  Obj TutorialHand = nullptr;                        // its targets live on the hand
};

struct DressUpFlowState {
  std::vector<std::string> MyId_Array;  // candidate display names
  bool DressGridCheck = true, Makeupcheck = false;
  int SwitchCount = 0;  // 0: the toggle goes to make-up next, 1: to dressing
  int BGcounter = 0;
  int gameplaycount = 0;  // the free-mode briefing has closed itself once
  bool DesrcriptionTrue = false, TimeStart = false;
  std::string NextLevel;  // store key written on confirm, per screen
  // A close already under way, per panel.
  bool closingBriefing = false, closingTips = false;
  // What the photo button hid, shown again when the preview closes.
  std::vector<eng::SceneObject*> hiddenForPhoto;
};

}  // namespace modique
