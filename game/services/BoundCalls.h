#pragma once
// Events that screen files bind as text: each entry is "Path/To/Object:Type.Method" (or
// "Type.Method" for the event's own object), optionally followed by "=ARG" (int, decimal or
// text). Code can add listeners beside them.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/components.h"

namespace modique {

// Parses one entry; false with *error set on bad text.
bool ParseBoundCall(const std::string& text, std::string* path, std::string* type,
                    std::string* method, eng::MethodArg* arg, std::string* error);

// Runs every entry (targets looked up now, relative to the loaded scenes; a missing one is
// logged), then every listener.
void InvokeBoundCalls(eng::Component& self, const std::vector<std::string>& calls,
                      const std::vector<std::function<void()>>& listeners);

}  // namespace modique
