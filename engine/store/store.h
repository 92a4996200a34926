#pragma once
// SettingsStore: the persistent key-value store of the game, on SQLite. Every write is committed
// before the call returns; reads come from an in-memory cache. Keys are used exactly as given.

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class FolderLocks;

class SettingsStore {
 public:
  // Opens (or creates) the store in folder `dir`, taking the folder with `locks` (which must
  // outlive the store). Returns null with *error set when another process holds the folder. A
  // damaged file is moved aside and a fresh store starts.
  static std::unique_ptr<SettingsStore> Open(const std::string& dir, FolderLocks& locks,
                                             std::string* error);
  // A store that lives in memory only (tests).
  static std::unique_ptr<SettingsStore> InMemory();
  // Keeps the (closed) store of folder `dir` under "<file>.reset-<stamp>[-n]", its write-ahead
  // log beside it, so the next Open starts fresh and nothing is lost. True when there was no
  // store to move; false with *error when a rename fails (the store is then left in place).
  static bool MoveAside(const std::string& dir, const std::string& stamp, std::string* aside,
                        std::string* error);

  virtual ~SettingsStore() = default;
  virtual int ReadInt(const std::string& key, int def = 0) = 0;
  virtual void WriteInt(const std::string& key, int value) = 0;
  virtual std::string ReadText(const std::string& key, const std::string& def = "") = 0;
  virtual void WriteText(const std::string& key, const std::string& value) = 0;
  virtual bool Contains(const std::string& key) = 0;
  // What a key holds, without the log line a read of the other kind writes (tools, the script
  // driver).
  enum class Kind { Absent, Int, Text };
  virtual Kind KindOf(const std::string& key) { return Contains(key) ? Kind::Int : Kind::Absent; }
  // A moment where no frame waits (between screens): fold the write-ahead log back.
  virtual void Checkpoint() {}
  // Retry writes that could not be committed before; true when nothing is pending.
  virtual bool FlushPending() { return true; }
  // Changes kept in memory that are not in the file yet.
  virtual int PendingCount() const { return 0; }
  // A quiet moment at the end of a frame: folds the write-ahead log back once it has grown
  // past kCheckpointBytes, so it never grows without limit on one long screen.
  virtual void Idle() {}
  static constexpr int64_t kCheckpointBytes = 4 << 20;
  // What the player must be told, once per condition (progress cannot be saved: a read-only
  // folder, a full disk); empty when there is nothing new.
  virtual std::string TakeNotice() { return {}; }
};

}  // namespace eng
