/*
 * Builds a running game and takes it down: store, clock, random source, audio, phone, canvas and
 * screen loader come first, then an engine that borrows them. Open must succeed before a launch,
 * since the engine is wired from what Open made; after that the caller drives Frame with the time
 * step. The engine can be replaced while most of the rest stays, so callbacks look it up when
 * called and do nothing without one. Headless runs settle outside work before each frame and move
 * a manual clock by the frame's step.
 */
#include "platform/session.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/store/log.h"
#include "platform/config.h"
#include "platform/memory_tuning.h"
#include "platform/png_file.h"
#include "platform/screen_pictures.h"
#ifndef __EMSCRIPTEN__
#include "platform/worker_pool.h"
#endif

namespace plat {

namespace {
int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RunningClock::RunningClock(int64_t startUnixMs, int64_t utcOffsetSeconds)
    : start_(startUnixMs), offset_(utcOffsetSeconds), steadyStart_(SteadyMs()) {}

// Wall time is taken once and the steady clock adds what has passed, so setting the system clock
// during a run makes no jump. Started at 1000, it gives 1250 a quarter of a second later.
int64_t RunningClock::NowUnixMs() const { return start_ + (SteadyMs() - steadyStart_); }

Session::Session(SessionOptions options, GameHooks hooks)
    : options_(std::move(options)), hooks_(std::move(hooks)) {}

Session::~Session() {
  // The engine goes first, while the store, phone and audio it points to still exist.
  EndGame();
  if (options_.stats && stats_.frames() > 0) eng::LogLine(stats_.Summary());
  eng::Log::SetFile("");
}

bool Session::OpenStore(std::string* error) {
  if (options_.inMemoryStore) {
    store_ = eng::SettingsStore::InMemory();
    return true;
  }
  // Kept apart from `*error`, so a failure that gives no reason still gets a message naming the
  // folder.
  std::string why;
  store_ = eng::SettingsStore::Open(options_.dataDir, folderLocks_, &why);
  if (!store_) {
    *error =
        why.empty() ? "the settings store in " + options_.dataDir + " could not be opened" : why;
    return false;
  }
  return true;
}

// Stops at the first failure, with the later members not built. The order matters: audio needs the
// resources, the phone needs the config and the clock.
bool Session::Open(std::string* error) {
  ReturnLargeBlocksToTheSystem();
  if (!LoadConfig(options_.contentDir, options_.configFile, &config_, error)) return false;
  if (!options_.inMemoryStore) {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
      *error = options_.dataDir + ": " + ec.message();
      return false;
    }
  }
  // The log file first, so a damaged store moved aside is named in it.
  if (!options_.inMemoryStore) eng::Log::SetFile(options_.dataDir + "/modique.log");
  if (!OpenStore(error)) return false;

  eng::SystemClock system;
  const int64_t now = system.NowUnixMs();
  const int64_t offset = system.UtcOffsetSeconds(now);
  // Headless, time is moved on by Frame. In a window with a start time given, a throwaway manual
  // clock turns that local time into Unix milliseconds, from which a RunningClock goes on in real
  // time. Otherwise the system clock serves. `clock_` points at whichever was made.
  if (options_.headless) {
    manualClock_ = std::make_unique<eng::ManualClock>(now, offset);
    if (options_.clockStart) manualClock_->SetLocal(*options_.clockStart);
    clock_ = manualClock_.get();
  } else if (options_.clockStart) {
    eng::ManualClock at(0, offset);
    at.SetLocal(*options_.clockStart);
    realClock_ = std::make_unique<RunningClock>(at.NowUnixMs(), offset);
    clock_ = realClock_.get();
  } else {
    realClock_ = std::make_unique<eng::SystemClock>();
    clock_ = realClock_.get();
  }
  random_ =
      std::make_unique<eng::Random>(options_.seed ? *options_.seed : static_cast<uint64_t>(now));

  resources_ = std::make_unique<DesktopResources>(options_.contentDir);
  if (!options_.headless && options_.sound) audio_ = MixerAudio::Open(*resources_);
  // Also the fallback when the mixer does not open: the game starts without sound, and audio_ is
  // not null for the engine and EndGame.
  if (!audio_) audio_ = std::make_unique<SilentAudio>();

  PhoneOptions po;
  po.headless = options_.headless;
  po.dataDir = options_.inMemoryStore ? std::string() : options_.dataDir;
  po.config = config_;
  po.clock = clock_;
  phone_ = std::make_unique<DesktopPhone>(po);
  // The phone outlives any one engine, so the engine is looked up at call time.
  phone_->onQuit = [this] {
    if (engine_) engine_->Quit();
  };

  std::string why;
  canvas_ = Canvas::Create(options_.contentDir, &why);
  if (!canvas_) {
    *error = why;
    return false;
  }
  ConfigureRenderer(canvas_->renderer());
  // The game's own captures see the scene only: a toast is not part of the picture.
  canvas_->SetSource([this](std::vector<eng::DrawItem>* items) {
    if (engine_) engine_->BuildDrawList(items);
  });

  loader_ = std::make_unique<eng::ScreenLoader>(options_.contentDir + "/screens",
                                                options_.contentDir + "/prefabs");
  if (hooks_.installGenerators) hooks_.installGenerators(*loader_, options_.contentDir);
  loader_->SetWaitForExpansion(options_.headless);
#ifndef __EMSCRIPTEN__
  // Freeing a large expanded screen file costs a frame its budget; the pool does it instead.
  loader_->SetReleaser(
      [](std::function<void()> task) { WorkerPool::Shared().Post(std::move(task)); });
#endif
  return true;
}

// The engine gets plain pointers to the session's members, so these must outlive it; EndGame
// destroys it before the store is replaced.
void Session::CreateEngine() {
  eng::EngineContext ctx;
  ctx.store = store_.get();
  ctx.clock = clock_;
  ctx.random = random_.get();
  ctx.phone = phoneOverride_ ? phoneOverride_ : phone_.get();
  ctx.audio = audio_.get();
  ctx.resources = resources_.get();
  ctx.screen = screen_ ? screen_ : canvas_.get();
  ctx.files = options_.headless ? static_cast<eng::Files*>(&settledFiles_) : &files_;
  ctx.config = config_;
  ctx.dataDir = options_.dataDir;
  engine_ = std::make_unique<eng::Engine>(std::move(ctx));
  engine_->SetSceneFactory(loader_->Factory());
  engine_->SetAsyncSceneFactory(loader_->AsyncFactory());
  engine_->sceneReady = [this](const eng::Scene& scene) { return PrepareScene(scene); };
  engine_->onSceneLoaded = [this](const std::string&) {
    // Between screens no frame waits: a good moment to fold the write-ahead log back.
    if (store_) store_->Checkpoint();
    eng::Log::FlushBacklog();
  };
  phone_->SetEngine(engine_.get());
  // A flag left from an earlier run would make quitRequested true for the new game at once.
  quit_ = false;
  if (hooks_.engineCreated) hooks_.engineCreated(*engine_);
}

// Makes an engine without loading a first screen. A later Launch finds that engine and returns
// true without loading one either.
bool Session::LaunchEmpty(std::string*) {
  if (!engine_) CreateEngine();
  return true;
}

bool Session::Launch(std::string* error) {
  if (engine_) return true;
  CreateEngine();
  std::string first = hooks_.firstScreen ? hooks_.firstScreen() : std::string();
  std::string why;
  if (first.empty() || !engine_->LoadSceneNow(first, &why)) {
    *error = "the first screen \"" + first + "\" could not load: " + why;
    // Takes the engine down again, so a later Launch starts from the beginning instead of finding
    // one without a screen.
    EndGame();
    return false;
  }
  return true;
}

// Also true when the session itself gave up (a fresh store that would not open), so the window
// and web loops stop instead of drawing a screen that no longer exists.
bool Session::quitRequested() const { return quit_ || (engine_ && engine_->quitRequested()); }

void Session::ConfigureRenderer(DrawRenderer& renderer) {
  renderer.SetCacheBudget(options_.pictureCacheBytes);
  // Worked out anew on each call from what is shown then, on the active screen and in the
  // persistent scene.
  renderer.SetKeepSource([this](std::unordered_set<std::string>* keep) {
    if (!engine_) return;
    if (const eng::Scene* active = engine_->activeScene()) CollectPictures(*active, keep, true);
    CollectPictures(engine_->persistentScene(), keep, true);
  });
}

void Session::SetShownRenderer(DrawRenderer* renderer) {
  shown_ = renderer;
  if (renderer) ConfigureRenderer(*renderer);
}

// Answers whether a loaded scene may be shown. Headless it does not wait; otherwise it returns
// false until the pictures are ready or the time limit has passed, so it is meant to be asked
// again.
bool Session::PrepareScene(const eng::Scene& scene) {
  std::unordered_set<std::string> set;
  CollectPictures(scene, &set, true);
  const bool ready = shownRenderer().Prepare(std::vector<std::string>(set.begin(), set.end()));
  if (ready || options_.headless) return true;
  const auto now = std::chrono::steady_clock::now();
  if (preparing_ != &scene) {
    // The start is set once per wait. Setting it on each call would push the limit ahead forever.
    preparing_ = &scene;
    prepareStart_ = now;
  }
  // A decode that never ends must not keep the player on the loading screen.
  if (now - prepareStart_ < std::chrono::duration<double>(kPrepareLimitSeconds)) return false;
  eng::LogLine("screen \"", scene.name(), "\" shown before all its pictures were decoded");
  return true;
}

std::string Session::StatsLine() {
  size_t pending = canvas_->renderer().PendingPictures();
  size_t bytes = canvas_->renderer().CacheBytes();
  // A window with its own renderer adds its share; the comparison keeps one renderer from being
  // counted twice.
  if (shown_ && shown_ != &canvas_->renderer()) {
    pending += shown_->PendingPictures();
    bytes += shown_->CacheBytes();
  }
  return stats_.Line(pending, bytes);
}

void Session::Frame(double dt) {
  // Simulated time can outrun a real transfer or a worker: headless, an answer arrives on the
  // frame after its request, so the same script gives the same run. The wait is not the frame's
  // work: a window's main loop never waits for them.
  if (options_.headless) {
    phone_->SettleRequests();
    if (engine_ && !engine_->SettleOutsideWork(5.0))
      eng::LogLine("work off the main loop still running after 5 s");
  }
  // Taken after the settling above, so the recorded time leaves that wait out.
  const auto start = std::chrono::steady_clock::now();
  if (manualClock_) {
    // The clock takes whole milliseconds and the fraction is carried over, so rounding does not
    // add up. At 60 frames a second, 16.67 ms advances 16 and keeps 0.67; the next frame has
    // 17.33, advances 17 and keeps 0.33.
    clockCarryMs_ += dt * 1000.0;
    auto ms = static_cast<int64_t>(std::floor(clockCarryMs_));
    clockCarryMs_ -= static_cast<double>(ms);
    manualClock_->AdvanceMs(ms);
  }
  if (engine_) engine_->Frame(dt);
  // Handled once the engine's own Frame has returned, not from inside it.
  if (engine_ && engine_->freshStartRequested()) StartFresh();
  AfterFrame();
  phone_->Tick(dt);
  if (options_.headless && engine_ && engine_->quitRequested()) {
    eng::LogLine("the game quit");
    EndGame();
    // The engine's own quit flag is gone with the engine, so the session keeps the answer for
    // quitRequested.
    quit_ = true;
  }
  if (options_.headless) {
    // Decoded pictures are taken in; they become textures when a picture is drawn.
    canvas_->renderer().Tick(0);
    stats_.Record(dt * 1000.0, std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - start)
                                   .count());
  }
}

// Does nothing without an engine, so repeated calls are harmless. The phone forgets the engine
// before it is destroyed and so is not left with a dangling pointer; the checkpoint follows when
// the engine can write no more.
void Session::EndGame() {
  if (!engine_) return;
  phone_->SetEngine(nullptr);
  audio_->StopMusic();
  engine_.reset();
  if (store_) store_->Checkpoint();
}

// Renews the store, the run state and the engine. Config, clock, random source, audio, canvas and
// loader stay, so time and random numbers run on. If the store does not open, no engine is left
// either.
bool Session::Restart(std::string* error) {
  EndGame();
  store_.reset();
  if (!OpenStore(error)) return false;
  if (hooks_.resetRunState) hooks_.resetRunState();
  return Launch(error);
}

// The overlay is appended after the scene's items, so it comes last in the list.
void Session::BuildDrawList(std::vector<eng::DrawItem>* items) const {
  if (engine_) engine_->BuildDrawList(items);
  phone_->AppendOverlay(items);
}

// Unlike the game's own captures, this one goes through BuildDrawList and so includes the phone's
// overlay.
bool Session::Screenshot(const std::string& file, std::string* error) {
  std::vector<eng::DrawItem> items;
  BuildDrawList(&items);
  canvas_->Draw(items);
  // "shots/menu.png": the folder is made, as a script writer expects.
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    *error = parent.string() + ": " + ec.message();
    return false;
  }
  return WritePngFile(file, canvas_->Pixels(), error);
}

}  // namespace plat
