// Captures in window mode come from the window's own renderer through a render target and
// match the software canvas; without render targets they fall back to the canvas. The window
// opens on a private virtual X display; skipped where Xvfb is missing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "engine/scene/later_capture.h"
#include "engine/scene/registry.h"
#include "platform/session.h"
#include "platform/window.h"
#include "tests/platform/test_content.h"

namespace fs = std::filesystem;

namespace {

// An Xvfb on a display number it picks itself, reported through -displayfd once it is ready.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
      close(fds[0]);
      return;
    }
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Mean absolute channel difference, and the share of pixels off by more than `far` anywhere.
struct Difference {
  double mean = 0;
  double farShare = 0;
};
Difference Compare(const eng::PixelImage& a, const eng::PixelImage& b, int far = 48) {
  Difference d;
  if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return {255, 1};
  double sum = 0;
  size_t farCount = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c) {
      int v = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
      sum += v;
      worst = std::max(worst, v);
    }
    if (worst > far) ++farCount;
  }
  d.mean = sum / double(a.rgba.size());
  d.farShare = double(farCount) / double(a.rgba.size() / 4);
  return d;
}

class WindowCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RegisterEngineTypes();
    // A backdrop, a rotated tinted star, a half-transparent gem and a text: the kinds of
    // drawing a photo holds.
    root_ = testing_modique::MakeTestContent("wcapture", "Shot", R"({"objects": [
      {"name": "Back", "components": [{"type": "Image", "picture": "bag/1", "size": [1080, 1920]}]},
      {"name": "Star", "pos": [-200, 300], "rot": 30,
       "components": [{"type": "Image", "picture": "ui/star", "size": [300, 300], "color": "#ffa0a0"}]},
      {"name": "Gem", "pos": [250, -400],
       "components": [{"type": "Image", "picture": "ui/gem", "size": [200, 200], "color": "#ffffff80"}]},
      {"name": "Title", "pos": [0, 700],
       "components": [{"type": "Text", "text": "Photo time", "fontSize": 84, "color": "#ffffff",
                       "size": [900, 120]}]}]})");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::unique_ptr<plat::Session> Make(bool headless) {
    plat::SessionOptions o;
    o.headless = headless;
    o.contentDir = (root_ / "content").string();
    o.dataDir = (root_ / "data").string();
    o.seed = 3;
    plat::GameHooks h;
    h.firstScreen = [] { return std::string("Shot"); };
    auto s = std::make_unique<plat::Session>(o, h);
    std::string err;
    EXPECT_TRUE(s->Open(&err)) << err;
    return s;
  }
  fs::path root_;
};

TEST_F(WindowCaptureTest, WindowRendererCaptureMatchesTheCanvasWithoutTheToast) {
  VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "needs Xvfb";
  const char* oldDisplay = std::getenv("DISPLAY");
  const std::string saved = oldDisplay ? oldDisplay : "";
  setenv("DISPLAY", display.name().c_str(), 1);
  std::string why;
  if (!plat::OpenVideo(&why)) {
    if (oldDisplay)
      setenv("DISPLAY", saved.c_str(), 1);
    else
      unsetenv("DISPLAY");
    GTEST_SKIP() << "no video: " << why;
  }
  SDL_Window* win = SDL_CreateWindow("Modique", 0, 0, 108, 192, 0);
  ASSERT_NE(win, nullptr) << SDL_GetError();
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
  if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(ren, nullptr) << SDL_GetError();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(ren, &info);
  {
    auto session = Make(false);
    plat::DrawRenderer draw(ren, session->options().contentDir);
    plat::WindowCapture capture(ren, draw, session->canvas());
    session->SetScreen(&capture);
    std::string err;
    ASSERT_TRUE(session->Launch(&err)) << err;
    ASSERT_EQ(&session->engine()->screen(), &capture);
    session->phone().Toast("Saved to the gallery");
    session->Frame(1.0 / 60);

    // A window frame drawn first, letterboxed: the capture must not inherit its viewport.
    std::vector<eng::DrawItem> items;
    session->BuildDrawList(&items);
    draw.Draw(items, plat::Viewport::Fit(108, 192));
    SDL_RenderPresent(ren);

    eng::PixelImage shot = session->engine()->screen().Capture();
    EXPECT_TRUE(capture.onRenderer()) << "renderer " << info.name;
    EXPECT_EQ(shot.width, 1080);
    EXPECT_EQ(shot.height, 1920);
    EXPECT_EQ(shot.rgba.size(), size_t(1080) * 1920 * 4);

    eng::PixelImage soft = session->canvas().Capture();
    Difference d = Compare(shot, soft);
    EXPECT_LT(d.mean, 2.0) << "renderer " << info.name;
    EXPECT_LT(d.farShare, 0.005) << "renderer " << info.name;

    // The toast is on the window only: with it the canvas's picture is clearly different.
    session->canvas().Draw(items);
    Difference withToast = Compare(shot, session->canvas().Pixels());
    EXPECT_GT(withToast.farShare, 0.005);

    // The window still draws into itself afterwards, at its own size.
    int ow = 0, oh = 0;
    EXPECT_EQ(SDL_GetRenderTarget(ren), nullptr);
    SDL_GetRendererOutputSize(ren, &ow, &oh);
    EXPECT_EQ(ow, 108);
    EXPECT_EQ(oh, 192);

    // A second capture reuses the target and sees the same scene.
    EXPECT_LT(Compare(session->engine()->screen().Capture(), shot).mean, 0.01);

    // A grab read back over frames: nothing on its own frame, then a strip a frame, the same
    // picture in the end.
    eng::Screen& screen = session->engine()->screen();
    auto grab = eng::CaptureLater(screen);
    EXPECT_FALSE(grab->Ready()) << "the grab's own frame reads nothing back";
    int frames = 1;  // not ready yet
    while (!grab->Ready()) ASSERT_LT(++frames, 100);
    EXPECT_EQ(frames, 1920 / plat::WindowCapture::kStripRows) << "the last strip is the ready one";
    EXPECT_LT(Compare(grab->Take(), shot).mean, 0.01);
    // The target drawn over while a grab is still being read: that grab is read to the end
    // first.
    auto pending = eng::CaptureLater(screen);
    EXPECT_FALSE(pending->Ready());
    screen.Capture();
    EXPECT_TRUE(pending->Ready());
    EXPECT_LT(Compare(pending->Take(), shot).mean, 0.01);
    session->EndGame();
    session->SetScreen(nullptr);
  }
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (oldDisplay)
    setenv("DISPLAY", saved.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

// A renderer without render targets (here: none at all) leaves captures to the canvas.
TEST_F(WindowCaptureTest, FallsBackToTheCanvasWithoutRenderTargets) {
  auto session = Make(true);
  plat::WindowCapture capture(nullptr, session->canvas().renderer(), session->canvas());
  session->SetScreen(&capture);
  std::string err;
  ASSERT_TRUE(session->Launch(&err)) << err;
  session->Frame(1.0 / 60);
  eng::PixelImage shot = session->engine()->screen().Capture();
  EXPECT_FALSE(capture.onRenderer());
  eng::PixelImage soft = session->canvas().Capture();
  EXPECT_EQ(shot.width, 1080);
  EXPECT_EQ(shot.height, 1920);
  EXPECT_EQ(shot.rgba, soft.rgba);
  // And stays there.
  EXPECT_EQ(session->engine()->screen().Capture().rgba, soft.rgba);
  session->EndGame();
  session->SetScreen(nullptr);
}

}  // namespace
