#pragma once
// The game as the program sees it: registration of every controller type, the content
// generators, the first screen, and the reset of run state for a relaunch.

#include <string>

namespace eng {
class Engine;
class ScreenLoader;
}

namespace modique {

// Registers every component type of the game (call once, after eng::RegisterEngineTypes).
void RegisterGameTypes();

// Adds the game's screen-file generators ("catalogue") to the loader.
void InstallGenerators(eng::ScreenLoader& loader, const std::string& contentDir);

// The screen a launch starts on.
std::string FirstScreen();

// Forgets all in-memory run state (GameManager, class-wide fields): a relaunch starts afresh.
void ResetRunState();

// The player's stored settings (volumes, text size, reduced motion) applied to a new game.
void ApplyPlayerSettings(eng::Engine& engine);
void RegisterSettingsTypes();

// Per-subsystem parts of the above; each subsystem defines its own in its folder.
void RegisterCoreTypes();
void RegisterFrontendTypes();
void RegisterServicesTypes();
void RegisterDressupTypes();
void RegisterCaptureTypes();
void RegisterPromoTypes();
void RegisterRewardsTypes();
void RegisterLocksTypes();
void RegisterFamilyTypes();
void ResetCoreState();
void ResetFrontendState();
void ResetServicesState();
void ResetDressupState();
void ResetCaptureState();
void ResetRewardsState();
void InstallDressupGenerators(eng::ScreenLoader& loader, const std::string& contentDir);
void InstallLocksGenerators(eng::ScreenLoader& loader, const std::string& contentDir);

}  // namespace modique
