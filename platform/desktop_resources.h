#pragma once
// Resources of the built content folder, and where that folder is.

#include <map>
#include <mutex>
#include <string>

#include "engine/services.h"

namespace plat {

// $MODIQUE_CONTENT when set, else <folder of the executable>/content.
std::string FindContentDir();
// The folder holding the running executable (empty when unknown).
std::string ExecutableDir();

class DesktopResources final : public eng::Resources {
 public:
  explicit DesktopResources(std::string contentDir);
  bool PictureExists(const std::string& path) const override;
  bool SoundExists(const std::string& path) const override;
  eng::Vec2 PictureSize(const std::string& path) const override;
  const std::string& ContentDir() const override { return dir_; }
  // The sound file for a resource name ("click1" or "sounds/click1"); empty when missing.
  std::string SoundFile(const std::string& path) const;

 private:
  std::string dir_;
  mutable std::mutex mu_;
  mutable std::map<std::string, eng::Vec2> sizes_;  // (-1,-1) = missing
};

// Reads width and height from a PNG file's header; false when it is not a PNG.
bool PngFileSize(const std::string& file, int* w, int* h);

}  // namespace plat
