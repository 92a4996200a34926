#pragma once
// The in-memory run state shared between screens. A plain object, never persisted: a relaunch
// starts from these initial values.

#include <memory>
#include <string>

#include "engine/scene/math.h"

namespace modique {

class GameManager {
 public:
  // The running game's; a new game (a restart, a second engine) starts from the initial values.
  static GameManager& Instance();
  // Back to the initial values.
  static void Reset();

  std::string ScenetoLoad = "MainMenu";  // where "Loading2" continues to
  bool FreeMode = true;                  // false = competition mode
  int WhichGamePlay = 0;                 // 0 = make-up first, 1 = dress-up first
  bool eventGamePlayBack = false;
  int GamePayBack = 0;  // 1 = the player left a level early
  int Scoring = 0;      // coins of the last result
  bool SubmitIsTrue = false;
  bool DescriptionBool = false;  // one-shot request to start the opponent search
  int BgCounter = 0;             // last background picture, 1..16
  bool PopOnHandler = false;
  bool SoundOn = true;
  int RightCounter = 0;
  int LeftCounter = 0;
  int EventNo = 0;  // the event chosen in an event list (not MainSelection.EventNo)
  int PhotoNo = 1;
  bool PicSelected = false;
  int SpecialOffercount = 0;
  eng::Vec3 is_old_position;

  // Makes the fields readable by scripts as "GameManager.<field>".
  static void RegisterStatics();

 private:
  GameManager() = default;
};

}  // namespace modique
