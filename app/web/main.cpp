// modique in a browser: the page (platform/web/page/) has mounted the data folder from
// IndexedDB at /data and the packaged content at /content before this runs.

#include <SDL.h>
#include <emscripten.h>

#include <filesystem>
#include <string>

#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "game.h"
#include "platform/session.h"
#include "platform/web/web_loop.h"
#include "platform/window.h"

namespace {

// A host may put config.json beside the page (outbound addresses, ad identifiers); the page
// copies it here.
constexpr const char* kHostConfig = "/host-config.json";

void Fail(const std::string& why) {
  eng::LogLine("web: ", why);
  EM_ASM(
      {
        if (Module.onFailed) Module.onFailed(UTF8ToString($0));
      },
      why.c_str());
}

}  // namespace

int main() {
  eng::RegisterEngineTypes();
  modique::RegisterGameTypes();

  std::string error;
  if (!plat::OpenVideo(&error)) {
    Fail("no canvas to draw on (" + error + ")");
    return 0;
  }
  plat::SessionOptions o;
  o.headless = false;
  o.dataDir = "/data";
  o.contentDir = "/content";
  std::error_code ec;
  if (std::filesystem::is_regular_file(kHostConfig, ec)) o.configFile = kHostConfig;
  o.sound = true;
  plat::GameHooks hooks;
  hooks.firstScreen = [] { return modique::FirstScreen(); };
  hooks.resetRunState = [] { modique::ResetRunState(); };
  hooks.installGenerators = [](eng::ScreenLoader& l, const std::string& dir) {
    modique::InstallGenerators(l, dir);
  };
  hooks.engineCreated = [](eng::Engine& e) { modique::ApplyPlayerSettings(e); };
  // The page keeps running after main returns: the session lives as long as it.
  auto* session = new plat::Session(o, hooks);
  if (!session->Open(&error)) {
    Fail(error);
    return 0;
  }
  plat::RunWeb(*session);
  return 0;
}
