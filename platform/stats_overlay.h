#pragma once
// The --stats overlay: a small panel in the top-left corner with the frame time, the main
// loop's work, the pictures still decoding and the bytes of decoded pictures held.

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "platform/frame_stats.h"

namespace plat {

class StatsOverlay {
 public:
  StatsOverlay();
  // The figures are refreshed a few times a second, so the text stays readable (and its
  // texture is not made anew every frame).
  void Update(const FrameStats& stats, size_t pending, size_t cacheBytes, double nowSeconds);
  void Append(std::vector<eng::DrawItem>* items) const;

 private:
  std::unique_ptr<eng::Text> text_;
  double nextUpdate_ = 0;
  double worstWork_ = 0;  // since the last refresh
};

}  // namespace plat
