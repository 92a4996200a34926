#pragma once
// PNG encoding of 8-bit RGBA pictures (libpng).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services.h"

namespace plat {

bool EncodePng(const eng::PixelImage& image, std::vector<uint8_t>* out, std::string* error);
// Writes through a temporary file and a rename, so a reader never sees half a picture.
bool WritePngFile(const std::string& path, const eng::PixelImage& image, std::string* error);
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     std::string* error);

}  // namespace plat
