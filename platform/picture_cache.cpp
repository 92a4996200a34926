// The renderer's decoded pictures: decodes on the worker pool, uploads within a frame's budget,
// and a memory budget that releases the least recently used pictures no loaded screen shows.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

#include "engine/store/log.h"
#include "platform/draw_renderer.h"

namespace plat {

namespace {

// Picture names are joined to the content folder, so anything that could lead out of it is
// refused, even a harmless name such as "a..b".
bool SafePath(const std::string& p) {
  return !p.empty() && p.find("..") == std::string::npos && p[0] != '/' &&
         p.find('\\') == std::string::npos;
}

// Nanoseconds, so that a file rewritten within the same second still gets a new stamp; -1 when it
// cannot be read.
long long FileStamp(const std::string& file) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

bool IsFile(const std::string& path) { return path.rfind("file:", 0) == 0; }

bool Builtin(const std::string& path) { return path.empty() || path == kPillPicture; }

size_t SurfaceBytes(const SDL_Surface* s) { return s ? size_t(s->pitch) * s->h : 0; }

}  // namespace

// Finds or creates the entry, marks it as used in this tick and requests a decode where needed. A
// "file:" picture has its time stamp checked on each call, so a changed file is decoded again
// while the old texture stays up. Other pictures are requested only when the entry holds nothing
// and has not failed.
DrawRenderer::CachedPicture* DrawRenderer::Lookup(const std::string& path, bool urgent, bool log) {
  CachedPicture& e = pictures_[path];
  e.lastUse = ticks_;
  if (IsFile(path)) {
    const std::string file = path.substr(5);
    const long long stamp = FileStamp(file);
    if (stamp != e.stamp) {
      e.stamp = stamp;
      e.logged = false;
      if (stamp < 0) {
        // The file went: so does its picture.
        DropFilling(e);
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        // With the texture and the half-filled one gone, only a waiting surface still counts: of
        // 500 bytes with a 100-byte surface, 400 come off the total.
        cacheBytes_ -= e.bytes - SurfaceBytes(e.surface);
        e.bytes = SurfaceBytes(e.surface);
        e.missing = true;
        e.error = "no such file";
      } else {
        ++e.decoding;
        decoder_->Request(path, file, urgent);
      }
    }
  } else if (!e.texture && !e.surface && !e.decoding && !e.missing) {
    if (!SafePath(path)) {
      e.missing = true;
      e.error = "bad path";
    } else {
      ++e.decoding;
      decoder_->Request(path, contentDir_ + "/pictures/" + path + ".png", urgent);
    }
  }
  // Logged once per failure, and only when no decode is still running that could bring the
  // picture.
  if (log && e.missing && !e.logged && !e.decoding) {
    e.logged = true;
    if (IsFile(path))
      eng::LogLine("picture missing: ", path);
    else if (e.error == "bad path")
      eng::LogLine("picture refused (bad path): ", path);
    else
      eng::LogLine("picture missing: ", path, " (", e.error, ")");
  }
  return &e;
}

SDL_Texture* DrawRenderer::Picture(const std::string& path) {
  if (path.empty()) return WhiteTexture();
  if (path == kPillPicture) return PillTexture();
  return Lookup(path, true, true)->texture;
}

bool DrawRenderer::HasTexture(const std::string& path) const {
  auto it = pictures_.find(path);
  return it != pictures_.end() && it->second.texture;
}

// Returns the item's own picture, or the one its object showed before while the new one is not
// ready. The crop always belongs to the returned texture, which may not be the item's own.
SDL_Texture* DrawRenderer::ShownPicture(const eng::DrawItem& it, PictureCrop* crop) {
  *crop = {};
  SDL_Texture* tex = Picture(it.picture);
  if (tex && !Builtin(it.picture)) *crop = pictures_[it.picture].crop;
  if (!it.object || Builtin(it.picture)) return tex;
  if (tex) {
    Shown& s = shown_[it.object];
    s.path = it.picture;
    s.tick = ticks_;
    return tex;
  }
  // Still decoding: the picture this object showed last frame stays until the new one is in.
  auto sh = shown_.find(it.object);
  // A picture last shown in tick 10 may stand in during tick 11 but not 12, so an object that was
  // away does not return with an old picture.
  if (sh == shown_.end() || sh->second.tick + 1 < ticks_) return nullptr;
  auto e = pictures_.find(sh->second.path);
  if (e == pictures_.end() || !e->second.texture) return nullptr;
  const auto own = pictures_.find(it.picture);
  // The new picture has failed for good, so the old one must not stay in its place.
  if (own != pictures_.end() && own->second.missing && !own->second.decoding) return nullptr;
  e->second.lastUse = ticks_;
  sh->second.tick = ticks_;
  *crop = e->second.crop;
  return e->second.texture;
}

void DrawRenderer::TakeDecoded() {
  std::vector<PictureDecoder::Done> done;
  decoder_->Take(&done);
  for (auto& d : done) {
    auto it = pictures_.find(d.key);
    if (it == pictures_.end()) {
      SDL_FreeSurface(d.surface);
      continue;
    }
    CachedPicture& e = it->second;
    if (e.decoding > 0) --e.decoding;
    if (!d.surface) {
      // When decoding a changed file fails, the texture already shown stays in use.
      if (!e.texture) {
        e.missing = true;
        e.error = d.error;
      }
      continue;
    }
    // An older decode not fully uploaded is replaced. Its half-filled texture goes too, since the
    // new picture may differ in size and its rows would mix with the old ones.
    if (e.surface) {
      cacheBytes_ -= SurfaceBytes(e.surface);
      e.bytes -= SurfaceBytes(e.surface);
      SDL_FreeSurface(e.surface);
    }
    DropFilling(e);
    e.surface = d.surface;
    e.surfaceCrop = d.crop;
    e.bytes += SurfaceBytes(e.surface);
    cacheBytes_ += SurfaceBytes(e.surface);
    e.missing = false;
    e.error.clear();
  }
}

void DrawRenderer::DropFilling(CachedPicture& e) {
  if (!e.filling) return;
  int w = 0, h = 0;
  // The size comes from the texture itself, because TakeDecoded has already freed the surface it
  // was made for.
  SDL_QueryTexture(e.filling, nullptr, nullptr, &w, &h);
  SDL_DestroyTexture(e.filling);
  e.filling = nullptr;
  e.rowsUp = 0;
  cacheBytes_ -= size_t(w) * h * 4;
  e.bytes -= size_t(w) * h * 4;
}

// Copies the decoded surface into a new texture in bands of rows. filling and rowsUp carry the
// progress from one call to the next, and the old texture stays on show until the last row is in.
// A negative ms means no limit.
void DrawRenderer::Upload(CachedPicture& e, double ms) {
  if (!e.surface) return;
  SDL_Surface* s = e.surface;
  const size_t textureBytes = size_t(s->w) * s->h * 4;
  const auto start = std::chrono::steady_clock::now();  // making a large texture counts too
  const bool made = !e.filling;
  if (!e.filling) {
    e.filling =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    e.rowsUp = 0;
    if (!e.filling) {
      // Only a picture with nothing to show becomes missing; otherwise the old texture remains.
      if (!e.texture) {
        e.missing = true;
        e.error = SDL_GetError();
      }
      cacheBytes_ -= SurfaceBytes(s);
      e.bytes -= SurfaceBytes(s);
      SDL_FreeSurface(s);
      e.surface = nullptr;
      return;
    }
    e.bytes += textureBytes;
    cacheBytes_ += textureBytes;
  }
  // A large picture sent in one go takes a frame's whole budget on a slow driver. A band that
  // would end past the budget (judged by the last one) waits for the next frame, and so do all
  // when making the texture took the frame's share.
  constexpr int kBandRows = 32;
  double band = -1;  // ms of the last band; none sent yet
  while (e.rowsUp < s->h) {
    const auto t0 = std::chrono::steady_clock::now();
    const double spent = std::chrono::duration<double, std::milli>(t0 - start).count();
    // A texture made in an earlier call gets at least one band whatever the budget, so each call
    // moves it on.
    if (ms >= 0 && band < 0 && made && spent >= ms) break;
    // With 4 ms and bands of 1.5 ms, two go out; a third would end at 4.5 ms and waits.
    if (ms >= 0 && band >= 0 && spent + band > ms) break;
    const SDL_Rect rows{0, e.rowsUp, s->w, std::min(kBandRows, s->h - e.rowsUp)};
    SDL_UpdateTexture(e.filling, &rows,
                      static_cast<const uint8_t*>(s->pixels) + size_t(rows.y) * s->pitch, s->pitch);
    e.rowsUp += rows.h;
    band = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  if (e.rowsUp < s->h) return;
  SDL_SetTextureBlendMode(e.filling, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.filling, SDL_ScaleModeLinear);
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = e.filling;
  e.filling = nullptr;
  e.crop = e.surfaceCrop;
  SDL_FreeSurface(s);
  e.surface = nullptr;
  // bytes still counts the old texture, the new one and the surface here; only the new texture
  // remains.
  cacheBytes_ -= e.bytes;
  e.bytes = textureBytes;
  cacheBytes_ += e.bytes;
}

// Runs the cache once per frame: counts the tick, collects decodes, uploads, then evicts. The
// count goes up first, so pictures drawn since the last Tick have a lastUse of ticks_ - 1 here.
void DrawRenderer::Tick(double uploadMs) {
  ++ticks_;
  TakeDecoded();
  if (uploadMs > 0) {
    // Pictures asked for by a draw first (most recently used), then those being prepared.
    std::vector<CachedPicture*> waiting;
    for (auto& [k, e] : pictures_)
      if (e.surface) waiting.push_back(&e);
    std::sort(waiting.begin(), waiting.end(), [](const CachedPicture* a, const CachedPicture* b) {
      return a->lastUse > b->lastUse;
    });
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < waiting.size(); ++i) {
      const double spent =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      // The first picture in line is tried whatever the time spent, so the queue cannot stall.
      if (i > 0 && spent >= uploadMs) break;
      Upload(*waiting[i], std::max(0.0, uploadMs - spent));
    }
  }
  Evict();
  // Uses the same age test as ShownPicture, so only records it would refuse are dropped.
  if (shown_.size() > 4096)
    for (auto it = shown_.begin(); it != shown_.end();)
      it = it->second.tick + 1 < ticks_ ? shown_.erase(it) : std::next(it);
}

// Blocks until the items' pictures are decoded and uploaded without a time limit, or until the
// time is up. A picture that failed counts as ready, and 0 seconds makes a single pass.
bool DrawRenderer::WaitForPictures(const std::vector<eng::DrawItem>& items, double seconds) {
  std::vector<std::string> paths;
  for (const auto& it : items)
    if (it.kind == eng::DrawItem::Sprite && !Builtin(it.picture))
      paths.push_back(it.picture);
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  for (const auto& p : paths) Lookup(p, true, false);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(0.0, seconds));
  for (;;) {
    TakeDecoded();
    bool ready = true;
    for (const auto& p : paths) {
      CachedPicture& e = pictures_[p];
      if (e.decoding) {
        ready = false;
        continue;
      }
      Upload(e);
    }
    if (ready) return true;
    const double left =
        std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    decoder_->WaitAny(left);
  }
}

// Meant to be called repeatedly until it returns true, as it only requests decodes and leaves the
// uploads to Tick. The list replaces the previous one, and its pictures are kept from eviction. A
// missing picture counts as ready, so it cannot hold things up for ever.
bool DrawRenderer::Prepare(const std::vector<std::string>& paths) {
  preparing_.clear();
  bool ready = true;
  for (const auto& p : paths) {
    if (Builtin(p)) continue;
    preparing_.insert(p);
    CachedPicture* e = Lookup(p, false, false);
    if (e->decoding || (!e->texture && !e->missing)) ready = false;
  }
  return ready;
}

size_t DrawRenderer::PendingPictures() const {
  size_t n = 0;
  for (const auto& [k, e] : pictures_)
    if (e.decoding || e.surface) ++n;
  return n;
}

void DrawRenderer::Evict() {
  if (cacheBytes_ <= budget_ || ticks_ < nextEvict_) return;
  std::unordered_set<std::string> keep = preparing_;
  if (keep_) keep_(&keep);
  std::vector<std::pair<uint64_t, std::string>> old;
  // In tick 100 a picture last used in tick 99 stays, while one from tick 98 may go.
  for (const auto& [k, e] : pictures_)
    if (e.bytes && e.lastUse + 1 < ticks_ && !keep.count(k)) old.emplace_back(e.lastUse, k);
  // Pairs sort by last use first, so the oldest go first.
  std::sort(old.begin(), old.end());
  for (const auto& [use, key] : old) {
    if (cacheBytes_ <= budget_) break;
    auto it = pictures_.find(key);
    CachedPicture& e = it->second;
    cacheBytes_ -= e.bytes;
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    if (e.filling) SDL_DestroyTexture(e.filling);
    if (e.decoding) {
      // A decode on its way comes back to an empty entry and waits for a draw.
      const int decoding = e.decoding;
      e = CachedPicture{};
      // The count must survive, so that TakeDecoded can match the result that is still to come.
      e.decoding = decoding;
    } else {
      pictures_.erase(it);
    }
  }
  // What the loaded screens show is over the budget: no point looking again every frame.
  if (cacheBytes_ > budget_) nextEvict_ = ticks_ + 30;
}

}  // namespace plat
