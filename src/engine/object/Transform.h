#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/GameObject.h"

namespace Vell {

/// An object's place in its tree and in space. World values are computed when read, and only after a change.
///
/// A change marks only the transform itself. A read brings the transform up to date from the root down: each transform
/// notes its parent's `WorldVersion` when it computes its world values, and computes them again when its own pose has
/// changed or its parent's version has moved on. So moving an object with a deep tree below it costs the same as
/// moving one alone, and the tree pays only where it is read. Every change also advances one count for all transforms,
/// and a transform that was brought up to date since the latest change anywhere answers at once, so reading many
/// transforms between changes costs no walk towards the root. Subtrees in which some object hears
/// `OnTransformChanged` are still walked at each change, as far as their listeners: each listener hears a change once,
/// and again only after its world values have been read.
class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  /// The transform above this one; null for a root.
  Transform* Parent() const { return parent; }
  /// The topmost transform above this one; itself for a root.
  Transform& Root();
  /// Null makes it a root. Throws when the parent lies below it, or only one of the two is in a template.
  void SetParent(Transform* value, bool keepWorldPlacement = true);

  /// Any callback may change it: copy it, or walk by index.
  std::span<Transform* const> Children() const { return children; }
  /// How many children the transform has directly.
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Transform& GetChild(int index) const;
  /// The descendant at a path of names, active or not; ".." is the parent.
  Transform* Find(std::string_view path) const;
  /// True for the transform itself too.
  bool IsChildOf(const Transform& ancestor) const;
  /// The names from the root down, joined by "/".
  std::string Path() const;

  /// The place among its parent's children, or among the scene's roots, from 0.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Moves the transform to the front of its parent's children.
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// Moves the transform to the end of its parent's children.
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  /// The position relative to the parent, in the parent's units.
  const Vector3& LocalPosition() const { return localPosition; }
  void SetLocalPosition(const Vector3& value);
  /// The rotation relative to the parent.
  const Quaternion& LocalRotation() const { return localRotation; }
  void SetLocalRotation(const Quaternion& value);
  /// The scale along each of its own axes, relative to the parent.
  const Vector3& LocalScale() const { return localScale; }
  void SetLocalScale(const Vector3& value);
  /// In degrees.
  Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  /// All three at once and unchecked, for animation; the rotation is already of unit length.
  void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

  /// The position in the world.
  Vector3 Position() const;
  /// A position, rotation or scale that is not finite is refused with a logged error.
  void SetPosition(const Vector3& value);
  /// The rotation in the world.
  const Quaternion& Rotation() const { return Refreshed().worldRotation; }
  void SetRotation(const Quaternion& value);
  /// Sets the world position and rotation in one change, so that the world placement is refreshed once.
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  /// The world rotation as Euler angles in degrees, applied in the order z, x, y.
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// The world scale, as nearly as three numbers can give it.
  Vector3 LossyScale() const;

  /// The direction of its blue axis, z, in the world; setting it turns the transform to face that way.
  Vector3 Forward() const { return Rotation() * Vector3::Forward; }
  void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction, Vector3::Up)); }
  /// The direction of its red axis, x, in the world.
  Vector3 Right() const { return Rotation() * Vector3::Right; }
  /// The direction of its green axis, y, in the world.
  Vector3 Up() const { return Rotation() * Vector3::Up; }

  /// The matrix that takes points from its own space into the world.
  const Matrix4x4& LocalToWorld() const { return Refreshed().localToWorld; }
  /// The matrix that takes points from the world into its own space.
  Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  /// Starts loading what a read of the world values touches, for loops over many transforms that lie apart in memory.
  void PrefetchWorldValues() const {
    constexpr uintptr_t line = 64;
    const auto end = reinterpret_cast<uintptr_t>(&localToWorld + 1);
    for (uintptr_t at = reinterpret_cast<uintptr_t>(&parent) & ~(line - 1); at < end; at += line) {
      __builtin_prefetch(reinterpret_cast<const void*>(at));
    }
  }
  /// Changes whenever the world placement does, and is never 0.
  uint32_t WorldVersion() const { return static_cast<uint32_t>(Refreshed().worldVersion); }

  /// A point of its own space in the world, with position, rotation and scale.
  Vector3 TransformPoint(const Vector3& point) const { return LocalToWorld().MultiplyPoint3x4(point); }
  /// A vector of its own space in the world, rotated and scaled but not moved.
  Vector3 TransformVector(const Vector3& vector) const { return LocalToWorld().MultiplyVector(vector); }
  /// A direction of its own space in the world, only rotated, so that its length stays.
  Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
  /// An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(const Vector3& point) const;
  /// A vector of the world in its own space, unrotated and unscaled but not moved.
  Vector3 InverseTransformVector(const Vector3& vector) const;
  /// A direction of the world in its own space, only unrotated.
  Vector3 InverseTransformDirection(const Vector3& direction) const { return Rotation().Inverse() * direction; }

  /// Moves along its own axes.
  void Translate(const Vector3& offset) { SetPosition(Position() + TransformDirection(offset)); }
  /// Turns about its own axes, by degrees.
  void Rotate(const Vector3& degrees) { SetLocalRotation(localRotation * Quaternion::Euler(degrees)); }
  /// Orbits a world point about a world axis.
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  /// Does nothing when the target is where it stands.
  void LookAt(const Vector3& target, const Vector3& up = Vector3::Up);

 protected:
  /// Destroying a transform destroys its object.
  void Dispose() override;

  /// The local position was set from outside.
  virtual void OnLocalPositionSet() {}
  /// The transform has a new parent, or has taken another transform's place. It comes on templates and inactive
  /// objects too, and before any other callback.
  virtual void OnPlacedInTree(bool /*keptWorldPlacement*/) {}
  /// Sets the local position without `OnLocalPositionSet`.
  void PlaceLocally(const Vector3& value);

 private:
  friend class GameObject;
  friend class Scene;
  friend class TemplateReader;

  const Transform& Refreshed() const {
    if (checkedAt != changeCount) BringUpToDate();
    return *this;
  }
  /// Computes again what changed in this transform or above it.
  void BringUpToDate() const;
  void Refresh() const;
  /// Whether the world values stand as they are, without computing anything.
  bool IsUpToDate() const;
  /// The local pose or the parent changed.
  void MarkStale();
  /// Tells the listeners in and below this transform that have heard no change since their last read.
  void AnnounceMove();
  /// The object keeps it up to date.
  void SetHearsChanges(bool value);
  /// Marks this transform and its ancestors as holding a listener.
  void MarkListenerAbove();
  bool Accepts(bool finite, std::string_view what) const;

  /// The list that holds this transform: its parent's children, its scene's roots, or none.
  std::vector<Transform*>* Siblings() const;
  void Unlink();
  void Link(Transform* newParent, Scene* scene);
  void PlaceInWorld(Vector3 position, Quaternion rotation, Vector3 scale);
  void TakePlaceOf(Transform& old);
  void AnnounceParentChange();
  void AnnounceChildrenChange() const;

  /// Advances at every change of any transform's local pose or parent. It only grows, so it needs no reset between
  /// engines: a new transform has checked at 0 and has its pose changed.
  static inline uint64_t changeCount = 1;

  // What a read checks lies together, ahead of the rest.
  Transform* parent = nullptr;
  mutable uint64_t checkedAt = 0;  ///< The `changeCount` at which the world values were last found up to date.
  /// Counts the computations of the world values; its low half is `WorldVersion`, and its width keeps it from
  /// coming round to a value that a child has noted.
  mutable uint64_t worldVersion = 0;
  mutable uint64_t parentVersion = 0;  ///< The parent's `worldVersion` that the world values were computed from.
  mutable bool poseChanged = true;     ///< The local pose or the parent changed since the world values were computed.
  /// Whether a component of its object overrides `OnTransformChanged`.
  bool anyHearsChanges = false;
  /// Whether this transform or one below it has, or once had, a listener; changes are announced only where it is set.
  bool listenerBelow = false;
  /// A listener of this object heard of a change, or the transform is new, and nothing read its world values since.
  mutable bool changeHeard = true;
  std::vector<Transform*> children;
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::One;

  mutable Quaternion worldRotation;
  mutable Matrix4x4 localToWorld;
};

}  // namespace Vell
