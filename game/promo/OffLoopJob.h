#pragma once
// Work of the cross-promotion that stays off the main loop: checking, decoding and writing
// icons, writing the descriptor. A routine starts a job, waits a frame at least and takes the
// result on the main loop; runs on simulated time hold that frame until the work is done
// (eng::Engine::HoldForOutsideWork), so a run's frames never depend on the worker's speed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/pixel_picture.h"

namespace modique::promo {

// What a job hands back: whether it worked, why not (in the log's words), and the icon it
// decoded, if any.
struct JobResult {
  bool ok = false;
  std::string error;
  std::shared_ptr<eng::PixelPicture> picture;
};

// One piece of work on a thread of its own (at once where there are no threads).
class OffLoopJob {
 public:
  OffLoopJob(eng::Engine& engine, std::function<JobResult()> work);
  // Waits for the work: it may use what its owner holds (the engine's files).
  ~OffLoopJob();
  OffLoopJob(const OffLoopJob&) = delete;
  OffLoopJob& operator=(const OffLoopJob&) = delete;

  bool done() const { return done_.load(std::memory_order_acquire); }
  const JobResult& result() const { return result_; }  // once done
  void Wait();

 private:
  void Run();
  std::function<JobResult()> work_;
  JobResult result_;
  std::atomic<bool> done_{false};
  std::shared_ptr<void> hold_;
  std::thread thread_;
};

inline constexpr int kIconMaxSide = 2048;  // a small PNG may claim a huge picture

// Width and height from the PNG signature and IHDR chunk, before anything is decoded.
bool PngHeaderSize(const std::vector<uint8_t>& b, int64_t* w, int64_t* h);

// Downloaded bytes of icon `index`: a PNG by its signature, no larger than kIconMaxSide a side,
// decoding whole; then written to `path` beside and renamed into place. The error is the log
// line's text after the tag.
JobResult KeepIconBytes(eng::Files& files, int index, const std::vector<uint8_t>& body,
                        const std::string& path);
// Icon file `path` read, checked as above and decoded into a picture of its own size; the error
// is the reader's or decoder's (empty when the header alone was wrong).
JobResult LoadIconFile(eng::Files& files, const std::string& path);

}  // namespace modique::promo
