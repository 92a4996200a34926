/*
 * Checks the object tree, the order of component life calls, cloning, deferred destruction, screen
 * changes and engine-driven sound. SceneTest gives its engine a factory that builds a screen with
 * one Canvas root and a Probe, which writes its callbacks as text into the fixture's log. Other
 * small components act from inside Update or Awake, where the engine is in the middle of walking
 * the tree. Loads and destroys requested during a frame take effect at its end, so tests step a
 * frame before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/scene/registry.h"

namespace {

// Records its life as text lines.
struct Probe : eng::Component {
  // Null until someone sets it, and Say then records nothing. A Probe added to a live scene wakes
  // before its caller can set this, so its Awake and OnEnable leave no line.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  eng::SceneObject* buddy = nullptr;
  std::vector<eng::SceneObject*> friends;
  int updates = 0;
  void Say(const std::string& s) const {
    if (log) log->push_back(tag + ":" + s);
  }
  void Awake() override { Say("Awake"); }
  void Start() override { Say("Start"); }
  void OnEnable() override { Say("OnEnable"); }
  void OnDisable() override { Say("OnDisable"); }
  void Update() override {
    ++updates;
    Say("Update");
  }
  void OnDestroy() override { Say("OnDestroy"); }
};

// Creates or destroys objects from its Update.
struct Spawner : eng::Component {
  int spawned = 0;
  std::vector<eng::SceneObject*> victims;
  void Update() override {
    // The same pointer may appear twice: the object stays allocated until the frame ends.
    for (auto* v : victims) v->Destroy();
    // These objects are freed at the end of this frame, so the pointers must not be used in the
    // next one.
    victims.clear();
    if (spawned < 3) {
      // Grows the tree while the update pass is walking it, one child per frame: spawn0, spawn1,
      // spawn2. These probes have no log and stay silent.
      object()->AddChild("spawn" + std::to_string(spawned++))->AddComponent<Probe>();
    }
  }
};

// Asks for a screen "at once" from inside its own Update.
struct Switcher : eng::Component {
  std::string to;
  void Update() override {
    // The next line still uses this component, so the screen that owns it must not be freed inside
    // the call.
    if (!to.empty()) engine().LoadSceneNow(to);
    to.clear();
  }
};

// Leaves its place in the tree for a persistent root while it wakes.
struct Keeper : eng::Component {
  int enables = 0;
  void Awake() override {
    // Becomes a root with its world placement kept, then moves to the persistent scene, all while
    // the engine is still waking the screen it came from.
    object()->SetParent(nullptr, true);
    object()->MarkPersistent();
  }
  // Counted rather than flagged, to catch a second OnEnable as well as a missing one.
  void OnEnable() override { ++enables; }
};

struct Held : eng::Component {
  // Shared by the whole class. Nothing in Held clears it, so the engine has to when the component
  // goes.
  static eng::InstanceSlot<Held> instance;
  void Awake() override { instance = this; }
};
eng::InstanceSlot<Held> Held::instance;

// Runs for every SceneTest, so the same names are registered again when tests share a process.
void RegisterTestTypes() {
  eng::RegisterEngineTypes();
  // Registering the two references by name lets the engine find them when an object is cloned or
  // destroyed; log and tag are left out.
  eng::Register<Probe>("Probe").Field("buddy", &Probe::buddy).Field("friends", &Probe::friends);
  eng::Register<Spawner>("Spawner");
  eng::Register<Held>("Held");
  eng::Register<Switcher>("Switcher");
  eng::Register<Keeper>("Keeper");
}

struct SceneTest : ::testing::Test {
  SceneTest() : engine(eng::EngineContext{}) {
    RegisterTestTypes();
    // A failed build is a null scene plus a message in err.
    engine.SetSceneFactory([this](eng::Engine& e, const std::string& name, std::string* err) {
      if (name == "Broken") {
        *err = "screens/Broken.json: Canvas: unknown component type \"Nope\"";
        // Spelled out because both returns must have the same type for the lambda's return type to
        // be deduced; a bare nullptr would not compile.
        return std::unique_ptr<eng::Scene>();
      }
      auto s = std::make_unique<eng::Scene>(e, name);
      auto* root = s->CreateRoot("Canvas");
      // The scene is not live yet, so the Probe wakes only after log and tag are set and its Awake
      // is recorded.
      auto* p = root->AddComponent<Probe>();
      p->log = &log;
      p->tag = name;
      return s;
    });
  }
  std::vector<std::string> log;  // before the engine: it outlives the engine's last callbacks
  eng::Engine engine;

  // For objects in a live scene: the Probe has already woken when its log is set, so the recorded
  // lines begin with later callbacks.
  Probe* AddProbe(eng::SceneObject* o, const std::string& tag) {
    auto* p = o->AddComponent<Probe>();
    p->log = &log;
    p->tag = tag;
    return p;
  }
};

constexpr float kEps = 1e-3f;

TEST_F(SceneTest, WorldPlacementFollowsParentsWithYUpAndRotationAboutZ) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* root = engine.activeScene()->CreateRoot("Root");
  root->localPosition = {100, 50, 0};
  root->localRotation = 90;
  root->localScale = {2, 2, 1};
  auto* child = root->AddChild("Child");
  child->localPosition = {10, 0, 0};
  eng::Vec3 w = child->Position();
  EXPECT_NEAR(w.x, 100, kEps);
  EXPECT_NEAR(w.y, 70, kEps);  // (10,0) scaled to (20,0), turned a quarter counter-clockwise
  EXPECT_NEAR(child->WorldRotation(), 90, kEps);
  EXPECT_NEAR(child->LossyScale().x, 2, kEps);
  // The inverse path: subtract the root's position, turn back, then divide by its scale.
  eng::Vec3 back = root->WorldToLocal(w);
  EXPECT_NEAR(back.x, 10, kEps);
  EXPECT_NEAR(back.y, 0, kEps);
  // Solves for the local position under the turned, doubled root: the offset (-100, -50) turned
  // back is (-50, 100), and halved it is (-25, 50).
  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->Position().x, 0, kEps);
  EXPECT_NEAR(child->Position().y, 0, kEps);
}

TEST_F(SceneTest, SetParentKeepsWorldPlacementOrLocal) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* s = engine.activeScene();
  auto* a = s->CreateRoot("A");
  a->localPosition = {100, 0, 0};
  a->localScale = {2, 2, 1};
  a->localRotation = 30;
  auto* b = s->CreateRoot("B");
  b->localPosition = {-50, 20, 0};
  b->localRotation = 10;

  // Keeping the world placement rewrites the local values: rotation becomes 10 - 30 = -20 and
  // scale 1 / 2 = 0.5.
  b->SetParent(a, true);
  EXPECT_EQ(b->parent(), a);
  EXPECT_NEAR(b->Position().x, -50, kEps);
  EXPECT_NEAR(b->Position().y, 20, kEps);
  EXPECT_NEAR(b->WorldRotation(), 10, kEps);
  EXPECT_NEAR(b->LossyScale().x, 1, kEps);
  EXPECT_EQ(s->roots().size(), 2u);  // Canvas, A

  b->SetParent(nullptr, false);  // back to a root, local values kept
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->scene(), s);
  // The -20 worked out under A is kept as it is, so it is now the world rotation too.
  EXPECT_NEAR(b->localRotation, -20, kEps);

  // Accepting this would close a cycle that no root leads to.
  a->SetParent(a->AddChild("Inner"));  // below its own child: refused
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(SceneTest, PathsSiblingsTagsAndLookups) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* root = engine.activeScene()->Find("Canvas");
  auto* grid = root->AddChild("Grid");
  auto* i1 = grid->AddChild("Item1");
  auto* i2 = grid->AddChild("Item2");
  auto* i3 = grid->AddChild("Item3");
  i2->tag = "Lock";
  EXPECT_EQ(i3->Path(), "Canvas/Grid/Item3");
  // A path given to an object starts at its children; one given to the engine starts with the
  // root's own name.
  EXPECT_EQ(root->Find("Grid/Item2"), i2);
  EXPECT_EQ(root->Find("Grid/Nope"), nullptr);
  EXPECT_EQ(engine.FindPath("Canvas/Grid/Item1"), i1);
  EXPECT_EQ(root->FindDeep("Item3"), i3);
  // The order becomes Item3, Item1, Item2, so Item1 moves from 0 to 1.
  i3->SetSiblingIndex(0);
  EXPECT_EQ(grid->Child(0), i3);
  EXPECT_EQ(i1->SiblingIndex(), 1);
  i3->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(grid->Child(2), i3);
  std::vector<eng::SceneObject*> tagged;
  engine.activeScene()->FindByTag("Lock", &tagged);
  ASSERT_EQ(tagged.size(), 1u);
  EXPECT_EQ(tagged[0], i2);
}

TEST_F(SceneTest, ShownNeedsEveryParentActive) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* root = engine.activeScene()->Find("Canvas");
  auto* panel = root->AddChild("Panel");
  auto* leaf = panel->AddChild("Leaf");
  Probe* p = AddProbe(leaf, "leaf");
  // Drops the lines of the Canvas probe, so that only the leaf's remain to compare.
  log.clear();
  panel->SetActive(false);
  // Hiding a parent leaves the child's own flag alone; only the combined state changes, and that
  // is what triggers OnDisable.
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->IsShown());
  EXPECT_FALSE(p->IsActiveAndEnabled());
  EXPECT_EQ(log, std::vector<std::string>{"leaf:OnDisable"});
  leaf->SetActive(false);
  panel->SetActive(true);  // leaf itself still off: nothing delivered
  EXPECT_EQ(log.size(), 1u);
  leaf->SetActive(true);
  EXPECT_TRUE(leaf->IsShown());
  EXPECT_EQ(log.back(), "leaf:OnEnable");

  eng::SceneObject loose("Loose");  // not in a scene: never shown
  EXPECT_FALSE(loose.IsShown());
}

TEST_F(SceneTest, LifeOrderAwakeEnableStartUpdate) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  // Loading wakes and enables but does not start: Start waits for the first frame and comes once,
  // before the first Update.
  EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
  engine.Frame(1 / 60.0);
  engine.Frame(1 / 60.0);
  EXPECT_EQ(log,
            (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:Update"}));

  // Hidden components get no Update; a disabled one gets OnDisable.
  log.clear();
  // The cast holds because the factory gives Canvas a Probe as its only component.
  auto* p = static_cast<Probe*>(engine.activeScene()->Find("Canvas")->components()[0].get());
  p->enabled = false;
  engine.Frame(1 / 60.0);
  EXPECT_EQ(log, std::vector<std::string>{"A:OnDisable"});
}

TEST_F(SceneTest, CreatedAndDestroyedDuringUpdateIsSafe) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* root = engine.activeScene()->Find("Canvas");
  // Added before Victim, so its Update comes first and the victim is already marked when its own
  // turn comes. Start is still recorded because it runs ahead of the updates.
  auto* sp = root->AddChild("Spawner")->AddComponent<Spawner>();
  auto* victim = root->AddChild("Victim");
  AddProbe(victim, "victim");
  sp->victims = {victim, victim};  // twice: destroyed once
  log.clear();
  engine.Frame(1 / 60.0);
  EXPECT_EQ(engine.FindPath("Canvas/Victim"), nullptr);
  std::vector<std::string> victimLog;
  for (auto& l : log)
    if (l.rfind("victim:", 0) == 0) victimLog.push_back(l);
  // Destroyed earlier in the same update pass: no Update of its own, then gone.
  EXPECT_EQ(victimLog,
            (std::vector<std::string>{"victim:Start", "victim:OnDisable", "victim:OnDestroy"}));
  // One child is made per frame, so spawn2 needs the third.
  engine.Frame(1 / 60.0);
  engine.Frame(1 / 60.0);
  EXPECT_NE(engine.FindPath("Canvas/Spawner/spawn2"), nullptr);
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrame) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* root = engine.activeScene()->Find("Canvas");
  auto* box = root->AddChild("Box");
  auto* inner = box->AddChild("Inner");
  AddProbe(inner, "inner");
  inner->Destroy();
  box->Destroy();  // parent after child: both go once
  EXPECT_TRUE(box->destroyPending());
  EXPECT_EQ(root->FindChild("Box"), box);  // still there until the frame ends
  log.clear();
  engine.Frame(0.016);
  EXPECT_EQ(root->FindChild("Box"), nullptr);
  int destroys = 0;
  // Compares the whole line; a match adds 1, so a second OnDestroy would show as 2.
  for (auto& l : log) destroys += l == "inner:OnDestroy";
  EXPECT_EQ(destroys, 1);
}

TEST_F(SceneTest, ReferencesToDestroyedObjectsBecomeNull) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* root = engine.activeScene()->Find("Canvas");
  auto* target = root->AddChild("Target");
  auto* holder = root->AddChild("Holder");
  Probe* p = AddProbe(holder, "holder");
  p->buddy = target;
  p->friends = {target, holder};
  target->Destroy();
  engine.Frame(0.016);
  EXPECT_EQ(p->buddy, nullptr);
  // The slot is set to null, not erased, so the indexes of the other entries hold.
  EXPECT_EQ(p->friends[0], nullptr);
  EXPECT_EQ(p->friends[1], holder);
}

TEST_F(SceneTest, CloneCopiesDeepAndRemapsInnerReferences) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* root = engine.activeScene()->Find("Canvas");
  // A sibling of the item, not part of what is cloned, so references to it must stay as they are.
  auto* outside = root->AddChild("Outside");
  auto* item = root->AddChild("Item");
  item->localPosition = {5, 6, 0};
  auto* glow = item->AddChild("Glow");
  glow->SetActive(false);
  auto* img = glow->AddComponent<eng::Image>();
  img->picture = {"ui/glow"};
  Probe* p = AddProbe(item, "item");
  p->buddy = glow;
  p->friends = {glow, outside};
  auto* btn = item->AddComponent<eng::Button>();
  // The call is never fired here; only its target matters, as a reference nested inside a list of
  // calls.
  btn->onClick.push_back({glow, "Probe", "Nothing", {}});

  // Cleared right before the clone. The copy carries the original's log and tag when it wakes, so
  // its lines land here under the same tag.
  log.clear();
  // Without an argument the copy goes under the original's own parent.
  eng::SceneObject* copy = item->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, item);
  EXPECT_EQ(copy->parent(), root);
  EXPECT_EQ(copy->name, "Item");
  EXPECT_EQ(copy->localPosition, (eng::Vec3{5, 6, 0}));
  auto* cglow = copy->FindChild("Glow");
  ASSERT_NE(cglow, nullptr);
  EXPECT_FALSE(cglow->activeSelf());
  EXPECT_EQ(cglow->GetComponent<eng::Image>()->picture.path, "ui/glow");
  auto* cp = copy->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->buddy, cglow);  // inside: remapped to the copy
  EXPECT_EQ(cp->friends[0], cglow);
  EXPECT_EQ(cp->friends[1], outside);  // outside: shared
  EXPECT_EQ(cp->type(), eng::Registry::Get().Find("Probe"));
  EXPECT_EQ(copy->GetComponent<eng::Button>()->onClick[0].target, cglow);
  // Woken like a freshly loaded object.
  EXPECT_EQ(log, (std::vector<std::string>{"item:Awake", "item:OnEnable"}));

  auto* under = item->Clone(outside);
  EXPECT_EQ(under->parent(), outside);
}

TEST_F(SceneTest, ScreenSwitchHappensAtTheEndOfTheFrame) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  std::vector<std::string> loaded;
  // Captures a local by reference, so no load may finish after this test body ends.
  engine.onSceneLoaded = [&](const std::string& n) { loaded.push_back(n); };
  // Only queues the change; the active screen stays until the frame ends.
  engine.LoadScene("B");
  EXPECT_EQ(engine.activeSceneName(), "A");
  log.clear();
  engine.Frame(0.016);
  EXPECT_EQ(engine.activeSceneName(), "B");
  EXPECT_EQ(loaded, std::vector<std::string>{"B"});
  // The old screen ran its frame, then went; the new one woke.
  EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "A:Update", "A:OnDisable", "A:OnDestroy",
                                           "B:Awake", "B:OnEnable"}));
}

TEST_F(SceneTest, ImmediateLoadFromInsideAFrameWaitsForTheEndOfIt) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* sw = engine.activeScene()->Find("Canvas")->AddChild("S")->AddComponent<Switcher>();
  // Set after the screen is live, so the request is made in the Update of the next frame.
  sw->to = "B";
  log.clear();
  engine.Frame(0.016);  // freeing screen A under the running Update would crash
  EXPECT_EQ(engine.activeSceneName(), "B");
  EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "A:Update", "A:OnDisable", "A:OnDestroy",
                                           "B:Awake", "B:OnEnable"}));
}

TEST_F(SceneTest, FailedBuildKeepsTheOldScreen) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  engine.LoadScene("Broken");
  engine.Frame(0.016);
  EXPECT_EQ(engine.activeSceneName(), "A");
  // The factory's own message must come through, since it names the file and object at fault.
  EXPECT_NE(engine.lastLoadError().find("screens/Broken.json: Canvas"), std::string::npos);
  std::string err;
  // Called outside a frame, so the failure is known at once and returned instead of being left for
  // later.
  EXPECT_FALSE(engine.LoadSceneNow("Broken", &err));
  EXPECT_FALSE(err.empty());
}

TEST_F(SceneTest, PersistentObjectsSurviveScreenChanges) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* keeper = engine.activeScene()->CreateRoot("Keeper");
  Probe* kp = AddProbe(keeper, "keeper");
  // Moves the object to another scene without copying it, so the pointers to it stay valid across
  // the load.
  keeper->MarkPersistent();
  EXPECT_EQ(keeper->scene(), &engine.persistentScene());
  auto* stale = engine.activeScene()->Find("Canvas");
  kp->buddy = stale;
  // No frame is running, so screen A goes during this call and the reference into it is cleared
  // before the call returns.
  ASSERT_TRUE(engine.LoadSceneNow("B"));
  EXPECT_EQ(engine.FindPath("Keeper"), keeper);
  EXPECT_EQ(kp->buddy, nullptr);  // pointed into the screen that went
  engine.Frame(0.016);
  EXPECT_GT(kp->updates, 0);
}

TEST_F(SceneTest, ObjectThatMovesItselfOutWhileWakingIsStillEnabled) {
  Keeper* k = nullptr;
  // Replaces the fixture's factory. The Keeper wakes only after the scene is returned, which means
  // during LoadSceneNow.
  engine.SetSceneFactory([&k](eng::Engine& e, const std::string& name, std::string*) {
    auto s = std::make_unique<eng::Scene>(e, name);
    k = s->CreateRoot("Canvas")->AddChild("Services")->AddComponent<Keeper>();
    return s;
  });
  ASSERT_TRUE(engine.LoadSceneNow("Boot"));
  EXPECT_EQ(k->object()->parent(), nullptr);
  EXPECT_EQ(k->object()->scene(), &engine.persistentScene());
  // Leaving the screen in Awake must neither skip the enable step nor run it twice.
  EXPECT_EQ(k->enables, 1);
}

TEST_F(SceneTest, InstanceSlotClearedWhenItsScreenGoes) {
  engine.SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
    auto s = std::make_unique<eng::Scene>(e, name);
    if (name == "WithHeld")
      s->CreateRoot("H")->AddComponent<Held>();
    else
      s->CreateRoot("Other");
    return s;
  });
  ASSERT_TRUE(engine.LoadSceneNow("WithHeld"));
  EXPECT_TRUE(static_cast<bool>(Held::instance));
  // This screen has no Held and nothing assigns null, so the slot is empty only if the engine
  // cleared it.
  ASSERT_TRUE(engine.LoadSceneNow("Empty"));
  EXPECT_FALSE(static_cast<bool>(Held::instance));
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto load = engine.LoadSceneAsync("B");
  // Set before the first frame, so that the load cannot switch screens as soon as it is ready.
  load->allowActivation = false;
  // Below any real progress, so the first comparison passes.
  float last = -1;
  for (int i = 0; i < 6; ++i) {
    engine.Frame(0.016);
    EXPECT_GE(load->progress, last);
    last = load->progress;
  }
  EXPECT_EQ(engine.activeSceneName(), "A");
  EXPECT_FALSE(load->done);
  // Progress stops at 0.9 while activation is held back; the last tenth stands for the switch
  // itself.
  EXPECT_NEAR(load->progress, 0.9f, 1e-4);
  load->allowActivation = true;
  engine.Frame(0.016);
  EXPECT_EQ(engine.activeSceneName(), "B");
  EXPECT_TRUE(load->done);
  EXPECT_EQ(load->progress, 1.f);
}

TEST_F(SceneTest, TimeScaleStopsGameTimeButNotRealTime) {
  engine.time().timeScale = 0;
  engine.Frame(0.5);
  EXPECT_EQ(engine.time().time, 0);
  EXPECT_EQ(engine.time().deltaTime, 0);
  EXPECT_NEAR(engine.time().unscaledTime, 0.5, 1e-9);
  engine.time().timeScale = 2;
  engine.Frame(0.25);
  // 0.25 s at double speed adds 0.5 to a game clock that was still at 0.
  EXPECT_NEAR(engine.time().time, 0.5, 1e-9);
  // The frame with a time scale of 0 counts as well.
  EXPECT_EQ(engine.time().frameCount, 2);
}

TEST_F(SceneTest, FindComponentsByRegisteredTypeAcrossScenes) {
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  auto* keeper = engine.activeScene()->CreateRoot("Keeper");
  AddProbe(keeper, "k");
  keeper->MarkPersistent();
  // One on the screen's Canvas and one in the persistent scene.
  EXPECT_EQ(engine.FindComponents("Probe").size(), 2u);
  EXPECT_TRUE(engine.FindComponents("Nope").empty());
}

// Writes each playback call as text and hands out channel numbers from 0. A channel counts as
// playing until it is stopped, as no sound ends by itself here.
class FakeAudio : public eng::Audio {
 public:
  std::vector<std::string> calls;
  int next = 0;
  std::set<int> playing;
  int Play(const eng::Sound& s, float, bool loop) override {
    calls.push_back("play " + s.path + (loop ? " loop" : ""));
    playing.insert(next);
    return next++;
  }
  void StopChannel(int c) override {
    calls.push_back("stop " + std::to_string(c));
    playing.erase(c);
  }
  bool ChannelPlaying(int c) const override { return playing.count(c) > 0; }
  void PlayMusic(const eng::Sound& s, float, bool) override { calls.push_back("music " + s.path); }
  void StopMusic() override { calls.push_back("stop music"); }
  void SetGlobalVolume(float) override {}
  float GlobalVolume() const override { return 1; }
};

TEST(SoundSource, PlaysThroughTheEngineAudioAndStopsWithItsObject) {
  // The engine reaches this through a raw pointer, so it is declared first and destroyed last.
  FakeAudio audio;
  eng::EngineContext ctx;
  ctx.audio = &audio;
  eng::Engine engine(ctx);
  eng::RegisterEngineTypes();
  auto* o = engine.persistentScene().CreateRoot("Music");
  // Built by hand because clip, loop and playOnAwake must be set before the component wakes. The
  // raw pointer stays for later calls while ownership passes on in AddComponent.
  auto* src = std::make_unique<eng::AudioSource>().release();
  src->clip = {"sounds/loop"};
  src->loop = true;
  src->playOnAwake = true;
  o->AddComponent(std::unique_ptr<eng::Component>(src));  // live scene: woken at once
  EXPECT_TRUE(src->isPlaying());
  // Gets channel 1. Only channel 0 is stopped with the object, so a one-shot is left to play out.
  src->PlayOneShot({"sounds/click1"});
  o->Destroy();
  // Frees the object and src with it, so only the recorded calls are read from here on.
  engine.Frame(0.016);
  EXPECT_EQ(audio.calls,
            (std::vector<std::string>{"play sounds/loop loop", "play sounds/click1", "stop 0"}));

  // No audio in the context: silent, no crash.
  eng::Engine quiet{eng::EngineContext{}};
  auto* q = quiet.persistentScene().CreateRoot("Q")->AddComponent<eng::AudioSource>();
  q->clip = {"sounds/x"};
  q->Play();
  EXPECT_FALSE(q->isPlaying());
}

}  // namespace
