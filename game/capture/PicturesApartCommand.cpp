// "expect-apart TARGET TARGET [MARGIN]": what the two objects draw (the opaque part of every shown
// picture under each, the box of every shown text) keeps at least MARGIN reference pixels
// (default 0) from the other: a panel, a badge and the model's crown that must not overlap.
// Targets are object paths from a root of the loaded scenes.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/world_commands.h"
#include "engine/store/log.h"

namespace modique {

namespace {

struct Box {
  float x0, y0, x1, y1;  // screen, y down
  std::string what;
};

// The opaque parts of a picture: the cells of kCell x kCell pixels that hold an opaque pixel, as
// fractions of its width and height, so an arc of flowers is not taken for its bounding box.
constexpr int kCell = 12;

struct Cell {
  float x0, y0, x1, y1;
};

const std::vector<Cell>& OpaqueCells(eng::Engine& engine, const std::string& picture,
                                     std::map<std::string, std::vector<Cell>>* cache) {
  if (auto it = cache->find(picture); it != cache->end()) return it->second;
  std::vector<Cell>& cells = (*cache)[picture];
  std::vector<uint8_t> bytes;
  eng::PixelImage img;
  std::string error;
  const std::string path = engine.resources().ContentDir() + "/pictures/" + picture + ".png";
  if (picture.find("..") != std::string::npos || !engine.files().ReadFile(path, &bytes, &error) ||
      !engine.files().DecodePng(bytes, &img, &error) || img.width <= 0 || img.height <= 0) {
    cells.push_back({0, 0, 1, 1});  // a picture that does not read is taken whole
    return cells;
  }
  const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  for (int cy = 0; cy < img.height; cy += kCell)
    for (int cx = 0; cx < img.width; cx += kCell) {
      bool any = false;
      for (int y = cy; y < std::min(cy + kCell, img.height) && !any; ++y)
        for (int x = cx; x < std::min(cx + kCell, img.width) && !any; ++x)
          any = img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] > 0;
      if (any)
        cells.push_back({cx / w, cy / h, std::min(cx + kCell, img.width) / w,
                         std::min(cy + kCell, img.height) / h});
    }
  return cells;
}

void Collect(eng::Engine& engine, const eng::SceneObject& o,
             std::map<std::string, std::vector<Cell>>* cache, std::vector<Box>* out) {
  if (!o.activeSelf()) return;
  const eng::Vec2 c = eng::Engine::WorldToScreen(o.Position());
  const eng::Vec3 s = o.LossyScale();
  for (const auto& comp : o.components()) {
    if (!comp->enabled) continue;
    if (auto* img = dynamic_cast<const eng::Image*>(comp.get())) {
      if (img->color.a <= 0 || (img->picture.path.empty() && img->sprite)) continue;
      const float w = std::abs(img->size.x * s.x), h = std::abs(img->size.y * s.y);
      if (img->picture.path.empty()) {
        out->push_back({c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2, o.Path()});
        continue;
      }
      for (const Cell& p : OpaqueCells(engine, img->picture.path, cache))
        out->push_back({c.x - w / 2 + p.x0 * w, c.y - h / 2 + p.y0 * h, c.x - w / 2 + p.x1 * w,
                        c.y - h / 2 + p.y1 * h, o.Path()});
    } else if (auto* txt = dynamic_cast<const eng::Text*>(comp.get())) {
      if (txt->text.empty() || txt->color.a <= 0) continue;
      const float w = std::abs(txt->size.x * s.x), h = std::abs(txt->size.y * s.y);
      out->push_back({c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2, o.Path()});
    }
  }
  for (const auto& child : o.children()) Collect(engine, *child, cache, out);
}

eng::SceneObject* FindPath(eng::Engine& engine, const std::string& path) {
  if (eng::Scene* s = engine.activeScene())
    if (eng::SceneObject* o = s->Find(path)) return o;
  return engine.persistentScene().Find(path);
}

std::string ApartCommand(eng::Engine* engine, const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 3) return "expected: expect-apart TARGET TARGET [MARGIN]";
  if (!engine) return "expect-apart needs the game running (after the first wait)";
  float margin = 0;
  if (args.size() == 3) try {
      margin = std::stof(args[2]);
    } catch (const std::exception&) {
      return "expected a margin in reference pixels: " + args[2];
    }
  std::map<std::string, std::vector<Cell>> cache;
  std::vector<Box> boxes[2];
  for (int i = 0; i < 2; ++i) {
    eng::SceneObject* o = FindPath(*engine, args[static_cast<size_t>(i)]);
    if (!o) return "no object at " + args[static_cast<size_t>(i)];
    if (!o->IsShown()) return args[static_cast<size_t>(i)] + " is hidden";
    Collect(*engine, *o, &cache, &boxes[i]);
  }
  for (const Box& a : boxes[0])
    for (const Box& b : boxes[1])
      if (a.x0 < b.x1 + margin && b.x0 < a.x1 + margin && a.y0 < b.y1 + margin &&
          b.y0 < a.y1 + margin)
        return eng::Str(a.what, " (", a.x0, ",", a.y0, " to ", a.x1, ",", a.y1, ") comes within ",
                        margin, " px of ", b.what, " (", b.x0, ",", b.y0, " to ", b.x1, ",", b.y1,
                        ")");
  return {};
}

}  // namespace

void RegisterPicturesApartCommand() { eng::RegisterWorldCommand("expect-apart", ApartCommand); }

}  // namespace modique
