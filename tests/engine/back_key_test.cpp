// The back key: the order of the open-panel stack, close buttons and the screen's back button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/back_key.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace {

// Counts the back presses that reach Update (the title menu's own test of the key).
struct BackSeen : eng::Component {
  // Stays unchanged when a panel or a back button has used the key, so tests read it to see
  // whether a press was left over.
  int backs = 0;
  void Update() override { backs += engine().input().GetKeyDown("Back"); }
};

// Holds an engine whose factory builds the same Canvas for any screen name, so a test can load a
// second screen without further setup.
struct BackKeyTest : ::testing::Test {
  BackKeyTest() : engine(eng::EngineContext{}) {
    eng::RegisterEngineTypes();
    eng::Register<BackSeen>("BackSeen");
    engine.SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, name);
      s->CreateRoot("Canvas")->AddComponent<BackSeen>();
      return s;
    });
    // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be used
    // in a constructor.
    EXPECT_TRUE(engine.LoadSceneNow("One"));
    canvas = engine.FindPath("Canvas");
  }

  // Made hidden, so a test chooses when the panel opens. With no close path set, the back key
  // hides the panel itself.
  eng::SceneObject* Panel(eng::SceneObject* parent, const std::string& name) {
    auto* o = parent->AddChild(name);
    o->SetActive(false);
    o->AddComponent<eng::BackClose>();
    return o;
  }
  // A button below `parent` counting its clicks; `then` runs on each click.
  eng::SceneObject* Button(eng::SceneObject* parent, const std::string& name, int* clicks,
                           std::function<void()> then = {}) {
    auto* o = parent->AddChild(name);
    auto* b = o->AddComponent<eng::Button>();
    // The counter is held by pointer and must outlive the clicks; the callback is copied.
    b->listeners.push_back([clicks, then] {
      ++*clicks;
      // Calling an empty std::function throws, and most buttons here pass none.
      if (then) then();
    });
    return o;
  }
  // Names run from the bottom panel to the top one; the last is the one the next back press goes
  // to.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (auto* p : eng::OpenPanels(engine)) names.push_back(p->object()->name);
    return names;
  }
  // The key only takes effect in the frame that follows, so both steps belong together.
  void Back() {
    engine.KeyDown("Back");
    engine.Frame(0.016);
  }
  int BacksSeen() const { return canvas->GetComponent<BackSeen>()->backs; }

  eng::Engine engine;
  eng::SceneObject* canvas = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(BackKeyTest, NestedPanelsCloseFromTheInnermostOut) {
  auto* outer = Panel(canvas, "Outer");
  auto* inner = Panel(outer, "Inner");
  outer->SetActive(true);
  inner->SetActive(true);
  EXPECT_EQ(Stack(), (Names{"Outer", "Inner"}));
  Back();
  EXPECT_FALSE(inner->activeSelf());
  EXPECT_TRUE(outer->IsShown());
  Back();
  EXPECT_FALSE(outer->activeSelf());
  // Both presses were used up by the panels, so none got through to Update.
  EXPECT_EQ(BacksSeen(), 0);
  // Nothing open and no back button: the key is left to the screen.
  Back();
  EXPECT_EQ(BacksSeen(), 1);
}

TEST_F(BackKeyTest, ChildOfAHiddenParentIsNotOpenAndLeavesWithItsParent) {
  auto* outer = Panel(canvas, "Outer");
  auto* inner = Panel(outer, "Inner");
  inner->SetActive(true);  // its parent is still hidden: not open yet
  EXPECT_TRUE(Stack().empty());
  auto* other = Panel(canvas, "Other");
  other->SetActive(true);
  outer->SetActive(true);
  // Other was shown first yet comes last: the order follows the object tree, not the time of
  // showing. Inner opens together with its parent, as it was already active itself.
  EXPECT_EQ(Stack(), (Names{"Outer", "Inner", "Other"}));
  outer->SetActive(false);  // takes its child with it
  EXPECT_EQ(Stack(), (Names{"Other"}));
}

TEST_F(BackKeyTest, PanelHiddenOutOfOrderLeavesTheRestInPlace) {
  auto* a = Panel(canvas, "A");
  auto* b = Panel(canvas, "B");
  auto* c = Panel(canvas, "C");
  // Shown as C, A, B to prove that the stack still reads A, B, C.
  for (auto* p : {c, a, b}) p->SetActive(true);
  EXPECT_EQ(Stack(), (Names{"A", "B", "C"}));
  b->SetActive(false);
  EXPECT_EQ(Stack(), (Names{"A", "C"}));
  Back();
  EXPECT_FALSE(c->activeSelf());
  EXPECT_TRUE(a->activeSelf());
  // Only the component is switched off. The object is shown again below but no longer counts as an
  // open panel.
  b->GetComponent<eng::BackClose>()->enabled = false;
  b->SetActive(true);  // a panel switched off is no panel
  EXPECT_EQ(Stack(), (Names{"A"}));
}

TEST_F(BackKeyTest, TheTopIsThePanelDrawnAboveNotTheLastShown) {
  auto* form = Panel(canvas, "Form");
  form->AddComponent<eng::DrawOrder>()->order = 1100;
  auto* ad = Panel(canvas, "Ad");
  ad->AddComponent<eng::DrawOrder>()->order = 1050;
  auto* card = Panel(form, "Card");  // inherits its parent's order
  form->SetActive(true);
  ad->SetActive(true);
  card->SetActive(true);
  // Ad was shown after Form but has order 1050 against 1100, so it lies lowest. Card shares Form's
  // 1100 and sits above it as its child, so two presses close Card and then Form.
  EXPECT_EQ(Stack(), (Names{"Ad", "Form", "Card"}));
  Back();
  Back();
  EXPECT_FALSE(form->activeSelf());
  EXPECT_TRUE(ad->activeSelf());
}

TEST_F(BackKeyTest, ScreenUnloadedTakesItsPanelsPersistentOnesStay) {
  // Panel needs a parent, so this root is set up by hand with the same steps: hidden first, then
  // given its component, then shown.
  auto* kept = engine.persistentScene().CreateRoot("Kept");
  kept->SetActive(false);
  kept->AddComponent<eng::BackClose>();
  kept->SetActive(true);
  Panel(canvas, "Local")->SetActive(true);
  EXPECT_EQ(Stack(), (Names{"Local", "Kept"}));  // persistent objects draw above the screen
  // The Canvas goes with the old screen, so the canvas pointer must not be used after this line.
  ASSERT_TRUE(engine.LoadSceneNow("Two"));
  EXPECT_EQ(Stack(), (Names{"Kept"}));
  Back();
  EXPECT_FALSE(kept->activeSelf());
}

TEST_F(BackKeyTest, CloseButtonIsClickedAndABusyOneSwallowsTheKey) {
  auto* panel = Panel(canvas, "Exit");
  auto* card = panel->AddChild("Card");
  int noClicks = 0, homeClicks = 0;
  auto* no = Button(card, "No", &noClicks, [panel] { panel->SetActive(false); });
  // The path starts at the panel, not at the scene root.
  panel->GetComponent<eng::BackClose>()->close = "Card/No";
  Button(canvas, "Home", &homeClicks)->AddComponent<eng::BackButton>();
  panel->SetActive(true);

  no->SetActive(false);  // still opening: nothing to tap, nothing under the panel either
  Back();
  no->SetActive(true);
  // Now the button is shown but cannot be clicked, the second way in which it can be busy.
  no->GetComponent<eng::Button>()->interactable = false;
  Back();
  EXPECT_EQ(noClicks, 0);
  // An open panel keeps the key from the screen's back button even when its own close button
  // cannot take it.
  EXPECT_EQ(homeClicks, 0);
  EXPECT_EQ(BacksSeen(), 0);
  EXPECT_TRUE(panel->IsShown());

  no->GetComponent<eng::Button>()->interactable = true;
  Back();
  EXPECT_EQ(noClicks, 1);
  // The panel closes through the button's listener; the key itself only makes the click.
  EXPECT_FALSE(panel->activeSelf());
  Back();  // no panel left: the screen's back button
  EXPECT_EQ(homeClicks, 1);
  EXPECT_EQ(BacksSeen(), 0);

  std::vector<std::string> faults;
  // Card/Yes does not exist, while Card exists but has no button; each check adds its own message
  // to the list.
  panel->GetComponent<eng::BackClose>()->close = "Card/Yes";
  panel->GetComponent<eng::BackClose>()->CheckContent(&faults);
  panel->GetComponent<eng::BackClose>()->close = "Card";
  panel->GetComponent<eng::BackClose>()->CheckContent(&faults);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("names no object"), std::string::npos);
  EXPECT_NE(faults[1].find("is not a button"), std::string::npos);
}

TEST_F(BackKeyTest, ScreenBackButtonByPriorityThenShownThenLast) {
  int home = 0, back = 0, kept = 0;
  auto* settings = canvas->AddChild("Settings");
  auto* inSettings = Button(settings, "Home", &kept);
  // This button stays a candidate although its parent is switched off below.
  inSettings->AddComponent<eng::BackButton>()->whenHidden = true;
  settings->SetActive(false);
  auto* homeBtn = Button(canvas, "Home", &home);
  homeBtn->AddComponent<eng::BackButton>();
  auto* backBtn = Button(canvas, "Back", &back);
  backBtn->AddComponent<eng::BackButton>()->priority = 1;

  struct Case {
    bool homeShown, backShown;
    int home, back, kept;
  };
  const Case cases[] = {
      {true, true, 0, 1, 0},    // the higher priority wins
      {true, false, 1, 0, 0},   // a shown one before one counted while hidden
      {false, false, 0, 0, 1},  // the hidden home of a closed settings panel
  };
  // One press per case, with the counters cleared first, so each row shows which single button was
  // clicked.
  for (const Case& c : cases) {
    home = back = kept = 0;
    homeBtn->SetActive(c.homeShown);
    backBtn->SetActive(c.backShown);
    Back();
    EXPECT_EQ(home, c.home);
    EXPECT_EQ(back, c.back);
    EXPECT_EQ(kept, c.kept);
  }
  // The other two buttons are still hidden from the last case, so no candidate can be clicked and
  // the key goes on to Update. The total of 1 also shows that the three presses before it were
  // used up.
  inSettings->GetComponent<eng::Button>()->interactable = false;
  Back();
  EXPECT_EQ(BacksSeen(), 1);
}

}  // namespace
