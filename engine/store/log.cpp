#include "engine/store/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct LogState {
  std::atomic<bool> enabled{true};
  // Recursive: an observer may itself log. Held for the whole of Line() so that lines reach every
  // sink in one order, and a removed observer is never called after RemoveObserver returns.
  std::recursive_mutex mutex;
  std::FILE* file = nullptr;
  std::string filePath;
  int nextId = 1;
  std::map<int, std::shared_ptr<Log::Observer>> observers;
};

// Never destroyed: objects torn down at exit may still log.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

void WriteLine(std::FILE* out, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  std::fflush(out);  // a line must survive a crash that follows it
}

}  // namespace

void Log::SetEnabled(bool on) { State().enabled.store(on, std::memory_order_relaxed); }

bool Log::Enabled() { return State().enabled.load(std::memory_order_relaxed); }

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::string failed;
  {
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.filePath.clear();
    if (!path.empty()) {
      s.file = std::fopen(path.c_str(), "a");
      if (s.file)
        s.filePath = path;
      else
        failed = path;
    }
  }
  if (!failed.empty()) Line("Log: cannot open the log file " + failed + "; logging to stderr only");
}

void Log::Line(std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.enabled.load(std::memory_order_relaxed)) {
    WriteLine(stderr, line);
    if (s.file) WriteLine(s.file, line);
  }
  if (s.observers.empty()) return;
  // A snapshot, so an observer may add or remove observers while it runs.
  std::vector<std::shared_ptr<Observer>> snapshot;
  snapshot.reserve(s.observers.size());
  for (auto& [id, observer] : s.observers) snapshot.push_back(observer);
  for (auto& observer : snapshot) (*observer)(line);
}

int Log::AddObserver(Observer observer) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.observers.emplace(id, std::make_shared<Observer>(std::move(observer)));
  return id;
}

void Log::RemoveObserver(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.observers.erase(id);
}

}  // namespace eng
