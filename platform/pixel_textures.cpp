// Textures of pictures the game paints at run time. A stroke changes a few hundred pixels of a
// canvas of a million: only the rectangle changed since this renderer last uploaded goes up.
#include <SDL.h>

#include "engine/store/log.h"
#include "platform/draw_renderer.h"

namespace plat {

SDL_Texture* DrawRenderer::PixelsTexture(const eng::PixelPicture& p) {
  if (p.width() <= 0 || p.height() <= 0) return nullptr;
  PixelTexture& t = pixelTextures_[p.id()];
  t.lastUse = frame_;
  if (!t.texture) {
    t.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width(),
                                  p.height());
    if (!t.texture) {
      eng::LogLine("paint texture: ", SDL_GetError());
      pixelTextures_.erase(p.id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(t.texture, nullptr, p.rgba(), p.width() * 4);
    t.version = p.version();
    return t.texture;
  }
  if (t.version == p.version()) return t.texture;
  eng::PixelRect r;
  if (!p.ChangedSince(t.version, &r)) r = {0, 0, p.width(), p.height()};
  if (!r.empty()) {
    SDL_Rect rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    const uint8_t* first = p.rgba() + (static_cast<size_t>(r.y0) * p.width() + r.x0) * 4;
    SDL_UpdateTexture(t.texture, &rect, first, p.width() * 4);
  }
  t.version = p.version();
  return t.texture;
}

// A canvas not drawn for a while has gone with its screen.
void DrawRenderer::TrimPixelTextures() {
  for (auto it = pixelTextures_.begin(); it != pixelTextures_.end();) {
    if (frame_ - it->second.lastUse > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = pixelTextures_.erase(it);
    } else {
      ++it;
    }
  }
}

void DrawRenderer::DropPixelTextures() {
  for (auto& [id, t] : pixelTextures_) SDL_DestroyTexture(t.texture);
  pixelTextures_.clear();
}

}  // namespace plat
