// Screen and prefab files: the input is a screen file, or (first byte 'P') a prefab that a
// screen instantiates, with the game's own component types registered. Never a crash, and a
// fault always names the file.

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/scene/registry.h"
#include "fuzz/fuzz_common.h"
#include "game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    eng::RegisterEngineTypes();
    modique::RegisterGameTypes();
    return true;
  }();
  (void)registered;
  static eng::Engine engine{eng::EngineContext{}};
  static eng::ScreenLoader loader = [] {
    eng::ScreenLoader l(fuzz::Scratch() + "/screens", fuzz::Scratch() + "/prefabs");
    modique::InstallGenerators(l, std::string(MODIQUE_SOURCE_DIR) + "/content");
    return l;
  }();
  std::string text = fuzz::Text(data, size);
  std::string error;
  if (!text.empty() && text[0] == 'P') {
    fuzz::WriteFile(fuzz::Scratch() + "/prefabs/Fuzz.json", text.substr(1));
    text =
        R"({"objects": [{"prefab": "Fuzz", "name": "A"}, {"name": "B", "children": [{"prefab": "Fuzz"}]}]})";
  }
  auto scene = loader.LoadFromText(engine, "Fuzz", text, "screens/Fuzz.json", &error);
  if (!scene && error.rfind("screens/Fuzz.json", 0) != 0) __builtin_trap();
  return 0;
}
