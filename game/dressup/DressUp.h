#pragma once
// The controller of the four dress-up screens. One class, split by concern:
//   DressUpWardrobe.cpp  select / remove operations, glows, back layers, outfit flags
//   DressUpFlow.cpp      opening, briefing, category bar, halves, backgrounds, confirm, leave
//   DressUpEffects.cpp   sounds, particles, the in-game advertisement trigger, per-frame refresh
//   DressUpHooks.cpp     entry points of painting, match, judging, capture and tutorial
//   DressUpLinks.cpp     the doors to run state, skin tones and services

#include <string>
#include <vector>

#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

class DressUp : public eng::Component {
 public:
  using Obj = eng::SceneObject*;
  using Objs = std::vector<eng::SceneObject*>;
  using Pics = std::vector<eng::Picture>;
  using Sounds = std::vector<eng::Sound>;

  // Class-wide, reached by satellites (relays, panels, tools).
  static eng::InstanceSlot<DressUp> instance;
  static bool triedToShowRewardedAd;
  static bool isLips;

  // ---- figure layers ----
  Obj Dress = nullptr, Skirt = nullptr, Top = nullptr, Mexi = nullptr, ShortFroks = nullptr;
  Obj Gloves = nullptr, Shrugs = nullptr, HairNew = nullptr, OldHair = nullptr;
  Obj Necklace = nullptr, Braclet = nullptr, Earings = nullptr, Crown = nullptr;
  Obj Shoes = nullptr, Bag = nullptr, Bouquet = nullptr;
  Obj Blush = nullptr, eyeShade = nullptr, Lips = nullptr, EyeLensePaint = nullptr;
  Obj Char = nullptr, RightHand = nullptr, LeftHand = nullptr;
  Obj HandRightFront = nullptr, HandLeftFront = nullptr;
  Obj DefaultDress = nullptr, DefaultBlouse = nullptr;

  // ---- back layers (number = item number of the garment) ----
  Obj DressBack3 = nullptr, DressBack8 = nullptr, DressBack10 = nullptr, DressBack12 = nullptr,
      DressBack13 = nullptr;
  Obj Mexiback4 = nullptr, Mexiback6 = nullptr, Mexiback7 = nullptr, Mexiback8 = nullptr,
      Mexiback9 = nullptr, Mexiback11 = nullptr, Mexiback12 = nullptr;

  // ---- item pictures, indexed by item number - 1 ----
  Pics DressesAssign, SkirtsAssign, TopAssign, MexiAssign, ShortFrokAssign, GlovesAssign,
      ShrugAssign, HairsAssign, NeclaceAssign, BracletAssign, EaringAssign, SkinToneAssign,
      BlushAssign, EyeshadeAssign, LipsAssign, CrownAssign, ShoesAssign, BagsAssign, BouquetsAssign,
      eyelansImages;
  eng::Picture DefaultEye, DefaultLips, LensDefultImage;

  // ---- selection glows, parallel to the item buttons ----
  Objs DressGlow, SkirtGlow, TopGlow, MexiGlow, ShortFrokGlow, GloveGlow, ShrugGlow, HairsGlow,
      NecklaceGlow, BracletGlow, EaringsGlow, SkinToneGlow, BlushGlow, EyeShadeGlow, LipsGlow,
      CrownGlow, ShoesGlow, BagsGlow, Bouquetglow, EyeLansGlow, EyeBrowGlow, EyeLashesGlow;

  // ---- outfit flags ----
  bool DressTrue = false, Toptrue = false, MexiTrue = false, ShortFrokTrue = false;
  bool glovesCheck = false, Wigcheck = false, NeclaceCheck = false, BracletCheck = false;
  bool EaringCheck = false, SkinCheck = false, BlushCheck = false, EyeShadecheck = false;
  bool LipsCheck = false, CrownCheck = false, ShoesCheck = false, BagCheck = false;
  bool eyesColorCheck = false;
  int DressNum = 0, MexiNum = 0;

  // ---- screen objects of the flow ----
  Obj MainGrid = nullptr, Scroller = nullptr, SemiFinalGrid = nullptr, CoinsPanel = nullptr;
  Obj Homebtn = nullptr, Okbtn = nullptr, NextBtnInPainting = nullptr;
  Objs MainGridGlows, AllSubScrollers;
  eng::Picture UnSelectedMainGridBtns, SelectedMainGridBtns;
  Obj DressItem = nullptr, MakeUpItems = nullptr, AccessoriesItem = nullptr;
  Obj character = nullptr, MainCharacter = nullptr;
  Obj LongDressBtn = nullptr, ShortDressBtn = nullptr, longMexiBtn = nullptr,
      ShortFrokBtn = nullptr;
  Obj LongDressGrid = nullptr, ShortDressGrid = nullptr, longMexiGrid = nullptr,
      ShortFrokGrid = nullptr;
  Obj DescriptionPanel = nullptr, SimpleDescription = nullptr, NewCompititionPanle = nullptr,
      GoToMainMenuPopup = nullptr;
  Obj Bg = nullptr, SubmittingPanel = nullptr;
  Sounds SoundsArray, TaskArray, Appreciation;
  Objs TaskParticles;
  Obj SelectionMusic = nullptr, GameMusic = nullptr;  // objects with an AudioSource
  eng::Sound ConfettiSound, CelebrationSound, CloseSound;
  Obj confettiParticle = nullptr;
  Obj MyId = nullptr;  // text
  std::vector<std::string> MyId_Array;
  Obj CoinsAre = nullptr;                            // text
  Obj TimerObj = nullptr, SceneOtherIcon = nullptr;  // hidden while capturing a competition look

  bool DressGridCheck = true, Makeupcheck = false;
  int SwitchCount = 0;
  int BGcounter = 0;
  bool FortySecondBool = false;
  int StaticAdCounter = 0;
  int gameplaycount = 0;
  bool DesrcriptionTrue = false, TimeStart = false;
  std::string NextLevel;

  // ---- competition state reset by the opening ----
  bool GamePlay = true, Undressed = true, SubmitTrue = false, TimesUpPanelShow = false,
       AlreadyGetTime = false, winingtrue = false, Winner = false;
  int iconchangcounter = 0;

  // ---- painting objects the flow hides ----
  Obj BlushTool = nullptr, LipstickTool = nullptr, EyeBrowTool = nullptr, EyelashesTool = nullptr;
  Obj FillBar = nullptr;
  bool isParticleplay = false;
  std::string lastBtnCliked;

  // ---- tutorial hand (its targets live on the hand) ----
  Obj TutorialHand = nullptr;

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
  void RemoveAllBacks();
  void DresPartActive();
  void Dress13ActiveSync();
  void MexiPartActive();
  void Mexi6ActiveSync();
  bool CheckTopOfTheBody() const { return DressTrue || Toptrue || MexiTrue || ShortFrokTrue; }
  // Hides every glow of a category and shows each glow's first child.
  static void FalseOtherGlows(const Objs& glows);
  void FalseOtherDress() { FalseOtherGlows(DressGlow); }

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
  void ScoringBoardOn();
  void Submitbtnclick();
  void BeginCountdown();
  void StartOpponentTiming();

  // The screen's variant, from its name.
  bool IsCompetitionScreen() const;
  bool IsEventFlow() const;

 private:
  // Wardrobe helpers.
  bool ItemPicture(const Pics& pics, int num, const char* what, eng::Picture* out) const;
  void SelectGlow(const Objs& glows, int num) const;
  void StartSelect(const Objs& glows);
  void FinishSelect();
  void FinishRemove(const Objs& glows);
  void ShowDefaultDressUnlessWorn(bool skirtOnly);
  void SetSkinTone(int num);
  // Flow helpers.
  void GoToMakeUp(bool withClip);
  void GoToDressing(bool withClip);
  void OpenDefaultCategory();
  void HighlightCategory(int num);
  void OpenBriefing(eng::SceneObject* panel, bool briefing);
  void CloseBriefing(eng::SceneObject* panel, bool briefing);
  void AfterBriefingClosed();
  void LeaveTo(const std::string& scene, bool clickSound);
  std::string HubScreen() const;
  void TailorForEvent();
  void PlayFrom(const Sounds& list, int count);
  eng::Routine AdWait();
  eng::Routine CameraZoomLater();
  eng::Routine TutorialStep3Later();
  eng::Routine JudgeLater();
  eng::Routine CloseBriefingLater();
  bool closingBriefing_ = false, closingTips_ = false;
};

// Shared by the select and remove operations and the tests.
void SetShown(eng::SceneObject* o, bool on);
bool IsOn(const eng::SceneObject* o);
void SetPictureOf(eng::SceneObject* o, const eng::Picture& p);
void PlayClipOn(eng::SceneObject* o, const std::string& clip);
// "{0:00}": at least two digits.
std::string TwoDigits(int v);

}  // namespace modique
