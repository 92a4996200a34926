// Registration of the rewards subsystem's component types.
#include <sstream>

#include "engine/scene/registry.h"
#include "game.h"
#include "rewards/AddCoinsAsReward.h"
#include "rewards/Awards.h"
#include "rewards/Blink2.h"
#include "rewards/CashAnimateManager.h"
#include "rewards/CoinsGenerator.h"
#include "rewards/GiftBoxScript.h"
#include "rewards/NeedMoreGemsManager.h"
#include "rewards/RewardPanels.h"
#include "rewards/flying_star.h"
#include "rewards/register_daily.h"
#include "rewards/star_gotopos.h"

namespace modique {

namespace {

// Built once on the first call; being a function-local static, the list outlives the reference
// handed out.
const std::vector<std::string>& EaseNames() {
  static const std::vector<std::string> names = {
      "Linear",      "InQuad",     "OutQuad",    "InOutQuad",   "InCubic",
      "OutCubic",    "InOutCubic", "InSine",     "OutSine",     "InOutSine",
      "InBack",      "OutBack",    "InOutBack",  "InBounce",    "OutBounce",
      "InOutBounce", "InElastic",  "OutElastic", "InOutElastic"};
  return names;
}

// The dial's sectors: [{"min": -90, "max": -30, "multiplyValue": 2}, ...].
void ThresholdsField(eng::TypeBuilder<GiftBoxScript>& t) {
  // The sectors are a list of structs, so this field is described by hand: `set` parses JSON into
  // the vector and `get` turns one sector back into text, which is why the kind is a text array.
  eng::FieldInfo f;
  f.name = "thresholds";
  f.kind = eng::FieldKind::TextArray;
  // Returns an empty string on success and a message on failure. Sectors gather in a local list
  // first, so one bad entry leaves the component's current thresholds untouched.
  f.set = [](eng::Component& c, const nlohmann::json& j, eng::RefResolver&) -> std::string {
    if (!j.is_array()) return "expected a list of {\"min\", \"max\", \"multiplyValue\"}";
    std::vector<MultiplyThresholds> out;
    for (const auto& e : j) {
      // The order of these tests matters: `contains` must pass before `[]` is used, because
      // looking up a missing key in a const JSON object is undefined. A multiplier written as 2.0
      // is refused, since it is not stored as an integer.
      if (!e.is_object() || !e.contains("min") || !e.contains("max") ||
          !e.contains("multiplyValue") || !e["min"].is_number() || !e["max"].is_number() ||
          !e["multiplyValue"].is_number_integer())
        return "a sector is {\"min\": degrees, \"max\": degrees, \"multiplyValue\": int}";
      MultiplyThresholds s;
      s.min = e["min"].get<float>();
      s.max = e["max"].get<float>();
      // Taken as 64 bits so the range test sees the number before it is narrowed; cast straight to
      // int, 4294967298 would usually turn into 2 and pass.
      const auto m = e["multiplyValue"].get<int64_t>();
      if (m < 0 || m > 1000) return "multiplyValue must lie in 0..1000";
      s.multiplyValue = static_cast<int>(m);
      // Equal bounds are refused because a sector excludes both ends and would hold no angle. From
      // -90 to -30 passes; from 150 to 210 fails on the upper limit, so a sector across the ±180
      // seam has to be entered as two, 150 to 180 and -180 to -150.
      if (!(s.min < s.max) || s.min < -180 || s.max > 180)
        return "a sector needs -180 <= min < max <= 180";
      out.push_back(s);
    }
    // The cast relies on this field being added to GiftBoxScript's own type info. The list is
    // replaced as a whole, so loading again does not append to the old sectors.
    static_cast<GiftBoxScript&>(c).thresholds = std::move(out);
    return {};
  };
  // A negative index asks for the number of sectors, and an index past the end gives an empty
  // value instead of reading outside the vector.
  f.get = [](const eng::Component& c, int index) -> eng::FieldValue {
    const auto& v = static_cast<const GiftBoxScript&>(c).thresholds;
    if (index < 0) return static_cast<int>(v.size());
    if (index >= static_cast<int>(v.size())) return std::monostate{};
    std::ostringstream s;
    // Minimum, maximum and multiplier are separated by single spaces, so the sector {-90, -30, 2}
    // reads "-90 -30 2".
    s << v[index].min << " " << v[index].max << " " << v[index].multiplyValue;
    return s.str();
  };
  // `f` is moved from here and must not be used afterwards.
  t.info().fields.push_back(std::move(f));
}

void RegisterGiftBox() {
  using G = GiftBoxScript;
  // The builder is kept in a variable, unlike in most registrations below, because ThresholdsField
  // needs it again for the one field added by hand.
  auto t = eng::Register<G>("GiftBoxScript");
  t.Field("AddCoinsAsReward", &G::AddCoinsAsReward)
      .Field("isDoubleReward", &G::isDoubleReward)
      .Field("rotator", &G::rotator)
      .Field("multiplyValue", &G::multiplyValue)
      .Field("newReward", &G::newReward)
      .Field("checkMultiply", &G::checkMultiply)
      .Field("XPValue", &G::XPValue)
      .Field("isLevelUp", &G::isLevelUp)
      .Field("powerPanel", &G::powerPanel)
      .Field("m_rewardText", &G::m_rewardText)
      .Field("m_claimButton", &G::m_claimButton)
      .Field("CloseBox", &G::CloseBox)
      .Field("OpenBox", &G::OpenBox)
      .Field("CoinsPanle", &G::CoinsPanle)
      .Field("PanleCoinsText", &G::PanleCoinsText)
      .Field("CoinBarCoinText", &G::CoinBarCoinText)
      .Field("fillbar", &G::fillbar)
      .Field("LevelNo", &G::LevelNo)
      .Field("XPValueText", &G::XPValueText)
      .Field("Congratulation_Banner", &G::Congratulation_Banner)
      .Field("LevelUpTextAnimated", &G::LevelUpTextAnimated)
      .Field("CoinsGenraterCanvace", &G::CoinsGenraterCanvace)
      .Field("CoinsGenrateOb", &G::CoinsGenrateOb)
      .Field("CoinsGenraterCanvace1", &G::CoinsGenraterCanvace1)
      .Field("CoinsGenrateOb1", &G::CoinsGenrateOb1)
      .Field("MoveCoinsSound", &G::MoveCoinsSound)
      .Field("shine", &G::shine)
      .Field("shine1", &G::shine1)
      .Field("DoubleRewardBtn", &G::DoubleRewardBtn)
      .Field("NothanksBtn", &G::NothanksBtn)
      .Field("profileImge", &G::profileImge)
      .Field("profilePics", &G::profilePics)
      .Field("AwardBadge", &G::AwardBadge)
      .Method("ShowGiftBoxAnimation", &G::ShowGiftBoxAnimation)
      .Method("ShowPanles", &G::ShowPanles)
      .Method("AddXpAmount", &G::AddXpAmount)
      .Method("XpValueFunc", &G::XpValueFunc)
      .Method("ShowBarStatus", &G::ShowBarStatus)
      .Method("ShowDoubleRewardBtn", &G::ShowDoubleRewardBtn)
      .Method("ShowContinoueBtn", &G::ShowContinoueBtn)
      .Method("HideCongratulationPanle", &G::HideCongratulationPanle)
      .Method("StopTween", &G::StopTween)
      .Method("CheckMultiply", &G::CheckMultiply)
      .Method("DoubleRewardFun", &G::DoubleRewardFun)
      .Method("Continue", &G::Continue)
      .Method("GetReward", &G::GetReward);
  // Adds `thresholds`, the public data member missing from the chain above.
  ThresholdsField(t);
}

void RegisterAddCoins() {
  using A = AddCoinsAsReward;
  // Kept as a variable so the hand-written method entry can be pushed into the type info after the
  // chained calls.
  auto t = eng::Register<A>("AddCoinsAsReward");
  t.Field("coinSound", &A::coinSound)
      .Field("text", &A::text)
      .Method("AddCoinswithDress", &A::AddCoinswithDress)
      .Method("DoubleREward", &A::DoubleREward);
  // One bound name for both forms: with an amount it pays that, without one it pays 100.
  t.info().methods.push_back(
      {"AddCoinsReward", eng::ArgKind::Int, [](eng::Component& c, const eng::MethodArg& a) {
         auto& self = static_cast<A&>(c);
         // `get_if` gives null when the argument holds something other than an int, so such a call
         // takes the form without an amount instead of throwing.
         if (const int* n = std::get_if<int>(&a))
           self.AddCoinsReward(*n);
         else
           self.AddCoinsReward();
       }});
}

}  // namespace

// Makes the reward components known to the registry under string names. Those strings are
// independent of the C++ identifiers: "AnimateCash", for example, is bound to
// AnimateCashFromOrigin. Renaming a member in code therefore leaves its registered name as it was,
// and a new member stays out of the registry until it is added here.
void RegisterRewardsTypes() {
  RegisterGiftBox();
  // Adds the four calendar types, which have their own registration function.
  RegisterDailyRewardTypes();
  RegisterAddCoins();
  eng::Register<NeedMoreGemsManager>("NeedMoreGemsManager")
      .Field("offerPanel", &NeedMoreGemsManager::offerPanel)
      .Method("Collect100Button", &NeedMoreGemsManager::Collect100Button)
      .Method("GiveReward", &NeedMoreGemsManager::GiveReward);
  eng::Register<winAward>("winAward")
      .Field("awardImage", &winAward::awardImage)
      .Field("AwardsSprites", &winAward::AwardsSprites);
  eng::Register<awardBoard>("awardBoard").Field("awards", &awardBoard::awards);
  // Has no field to set, as its 1.5 s delay is fixed in code; hidepanle is the variant with an
  // adjustable time.
  eng::Register<PanelReward>("PanelReward");
  eng::Register<hidepanle>("hidepanle").Field("time", &hidepanle::time);
  eng::Register<PanelOnAchiv>("PanelOnAchiv").Field("content", &PanelOnAchiv::content);
  // The last seen value and its flag are left out, being private running state that Start fills
  // in.
  eng::Register<SliderGiftsChange>("SliderGiftsChange")
      .Field("slider", &SliderGiftsChange::slider)
      .Field("lockImage", &SliderGiftsChange::lockImage)
      .Field("tresholdValue", &SliderGiftsChange::tresholdValue);
  // The two named methods set the time scale on request; showing and hiding reach the component
  // through its virtual overrides, so those need no entry.
  eng::Register<popupopen>("popupopen")
      .Method("TimeStop", &popupopen::TimeStop)
      .Method("DisablePop", &popupopen::DisablePop);
  // An empty component: registering it makes the type name known and nothing more.
  eng::Register<popupfree>("popupfree");

  using C = CashAnimateManager;
  eng::Register<C>("CashAnimateManager")
      .Field("Source", &C::Source)
      .Field("CoinsSound", &C::CoinsSound)
      .EnumField("AnimationEase", &C::AnimationEase, EaseNames())
      .Field("AnimationTime", &C::AnimationTime)
      .Field("Randomness", &C::Randomness)
      .Field("MaxCoins", &C::MaxCoins)
      .Field("AnimatedCoin", &C::AnimatedCoin)
      .Field("EndingPosition", &C::EndingPosition)
      .Field("poolParent", &C::poolParent)
      .Method("AnimateCash", &C::AnimateCashFromOrigin)
      .Method("PrepareCoins", &C::PrepareCoins);
  eng::Register<CoinsGenerator>("CoinsGenerator")
      .Field("startingPosition", &CoinsGenerator::startingPosition)
      .Field("parent", &CoinsGenerator::parent)
      .Field("coin", &CoinsGenerator::coin)
      .Field("randomDifference", &CoinsGenerator::randomDifference)
      .Field("waitInGenerate", &CoinsGenerator::waitInGenerate)
      .Field("totalNumOfCoins", &CoinsGenerator::totalNumOfCoins)
      .Field("tempCoins", &CoinsGenerator::tempCoins);
  // A static has no instance to read from, so it is registered with a getter. The lambda runs at
  // each query and gives the value at that moment, not the one at registration.
  eng::Registry::Get().AddStatic("CoinsGenerator", "coinsArrived",
                                 [] { return eng::FieldValue(CoinsGenerator::coinsArrived); });
  eng::Register<MoveCoins>("MoveCoins")
      .Field("target", &MoveCoins::target)
      .Field("startMove", &MoveCoins::startMove);
  using S = star_gotopos;
  eng::Register<S>("star_gotopos")
      .Field("pos", &S::pos)
      .Field("posx", &S::posx)
      .Field("stars", &S::stars)
      .Field("star", &S::star)
      .Field("flyingCopy", &S::flyingCopy)
      .Field("unlockall_panel", &S::unlockall_panel)
      .Field("chk", &S::chk)
      .Field("tempObject", &S::tempObject)
      .Method("star_press", &S::star_press)
      .Method("flyingstar_press", &S::flyingstar_press)
      .Method("counterzero", &S::counterzero)
      .Method("stop_p", &S::stop_p)
      .Method("stop", &S::stop)
      .Method("enable", &S::enable)
      .Method("w8fornewstar", &S::w8fornewstar);
  // One counter is shared by all star_gotopos components, so it is published for the type and not
  // as a field of an object.
  eng::Registry::Get().AddStatic("star_gotopos", "counter",
                                 [] { return eng::FieldValue(star_gotopos::counter); });
  // Restart has no entry here; star_gotopos calls it directly in C++.
  eng::Register<flying_star>("flying_star")
      .Field("paths", &flying_star::paths)
      .Field("randomno", &flying_star::randomno)
      .Method("stop", &flying_star::stop);
  eng::Register<Blink2>("Blink2").Field("time", &Blink2::time);
}

// Statics outlive the components that use them, so progress from an earlier run would carry over
// without this reset.
void ResetRewardsState() {
  CoinsGenerator::ResetFlags();
  // The same value as the static's initial one: the next press raises it to 0, which is the first
  // slot.
  star_gotopos::counter = -1;
}

}  // namespace modique
