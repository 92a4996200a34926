// Registration of the dress-up subsystem's component types and screen-file generators.
#include "dressup/CatalogueGenerator.h"
#include "dressup/DressAnimations.h"
#include "dressup/DressUp.h"
#include "dressup/Emoji.h"
#include "dressup/EmojieHandler.h"
#include "dressup/ItemGridLayout.h"
#include "dressup/register_feedback.h"
#include "dressup/register_lookbook.h"
#include "dressup/register_paint.h"
#include "dressup/PlayGif.h"
#include "dressup/register_match.h"
#include "dressup/effects/ChangeBg.h"
#include "dressup/effects/ElementTriggerScroll.h"
#include "dressup/effects/ListPageButton.h"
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

// Fills the DressUp entry with fields that live one level down: the first pointer to member picks
// a nested struct of DressUp and the second a field in it, so "Dress" leads to figure.Dress. The
// string is the key for lookups by name. It is typed separately from the member, so the compiler
// can't tell when the two part, and renaming just the member leaves the old key in place. In this
// function each key repeats the member's own spelling, odd or not.
void RegisterDressUpFields(eng::TypeBuilder<DressUp>& t) {
  using D = DressUp;
  // Figure layers and backs.
  t.Field("Dress", &D::figure, &DressUpFigure::Dress);
  t.Field("Skirt", &D::figure, &DressUpFigure::Skirt);
  t.Field("Top", &D::figure, &DressUpFigure::Top);
  t.Field("Mexi", &D::figure, &DressUpFigure::Mexi);
  t.Field("ShortFroks", &D::figure, &DressUpFigure::ShortFroks);
  t.Field("Gloves", &D::figure, &DressUpFigure::Gloves);
  t.Field("Shrugs", &D::figure, &DressUpFigure::Shrugs);
  // Hair is spelled differently from group to group: the layers are HairNew and OldHair, the
  // pictures HairsAssign, the glow HairsGlow and the outfit flag Wigcheck. A search for one
  // spelling misses the others, so follow a category through the groups by hand.
  t.Field("HairNew", &D::figure, &DressUpFigure::HairNew);
  t.Field("OldHair", &D::figure, &DressUpFigure::OldHair);
  t.Field("Necklace", &D::figure, &DressUpFigure::Necklace);
  t.Field("Braclet", &D::figure, &DressUpFigure::Braclet);
  t.Field("Earings", &D::figure, &DressUpFigure::Earings);
  t.Field("Crown", &D::figure, &DressUpFigure::Crown);
  t.Field("Shoes", &D::figure, &DressUpFigure::Shoes);
  t.Field("Bag", &D::figure, &DressUpFigure::Bag);
  t.Field("Bouquet", &D::figure, &DressUpFigure::Bouquet);
  t.Field("Blush", &D::figure, &DressUpFigure::Blush);
  t.Field("eyeShade", &D::figure, &DressUpFigure::eyeShade);
  t.Field("Lips", &D::figure, &DressUpFigure::Lips);
  t.Field("EyeLensePaint", &D::figure, &DressUpFigure::EyeLensePaint);
  t.Field("Char", &D::figure, &DressUpFigure::Char);
  t.Field("RightHand", &D::figure, &DressUpFigure::RightHand);
  t.Field("LeftHand", &D::figure, &DressUpFigure::LeftHand);
  t.Field("HandRightFront", &D::figure, &DressUpFigure::HandRightFront);
  t.Field("HandLeftFront", &D::figure, &DressUpFigure::HandLeftFront);
  t.Field("DefaultDress", &D::figure, &DressUpFigure::DefaultDress);
  t.Field("DefaultBlouse", &D::figure, &DressUpFigure::DefaultBlouse);
  // The number is part of the name and not an index: this list holds DressBack 3, 8, 10, 12 and
  // 13, and a Mexiback series with gaps of its own. A loop that built names from a running number
  // would ask for DressBack4, which isn't here.
  t.Field("DressBack3", &D::backs, &DressUpBacks::DressBack3);
  t.Field("DressBack8", &D::backs, &DressUpBacks::DressBack8);
  t.Field("DressBack10", &D::backs, &DressUpBacks::DressBack10);
  t.Field("DressBack12", &D::backs, &DressUpBacks::DressBack12);
  t.Field("DressBack13", &D::backs, &DressUpBacks::DressBack13);
  t.Field("Mexiback4", &D::backs, &DressUpBacks::Mexiback4);
  t.Field("Mexiback6", &D::backs, &DressUpBacks::Mexiback6);
  t.Field("Mexiback7", &D::backs, &DressUpBacks::Mexiback7);
  t.Field("Mexiback8", &D::backs, &DressUpBacks::Mexiback8);
  t.Field("Mexiback9", &D::backs, &DressUpBacks::Mexiback9);
  t.Field("Mexiback11", &D::backs, &DressUpBacks::Mexiback11);
  t.Field("Mexiback12", &D::backs, &DressUpBacks::Mexiback12);
  // Pictures.
  t.Field("DressesAssign", &D::pictures, &DressUpPictures::DressesAssign);
  // The owner is now `pictures`. A member of one nested struct can't be reached through another,
  // so a line copied between groups needs both of its pointers changed.
  t.Field("SkirtsAssign", &D::pictures, &DressUpPictures::SkirtsAssign);
  t.Field("TopAssign", &D::pictures, &DressUpPictures::TopAssign);
  t.Field("MexiAssign", &D::pictures, &DressUpPictures::MexiAssign);
  t.Field("ShortFrokAssign", &D::pictures, &DressUpPictures::ShortFrokAssign);
  t.Field("GlovesAssign", &D::pictures, &DressUpPictures::GlovesAssign);
  t.Field("ShrugAssign", &D::pictures, &DressUpPictures::ShrugAssign);
  t.Field("HairsAssign", &D::pictures, &DressUpPictures::HairsAssign);
  t.Field("NeclaceAssign", &D::pictures, &DressUpPictures::NeclaceAssign);
  t.Field("BracletAssign", &D::pictures, &DressUpPictures::BracletAssign);
  t.Field("EaringAssign", &D::pictures, &DressUpPictures::EaringAssign);
  t.Field("SkinToneAssign", &D::pictures, &DressUpPictures::SkinToneAssign);
  t.Field("BlushAssign", &D::pictures, &DressUpPictures::BlushAssign);
  t.Field("EyeshadeAssign", &D::pictures, &DressUpPictures::EyeshadeAssign);
  t.Field("LipsAssign", &D::pictures, &DressUpPictures::LipsAssign);
  t.Field("CrownAssign", &D::pictures, &DressUpPictures::CrownAssign);
  t.Field("ShoesAssign", &D::pictures, &DressUpPictures::ShoesAssign);
  t.Field("BagsAssign", &D::pictures, &DressUpPictures::BagsAssign);
  t.Field("BouquetsAssign", &D::pictures, &DressUpPictures::BouquetsAssign);
  t.Field("eyelansImages", &D::pictures, &DressUpPictures::eyelansImages);
  t.Field("DefaultEye", &D::pictures, &DressUpPictures::DefaultEye);
  t.Field("DefaultLips", &D::pictures, &DressUpPictures::DefaultLips);
  t.Field("LensDefultImage", &D::pictures, &DressUpPictures::LensDefultImage);
  // Glows.
  t.Field("DressGlow", &D::glows, &DressUpGlows::DressGlow);
  t.Field("SkirtGlow", &D::glows, &DressUpGlows::SkirtGlow);
  t.Field("TopGlow", &D::glows, &DressUpGlows::TopGlow);
  t.Field("MexiGlow", &D::glows, &DressUpGlows::MexiGlow);
  t.Field("ShortFrokGlow", &D::glows, &DressUpGlows::ShortFrokGlow);
  t.Field("GloveGlow", &D::glows, &DressUpGlows::GloveGlow);
  t.Field("ShrugGlow", &D::glows, &DressUpGlows::ShrugGlow);
  t.Field("HairsGlow", &D::glows, &DressUpGlows::HairsGlow);
  t.Field("NecklaceGlow", &D::glows, &DressUpGlows::NecklaceGlow);
  t.Field("BracletGlow", &D::glows, &DressUpGlows::BracletGlow);
  t.Field("EaringsGlow", &D::glows, &DressUpGlows::EaringsGlow);
  t.Field("SkinToneGlow", &D::glows, &DressUpGlows::SkinToneGlow);
  t.Field("BlushGlow", &D::glows, &DressUpGlows::BlushGlow);
  t.Field("EyeShadeGlow", &D::glows, &DressUpGlows::EyeShadeGlow);
  t.Field("LipsGlow", &D::glows, &DressUpGlows::LipsGlow);
  t.Field("CrownGlow", &D::glows, &DressUpGlows::CrownGlow);
  t.Field("ShoesGlow", &D::glows, &DressUpGlows::ShoesGlow);
  t.Field("BagsGlow", &D::glows, &DressUpGlows::BagsGlow);
  t.Field("Bouquetglow", &D::glows, &DressUpGlows::Bouquetglow);
  t.Field("EyeLansGlow", &D::glows, &DressUpGlows::EyeLansGlow);
  t.Field("EyeBrowGlow", &D::glows, &DressUpGlows::EyeBrowGlow);
  t.Field("EyeLashesGlow", &D::glows, &DressUpGlows::EyeLashesGlow);
  // Outfit flags and garment numbers.
  t.Field("DressTrue", &D::outfit, &DressUpOutfit::DressTrue);
  // The endings vary between True, true, Check and check, so copy a flag's key from here and don't
  // derive it from a garment's name. This run has no entry for the skirt, the shrug or the
  // bouquet, though each has a layer, pictures and a glow above.
  t.Field("Toptrue", &D::outfit, &DressUpOutfit::Toptrue);
  t.Field("MexiTrue", &D::outfit, &DressUpOutfit::MexiTrue);
  t.Field("ShortFrokTrue", &D::outfit, &DressUpOutfit::ShortFrokTrue);
  t.Field("glovesCheck", &D::outfit, &DressUpOutfit::glovesCheck);
  t.Field("Wigcheck", &D::outfit, &DressUpOutfit::Wigcheck);
  t.Field("NeclaceCheck", &D::outfit, &DressUpOutfit::NeclaceCheck);
  t.Field("BracletCheck", &D::outfit, &DressUpOutfit::BracletCheck);
  t.Field("EaringCheck", &D::outfit, &DressUpOutfit::EaringCheck);
  t.Field("SkinCheck", &D::outfit, &DressUpOutfit::SkinCheck);
  t.Field("BlushCheck", &D::outfit, &DressUpOutfit::BlushCheck);
  t.Field("EyeShadecheck", &D::outfit, &DressUpOutfit::EyeShadecheck);
  t.Field("LipsCheck", &D::outfit, &DressUpOutfit::LipsCheck);
  t.Field("CrownCheck", &D::outfit, &DressUpOutfit::CrownCheck);
  t.Field("ShoesCheck", &D::outfit, &DressUpOutfit::ShoesCheck);
  t.Field("BagCheck", &D::outfit, &DressUpOutfit::BagCheck);
  t.Field("eyesColorCheck", &D::outfit, &DressUpOutfit::eyesColorCheck);
  t.Field("DressNum", &D::outfit, &DressUpOutfit::DressNum);
  t.Field("MexiNum", &D::outfit, &DressUpOutfit::MexiNum);
  // Flow.
  t.Field("MainGrid", &D::screen, &DressUpScreen::MainGrid);
  // This run is grouped by topic and not by owner: it draws on `screen`, `effects`, `flow`, `ads`
  // and `competition`, and returns to `screen` and `flow` in between. Check the first pointer of a
  // neighbouring line before copying it.
  t.Field("Scroller", &D::screen, &DressUpScreen::Scroller);
  t.Field("SemiFinalGrid", &D::screen, &DressUpScreen::SemiFinalGrid);
  t.Field("CoinsPanel", &D::screen, &DressUpScreen::CoinsPanel);
  t.Field("Homebtn", &D::screen, &DressUpScreen::Homebtn);
  t.Field("Okbtn", &D::screen, &DressUpScreen::Okbtn);
  t.Field("NextBtnInPainting", &D::screen, &DressUpScreen::NextBtnInPainting);
  t.Field("MainGridGlows", &D::screen, &DressUpScreen::MainGridGlows);
  t.Field("AllSubScrollers", &D::screen, &DressUpScreen::AllSubScrollers);
  t.Field("UnSelectedMainGridBtns", &D::screen, &DressUpScreen::UnSelectedMainGridBtns);
  t.Field("SelectedMainGridBtns", &D::screen, &DressUpScreen::SelectedMainGridBtns);
  t.Field("DressItem", &D::screen, &DressUpScreen::DressItem);
  t.Field("MakeUpItems", &D::screen, &DressUpScreen::MakeUpItems);
  t.Field("AccessoriesItem", &D::screen, &DressUpScreen::AccessoriesItem);
  t.Field("character", &D::screen, &DressUpScreen::character);
  t.Field("MainCharacter", &D::screen, &DressUpScreen::MainCharacter);
  // Four buttons and then four grids follow in the same order, so LongDressBtn lines up with
  // LongDressGrid and ShortFrokBtn with ShortFrokGrid. The pairing is in the names alone; nothing
  // in the registration ties a button to its grid.
  t.Field("LongDressBtn", &D::screen, &DressUpScreen::LongDressBtn);
  t.Field("ShortDressBtn", &D::screen, &DressUpScreen::ShortDressBtn);
  t.Field("longMexiBtn", &D::screen, &DressUpScreen::longMexiBtn);
  t.Field("ShortFrokBtn", &D::screen, &DressUpScreen::ShortFrokBtn);
  t.Field("LongDressGrid", &D::screen, &DressUpScreen::LongDressGrid);
  t.Field("ShortDressGrid", &D::screen, &DressUpScreen::ShortDressGrid);
  t.Field("longMexiGrid", &D::screen, &DressUpScreen::longMexiGrid);
  t.Field("ShortFrokGrid", &D::screen, &DressUpScreen::ShortFrokGrid);
  t.Field("DescriptionPanel", &D::screen, &DressUpScreen::DescriptionPanel);
  t.Field("SimpleDescription", &D::screen, &DressUpScreen::SimpleDescription);
  t.Field("NewCompititionPanle", &D::screen, &DressUpScreen::NewCompititionPanle);
  t.Field("GoToMainMenuPopup", &D::screen, &DressUpScreen::GoToMainMenuPopup);
  t.Field("Bg", &D::screen, &DressUpScreen::Bg);
  t.Field("SubmittingPanel", &D::screen, &DressUpScreen::SubmittingPanel);
  t.Field("SoundsArray", &D::effects, &DressUpEffects::SoundsArray);
  t.Field("TaskArray", &D::effects, &DressUpEffects::TaskArray);
  t.Field("Appreciation", &D::effects, &DressUpEffects::Appreciation);
  t.Field("TaskParticles", &D::effects, &DressUpEffects::TaskParticles);
  t.Field("SelectionMusic", &D::effects, &DressUpEffects::SelectionMusic);
  t.Field("GameMusic", &D::effects, &DressUpEffects::GameMusic);
  t.Field("ConfettiSound", &D::effects, &DressUpEffects::ConfettiSound);
  t.Field("CelebrationSound", &D::effects, &DressUpEffects::CelebrationSound);
  t.Field("CloseSound", &D::effects, &DressUpEffects::CloseSound);
  t.Field("confettiParticle", &D::effects, &DressUpEffects::confettiParticle);
  t.Field("MyId", &D::screen, &DressUpScreen::MyId);
  t.Field("MyId_Array", &D::flow, &DressUpFlowState::MyId_Array);
  t.Field("CoinsAre", &D::screen, &DressUpScreen::CoinsAre);
  t.Field("TimerObj", &D::screen, &DressUpScreen::TimerObj);
  t.Field("SceneOtherIcon", &D::screen, &DressUpScreen::SceneOtherIcon);
  t.Field("DressGridCheck", &D::flow, &DressUpFlowState::DressGridCheck);
  t.Field("Makeupcheck", &D::flow, &DressUpFlowState::Makeupcheck);
  t.Field("SwitchCount", &D::flow, &DressUpFlowState::SwitchCount);
  t.Field("BGcounter", &D::flow, &DressUpFlowState::BGcounter);
  t.Field("FortySecondBool", &D::ads, &DressUpAdPacing::FortySecondBool);
  t.Field("StaticAdCounter", &D::ads, &DressUpAdPacing::StaticAdCounter);
  t.Field("gameplaycount", &D::flow, &DressUpFlowState::gameplaycount);
  t.Field("DesrcriptionTrue", &D::flow, &DressUpFlowState::DesrcriptionTrue);
  t.Field("TimeStart", &D::flow, &DressUpFlowState::TimeStart);
  t.Field("NextLevel", &D::flow, &DressUpFlowState::NextLevel);
  t.Field("GamePlay", &D::competition, &DressUpCompetition::GamePlay);
  t.Field("Undressed", &D::competition, &DressUpCompetition::Undressed);
  t.Field("SubmitTrue", &D::competition, &DressUpCompetition::SubmitTrue);
  t.Field("TimesUpPanelShow", &D::competition, &DressUpCompetition::TimesUpPanelShow);
  t.Field("AlreadyGetTime", &D::competition, &DressUpCompetition::AlreadyGetTime);
  t.Field("winingtrue", &D::competition, &DressUpCompetition::winingtrue);
  t.Field("Winner", &D::competition, &DressUpCompetition::Winner);
  t.Field("iconchangcounter", &D::competition, &DressUpCompetition::iconchangcounter);
  // Painting objects the flow hides, and the tutorial hand.
  t.Field("BlushTool", &D::tools, &DressUpTools::BlushTool);
  t.Field("LipstickTool", &D::tools, &DressUpTools::LipstickTool);
  t.Field("EyeBrowTool", &D::tools, &DressUpTools::EyeBrowTool);
  t.Field("EyelashesTool", &D::tools, &DressUpTools::EyelashesTool);
  t.Field("FillBar", &D::tools, &DressUpTools::FillBar);
  t.Field("isParticleplay", &D::tools, &DressUpTools::isParticleplay);
  t.Field("lastBtnCliked", &D::tools, &DressUpTools::lastBtnCliked);
  // The hand is stored in `screen`, unlike the painting objects just above it, which are in
  // `tools`.
  t.Field("TutorialHand", &D::screen, &DressUpScreen::TutorialHand);
}

// Adds methods to the same DressUp entry. They are members of DressUp itself, so one pointer is
// enough and no nested struct is named. Match and lookbook methods reach the entry through
// RegisterDressUpMatch and RegisterDressUpLookbook, so a method that isn't in this list may be in
// theirs.
void RegisterDressUpMethods(eng::TypeBuilder<DressUp>& t) {
  using D = DressUp;
// The # operator turns the argument into a string, so M(DressChange) becomes
// t.Method("DressChange", &D::DressChange). Key and member can't differ here, which also means
// that renaming a method renames its key, and a caller using the old name no longer matches. The
// macro relies on the local names `t` and `D`, and it is undefined after the list so that it can't
// rewrite an M further down.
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
  // The twenty names from here follow the order of the twenty above, one to undo each: DressChange
  // goes with DeleteDress, HairChange with Deletewig, EyeLansFun with SetDefualtLensFun. The names
  // can't be derived from each other, but the shared order shows at once when a new category has
  // been added to one half and not to the other.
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
  // Dress13ActiveSync and, two entries on, Mexi6ActiveSync are DressUp's own. The similar
  // Dress13Active and Mexi6Active belong to DressAnimations and are registered on that type below,
  // so a caller has to pair the right type with the right name.
  M(Dress13ActiveSync);
  M(MexiPartActive);
  M(Mexi6ActiveSync);
  M(DescriptionOpen);
  // There are two ways into this method: by name through this entry, and directly from startanim
  // through DressUp::instance. A change to it affects both.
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
  // Next, NextSelection and MainSelectionGo each have a second method with ForAds at the end. Both
  // forms are registered, so the full key decides which one runs.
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

// Registers the whole subsystem in one call. One builder for DressUp is handed to five helpers in
// turn, so fields and methods written in several source files end up on a single type entry.
// Register<DressUp> has to come first, as the helpers add to what it returns. The calls and types
// after them don't use that builder. A new component type needs a Register call here or in one of
// the helpers before it can be found by name.
void RegisterDressupTypes() {
  auto dress = eng::Register<DressUp>("DressUp");
  RegisterDressUpFields(dress);
  RegisterDressUpMethods(dress);
  RegisterDressUpMatch(dress);
  RegisterDressUpPaint(dress);
  // This helper also calls RegisterLookbookTypes at its end. That is why paint and match have a
  // types call of their own below and the lookbook has none; adding one here would run that
  // registration twice.
  RegisterDressUpLookbook(dress);
  RegisterPaintTypes();
  RegisterMatchTypes();
  RegisterDressupFeedback();
  RegisterListPaging();
  auto& reg = eng::Registry::Get();
  // A static has no object to be read from, so it is given a function in place of a pointer to
  // member. The lambda reads the variable when it is called, so a lookup sees the value of that
  // moment and not the one at registration. No setter is passed.
  reg.AddStatic("DressUp", "triedToShowRewardedAd",
                [] { return eng::FieldValue(DressUp::triedToShowRewardedAd); });
  reg.AddStatic("DressUp", "isLips", [] { return eng::FieldValue(DressUp::isLips); });
  // The instance is given out as its scene object and not as a DressUp pointer. The test keeps
  // object() from being called through a null pointer while no DressUp is set; a lookup then gets
  // null.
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
  // The three lists and the three methods match by name, happyEmojies with HappyMood and so on. A
  // further mood would need both its list and its method registered here to be filled and started
  // by name.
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
  // GridMove offers no field or method, but it still needs an entry for the type to be known by
  // its name.
  eng::Register<GridMove>("GridMove");
  eng::Register<HideShowObjects>("HideShowObjects").Field("objs", &HideShowObjects::objs);
  eng::Register<ElementTriggerScroll>("ElementTriggerScroll")
      .Field("content", &ElementTriggerScroll::content)
      .Field("viewport", &ElementTriggerScroll::viewport)
      .Field("Top", &ElementTriggerScroll::Top)
      .Field("Bottom", &ElementTriggerScroll::Bottom);
  // ScaleObject and moveobj are registered by name alone. Their distances and the half-second
  // duration are constants in their Start methods, so tuning them means changing code.
  eng::Register<ScaleObject>("ScaleObject");
  eng::Register<moveobj>("moveobj");
  // `speed` is the running angle that Update writes to the rotation, so a value given here sets
  // the starting angle, while `multiple` sets the rate of turn. With the defaults of 0 and 200 the
  // rotation stands at -100 after half a second.
  eng::Register<Z>("Z").Field("speed", &Z::speed).Field("multiple", &Z::multiple);
  eng::Register<destroySelf>("destroySelf").Field("time_", &destroySelf::time_);
  // The key is ColorChange but the member is ColorChangeText, which takes a single string such as
  // "1 0.5 0 1" and splits it into the four floats that the C++ ColorChange expects. Binding
  // ColorChange itself would break callers that pass one string.
  eng::Register<particle_ss>("particle_ss").Method("ColorChange", &particle_ss::ColorChangeText);
  eng::Register<startanim>("startanim")
      .Method("CallDescriptionPanelCross", &startanim::CallDescriptionPanelCross);
  eng::Register<stopanim>("stopanim").Method("StopAnim", &stopanim::StopAnim);
  // VersesPanel registers five fields with these same names in RegisterMatchTypes. The types are
  // separate, so objects and pictures given to one don't reach the other.
  eng::Register<TowSidedBg>("TowSidedBg")
      .Field("PlayerID", &TowSidedBg::PlayerID)
      .Field("OpenentID", &TowSidedBg::OpenentID)
      .Field("PlayerFace", &TowSidedBg::PlayerFace)
      .Field("OponentFace", &TowSidedBg::OponentFace)
      .Field("MyIamge", &TowSidedBg::MyIamge);
}

// Class-wide fields belong to the running engine: a new game starts from their first values.
void ResetDressupState() {}

// Three generators share one DressupContent, built once from contentDir. Each lambda holds its own
// copy of the shared_ptr, so the content outlives this function and is freed when the last holder
// goes. Capturing `content` by reference would leave the callbacks with a dead local as soon as
// this function returns.
void InstallDressupGenerators(eng::ScreenLoader& loader, const std::string& contentDir) {
  auto content = std::make_shared<DressupContent>(contentDir);
  loader.AddGenerator(
      "catalogue", [content](const nlohmann::json& node, nlohmann::json* out, std::string* error) {
        // The wrapper adds just the shared content. `node`, `out` and `error` go straight through
        // and the result comes back unchanged, so ExpandCatalogue alone decides on success and on
        // the message.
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
