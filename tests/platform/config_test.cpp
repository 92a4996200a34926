// The configuration: content/config/*.json merged in name order, --config over it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/config.h"

namespace fs = std::filesystem;

TEST(Config, MergesFilesThenTheOverride) {
  // The process id keeps test runs going on at the same time out of each other's folder, and the
  // removal below clears leftovers from a run that stopped early.
  fs::path dir = fs::temp_directory_path() / ("modique-config-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "config");
  // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before LoadConfig reads it.
  std::ofstream(dir / "config/a.json")
      << R"({"remote": {"showAds": true}, "store": "https://a", "ads": {"id": 1}})";
  // Both the comment line and the trailing comma must be accepted. "ads" also appears in a.json:
  // the merge goes into the object, so id from a.json and banner from this file are both present
  // afterwards.
  std::ofstream(dir / "config/b.json") << "// comments are fine\n{\"ads\": {\"banner\": \"x\"},}\n";
  std::ofstream(dir / "over.json") << R"({"remote": {"showAds": false}, "store": "https://b"})";
  nlohmann::json j;
  std::string err;
  ASSERT_TRUE(plat::LoadConfig(dir.string(), (dir / "over.json").string(), &j, &err)) << err;
  EXPECT_EQ(j["remote"]["showAds"], false);
  EXPECT_EQ(j["store"], "https://b");
  EXPECT_EQ(j["ads"]["id"], 1);
  EXPECT_EQ(j["ads"]["banner"], "x");

  std::ofstream(dir / "bad.json") << "{ \"unclosed\": ";
  // Broken JSON and an absent override are both errors, and the message must name the file
  // concerned.
  EXPECT_FALSE(plat::LoadConfig(dir.string(), (dir / "bad.json").string(), &j, &err));
  EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
  EXPECT_FALSE(plat::LoadConfig(dir.string(), (dir / "none.json").string(), &j, &err));
  EXPECT_NE(err.find("none.json"), std::string::npos) << err;
  fs::remove_all(dir);
}

TEST(Config, HostileOverrideFilesAreRefusedNamingTheFile) {
  fs::path dir = fs::temp_directory_path() / ("modique-config-hostile-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "config");
  // Each row pairs a file's text with a phrase its error must contain. 1e400 is too large for a
  // double, the brackets nest 100000 levels against a limit of 256, and the last text is valid
  // JSON but not an object.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"adLatencySeconds": 1e400})", "number overflow"},
      {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 256"},
      {"[1, 2]", "expected a JSON object"},
  };
  for (const auto& [text, why] : cases) {
    std::ofstream(dir / "over.json", std::ios::trunc) << text;
    nlohmann::json j;
    std::string err;
    EXPECT_FALSE(plat::LoadConfig(dir.string(), (dir / "over.json").string(), &j, &err)) << why;
    EXPECT_NE(err.find((dir / "over.json").string()), std::string::npos) << err;
    EXPECT_NE(err.find(why), std::string::npos) << err;
  }
  fs::remove_all(dir);
}
