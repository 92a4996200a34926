#pragma once
// The one-process-per-data-folder lock: an flock()ed file in the folder that names the holder's
// pid, for the refusal message of a second process.

#include <memory>
#include <string>

#include "engine/services.h"

namespace plat {

class FlockFolderLocks final : public eng::FolderLocks {
 public:
  static constexpr const char* kLockName = "settings.lock";
  Result Take(const std::string& dir, std::unique_ptr<Held>* held, std::string* why) override;
};

}  // namespace plat
