#pragma once
// Draws the engine's draw list onto an SDL renderer: pictures (tint, alpha, rotation, fill,
// nine-slice), texts through SDL2_ttf, clip rectangles. The reference screen (1080 x 1920) is
// mapped onto the output through a scale and an offset (letterboxing).

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/draw/text_fit.h"
#include "engine/engine.h"
#include "platform/picture_decoder.h"

namespace plat {

struct Viewport {
  float scale = 1;    // output pixels per reference pixel
  float offsetX = 0;  // output pixels
  float offsetY = 0;
  // Fits the reference screen into an output of w x h pixels, centred.
  static Viewport Fit(int w, int h);
};

class DrawRenderer final : public eng::TextMetrics {
 public:
  DrawRenderer(SDL_Renderer* renderer, std::string contentDir);
  ~DrawRenderer() override;
  DrawRenderer(const DrawRenderer&) = delete;
  DrawRenderer& operator=(const DrawRenderer&) = delete;

  // Clears the whole output (letterbox bars), fills the reference area with `background`,
  // then draws the items in order.
  void Draw(const std::vector<eng::DrawItem>& items, const Viewport& vp,
            SDL_Color background = {0, 0, 0, 255});
  // A picture texture by resource path, or "file:" + absolute PNG path; null while it is being
  // decoded (asked for here) and when the file is missing.
  SDL_Texture* Picture(const std::string& path);

  // ---- decoded pictures (picture_cache.cpp) ----
  // Turns pictures decoded since the last call into textures for at most `uploadMs` of this
  // frame (at least one when any waits; 0: none), then releases pictures over the budget.
  // Called once a frame.
  void Tick(double uploadMs);
  // Decodes and uploads every picture of `items` before it returns, for up to `seconds`;
  // false when some were still not ready then.
  bool WaitForPictures(const std::vector<eng::DrawItem>& items, double seconds);
  // Starts decoding the pictures of a screen about to show; true once all are textures (or
  // known missing). They are kept until the next Prepare.
  bool Prepare(const std::vector<std::string>& paths);
  // Bytes of decoded pictures held before the least recently used are released.
  void SetCacheBudget(size_t bytes) { budget_ = bytes; }
  // The pictures never released (those of the loaded screens).
  void SetKeepSource(std::function<void(std::unordered_set<std::string>*)> keep) {
    keep_ = std::move(keep);
  }
  // Pictures decoded from now on are kept whole (off) or cropped to what shows (on, the default).
  void SetCropPictures(bool on) { decoder_->SetCrop(on); }
  size_t PendingPictures() const;  // asked for, not yet a texture
  size_t CacheBytes() const { return cacheBytes_; }
  bool HasTexture(const std::string& path) const;
  static constexpr size_t kDefaultCacheBudget = size_t(96) << 20;
  size_t CachedTexts() const { return texts_.size(); }
  // Textures of run-time pictures go; the next draw uploads them again.
  void DropPixelTextures();

  // ---- text metrics (the fonts texts draw with) ----
  int LineWidth(const std::string& font, int px, std::string_view line) override;
  int LineHeight(const std::string& font, int px) override;
  int LineSkip(const std::string& font, int px) override;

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
  // A picture keeps its old texture while a newer decode of it is under way (a "file:" picture
  // whose file changed), so it never flashes.
  struct CachedPicture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;  // decoded, not yet a texture
    SDL_Texture* filling = nullptr;  // the surface's texture, its rows going up a band at a time
    int rowsUp = 0;                  // of `filling`
    PictureCrop crop, surfaceCrop;   // of texture and surface: their place when cropped
    size_t bytes = 0;                // of texture and surface
    uint64_t lastUse = 0;            // tick
    int decoding = 0;                // requests not yet taken back
    bool missing = false;
    bool logged = false;
    std::string error;
    long long stamp = -2;  // "file:" pictures: the file's time last asked for; -1 no such file
  };
  // Asks for the decode when needed; logs a missing picture once when `log`.
  CachedPicture* Lookup(const std::string& path, bool urgent, bool log);
  void TakeDecoded();
  // Sends the surface's rows up in bands for up to `ms` (at least one band; all when negative);
  // the picture changes to its new texture once every row is up.
  void Upload(CachedPicture& e, double ms = -1);
  void DropFilling(CachedPicture& e);  // a newer decode came: its rows start over
  void Evict();
  // The picture an item shows: its own, or while that decodes the one its object showed.
  SDL_Texture* ShownPicture(const eng::DrawItem& it, PictureCrop* crop);
  // A cropped picture put back in a clear picture of its whole size (scratch, one a size), for
  // draws that must sample it exactly as the uncropped one: every draw of a software renderer,
  // radial fills. Null when no scratch could be made.
  SDL_Texture* Uncropped(SDL_Texture* tex, const PictureCrop& crop);
  struct Scratch {
    SDL_Texture* texture = nullptr;
    SDL_Rect dirty{0, 0, 0, 0};  // what the last picture put there
  };
  std::map<std::pair<int, int>, Scratch> scratch_;
  bool software_ = false;
  std::unordered_map<std::string, CachedPicture> pictures_;
  std::unique_ptr<PictureDecoder> decoder_;
  struct Shown {
    std::string path;
    uint64_t tick = 0;
  };
  std::unordered_map<const eng::SceneObject*, Shown> shown_;
  std::unordered_set<std::string> preparing_;
  std::function<void(std::unordered_set<std::string>*)> keep_;
  size_t budget_ = kDefaultCacheBudget;
  size_t cacheBytes_ = 0;
  uint64_t ticks_ = 0;
  uint64_t nextEvict_ = 0;  // nothing could go: look again from this tick
  // Pictures the game paints at run time, by PixelPicture id; only changed rectangles go up.
  struct PixelTexture {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t lastUse = 0;
  };
  std::unordered_map<uint64_t, PixelTexture> pixelTextures_;
  SDL_Texture* PixelsTexture(const eng::PixelPicture& p);
  void TrimPixelTextures();
  std::map<std::string, TTF_Font*> fonts_;  // "name|px|outline"
  std::map<TextKey, TextTexture> texts_;
  // Fitted layouts by text, style and box; a label is laid out again only when one changes.
  struct CachedLayout {
    eng::TextLayout layout;
    uint64_t lastUse = 0;
  };
  std::map<std::string, CachedLayout> layouts_;
  const eng::TextLayout& Layout(const eng::Text& t, float boxW, float boxH, float scale);
  SDL_Texture* white_ = nullptr;
  SDL_Texture* pill_ = nullptr;
  std::vector<SDL_Rect> clips_;
  uint64_t frame_ = 0;
  bool ttfReady_ = false;
};

// Name of the built-in rounded pill picture the renderer makes itself (toasts).
inline const char* kPillPicture = "@pill";

}  // namespace plat
