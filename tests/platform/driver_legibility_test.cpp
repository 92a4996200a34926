// The driver's legibility checks on a small world: which touch areas and texts they judge, and
// that a failure names each one with its size.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/automation/driver.h"
#include "engine/draw/text_fit.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"
#include "engine/store/store.h"

namespace {

// Every letter is half the size wide (never nothing), a line the size high.
class HalfWidth final : public eng::TextMetrics {
 public:
  // Rounds half pixels up: "Stay" at 40 px gives (4 * 40 + 1) / 2 = 80, the width the text test
  // expects in its message, and one letter at 1 px still gives 1.
  int LineWidth(const std::string&, int px, std::string_view line) override {
    return (static_cast<int>(line.size()) * px + 1) / 2;
  }
  int LineHeight(const std::string&, int px) override { return px; }
  int LineSkip(const std::string&, int px) override { return px; }
};

// The picture's size is the touch area the checks measure, unless the caller adds a BoxArea to the
// returned object.
eng::SceneObject* ButtonAt(eng::SceneObject* parent, const std::string& name, eng::Vec2 picture) {
  eng::SceneObject* o = parent->AddChild(name);
  o->AddComponent<eng::Button>();
  o->AddComponent<eng::Image>()->size = picture;
  return o;
}

// The letter size is fixed at 40 px, so the text's length and the box alone decide whether a label
// fits.
eng::Text* Label(eng::SceneObject* parent, const std::string& name, const std::string& text,
                 eng::Vec2 box) {
  auto* t = parent->AddChild(name)->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = 40;
  t->size = box;
  return t;
}

// Builds the same world whatever scene name is asked for. The sizes here and the messages expected
// in the tests belong together, so a new small button or tight label changes the counts below.
std::unique_ptr<eng::Scene> Build(eng::Engine& e, const std::string& name, std::string*) {
  auto s = std::make_unique<eng::Scene>(e, name);
  eng::SceneObject* canvas = s->CreateRoot("Canvas");
  ButtonAt(canvas, "Big", {200, 200});
  ButtonAt(canvas, "Small", {100, 80});
  // Only the height is short, by half a unit: one side under the limit is enough to be named, and
  // the fraction must survive in the message as 119.5.
  ButtonAt(canvas, "Thin", {300, 119.5f});
  // A small picture with a touch area larger than itself.
  ButtonAt(canvas, "Padded", {60, 60})->AddComponent<eng::BoxArea>()->size = {140, 140};
  // At 50 x 50 it is under every limit the tests use, so its absence from the expected list shows
  // that a locked button is not judged.
  ButtonAt(canvas, "Off", {50, 50})->GetComponent<eng::Button>()->interactable = false;
  ButtonAt(canvas, "Gone", {50, 50})->SetActive(false);
  // An area that only meets dragged tools is not for fingers.
  canvas->AddChild("Trigger")->AddComponent<eng::BoxArea>()->size = {60, 60};
  // A button scaled to half: 160 in its own units, 80 on the screen.
  eng::SceneObject* half = canvas->AddChild("Half");
  // The parent's scale carries down to the child: 160 * 0.5 = 80, which fails a limit of 120 but
  // meets a limit of 80.
  half->localScale = {0.5f, 0.5f, 1};
  ButtonAt(half, "Shrunk", {160, 160});
  eng::SceneObject* panel = canvas->AddChild("Panel");
  // The only button under Panel, and large enough for 120, so the check limited to Canvas/Panel
  // passes.
  ButtonAt(panel, "Wide", {400, 150});
  Label(panel, "Title", "Wardrobe", {400, 100});
  // 30 letters at 40 px are 600 wide, so the 200 box needs at least three lines, 120 high against
  // 60. Wrapping alone is not enough; the text must shrink too.
  Label(canvas, "Long", "A label that wraps and shrinks", {200, 60});
  // With no width at all, neither wrapping nor shrinking can help, so this is the one text that
  // fails.
  Label(canvas, "NoRoom", "Stay", {0, 40});
  return s;
}

class Host final : public eng::GameHost {
 public:
  eng::Engine* engine() override { return engine_.get(); }
  bool Launch(std::string* error) override {
    // A second call keeps the running engine and its scene.
    if (engine_) return true;
    LaunchEmpty(error);
    return engine_->LoadSceneNow("Main", error);
  }
  bool LaunchEmpty(std::string*) override {
    eng::EngineContext c;
    c.store = store_.get();
    c.clock = &clock_;
    c.random = &random_;
    engine_ = std::make_unique<eng::Engine>(std::move(c));
    engine_->SetSceneFactory(Build);
    return true;
  }
  void Step() override {
    // The clock moves even when no engine exists yet. It gains 16 ms a step while the frame is
    // told 1/60 s, so the two times are not equal.
    clock_.AdvanceMs(16);
    if (engine_) engine_->Frame(1.0 / 60);
  }
  bool Restart(std::string* error) override {
    // Launch returns early while an engine exists, so the old one must go first. Store, clock and
    // random source stay, and their state carries over.
    engine_.reset();
    return Launch(error);
  }
  eng::ManualClock& clock() override { return clock_; }
  eng::SettingsStore& store() override { return *store_; }
  bool Screenshot(const std::string&, std::string* error) override {
    *error = "no screen here";
    return false;
  }
  bool quit() const override { return false; }
  // Hands the driver the made-up letter sizes, which keeps the expected figures independent of
  // real fonts.
  eng::TextMetrics* textMetrics() override { return &metrics_; }

 private:
  eng::ManualClock clock_;
  eng::Random random_;
  HalfWidth metrics_;
  std::unique_ptr<eng::SettingsStore> store_ = eng::SettingsStore::InMemory();
  // Declared last so that it is destroyed first: its context holds pointers to the store, clock
  // and random source above.
  std::unique_ptr<eng::Engine> engine_;
};

struct Result {
  int status;
  std::string out, err;
};

Result RunScript(const std::string& script) {
  // The comma expression runs the registration once per process, however many scripts the tests
  // run.
  static bool registered = (eng::RegisterEngineTypes(), true);
  (void)registered;
  Host host;
  std::ostringstream out, err;
  eng::ScriptDriver driver(host, out, err);
  int status = driver.RunText(script);
  return {status, out.str(), err.str()};
}

TEST(DriverTouchSize, NamesEachSmallAreaWithItsSize) {
  Result r = RunScript("frames 1\nexpect-touch-size 120\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("FAIL line 2: expect-touch-size 120: 3 touch areas are smaller than 120 x "
                       "120: Canvas/Small (100 x 80), Canvas/Thin (300 x 119.5), "
                       "Canvas/Half/Shrunk (80 x 80)\n"),
            std::string::npos)
      << r.err;
  // Under a target only; smaller limits; a number is required.
  Result under =
      RunScript("frames 1\nexpect-touch-size 120 Canvas/Panel\nexpect-touch-size 80\n"
          "expect-touch-size 100 Small\n");
  EXPECT_EQ(under.status, 1);
  // Panel passes at 120. The limit of 80 passes as well, since Small is 80 high and Shrunk 80 x
  // 80, and equal is not smaller. Small then fails at 100.
  EXPECT_NE(under.out.find("2 passed, 1 failed"), std::string::npos) << under.out << under.err;
  EXPECT_NE(under.err.find("1 touch area is smaller than 100 x 100: Canvas/Small (100 x 80)"),
            std::string::npos)
      << under.err;
  Result bad = RunScript("frames 1\nexpect-touch-size big\n");
  // A word that is no number is an error in the script, exit 2, and not a failed expectation, exit
  // 1.
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("usage: expect-touch-size N [TARGET]"), std::string::npos) << bad.err;
}

TEST(DriverTextFits, NamesEachTextThatHasNoRoom) {
  Result r = RunScript("frames 1\nexpect-text-fits\nexpect-text-fits Canvas/Panel\n");
  EXPECT_EQ(r.status, 1);
  // The whole screen fails because of NoRoom, while Panel, holding only the roomy Title, passes.
  EXPECT_NE(r.out.find("1 passed, 1 failed"), std::string::npos) << r.out << r.err;
  EXPECT_NE(r.err.find("FAIL line 2: expect-text-fits: 1 text does not fit: Canvas/NoRoom "
                       "\"Stay\" needs 80 x 40 at 40 px in a box of 0 x 40\n"),
            std::string::npos)
      << r.err;
}

}  // namespace
