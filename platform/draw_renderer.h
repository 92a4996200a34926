#pragma once
// Draws the engine's draw list onto an SDL renderer: pictures (tint, alpha, rotation, fill,
// nine-slice), texts through SDL2_ttf, clip rectangles. The reference screen (1080 x 1920) is
// mapped onto the output through a scale and an offset (letterboxing).

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/engine.h"

namespace plat {

struct Viewport {
  float scale = 1;    // output pixels per reference pixel
  float offsetX = 0;  // output pixels
  float offsetY = 0;
  // Fits the reference screen into an output of w x h pixels, centred.
  static Viewport Fit(int w, int h);
};

class DrawRenderer {
 public:
  DrawRenderer(SDL_Renderer* renderer, std::string contentDir);
  ~DrawRenderer();
  DrawRenderer(const DrawRenderer&) = delete;
  DrawRenderer& operator=(const DrawRenderer&) = delete;

  // Clears the whole output (letterbox bars), fills the reference area with `background`,
  // then draws the items in order.
  void Draw(const std::vector<eng::DrawItem>& items, const Viewport& vp,
            SDL_Color background = {0, 0, 0, 255});
  // A picture texture by resource path (cached); null when the file is missing.
  SDL_Texture* Picture(const std::string& path);
  size_t CachedTexts() const { return texts_.size(); }

 private:
  struct TextKey {
    std::string font, text;
    int px, wrapWidth, align, outline;
    bool operator<(const TextKey& o) const;
  };
  struct TextTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t lastUse = 0;
  };
  void DrawSprite(const eng::DrawItem& it, const Viewport& vp);
  void DrawLabel(const eng::DrawItem& it, const Viewport& vp);
  void PushClip(const eng::DrawItem& it, const Viewport& vp);
  void PopClip();
  TTF_Font* Font(const std::string& name, int px, int outline);
  const TextTexture* RenderText(const TextKey& key);
  SDL_Texture* WhiteTexture();
  SDL_Texture* PillTexture();
  void TrimTextCache();

  SDL_Renderer* r_;
  std::string contentDir_;
  std::unordered_map<std::string, SDL_Texture*> pictures_;  // null = missing (logged once)
  // Runtime pictures on disk ("file:/abs/path.png"), reloaded when the file changes.
  struct FilePicture {
    long long stamp = -2;  // -2: never looked at; -1: no such file
    SDL_Texture* texture = nullptr;
  };
  std::unordered_map<std::string, FilePicture> files_;
  SDL_Texture* FileTexture(const std::string& file);
  std::map<std::string, TTF_Font*> fonts_;  // "name|px|outline"
  std::map<TextKey, TextTexture> texts_;
  SDL_Texture* white_ = nullptr;
  SDL_Texture* pill_ = nullptr;
  std::vector<SDL_Rect> clips_;
  uint64_t frame_ = 0;
  bool ttfReady_ = false;
};

// Name of the built-in rounded pill picture the renderer makes itself (toasts).
inline const char* kPillPicture = "@pill";

}  // namespace plat
