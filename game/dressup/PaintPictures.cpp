/*
 * Loads PNG pictures into 32-bit pixel arrays: a path is checked, read from the content
 * directory's pictures folder, decoded and copied out. The batch call runs that same read for each
 * entry, on worker threads where they can be had, and returns once every entry holds its own
 * result or error.
 */
#include "dressup/PaintPictures.h"

#include <cstring>
#include <future>
#include <system_error>

#include "engine/engine.h"

namespace modique {

bool ReadPaintPicture(eng::Engine& engine, const std::string& path, PaintPixels* out,
                      std::string* error) {
  eng::EngineContext& ctx = engine.context();
  if (!ctx.resources || !ctx.files) {
    *error = "no content to read from";
    return false;
  }
  // Any ".." is refused, even inside a name such as "a..b".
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

void ReadPaintPictures(eng::Engine& engine, std::vector<PaintRead>* reads) {
  auto read = [&engine](PaintRead* r) {
    r->ok = ReadPaintPicture(engine, r->path, &r->pixels, &r->error);
  };
  std::vector<std::future<void>> others;
  // Entry 0 is left to the calling thread, which reads it after the others are launched.
  for (size_t i = 1; i < reads->size(); ++i) {
#ifndef __EMSCRIPTEN__
    try {
      // The worker keeps a pointer into the vector, so the vector must not be resized before the
      // get() calls below.
      others.push_back(std::async(std::launch::async, read, &(*reads)[i]));
      continue;
    } catch (const std::system_error&) {
      // No thread to be had: read it here.
    }
#endif
    read(&(*reads)[i]);
  }
  if (!reads->empty()) read(&(*reads)[0]);
  for (auto& f : others) f.get();
}

}  // namespace modique
