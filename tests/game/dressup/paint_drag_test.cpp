// Dragging a make-up tool and a loose object with the pointer.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "dressup/DragPellor.h"
#include "dressup/QuendiDrag.h"
#include "tests/engine/engine_fixture.h"

namespace {

using eng::Engine;
using eng::Vec2;
using eng::Vec3;

class PaintDrag : public engine_test::EngineFixture {
 protected:
  // Loads a scene holding one object with a T on it. The builder callback fills in the result, so
  // the pointer belongs to the scene and is good only while that scene lives.
  template <class T>
  T* Build(const std::string& name, Vec3 at) {
    T* out = nullptr;
    LoadWith("drag", [&](eng::Scene& s) {
      eng::SceneObject* o = s.CreateRoot(name);
      o->localPosition = at;
      o->AddComponent<eng::BoxArea>()->size = {80, 80};
      out = o->AddComponent<T>();
    });
    return out;
  }
};

TEST_F(PaintDrag, AToolRidesAboveTheFingerTiltsAndGoesBackExactlyWhereThePressBegan) {
  const Vec3 home{120.25f, -40.5f, 0};
  auto* drag = Build<modique::DragPellor>("blushToll", home);
  eng::SceneObject* tool = drag->object();
  int downs = 0, moves = 0, ups = 0;
  drag->ActionDownEvent.push_back([&](Vec3) { ++downs; });
  drag->ActionMoveEvent.push_back([&](Vec3) { ++moves; });
  drag->ActionUpEvent.push_back([&](Vec3) {
    ++ups;
    EXPECT_EQ(tool->Position(), home) << "the up event comes after the tool is back";
  });
  // Pressed 10 px right of its centre: that offset is kept while it rides 150 px up.
  const Vec2 press = Engine::WorldToScreen(home) + Vec2{10, 0};
  engine_->PointerDown(press);
  Frames(1, 0.02);
  EXPECT_EQ(modique::GameManager::Instance().is_old_position, home);
  // Screen y grows downwards and world y upwards, so 100 px down the screen lowers the tool by
  // 100. With the raise of 150 it ends at (-79.75, 9.5).
  engine_->PointerMove(press + Vec2{-200, 100});
  Frames(30, 0.02);
  Vec3 held = tool->Position();
  EXPECT_FLOAT_EQ(held.x, home.x - 200);
  EXPECT_FLOAT_EQ(held.y, home.y - 100 + modique::DragPellor::kRaise);
  EXPECT_FLOAT_EQ(tool->localRotation, 50);
  engine_->PointerUp(press + Vec2{-200, 100});
  Frames(1, 0.02);
  // Compared exactly, without a tolerance: the place is restored in one step, while the tilt needs
  // further frames to return to 0.
  EXPECT_EQ(tool->Position(), home);
  Frames(30, 0.02);
  EXPECT_FLOAT_EQ(tool->localRotation, 0);
  EXPECT_EQ(downs, 1);
  // Move events follow pointer moves, not frames: one move and 30 frames give one event.
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(PaintDrag, TheEyelashWandIsHeldStraight) {
  // The component is the one used for the blush tool, so the object's name is what turns the tilt
  // off.
  auto* drag = Build<modique::DragPellor>("eyeLashesTool", {0, 0, 0});
  engine_->PointerDown(Engine::WorldToScreen({0, 0, 0}));
  engine_->PointerMove({600, 900});
  Frames(30, 0.02);
  EXPECT_FLOAT_EQ(drag->object()->localRotation, 0);
}

TEST_F(PaintDrag, ALooseObjectFollowsWithoutTheRaiseAndBouncesBesideItsPlaceUnlessATrigger) {
  for (bool trigger : {false, true}) {
    const Vec3 home{-30, 60, 0};
    auto* drag = Build<modique::QuendiDrag>("Sticker", home);
    // Both kinds follow the pointer alike and differ only on release: a trigger stays at (20, 10),
    // the other settles 6 to the right of its home, at (-24, 60).
    drag->IsTriger = trigger;
    const Vec2 press = Engine::WorldToScreen(home);
    engine_->PointerDown(press);
    engine_->PointerMove(press + Vec2{50, 50});
    Frames(1, 0.02);
    EXPECT_EQ(drag->object()->Position(), (Vec3{20, 10, 0}));
    engine_->PointerUp(press + Vec2{50, 50});
    Frames(60, 0.02);
    Vec3 want = trigger ? Vec3{20, 10, 0} : Vec3{home.x + 6, home.y, 0};
    EXPECT_NEAR(drag->object()->Position().x, want.x, 1e-3) << "trigger " << trigger;
    EXPECT_NEAR(drag->object()->Position().y, want.y, 1e-3) << "trigger " << trigger;
  }
}

}  // namespace
