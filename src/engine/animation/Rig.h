#pragma once

#include <cstdint>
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
  std::vector<int> slots;         ///< For each track; -1 where it moves nothing.
  bool slotsAreDistinct = false;  ///< No two tracks move the same value.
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
  /// A layer of that one clip at full share: the same pose as `Add` at weight 1 then `EndLayer`, in one pass.
  void AddLayer(const BoundClip& bound, float time, float weight);
  /// Writes the pose to the objects. Their callbacks may run.
  void Apply();

 private:
  /// What a slot is and has been, in bits.
  enum SlotFlag : uint8_t { IsRotation = 1, IsDriven = 2, WasDriven = 4 };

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
  /// Mixes a layer's sum for one slot over the pose below it.
  void Settle(int slot, const TrackValue& sum, float slotWeight, float layerWeight);
  /// Whether the slot's pose is to be written in this frame; then begins the next frame.
  bool TakeChange(int slot);
  void ApplyNode(const Node& node);
  /// Starts loading the transforms' cells, which `Apply` reads after the poses are mixed.
  void FetchCells();

  Ref<Transform> root;
  // The slots' values lie in arrays of their own, so that the passes of a frame read only what they use.
  std::vector<TrackValue> poses;  ///< Of the ended layers.
  std::vector<TrackValue> sums;   ///< Of the open layer.
  std::vector<TrackValue> rests;
  std::vector<float> weights;  ///< Of the open layer.
  std::vector<uint8_t> flags;
  bool isLayerOpen = false;  ///< Something was added since the last layer ended.
  bool hasFetchedCells = false;
  std::vector<Node> nodes;
  std::vector<Property> properties;
};

}  // namespace Vell
