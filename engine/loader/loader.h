#pragma once
// Screen files: content/screens/<name>.json (JSON with // and /* */ comments allowed), and
// prefabs in content/prefabs/<name>.json. The format is described in docs/screen-files.md.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace eng {

// A generator expands a JSON node {"generate": NAME, ...} into a JSON array of object nodes
// (in an object list) or into a JSON value (in a field). The game registers "catalogue".
// Returns false with *error set on bad input.
using Generator =
    std::function<bool(const nlohmann::json& node, nlohmann::json* out, std::string* error)>;

class ScreenLoader {
 public:
  ScreenLoader(std::string screensDir, std::string prefabsDir);

  void AddGenerator(const std::string& name, Generator g);

  // Builds the screen `name` for `engine`. On any fault returns null and *error names the
  // file and the object path ("screens/MainMenu.json: Canvas/Play: unknown method X.Y").
  // Nothing is half-built: objects are created, fields set and references resolved before
  // any component is woken.
  std::unique_ptr<Scene> Load(Engine& engine, const std::string& name, std::string* error);
  // The same from text (tests); `fileLabel` names it in errors.
  std::unique_ptr<Scene> LoadFromText(Engine& engine, const std::string& name,
                                      const std::string& text, const std::string& fileLabel,
                                      std::string* error);
  // Reads and checks a screen file without keeping it (--check-content). Appends every fault.
  bool Check(Engine& engine, const std::string& name, std::vector<std::string>* faults);

  // A SceneFactory for Engine::SetSceneFactory.
  SceneFactory Factory();
  // For Engine::SetAsyncSceneFactory: the screen file read and expanded on a thread of its own,
  // the objects made on the main loop.
  AsyncSceneFactory AsyncFactory();
  const std::map<std::string, Generator>& generators() const { return generators_; }
  // Runs a task off the main loop; an asynchronous build hands it what it no longer needs (the
  // expanded screen file) to free there. Set before AsyncFactory; unset, it is freed in place.
  using Releaser = std::function<void(std::function<void()> task)>;
  void SetReleaser(Releaser r) { releaser_ = std::move(r); }
  const Releaser& releaser() const { return releaser_; }
  // Whether an asynchronous build waits, on the frame it starts making objects, for the file's
  // expansion (the same frames on any machine: headless) or lets the frame go by until it is
  // done (a window, whose switch waits for decoded pictures anyway). Set before AsyncFactory.
  void SetWaitForExpansion(bool wait) { waitForExpansion_ = wait; }
  bool waitForExpansion() const { return waitForExpansion_; }

  // JSON with comments and trailing commas removed.
  static bool ParseJsonc(const std::string& text, nlohmann::json* out, std::string* error);
  // Reads and parses a JSONC file; *error is "<path>: cannot be read" or "<path>: <why>".
  static bool ReadJsoncFile(const std::string& path, nlohmann::json* out, std::string* error);

 private:
  std::string screensDir_, prefabsDir_;
  std::map<std::string, Generator> generators_;
  Releaser releaser_;
  bool waitForExpansion_ = true;
  // Builds take turns, whatever thread they run on: generators keep caches of their own.
  std::shared_ptr<std::mutex> buildMu_ = std::make_shared<std::mutex>();
};

}  // namespace eng
