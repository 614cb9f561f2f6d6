#pragma once

#include "engine/base/Event.h"

namespace Vell {

/// The places in a frame where engine systems do their work, in the order in which they come.
enum class FramePhase {
  Input,
  Loads,       ///< Finished loads and web requests report. Then come the physics steps.
  Physics,     ///< In each physics step, after `OnPhysicsStep`.
  PreUpdate,   ///< After the physics steps, before `OnUpdate`: interpolation, UI events, gestures.
  PostUpdate,  ///< After `OnUpdate`, before the resumable tasks: tweens.
  Animation,   ///< After the resumable tasks, before `OnLateUpdate`.
  Effects,     ///< After `OnLateUpdate`, before the pending destruction: particles, trails, sound, video.
  Layout,      ///< UI layout and mesh rebuild.
  Cameras,
  Overlay,  ///< Overlay canvases.
  GUI,      ///< The immediate-mode GUI. Then come the end-of-frame tasks.
  Capture,  ///< The picture is complete.
  Present,  ///< Then come the pending destruction and the pending scene loads.
  Count,
};

/// The life of the engine. There is one at a time; with it end all objects, then all singletons.
/// Its systems are singletons that come into being when first used and join the frame through `Phase`.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame that covers that much unscaled time.
  void Step(float seconds);

  /// Raised at that place in every frame. A listener's exception is logged.
  static Event<>& Phase(FramePhase phase);
};

/// Registers every class of the engine.
void RegisterEngine();

}  // namespace Vell
