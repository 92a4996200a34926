#pragma once
// PNG files decoded into surfaces on the worker pool. The main loop asks for a picture by key
// and later takes the finished surfaces; it never waits unless it asks to.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/worker_pool.h"

namespace plat {

// Where a picture cropped to its visible part sits in the picture as drawn: fullW x fullH,
// the kept pixels at x, y. fullW 0: not cropped.
struct PictureCrop {
  int fullW = 0, fullH = 0;
  int x = 0, y = 0;
  bool cropped() const { return fullW > 0; }
};

// The fully transparent margins of an ARGB8888 surface cut away, a clear edge of a few pixels
// kept (a filtered draw reads the colours of clear pixels beside visible ones); null when too
// little would be saved.
SDL_Surface* CropTransparentMargins(SDL_Surface* s, PictureCrop* crop);

class PictureDecoder {
 public:
  struct Done {
    std::string key;
    SDL_Surface* surface = nullptr;  // ARGB8888; owned by the taker; null on failure
    PictureCrop crop;                // the surface's place in the picture when cropped
    std::string error;
  };
  explicit PictureDecoder(WorkerPool& pool = WorkerPool::Shared());
  // Surfaces finished after the decoder is gone are freed by the worker.
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  void Request(const std::string& key, const std::string& file, bool urgent);
  // Cropping to the visible part (on unless turned off, which later requests see).
  void SetCrop(bool on);
  // Moves the finished decodes into *out (appended).
  void Take(std::vector<Done>* out);
  // Requests not yet taken (queued, decoding or finished).
  size_t InFlight() const;
  // Blocks until every request has finished or `seconds` have passed; false on time-out.
  bool WaitAll(double seconds);
  // Blocks until at least one more request finishes (or `seconds` pass).
  void WaitAny(double seconds);

 private:
  struct Shared;
  std::shared_ptr<Shared> sh_;
  WorkerPool& pool_;
};

}  // namespace plat
