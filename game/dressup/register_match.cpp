// Registration of the match, judging and their panels.
#include "dressup/register_match.h"

#include "dressup/BoardScore.h"
#include "dressup/CompletePanel.h"
#include "dressup/Congo.h"
#include "dressup/DesciptionPanelOpen.h"
#include "dressup/MultiDescriptionPanel.h"
#include "dressup/ScoringScene.h"
#include "dressup/TimesUpPanel.h"
#include "dressup/VersesPanel.h"

namespace modique {

// Extends the DressUp builder that RegisterDressupTypes passes in, after the general fields and
// methods are on it. A field is reached through `match` or `judging` and then a member of that
// struct, while the methods at the end are members of DressUp itself. The keys land on the same
// type as those of the other helpers, so check a new name against their lists as well as this one.
void RegisterDressUpMatch(eng::TypeBuilder<DressUp>& t) {
  using D = DressUp;
  t.Field("minute", &D::match, &DressUpMatch::minute);
  // `second` and `sec` are two members, and so are `minute` and `Min`. TimesUpPanel has a `second`
  // and a `sec` of its own, registered on that type below.
  t.Field("second", &D::match, &DressUpMatch::second);
  t.Field("mb", &D::match, &DressUpMatch::mb);
  t.Field("Min", &D::match, &DressUpMatch::Min);
  t.Field("sec", &D::match, &DressUpMatch::sec);
  t.Field("WaitMin", &D::match, &DressUpMatch::WaitMin);
  t.Field("WaitSec", &D::match, &DressUpMatch::WaitSec);
  t.Field("TimesUpPanel", &D::match, &DressUpMatch::TimesUpPanel);
  t.Field("oppotime", &D::match, &DressUpMatch::oppotime);
  t.Field("Othercheck", &D::match, &DressUpMatch::Othercheck);
  // TowSidedBg copies the text of this object into its own label, and skips the copy if an object
  // or a Text component is missing. It reads during OnEnable, so a name written later isn't picked
  // up until the backdrop is enabled again.
  t.Field("Id", &D::match, &DressUpMatch::Id);
  t.Field("Icon", &D::match, &DressUpMatch::Icon);
  t.Field("countryIcon", &D::match, &DressUpMatch::countryIcon);
  t.Field("Id_Array", &D::match, &DressUpMatch::Id_Array);
  // TowSidedBg takes the opponent's portrait from this list, with FlagNo as an index from 0. With
  // 5 pictures, 0 to 4 show one, while -1 or 5 leaves the image as it was. Reordering the list
  // changes which face goes with a number.
  t.Field("Icons_Array", &D::match, &DressUpMatch::Icons_Array);
  t.Field("CountryIcon_Array", &D::match, &DressUpMatch::CountryIcon_Array);
  t.Field("Icon_ArrayRound", &D::match, &DressUpMatch::Icon_ArrayRound);
  t.Field("OtherBackbg", &D::match, &DressUpMatch::OtherBackbg);
  t.Field("OtherBackbgImage", &D::match, &DressUpMatch::OtherBackbgImage);
  t.Field("Connecting", &D::match, &DressUpMatch::Connecting);
  t.Field("Startbtn", &D::match, &DressUpMatch::Startbtn);
  t.Field("LeaveItBtn", &D::match, &DressUpMatch::LeaveItBtn);
  t.Field("valurofrr", &D::match, &DressUpMatch::valurofrr);
  // In TowSidedBg this number is checked against the size of Icons_Array and not of
  // CountryIcon_Array, so a change to the length of Icons_Array changes which values show a
  // portrait.
  t.Field("FlagNo", &D::match, &DressUpMatch::FlagNo);
  t.Field("SceneFlagIcon", &D::match, &DressUpMatch::SceneFlagIcon);
  t.Field("LoadingAnim", &D::match, &DressUpMatch::LoadingAnim);
  t.Field("PanelForWait", &D::match, &DressUpMatch::PanelForWait);
  t.Field("WaitOtherIcon", &D::match, &DressUpMatch::WaitOtherIcon);
  t.Field("WaitOtherFlag", &D::match, &DressUpMatch::WaitOtherFlag);
  t.Field("WaitLoading", &D::match, &DressUpMatch::WaitLoading);
  t.Field("WaitTick", &D::match, &DressUpMatch::WaitTick);
  t.Field("WantToSubmitPanelBeforeTime", &D::match, &DressUpMatch::WantToSubmitPanelBeforeTime);
  t.Field("UndressedPanel", &D::match, &DressUpMatch::UndressedPanel);
  t.Field("FailedPopUpAfterTime", &D::match, &DressUpMatch::FailedPopUpAfterTime);
  // Similar names stand for different things: FailedPanelOfMulti and FailedPopUpAfterTime are in
  // `match`, FailedPanel_ is in `judging`, TimesUpPanel has another FailedPanel_, and FailedPanel
  // is a component type.
  t.Field("FailedPanelOfMulti", &D::match, &DressUpMatch::FailedPanelOfMulti);
  t.Field("MyIcon", &D::match, &DressUpMatch::MyIcon);
  t.Field("OtherIcon", &D::match, &DressUpMatch::OtherIcon);
  t.Field("MyIcon_ArrayRound", &D::match, &DressUpMatch::MyIcon_ArrayRound);
  t.Field("CompletionSound", &D::match, &DressUpMatch::CompletionSound);
  t.Field("OtherCharacter", &D::match, &DressUpMatch::OtherCharacter);
  // The opponent's figure has fields of its own in `match` and shares none with DressUpFigure. A
  // layer added to the player's figure therefore has no counterpart here until one is added by
  // hand.
  t.Field("OtherDress", &D::match, &DressUpMatch::OtherDress);
  t.Field("otherShortFrok", &D::match, &DressUpMatch::otherShortFrok);
  t.Field("OtherShortDress", &D::match, &DressUpMatch::OtherShortDress);
  t.Field("OtherShoes", &D::match, &DressUpMatch::OtherShoes);
  t.Field("OtherNeclace", &D::match, &DressUpMatch::OtherNeclace);
  t.Field("OtherEarings", &D::match, &DressUpMatch::OtherEarings);
  t.Field("OtherBraclet", &D::match, &DressUpMatch::OtherBraclet);
  t.Field("OtherCrown", &D::match, &DressUpMatch::OtherCrown);
  t.Field("OtherBag", &D::match, &DressUpMatch::OtherBag);
  t.Field("OtherSkinTone", &D::match, &DressUpMatch::OtherSkinTone);
  t.Field("OtherRightHand", &D::match, &DressUpMatch::OtherRightHand);
  t.Field("OtherLeftHand", &D::match, &DressUpMatch::OtherLeftHand);
  t.Field("OtherHandRightFront", &D::match, &DressUpMatch::OtherHandRightFront);
  t.Field("OtherHandLeftFront", &D::match, &DressUpMatch::OtherHandLeftFront);
  t.Field("OtherBlushOn", &D::match, &DressUpMatch::OtherBlushOn);
  t.Field("OtherEyeShade", &D::match, &DressUpMatch::OtherEyeShade);
  t.Field("OtherLips", &D::match, &DressUpMatch::OtherLips);
  t.Field("OtherWigs", &D::match, &DressUpMatch::OtherWigs);
  t.Field("OtherGlasses", &D::match, &DressUpMatch::OtherGlasses);
  t.Field("MyChar", &D::match, &DressUpMatch::MyChar);
  t.Field("TempChar", &D::match, &DressUpMatch::TempChar);
  // The owner changes here from `match` to `judging`, and both pointers on each line change with
  // it.
  t.Field("Score1", &D::judging, &DressUpJudging::Score1);
  t.Field("countscoring", &D::judging, &DressUpJudging::countscoring);
  t.Field("StyleScore", &D::judging, &DressUpJudging::StyleScore);
  t.Field("Tag", &D::judging, &DressUpJudging::Tag);
  t.Field("Score1Text", &D::judging, &DressUpJudging::Score1Text);
  t.Field("StyleScoreTxt", &D::judging, &DressUpJudging::StyleScoreTxt);
  t.Field("EarningCoins", &D::judging, &DressUpJudging::EarningCoins);
  t.Field("FailedPanel_", &D::judging, &DressUpJudging::FailedPanel_);
  t.Field("Congo_", &D::judging, &DressUpJudging::Congo_);
  t.Field("ChestPanle", &D::judging, &DressUpJudging::ChestPanle);
  t.Field("FreeDress", &D::judging, &DressUpJudging::FreeDress);
  t.Field("moveno", &D::judging, &DressUpJudging::moveno);
  t.Field("ResultsTag", &D::judging, &DressUpJudging::ResultsTag);
  t.Field("Board", &D::judging, &DressUpJudging::Board);
  t.Field("ScoreTypes", &D::judging, &DressUpJudging::ScoreTypes);
  t.Field("Vrs", &D::judging, &DressUpJudging::Vrs);
  // Close names lie together here: DressScoreYou and DressScoreOther, then MyDressScore and
  // OtherDressScore, and further down the method DressScore. Make-up and jewellery follow the same
  // pattern, with the latter spelled Jewllary in the first set and in the method, but Jewlry in
  // the second set.
  t.Field("DressScoreYou", &D::judging, &DressUpJudging::DressScoreYou);
  t.Field("MakeUpScoreYou", &D::judging, &DressUpJudging::MakeUpScoreYou);
  t.Field("JewllaryScoreYou", &D::judging, &DressUpJudging::JewllaryScoreYou);
  t.Field("DressScoreOther", &D::judging, &DressUpJudging::DressScoreOther);
  t.Field("MakeUpScoreOther", &D::judging, &DressUpJudging::MakeUpScoreOther);
  t.Field("JewllaryScoreOther", &D::judging, &DressUpJudging::JewllaryScoreOther);
  t.Field("MyDressScore", &D::judging, &DressUpJudging::MyDressScore);
  t.Field("MyMakeUpScore", &D::judging, &DressUpJudging::MyMakeUpScore);
  t.Field("MyJewlryScore", &D::judging, &DressUpJudging::MyJewlryScore);
  t.Field("OtherDressScore", &D::judging, &DressUpJudging::OtherDressScore);
  t.Field("OtherMakeUpScore", &D::judging, &DressUpJudging::OtherMakeUpScore);
  t.Field("OtherJewlryScore", &D::judging, &DressUpJudging::OtherJewlryScore);
  t.Field("MyResults", &D::judging, &DressUpJudging::MyResults);
  t.Field("OtherResult", &D::judging, &DressUpJudging::OtherResult);
  // MultiDescriptionPanel registers a MyBar, an OtherBar and a Vrs too. Those belong to that
  // component and these to DressUp's `judging`, so setting one leaves the other as it was.
  t.Field("MyBar", &D::judging, &DressUpJudging::MyBar);
  t.Field("OtherBar", &D::judging, &DressUpJudging::OtherBar);
  t.Field("MyScore", &D::judging, &DressUpJudging::MyScore);
  t.Field("OtherScore", &D::judging, &DressUpJudging::OtherScore);
  t.Field("MyStyleScoreValue", &D::judging, &DressUpJudging::MyStyleScoreValue);
  t.Field("OtherStyleScoreValue", &D::judging, &DressUpJudging::OtherStyleScoreValue);
  t.Field("NextbtnMultiEvent", &D::judging, &DressUpJudging::NextbtnMultiEvent);
  t.Field("SashShine", &D::judging, &DressUpJudging::SashShine);
  t.Field("YouWinningImg", &D::judging, &DressUpJudging::YouWinningImg);
  t.Field("WinerTextMy", &D::judging, &DressUpJudging::WinerTextMy);
  t.Field("MyWinningSash", &D::judging, &DressUpJudging::MyWinningSash);
  t.Field("OtherWinnerImg", &D::judging, &DressUpJudging::OtherWinnerImg);
  t.Field("WinerTextOther", &D::judging, &DressUpJudging::WinerTextOther);
  t.Field("OtherWinningSash", &D::judging, &DressUpJudging::OtherWinningSash);
  t.Field("Tempcongo", &D::judging, &DressUpJudging::Tempcongo);
  // Key and member are typed separately on each line, without the stringizing macro of
  // register_dressup.cpp, which is local to that source file. A slip in the string still compiles
  // and registers a name that callers don't ask for, so compare both halves when adding or
  // renaming a method.
  t.Method("CallIconCouroutin", &D::CallIconCouroutin);
  t.Method("SetIconImageForScene", &D::SetIconImageForScene);
  t.Method("ShowLeveItBtn", &D::ShowLeveItBtn);
  t.Method("LeaveItFunctionality", &D::LeaveItFunctionality);
  t.Method("loadEventselection", &D::loadEventselection);
  t.Method("TimeMechanismOfOpponent", &D::TimeMechanismOfOpponent);
  t.Method("GetMoreTimes", &D::GetMoreTimes);
  t.Method("GetTimeByVideo", &D::GetTimeByVideo);
  t.Method("SubmitPanelActive", &D::SubmitPanelActive);
  t.Method("RestyleClicked", &D::RestyleClicked);
  t.Method("SubmittedPanelFunction", &D::SubmittedPanelFunction);
  t.Method("OtherCharacterGettingReady", &D::OtherCharacterGettingReady);
  // Two more methods begin alike, ShowChar and ShowCharForMultiEventsForConoPanel, both at the end
  // of this list. Each is a separate entry, so a shortened key reaches a different method.
  t.Method("ShowCharForMultiEvents", &D::ShowCharForMultiEvents);
  t.Method("GoToMultiEventsSelection", &D::GoToMultiEventsSelection);
  t.Method("ContinueButtonFailed", &D::ContinueButtonFailed);
  t.Method("Scoring", &D::Scoring);
  t.Method("FailedPanelOn", &D::FailedPanelOn);
  t.Method("CongratesPanelOn", &D::CongratesPanelOn);
  t.Method("StyleScoreAddSave", &D::StyleScoreAddSave);
  t.Method("StyleScoreAddSaveOfMultiPlayer", &D::StyleScoreAddSaveOfMultiPlayer);
  t.Method("ScoringChecking", &D::ScoringChecking);
  t.Method("WinningCheck", &D::WinningCheck);
  t.Method("MovingTags", &D::MovingTags);
  t.Method("BoardMoves", &D::BoardMoves);
  t.Method("ScoringTypesCall", &D::ScoringTypesCall);
  t.Method("DressScore", &D::DressScore);
  t.Method("MakeUpScore", &D::MakeUpScore);
  t.Method("JewllaryScore", &D::JewllaryScore);
  t.Method("BoardReturn", &D::BoardReturn);
  t.Method("ScoringAddingAfterSubmission", &D::ScoringAddingAfterSubmission);
  t.Method("WinnnigImageTrue", &D::WinnnigImageTrue);
  t.Method("AfterWinning", &D::AfterWinning);
  t.Method("NextbtnClicked", &D::NextbtnClicked);
  t.Method("ShowChar", &D::ShowChar);
  t.Method("ShowCharForMultiEventsForConoPanel", &D::ShowCharForMultiEventsForConoPanel);
}
// Registers the component types of the match and the judging, each with its own Register call, so
// none of this depends on the DressUp builder. FailedPanel, CompleteCheck and DescriptionFreeMode
// have no header of their own name in the include list; their definitions come in through the
// headers that are listed, so removing one that looks unrelated can break this function.
void RegisterMatchTypes() {
  eng::Register<TimesUpPanel>("TimesUpPanel")
      .Field("second", &TimesUpPanel::second)
      .Field("mb", &TimesUpPanel::mb)
      .Field("sec", &TimesUpPanel::sec)
      .Field("WantToModifyPanel", &TimesUpPanel::WantToModifyPanel)
      .Field("FailedPanel_", &TimesUpPanel::FailedPanel_)
      .Method("TimerStart", &TimesUpPanel::TimerStart)
      .Method("StopAll", &TimesUpPanel::StopAll);
  eng::Register<FailedPanel>("FailedPanel")
      .Field("WantToExitPanel", &FailedPanel::WantToExitPanel)
      .Field("TimerPanel", &FailedPanel::TimerPanel);
  // The five fields carry the same names as TowSidedBg's, but this type also has two methods that
  // can be called by name, where TowSidedBg registers none.
  eng::Register<VersesPanel>("VersesPanel")
      .Field("PlayerID", &VersesPanel::PlayerID)
      .Field("OpenentID", &VersesPanel::OpenentID)
      .Field("PlayerFace", &VersesPanel::PlayerFace)
      .Field("OponentFace", &VersesPanel::OponentFace)
      .Field("MyIamge", &VersesPanel::MyIamge)
      .Method("CloseTheVerses", &VersesPanel::CloseTheVerses)
      .Method("ActiveFalsePanel", &VersesPanel::ActiveFalsePanel);
  eng::Register<BoardScore>("BoardScore").Method("AfterFlip", &BoardScore::AfterFlip);
  eng::Register<CompleteCheck>("CompleteCheck")
      .Field("m_selected", &CompleteCheck::m_selected)
      .Field("m_unselected", &CompleteCheck::m_unselected);
  eng::Register<CompletePanel>("CompletePanel")
      .Field("m_panel", &CompletePanel::m_panel)
      .Field("m_dressBox", &CompletePanel::m_dressBox)
      .Field("m_glovesBox", &CompletePanel::m_glovesBox)
      .Field("m_shoesBox", &CompletePanel::m_shoesBox)
      .Field("m_eyesBox", &CompletePanel::m_eyesBox)
      .Field("m_hairBox", &CompletePanel::m_hairBox)
      .Field("m_lipsBox", &CompletePanel::m_lipsBox);
  eng::Register<Congo>("Congo").Field("Continue", &Congo::Continue);
  eng::Register<ScoringScene>("ScoringScene")
      .Field("SceneName", &ScoringScene::SceneName)
      .Field("LevelPlayed", &ScoringScene::LevelPlayed)
      .Field("Score", &ScoringScene::Score)
      .Field("ScoreValue", &ScoringScene::ScoreValue)
      .Field("Levelcount", &ScoringScene::Levelcount)
      .Field("oldscore", &ScoringScene::oldscore);
  eng::Register<MultiDescriptionPanel>("MultiDescriptionPanel")
      .Field("MyPanel", &MultiDescriptionPanel::MyPanel)
      .Field("OtherPanel", &MultiDescriptionPanel::OtherPanel)
      .Field("Vrs", &MultiDescriptionPanel::Vrs)
      .Field("MyBar", &MultiDescriptionPanel::MyBar)
      .Field("OtherBar", &MultiDescriptionPanel::OtherBar)
      .Field("barvalur", &MultiDescriptionPanel::barvalur)
      .Field("OtherVlue", &MultiDescriptionPanel::OtherVlue)
      .Field("RealPhoto", &MultiDescriptionPanel::RealPhoto)
      .Field("DefaultPhoto", &MultiDescriptionPanel::DefaultPhoto)
      .Field("ProfilePhotos", &MultiDescriptionPanel::ProfilePhotos)
      .Method("BarFillingToshow", &MultiDescriptionPanel::BarFillingToshow);
  // The class and its key are both spelled without the first r, while DescriptionFreeMode below
  // has it. Both types have a Levebtn, and each needs its own value.
  eng::Register<DesciptionPanelOpen>("DesciptionPanelOpen")
      .Field("Levebtn", &DesciptionPanelOpen::Levebtn)
      .Method("LeaveCome", &DesciptionPanelOpen::LeaveCome)
      .Method("DisablePop", &DesciptionPanelOpen::DisablePop);
  eng::Register<DescriptionFreeMode>("DescriptionFreeMode")
      .Field("Levebtn", &DescriptionFreeMode::Levebtn);
  auto& reg = eng::Registry::Get();
  // The pointer is read when the lambda runs and not at registration, so a lookup made while no
  // panel is set gets null instead of calling object() through a null pointer. As with DressUp's
  // instance, what is given out is the scene object that carries the component, so a caller that
  // needs the component has to get it from there.
  reg.AddStatic("MultiDescriptionPanel", "instance", [] {
    return eng::FieldValue(
        MultiDescriptionPanel::instance ? MultiDescriptionPanel::instance->object() : nullptr);
  });
}

}  // namespace modique
