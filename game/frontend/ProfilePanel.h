#pragma once
// The profile's statistics page: totals, truncated averages, and the style rank's picture and
// level.

#include <string>
#include <vector>

#include "engine/scene/components.h"

namespace modique {

class ProfilePanel : public eng::Component {
 public:
  eng::SceneObject *TotalEarnedCoins = nullptr, *TotalWins = nullptr, *TotalScore = nullptr,
                   *TotalLevel = nullptr, *TotalRating = nullptr, *TotalMultiLevelPlayed = nullptr,
                   *TotalMultiOutOf = nullptr, *Tagtxt = nullptr, *Totalcoins = nullptr,
                   *Levelcount = nullptr, *Totalcoins2 = nullptr, *TotalCoinsMulti = nullptr;
  std::vector<eng::Picture> Photos;
  std::vector<eng::Picture> TagsImages;  // seven rank pictures
  eng::SceneObject* MyPic = nullptr;
  eng::SceneObject* TagImage = nullptr;
  std::string TagName;
  std::string TagLevel;

  void OnEnable() override;
  void OpenMoreGame();

  static void Register();
};

class GetValues : public eng::Component {
 public:
  eng::SceneObject* rank = nullptr;
  eng::SceneObject* rankBackground = nullptr;
  eng::SceneObject* photo = nullptr;
  eng::SceneObject* nameText = nullptr;
  eng::SceneObject* score = nullptr;
  eng::SceneObject* leaderboard = nullptr;  // carries the PopulateScrollView

  void OnEnable() override;
  // The leaderboard places the player a few frames after it is shown.
  void Update() override;
  void Refresh();

  static void Register();

 private:
  int shownRank_ = -1;
};

}  // namespace modique
