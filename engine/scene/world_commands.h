#pragma once
// Commands that set up the world around the game ("consent yes", "ads fill no") for the script
// driver, registered by the program and the game through the engine, so neither reaches the
// driver and the driver need not know their services.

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
