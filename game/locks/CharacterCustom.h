#pragma once
// The hub's skin-tone panel: each tone is owned or not, tones 3 and 4 are bought with coins,
// the others unlocked by a rewarded video; one owned tone is the selected one.

#include <vector>

#include "core/GameComponent.h"
#include "services/AdTypes.h"

namespace modique {

class CharacterCustom : public GameComponent, public IRewardCallBack {
 public:
  std::vector<eng::SceneObject*> Glow;  // one highlight per tone
  std::vector<eng::Picture> SkinSprites;
  eng::SceneObject* Face = nullptr;  // the preview
  eng::SceneObject* Select = nullptr;
  eng::SceneObject* Selected = nullptr;
  eng::SceneObject* WatchAd = nullptr;
  eng::SceneObject* Buy = nullptr;  // its first child is the price label
  int PlayerClick = 0;
  int price = 0;

  static int PriceOf(int tone);  // 0 for a tone unlocked by video

  void OnEnable() override;

  void ChangeSkin(int index);
  void SelectTone();
  void BuyTone();
  void WatchAdTone();
  void GiveReward() override;

  static void Register();

 private:
  void ShowGlow(int tone, bool on);
};

}  // namespace modique
