/*
 * Keeps a transform's links in the tree and its local pose, and works out world values from them
 * on demand. Changes of pose or parent end in `MarkStale`, which advances a count shared by all
 * transforms; reads compare against that count and, when behind, climb through the parents before
 * computing anything. A new parent is set by `Unlink` followed by `Link`, and callbacks run only
 * once links and pose are final. Parents and children point to each other with plain pointers, so
 * both sides have to change together.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/Scene.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

constexpr int maxDepth = 1000;  // Trees are walked by recursion.

bool AllFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool AllFinite(const Quaternion& q) { return AllFinite(Vector3(q.x, q.y, q.z)) && std::isfinite(q.w); }

// Divides axis by axis and takes `whereZero` where the divisor is 0: (6, 4, 2) by (2, 0, 1) with
// (9, 9, 9) gives (3, 9, 2).
Vector3 DivideOr(const Vector3& a, const Vector3& b, const Vector3& whereZero) {
  return {b.x != 0 ? a.x / b.x : whereZero.x, b.y != 0 ? a.y / b.y : whereZero.y, b.z != 0 ? a.z / b.z : whereZero.z};
}

// Counts the node itself: null gives 0, a root 1.
int Depth(const Transform* node) {
  int depth = 0;
  for (; node; node = node->Parent()) ++depth;
  return depth;
}

}  // namespace

Transform& Transform::Root() { return parent ? parent->Root() : *this; }

// Answers from the present parent and scene. `Unlink` therefore has to ask before either changes,
// and `Link` only after it has set both. A root without a scene is in no list and gives null.
std::vector<Transform*>* Transform::Siblings() const {
  Scene* scene = GetGameObject().GetScene();
  return parent ? &parent->children : scene ? &scene->roots : nullptr;
}

void Transform::Unlink() {
  if (std::vector<Transform*>* siblings = Siblings()) {
    // The newest are the likeliest to leave.
    const auto self = std::find(siblings->rbegin(), siblings->rend(), this);
    // The base of a reverse iterator lies one past its element. In [A, B, C] with `self` at B, the
    // next reverse step is A, whose base is B, the one to erase.
    if (self != siblings->rend()) siblings->erase(std::next(self).base());
  }
  parent = nullptr;
}

// Expects an unlinked transform and appends it as the last sibling.
void Transform::Link(Transform* newParent, Scene* scene) {
  parent = newParent;
  GetGameObject().SetScene(scene);
  if (std::vector<Transform*>* siblings = Siblings()) siblings->push_back(this);
  // Ancestors that never held a listener must learn of those that arrive with this subtree, or
  // their moves would not be announced to them.
  if (listenerBelow && parent) parent->MarkListenerAbove();
  MarkStale();
}

void Transform::SetParent(Transform* value, bool keepWorldPlacement) {
  GameObject& object = GetGameObject();
  if (value == parent || object.IsDying()) return;
  // `IsChildOf` is true for the transform itself as well, so this refuses any parent that would
  // close a loop, which the recursive walks could not survive. A parent at depth 999 is accepted,
  // one at 1000 is not.
  if (value && (value->IsChildOf(*this) || value->GetGameObject().IsDying() || Depth(value) >= maxDepth ||
                value->GetGameObject().IsTemplate() != object.IsTemplate())) {
    throw Error("\"{}\" cannot become the parent of \"{}\"", value->Name(), Name());
  }

  // Read before `Unlink`, because the world values depend on the former parent.
  const Vector3 position = keepWorldPlacement ? Position() : Vector3();
  const Quaternion rotation = keepWorldPlacement ? Rotation() : Quaternion();
  const Vector3 scale = keepWorldPlacement ? LossyScale() : Vector3();
  const Transform* former = parent;
  Unlink();
  // A transform that becomes a root stays in the scene it was in.
  Link(value, value ? value->GetGameObject().GetScene() : object.GetScene());
  if (keepWorldPlacement) PlaceInWorld(position, rotation, scale);

  OnPlacedInTree(keepWorldPlacement);
  // Has to come before the announcements, which skip objects that are not active in the hierarchy,
  // and that may just have changed with the ancestors.
  object.UpdateActivity();
  AnnounceParentChange();
  if (former) former->AnnounceChildrenChange();
  if (value) value->AnnounceChildrenChange();
}

// Runs after the new parent is linked. With the local scale set to one, `LossyScale` measures what
// the ancestors alone contribute along the transform's axes, and dividing by it gives the local
// scale: a wanted 6 under a parent scaled by 2 becomes 3.
void Transform::PlaceInWorld(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Vector3 formerScale = localScale;
  SetLocalPose(parent ? parent->InverseTransformPoint(position) : position,
               parent ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation, Vector3::One);
  // Under an ancestor without scale the division is by 1 give or take rounding, which must not creep into the scale.
  Vector3 inherited = LossyScale();
  if ((inherited - Vector3::One).SqrMagnitude() < 1e-11F) inherited = Vector3::One;
  // An axis that the ancestors flatten to 0 can't reach any wanted scale and keeps its former one.
  const Vector3 wanted = DivideOr(scale, inherited, formerScale);
  // A difference shorter than about 3e-6 is taken for rounding, and the exact former scale is put
  // back, so repeated moves between parents do not make it drift.
  SetLocalScale((wanted - formerScale).SqrMagnitude() < 1e-11F ? formerScale : wanted);
}

void Transform::TakePlaceOf(Transform& old) {
  // Replaced within the list, so the sibling index stays the same.
  if (std::vector<Transform*>* siblings = old.Siblings()) std::ranges::replace(*siblings, &old, this);
  parent = old.parent;
  children = std::exchange(old.children, {});
  for (Transform* child : children) child->parent = this;
  localPosition = old.localPosition;
  localRotation = old.localRotation;
  localScale = old.localScale;
  // The count goes on from the old one. The children have noted versions of the old transform, and
  // the next refresh steps beyond them, so they compute again; a count begun anew could meet a
  // noted value by chance.
  worldVersion = old.worldVersion;
  anyHearsChanges = old.anyHearsChanges;
  listenerBelow = old.listenerBelow;
  Supersede(old);
  // Its listeners hear of the change as they would on the transform it replaces.
  changeHeard = false;
  MarkStale();
  OnPlacedInTree(true);
}

// Tells this object and those below it, but stops at an inactive object along with its whole
// subtree.
void Transform::AnnounceParentChange() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  GetGameObject().ForEachComponent([](Component& component) {
    if (component.IsCreated()) component.OnParentChanged();
  });
  // By index, since a callback may change the list of children.
  for (size_t i = 0; i < children.size(); ++i) children[i]->AnnounceParentChange();
}

void Transform::AnnounceChildrenChange() const {
  if (!GetGameObject().ActiveInHierarchy()) return;
  GetGameObject().ForEachComponent([](Component& component) {
    if (component.IsCreated()) component.OnChildrenChanged();
  });
}

void Transform::Dispose() {
  if (!gameObject) return;
  EndLifeCycle();
  DestroyImmediate(gameObject);
}

Transform& Transform::GetChild(int index) const { return *At(children, index); }

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return &GetTransform();
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  if (first == "..") return parent ? parent->Find(rest) : nullptr;
  // Names need not be unique, so a child that matches but leads nowhere is passed over: with two
  // children "A", "A/B" finds the "B" under the second if the first has none.
  for (const Transform* child : children) {
    if (Transform* found = child->Name() == first ? child->Find(rest) : nullptr) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

std::string Transform::Path() const { return parent ? parent->Path() + "/" + Name() : Name(); }

int Transform::SiblingIndex() const {
  const std::vector<Transform*>* siblings = Siblings();
  return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

// A negative index, or one past the end, means the last place: among five siblings, both -1 and 9
// give 4.
void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>* siblings = Siblings();
  if (!siblings || GetGameObject().IsDying()) return;
  const int from = SiblingIndex();
  const int last = static_cast<int>(siblings->size()) - 1;
  const int to = index < 0 ? last : std::min(index, last);
  if (from == to) return;
  siblings->erase(siblings->begin() + from);
  // `to` is the final index and needs no correction for the gap: moving B from 1 to 3 in [A, B, C,
  // D, E] leaves [A, C, D, E], and inserting at 3 gives [A, C, D, B, E].
  siblings->insert(siblings->begin() + to, this);
  if (parent) parent->AnnounceChildrenChange();
}

void Transform::MarkStale() {
  poseChanged = true;
  // Ends the quick answer for all transforms at once. Descendants are not touched; they notice at
  // their next read that the parent's version has moved on.
  ++changeCount;
  if (listenerBelow) AnnounceMove();
}

void Transform::AnnounceMove() {
  // A listener that has heard and not been read since lies above only listeners that have heard too.
  if (anyHearsChanges && changeHeard) return;
  // Set before any callback runs, so that a change made in one stops at the check above, unless
  // the world values were read in between.
  if (anyHearsChanges) changeHeard = true;
  // By index, since a listener may change the tree.
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i]->listenerBelow) children[i]->AnnounceMove();
  }
  // Comes after the walk, so listeners below hear of the change before this object does.
  if (anyHearsChanges) gameObject->Raise(Hook::TransformChanged, &Component::OnTransformChanged);
}

void Transform::SetHearsChanges(bool value) {
  if (value == anyHearsChanges) return;
  anyHearsChanges = value;
  // `listenerBelow` stays set here and above. That costs some needless walking, but clearing it
  // could cut off other listeners in the subtree.
  if (!value) return;
  // A change it did not hear is not yet read either: it hears the first change after that read.
  changeHeard = !IsUpToDate();
  MarkListenerAbove();
}

// May stop at the first marked node, because the ancestors of a marked node are marked too; `Link`
// keeps this true when a subtree moves.
void Transform::MarkListenerAbove() {
  for (Transform* node = this; node && !node->listenerBelow; node = node->parent) node->listenerBelow = true;
}

bool Transform::IsUpToDate() const {
  if (checkedAt == changeCount) return true;
  if (poseChanged) return false;
  // The parent has to be up to date itself before its version means anything, hence the climb.
  return !parent || (parent->IsUpToDate() && parent->worldVersion == parentVersion);
}

void Transform::BringUpToDate() const {
  if (parent) {
    // The parent goes first: only then is its version current, and `Refresh` reads its matrix and
    // rotation without checking. If version 7 was noted and the parent still has 7, nothing is
    // computed; at 8 this transform follows.
    parent->Refreshed();
    if (parent->worldVersion != parentVersion) poseChanged = true;
  }
  if (poseChanged) Refresh();
  // Noted even when nothing had to be computed, so further reads return at once until the next
  // change anywhere.
  checkedAt = changeCount;
}

void Transform::Refresh() const {
  localToWorld = Matrix4x4::TRS(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    localToWorld = parent->localToWorld * localToWorld;
    worldRotation = parent->worldRotation * localRotation;
    parentVersion = parent->worldVersion;
  }
  // Skips counts whose low 32 bits are 0, since `WorldVersion` must not give 0: after 4294967295
  // comes 4294967297, which reads as 1.
  do {
    ++worldVersion;
  } while (static_cast<uint32_t>(worldVersion) == 0);
  poseChanged = false;
  // The read that led here lets the listeners hear the next change.
  changeHeard = false;
}

bool Transform::Accepts(bool finite, std::string_view what) const {
  if (!finite) Log::Error("The {} given to \"{}\" is not finite", what, Name());
  return finite;
}

void Transform::PlaceLocally(const Vector3& value) {
  if (value == localPosition || !Accepts(AllFinite(value), "position")) return;
  localPosition = value;
  MarkStale();
}

void Transform::SetLocalPosition(const Vector3& value) {
  if (value == localPosition) return;
  PlaceLocally(value);
  OnLocalPositionSet();
}

void Transform::SetLocalRotation(const Quaternion& value) {
  if (value == localRotation || !Accepts(AllFinite(value), "rotation")) return;
  // Products of rotations, as in `Rotate`, drift from unit length through rounding; this brings
  // them back.
  localRotation = value.Normalized();
  MarkStale();
}

void Transform::SetLocalScale(const Vector3& value) {
  if (value == localScale || !Accepts(AllFinite(value), "scale")) return;
  localScale = value;
  MarkStale();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  // Compared before the position is overwritten. The pose counts as changed even if all three
  // values are the same as before.
  const bool moved = position != localPosition;
  localPosition = position;
  localRotation = rotation;
  localScale = scale;
  MarkStale();
  if (moved) OnLocalPositionSet();
}

Vector3 Transform::Position() const { return TransformPoint(Vector3::Zero); }

void Transform::SetPosition(const Vector3& value) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
  // World rotation is the parent's times the local one, so the parent's inverse on the left leaves
  // the local part.
  SetLocalRotation(parent ? parent->Rotation().Inverse() * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Measures how far each unit axis reaches along its own rotated direction, so skew from turned,
// unevenly scaled ancestors is left out. Under a parent scaled (2, 1, 1), an unscaled child turned
// 90 degrees about z gives (1, 2, 1).
Vector3 Transform::LossyScale() const {
  if (!parent) return localScale;
  const auto along = [this](const Vector3& axis) { return Vector3::Dot(TransformVector(axis), Rotation() * axis); };
  return {along(Vector3::Right), along(Vector3::Up), along(Vector3::Forward)};
}

// Undoes the levels from the root down, taking off position, rotation and scale at each, instead
// of inverting the matrix, which a zero scale would not allow. With an unscaled parent at x = 10
// and a child at 1 scaled by 2, world 15 becomes 5, then (5 - 1) / 2 = 2.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
  return DivideOr(localRotation.Inverse() * (inParent - localPosition), localScale, Vector3::Zero);
}

// Works like the point version, but leaves positions out, as a vector has no place.
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  const Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
  return DivideOr(localRotation.Inverse() * inParent, localScale, Vector3::Zero);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // The offset from the point and the rotation get the same turn, so the same side keeps facing
  // the point: from (3, 0, 0), 180 degrees about y around (1, 0, 0) lead to (-1, 0, 0).
  SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 direction = target - Position();
  if (direction != Vector3::Zero) SetRotation(Quaternion::LookRotation(direction, up));
}

// The three lower-case fields carry the names under which `TemplateReader` passes an object's
// placement, so the two must change together. A pointer to a method does not carry default
// arguments, so those of `SetParent` and `LookAt` are repeated here and have to match the header.
void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Field("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Field("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Field("scale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("Parent", &Transform::Parent, [](Transform& self, Transform* value) { self.SetParent(value); })
      .Property("Root", &Transform::Root)
      .Property("Path", &Transform::Path)
      .Property("ChildCount", &Transform::ChildCount)
      .Property("SiblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex)
      .Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("Position", &Transform::Position, &Transform::SetPosition)
      .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Property("LossyScale", &Transform::LossyScale)
      .Property("Forward", &Transform::Forward, &Transform::SetForward)
      .Property("Right", &Transform::Right)
      .Property("Up", &Transform::Up)
      .Property("LocalToWorld", &Transform::LocalToWorld)
      .Property("WorldToLocal", &Transform::WorldToLocal)
      .Method("SetParent", &Transform::SetParent, true)
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Method("IsChildOf", &Transform::IsChildOf)
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Method("SetPositionAndRotation", &Transform::SetPositionAndRotation)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("TransformVector", &Transform::TransformVector)
      .Method("TransformDirection", &Transform::TransformDirection)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Method("InverseTransformVector", &Transform::InverseTransformVector)
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection)
      .Method("Translate", &Transform::Translate)
      .Method("Rotate", &Transform::Rotate)
      .Method("RotateAround", &Transform::RotateAround)
      .Method("LookAt", &Transform::LookAt, Vector3::Up);
}

}  // namespace Vell
