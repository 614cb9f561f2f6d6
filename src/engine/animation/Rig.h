#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/ClipTrack.h"
#include "engine/object/Ref.h"

namespace Vell {

class AnimatedProperty;
class AnimationClip;
class Transform;

/// A clip whose tracks have found what they move in one rig.
struct BoundClip {
  Ref<AnimationClip> clip;
  std::vector<int> slots;  ///< For each track; -1 where it moves nothing.
};

/// All that clips move below one object, and the mixing of their poses. A frame is `Add` for each clip of a layer,
/// `EndLayer` for each layer from the lowest, then `Apply`. What no clip moves any more returns to its rest value:
/// the one it had when the first clip was bound to it.
class Rig {
 public:
  explicit Rig(Transform& root);
  ~Rig();

  /// A mask that is not empty lets through only the tracks of those objects and their descendants.
  BoundClip Bind(const Ref<AnimationClip>& clip, std::span<const std::string> mask = {});

  /// Mixes in the clip's pose at that many seconds. What a layer's weights lack of 1 comes from the layers below.
  void Add(const BoundClip& bound, float time, float weight);
  void EndLayer(float weight);
  /// Writes the pose to the objects. Their callbacks may run.
  void Apply();

 private:
  struct Slot {
    TrackValue rest{};
    TrackValue pose{};  ///< Of the ended layers.
    TrackValue sum{};   ///< Of the open layer.
    float weight = 0;
    bool isRotation = false;
    bool isDriven = false;
    bool wasDriven = false;

    /// Whether the pose is to be written in this frame; then begins the next frame.
    bool TakeChange();
  };

  /// Its position, rotation and scale are three slots in a row.
  struct Node {
    Ref<Transform> transform;
    int firstSlot;
  };

  struct Property {
    Ref<Transform> transform;
    std::string name;
    std::unique_ptr<AnimatedProperty> target;
    int slot;
  };

  int NodeSlot(Transform& transform, TrackChannel channel);
  int PropertySlot(Transform& transform, const std::string& name);
  int AddSlot(const TrackValue& rest, bool isRotation = false);
  void ApplyNode(const Node& node);

  Ref<Transform> root;
  std::vector<Slot> slots;
  std::vector<Node> nodes;
  std::vector<Property> properties;
};

}  // namespace Vell
