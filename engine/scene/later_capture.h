#pragma once
// A grab whose pixels come back over the next frames: the picture is that of the frame it was
// taken on, but reading a full-screen target back at once would stall that frame.

#include <memory>

#include "engine/services.h"

namespace eng {

class CaptureJob {
 public:
  virtual ~CaptureJob() = default;
  // Reads on (a slice a call, called once a frame); true once the whole picture is in.
  virtual bool Ready() = 0;
  // The picture; only once Ready.
  virtual PixelImage Take() = 0;
};

// A screen that can grab now and read back later.
class LaterCapture {
 public:
  virtual ~LaterCapture() = default;
  virtual std::unique_ptr<CaptureJob> CaptureLater() = 0;
};

// A picture already in.
class ReadyCapture final : public CaptureJob {
 public:
  explicit ReadyCapture(PixelImage image) : image_(std::move(image)) {}
  bool Ready() override { return true; }
  PixelImage Take() override { return std::move(image_); }

 private:
  PixelImage image_;
};

// Grabs `screen` now: read back over frames where it can, else at once (ready at once).
inline std::unique_ptr<CaptureJob> CaptureLater(Screen& screen) {
  if (auto* later = dynamic_cast<LaterCapture*>(&screen)) return later->CaptureLater();
  return std::make_unique<ReadyCapture>(screen.Capture());
}

}  // namespace eng
