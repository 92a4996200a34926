// The catalogue: the input replaces one of its four files (chosen by the first byte) in a copy
// of the shipped catalogue, then the game loads it.

#include <cstdint>
#include <filesystem>
#include <string>

#include "catalogue/catalogue.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const char* kFiles[] = {"wardrobe.json", "events.json", "names.json", "texts.json"};
  const std::string dir = fuzz::Scratch() + "/content";
  static const bool copied = [&] {
    fs::create_directories(dir + "/catalogue");
    for (const char* f : kFiles)
      fs::copy_file(std::string(MODIQUE_SOURCE_DIR) + "/content/catalogue/" + f,
                    dir + "/catalogue/" + f, fs::copy_options::overwrite_existing);
    return true;
  }();
  (void)copied;
  if (size == 0) return 0;
  const char* file = kFiles[data[0] % 4];
  const std::string path = dir + "/catalogue/" + file;
  fuzz::WriteFile(path, fuzz::Text(data + 1, size - 1));
  modique::Catalogue c;
  std::string error;
  if (!c.Load(dir, &error) && error.empty()) __builtin_trap();
  fs::copy_file(std::string(MODIQUE_SOURCE_DIR) + "/content/catalogue/" + file, path,
                fs::copy_options::overwrite_existing);
  return 0;
}
