#pragma once
// Touch and trigger areas as shapes: what a touch hits, what overlaps, what a list clips.

#include <vector>

#include "engine/engine.h"

namespace eng::internal {

struct Shape {
  enum Kind { None, Box, Polygon } kind = None;
  Vec2 size, offset;                          // Box, local units
  const std::vector<Vec2>* points = nullptr;  // Polygon, local units
};

bool IsTouchArea(const SceneObject* o);
Shape AreaShape(const SceneObject* o);
bool InsidePolygon(const std::vector<Vec2>& poly, Vec2 p);
bool ShapeContains(const SceneObject* o, const Shape& s, Vec3 world);
// The shape's outline in world units.
std::vector<Vec2> WorldOutline(const SceneObject* o, const Shape& s);
bool OutlinesOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b);
// A clipping rectangle on screen (Mask or ScrollView), ignoring rotation.
bool ClipRect(const SceneObject* o, Vec2* center, Vec2* size);
bool InRect(Vec2 center, Vec2 size, Vec2 p);

}  // namespace eng::internal
