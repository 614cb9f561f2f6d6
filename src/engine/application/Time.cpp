/*
 * Keeps game, unscaled, physics and real time in one shared set of clocks. `BeginFrame` moves the
 * frame clocks on; then `NextPhysicsStep` is to be called until it returns false, letting physics
 * time catch up with game time. While a step is on, `DeltaTime` and `GameTime` answer for the step
 * instead of the frame.
 */
#include "engine/application/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include <fmt/core.h>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

constexpr double firstRealTime = 0.001;
constexpr float longestGameFrame = 1.0F / 3;  // After a stall the game slows down rather than leaps.
// Absorbs rounding in the summed times, so that a step which falls due exactly now is not put off
// by a frame.
constexpr double stepSlack = 1e-6;

struct Clocks : Singleton<Clocks> {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  // Once set, it replaces the steady clock and also lifts the cap on long frames.
  std::optional<double> setRealTime;
  double game = 0;
  double unscaled = 0;
  double physics = 0;
  double sceneLoad = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float step = 0.02F;
  int frame = 0;
  bool inPhysicsStep = false;
};

Clocks& Now() { return Clocks::Instance(); }

}  // namespace

float Time::DeltaTime() { return Now().inPhysicsStep ? Now().step : Now().delta; }

float Time::UnscaledDeltaTime() { return Now().unscaledDelta; }

float Time::GameTime() { return static_cast<float>(PreciseGameTime()); }

double Time::PreciseGameTime() { return Now().inPhysicsStep ? Now().physics : Now().game; }

float Time::UnscaledTime() { return static_cast<float>(Now().unscaled); }

// Reads the frame's game time even inside a physics step, unlike `GameTime`.
float Time::TimeSinceSceneLoad() { return static_cast<float>(Now().game - Now().sceneLoad); }

float Time::RealTime() { return static_cast<float>(PreciseRealTime()); }

double Time::PreciseRealTime() {
  const Clocks& clocks = Now();
  if (clocks.setRealTime) return *clocks.setRealTime;
  // The steady clock does not jump when the system's time is changed. The offset keeps the first
  // reading above 0.
  return firstRealTime + std::chrono::duration<double>(std::chrono::steady_clock::now() - clocks.start).count();
}

int Time::FrameCount() { return Now().frame; }

float Time::TimeScale() { return Now().scale; }

// The comparison is false for NaN too, which thus becomes 0.
void Time::SetTimeScale(float value) { Now().scale = value > 0 ? std::min(value, 100.0F) : 0; }

float Time::FixedDeltaTime() { return Now().step; }

// The step must stay above 0: `PhysicsInterpolation` divides by it, and `NextPhysicsStep` would
// never catch up without it.
void Time::SetFixedDeltaTime(float value) { Now().step = value > 0.0001F ? std::min(value, 10.0F) : 0.0001F; }

float Time::PhysicsInterpolation() {
  // Game time 0.05 and physics time 0.04 with a step of 0.02 give 0.5. The slack can put physics a
  // hair ahead, hence the clamp at 0.
  return std::clamp(static_cast<float>((Now().game - Now().physics) / Now().step), 0.0F, 1.0F);
}

void Time::SetRealTime(double seconds) { Now().setRealTime = std::max(seconds, firstRealTime); }

// The cap applies before the scale, and to game time only. A frame of 0.5 s at scale 2 adds about
// 0.667 s of game time but 0.5 s of unscaled time.
void Time::BeginFrame(float seconds) {
  Clocks& clocks = Now();
  ++clocks.frame;
  clocks.unscaledDelta = seconds;
  // A test that has set the clock means its long frames.
  clocks.delta = (clocks.setRealTime ? seconds : std::min(seconds, longestGameFrame)) * clocks.scale;
  clocks.unscaled += seconds;
  clocks.game += clocks.delta;
  if (clocks.setRealTime) *clocks.setRealTime += seconds;
}

bool Time::NextPhysicsStep() {
  Clocks& clocks = Now();
  // With a step of 0.02, a first frame of 0.05 s gives steps at 0.02 and 0.04; 0.06 is not due,
  // and the remaining 0.01 carries over. That last call also clears the flag, which returns the
  // clocks to frame time.
  clocks.inPhysicsStep = clocks.physics + clocks.step <= clocks.game + stepSlack;
  if (clocks.inPhysicsStep) clocks.physics += clocks.step;
  return clocks.inPhysicsStep;
}

std::string Time::LocalTimeOfDay(std::string_view separator) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:02}{}{:02}{}{:02}", local.tm_hour, separator, local.tm_min, separator, local.tm_sec);
}

void Time::MarkSceneLoad() { Now().sceneLoad = Now().game; }

void Time::Describe(TypeBuilder<Time>& type) {
  // `RealTime` is bound to the precise version: after a day a float could only move in steps of
  // about 0.008 s.
  type.StaticProperty("DeltaTime", &DeltaTime)
      .StaticProperty("UnscaledDeltaTime", &UnscaledDeltaTime)
      .StaticProperty("GameTime", &GameTime)
      .StaticProperty("UnscaledTime", &UnscaledTime)
      .StaticProperty("TimeSinceSceneLoad", &TimeSinceSceneLoad)
      .StaticProperty("RealTime", &PreciseRealTime)
      .StaticProperty("FrameCount", &FrameCount)
      .StaticProperty("TimeScale", &TimeScale, &SetTimeScale)
      .StaticProperty("FixedDeltaTime", &FixedDeltaTime, &SetFixedDeltaTime);
}

}  // namespace Vell
