// eng::Files on the browser's one thread: a capture is encoded when its result is first asked
// for (the game asks a frame after the grab), so the grab's own frame stays short.

#include "engine/services.h"
#include "platform/png_file.h"

namespace plat {

struct DesktopFiles::Task {
  eng::PixelImage image;
  std::string path;
  bool verify = false;
  bool finished = false;
  eng::PngResult result;

  void Run() {
    eng::PngResult& r = result;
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
        std::vector<uint8_t> back;
        eng::PixelImage decoded;
        r.ok = ReadBytes(path, &back, &r.error) && plat::DecodePng(back, &decoded, &r.error);
      }
    }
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
    if (!task_->finished) task_->Run();
  }
  // The encode runs in the frame that first asks (one thread: nobody else would run it).
  bool Ready() const override {
    if (!task_->finished) task_->Run();
    return true;
  }
  const eng::PngResult& Wait() override {
    if (!task_->finished) task_->Run();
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

bool DesktopFiles::DecodePng(const std::vector<uint8_t>& png, eng::PixelImage* image,
                             std::string* error) {
  return plat::DecodePng(png, image, error);
}

bool DesktopFiles::ReadFile(const std::string& path, std::vector<uint8_t>* bytes,
                            std::string* error) {
  return ReadBytes(path, bytes, error);
}

bool DesktopFiles::ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes,
                               std::string* error) {
  return WriteFileAtomic(path, bytes, error);
}

}  // namespace plat
