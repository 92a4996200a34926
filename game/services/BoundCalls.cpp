/*
 * Turns event texts into method calls on scene objects. InvokeBoundCalls has ParseBoundCall split
 * each entry, finds the target and invokes the binding, then runs the code listeners. A bad entry
 * is logged and skipped, so the others still run.
 */
#include "services/BoundCalls.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

namespace {
// Tries int, then float, then text, and a number must fill the whole string: "12" is an int, "1.5"
// a float, "12a" text. Empty text means no argument.
eng::MethodArg ParseArg(const std::string& s) {
  if (s.empty()) return std::monostate{};
  char* end = nullptr;
  long i = std::strtol(s.c_str(), &end, 10);
  if (end && *end == '\0') return static_cast<int>(i);
  float f = std::strtof(s.c_str(), &end);
  if (end && *end == '\0') return f;
  return s;
}
}  // namespace

bool ParseBoundCall(const std::string& text, std::string* path, std::string* type,
                    std::string* method, eng::MethodArg* arg, std::string* error) {
  std::string call = text;
  *arg = std::monostate{};
  // The argument is cut off first, so it may itself hold ':' or '.': "Hud/Box:Panel.Show=a:b"
  // gives path "Hud/Box", type "Panel", method "Show" and argument "a:b".
  size_t eq = call.find('=');
  if (eq != std::string::npos) {
    *arg = ParseArg(call.substr(eq + 1));
    call = call.substr(0, eq);
  }
  size_t colon = call.rfind(':');
  *path = colon == std::string::npos ? std::string() : call.substr(0, colon);
  std::string tm = colon == std::string::npos ? call : call.substr(colon + 1);
  size_t dot = tm.find('.');
  // Refuses a missing dot, an empty type (".Show") and an empty method ("Panel.").
  if (dot == std::string::npos || dot == 0 || dot + 1 >= tm.size()) {
    *error = "expected \"Path:Type.Method\", got \"" + text + "\"";
    return false;
  }
  *type = tm.substr(0, dot);
  *method = tm.substr(dot + 1);
  return true;
}

void InvokeBoundCalls(eng::Component& self, const std::vector<std::string>& calls,
                      const std::vector<std::function<void()>>& listeners) {
  for (const std::string& c : calls) {
    eng::Binding b;
    std::string path, error;
    if (!ParseBoundCall(c, &path, &b.type, &b.method, &b.arg, &error)) {
      eng::LogLine(self.object() ? self.object()->Path() : std::string("?"), ": ", error);
      continue;
    }
    b.target = path.empty() ? self.object() : self.engine().FindPath(path);
    if (!b.target) {
      eng::LogLine(self.object() ? self.object()->Path() : std::string("?"),
                   ": event target not found: ", path);
      continue;
    }
    b.Invoke();
  }
  for (const auto& fn : listeners)
    if (fn) fn();
}

}  // namespace modique
