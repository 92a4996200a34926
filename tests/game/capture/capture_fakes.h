/*
 * Builds a complete engine on fakes, so a capture can run without a window, a phone or a sound
 * device. World fills an EngineContext with pointers to its own members and hands it to the
 * engine; a capture then takes its pixels from FakeScreen, goes through real file encoding in a
 * private temp folder, and leaves its effects in the lists of FakePhone and FakeAudio for a test
 * to read. Permission answers are the exception to the direct flow: they queue up until the test
 * calls Deliver. Time moves through Frames or FramesUntil, and the second also gives worker
 * threads real time.
 */
#pragma once
// Stand-ins for the platform around a capture: a screen that shows a known picture, phone
// services that record what they were asked, silent audio. Shared by the tests and the bench.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/engine.h"
#include "engine/services.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"
#include "engine/store/store.h"
#include "platform/png_file.h"
#include "platform/settled_files.h"
#include "tests/game/fake_audio.h"

namespace capture_fakes {

// A screen-like picture: a soft vertical gradient, a few flat panels and a figure-sized oval.
inline eng::PixelImage ScreenPicture(int w = 1080, int h = 1920, int seed = 0) {
  eng::PixelImage img;
  img.width = w;
  img.height = h;
  // The cast comes before the multiplication so the product is computed in size_t; the default
  // picture takes 1080 * 1920 * 4 = 8294400 bytes.
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      // Integer division turns the gradient into small steps: with h = 1920, red is 255 in the top
      // row and 255 - 1919 * 40 / 1920 = 216 in the bottom one.
      int r = 255 - y * 40 / h, g = 220 - y * 60 / h, b = 235 - x * 30 / w;
      long dx = x - w / 2, dy = y - h / 2;
      // Weighting dx by 4 makes the oval twice as high as it is wide. For w = 1080 the limit is
      // 583200, which reaches about 381 pixels to each side of the centre and about 763 up and
      // down.
      if (dx * dx * 4 + dy * dy < static_cast<long>(w) * w / 2) {  // the figure
        // The seed enters only here, so pictures with different seeds differ only in the red of
        // the figure. Seeds 0 and 5 give different reds at every column, but seeds 17 apart give
        // the same picture.
        r = 200 + (x + seed) % 17;
        g = 150 + (y / 3) % 23;
        b = 170;
      }
      // At the default size this covers rows from 1661 down, in columns 0-179, 360-539 and
      // 720-899. When h is under 260 each row qualifies, so a 16 x 16 picture comes out as one
      // flat 250.
      if (y > h - 260 && (x / 180) % 2 == 0) r = g = b = 250;  // buttons
      p[0] = static_cast<uint8_t>(r);
      p[1] = static_cast<uint8_t>(g);
      p[2] = static_cast<uint8_t>(b);
      p[3] = 255;
    }
  return img;
}

class FakeScreen : public eng::Screen {
 public:
  eng::PixelImage picture = ScreenPicture();
  int captures = 0;
  std::function<void()> onCapture;  // sees the scene as it is at the grab
  eng::PixelImage Capture() override {
    // The count rises before the hook runs, so a hook that reads it already sees the current grab
    // included.
    ++captures;
    if (onCapture) onCapture();
    return picture;
  }
};

class FakePhone : public eng::PhoneServices {
 public:
  struct Shared {
    std::string path, subject, text;
  };
  struct Saved {
    std::string album, pattern;
    size_t bytes;
  };
  std::vector<std::string> toasts;
  std::vector<int> vibrations;
  std::vector<Shared> shares;
  std::vector<Saved> gallery;
  bool permission = false;  // what HasStoragePermission answers
  bool answer = true;       // what a request answers
  int requests = 0;
  bool galleryFails = false;
  std::vector<std::function<void()>> pendingAnswers;  // delivered by Deliver()

  void Toast(const std::string& text, float) override { toasts.push_back(text); }
  void Vibrate(int ms) override { vibrations.push_back(ms); }
  void Share(const std::string& path, const std::string& subject,
             const std::string& text) override {
    shares.push_back({path, subject, text});
  }
  std::string SaveToGallery(const std::vector<uint8_t>& png, const std::string& album,
                            const std::string& pattern, std::string* error) override {
    // The failing branch writes through error, so it needs a valid pointer. It records nothing and
    // returns an empty path.
    if (galleryFails) {
      *error = "album folder not writable";
      return {};
    }
    gallery.push_back({album, pattern, png.size()});
    // The pattern goes into the returned path unchanged, placeholder included, and no file is
    // written; only the size of the PNG is kept.
    return "/pictures/" + album + "/" + pattern;
  }
  bool HasStoragePermission() override { return permission; }
  void RequestStoragePermission(std::function<void(bool)> done) override {
    ++requests;
    // The answer is fixed when the request is made, so changing the field later affects only later
    // requests.
    bool a = answer;
    pendingAnswers.push_back([this, a, done] {
      // The permission is set before the callback runs, so code that asks HasStoragePermission
      // inside it already gets true. A refusal does not take back a permission granted earlier.
      if (a) permission = true;
      done(a);
    });
  }
  void Deliver() {
    // The list is moved out before any callback runs. A callback that requests permission again
    // then adds to a fresh list for the next Deliver and cannot disturb this loop.
    auto all = std::move(pendingAnswers);
    pendingAnswers.clear();
    for (auto& f : all) f();
  }
  void ScheduleNotification(const eng::LocalNotification&) override {}
  void CancelAllNotifications() override {}
  bool OpenUrl(const std::string&) override { return false; }
  bool NetworkReachable() override { return false; }
  void Ping(const std::string&, std::function<void(int)> done) override { done(-1); }
  void HttpGet(const std::string&, std::function<void(const eng::HttpResult&)> done) override {
    done({});
  }
  bool RemoteBool(const std::string&, bool def) override { return def; }
  void Quit() override {}
};

using FakeAudio = game_test::FakeAudio;

class FakeResources : public eng::Resources {
 public:
  bool PictureExists(const std::string&) const override { return true; }
  bool SoundExists(const std::string&) const override { return true; }
  eng::Vec2 PictureSize(const std::string&) const override { return {100, 100}; }
  const std::string& ContentDir() const override { return dir_; }

 private:
  std::string dir_ = ".";
};

// One engine on fakes, a fresh data folder, local time 2026-03-02 10:00:00.
struct World {
  explicit World(const std::string& name) {
    // The process id keeps test programs running at the same time out of each other's folders.
    // Within one process two live Worlds need different names, because the constructor wipes the
    // folder it is given.
    dataDir = (std::filesystem::temp_directory_path() /
               ("modique-capture-" + name + "-" + std::to_string(::getpid())))
                  .string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::DateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 2;
    t.hour = 10;
    // With unpadded fields this moment gives the stamp 202632_1000, which the tests expect in file
    // names.
    clock.SetUnixMs(eng::DateTimeToUnixMs(t));
    store = eng::SettingsStore::InMemory();
    // The context holds raw pointers into this object, so a World has to stay where it was built
    // for as long as its engine lives.
    eng::EngineContext ctx;
    ctx.store = store.get();
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.phone = &phone;
    ctx.audio = &audio;
    ctx.resources = &resources;
    ctx.screen = &screen;
    ctx.files = &settled;
    ctx.config = {{"shareText", "Look at my style!"}};
    ctx.dataDir = dataDir;
    engine = std::make_unique<eng::Engine>(ctx);
  }
  ~World() {
    // The engine goes first, while the services it points to and its data folder still exist. The
    // error_code overload below keeps a failed clean-up from throwing out of the destructor.
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
  // Runs frames until `done` holds, giving the worker real time; false after `seconds`.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 10) {
    // The limit is in real time while each frame advances the engine by a fixed 1/60 s. The
    // condition is tested before the limit, so a result from the last frame still counts, and no
    // frame runs if it holds at the start.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine->Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::string dataDir;
  eng::ManualClock clock{0, 0};
  eng::Random random{1};
  std::unique_ptr<eng::SettingsStore> store;
  FakePhone phone;
  FakeAudio audio;
  FakeResources resources;
  FakeScreen screen;
  plat::DesktopFiles files;
  // This wraps the member above it and therefore has to be declared after it.
  plat::SettledFiles settled{files};  // as a headless run sees them
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace capture_fakes
