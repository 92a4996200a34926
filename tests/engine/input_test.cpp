/*
 * Checks how the engine turns pointer, key and focus events into clicks, drags, trigger reports
 * and an ordered draw list. One fixture builds an engine whose screen holds an empty Canvas, and
 * the tests hang buttons, masks and areas under it. Events go in as screen points, and results are
 * read back from counters, from recorder components or from HitTest and BuildDrawList. The world
 * origin is the middle of a 1080 by 1920 screen, and world y points up while screen y points down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace {

struct Drag : eng::PointerHandler {
  std::vector<std::string> seen;
  eng::Vec3 last;
  void OnPointerDown(eng::Vec3 p) override {
    seen.push_back("down");
    last = p;
  }
  void OnDrag(eng::Vec3 p) override {
    seen.push_back("drag");
    last = p;
  }
  void OnPointerUp(eng::Vec3 p) override {
    seen.push_back("up");
    last = p;
  }
};

struct Touch : eng::TriggerHandler {
  std::vector<std::string> seen;
  void OnTriggerEnter(eng::SceneObject* o) override { seen.push_back("enter " + o->name); }
  void OnTriggerStay(eng::SceneObject* o) override {
    // A stay can be reported frame after frame; folding repeats into one entry keeps the expected
    // list free of the number of frames run.
    if (seen.empty() || seen.back() != "stay " + o->name) seen.push_back("stay " + o->name);
  }
  void OnTriggerExit(eng::SceneObject* o) override { seen.push_back("exit " + o->name); }
};

struct Keys : eng::Component {
  int backs = 0;
  bool focus = true;
  // Adds one for each frame in which the press is seen, so a key that lasted two frames would give
  // 2.
  void Update() override { backs += engine().input().GetKeyDown("Back"); }
  void OnApplicationFocus(bool f) override { focus = f; }
};

struct InputTest : ::testing::Test {
  InputTest() : engine(eng::EngineContext{}) {
    eng::RegisterEngineTypes();
    eng::Register<Drag>("Drag");
    eng::Register<Touch>("Touch");
    eng::Register<Keys>("Keys");
    engine.SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, name);
      s->CreateRoot("Canvas");
      return s;
    });
    EXPECT_TRUE(engine.LoadSceneNow("Test"));
    canvas = engine.FindPath("Canvas");
  }

  // A button of `size` at world point `pos` counting its clicks.
  eng::SceneObject* MakeButton(eng::SceneObject* parent, const std::string& name, eng::Vec3 pos,
                               eng::Vec2 size, int* clicks) {
    auto* o = parent->AddChild(name);
    o->localPosition = pos;
    o->AddComponent<eng::Image>()->size = size;
    auto* b = o->AddComponent<eng::Button>();
    b->listeners.push_back([clicks] { ++*clicks; });
    return o;
  }
  // Runs a frame after the press and another after the release, so any click has been delivered by
  // the time it returns.
  void Tap(eng::Vec2 p) {
    engine.PointerDown(p);
    engine.Frame(0.016);
    engine.PointerUp(p);
    engine.Frame(0.016);
  }

  eng::Engine engine;
  eng::SceneObject* canvas = nullptr;
};

const eng::Vec2 kCentre{540, 960};

TEST_F(InputTest, ScreenAndWorldMeetAtTheCentreWithYUp) {
  eng::Vec3 w = eng::Engine::ScreenToWorld({0, 0});
  EXPECT_EQ(w.x, -540);
  EXPECT_EQ(w.y, 960);
  EXPECT_EQ(eng::Engine::WorldToScreen({0, 0, 0}), kCentre);
}

TEST_F(InputTest, TapClicksTheTopMostButton) {
  int below = 0, above = 0;
  MakeButton(canvas, "Below", {0, 0, 0}, {400, 400}, &below);
  auto* top = MakeButton(canvas, "Above", {0, 0, 0}, {200, 200}, &above);
  EXPECT_EQ(engine.HitTest(kCentre), top);
  Tap(kCentre);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  // 150 to the right of the centre: past the small button's half width of 100, within the big
  // one's 200.
  Tap({540 + 150, 960});  // outside the small one, inside the big one
  EXPECT_EQ(below, 1);
  Tap({10, 10});  // nothing there
  EXPECT_EQ(above + below, 2);
}

TEST_F(InputTest, DrawOrderDecidesWhatIsOnTop) {
  int a = 0, b = 0;
  auto* first = MakeButton(canvas, "First", {0, 0, 0}, {200, 200}, &a);
  MakeButton(canvas, "Second", {0, 0, 0}, {200, 200}, &b);
  // Second comes later in the tree, so without this it would be on top.
  first->AddComponent<eng::DrawOrder>()->order = 5;
  EXPECT_EQ(engine.HitTest(kCentre), first);
  std::vector<eng::DrawItem> items;
  engine.BuildDrawList(&items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items.back().object, first);
}

TEST_F(InputTest, BlockedTapsDoNotReachButtonsBelow) {
  int clicks = 0, blockerClicks = 0;
  MakeButton(canvas, "Button", {0, 0, 0}, {200, 200}, &clicks);
  // A panel image catching the pointer covers it.
  auto* panel = canvas->AddChild("Panel");
  auto* img = panel->AddComponent<eng::Image>();
  img->size = {1080, 1920};
  img->raycastTarget = true;
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  panel->SetActive(false);  // hidden objects do not block
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  // A button that cannot be pressed still blocks.
  auto* off = MakeButton(canvas, "Off", {0, 0, 0}, {300, 300}, &blockerClicks);
  // Off is the last child and covers Button, so a tap that fell through it would raise clicks to
  // 2.
  off->GetComponent<eng::Button>()->interactable = false;
  EXPECT_EQ(engine.HitTest(kCentre), off);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(blockerClicks, 0);
}

TEST_F(InputTest, ReleaseElsewhereIsNoClickAndChildImagesCountForTheButton) {
  int clicks = 0;
  auto* b = MakeButton(canvas, "B", {0, 0, 0}, {200, 200}, &clicks);
  auto* icon = b->AddChild("Icon");
  auto* ii = icon->AddComponent<eng::Image>();
  ii->size = {50, 50};
  ii->raycastTarget = true;
  engine.PointerDown(kCentre);
  // {10, 10} is world (-530, 950), far outside the button's half size of 100, so press and release
  // don't meet on the same object.
  engine.PointerUp({10, 10});
  engine.Frame(0.016);
  EXPECT_EQ(clicks, 0);
  Tap(kCentre);  // lands on the icon: the button above it in the tree takes the click
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ButtonDestroyedByItsOwnClickIsSafe) {
  int clicks = 0;
  auto* b = MakeButton(canvas, "B", {0, 0, 0}, {200, 200}, &clicks);
  // Destroys the button from inside its own click, while its listeners are still being called. The
  // click has to finish without touching freed memory, and the object must be gone once Tap has
  // run its last frame.
  b->GetComponent<eng::Button>()->listeners.push_back([b] { b->Destroy(); });
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.FindPath("Canvas/B"), nullptr);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ObjectsClippedByAMaskCannotBeTapped) {
  int clicks = 0;
  auto* view = canvas->AddChild("View");
  view->AddComponent<eng::Mask>()->size = {200, 200};
  // Far spans world y 250 to 350, while the mask around the origin ends at 100, so no part of it
  // shows.
  MakeButton(view, "Far", {0, 300, 0}, {100, 100}, &clicks);
  EXPECT_EQ(engine.HitTest({540, 960 - 300}), nullptr);
  std::vector<eng::DrawItem> items;
  engine.BuildDrawList(&items);
  // The hidden sprite stays in the list between its clip pair; cutting it off is left to whoever
  // draws the list.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, eng::DrawItem::PushClip);
  EXPECT_EQ(items[0].size, (eng::Vec2{200, 200}));
  EXPECT_EQ(items[1].kind, eng::DrawItem::Sprite);
  EXPECT_EQ(items[2].kind, eng::DrawItem::PopClip);
}

TEST_F(InputTest, PointerHandlerGetsDownDragUpInWorldPoints) {
  auto* o = canvas->AddChild("Tool");
  o->AddComponent<eng::BoxArea>()->size = {100, 100};
  auto* d = o->AddComponent<Drag>();
  engine.PointerDown(kCentre);
  // {600, 900} is world (60, 60), beyond the box's half size of 50. Drag and release still go to
  // the handler that took the press.
  engine.PointerMove({600, 900});
  engine.PointerUp({600, 900});
  engine.Frame(0.016);
  EXPECT_EQ(d->seen, (std::vector<std::string>{"down", "drag", "up"}));
  EXPECT_EQ(d->last.x, 60);
  EXPECT_EQ(d->last.y, 60);
}

TEST_F(InputTest, TouchRectScalesAndHitTestFollowsRotation) {
  int clicks = 0;
  auto* b = MakeButton(canvas, "Long", {100, 0, 0}, {400, 40}, &clicks);
  b->localScale = {0.5f, 0.5f, 1};
  eng::Vec2 c, s;
  ASSERT_TRUE(engine.TouchRect(b, &c, &s));
  EXPECT_EQ(c, (eng::Vec2{640, 960}));
  EXPECT_EQ(s, (eng::Vec2{200, 20}));
  // The canvas has no component with an area, so there is no rectangle to give.
  EXPECT_FALSE(engine.TouchRect(canvas, &c, &s));
  b->localRotation = 90;  // now tall and thin
  // Turned, it is 20 wide and 200 tall: 80 above the centre is within 100, 80 to the side is
  // beyond 10.
  EXPECT_EQ(engine.HitTest({640, 960 - 80}), b);
  EXPECT_EQ(engine.HitTest({640 + 80, 960}), nullptr);
}

TEST_F(InputTest, ScrollViewDragMovesContentAndCancelsTheTap) {
  int clicks = 0;
  auto* view = canvas->AddChild("List");
  auto* sv = view->AddComponent<eng::ScrollView>();
  sv->size = {400, 400};
  auto* content = view->AddChild("Content");
  sv->content = content;
  for (int i = 0; i < 5; ++i)
    MakeButton(content, "I" + std::to_string(i), {0, -200.f * i, 0}, {200, 200}, &clicks);
  sv->SetVerticalNormalized(1);
  EXPECT_NEAR(sv->verticalNormalized(), 1, 1e-4);
  // Five items of 200, centred from 0 down to -800, span from 100 to -900, so 1000 in all; with a
  // view of 400, 600 can be scrolled.
  EXPECT_NEAR(sv->ContentSize().y, 1000, 1e-3);
  float top = content->localPosition.y;
  engine.PointerDown(kCentre);
  engine.PointerMove({540, 960 - 150});  // finger moves up: the list follows
  engine.PointerUp({540, 960 - 150});
  engine.Frame(0.016);
  // The content moves with the finger, so the same item stays under it; only the drag itself keeps
  // the release from being a click.
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->localPosition.y, top + 150, 1e-3);
  sv->SetVerticalNormalized(0);
  EXPECT_NEAR(sv->verticalNormalized(), 0, 1e-4);
}

TEST_F(InputTest, TriggersReportEnterStayExit) {
  auto* tool = canvas->AddChild("Tool");
  tool->AddComponent<eng::BoxArea>()->size = {50, 50};
  auto* t = tool->AddComponent<Touch>();
  auto* lips = canvas->AddChild("Lips");
  lips->localPosition = {300, 0, 0};
  auto* poly = lips->AddComponent<eng::PolygonArea>();
  poly->points = {{-40, -20}, {40, -20}, {0, 30}};
  engine.Frame(0.05);
  EXPECT_TRUE(t->seen.empty());
  // Now the box spans x 265 to 315 and overlaps the triangle, which starts at 260: the first frame
  // enters, the next one stays.
  tool->localPosition = {290, 0, 0};
  engine.Frame(0.05);
  engine.Frame(0.05);
  tool->localPosition = {-300, 0, 0};
  engine.Frame(0.05);
  EXPECT_EQ(t->seen, (std::vector<std::string>{"enter Lips", "stay Lips", "exit Lips"}));
}

TEST_F(InputTest, KeysLastOneFrameAndFocusReachesComponents) {
  auto* k = canvas->AddChild("K")->AddComponent<Keys>();
  engine.KeyDown("Back");
  engine.Frame(0.016);
  // This frame would count the key again if the press outlived the first.
  engine.Frame(0.016);
  EXPECT_EQ(k->backs, 1);
  // No frame runs before the check, so the change has to reach the components within the call.
  engine.FocusChanged(false);
  EXPECT_FALSE(k->focus);
}

TEST_F(InputTest, DrawListImagesTextsAndPersistentOnTop) {
  auto* keep = engine.activeScene()->CreateRoot("Overlay");
  auto* kimg = keep->AddComponent<eng::Image>();
  kimg->picture = {"ui/toast"};
  keep->MarkPersistent();
  auto* plain = canvas->AddChild("Plain");
  plain->localPosition = {10, 20, 0};
  plain->localScale = {2, 3, 1};
  auto* img = plain->AddComponent<eng::Image>();  // no picture: a plain colour rectangle
  img->color = eng::Color::Rgba255(255, 0, 0);
  auto* empty = canvas->AddChild("EmptySprite");
  empty->AddComponent<eng::Image>()->sprite = true;  // 2D sprite without picture: nothing
  auto* label = canvas->AddChild("Label")->AddComponent<eng::Text>();
  label->text = "Hello";
  std::vector<eng::DrawItem> items;
  engine.drawOverlay = [](std::vector<eng::DrawItem>* out) {
    eng::DrawItem d;
    d.picture = "overlay";
    out->push_back(d);
  };
  engine.BuildDrawList(&items);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].object, plain);
  EXPECT_EQ(items[0].picture, "");
  // The centre is (540 + 10, 960 - 20); the size is the image's own 100 by 100 times the scale of
  // 2 and 3.
  EXPECT_EQ(items[0].center, (eng::Vec2{550, 940}));
  EXPECT_EQ(items[0].size, (eng::Vec2{200, 300}));
  EXPECT_EQ(items[1].kind, eng::DrawItem::Label);
  EXPECT_EQ(items[1].text, label);
  EXPECT_EQ(items[2].object, keep);
  EXPECT_EQ(items[3].picture, "overlay");
}

TEST_F(InputTest, DrawOrderOverridesSceneOrderAndClipsFollowTheirObjects) {
  auto* under = engine.activeScene()->CreateRoot("Under");
  under->AddComponent<eng::Image>();
  under->AddComponent<eng::DrawOrder>()->order = -1;
  under->MarkPersistent();  // persistent, but its order puts it below the screen
  auto* view = canvas->AddChild("View");
  view->AddComponent<eng::Mask>()->size = {300, 300};
  auto* a = view->AddChild("A");
  a->AddComponent<eng::Image>();
  auto* b = view->AddChild("B");
  b->AddComponent<eng::Image>();
  b->AddComponent<eng::DrawOrder>()->order = 2;  // drawn after Outside, still clipped
  auto* outside = canvas->AddChild("Outside");
  outside->AddComponent<eng::Image>();
  std::vector<eng::DrawItem> items;
  engine.BuildDrawList(&items);
  std::vector<std::string> seen;
  for (auto& d : items) {
    if (d.kind == eng::DrawItem::PushClip)
      seen.push_back("push " + d.object->name);
    else if (d.kind == eng::DrawItem::PopClip)
      seen.push_back("pop " + d.object->name);
    else
      seen.push_back(d.object->name);
  }
  // Order 2 takes B away from A and past Outside, so View's clip is opened a second time around B
  // alone. Holding one clip open across both would cut Outside too.
  EXPECT_EQ(seen, (std::vector<std::string>{"Under", "push View", "A", "pop View", "Outside",
                                            "push View", "B", "pop View"}));
}

}  // namespace
