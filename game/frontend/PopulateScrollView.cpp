/*
 * Fills a ranking list with made-up scores, puts the player in place of one of them, and scrolls
 * to that row. OnEnable clears what an earlier showing left and starts Build, a coroutine that
 * makes the rows in slices, then highlights the player's row, lays out the avatar buttons and
 * checks for the weekly banner. Those later steps rely on the rows: MakePlayerRow sets the rank
 * that MarkPlayerRow and WeeklyReward use. OnDisable stops the coroutine and removes the rows, so
 * the next showing draws new rivals.
 */
#include "frontend/PopulateScrollView.h"

#include <algorithm>
#include <functional>

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "frontend/CoinsText.h"
#include "frontend/FrontScreens.h"
#include "frontend/Item.h"
#include "frontend/MainSelection.h"
#include "frontend/ProfileCommon.h"

namespace modique {

namespace {
constexpr float kRowScale = 0.83f;
constexpr int kHubPhotosForRivals = 16;
constexpr int kWeeklyCoins = 15;
}  // namespace

std::string PopulateScrollView::Nickname() { return profile::Nickname(engine(), names); }
std::string PopulateScrollView::GetRandomName() { return profile::RandomName(engine(), names); }
int PopulateScrollView::PlayerScore() { return profile::PlayerScore(engine()); }
// With nothing stored the index is 0, which marks the first avatar.
int PopulateScrollView::PlayerImage() { return engine().store().ReadInt(keys::PlayerImage, 0); }

void PopulateScrollView::OnEnable() {
  // Keyed by this, so enabling again replaces the entry instead of adding a second. The lambda
  // holds a raw this, which is why OnDisable and OnDestroy both erase it.
  Item::ProfilePanelActive.get()[this] = [this] { onProfilePanel(); };
  TearDown();
  StartCoroutine(Build());
}

void PopulateScrollView::OnDisable() {
  Item::ProfilePanelActive.get().erase(this);
  // Stopped before the teardown, or a Build waiting for its next frame would go on adding rows to
  // the emptied list.
  StopAllCoroutines();
  TearDown();
}

void PopulateScrollView::OnDestroy() { Item::ProfilePanelActive.get().erase(this); }

void PopulateScrollView::TearDown() {
  if (ContentContainer)
    for (auto& row : ContentContainer->children()) row->Destroy();
  for (auto* b : avatarButtons_) b->Destroy();
  avatarButtons_.clear();
  // Its row is being destroyed; null makes buttonclickpro skip the row icon until the next
  // MakePlayerRow.
  itemplayerimage = nullptr;
  // A Build stopped halfway does not reach its own reset of this flag.
  building = false;
}

eng::Routine PopulateScrollView::Build() {
  building = true;
  isUser = false;
  num.clear();
  for (int i = 0; i < ItemsToGenerate; ++i)
    num.push_back(200000 - engine().random().Range(0, 99998));
  // Highest first, so that index i is rank i + 1 and the first score the player reaches is the
  // best rank.
  std::sort(num.begin(), num.end(), std::greater<int>());
  double started = engine().time().time;
  // Kept at 1 or more because it is a divisor below. With 100 rows and 25 a frame the loop pauses
  // after rows 25, 50 and 75 but not after the last, so the highlight and the strip come in the
  // same frame as the final slice.
  const int slice = std::max(1, RowsPerFrame);
  for (int i = 0; i < ItemsToGenerate; ++i) {
    MakeRow(i);
    if ((i + 1) % slice == 0 && i + 1 < ItemsToGenerate) co_await eng::NextFrame();
  }
  MarkPlayerRow();
  MakeAvatarStrip();
  WeeklyReward();
  building = false;
  // The scroll starts no sooner than half a second after the build began: a build that took 0.1 s
  // waits 0.4 s more.
  double waited = engine().time().time - started;
  if (waited < 0.5) co_await eng::Wait(0.5 - waited);
  if (!scroller) co_return;
  if (auto* view = scroller->GetComponent<eng::ScrollView>()) {
    // Each rank is worth a hundredth of the scroll range, which fits a list of 100 rows. Rank 40
    // gives 0.6 - 0.005 = 0.595, and rank 100 gives 0.
    float to = 1.0f - 0.01f * static_cast<float>(user);
    if (user <= 95) to -= 0.005f;
    eng::Tweens::ScrollVertical(view, std::clamp(to, 0.0f, 1.0f), 1.0f);
  }
}

// Clones the template for rank i + 1 and fills it as a rival; if the player belongs here,
// MakePlayerRow then overwrites the name, score and colour. Needs num filled and sorted by Build.
void PopulateScrollView::MakeRow(int i) {
  if (!ItemPrefab || !ContentContainer) return;
  eng::SceneObject* row = ItemPrefab->Clone(ContentContainer);
  row->name = "Row" + std::to_string(i + 1);
  row->SetActive(true);
  Item* item = row->GetComponent<Item>();
  const int rank = i + 1;
  if (item) {
    profile::SetText(item->index, std::to_string(rank));
    if (i < 3 && i < static_cast<int>(BadgeSprites.size())) {
      profile::SetPicture(item->IndexImage, BadgeSprites[static_cast<size_t>(i)]);
      if (item->IndexImage) item->IndexImage->SetActive(true);
    } else if (item->IndexImage) {
      item->IndexImage->SetActive(false);
    }
    profile::SetColor(item->bgColor ? item->bgColor : row, i % 2 == 0 ? skin : brown);
    int photos = std::min<int>(kHubPhotosForRivals, static_cast<int>(Photos.size()));
    if (photos > 0)
      profile::SetPicture(item->icon,
                          Photos[static_cast<size_t>(engine().random().Range(0, photos - 1))]);
    profile::SetText(item->name, GetRandomName());
    profile::SetText(item->cupText, std::to_string(num[static_cast<size_t>(i)]));
    item->onClick();
  }
  row->localScale = {kRowScale, kRowScale, 1};
  row->localPosition = {0, -RowSpacing * static_cast<float>(i), 0};
  // isUser lets this happen once per build. With scores 180000, 150000 and 120000, a balance of
  // 150000 takes row 2, as a tie goes to the player. A balance below every score takes the last
  // row, however small it is.
  if (!isUser && (PlayerScore() >= num[static_cast<size_t>(i)] || i == ItemsToGenerate - 1))
    MakePlayerRow(row, rank);
}

// Turns an already filled rival row into the player's. The rival is replaced, not pushed down, so
// the row count stays the same.
void PopulateScrollView::MakePlayerRow(eng::SceneObject* row, int rank) {
  itemplayerimage = row;
  Item* item = row->GetComponent<Item>();
  if (const eng::Picture* photo = front::PlayerPhoto(engine(), Photos)) {
    if (item) profile::SetPicture(item->icon, *photo);
    profile::SetPicture(SelectedImage, *photo);
  }
  std::string nick = Nickname();
  if (item) {
    profile::SetText(item->name, nick);
    profile::SetColor(item->bgColor ? item->bgColor : row, playerColor);
    profile::SetText(item->cupText, std::to_string(PlayerScore()));
    item->isUser = true;
  }
  profile::SetText(PlayerProfileName, nick);
  isUser = true;
  engine().store().WriteInt(keys::PlayerPosition, rank);
  user = rank;
}

// The highlight is the row's third child's second child; the contact area makes the row a
// target of its own on the list.
void PopulateScrollView::MarkPlayerRow() {
  if (!ContentContainer || user < 1) return;
  // Ranks start at 1 and children at 0; the match holds because the rows were added in rank order.
  eng::SceneObject* row = ContentContainer->Child(user - 1);
  if (!row) return;
  if (eng::SceneObject* card = row->Child(2))
    if (eng::SceneObject* highlight = card->Child(1)) highlight->SetActive(true);
  auto* area = row->GetComponent<eng::BoxArea>();
  if (!area) area = row->AddComponent<eng::BoxArea>();
  area->size = {585, 98.6051f};
}

// Makes one button per profile picture with both marks off, then turns on the marks of the stored
// choice. A stored index outside the list leaves the whole strip unmarked.
void PopulateScrollView::MakeAvatarStrip() {
  if (!ButtonPrefab || !buttonContentContainer) return;
  for (size_t k = 0; k < PlayerProfileSprites.size(); ++k) {
    eng::SceneObject* b = ButtonPrefab->Clone(buttonContentContainer);
    b->name = "Avatar" + std::to_string(k + 1);
    b->SetActive(true);
    b->localPosition = {AvatarSpacing * static_cast<float>(k), 0, 0};
    profile::SetPicture(b, PlayerProfileSprites[k]);
    if (auto* button = b->GetComponent<eng::Button>()) {
      // Captured by value, since k has moved on by the time of a click.
      const int index = static_cast<int>(k);
      button->listeners.push_back([this, b, index] { buttonclickpro(b, index); });
    }
    for (int c = 0; c < 2; ++c)
      if (auto* mark = b->Child(c)) mark->SetActive(false);
    avatarButtons_.push_back(b);
  }
  int chosen = PlayerImage();
  if (chosen >= 0 && chosen < static_cast<int>(avatarButtons_.size()))
    for (int c = 0; c < 2; ++c)
      if (auto* mark = avatarButtons_[static_cast<size_t>(chosen)]->Child(c)) mark->SetActive(true);
}

// Stores the avatar index and shows the picture at once in the preview and in the player's row,
// without a rebuild. The marks are cleared on the whole strip first, so at most one button ends up
// marked.
void PopulateScrollView::buttonclickpro(eng::SceneObject* button, int index) {
  eng::Image* img = button ? button->GetComponent<eng::Image>() : nullptr;
  if (img) profile::SetPicture(SelectedImage, img->picture);
  engine().store().WriteInt(keys::PlayerImage, index);
  if (img && itemplayerimage)
    if (Item* item = itemplayerimage->GetComponent<Item>())
      profile::SetPicture(item->icon, img->picture);
  for (auto* b : avatarButtons_)
    for (int c = 0; c < 2; ++c)
      if (auto* mark = b->Child(c)) mark->SetActive(false);
  if (index >= 0 && index < static_cast<int>(avatarButtons_.size()))
    for (int c = 0; c < 2; ++c)
      if (auto* mark = avatarButtons_[static_cast<size_t>(index)]->Child(c)) mark->SetActive(true);
}

void PopulateScrollView::onProfilePanel() {
  front::SetShown(ProfilePanel, true);
  front::SetShown(BottomPanel, false);
}

// The date is stored as soon as the banner shows, so reopening the board on the same day returns
// early. Build calls this after the rows, so that the rank read below is the one just stored.
void PopulateScrollView::WeeklyReward() {
  eng::DateTime now = engine().clock().NowLocal();
  std::string date = now.Format("yyyy-MM-dd");
  eng::SettingsStore& st = engine().store();
  if (now.DayOfWeek() != 1 || st.ReadText(keys::TodayDate) == date) return;
  front::SetShown(WeeklyImage, true);
  st.WriteText(keys::TodayDate, date);
  eng::LogLine("Day ", now.DayOfWeek());
  eng::LogLine("Date ", date);
  profile::SetText(WeeklyClass, profile::WeeklyClassFor(PlayerScore()));
  profile::SetText(WeeklyRank, std::to_string(st.ReadInt(keys::PlayerPosition)));
  weeklyClaimed_ = false;
  front::SetInteractable(ClaimBtn, true);
}

// The banner's claim pays its 15 coins once; the button stays off until the next banner.
void PopulateScrollView::ClaimButton() {
  if (weeklyClaimed_) return;
  weeklyClaimed_ = true;
  front::SetInteractable(ClaimBtn, false);
  // Read before the coins are added, because CountUp is given the old balance: 100 here, when the
  // store goes on to hold 115.
  const int before = engine().store().ReadInt(keys::TotalCoins);
  AddToCounter(engine().store(), keys::TotalCoins, kWeeklyCoins);
  CoinsText::CountUp(engine(), before);
  if (CoinAnimation)
    eng::Binding{CoinAnimation, "CashAnimateManager", "AnimateCash", kWeeklyCoins}.Invoke();
}

void PopulateScrollView::Register() {
  using P = PopulateScrollView;
  // buttonclickpro has no entry here, as MakeAvatarStrip attaches it directly as a listener.
  eng::Register<P>("PopulateScrollView")
      .Field("ContentContainer", &P::ContentContainer)
      .Field("ItemPrefab", &P::ItemPrefab)
      .Field("ItemsToGenerate", &P::ItemsToGenerate)
      .Field("RowsPerFrame", &P::RowsPerFrame)
      .Field("RowSpacing", &P::RowSpacing)
      .Field("AvatarSpacing", &P::AvatarSpacing)
      .Field("PlayerProfileSprites", &P::PlayerProfileSprites)
      .Field("BadgeSprites", &P::BadgeSprites)
      .Field("Photos", &P::Photos)
      .Field("user", &P::user)
      .Field("scroller", &P::scroller)
      .Field("isUser", &P::isUser)
      .Field("skin", &P::skin)
      .Field("brown", &P::brown)
      .Field("playerColor", &P::playerColor)
      .Field("WeeklyClass", &P::WeeklyClass)
      .Field("WeeklyRank", &P::WeeklyRank)
      .Field("WeeklyImage", &P::WeeklyImage)
      .Field("ClaimBtn", &P::ClaimBtn)
      .Field("PlayerProfileName", &P::PlayerProfileName)
      .Field("buttonContentContainer", &P::buttonContentContainer)
      .Field("ButtonPrefab", &P::ButtonPrefab)
      .Field("SelectedImage", &P::SelectedImage)
      .Field("itemplayerimage", &P::itemplayerimage)
      .Field("ProfilePanel", &P::ProfilePanel)
      .Field("BottomPanel", &P::BottomPanel)
      .Field("CoinAnimation", &P::CoinAnimation)
      .Field("num", &P::num)
      .Field("names", &P::names)
      .Field("building", &P::building)
      .Method("WeeklyReward", &P::WeeklyReward)
      .Method("ClaimButton", &P::ClaimButton)
      .Method("onProfilePanel", &P::onProfilePanel);
}

}  // namespace modique
