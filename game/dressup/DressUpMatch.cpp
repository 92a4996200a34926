// The competition match: opponent search in the briefing, the countdown and its times-up panel,
// extra time, the opponent's readiness, submission and the opponent's look.
#include <algorithm>

#include "core/GameManager.h"
#include "core/keys.h"
#include "dressup/DressUp.h"
#include "dressup/DressUpLinks.h"
#include "dressup/EmojieHandler.h"
#include "dressup/MultiDescriptionPanel.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "family/FamilySettings.h"
#include "family/SpendConfirm.h"

namespace modique {

namespace {

// The balance test, the confirmation and the deduction all use this one value, so the price asked
// is the price taken.
constexpr int kExtraTimeCost = 300;

void SetText(eng::SceneObject* o, const std::string& s) {
  if (o)
    if (auto* t = o->GetComponent<eng::Text>()) t->text = s;
}

// Only the clip is started or stopped; the object stays visible unless SetShown hides it.
void SetAnimation(eng::SceneObject* o, bool on) {
  if (o)
    if (auto* a = o->GetComponent<eng::Animator>()) a->playing = on;
}

// Entry `i` of `pics` on `o`; a missing entry is named in the log and leaves the picture.
void ShowEntry(eng::SceneObject* o, const std::vector<eng::Picture>& pics, int i,
               const char* what) {
  // Negative indices are refused as well, which covers the -1 that PlayerPhoto gives for a stored
  // number of 0.
  if (i < 0 || i >= static_cast<int>(pics.size())) {
    eng::LogLine("DressUp: no entry ", i, " in ", what);
    return;
  }
  SetPictureOf(o, pics[static_cast<size_t>(i)]);
}

// 0..hi, where an empty range (a list of one item) gives 0.
int DrawUpTo(eng::Random& rng, int hi) { return hi <= 0 ? 0 : rng.Range(0, hi); }

void SadMood() {
  if (EmojieHandler::instance) EmojieHandler::instance->SadMood();
}

// The player's photo on round portraits: the chosen profile picture, else the default (13th).
int PlayerPhoto(eng::SettingsStore& store) {
  // The stored number is 1-based and the result is a list index: PicNo 4 gives 3, and the default
  // 12 is the 13th entry.
  return store.ReadInt(keys::PicTrue) == 1 ? store.ReadInt(keys::PicNo) - 1 : 12;
}

}  // namespace

// ---- opponent search ----

eng::Routine DressUp::IconRoutine() {
  auto& m = match;
  for (;;) {
    co_await eng::Wait(0.1);
    // Counter values 0 to 7 each show one candidate for a tenth of a second. From 0 that makes
    // eight changes, and the ninth wake-up leaves the loop to settle on an opponent.
    if (competition.iconchangcounter < 8) {
      const int c = competition.iconchangcounter;
      if (c < static_cast<int>(m.Id_Array.size()))
        SetText(m.Id, m.Id_Array[static_cast<size_t>(c)]);
      ShowEntry(m.countryIcon, m.CountryIcon_Array, c, "CountryIcon_Array");
      m.FlagNo = c + 1;
      ++competition.iconchangcounter;
      if (m.Connecting) SetShown(m.Connecting->Child(0), true);
      continue;
    }
    break;
  }
  auto& rng = engine().random();
  // One draw picks the id, the portrait and the flag, so the three lists must stay in the same
  // order for them to belong to one opponent.
  const int a = rng.Range(0, 13);
  if (a < static_cast<int>(m.Id_Array.size())) SetText(m.Id, m.Id_Array[static_cast<size_t>(a)]);
  ShowEntry(m.Icon, m.Icons_Array, a, "Icons_Array");
  SetShown(m.Icon, true);
  ShowEntry(m.countryIcon, m.CountryIcon_Array, a, "CountryIcon_Array");
  // The draw is kept because the round portrait and flag are looked up with it again, in
  // SetIconImageForScene below and at submission. It must be stored before that call.
  m.valurofrr = a;
  if (m.Connecting) {
    SetShown(m.Connecting->Child(1), false);
    SetShown(m.Connecting->Child(0), false);
    SetShown(m.Connecting->Child(2), true);
  }
  const int b = rng.Range(1, 13);
  ShowEntry(m.OtherBackbgImage, m.OtherBackbg, b, "OtherBackbg");
  SetShown(m.OtherBackbgImage, true);
  SetShown(m.Startbtn, true);
  SetIconImageForScene();
  m.FlagNo = a;
  if (MultiDescriptionPanel::instance) MultiDescriptionPanel::instance->BarFillingToshow();
  TaskPlay();
  co_await eng::Wait(1.5);
  ShowLeveItBtn();
}

void DressUp::CallIconCouroutin() { StartCoroutine(IconRoutine()); }

void DressUp::SetIconImageForScene() {
  auto& m = match;
  SetShown(screen.SceneOtherIcon, true);
  ShowEntry(screen.SceneOtherIcon, m.Icon_ArrayRound, m.valurofrr, "Icon_ArrayRound");
  ShowEntry(m.SceneFlagIcon, m.CountryIcon_Array, m.valurofrr, "CountryIcon_Array");
  SetAnimation(m.LoadingAnim, true);
}

void DressUp::ShowLeveItBtn() {
  if (IsEventFlow() && match.LeaveItBtn) eng::Tweens::Scale(match.LeaveItBtn, 1.f, 0.5f);
}

void DressUp::LeaveItFunctionality() {
  GameManager::Instance().GamePayBack = 1;
  SoundsPlay();
  StartCoroutine(LeaveLater());
}

eng::Routine DressUp::LeaveLater() {
  co_await eng::Wait(0.2);
  loadEventselection();
}

void DressUp::loadEventselection() { engine().LoadScene("EventSelection"); }

// ---- countdown ----

void DressUp::RefreshCountdown() {
  SetText(match.Min, TwoDigits(match.minute));
  SetText(match.sec, TwoDigits(match.second));
}

// One tick a second: 01:60 ... 01:00, 00:60 ... 00:00; the end is when the minute would go
// below zero. Two of these run from the briefing's close, so the display moves twice a second:
// the level tuning (and every stored best time) rests on that pace.
eng::Routine DressUp::CountdownRoutine() {
  auto& m = match;
  // A relaxed timer stretches every tick; with the timer off nothing counts down.
  const double tick = family::TimerFactor(engine());
  // Returning here leaves minute and second at their starting values, so the match stays in its
  // "time left" state.
  if (tick <= 0) co_return;
  for (;;) {
    co_await eng::Wait(tick);
    if (m.second > 0) {
      --m.second;
      SetText(m.sec, TwoDigits(m.second));
    } else if (m.minute < 0) {
      m.minute = m.second = 0;
      RefreshCountdown();
      // A look submitted while waiting for the opponent goes to the judges rather than waiting
      // on an opponent whose clock has just been stopped.
      if (m.mb && competition.SubmitTrue) {
        BothReady();
        co_return;
      }
      // This also ends the second countdown and the opponent's routine, which would otherwise go
      // on changing the stopped clock.
      StopAllCoroutines();
      co_return;
    } else {
      // From 01:00 the next tick gives 00:60. From 00:00 it gives minute -1, which MatchUpdate
      // takes as time up when nothing was submitted. With a submission pending, the seconds must
      // run down once more before the branch above ends the loop.
      m.second = 60;
      --m.minute;
      SetText(m.Min, TwoDigits(m.minute));
    }
  }
}

void DressUp::BeginCountdown() { StartCoroutine(CountdownRoutine()); }

// With the timer off the clock is hidden and CountdownRoutine ends at once, but the opponent still
// counts down in plain seconds, so a submission has something to wait for.
void DressUp::StartOpponentTiming() {
  if (family::TimerFactor(engine()) <= 0) SetShown(screen.TimerObj, false);
  TimeMechanismOfOpponent();
  StartCoroutine(CountdownRoutine());
}

// Clearing mb first keeps MatchUpdate from firing again. SubmitTrue is cleared only for the
// moment: SubmittedPanelFunction sets it again once the look passes its undressed test.
void DressUp::BothReady() {
  auto& m = match;
  m.mb = false;
  competition.SubmitTrue = false;
  m.minute = 0;
  RefreshCountdown();
  StopAllCoroutines();
  SetShown(m.PanelForWait, false);
  SubmittedPanelFunction();
}

void DressUp::MatchUpdate() {
  if (!IsCompetitionScreen()) return;
  auto& m = match;
  // Time up and both ready exclude each other through SubmitTrue. Each path clears mb, so each
  // happens once per match.
  if (m.minute < 0 && m.mb && !competition.SubmitTrue) {
    m.mb = false;
    m.second = 0;
    m.minute = 0;
    RefreshCountdown();
    StopAllCoroutines();
    SetShown(m.TimesUpPanel, true);
  } else if (m.oppotime == 0 && m.mb && competition.SubmitTrue) {
    // Reached when the player has submitted and the opponent's counter is at 0, whether it ran
    // down by itself or was shortened by SubmitPanelActive.
    BothReady();
  }
  SetText(m.WaitMin, TwoDigits(m.minute));
  SetText(m.WaitSec, TwoDigits(m.second));
  RefreshCountdown();
}

// ---- extra time ----

void DressUp::GetMoreTimes() {
  SoundsPlay();
  auto& store = engine().store();
  // Too few coins ends the call before any confirmation is asked.
  if (store.ReadInt(keys::TotalCoins) < kExtraTimeCost) return;
  // The callback runs this whole method again, so the balance is tested anew before the coins are
  // taken.
  if (!SpendConfirm::Confirmed(*this, kExtraTimeCost, [this] { GetMoreTimes(); })) return;
  store.WriteInt(keys::TotalCoins, store.ReadInt(keys::TotalCoins) - kExtraTimeCost);
  GrantExtraTime();
}

void DressUp::GetTimeByVideo() { GrantExtraTime(); }

// Both the paid and the video route end here, with 00:20 on the clock. The routine reads these
// fields, so they are set before it starts.
void DressUp::GrantExtraTime() {
  match.minute = 0;
  match.second = 20;
  StartCoroutine(ExtraTimeRoutine());
  SetShown(match.TimesUpPanel, false);
  TaskPlay();
  // From now on SubmitPanelActive sends a dressed figure to the judges without waiting for the
  // opponent.
  competition.AlreadyGetTime = true;
}

// Extra time needs its own ending: MatchUpdate cleared mb when it showed the times-up panel, so
// its tests no longer apply. From 20 seconds, twenty ticks reach 0 and the next one decides
// between a submission and the times-up panel.
eng::Routine DressUp::ExtraTimeRoutine() {
  auto& m = match;
  const double factor = family::TimerFactor(engine());
  // With the timer off the factor is 0, and a wait of 0 would burn the seconds at once, so extra
  // time falls back to one second a tick.
  const double tick = factor > 0 ? factor : 1;
  for (;;) {
    co_await eng::Wait(tick);
    if (m.second > 0) {
      --m.second;
      SetText(m.sec, TwoDigits(m.second));
      continue;
    }
    if (competition.SubmitTrue) {
      BothReady();
      co_return;
    }
    SetText(m.sec, TwoDigits(0));
    StopAllCoroutines();
    SetShown(m.TimesUpPanel, true);
    co_return;
  }
}

// ---- the opponent ----

void DressUp::TimeMechanismOfOpponent() {
  // The opponent needs 40 to 59 ticks of one second, unless a submission shortens the wait.
  match.oppotime = engine().random().Range(40, 59);
  StartCoroutine(OpponentRoutine());
}

eng::Routine DressUp::OpponentRoutine() {
  auto& m = match;
  for (;;) {
    co_await eng::Wait(1);
    if (m.Othercheck) co_return;
    if (m.oppotime <= 0) {
      // Othercheck marks the opponent as finished for SubmitPanelActive. It is set one tick after
      // the counter reaches 0: a draw of 40 gets here on the 41st second.
      m.Othercheck = true;
      SetAnimation(m.LoadingAnim, false);
      SetShown(m.LoadingAnim, false);
      if (screen.SceneOtherIcon) SetShown(screen.SceneOtherIcon->Child(2), true);
      SetAnimation(m.WaitLoading, false);
      SetShown(m.WaitLoading, false);
      SetShown(m.WaitTick, true);
      co_return;
    }
    --m.oppotime;
    SetText(m.WaitSec, TwoDigits(m.oppotime));
  }
}

void DressUp::OtherCharacterGettingReady() {
  if (!IsCompetitionScreen()) return;
  TaskPlay();
  auto& m = match;
  auto& rng = engine().random();
  auto len = [](const std::vector<eng::Picture>& p) { return static_cast<int>(p.size()); };
  SetShown(m.OtherCharacter, true);

  eng::SceneObject* garments[] = {m.OtherShortDress, m.otherShortFrok, m.OtherDress};
  // The opponent wears one of three garment kinds, and the loop below hides the other two. The
  // layer names do not follow the lists: OtherShortDress takes a picture from ShortFrokAssign and
  // otherShortFrok one from TopAssign.
  const int kind = rng.Range(0, 2);
  if (kind == 0)
    ShowEntry(m.OtherShortDress, pictures.ShortFrokAssign,
              DrawUpTo(rng, len(pictures.ShortFrokAssign) - 2), "ShortFrokAssign");
  else if (kind == 1)
    ShowEntry(m.otherShortFrok, pictures.TopAssign, DrawUpTo(rng, len(pictures.TopAssign) - 2),
              "TopAssign");
  else
    ShowEntry(m.OtherDress, pictures.MexiAssign, rng.Range(0, 1), "MexiAssign");
  for (int i = 0; i < 3; ++i) SetShown(garments[i], i == kind);

  const std::pair<eng::SceneObject*, const std::vector<eng::Picture>*> accessories[] = {
      {m.OtherShoes, &pictures.ShoesAssign},
      {m.OtherNeclace, &pictures.NeclaceAssign},
      {m.OtherEarings, &pictures.EaringAssign},
      {m.OtherBraclet, &pictures.BracletAssign},
      {m.OtherCrown, &pictures.CrownAssign}};
  // The upper bound is size minus 2, which leaves the last picture out: ten pictures give 0 to 8.
  // A list of one still gives entry 0, and an empty list is logged by ShowEntry.
  for (const auto& [layer, pics] : accessories)
    ShowEntry(layer, *pics, DrawUpTo(rng, len(*pics) - 2), "an accessory list");
  ShowEntry(m.OtherBag, pictures.ShrugAssign, rng.Range(0, 6), "ShrugAssign");

  // Here the last two tones stay out: ten tones give 0 to 7.
  const int t = DrawUpTo(rng, len(pictures.SkinToneAssign) - 3);
  ShowEntry(m.OtherSkinTone, pictures.SkinToneAssign, t, "SkinToneAssign");
  // The hand pictures are numbered from 1, so tone index 4 pairs with "hands/ch5". Body and hands
  // must use the same draw or their colours would differ.
  const std::string n = std::to_string(t + 1);
  SetPictureOf(m.OtherRightHand, {"hands/ch" + n});
  SetPictureOf(m.OtherLeftHand, {"handleft/ch" + n});
  SetPictureOf(m.OtherHandRightFront, {"frontRight/" + n});
  SetPictureOf(m.OtherHandLeftFront, {"frontLeft/" + n});

  const std::pair<eng::SceneObject*, const std::vector<eng::Picture>*> face[] = {
      {m.OtherBlushOn, &pictures.BlushAssign},
      {m.OtherEyeShade, &pictures.EyeshadeAssign},
      {m.OtherLips, &pictures.LipsAssign},
      {m.OtherWigs, &pictures.HairsAssign},
      {m.OtherGlasses, &pictures.GlovesAssign}};
  for (const auto& [layer, pics] : face)
    ShowEntry(layer, *pics, DrawUpTo(rng, len(*pics) - 2), "a make-up list");

  // The layers are shown even where a draw found no entry; such a layer keeps the picture it had.
  for (auto* o : {m.OtherShoes, m.OtherNeclace, m.OtherEarings, m.OtherBraclet, m.OtherCrown,
                  m.OtherBag, m.OtherSkinTone, m.OtherRightHand, m.OtherLeftHand,
                  m.OtherHandRightFront, m.OtherHandLeftFront, m.OtherBlushOn, m.OtherEyeShade,
                  m.OtherLips, m.OtherWigs, m.OtherGlasses})
    SetShown(o, true);
}

// ---- submission ----

void DressUp::Submitbtnclick() {
  SoundsPlay();
  auto& m = match;
  // While time is left, the look is checked and an early submission has to be confirmed. Otherwise
  // SubmitPanelActive handles both the dressed and the undressed case.
  if (m.minute >= 0 && m.second > 0) {
    for (auto* o : {screen.SemiFinalGrid, screen.MainGrid, screen.Scroller, screen.CoinsPanel})
      SetShown(o, false);
    if (CheckTopOfTheBody()) {
      competition.Undressed = false;
      if (m.oppotime > 0) {
        // The opponent is still busy, so the player may restyle or submit anyway; nothing is
        // recorded as submitted yet.
        SetShown(m.WantToSubmitPanelBeforeTime, true);
        return;
      }
    } else {
      SetShown(m.UndressedPanel, true);
      SadMood();
      return;
    }
  }
  SubmitPanelActive();
}

void DressUp::SubmitPanelActive() {
  auto& m = match;
  // Set before the branches because MatchUpdate and both countdowns read it to tell a waiting
  // player from one who ran out of time.
  competition.SubmitTrue = true;
  GameManager::Instance().SubmitIsTrue = true;
  SetShown(screen.SubmittingPanel, true);
  SetShown(m.TimesUpPanel, false);
  SoundsPlay();
  const bool dressed = CheckTopOfTheBody();
  // With no time left there is no waiting: a dressed figure goes to the judges, an undressed one
  // gets a panel according to whether the times-up panel had already been shown.
  if (m.minute < 0 || m.second <= 0) {
    if (dressed) {
      competition.Undressed = false;
      SubmittedPanelFunction();
    } else {
      if (competition.TimesUpPanelShow && competition.Undressed) {
        SetShown(screen.SubmittingPanel, false);
        SetShown(m.FailedPopUpAfterTime, true);
      } else {
        SetShown(m.UndressedPanel, true);
      }
      SadMood();
    }
  } else if (competition.AlreadyGetTime) {
    if (dressed) {
      competition.Undressed = false;
      SubmittedPanelFunction();
    } else {
      SetShown(m.UndressedPanel, true);
      SetShown(screen.SubmittingPanel, false);
      SadMood();
    }
  } else if (m.Othercheck) {
    // The opponent has already finished, so the waiting panel is skipped.
    SetShown(m.PanelForWait, false);
    SubmittedPanelFunction();
    SetShown(screen.TimerObj, false);
  } else {
    SetShown(m.PanelForWait, true);
    ShowEntry(m.WaitOtherIcon, m.Icon_ArrayRound, m.valurofrr, "Icon_ArrayRound");
    ShowEntry(m.WaitOtherFlag, m.CountryIcon_Array, m.valurofrr, "CountryIcon_Array");
    SetAnimation(m.WaitLoading, true);
    SetShown(screen.TimerObj, false);
    // A long wait is cut short: 45 becomes 3, 4 or 5, while 6 or less is kept. OpponentRoutine
    // then counts it down and MatchUpdate calls BothReady at 0.
    if (m.oppotime > 6) m.oppotime = engine().random().Range(3, 5);
    if (m.minute < 0) SubmittedPanelFunction();
  }
  ShowCharForMultiEvents();
  ShowEntry(m.OtherIcon, m.Icon_ArrayRound, m.valurofrr, "Icon_ArrayRound");
  ShowEntry(m.MyIcon, m.MyIcon_ArrayRound, PlayerPhoto(engine().store()), "MyIcon_ArrayRound");
  SetShown(m.MyIcon, true);
}

// A copy of the figure stands on the result panel; a later submission replaces it.
void DressUp::ShowCharForMultiEvents() {
  auto& m = match;
  // The copy is placed under the panel's second child, so without that child there is nowhere to
  // put it and the method leaves early.
  if (!m.MyChar || !screen.SubmittingPanel || !screen.SubmittingPanel->Child(1)) return;
  if (m.TempChar) m.TempChar->Destroy();
  m.TempChar = m.MyChar->Clone(screen.SubmittingPanel->Child(1));
  m.TempChar->localPosition = m.MyChar->localPosition;
  StillFigure(m.TempChar);
  m.TempChar->localScale = {0.737f, 0.737f, 0};
  m.TempChar->localPosition = {-60, -50, 0};
}

// A copy on a panel stands still: its clip and those of its animated garments are off.
void DressUp::StillFigure(eng::SceneObject* copy) {
  SetAnimation(copy, false);
  // Only direct children are stopped; an animator nested deeper keeps playing.
  for (int i = 0; i < copy->ChildCount(); ++i) SetAnimation(copy->Child(i), false);
}

// Brings back controls that Submitbtnclick hid and reopens the dress categories. The clock was not
// stopped by the question, so the time spent on it is lost.
void DressUp::RestyleClicked() {
  SoundsPlay();
  for (auto* o : {screen.MainGrid, screen.CoinsPanel, screen.Homebtn}) SetShown(o, true);
  SetShown(match.WantToSubmitPanelBeforeTime, false);
  MainSelectionButton(kDressCategories);
}

void DressUp::SubmittedPanelFunction() {
  auto& m = match;
  // An undressed figure stops here, before any scoring. Callers that find the figure dressed clear
  // the flag first.
  if (competition.Undressed) {
    SetShown(m.UndressedPanel, true);
    return;
  }
  // The judges have the look: neither the both-ready test nor the time-up test may start the
  // reveal a second time.
  m.mb = false;
  ScoringChecking();
  OtherCharacterGettingReady();
  SetShown(m.FailedPanelOfMulti, false);
  SetShown(m.PanelForWait, false);
  competition.SubmitTrue = true;
  GameManager::Instance().SubmitIsTrue = true;
  if (!m.CompletionSound.empty()) engine().audio().Play(m.CompletionSound, 1, false);
  // The countdowns and the opponent's routine end here. MovingTags has to come after this call, or
  // a coroutine it starts would be stopped with them.
  StopAllCoroutines();
  SetShown(m.TimesUpPanel, false);
  SetShown(screen.TimerObj, false);
  MovingTags();
}

void DressUp::GoToMultiEventsSelection() {
  SoundsPlay();
  // The destination is stored before the Loading scene is opened, since LoadScene itself is given
  // only "Loading".
  GameManager::Instance().ScenetoLoad = "MainSelection";
  engine().LoadScene("Loading");
}

}  // namespace modique
