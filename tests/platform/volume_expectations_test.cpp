// expect-volume: a failure names the channel with what it plays at; wrong words and levels out
// of 0..100 end the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modique_runner.h"

namespace {

// Runs short scripts through the program and looks for the exact message each must leave on the
// error stream. An unmet level is a FAIL that names the channel and its real volume; an unknown
// channel or a level out of range is an ERROR.
TEST(VolumeExpectations, NameTheChannelAndRefuseWrongWords) {
  if (!std::filesystem::exists(testing_modique::ModiquePath()))
    GTEST_SKIP() << "modique is not built at " << testing_modique::ModiquePath();
  for (const auto& [script, line] : std::initializer_list<std::pair<const char*, const char*>>{
           {"set-int SettingsEffectsVolume 30\nframes 1\nexpect-volume effects 30\nexpect-volume "
            "music 30\n",
            "FAIL line 4: expect-volume music 30: expected the music channel at volume 30, found "
            "100"},
           {"expect-volume bass 30\n",
            "ERROR line 1: expect-volume bass 30: wrong words; usage: expect-volume "
            "music|effects N"},
           {"expect-volume music 101\n",
            "ERROR line 1: expect-volume music 101: 101 is out of "
            "range (0-100)"},
       }) {
    auto r = testing_modique::RunModique(script);
    EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
  }
}

}  // namespace
