/*
 * Checks the way from JSON text to a scene: parsing, building objects and components, filling
 * fields through the registry, resolving paths to objects, and turning mistakes into errors that
 * name file and object. The fixture registers a Wardrobe component with fields of many kinds,
 * makes a temporary folder for screens, prefabs and clips, and points a loader at it. Tests pass
 * screen text straight to Load, or write files first where prefabs, clip files, Check or the
 * factory are involved. Loading alone doesn't wake the components; that happens once the engine
 * takes the scene.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace {

namespace fs = std::filesystem;

// Answers from two fixed sets, so a path outside them is a missing asset and no picture or sound
// files are needed. ContentDir returns a reference, which is why the folder name is a member and
// not a temporary.
class FakeResources : public eng::Resources {
 public:
  std::set<std::string> pictures{"ui/panel", "dress/1", "dress/2", "a/1", "a/2"};
  std::set<std::string> sounds{"sounds/click1"};
  bool PictureExists(const std::string& p) const override { return pictures.count(p) > 0; }
  bool SoundExists(const std::string& p) const override { return sounds.count(p) > 0; }
  eng::Vec2 PictureSize(const std::string&) const override { return {64, 64}; }
  const std::string& ContentDir() const override { return dir_; }

 private:
  std::string dir_ = ".";
};

// A screen controller with one field of every kind the screens use.
struct Wardrobe : eng::Component {
  // Static because a failed load leaves no component to ask; the fixture sets it back to 0 for
  // each test.
  static int awakes;
  eng::SceneObject* Dress = nullptr;
  std::vector<eng::SceneObject*> DressGlow;
  std::vector<eng::Picture> DressesAssign;
  std::vector<eng::Sound> TaskArray;
  std::string NextLevel;
  int Count = 0;
  float Speed = 0;
  bool On = false;
  eng::Color Tint;
  eng::Vec2 Offset;
  // Calls in order: DressChange adds its argument and DeleteDress adds -1, so one list shows both
  // which ran and when.
  std::vector<int> lastArgs;
  struct Match {
    int minute = 0;
    eng::SceneObject* Panel = nullptr;
  } match;  // a concern's state grouped in a member struct, named flat
  void Awake() override { ++awakes; }
  void DressChange(int n) { lastArgs.push_back(n); }
  void DeleteDress() { lastArgs.push_back(-1); }
  void SetName(const std::string&) {}
  void Take(eng::SceneObject*) {}
};
int Wardrobe::awakes = 0;

struct LoaderTest : ::testing::Test {
  // The process id in the folder name keeps test programs running side by side apart. Tests within
  // one process reuse the name, which works because the destructor removes the folder.
  LoaderTest()
      : engine(MakeContext(&resources)),
        dir(fs::temp_directory_path() / ("modique-loader-" + std::to_string(::getpid()))) {
    eng::RegisterEngineTypes();
    // The names are the keys that screens use. minute and Panel go through the match member, so a
    // screen writes them flat, as if they belonged to Wardrobe itself. Each test registers the
    // same class again under the same name.
    eng::Register<Wardrobe>("Wardrobe")
        .Field("Dress", &Wardrobe::Dress)
        .Field("DressGlow", &Wardrobe::DressGlow)
        .Field("DressesAssign", &Wardrobe::DressesAssign)
        .Field("TaskArray", &Wardrobe::TaskArray)
        .Field("NextLevel", &Wardrobe::NextLevel)
        .Field("Count", &Wardrobe::Count)
        .Field("Speed", &Wardrobe::Speed)
        .Field("On", &Wardrobe::On)
        .Field("Tint", &Wardrobe::Tint)
        .Field("Offset", &Wardrobe::Offset)
        .Field("minute", &Wardrobe::match, &Wardrobe::Match::minute)
        .Field("Panel", &Wardrobe::match, &Wardrobe::Match::Panel)
        .Method("DressChange", &Wardrobe::DressChange)
        .Method("DeleteDress", &Wardrobe::DeleteDress)
        .Method("SetName", &Wardrobe::SetName)
        .Method("Take", &Wardrobe::Take);
    fs::create_directories(dir / "screens");
    fs::create_directories(dir / "prefabs");
    fs::create_directories(dir / "clips");
    // No argument names the clips folder; the clip file test relies on the loader finding it
    // beside these two.
    loader =
        std::make_unique<eng::ScreenLoader>((dir / "screens").string(), (dir / "prefabs").string());
    Wardrobe::awakes = 0;
  }
  ~LoaderTest() override { fs::remove_all(dir); }

  static eng::EngineContext MakeContext(FakeResources* r) {
    eng::EngineContext c;
    c.resources = r;
    return c;
  }
  // The path is relative to the test folder. The temporary stream closes at the end of the
  // statement, so the file is complete before the loader opens it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // screens/Test.json is just the label put into errors; no such file is written. The scene goes
  // to the caller and not to the engine, so nothing in it wakes.
  std::unique_ptr<eng::Scene> Load(const std::string& text, std::string* err) {
    return loader->LoadFromText(engine, "Test", text, "screens/Test.json", err);
  }

  // Declared before engine, whose context keeps a pointer to it: built first, destroyed last.
  FakeResources resources;
  eng::Engine engine;
  fs::path dir;
  std::unique_ptr<eng::ScreenLoader> loader;
};

TEST_F(LoaderTest, ParsesCommentsAndTrailingCommas) {
  nlohmann::json j;
  std::string err;
  ASSERT_TRUE(eng::ScreenLoader::ParseJsonc(
      "{ // a comment\n \"a\": [1, 2, ], /* block\n comment */ \"b\": \"x // not a comment\", }",
      &j, &err))
      << err;
  EXPECT_EQ(j["a"].size(), 2u);
  EXPECT_EQ(j["b"], "x // not a comment");
  EXPECT_FALSE(eng::ScreenLoader::ParseJsonc("{\n\"a\": 1,\n\"b\": oops\n}", &j, &err));
  EXPECT_NE(err.find("line 3"), std::string::npos) << err;
  EXPECT_FALSE(eng::ScreenLoader::ParseJsonc("{ /* never closed\n", &j, &err));
  EXPECT_NE(err.find("line 1"), std::string::npos) << err;
}

TEST_F(LoaderTest, BuildsTreeComponentsFieldsAndReferences) {
  std::string err;
  // Controller names Dress, Figure and Keep, which all come later in the text, so paths can be
  // resolved only after the whole tree is built. The comma after Keep is a trailing one and is
  // accepted.
  auto scene = Load(R"({
    "objects": [
      { "name": "Canvas", "pos": [10, 20], "scale": 2, "rot": 45, "tag": "Main",
        "components": [ { "type": "Image", "picture": "ui/panel", "size": [1080, 1920],
                          "color": "#ff000080", "imageType": "Filled", "fillAmount": 0.5 } ],
        "children": [
          { "name": "Controller", "components": [ { "type": "Wardrobe",
              "Dress": "Canvas/Figure/Dress", "DressGlow": ["Canvas/Figure", "Keep"],
              "DressesAssign": ["dress/1", "dress/2"], "TaskArray": ["sounds/click1"],
              "NextLevel": "Event2", "Count": 3, "Speed": 1.5, "On": true,
              "Tint": [0, 255, 0, 255], "Offset": [1, 2], "minute": 7, "Panel": "Keep" } ] },
          { "name": "Figure", "active": false, "children": [ { "name": "Dress" } ] },
          { "name": "Play", "components": [ { "type": "Button",
              "onClick": [ { "target": "Canvas/Controller", "call": "Wardrobe.DressChange", "arg": 3 },
                           { "target": "Canvas/Controller", "call": "Wardrobe.DeleteDress" } ] } ] }
        ] },
      { "name": "Keep", "persistent": true },
    ]
  })",
                    &err);
  ASSERT_NE(scene, nullptr) << err;
  auto* canvas = scene->Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->tag, "Main");
  EXPECT_EQ(canvas->localPosition, (eng::Vec3{10, 20, 0}));
  EXPECT_EQ(canvas->localScale, (eng::Vec3{2, 2, 2}));
  EXPECT_EQ(canvas->localRotation, 45);
  auto* img = canvas->GetComponent<eng::Image>();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->picture.path, "ui/panel");
  EXPECT_EQ(img->imageType, eng::ImageType::Filled);
  // The last two hex digits are alpha: 80 is 128 of 255.
  EXPECT_NEAR(img->color.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(img->color.g, 0);

  auto* w = scene->Find("Canvas/Controller")->GetComponent<Wardrobe>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->type(), eng::Registry::Get().Find("Wardrobe"));
  EXPECT_EQ(w->Dress, scene->Find("Canvas/Figure/Dress"));
  ASSERT_EQ(w->DressGlow.size(), 2u);
  EXPECT_EQ(w->DressGlow[1], scene->Find("Keep"));
  EXPECT_EQ(w->DressesAssign[1].path, "dress/2");
  EXPECT_EQ(w->TaskArray[0].path, "sounds/click1");
  EXPECT_EQ(w->NextLevel, "Event2");
  EXPECT_EQ(w->Count, 3);
  EXPECT_FLOAT_EQ(w->Speed, 1.5f);
  EXPECT_TRUE(w->On);
  EXPECT_EQ(w->Tint, eng::Color::Rgba255(0, 255, 0));
  EXPECT_EQ(w->Offset, (eng::Vec2{1, 2}));
  EXPECT_EQ(w->match.minute, 7);
  EXPECT_EQ(w->match.Panel, scene->Find("Keep"));
  const eng::FieldInfo* minute = w->type()->FindField("minute");
  ASSERT_NE(minute, nullptr);
  EXPECT_EQ(std::get<int>(minute->get(*w, -1)), 7);
  EXPECT_FALSE(scene->Find("Canvas/Figure")->activeSelf());
  EXPECT_TRUE(scene->Find("Keep")->persistent());
  EXPECT_EQ(Wardrobe::awakes, 0);  // nothing woken while loading

  auto* button = scene->Find("Canvas/Play")->GetComponent<eng::Button>();
  ASSERT_EQ(button->onClick.size(), 2u);
  // Runs the bindings at once, in the order of the file: DressChange with 3, then DeleteDress,
  // which has no argument and records -1.
  button->Click();
  EXPECT_EQ(w->lastArgs, (std::vector<int>{3, -1}));
}

TEST_F(LoaderTest, EveryFaultNamesFileAndObjectAndFailsTheWholeLoad) {
  struct Case {
    const char* what;
    std::string text;
    std::string expect;  // part of the error
  };
  // Puts the broken component on Canvas/Item. Ctrl stands beside it with a Wardrobe, so bindings
  // have a valid target and the fault under test is the only one.
  auto screen = [](const std::string& components) {
    return R"({"objects": [ {"name": "Canvas", "children": [ {"name": "Ctrl", "components": [ {"type": "Wardrobe"} ]},
             {"name": "Item", "components": [ )" +
           components + R"( ]} ]} ]})";
  };
  std::vector<Case> cases = {
      {"unknown type", screen(R"({"type": "Nope"})"),
       "screens/Test.json: Canvas/Item: unknown component type \"Nope\""},
      {"unknown field", screen(R"({"type": "Image", "pictur": "ui/panel"})"),
       "Canvas/Item: unknown field Image.pictur"},
      {"wrong kind", screen(R"({"type": "Image", "fillAmount": "full"})"),
       "Canvas/Item: Image.fillAmount: expected a number"},
      {"bad colour", screen(R"({"type": "Image", "color": "#12345"})"),
       "Canvas/Item: Image.color: expected a colour"},
      {"missing picture", screen(R"({"type": "Image", "picture": "ui/none"})"),
       "Canvas/Item: Image.picture: no picture \"ui/none\""},
      {"missing sound", screen(R"({"type": "AudioSource", "clip": "sounds/none"})"),
       "AudioSource.clip: no sound \"sounds/none\""},
      {"bad enum", screen(R"({"type": "Image", "imageType": "Tiled"})"), "Image.imageType"},
      {"unknown path", screen(R"({"type": "ScrollView", "content": "Canvas/Nope"})"),
       "Canvas/Item: ScrollView.content: no object at \"Canvas/Nope\""},
      {"unknown method",
       screen(
           R"({"type": "Button", "onClick": [{"target": "Canvas/Ctrl", "call": "Wardrobe.Nope"}]})"),
       "Canvas/Item: Button.onClick[0]: unknown method Wardrobe.Nope"},
      {"unknown binding type", screen(R"({"type": "Button", "onClick": [{"call": "Nope.Go"}]})"),
       "unknown component type \"Nope\""},
      {"wrong argument kind",
       screen(
           R"({"type": "Button", "onClick": [{"target": "Canvas/Ctrl", "call": "Wardrobe.DressChange", "arg": "x"}]})"),
       "Wardrobe.DressChange takes a whole number, given a text"},
      {"missing argument",
       screen(
           R"({"type": "Button", "onClick": [{"target": "Canvas/Ctrl", "call": "Wardrobe.DressChange"}]})"),
       "takes a whole number, given no argument"},
      {"target lacks type",
       screen(R"({"type": "Button", "onClick": [{"call": "Wardrobe.DeleteDress"}]})"),
       "Canvas/Item has no Wardrobe"},
      {"binding target path",
       screen(
           R"({"type": "Button", "onClick": [{"target": "Nope", "call": "Wardrobe.DeleteDress"}]})"),
       "no object at \"Nope\""},
      {"unknown object key", R"({"objects": [ {"name": "Canvas", "poss": [1, 2]} ]})",
       "Canvas: unknown key \"poss\""},
      {"persistent child",
       R"({"objects": [ {"name": "A", "children": [{"name": "B", "persistent": true}]} ]})",
       "A/B: only root objects"},
      {"missing prefab", R"({"objects": [ {"prefab": "Nope", "name": "P"} ]})",
       "P: missing prefab \"Nope\""},
      {"unknown generator", R"({"objects": [ {"generate": "nope"} ]})",
       "unknown generator \"nope\""},
      {"bad JSON", "{\"objects\": [\n  {\"name\": \"A\",}\n  {\"name\": \"B\"}\n]}",
       "screens/Test.json: bad JSON at line 3"},
      {"clip picture",
       screen(
           R"({"type": "Animator", "clips": [{"name": "C", "tracks": [{"prop": "picture", "keys": [[0, "a/9"]]}]}]})"),
       "clip \"C\": no picture \"a/9\""},
      {"clip event method",
       screen(
           R"({"type": "Animator", "clips": [{"name": "C", "events": [{"time": 1, "path": "", "call": "Animator.Nope"}]}]})"),
       "unknown method Animator.Nope"},
      {"clip prop",
       screen(
           R"({"type": "Animator", "clips": [{"name": "C", "tracks": [{"prop": "size", "keys": []}]}]})"),
       "unknown prop \"size\""},
      {"default clip", screen(R"({"type": "Animator", "defaultClip": "Idle", "clips": []})"),
       "defaultClip \"Idle\""},
  };
  for (auto& c : cases) {
    std::string err;
    auto scene = Load(c.text, &err);
    EXPECT_EQ(scene, nullptr) << c.what;
    EXPECT_NE(err.find(c.expect), std::string::npos) << c.what << ": " << err;
    // rfind with position 0 matches only at the start, so the file name has to open the error.
    EXPECT_EQ(err.rfind("screens/Test.json: ", 0), 0u) << c.what << ": " << err;
  }
  EXPECT_EQ(Wardrobe::awakes, 0);
}

TEST_F(LoaderTest, CheckCollectsEveryFault) {
  // Two separate mistakes, one per object: Load would fail on them as a whole, while Check goes on
  // after the first and lists them in file order.
  Write("screens/Bad.json", R"({"objects": [ {"name": "A", "components": [{"type": "Nope"}]},
                                             {"name": "B", "components": [{"type": "Image", "picture": "x/y"}]} ]})");
  std::vector<std::string> faults;
  EXPECT_FALSE(loader->Check(engine, "Bad", &faults));
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("screens/Bad.json: A: unknown component type"), std::string::npos);
  EXPECT_NE(faults[1].find("screens/Bad.json: B: Image.picture"), std::string::npos);
  faults.clear();
  EXPECT_FALSE(loader->Check(engine, "Missing", &faults));
  EXPECT_NE(faults[0].find("screens/Missing.json"), std::string::npos);
}

TEST_F(LoaderTest, PrefabsTakeOverridesAndChildren) {
  // The binding names Canvas/Ctrl from the root of the screen, so a screen using this prefab needs
  // a Wardrobe at that path.
  Write("prefabs/ItemButton.json", R"({ "name": "Item", "pos": [5, 5],
      "components": [ {"type": "Image", "picture": "dress/1"},
                      {"type": "Button", "onClick": [{"target": "Canvas/Ctrl", "call": "Wardrobe.DressChange", "arg": 0}]} ],
      "children": [ {"name": "Glow", "components": [{"type": "Image", "picture": "a/1"}]} ] })");
  std::string err;
  // The keys in "with" have three shapes: Component.field for the prefab's own object, an index
  // such as onClick[0].arg for one entry of a list, and Child:Component.field for an object below
  // it. Name and position are given beside "with" and replace the prefab's, so [5, 5] becomes
  // [100, 0].
  auto scene = Load(R"({"objects": [ {"name": "Canvas", "children": [
      {"name": "Ctrl", "components": [{"type": "Wardrobe"}]},
      {"prefab": "ItemButton", "name": "Dress2", "pos": [100, 0],
       "with": {"Image.picture": "dress/2", "Button.onClick[0].arg": 2, "Glow:Image.picture": "a/2"},
       "children": [ {"name": "Lock"} ]} ]} ]})",
                    &err);
  ASSERT_NE(scene, nullptr) << err;
  auto* item = scene->Find("Canvas/Dress2");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->localPosition, (eng::Vec3{100, 0, 0}));
  EXPECT_EQ(item->GetComponent<eng::Image>()->picture.path, "dress/2");
  EXPECT_EQ(std::get<int>(item->GetComponent<eng::Button>()->onClick[0].arg), 2);
  EXPECT_EQ(scene->Find("Canvas/Dress2/Glow")->GetComponent<eng::Image>()->picture.path, "a/2");
  EXPECT_NE(scene->Find("Canvas/Dress2/Lock"), nullptr);

  // An override on a component the prefab lacks is a fault.
  auto bad =
      Load(R"({"objects": [ {"prefab": "ItemButton", "name": "X", "with": {"Text.text": "hi"}} ]})",
           &err);
  // This screen has no Canvas/Ctrl either, so the button's binding couldn't be resolved; the
  // override is still the fault reported.
  EXPECT_EQ(bad, nullptr);
  EXPECT_NE(err.find("X: prefab \"ItemButton\" has no Text"), std::string::npos) << err;
}

// A screen places a prefab's child where its own layout needs it, or leaves it out.
TEST_F(LoaderTest, PrefabChildPlacedByOverride) {
  Write("prefabs/Panel.json", R"({ "name": "Panel",
      "children": [ {"name": "Btn", "pos": [420, -455], "components": [{"type": "Image", "picture": "a/1"}]},
                    {"name": "Body", "children": [ {"name": "Title"} ]} ] })");
  std::string err;
  // An object key after the colon changes the child itself and not a component. The path may go
  // deeper, as in Body/Title, and the objects on the way, such as Body, keep their state. The
  // prefab's own name, Panel, is used because the screen gives none.
  auto scene = Load(R"({"objects": [ {"prefab": "Panel",
      "with": {"Btn:pos": [-450, -840], "Btn:scale": 0.5, "Body/Title:active": false}} ]})",
                    &err);
  ASSERT_NE(scene, nullptr) << err;
  EXPECT_EQ(scene->Find("Panel/Btn")->localPosition, (eng::Vec3{-450, -840, 0}));
  EXPECT_EQ(scene->Find("Panel/Btn")->localScale, (eng::Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(scene->Find("Panel/Body/Title")->activeSelf());
  EXPECT_TRUE(scene->Find("Panel/Body")->activeSelf());

  // A child the prefab lacks, a value of the wrong kind, and a key with no child: the prefab's own
  // object is placed beside "with", not inside it.
  for (const char* bad :
       {R"({"Nope:pos": [0, 0]})", R"({"Btn:pos": "left"})", R"({"pos": [1, 1]})"}) {
    auto none =
        Load(std::string(R"({"objects": [ {"prefab": "Panel", "with": )") + bad + "} ]}", &err);
    EXPECT_EQ(none, nullptr) << bad;
    EXPECT_NE(err.find("Panel"), std::string::npos) << err;
  }
}

TEST_F(LoaderTest, GeneratorsExpandObjectListsAndFieldValues) {
  // The generator gets the whole node, so it can read keys of its own such as count and as, and
  // writes a JSON array that takes the node's place. Returning false with a reason makes the load
  // fail.
  loader->AddGenerator("grid",
                       [](const nlohmann::json& node, nlohmann::json* out, std::string* error) {
                         if (!node.contains("count")) {
                           *error = "needs count";
                           return false;
                         }
                         if (node.value("as", std::string()) == "pictures") {
                           *out = nlohmann::json::array({"dress/1", "dress/2"});
                           return true;
                         }
                         *out = nlohmann::json::array();
                         for (int i = 1; i <= node["count"].get<int>(); ++i)
                           out->push_back({{"name", "Item" + std::to_string(i)}});
                         return true;
                       });
  std::string err;
  // The same generator serves a child list and a field value. The second passes count 0 only to
  // get past the check for that key.
  auto scene =
      Load(R"({"objects": [ {"name": "Grid", "children": [ {"generate": "grid", "count": 3} ]},
      {"name": "Ctrl", "components": [{"type": "Wardrobe", "DressesAssign": {"generate": "grid", "count": 0, "as": "pictures"}}]} ]})",
           &err);
  ASSERT_NE(scene, nullptr) << err;
  EXPECT_EQ(scene->Find("Grid")->ChildCount(), 3);
  EXPECT_NE(scene->Find("Grid/Item3"), nullptr);
  EXPECT_EQ(scene->Find("Ctrl")->GetComponent<Wardrobe>()->DressesAssign.size(), 2u);

  auto bad = Load(R"({"objects": [ {"name": "G", "children": [ {"generate": "grid"} ]} ]})", &err);
  EXPECT_EQ(bad, nullptr);
  EXPECT_NE(err.find("screens/Test.json: G: generator \"grid\": needs count"), std::string::npos)
      << err;
}

TEST_F(LoaderTest, AnimatorClipsInlineAndFromFiles) {
  // The file gives no name, so the clip is named after the file, as checked at the end.
  Write(
      "clips/Blink.json",
      R"({"length": 0.4, "tracks": [{"path": "", "prop": "alpha", "keys": [[0, 1], [0.4, 0]]}]})");
  std::string err;
  // The scaleY keys stand in the wrong order, 0.6 before 0. The first clip is written in place,
  // the second is only a name that leads to Blink.json.
  auto scene = Load(R"({"objects": [ {"name": "Fig", "components": [
      {"type": "Wardrobe"},
      {"type": "Animator", "defaultClip": "DressAnim", "clips": [
        {"name": "DressAnim", "length": 0.6, "loop": false,
         "tracks": [ {"path": "", "prop": "scaleY", "keys": [[0.6, 1], [0, 0.9]]},
                     {"path": "Sparkle", "prop": "active", "keys": [[0, 0], [0.3, 1]]},
                     {"path": "", "prop": "picture", "keys": [[0, "a/1"], [0.2, "a/2"]]} ],
         "events": [ {"time": 0.6, "call": "Wardrobe.DressChange", "arg": 4} ]},
        {"clip": "Blink"} ]} ],
      "children": [ {"name": "Sparkle"} ]} ]})",
                    &err);
  ASSERT_NE(scene, nullptr) << err;
  auto* anim = scene->Find("Fig")->GetComponent<eng::Animator>();
  ASSERT_EQ(anim->clips.size(), 2u);
  const eng::Clip& c = anim->clips[0];
  EXPECT_EQ(c.tracks.size(), 3u);
  EXPECT_EQ(c.tracks[0].keys[0].time, 0);  // sorted by time
  EXPECT_EQ(c.tracks[1].prop, eng::ClipTrack::Active);
  EXPECT_EQ(c.tracks[2].keys[1].picture, "a/2");
  ASSERT_EQ(c.events.size(), 1u);
  EXPECT_EQ(c.events[0].type, "Wardrobe");
  EXPECT_EQ(std::get<int>(c.events[0].arg), 4);
  EXPECT_EQ(anim->clips[1].name, "Blink");
  EXPECT_FLOAT_EQ(anim->clips[1].length, 0.4f);
}

TEST_F(LoaderTest, ReferencesReachThePersistentScene) {
  // Has to exist before the load, because the path is resolved during it. GameManager isn't in the
  // screen, so the lookup must go on to the persistent scene.
  auto* keeper = engine.persistentScene().CreateRoot("GameManager");
  std::string err;
  auto scene = Load(
      R"({"objects": [ {"name": "C", "components": [{"type": "Wardrobe", "Dress": "GameManager"}]} ]})",
      &err);
  ASSERT_NE(scene, nullptr) << err;
  EXPECT_EQ(scene->Find("C")->GetComponent<Wardrobe>()->Dress, keeper);
}

TEST_F(LoaderTest, FactoryLoadsScreensByNameIntoTheEngine) {
  Write("screens/Menu Screen.json",
        R"({"objects": [ {"name": "Ctrl", "components": [{"type": "Wardrobe"}]},
                                                     {"name": "Keep", "persistent": true} ]})");
  engine.SetSceneFactory(loader->Factory());
  std::string err;
  ASSERT_TRUE(engine.LoadSceneNow("Menu Screen", &err)) << err;
  EXPECT_EQ(engine.activeSceneName(), "Menu Screen");
  // Unlike Load, the engine takes the scene over and wakes it, once.
  EXPECT_EQ(Wardrobe::awakes, 1);
  EXPECT_EQ(engine.FindPath("Keep")->scene(), &engine.persistentScene());
  EXPECT_FALSE(engine.LoadSceneNow("Nope", &err));
  EXPECT_NE(err.find("screens/Nope.json"), std::string::npos);
  EXPECT_EQ(engine.activeSceneName(), "Menu Screen");
}

TEST_F(LoaderTest, FieldValuesConvertBothWays) {
  // Finds no object and accepts each picture and sound, so the conversions are tested apart from
  // any scene.
  struct Null : eng::RefResolver {
    eng::SceneObject* Resolve(const std::string&) override { return nullptr; }
    bool PictureExists(const std::string&) override { return true; }
    bool SoundExists(const std::string&) override { return true; }
  } r;
  using nlohmann::json;
  struct ColorCase {
    json in;
    std::string out;  // "" = refused
  };
  // Six hex digits get full alpha and eight bring their own; an array takes three or four numbers
  // from 0 to 255. Refused are a missing #, a wrong number of digits or entries, letters that
  // aren't hex, 256, and a bare number.
  std::vector<ColorCase> colours = {{"#ff8000", "#ff8000ff"},
                                    {"#FF800040", "#ff800040"},
                                    {json::array({255, 128, 0}), "#ff8000ff"},
                                    {json::array({0, 0, 0, 0}), "#00000000"},
                                    {"ff8000", ""},
                                    {"#ff80", ""},
                                    {"#gg0000", ""},
                                    {json::array({256, 0, 0}), ""},
                                    {json::array({1, 2}), ""},
                                    {3, ""}};
  for (auto& c : colours) {
    // A grey that no accepted case produces, so the check after a refusal shows that the field
    // wasn't touched.
    eng::Color col{0.5f, 0.5f, 0.5f, 0.5f};
    std::string err = eng::detail::SetFromJson(col, c.in, r);
    if (c.out.empty()) {
      EXPECT_FALSE(err.empty()) << c.in.dump();
      EXPECT_EQ(col, (eng::Color{0.5f, 0.5f, 0.5f, 0.5f})) << c.in.dump();
    } else {
      EXPECT_TRUE(err.empty()) << c.in.dump() << ": " << err;
      EXPECT_EQ(std::get<std::string>(eng::detail::ToFieldValue(col)), c.out) << c.in.dump();
    }
  }
  eng::Vec3 v;
  EXPECT_EQ(eng::detail::SetFromJson(v, json::array({1, 2}), r), "");
  EXPECT_EQ(v, (eng::Vec3{1, 2, 0}));
  EXPECT_EQ(eng::detail::SetFromJson(v, json::array({1, 2, 3}), r), "");
  EXPECT_EQ(std::get<std::string>(eng::detail::ToFieldValue(v)), "(1, 2, 3)");
  EXPECT_FALSE(eng::detail::SetFromJson(v, json::array({1}), r).empty());
  int i = 7;
  // 2.0 is a whole number though stored as a double; 2.5 would lose its fraction and is refused.
  EXPECT_EQ(eng::detail::SetFromJson(i, json(2.0), r), "");
  EXPECT_EQ(i, 2);
  EXPECT_EQ(eng::detail::SetFromJson(i, json(2.5), r), "expected a whole number");
  float f = 0;
  EXPECT_EQ(eng::detail::SetFromJson(f, json("1"), r), "expected a number");
  bool b = false;
  EXPECT_EQ(eng::detail::SetFromJson(b, json(1), r), "expected true or false");
  std::vector<int> ints{9};
  EXPECT_FALSE(eng::detail::SetFromJson(ints, json::array({1, "x"}), r).empty());
  EXPECT_EQ(ints, std::vector<int>{9});  // a bad entry leaves the field as it was
  eng::SceneObject* o = nullptr;
  // A path that leads nowhere is a fault, while null is a valid way to say no object.
  EXPECT_EQ(eng::detail::SetFromJson(o, json("A/B"), r), "no object at \"A/B\"");
  EXPECT_EQ(eng::detail::SetFromJson(o, json(nullptr), r), "");

  // Fields read back through the registry, arrays by index or size.
  const eng::TypeInfo* t = eng::Registry::Get().Find("Wardrobe");
  Wardrobe w;
  w.DressesAssign = {{"dress/1"}, {"dress/2"}};
  // For an array, -1 asks for the size and an index for that entry.
  EXPECT_EQ(std::get<int>(t->FindField("DressesAssign")->get(w, -1)), 2);
  EXPECT_EQ(std::get<std::string>(t->FindField("DressesAssign")->get(w, 1)), "dress/2");
  const eng::TypeInfo* img = eng::Registry::Get().Find("Image");
  eng::Image image;
  image.imageType = eng::ImageType::Sliced;
  EXPECT_EQ(std::get<std::string>(img->FindField("imageType")->get(image, 0)), "Sliced");
  ASSERT_NE(eng::Registry::Get().Find("Animator")->FindMethod("Play"), nullptr);
  EXPECT_EQ(eng::Registry::Get().Find("Animator")->FindMethod("Play")->arg, eng::ArgKind::Text);
}

TEST_F(LoaderTest, BindingsToGoneTargetsAreLoggedNotFatal) {
  // The first binding has no target, the second a target without a Wardrobe. Both must return
  // quietly, so the test passes by reaching its end.
  eng::Binding b{nullptr, "Wardrobe", "DressChange", 1};
  b.Invoke();  // nothing to call: a log line only
  auto* o = engine.persistentScene().CreateRoot("Plain");
  eng::Binding lacks{o, "Wardrobe", "DressChange", 1};
  lacks.Invoke();
  SUCCEED();
}

struct FirstOwner : eng::Component {
  int a = 0;
};
struct SecondOwner : eng::Component {
  std::string b;
};

// The registry is shared by the whole program and looks types up both by name and by C++ class.
// Registering the name again for another class has to drop the old class from both, or a
// FirstOwner would be described by the fields of SecondOwner.
TEST(Registry, ANameTakenByAnotherClassForgetsTheOldOne) {
  eng::Register<FirstOwner>("SharedName").Field("a", &FirstOwner::a);
  eng::Register<SecondOwner>("SharedName").Field("b", &SecondOwner::b);
  const eng::TypeInfo* t = eng::Registry::Get().Find("SharedName");
  EXPECT_EQ(eng::Registry::Get().FindByCppType(typeid(SecondOwner)), t);
  // Setting "b" on a FirstOwner would write into memory it does not have.
  EXPECT_EQ(eng::Registry::Get().FindByCppType(typeid(FirstOwner)), nullptr);
  EXPECT_EQ(t->FindField("a"), nullptr);
  ASSERT_NE(t->FindField("b"), nullptr);
}

}  // namespace

namespace {

// Hostile screen and prefab files are faults naming the file and the entry, never a crash.
TEST_F(LoaderTest, HostileFilesAreFaultsNamingFileAndEntry) {
  // Each use of these prefabs would bring in another one without end: Self holds itself as a
  // child, Ping and Pong stand for each other.
  Write("prefabs/Self.json", R"({"name": "S", "children": [{"prefab": "Self"}]})");
  Write("prefabs/Ping.json", R"({"prefab": "Pong"})");
  Write("prefabs/Pong.json", R"({"prefab": "Ping"})");
  // 1e400 is beyond the largest double, about 1.8e308, so it fails in parsing, not in filling the
  // field. The 1e300 cases below do parse and fail later, when the number has to fit a float or an
  // int.
  Write("prefabs/Huge.json", R"({"name": "H", "pos": [1e400, 0]})");
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Opened but not closed: each case adds one component and then ]}]} to end the lists and
  // objects.
  const std::string comp = R"({"objects": [{"name": "Canvas", "components": [)";
  // 4294967296 is 2 to the power 32; cut to 32 bits it would silently become 0. The wrong-kind
  // cases expect just the object's path, since the rest of the message isn't fixed here.
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  } cases[] = {
      {"prefab holding itself", R"({"objects": [{"prefab": "Self", "name": "A"}]})",
       "prefab cycle: \"Self\" -> \"Self\""},
      {"two prefabs holding each other", R"({"objects": [{"prefab": "Ping", "name": "B"}]})",
       "prefab cycle: \"Ping\" -> \"Pong\" -> \"Ping\""},
      {"number too large in a prefab", R"({"objects": [{"prefab": "Huge"}]})",
       "prefabs/Huge.json: bad JSON: number overflow"},
      {"number too large in a screen", R"({"objects": [{"name": "A", "rot": 1e400}]})",
       "screens/Test.json: bad JSON: number overflow"},
      {"float field out of range", comp + R"({"type": "Wardrobe", "Speed": 1e300}]}]})",
       "Canvas: Wardrobe.Speed: number out of range"},
      {"int field out of range", comp + R"({"type": "Wardrobe", "Count": 1e300}]}]})",
       "Canvas: Wardrobe.Count: whole number out of range"},
      {"int field past 32 bits", comp + R"({"type": "Wardrobe", "Count": 4294967296}]}]})",
       "whole number out of range"},
      {"rotation out of range", R"({"objects": [{"name": "A", "rot": 1e300}]})",
       "A: rot: expected a number in range"},
      {"field nested 100,000 deep", comp + R"({"type": "Wardrobe", "Count": )" + deep + "}]}]}",
       "screens/Test.json: bad JSON at line 1"},
      {"component type of the wrong kind", comp + R"({"type": 5}]}]})", "Canvas: "},
      {"clip track prop of the wrong kind",
       comp +
           R"({"type": "Animator", "clips": [{"name": "C", "tracks": [{"prop": 5, "keys": []}]}]}]}]})",
       "Canvas: "},
      {"clip name of the wrong kind",
       comp + R"({"type": "Animator", "clips": [{"name": 5, "tracks": []}]}]}]})", "Canvas: "},
  };
  for (auto& c : cases) {
    std::string err;
    EXPECT_EQ(Load(c.text, &err), nullptr) << c.name;
    EXPECT_NE(err.find(c.expected), std::string::npos) << c.name << ": " << err;
    // The error opens with the screen even when the fault lies in a prefab file, so Huge.json is
    // named after it.
    EXPECT_EQ(err.rfind("screens/Test.json: ", 0), 0u) << c.name << ": " << err;
    // A number where a text is expected makes the JSON library throw; its exception text must not
    // reach the error.
    EXPECT_EQ(err.find("[json.exception"), std::string::npos) << c.name << ": " << err;
  }
}

}  // namespace
