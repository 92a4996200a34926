#pragma once
// The one PNG encoder and the one safe file writer of the program, and the worker that encodes
// captures off the main loop (eng::Files).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services.h"

namespace plat {

// PNG of the RGB channels (alpha dropped unless `image.alpha`) at zlib level 1 without row
// filters: our flat-shaded screens compress about as well unfiltered, and a 1080 x 1920 one
// encodes in about 20 ms instead of 80-100 ms at the default level with adaptive filters.
bool EncodePng(const eng::PixelImage& image, std::vector<uint8_t>* png, std::string* error);

// The same encode a band of rows at a time, for a caller on one thread that must keep its frames
// short (the browser build). `image` and `png` must outlive the encoder.
class PngSlicedEncoder {
 public:
  PngSlicedEncoder(const eng::PixelImage& image, std::vector<uint8_t>* png);
  ~PngSlicedEncoder();
  PngSlicedEncoder(const PngSlicedEncoder&) = delete;
  PngSlicedEncoder& operator=(const PngSlicedEncoder&) = delete;

  // Encodes up to `rows` more rows; true once finished, well or not (then `png` is empty).
  bool Step(int rows);
  bool done() const { return done_; }
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  struct State;

 private:
  void Fail(std::string why);
  void Release();
  std::unique_ptr<State> state_;
  bool done_ = false;
  bool ok_ = false;
  std::string error_;
};
bool DecodePng(const std::vector<uint8_t>& png, eng::PixelImage* image, std::string* error);

// Writes exactly `path`; every write and the close are checked (a full disk is an error).
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
// Makes the folder of `path`, writes a side file beside it and renames that over it, so a
// failed or cut-off write never leaves a damaged file under the final name, and two writes of
// the same name at once leave one whole file (the later).
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     std::string* error);
bool ReadBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);
bool WritePngFile(const std::string& path, const eng::PixelImage& image, std::string* error);

// eng::Files on one worker thread, owned and joined here. Jobs run in the order asked.
class DesktopFiles final : public eng::Files {
 public:
  DesktopFiles();
  ~DesktopFiles() override;
  DesktopFiles(const DesktopFiles&) = delete;
  DesktopFiles& operator=(const DesktopFiles&) = delete;

  std::unique_ptr<eng::PngJob> EncodePngAsync(eng::PixelImage image, std::string path,
                                              bool verify) override;
  bool DecodePng(const std::vector<uint8_t>& png, eng::PixelImage* image,
                 std::string* error) override;
  bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) override;
  bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes,
                   std::string* error) override;

  struct Task;

 private:
  void Work();

  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::shared_ptr<Task>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace plat
