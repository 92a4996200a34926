#pragma once
// The bonus star: every 9 s it crosses the screen along the screen's path "star_path1" in 7 s
// with its particles on, rests 8 s, and starts again.

#include <string>
#include <vector>

#include "engine/scene/components.h"
#include "engine/time/tween.h"

namespace modique {

class flying_star : public eng::Component {
 public:
  std::vector<std::string> paths;
  int randomno = 0;

  void Start() override;
  // Ends the current crossing where the star is.
  void stop();
  // The loop from its first wait again.
  void Restart();

  static constexpr const char* kPathName = "star_path1";

 private:
  eng::Routine Loop();
  void DrawPath();
  eng::Tween flight_;
  eng::RoutineId loop_ = 0;
};

}  // namespace modique
