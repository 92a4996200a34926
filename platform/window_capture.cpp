// The window's captures: the draw list drawn into an off-screen target by the window's own
// renderer. Reading 1080 x 1920 pixels back is the slow part on a software GL driver, so a
// grab made with CaptureLater leaves the driver a frame to draw the target on its own threads,
// then reads it a strip a frame; the target holds that grab's picture until its last strip is in.

#include <algorithm>
#include <string>

#include "engine/store/log.h"
#include "platform/window.h"

namespace plat {

namespace {
constexpr int kWidth = static_cast<int>(eng::kReferenceWidth);
constexpr int kHeight = static_cast<int>(eng::kReferenceHeight);

// A GL driver queues what it is given until told to start; the read-back would then wait for
// all of the drawing.
void StartDriver(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return;
  if (std::string(info.name).rfind("opengl", 0) != 0) return;
  using Flush = void (*)();
  if (auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"))) flush();
}
}  // namespace

struct WindowCapture::Strips {
  WindowCapture* owner = nullptr;  // null once the capture has gone
  eng::PixelImage image;
  int next = 0;  // first row not read yet
  bool done() const { return next >= image.height; }
};

class WindowCapture::StripJob final : public eng::CaptureJob {
 public:
  explicit StripJob(std::shared_ptr<Strips> s) : s_(std::move(s)) {}
  ~StripJob() override {
    if (s_->owner && s_->owner->reading_ == s_) s_->owner->reading_.reset();
  }
  bool Ready() override {
    if (s_->done()) return true;
    if (!waited_) {
      // The frame of the grab: the driver draws meanwhile.
      waited_ = true;
      return false;
    }
    if (!s_->owner) {
      // The window went before the picture was in: nothing to show for it.
      s_->image = {};
      return true;
    }
    s_->owner->ReadStrip(*s_);
    return s_->done();
  }
  eng::PixelImage Take() override { return std::move(s_->image); }

 private:
  std::shared_ptr<Strips> s_;
  bool waited_ = false;
};

WindowCapture::~WindowCapture() {
  if (reading_) reading_->owner = nullptr;
  if (target_) SDL_DestroyTexture(target_);
}

bool WindowCapture::DrawTarget(const std::vector<eng::DrawItem>& items, std::string* why) {
  if (!r_ || !SDL_RenderTargetSupported(r_)) {
    *why = "the renderer cannot draw into a texture";
    return false;
  }
  if (!target_) {
    target_ =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (!target_) {
      *why = std::string("render target: ") + SDL_GetError();
      return false;
    }
  }
  SDL_Texture* previous = SDL_GetRenderTarget(r_);
  if (SDL_SetRenderTarget(r_, target_) != 0) {
    *why = std::string("render target: ") + SDL_GetError();
    return false;
  }
  // A photo holds every picture of the screen, however long their decodes take.
  draw_.WaitForPictures(items, Canvas::kPictureWaitSeconds);
  draw_.Draw(items, Viewport{});
  // The driver starts on the drawing now, while the frame goes on.
  SDL_RenderFlush(r_);
  StartDriver(r_);
  // The window's frame goes on drawing where it was.
  if (SDL_SetRenderTarget(r_, previous) != 0) {
    *why = std::string("restoring the render target: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool WindowCapture::ReadRows(int y0, int rows, eng::PixelImage* out, std::string* why) {
  SDL_Texture* previous = SDL_GetRenderTarget(r_);
  if (SDL_SetRenderTarget(r_, target_) != 0) {
    *why = std::string("render target: ") + SDL_GetError();
    return false;
  }
  const SDL_Rect rect{0, y0, kWidth, rows};
  uint8_t* first = out->rgba.data() + size_t(y0) * kWidth * 4;
  const int read = SDL_RenderReadPixels(r_, &rect, SDL_PIXELFORMAT_RGBA32, first, kWidth * 4);
  if (read != 0) *why = std::string("reading the render target: ") + SDL_GetError();
  if (SDL_SetRenderTarget(r_, previous) != 0 && read == 0) {
    *why = std::string("restoring the render target: ") + SDL_GetError();
    return false;
  }
  if (read != 0) return false;
  // The screen is opaque.
  uint8_t* end = first + size_t(rows) * kWidth * 4;
  for (uint8_t* p = first + 3; p < end; p += 4) *p = 255;
  return true;
}

bool WindowCapture::DrawToTarget(const std::vector<eng::DrawItem>& items, eng::PixelImage* out,
                                 std::string* why) {
  if (!DrawTarget(items, why)) return false;
  out->width = kWidth;
  out->height = kHeight;
  out->rgba.assign(size_t(kWidth) * kHeight * 4, 0);
  return ReadRows(0, kHeight, out, why);
}

void WindowCapture::FallBack(const std::string& why) {
  fellBack_ = true;
  eng::LogLine("window: captures drawn in software from now on (", why, ")");
  if (target_) {
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
}

void WindowCapture::ReadStrip(Strips& s) {
  if (s.done()) return;
  std::string why;
  const int rows = std::min(kStripRows, s.image.height - s.next);
  if (!fellBack_ && target_ && ReadRows(s.next, rows, &s.image, &why)) {
    s.next += rows;
  } else {
    // The target cannot be read: the picture is drawn again in software, whole.
    if (!fellBack_) FallBack(why.empty() ? "the render target is gone" : why);
    s.image = fallback_.Capture();
    s.next = s.image.height;
  }
  if (s.done() && reading_.get() == &s) reading_.reset();
}

void WindowCapture::FinishReading() {
  if (!reading_) return;
  std::shared_ptr<Strips> s = reading_;
  while (!s->done()) ReadStrip(*s);
  reading_.reset();
}

eng::PixelImage WindowCapture::Capture() {
  FinishReading();
  if (!fellBack_) {
    std::vector<eng::DrawItem> items;
    if (fallback_.source()) fallback_.source()(&items);
    eng::PixelImage img;
    std::string why;
    if (DrawToTarget(items, &img, &why)) return img;
    FallBack(why);
  }
  return fallback_.Capture();
}

std::unique_ptr<eng::CaptureJob> WindowCapture::CaptureLater() {
  FinishReading();
  if (!fellBack_) {
    std::vector<eng::DrawItem> items;
    if (fallback_.source()) fallback_.source()(&items);
    std::string why;
    if (DrawTarget(items, &why)) {
      auto s = std::make_shared<Strips>();
      s->owner = this;
      s->image.width = kWidth;
      s->image.height = kHeight;
      s->image.rgba.assign(size_t(kWidth) * kHeight * 4, 0);
      reading_ = s;
      return std::make_unique<StripJob>(std::move(s));
    }
    FallBack(why);
  }
  return std::make_unique<eng::ReadyCapture>(fallback_.Capture());
}

}  // namespace plat
