#include "dressup/PaintPictures.h"

#include <cstring>

#include "engine/engine.h"

namespace modique {

bool ReadPaintPicture(eng::Engine& engine, const std::string& path, PaintPixels* out,
                      std::string* error) {
  eng::EngineContext& ctx = engine.context();
  if (!ctx.resources || !ctx.files) {
    *error = "no content to read from";
    return false;
  }
  if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) {
    *error = "bad picture path";
    return false;
  }
  std::vector<uint8_t> bytes;
  eng::PixelImage img;
  if (!ctx.files->ReadFile(ctx.resources->ContentDir() + "/pictures/" + path + ".png", &bytes,
                           error) ||
      !ctx.files->DecodePng(bytes, &img, error))
    return false;
  out->width = img.width;
  out->height = img.height;
  out->px.assign(img.rgba.size() / 4, 0);
  if (!out->px.empty()) std::memcpy(out->px.data(), img.rgba.data(), out->px.size() * 4);
  return true;
}

}  // namespace modique
