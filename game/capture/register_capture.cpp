// Registration of the capture subsystem's component types.
#include <filesystem>
#include <fstream>

#include "capture/GeneralScript.h"
#include "capture/ShareScreenButton.h"
#include "capture/TakeImg.h"
#include "engine/automation/world.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "game.h"

namespace modique {

namespace {

// "capture-folder blocked": a plain file takes the place of the capture folder "Modique", so
// the next capture cannot be written (the folder-not-writable case, even for root).
std::string CaptureFolderCommand(eng::Engine* engine, const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0] != "blocked") return "expected: capture-folder blocked";
  if (!engine) return "capture-folder needs the game running (after the first wait)";
  namespace fs = std::filesystem;
  fs::path folder = fs::path(engine->dataDir()) / "Modique";
  std::error_code ec;
  fs::remove_all(folder, ec);
  std::ofstream(folder) << "not a folder\n";
  return fs::is_regular_file(folder, ec) ? std::string() : "could not block " + folder.string();
}

}  // namespace

void RegisterCaptureTypes() {
  using GS = GeneralScript;
  eng::Register<GS>("GeneralScript")
      .Field("PreviewSize", &GS::PreviewSize)
      .Field("FileName", &GS::FileName)
      .Field("ImagePanel", &GS::ImagePanel)
      .Field("ScreenShotImage", &GS::ScreenShotImage)
      .Field("CameraSound", &GS::CameraSound)
      .Field("DateStamp", &GS::DateStamp)
      .Field("FinalImagePath", &GS::FinalImagePath)
      .Method("TakeScreenShot", static_cast<void (GS::*)()>(&GS::TakeScreenShot))
      .Method("TakeAutoScreenShot", static_cast<void (GS::*)()>(&GS::TakeAutoScreenShot))
      .Method("ShareAutoImage", &GS::ShareAutoImage)
      .Method("ShareImage", &GS::ShareImage)
      .Method("HidePreview", &GS::HidePreview);

  eng::Register<TakeImg>("TakeImg")
      .Field("HideObjects", &TakeImg::HideObjects)
      .Field("PermissionPopUp", &TakeImg::PermissionPopUp)
      .Field("isCapturing", &TakeImg::isCapturing)
      .Method("CaptureScreenshot", &TakeImg::CaptureScreenshot)
      .Method("GetPermission", &TakeImg::GetPermission)
      .Method("CancelPermission", &TakeImg::CancelPermission);

  eng::Register<ShareScreenButton>("ShareScreenButton")
      .Method("ShareScreenShot", &ShareScreenButton::ShareScreenShot);

  eng::RegisterWorldCommand("capture-folder", CaptureFolderCommand);
}

// The instance slot clears itself with its component; nothing else of the capture outlives a
// screen.
void ResetCaptureState() {}

}  // namespace modique
