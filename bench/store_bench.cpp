// The settings store against bare SQLite in the same run: a committed write against a prepared
// upsert loop (WAL, synchronous=NORMAL), a cached read against a prepared point select, and the
// worst write of 20,000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/log.h"
#include "engine/store/store.h"
#include "platform/folder_locks.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 200;
constexpr int kLatencyWrites = 20000;

std::string TempDir() {
  char tmpl[] = "/tmp/store_bench_XXXXXX";
  return mkdtemp(tmpl) ? tmpl : "/tmp";
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("Item Key " + std::to_string(i));
  return keys;
}

// A bare SQLite key-value table, as one would write it without the store.
class Bare {
 public:
  Bare(const std::string& dir, bool autoCheckpoint) {
    sqlite3_open((dir + "/bare.db").c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    if (!autoCheckpoint) sqlite3_wal_autocheckpoint(db_, 0);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
                       "value = excluded.value",
                       -1, &upsert_, nullptr);
    sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &select_, nullptr);
  }
  ~Bare() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
  }
  void Write(const std::string& key, int value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    if (sqlite3_step(upsert_) != SQLITE_DONE) abort();
    sqlite3_reset(upsert_);
  }
  int Read(const std::string& key) {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int v = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 0) : 0;
    sqlite3_reset(select_);
    return v;
  }
  void Checkpoint() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};

std::unique_ptr<eng::SettingsStore> OpenStore(const std::string& dir) {
  eng::Log::SetEnabled(false);
  std::string error;
  static plat::FlockFolderLocks locks;
  auto store = eng::SettingsStore::Open(dir, locks, &error);
  if (!store) abort();
  return store;
}

// Writes run in fixed batches of 20,000 so the write-ahead log stays bounded (the game checkpoints
// between screens; here each batch starts on a folded log).
void BM_BareUpsert(benchmark::State& state) {
  const std::string dir = TempDir();
  const auto keys = Keys();
  {
    Bare bare(dir, /*autoCheckpoint=*/false);
    int i = 0;
    for (auto _ : state) {
      bare.Write(keys[i % kKeys], i);
      ++i;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_BareUpsert)->Iterations(kLatencyWrites)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreWriteInt(benchmark::State& state) {
  const std::string dir = TempDir();
  const auto keys = Keys();
  {
    auto store = OpenStore(dir);
    int i = 0;
    for (auto _ : state) {
      store->WriteInt(keys[i % kKeys], i);
      ++i;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StoreWriteInt)->Iterations(kLatencyWrites)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareSelect(benchmark::State& state) {
  const std::string dir = TempDir();
  const auto keys = Keys();
  {
    Bare bare(dir, true);
    for (int i = 0; i < kKeys; ++i) bare.Write(keys[i], i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.Read(keys[i++ % kKeys]));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_BareSelect);

void BM_StoreReadInt(benchmark::State& state) {
  const std::string dir = TempDir();
  const auto keys = Keys();
  {
    auto store = OpenStore(dir);
    for (int i = 0; i < kKeys; ++i) store->WriteInt(keys[i], i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->ReadInt(keys[i++ % kKeys]));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StoreReadInt);

// Each write of a batch timed on its own: median, 99th percentile and worst, in microseconds, for
// the store, for bare SQLite with its automatic checkpoint off, and for bare SQLite as it ships
// (automatic checkpoint every 1000 pages). On a loaded machine the scheduler may take the CPU away
// in the middle of a write (a whole time slice, ~4 ms); "max_own_us" is the worst write that kept
// the CPU (no involuntary context switch during it), "preempted" how many writes did not.
// "median_ratio" is the store's median over the bare median (checkpoint off) of the same run.
struct Latency {
  double p50 = 0, p99 = 0, max = 0, maxOwn = 0;
  int preempted = 0;
};

long InvoluntarySwitches() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nivcsw;
}

template <class Write>
Latency Measure(Write&& write) {
  std::vector<double> us(kLatencyWrites);
  Latency l;
  for (int i = 0; i < kLatencyWrites; ++i) {
    const long switches = InvoluntarySwitches();
    const auto t0 = std::chrono::steady_clock::now();
    write(i);
    const auto t1 = std::chrono::steady_clock::now();
    us[i] = std::chrono::duration<double, std::micro>(t1 - t0).count();
    if (InvoluntarySwitches() != switches)
      ++l.preempted;
    else
      l.maxOwn = std::max(l.maxOwn, us[i]);
  }
  std::sort(us.begin(), us.end());
  l.p50 = us[us.size() / 2];
  l.p99 = us[us.size() * 99 / 100];
  l.max = us.back();
  return l;
}

void BM_WriteLatency20k(benchmark::State& state) {
  const auto keys = Keys();
  Latency store, bareOff, bareAuto;
  for (auto _ : state) {
    const std::string dir = TempDir();
    {
      auto s = OpenStore(dir);
      store = Measure([&](int i) { s->WriteInt(keys[i % kKeys], i); });
    }
    fs::remove_all(dir);
    const std::string dir2 = TempDir();
    {
      Bare b(dir2, false);
      bareOff = Measure([&](int i) { b.Write(keys[i % kKeys], i); });
    }
    fs::remove_all(dir2);
    const std::string dir3 = TempDir();
    {
      Bare b(dir3, true);
      bareAuto = Measure([&](int i) { b.Write(keys[i % kKeys], i); });
    }
    fs::remove_all(dir3);
  }
  state.counters["store_p50_us"] = store.p50;
  state.counters["store_p99_us"] = store.p99;
  state.counters["store_max_us"] = store.max;
  state.counters["store_max_own_us"] = store.maxOwn;
  state.counters["store_preempted"] = store.preempted;
  state.counters["bare_p50_us"] = bareOff.p50;
  state.counters["bare_max_us"] = bareOff.max;
  state.counters["bare_max_own_us"] = bareOff.maxOwn;
  state.counters["bare_autockpt_max_own_us"] = bareAuto.maxOwn;
  state.counters["median_ratio"] = store.p50 / bareOff.p50;
}
BENCHMARK(BM_WriteLatency20k)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// What a checkpoint between screens costs after a screen's worth of writes.
void BM_CheckpointAfter1000Writes(benchmark::State& state) {
  const std::string dir = TempDir();
  const auto keys = Keys();
  {
    auto store = OpenStore(dir);
    int i = 0;
    for (auto _ : state) {
      state.PauseTiming();
      for (int n = 0; n < 1000; ++n, ++i) store->WriteInt(keys[i % kKeys], i);
      state.ResumeTiming();
      store->Checkpoint();
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_CheckpointAfter1000Writes)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
