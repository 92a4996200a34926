#pragma once
// The diagnostic log: one line per event. A global on/off switch is set once at start-up;
// observers (the script driver) see every line whatever the switch says.

#include <cstdint>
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
  // Also append lines to this file (empty path: stop writing a file). Past kRotateBytes the
  // file becomes "<path>.1" (one old file kept) and a new one starts. Lines the disk refuses
  // are kept in memory (up to kBacklogBytes) and written, in order, as soon as it takes them.
  static void SetFile(const std::string& path);
  static constexpr int64_t kRotateBytes = 5 << 20;
  static constexpr size_t kBacklogBytes = 1 << 20;
  // Tries again to write the lines kept in memory; true when none is left.
  static bool FlushBacklog();
  // Control characters (a newline inside a refused address) are escaped: one event, one line.
  static void Line(std::string_view line);
  static std::string Escape(std::string_view line);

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
