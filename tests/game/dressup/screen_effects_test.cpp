// The small screen-effect components, on objects built in a live dress-up screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "dressup/effects/ChangeBg.h"
#include "dressup/effects/ElementTriggerScroll.h"
#include "dressup/effects/GridMove.h"
#include "dressup/effects/HideShowObjects.h"
#include "dressup/effects/ScaleObject.h"
#include "dressup/effects/Z.h"
#include "dressup/effects/destroySelf.h"
#include "dressup/effects/moveobj.h"
#include "dressup/effects/particle_ss.h"
#include "dressup/effects/startanim.h"
#include "dressup/effects/stopanim.h"
#include "dressup_world.h"

using dressup_test::World;

namespace {

// A live dress-up screen with an empty root object, under which each test builds its own small
// tree away from the screen's objects. The launch number is passed on to Open and matters to
// components that read the flow.
struct Effects : World {
  eng::SceneObject* root = nullptr;
  explicit Effects(int launch = 1) {
    Open("International Celebrity Paint", launch);
    root = engine->activeScene()->CreateRoot("Effects");
  }
  template <class T>
  T* Add(eng::SceneObject* o) {
    // Creates the component through the registry, as for a type known only at run time, so T has
    // to be registered. The unique_ptr owns it until AddComponent takes it over; the returned
    // pointer does not own it.
    auto c =
        std::unique_ptr<eng::Component>(eng::Registry::Get().FindByCppType(typeid(T))->create());
    return static_cast<T*>(o->AddComponent(std::move(c)));
  }
};

TEST(ScreenEffects, HideShowObjectsFollowsItsOwnVisibility) {
  Effects w;
  auto* a = w.root->AddChild("A");
  auto* b = w.root->AddChild("B");
  auto* panel = w.root->AddChild("Panel");
  // Hidden before the component is added, so the SetActive(true) below is the first time the panel
  // is shown.
  panel->SetActive(false);
  w.Add<modique::HideShowObjects>(panel)->objs = {a, b};
  w.engine->Wake(w.root);
  panel->SetActive(true);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  panel->SetActive(false);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

TEST(ScreenEffects, ZSpinsFasterAndFaster) {
  Effects w;
  auto* o = w.root->AddChild("Spinner");
  w.Add<modique::Z>(o);
  w.engine->Wake(w.root);
  w.Wait(1);
  EXPECT_NEAR(o->localRotation, -200, 8);
}

TEST(ScreenEffects, DestroySelfGoesAfterItsTime) {
  Effects w;
  auto* o = w.root->AddChild("Flash");
  // Hidden while it is set up, so the half second runs from the moment it is shown: still there
  // after 0.4 s, gone by 0.6 s.
  o->SetActive(false);
  w.Add<modique::destroySelf>(o)->time_ = 0.5f;
  w.engine->Wake(w.root);
  o->SetActive(true);
  w.Wait(0.4);
  EXPECT_EQ(w.root->ChildCount(), 1);
  w.Wait(0.2);
  EXPECT_EQ(w.root->ChildCount(), 0);
}

TEST(ScreenEffects, GridMoveSlidesDownWhenShown) {
  Effects w;
  auto* o = w.root->AddChild("Grid");
  o->SetActive(false);
  w.Add<modique::GridMove>(o);
  w.engine->Wake(w.root);
  o->SetActive(true);
  // No frame has run yet, so the start height must be set while the object is being shown;
  // otherwise it would be drawn for a moment at its old place.
  EXPECT_FLOAT_EQ(o->localPosition.y, 256);
  w.Wait(0.5);
  EXPECT_NEAR(o->localPosition.x, -4.825f, 1e-3);
  EXPECT_NEAR(o->localPosition.y, -293.1554f, 1e-3);
}

TEST(ScreenEffects, ChangeBgFollowsTheFlow) {
  for (int launch : {0, 1}) {
    Effects w(launch);
    auto* o = w.root->AddChild("Backdrop");
    auto* img = o->AddComponent<eng::Image>();
    // Fields are set before the component wakes, as a screen file sets them.
    auto c = std::unique_ptr<eng::Component>(
        eng::Registry::Get().FindByCppType(typeid(modique::ChangeBg))->create());
    static_cast<modique::ChangeBg*>(c.get())->NewBg = {"bag/7"};
    static_cast<modique::ChangeBg*>(c.get())->oldBg = {"bag/2"};
    // Ownership moves to the object here and c is left empty, so both pictures have to be set
    // through c before this line.
    o->AddComponent(std::move(c));
    w.engine->Wake(w.root);
    // Launch 1 selects NewBg and launch 0 keeps oldBg.
    EXPECT_EQ(img->picture.path, launch == 1 ? "bag/7" : "bag/2");
  }
}

TEST(ScreenEffects, ElementTriggerScrollShowsHintsForItemsOutsideTheView) {
  Effects w;
  auto* view = w.root->AddChild("View");
  // The view is 400 high and reaches 200 above and below its middle, so an item at 260 lies past
  // the top edge and one at -260 past the bottom edge.
  view->AddComponent<eng::Mask>()->size = {300, 400};
  auto* content = view->AddChild("Content");
  auto* item = content->AddChild("Item");
  item->AddComponent<eng::BoxArea>();
  auto* top = w.root->AddChild("Top");
  auto* bottom = w.root->AddChild("Bottom");
  auto* e = w.Add<modique::ElementTriggerScroll>(view);
  e->content = content;
  e->Top = top;
  e->Bottom = bottom;
  w.engine->Wake(w.root);
  struct Case {
    float y;
    bool top, bottom;
  };
  for (Case c : {Case{0, false, false}, Case{260, true, false}, Case{-260, false, true}}) {
    item->localPosition.y = c.y;
    // The hints are worked out again as frames run, so the moved item needs one frame before the
    // check.
    w.Frames(1);
    EXPECT_EQ(top->activeSelf(), c.top) << c.y;
    EXPECT_EQ(bottom->activeSelf(), c.bottom) << c.y;
  }
}

TEST(ScreenEffects, ParticleColourAndAnimationRelays) {
  Effects w;
  auto* o = w.root->AddChild("Sparks");
  auto* p = o->AddComponent<eng::Particles>();
  auto* anim = o->AddComponent<eng::Animator>();
  auto* ps = w.Add<modique::particle_ss>(o);
  w.Add<modique::stopanim>(o)->StopAnim();
  EXPECT_FALSE(anim->playing);
  // Two text forms are accepted: four numbers from 0 to 1 separated by spaces, and # with two hex
  // digits per channel, alpha last. The 80 at the end is 128, so alpha becomes 128 / 255, about
  // 0.502.
  ps->ColorChangeText("1 0.5 0 1");
  EXPECT_EQ(p->startColor, (eng::Color{1, 0.5f, 0, 1}));
  ps->ColorChangeText("#ff000080");
  EXPECT_NEAR(p->startColor.a, 128 / 255.f, 1e-4);
  // The briefing relay closes the dress-up briefing.
  auto* d = modique::DressUp::instance.get();
  ASSERT_NE(d, nullptr);
  w.Add<modique::startanim>(o)->CallDescriptionPanelCross();
  // Closing the briefing takes time; the panel is hidden and the main grid shown only once it has
  // finished.
  w.Wait(0.7);
  EXPECT_FALSE(d->screen.DescriptionPanel->activeSelf());
  EXPECT_TRUE(d->screen.MainGrid->activeSelf());
}

}  // namespace

TEST(ScreenEffects, ScaleObjectAndMoveobjPulseForever) {
  Effects w;
  auto* grow = w.root->AddChild("Grow");
  grow->localScale = {2, 2, 1};
  w.Add<modique::ScaleObject>(grow);
  auto* drift = w.root->AddChild("Drift");
  drift->localPosition = {100, 50, 0};
  w.Add<modique::moveobj>(drift);
  w.engine->Wake(w.root);
  // Each pass takes 0.5 seconds: scale up by 0.1, place up by 0.01, and back, again and again.
  for (int pass = 0; pass < 4; ++pass) {
    // The extremes start afresh in each pass, from values the objects go beyond at once, so a
    // pulse that ran only once would fail in a later pass.
    float hiScale = 0, loScale = 9, hiX = 0;
    for (int f = 0; f < 30; ++f) {
      w.Frames(1);
      hiScale = std::max(hiScale, grow->localScale.x);
      loScale = std::min(loScale, grow->localScale.x);
      hiX = std::max(hiX, drift->localPosition.x);
    }
    EXPECT_NEAR(hiScale, 2.1f, 0.02f) << pass;
    EXPECT_NEAR(loScale, 1.99f, 0.02f) << pass;  // in-back dips below the start
    // The tolerance is smaller than the 0.01 step, so an object resting at 100 fails.
    EXPECT_NEAR(hiX, 100.01f, 0.003f) << pass;
    EXPECT_NEAR(grow->localScale.y, grow->localScale.x, 1e-5f);
  }
}
