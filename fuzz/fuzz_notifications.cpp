// notifications.json as the game reads it back at start: checked, then every field read.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_common.h"
#include "platform/notifications_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json doc;
  std::string why;
  if (!plat::ParseNotificationsText(fuzz::Text(data, size), &doc, &why)) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  // What a checked file promises: these reads never throw.
  for (const auto& e : doc["pending"]) {
    volatile int id = e.value("id", 0);
    volatile int64_t due = e.value("due", int64_t(0));
    volatile size_t n = e.value("title", std::string()).size() +
                        e.value("body", std::string()).size() +
                        e.value("icon", std::string()).size();
    (void)id;
    (void)due;
    (void)n;
  }
  return 0;
}
