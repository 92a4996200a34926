#pragma once
// Script-driver commands that set up the world around the game ("consent yes", "ads fill no"),
// added by the game so the driver need not know its services.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Engine;

// Returns an error text (empty when done). `args` are the words after the command name.
// `engine` is null when the command runs before the first screen loads.
using WorldCommand =
    std::function<std::string(Engine* engine, const std::vector<std::string>& args)>;

void RegisterWorldCommand(const std::string& name, WorldCommand fn);
const WorldCommand* FindWorldCommand(const std::string& name);

}  // namespace eng
