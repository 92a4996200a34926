#include "engine/store/store.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/services.h"
#include "engine/store/log.h"

// Durability: WAL with synchronous=NORMAL. A commit is in the write-ahead log (the OS page cache)
// before the write returns, so it survives the process being killed at any moment; only a power
// loss can take the commits made since the last checkpoint (the file stays consistent). FULL would
// add an fsync to every write — milliseconds on phone flash, too slow for a frame.
// The automatic checkpoint is off (it stalls one write in a thousand for 7-14 ms); the engine calls
// Checkpoint() between screens, which also makes everything before it safe from power loss.
// One process per data folder: a lock the platform takes on the folder (FolderLocks); inside it
// SQLite runs in exclusive locking mode.

namespace eng {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, std::string>;

constexpr const char* kDbName = "settings.db";
constexpr int kApplicationId = 0x4D6F6451;  // "MoDQ": tells our file from any other SQLite file
constexpr const char* kLogPrefix = "Settings store: ";
constexpr const char* kReadOnlyNotice =
    "Your progress cannot be saved: the game's folder is read-only";
constexpr const char* kFullNotice = "Your progress cannot be saved until there is space";

// Why a file operation failed, as far as the player is concerned.
enum class Cause { None, ReadOnly, Full };

Cause CauseOf(int rc, int sysErrno) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_FULL || sysErrno == ENOSPC || sysErrno == EDQUOT || sysErrno == EFBIG)
    return Cause::Full;
  if (primary == SQLITE_READONLY || sysErrno == EACCES || sysErrno == EROFS || sysErrno == EPERM)
    return Cause::ReadOnly;
  return Cause::None;
}

const char* KindName(const Value& v) { return v.index() == 0 ? "an integer" : "a text"; }

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

using LockResult = FolderLocks::Result;

// ---- SQLite helpers ----

// Corruption and "not a database" mean the file is damaged; anything else (full disk, read-only
// folder, I/O error) is a passing condition that must never cost the player the file.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

enum class Inspection { Fresh, Ours, Damaged, Unavailable };

// Reads the file without writing to it: decides whether it is ours, empty, or damaged, and loads
// its values into *rows.
Inspection Inspect(sqlite3* db, std::map<std::string, Value>* rows, std::string* why) {
  auto fail = [&](int rc) {
    *why = sqlite3_errmsg(db);
    return IsDamage(rc) ? Inspection::Damaged : Inspection::Unavailable;
  };
  int rc;
  int appId = 0;
  {
    Statement s;
    rc = sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(s.stmt);
    if (rc == SQLITE_ROW)
      appId = sqlite3_column_int(s.stmt, 0);
    else if (rc != SQLITE_DONE)
      return fail(rc);
  }
  int objects = 0;
  bool hasTable = false;
  {
    Statement s;
    rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
      ++objects;
      const char* type = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
      const char* name = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1));
      if (type && name && std::strcmp(type, "table") == 0 && std::strcmp(name, "settings") == 0)
        hasTable = true;
    }
    if (rc != SQLITE_DONE) return fail(rc);
  }
  if (objects == 0 && appId == 0) return Inspection::Fresh;
  if (appId != kApplicationId) {
    *why = "not a settings store (foreign schema)";
    return Inspection::Damaged;
  }
  if (!hasTable) {
    *why = "the settings table is missing";
    return Inspection::Damaged;
  }
  {
    Statement s;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) return fail(rc);
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0) {
      std::string text = verdict ? verdict : "?";
      for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
      if (text.size() > 200) text = text.substr(0, 200) + "...";
      *why = "integrity check failed: " + text;
      return Inspection::Damaged;
    }
  }
  {
    Statement s;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) {
      *why = std::string("unexpected settings table: ") + sqlite3_errmsg(db);
      return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Inspection::Damaged
                                                         : Inspection::Unavailable;
    }
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
      const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
      std::string key(k ? k : "", sqlite3_column_bytes(s.stmt, 0));
      const int type = sqlite3_column_type(s.stmt, 1);
      if (type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s.stmt, 1);
        if (v >= INT_MIN && v <= INT_MAX) {
          (*rows)[key] = static_cast<int>(v);
          continue;
        }
      } else if (type == SQLITE_TEXT) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1));
        (*rows)[key] = std::string(t ? t : "", sqlite3_column_bytes(s.stmt, 1));
        continue;
      }
      LogLine(kLogPrefix, "ignoring ", Quoted(key),
              ": its stored value is neither an integer nor a text");
    }
    if (rc != SQLITE_DONE) return fail(rc);
  }
  return Inspection::Ours;
}

bool Exec(sqlite3* db, const char* sql, std::string* why) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) {
    *why = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return false;
  }
  return true;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// ---- the store ----

class Store final : public SettingsStore {
 public:
  // dir empty: in memory only.
  Store(std::string dir, FolderLocks* locks) : dir_(std::move(dir)), locks_(locks) {}

  ~Store() override {
    if (!dir_.empty() && !FlushPending()) {
      std::string keys;
      for (auto& [key, value] : pending_) keys += (keys.empty() ? "" : ", ") + Quoted(key);
      LogLine(kLogPrefix, pending_.size(), " change(s) could not be saved before closing: ", keys);
    }
    Detach();
  }

  // Takes the folder and opens the file. Busy: another process holds the folder.
  LockResult Start(std::string* why) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const LockResult r = locks_->Take(dir_, &lock_, why);
    if (r == LockResult::Busy) return r;
    if (r == LockResult::Unavailable) {
      Problem(*why + "; changes are kept in memory until the folder can be written");
      Notice(ProbeFolder() == Cause::ReadOnly ? Cause::ReadOnly : lastCause_);
      ReadSnapshot();
    } else {
      Attach();
    }
    return r;
  }

  int ReadInt(const std::string& key, int def) override {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    LogLine(kLogPrefix, Quoted(key), " holds a text, read as an integer; using the default ", def);
    return def;
  }

  std::string ReadText(const std::string& key, const std::string& def) override {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    LogLine(kLogPrefix, Quoted(key), " holds an integer, read as a text; using the default ",
            Quoted(def));
    return def;
  }

  bool Contains(const std::string& key) override { return cache_.count(key) != 0; }

  Kind KindOf(const std::string& key) override {
    auto it = cache_.find(key);
    if (it == cache_.end()) return Kind::Absent;
    return it->second.index() == 0 ? Kind::Int : Kind::Text;
  }

  void WriteInt(const std::string& key, int value) override { Write(key, Value(value)); }
  void WriteText(const std::string& key, const std::string& value) override {
    Write(key, Value(value));
  }

  void Checkpoint() override {
    FlushPending();
    if (!db_) return;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK)
      Problem(std::string("checkpoint failed: ") + sqlite3_errmsg(db_));
    else
      walPages_ = 0;
  }

  void Idle() override {
    if (!db_ || static_cast<int64_t>(walPages_) * pageSize_ < kCheckpointBytes) return;
    Checkpoint();
    // The first commit after a checkpoint starts the log afresh and syncs its header: done here,
    // at the quiet moment, rather than in the game's next write.
    std::string why;
    if (db_ && !Exec(db_, "PRAGMA user_version=1", &why)) Problem("cannot restart the log: " + why);
  }

  int PendingCount() const override { return static_cast<int>(pending_.size()); }

  std::string TakeNotice() override {
    if (notices_.empty()) return {};
    std::string n = notices_.front();
    notices_.erase(notices_.begin());
    return n;
  }

  bool FlushPending() override {
    if (pending_.empty()) return true;
    if (!db_ && !Reattach()) return false;
    std::string why;
    if (!CommitPending(&why)) return false;
    LogLine(kLogPrefix, "saved ", pending_.size(), " pending change(s)");
    pending_.clear();
    problem_.clear();
    return true;
  }

 private:
  void Write(const std::string& key, Value value) {
    written_.insert(key);
    auto [it, inserted] = cache_.try_emplace(key, value);
    if (!inserted) {
      if (it->second == value && pending_.empty()) return;  // already committed
      if (it->second.index() != value.index())
        LogLine(kLogPrefix, Quoted(key), " held ", KindName(it->second), " and now holds ",
                KindName(value));
      it->second = value;
    }
    if (dir_.empty()) return;
    std::string why;
    if (pending_.empty() && db_) {
      if (Commit(key, value, &why)) return;
    } else {
      pending_[key] = value;
      // Without a connection, reopening costs a full check of the file: not on every write.
      const auto now = std::chrono::steady_clock::now();
      if ((db_ || now - lastReattach_ >= std::chrono::seconds(1)) && FlushPending()) return;
      why = problem_.empty() ? lastError_ : problem_;
    }
    pending_[key] = std::move(value);
    if (lastCause_ == Cause::None) lastCause_ = ProbeFolder();
    Notice(lastCause_);
    LogLine(kLogPrefix, "could not save ", Quoted(key), " (", why,
            "); kept in memory and retried later, ", pending_.size(), " change(s) pending");
  }

  // Tells the player once per kind of trouble.
  void Notice(Cause cause) {
    if (cause == Cause::None || noticed_.count(static_cast<int>(cause))) return;
    noticed_.insert(static_cast<int>(cause));
    notices_.push_back(cause == Cause::Full ? kFullNotice : kReadOnlyNotice);
    LogLine(kLogPrefix, notices_.back());
  }

  // SQLite names an I/O error but not always its cause: a small write beside the file tells.
  Cause ProbeFolder() const {
    errno = 0;
    const std::string db = (fs::path(dir_) / kDbName).string();
    if (std::FILE* existing = std::fopen(db.c_str(), "r+b"))
      std::fclose(existing);
    else if (errno == EACCES || errno == EROFS)
      return Cause::ReadOnly;
    const std::string probe = (fs::path(dir_) / ".write-probe").string();
    errno = 0;
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return CauseOf(SQLITE_IOERR, errno);
    std::setvbuf(f, nullptr, _IONBF, 0);
    char block[4096] = {};
    const size_t n = std::fwrite(block, 1, sizeof block, f);
    const int err = errno;
    std::fclose(f);
    std::remove(probe.c_str());
    return n == sizeof block ? Cause::None : CauseOf(SQLITE_IOERR, err);
  }

  void NoteFailure(sqlite3* db) {
    const Cause c = CauseOf(sqlite3_extended_errcode(db), sqlite3_system_errno(db));
    if (c != Cause::None) lastCause_ = c;
  }

  static int OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    static_cast<Store*>(self)->walPages_ = pages;
    return SQLITE_OK;
  }

  // The folder or the file cannot be written: reads a copy of the file (and its write-ahead log)
  // made elsewhere, so the player's progress shows even where SQLite cannot open it.
  void ReadSnapshot() {
    if (fileRead_) return;
    const fs::path path = fs::path(dir_) / kDbName;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
      fileRead_ = !ec;
      return;
    }
    std::string tmpl;
    std::random_device random;
    for (int attempt = 0; attempt < 8 && tmpl.empty(); ++attempt) {
      const fs::path d = fs::temp_directory_path(ec) / Str("modique-store-", random());
      if (!ec && fs::create_directory(d, ec)) tmpl = d.string();
    }
    if (tmpl.empty()) {
      Problem(Str("cannot copy ", path.string(), " to read it: ", ec.message()));
      return;
    }
    const fs::path copy = fs::path(tmpl) / kDbName;
    bool ok = fs::copy_file(path, copy, ec);
    if (ok && fs::exists(path.string() + "-wal"))
      ok = fs::copy_file(path.string() + "-wal", copy.string() + "-wal", ec);
    // The copies are ours to write (SQLite replays the log into them).
    for (const char* suffix : {"", "-wal"})
      if (fs::exists(copy.string() + suffix, ec))
        fs::permissions(copy.string() + suffix, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, ec);
    if (!ok) {
      Problem(Str("cannot read ", path.string(), ": ", ec.message()));
    } else {
      sqlite3* db = nullptr;
      std::map<std::string, Value> rows;
      std::string why;
      if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        Exec(db, "PRAGMA locking_mode=EXCLUSIVE", &why);
        const Inspection found = Inspect(db, &rows, &why);
        if (found == Inspection::Ours || found == Inspection::Fresh) {
          for (auto& [key, value] : rows) cache_.try_emplace(key, std::move(value));
          fileRead_ = true;
          LogLine(kLogPrefix, "read ", rows.size(), " value(s) from ", path.string(),
                  ", which cannot be written; changes stay in memory until it can");
        } else {
          Problem(Str("cannot read ", path.string(), ": ", why));
        }
      } else {
        Problem(Str("cannot read ", path.string(), ": ", sqlite3_errmsg(db)));
      }
      sqlite3_close(db);
    }
    fs::remove_all(tmpl, ec);
  }

  bool Commit(const std::string& key, const Value& value, std::string* why) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 2, *i);
    } else {
      const std::string& t = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 2, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    // Before the reset, which clears what the failure was.
    if (rc != SQLITE_DONE) {
      const Cause cause = CauseOf(rc, sqlite3_system_errno(db_));
      if (cause != Cause::None) lastCause_ = cause;
    }
    sqlite3_reset(upsert_);
    if (rc == SQLITE_DONE) return true;
    *why = lastError_ = sqlite3_errmsg(db_);
    // A connection that cannot write (read-only file) is reopened on the next attempt.
    const int primary = rc & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)
      Detach();
    return false;
  }

  bool CommitPending(std::string* why) {
    if (!Exec(db_, "BEGIN IMMEDIATE", why)) {
      lastError_ = *why;
      NoteFailure(db_);
      return false;
    }
    bool ok = true;
    for (auto& [key, value] : pending_) {
      if (!Commit(key, value, why)) {
        ok = false;
        break;
      }
    }
    if (ok && db_ && !Exec(db_, "COMMIT", why)) {
      lastError_ = *why;
      NoteFailure(db_);
      ok = false;
    }
    if (!ok && db_ && !sqlite3_get_autocommit(db_)) {
      std::string ignored;
      Exec(db_, "ROLLBACK", &ignored);
    }
    return ok;
  }

  bool Reattach() {
    lastReattach_ = std::chrono::steady_clock::now();
    if (!lock_) {
      std::string why;
      const LockResult r = locks_->Take(dir_, &lock_, &why);
      if (r != LockResult::Taken) {
        Problem(why);
        Notice(ProbeFolder() == Cause::ReadOnly ? Cause::ReadOnly : lastCause_);
        return false;
      }
    }
    return Attach();
  }

  // Opens the file, recovering from damage; values found there join the cache (a value already in
  // the cache is newer). False when the file cannot be used for now.
  bool Attach() {
    const std::string path = (fs::path(dir_) / kDbName).string();
    for (int attempt = 0; attempt < 2; ++attempt) {
      sqlite3* db = nullptr;
      int rc =
          sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      if (rc != SQLITE_OK) {
        Problem(Str("cannot open ", path, ": ", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        if (db) NoteFailure(db);
        sqlite3_close(db);
        Notice(ProbeFolder() == Cause::ReadOnly ? Cause::ReadOnly : lastCause_);
        ReadSnapshot();
        return false;
      }
      std::string why;
      // Before the first read, so the write-ahead index lives in our memory rather than in a
      // shared -shm file: no shared-memory locking on each commit. The folder lock already keeps
      // every other process out.
      Exec(db, "PRAGMA locking_mode=EXCLUSIVE", &why);
      std::map<std::string, Value> rows;
      const Inspection found = Inspect(db, &rows, &why);
      if (found == Inspection::Damaged) {
        sqlite3_close(db);
        if (attempt == 0 && MoveAside(path, why)) continue;
        return false;
      }
      if (found == Inspection::Unavailable) {
        Problem(Str("cannot read ", path, ": ", why));
        NoteFailure(db);
        sqlite3_close(db);
        Notice(ProbeFolder() == Cause::ReadOnly ? Cause::ReadOnly : lastCause_);
        ReadSnapshot();
        return false;
      }
      // Reopened while running (or on a fresh file after damage): a key changed this session
      // is written over the file's value, any other key keeps what the file holds, and what
      // the file lacks of what the game has seen is written again.
      for (auto& [key, value] : cache_) {
        auto row = rows.find(key);
        if (row == rows.end() || (row->second != value && written_.count(key)))
          pending_[key] = value;
      }
      for (auto& [key, value] : rows)
        if (!written_.count(key)) cache_[key] = std::move(value);
      fileRead_ = true;
      if (sqlite3_db_readonly(db, "main") == 1) {
        Problem(Str(path, " is read-only"));
        sqlite3_close(db);
        Notice(Cause::ReadOnly);
        return false;
      }
      sqlite3_wal_autocheckpoint(db, 0);
      sqlite3_wal_hook(db, &Store::OnWalCommit, this);
      // Small pages: a commit appends one page to the log, and settings rows are short.
      if (found == Inspection::Fresh) Exec(db, "PRAGMA page_size=1024", &why);
      bool ok = Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", &why);
      if (ok && found == Inspection::Fresh)
        ok = Exec(db,
                  Str("BEGIN; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                      "WITHOUT ROWID;"
                      " PRAGMA application_id=",
                      kApplicationId, "; PRAGMA user_version=1; COMMIT")
                      .c_str(),
                  &why);
      sqlite3_stmt* upsert = nullptr;
      if (ok) {
        rc = sqlite3_prepare_v2(db,
                                "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                -1, &upsert, nullptr);
        ok = rc == SQLITE_OK;
        if (!ok) why = sqlite3_errmsg(db);
      }
      if (!ok) {
        Problem(Str("cannot set up ", path, ": ", why));
        NoteFailure(db);
        Notice(lastCause_);
        sqlite3_finalize(upsert);
        sqlite3_close(db);
        return false;
      }
      {
        Statement ps;
        if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &ps.stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(ps.stmt) == SQLITE_ROW)
          pageSize_ = sqlite3_column_int(ps.stmt, 0);
      }
      db_ = db;
      upsert_ = upsert;
      problem_.clear();
      return true;
    }
    return false;
  }

  void Detach() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);  // the last close folds the write-ahead log back
    db_ = nullptr;
  }

  // Keeps a damaged file (and its write-ahead log) under a name that says so; never deletes it.
  bool MoveAside(const std::string& path, const std::string& why) {
    std::string aside = path + ".damaged-" + UtcStamp();
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n)
      aside = path + ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
      Problem(Str(path, " is damaged (", why, ") but cannot be moved aside: ", ec.message()));
      return false;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
      if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
    }
    fs::remove(path + "-shm", ec);
    LogLine(kLogPrefix, path, " is damaged (", why, "); moved aside as ",
            fs::path(aside).filename().string(), " and starting a fresh store");
    return true;
  }

  // Logs a condition once, not on every retry.
  void Problem(const std::string& text) {
    if (text == problem_) return;
    problem_ = text;
    LogLine(kLogPrefix, text);
  }

  std::string dir_;
  FolderLocks* locks_;  // null: in memory only
  std::unique_ptr<FolderLocks::Held> lock_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::unordered_map<std::string, Value> cache_;
  std::map<std::string, Value> pending_;  // in the cache, not yet in the file
  std::string problem_;
  std::string lastError_;
  std::unordered_set<std::string> written_;  // keys the game changed this session
  bool fileRead_ = false;                    // the file's values are in the cache
  Cause lastCause_ = Cause::None;
  std::unordered_set<int> noticed_;
  std::vector<std::string> notices_;
  std::chrono::steady_clock::time_point lastReattach_{};
  int walPages_ = 0;
  int pageSize_ = 1024;
};

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& dir, FolderLocks& locks,
                                                   std::string* error) {
  auto store = std::make_unique<Store>(dir.empty() ? std::string(".") : dir, &locks);
  std::string why;
  if (store->Start(&why) == LockResult::Busy) {
    LogLine(kLogPrefix, why);
    if (error) *error = why;
    return nullptr;
  }
  return store;
}

bool SettingsStore::MoveAside(const std::string& dir, const std::string& stamp, std::string* aside,
                              std::string* error) {
  const std::string path = (fs::path(dir.empty() ? "." : dir) / kDbName).string();
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  std::string to = path + ".reset-" + stamp;
  for (int n = 2; fs::exists(to, ec); ++n) to = path + ".reset-" + stamp + "-" + std::to_string(n);
  fs::rename(path, to, ec);
  if (ec) {
    if (error) *error = Str(path, " cannot be moved aside: ", ec.message());
    return false;
  }
  for (const char* suffix : {"-wal", "-journal"})
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, to + suffix, ec);
  fs::remove(path + "-shm", ec);
  if (aside) *aside = fs::path(to).filename().string();
  return true;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  return std::make_unique<Store>(std::string(), nullptr);
}

}  // namespace eng
