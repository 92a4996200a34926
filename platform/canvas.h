#pragma once
// An off-screen 1080 x 1920 picture drawn by SDL's software renderer: the headless screen,
// screenshots, and the window's captures where its own renderer cannot make them. Needs no
// video subsystem.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/services.h"
#include "platform/draw_renderer.h"

namespace plat {

class Canvas final : public eng::Screen {
 public:
  static constexpr double kPictureWaitSeconds = 10;
  using ListSource = std::function<void(std::vector<eng::DrawItem>*)>;
  // Null with *error set when SDL cannot make the surface or the renderer.
  static std::unique_ptr<Canvas> Create(const std::string& contentDir, std::string* error);
  ~Canvas() override;

  // Where Capture gets the draw list from (the running engine and the overlays).
  void SetSource(ListSource source) { source_ = std::move(source); }
  const ListSource& source() const { return source_; }
  void Draw(const std::vector<eng::DrawItem>& items);
  // Draws the source's list now and returns the pixels.
  eng::PixelImage Capture() override;
  eng::PixelImage Pixels() const;  // of the last Draw
  DrawRenderer& renderer() { return *draw_; }

 private:
  Canvas() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawRenderer> draw_;
  ListSource source_;
};

}  // namespace plat
