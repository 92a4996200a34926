#pragma once
// State of a competition match on the dress-up screen: the opponent search, the countdown with
// its times-up panel and extra time, the opponent's readiness, the submit panels and the
// opponent's figure. Registered on DressUp under these flat names.

#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace eng {
class SceneObject;
}

namespace modique {

struct DressUpMatch {
  using Obj = eng::SceneObject*;
  using Pics = std::vector<eng::Picture>;

  // The countdown. Two routines tick it once the briefing has closed (see DressUpMatch.cpp).
  int minute = 1, second = 60;
  bool mb = true;  // the countdown's end has not been handled yet
  Obj Min = nullptr, sec = nullptr, WaitMin = nullptr, WaitSec = nullptr;  // texts
  Obj TimesUpPanel = nullptr;

  // The opponent.
  int oppotime = 0;  // seconds until the opponent is ready
  bool Othercheck = false;
  Obj Id = nullptr, Icon = nullptr, countryIcon = nullptr;  // briefing: name, portrait, flag
  std::vector<std::string> Id_Array;
  Pics Icons_Array, CountryIcon_Array, Icon_ArrayRound, OtherBackbg;
  Obj OtherBackbgImage = nullptr;
  Obj Connecting = nullptr;  // children: 0 spinner, 1 "searching", 2 found
  Obj Startbtn = nullptr, LeaveItBtn = nullptr;
  int valurofrr = 0, FlagNo = 0;
  Obj SceneFlagIcon = nullptr, LoadingAnim = nullptr;

  // Submission.
  Obj PanelForWait = nullptr, WaitOtherIcon = nullptr, WaitOtherFlag = nullptr,
      WaitLoading = nullptr, WaitTick = nullptr;
  Obj WantToSubmitPanelBeforeTime = nullptr, UndressedPanel = nullptr,
      FailedPopUpAfterTime = nullptr, FailedPanelOfMulti = nullptr;
  Obj MyIcon = nullptr, OtherIcon = nullptr;
  Pics MyIcon_ArrayRound;
  eng::Sound CompletionSound;

  // The opponent's figure, layer by layer on the shared rig.
  Obj OtherCharacter = nullptr, OtherDress = nullptr, otherShortFrok = nullptr,
      OtherShortDress = nullptr, OtherShoes = nullptr, OtherNeclace = nullptr,
      OtherEarings = nullptr, OtherBraclet = nullptr, OtherCrown = nullptr, OtherBag = nullptr,
      OtherSkinTone = nullptr, OtherRightHand = nullptr, OtherLeftHand = nullptr,
      OtherHandRightFront = nullptr, OtherHandLeftFront = nullptr, OtherBlushOn = nullptr,
      OtherEyeShade = nullptr, OtherLips = nullptr, OtherWigs = nullptr, OtherGlasses = nullptr;

  // The player's figure and its copy on the result panel.
  Obj MyChar = nullptr, TempChar = nullptr;
};

}  // namespace modique
