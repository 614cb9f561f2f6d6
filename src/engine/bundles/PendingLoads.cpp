/*
 * Runs the queued loads once a frame, from its subscription to the Loads phase. Steps that report
 * false keep their place and are tried again in the next frame.
 */
#include "engine/bundles/PendingLoads.h"

#include <chrono>

#include "engine/application/Application.h"
#include "engine/application/Engine.h"

namespace Vell {

constexpr std::chrono::milliseconds FrameShare{8};

PendingLoads::PendingLoads() : frames(Engine::Phase(FramePhase::Loads).Add([this] { Run(); })) {}

void PendingLoads::Run() {
  const bool headless = Application::Info().headless;
  const auto deadline = std::chrono::steady_clock::now() + FrameShare;
  // A load that a completion starts belongs to a later frame.
  size_t unfinished = 0;
  for (size_t left = steps.size(); left > 0; --left) {
    // The step leaves the queue while it runs, because its completion may add others to that same
    // queue.
    const Step step = std::move(steps[unfinished]);
    steps.erase(steps.begin() + static_cast<ptrdiff_t>(unfinished));
    if (!step(headless)) steps.insert(steps.begin() + static_cast<ptrdiff_t>(unfinished++), step);
    // The clock is read after a step, so at least one gets its turn however slow it is.
    if (!headless && std::chrono::steady_clock::now() > deadline) return;
  }
}

}  // namespace Vell
