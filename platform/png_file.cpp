/*
 * Turns pixel images into PNG bytes and back, and moves bytes to and from disk. Encoding runs
 * through one sliced encoder: its constructor checks the picture and sets up libpng, then steps
 * write bands of rows until it is done. Files written as a whole go to a side file first and are
 * renamed into place. On desktop, jobs wait in a queue guarded by a mutex, one thread takes them
 * out in order, and each result comes back through a task that the worker and the caller's handle
 * share.
 */
#include "platform/png_file.h"

#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/store/log.h"

namespace plat {

namespace fs = std::filesystem;

// ---- PNG ----

namespace {

// Given to libpng as both the error pointer and the write pointer, so the callbacks below reach
// the output and the message buffer. Error texts longer than 199 characters are cut.
struct PngWriteState {
  std::vector<uint8_t>* out;
  char message[200] = {0};
};

void OnPngError(png_structp png, png_const_charp msg) {
  auto* st = static_cast<PngWriteState*>(png_get_error_ptr(png));
  if (st) std::snprintf(st->message, sizeof st->message, "%s", msg);
  // libpng does not allow an error handler to return. The jump lands at the setjmp in WriteRows,
  // which just reports false, so the message has to be stored before it.
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngWrite(png_structp png, png_bytep data, png_size_t len) {
  auto* st = static_cast<PngWriteState*>(png_get_io_ptr(png));
  st->out->insert(st->out->end(), data, data + len);
}

void OnPngFlush(png_structp) {}

}  // namespace

struct PngSlicedEncoder::State {
  PngWriteState st;
  png_structp png = nullptr;
  png_infop info = nullptr;
  const eng::PixelImage* image = nullptr;
  int y = -1;  // -1: the header is not written yet
};

namespace {

// Kept free of C++ objects with destructors: libpng leaves it by longjmp on error, and only
// into this call's own frame (each call sets its own jump point).
bool WriteRows(PngSlicedEncoder::State* s, int rows, bool* done) {
  png_structp png = s->png;
  if (setjmp(png_jmpbuf(png))) return false;
  const eng::PixelImage& image = *s->image;
  // The header goes out with the first band rather than in the constructor, so a libpng error here
  // meets the jump point above and becomes an ordinary failed step.
  if (s->y < 0) {
    png_set_write_fn(png, &s->st, OnPngWrite, OnPngFlush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, s->info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8,
                 image.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, s->info);
    if (!image.alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // rows are RGBA; alpha dropped
    s->y = 0;
  }
  const size_t stride = static_cast<size_t>(image.width) * 4;
  // Comparing with the rows left, instead of adding first, keeps a huge `rows` from overflowing.
  // With height 100 and 16 rows asked, y = 32 gives last = 48 and y = 96 gives 100.
  const int last = rows >= image.height - s->y ? image.height : s->y + rows;
  for (; s->y < last; ++s->y)
    png_write_row(png, const_cast<png_bytep>(image.rgba.data() + stride * s->y));
  if (s->y == image.height) {
    png_write_end(png, s->info);
    *done = true;
  }
  return true;
}

}  // namespace

PngSlicedEncoder::PngSlicedEncoder(const eng::PixelImage& image, std::vector<uint8_t>* png)
    : state_(std::make_unique<State>()) {
  png->clear();
  state_->st.out = png;
  state_->image = &image;
  // WriteRows works out row addresses from width and height, so the buffer must hold exactly four
  // bytes per pixel: 10 x 20 needs 800. A mismatch finishes the encoder here, and Step then
  // returns true at once.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    Fail(eng::Str("bad picture ", image.width, "x", image.height));
    return;
  }
  // About a third of the raw size at this level; one reservation avoids most regrowth.
  png->reserve(image.rgba.size() / 3);
  state_->png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &state_->st, OnPngError, OnPngWarning);
  if (state_->png) state_->info = png_create_info_struct(state_->png);
  // Covers both allocations: without a write struct the info pointer is still null too.
  if (!state_->info) Fail("PNG encoding failed: out of memory");
}

PngSlicedEncoder::~PngSlicedEncoder() { Release(); }

// Runs after success, after failure and from the destructor, so it nulls the pointers and a second
// call does nothing.
void PngSlicedEncoder::Release() {
  if (state_->png) png_destroy_write_struct(&state_->png, state_->info ? &state_->info : nullptr);
  state_->png = nullptr;
  state_->info = nullptr;
}

// Empties the output so a half-written PNG cannot be taken for a whole one, and sets done_ so that
// later steps do no work.
void PngSlicedEncoder::Fail(std::string why) {
  Release();
  state_->st.out->clear();
  error_ = std::move(why);
  done_ = true;
  ok_ = false;
}

bool PngSlicedEncoder::Step(int rows) {
  if (done_) return true;
  bool finished = false;
  // A count below 1 is raised to 1: each unfinished step then writes a row, and a loop that calls
  // until true comes to an end.
  if (!WriteRows(state_.get(), rows < 1 ? 1 : rows, &finished)) {
    Fail(std::string("PNG encoding failed: ") + state_->st.message);
    return true;
  }
  if (finished) {
    Release();
    done_ = true;
    ok_ = true;
  }
  return done_;
}

// One step as tall as the picture writes everything, so no loop is needed. For a rejected picture
// the step does nothing and the constructor's error is passed on.
bool EncodePng(const eng::PixelImage& image, std::vector<uint8_t>* png, std::string* error) {
  PngSlicedEncoder encoder(image, png);
  encoder.Step(image.height);
  if (!encoder.ok() && error) *error = encoder.error();
  return encoder.ok();
}

// The first libpng call reads the header and gives the size, the second decodes all rows into a
// buffer of that size. `*image` is touched only after both succeed.
bool DecodePng(const std::vector<uint8_t>& bytes, eng::PixelImage* image, std::string* error) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    if (error) *error = bytes.empty() ? "empty file" : std::string("not a PNG: ") + img.message;
    png_image_free(&img);
    return false;
  }
  // Asking for RGBA makes libpng convert the file's own layout to four 8-bit channels, so a 2 x 3
  // picture takes 24 bytes.
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
    if (error) *error = std::string("damaged PNG: ") + img.message;
    png_image_free(&img);
    return false;
  }
  image->width = static_cast<int>(img.width);
  image->height = static_cast<int>(img.height);
  image->rgba = std::move(px);
  return true;
}

// ---- files ----

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = eng::Str(path, ": ", std::strerror(errno));
    return false;
  }
  // An empty vector may have a null data pointer, so fwrite is skipped; the open has already cut
  // the file to nothing.
  size_t n = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
  int writeErr = n == bytes.size() ? 0 : errno;
  // Buffered data reaches the disk at the flush and the close: both can fail too.
  if (std::fflush(f) != 0 && !writeErr) writeErr = errno;
  if (std::fclose(f) != 0 && !writeErr) writeErr = errno;
  if (writeErr) {
    if (error) *error = eng::Str(path, ": ", std::strerror(writeErr));
    return false;
  }
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     std::string* error) {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    // The second test looks at the folder itself, so a parent that is no folder is refused even
    // without an error code.
    if (ec || !fs::is_directory(target.parent_path())) {
      if (error)
        *error = eng::Str(target.parent_path().string(), ": cannot make the folder",
                          ec ? ": " + ec.message() : std::string());
      return false;
    }
  }
  // Its own side file per write: two captures of the same second may be in flight at once.
  static std::atomic<unsigned> serial{0};
  // The third write of process 4711 to "a.png" uses "a.png.4711-3.part". The process id keeps
  // programs apart, the counter threads, and being beside the target spares the rename a move
  // between folders.
  std::string part = eng::Str(path, ".", ::getpid(), "-", ++serial, ".part");
  if (!WriteBytes(part, bytes, error)) {
    fs::remove(part, ec);
    return false;
  }
  fs::rename(part, target, ec);
  if (ec) {
    // The message is read before the cleanup, which overwrites `ec`.
    if (error) *error = eng::Str(path, ": ", ec.message());
    fs::remove(part, ec);
    return false;
  }
  return true;
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (error) *error = eng::Str(path, ": ", std::strerror(errno));
    return false;
  }
  // Cleared only once the file is open, so a failed open leaves the caller's bytes alone. After a
  // read error they hold the part read so far.
  bytes->clear();
  uint8_t buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes->insert(bytes->end(), buf, buf + n);
  // fread gives 0 at the end and on an error alike; this flag tells them apart and must be read
  // before the close.
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) {
    if (error) *error = eng::Str(path, ": read error");
    return false;
  }
  return true;
}

bool WritePngFile(const std::string& path, const eng::PixelImage& image, std::string* error) {
  std::vector<uint8_t> bytes;
  return EncodePng(image, &bytes, error) && WriteFileAtomic(path, bytes, error);
}

// ---- the worker ----
// The browser build has its own, on its one thread (platform/web/web_files.cpp).
#ifndef __EMSCRIPTEN__

struct DesktopFiles::Task {
  eng::PixelImage image;
  std::string path;
  bool verify = false;
  std::mutex mu;
  std::condition_variable cv;
  bool finished = false;
  eng::PngResult result;  // written by the worker before `finished`

  // Runs without holding `mu`: until `finished` is set, the caller's handle looks at that flag
  // alone.
  void Run() {
    eng::PngResult r;
    std::vector<uint8_t> png;
    if (!plat::EncodePng(image, &png, &r.error)) {
      r.ok = false;
    } else if (path.empty()) {
      r.png = std::move(png);
      r.ok = true;
    } else if (WriteFileAtomic(path, png, &r.error)) {
      r.path = path;
      r.ok = true;
      if (verify) {
        // Checks the file as read back, not the bytes in memory. The decoded pixels are dropped;
        // only success counts.
        std::vector<uint8_t> back;
        eng::PixelImage decoded;
        r.ok = ReadBytes(path, &back, &r.error) && plat::DecodePng(back, &decoded, &r.error);
      }
    }
    image = {};  // the grab is no longer needed
    Finish(std::move(r));
  }
  // Result and flag change under one lock, so a waiter that sees `finished` also sees the whole
  // result.
  void Finish(eng::PngResult r) {
    std::lock_guard<std::mutex> lock(mu);
    result = std::move(r);
    finished = true;
    cv.notify_all();
  }
};

namespace {

// Shares ownership of the task, so dropping the handle early neither cancels the work nor leaves
// the worker with a dangling pointer.
class Job final : public eng::PngJob {
 public:
  explicit Job(std::shared_ptr<DesktopFiles::Task> task) : task_(std::move(task)) {}
  bool Ready() const override {
    std::lock_guard<std::mutex> lock(task_->mu);
    return task_->finished;
  }
  const eng::PngResult& Wait() override {
    std::unique_lock<std::mutex> lock(task_->mu);
    task_->cv.wait(lock, [this] { return task_->finished; });
    return task_->result;
  }

 private:
  std::shared_ptr<DesktopFiles::Task> task_;
};

}  // namespace

// The thread uses the mutex, condition and queue at once, which works because worker_ is declared
// after them and so is built last.
DesktopFiles::DesktopFiles() : worker_([this] { Work(); }) {}

// Blocks until the jobs already queued have run, since the worker leaves only when the queue is
// empty.
DesktopFiles::~DesktopFiles() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    stopping_ = true;
  }
  cv_.notify_all();
  worker_.join();
}

void DesktopFiles::Work() {
  for (;;) {
    std::shared_ptr<Task> task;
    {
      std::unique_lock<std::mutex> lock(mu_);
      cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, nothing left
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task->Run();  // even when its owner is gone: a grab asked for is saved
  }
}

std::unique_ptr<eng::PngJob> DesktopFiles::EncodePngAsync(eng::PixelImage image, std::string path,
                                                          bool verify) {
  auto task = std::make_shared<Task>();
  task->image = std::move(image);
  task->path = std::move(path);
  task->verify = verify;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Copied, not moved: the handle returned below needs the same task.
    queue_.push_back(task);
  }
  cv_.notify_one();
  return std::make_unique<Job>(std::move(task));
}

#endif  // __EMSCRIPTEN__

}  // namespace plat
