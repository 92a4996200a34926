#pragma once
// The game's files for a run on simulated time: a job reports ready only once it is done, so a
// routine that waits for an encode resumes on the same frame however fast the worker was.

#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"

namespace plat {

class SettledFiles final : public eng::Files {
 public:
  explicit SettledFiles(eng::Files& inner) : inner_(inner) {}
  std::unique_ptr<eng::PngJob> EncodePngAsync(eng::PixelImage image, std::string path,
                                              bool verify) override;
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
  eng::Files& inner_;
};

}  // namespace plat
