#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Vell {

/// The clocks, all in seconds.
class Time {
 public:
  static void Describe(TypeBuilder<Time>& type);

  /// The game time that this frame covers; inside a physics step, the step.
  static float DeltaTime();
  /// The seconds that this frame covers, neither scaled nor capped as `DeltaTime` is.
  static float UnscaledDeltaTime();
  /// Scaled time at the start of this frame. It stands still while the time scale is 0.
  static float GameTime();
  static double PreciseGameTime();
  /// Seconds at the start of this frame, adding up whole frame lengths that the time scale does not slow.
  static float UnscaledTime();
  /// Game time since the last scene was loaded in single mode.
  static float TimeSinceSceneLoad();
  /// The wall clock since start-up. Never 0.
  static float RealTime();
  /// The wall clock since start-up, in full precision; it goes on between frames and in a pause.
  static double PreciseRealTime();
  /// Frames begun so far.
  static int FrameCount();

  static float TimeScale();
  /// Held between 0 and 100; it counts from the next frame.
  static void SetTimeScale(float value);
  /// The length of a physics step, 0.02 by default.
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float value);
  /// How far game time has run past the last physics step, as a share of a step.
  static float PhysicsInterpolation();

  /// Takes real time off the wall clock: it reads this value, and moves on only by each frame's length.
  static void SetRealTime(double seconds);

  // For the frame loop.
  static void BeginFrame(float seconds);
  /// Begins a physics step when one is due; otherwise ends the frame's steps.
  static bool NextPhysicsStep();
  static void MarkSceneLoad();
};

}  // namespace Vell
