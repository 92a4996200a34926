/*
 * Locates the content folder and answers lookups in it: picture sizes come from PNG headers,
 * sounds from a test for the file. Picture results, misses included, stay in a map guarded by a
 * mutex for the life of the object, so a file added later under a path already asked for is not
 * noticed. Sound lookups go to the disk on each call.
 */
#include "platform/desktop_resources.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace plat {

namespace fs = std::filesystem;

std::string ExecutableDir() {
  char buf[PATH_MAX];
  // readlink writes no terminating zero, so one byte of the buffer is kept free for it.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  return fs::path(buf).parent_path().string();
}

std::string FindContentDir() {
  if (const char* env = std::getenv("MODIQUE_CONTENT"); env && *env) return env;
  std::string exe = ExecutableDir();
  return exe.empty() ? std::string("content") : exe + "/content";
}

namespace {
bool Safe(const std::string& p) {
  return !p.empty() && p.find("..") == std::string::npos && p[0] != '/';
}
}  // namespace

// Reads just 24 bytes: the signature, 8 bytes of chunk length and type, then width and height as
// big-endian integers at 16 and 20. On failure the outputs stay untouched.
bool PngFileSize(const std::string& file, int* w, int* h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(sig, sig + 8, head)) return false;
  auto be32 = [&](int o) {
    return int(head[o]) << 24 | int(head[o + 1]) << 16 | int(head[o + 2]) << 8 | int(head[o + 3]);
  };
  *w = be32(16);
  *h = be32(20);
  return true;
}

DesktopResources::DesktopResources(std::string contentDir) : dir_(std::move(contentDir)) {}

eng::Vec2 DesktopResources::PictureSize(const std::string& path) const {
  std::lock_guard lock(mu_);
  auto it = sizes_.find(path);
  if (it != sizes_.end()) return it->second.x < 0 ? eng::Vec2{} : it->second;
  eng::Vec2 size{-1, -1};
  int w = 0, h = 0;
  if (Safe(path) && PngFileSize(dir_ + "/pictures/" + path + ".png", &w, &h))
    size = {float(w), float(h)};
  sizes_[path] = size;
  return size.x < 0 ? eng::Vec2{} : size;
}

bool DesktopResources::PictureExists(const std::string& path) const {
  if (!Safe(path)) return false;
  // Called to fill sizes_. It takes mu_ itself and the mutex is not recursive, so the lock must
  // come after it.
  PictureSize(path);
  std::lock_guard lock(mu_);
  return sizes_[path].x >= 0;
}

std::string DesktopResources::SoundFile(const std::string& path) const {
  std::string name = path.rfind("sounds/", 0) == 0 ? path.substr(7) : path;
  if (!Safe(name)) return {};
  // A .wav wins over an .ogg of the same name.
  for (const char* ext : {".wav", ".ogg"}) {
    std::string f = dir_ + "/sounds/" + name + ext;
    std::error_code ec;
    if (fs::is_regular_file(f, ec)) return f;
  }
  return {};
}

bool DesktopResources::SoundExists(const std::string& path) const {
  return !SoundFile(path).empty();
}

}  // namespace plat
