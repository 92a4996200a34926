#include "platform/canvas.h"

#include <cstring>

namespace plat {

std::unique_ptr<Canvas> Canvas::Create(const std::string& contentDir, std::string* error) {
  std::unique_ptr<Canvas> c(new Canvas());
  c->surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(eng::kReferenceWidth),
                                               static_cast<int>(eng::kReferenceHeight), 32,
                                               SDL_PIXELFORMAT_RGBA32);
  if (c->surface_) c->renderer_ = SDL_CreateSoftwareRenderer(c->surface_);
  if (!c->renderer_) {
    if (error) *error = std::string("software renderer: ") + SDL_GetError();
    return nullptr;
  }
  c->draw_ = std::make_unique<DrawRenderer>(c->renderer_, contentDir);
  return c;
}

Canvas::~Canvas() {
  draw_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::Draw(const std::vector<eng::DrawItem>& items) {
  // What the canvas draws is a picture someone keeps: every picture in it, however long the
  // decode takes (within reason).
  draw_->WaitForPictures(items, kPictureWaitSeconds);
  draw_->Draw(items, Viewport{});
  SDL_RenderPresent(renderer_);
  // A software texture is a second copy of each paint canvas; it is drawn only for a photo.
  draw_->DropPixelTextures();
}

eng::PixelImage Canvas::Pixels() const {
  eng::PixelImage img;
  img.width = surface_->w;
  img.height = surface_->h;
  img.rgba.resize(size_t(img.width) * img.height * 4);
  SDL_LockSurface(surface_);
  for (int y = 0; y < img.height; ++y)
    std::memcpy(img.rgba.data() + size_t(y) * img.width * 4,
                static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch,
                size_t(img.width) * 4);
  SDL_UnlockSurface(surface_);
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the screen is opaque
  return img;
}

eng::PixelImage Canvas::Capture() {
  std::vector<eng::DrawItem> items;
  if (source_) source_(&items);
  Draw(items);
  return Pixels();
}

}  // namespace plat
