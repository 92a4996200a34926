#pragma once
// Shared vocabulary of the ad and analytics doors.

namespace modique {

// The placement a caller asks from; recorded, it does not change which ad is shown.
enum class Adspref {
  Menu = 0,
  Selection = 1,
  GameEnd = 2,
  GamePause = 3,
  JustStatic = 4,
  Ingame = 5
};

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };
enum class AdAction { Request = 0, Loaded = 1, Show = 2, Clicked = 3 };

const char* AdsprefName(Adspref p);
const char* AdTypeName(AdType t);
const char* AdActionName(AdAction a);

// A screen that grants something for a watched video implements this and passes itself to
// AdService::ShowRewarded. GiveReward() is called at most once per watched video, on the main
// loop, and never for a failed, abandoned or unavailable one.
class IRewardCallBack {
 public:
  virtual ~IRewardCallBack() = default;
  virtual void GiveReward() = 0;
};

}  // namespace modique
