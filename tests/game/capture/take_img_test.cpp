/*
 * Drives a capture from the button call to the gallery save against a fake phone, screen and
 * settings store. Until the PermissionPopUpTrue flag is stored, CaptureScreenshot() only opens the
 * explanation popup, and either of the popup's answers stores it. After that an ungranted
 * permission leads to a request, whose answer arrives when a test calls Deliver(), and a grant
 * leads on to the grab, the save and a toast. The hidden objects come back two seconds later.
 * Tests therefore seed the store and the phone before the capture and step frames after it.
 */
#include <gtest/gtest.h>

#include "capture/CaptureFiles.h"
#include "capture/TakeImg.h"
#include "tests/game/capture/capture_scene.h"

namespace {

using capture_fakes::CaptureScreen;

// Compared as the complete toast, so capitals and spacing count too.
constexpr const char* kRefused =
    "You have to Accept this Permission to save Photo On your Gallery.";
constexpr const char* kGranted = "We have permission to access external storage!";

// The path must name an object of the capture scene, because the result of Obj() is used directly.
bool Shown(CaptureScreen& s, const char* path) { return s.Obj(path)->IsShown(); }

TEST(TakeImg, FreshInstallShowsOnlyTheExplanationPopup) {
  CaptureScreen s("fresh");
  s.ti->CaptureScreenshot();
  s.world.Frames(5);
  EXPECT_TRUE(Shown(s, "CaptureGallery/PermissionPopUp"));
  EXPECT_EQ(s.world.phone.requests, 0);
  EXPECT_EQ(s.world.screen.captures, 0);
  EXPECT_TRUE(Shown(s, "Canvas/Grid"));
  // Showing the popup does not store the flag; GetPermission() and CancelPermission() do, as the
  // next tests check.
  EXPECT_FALSE(s.world.store->Contains("PermissionPopUpTrue"));
}

TEST(TakeImg, AllowCapturesIntoTheAlbumAndRestoresTheHideList) {
  CaptureScreen s("allow");
  s.ti->CaptureScreenshot();
  s.ti->GetPermission();
  EXPECT_FALSE(Shown(s, "CaptureGallery/PermissionPopUp"));
  EXPECT_EQ(s.world.store->ReadInt("PermissionPopUpTrue"), 1);
  EXPECT_EQ(s.world.store->ReadInt("PermissionAccepted"), 1);
  EXPECT_EQ(s.world.phone.requests, 2);  // the capture's request, then the popup's own ask
  s.world.phone.Deliver();
  // One delivery answers both pending requests, so the line is logged twice, yet the last check of
  // this test still allows a single grab.
  EXPECT_EQ(s.LoggedCount(kGranted), 2);
  EXPECT_FALSE(Shown(s, "Canvas/Grid"));
  EXPECT_FALSE(Shown(s, "CaptureGallery/GalleryBtn"));

  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.toasts.empty(); }));
  ASSERT_EQ(s.world.phone.gallery.size(), 1u);
  EXPECT_EQ(s.world.phone.gallery[0].album, "Modique Captures");
  // The name is handed over with {0} still unfilled, followed by a fixed date and time.
  EXPECT_EQ(s.world.phone.gallery[0].pattern, "Modique_Capture{0}_2026-03-02_10-00-00.png");
  EXPECT_GT(s.world.phone.gallery[0].bytes, 1000u);
  EXPECT_EQ(s.world.phone.toasts, std::vector<std::string>{"Image Save To Gallery"});
  EXPECT_TRUE(s.Logged("Permission result: Granted"));
  EXPECT_EQ(s.world.phone.vibrations, std::vector<int>{50});
  EXPECT_FALSE(s.ti->isCapturing);

  // The toast shows while the hide list is still hidden; it comes back 2 s after the save.
  s.world.Frames(110);
  EXPECT_FALSE(Shown(s, "Canvas/Grid"));
  // At 60 frames a second the 2 s wait is 120 frames: 110 fall short of it and 125 are past it.
  s.world.Frames(15);
  EXPECT_TRUE(Shown(s, "Canvas/Grid"));
  EXPECT_TRUE(Shown(s, "CaptureGallery/GalleryBtn"));
  EXPECT_EQ(s.world.screen.captures, 1);
}

TEST(TakeImg, CancelLeadsTheNextCaptureStraightToTheRequest) {
  CaptureScreen s("cancel");
  s.ti->CaptureScreenshot();
  s.ti->CancelPermission();
  EXPECT_FALSE(Shown(s, "CaptureGallery/PermissionPopUp"));
  EXPECT_EQ(s.world.store->ReadInt("PermissionPopUpTrue"), 1);
  // The default of 7 tells a stored 0 from an absent key, which would read as 7.
  EXPECT_EQ(s.world.store->ReadInt("PermissionAccepted", 7), 0);
  EXPECT_EQ(s.world.phone.requests, 0);
  s.ti->CaptureScreenshot();
  EXPECT_FALSE(Shown(s, "CaptureGallery/PermissionPopUp"));
  EXPECT_EQ(s.world.phone.requests, 1);
}

TEST(TakeImg, RefusedPermissionToastsAndCapturesNothing) {
  CaptureScreen s("refused");
  s.world.store->WriteInt("PermissionPopUpTrue", 1);
  s.world.phone.answer = false;
  s.ti->CaptureScreenshot();
  s.world.phone.Deliver();
  // Runs well beyond the time a capture takes, so a late grab or save would show up in the checks
  // below.
  s.world.Frames(200);
  EXPECT_EQ(s.world.phone.toasts, std::vector<std::string>{kRefused});
  EXPECT_EQ(s.world.screen.captures, 0);
  EXPECT_TRUE(s.world.phone.gallery.empty());
  EXPECT_TRUE(Shown(s, "Canvas/Grid"));
  EXPECT_FALSE(s.Logged(kGranted));
}

TEST(TakeImg, AlreadyGrantedCapturesWithoutAsking) {
  CaptureScreen s("granted");
  s.world.store->WriteInt("PermissionPopUpTrue", 1);
  s.world.phone.permission = true;
  s.ti->CaptureScreenshot();
  EXPECT_EQ(s.world.phone.requests, 0);
  // No frame has run yet, so the hide list goes down inside the call itself when no answer has to
  // be awaited.
  EXPECT_FALSE(Shown(s, "Canvas/Grid"));
  ASSERT_TRUE(s.world.FramesUntil([&] { return s.world.phone.gallery.size() == 1; }));
}

TEST(TakeImg, FailedGallerySaveIsNotReportedAsSaved) {
  CaptureScreen s("gallery-fails");
  s.world.store->WriteInt("PermissionPopUpTrue", 1);
  s.world.phone.permission = true;
  s.world.phone.galleryFails = true;
  s.ti->CaptureScreenshot();
  ASSERT_TRUE(s.world.FramesUntil([&] { return !s.world.phone.toasts.empty(); }));
  EXPECT_EQ(s.world.phone.toasts, std::vector<std::string>{modique::capture::kNotSavedToast});
  EXPECT_TRUE(s.Logged("Permission result: Denied (album folder not writable)"));
  s.world.Frames(125);
  EXPECT_TRUE(Shown(s, "Canvas/Grid"));  // the hide list still comes back
}

TEST(TakeImg, AnswerAfterTheScreenIsGoneIsDropped) {
  CaptureScreen s("late-answer");
  s.world.store->WriteInt("PermissionPopUpTrue", 1);
  s.ti->CaptureScreenshot();
  ASSERT_EQ(s.world.phone.requests, 1);
  // Replaces the scene while the request is still pending, so the answer delivered next finds its
  // screen gone and must neither log the grant nor start a grab.
  ASSERT_TRUE(s.world.engine->LoadSceneNow("Elsewhere"));
  s.world.phone.Deliver();
  s.world.Frames(3);
  EXPECT_FALSE(s.Logged(kGranted));
  EXPECT_EQ(s.world.screen.captures, 0);
}

}  // namespace

namespace {

// The save, its log line and the toast come at the end of the frame of the grab; the hide list
// is back 2 s (game time) after.
TEST(TakeImg, SavesInTheFrameOfTheGrab) {
  CaptureScreen s("one-frame");
  s.world.store->WriteInt("PermissionPopUpTrue", 1);
  s.ti->CaptureScreenshot();
  s.world.phone.Deliver();
  EXPECT_FALSE(Shown(s, "Canvas/Grid"));
  s.world.Frames(1);
  EXPECT_EQ(s.world.screen.captures, 1);
  ASSERT_EQ(s.world.phone.gallery.size(), 1u);
  EXPECT_EQ(s.world.phone.toasts, std::vector<std::string>{"Image Save To Gallery"});
  EXPECT_FALSE(s.ti->isCapturing);
  s.world.Frames(1);
  // 119 steps of 1/60 s make about 1.98 s, so the list must still be hidden; the two frames after
  // the check take the wait past 2 s.
  s.world.Frames(119, 1.0 / 60);
  EXPECT_FALSE(Shown(s, "Canvas/Grid"));
  s.world.Frames(2);
  EXPECT_TRUE(Shown(s, "Canvas/Grid"));
}

}  // namespace
