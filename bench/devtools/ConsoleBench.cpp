#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <array>

#include "devtools/Register.h"
#include "devtools/console/ConsoleRuntimeWindow.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "engine/gui/Gui.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/window/Screen.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;

constexpr std::array kinds = {LogKind::Info, LogKind::Info, LogKind::Warning, LogKind::Info, LogKind::Error};

/// Writes lines of all kinds, as a chatty game does, each frame.
struct Flood final : Behaviour {
  void OnUpdate() override {
    for (int line = 0; line < linesPerFrame; ++line) {
      Log::Write(kinds[static_cast<size_t>(count % kinds.size())], "flood line\nwith a second line", "at flood");
      ++count;
    }
  }
  void OnGUI() override { RuntimeGUIMgr::Instance().OnGUI(); }

  int linesPerFrame = 0;
  int64_t count = 0;
};

/// An engine with the developer GUI open and the console listening, writing nothing to the terminal.
struct ConsoleEngine {
  ConsoleEngine() {
    RegisterDevtools();
    Log::SetPrinting(false);
    Screen::SetResolution(1280, 720, false);
    Application::Info().persistentDataPath = "/tmp/halcyra-console-bench";
    RuntimeGUIMgr::Instance().ForceOpenGUI();
    RuntimeGUIMgr::Instance().Init();
  }
  ~ConsoleEngine() { Log::SetPrinting(true); }

  Bench::BenchEngine engine;
};

void ReportConsole(benchmark::State& state) {
  const ConsoleRuntimeWindow& log = RuntimeGUIMgr::Instance().GetDebugGUI().LogWindow();
  state.counters["entriesKept"] = static_cast<double>(log.Logs().size());
  state.counters["pendingFileBytes"] = static_cast<double>(ConsoleRuntimeWindow::PendingText().size());
  if (log.Logs().size() > 3 * 99) state.SkipWithError("the console kept more than 99 lines of a kind");
}

/// One line into a listening console. Goal: a flood of 100,000 lines leaves at most 99 entries of each kind.
void ConsoleLogLine(benchmark::State& state) {
  ConsoleEngine console;
  int64_t count = 0;
  for (auto _ : state) {
    Log::Write(kinds[static_cast<size_t>(count % kinds.size())], "flood line\nwith a second line", "at flood");
    ++count;
  }
  ReportConsole(state);
}
BENCHMARK(ConsoleLogLine)->Iterations(100000);

/// The same lines with nothing listening: the log's own cost.
void ConsoleLogLineBaselineNoListener(benchmark::State& state) {
  Bench::BenchEngine engine;
  Log::SetPrinting(false);
  int64_t count = 0;
  for (auto _ : state) {
    Log::Write(kinds[static_cast<size_t>(count % kinds.size())], "flood line\nwith a second line", "at flood");
    ++count;
  }
  Log::SetPrinting(true);
}
BENCHMARK(ConsoleLogLineBaselineNoListener)->Iterations(100000);

/// A frame with the full log window open over 297 entries, while `range(0)` lines arrive in it; range(1) 0 keeps
/// the window closed, as a baseline.
void ConsoleFrameUnderFlood(benchmark::State& state) {
  ConsoleEngine console;
  Flood& flood = Create<GameObject>("Flood")->AddComponent<Flood>();
  flood.linesPerFrame = 1000;
  console.engine.Step(100);  // fills every kind to its cap
  flood.linesPerFrame = static_cast<int>(state.range(0));
  if (state.range(1) != 0) {
    console.engine.Step(2);
    Gui::Press("有报错！");
    console.engine.Step(2);
  }
  console.engine.MeasureOwnFrameTime(state);
  ReportConsole(state);
}
BENCHMARK(ConsoleFrameUnderFlood)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halcyra
