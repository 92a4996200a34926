// Judging: free-mode requirements, coins and style score, the style-rank ladder, the
// competition's winner and its three-step reveal, the crown and the result panels.
#include <algorithm>
#include <array>

#include "core/Counters.h"
#include "core/GameManager.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "dressup/CompletePanel.h"
#include "dressup/DressUp.h"
#include "dressup/DressUpLinks.h"
#include "dressup/EmojieHandler.h"
#include "dressup/FreeItemDoor.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "family/FamilySettings.h"
#include "frontend/CoinsText.h"
#include "frontend/GetLevelGif.h"
#include "services/AnalyticsService.h"

namespace modique {

namespace {

constexpr int kDrawsPerScreen = 20;
constexpr int kShrugSash = 9;  // the shrug list's sash, worn by a winner on the result panel

// These small helpers accept a missing object, and SetText, SetAnimation and FillTo also skip one
// without the needed component, so a layout that leaves out a label or a bar does not stop the
// judging.
void SetText(eng::SceneObject* o, const std::string& s) {
  if (o)
    if (auto* t = o->GetComponent<eng::Text>()) t->text = s;
}

void SetAnimation(eng::SceneObject* o, bool on) {
  if (o)
    if (auto* a = o->GetComponent<eng::Animator>()) a->playing = on;
}

void FillTo(eng::SceneObject* o, float to, float seconds) {
  if (o)
    if (auto* img = o->GetComponent<eng::Image>()) eng::Tweens::Fill(img, to, seconds);
}

void BurstParticles(eng::SceneObject* o) {
  if (!o) return;
  std::vector<eng::Particles*> all;
  o->GetComponentsInChildren(&all);
  for (auto* p : all) p->Play();
}

void LevelComplete(const std::string& name) {
  if (auto* a = AnalyticsService::Get()) a->LevelComplete(name);
}

// Ranks climb one step per result; anything unknown (a first result, or the top) starts over.
std::string NextRank(const std::string& current) {
  static const std::array<const char*, 7> kRanks = {"Immature", "Young",  "Mature", "Adult",
                                                    "Skilled",  "Expert", "Master"};
  // The loop ends one short of the list, so "Master" matches nothing and falls through to
  // "Immature", as an empty tag does. "Young" at index 1 gives "Mature".
  for (size_t i = 0; i + 1 < kRanks.size(); ++i)
    if (current == kRanks[i]) return kRanks[i + 1];
  return kRanks[0];
}

// The level's coins land at once; the coin label counts them up with the coin sound.
void PayCoins(eng::Engine& e, int coins) {
  // The old total has to be read before the counter grows, because the label starts from it: with
  // 200 stored and 60 paid, CountUp is given 200.
  const int before = e.store().ReadInt(keys::TotalCoins);
  AddToCounter(e.store(), keys::TotalCoins, coins);
  CoinsText::CountUp(e, before);
}

}  // namespace

// ---- free mode ----

bool DressUp::PassesRequirements() const {
  // The tutorial passes whatever is worn. Otherwise all six checks must hold, the same six that
  // FailedPanelOn hands to its panel.
  return (CheckTopOfTheBody() && outfit.glovesCheck && outfit.ShoesCheck && outfit.eyesColorCheck &&
          outfit.Wigcheck && outfit.LipsCheck) ||
         engine().store().ReadInt(keys::TutorialStarted) == 1;
}

void DressUp::ScoringBoardOn() {
  if (PassesRequirements()) {
    Scoring();
  } else {
    FailedPanelOn();
    CoinDraw(10, 17, 1);
    if (EmojieHandler::instance) EmojieHandler::instance->SadMood();
  }
  // The tutorial flag is cleared only after PassesRequirements has read it; cleared earlier, a
  // tutorial submission would be judged like an ordinary one.
  engine().store().WriteInt(keys::TutorialStarted, 0);
  for (auto* o :
       {screen.SemiFinalGrid, screen.MainGrid, screen.Scroller, screen.CoinsPanel, screen.Homebtn})
    SetShown(o, false);
  for (auto* g : screen.AllSubScrollers) SetShown(g, false);
  competition.SubmitTrue = true;
  GameManager::Instance().SubmitIsTrue = true;
  PlayClipOn(screen.character, "CharacterZoomOut");
}

void DressUp::FailedPanelOn() {
  ExplainJudging(*this, judging.FailedPanel_, JudgedPanel::Requirements);
  if (judging.FailedPanel_)
    if (auto* p = judging.FailedPanel_->GetComponent<CompletePanel>())
      p->Show(CheckTopOfTheBody(), outfit.glovesCheck, outfit.ShoesCheck, outfit.eyesColorCheck,
              outfit.Wigcheck, outfit.LipsCheck);
  AddToCounter(engine().store(), keys::EarnedCoins, judging.Score1);
}

// A failed outfit is still scored once the player continues. The coins drawn in ScoringBoardOn
// stand, since CoinDraw has used up its draws by then.
void DressUp::ContinueButtonFailed() {
  if (judging.FailedPanel_)
    if (auto* p = judging.FailedPanel_->GetComponent<CompletePanel>()) p->Hide();
  Scoring();
}

void DressUp::Scoring() { StartCoroutine(ScoringRoutine()); }

// Only the first draw of a screen visit takes effect: the counter is never reset on the
// screen, so later results keep that value.
void DressUp::CoinDraw(int lo, int hi, int step) {
  auto& j = judging;
  // One call makes all 20 draws and the last one stands. Step 3 with 18 to 29 gives a multiple of
  // 3 from 54 to 87; step 1 with 10 to 17 gives the number itself. A later call finds the counter
  // at 20 and skips the loop.
  while (j.countscoring < kDrawsPerScreen) {
    j.Score1 = step * engine().random().Range(lo, hi);
    SetText(j.Score1Text, std::to_string(j.Score1));
    ++j.countscoring;
  }
}

eng::Routine DressUp::ScoringRoutine() {
  co_await eng::Wait(0.01);
  auto& j = judging;
  auto& store = engine().store();
  if (scenes::IsFashionEvent(scene()->name())) {
    const bool jewel = outfit.NeclaceCheck || outfit.EaringCheck || outfit.BracletCheck;
    const bool face =
        outfit.SkinCheck || outfit.BlushCheck || outfit.EyeShadecheck || outfit.Wigcheck;
    CoinDraw(18, 29, 3);
    // A top garment, at least one jewel, at least one of the four face flags and the lips together
    // earn 8 or 9. If any one of these groups is missing, the score is 4 to 6.
    if (CheckTopOfTheBody() && jewel && face && outfit.LipsCheck) {
      j.StyleScore = engine().random().Range(8, 9);
    } else {
      j.StyleScore = engine().random().Range(4, 6);
      if (!effects.CelebrationSound.empty())
        engine().audio().Play(effects.CelebrationSound, 1, false);
    }
    SetText(j.StyleScoreTxt, std::to_string(j.StyleScore));
    TaskPlay();
    ParticlesPlay();
    AppreciationPlay();
    // The played counter has to be read before StyleScoreAddSave raises it below. At 1 the new
    // score replaces the stored one; otherwise the higher one stays, so a 5 after a stored 8
    // leaves 8.
    if (store.ReadInt(keys::HighSchoolDressLevelPlayed) == 1)
      store.WriteInt(keys::HighSchoolDressScore, j.StyleScore);
    else
      store.WriteInt(keys::HighSchoolDressScore,
                     std::max(j.StyleScore, store.ReadInt(keys::HighSchoolDressScore)));
    // The short wait lets the rest of this routine finish first, so the rank is advanced and
    // GameManager has the coins before the panel opens.
    StartCoroutine(Later(0.01, [this] { CongratesPanelOn(); }));
    StyleScoreAddSave();
  } else {
    StartCoroutine(Later(0.01, [this] { FailedPanelOn(); }));
    CoinDraw(10, 17, 1);
    if (EmojieHandler::instance) EmojieHandler::instance->SadMood();
  }
  GameManager::Instance().Scoring = j.Score1;
}

// fn is taken by value so that the coroutine keeps its own copy through the wait; a reference to
// the caller's temporary lambda would dangle by the time it is called.
eng::Routine DressUp::Later(double seconds, std::function<void()> fn) {
  co_await eng::Wait(seconds);
  fn();
}

void DressUp::AdvanceRank(const char* counterKey) {
  auto& store = engine().store();
  const int n = AddToCounter(store, counterKey, 1);
  // Counts 1 to 7 each move the rank one step, as many as there are ranks; from the eighth on the
  // tag is left alone. Free mode and matches pass different counters but share the one stored tag.
  if (n < 1 || n > 7) return;
  judging.Tag = NextRank(store.ReadText(keys::Tagname));
  store.WriteText(keys::Tagname, judging.Tag);
}

void DressUp::StyleScoreAddSave() {
  if (scenes::IsFashionEvent(scene()->name())) AdvanceRank(keys::HighSchoolDressLevelPlayed);
}

void DressUp::StyleScoreAddSaveOfMultiPlayer() {
  // A match on a relaxed timer is not raced like the others: it climbs no rank.
  if (family::TimerRelaxed(engine())) return;
  const std::string& name = scene()->name();
  if (name == scenes::MultiInternationalCelebrity ||
      name == scenes::MultiInternationalCelebrityEvents)
    AdvanceRank(keys::MultiHighSchoolPlayed);
}

void DressUp::CongratesPanelOn() {
  auto& j = judging;
  ExplainJudging(*this, IsEventFlow() ? j.ChestPanle : j.Congo_, JudgedPanel::EventScore);
  auto& store = engine().store();
  // This is read before either branch writes the same key. PopUpTrue is stored as 1 while the key
  // is not yet 1, and as 0 for later results once it is.
  const int popUp = store.ReadInt(keys::MultiInternationalCelebrity) != 1 ? 1 : 0;
  if (!IsEventFlow()) {
    SetShown(j.Congo_, true);
    ShowChar();
    SetShown(screen.CoinsPanel, true);
    PlayCoinsParticle();
    SetText(j.EarningCoins, std::to_string(j.Score1));
    AddToCounter(store, keys::EarnedCoins, j.Score1);
    AddToCounter(store, keys::TotalFreeModeRatings, j.StyleScore);
    PayCoins(engine(), j.Score1);
    AddToCounter(store, keys::LevelPlayed, 1);
    store.WriteInt(keys::PopUpTrue, popUp);
    store.WriteInt(keys::MultiInternationalCelebrity, 1);
  } else {
    // The event flow opens the chest and pays no coins here, but the level and its rating still
    // count.
    SetShown(j.ChestPanle, true);
    AddToCounter(store, keys::LevelPlayed, 1);
    AddToCounter(store, keys::TotalFreeModeRatings, j.StyleScore);
    store.WriteInt(keys::PopUpTrue, popUp);
    if (links::MainSelectionEventNo() == 0) store.WriteInt(keys::MultiInternationalCelebrity, 1);
  }
  AddGiftTrackDot(store);
  LevelComplete("FreeMode Complete");
}

void DressUp::PlayCoinsParticle() {
  std::vector<eng::SceneObject*> found;
  scene()->FindByName("CoinsParticle", &found);
  for (auto* o : found) BurstParticles(o);
}

// The congratulation panel's picture holder.
eng::SceneObject* DressUp::CongoHolder() const {
  eng::SceneObject* o = judging.Congo_;
  // The holder lies three first children down. A shorter chain gives null, which ShowChar and
  // ShowCharForMultiEventsForConoPanel check before they place a figure.
  for (int i = 0; i < 3 && o; ++i) o = o->Child(0);
  return o;
}

void DressUp::ShowChar() {
  eng::SceneObject* holder = CongoHolder();
  auto& m = match;
  if (!holder || !m.MyChar) return;
  if (!IsCompetitionScreen()) {
    // Free mode moves the player's own figure into the panel, so it leaves the dressing screen. A
    // competition shows a still copy instead and the figure stays where it was.
    m.MyChar->SetParent(holder, false);
    SetAnimation(m.MyChar, false);
    m.MyChar->localScale = {0.62f, 0.62f, 0};
    m.MyChar->localPosition = {4.3f, 7.7f, 0};
    // Above the panel's own pictures, layers kept in rig order.
    auto* order = m.MyChar->GetComponent<eng::DrawOrder>();
    if (!order) order = m.MyChar->AddComponent<eng::DrawOrder>();
    order->order = 101;
    return;
  }
  // The earlier copy goes first, so showing the panel again does not stack figures in the holder.
  if (judging.Tempcongo) judging.Tempcongo->Destroy();
  judging.Tempcongo = m.MyChar->Clone(holder);
  StillFigure(judging.Tempcongo);
  judging.Tempcongo->localScale = {0.62f, 0.62f, 0};
  judging.Tempcongo->localPosition = {4.3f, 7.7f, 0};
}

// ---- competition: the winner ----

bool DressUp::FullOutfit() const {
  // A match asks for more than free mode: all three jewels, bag, crown, skin, blush and eye shade
  // as well. Gloves and eye colour, which free mode needs, do not count here.
  return CheckTopOfTheBody() && outfit.ShoesCheck && outfit.NeclaceCheck && outfit.BracletCheck &&
         outfit.EaringCheck && outfit.BagCheck && outfit.CrownCheck && outfit.SkinCheck &&
         outfit.BlushCheck && outfit.LipsCheck && outfit.EyeShadecheck && outfit.Wigcheck;
}

void DressUp::ScoringChecking() {
  // GamePlay works as a latch: the first call on a competition screen clears it, so the match is
  // counted and decided once until Start sets it again.
  if (!competition.GamePlay || !IsCompetitionScreen()) return;
  competition.GamePlay = false;
  AddToCounter(engine().store(), keys::MultiLevelPlayed, 1);
  // A full outfit wins outright, even when time has run out. An unfinished one loses if the
  // time-up panel was shown; otherwise a draw from 1 to 9 wins on 1 to 7.
  if (FullOutfit()) {
    competition.Winner = true;
    competition.Undressed = false;
  } else if (competition.TimesUpPanelShow) {
    competition.Winner = false;
  } else {
    competition.Winner = engine().random().Range(1, 9) < 8;
  }
  ExplainJudging(*this, screen.SubmittingPanel, JudgedPanel::Competition);
}

void DressUp::WinningCheck() { competition.Winner = engine().random().Range(1, 9) < 8; }

// ---- competition: the reveal ----

void DressUp::MovingTags() {
  auto& j = judging;
  // Values 1, 2 and 3 pick titles 0, 1 and 2. After each category is scored, BoardReturn calls
  // this again a second later, and at 4 the reveal turns to the totals instead of another title.
  ++j.moveno;
  for (auto* t : j.ResultsTag) SetShown(t, false);
  if (j.moveno >= 4) {
    if (j.Board)
      if (auto* a = j.Board->GetComponent<eng::Animator>()) a->Restart();
    SetShown(j.ScoreTypes, false);
    PlayClipOn(j.Vrs, "VrsBack");
    ScoringAddingAfterSubmission();
    return;
  }
  const int step = j.moveno - 1;
  // A missing title ends the reveal at this step, because it is the title's tween that schedules
  // BoardMoves.
  if (step >= static_cast<int>(j.ResultsTag.size()) || !j.ResultsTag[static_cast<size_t>(step)]) {
    eng::LogLine("DressUp: no result title ", step, " on ", scene()->name());
    return;
  }
  eng::SceneObject* title = j.ResultsTag[static_cast<size_t>(step)];
  SetShown(title, true);
  eng::Tweens::LocalMove(title, {0, 160, 0}, 0.7f)
      .SetEase(eng::Ease::OutBack)
      .OnComplete([this, title] {
        SetAnimation(title, true);
        StartCoroutine(Later(1.2, [this] { BoardMoves(); }));
      });
}

void DressUp::BoardMoves() {
  auto& j = judging;
  SetShown(j.Board, true);
  if (j.Board)
    if (auto* a = j.Board->GetComponent<eng::Animator>()) {
      a->playing = true;
      // An animator with no current clip gets the first one in its list. On later rounds a clip is
      // already current, so it has to be restarted for the board to flip again.
      if (a->current().empty() && !a->clips.empty())
        a->Play(a->clips.front().name);
      else
        a->Restart();
    }
}

void DressUp::ScoringTypesCall() {
  const auto& tags = judging.ResultsTag;
  // The visible title tells which category is due. MovingTags hides all titles before it shows
  // one, so it leaves at most one to match; with none shown, nothing is scored.
  auto shown = [&](size_t i) { return i < tags.size() && IsOn(tags[i]); };
  if (shown(0))
    DressScore();
  else if (shown(1))
    MakeUpScore();
  else if (shown(2))
    JewllaryScore();
}

void DressUp::CategoryScore(int* mine, int* theirs, eng::SceneObject* myText,
                            eng::SceneObject* theirText, bool first) {
  auto& j = judging;
  auto& rng = engine().random();
  TaskPlay();
  // The numbers follow the outcome ScoringChecking has already chosen. A winner gets 8 or 9
  // against 6, a loser 5 or 6 against 8 or 9, so no single category and no total can contradict
  // the result.
  if (competition.Winner) {
    *mine = rng.Range(8, 9);
    *theirs = 6;
  } else {
    *mine = rng.Range(5, 6);
    *theirs = rng.Range(8, 9);
  }
  SetShown(j.ScoreTypes, true);
  SetText(myText, std::to_string(*mine));
  SetText(theirText, std::to_string(*theirs));
  SetShown(myText, true);
  SetShown(theirText, true);
  const float myPart = static_cast<float>(*mine) / 30.0f;
  const float theirPart = static_cast<float>(*theirs) / 30.0f;
  // The first category overwrites the running totals, which clears what an earlier reveal left;
  // the others add to them. Scores of 8, 9 and 9 take the bar to 0.267, 0.567 and 0.867.
  j.MyResults = first ? myPart : j.MyResults + myPart;
  j.OtherResult = first ? theirPart : j.OtherResult + theirPart;
  FillTo(j.MyBar, j.MyResults, 1);
  FillTo(j.OtherBar, j.OtherResult, 1);
  if (j.Board)
    for (int flash : {5, 6})
      if (auto* f = j.Board->Child(flash)) {
        SetShown(f, true);
        BurstParticles(f);
      }
  // The bars need one second to fill, so 1.5 seconds lets them come to rest before the board is
  // hidden.
  StartCoroutine(Later(1.5, [this] { BoardReturn(); }));
}

void DressUp::DressScore() {
  auto& j = judging;
  CategoryScore(&j.MyDressScore, &j.OtherDressScore, j.DressScoreYou, j.DressScoreOther, true);
}
void DressUp::MakeUpScore() {
  auto& j = judging;
  CategoryScore(&j.MyMakeUpScore, &j.OtherMakeUpScore, j.MakeUpScoreYou, j.MakeUpScoreOther, false);
}
void DressUp::JewllaryScore() {
  auto& j = judging;
  CategoryScore(&j.MyJewlryScore, &j.OtherJewlryScore, j.JewllaryScoreYou, j.JewllaryScoreOther,
                false);
}

void DressUp::BoardReturn() {
  auto& j = judging;
  SetShown(j.Board, false);
  // The flashes go with the board, so the next flip starts without the last step's burst.
  if (j.Board)
    for (int flash : {5, 6}) SetShown(j.Board->Child(flash), false);
  if (j.ScoreTypes)
    for (int i = 0; i < j.ScoreTypes->ChildCount(); ++i) SetShown(j.ScoreTypes->Child(i), false);
  // moveno still belongs to the round just shown, since MovingTags raises it on its next call. At
  // moveno 2 this hides title 1.
  const int step = j.moveno - 1;
  if (step >= 0 && step < static_cast<int>(j.ResultsTag.size()))
    SetShown(j.ResultsTag[static_cast<size_t>(step)], false);
  StartCoroutine(Later(1, [this] { MovingTags(); }));
}

// Sums of 24..27 give 8 or 9, 15..18 give 5 or 6: computed in 32-bit floats and truncated.
int StyleScoreOf(int sum) {
  const float fraction = static_cast<float>(sum) / 30.0f;
  const float score = fraction * 10.0f;
  return static_cast<int>(score);
}

void DressUp::ScoringAddingAfterSubmission() {
  auto& j = judging;
  auto& store = engine().store();
  j.MyStyleScoreValue = StyleScoreOf(j.MyDressScore + j.MyMakeUpScore + j.MyJewlryScore);
  j.OtherStyleScoreValue =
      StyleScoreOf(j.OtherDressScore + j.OtherMakeUpScore + j.OtherJewlryScore);
  SetText(j.MyScore, std::to_string(j.MyStyleScoreValue));
  SetText(j.OtherScore, std::to_string(j.OtherStyleScoreValue));
  // winingtrue carries the result from here on, because WinnnigImageTrue clears Winner while the
  // sash, the buttons and the win count still depend on the outcome.
  if (competition.Winner) {
    if (EmojieHandler::instance) EmojieHandler::instance->HappyMood();
    competition.winingtrue = true;
  } else {
    competition.winingtrue = false;
  }
  if (!effects.CelebrationSound.empty()) engine().audio().Play(effects.CelebrationSound, 1, false);
  const std::string& name = scene()->name();
  if (name == scenes::MultiInternationalCelebrity ||
      name == scenes::MultiInternationalCelebrityEvents) {
    const char* key = keys::MultiInternationalCelebrityScore;
    // As in free mode, the counter is read before it is raised, here by
    // StyleScoreAddSaveOfMultiPlayer below. At 1 the score is stored as it is, otherwise the best
    // one is kept.
    if (store.ReadInt(keys::MultiHighSchoolPlayed) == 1)
      store.WriteInt(key, j.MyStyleScoreValue);
    else
      store.WriteInt(key, std::max(j.MyStyleScoreValue, store.ReadInt(key)));
  }
  // The bars now move from the summed fractions to the whole score that is printed: a sum of 26
  // stood at 0.867, becomes 8, and settles at 0.8.
  FillTo(j.MyBar, static_cast<float>(j.MyStyleScoreValue) / 10.0f, 1);
  FillTo(j.OtherBar, static_cast<float>(j.OtherStyleScoreValue) / 10.0f, 1);
  SetShown(j.NextbtnMultiEvent, true);
  StyleScoreAddSaveOfMultiPlayer();
  // The wait is a little longer than the one-second fill, so the bars are at rest before the
  // winner is shown.
  StartCoroutine(Later(1.22, [this] { WinnnigImageTrue(); }));
  LevelComplete("Multiplayermode Complete");
}

// ---- competition: the crown ----

void DressUp::WinnnigImageTrue() {
  auto& j = judging;
  competition.Winner = false;
  SetShown(j.SashShine, true);
  auto flySash = [this](eng::SceneObject* sash, eng::Vec3 to) {
    // One second of waiting and 0.9 of flight end at 1.9 seconds, just before AfterWinning starts
    // at 2. A longer flight would still be running when the sash is given a new parent.
    StartCoroutine(Later(1, [this, sash, to] {
      if (!sash) return;
      eng::Tweens::LocalMove(sash, to, 0.9f).OnComplete([this] {
        SetShown(judging.SashShine, false);
      });
    }));
  };
  if (competition.winingtrue) {
    for (auto* o : {j.YouWinningImg, j.WinerTextMy, j.MyWinningSash}) SetShown(o, true);
    flySash(j.MyWinningSash, {7, 129, 0});
    // The hair is drawn over the sash that will hang on the copy.
    if (match.TempChar)
      if (auto* hair = match.TempChar->FindChild("HairNew")) {
        auto* order = hair->GetComponent<eng::DrawOrder>();
        if (!order) order = hair->AddComponent<eng::DrawOrder>();
        order->order = 32;
      }
    SetShown(figure.Shrugs, false);
    if (scene()->name() == scenes::MultiInternationalCelebrityEvents && doors::AnyLock(engine()))
      SetShown(j.FreeDress, true);
  } else {
    for (auto* o : {j.OtherWinnerImg, j.WinerTextOther, j.OtherWinningSash}) SetShown(o, true);
    flySash(j.OtherWinningSash, {21, 131, 0});
  }
  // This delay has to stay above the sash's 1.9 seconds.
  StartCoroutine(Later(2, [this] { AfterWinning(); }));
}

void DressUp::AfterWinning() {
  auto& j = judging;
  auto& m = match;
  // Both figures start after 1.5 seconds and take 0.7, so the buttons that wait for the winner's
  // move appear 2.2 seconds after this call.
  auto move = [](eng::SceneObject* o, eng::Vec3 to) {
    return eng::Tweens::LocalMove(o, to, 0.7f).SetDelay(1.5f).SetEase(eng::Ease::Linear);
  };
  auto showButtons = [this] {
    if (!screen.SubmittingPanel) return;
    if (auto* c0 = screen.SubmittingPanel->Child(0)) {
      SetShown(c0->Child(0), true);
      SetShown(c0->Child(1), true);
    }
    SetShown(screen.SubmittingPanel->Child(10), true);
  };
  if (competition.winingtrue) {
    if (m.OtherCharacter) move(m.OtherCharacter, {2007, 14, 0});
    // The sash becomes a child of the winner before the winner's move starts, so it travels along
    // with the figure.
    if (j.MyWinningSash && m.TempChar) j.MyWinningSash->SetParent(m.TempChar, true);
    SetShown(j.YouWinningImg, false);
    SetShown(j.WinerTextMy, false);
    // The buttons normally wait for the winner to arrive. Without a figure there is no tween to
    // complete, so they are shown at once and the player can still go on.
    if (m.TempChar)
      move(m.TempChar, {154, -50, 0}).OnComplete(showButtons);
    else
      showButtons();
  } else {
    if (m.TempChar) move(m.TempChar, {-2007, 14, 0});
    if (j.OtherWinningSash && m.OtherCharacter) {
      j.OtherWinningSash->SetParent(m.OtherCharacter, true);
      j.OtherWinningSash->localScale = {1, 1, 1};
    }
    SetShown(j.OtherWinnerImg, false);
    SetShown(j.WinerTextOther, false);
    if (m.OtherCharacter)
      move(m.OtherCharacter, {-253, 14, 0}).OnComplete(showButtons);
    else
      showButtons();
  }
}

void DressUp::NextbtnClicked() {
  auto& j = judging;
  auto& store = engine().store();
  SoundsPlay();
  SetShown(screen.SubmittingPanel, false);
  AddGiftTrackDot(store);
  // A win on a relaxed timer is played, paid and shown, but not counted.
  const bool countsWin = competition.winingtrue && !family::TimerRelaxed(engine());
  // In the event flow a match ends with the chest: the win is counted, but no coins are drawn or
  // paid.
  if (IsEventFlow()) {
    SetShown(j.ChestPanle, true);
    if (countsWin) AddToCounter(store, keys::TotalWins, 1);
    return;
  }
  SetShown(j.Congo_, true);
  SetShown(screen.CoinsPanel, true);
  // This sets the coins directly and does not go through CoinDraw, so its limit does not apply.
  // The result is a multiple of 3 from 45 to 87.
  j.Score1 = 3 * engine().random().Range(15, 29);
  SetText(j.Score1Text, std::to_string(j.Score1));
  SetText(j.EarningCoins, std::to_string(j.Score1));
  PlayCoinsParticle();
  AddToCounter(store, keys::EarnedCoinsMulti, j.Score1);
  PayCoins(engine(), j.Score1);
  GameManager::Instance().Scoring = j.Score1;
  SetText(j.StyleScoreTxt, std::to_string(j.MyStyleScoreValue));
  if (countsWin) AddToCounter(store, keys::TotalWins, 1);
  ShowCharForMultiEventsForConoPanel();
}

void DressUp::ShowCharForMultiEventsForConoPanel() {
  auto& j = judging;
  eng::SceneObject* holder = CongoHolder();
  if (!holder || !match.MyChar) return;
  if (j.Tempcongo) j.Tempcongo->Destroy();
  j.Tempcongo = match.MyChar->Clone(holder);
  StillFigure(j.Tempcongo);
  j.Tempcongo->localScale = {0.6265582f, 0.6265582f, 0};
  j.Tempcongo->localPosition = {-40, 23, 0};
  if (competition.winingtrue)
    if (auto* shrug = j.Tempcongo->FindChild("Shrugs")) {
      // Index 9 is the tenth picture, so the list needs at least ten. With fewer, the layer is
      // still shown but keeps the picture it has.
      if (kShrugSash < static_cast<int>(pictures.ShrugAssign.size()))
        SetPictureOf(shrug, pictures.ShrugAssign[kShrugSash]);
      SetShown(shrug, true);
    }
}

}  // namespace modique
