/*
 * Appends two times per frame and works out percentiles, maxima and text from the full history on
 * request. Recording stays cheap, while each percentile copies all its samples, so the summaries
 * suit occasional use more than inner loops.
 */
#include "platform/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plat {

void FrameStats::Record(double frameMs, double workMs) {
  // The first frame's 0 is left out, as it would pull the percentiles down; frame_ can thus be
  // shorter than work_, whose size is the frame count.
  if (frameMs > 0) frame_.push_back(static_cast<float>(frameMs));
  work_.push_back(static_cast<float>(workMs));
  lastFrame_ = frameMs;
  lastWork_ = workMs;
}

double FrameStats::Percentile(const std::vector<float>& v, double p) {
  if (v.empty()) return 0;
  // nth_element reorders its input, so it works on a copy.
  std::vector<float> s(v);
  const size_t rank =
      static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(s.size())));
  // With 4 samples, p 50 gives rank 2 and index 1, p 99 gives ceil(3.96) = 4 and index 3, and p 0
  // gives index 0.
  const size_t k = rank == 0 ? 0 : rank - 1;
  std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(k), s.end());
  return s[k];
}

double FrameStats::WorkMax() const {
  return work_.empty() ? 0 : *std::max_element(work_.begin(), work_.end());
}

size_t FrameStats::WorkOver(double ms) const {
  return static_cast<size_t>(
      std::count_if(work_.begin(), work_.end(), [ms](float w) { return w > ms; }));
}

std::string FrameStats::Line(size_t pending, size_t cacheBytes) const {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "frames %zu work-p50 %.2f work-p99 %.2f work-max %.2f pending %zu cache-bytes %zu",
                frames(), WorkPercentile(50), WorkPercentile(99), WorkMax(), pending, cacheBytes);
  return buf;
}

std::string FrameStats::Summary() const {
  char buf[300];
  std::snprintf(buf, sizeof buf,
                "frame stats: %zu frames; frame time ms p50 %.2f p90 %.2f p99 %.2f max %.2f; "
                "main-loop work ms p50 %.2f p90 %.2f p99 %.2f max %.2f",
                frames(), FramePercentile(50), FramePercentile(90), FramePercentile(99),
                frame_.empty() ? 0.0 : double(*std::max_element(frame_.begin(), frame_.end())),
                WorkPercentile(50), WorkPercentile(90), WorkPercentile(99), WorkMax());
  return buf;
}

}  // namespace plat
