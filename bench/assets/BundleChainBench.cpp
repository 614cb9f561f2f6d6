#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

#include "assets/bundles/AssetBundleCache.h"
#include "assets/bundles/AssetBundleDownloader.h"
#include "assets/bundles/AssetBundleManager.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// Takes the first reference of bundles that the manifest lists, as a load of an asset does; the loads are only
/// queued, so what is measured is the table's own work. `chained`: each bundle depends on the next, and one request
/// takes them all; else each is asked for on its own.
void RequestBundles(benchmark::State& state, bool chained) {
  const Bench::BenchEngine engine;
  // An empty game: nothing is packaged, and nothing is read from the folders in this measure.
  const std::filesystem::path game = std::filesystem::temp_directory_path() / fmt::format("halcyra-bench-{}", getpid());
  std::filesystem::create_directories(game);
  Files::Write((game / "file_list.txt").string(), "");
  Application::Info().gamePath = game.string();
  Application::Info().persistentDataPath = (game / "data").string();
  const auto count = static_cast<int>(state.range(0));
  AssetBundleCache cache;
  AssetBundleDownloader downloader;
  AssetBundleLoader loader{cache, downloader};
  AssetBundleManager table{loader};
  const Owned<AssetBundleManifest> manifest = Create<AssetBundleManifest>();
  std::vector<std::string> names;
  for (int index = 0; index < count; ++index) names.push_back(fmt::format("b/{}", index));
  Hash128 hash;
  hash.bytes[0] = 1;
  for (int index = 0; index < count; ++index) {
    std::vector<std::string> dependencies;
    if (chained && index + 1 < count) dependencies.push_back(names[index + 1]);
    manifest->Add(names[index], hash, std::move(dependencies));
  }
  table.manifest = manifest;

  for ([[maybe_unused]] auto round : state) {
    if (chained) {
      benchmark::DoNotOptimize(table.LoadAssetBundleInternal(names[0], false));
    } else {
      for (const std::string& name : names) benchmark::DoNotOptimize(table.LoadAssetBundleInternal(name, false));
    }
    state.PauseTiming();
    if (table.Count() != count) state.SkipWithError("not every bundle is in the table");
    table.UnloadAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove_all(game);
}

/// Goal: linear, at most 2.5 times `IndependentBundleRequests` of the same count.
void ChainedBundleRequest(benchmark::State& state) { RequestBundles(state, true); }
BENCHMARK(ChainedBundleRequest)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void IndependentBundleRequests(benchmark::State& state) { RequestBundles(state, false); }
BENCHMARK(IndependentBundleRequests)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halcyra
