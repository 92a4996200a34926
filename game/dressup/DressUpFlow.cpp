// The screen from its opening to the hand-over to judging: briefing, category bar, halves,
// backgrounds, confirm and done, capture buttons, leaving.
#include "dressup/DressUp.h"

#include <algorithm>

#include "dressup/DressUpLinks.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"

namespace modique {

namespace {
const eng::Color kGrey = eng::Color::Rgba255(152, 152, 152, 255);
const eng::Color kTint = eng::Color::Rgba255(217, 61, 29, 255);
const eng::Color kWhite = eng::Color::Rgba255(255, 255, 255, 255);

// Category-bar indexes the flow opens.
constexpr int kFirstDressCategory = 0;
constexpr int kMakeUpCategories = 7;
constexpr int kClassicBackground = 15;
constexpr int kDressCategories = 17;
constexpr int kEventBackground = 22;

void SetColor(eng::SceneObject* o, eng::Color c) {
  if (!o) return;
  if (auto* img = o->GetComponent<eng::Image>()) img->color = c;
}

eng::SceneObject* At(const std::vector<eng::SceneObject*>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

eng::InstanceSlot<DressUp> DressUp::instance;
bool DressUp::triedToShowRewardedAd = false;
bool DressUp::isLips = false;

bool DressUp::IsCompetitionScreen() const {
  return scene() && scene()->name().find("Multi") != std::string::npos;
}

bool DressUp::IsEventFlow() const { return engine().store().ReadInt("GameLaunch") == 1; }

void DressUp::Awake() { instance = this; }

void DressUp::OnDestroy() { StopAllCoroutines(); }

void DressUp::Start() {
  // 1. Painting, outfit and competition state.
  isParticleplay = false;
  isLips = false;
  DressTrue = Toptrue = MexiTrue = ShortFrokTrue = false;
  glovesCheck = Wigcheck = NeclaceCheck = BracletCheck = EaringCheck = SkinCheck = false;
  BlushCheck = EyeShadecheck = LipsCheck = CrownCheck = ShoesCheck = BagCheck = false;
  eyesColorCheck = false;
  AlreadyGetTime = SubmitTrue = winingtrue = Winner = TimesUpPanelShow = false;
  gameplaycount = 0;
  StaticAdCounter = 0;
  FortySecondBool = false;
  TimeStart = false;
  GamePlay = Undressed = DressGridCheck = true;
  links::SetSubmitIsTrue(false);
  links::SetPopOnHandler(true);
  links::SetScoring(0);

  // 2.
  links::HideBanner(engine());
  instance = this;

  // 3.
  SetShown(Okbtn, true);
  if (links::FreeMode()) SetShown(NextBtnInPainting, false);

  // 4.
  StartCoroutine(AdWait());

  // 5.
  if (IsCompetitionScreen()) {
    DesrcriptionTrue = true;
    auto& store = engine().store();
    std::string name;
    if (store.Contains("MyId")) {
      name = store.ReadText("MyId");
    } else if (!MyId_Array.empty()) {
      int last = std::min(14, static_cast<int>(MyId_Array.size()) - 1);
      name = MyId_Array[static_cast<size_t>(engine().random().Range(0, last))];
      store.WriteText("MyId", name);
    } else {
      eng::LogLine("DressUp: MyId_Array is empty; no display name chosen");
    }
    if (MyId)
      if (auto* t = MyId->GetComponent<eng::Text>()) t->text = name;
    // Before the first background choice there is no "bag/0": keep the layout's picture.
    const int bg = links::BgCounter();
    if (bg >= 1 && bg <= 16) SetPictureOf(Bg, {"bag/" + std::to_string(bg)});
    links::LevelStart(engine(), "MultiplayerMode Start");
    BeginCountdown();
  } else {
    links::LevelStart(engine(), "FreeMode Start");
  }

  // 6. and 7.
  if (IsEventFlow()) TailorForEvent();

  // 8.
  links::SkinPictures tone;
  if (links::SkinTone(engine().store().ReadInt("selectedskin"), &tone)) {
    SetPictureOf(LeftHand, tone.lefthand);
    SetPictureOf(HandLeftFront, tone.leftfront);
    SetPictureOf(HandRightFront, tone.rightfront);
    SetPictureOf(RightHand, tone.righthand);
    SetPictureOf(Char, tone.Body);
  }

  // The briefing greets the player.
  if (DescriptionPanel) DescriptionOpen();
}

// Event 1 dresses in gowns, event 2 in maxis and frocks: hide the other pair and bring the
// event's favourites to the front of its grids.
void DressUp::TailorForEvent() {
  const int ev = links::MainSelectionEventNo();
  if (ev == 2) {
    SetShown(LongDressBtn, false);
    SetShown(ShortDressBtn, false);
  }
  if (ev == 1) {
    SetShown(longMexiBtn, false);
    SetShown(ShortFrokBtn, false);
  }
  if (ev != 1 && ev != 2) return;
  for (auto* grid : ev == 2 ? std::vector<eng::SceneObject*>{longMexiGrid, ShortFrokGrid}
                            : std::vector<eng::SceneObject*>{LongDressGrid, ShortDressGrid}) {
    eng::SceneObject* row = grid ? grid->Child(0) : nullptr;
    if (!row || row->ChildCount() < 5) continue;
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
  eng::Tweens::Scale(card, 0.95f, 0.6f).SetEase(eng::Ease::OutBack).OnComplete([this, briefing] {
    if (!briefing) return;
    if (IsCompetitionScreen()) {
      if (!DesrcriptionTrue) return;
      iconchangcounter = 0;
      links::SetDescriptionBool(true);
      TimeStart = true;
      DesrcriptionTrue = false;
    } else if (gameplaycount == 0) {
      gameplaycount = 1;
      StartCoroutine(CloseBriefingLater());
    }
  });
}

eng::Routine DressUp::CloseBriefingLater() {
  co_await eng::Wait(1.5);
  if (IsOn(DescriptionPanel)) DescriptionCross();
}

void DressUp::CloseBriefing(eng::SceneObject* panel, bool briefing) {
  if (!panel) return;
  // A second close while one is under way (a double tap, the free-mode auto-close) is the same
  // close: the panel's closing steps run once.
  bool& closing = briefing ? closingBriefing_ : closingTips_;
  if (closing) return;
  closing = true;
  eng::SceneObject* card = panel->Child(0);
  if (!CloseSound.empty()) engine().audio().Play(CloseSound, 1, false);
  auto done = [this, panel, briefing] {
    (briefing ? closingBriefing_ : closingTips_) = false;
    SetShown(panel, false);
    if (briefing) {
      SetShown(MainGrid, true);
      SetShown(CoinsPanel, true);
      AfterBriefingClosed();
    }
    links::ShowBanner(engine());
  };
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
      if (links::EventGamePlayBack()) {
        SwitchMaingridPainting();
      } else if (DressGridCheck) {
        MainSelectionButton(links::MainSelectionEventNo() == 2 ? kFirstDressCategory
                                                               : kDressCategories);
      } else {
        MainSelectionButton(kMakeUpCategories);
      }
      SetShown(Homebtn, true);
    } else {
      SetShown(Homebtn, true);
      SwitchMaingridPainting();
    }
    return;
  }
  if (TimeStart) {
    StartOpponentTiming();
    TimeStart = false;
  }
  MainSelectionButton(DressGridCheck ? kDressCategories : kMakeUpCategories);
}

void DressUp::DescriptionOpen() { OpenBriefing(DescriptionPanel, true); }
void DressUp::DescriptionCross() { CloseBriefing(DescriptionPanel, true); }
void DressUp::SimpleDescriptionOpen() { OpenBriefing(SimpleDescription, false); }
void DressUp::SimpleDescriptionCross() { CloseBriefing(SimpleDescription, false); }

void DressUp::ActivateNewCompititionPanle() {
  SetShown(NewCompititionPanle, true);
  SetShown(DescriptionPanel, false);
}

void DressUp::BackButton() { SetShown(GoToMainMenuPopup, true); }

// ---- category bar ----

void DressUp::FalseOtherMainScroller() {
  for (auto* g : AllSubScrollers) SetShown(g, false);
  if (IsEventFlow()) return;
  for (auto* b : MainGridGlows) {
    SetColor(b, kWhite);
    if (b) SetColor(b->Child(0), kGrey);
  }
}

void DressUp::HighlightCategory(int num) {
  if (IsEventFlow()) {
    for (auto* b : MainGridGlows) SetPictureOf(b, UnSelectedMainGridBtns);
    SetPictureOf(At(MainGridGlows, num), SelectedMainGridBtns);
    return;
  }
  eng::SceneObject* b = At(MainGridGlows, num);
  SetColor(b, kTint);
  if (b) SetColor(b->Child(0), kWhite);
}

void DressUp::MainSelectionButton(int num) {
  SoundsPlay();
  FalseOtherMainScroller();
  HideTools();
  HighlightCategory(num);
  SetShown(Scroller, true);
  SetShown(At(AllSubScrollers, num), true);
  SetShown(FillBar, false);
}

// ---- halves ----

void DressUp::GoToMakeUp(bool withClip) {
  SetShown(MakeUpItems, true);
  SetShown(DressItem, false);
  if (withClip) PlayClipOn(character, "CharFaceZoom");
  Makeupcheck = true;
  DressGridCheck = false;
  MainSelectionButton(kMakeUpCategories);
}

void DressUp::GoToDressing(bool withClip) {
  SetShown(DressItem, true);
  SetShown(MakeUpItems, false);
  if (withClip) PlayClipOn(character, "CharFaceZoomBack");
  Makeupcheck = false;
  DressGridCheck = true;
  MainSelectionButton(kDressCategories);
}

void DressUp::SwitchMaingrid() {
  const int was = SwitchCount++;
  if (was == 0) {
    GoToMakeUp(true);
  } else if (was == 1) {
    GoToDressing(true);
    SwitchCount = 0;
  }
  if (IsEventFlow() && links::FreeMode()) {
    SetShown(Okbtn, true);
    SetShown(NextBtnInPainting, false);
  }
  if (engine().store().ReadInt("RewardedAdsCounter") == 0 && !triedToShowRewardedAd) {
    links::ShowRewardedOffer(engine());
    triedToShowRewardedAd = true;
  }
}

void DressUp::SwitchMaingridPainting() {
  SetShown(FillBar, false);
  SetShown(Okbtn, false);
  SetShown(NextBtnInPainting, true);
  const int first = links::WhichGamePlay();
  if (first == 0) {
    GoToMakeUp(true);
    SwitchCount = 1;
  } else if (first == 1) {
    GoToDressing(false);
    SwitchCount = 0;
  }
}

void DressUp::NextBtnInPaintingFunc() {
  SetShown(Okbtn, true);
  SetShown(NextBtnInPainting, false);
  const int first = links::WhichGamePlay();
  if (first == 0) {
    GoToDressing(true);
    SwitchCount = 1;
  } else if (first == 1) {
    GoToMakeUp(true);
    SwitchCount = 0;
  }
  HideTools();
}

void DressUp::AccessoriesBtnClicked() {
  SetShown(MakeUpItems, true);
  GoToMakeUp(true);  // opens the make-up categories
  SetShown(DressItem, false);
  SwitchCount = 2;
}

void DressUp::DressItemBtnClicked() {
  GoToDressing(true);
  SwitchCount = 1;
}

void DressUp::MakeUpItemBtnClicked() {
  SetShown(MakeUpItems, true);
  SetShown(AccessoriesItem, false);
  PlayClipOn(character, "CharFaceZoom");
  SetShown(FillBar, false);
}

// ---- backgrounds ----

void DressUp::BgChanger() {
  SoundsPlay();
  TaskPlay();
  if (IsEventFlow()) {
    HighlightCategory(kEventBackground);
  } else {
    for (auto* b : MainGridGlows) {
      SetColor(b, kWhite);
      if (b) SetColor(b->Child(0), kGrey);
    }
    HighlightCategory(kClassicBackground);
  }
  BGcounter = BGcounter == 16 ? 1 : BGcounter + 1;
  links::SetBgCounter(BGcounter);
  const eng::Picture pic{"bag/" + std::to_string(BGcounter)};
  SetPictureOf(Bg, pic);
  if (IsCompetitionScreen() && SubmittingPanel) SetPictureOf(SubmittingPanel->Child(0), pic);
  HideTools();
}

// ---- confirm, final look, done ----

void DressUp::OkBtnClickCameraOn() {
  if (IsCompetitionScreen()) {
    PlayClipOn(character, "CharacterZoomOut");
    SetShown(SemiFinalGrid, true);
    for (auto* o : {MainGrid, Scroller, CoinsPanel, Homebtn}) SetShown(o, false);
    SoundParticlePlayAfterEffect();
  } else {
    for (auto* o : {MainGrid, Scroller, CoinsPanel, Homebtn}) SetShown(o, false);
    StartCoroutine(CameraZoomLater());
    if (NextLevel.empty())
      eng::LogLine("DressUp: no NextLevel key on screen ", scene()->name());
    else
      engine().store().WriteInt(NextLevel, 1);
  }
  HideTools();
}

eng::Routine DressUp::CameraZoomLater() {
  co_await eng::Wait(0.3);
  CameraZoomingOfchar();
}

void DressUp::CameraZoomingOfchar() {
  SetShown(SemiFinalGrid, true);
  if (engine().store().ReadInt("TutorialStarted") == 1) {
    links::TutorialHideTarget(engine(), 3);
    StartCoroutine(TutorialStep3Later());
  }
  for (auto* o : {MainGrid, Scroller, CoinsPanel, Homebtn}) SetShown(o, false);
  PlayClipOn(character, "CharacterZoomOut");
  if (CheckTopOfTheBody()) PlayClipOn(object(), "FullCharShow");
}

eng::Routine DressUp::TutorialStep3Later() {
  links::TutorialShowHand(engine());
  co_await eng::Wait(3.5);
  links::TutorialStep(engine(), 3);
}

void DressUp::BackBtnClicked() {
  SetShown(SemiFinalGrid, false);
  for (auto* o : {MainGrid, Scroller, CoinsPanel, Homebtn}) SetShown(o, true);
  if (DressGridCheck) {
    MainSelectionButton(kDressCategories);
    PlayClipOn(character, "CharacterZoomOut");
  } else {
    PlayClipOn(character, "CharFaceZoom");
    MainSelectionButton(kMakeUpCategories);
  }
  if (SelectionMusic)
    if (auto* a = SelectionMusic->GetComponent<eng::AudioSource>()) a->Stop();
  if (GameMusic)
    if (auto* a = GameMusic->GetComponent<eng::AudioSource>()) a->Play();
}

void DressUp::DoneBtn() {
  SoundsPlay();
  links::SetScoring(0);
  SetShown(CoinsPanel, true);
  SetShown(MainGrid, false);
  SetShown(Scroller, false);
  PlayClipOn(MainCharacter, "CharacterAnimScore");
  StartCoroutine(JudgeLater());
}

eng::Routine DressUp::JudgeLater() {
  co_await eng::Wait(1.2);
  ScoringBoardOn();
}

void DressUp::DoneMyChar() {
  SoundsPlay();
  for (auto* o : {SemiFinalGrid, MainGrid, Scroller, CoinsPanel}) SetShown(o, false);
  links::SetScoring(0);
  for (auto* g : AllSubScrollers) SetShown(g, false);
  SetShown(FillBar, false);
}

void DressUp::OkaybtnOfFailed() {
  for (auto* o : {MainGrid, CoinsPanel, Homebtn}) SetShown(o, true);
  if (SwitchCount == 1) PlayClipOn(character, "CharFaceZoom");
  MainSelectionButton(DressGridCheck ? kDressCategories : kMakeUpCategories);
}

// ---- capture ----

void DressUp::GoForSS() {
  SoundsPlay();
  for (auto* o : {MainGrid, SemiFinalGrid, CoinsPanel}) SetShown(o, false);
  const std::string& name = scene()->name();
  if (name == "Multi-International Celebrity" || name == "Multi-International Celebrity Events") {
    SetShown(SceneOtherIcon, false);
    SetShown(TimerObj, false);
  }
  PicTake();
}

// Each capture button sounds on its own, so GoForSS (which also runs PicTake) sounds twice.
void DressUp::PicTake() {
  SoundsPlay();
  links::TakeAutoScreenShot(engine());
}
void DressUp::ShareScreen() {
  SoundsPlay();
  links::TakeScreenShot(engine());
}
void DressUp::ShareAutoImage() {
  SoundsPlay();
  links::ShareAutoImage(engine());
}

void DressUp::CrossScreenShot() {
  SoundsPlay();
  links::HideCapturePreview(engine());
  SetShown(MainGrid, true);
}

// ---- leaving ----

std::string DressUp::HubScreen() const {
  return IsEventFlow() ? "EventSelection" : "MainSelection";
}

void DressUp::LeaveTo(const std::string& screen, bool clickSound) {
  if (clickSound) SoundsPlay();
  engine().LoadScene(screen);
}

void DressUp::Next() { LeaveTo(links::ScenetoLoad(), true); }
void DressUp::NextForAds() { LeaveTo(HubScreen(), true); }
void DressUp::GoMultiAds() { LeaveTo(HubScreen(), true); }
void DressUp::MainSelectionGo() { LeaveTo(HubScreen(), true); }
void DressUp::MainSelectionGoForAds() { LeaveTo(HubScreen(), true); }

void DressUp::NextSelection() {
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
