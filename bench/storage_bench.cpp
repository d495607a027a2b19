// Settings-store speed on a real file in WAL / synchronous=NORMAL, the way the game opens it.
// Goal on the development disk: at least 20,000 single SetInt writes a second (each its own transaction).

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temp folder, removed again when the benchmark ends.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "gearyard-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        store_ = gy::SettingsStore::Open(folder_ / "save.db");
    }
    ~TempStore() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    gy::SettingsStore& store() { return *store_; }

private:
    fs::path folder_;
    std::unique_ptr<gy::SettingsStore> store_;
};

// About as many keys as a grown factory saves: upgrade stages per line, areas, store items.
std::vector<std::string> GameSizedKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) keys.push_back(fmt::format("conveyor_speed_line{}", i));
    return keys;
}

void BM_SetInt(benchmark::State& state) {
    TempStore temp;
    const std::vector<std::string> keys = GameSizedKeys();
    size_t next = 0;
    int value = 0;
    for (auto _ : state) {
        temp.store().SetInt(keys[next], ++value);
        next = (next + 1) % keys.size();
    }
    state.counters["writes_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["goal_writes_per_s"] = 20000;
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
    TempStore temp;
    const std::vector<std::string> keys = GameSizedKeys();
    for (size_t i = 0; i < keys.size(); ++i) temp.store().SetInt(keys[i], static_cast<int>(i));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.store().GetInt(keys[next]));
        next = (next + 1) % keys.size();
    }
    state.counters["reads_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
