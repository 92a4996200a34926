#include "engine/store/log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <filesystem>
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
  std::FILE* file = nullptr;  // unbuffered: each line is one write, and a refusal is seen
  std::string filePath;
  int64_t fileBytes = 0;
  // Lines (with their newline) the file has not taken yet, oldest first; the first may be
  // partly written already.
  std::deque<std::string> backlog;
  size_t backlogBytes = 0;
  size_t dropped = 0;
  int nextId = 1;
  std::map<int, std::shared_ptr<Log::Observer>> observers;
};

// Never destroyed: objects torn down at exit may still log.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

void OpenFile(LogState& s) {
  s.file = std::fopen(s.filePath.c_str(), "ae");
  if (!s.file) return;
  std::setvbuf(s.file, nullptr, _IONBF, 0);
  std::error_code ec;
  const auto size = std::filesystem::file_size(s.filePath, ec);
  s.fileBytes = ec ? 0 : static_cast<int64_t>(size);
}

void Rotate(LogState& s) {
  std::fclose(s.file);
  // One old file kept: the previous one goes.
  std::rename(s.filePath.c_str(), (s.filePath + ".1").c_str());
  OpenFile(s);
}

// Writes what the backlog holds; stops at the first refusal. A line goes to the file with a
// single write, so a crash never leaves half of it.
bool Drain(LogState& s) {
  if (!s.file) return s.backlog.empty();
  if (s.dropped > 0) {
    std::string note =
        "Log: " + std::to_string(s.dropped) + " line(s) lost while the disk was full\n";
    s.dropped = 0;
    s.backlog.push_front(std::move(note));
    s.backlogBytes += s.backlog.front().size();
  }
  while (!s.backlog.empty()) {
    if (s.fileBytes >= Log::kRotateBytes) Rotate(s);
    if (!s.file) return false;
    std::string& line = s.backlog.front();
    const size_t n = std::fwrite(line.data(), 1, line.size(), s.file);
    std::clearerr(s.file);
    if (n == 0) return false;  // full disk: kept for the next try
    s.fileBytes += static_cast<int64_t>(n);
    s.backlogBytes -= static_cast<size_t>(n);
    if (static_cast<size_t>(n) < line.size()) {
      line.erase(0, static_cast<size_t>(n));
      return false;
    }
    s.backlog.pop_front();
  }
  return true;
}

void Append(LogState& s, const std::string& line) {
  if (s.backlogBytes + line.size() + 1 > Log::kBacklogBytes) {
    ++s.dropped;  // a bounded memory: the oldest kept lines matter most
  } else {
    s.backlog.push_back(line + "\n");
    s.backlogBytes += line.size() + 1;
  }
  Drain(s);
}

}  // namespace

void Log::SetEnabled(bool on) { State().enabled.store(on, std::memory_order_relaxed); }

bool Log::Enabled() { return State().enabled.load(std::memory_order_relaxed); }

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::string failed;
  {
    std::lock_guard lock(s.mutex);
    if (s.file) {
      Drain(s);
      std::fclose(s.file);
    }
    s.file = nullptr;
    s.filePath.clear();
    s.backlog.clear();
    s.backlogBytes = 0;
    s.dropped = 0;
    if (!path.empty()) {
      s.filePath = path;
      OpenFile(s);
      if (!s.file) {
        failed = path;
        s.filePath.clear();
      }
    }
  }
  if (!failed.empty()) Line("Log: cannot open the log file " + failed + "; logging to stderr only");
}

bool Log::FlushBacklog() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return Drain(s);
}

std::string Log::Escape(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (unsigned char c : line) {
    if (c >= 0x20 && c != 0x7f) {
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      static const char* kHex = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

void Log::Line(std::string_view raw) {
  const std::string line = Escape(raw);
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.enabled.load(std::memory_order_relaxed)) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    if (s.file) Append(s, line);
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
