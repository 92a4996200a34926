/*
 * Keeps a picture's pixels together with a short log of which rectangle changed at which version.
 * Writers alter pixels, then Changed clamps the rectangle, raises the version and logs it; Assign
 * does both steps. A renderer hands its last uploaded version to ChangedSince and gets one
 * rectangle enclosing the later changes.
 */
#include "engine/scene/pixel_picture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace eng {

void PixelRect::Add(const PixelRect& r) {
  if (r.empty()) return;
  if (empty()) {
    *this = r;
    return;
  }
  x0 = std::min(x0, r.x0);
  y0 = std::min(y0, r.y0);
  x1 = std::max(x1, r.x1);
  y1 = std::max(y1, r.y1);
}

namespace {
std::atomic<uint64_t> nextId{1};
}

PixelPicture::PixelPicture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      id_(nextId++),
      px_(static_cast<size_t>(width_) * height_, 0) {}

void PixelPicture::Changed(PixelRect r) {
  r.x0 = std::clamp(r.x0, 0, width_);
  r.x1 = std::clamp(r.x1, 0, width_);
  r.y0 = std::clamp(r.y0, 0, height_);
  r.y1 = std::clamp(r.y1, 0, height_);
  if (r.empty()) return;
  ++version_;
  if (history_.size() == kHistory) history_.pop_front();
  history_.push_back({version_, r});
}

bool PixelPicture::Assign(const std::vector<uint8_t>& rgba) {
  if (rgba.size() != byteSize()) return false;
  if (!rgba.empty()) std::memcpy(px_.data(), rgba.data(), rgba.size());
  ChangedAll();
  return true;
}

// At version 70 the log holds versions 7 to 70, so `since` 6 can be answered (70 - 6 = 64) and 5
// cannot.
bool PixelPicture::ChangedSince(uint64_t since, PixelRect* out) const {
  *out = {};
  if (since >= version_) return true;
  // Every version after `since` must still be in the ring.
  if (version_ - since > history_.size()) return false;
  for (const Entry& e : history_)
    if (e.version > since) out->Add(e.rect);
  return true;
}

}  // namespace eng
