#pragma once

namespace Vell {

class Component;

/// The engine's own per-frame work on components, in the order in which it comes.
enum class FrameWork {
  Animation,  ///< After the resumable tasks.
  Sequences,  ///< After all animation, which they override.
  Effects,    ///< After the late updates.
  Count,
};

/// A base for engine components whose work has its own place in the frame, apart from the updates.
class FrameWorker {
 protected:
  ~FrameWorker() = default;

  /// Call it from `OnEnable`, with this very component: `Work` then runs every frame until it is disabled.
  void JoinFrame(Component& self, FrameWork kind);

  /// An exception is logged.
  virtual void Work() = 0;

 private:
  friend class FrameWorkers;

  bool listed = false;
};

}  // namespace Vell
