#pragma once

#include <memory>
#include <vector>

#include "engine/animation/LayerPlayer.h"
#include "engine/base/Event.h"

namespace Vell {

/// A graph as one animator plays it: its parameters' values, its layers, and what they have yet to tell.
class GraphPlayer {
 public:
  /// The controller has data.
  explicit GraphPlayer(const Ref<AnimatorController>& controller);
  GraphPlayer(const GraphPlayer&) = delete;
  GraphPlayer& operator=(const GraphPlayer&) = delete;

  const GraphData& Data() const { return *data; }
  std::span<LayerPlayer> Layers() { return layers; }

  /// The value of a parameter; null when there is none of that name and kind.
  double* FindValue(NameHash name, ParameterKind kind);

  /// Back to the default values and the first states.
  void Restart();
  /// Runs the behaviours and raises the clip events that are due, in the order in which they happened.
  void Deliver(Animator& animator, const Event<const ClipEvent&>& clipEvents);
  /// Forgets what is not yet delivered, even in the middle of a delivery.
  void DropNotices();

 private:
  std::shared_ptr<const GraphData> data;
  LayerContext context;
  std::vector<LayerPlayer> layers;
  size_t delivered = 0;
};

}  // namespace Vell
