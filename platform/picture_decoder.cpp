#include "platform/picture_decoder.h"

#include <SDL_image.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace plat {

struct PictureDecoder::Shared {
  std::mutex mu;
  std::condition_variable cv;
  std::vector<Done> done;
  size_t waiting = 0;  // requested, not yet finished
  bool closed = false;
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
        if (raw) {
          // The texture format of every renderer we use: the upload is then a plain copy.
          d.surface = raw->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? raw
                          : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
          if (d.surface != raw) SDL_FreeSurface(raw);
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
