// modique: the game in a window, headless under a script, or checking its content.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/driver.h"
#include "engine/scene/registry.h"
#include "engine/scene/world_commands.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "game.h"
#include "platform/quit_signals.h"
#include "platform/session.h"
#include "platform/window.h"
#include "settings/Settings.h"

#if __has_include("catalogue/catalogue.h")
#include "catalogue/catalogue.h"
// Defined only where the header is found at compile time. CheckContent tests this name, so a build
// without the header still compiles and --check-content then covers the screen files alone.
#define MODIQUE_HAS_CATALOGUE_CHECK 1
#endif

namespace fs = std::filesystem;

namespace {

const char* kHelp =
    "Usage: modique [OPTIONS]\n"
    "\n"
    "Plays Modique in a window, or headless on simulated time under a script.\n"
    "\n"
    "  --headless              no window and no sound; needs --script\n"
    "  --script FILE|-         run the commands of FILE (or standard input, answering each)\n"
    "  --data-dir DIR          folder of the settings store and every file the game writes\n"
    "                          (created when missing; default: the user's data folder)\n"
    "  --seed N                seed of the one random generator (default: from the clock)\n"
    "  --clock YYYY-MM-DDTHH:MM:SS\n"
    "                          local wall-clock time at start (headless: then moves only\n"
    "                          with simulated time and clock commands)\n"
    "  --config FILE           JSON values over the game's configuration\n"
    "  --window WxH            window size in screen units (default 540x960)\n"
    "  --screen NAME           start on screen NAME instead of the first one (development)\n"
    "  --stats                 frame statistics: an overlay in the window, percentiles of\n"
    "                          frame time and main-loop work in the log at exit\n"
    "  --picture-cache MIB     memory for decoded pictures (default 96)\n"
    "  --check-content         check every screen file and the catalogue; exit 1 on a fault\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 fine, 1 failed expectations or content faults, 2 the game could not start\n"
    "or a script ended on an ERROR.\n";

// The player's settings: keys of the settings store that the Options panel writes; a relaunch
// applies them before its first screen.
std::string SettingsHelp() {
  std::string s =
      "\nThe player's settings (whole numbers in the settings store, written by the Options\n"
      "panel of the title menu and the hubs):\n";
  // The list comes from kAll, so a setting added there shows up in --help with its meaning and
  // default and needs no edit here.
  for (const auto& k : modique::settings::kAll) {
    std::string line = std::string("  ") + k.key;
    // Pads the key so the meanings line up at column 26, while a long key still keeps one space: a
    // 10-character key makes 12 characters and is padded to 26, a 30-character key makes 32 and
    // grows to 33.
    line.resize(std::max<size_t>(line.size() + 1, 26), ' ');
    s += line + k.meaning + " (default " + std::to_string(k.def) + ")\n";
  }
  return s;
}

// The starting values are what a run gets when an option is left out. Empty strings and empty
// optionals mean "not given": main replaces an empty dataDir with DefaultDataDir(), and Hooks
// replaces an empty screen with the game's own first one.
struct Flags {
  bool headless = false;
  bool checkContent = false;
  bool stats = false;
  size_t pictureCacheBytes = plat::DrawRenderer::kDefaultCacheBudget;
  std::string dataDir, configFile, script, screen;
  std::optional<uint64_t> seed;
  std::optional<eng::DateTime> clock;
  plat::WindowOptions window;
};

// False with *error on a bad command line; *exitNow set for --help / --version.
bool ParseFlags(int argc, char** argv, Flags* f, std::string* error, bool* exitNow) {
  std::vector<std::string> a(argv + 1, argv + argc);
  for (size_t i = 0; i < a.size(); ++i) {
    // A reference into the vector, which is not resized during the loop. It therefore still names
    // the option after value() has moved i on, and the error texts rely on that.
    const std::string& k = a[i];
    // Takes the next word as the value, whatever it looks like, and steps i past it so the loop
    // doesn't read it as an option. "--script --seed" thus asks for a script called "--seed".
    auto value = [&](std::string* out) {
      if (i + 1 >= a.size()) {
        *error = k + " needs a value";
        return false;
      }
      *out = a[++i];
      return true;
    };
    std::string v;
    // Help and version return at once: words after them are not looked at, but a bad option before
    // them has already failed the parse.
    if (k == "--help" || k == "-h") {
      std::cout << kHelp << SettingsHelp();
      *exitNow = true;
      return true;
    } else if (k == "--version") {
      std::cout << "modique " << MODIQUE_VERSION << "\n";
      *exitNow = true;
      return true;
    } else if (k == "--headless") {
      f->headless = true;
    } else if (k == "--check-content") {
      f->checkContent = true;
    } else if (k == "--data-dir") {
      if (!value(&f->dataDir)) return false;
    } else if (k == "--config") {
      if (!value(&f->configFile)) return false;
    } else if (k == "--window") {
      if (!value(&v)) return false;
      int w = 0, h = 0;
      char x = 0, extra = 0;
      // The fourth conversion is there to catch trailing text: "540x960" converts three items,
      // "540x960p" four and "540" only one. The width must lie in 90-8192 and the height in
      // 160-8192.
      if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 90 ||
          h < 160 || w > 8192 || h > 8192) {
        *error = "--window needs WIDTHxHEIGHT (e.g. 540x960), not " + v;
        return false;
      }
      f->window.width = w;
      f->window.height = h;
    } else if (k == "--stats") {
      f->stats = true;
    } else if (k == "--picture-cache") {
      if (!value(&v)) return false;
      char* end = nullptr;
      unsigned long mib = std::strtoul(v.c_str(), &end, 10);
      // strtoul accepts a minus sign and wraps the number round, hence the test on the first
      // character. An empty word would leave *end at zero and needs its own test, and a number too
      // big for the type comes back as the largest value, which the upper limit refuses.
      if (v.empty() || *end || v[0] == '-' || mib < 1 || mib > 65536) {
        *error = "--picture-cache needs a size in MiB (1-65536), not " + v;
        return false;
      }
      // Widened before the shift, so the multiplication by 1048576 happens in size_t: 96 MiB
      // becomes 100663296 bytes.
      f->pictureCacheBytes = size_t(mib) << 20;
    } else if (k == "--screen") {
      if (!value(&f->screen)) return false;
    } else if (k == "--script") {
      if (!value(&f->script)) return false;
    } else if (k == "--seed") {
      if (!value(&v)) return false;
      char* end = nullptr;
      unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      // Base 10 only: "0x10" stops at the x, leaves *end non-zero and is refused.
      if (v.empty() || *end || v[0] == '-') {
        *error = "--seed needs a whole number, not " + v;
        return false;
      }
      // Being an optional, a given seed of 0 stays distinct from no seed at all.
      f->seed = n;
    } else if (k == "--clock") {
      if (!value(&v)) return false;
      eng::DateTime t;
      if (!eng::ParseIsoDateTime(v, &t)) {
        *error = "--clock needs YYYY-MM-DDTHH:MM:SS, not " + v;
        return false;
      }
      f->clock = t;
    } else {
      *error = "unknown option " + k + " (see --help)";
      return false;
    }
  }
  if (!f->script.empty()) f->headless = true;  // scripts always run on simulated time
  // Tested after the loop, so the options may come in any order. --check-content is let through
  // without a script because main leaves for CheckContent before it would run one.
  if (f->headless && f->script.empty() && !f->checkContent) {
    *error = "--headless needs --script FILE (or --script - for standard input)";
    return false;
  }
  return true;
}

plat::GameHooks Hooks(const std::string& startScreen = "") {
  plat::GameHooks h;
  // Captures a copy of the name. The hook is called after Hooks has returned, when a reference to
  // the default argument would already dangle.
  h.firstScreen = [startScreen] {
    return startScreen.empty() ? modique::FirstScreen() : startScreen;
  };
  h.resetRunState = [] { modique::ResetRunState(); };
  h.installGenerators = [](eng::ScreenLoader& l, const std::string& dir) {
    modique::InstallGenerators(l, dir);
  };
  h.engineCreated = [](eng::Engine& e) { modique::ApplyPlayerSettings(e); };
  return h;
}

// SDL hands over a string that the caller must free, or null on failure, in which case a folder
// relative to the working directory is used. SDL's path ends in a separator; the loop strips
// trailing slashes but leaves a lone "/" as the root.
std::string DefaultDataDir() {
  char* p = SDL_GetPrefPath("", "Modique");
  std::string dir = p ? p : "";
  SDL_free(p);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir.empty() ? std::string("modique-data") : dir;
}

// Opens a headless session with an in-memory store and no data folder, then gathers the faults of
// all screens before reporting, so one run lists everything. Returns 2 when the session can't
// start, 1 when there are faults and 0 otherwise.
int CheckContent(const std::string& contentDir) {
  plat::SessionOptions o;
  o.headless = true;
  o.contentDir = contentDir;
  o.inMemoryStore = true;
  plat::Session session(o, Hooks());
  std::string error;
  // LaunchEmpty is tried only after Open has succeeded. The checks below run against the session's
  // engine, so both must come first.
  if (!session.Open(&error) || !session.LaunchEmpty(&error)) {
    std::cerr << "modique: " << error << "\n";
    return 2;
  }
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that can't be opened gives an empty loop instead of an
  // exception. A screen's name is its file name without the extension: "Menu.json" is checked as
  // "Menu".
  for (const auto& e : fs::directory_iterator(contentDir + "/screens", ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  // Directory order is unspecified; sorting keeps the report in the same order from one machine to
  // the next.
  std::sort(names.begin(), names.end());
  std::vector<std::string> faults;
  for (const auto& n : names) session.loader().Check(*session.engine(), n, &faults);
#ifdef MODIQUE_HAS_CATALOGUE_CHECK
  modique::CheckCatalogue(contentDir, &faults);
#endif
  for (const auto& f : faults) std::cout << f << "\n";
  std::cout << names.size() << " screens checked, " << faults.size() << " fault(s)\n";
  return faults.empty() ? 0 : 1;
}

// The commands hold the session by reference, so it must outlive any script that uses them; main
// registers and runs them within the session's own block. Each handler returns an empty string
// when it has done its work and a usage text when the words are wrong.
void RegisterWorld(plat::Session& session) {
  // Writes *out only when there is exactly one word and it matches. The callers leave their bool
  // unset and read it only after true.
  auto yesNo = [](const std::vector<std::string>& a, const char* yes, const char* no, bool* out) {
    if (a.size() != 1 || (a[0] != yes && a[0] != no)) return false;
    *out = a[0] == yes;
    return true;
  };
  eng::RegisterWorldCommand("network",
                            [&session, yesNo](eng::Engine*, const std::vector<std::string>& a) {
                              bool on;
                              if (!yesNo(a, "on", "off", &on))
                                return std::string("wrong words; usage: network on|off");
                              session.phone().SetNetwork(on);
                              return std::string();
                            });
  // What another app left on the clipboard, for a paste to find.
  eng::RegisterWorldCommand("clipboard",
                            [&session](eng::Engine*, const std::vector<std::string>& a) {
                              if (a.size() != 1)
                                return std::string("wrong words; usage: clipboard \"TEXT\"");
                              session.phone().SetClipboardText(a[0]);
                              return std::string();
                            });
  eng::RegisterWorldCommand("permission",
                            [&session, yesNo](eng::Engine*, const std::vector<std::string>& a) {
                              bool yes;
                              if (!yesNo(a, "yes", "no", &yes))
                                return std::string("wrong words; usage: permission yes|no");
                              session.phone().SetPermission(yes);
                              return std::string();
                            });
}

int RunScript(plat::Session& session, const std::string& script) {
  eng::ScriptDriver driver(session, std::cout, std::cerr);
  if (script == "-") return driver.Run(std::cin, true);
  std::ifstream in(script);
  // An unreadable script still prints a totals line on standard output, as main does when a
  // headless session fails to open, so a reader of the totals finds one in both cases.
  if (!in) {
    std::cerr << "modique: cannot read the script " << script << "\n";
    std::cout << "0 passed, 0 failed\n";
    return 2;
  }
  return driver.Run(in, false);
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  std::string error;
  bool exitNow = false;
  if (!ParseFlags(argc, argv, &flags, &error, &exitNow)) {
    std::cerr << "modique: " << error << "\n";
    return 2;
  }
  if (exitNow) return 0;
  plat::InstallQuitSignals();

  // Registration precedes both the content check and the game, since either one loads screens that
  // name these types.
  eng::RegisterEngineTypes();
  modique::RegisterGameTypes();

  const std::string contentDir = plat::FindContentDir();
  if (!fs::is_directory(contentDir + "/screens")) {
    std::cerr << "modique: no built content at " << contentDir
              << " (build the project, or point MODIQUE_CONTENT at a content folder)\n";
    return 2;
  }
  // Leaves before the video is opened, so content can be checked on a machine without a display.
  if (flags.checkContent) return CheckContent(contentDir);

  if (!flags.headless) {
    std::string why;
    // Comes before the session is built, so a missing display ends the run before the data folder
    // is chosen or opened.
    if (!plat::OpenVideo(&why)) {
      std::cerr << "modique: no display to open a window on (" << why << ").\n"
                << "To play without a window: modique --headless --script FILE\n";
      return 2;
    }
  }

  plat::SessionOptions o;
  o.headless = flags.headless;
  // DefaultDataDir is called only when no folder was given, because SDL_GetPrefPath creates the
  // folder it returns.
  o.dataDir = flags.dataDir.empty() ? DefaultDataDir() : flags.dataDir;
  o.contentDir = contentDir;
  o.configFile = flags.configFile;
  o.seed = flags.seed;
  o.clockStart = flags.clock;
  o.sound = !flags.headless;
  o.stats = flags.stats;
  o.pictureCacheBytes = flags.pictureCacheBytes;
  int status = 0;
  {
    plat::Session session(o, Hooks(flags.screen));
    if (!session.Open(&error)) {
      std::cerr << "modique: " << error << "\n";
      if (flags.headless) std::cout << "0 passed, 0 failed\n";
      return 2;
    }
    RegisterWorld(session);
    status =
        flags.headless ? RunScript(session, flags.script) : plat::RunWindow(session, flags.window);
    // Asked after the run, while the session still exists. Lost changes are reported but leave the
    // exit status as the run set it.
    if (const int unsaved = session.UnsavedChanges(); unsaved > 0)
      std::cerr << "modique: " << unsaved
                << " change(s) could not be saved (the disk is full or the data folder cannot be "
                   "written)\n";
  }
  // Stands after the block so that the session is destroyed while SDL is still up.
  SDL_Quit();
  return status;
}
