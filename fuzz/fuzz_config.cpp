// The configuration: the input is the --config file laid over the shipped configuration.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_common.h"
#include "platform/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = fuzz::Scratch() + "/config.json";
  fuzz::WriteFile(file, fuzz::Text(data, size));
  nlohmann::json out;
  std::string error;
  const bool ok =
      plat::LoadConfig(std::string(MODIQUE_SOURCE_DIR) + "/content", file, &out, &error);
  if (!ok && error.find(file) == std::string::npos) __builtin_trap();  // the file is named
  if (ok && !out.is_object()) __builtin_trap();
  return 0;
}
