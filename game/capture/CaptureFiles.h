#pragma once
// Capture files: names, PNG encoding and decoding, safe writes, and the worker that encodes
// a grabbed screen off the main loop.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/services.h"
#include "engine/store/clock.h"
#include "engine/time/routine.h"

namespace modique::capture {

inline constexpr const char* kProductName = "Modique";
inline constexpr const char* kCaptureFolder = "Modique";  // under the data folder
inline constexpr const char* kGalleryPattern = "{0}_Capture{1}_{2}.png";
inline constexpr const char* kNotSavedToast = "The picture could not be saved.";
// Runtime pictures: an Image whose picture path is kFilePicturePrefix + absolute PNG path.
inline constexpr const char* kFilePicturePrefix = "file:";

// Year, month, day, "_", hour, minute, second, each without leading zeros: 202435_973.
std::string DateStamp(const eng::DateTime& local);
// "<data>/Modique/TempImages<stamp>.png"
std::string TempImagePath(const std::string& dataDir, const std::string& stamp);
// The gallery pattern filled: product, the literal "{0}" (the gallery's running number), time.
std::string GalleryFileName(const eng::DateTime& local);
std::string GalleryAlbum();  // "Modique Captures"

// PNG of the RGB channels (alpha dropped) at zlib level 1 without row filters: our flat-shaded
// screens compress about as well unfiltered, and a 1080 x 1920 one encodes in about 20 ms
// instead of 80-100 ms at the default level with adaptive filters.
bool EncodePng(const eng::PixelImage& image, std::vector<uint8_t>* png, std::string* error);
bool DecodePng(const std::vector<uint8_t>& png, eng::PixelImage* image, std::string* error);

// Writes exactly `path`; every write and the close are checked (a full disk is an error).
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
// Makes the folder of `path`, writes a side file beside it and renames that over it, so a
// failed or cut-off write never leaves a damaged picture under the final name, and two
// writes of the same name at once leave one whole picture (the later).
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
bool ReadBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);

// One grabbed screen encoded (and optionally written, then read back) on a worker thread,
// started at the grab so the encode overlaps the frame the capture routine waits anyway.
// Destroying the task before its result is taken drops the result, so its owner may go at
// any time.
class PngTask {
 public:
  struct Result {
    bool ok = false;
    std::string error;         // why it failed
    std::vector<uint8_t> png;  // kept when no file was asked for
    std::string path;          // the file written
    eng::Picture picture;      // the file read back as a runtime picture (when asked)
  };
  // `filePath` empty: keep the bytes in Result::png. `loadBack`: decode the written file.
  PngTask(eng::PixelImage image, std::string filePath, bool loadBack);
  ~PngTask();
  PngTask(const PngTask&) = delete;
  PngTask& operator=(const PngTask&) = delete;

  // Blocks until the worker is done (at once when it already is): the save step happens in
  // the frame the capture routine reaches it, on any machine and on simulated time alike.
  const Result& Wait();

 private:
  struct State;
  std::shared_ptr<State> st_;
};

// Decodes the PNG at `path` fully; a runtime picture naming it, or none for an empty path, a
// missing file or bytes that are no PNG. Safe on any thread.
eng::Picture LoadPngPicture(const std::string& path, std::string* error = nullptr);

}  // namespace modique::capture
