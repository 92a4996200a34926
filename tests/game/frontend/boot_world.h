/*
 * World owns an engine and the fake services behind it, which a test can set beforehand and read
 * afterwards. Its constructor resets state that outlives a single game, fills an engine context
 * with pointers to its own members and builds the engine, but loads no scene. A test then adjusts
 * the store, the phone or the scene factory, loads a screen, and moves time with Frames, Wait or
 * UntilScene in steps of 1/60 s. The destructor takes the engine down first and resets the shared
 * state again for the next World.
 */
#pragma once
// One game on fakes for boot, consent and ad tests: the real screen files and configuration
// of the built content, an in-memory store, a hand-moved clock, phone services that record.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/scene/registry.h"
#include "engine/services.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/random.h"
#include "engine/store/store.h"
#include "game.h"
#include "platform/config.h"
#include "platform/desktop_resources.h"
#include "services/ConsentService.h"
#include "services/LocalAdNetwork.h"
#include "tests/game/fake_audio.h"

namespace boot_test {

class Phone : public eng::PhoneServices {
 public:
  struct Scheduled {
    int id;
    std::string title, body;
    double delay;
    std::string smallIcon, largeIcon, data;
  };
  bool network = true;
  std::vector<std::string> toasts, opened;
  std::vector<Scheduled> scheduled;
  int cancelled = 0;
  bool sleepPrevention = false;
  bool multiTouch = true;

  void Toast(const std::string& text, float) override { toasts.push_back(text); }
  void Vibrate(int) override {}
  void Share(const std::string&, const std::string&, const std::string&) override {}
  // Saving fails every time, with a message and an empty result. The error pointer is written
  // without a check, so callers must pass a valid one.
  std::string SaveToGallery(const std::vector<uint8_t>&, const std::string&, const std::string&,
                            std::string* error) override {
    *error = "no gallery";
    return {};
  }
  bool HasStoragePermission() override { return true; }
  // Answers before returning, so the caller's callback runs inside its own request.
  void RequestStoragePermission(std::function<void(bool)> done) override { done(true); }
  void ScheduleNotification(const eng::LocalNotification& n) override {
    scheduled.push_back(
        {n.id, n.title, n.body, n.delaySeconds, n.smallIcon, n.largeIcon, n.customData});
  }
  void CancelAllNotifications() override { ++cancelled; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  // When not negative: that many more questions answered by `network`, then "no" (the
  // network going away between two questions).
  int reachableAnswers = -1;
  // With reachableAnswers at 2, two calls return `network` and the third and later ones return
  // false. At -1 neither branch applies and `network` alone decides.
  bool NetworkReachable() override {
    if (reachableAnswers == 0) return false;
    if (reachableAnswers > 0) --reachableAnswers;
    return network;
  }
  int pingMs = 20;          // the answer while the network is up
  bool pingAnswers = true;  // false: the ping never comes back
  std::vector<std::string> pinged;
  // The host is recorded even if no answer follows. An answer comes synchronously, and is -1 while
  // the network is down.
  void Ping(const std::string& host, std::function<void(int)> done) override {
    pinged.push_back(host);
    if (pingAnswers) done(network ? pingMs : -1);
  }
  void HttpGet(const std::string&, std::function<void(const eng::HttpResult&)> done) override {
    done({});
  }
  // Returns the caller's default, so remote switches keep the values written in the code.
  bool RemoteBool(const std::string&, bool def) override { return def; }
  void Quit() override {}
  void SetSleepPrevention(bool on) override { sleepPrevention = on; }
  void SetMultiTouch(bool on) override { multiTouch = on; }
};

using Audio = game_test::FakeAudio;

class Screen : public eng::Screen {
 public:
  eng::PixelImage Capture() override { return {}; }
};

inline void RegisterOnce() {
  // A function-local static is initialised once per process, so the types are registered a single
  // time however many Worlds are built.
  static bool done = [] {
    eng::RegisterEngineTypes();
    modique::RegisterGameTypes();
    return true;
  }();
  (void)done;
}

// The game as a launch starts it; `config` is merged over the built configuration.
struct World {
  explicit World(const nlohmann::json& overrides = nlohmann::json::object(),
                 const std::string& name = "boot")
      : contentDir(MODIQUE_CONTENT_DIR),
        resources(contentDir),
        loader(contentDir + "/screens", contentDir + "/prefabs") {
    RegisterOnce();
    modique::ResetRunState();
    modique::ConsentService::ResetWorld();
    modique::LocalAdNetwork::ResetWorld();
    // The process id keeps test processes running side by side out of each other's directory; a
    // leftover of the same name is removed first.
    dataDir = (std::filesystem::temp_directory_path() /
               ("modique-" + name + "-" + std::to_string(::getpid())))
                  .string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::DateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 2;
    t.hour = 10;
    clock.SetUnixMs(eng::DateTimeToUnixMs(t));
    store = eng::SettingsStore::InMemory();
    nlohmann::json config;
    std::string error;
    plat::LoadConfig(contentDir, "", &config, &error);
    // A merge patch that is not an object would replace the whole configuration, hence the check.
    // Inside an object, a null value removes its key.
    if (overrides.is_object()) config.merge_patch(overrides);  // `{}` arrives as null
    modique::InstallGenerators(loader, contentDir);
    // The context holds raw pointers to members of this World, so they must stay alive as long as
    // the engine does.
    eng::EngineContext ctx;
    ctx.store = store.get();
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.phone = &phone;
    ctx.audio = &audio;
    ctx.resources = &resources;
    ctx.screen = &screen;
    ctx.config = config;
    ctx.dataDir = dataDir;
    engine = std::make_unique<eng::Engine>(ctx);
    engine->SetSceneFactory(loader.Factory());
    // Registered after the engine is built, so lines logged during its construction are not
    // collected.
    observer = eng::Log::AddObserver([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~World() {
    // The engine goes while the services it points to still exist. The observer follows, since its
    // callback writes to `lines` through this object.
    engine.reset();
    eng::Log::RemoveObserver(observer);
    modique::ResetRunState();
    modique::ConsentService::ResetWorld();
    modique::LocalAdNetwork::ResetWorld();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir, ec);
  }

  bool Launch() { return engine->LoadSceneNow(modique::FirstScreen(), &launchError); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one; 0.75 s gives 45 frames.
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Frames until `name` is active; the seconds it took, or -1 past `limit`.
  double UntilScene(const std::string& name, double limit = 30) {
    // Returns 0 if the scene is already active, so a check for more than 0 fails then as well as
    // on a timeout. With a limit of 5, up to 301 frames are run before -1.
    int frames = 0;
    while (engine->activeSceneName() != name) {
      if (frames > limit * 60) return -1;
      engine->Frame(1.0 / 60);
      ++frames;
    }
    return frames / 60.0;
  }
  bool Logged(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  int CountLogged(const std::string& text) const {
    int n = 0;
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  template <class T>
  T* Find(const std::string& type) const {
    // The string selects by registered type name and the cast by C++ type, so both must name the
    // same class. Null if nothing matches.
    for (auto* c : engine->FindComponents(type))
      if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

  // Must stay declared before `resources` and `loader`: members are initialised in declaration
  // order, and both are built from this path.
  std::string contentDir;
  std::string dataDir;
  std::string launchError;
  eng::ManualClock clock{0, 0};
  eng::Random random{1};
  std::unique_ptr<eng::SettingsStore> store;
  Phone phone;
  Audio audio;
  plat::DesktopResources resources;
  Screen screen;
  eng::ScreenLoader loader;
  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> lines;
  int observer = 0;
};

}  // namespace boot_test
