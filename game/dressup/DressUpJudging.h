#pragma once
// State of judging on the dress-up screen: free-mode requirements, coins and style score, the
// competition's winner and its three-step reveal, the winner's decorations and the result
// panels. Registered on DressUp under these flat names.

#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

namespace modique {

struct DressUpJudging {
  using Obj = eng::SceneObject*;

  int Score1 = 0;        // coins of the result
  int countscoring = 0;  // coin draws made on this screen; the draw loop stops at 20
  int StyleScore = 0;
  std::string Tag;  // the rank written by the last ladder step
  Obj Score1Text = nullptr, StyleScoreTxt = nullptr, EarningCoins = nullptr;  // texts
  Obj FailedPanel_ = nullptr;  // carries CompletePanel
  Obj Congo_ = nullptr, ChestPanle = nullptr, FreeDress = nullptr;

  // The reveal.
  int moveno = 0;
  std::vector<eng::SceneObject*> ResultsTag;  // dress, make-up, jewellery titles
  Obj Board = nullptr, ScoreTypes = nullptr, Vrs = nullptr;
  Obj DressScoreYou = nullptr, MakeUpScoreYou = nullptr, JewllaryScoreYou = nullptr,
      DressScoreOther = nullptr, MakeUpScoreOther = nullptr, JewllaryScoreOther = nullptr;
  int MyDressScore = 0, MyMakeUpScore = 0, MyJewlryScore = 0, OtherDressScore = 0,
      OtherMakeUpScore = 0, OtherJewlryScore = 0;
  float MyResults = 0, OtherResult = 0;
  Obj MyBar = nullptr, OtherBar = nullptr;      // images
  Obj MyScore = nullptr, OtherScore = nullptr;  // texts
  int MyStyleScoreValue = 0, OtherStyleScoreValue = 0;
  Obj NextbtnMultiEvent = nullptr;

  // The winner's decorations.
  Obj SashShine = nullptr, YouWinningImg = nullptr, WinerTextMy = nullptr, MyWinningSash = nullptr,
      OtherWinnerImg = nullptr, WinerTextOther = nullptr, OtherWinningSash = nullptr;
  Obj Tempcongo = nullptr;  // the figure's copy on the congratulation panel
};

// A contestant's final score, 0..10, from the sum of the three category scores: computed in
// 32-bit floats and truncated, as the stored best scores were.
int StyleScoreOf(int sum);

}  // namespace modique
