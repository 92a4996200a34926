/*
 * Turns a draw list into SDL calls, converting reference coordinates to output pixels through the
 * viewport. Draw clears the output, starts a clip stack and walks the items in order: sprites
 * become textured rectangles or, for radial fills, a triangle fan, while labels go through a
 * cached layout and a cached texture per line. Each Draw advances a frame counter that stamps the
 * texts and layouts it uses, and stale ones are trimmed after the last item. Textures are shared
 * between draws, so tint is set again before each use.
 */
#include "platform/draw_renderer.h"

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

#include <SDL_image.h>

#include "engine/store/log.h"

namespace plat {

using eng::DrawItem;

// The smaller ratio wins, so the whole reference screen stays visible and the spare space is split
// evenly on both sides. For an output of 1080 x 2400 the scale is 1, offsetX 0 and offsetY (2400 -
// 1920) / 2 = 240.
Viewport Viewport::Fit(int w, int h) {
  Viewport v;
  v.scale = std::min(w / eng::kReferenceWidth, h / eng::kReferenceHeight);
  v.offsetX = (w - eng::kReferenceWidth * v.scale) / 2;
  v.offsetY = (h - eng::kReferenceHeight * v.scale) / 2;
  return v;
}

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Color ToSdl(const eng::Color& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The mods stay on the texture until they are set again, so a draw that skips this call would
// inherit the tint of the previous one.
void Tint(SDL_Texture* t, const eng::Color& c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

// Font names become part of a file path. A name that fails here is not looked up by itself, and
// Font goes on to its fallback files.
bool SafeResourcePath(const std::string& p) {
  return !p.empty() && p.find("..") == std::string::npos && p[0] != '/' &&
         p.find('\\') == std::string::npos;
}

// An axis-aligned piece of an item, in reference pixels relative to the item's centre
// (y down), drawn rotated about that centre.
struct Piece {
  float x0, y0, x1, y1;
  // In pixels of the whole picture, even when the texture holds only a crop of it; DrawPiece
  // converts.
  SDL_Rect src;
};

// `crop`: the texture holds only that part of the picture `p.src` is in; the piece shrinks to it.
void DrawPiece(SDL_Renderer* r, SDL_Texture* tex, const Piece& whole, eng::Vec2 center, float angle,
               bool flipX, bool flipY, const Viewport& vp, const PictureCrop& crop = {}) {
  Piece p = whole;
  if (crop.cropped()) {
    int cw = 0, ch = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &cw, &ch);
    const int sx0 = std::max(p.src.x, crop.x), sx1 = std::min(p.src.x + p.src.w, crop.x + cw);
    const int sy0 = std::max(p.src.y, crop.y), sy1 = std::min(p.src.y + p.src.h, crop.y + ch);
    // Leaves when the crop holds nothing of this piece, and also keeps the divisions below from a
    // zero source size.
    if (sx1 <= sx0 || sy1 <= sy0 || whole.src.w <= 0 || whole.src.h <= 0) return;
    // The piece shrinks in the same proportion as its source. A source 100 wide drawn from -50 to
    // 50, with a crop at x 20 and a texture 60 wide, keeps columns 20 to 80 and is drawn from -30
    // to 30. The new source then starts at 0, since it counts from the crop's corner.
    const float kx = (whole.x1 - whole.x0) / whole.src.w, ky = (whole.y1 - whole.y0) / whole.src.h;
    p.x0 = whole.x0 + (sx0 - whole.src.x) * kx;
    p.x1 = whole.x0 + (sx1 - whole.src.x) * kx;
    p.y0 = whole.y0 + (sy0 - whole.src.y) * ky;
    p.y1 = whole.y0 + (sy1 - whole.src.y) * ky;
    p.src = {sx0 - crop.x, sy0 - crop.y, sx1 - sx0, sy1 - sy0};
  }
  float x0 = p.x0, x1 = p.x1, y0 = p.y0, y1 = p.y1;
  // A flip moves the piece to the mirrored place about the item's centre, while SDL mirrors its
  // pixels. A left cap from -50 to -30 thus lands at 30 to 50, and the pieces of a sliced picture
  // still join up.
  if (flipX) {
    x0 = -p.x1;
    x1 = -p.x0;
  }
  if (flipY) {
    y0 = -p.y1;
    y1 = -p.y0;
  }
  if (x1 - x0 <= 0 || y1 - y0 <= 0 || p.src.w <= 0 || p.src.h <= 0) return;
  SDL_FRect dst{(center.x + x0) * vp.scale + vp.offsetX, (center.y + y0) * vp.scale + vp.offsetY,
                (x1 - x0) * vp.scale, (y1 - y0) * vp.scale};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0 && flip == 0) {
    SDL_RenderCopyF(r, tex, &p.src, &dst);
    return;
  }
  // SDL wants the pivot relative to the corner of the destination. The item's centre is 0,0 in
  // piece coordinates, so this points at it, and all pieces of one item turn together as a single
  // picture.
  SDL_FPoint pivot{-x0 * vp.scale, -y0 * vp.scale};
  SDL_RenderCopyExF(r, tex, &p.src, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

DrawRenderer::DrawRenderer(SDL_Renderer* renderer, std::string contentDir)
    : r_(renderer),
      contentDir_(std::move(contentDir)),
      decoder_(std::make_unique<PictureDecoder>()) {
  // When the font engine does not start, pictures still draw: RenderText returns null and the text
  // metrics fall back to estimates.
  ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ttfReady_) eng::LogLine("text: font engine failed to start: ", TTF_GetError());
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // DrawSprite reads this flag to send cropped pictures through Uncropped.
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

DrawRenderer::~DrawRenderer() {
  // One picture can own up to three resources at once: the texture on show, a decoded surface and
  // the texture being filled from it. The textures belong to r_, so the SDL renderer has to
  // outlive this object.
  for (auto& [k, e] : pictures_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    if (e.filling) SDL_DestroyTexture(e.filling);
  }
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : scratch_) SDL_DestroyTexture(t.texture);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (white_) SDL_DestroyTexture(white_);
  if (pill_) SDL_DestroyTexture(pill_);
  DropPixelTextures();
}

// Each member of the key takes part. One left out would let two different texts share a texture.
bool DrawRenderer::TextKey::operator<(const TextKey& o) const {
  return std::tie(font, text, px, wrapWidth, align, outline) <
         std::tie(o.font, o.text, o.px, o.wrapWidth, o.align, o.outline);
}

// Made on first use and kept until the destructor. Being opaque white, it shows exactly the tint
// that is set on it.
SDL_Texture* DrawRenderer::WhiteTexture() {
  if (white_) return white_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  white_ = SDL_CreateTextureFromSurface(r_, s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  return white_;
}

SDL_Texture* DrawRenderer::PillTexture() {
  if (pill_) return pill_;
  const int w = 192, h = 104, rad = 48;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The pixel's centre is clamped into an inner rectangle inset by rad, and alpha falls from 1
      // to 0 over one pixel around distance rad, which gives smooth round corners. The pixel at
      // 0,52 has distance 47.5 and alpha 48 - 47.5 + 0.5 = 1; the corner pixel at 0,0 has distance
      // about 67 and is fully clear.
      float cx = std::clamp(x + 0.5f, float(rad), float(w - rad));
      float cy = std::clamp(y + 0.5f, float(rad), float(h - rad));
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Rows are stepped by the pitch, as SDL may pad them beyond four bytes a pixel.
      uint8_t* p = px + y * s->pitch + x * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = Channel(rad - d + 0.5f);
    }
  pill_ = SDL_CreateTextureFromSurface(r_, s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(pill_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(pill_, SDL_ScaleModeLinear);
  return pill_;
}

void DrawRenderer::Draw(const std::vector<DrawItem>& items, const Viewport& vp,
                        SDL_Color background) {
  // Goes up before any item is drawn, so everything used below is stamped with the current frame
  // and survives the trimming at the end.
  ++frame_;
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_Rect screen{static_cast<int>(std::lround(vp.offsetX)),
                  static_cast<int>(std::lround(vp.offsetY)),
                  static_cast<int>(std::lround(eng::kReferenceWidth * vp.scale)),
                  static_cast<int>(std::lround(eng::kReferenceHeight * vp.scale))};
  // A black background needs no fill, as the clear has already painted it. Blending is off so the
  // colour replaces what is there whatever its alpha.
  if (background.r || background.g || background.b) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(r_, &screen);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  }
  // The reference area is the bottom of the clip stack. PopClip leaves it in place, so a surplus
  // pop still keeps items off the letterbox bars.
  clips_.assign(1, screen);
  SDL_RenderSetClipRect(r_, &screen);
  for (const DrawItem& it : items) {
    switch (it.kind) {
      case DrawItem::Sprite:
        DrawSprite(it, vp);
        break;
      case DrawItem::Label:
        DrawLabel(it, vp);
        break;
      case DrawItem::PushClip:
        PushClip(it, vp);
        break;
      case DrawItem::PopClip:
        PopClip();
        break;
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
  clips_.clear();
  // Trimming destroys cached entries, so it waits until no pointer or reference taken while
  // drawing is in use.
  TrimTextCache();
  TrimPixelTextures();
}

void DrawRenderer::PushClip(const DrawItem& it, const Viewport& vp) {
  // The item's rotation plays no part, because SDL clip rectangles are axis-aligned.
  float w = std::fabs(it.size.x) * vp.scale, h = std::fabs(it.size.y) * vp.scale;
  SDL_Rect want{static_cast<int>(std::floor(it.center.x * vp.scale + vp.offsetX - w / 2)),
                static_cast<int>(std::floor(it.center.y * vp.scale + vp.offsetY - h / 2)),
                static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))};
  SDL_Rect out{0, 0, 0, 0};
  if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &want, &out)) out = {0, 0, 0, 0};
  // An empty intersection is pushed too. That keeps pushes and pops paired, and clips nested
  // inside it come out empty as well.
  clips_.push_back(out);
  // An empty clip would mean "no clipping" to SDL: park it off-screen instead.
  SDL_Rect apply = out.w > 0 && out.h > 0 ? out : SDL_Rect{-10, -10, 1, 1};
  SDL_RenderSetClipRect(r_, &apply);
}

void DrawRenderer::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
  if (!clips_.empty()) SDL_RenderSetClipRect(r_, &clips_.back());
}

void DrawRenderer::DrawSprite(const DrawItem& it, const Viewport& vp) {
  if (it.color.a <= 0) return;
  PictureCrop crop;
  // Run-time pixels go before the picture path and leave the crop at its default, so they count as
  // a whole picture.
  SDL_Texture* tex = it.pixels ? PixelsTexture(*it.pixels) : ShownPicture(it, &crop);
  if (!tex) return;
  const bool radial = it.imageType == eng::ImageType::Filled &&
                      it.fillMethod != eng::FillMethod::Horizontal &&
                      it.fillMethod != eng::FillMethod::Vertical;
  // A radial fill spreads texture coordinates 0 to 1 over the whole item, so a cropped texture
  // would be stretched across it. Once the full-size copy exists the crop is reset, and the code
  // below measures the texture itself.
  if (crop.cropped() && (software_ || radial)) {
    tex = Uncropped(tex, crop);
    crop = {};
    if (!tex) return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  // Slice borders, aspect ratio and source rectangles below all count in pixels of the whole
  // picture, not of the crop.
  if (crop.cropped()) {
    tw = crop.fullW;
    th = crop.fullH;
  }
  bool flipX = it.size.x < 0, flipY = it.size.y < 0;
  float w = std::fabs(it.size.x), h = std::fabs(it.size.y);
  if (w <= 0 || h <= 0) return;
  // Fits the picture inside the box around the same centre. A 200 x 100 picture in a 100 x 100 box
  // has k = min(0.5, 1) = 0.5 and is drawn 100 x 50.
  if (it.preserveAspect && tw > 0 && th > 0) {
    float k = std::min(w / tw, h / th);
    w = tw * k;
    h = th * k;
  }
  // Comes after Uncropped, which resets the mods of its source; this way the tint lands on the
  // texture that is really drawn.
  Tint(tex, it.color);
  const float angle = -it.rotation;  // SDL turns clockwise
  const float hw = w / 2, hh = h / 2;

  if (it.imageType == eng::ImageType::Sliced && (it.sliceBorder.x > 0 || it.sliceBorder.y > 0)) {
    // Keep at least one picture pixel for the stretched middle.
    float bx = std::min(it.sliceBorder.x, std::floor((tw - 1) / 2.f));
    float by = std::min(it.sliceBorder.y, std::floor((th - 1) / 2.f));
    // Corners keep one reference pixel per picture pixel until the box is too small, then shrink
    // to half of it. A picture 100 wide with border 30, drawn 200 wide, is cut at 0, 30, 70, 100
    // and placed at -100, -70, 70, 100. Drawn 40 wide, it is placed at -20, 0, 0, 20, and
    // DrawPiece drops the empty middle.
    float dbx = std::min(bx, hw), dby = std::min(by, hh);
    const int sx[4] = {0, int(bx), int(tw - bx), tw};
    const int sy[4] = {0, int(by), int(th - by), th};
    const float dx[4] = {-hw, -hw + dbx, hw - dbx, hw};
    const float dy[4] = {-hh, -hh + dby, hh - dby, hh};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        Piece p{dx[col],
                dy[row],
                dx[col + 1],
                dy[row + 1],
                {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}};
        DrawPiece(r_, tex, p, it.center, angle, flipX, flipY, vp, crop);
      }
    return;
  }

  if (it.imageType == eng::ImageType::Filled) {
    float a = std::clamp(it.fillAmount, 0.f, 1.f);
    if (a <= 0) return;
    if (it.fillMethod == eng::FillMethod::Horizontal) {
      // Source and destination are cut by the same fraction, so the picture is uncovered rather
      // than squeezed. With a picture 200 wide drawn 100 wide and a = 0.25, columns 0 to 50 go to
      // -50 up to -25. Origin 1 keeps the right end instead.
      int sw = static_cast<int>(std::lround(tw * a));
      Piece p = it.fillOrigin == 1 ? Piece{hw - w * a, -hh, hw, hh, {tw - sw, 0, sw, th}}
                                   : Piece{-hw, -hh, -hw + w * a, hh, {0, 0, sw, th}};
      DrawPiece(r_, tex, p, it.center, angle, flipX, flipY, vp, crop);
      return;
    }
    if (it.fillMethod == eng::FillMethod::Vertical) {
      int sh = static_cast<int>(std::lround(th * a));
      // Origin 1 fills from the top down, other origins from the bottom up.
      Piece p = it.fillOrigin == 1 ? Piece{-hw, -hh, hw, -hh + h * a, {0, 0, tw, sh}}
                                   : Piece{-hw, hh - h * a, hw, hh, {0, th - sh, tw, sh}};
      DrawPiece(r_, tex, p, it.center, angle, flipX, flipY, vp, crop);
      return;
    }
    // A full radial fill needs no fan and falls through to the plain draw at the end.
    if (a < 1) {
      // Radial: a fan from the centre over the swept angle, each ray cut at the rectangle.
      // Angles are measured clockwise on screen from the origin side (0 top, 1 right, ...).
      const float start = it.fillOrigin * 90.f;
      const float sweep = a * 360.f;
      std::vector<float> angles;
      // Rays lie about 6 degrees apart, with at least four steps for small sweeps. A quarter fill
      // sweeps 90 degrees in 15 steps.
      const int steps = std::max(4, static_cast<int>(sweep / 6));
      for (int i = 0; i <= steps; ++i) angles.push_back(sweep * i / steps);
      // Two neighbouring rays that end on different sides would cut off the corner between them,
      // so the corner angles inside the sweep become rays too. In a square c0 is 45; starting from
      // the right side (90) and going clockwise, the top-right corner lies at (45 - 90 + 720) mod
      // 360 = 315.
      const float c0 = std::atan2(hw, hh) * 180.f / float(M_PI);  // top-right corner
      for (float corner : {c0, 180.f - c0, 180.f + c0, 360.f - c0}) {
        float rel =
            std::fmod(it.fillClockwise ? corner - start + 720.f : start - corner + 720.f, 360.f);
        if (rel > 0 && rel < sweep) angles.push_back(rel);
      }
      std::sort(angles.begin(), angles.end());
      const float rad = angle * float(M_PI) / 180.f;  // screen rotation, clockwise
      const float cr = std::cos(rad), sr = std::sin(rad);
      SDL_Color col = ToSdl(it.color);
      auto vertex = [&](float lx, float ly) {
        float u = (lx + hw) / w, v = (ly + hh) / h;
        // A flip mirrors only the texture coordinates here, so the swept area keeps its starting
        // side and direction.
        if (flipX) u = 1 - u;
        if (flipY) v = 1 - v;
        u = std::clamp(u, 0.f, 1.f);  // SDL refuses a hair outside 0..1
        v = std::clamp(v, 0.f, 1.f);
        float rx = lx * cr - ly * sr, ry = lx * sr + ly * cr;
        SDL_Vertex out;
        out.position = {(it.center.x + rx) * vp.scale + vp.offsetX,
                        (it.center.y + ry) * vp.scale + vp.offsetY};
        out.color = col;
        out.tex_coord = {u, v};
        return out;
      };
      std::vector<SDL_Vertex> verts;
      std::vector<int> idx;
      verts.push_back(vertex(0, 0));
      for (float rel : angles) {
        float deg = it.fillClockwise ? start + rel : start - rel;
        float t = deg * float(M_PI) / 180.f;
        float dx = std::sin(t), dy = -std::cos(t);  // clockwise from top, y down
        // Distance along the ray to the nearer side. A component close to zero gets a huge
        // distance, so the other one decides: with hw 50 and hh 25, a ray at 90 degrees stops at
        // 50.
        float k = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        verts.push_back(vertex(dx * k, dy * k));
      }
      // Vertex 0 is the centre, and each neighbouring pair of rim points forms a triangle with it.
      // The angles must be sorted for these triangles not to overlap.
      for (size_t i = 1; i + 1 < verts.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
      }
      // The tint travels in the vertex colours here, so the mods set by Tint go back to neutral.
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
      if (SDL_RenderGeometry(r_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                             static_cast<int>(idx.size())) != 0)
        eng::LogLine("radial fill: ", SDL_GetError());
      return;
    }
  }

  // Reached by simple pictures, full fills and sliced pictures without a border.
  Piece p{-hw, -hh, hw, hh, {0, 0, tw, th}};
  DrawPiece(r_, tex, p, it.center, angle, flipX, flipY, vp, crop);
}

SDL_Texture* DrawRenderer::Uncropped(SDL_Texture* tex, const PictureCrop& crop) {
  // Pictures of equal size share one scratch, so the returned texture is good only until the next
  // call for that size and must be drawn before then.
  Scratch& s = scratch_[{crop.fullW, crop.fullH}];
  if (!s.texture) {
    s.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  crop.fullW, crop.fullH);
    if (!s.texture) return nullptr;
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
    // A new target texture has undefined contents; marking all of it dirty makes the first use
    // clear it completely.
    s.dirty = {0, 0, crop.fullW, crop.fullH};
  }
  SDL_Rect at{crop.x, crop.y, 0, 0};
  SDL_QueryTexture(tex, nullptr, nullptr, &at.w, &at.h);
  SDL_Texture* target = SDL_GetRenderTarget(r_);
  Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
  SDL_GetRenderDrawColor(r_, &cr, &cg, &cb, &ca);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(tex, &mode);
  // Plain copies, no blending or tint: the scratch then holds the decoded pixels themselves.
  SDL_SetRenderTarget(r_, s.texture);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  // Clears just what the previous picture left behind. With blending off, the transparent colour
  // really overwrites those pixels instead of leaving them as they were.
  SDL_RenderFillRect(r_, &s.dirty);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderCopy(r_, tex, nullptr, &at);
  SDL_SetTextureBlendMode(tex, mode);
  SDL_SetRenderTarget(r_, target);
  // Blend is the renderer's resting mode, set in the constructor, so it is put back without being
  // read first.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, cr, cg, cb, ca);
  s.dirty = at;
  return s.texture;
}

TTF_Font* DrawRenderer::Font(const std::string& name, int px, int outline) {
  // The outline is a setting of the font object itself, so each width gets its own font; otherwise
  // outlining one text would change the plain glyphs too.
  std::string key = eng::Str(name, "|", px, "|", outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  std::vector<std::string> files;
  if (SafeResourcePath(name)) files.push_back(contentDir_ + "/fonts/" + name + ".ttf");
  if (name == "bold") files.push_back("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
  files.push_back(contentDir_ + "/fonts/main.ttf");
  files.push_back("/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf");
  files.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // The first file that opens wins, from the named font through the content folder's main font to
  // the system fonts.
  for (const auto& file : files) {
    f = TTF_OpenFont(file.c_str(), px);
    if (f) break;
  }
  if (!f) {
    eng::LogLine("text: no font for ", name);
  } else {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  // A failure is stored as null as well, so the files are not tried again and the log line appears
  // once per key.
  fonts_[key] = f;
  return f;
}

const DrawRenderer::TextTexture* DrawRenderer::RenderText(const TextKey& key) {
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUse = frame_;
    return &it->second;
  }
  TTF_Font* font = ttfReady_ ? Font(key.font, key.px, key.outline) : nullptr;
  if (!font) return nullptr;
  // One line: the fitting has already broken the text into lines.
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  TextTexture t;
  t.tex = SDL_CreateTextureFromSurface(r_, s);
  t.w = s->w;
  t.h = s->h;
  t.lastUse = frame_;
  SDL_FreeSurface(s);
  // Failures here are not cached, so the next use of the text tries again.
  if (!t.tex) return nullptr;
  SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
  // The pointer leads into a map node, which later insertions do not move; it holds until
  // TrimTextCache erases the entry.
  return &(texts_[key] = t);
}

void DrawRenderer::TrimTextCache() {
  // Below 600 entries nothing is dropped. From there on, only entries unused for more than 60
  // frames go, so a map can stay above 600 while its entries are in use. Layouts and textures are
  // judged separately.
  if (layouts_.size() >= 600)
    for (auto it = layouts_.begin(); it != layouts_.end();)
      it = frame_ - it->second.lastUse > 60 ? layouts_.erase(it) : std::next(it);
  if (texts_.size() < 600) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUse > 60) {
      SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

int DrawRenderer::LineWidth(const std::string& font, int px, std::string_view line) {
  TTF_Font* f = ttfReady_ ? Font(font, px, 0) : nullptr;
  // SDL_ttf needs a zero-terminated string, which a string_view does not promise.
  const std::string text(line);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0)
    return static_cast<int>(text.size()) * px / 2;
  return w;
}

int DrawRenderer::LineHeight(const std::string& font, int px) {
  TTF_Font* f = ttfReady_ ? Font(font, px, 0) : nullptr;
  return f ? TTF_FontHeight(f) : px;
}

int DrawRenderer::LineSkip(const std::string& font, int px) {
  TTF_Font* f = ttfReady_ ? Font(font, px, 0) : nullptr;
  return f ? TTF_FontLineSkip(f) : px;
}

const eng::TextLayout& DrawRenderer::Layout(const eng::Text& t, float boxW, float boxH,
                                            float scale) {
  // Whatever changes the fit has to be part of this key, or a stale layout comes back. Box sides
  // are rounded to whole pixels and scales to 1/4096, and an invisible outline counts as width 0.
  // The text goes last, so a bar inside it cannot be taken for a separator.
  std::string key = eng::Str(eng::FontOf(t), "|", t.fontSize, "|", t.wrap, "|",
                             t.outlineColor.a > 0 ? t.outlineWidth : 0, "|", std::lround(boxW), "|",
                             std::lround(boxH), "|", std::lround(scale * 4096), "|",
                             std::lround(eng::TextScale() * 4096), "|", t.text);
  auto it = layouts_.find(key);
  if (it == layouts_.end())
    it = layouts_.emplace(std::move(key), CachedLayout{eng::FitText(t, boxW, boxH, scale, *this)})
             .first;
  it->second.lastUse = frame_;
  return it->second.layout;
}

void DrawRenderer::DrawLabel(const DrawItem& it, const Viewport& vp) {
  const eng::Text* t = it.text;
  if (!t || t->text.empty() || it.color.a <= 0) return;
  // From here on everything is in output pixels. Glyphs are rendered at the fitted size and copied
  // one to one, not scaled.
  const eng::LabelBox box = eng::LabelBoxOf(it, vp.scale);
  const float k = box.scale, bw = box.w, bh = box.h;
  const eng::TextLayout& layout = Layout(*t, bw, bh, k);
  if (layout.lines.empty()) return;
  const std::string font = eng::FontOf(*t);
  // Alignment values run in rows of three from the top left: 5 gives column 2 and row 1, so right
  // and middle.
  const int col = static_cast<int>(t->align) % 3, row = static_cast<int>(t->align) / 3;
  const float cx = it.center.x * vp.scale + vp.offsetX, cy = it.center.y * vp.scale + vp.offsetY;
  const float left = cx - bw / 2, top = cy - bh / 2;
  const float blockW = static_cast<float>(layout.width), blockH = static_cast<float>(layout.height);
  // The block of lines is placed in the box first; each line is then aligned within the block.
  const float blockX = col == 0 ? left : col == 1 ? left + (bw - blockW) / 2 : left + bw - blockW;
  const float blockY = row == 0 ? top : row == 1 ? top + (bh - blockH) / 2 : top + bh - blockH;
  const int skip = LineSkip(font, layout.px);
  const float angle = -it.rotation;
  auto blit = [&](const TextTexture* tt, SDL_FRect dst, const eng::Color& c) {
    Tint(tt->tex, c);
    if (angle == 0) {
      SDL_RenderCopyF(r_, tt->tex, nullptr, &dst);
    } else {
      // Measured from each copy's own corner to the item's centre, so shadow, outline and text of
      // all lines turn as one.
      SDL_FPoint pivot{cx - dst.x, cy - dst.y};
      SDL_RenderCopyExF(r_, tt->tex, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
    }
  };
  const float alpha = it.color.a;
  const float pad = static_cast<float>(layout.outline);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // A blank line draws nothing, but i still counts it, so its height is kept.
    if (layout.lines[i].empty()) continue;
    TextKey key{font, layout.lines[i], layout.px, 0, 0, 0};
    const TextTexture* main = RenderText(key);
    if (!main) continue;
    const float w = static_cast<float>(main->w);
    // At the left and right edges pad leaves room for the outline, which reaches beyond the plain
    // glyphs.
    float x = col == 0   ? blockX + pad
              : col == 1 ? blockX + (blockW - w) / 2
                         : blockX + blockW - pad - w;
    float y = blockY + pad + static_cast<float>(i) * skip;
    SDL_FRect dst{x, y, w, static_cast<float>(main->h)};
    // Shadow, outline and text are drawn in that order, each covering the one before. Both extra
    // colours are multiplied by the item's alpha, so they fade together with the text.
    if (t->shadowColor.a > 0) {
      eng::Color sc = t->shadowColor;
      sc.a *= alpha;
      // The shadow shifts by 3 reference pixels, but by at least one output pixel: at a scale of
      // 0.2 the 0.6 becomes 1.
      float off = std::max(1.f, 3 * k);
      blit(main, {dst.x + off, dst.y + off, dst.w, dst.h}, sc);
    }
    if (layout.outline > 0) {
      TextKey ok = key;
      ok.outline = layout.outline;
      if (const TextTexture* o = RenderText(ok)) {
        eng::Color oc = t->outlineColor;
        oc.a *= alpha;
        // The outlined glyphs are wider by the outline on each side.
        float dx = (o->w - main->w) / 2.f, dy = (o->h - main->h) / 2.f;
        blit(o, {dst.x - dx, dst.y - dy, float(o->w), float(o->h)}, oc);
      }
    }
    blit(main, dst, it.color);
  }
}

}  // namespace plat
