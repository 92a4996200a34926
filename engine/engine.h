#pragma once
// The engine: one game's world. Owns the screens, the clock of frames, routines, tweens,
// input dispatch and the draw list; reaches the platform through the context it is given.
// Two Engines can live side by side (tests).

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/components.h"
#include "engine/scene/math.h"
#include "engine/scene/scene.h"
#include "engine/scene/session_state.h"
#include "engine/services.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"
#include "engine/store/store.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace eng {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

struct Time {
  double time = 0;          // game seconds (scaled)
  double deltaTime = 0;     // this frame, scaled
  double unscaledTime = 0;  // real seconds since start
  double unscaledDeltaTime = 0;
  double fixedDeltaTime = 0.02;  // 50 physics steps a second
  double timeScale = 1;          // 0 stops game time
  int64_t frameCount = 0;
};

// What the input system saw this frame.
struct Input {
  bool pointerHeld = false;
  Vec2 pointerScreen;              // reference pixels, origin top left
  std::set<std::string> keysDown;  // pressed this frame: "Back", "Space", "A", ...
  bool GetKeyDown(const std::string& k) const { return keysDown.count(k) > 0; }
  bool cursorVisible = true;
};

// One thing to draw, in screen order. Coordinates in reference pixels, origin top left.
struct DrawItem {
  enum Kind { Sprite, Label, PushClip, PopClip } kind = Sprite;
  const SceneObject* object = nullptr;
  Vec2 center;         // screen point
  Vec2 size;           // after scaling
  float rotation = 0;  // degrees, counter-clockwise on screen
  Color color;
  std::string picture;
  const PixelPicture* pixels = nullptr;  // drawn instead of `picture` when set
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  Vec2 sliceBorder;
  bool preserveAspect = false;
  // Label
  const Text* text = nullptr;
  float textScale = 1;
  // Clip rectangle (PushClip): center/size.
};

// Builds screens by name (the content loader, or a test's own builder).
using SceneFactory = std::function<std::unique_ptr<Scene>(Engine& engine, const std::string& name,
                                                          std::string* error)>;

// A screen built in two steps for an asynchronous load: the file is read and expanded off the
// main loop from the moment the load is asked for; Finish makes the objects on the main loop,
// first waiting for the off-loop step when it is not done (so a run's frames never depend on
// how fast a worker was).
class SceneJob {
 public:
  virtual ~SceneJob() = default;
  // One frame's share of the objects, made on the main loop from the frame Finish used to run
  // on: false while more remain. A share is a count of objects, never a time, so headless runs
  // switch on the same frame on any machine. Nothing made is woken before the switch.
  virtual bool Step() { return true; }
  virtual std::unique_ptr<Scene> Finish(std::string* error) = 0;
};
using AsyncSceneFactory =
    std::function<std::unique_ptr<SceneJob>(Engine& engine, const std::string& name)>;

struct EngineContext {
  SettingsStore* store = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  PhoneServices* phone = nullptr;
  Audio* audio = nullptr;
  Resources* resources = nullptr;
  Screen* screen = nullptr;
  Files* files = nullptr;  // PNG encoding and safe file writes
  nlohmann::json config = nlohmann::json::object();  // content/config + --config
  std::string dataDir;
};

namespace internal {
struct BusyScope;
struct OutsideWork;
}

class Engine {
 public:
  explicit Engine(EngineContext context);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- context ----
  SettingsStore& store() { return *ctx_.store; }
  Clock& clock() { return *ctx_.clock; }
  Random& random() { return *ctx_.random; }
  PhoneServices& phone() { return *ctx_.phone; }
  Audio& audio() { return *ctx_.audio; }
  Resources& resources() { return *ctx_.resources; }
  Screen& screen() { return *ctx_.screen; }
  Files& files() { return *ctx_.files; }
  const nlohmann::json& config() const { return ctx_.config; }
  const std::string& dataDir() const { return ctx_.dataDir; }
  EngineContext& context() { return ctx_; }
  Time& time() { return time_; }
  Input& input() { return input_; }

  // ---- screens ----
  void SetSceneFactory(SceneFactory f) { factory_ = std::move(f); }
  // Asynchronous loads build through this when set (else through the scene factory).
  void SetAsyncSceneFactory(AsyncSceneFactory f) { asyncFactory_ = std::move(f); }
  // Asked each frame once an asynchronous screen is built and may switch: false holds the
  // switch back (its pictures are still being decoded).
  std::function<bool(const Scene&)> sceneReady;
  // Queued: carried out at the end of the frame. The old screen's objects (not persistent
  // ones) are destroyed, then the new one is built and woken.
  void LoadScene(const std::string& name);
  // Builds now (call only from outside any component callback: start-up, the script driver).
  bool LoadSceneNow(const std::string& name, std::string* error = nullptr);
  // Asynchronous load: the build happens over the next frames; `progress` 0..1 is readable.
  // The switch happens when `allowActivation` is true and the build is done.
  struct AsyncLoad {
    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
  };
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  Scene* activeScene() const { return active_.get(); }
  std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
  Scene& persistentScene() { return *persistent_; }
  // Called after each screen switch, with the new screen's name.
  std::function<void(const std::string&)> onSceneLoaded;
  // Last load error (a screen that failed to build keeps the old screen).
  const std::string& lastLoadError() const { return lastLoadError_; }

  // Objects of every loaded scene (the active one and the persistent one).
  void ForEachObject(const std::function<void(SceneObject&)>& fn) const;
  SceneObject* FindPath(const std::string& path) const;
  void FindByName(const std::string& name, std::vector<SceneObject*>* out) const;
  // Live components of a registered type (shown or not) in the loaded scenes.
  std::vector<Component*> FindComponents(const std::string& typeName) const;

  // ---- the frame ----
  // One frame of `realDt` seconds: input, fixed steps, Start/Update, routines, animators,
  // tweens, end-of-frame routines, deferred destroys, then a queued screen switch.
  void Frame(double realDt);
  // Tasks posted from any thread run at the start of the next frame on the main loop.
  void Post(std::function<void()> fn);
  // Work off the main loop whose result a component takes on a later frame holds one of these,
  // taken on the main loop, until it is done (dropped on any thread; it may outlive the engine).
  // Runs on simulated time wait for every hold before a frame, as for a download, so the frame
  // that sees a result never depends on how fast a worker was.
  std::shared_ptr<void> HoldForOutsideWork();
  // Blocks until no hold is left or `seconds` have passed; false on time-out.
  bool SettleOutsideWork(double seconds);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // The player reset their progress: at the end of this frame the program ends the game, keeps
  // the settings store aside under a new name and launches the game again on a fresh one.
  void RequestFreshStart() { freshStartRequested_ = true; }
  bool freshStartRequested() const { return freshStartRequested_; }

  // ---- input (reference pixels, origin top left) ----
  void PointerDown(Vec2 screenPoint);
  void PointerMove(Vec2 screenPoint);
  void PointerUp(Vec2 screenPoint);
  void KeyDown(const std::string& key);
  void FocusChanged(bool hasFocus);  // calls OnApplicationFocus on every live component
  bool multiTouch = false;

  // The player asked for less motion: tweens lose their overshoot and their repeats, looping
  // clips hold their pose, particles fly short and slow. Timings, events and completions are
  // the same either way, so a flow plays alike with it on or off.
  bool reducedMotion = false;

  // The top-most touch area at a screen point (null when none).
  SceneObject* HitTest(Vec2 screenPoint) const;
  // The screen-space rectangle of an object's touch area; false when it has none.
  bool TouchRect(const SceneObject* o, Vec2* center, Vec2* size) const;

  static Vec3 ScreenToWorld(Vec2 screenPoint) {
    return {screenPoint.x - kReferenceWidth / 2, kReferenceHeight / 2 - screenPoint.y, 0};
  }
  static Vec2 WorldToScreen(Vec3 world) {
    return {world.x + kReferenceWidth / 2, kReferenceHeight / 2 - world.y};
  }

  // ---- drawing ----
  void BuildDrawList(std::vector<DrawItem>* out) const;
  // Overlays drawn above the scene (toasts, ad panels drawn by the platform).
  std::function<void(std::vector<DrawItem>*)> drawOverlay;

  // ---- internals used by components, routines and tweens ----
  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(Component* owner);
  size_t RoutineCount() const;

  class TweenSystem;
  TweenSystem& tweens() { return *tweens_; }
  void OnObjectDestroyed(SceneObject* o);
  void OnComponentDestroyed(Component* c);

  // Wakes an object tree that was just built or copied (Awake, then OnEnable when shown).
  void Wake(SceneObject* root);

 private:
  struct RoutineSlot;
  void RunRoutines(WaitSpec::Kind phase);
  void DoSwitchScene();
  void FlushDestroys();
  void StepPhysics();
  friend struct internal::BusyScope;

  // First, so the game's class-wide values outlive every component's OnDestroy.
  SessionState session_;
  bool busy_ = false;  // inside a frame or a screen switch, where freeing the screen is unsafe
  EngineContext ctx_;
  Time time_;
  Input input_;
  SceneFactory factory_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pendingScene_;
  std::shared_ptr<AsyncLoad> pendingAsync_;
  std::string lastLoadError_;
  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  RoutineId nextRoutine_ = 1;
  std::unique_ptr<TweenSystem> tweens_;
  std::mutex postMu_;
  std::vector<std::function<void()>> posted_;
  std::shared_ptr<internal::OutsideWork> outside_;
  bool quitRequested_ = false;
  bool freshStartRequested_ = false;
  double fixedAccumulator_ = 0;
  // pointer capture
  SceneObject* pressed_ = nullptr;
  bool pointerWasDown_ = false;
  std::set<std::pair<SceneObject*, SceneObject*>> overlaps_;

  // Frame-loop state.
  struct PointerEvent {
    enum Kind { Down, Move, Up } kind = Down;
    Vec2 point;
  };
  std::vector<PointerEvent> pointerEvents_;
  std::vector<SceneObject*> destroyQueue_;
  std::unique_ptr<Scene> asyncScene_;  // built, waiting for allowActivation
  AsyncSceneFactory asyncFactory_;
  std::unique_ptr<SceneJob> asyncJob_;  // building asyncScene_
  int asyncFrames_ = 0;
  SceneObject* pressButton_ = nullptr;   // Button object under the press
  SceneObject* pressHandler_ = nullptr;  // PointerHandler object under the press
  SceneObject* dragScroll_ = nullptr;    // ScrollView object the press may drag
  Vec2 pressStart_, pressLast_;
  bool scrolling_ = false;
  bool IsLive(const Scene* s) const;
  void RefreshEnabled(SceneObject* root);
  void WakeRoots(const std::vector<SceneObject*>& roots);
  void DestroyTree(SceneObject* root);
  void TeardownScene(Scene& scene);
  // OnDisable on every object, then OnDestroy on every object, as one tree going away.
  void EndComponents(const std::vector<SceneObject*>& objs);
  void ForgetObjects(const std::set<const SceneObject*>& gone);
  void ObjectGone(SceneObject* o);   // routines, tweens, input state, overlaps
  void ComponentGone(Component* c);  // routines and instance slots
  void ActivateScene(std::unique_ptr<Scene> scene);
  void HandlePointer(const PointerEvent& e);
  void DrawSequence(std::vector<const SceneObject*>* out) const;
  friend class Component;
  friend class SceneObject;
};

}  // namespace eng
