#pragma once
// Capture files: their names and folders, and runtime pictures made of them. Encoding and
// writing are the platform's (eng::Files).

#include <string>

#include "engine/scene/math.h"
#include "engine/services.h"
#include "engine/store/clock.h"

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

// A runtime picture naming the PNG file at `path` (made absolute), as an Image shows it.
eng::Picture FilePicture(const std::string& path);

// Decodes the PNG at `path` fully; a runtime picture naming it, or none for an empty path, a
// missing file or bytes that are no PNG.
eng::Picture LoadPngPicture(eng::Files& files, const std::string& path,
                            std::string* error = nullptr);

}  // namespace modique::capture
