// The script driver on a small engine world of its own: how targets resolve, how field values
// written in a script compare, and when a reached screen is first seen.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/driver.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/random.h"
#include "engine/store/store.h"

namespace {

// The order counts: a script may write a mood by number, and Happy is 1. The names given to
// EnumField in RunScript follow the same order.
enum class Mood { Calm, Happy, Sad };

// Sits on Canvas and gives scripts one field of each kind to compare and a few methods to call.
// Scripts reach only what RunScript registers, so a new member needs a line there too.
struct DriverProbe : eng::Component {
  // 128 / 255 is about 0.502, yet the case written "(1, 0.5, 0, 1)" must hold, so colours have to
  // compare with a little leeway.
  eng::Color tint = eng::Color::Rgba255(255, 128, 0, 255);
  eng::Vec2 size{1080, 1920};
  eng::Vec3 spot{0.5f, -2, 0};
  Mood mood = Mood::Happy;
  float ratio = 0.5f;
  bool flag = true;
  // Text that looks like a number: "0.50" must not match it, although the two are equal as
  // numbers.
  std::string title = "0.5";
  int count = 3;
  eng::SceneObject* target = nullptr;
  std::vector<eng::SceneObject*> items;
  // The scripts follow this call with until-scene before they look at the new screen.
  void Go() { engine().LoadScene("Second"); }
  // Changes count, which starts at 3; two calls with 2 give the 7 a test expects.
  void Add(int n) { count += n; }
  void Drop() { target->Destroy(); }
  // As the start-up switch does: the log is off, the line is still written for observers.
  void Whisper() {
    // The log switch is shared by the whole process, so its state is put back for the tests that
    // run afterwards.
    const bool was = eng::Log::Enabled();
    eng::Log::SetEnabled(false);
    eng::LogLine("probe whispers");
    eng::Log::SetEnabled(was);
  }
};

// Counts its frames: zero until the screen has had one.
struct FrameCounter : eng::Component {
  int updates = 0;
  void Update() override { ++updates; }
};

eng::SceneObject* Add(eng::SceneObject* parent, const std::string& name) {
  return parent->AddChild(name);
}

// Any name but "Second" gives the full world. The error messages count what lies under Canvas:
// three texts (Note, Ok, Label) and three images (GoButton, Locked, Icon). Adding either kind here
// changes those messages.
std::unique_ptr<eng::Scene> Build(eng::Engine& e, const std::string& name, std::string*) {
  auto s = std::make_unique<eng::Scene>(e, name);
  eng::SceneObject* canvas = s->CreateRoot("Canvas");
  // Added before the early return, so both screens have a counter and FrameCounter.updates can be
  // read on each.
  canvas->AddComponent<FrameCounter>();
  if (name == "Second") return s;
  // Two siblings share a name; only the second holds "Ok".
  Add(Add(canvas, "Panel"), "Note")->AddComponent<eng::Text>()->text = "first";
  // The path Canvas/Panel now fits two objects and is refused for a tap, while Canvas/Panel/Ok
  // still leads to just one.
  eng::SceneObject* second = Add(canvas, "Panel");
  Add(second, "Ok")->AddComponent<eng::Text>()->text = "second";
  // A button whose label is a child.
  eng::SceneObject* button = Add(canvas, "GoButton");
  // The button has no text itself; expect-label on it must find the single one on its child.
  button->AddComponent<eng::Button>();
  button->AddComponent<eng::Image>()->picture.path = "ui/button";
  Add(button, "Label")->AddComponent<eng::Text>()->text = "Go";
  // A locked button with a touchable picture inside.
  eng::SceneObject* locked = Add(canvas, "Locked");
  locked->localPosition = {0, -500, 0};
  // Locks the button only. Icon below it takes touches itself, so a tap on Icon has to be refused
  // on account of this parent, and the message names both.
  locked->AddComponent<eng::Button>()->interactable = false;
  locked->AddComponent<eng::Image>();
  eng::SceneObject* icon = Add(locked, "Icon");
  icon->AddComponent<eng::Image>()->raycastTarget = true;
  // A name with a dot, on a registered type.
  Add(canvas, "DriverProbe.png");
  auto* probe = canvas->AddComponent<DriverProbe>();
  // The second Panel, which Drop later destroys. The field compares equal to its path and to its
  // bare name, even though two objects share them.
  probe->target = second;
  // One live entry, one null, and nothing at index 2: the three outcomes the items[...] lines try.
  probe->items = {button, nullptr};
  return s;
}

class Host final : public eng::GameHost {
 public:
  eng::Engine* engine() override { return engine_.get(); }
  bool Launch(std::string* error) override {
    // Keeps a running game as it is; Restart has to drop the engine before it calls here.
    if (engine_) return true;
    LaunchEmpty(error);
    return engine_->LoadSceneNow("Main", error);
  }
  // Makes an engine without loading a scene. Launch goes on to load "Main" through Build.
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
    clock_.AdvanceMs(16);
    // Exactly one frame for each step, which is what lets the tests read FrameCounter.updates as
    // the number of steps a screen has had.
    if (engine_) engine_->Frame(1.0 / 60);
  }
  bool Restart(std::string* error) override {
    // Only the engine is replaced. The new one gets the same store, clock and random source, so
    // values written earlier remain.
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

 private:
  eng::ManualClock clock_;
  eng::Random random_;
  std::unique_ptr<eng::SettingsStore> store_ = eng::SettingsStore::InMemory();
  // Must stay below the members its context points to: members are destroyed in reverse order, so
  // the engine goes before them.
  std::unique_ptr<eng::Engine> engine_;
};

// The status is 0 when all expectations hold, 1 when some fail, and 2 when a command cannot run.
struct Result {
  int status;
  std::string out, err;
};

// Runs a script against a new host, so no test sees the fields, scenes or store values another one
// changed. Only the type registration is shared; the static's initialiser runs it once per
// process.
Result RunScript(const std::string& script) {
  static bool registered = [] {
    eng::RegisterEngineTypes();
    eng::Register<DriverProbe>("DriverProbe")
        .Field("tint", &DriverProbe::tint)
        .Field("size", &DriverProbe::size)
        .Field("spot", &DriverProbe::spot)
        .EnumField("mood", &DriverProbe::mood, {"Calm", "Happy", "Sad"})
        .Field("ratio", &DriverProbe::ratio)
        .Field("flag", &DriverProbe::flag)
        .Field("title", &DriverProbe::title)
        .Field("count", &DriverProbe::count)
        .Field("target", &DriverProbe::target)
        .Field("items", &DriverProbe::items)
        .Method("Go", &DriverProbe::Go)
        .Method("Add", &DriverProbe::Add)
        .Method("Drop", &DriverProbe::Drop)
        .Method("Whisper", &DriverProbe::Whisper);
    eng::Register<FrameCounter>("FrameCounter").Field("updates", &FrameCounter::updates);
    return true;
  }();
  (void)registered;
  Host host;
  std::ostringstream out, err;
  eng::ScriptDriver driver(host, out, err);
  int status = driver.RunText(script);
  return {status, out.str(), err.str()};
}

// Each row is a value as a script would write it, quoted or bare, and whether it equals the
// probe's field.
TEST(DriverValues, WrittenFormsCompareByValue) {
  struct Case {
    const char* field;
    const char* value;
    bool holds;
  } cases[] = {
      {"ratio", "0.5", true},
      {"ratio", "\"0.5\"", true},
      {"ratio", ".5", true},
      {"ratio", "0.51", false},
      {"count", "3", true},
      {"count", "3.0", true},
      {"count", "\"3\"", true},
      {"count", "4", false},
      {"flag", "true", true},
      {"flag", "false", false},
      {"flag", "1", true},
      {"flag", "0", false},
      {"title", "\"0.5\"", true},
      {"title", "0.5", true},
      {"title", "\"0.50\"", false},
      {"tint", "#ff8000ff", true},
      {"tint", "#FF8000", true},
      {"tint", "\"(1, 0.5, 0, 1)\"", true},
      {"tint", "#ff8000", true},
      {"tint", "#ff0000", false},
      {"size", "\"(1080, 1920)\"", true},
      {"size", "(1080,1920)", true},
      {"size", "\"1080 1920\"", true},
      {"size", "\"(1080, 1921)\"", false},
      {"spot", "\"(0.5, -2, 0)\"", true},
      {"spot", "\"(0.5, -2)\"", false},
      {"mood", "Happy", true},
      {"mood", "1", true},
      {"mood", "Sad", false},
      {"mood", "2", false},
      {"target", "Canvas/Panel", true},
      {"target", "Panel", true},
      {"items[0]", "GoButton", true},
      {"items[1]", "null", true},
  };
  for (const auto& c : cases) {
    Result r = RunScript(std::string("frames 1\nexpect-field DriverProbe.") + c.field + " " +
                         c.value + "\n");
    // A value that does not hold must give 1, not 2: even "(0.5, -2)", two numbers for a field of
    // three, counts as a mismatch and not as an error.
    EXPECT_EQ(r.status, c.holds ? 0 : 1) << c.field << " " << c.value << "\n" << r.err;
  }
}

TEST(DriverTargets, PathsNamesAndFields) {
  Result r = RunScript(
      "frames 1\n"
      "expect-label Canvas/Panel/Ok \"second\"\n"  // the second of two same-named siblings
      "expect-label Canvas/Panel/Note \"first\"\n"
      "expect-label /Canvas/Panel/Ok \"second\"\n"
      "expect-label Canvas/GoButton \"Go\"\n"  // a button's only text, on its child
      "expect-picture Canvas/GoButton ui/button\n"
      "expect-active DriverProbe.png yes\n"  // a dotted object name on a registered type
      "expect-active DriverProbe.items[0] yes\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Seven expectations are counted; the frames command adds nothing to the total.
  EXPECT_NE(r.out.find("7 passed, 0 failed"), std::string::npos) << r.out << r.err;

  struct Case {
    const char* command;
    const char* message;
  } errors[] = {
      {"tap Canvas/Panel", "ERROR line 2: tap Canvas/Panel: 2 objects are at path Canvas/Panel"},
      {"tap Locked", "Locked is not interactable"},
      {"tap Icon", "Icon is not interactable (its button Canvas/Locked is not)"},
      {"tap Panel", "2 objects are named Panel; use a path"},
      {"tap Canvas/Panel/Nope",
       "no object at path Canvas/Panel/Nope (Canvas/Panel has no child named Nope)"},
      {"tap Shelf/Ok", "no object at path Shelf/Ok (no root object named Shelf)"},
      {"expect-label Canvas \"x\"", "Canvas has no text of its own and 3 texts below it"},
      {"expect-picture Canvas x", "Canvas has no image of its own and 3 images below it"},
      {"expect-active DriverProbe.items[1] yes", "DriverProbe.items[1] is null"},
      {"expect-field DriverProbe.items[2] x", "DriverProbe.items[2] is out of range (2 entries)"},
  };
  for (const auto& c : errors) {
    Result e = RunScript(std::string("frames 1\n") + c.command + "\n");
    // A target that cannot be resolved stops the script with 2, even when the command is an
    // expectation.
    EXPECT_EQ(e.status, 2) << c.command;
    EXPECT_NE(e.err.find(c.message), std::string::npos) << c.command << "\n" << e.err;
  }
}

// Before the drop, the bare name Panel would be refused as standing for two objects. No frame runs
// after the call, so the lookup itself has to pass over the destroyed one.
TEST(DriverTargets, ObjectsOnTheirWayOutAreNotFound) {
  // Destroyed at the end of the next frame: until then only one "Panel" is still there to find.
  Result r = RunScript(
      "frames 1\ncall DriverProbe.Drop\nexpect-active Panel yes\nexpect-label Canvas/Panel/Note "
      "\"first\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// A hash followed by a space opens a comment, while one joined to its word, as in #ff8000ff, stays
// part of the value.
TEST(DriverScript, TrailingCommentAfterALoneHash) {
  Result r = RunScript(
      "frames 1   # let it settle\nexpect-field DriverProbe.count 3 # three\n"
      "expect-field DriverProbe.tint #ff8000ff\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("2 passed, 0 failed"), std::string::npos) << r.out;
}

// Whisper switches the log off around its one line, so a pass shows that expect-log does not
// depend on the switch.
TEST(DriverScript, ExpectLogSeesLinesWrittenWhileTheLogIsOff) {
  Result r = RunScript("frames 1\ncall DriverProbe.Whisper\nexpect-log \"whispers\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(DriverScript, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  // The mark stands in a literal of its own because a hex escape takes in every hex digit after
  // it: the f of "frames" would otherwise join \xBF.
  Result r = RunScript(
      "\xEF\xBB\xBF"
      "frames 1\nexpect-field DriverProbe.count 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// The counter tells how many frames a screen has had when until-scene returns. It must be 1 at
// first, and a second until-scene on the same screen must leave it at 1, which shows that no
// further frame was run.
TEST(DriverScript, AReachedScreenHasHadItsFirstFrame) {
  Result r = RunScript(
      "frames 1\ncall DriverProbe.Go\nuntil-scene Second 1\nexpect-field FrameCounter.updates 1\n"
      "until-scene Second\nexpect-field FrameCounter.updates 1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The first screen too, when until-scene is what starts the game.
  r = RunScript("until-scene Main\nexpect-field FrameCounter.updates 1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // And after load or restart; a screen already running is not held up.
  r = RunScript(
      "load Second\nexpect-field FrameCounter.updates 0\nuntil-scene Second\nexpect-field "
      "FrameCounter.updates 1\n"
      "until-scene Second\nexpect-field FrameCounter.updates 1\n"
      "restart\nuntil-scene Main\nexpect-field FrameCounter.updates 1\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(DriverScript, IntegerArgumentsMayBeWrittenAsWholeDecimals) {
  // 3 + 2 + 2 = 7: the quoted "2.0" counts as the whole number 2.
  Result r = RunScript(
      "frames 1\ncall DriverProbe.Add 2\ncall DriverProbe.Add \"2.0\"\nexpect-field "
      "DriverProbe.count 7\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // A real fraction is refused and not rounded, and the script ends with 2.
  r = RunScript("frames 1\ncall DriverProbe.Add 2.5\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("DriverProbe.Add takes an integer, found 2.5"), std::string::npos) << r.err;
}

}  // namespace
