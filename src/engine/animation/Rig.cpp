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
  if (!(lengthSquared > 1e-12f)) return {0, 0, 0, 1};
  const float factor = 1 / std::sqrt(lengthSquared);
  return {value[0] * factor, value[1] * factor, value[2] * factor, value[3] * factor};
}

}  // namespace

Rig::Rig(Transform& root) : root(root) {}

Rig::~Rig() = default;

BoundClip Rig::Bind(const Ref<AnimationClip>& clip, std::span<const std::string> mask) {
  BoundClip bound{clip};
  if (!clip || !root) return bound;

  std::vector<const Transform*> branches;
  for (const std::string& path : mask) branches.push_back(FindBelow(*root, path));
  for (const ClipTrack& track : clip->Tracks()) {
    Transform* target = FindBelow(*root, track.path);
    const auto holdsTarget = [&](const Transform* branch) { return branch && target->IsChildOf(*branch); };
    if (!target || (!mask.empty() && std::ranges::none_of(branches, holdsTarget))) {
      bound.slots.push_back(-1);
    } else if (track.channel == TrackChannel::Property) {
      bound.slots.push_back(PropertySlot(*target, track.property));
    } else {
      bound.slots.push_back(NodeSlot(*target, track.channel));
    }
  }
  return bound;
}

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

int Rig::AddSlot(const TrackValue& rest, bool isRotation) {
  slots.push_back({.rest = rest, .pose = rest, .isRotation = isRotation});
  return static_cast<int>(slots.size()) - 1;
}

void Rig::Add(const BoundClip& bound, float time, float weight) {
  if (!bound.clip || !(weight > 0)) return;
  const std::vector<ClipTrack>& tracks = bound.clip->Tracks();
  const std::vector<float>* searched = nullptr;
  KeySpan span;
  for (size_t i = 0; i < bound.slots.size(); ++i) {
    if (bound.slots[i] < 0) continue;
    const ClipTrack& track = tracks[i];
    if (std::exchange(searched, track.times.get()) != track.times.get()) span = track.Locate(time);

    const TrackValue value = track.ValueAt(span);
    Slot& slot = slots[bound.slots[i]];
    const bool isLongWayRound = slot.isRotation && Dot(slot.sum, value) < 0;
    slot.sum = Weighted(slot.sum, 1, value, isLongWayRound ? -weight : weight);
    slot.weight += weight;
  }
}

void Rig::EndLayer(float weight) {
  for (Slot& slot : slots) {
    if (slot.weight == 0) continue;
    const float own = weight / std::max(slot.weight, 1.0f);
    const float below = 1 - own * slot.weight;
    const TrackValue& base = slot.isDriven ? slot.pose : slot.rest;
    if (slot.isRotation) {
      slot.pose = UnitRotation(Weighted(base, below, slot.sum, Dot(base, slot.sum) < 0 ? -own : own));
    } else {
      slot.pose = Weighted(base, below, slot.sum, own);
    }
    slot.sum = {};
    slot.weight = 0;
    slot.isDriven = true;
  }
}

bool Rig::Slot::TakeChange() {
  const bool changes = isDriven || wasDriven;
  if (wasDriven && !isDriven) pose = rest;
  wasDriven = std::exchange(isDriven, false);
  return changes;
}

void Rig::ApplyNode(const Node& node) {
  Slot* own = &slots[node.firstSlot];
  const bool moves = own[0].TakeChange();
  const bool turns = own[1].TakeChange();
  const bool scales = own[2].TakeChange();
  Transform* transform = node.transform.Get();
  if (!transform || !(moves || turns || scales)) return;

  const TrackValue& turn = own[1].pose;
  transform->SetLocalPose(moves ? ToVector(own[0].pose) : transform->LocalPosition(),
                          turns ? Quaternion(turn[0], turn[1], turn[2], turn[3]) : transform->LocalRotation(),
                          scales ? ToVector(own[2].pose) : transform->LocalScale());
}

void Rig::Apply() {
  // The transforms lie apart in memory and have mostly left the caches since the last frame.
  const auto transformAt = [this](size_t index) -> const Ref<Transform>& { return nodes[index].transform; };
  for (size_t i = 0; i < nodes.size(); ++i) {
    PrefetchAhead(i, nodes.size(), transformAt, sizeof(Transform));
    ApplyNode(nodes[i]);
  }
  // By index and by copy, since a callback may bind another clip.
  for (size_t i = 0; i < properties.size(); ++i) {
    Slot& slot = slots[properties[i].slot];
    if (slot.TakeChange()) properties[i].target->Write(TrackValue(slot.pose));
  }
}

}  // namespace Vell
