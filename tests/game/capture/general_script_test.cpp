/*
 * Runs whole captures through GeneralScript and ShareScreenButton and checks what comes out: the
 * PNG on disk, the preview panel, the share sheet, the toasts and the log. A test starts a
 * capture, runs frames until a visible effect appears, then compares the saved pixels with the
 * fake screen's picture. Other tests cover failure, overlap, leaving the scene midway and the
 * exact frame on which a result lands. File names are predictable because World starts its clock
 * at a fixed time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "capture/CaptureFiles.h"
#include "capture/GeneralScript.h"
#include "capture/ShareScreenButton.h"
#include "platform/png_file.h"
#include "tests/game/capture/capture_scene.h"

namespace {

namespace fs = std::filesystem;
using capture_fakes::CaptureScreen;
using modique::GeneralScript;

// Expectations are used because ASSERT macros cannot return from a function with a result. After a
// failure the test is marked as failed and goes on with whatever the image holds.
eng::PixelImage ReadPng(const std::string& path) {
  std::vector<uint8_t> bytes;
  eng::PixelImage img;
  std::string error;
  EXPECT_TRUE(plat::ReadBytes(path, &bytes, &error)) << error;
  EXPECT_TRUE(plat::DecodePng(bytes, &img, &error)) << error;
  return img;
}

// Sizes are compared first, so the loop can index both buffers safely. Every fourth byte (3, 7, 11
// and so on) is alpha and is left out of the comparison.
bool SameRgb(const eng::PixelImage& a, const eng::PixelImage& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return false;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    if (i % 4 != 3 && a.rgba[i] != b.rgba[i]) return false;
  return true;
}

TEST(GeneralScript, PreviewWritesTheStampedFileAndShowsIt) {
  CaptureScreen s("preview");
  ASSERT_NE(s.gs, nullptr);
  EXPECT_EQ(GeneralScript::instance.get(), s.gs);
  eng::SceneObject* grid = s.Obj("Canvas/Grid");
  eng::SceneObject* badge = s.Obj("Canvas/Badge");
  // The starting values are the opposite of what is expected, so the test also fails if the hook
  // never runs.
  bool gridAtGrab = true, badgeAtGrab = false;
  // Visibility has to be sampled inside the grab. By the time the panel appears both objects are
  // back in their earlier state, and a later look could not tell whether they had ever changed.
  s.world.screen.onCapture = [&] {
    gridAtGrab = grid->IsShown();
    badgeAtGrab = badge->IsShown();
  };
  // The first object is hidden for the grab and the second is shown for it.
  s.gs->TakeAutoScreenShot(grid, badge);
  eng::SceneObject* panel = s.Obj("CapturePanel/ImagePanel");
  ASSERT_TRUE(s.world.FramesUntil([&] { return panel->IsShown(); }));

  std::string path = s.world.dataDir + "/Modique/TempImages202632_1000.png";
  EXPECT_EQ(s.gs->DateStamp, "202632_1000");
  EXPECT_EQ(s.gs->FinalImagePath, path);
  EXPECT_TRUE(SameRgb(ReadPng(path), s.world.screen.picture));
  EXPECT_FALSE(gridAtGrab);
  EXPECT_TRUE(badgeAtGrab);
  EXPECT_TRUE(grid->IsShown());
  EXPECT_FALSE(badge->IsShown());
  EXPECT_EQ(s.world.screen.captures, 1);
  EXPECT_EQ(s.world.phone.vibrations, std::vector<int>{50});
  EXPECT_EQ(s.world.audio.played, std::vector<std::string>{"shutter"});
  EXPECT_EQ(
      s.Obj("CapturePanel/ImagePanel/ScreenShotImage")->GetComponent<eng::Image>()->picture.path,
      "file:" + path);
  // The panel object is active while its own image is switched off, so its children show without
  // the panel's background.
  EXPECT_FALSE(panel->GetComponent<eng::Image>()->enabled);
  EXPECT_TRUE(s.world.phone.shares.empty());
  EXPECT_TRUE(s.world.phone.toasts.empty());

  // The shutter's white flash comes with the preview, after the grab, and fades out in 0.3 s.
  eng::SceneObject* flash = s.Obj("CapturePanel/ImagePanel/Flash");
  const eng::Image* white = flash->GetComponent<eng::Image>();
  EXPECT_TRUE(flash->IsShown());
  // FramesUntil stops as soon as the panel shows, so no further frame has run and the fade is
  // still at full strength.
  EXPECT_FLOAT_EQ(white->color.a, 1);
  // Nine frames are 0.15 s, half of the fade, so an even fade stands near 0.5. Ten more make 19 /
  // 60 = 0.317 s, just past its end.
  s.world.Frames(9);
  EXPECT_TRUE(flash->IsShown());
  EXPECT_GT(white->color.a, 0.f);
  EXPECT_LT(white->color.a, 0.6f);
  s.world.Frames(10);
  // The object's own flag is read because the flash itself must be switched off, not merely hidden
  // along with a parent.
  EXPECT_FALSE(flash->activeSelf());

  // Sharing from the preview sends the file already written; the text comes from shareText in the
  // World's config.
  s.gs->ShareAutoImage();
  ASSERT_EQ(s.world.phone.shares.size(), 1u);
  EXPECT_EQ(s.world.phone.shares[0].path, path);
  EXPECT_EQ(s.world.phone.shares[0].subject, "");
  EXPECT_EQ(s.world.phone.shares[0].text, "Look at my style!");
}

TEST(GeneralScript, ShareCapturesThenOpensTheShareSheet) {
  CaptureScreen s("share");
  s.gs->TakeScreenShot();
  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.shares.empty(); }));
  const auto& shared = s.world.phone.shares[0];
  EXPECT_EQ(shared.path, s.world.dataDir + "/Modique/TempImages202632_1000.png");
  EXPECT_EQ(shared.subject, "");
  EXPECT_EQ(shared.text, "Look at my style!");
  EXPECT_TRUE(fs::is_regular_file(shared.path));
  // The share route skips the preview: no panel and no vibration.
  EXPECT_FALSE(s.Obj("CapturePanel/ImagePanel")->IsShown());
  EXPECT_TRUE(s.world.phone.vibrations.empty());
}

TEST(GeneralScript, ShareBeforeAnyCapturePassesAnEmptyPath) {
  CaptureScreen s("share-empty");
  // With nothing captured yet the share call still goes through, and the phone service has to cope
  // with the empty path.
  s.gs->ShareImage();
  ASSERT_EQ(s.world.phone.shares.size(), 1u);
  EXPECT_EQ(s.world.phone.shares[0].path, "");
}

TEST(GeneralScript, SameStampOverwritesTheEarlierFile) {
  CaptureScreen s("same-second");
  s.gs->TakeScreenShot();
  ASSERT_TRUE(s.world.FramesUntil([&] { return s.world.phone.shares.size() == 1; }));
  // The new seed changes the red of the figure, so the last comparison fails if the earlier file
  // was left in place.
  s.world.screen.picture = capture_fakes::ScreenPicture(1080, 1920, 5);
  // The clock starts on a whole second, so 400 ms more leaves the stamp unchanged.
  s.world.clock.AdvanceMs(400);  // the same second
  s.gs->TakeScreenShot();
  ASSERT_TRUE(s.world.FramesUntil([&] { return s.world.phone.shares.size() == 2; }));
  EXPECT_EQ(s.world.phone.shares[0].path, s.world.phone.shares[1].path);
  int files = 0;
  // The cast only marks the loop variable as used; the loop is there to count entries. A leftover
  // temporary file would raise the count above one.
  for (auto& e : fs::directory_iterator(s.world.dataDir + "/Modique")) (void)e, ++files;
  EXPECT_EQ(files, 1);
  EXPECT_TRUE(SameRgb(ReadPng(s.world.phone.shares[1].path), s.world.screen.picture));
}

// Two taps in one frame: both captures are in flight at once on the same file name.
TEST(GeneralScript, OverlappingCapturesOfOneSecondLeaveOneWholePicture) {
  CaptureScreen s("overlap");
  // Several rounds give a clash between the two workers more chances to appear. The same name is
  // used throughout, so the folder must still hold a single file after the last round.
  for (int round = 0; round < 5; ++round) {
    // Emptied for each round, so the wait below counts only this round's two shares.
    s.world.phone.shares.clear();
    s.gs->TakeScreenShot();
    s.gs->TakeScreenShot();
    ASSERT_TRUE(s.world.FramesUntil([&] { return s.world.phone.shares.size() == 2; }));
    EXPECT_TRUE(s.world.phone.toasts.empty()) << s.world.phone.toasts[0];
    int files = 0;
    for (auto& e : fs::directory_iterator(s.world.dataDir + "/Modique")) (void)e, ++files;
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(SameRgb(ReadPng(s.world.phone.shares[1].path), s.world.screen.picture));
  }
}

TEST(GeneralScript, UnwritableFolderToastsAndReportsNoSuccess) {
  CaptureScreen s("blocked");
  // A plain file sitting where the folder belongs makes creating the folder fail for any user,
  // whereas removed write permission would not stop a test run as root.
  std::ofstream(s.world.dataDir + "/Modique") << "not a folder";
  for (bool preview : {true, false}) {
    // Without this the second pass would end its wait at once on the toast of the first.
    s.world.phone.toasts.clear();
    if (preview)
      s.gs->TakeAutoScreenShot();
    else
      s.gs->TakeScreenShot();
    ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.toasts.empty(); }));
    EXPECT_EQ(s.world.phone.toasts, std::vector<std::string>{modique::capture::kNotSavedToast});
  }
  // One line for each pass. The check after it makes sure the log names the blocked location,
  // which the toast alone does not have to do.
  EXPECT_EQ(s.LoggedCount("Capture not saved: "), 2);
  EXPECT_TRUE(s.Logged("Modique"));
  // A failed capture must leave no path behind, or a later share would offer a file that does not
  // exist.
  EXPECT_EQ(s.gs->FinalImagePath, "");
  EXPECT_FALSE(s.Obj("CapturePanel/ImagePanel")->IsShown());
  EXPECT_TRUE(s.world.phone.shares.empty());
  EXPECT_TRUE(s.world.phone.vibrations.empty());
  EXPECT_TRUE(s.world.audio.played.empty());
}

TEST(GeneralScript, LeavingTheScreenDuringTheEncodeIsSafe) {
  CaptureScreen s("leave");
  s.gs->TakeAutoScreenShot();
  s.world.Frames(1);  // grabbed; the worker is encoding until the next frame
  ASSERT_EQ(s.world.screen.captures, 1);
  // Loading another scene destroys the capture controller, so s.gs must not be used after this.
  ASSERT_TRUE(s.world.engine->LoadSceneNow("Elsewhere"));
  EXPECT_FALSE(GeneralScript::instance);
  // Real time lets the worker finish, so the frames that follow would bring out a vibration or a
  // toast if something still handled the result.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  s.world.Frames(5);  // the routine went with its owner: the result is dropped
  EXPECT_TRUE(s.world.phone.vibrations.empty());
  EXPECT_TRUE(s.world.phone.toasts.empty());
}

TEST(GeneralScript, FirstRegisteredInstanceStays) {
  CaptureScreen s("instance");
  eng::SceneObject* extra = s.Obj("Canvas")->AddChild("SecondCapture");
  auto* second = extra->AddComponent<GeneralScript>();
  // Waking the second component gives it its chance to claim the slot before the check.
  s.world.engine->Wake(extra);
  EXPECT_EQ(GeneralScript::instance.get(), s.gs);
  // The second component is still alive at this point, yet it does not take over: the slot becomes
  // empty rather than passing to it.
  s.Obj("CapturePanel")->Destroy();
  s.world.Frames(1);
  EXPECT_FALSE(GeneralScript::instance);  // the slot empties with its component
  (void)second;
}

TEST(GeneralScript, DiagnosticCaptureSharesWithFixedTexts) {
  CaptureScreen s("diagnostic");
  // The call is static and is handed the gallery controller, so it does not run on the scene's
  // GeneralScript. Its file goes to the cache folder, and its texts are fixed instead of coming
  // from the config.
  GeneralScript::ShareDiagnosticScreenShot(*s.ti);
  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.shares.empty(); }));
  const auto& shared = s.world.phone.shares[0];
  EXPECT_EQ(shared.path, s.world.dataDir + "/cache/shared img.png");
  EXPECT_EQ(shared.subject, "Subject goes here");
  EXPECT_EQ(shared.text, "Check My Progress");
  EXPECT_TRUE(SameRgb(ReadPng(shared.path), s.world.screen.picture));
}

// The result is taken on a fixed frame after the grab whether the worker is quick or slow
// against the frames, so a run on simulated time is the same every time.
TEST(GeneralScript, ResultLandsOnTheSameFrameHoweverFastTheWorker) {
  int framesTaken[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    CaptureScreen s(run ? "slow-frames" : "fast-frames");
    s.gs->TakeScreenShot();
    int frames = 0;
    // The cap ends the loop if no share ever comes. Two stuck runs would both count 200 and
    // compare equal, which is why the last check also demands fewer than 200.
    while (s.world.phone.shares.empty() && frames < 200) {
      // Frames are run directly because FramesUntil sleeps between them and does not report how
      // many it ran.
      s.world.engine->Frame(1.0 / 60);
      ++frames;
      // Run 1 gives the worker ample time each frame; run 0 races ahead of it.
      if (run == 1) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    framesTaken[run] = frames;
  }
  EXPECT_EQ(framesTaken[0], framesTaken[1]);
  EXPECT_LT(framesTaken[0], 200);
}

TEST(ShareScreenButton, CapturesAndSharesThroughTheScreensGeneralScript) {
  CaptureScreen s("share-button");
  eng::SceneObject* button = s.Obj("Canvas")->AddChild("ShareBtn");
  auto* share = button->AddComponent<modique::ShareScreenButton>();
  // The button has been given no reference to the controller, so it has to find it by itself when
  // pressed.
  share->ShareScreenShot();
  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.shares.empty(); }));
  EXPECT_EQ(s.world.phone.shares[0].path, s.world.dataDir + "/Modique/TempImages202632_1000.png");
  s.Obj("CapturePanel")->Destroy();
  // A frame runs after Destroy so the controller is really gone before the second press.
  s.world.Frames(1);
  share->ShareScreenShot();  // no capture controller left: a log line, nothing else
  EXPECT_TRUE(s.Logged("ShareScreenShot: no GeneralScript"));
  // A capture takes two frames, so twenty are ample for an unwanted second share to show up.
  s.world.Frames(20);
  EXPECT_EQ(s.world.phone.shares.size(), 1u);
}

TEST(GeneralScript, LoadSprite) {
  CaptureScreen s("sprite");
  EXPECT_TRUE(s.gs->LoadSprite("").empty());
  EXPECT_TRUE(s.gs->LoadSprite(s.world.dataDir + "/none.png").empty());
  s.gs->TakeScreenShot();
  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.shares.empty(); }));
  // The path a capture leaves behind can be loaded directly, and the picture refers to that file
  // with a file: prefix.
  EXPECT_EQ(s.gs->LoadSprite(s.gs->FinalImagePath).path, "file:" + s.gs->FinalImagePath);
}

}  // namespace

namespace {

// A capture spans two frames: the grab at the end of the first, the save (and the share sheet
// or the panel) at the end of the second, whatever the worker's speed.
TEST(GeneralScript, CaptureSavesAtTheEndOfTheSecondFrame) {
  for (bool preview : {false, true}) {
    CaptureScreen s(preview ? "two-frames-preview" : "two-frames-share");
    eng::SceneObject* panel = s.Obj("CapturePanel/ImagePanel");
    if (preview)
      s.gs->TakeAutoScreenShot();
    else
      s.gs->TakeScreenShot();
    s.world.Frames(1);
    EXPECT_EQ(s.world.screen.captures, 1);
    // After one frame the screen has been read but no path is published, so a caller cannot
    // mistake the grab for a finished save.
    EXPECT_TRUE(s.gs->FinalImagePath.empty());
    s.world.Frames(1);
    std::string path = s.world.dataDir + "/Modique/TempImages202632_1000.png";
    EXPECT_EQ(s.gs->FinalImagePath, path);
    EXPECT_TRUE(fs::is_regular_file(path));
    // The two routes exclude each other: a preview opens the panel and shares nothing, while a
    // share leaves the panel closed and sends one file.
    EXPECT_EQ(panel->IsShown(), preview);
    EXPECT_EQ(s.world.phone.shares.size(), preview ? 0u : 1u);
  }
}

}  // namespace
