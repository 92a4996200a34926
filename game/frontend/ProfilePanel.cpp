/*
 * Copies stored totals into the profile page, and keeps a short summary of the player's rank in
 * step with the leaderboard. ProfilePanel reads the store once per showing, so its numbers are
 * those of that moment. GetValues instead polls the board in Update and refreshes when the rank
 * differs from the last one shown; without a board it uses the stored rank.
 */
#include "frontend/ProfilePanel.h"

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "frontend/FrontScreens.h"
#include "frontend/PopulateScrollView.h"
#include "frontend/ProfileCommon.h"

namespace modique {

namespace {

// One style rank. The name has to equal the stored Tagname text exactly, or OnEnable finds no
// match.
struct RankRow {
  const char* name;
  int picture;  // index into TagsImages
  const char* level;
};
constexpr RankRow kRanks[] = {{"Immature", 0, "1"}, {"Young", 1, "2"},   {"Mature", 2, "3"},
                              {"Adult", 3, "4"},    {"Skilled", 4, "5"}, {"Expert", 5, "6"},
                              {"Master", 6, "7"}};

// Besides setting the photo, enables the image and hides its first child, which stands there until
// a photo is shown.
void ShowPhoto(eng::Engine& e, const std::vector<eng::Picture>& photos, eng::SceneObject* pic) {
  front::ShowPlayerPhoto(e, photos, pic);
  if (!pic) return;
  if (auto* img = pic->GetComponent<eng::Image>()) img->enabled = true;
  if (auto* placeholder = pic->Child(0)) placeholder->SetActive(false);
}

}  // namespace

void ProfilePanel::OnEnable() {
  eng::Engine& e = engine();
  eng::SettingsStore& st = e.store();
  ShowPhoto(e, Photos, MyPic);
  auto num = [&](const char* key) { return std::to_string(st.ReadInt(key)); };
  profile::SetText(TotalEarnedCoins, num(keys::EarnedCoins));
  profile::SetText(TotalWins, num(keys::TotalWins));
  profile::SetText(TotalMultiLevelPlayed, num(keys::MultiLevelPlayed));
  profile::SetText(TotalMultiOutOf, num(keys::MultiLevelPlayed));
  profile::SetText(TotalLevel, num(keys::LevelPlayed));
  profile::SetText(Totalcoins, num(keys::TotalCoins));
  profile::SetText(Totalcoins2, num(keys::TotalCoins));
  profile::SetText(TotalCoinsMulti, num(keys::EarnedCoinsMulti));

  const int played = st.ReadInt(keys::LevelPlayed);
  // Guards the two divisions. The averages drop the fraction: 250 points over 3 levels show as 83.
  // With no level played, both texts keep what they already held.
  if (played > 0) {
    profile::SetText(TotalScore, std::to_string(st.ReadInt(keys::TotalScoring) / played));
    profile::SetText(TotalRating, std::to_string(st.ReadInt(keys::TotalFreeModeRatings) / played));
  }
  // Before the first level the rank is fixed without asking the store, and its level is 0, below
  // the lowest in the table. The picture is left as it is.
  if (played <= 0) {
    TagName = "Immature";
    profile::SetText(Tagtxt, "Immature");
    TagLevel = "0";
  } else {
    TagName = st.ReadText(keys::Tagname);
    profile::SetText(Tagtxt, TagName);
    // A stored name outside the table leaves the picture and TagLevel unchanged.
    for (const RankRow& r : kRanks) {
      if (TagName != r.name) continue;
      // A picture list that is too short skips the picture, but the level is still set.
      if (r.picture < static_cast<int>(TagsImages.size()))
        profile::SetPicture(TagImage, TagsImages[static_cast<size_t>(r.picture)]);
      TagLevel = r.level;
    }
    // Has to follow the loop, because it overrides the level just found; the table itself ends at
    // 7.
    if (st.ReadText(keys::TagLevelUpdate) == "8") TagLevel = "8";
  }
  profile::SetText(Levelcount, TagLevel);
}

void ProfilePanel::OpenMoreGame() { front::OpenMoreGames(); }

void ProfilePanel::Register() {
  using P = ProfilePanel;
  eng::Register<P>("ProfilePanel")
      .Field("TotalEarnedCoins", &P::TotalEarnedCoins)
      .Field("TotalWins", &P::TotalWins)
      .Field("TotalScore", &P::TotalScore)
      .Field("TotalLevel", &P::TotalLevel)
      .Field("TotalRating", &P::TotalRating)
      .Field("TotalMultiLevelPlayed", &P::TotalMultiLevelPlayed)
      .Field("TotalMultiOutOf", &P::TotalMultiOutOf)
      .Field("Tagtxt", &P::Tagtxt)
      .Field("Totalcoins", &P::Totalcoins)
      .Field("Levelcount", &P::Levelcount)
      .Field("Totalcoins2", &P::Totalcoins2)
      .Field("TotalCoinsMulti", &P::TotalCoinsMulti)
      .Field("Photos", &P::Photos)
      .Field("TagsImages", &P::TagsImages)
      .Field("MyPic", &P::MyPic)
      .Field("TagImage", &P::TagImage)
      .Field("TagName", &P::TagName)
      .Field("TagLevel", &P::TagLevel)
      .Method("OpenMoreGame", &P::OpenMoreGame);
}

void GetValues::OnEnable() { Refresh(); }

// Comparing with shownRank_ keeps the texts from being rewritten on every frame.
void GetValues::Update() {
  auto* board = leaderboard ? leaderboard->GetComponent<PopulateScrollView>() : nullptr;
  if (board && board->user != shownRank_) Refresh();
}

// The photo and the name need the board's lists, so without a board they stay as they were. The
// score comes from the store either way.
void GetValues::Refresh() {
  auto* board = leaderboard ? leaderboard->GetComponent<PopulateScrollView>() : nullptr;
  const int user = board ? board->user : engine().store().ReadInt(keys::PlayerPosition);
  // Recorded here so that Update stays quiet until the rank changes again.
  shownRank_ = user;
  profile::SetText(rank, std::to_string(user));
  // Rank 2 takes BadgeSprites[1]. For other ranks the background is hidden, so a player who leaves
  // the top three does not keep the old badge.
  if (board && user >= 1 && user <= 3 && user <= static_cast<int>(board->BadgeSprites.size())) {
    profile::SetPicture(rankBackground, board->BadgeSprites[static_cast<size_t>(user - 1)]);
    front::SetShown(rankBackground, true);
  } else {
    front::SetShown(rankBackground, false);
  }
  if (board) {
    front::ShowPlayerPhoto(engine(), board->Photos, photo);
    profile::SetText(nameText, board->Nickname());
  }
  profile::SetText(score, std::to_string(profile::PlayerScore(engine())));
}

void GetValues::Register() {
  using G = GetValues;
  eng::Register<G>("GetValues")
      .Field("rank", &G::rank)
      .Field("rankBackground", &G::rankBackground)
      .Field("photo", &G::photo)
      .Field("nameText", &G::nameText)
      .Field("score", &G::score)
      .Field("leaderboard", &G::leaderboard)
      .Method("Refresh", &G::Refresh);
}

}  // namespace modique
