/*
 * Turns a capture request into a PNG on disk, then into a share or a preview on the panel. Both
 * ways in meet in Capture, which stamps the time and starts CaptureRoutine. That routine clears
 * the scene, grabs the frame, restores the scene and waits for the file. FinalImagePath is set
 * only after a successful write, and ShareAutoImage reads it later. The diagnostic capture is a
 * separate routine that runs on the caller's component and touches none of this state.
 */
#include "capture/GeneralScript.h"

#include <memory>
#include <utility>

#include "capture/BannerOffForPicture.h"
#include "capture/LeftOutOfPictures.h"
#include "capture/CaptureFiles.h"
#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/later_capture.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "services/AdService.h"

namespace modique {

eng::InstanceSlot<GeneralScript> GeneralScript::instance;
bool GeneralScript::logHandlerInstalled = false;

// The service's text is taken as it stands, even when empty; the configuration counts only when
// there is no service.
std::string ShareText(eng::Engine& engine) {
  if (AdService* service = AdService::Get()) return service->shareText;
  return config::Text(engine, "shareText");
}

void GeneralScript::Awake() {
  if (!instance) instance = this;
  // The flag is static, so a GeneralScript created for a later screen does not add a second
  // observer.
  if (!logHandlerInstalled) {
    // The platform's own log messages are no concern of the capture: listened to and dropped.
    eng::Log::AddObserver([](std::string_view) {});
    logHandlerInstalled = true;
  }
}

void GeneralScript::TakeScreenShot(eng::SceneObject* hide, eng::SceneObject* show) {
  Capture(hide, show, Then::Share);
}

void GeneralScript::TakeAutoScreenShot(eng::SceneObject* hide, eng::SceneObject* show) {
  Capture(hide, show, Then::Preview);
}

void GeneralScript::Capture(eng::SceneObject* hide, eng::SceneObject* show, Then then) {
  CaptureTime = engine().clock().NowLocal();
  DateStamp = capture::DateStamp(CaptureTime);
  // The path is handed over by value: a second capture may overwrite DateStamp while the first is
  // still waiting, and the first still writes to its own file.
  StartCoroutine(
      CaptureRoutine(hide, show, capture::TempImagePath(engine().dataDir(), DateStamp), then));
}

eng::Routine GeneralScript::CaptureRoutine(eng::SceneObject* hide, eng::SceneObject* show,
                                           std::string path, Then then) {
  // Both pointers are used again after the second frame end, so the objects must live at least
  // that long.
  if (hide) hide->SetActive(false);
  if (show) show->SetActive(true);
  capture::BannerOffForPicture noBanner;
  capture::ControlsOffForPicture noPanels(engine());
  co_await eng::EndOfFrame();
  // The grab is this frame's picture; a window reads it back over the next frames, and the
  // encode starts once it is in (at once where the screen gives it whole).
  std::unique_ptr<eng::CaptureJob> grab = eng::CaptureLater(engine().screen());
  std::unique_ptr<eng::PngJob> job;
  // When the pixels are already here, the worker starts encoding before the frame wait below
  // instead of after it.
  if (grab->Ready())
    job = engine().files().EncodePngAsync(grab->Take(), path, then == Then::Preview);
  co_await eng::EndOfFrame();
  // The scene can come back before the pixels have been read, because the grab holds the earlier
  // frame's picture.
  if (hide) hide->SetActive(true);
  if (show) show->SetActive(false);
  noBanner.Release();
  noPanels.Release();
  // No job yet means the grab was not ready above, so Take is called on only one of the two paths.
  if (!job) {
    if (!grab->Ready()) co_await eng::WaitUntil([&grab] { return grab->Ready(); });
    job = engine().files().EncodePngAsync(grab->Take(), path, then == Then::Preview);
  }

  // The encode, the write and the read-back run on a worker; the game goes on meanwhile.
  if (!job->Ready()) co_await eng::WaitUntil([&job] { return job->Ready(); });
  const eng::PngResult& r = job->Wait();
  // Leaving here keeps FinalImagePath on the last file that was written, and the panel stays as it
  // was.
  if (!r.ok) {
    eng::LogLine("Capture not saved: ", r.error);
    engine().phone().Toast(capture::kNotSavedToast, 3.5f);
    co_return;
  }
  FinalImagePath = r.path;
  if (then == Then::Share) {
    engine().phone().Share(FinalImagePath, "", ShareText(engine()));
  } else {
    ShowPreview(capture::FilePicture(r.path));
  }
}

void GeneralScript::ShowPreview(const eng::Picture& picture) {
  // Sound, vibration, picture and panel are independent: whichever is not set up is skipped and
  // the rest still happens.
  if (!CameraSound.empty()) engine().audio().Play(CameraSound, 1, false);
  engine().phone().Vibrate(50);
  if (ScreenShotImage)
    if (auto* image = ScreenShotImage->GetComponent<eng::Image>()) image->SetPicture(picture);
  if (!ImagePanel) return;
  ImagePanel->SetActive(true);
  // Only the Image component is switched off; deactivating the object would hide the panel's
  // children with it.
  if (auto* backdrop = ImagePanel->GetComponent<eng::Image>()) backdrop->enabled = false;
  // The flash is found by position, so reordering the panel's children changes which one fades and
  // disappears.
  if (auto* first = ImagePanel->Child(0)) Flash(first);
}

// The panel's first child flashes white with the shutter and is gone a moment later. It only
// shows once the picture is in, so no capture holds it.
void GeneralScript::Flash(eng::SceneObject* flash) {
  // A fade still running from the previous capture would end this one early: with a second flash
  // 0.1 s after the first, the old 0.3 s fade would hide the object 0.2 s into the new one.
  eng::Tweens::Kill(flash);
  auto* image = flash->GetComponent<eng::Image>();
  // With no Image there is nothing to fade, so the object is hidden at once rather than left lying
  // over the picture.
  if (!image) {
    flash->SetActive(false);
    return;
  }
  // The previous fade left alpha at 0, so it has to be raised before the object is shown again.
  image->color.a = 1;
  flash->SetActive(true);
  eng::Tweens::Alpha(flash, 0, kFlashSeconds)
      .SetEase(eng::Ease::OutQuad)
      .SetRealtime()
      .OnComplete([flash] { flash->SetActive(false); });
}

void GeneralScript::ShareAutoImage() {
  engine().phone().Share(FinalImagePath, "", ShareText(engine()));
}

void GeneralScript::ShareImage() { ShareAutoImage(); }

void GeneralScript::HidePreview() {
  if (ImagePanel) ImagePanel->SetActive(false);
}

eng::Picture GeneralScript::LoadSprite(const std::string& path) {
  return capture::LoadPngPicture(engine().files(), path);
}

namespace {

// Unlike CaptureRoutine, this one keeps the banner and panels off until the pixels are in, and it
// writes to one fixed path on each run.
eng::Routine DiagnosticRoutine(eng::Engine& engine) {
  capture::BannerOffForPicture noBanner;
  capture::ControlsOffForPicture noPanels(engine);
  co_await eng::EndOfFrame();
  std::string path = engine.dataDir() + "/cache/shared img.png";
  std::unique_ptr<eng::CaptureJob> grab = eng::CaptureLater(engine.screen());
  if (!grab->Ready()) co_await eng::WaitUntil([&grab] { return grab->Ready(); });
  noBanner.Release();
  noPanels.Release();
  auto job = engine.files().EncodePngAsync(grab->Take(), path, false);
  if (!job->Ready()) co_await eng::WaitUntil([&job] { return job->Ready(); });
  if (const eng::PngResult& r = job->Wait(); !r.ok) {
    eng::LogLine("Capture not saved: ", r.error);
    engine.phone().Toast(capture::kNotSavedToast, 3.5f);
    co_return;
  }
  engine.phone().Share(path, "Subject goes here", "Check My Progress");
}

}  // namespace

// Needs no GeneralScript on the screen, since the routine uses only the owner's engine.
void GeneralScript::ShareDiagnosticScreenShot(eng::Component& owner) {
  owner.StartCoroutine(DiagnosticRoutine(owner.engine()));
}

}  // namespace modique
