// The cross-promotion descriptor as it arrives from the internet: parsed, then every kept item
// read as the handler reads it.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "promo/CrossPromoDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  modique::CrossPromoDescriptor d;
  std::string error;
  std::vector<std::string> dropped;
  if (!modique::promo::ParseDescriptor(fuzz::Text(data, size), "studio.pixie.modique", &d, &error,
                                       &dropped)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  // What a parsed descriptor promises: counts agree, versions are not negative, ids are safe.
  if (d.AppsCount != static_cast<int>(d.Items.size()) || d.Version < 0) __builtin_trap();
  for (const auto& item : d.Items)
    if (!modique::promo::SafeStoreId(item.Id) || item.Id == "studio.pixie.modique")
      __builtin_trap();
  return 0;
}
