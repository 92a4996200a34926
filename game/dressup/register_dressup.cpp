// Registration of the dress-up subsystem's component types and screen-file generators.
#include "dressup/CatalogueGenerator.h"
#include "dressup/DressAnimations.h"
#include "dressup/DressUp.h"
#include "dressup/Emoji.h"
#include "dressup/EmojieHandler.h"
#include "dressup/ItemGridLayout.h"
#include "dressup/PlayGif.h"
#include "dressup/effects/ChangeBg.h"
#include "dressup/effects/ElementTriggerScroll.h"
#include "dressup/effects/GridMove.h"
#include "dressup/effects/HideShowObjects.h"
#include "dressup/effects/ScaleObject.h"
#include "dressup/effects/TowSidedBg.h"
#include "dressup/effects/Z.h"
#include "dressup/effects/destroySelf.h"
#include "dressup/effects/moveobj.h"
#include "dressup/effects/particle_ss.h"
#include "dressup/effects/startanim.h"
#include "dressup/effects/stopanim.h"
#include "engine/loader/loader.h"
#include "engine/scene/registry.h"
#include "game.h"

namespace modique {

namespace {

void RegisterDressUpFields(eng::TypeBuilder<DressUp>& t) {
  using D = DressUp;
#define F(name) t.Field(#name, &D::name)
  // Figure layers and backs.
  F(Dress);
  F(Skirt);
  F(Top);
  F(Mexi);
  F(ShortFroks);
  F(Gloves);
  F(Shrugs);
  F(HairNew);
  F(OldHair);
  F(Necklace);
  F(Braclet);
  F(Earings);
  F(Crown);
  F(Shoes);
  F(Bag);
  F(Bouquet);
  F(Blush);
  F(eyeShade);
  F(Lips);
  F(EyeLensePaint);
  F(Char);
  F(RightHand);
  F(LeftHand);
  F(HandRightFront);
  F(HandLeftFront);
  F(DefaultDress);
  F(DefaultBlouse);
  F(DressBack3);
  F(DressBack8);
  F(DressBack10);
  F(DressBack12);
  F(DressBack13);
  F(Mexiback4);
  F(Mexiback6);
  F(Mexiback7);
  F(Mexiback8);
  F(Mexiback9);
  F(Mexiback11);
  F(Mexiback12);
  // Pictures.
  F(DressesAssign);
  F(SkirtsAssign);
  F(TopAssign);
  F(MexiAssign);
  F(ShortFrokAssign);
  F(GlovesAssign);
  F(ShrugAssign);
  F(HairsAssign);
  F(NeclaceAssign);
  F(BracletAssign);
  F(EaringAssign);
  F(SkinToneAssign);
  F(BlushAssign);
  F(EyeshadeAssign);
  F(LipsAssign);
  F(CrownAssign);
  F(ShoesAssign);
  F(BagsAssign);
  F(BouquetsAssign);
  F(eyelansImages);
  F(DefaultEye);
  F(DefaultLips);
  F(LensDefultImage);
  // Glows.
  F(DressGlow);
  F(SkirtGlow);
  F(TopGlow);
  F(MexiGlow);
  F(ShortFrokGlow);
  F(GloveGlow);
  F(ShrugGlow);
  F(HairsGlow);
  F(NecklaceGlow);
  F(BracletGlow);
  F(EaringsGlow);
  F(SkinToneGlow);
  F(BlushGlow);
  F(EyeShadeGlow);
  F(LipsGlow);
  F(CrownGlow);
  F(ShoesGlow);
  F(BagsGlow);
  F(Bouquetglow);
  F(EyeLansGlow);
  F(EyeBrowGlow);
  F(EyeLashesGlow);
  // Outfit flags and garment numbers.
  F(DressTrue);
  F(Toptrue);
  F(MexiTrue);
  F(ShortFrokTrue);
  F(glovesCheck);
  F(Wigcheck);
  F(NeclaceCheck);
  F(BracletCheck);
  F(EaringCheck);
  F(SkinCheck);
  F(BlushCheck);
  F(EyeShadecheck);
  F(LipsCheck);
  F(CrownCheck);
  F(ShoesCheck);
  F(BagCheck);
  F(eyesColorCheck);
  F(DressNum);
  F(MexiNum);
  // Flow.
  F(MainGrid);
  F(Scroller);
  F(SemiFinalGrid);
  F(CoinsPanel);
  F(Homebtn);
  F(Okbtn);
  F(NextBtnInPainting);
  F(MainGridGlows);
  F(AllSubScrollers);
  F(UnSelectedMainGridBtns);
  F(SelectedMainGridBtns);
  F(DressItem);
  F(MakeUpItems);
  F(AccessoriesItem);
  F(character);
  F(MainCharacter);
  F(LongDressBtn);
  F(ShortDressBtn);
  F(longMexiBtn);
  F(ShortFrokBtn);
  F(LongDressGrid);
  F(ShortDressGrid);
  F(longMexiGrid);
  F(ShortFrokGrid);
  F(DescriptionPanel);
  F(SimpleDescription);
  F(NewCompititionPanle);
  F(GoToMainMenuPopup);
  F(Bg);
  F(SubmittingPanel);
  F(SoundsArray);
  F(TaskArray);
  F(Appreciation);
  F(TaskParticles);
  F(SelectionMusic);
  F(GameMusic);
  F(ConfettiSound);
  F(CelebrationSound);
  F(CloseSound);
  F(confettiParticle);
  F(MyId);
  F(MyId_Array);
  F(CoinsAre);
  F(TimerObj);
  F(SceneOtherIcon);
  F(DressGridCheck);
  F(Makeupcheck);
  F(SwitchCount);
  F(BGcounter);
  F(FortySecondBool);
  F(StaticAdCounter);
  F(gameplaycount);
  F(DesrcriptionTrue);
  F(TimeStart);
  F(NextLevel);
  F(GamePlay);
  F(Undressed);
  F(SubmitTrue);
  F(TimesUpPanelShow);
  F(AlreadyGetTime);
  F(winingtrue);
  F(Winner);
  F(iconchangcounter);
  // Painting objects the flow hides, and the tutorial hand.
  F(BlushTool);
  F(LipstickTool);
  F(EyeBrowTool);
  F(EyelashesTool);
  F(FillBar);
  F(isParticleplay);
  F(lastBtnCliked);
  F(TutorialHand);
#undef F
}

void RegisterDressUpMethods(eng::TypeBuilder<DressUp>& t) {
  using D = DressUp;
#define M(name) t.Method(#name, &D::name)
  M(DressChange);
  M(SkirtChange);
  M(TopChange);
  M(MexiChange);
  M(ShortDressesChange);
  M(GlovesChange);
  M(ShrugChange);
  M(HairChange);
  M(NecklaceChange);
  M(BracletChange);
  M(EaringChange);
  M(SkinToneChange);
  M(BlushChange);
  M(EyeChange);
  M(LipsStickChange);
  M(EyeLansFun);
  M(CrownChange);
  M(ShoesChange);
  M(BagsChange);
  M(BouqeutChange);
  M(DeleteDress);
  M(DeleteSkirt);
  M(DeleteTop);
  M(DeleteMexi);
  M(DeleteShortDresses);
  M(DeleteGloves);
  M(DeleteShrug);
  M(Deletewig);
  M(DeleteNeclace);
  M(DeleteBraclet);
  M(DeleteEaring);
  M(DeleteSkin);
  M(DeleteBlush);
  M(DeleteEyeShade);
  M(DeleteLips);
  M(SetDefualtLensFun);
  M(DeleteCROWN);
  M(DeleteShoes);
  M(DeleteBags);
  M(DeleteBpuquet);
  M(RemoveAllBacks);
  M(FalseOtherDress);
  M(DresPartActive);
  M(Dress13ActiveSync);
  M(MexiPartActive);
  M(Mexi6ActiveSync);
  M(DescriptionOpen);
  M(DescriptionCross);
  M(SimpleDescriptionOpen);
  M(SimpleDescriptionCross);
  M(ActivateNewCompititionPanle);
  M(BackButton);
  M(MainSelectionButton);
  M(FalseOtherMainScroller);
  M(SwitchMaingrid);
  M(SwitchMaingridPainting);
  M(NextBtnInPaintingFunc);
  M(AccessoriesBtnClicked);
  M(DressItemBtnClicked);
  M(MakeUpItemBtnClicked);
  M(BgChanger);
  M(SoundsPlay);
  M(TaskPlay);
  M(ParticlesPlay);
  M(AppreciationPlay);
  M(CallAdAfterFive);
  M(DoneBtn);
  M(OkBtnClickCameraOn);
  M(CameraZoomingOfchar);
  M(BackBtnClicked);
  M(DoneMyChar);
  M(OkaybtnOfFailed);
  M(SoundParticlePlayAfterEffect);
  M(GoForSS);
  M(PicTake);
  M(ShareScreen);
  M(ShareAutoImage);
  M(CrossScreenShot);
  M(Next);
  M(NextForAds);
  M(NextSelection);
  M(NextSelectionForAds);
  M(GoMultiAds);
  M(MainSelectionGo);
  M(MainSelectionGoForAds);
  M(HideTools);
  M(BlushOnPaint);
  M(LipsPaintFunt);
  M(EyebowFun);
  M(Eyelashesfun);
  M(ScoringBoardOn);
  M(Submitbtnclick);
#undef M
}

}  // namespace

void RegisterDressupTypes() {
  auto dress = eng::Register<DressUp>("DressUp");
  RegisterDressUpFields(dress);
  RegisterDressUpMethods(dress);
  auto& reg = eng::Registry::Get();
  reg.AddStatic("DressUp", "triedToShowRewardedAd",
                [] { return eng::FieldValue(DressUp::triedToShowRewardedAd); });
  reg.AddStatic("DressUp", "isLips", [] { return eng::FieldValue(DressUp::isLips); });
  reg.AddStatic("DressUp", "instance", [] {
    return eng::FieldValue(DressUp::instance ? DressUp::instance->object() : nullptr);
  });

  eng::Register<DressAnimations>("DressAnimations")
      .Method("DressAnimComplete", &DressAnimations::DressAnimComplete)
      .Method("Dress13Active", &DressAnimations::Dress13Active)
      .Method("MexiAnimComplete", &DressAnimations::MexiAnimComplete)
      .Method("Mexi6Active", &DressAnimations::Mexi6Active);

  eng::Register<ItemGridLayout>("ItemGridLayout")
      .Field("columns", &ItemGridLayout::columns)
      .Field("cellSize", &ItemGridLayout::cellSize)
      .Field("spacing", &ItemGridLayout::spacing)
      .Field("top", &ItemGridLayout::top);

  // Mood reactions.
  eng::Register<Emoji>("Emoji").Field("sprites", &Emoji::sprites);
  eng::Register<PlayGif>("PlayGif")
      .Field("rectTransform", &PlayGif::rectTransform)
      .Field("sprites", &PlayGif::sprites)
      .Field("image", &PlayGif::image)
      .Field("scalingSpeed", &PlayGif::scalingSpeed)
      .Field("animationSpeed", &PlayGif::animationSpeed)
      .Field("maxTargetScale", &PlayGif::maxTargetScale)
      .Field("minTargetScale", &PlayGif::minTargetScale)
      .Field("i", &PlayGif::i)
      .Field("isPlaying", &PlayGif::isPlaying)
      .Field("canDelete", &PlayGif::canDelete);
  eng::Register<EmojieHandler>("EmojieHandler")
      .Field("happyEmojies", &EmojieHandler::happyEmojies)
      .Field("sadEmojies", &EmojieHandler::sadEmojies)
      .Field("angryEmojies", &EmojieHandler::angryEmojies)
      .Field("centerPoint", &EmojieHandler::centerPoint)
      .Field("boundsFromCenter", &EmojieHandler::boundsFromCenter)
      .Field("canvas", &EmojieHandler::canvas)
      .Field("emojiPlayer", &EmojieHandler::emojiPlayer)
      .Field("emojiCount", &EmojieHandler::emojiCount)
      .Method("HappyMood", &EmojieHandler::HappyMood)
      .Method("SadMood", &EmojieHandler::SadMood)
      .Method("AngryMood", &EmojieHandler::AngryMood);

  // Screen effects.
  eng::Register<ChangeBg>("ChangeBg")
      .Field("NewBg", &ChangeBg::NewBg)
      .Field("oldBg", &ChangeBg::oldBg);
  eng::Register<GridMove>("GridMove");
  eng::Register<HideShowObjects>("HideShowObjects").Field("objs", &HideShowObjects::objs);
  eng::Register<ElementTriggerScroll>("ElementTriggerScroll")
      .Field("content", &ElementTriggerScroll::content)
      .Field("viewport", &ElementTriggerScroll::viewport)
      .Field("Top", &ElementTriggerScroll::Top)
      .Field("Bottom", &ElementTriggerScroll::Bottom);
  eng::Register<ScaleObject>("ScaleObject");
  eng::Register<moveobj>("moveobj");
  eng::Register<Z>("Z").Field("speed", &Z::speed).Field("multiple", &Z::multiple);
  eng::Register<destroySelf>("destroySelf").Field("time_", &destroySelf::time_);
  eng::Register<particle_ss>("particle_ss").Method("ColorChange", &particle_ss::ColorChangeText);
  eng::Register<startanim>("startanim")
      .Method("CallDescriptionPanelCross", &startanim::CallDescriptionPanelCross);
  eng::Register<stopanim>("stopanim").Method("StopAnim", &stopanim::StopAnim);
  eng::Register<TowSidedBg>("TowSidedBg")
      .Field("PlayerID", &TowSidedBg::PlayerID)
      .Field("OpenentID", &TowSidedBg::OpenentID)
      .Field("PlayerFace", &TowSidedBg::PlayerFace)
      .Field("OponentFace", &TowSidedBg::OponentFace)
      .Field("MyIamge", &TowSidedBg::MyIamge);
}

void ResetDressupState() {
  DressUp::triedToShowRewardedAd = false;
  DressUp::isLips = false;
}

void InstallDressupGenerators(eng::ScreenLoader& loader, const std::string& contentDir) {
  auto content = std::make_shared<DressupContent>(contentDir);
  loader.AddGenerator(
      "catalogue", [content](const nlohmann::json& node, nlohmann::json* out, std::string* error) {
        return ExpandCatalogue(*content, node, out, error);
      });
  loader.AddGenerator(
      "names", [content](const nlohmann::json& node, nlohmann::json* out, std::string* error) {
        return ExpandNames(*content, node, out, error);
      });
  loader.AddGenerator(
      "stickers", [content](const nlohmann::json& node, nlohmann::json* out, std::string* error) {
        return ExpandStickers(*content, node, out, error);
      });
}

}  // namespace modique
