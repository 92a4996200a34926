// Registration of the capture subsystem's component types.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "capture/GeneralScript.h"
#include "capture/LeftOutOfPictures.h"
#include "capture/ShareScreenButton.h"
#include "capture/TakeImg.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/world_commands.h"
#include "engine/store/log.h"
#include "game.h"
#include "services/TestAdCalls.h"

namespace modique {

namespace {

// A folder named relative to the data folder, never leading out of it.
bool InsideDataDir(const std::string& rel) {
  std::filesystem::path p(rel);
  if (rel.empty() || p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// "capture-folder blocked [FOLDER]": a plain file takes the place of FOLDER under the data
// folder (default "Modique", the capture folder), so the next capture written there fails:
// the folder-not-writable case, even for root.
std::string CaptureFolderCommand(eng::Engine* engine, const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2 || args[0] != "blocked")
    return "expected: capture-folder blocked [FOLDER]";
  if (!engine) return "capture-folder needs the game running (after the first wait)";
  std::string rel = args.size() == 2 ? args[1] : "Modique";
  if (!InsideDataDir(rel)) return "the folder must lie inside the data folder: " + rel;
  namespace fs = std::filesystem;
  fs::path folder = fs::path(engine->dataDir()) / rel;
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder.parent_path(), ec);
  std::ofstream(folder) << "not a folder\n";
  return fs::is_regular_file(folder, ec) ? std::string() : "could not block " + folder.string();
}

// "capture-files FOLDER COUNT [WIDTH HEIGHT]": FOLDER (under the data folder) holds COUNT PNG
// files, each a picture of WIDTH x HEIGHT when given. A missing folder holds none.
std::string CaptureFilesCommand(eng::Engine* engine, const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 4) return "expected: capture-files FOLDER COUNT [W H]";
  if (!engine) return "capture-files needs the game running (after the first wait)";
  if (!InsideDataDir(args[0])) return "the folder must lie inside the data folder: " + args[0];
  namespace fs = std::filesystem;
  int want = 0, w = 0, h = 0;
  try {
    want = std::stoi(args[1]);
    if (args.size() == 4) {
      w = std::stoi(args[2]);
      h = std::stoi(args[3]);
    }
  } catch (const std::exception&) {
    return "expected numbers: capture-files FOLDER COUNT [W H]";
  }
  fs::path folder = fs::path(engine->dataDir()) / args[0];
  std::error_code ec;
  int found = 0;
  if (fs::is_directory(folder, ec)) {
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (entry.path().extension() != ".png") continue;
      ++found;
      if (args.size() != 4) continue;
      std::vector<uint8_t> bytes;
      eng::PixelImage img;
      std::string error;
      if (!engine->files().ReadFile(entry.path().string(), &bytes, &error) ||
          !engine->files().DecodePng(bytes, &img, &error))
        return entry.path().string() + ": " + error;
      if (img.width != w || img.height != h)
        return eng::Str(entry.path().string(), ": ", img.width, " x ", img.height, ", expected ", w,
                        " x ", h);
    }
  }
  if (found != want) return eng::Str(folder.string(), ": ", found, " PNG files, expected ", want);
  return {};
}

}  // namespace

void RegisterCaptureStripCommand();  // CaptureStripCommand.cpp
void RegisterPicturesApartCommand();  // PicturesApartCommand.cpp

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

  capture::LeftOutOfPictures::Register();
  eng::Register<ShareScreenButton>("ShareScreenButton")
      .Method("ShareScreenShot", &ShareScreenButton::ShareScreenShot);

  TestAdCalls::CaptureAndShare() = [](eng::Component& c) { GS::ShareDiagnosticScreenShot(c); };
  eng::RegisterWorldCommand("capture-folder", CaptureFolderCommand);
  eng::RegisterWorldCommand("capture-files", CaptureFilesCommand);
  RegisterCaptureStripCommand();
  RegisterPicturesApartCommand();
}

// The instance slot clears itself with its component; nothing else of the capture outlives a
// screen.
void ResetCaptureState() {}

}  // namespace modique
