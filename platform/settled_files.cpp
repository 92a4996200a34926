/*
 * Passes the encode on to the wrapped files object and wraps the job it returns, so asking whether
 * it is ready blocks until the result exists.
 */
#include "platform/settled_files.h"

namespace plat {

namespace {

class SettledJob final : public eng::PngJob {
 public:
  explicit SettledJob(std::unique_ptr<eng::PngJob> inner) : inner_(std::move(inner)) {}
  bool Ready() const override {
    // Compiles in a const method because unique_ptr does not make its target const.
    inner_->Wait();
    return true;
  }
  const eng::PngResult& Wait() override { return inner_->Wait(); }

 private:
  std::unique_ptr<eng::PngJob> inner_;
};

}  // namespace

std::unique_ptr<eng::PngJob> SettledFiles::EncodePngAsync(eng::PixelImage image, std::string path,
                                                          bool verify) {
  return std::make_unique<SettledJob>(
      inner_.EncodePngAsync(std::move(image), std::move(path), verify));
}

}  // namespace plat
