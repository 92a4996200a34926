#pragma once
// The diagnostic log: one line per event. A global on/off switch is set once at start-up;
// observers (the script driver) see every line whatever the switch says.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

class Log {
 public:
  using Observer = std::function<void(std::string_view line)>;

  static void SetEnabled(bool on);
  static bool Enabled();
  // Also append lines to this file (empty path: stop writing a file).
  static void SetFile(const std::string& path);
  static void Line(std::string_view line);

  static int AddObserver(Observer observer);
  static void RemoveObserver(int id);
};

// Builds a text from any streamable values: Str("level ", 3, " done").
template <class... A>
std::string Str(const A&... a) {
  std::ostringstream s;
  (s << ... << a);
  return s.str();
}

template <class... A>
void LogLine(const A&... a) {
  Log::Line(Str(a...));
}

}  // namespace eng
