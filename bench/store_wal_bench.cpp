// One long screen of writes (no screen change, so no checkpoint between screens): the store
// folding its write-ahead log back at the end of a frame once it passes 4 MB, against the same
// writes with the log left to grow, in the same run. Counters: the worst write and the worst
// end-of-frame call in microseconds (the ones that kept the CPU, as in store_bench), the largest
// the log grew, and the worst-write ratio against the growing log.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/store/log.h"
#include "engine/store/store.h"
#include "platform/folder_locks.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWrites = 30000;  // past 7 times the 4 MB mark at about one page a commit

long Switches() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nivcsw;
}

struct Run {
  double writeMaxUs = 0, idleMaxUs = 0, walMaxMb = 0;
};

Run OneScreen(bool idle) {
  char tmpl[] = "/tmp/store_wal_bench_XXXXXX";
  const std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  Run r;
  {
    eng::Log::SetEnabled(false);
    static plat::FlockFolderLocks locks;
    std::string error;
    auto store = eng::SettingsStore::Open(dir, locks, &error);
    if (!store) abort();
    const std::string wal = dir + "/settings.db-wal";
    for (int i = 0; i < kWrites; ++i) {
      long sw = Switches();
      auto t0 = std::chrono::steady_clock::now();
      store->WriteInt("Item Key " + std::to_string(i % 200), i);
      auto t1 = std::chrono::steady_clock::now();
      if (Switches() == sw)
        r.writeMaxUs =
            std::max(r.writeMaxUs, std::chrono::duration<double, std::micro>(t1 - t0).count());
      if (idle) {
        sw = Switches();
        t0 = std::chrono::steady_clock::now();
        store->Idle();
        t1 = std::chrono::steady_clock::now();
        if (Switches() == sw)
          r.idleMaxUs =
              std::max(r.idleMaxUs, std::chrono::duration<double, std::micro>(t1 - t0).count());
      }
      if (i % 500 == 0) {
        std::error_code ec;
        const double mb = static_cast<double>(fs::file_size(wal, ec)) / (1 << 20);
        if (!ec) r.walMaxMb = std::max(r.walMaxMb, mb);
      }
    }
  }
  fs::remove_all(dir);
  return r;
}

void BM_OneLongScreenOfWrites(benchmark::State& state) {
  Run folded, growing;
  for (auto _ : state) {
    folded = OneScreen(true);
    growing = OneScreen(false);
  }
  state.counters["write_max_us"] = folded.writeMaxUs;
  state.counters["frame_end_max_us"] = folded.idleMaxUs;
  state.counters["wal_max_mb"] = folded.walMaxMb;
  state.counters["growing_write_max_us"] = growing.writeMaxUs;
  state.counters["growing_wal_max_mb"] = growing.walMaxMb;
  state.counters["write_max_ratio"] = folded.writeMaxUs / growing.writeMaxUs;
}
BENCHMARK(BM_OneLongScreenOfWrites)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
