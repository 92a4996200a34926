/*
 * Turns frame figures into one block of text and adds it, with a backing panel, to a draw list.
 * Update can be called each frame but rewrites the text only once its interval has passed; Append
 * reuses the last text built.
 */
#include "platform/stats_overlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/draw_renderer.h"

namespace plat {

namespace {
// With the size below, the panel spans 20 to 480 across and 20 to 200 down.
constexpr eng::Vec2 kPanelCenter{250, 110};
constexpr eng::Vec2 kPanelSize{460, 180};
}  // namespace

StatsOverlay::StatsOverlay() : text_(std::make_unique<eng::Text>()) {
  text_->fontSize = 30;
  text_->align = eng::TextAlign::MiddleLeft;
  text_->size = {kPanelSize.x - 40, kPanelSize.y - 20};
  text_->wrap = false;
  text_->font = "main";
}

void StatsOverlay::Update(const FrameStats& stats, size_t pending, size_t cacheBytes,
                          double nowSeconds) {
  // Done before the early return, so a slow frame between two refreshes still counts as the worst.
  worstWork_ = std::max(worstWork_, stats.lastWorkMs());
  if (nowSeconds < nextUpdate_) return;
  nextUpdate_ = nowSeconds + 0.25;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "frame %.1f ms\nwork %.1f ms (worst %.1f)\npictures pending %zu\ncache %.1f MiB",
                stats.lastFrameMs(), stats.lastWorkMs(), worstWork_, pending,
                double(cacheBytes) / (1024.0 * 1024.0));
  text_->text = buf;
  worstWork_ = 0;
}

void StatsOverlay::Append(std::vector<eng::DrawItem>* items) const {
  if (text_->text.empty()) return;
  eng::DrawItem panel;
  panel.kind = eng::DrawItem::Sprite;
  panel.center = kPanelCenter;
  panel.size = kPanelSize;
  panel.color = {0.12f, 0.11f, 0.14f, 0.78f};
  panel.picture = kPillPicture;
  panel.imageType = eng::ImageType::Sliced;
  panel.sliceBorder = {48, 48};
  items->push_back(panel);
  eng::DrawItem label;
  label.kind = eng::DrawItem::Label;
  label.center = kPanelCenter;
  label.size = text_->size;
  label.color = {1, 1, 1, 1};
  // The item holds only a pointer, so the overlay must outlive the use of the list.
  label.text = text_.get();
  items->push_back(label);
}

}  // namespace plat
