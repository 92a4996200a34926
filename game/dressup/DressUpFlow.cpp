// The screen's opening, its briefing panels, and leaving it.
#include <algorithm>

#include "dressup/DressUp.h"

#include "core/keys.h"
#include "dressup/DressUpLinks.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"

namespace modique {

eng::InstanceSlot<DressUp> DressUp::instance;
// Start sets isLips back on each opening but leaves this flag as it was.
eng::ClassWide<bool> DressUp::triedToShowRewardedAd{false};
eng::ClassWide<bool> DressUp::isLips{false};

// The scene's name alone decides, so a competition scene must keep "Multi" in it. Without a scene
// the answer is false.
bool DressUp::IsCompetitionScreen() const {
  return scene() && scene()->name().find("Multi") != std::string::npos;
}

bool DressUp::IsEventFlow() const { return engine().store().ReadInt(keys::GameLaunch) == 1; }

void DressUp::Awake() { instance = this; }

// Waiting routines such as CloseBriefingLater and Later hold this object and would otherwise
// resume on a destroyed screen.
void DressUp::OnDestroy() { StopAllCoroutines(); }

void DressUp::Start() {
  // 1. Painting, outfit and competition state.
  tools.isParticleplay = false;
  isLips = false;
  outfit.ClearFlags();
  competition.AlreadyGetTime = competition.SubmitTrue = competition.winingtrue = false;
  competition.Winner = competition.TimesUpPanelShow = false;
  flow.gameplaycount = 0;
  ads.StaticAdCounter = 0;
  ads.FortySecondBool = false;
  flow.TimeStart = false;
  // DressGridCheck starts true, so closing the briefing of a competition leads to the dress
  // categories rather than to make-up.
  competition.GamePlay = competition.Undressed = flow.DressGridCheck = true;
  links::SetSubmitIsTrue(false);
  links::SetPopOnHandler(true);
  links::SetScoring(0);

  // 2.
  links::HideBanner(engine());
  instance = this;

  // 3.
  SetShown(screen.Okbtn, true);
  if (links::FreeMode()) SetShown(screen.NextBtnInPainting, false);

  // 4.
  StartCoroutine(AdWait());

  // 5.
  if (IsCompetitionScreen()) {
    // This arms the one-time start in OpenBriefing, so it has to be set before DescriptionOpen
    // runs further down.
    flow.DesrcriptionTrue = true;
    auto& store = engine().store();
    std::string name;
    if (store.Contains(keys::MyId)) {
      name = store.ReadText(keys::MyId);
    } else if (!flow.MyId_Array.empty()) {
      // The pick comes from the first 15 names at most: 40 names give a last index of 14, 5 names
      // give 4. It is stored at once, so later visits reuse the same name.
      int last = std::min(14, static_cast<int>(flow.MyId_Array.size()) - 1);
      name = flow.MyId_Array[static_cast<size_t>(engine().random().Range(0, last))];
      store.WriteText(keys::MyId, name);
    } else {
      eng::LogLine("DressUp: MyId_Array is empty; no display name chosen");
    }
    if (screen.MyId)
      if (auto* t = screen.MyId->GetComponent<eng::Text>()) t->text = name;
    // Before the first background choice there is no "bag/0": keep the layout's picture.
    const int bg = links::BgCounter();
    if (bg >= 1 && bg <= 16) SetPictureOf(screen.Bg, {"bag/" + std::to_string(bg)});
    links::LevelStart(engine(), "MultiplayerMode Start");
    BeginCountdown();
  } else {
    links::LevelStart(engine(), "FreeMode Start");
  }

  // 6. and 7.
  if (IsEventFlow()) TailorForEvent();

  // 8.
  links::SkinPictures tone;
  // When SkinTone returns false, the body and hands keep the pictures they already have.
  if (links::SkinTone(engine().store().ReadInt(keys::selectedskin), &tone)) {
    SetPictureOf(figure.LeftHand, tone.lefthand);
    SetPictureOf(figure.HandLeftFront, tone.leftfront);
    SetPictureOf(figure.HandRightFront, tone.rightfront);
    SetPictureOf(figure.RightHand, tone.righthand);
    SetPictureOf(figure.Char, tone.Body);
  }

  // The briefing greets the player.
  if (screen.DescriptionPanel) DescriptionOpen();
  WearChosenLook(*this);
  RefreshHistoryButtons(*this);
}

// Event 1 dresses in gowns, event 2 in maxis and frocks: hide the other pair and bring the
// event's favourites to the front of its grids.
void DressUp::TailorForEvent() {
  const int ev = links::MainSelectionEventNo();
  if (ev == 2) {
    SetShown(screen.LongDressBtn, false);
    SetShown(screen.ShortDressBtn, false);
  }
  if (ev == 1) {
    SetShown(screen.longMexiBtn, false);
    SetShown(screen.ShortFrokBtn, false);
  }
  if (ev != 1 && ev != 2) return;
  for (auto* grid :
       ev == 2 ? std::vector<eng::SceneObject*>{screen.longMexiGrid, screen.ShortFrokGrid}
               : std::vector<eng::SceneObject*>{screen.LongDressGrid, screen.ShortDressGrid}) {
    eng::SceneObject* row = grid ? grid->Child(0) : nullptr;
    // Child(4) is used below, so a row with fewer than five items is left in its own order.
    if (!row || row->ChildCount() < 5) continue;
    // With items A B C D E, the first move gives A C B D E. The second lookup runs on that new
    // order and gives A C B E D, so the two lines cannot be swapped freely.
    row->Child(2)->SetSiblingIndex(1);
    row->Child(4)->SetSiblingIndex(3);
  }
}

// ---- briefing panels ----

void DressUp::OpenBriefing(eng::SceneObject* panel, bool briefing) {
  if (!panel) return;
  SetShown(panel, true);
  eng::SceneObject* card = panel->Child(0);
  if (!card) return;
  // The flow moves on only when the card has finished growing. In a competition this sets
  // TimeStart, which AfterBriefingClosed uses up; DesrcriptionTrue is cleared here, so opening the
  // panel again does not restart the timing.
  eng::Tweens::Scale(card, 0.95f, 0.6f).SetEase(eng::Ease::OutBack).OnComplete([this, briefing] {
    if (!briefing) return;
    if (IsCompetitionScreen()) {
      if (!flow.DesrcriptionTrue) return;
      competition.iconchangcounter = 0;
      links::SetDescriptionBool(true);
      flow.TimeStart = true;
      flow.DesrcriptionTrue = false;
    } else if (flow.gameplaycount == 0) {
      // The count goes from 0 to 1 once per visit, so only the first briefing in free mode closes
      // by itself; one reopened by the player stays until it is closed.
      flow.gameplaycount = 1;
      StartCoroutine(CloseBriefingLater());
    }
  });
}

eng::Routine DressUp::CloseBriefingLater() {
  co_await eng::Wait(1.5);
  // The player may have closed the panel during the wait, and a second close would run its steps
  // again.
  if (IsOn(screen.DescriptionPanel)) DescriptionCross();
}

void DressUp::CloseBriefing(eng::SceneObject* panel, bool briefing) {
  if (!panel) return;
  // A second close while one is under way (a double tap, the free-mode auto-close) is the same
  // close: the panel's closing steps run once.
  bool& closing = briefing ? flow.closingBriefing : flow.closingTips;
  if (closing) return;
  closing = true;
  eng::SceneObject* card = panel->Child(0);
  if (!effects.CloseSound.empty()) engine().audio().Play(effects.CloseSound, 1, false);
  // This runs after the function has returned, so it holds copies of panel and briefing and looks
  // the flag up again. Clearing the flag lets the panel be closed again after its next opening.
  auto done = [this, panel, briefing] {
    (briefing ? flow.closingBriefing : flow.closingTips) = false;
    SetShown(panel, false);
    if (briefing) {
      SetShown(screen.MainGrid, true);
      SetShown(screen.CoinsPanel, true);
      AfterBriefingClosed();
    }
    links::ShowBanner(engine());
  };
  // Without a card there is no tween to wait for, so the closing steps run at once and the flag is
  // not left set.
  if (!card) {
    done();
    return;
  }
  // A close during the opening finishes the opening first, so its bookkeeping (the competition's
  // start) is never lost.
  eng::Tweens::Kill(card, true);
  eng::Tweens::Scale(card, 0.f, 0.6f).SetEase(eng::Ease::OutBack).OnComplete(done);
}

void DressUp::AfterBriefingClosed() {
  if (!IsCompetitionScreen()) {
    if (IsEventFlow()) {
      // An event either returns to painting, or opens the dress grid, where event 2 starts at its
      // own first category, or opens make-up once DressGridCheck is false.
      if (links::EventGamePlayBack()) {
        SwitchMaingridPainting();
      } else if (flow.DressGridCheck) {
        MainSelectionButton(links::MainSelectionEventNo() == 2 ? kFirstDressCategory
                                                               : kDressCategories);
      } else {
        MainSelectionButton(kMakeUpCategories);
      }
      SetShown(screen.Homebtn, true);
    } else {
      SetShown(screen.Homebtn, true);
      SwitchMaingridPainting();
    }
    return;
  }
  // TimeStart is used up here, so reading the briefing again during a match does not start the
  // opponent's timing twice.
  if (flow.TimeStart) {
    StartOpponentTiming();
    flow.TimeStart = false;
  }
  MainSelectionButton(flow.DressGridCheck ? kDressCategories : kMakeUpCategories);
}

void DressUp::DescriptionOpen() { OpenBriefing(screen.DescriptionPanel, true); }
void DressUp::DescriptionCross() { CloseBriefing(screen.DescriptionPanel, true); }
void DressUp::SimpleDescriptionOpen() { OpenBriefing(screen.SimpleDescription, false); }
void DressUp::SimpleDescriptionCross() { CloseBriefing(screen.SimpleDescription, false); }

void DressUp::ActivateNewCompititionPanle() {
  SetShown(screen.NewCompititionPanle, true);
  SetShown(screen.DescriptionPanel, false);
}

void DressUp::BackButton() { SetShown(screen.GoToMainMenuPopup, true); }

// ---- leaving ----

std::string DressUp::HubScreen() const {
  return IsEventFlow() ? "EventSelection" : "MainSelection";
}

void DressUp::LeaveTo(const std::string& dest, bool clickSound) {
  if (clickSound) SoundsPlay();
  engine().LoadScene(dest);
}

void DressUp::Next() { LeaveTo(links::ScenetoLoad(), true); }
void DressUp::NextForAds() { LeaveTo(HubScreen(), true); }
void DressUp::GoMultiAds() { LeaveTo(HubScreen(), true); }
void DressUp::MainSelectionGo() { LeaveTo(HubScreen(), true); }
void DressUp::MainSelectionGoForAds() { LeaveTo(HubScreen(), true); }

void DressUp::NextSelection() {
  // The hub's name is left in ScenetoLoad, the value that Next() reads, before the change to the
  // Loading scene.
  links::SetScenetoLoad(HubScreen());
  LeaveTo("Loading", false);
}

void DressUp::NextSelectionForAds() {
  if (!IsEventFlow())
    LeaveTo("MainSelection", false);
  else
    LeaveTo(links::EventGamePlayBack() ? "MakeupOrDressupSelection" : "EventSelection", false);
}

}  // namespace modique
