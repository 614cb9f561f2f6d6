/*
 * Measures streaming a large file from a local server to disk and unpacking an archive, and
 * reports peak memory growth beside the time. A temporary folder supplies the input and is deleted
 * with its owner. The growth meter is constructed after the input is prepared, so the
 * preparation's own peak stays out of the figure. Both extraction benchmarks share one routine and
 * differ in the callback that unpacks.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "assets/archives/ZipUtils.h"
#include "assets/downloads/DownloadBufferMgr.h"
#include "assets/downloads/DownloadHandlerBundle.h"
#include "engine/base/Error.h"
#include "server/HttpServer.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;
namespace fs = std::filesystem;

constexpr int mebibyte = 1 << 20;

/// A temporary folder with one large file of letters, which deflates to about half.
class Workspace {
 public:
  explicit Workspace(int mebibytes) {
    // The default seed gives the same letters on each run. Sixteen letters carry 4 bits in an
    // 8-bit byte, hence the half; the 1 MiB block repeats, but far beyond deflate's 32 KiB window,
    // so the repeats save nothing.
    std::minstd_rand random;
    std::string block(mebibyte, 0);
    for (char& letter : block) letter = static_cast<char>('a' + random() % 16);
    Files::AtomicWriter file(Path("large.bin"));
    for (int count = 0; count < mebibytes; ++count) file.Write(block);
    file.Commit();
  }
  ~Workspace() { fs::remove_all(root); }

  std::string Path(std::string_view name = "") const { return root / name; }

 private:
  fs::path root = fs::temp_directory_path() / fmt::format("halcyra-bench-files-{}", getpid());
};

/// How far the process's resident memory has peaked above where it stood at construction.
class MemoryGrowth {
 public:
  // Writing 5 resets the kernel's peak, VmHWM, to the present resident size; without it an
  // earlier, higher peak would count as growth. The initialiser of start has already run by then.
  MemoryGrowth() { std::ofstream("/proc/self/clear_refs") << "5"; }

  double Mebibytes() const { return Status("VmHWM:") - start; }

 private:
  // The number follows its key in the status text, in kB. A key that is not found gives 0.
  static double Status(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != key) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
  }

  double start = Status("VmRSS:");
};

/// 200 MiB from a local web server's folder through a ring of 1 MiB. Goal: at most 17 MiB added.
void StreamedDownload(benchmark::State& state) {
  constexpr int size = 200 * mebibyte;
  const Workspace workspace(size / mebibyte);
  const Loopback::HttpServer server(workspace.Path());
  Bench::BenchEngine engine;
  const MemoryGrowth growth;
  // The ring is made after the meter starts, so its own 1 MiB is part of addedMiB.
  DownloadBufferMgr::CreateBuffer(mebibyte);

  for ([[maybe_unused]] auto round : state) {
    Files::Remove(workspace.Path("copy"));
    std::optional<bool> result;
    const auto handler = std::make_shared<DownloadHandlerBundle>(
        workspace.Path("copy"), size, [&](bool success, int) { result = success; }, 0);
    const auto request = WebRequest::Get(server.Url("/large.bin"));
    request->SetDownloadHandler(handler);
    request->Send();
    // The result stays empty until the handler's callback runs; its value, tested after the loop,
    // tells success from failure.
    while (!result) {
      engine.Step();
      if (request->IsDone()) handler->OnDestroy();
      DownloadBufferMgr::Update();
    }
    if (!*result) state.SkipWithError("The download failed");
  }
  state.counters["addedMiB"] = growth.Mebibytes();
}
BENCHMARK(StreamedDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Extracts 64 MiB.
void MeasureExtraction(benchmark::State& state, FunctionRef<void(const std::string&, const std::string&)> extract) {
  const Workspace workspace(64);
  ZipUtils::ZipFile(workspace.Path("large.bin"), workspace.Path(), "", {}, 1);
  const MemoryGrowth growth;
  for ([[maybe_unused]] auto round : state) extract(workspace.Path("large.zip"), workspace.Path());
  state.counters["addedMiB"] = growth.Mebibytes();
}

/// Goal: at most 1.3 times `ExtractWithUnzipProgram`, in constant memory.
void ExtractArchive(benchmark::State& state) {
  MeasureExtraction(state, [](const std::string& archive, const std::string& to) { ZipUtils::UnZip(archive, to); });
}
BENCHMARK(ExtractArchive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void ExtractWithUnzipProgram(benchmark::State& state) {
  MeasureExtraction(state, [&](const std::string& archive, const std::string& to) {
    // From the second round on the extracted file already exists, so -o is needed: it overwrites
    // without asking, where a prompt would wait for input.
    const std::string command = fmt::format("unzip -qo '{}' -d '{}'", archive, to);
    if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
  });
}
BENCHMARK(ExtractWithUnzipProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace Halcyra
