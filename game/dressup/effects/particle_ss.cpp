/*
 * Sets one start colour on the Particles of its object and children, from four numbers or from
 * text parsed into them.
 */
#include "dressup/effects/particle_ss.h"

#include <sstream>

#include "engine/scene/components.h"
#include "engine/store/log.h"

namespace modique {

void particle_ss::ColorChange(float r, float g, float b, float a) {
  std::vector<eng::Particles*> all;
  object()->GetComponentsInChildren<eng::Particles>(&all, true);
  for (auto* p : all) p->startColor = {r, g, b, a};
}

void particle_ss::ColorChangeText(const std::string& rgba) {
  float c[4] = {1, 1, 1, 1};
  if (!rgba.empty() && rgba[0] == '#' && (rgba.size() == 7 || rgba.size() == 9)) {
    // Each pair of digits fills one channel: "#ff8000" gives 1, 0.502 and 0, and alpha stays 1.
    for (size_t k = 0; k * 2 + 1 < rgba.size(); ++k)
      c[k] = static_cast<float>(std::stoi(rgba.substr(1 + k * 2, 2), nullptr, 16)) / 255.f;
  } else {
    std::istringstream in(rgba);
    for (float& v : c)
      if (!(in >> v)) break;
    // Running out of text is no error, so "1 0.5" keeps 1 for blue and alpha; "1, 0.5" fails at
    // the comma and recolours nothing.
    if (in.fail() && !in.eof()) {
      eng::LogLine("particle_ss: bad colour \"", rgba, "\"");
      return;
    }
  }
  ColorChange(c[0], c[1], c[2], c[3]);
}

}  // namespace modique
