/*
 * Runs one piece of work on its own thread and publishes the result through an atomic flag, and
 * holds the icon checks that such work calls. The constructor starts the work, Run stores the
 * result before setting done_, and the destructor joins. The icon functions look at the size in
 * the header before paying for a full decode.
 */
#include "promo/OffLoopJob.h"

#include <exception>
#include <system_error>
#include <utility>

#include "engine/store/log.h"

namespace modique::promo {

OffLoopJob::OffLoopJob(eng::Engine& engine, std::function<JobResult()> work)
    : work_(std::move(work)), hold_(engine.HoldForOutsideWork()) {
#ifndef __EMSCRIPTEN__
  try {
    // std::thread throws system_error when no thread can be created; control then reaches the Run
    // below, and the job is already done when the constructor returns.
    thread_ = std::thread([this] { Run(); });
    return;
  } catch (const std::system_error&) {
    // No thread to be had: the work is done here.
  }
#endif
  Run();
}

OffLoopJob::~OffLoopJob() { Wait(); }

void OffLoopJob::Wait() {
  if (thread_.joinable()) thread_.join();
}

void OffLoopJob::Run() {
  // An exception leaving a thread's function would terminate the program, so it becomes a failed
  // result instead.
  try {
    result_ = work_();
  } catch (const std::exception& e) {
    result_ = JobResult{false, e.what(), nullptr};
  } catch (...) {
    result_ = JobResult{false, "unknown failure", nullptr};
  }
  work_ = nullptr;  // what it held goes on this thread
  // The release pairs with the acquire in done(): whoever reads true also sees a complete result_,
  // which must not be written after this.
  done_.store(true, std::memory_order_release);
  // Released only once the result is in: a run on simulated time that waited sees it.
  hold_.reset();
}

bool PngHeaderSize(const std::vector<uint8_t>& b, int64_t* w, int64_t* h) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Twenty-four bytes hold the 8-byte signature, the chunk length, "IHDR" at 12, the width at 16
  // and the height at 20.
  if (b.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (b[i] != sig[i]) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  // Widened to 64 bits before shifting, so a set top bit gives a large positive size that fails
  // the limit, not a negative one that passes. Bytes 0, 0, 8, 0 give 2048.
  auto be32 = [&](size_t at) {
    return (int64_t(b[at]) << 24) | (int64_t(b[at + 1]) << 16) | (int64_t(b[at + 2]) << 8) |
           int64_t(b[at + 3]);
  };
  *w = be32(16);
  *h = be32(20);
  return true;
}

JobResult KeepIconBytes(eng::Files& files, int index, const std::vector<uint8_t>& body,
                        const std::string& path) {
  JobResult r;
  int64_t w = 0, h = 0;
  eng::PixelImage image;
  std::string error;
  if (!PngHeaderSize(body, &w, &h)) {
    r.error = eng::Str("icon ", index, " is not a PNG (", body.size(), " bytes)");
  } else if (w > kIconMaxSide || h > kIconMaxSide) {
    r.error = eng::Str("icon ", index, " is ", w, " x ", h, ", larger than ", kIconMaxSide);
  } else if (!files.DecodePng(body, &image, &error)) {
    r.error = eng::Str("icon ", index, " is not a PNG: ", error);
  } else if (!files.ReplaceFile(path, body, &error)) {
    r.error = eng::Str("icon ", index, " not saved: ", error);
  } else {
    r.ok = true;
  }
  return r;
}

JobResult LoadIconFile(eng::Files& files, const std::string& path) {
  JobResult r;
  std::vector<uint8_t> bytes;
  eng::PixelImage image;
  int64_t w = 0, h = 0;
  if (!files.ReadFile(path, &bytes, &r.error) || !PngHeaderSize(bytes, &w, &h) ||
      w > kIconMaxSide || h > kIconMaxSide || !files.DecodePng(bytes, &image, &r.error))
    return r;
  // A picture of the game's own: the whole decoded icon, at its own size.
  auto pic = std::make_shared<eng::PixelPicture>(image.width, image.height);
  if (!pic->Assign(image.rgba)) return r;
  r.picture = std::move(pic);
  r.ok = true;
  return r;
}

}  // namespace modique::promo
