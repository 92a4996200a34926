#pragma once
// Recolours the particles on its object (and below it).

#include <string>

#include "engine/scene/scene.h"

namespace modique {

class particle_ss : public eng::Component {
 public:
  void ColorChange(float r, float g, float b, float a);
  // Bound form: "r g b a" in 0..1, or "#rrggbb[aa]".
  void ColorChangeText(const std::string& rgba);
};

}  // namespace modique
