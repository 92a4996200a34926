/*
 * Saves the screen to the phone's gallery once two gates are passed: the explanation popup, whose
 * answer is kept in the store, and the storage permission. CaptureScreenshot checks both,
 * OnPermission hides the list, and CaptureRoutine grabs, encodes, saves and brings the list back.
 * The popup's buttons record the answer, and allowing continues straight into a capture.
 */
#include "capture/TakeImg.h"

#include <memory>
#include <utility>

#include "capture/BannerOffForPicture.h"
#include "capture/LeftOutOfPictures.h"
#include "capture/CaptureFiles.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/later_capture.h"
#include "engine/store/log.h"

namespace modique {

namespace {
constexpr const char* kRefusedToast =
    "You have to Accept this Permission to save Photo On your Gallery.";
constexpr const char* kGrantedLog = "We have permission to access external storage!";
constexpr float kLongToast = 3.5f;
}  // namespace

// A copy is a new controller: it shares no pending permission answers with the original.
TakeImg::TakeImg(const TakeImg& other)
    : eng::Component(other),
      HideObjects(other.HideObjects),
      PermissionPopUp(other.PermissionPopUp) {}

void TakeImg::CaptureScreenshot() {
  // 0 means the popup was never answered. The press ends here, and GetPermission calls this method
  // again once the value is stored.
  if (engine().store().ReadInt(keys::PermissionPopUpTrue, 0) == 0) {
    if (PermissionPopUp) PermissionPopUp->SetActive(true);
    return;
  }
  if (engine().phone().HasStoragePermission()) {
    OnPermission(true);
    return;
  }
  // The callback holds only a weak reference, so it does not prolong the component's life and can
  // test for it before using this.
  std::weak_ptr<int> alive = alive_;
  engine().phone().RequestStoragePermission([this, alive](bool granted) {
    if (!alive.expired()) OnPermission(granted);
  });
}

void TakeImg::OnPermission(bool granted) {
  if (!granted) {
    engine().phone().Toast(kRefusedToast, kLongToast);
    return;
  }
  eng::LogLine(kGrantedLog);
  // Hidden before the routine starts, so the frame it grabs is already drawn without them.
  for (eng::SceneObject* o : HideObjects)
    if (o) o->SetActive(false);
  StartCoroutine(CaptureRoutine());
}

eng::Routine TakeImg::CaptureRoutine() {
  isCapturing = true;
  capture::BannerOffForPicture noBanner;
  capture::ControlsOffForPicture noPanels(engine());
  co_await eng::EndOfFrame();
  std::unique_ptr<eng::CaptureJob> grab = eng::CaptureLater(engine().screen());
  engine().phone().Vibrate(50);
  // The name is taken next to the grab, so waiting for the pixels or the encode does not shift its
  // time.
  std::string name = capture::GalleryFileName(engine().clock().NowLocal());
  if (!grab->Ready()) co_await eng::WaitUntil([&grab] { return grab->Ready(); });
  eng::PixelImage texture = grab->Take();
  noBanner.Release();  // the hide list stays down longer; the banner and panels need not
  noPanels.Release();

  auto job = engine().files().EncodePngAsync(std::move(texture), "", false);
  if (!job->Ready()) co_await eng::WaitUntil([&job] { return job->Ready(); });
  const eng::PngResult& png = job->Wait();
  // Starts with the encoder's error, which the gallery save may replace. An empty saved then
  // stands for either failure.
  std::string error = png.error;
  std::string saved;
  if (png.ok)
    saved = engine().phone().SaveToGallery(png.png, capture::GalleryAlbum(), name, &error);
  if (saved.empty())
    eng::LogLine("Permission result: Denied (", error.empty() ? "not saved" : error, ")");
  else
    eng::LogLine("Permission result: Granted (", saved, ")");
  // Cleared before the closing wait, so it is already false while the hide list is still down.
  isCapturing = false;
  // A failed save is never announced as a saved picture.
  engine().phone().Toast(saved.empty() ? capture::kNotSavedToast : "Image Save To Gallery",
                         kLongToast);
  // A failed save comes through here too, so the hide list returns either way.
  co_await eng::EndOfFrame();
  co_await eng::Wait(2);
  for (eng::SceneObject* o : HideObjects)
    if (o) o->SetActive(true);
}

void TakeImg::GetPermission() {
  if (PermissionPopUp) PermissionPopUp->SetActive(false);
  // Must be stored before CaptureScreenshot runs, which would otherwise read 0 and open the popup
  // again.
  engine().store().WriteInt(keys::PermissionPopUpTrue, 1);
  engine().store().WriteInt(keys::PermissionAccepted, 1);
  CaptureScreenshot();
  if (engine().phone().HasStoragePermission()) {
    eng::LogLine(kGrantedLog);
    return;
  }
  std::weak_ptr<int> alive = alive_;
  // This request only logs its answer; the capture depends on the one made inside
  // CaptureScreenshot.
  engine().phone().RequestStoragePermission([alive](bool granted) {
    if (alive.expired()) return;
    if (granted)
      eng::LogLine(kGrantedLog);
    else
      eng::LogLine("Permission state: Denied");
  });
}

void TakeImg::CancelPermission() {
  if (PermissionPopUp) PermissionPopUp->SetActive(false);
  engine().store().WriteInt(keys::PermissionAccepted, 0);
  // Cancelling also counts as an answer: the next capture skips the popup and goes on to the
  // permission check.
  engine().store().WriteInt(keys::PermissionPopUpTrue, 1);
}

}  // namespace modique
