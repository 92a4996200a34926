/*
 * Turns an object's area components into one Shape and answers geometric questions about it. Input
 * and trigger code first get a Shape from AreaShape, then either test a point with ShapeContains,
 * in the object's local space, or compare two objects through WorldOutline and OutlinesOverlap, in
 * world space. A polygon Shape borrows the point list of its PolygonArea, so it must be used up
 * before that component changes or goes. Nothing is remembered between calls.
 */
#include "engine/input/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/internal.h"

namespace eng::internal {

namespace {

// Positive when c lies to the left of the line from a to b: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Two segments cross when the ends of each lie on different sides of the other. Zero counts with
// the negative side, so segments on one line do not cross.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

}  // namespace

bool IsTouchArea(const SceneObject* o) {
  if (Enabled<BoxArea>(o) || Enabled<PolygonArea>(o) || o->GetComponent<Button>() ||
      Enabled<PointerHandler>(o))
    return true;
  auto* img = Enabled<Image>(o);
  return img && img->raycastTarget;
}

// A box wins over a polygon and a polygon over the picture; a polygon of fewer than three points
// falls through to the picture.
Shape AreaShape(const SceneObject* o) {
  Shape s;
  if (auto* box = Enabled<BoxArea>(o)) {
    s.kind = Shape::Box;
    s.size = box->size;
    s.offset = box->offset;
  } else if (auto* poly = Enabled<PolygonArea>(o); poly && poly->points.size() >= 3) {
    s.kind = Shape::Polygon;
    s.points = &poly->points;
  } else if (auto* img = Enabled<Image>(o)) {
    s.kind = Shape::Box;
    s.size = img->size;
  }
  return s;
}

// Counts the edges to the right of the point; an odd number means inside. In the square (0,0) to
// (2,2), the point (1,1) meets just the right edge. The test on y comes first and rules out level
// edges, which would divide by zero.
bool InsidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2& a = poly[i];
    const Vec2& b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool ShapeContains(const SceneObject* o, const Shape& s, Vec3 world) {
  Vec3 lossy = o->LossyScale();
  // An object flattened to zero scale has no area to hit, and no inverse to bring the point into
  // local space.
  if (lossy.x == 0 || lossy.y == 0) return false;
  Vec3 lp = o->WorldToLocal(world);
  if (s.kind == Shape::Box)
    return std::abs(lp.x - s.offset.x) <= std::abs(s.size.x) / 2 &&
           std::abs(lp.y - s.offset.y) <= std::abs(s.size.y) / 2;
  if (s.kind == Shape::Polygon) return InsidePolygon(*s.points, lp.xy());
  return false;
}

std::vector<Vec2> WorldOutline(const SceneObject* o, const Shape& s) {
  std::vector<Vec2> out;
  if (s.kind == Shape::Box) {
    float hx = s.size.x / 2, hy = s.size.y / 2;
    Vec2 c = s.offset;
    for (Vec2 p : {Vec2{c.x - hx, c.y - hy}, Vec2{c.x + hx, c.y - hy}, Vec2{c.x + hx, c.y + hy},
                   Vec2{c.x - hx, c.y + hy}})
      out.push_back(o->LocalToWorld({p.x, p.y, 0}).xy());
  } else if (s.kind == Shape::Polygon) {
    for (Vec2 p : *s.points) out.push_back(o->LocalToWorld({p.x, p.y, 0}).xy());
  }
  return out;
}

bool OutlinesOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  auto box = [](const std::vector<Vec2>& p, Vec2* lo, Vec2* hi) {
    *lo = *hi = p[0];
    for (auto& v : p) {
      lo->x = std::min(lo->x, v.x), lo->y = std::min(lo->y, v.y);
      hi->x = std::max(hi->x, v.x), hi->y = std::max(hi->y, v.y);
    }
  };
  Vec2 alo, ahi, blo, bhi;
  box(a, &alo, &ahi);
  box(b, &blo, &bhi);
  // Outlines whose bounding boxes are apart cannot overlap, which spares the test of each edge
  // against each other edge.
  if (ahi.x < blo.x || bhi.x < alo.x || ahi.y < blo.y || bhi.y < alo.y) return false;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j)
      if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  // With no edges crossing, the outlines are either apart or one lies wholly inside the other, so
  // one corner of each settles it.
  return InsidePolygon(b, a[0]) || InsidePolygon(a, b[0]);
}

bool ClipRect(const SceneObject* o, Vec2* center, Vec2* size) {
  Vec2 local;
  if (auto* m = Enabled<Mask>(o))
    local = m->size;
  else if (auto* v = Enabled<ScrollView>(o))
    local = v->size;
  else
    return false;
  Vec3 s = o->LossyScale();
  *center = Engine::WorldToScreen(o->Position());
  *size = {std::abs(local.x * s.x), std::abs(local.y * s.y)};
  return true;
}

bool InRect(Vec2 center, Vec2 size, Vec2 p) {
  return std::abs(p.x - center.x) <= size.x / 2 && std::abs(p.y - center.y) <= size.y / 2;
}

}  // namespace eng::internal
