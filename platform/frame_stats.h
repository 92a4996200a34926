#pragma once
// Frame statistics: how long each frame took and how much of it the main loop worked, for the
// --stats overlay, the closing log line and the script command `stats`.

#include <cstddef>
#include <string>
#include <vector>

namespace plat {

class FrameStats {
 public:
  // `frameMs`: from the start of the previous frame to the start of this one (0 for the first);
  // `workMs`: what the main loop spent on this frame (not waiting for the display).
  void Record(double frameMs, double workMs);
  size_t frames() const { return work_.size(); }
  double lastFrameMs() const { return lastFrame_; }
  double lastWorkMs() const { return lastWork_; }
  // p in 0..100, nearest rank; 0 with no frames.
  double WorkPercentile(double p) const { return Percentile(work_, p); }
  double FramePercentile(double p) const { return Percentile(frame_, p); }
  double WorkMax() const;
  size_t WorkOver(double ms) const;  // frames whose work took longer

  // "frames N work-p50 A work-p99 B work-max C pending P cache-bytes M"
  std::string Line(size_t pending, size_t cacheBytes) const;
  // The closing log line: frame time and main-loop work at p50, p90, p99 and the longest.
  std::string Summary() const;

 private:
  static double Percentile(const std::vector<float>& v, double p);
  std::vector<float> work_, frame_;  // frame_ has no entry for the first frame
  double lastFrame_ = 0, lastWork_ = 0;
};

}  // namespace plat
