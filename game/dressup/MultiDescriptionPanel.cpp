/*
 * Runs the versus panel in two phases. OnEnable picks the profile photo and moves both cards in,
 * each followed by its children 1 and 2 through chained completion callbacks. The opponent's chain
 * ends in AfterCardsArrived, which starts the search and brings in Vrs. BarFillingToshow is called
 * separately and turns the stored count of levels played into two growing bars.
 */
#include "dressup/MultiDescriptionPanel.h"

#include "core/GameManager.h"
#include "core/keys.h"
#include "dressup/DressUp.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"

namespace modique {

eng::InstanceSlot<MultiDescriptionPanel> MultiDescriptionPanel::instance;

namespace {
eng::Image* ImageOf(eng::SceneObject* o) { return o ? o->GetComponent<eng::Image>() : nullptr; }

eng::Tween Bounce(eng::SceneObject* o, eng::Vec3 to) {
  return eng::Tweens::LocalMove(o, to, 0.5f).SetEase(eng::Ease::OutBounce);
}
}  // namespace

void MultiDescriptionPanel::OnEnable() {
  instance = this;
  auto& store = engine().store();
  // PicNo counts from 1, so a stored 3 selects ProfilePhotos[2]; unless PicTrue is 1, entry 12 is
  // used. An index outside the list leaves the image as it was.
  const int photo = store.ReadInt(keys::PicTrue) == 1 ? store.ReadInt(keys::PicNo) - 1 : 12;
  if (auto* img = ImageOf(RealPhoto))
    if (photo >= 0 && photo < static_cast<int>(ProfilePhotos.size()))
      img->SetPicture(ProfilePhotos[static_cast<size_t>(photo)]);
  if (RealPhoto) RealPhoto->SetActive(true);
  if (DefaultPhoto) DefaultPhoto->SetActive(false);

  // Shown again (back from another panel): the cards start over rather than run two flights.
  for (auto* card : {MyPanel, OtherPanel}) {
    if (!card) continue;
    eng::Tweens::Kill(card);
    eng::Tweens::Kill(card->Child(1));
    eng::Tweens::Kill(card->Child(2));
  }
  eng::Tweens::Kill(Vrs);

  if (MyPanel)
    Bounce(MyPanel, {-270, -253, 0}).OnComplete([this] {
      if (auto* c1 = MyPanel->Child(1))
        Bounce(c1, {-2, -173, 0}).OnComplete([this] {
          if (auto* c2 = MyPanel->Child(2)) Bounce(c2, {8, -258, 0});
        });
    });
  if (OtherPanel)
    Bounce(OtherPanel, {272, -253, 0}).OnComplete([this] {
      auto* c1 = OtherPanel->Child(1);
      // A missing child cuts the animation short but still reports arrival; otherwise the search
      // would never start.
      if (!c1) return AfterCardsArrived();
      Bounce(c1, {-1, -171, 0}).OnComplete([this] {
        auto* c2 = OtherPanel->Child(2);
        if (!c2) return AfterCardsArrived();
        Bounce(c2, {-10, -252, 0}).OnComplete([this] { AfterCardsArrived(); });
      });
    });
  else
    AfterCardsArrived();

  // BarFillingToshow adds to the current fill, so the bar has to start from zero each time the
  // panel is shown.
  if (auto* img = ImageOf(MyBar)) img->fillAmount = 0;
}

// The search starts once the opponent's card has landed.
void MultiDescriptionPanel::AfterCardsArrived() {
  auto& run = GameManager::Instance();
  // The flag is cleared on arrival, so showing the panel again does not start another search until
  // it is set anew.
  if (run.DescriptionBool) {
    if (DressUp::instance) DressUp::instance->CallIconCouroutin();
    run.DescriptionBool = false;
  }
  if (Vrs) Bounce(Vrs, {0, -300, 0});
}

void MultiDescriptionPanel::BarFillingToshow() {
  const int n = engine().store().ReadInt(keys::MultiLevelPlayed);
  // Seven levels make a full bar: 3 played gives about 0.43.
  barvalur = static_cast<float>(n) / 7.0f;
  eng::Image* mine = ImageOf(MyBar);
  eng::Image* theirs = ImageOf(OtherBar);
  if (mine) eng::Tweens::Fill(mine, barvalur + mine->fillAmount, 1);
  auto& rng = engine().random();
  // With 5 played the opponent draws from about 0.81 to 0.91. From 6 on (0.857) adding 0.2 would
  // pass a full bar, so the draw is 0.1 to 0.9 and the opponent may be behind.
  OtherVlue =
      barvalur > 0.85f ? rng.Range(0.1f, 0.9f) : rng.Range(barvalur + 0.1f, barvalur + 0.2f);
  if (theirs) eng::Tweens::Fill(theirs, theirs->fillAmount + OtherVlue, 1);
  eng::LogLine("OTHER VALUE ", OtherVlue);
  // A first match still shows a sliver of progress.
  if (n == 0 && mine) {
    // With n = 0 the tween started above has no distance to cover; it is stopped so that two
    // tweens do not drive the same fill.
    eng::Tweens::Kill(MyBar);
    eng::Tweens::Fill(mine, mine->fillAmount + 0.05f, 1);
  }
}

}  // namespace modique
