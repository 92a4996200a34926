// eng::Files on the browser's one thread: a capture is encoded a band of rows at a time, a few
// milliseconds in each frame that asks whether it is ready (the game asks once a frame), so no
// frame holds the whole encode (a 1080 x 1920 one takes some 33 ms in wasm).

#include <emscripten.h>

#include <memory>

#include "engine/services.h"
#include "platform/png_file.h"

namespace plat {

namespace {
constexpr double kEncodeMsPerFrame = 4;
constexpr int kRowsPerStep = 48;
}  // namespace

struct DesktopFiles::Task {
  eng::PixelImage image;
  std::string path;
  bool verify = false;
  bool finished = false;
  eng::PngResult result;
  std::vector<uint8_t> png;
  std::unique_ptr<PngSlicedEncoder> encoder;

  // Encodes for about `budgetMs` (everything when negative), then writes the file.
  void Run(double budgetMs = -1) {
    if (finished) return;
    if (!encoder) encoder = std::make_unique<PngSlicedEncoder>(image, &png);
    const double end = emscripten_get_now() + budgetMs;
    while (!encoder->Step(kRowsPerStep))
      if (budgetMs >= 0 && emscripten_get_now() >= end) return;
    eng::PngResult& r = result;
    if (!encoder->ok()) {
      r.ok = false;
      r.error = encoder->error();
    } else if (path.empty()) {
      r.png = std::move(png);
      r.ok = true;
    } else if (WriteFileAtomic(path, png, &r.error)) {
      r.path = path;
      r.ok = true;
      // The file system is memory here: the check that the file holds what was encoded is a
      // read-back compare, not a second decode on the one thread.
      if (verify) {
        std::vector<uint8_t> back;
        r.ok = ReadBytes(path, &back, &r.error) && back == png;
        if (!r.ok && r.error.empty()) r.error = path + ": the file does not hold what was written";
      }
    }
    encoder.reset();
    png = {};
    image = {};
    finished = true;
  }
};

namespace {

class Job final : public eng::PngJob {
 public:
  explicit Job(std::shared_ptr<DesktopFiles::Task> task) : task_(std::move(task)) {}
  ~Job() override {
    // A grab asked for is saved, even when nobody waits for it.
    task_->Run();
  }
  // Each ask encodes a little more (one thread: nobody else would run it).
  bool Ready() const override {
    task_->Run(kEncodeMsPerFrame);
    return task_->finished;
  }
  const eng::PngResult& Wait() override {
    task_->Run();
    return task_->result;
  }

 private:
  std::shared_ptr<DesktopFiles::Task> task_;
};

}  // namespace

DesktopFiles::DesktopFiles() = default;

DesktopFiles::~DesktopFiles() = default;

void DesktopFiles::Work() {}

std::unique_ptr<eng::PngJob> DesktopFiles::EncodePngAsync(eng::PixelImage image, std::string path,
                                                          bool verify) {
  auto task = std::make_shared<Task>();
  task->image = std::move(image);
  task->path = std::move(path);
  task->verify = verify;
  return std::make_unique<Job>(std::move(task));
}

}  // namespace plat
