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

class PictureDecoder {
 public:
  struct Done {
    std::string key;
    SDL_Surface* surface = nullptr;  // ARGB8888; owned by the taker; null on failure
    std::string error;
  };
  explicit PictureDecoder(WorkerPool& pool = WorkerPool::Shared());
  // Surfaces finished after the decoder is gone are freed by the worker.
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  void Request(const std::string& key, const std::string& file, bool urgent);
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
