#include "engine/scene/world_commands.h"

#include <map>
#include <mutex>

namespace eng {

namespace {
struct Commands {
  std::mutex mu;
  std::map<std::string, WorldCommand> map;
};
Commands& Table() {
  static Commands t;
  return t;
}
}  // namespace

void RegisterWorldCommand(const std::string& name, WorldCommand fn) {
  Commands& t = Table();
  std::lock_guard lock(t.mu);
  t.map[name] = std::move(fn);
}

const WorldCommand* FindWorldCommand(const std::string& name) {
  Commands& t = Table();
  std::lock_guard lock(t.mu);
  auto it = t.map.find(name);
  // Entries are never removed, so the pointer stays valid after the lock.
  return it == t.map.end() ? nullptr : &it->second;
}

}  // namespace eng
