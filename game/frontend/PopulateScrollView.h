#pragma once
// The leaderboard: generated rivals with scores of 100002..200000, the player placed among them
// by the coin balance, the avatar strip and the Monday banner. Rebuilt each time it is shown,
// a slice of rows a frame so that no frame carries the whole build; torn down when hidden.

#include <string>
#include <vector>

#include "engine/scene/components.h"

namespace modique {

class PopulateScrollView : public eng::Component {
 public:
  eng::SceneObject* ContentContainer = nullptr;
  eng::SceneObject* ItemPrefab = nullptr;  // the row template (hidden)
  int ItemsToGenerate = 100;
  int RowsPerFrame = 25;
  float RowSpacing = 102;     // rows stack downwards in the list
  float AvatarSpacing = 170;  // avatar buttons run to the right
  std::vector<eng::Picture> PlayerProfileSprites;
  std::vector<eng::Picture> BadgeSprites;  // ranks 1-3
  std::vector<eng::Picture> Photos;        // the hub photos the rows draw from
  int user = 0;
  eng::SceneObject* scroller = nullptr;
  bool isUser = false;
  eng::Color skin, brown, playerColor;
  eng::SceneObject* WeeklyClass = nullptr;
  eng::SceneObject* WeeklyRank = nullptr;
  eng::SceneObject* WeeklyImage = nullptr;
  eng::SceneObject* ClaimBtn = nullptr;
  eng::SceneObject* PlayerProfileName = nullptr;
  eng::SceneObject* buttonContentContainer = nullptr;
  eng::SceneObject* ButtonPrefab = nullptr;  // the avatar-button template (hidden)
  eng::SceneObject* SelectedImage = nullptr;
  eng::SceneObject* itemplayerimage = nullptr;
  eng::SceneObject* ProfilePanel = nullptr;
  eng::SceneObject* BottomPanel = nullptr;
  eng::SceneObject* CoinAnimation = nullptr;  // carries the coin flight
  std::vector<int> num;
  std::vector<std::string> names;
  bool building = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::string Nickname();
  std::string GetRandomName();
  int PlayerScore();
  int PlayerImage();

  void WeeklyReward();
  void ClaimButton();
  void onProfilePanel();
  void buttonclickpro(eng::SceneObject* button, int index);

  static void Register();

 private:
  eng::Routine Build();
  void MakeRow(int i);
  void MakePlayerRow(eng::SceneObject* row, int rank);
  void MarkPlayerRow();
  void MakeAvatarStrip();
  void TearDown();
  std::vector<eng::SceneObject*> avatarButtons_;
  bool weeklyClaimed_ = false;
};

}  // namespace modique
