#pragma once
// Runs the built modique program on a script text in a fresh data folder (tests only).

#include <string>
#include <vector>

namespace testing_modique {

struct Run {
  int status = -1;
  std::string out, err;
  std::vector<std::string> outLines() const;
};

// `extra` flags go before --script; `stdinScript` runs the script through --script -.
Run RunModique(const std::string& script, const std::vector<std::string>& extra = {},
               bool stdinScript = false);
std::string ModiquePath();
// Runs modique with exactly these arguments; `env` entries ("NAME=value") are added.
Run RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

}  // namespace testing_modique
