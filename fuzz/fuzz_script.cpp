// The script parser and the command table: every line of the input runs as one script against a
// host whose game will not start, so each command's words are checked and none may crash.

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/automation/driver.h"
#include "engine/store/clock.h"
#include "engine/store/store.h"
#include "fuzz/fuzz_common.h"

namespace {

class NoGame final : public eng::GameHost {
 public:
  eng::Engine* engine() override { return nullptr; }
  bool Launch(std::string* error) override {
    *error = "no game in the fuzzer";
    return false;
  }
  bool LaunchEmpty(std::string* error) override { return Launch(error); }
  void Step() override {}
  bool Restart(std::string* error) override { return Launch(error); }
  eng::ManualClock& clock() override { return clock_; }
  eng::SettingsStore& store() override { return *store_; }
  bool Screenshot(const std::string&, std::string* error) override { return Launch(error); }
  bool quit() const override { return false; }

 private:
  eng::ManualClock clock_{1'700'000'000'000, 0};
  std::unique_ptr<eng::SettingsStore> store_ = eng::SettingsStore::InMemory();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  std::vector<std::string> words;
  std::string why;
  eng::ScriptDriver::Split(text.substr(0, text.find('\n')), &words, &why);
  NoGame host;
  std::ostringstream out, err;
  eng::ScriptDriver driver(host, out, err);
  std::istringstream lines(text);
  driver.Run(lines, size > 0 && data[0] == '-');
  return 0;
}
