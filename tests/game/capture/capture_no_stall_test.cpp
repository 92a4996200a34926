// In the window the frames go on while a capture is encoded, written and read back: the
// result is taken on the first frame after the worker is done, never waited for.

#include <gtest/gtest.h>

#include <atomic>

#include "capture/GeneralScript.h"
#include "capture/TakeImg.h"
#include "tests/game/capture/capture_scene.h"

namespace {

using capture_fakes::CaptureScreen;

// Encodes through the real files, but reports ready only once the test opens the gate.
class GatedFiles final : public eng::Files {
 public:
  // The wrapped files are held by reference and have to outlive this object.
  explicit GatedFiles(eng::Files& inner) : inner_(inner) {}
  std::atomic<bool> open{false};
  int waitsBeforeOpen = 0;
  std::unique_ptr<eng::PngJob> EncodePngAsync(eng::PixelImage image, std::string path,
                                              bool verify) override {
    // The request goes to the real files at once and only the report of readiness is held back, so
    // the encode can finish long before the gate opens.
    return std::make_unique<Job>(*this,
                                 inner_.EncodePngAsync(std::move(image), std::move(path), verify));
  }
  bool DecodePng(const std::vector<uint8_t>& png, eng::PixelImage* image,
                 std::string* error) override {
    return inner_.DecodePng(png, image, error);
  }
  bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) override {
    return inner_.ReadFile(path, bytes, error);
  }
  bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes,
                   std::string* error) override {
    return inner_.ReplaceFile(path, bytes, error);
  }

 private:
  struct Job final : eng::PngJob {
    Job(GatedFiles& f, std::unique_ptr<eng::PngJob> j) : files(f), inner(std::move(j)) {}
    // Both conditions are needed: an open gate must not make an unfinished encode look ready. The
    // flag is read through the reference on each call, so opening the gate also frees jobs created
    // earlier.
    bool Ready() const override { return files.open && inner->Ready(); }
    const eng::PngResult& Wait() override {
      // An early wait is counted and then passed on instead of blocking on the gate, so a stalling
      // caller shows up as a failed check rather than a hung test.
      if (!files.open) ++files.waitsBeforeOpen;  // the main loop would have stalled here
      return inner->Wait();
    }
    GatedFiles& files;
    std::unique_ptr<eng::PngJob> inner;
  };
  eng::Files& inner_;
};

TEST(CaptureNoStall, ThePreviewCaptureLetsFramesRunUntilTheWorkerIsDone) {
  CaptureScreen s("no-stall-preview");
  GatedFiles gated(s.world.files);
  // The gate wraps the plain desktop files and replaces the settled ones that World installed, so
  // readiness here depends on the worker and the gate.
  s.world.engine->context().files = &gated;
  s.gs->TakeAutoScreenShot();
  // Half a second of engine time passes with the gate shut. The grab must have happened by then,
  // but neither the path nor the panel may give a result away.
  s.world.Frames(30);
  EXPECT_EQ(s.world.screen.captures, 1) << "the screen is read once";
  EXPECT_TRUE(s.gs->FinalImagePath.empty());
  EXPECT_FALSE(s.Obj("CapturePanel/ImagePanel")->IsShown());
  gated.open = true;
  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.gs->FinalImagePath.empty(); }));
  EXPECT_TRUE(s.Obj("CapturePanel/ImagePanel")->IsShown());
  EXPECT_EQ(gated.waitsBeforeOpen, 0);
}

TEST(CaptureNoStall, TheGallerySaveWaitsForTheEncodeWithoutBlockingAFrame) {
  CaptureScreen s("no-stall-gallery");
  GatedFiles gated(s.world.files);
  s.world.engine->context().files = &gated;
  s.world.store->WriteInt("PermissionPopUpTrue", 1);
  s.ti->CaptureScreenshot();
  // FakePhone never answers a permission request by itself; this delivers any that is queued, and
  // its default answer is a grant.
  s.world.phone.Deliver();
  s.world.Frames(10);
  // The flag has to stay set for as long as the encode is pending and be cleared by the time the
  // picture has reached the gallery.
  EXPECT_TRUE(s.ti->isCapturing);
  EXPECT_TRUE(s.world.phone.gallery.empty());
  gated.open = true;
  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.gallery.empty(); }));
  EXPECT_FALSE(s.ti->isCapturing);
  EXPECT_EQ(gated.waitsBeforeOpen, 0);
}

}  // namespace
