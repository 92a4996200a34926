#pragma once
// The script driver: runs a headless game from a script of commands (README.md lists them;
// the command words, answers and exit codes are a fixed contract).

#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/registry.h"

namespace eng {

class Audio;
class Engine;
class ManualClock;
class SceneObject;
class SettingsStore;
class TextMetrics;

// What the driver needs from the program that runs the game.
class GameHost {
 public:
  virtual ~GameHost() = default;
  // The running game; null before the first launch and after the game quit.
  virtual Engine* engine() = 0;
  // Starts the game at its first screen (when it is not running).
  virtual bool Launch(std::string* error) = 0;
  // A game with no screen yet, for `load` before the first screen.
  virtual bool LaunchEmpty(std::string* error) = 0;
  // One frame of 1/60 s of simulated time (the wall clock moves with it).
  virtual void Step() = 0;
  // Ends the game as a quit does and launches it again on the same data folder and clock.
  virtual bool Restart(std::string* error) = 0;
  virtual ManualClock& clock() = 0;
  virtual SettingsStore& store() = 0;
  // What the screen shows now, as a PNG file at reference resolution.
  virtual bool Screenshot(const std::string& file, std::string* error) = 0;
  // True once the game asked to quit (and was ended).
  virtual bool quit() const = 0;
  // True when the program was told to stop (SIGTERM, SIGINT): the script ends there.
  virtual bool stopping() const { return false; }
  // Frame statistics since the game started: "frames N work-p50 A work-p99 B work-max C
  // pending P cache-bytes M".
  virtual std::string StatsLine() {
    return "frames 0 work-p50 0.00 work-p99 0.00 work-max 0.00 pending 0 cache-bytes 0";
  }
  // The sound output, which keeps account of the sounds started (default: the running game's).
  virtual Audio* audio();
  // The font metrics the screen's texts draw with; null when nothing draws texts.
  virtual TextMetrics* textMetrics() { return nullptr; }
};

class ScriptDriver {
 public:
  // `out` gets answers, dumps and the closing count; `err` gets FAIL and ERROR lines.
  ScriptDriver(GameHost& host, std::ostream& out, std::ostream& err);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  // Runs a whole script; returns the exit status (0 all held, 1 some failed, 2 error).
  int Run(std::istream& in, bool interactive);
  int RunText(const std::string& text);

  int passed() const { return passed_; }
  int failed() const { return failed_; }

  // Splits a command line into words (quotes and \" \\ escapes); false on an open quote.
  static bool Split(const std::string& line, std::vector<std::string>* words, std::string* error);

  struct Outcome;
  // "Type.field" or "Type.field[i]".
  struct FieldRef {
    std::string type, field;
    int index = -1;
  };

 private:
  struct StoredValue {
    enum Kind { Absent, Int, Text } kind = Absent;
    int number = 0;
    std::string text;
    std::string Shown() const;
  };
  using Words = std::vector<std::string>;  // a command line: the command's name, then its words
  // One script command: `minArgs`..`maxArgs` words after the name, else the usage line.
  struct Command {
    const char* name;
    size_t minArgs, maxArgs;
    const char* usage;
    Outcome (ScriptDriver::*handler)(const Words& w);
  };
  static const Command kCommands[];
  static const Command* FindCommand(const std::string& name);
  static Outcome Usage(const std::string& name);  // "wrong words; usage: ..."
  Outcome Execute(const Words& w);

  // Command handlers (`w[0]` is the command's name).
  Outcome Wait(const Words& w);  // wait, frames
  Outcome UntilScene(const Words& w);
  Outcome ExpectScene(const Words& w);
  Outcome Load(const Words& w);
  Outcome Restart(const Words& w);
  Outcome Clock(const Words& w);
  Outcome TapCommand(const Words& w);
  Outcome Drag(const Words& w);
  Outcome Scrub(const Words& w);
  Outcome Position(const Words& w);
  Outcome Pointer(const Words& w);  // press, move
  Outcome Release(const Words& w);
  Outcome Key(const Words& w);
  Outcome CallCommand(const Words& w);
  Outcome CallOn(const Words& w);
  Outcome Focus(const Words& w);
  Outcome SetInt(const Words& w);
  Outcome SetText(const Words& w);
  Outcome ExpectInt(const Words& w);
  Outcome ExpectText(const Words& w);
  Outcome ExpectAbsent(const Words& w);
  Outcome Get(const Words& w);
  Outcome ExpectActive(const Words& w);
  Outcome ExpectLabel(const Words& w);
  Outcome ExpectPicture(const Words& w);
  Outcome ExpectField(const Words& w);  // expect-field, expect-field-on
  Outcome ExpectLog(const Words& w);
  Outcome ExpectClipboard(const Words& w);
  Outcome Dump(const Words& w);
  Outcome Screenshot(const Words& w);
  Outcome Stats(const Words& w);
  Outcome ExpectSound(const Words& w);
  Outcome ExpectPlaying(const Words& w);
  Outcome ExpectVolume(const Words& w);
  Outcome ExpectTextFits(const Words& w);
  Outcome ExpectTouchSize(const Words& w);
  Outcome ExpectTextSize(const Words& w);

  Outcome Tap(const std::string& target);
  Outcome Call(SceneObject* on, const std::string& method, const std::vector<std::string>& args);
  bool EnsureStarted(std::string* error);
  void Step();  // one frame of the host
  void Advance(int frames);
  Engine* Running(std::string* error);
  // What a label check needs: the running engine, the subtree named by word `targetAt` of `w`
  // when there is one (else null: every loaded screen), and the fonts to measure with.
  bool LabelCheck(const Words& w, size_t targetAt, Engine** e, SceneObject** root,
                  TextMetrics** metrics, std::string* error);
  SceneObject* Resolve(const std::string& target, std::string* error);
  // `info` (optional) gets the component field read, or null for a class-wide field.
  bool ReadField(const FieldRef& ref, SceneObject* on, FieldValue* out, std::string* error,
                 const FieldInfo** info = nullptr);
  StoredValue ReadKey(const std::string& key);
  void CollectSounds();  // moves the sounds started since the last look into sounds_

  GameHost& host_;
  std::ostream& out_;
  std::ostream& err_;
  int passed_ = 0, failed_ = 0;
  bool interactive_ = false;
  bool errored_ = false;
  bool launched_ = false;
  bool unframed_ = false;  // the screen was just loaded and has had no frame yet
  int logObserver_ = 0;
  std::mutex logMu_;
  std::vector<std::string> log_;
  std::vector<std::string> sounds_;  // started since the script began or the last held expect-sound
  Vec2 pointer_;
  bool pointerHeld_ = false;
};

}  // namespace eng
