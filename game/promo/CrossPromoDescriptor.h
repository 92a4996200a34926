#pragma once
// The cross-promotion descriptor: the catalogue of the maker's other games, as downloaded JSON.
// The text comes from the internet, so the parser trusts nothing in it: any fault is an error,
// never a throw, and an id that could bend the store address it is pasted into is dropped.

#include <string>
#include <string_view>
#include <vector>

namespace modique {

struct AppItem {
  std::string AppTitle;
  std::string IconUrl;
  std::string Id;
};

struct CrossPromoDescriptor {
  int Version = 0;
  int AppsCount = 0;  // the items kept; icon file i belongs to Items[i]
  std::vector<AppItem> Items;
};

namespace promo {

inline constexpr const char* kVersionKey = "Version";
inline constexpr const char* kAppsListKey = "AppsList";
inline constexpr const char* kIosSuffix = "-iOS";
inline constexpr const char* kAndroidSuffix = "-Android";

// Store ids are pasted into an address: letters, digits, dots and underscores only.
bool SafeStoreId(std::string_view id);

// Parses `text`; false with *error on bad JSON, a missing or mistyped key, or a version that is
// negative or does not fit an int. Items whose id is `ownId` are left out quietly; items with an
// unsafe id are left out with a line in *dropped each.
bool ParseDescriptor(std::string_view text, const std::string& ownId, CrossPromoDescriptor* out,
                     std::string* error, std::vector<std::string>* dropped);

}  // namespace promo
}  // namespace modique
