#include "platform/picture_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace plat {

namespace {
// Clear pixels kept round what shows. A filtered draw reads the colour of clear pixels next to
// visible ones; a turned draw filters twice (scaled, then turned), so reads farther out.
constexpr int kCropEdge = 8;
}  // namespace

SDL_Surface* CropTransparentMargins(SDL_Surface* s, PictureCrop* crop) {
  if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask || s->w < 2 || s->h < 2)
    return nullptr;
  const Uint32 amask = s->format->Amask;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return nullptr;
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                        size_t(y) * s->pitch);
    int first = -1, last = -1;
    for (int x = 0; x < s->w; ++x)
      if (row[x] & amask) {
        first = x;
        break;
      }
    if (first < 0) continue;
    for (int x = s->w - 1; x >= first; --x)
      if (row[x] & amask) {
        last = x;
        break;
      }
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // nothing shows: a clear corner stands for it
  x0 = std::max(0, x0 - kCropEdge);
  y0 = std::max(0, y0 - kCropEdge);
  x1 = std::min(s->w - 1, x1 + kCropEdge);
  y1 = std::min(s->h - 1, y1 + kCropEdge);
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  SDL_Surface* out = nullptr;
  // A copy pays only when it saves a good part of the picture.
  if (int64_t(w) * h * 8 <= int64_t(s->w) * s->h * 7)
    out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Converted while copied: a whole converted picture is never made.
  if (out && SDL_ConvertPixels(
                 w, h, s->format->format,
                 static_cast<const uint8_t*>(s->pixels) + size_t(y0) * s->pitch + size_t(x0) * 4,
                 s->pitch, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  if (out) *crop = {s->w, s->h, x0, y0};
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return out;
}

struct PictureDecoder::Shared {
  std::mutex mu;
  std::condition_variable cv;
  std::vector<Done> done;
  size_t waiting = 0;  // requested, not yet finished
  bool closed = false;
  std::atomic<bool> crop{true};
};

PictureDecoder::PictureDecoder(WorkerPool& pool) : sh_(std::make_shared<Shared>()), pool_(pool) {
  // Format tables are set up once here, never by two workers at once.
  IMG_Init(IMG_INIT_PNG);
}

PictureDecoder::~PictureDecoder() {
  std::lock_guard lock(sh_->mu);
  sh_->closed = true;
  for (auto& d : sh_->done) SDL_FreeSurface(d.surface);
  sh_->done.clear();
}

void PictureDecoder::Request(const std::string& key, const std::string& file, bool urgent) {
  {
    std::lock_guard lock(sh_->mu);
    ++sh_->waiting;
  }
  pool_.Post(
      [sh = sh_, key, file] {
        Done d;
        d.key = key;
        SDL_Surface* raw = IMG_Load(file.c_str());
        // Figure layers are mostly clear: only what shows is kept.
        if (raw && sh->crop) d.surface = CropTransparentMargins(raw, &d.crop);
        if (raw && !d.surface) {
          // The texture format of every renderer we use: the upload is then a plain copy.
          d.surface = raw->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? raw
                          : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        }
        // A palette or colour-keyed picture is cropped once it has its alpha channel.
        const bool direct = raw && raw->format->BytesPerPixel == 4 && raw->format->Amask;
        if (raw && d.surface != raw) SDL_FreeSurface(raw);
        SDL_Surface* cut = sh->crop && !direct && d.surface && !d.crop.cropped()
                               ? CropTransparentMargins(d.surface, &d.crop)
                               : nullptr;
        if (cut) {
          SDL_FreeSurface(d.surface);
          d.surface = cut;
        }
        if (!d.surface) d.error = IMG_GetError();
        std::lock_guard lock(sh->mu);
        --sh->waiting;
        if (sh->closed) {
          SDL_FreeSurface(d.surface);
        } else {
          sh->done.push_back(std::move(d));
        }
        sh->cv.notify_all();
      },
      urgent);
}

void PictureDecoder::SetCrop(bool on) { sh_->crop = on; }

void PictureDecoder::Take(std::vector<Done>* out) {
  std::lock_guard lock(sh_->mu);
  for (auto& d : sh_->done) out->push_back(std::move(d));
  sh_->done.clear();
}

size_t PictureDecoder::InFlight() const {
  std::lock_guard lock(sh_->mu);
  return sh_->waiting + sh_->done.size();
}

bool PictureDecoder::WaitAll(double seconds) {
  std::unique_lock lock(sh_->mu);
  return sh_->cv.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return sh_->waiting == 0; });
}

void PictureDecoder::WaitAny(double seconds) {
  std::unique_lock lock(sh_->mu);
  if (sh_->waiting == 0 || !sh_->done.empty()) return;
  const size_t before = sh_->waiting;
  sh_->cv.wait_for(lock, std::chrono::duration<double>(seconds),
                   [&] { return sh_->waiting < before || !sh_->done.empty(); });
}

}  // namespace plat
