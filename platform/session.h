#pragma once
// One run of the game on one data folder: the store, clock, random generator, services and
// the Engine, and what it takes to end the game and launch it again. The headless frame
// loop and the script driver's host; the window loop drives it too.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/driver.h"
#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"
#include "engine/store/store.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/desktop_phone.h"
#include "platform/desktop_resources.h"
#include "platform/folder_locks.h"
#include "platform/frame_stats.h"
#include "platform/settled_files.h"
#include "platform/png_file.h"

namespace plat {

// What the session needs from the game, passed in so the platform stays below it.
struct GameHooks {
  std::function<std::string()> firstScreen;
  std::function<void()> resetRunState;
  std::function<void(eng::ScreenLoader&, const std::string& contentDir)> installGenerators;
  // A new game's engine, before its first screen loads (the player's settings take hold).
  std::function<void(eng::Engine&)> engineCreated;
};

struct SessionOptions {
  bool headless = true;
  std::string dataDir;
  std::string contentDir;
  std::string configFile;                   // --config
  std::optional<uint64_t> seed;             // default: from the clock
  std::optional<eng::DateTime> clockStart;  // local time
  bool inMemoryStore = false;               // --check-content touches no data folder
  bool sound = false;                       // window mode opens a sound device
  bool stats = false;                       // --stats: the closing log line of frame times
  size_t pictureCacheBytes = DrawRenderer::kDefaultCacheBudget;
};

// The wall clock of a window run started with --clock: starts there and runs in real time.
class RunningClock final : public eng::Clock {
 public:
  RunningClock(int64_t startUnixMs, int64_t utcOffsetSeconds);
  int64_t NowUnixMs() const override;
  int64_t UtcOffsetSeconds(int64_t) const override { return offset_; }

 private:
  int64_t start_, offset_;
  int64_t steadyStart_;
};

class Session final : public eng::GameHost {
 public:
  Session(SessionOptions options, GameHooks hooks);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Opens the store and the services; false with *error when the game cannot start
  // (the store refused, bad configuration, no renderer).
  bool Open(std::string* error);

  // ---- GameHost ----
  eng::Engine* engine() override { return engine_.get(); }
  bool Launch(std::string* error) override;
  bool LaunchEmpty(std::string* error) override;
  void Step() override { Frame(1.0 / 60.0); }
  bool Restart(std::string* error) override;
  eng::ManualClock& clock() override { return *manualClock_; }
  eng::SettingsStore& store() override { return *store_; }
  bool Screenshot(const std::string& file, std::string* error) override;
  bool quit() const override { return quit_; }
  bool stopping() const override;
  std::string StatsLine() override;
  eng::Audio* audio() override { return audio_.get(); }
  eng::TextMetrics* textMetrics() override { return &canvas_->renderer(); }

  // One frame of `dt` seconds; in headless runs the wall clock moves by dt.
  void Frame(double dt);
  // Ends the running game as a quit does (components destroyed, store folded back).
  void EndGame();
  // What the screen shows: the running game's draw list with the toast on top.
  void BuildDrawList(std::vector<eng::DrawItem>* items) const;

  // What the game's captures come from in place of the canvas (window mode); null goes back to
  // the canvas. Takes effect when the game next launches; it must outlive the running game.
  void SetScreen(eng::Screen* screen) { screen_ = screen; }
  // The phone services the game sees in place of the desktop stand-ins (the browser's); null
  // goes back to them. Takes effect when the game next launches; it must outlive the game.
  void SetPhone(eng::PhoneServices* phone) { phoneOverride_ = phone; }

  // The renderer that draws what the screen shows (the window's); null goes back to the
  // canvas's. Screens about to show have their pictures decoded by it.
  void SetShownRenderer(DrawRenderer* renderer);
  DrawRenderer& shownRenderer() { return shown_ ? *shown_ : canvas_->renderer(); }
  // Every frame: how long it took, how long the main loop worked on it.
  FrameStats& stats() { return stats_; }
  // Whether the pictures of a screen built ahead of showing are ready to draw. Headless runs
  // start the decode and never hold the screen back, so a script runs the same way every time.
  bool PrepareScene(const eng::Scene& scene);

  DesktopPhone& phone() { return *phone_; }
  DesktopResources& resources() { return *resources_; }
  Canvas& canvas() { return *canvas_; }
  eng::ScreenLoader& loader() { return *loader_; }
  const nlohmann::json& config() const { return config_; }
  const SessionOptions& options() const { return options_; }
  bool quitRequested() const;
  // Retries what the disk refused so far; the number of changes still not saved.
  int UnsavedChanges();

 private:
  // The end of a frame: the store's quiet moment, its notices as toasts, a quit signal.
  void AfterFrame();
  // The player reset their progress: the game ends, its store is kept aside, and the game
  // launches again on a fresh store.
  void StartFresh();
  bool OpenStore(std::string* error);
  void CreateEngine();

  SessionOptions options_;
  GameHooks hooks_;
  nlohmann::json config_ = nlohmann::json::object();
  FlockFolderLocks folderLocks_;  // outlives the store that holds one
  std::unique_ptr<eng::SettingsStore> store_;
  std::unique_ptr<eng::ManualClock> manualClock_;
  std::unique_ptr<eng::Clock> realClock_;  // window runs
  eng::Clock* clock_ = nullptr;            // the one the game sees
  std::unique_ptr<eng::Random> random_;
  std::unique_ptr<DesktopResources> resources_;
  std::unique_ptr<eng::Audio> audio_;
  std::unique_ptr<DesktopPhone> phone_;
  DesktopFiles files_;  // its worker outlives every game of the session
  SettledFiles settledFiles_{files_};  // what headless games see
  std::unique_ptr<Canvas> canvas_;
  eng::Screen* screen_ = nullptr;  // null: the canvas
  eng::PhoneServices* phoneOverride_ = nullptr;  // null: phone_
  std::unique_ptr<eng::ScreenLoader> loader_;
  std::unique_ptr<eng::Engine> engine_;
  double clockCarryMs_ = 0;
  DrawRenderer* shown_ = nullptr;
  static constexpr double kPrepareLimitSeconds = 5;
  const eng::Scene* preparing_ = nullptr;
  std::chrono::steady_clock::time_point prepareStart_;
  FrameStats stats_;
  void ConfigureRenderer(DrawRenderer& renderer);
  bool quit_ = false;
};

}  // namespace plat
