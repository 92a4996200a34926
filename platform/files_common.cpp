// The parts of eng::Files that are the same on the desktop and in the browser; only the capture
// encode differs (a worker thread there, slices on the one thread here).

#include "platform/png_file.h"

namespace plat {

bool DesktopFiles::DecodePng(const std::vector<uint8_t>& png, eng::PixelImage* image,
                             std::string* error) {
  return plat::DecodePng(png, image, error);
}

bool DesktopFiles::ReadFile(const std::string& path, std::vector<uint8_t>* bytes,
                            std::string* error) {
  return ReadBytes(path, bytes, error);
}

bool DesktopFiles::ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes,
                               std::string* error) {
  return WriteFileAtomic(path, bytes, error);
}

}  // namespace plat
