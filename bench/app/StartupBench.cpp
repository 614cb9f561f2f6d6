/*
 * Times complete runs of the client executable, started through the shell on a generated game.
 * Scripts are written and packed once, before the timed loop, so an iteration covers process
 * start, two headless frames and exit.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "pack/Packer.h"
#include "support/BenchEngine.h"

namespace {

using namespace Vell;

// The startup script counts as the first, hence the loop from 1: a count of 3000 writes 2999 more,
// spread over area0 to area29.
void PackScripts(const Files::Path& folder, int64_t count) {
  const Bench::BenchEngine engine;
  Files::Write(folder / "source/lua/lib/startup.lua", "function GameUpdate() end");
  for (int i = 1; i < count; ++i) {
    Files::Write(folder / fmt::format("source/lua/area{}/script{}.lua", i % 30, i), fmt::format("return {}", i));
  }
  Halcyra::Pack::PackGame(folder / "source", folder / "game");
}

/// The whole life of the program, with the game's first Lua frame, by the number of scripts in the manifest.
void StartToFirstLuaFrame(benchmark::State& state) {
  const Files::Path folder = std::filesystem::temp_directory_path() / fmt::format("halcyra-startup-{}", getpid());
  const ScopeExit cleanUp = [&] { std::filesystem::remove_all(folder); };
  PackScripts(folder, state.range(0));
  const std::string command =
      fmt::format("'{0}/halcyra' --headless --frames 2 --game '{1}/game' --data '{1}/data' >/dev/null",
                  Files::ExecutableFolder().string(), folder.string());
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("The client failed");
  }
}
// Wall time is used because the work happens in a child process, whose CPU time is not charged to
// this thread.
BENCHMARK(StartToFirstLuaFrame)->Arg(1)->Arg(3000)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
