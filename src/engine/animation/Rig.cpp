/*
 * Blends clip poses and writes the result to transforms and animated properties. `Bind` resolves
 * each track to a slot, an index into parallel arrays, so that mixing needs no lookup by name.
 * `Add` gathers weighted values into `sums`, `Settle` mixes them over `poses`, and `Apply` writes
 * the slots whose flags ask for it. The flags carry over to the next frame, so that a slot no
 * longer driven can go back to its rest value.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/object/Prefetch.h"
#include "engine/object/Transform.h"

namespace Vell {
namespace {

/// Seeks the path from the root, then from each descendant: a model may lie below the object that animates it.
Transform* FindBelow(Transform& root, std::string_view path) {
  if (path.empty()) return &root;
  // Depth first: a match from the root wins, then an earlier child's whole subtree comes before
  // the next child.
  if (Transform* found = root.Find(path)) return found;
  for (Transform* child : root.Children()) {
    if (Transform* found = FindBelow(*child, path)) return found;
  }
  return nullptr;
}

TrackValue ToValue(const Vector3& vector) { return {vector.x, vector.y, vector.z, 0}; }
Vector3 ToVector(const TrackValue& value) { return {value[0], value[1], value[2]}; }

TrackValue UnitRotation(const TrackValue& value) {
  const float lengthSquared = Dot(value, value);
  // The negated test also catches NaN. A sum near zero has no direction to keep, so it becomes the
  // identity rotation.
  if (!(lengthSquared > 1e-12f)) return {0, 0, 0, 1};
  const float factor = 1 / std::sqrt(lengthSquared);
  return {value[0] * factor, value[1] * factor, value[2] * factor, value[3] * factor};
}

}  // namespace

Rig::Rig(Transform& root) : root(root) {}

// Defaulted here, where `AnimatedProperty` is complete, as `unique_ptr` needs to delete it.
Rig::~Rig() = default;

BoundClip Rig::Bind(const Ref<AnimationClip>& clip, std::span<const std::string> mask) {
  BoundClip bound{clip};
  if (!clip || !root) return bound;

  std::vector<const Transform*> branches;
  // A path that finds nothing leaves a null, which holds no target; a mask of such paths alone
  // lets no track through.
  for (const std::string& path : mask) branches.push_back(FindBelow(*root, path));
  for (const ClipTrack& track : clip->Tracks()) {
    Transform* target = FindBelow(*root, track.path);
    const auto holdsTarget = [&](const Transform* branch) { return branch && target->IsChildOf(*branch); };
    if (!target || (!mask.empty() && std::ranges::none_of(branches, holdsTarget))) {
      // A track that moves nothing still takes a place, since `Add` pairs `slots[i]` with
      // `tracks[i]`.
      bound.slots.push_back(-1);
    } else if (track.channel == TrackChannel::Property) {
      bound.slots.push_back(PropertySlot(*target, track.property));
    } else {
      bound.slots.push_back(NodeSlot(*target, track.channel));
    }
  }
  std::vector<int> used;
  // -1 may repeat without a clash, so it is left out: {3, -1, 0, 3} sorts to {0, 3, 3}, whose
  // equal neighbours show a shared slot.
  std::ranges::copy_if(bound.slots, std::back_inserter(used), [](int slot) { return slot >= 0; });
  std::ranges::sort(used);
  bound.slotsAreDistinct = std::ranges::adjacent_find(used) == used.end();
  return bound;
}

// The first track to reach a transform makes all three slots, with the current pose as their rest
// values. `ApplyNode` relies on their order: from a first slot of 6, position is 6, rotation 7 and
// scale 8. Euler tracks share the rotation's slot.
int Rig::NodeSlot(Transform& transform, TrackChannel channel) {
  auto node = std::ranges::find_if(nodes, [&](const Node& each) { return each.transform == &transform; });
  if (node == nodes.end()) {
    const Quaternion& rotation = transform.LocalRotation();
    node = nodes.insert(node, {transform, AddSlot(ToValue(transform.LocalPosition()))});
    AddSlot({rotation.x, rotation.y, rotation.z, rotation.w}, true);
    AddSlot(ToValue(transform.LocalScale()));
  }
  return node->firstSlot + static_cast<int>(channel == TrackChannel::EulerAngles ? TrackChannel::Rotation : channel);
}

int Rig::PropertySlot(Transform& transform, const std::string& name) {
  for (const Property& property : properties) {
    if (property.transform == &transform && property.name == name) return property.slot;
  }
  int slot = -1;
  Guarded([&] {
    auto target = AnimatedProperty::Find(transform.GetGameObject(), name);
    if (!target) return;
    slot = AddSlot(target->Read());
    properties.push_back({transform, name, std::move(target), slot});
  });
  return slot;
}

// Grows all five arrays together, so that one index fits each. Slots are never removed, which
// keeps the indices in earlier `BoundClip`s valid.
int Rig::AddSlot(const TrackValue& rest, bool isRotation) {
  poses.push_back(rest);
  sums.emplace_back();
  rests.push_back(rest);
  weights.push_back(0);
  flags.push_back(isRotation ? IsRotation : 0);
  return static_cast<int>(poses.size()) - 1;
}

void Rig::FetchCells() {
  if (std::exchange(hasFetchedCells, true)) return;
  for (const Node& node : nodes) __builtin_prefetch(node.transform.Cell());
}

void Rig::Add(const BoundClip& bound, float time, float weight) {
  if (!bound.clip || !(weight > 0)) return;
  FetchCells();
  isLayerOpen = true;
  const std::vector<ClipTrack>& tracks = bound.clip->Tracks();
  const std::vector<float>* searched = nullptr;
  KeySpan span;
  for (size_t i = 0; i < bound.slots.size(); ++i) {
    const int slot = bound.slots[i];
    if (slot < 0) continue;
    const ClipTrack& track = tracks[i];
    // Neighbouring tracks that share one array of key times reuse its span instead of searching
    // again.
    if (std::exchange(searched, track.times.get()) != track.times.get()) span = track.Locate(time);

    const TrackValue value = track.ValueAt(span);
    TrackValue& sum = sums[slot];
    // A quaternion and its negative are the same rotation, but would cancel out in a sum. With a
    // sum of (0, 0, 0, 0.5), a value of (0, 0, 0, -1) at weight 0.5 is added with -0.5 and gives
    // (0, 0, 0, 1).
    const bool isLongWayRound = (flags[slot] & IsRotation) != 0 && Dot(sum, value) < 0;
    sum = Weighted(sum, 1, value, isLongWayRound ? -weight : weight);
    weights[slot] += weight;
  }
}

// The sum already carries its weights, so it is divided only where they exceed 1. At full layer
// weight, a slot weight of 0.5 gives `own` 1 and `below` 0.5, so the base fills the gap; a slot
// weight of 2 gives 0.5 and 0, a plain average.
[[gnu::always_inline]] inline void Rig::Settle(int slot, const TrackValue& sum, float slotWeight, float layerWeight) {
  const float own = layerWeight / std::max(slotWeight, 1.0f);
  const float below = 1 - own * slotWeight;
  TrackValue& pose = poses[slot];
  // Until a layer has driven the slot in this frame, `pose` still holds the last frame's result,
  // so the rest value is the base.
  const TrackValue& base = (flags[slot] & IsDriven) != 0 ? pose : rests[slot];
  if ((flags[slot] & IsRotation) != 0) {
    pose = UnitRotation(Weighted(base, below, sum, Dot(base, sum) < 0 ? -own : own));
  } else {
    pose = Weighted(base, below, sum, own);
  }
  flags[slot] |= IsDriven;
}

void Rig::EndLayer(float weight) {
  for (size_t slot = 0; slot < weights.size(); ++slot) {
    // A slot that this layer did not touch keeps what the layers below gave it.
    if (weights[slot] == 0) continue;
    Settle(static_cast<int>(slot), sums[slot], weights[slot], weight);
    sums[slot] = {};
    weights[slot] = 0;
  }
  isLayerOpen = false;
}

// With a shared slot, the direct pass would settle the second track over the first as if it were a
// higher layer; at weight 1 it would replace it.
void Rig::AddLayer(const BoundClip& bound, float time, float weight) {
  // What the layer mixes is the clip alone, so each slot's sum is the clip's value at weight 1; that needs no open
  // layer beneath it and no slot that two tracks add to.
  if (isLayerOpen || !bound.slotsAreDistinct || !bound.clip) {
    Add(bound, time, 1);
    return EndLayer(weight);
  }
  FetchCells();
  const std::vector<ClipTrack>& tracks = bound.clip->Tracks();
  const std::vector<float>* searched = nullptr;
  KeySpan span;
  for (size_t i = 0; i < bound.slots.size(); ++i) {
    const int slot = bound.slots[i];
    if (slot < 0) continue;
    const ClipTrack& track = tracks[i];
    if (std::exchange(searched, track.times.get()) != track.times.get()) span = track.Locate(time);
    // As `Add` makes it from an empty sum, where no rotation is the long way round.
    Settle(slot, Weighted({}, 1, track.ValueAt(span), 1), 1, weight);
  }
}

// A slot driven in this frame is written. One driven only in the frame before is set to its rest
// value and written once more, then left alone. The call shifts the flags, so it must come once
// per slot and frame.
bool Rig::TakeChange(int slot) {
  const uint8_t state = flags[slot];
  const bool isDriven = (state & IsDriven) != 0;
  const bool wasDriven = (state & WasDriven) != 0;
  if (wasDriven && !isDriven) poses[slot] = rests[slot];
  flags[slot] = static_cast<uint8_t>((state & IsRotation) | (isDriven ? WasDriven : 0));
  return isDriven || wasDriven;
}

void Rig::ApplyNode(const Node& node) {
  const int first = node.firstSlot;
  // All three are called before any test, so that each slot's flags move on even if the transform
  // is gone.
  const bool moves = TakeChange(first);
  const bool turns = TakeChange(first + 1);
  const bool scales = TakeChange(first + 2);
  Transform* transform = node.transform.Get();
  if (!transform || !(moves || turns || scales)) return;

  const TrackValue& turn = poses[first + 1];
  // Parts that did not change are passed back as they stand, so values set by other code survive.
  transform->SetLocalPose(moves ? ToVector(poses[first]) : transform->LocalPosition(),
                          turns ? Quaternion(turn[0], turn[1], turn[2], turn[3]) : transform->LocalRotation(),
                          scales ? ToVector(poses[first + 2]) : transform->LocalScale());
}

void Rig::Apply() {
  hasFetchedCells = false;
  // The transforms lie apart in memory and have mostly left the caches since the last frame. Their cells were asked
  // for while the layers were mixed, so each transform is asked for well ahead of its turn.
  constexpr size_t lead = 6;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i + lead < nodes.size()) {
      if (const Transform* ahead = nodes[i + lead].transform.Get()) ahead->PrefetchWorldValues();
    }
    ApplyNode(nodes[i]);
  }
  // By index and by copy, since a callback may bind another clip.
  for (size_t i = 0; i < properties.size(); ++i) {
    const int slot = properties[i].slot;
    if (TakeChange(slot)) properties[i].target->Write(TrackValue(poses[slot]));
  }
}

}  // namespace Vell
