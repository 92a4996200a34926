/*
 * Builds capture file names as plain strings and turns a PNG on disk into a picture that carries
 * its path, not its pixels. Nothing here writes a file or creates a folder. LoadPngPicture does
 * the checking, then leaves the naming to FilePicture, which checks nothing.
 */
#include "capture/CaptureFiles.h"


#include <filesystem>
#include <system_error>

#include "engine/store/log.h"

namespace modique::capture {

namespace fs = std::filesystem;

std::string DateStamp(const eng::DateTime& t) {
  return eng::Str(t.year, t.month, t.day, "_", t.hour, t.minute, t.second);
}

std::string TempImagePath(const std::string& dataDir, const std::string& stamp) {
  return dataDir + "/" + kCaptureFolder + "/" + "TempImages" + stamp + ".png";
}

std::string GalleryFileName(const eng::DateTime& local) {
  std::string name = kGalleryPattern;
  // Replaces the first match only, and leaves the name alone when the slot is absent.
  auto fill = [&name](const std::string& slot, const std::string& value) {
    size_t at = name.find(slot);
    if (at != std::string::npos) name.replace(at, slot.size(), value);
  };
  // {1} last: its value is the literal "{0}", left for the gallery to fill.
  fill("{2}", local.Format("yyyy-MM-dd_HH-mm-ss"));
  fill("{0}", kProductName);
  fill("{1}", "{0}");
  return name;
}

std::string GalleryAlbum() { return std::string(kProductName) + " Captures"; }

eng::Picture FilePicture(const std::string& path) {
  std::error_code ec;
  fs::path abs = fs::absolute(path, ec);
  // Normalising is purely textual, so "/a/../b.png" becomes "/b.png" even if no such file exists.
  return eng::Picture{kFilePicturePrefix + (ec ? path : abs.lexically_normal().string())};
}

eng::Picture LoadPngPicture(eng::Files& files, const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error) *error = "no file";
    return {};
  }
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    if (error) *error = path + ": no such file";
    return {};
  }
  std::vector<uint8_t> bytes;
  eng::PixelImage image;
  // The decoded pixels are dropped; decoding only proves the bytes are a PNG.
  if (!files.ReadFile(path, &bytes, error) || !files.DecodePng(bytes, &image, error)) return {};
  return FilePicture(path);
}

}  // namespace modique::capture
