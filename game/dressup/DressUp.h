#pragma once
// The controller of the four dress-up screens. One component; its state grouped by concern,
// each concern's behaviour in its own files:
//   DressUpFigure     figure layers and the show/picture/clip helpers
//   DressUpBacks      back layers and the garment clips' events
//   DressUpGlows      selection glows
//   DressUpOutfit     item pictures and outfit flags
//   DressUpWardrobe   the category table and its one select and one remove
//   DressUpScreen     screen objects and flow state
//   DressUpFlow       opening, briefing panels, leaving
//   DressUpCategories category bar, halves, backgrounds
//   DressUpConfirm    confirm, final look, done, capture
//   DressUpEffects    sounds, particles, advertisement pacing, per-frame refresh
//   DressUpHooks      entry points of painting, match, judging and tutorial
//   DressUpLinks      the doors to run state, skin tones and services
// Screen files and scripts name every field flat (`DressUp.Dress`); register_dressup.cpp maps
// each flat name to its group.

#include <functional>
#include <string>
#include <vector>

#include "dressup/DressUpBacks.h"
#include "dressup/DressUpEffects.h"
#include "dressup/DressUpFigure.h"
#include "dressup/DressUpGlows.h"
#include "dressup/DressUpHooks.h"
#include "dressup/DressUpJudging.h"
#include "dressup/DressUpLookbook.h"
#include "dressup/DressUpMatch.h"
#include "dressup/DressUpOutfit.h"
#include "dressup/DressUpPaint.h"
#include "dressup/DressUpScreen.h"
#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

struct WardrobeCategory;

class DressUp : public eng::Component {
 public:
  using Objs = std::vector<eng::SceneObject*>;
  using Sounds = std::vector<eng::Sound>;

  // Class-wide, reached by satellites (relays, panels, tools).
  static eng::InstanceSlot<DressUp> instance;
  static eng::ClassWide<bool> triedToShowRewardedAd;
  static eng::ClassWide<bool> isLips;

  DressUpFigure figure;
  DressUpBacks backs;
  DressUpPictures pictures;
  DressUpGlows glows;
  DressUpOutfit outfit;
  DressUpScreen screen;
  DressUpFlowState flow;
  DressUpEffects effects;
  DressUpAdPacing ads;
  DressUpCompetition competition;
  DressUpTools tools;
  DressUpPaint paint;
  DressUpMatch match;
  DressUpJudging judging;
  DressUpLookbook lookbook;

  // ---- life ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- wardrobe (select with the 1-based item number) ----
  void DressChange(int num);
  void SkirtChange(int num);
  void TopChange(int num);
  void MexiChange(int num);
  void ShortDressesChange(int num);
  void GlovesChange(int num);
  void ShrugChange(int num);
  void HairChange(int num);
  void NecklaceChange(int num);
  void BracletChange(int num);
  void EaringChange(int num);
  void SkinToneChange(int num);
  void BlushChange(int num);
  void EyeChange(int num);
  void LipsStickChange(int num);
  void EyeLansFun(int lensNo);
  void CrownChange(int num);
  void ShoesChange(int num);
  void BagsChange(int num);
  void BouqeutChange(int num);
  void DeleteDress();
  void DeleteSkirt();
  void DeleteTop();
  void DeleteMexi();
  void DeleteShortDresses();
  void DeleteGloves();
  void DeleteShrug();
  void Deletewig();
  void DeleteNeclace();
  void DeleteBraclet();
  void DeleteEaring();
  void DeleteSkin();
  void DeleteBlush();
  void DeleteEyeShade();
  void DeleteLips();
  void SetDefualtLensFun();
  void DeleteCROWN();
  void DeleteShoes();
  void DeleteBags();
  void DeleteBpuquet();
  bool CheckTopOfTheBody() const { return outfit.TopGarmentWorn(); }
  void FalseOtherDress() { ClearGlows(glows.DressGlow); }

  // ---- back layers (DressUpBacks.cpp) ----
  void RemoveAllBacks();
  void DresPartActive();
  void Dress13ActiveSync();
  void MexiPartActive();
  void Mexi6ActiveSync();

  // ---- flow ----
  void DescriptionOpen();
  void DescriptionCross();
  void SimpleDescriptionOpen();
  void SimpleDescriptionCross();
  void ActivateNewCompititionPanle();
  void BackButton();
  void MainSelectionButton(int num);
  void FalseOtherMainScroller();
  void SwitchMaingrid();
  void SwitchMaingridPainting();
  void NextBtnInPaintingFunc();
  void AccessoriesBtnClicked();
  void DressItemBtnClicked();
  void MakeUpItemBtnClicked();
  void BgChanger();
  void DoneBtn();
  void OkBtnClickCameraOn();
  void CameraZoomingOfchar();
  void BackBtnClicked();
  void DoneMyChar();
  void OkaybtnOfFailed();
  void GoForSS();
  void PicTake();
  void ShareScreen();
  void ShareAutoImage();
  void CrossScreenShot();
  void Next();
  void NextForAds();
  void NextSelection();
  void NextSelectionForAds();
  void GoMultiAds();
  void MainSelectionGo();
  void MainSelectionGoForAds();

  // ---- sounds, effects, advertisement pacing ----
  void SoundsPlay();
  void TaskPlay();
  void ParticlesPlay();
  void AppreciationPlay();
  void SoundParticlePlayAfterEffect();
  void CallAdAfterFive();

  // ---- entry points of later features (DressUpHooks.cpp) ----
  void HideTools();
  void BlushOnPaint(int num);
  void LipsPaintFunt(int num);
  void EyebowFun(int toolno);
  void Eyelashesfun(int toolno);
  // ---- painting (DressUpPaint.cpp) ----
  void ShowFillBarLevelomplet();
  void PlayParticles(eng::SceneObject* other);
  void StopParticles();
  void ScoringBoardOn();
  void Submitbtnclick();
  void BeginCountdown();
  void StartOpponentTiming();

  // ---- the match (DressUpMatch.cpp) ----
  void CallIconCouroutin();
  void SetIconImageForScene();
  void ShowLeveItBtn();
  void LeaveItFunctionality();
  void loadEventselection();
  void TimeMechanismOfOpponent();
  void GetMoreTimes();
  void GetTimeByVideo();
  void SubmitPanelActive();
  void RestyleClicked();
  void SubmittedPanelFunction();
  void OtherCharacterGettingReady();
  void ShowCharForMultiEvents();
  void GoToMultiEventsSelection();
  void MatchUpdate();  // per frame: time up, both ready, the countdown texts

  // ---- judging (DressUpJudging.cpp) ----
  void ContinueButtonFailed();
  void Scoring();  // starts the scoring routine
  void FailedPanelOn();
  void CongratesPanelOn();
  void StyleScoreAddSave();
  void StyleScoreAddSaveOfMultiPlayer();
  void ScoringChecking();
  void WinningCheck();
  void MovingTags();
  void BoardMoves();
  void ScoringTypesCall();
  void DressScore();
  void MakeUpScore();
  void JewllaryScore();
  void BoardReturn();
  void ScoringAddingAfterSubmission();
  void WinnnigImageTrue();
  void AfterWinning();
  void NextbtnClicked();
  void ShowChar();
  void ShowCharForMultiEventsForConoPanel();

  // ---- lookbook, undo, surprise me (DressUpLookbook.cpp, DressUpHistory.cpp) ----
  void Undo();
  void Redo();
  void SurpriseMe();
  void SaveLook();
  void ExportPicture();
  void WearLookCode(const std::string& code);
  // What the figure shows now, category by category.
  Look CurrentLook() const;
  // Through the wardrobe's own operations; items not owned are left off. Returns how many.
  int WearLook(const Look& look, bool ownedOnly);
  // Before a wardrobe change or a shade choice: the look it changes, for undo.
  void NoteChange();
  void NoteShade(int which, int num);
  bool ItemOwned(int slot, int num) const;

  // The screen's variant, from its name.
  bool IsCompetitionScreen() const;
  bool IsEventFlow() const;

 private:
  // Wardrobe (DressUpWardrobe.cpp).
  void Select(const WardrobeCategory& c, int num);
  void Remove(const WardrobeCategory& c);
  bool ItemPicture(const std::vector<eng::Picture>& pics, int num, const char* what,
                   eng::Picture* out) const;
  void StartSelect(const Objs& glows);
  void FinishSelect();
  void FinishRemove(const Objs& glows);
  void ShowDefaultDressUnlessWorn(bool skirtOnly);
  void SetSkinTone(int num);
  // Flow helpers.
  void GoToMakeUp(bool withClip);
  void GoToDressing(bool withClip);
  void HighlightCategory(int num);
  void OpenBriefing(eng::SceneObject* panel, bool briefing);
  void CloseBriefing(eng::SceneObject* panel, bool briefing);
  void AfterBriefingClosed();
  void LeaveTo(const std::string& dest, bool clickSound);
  std::string HubScreen() const;
  void TailorForEvent();
  void PlayFrom(const Sounds& list, int count);
  eng::Routine AdWait();
  eng::Routine CameraZoomLater();
  eng::Routine TutorialStep3Later();
  eng::Routine JudgeLater();
  eng::Routine CloseBriefingLater();
  // Match and judging helpers.
  eng::Routine IconRoutine();
  eng::Routine LeaveLater();
  eng::Routine CountdownRoutine();
  eng::Routine ExtraTimeRoutine();
  eng::Routine OpponentRoutine();
  eng::Routine ScoringRoutine();
  eng::Routine Later(double seconds, std::function<void()> fn);
  void RefreshCountdown();
  void BothReady();
  void GrantExtraTime();
  static void StillFigure(eng::SceneObject* copy);
  bool PassesRequirements() const;
  bool FullOutfit() const;
  void CoinDraw(int lo, int hi, int step);
  void AdvanceRank(const char* counterKey);
  void PlayCoinsParticle();
  eng::SceneObject* CongoHolder() const;
  void CategoryScore(int* mine, int* theirs, eng::SceneObject* myText, eng::SceneObject* theirText,
                     bool first);
};

// "{0:00}": at least two digits.
std::string TwoDigits(int v);

}  // namespace modique
