#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "engine/object/Object.h"

namespace Vell {

class GameObject;
class RenderTexture;
class Transform;

/// The callbacks that reach only the components that override them. The first four come every frame.
enum class Hook : uint8_t {
  Update,
  LateUpdate,
  PhysicsStep,
  GUI,
  Start,
  PreCull,
  PreRender,
  PostRender,
  RenderImage,
  WillRenderObject,
  TransformChanged,
};
inline constexpr size_t frameHookCount = 4;

/// A part of a game object. An exception that leaves one of its callbacks is logged and ends only that callback.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  /// The object that the component belongs to, for as long as the component lives.
  GameObject& GetGameObject() const { return *gameObject; }
  /// Its object's transform.
  Transform& GetTransform() const;
  const std::string& Name() const override;
  void SetName(std::string value) override;

  /// True from just before `OnEnable` until just before `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }
  /// Whether `OnCreate` has begun.
  bool IsCreated() const { return created; }
  bool Overrides(Hook hook) const { return (hooks >> static_cast<int>(hook)) & 1; }

  // The searches of `GameObject`, from this component's object. Include GameObject.h to use them.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T& RequireComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Once, when the object is first active, whether or not the component is enabled. Stored fields are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first per-frame callback.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDisable() {}
  /// Only when `OnCreate` has run. What must be undone in any case goes in `Dispose` or a member's destructor.
  virtual void OnDestroy() {}
  /// Each pass of the immediate-mode GUI.
  virtual void OnGUI() {}

  // On a camera's object, around that camera's rendering.
  virtual void OnPreCull() {}
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  /// An image effect: draws `source` into `destination`, where null is the screen.
  virtual void OnRenderImage(RenderTexture& /*source*/, RenderTexture* /*destination*/) {}
  /// Whether the image effect runs after the opaque objects rather than last.
  virtual bool IsOpaqueImageEffect() const { return false; }

  // On a renderer's object.
  virtual void OnWillRenderObject() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  /// The object or an ancestor has a new parent. Reaches created components of active objects, as the next three do.
  virtual void OnParentChanged() {}
  /// A child came, went or changed its place.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}
  /// The world placement has changed since it was last read. It comes in mid-update: only take note, read it later.
  virtual void OnTransformChanged() {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  template <class T>
  void FinishConstruction() {
    Object::FinishConstruction<T>();
    hooks = OverriddenHooks<T>();
  }

 protected:
  Component() = default;

  /// An override calls this one too.
  void Dispose() override;
  Ref<Object> Clone() const override;
  bool IsUnusedAsset() const override { return false; }

  /// The object is no longer active, or the component is being destroyed.
  virtual void OnDeactivated() {}

 private:
  friend class Behaviour;
  friend class FrameHooks;
  friend class GameObject;
  friend class Scene;
  friend class Transform;

  /// A class overrides a callback when `&T::OnX` is no longer this class's public member.
  template <class T>
  static consteval uint16_t OverriddenHooks() {
    using Plain = void (Component::*)();
    using Image = void (Component::*)(RenderTexture&, RenderTexture*);
    // clang-format off
    const bool inherited[] = {
        requires { { &T::OnUpdate } -> std::same_as<Plain>; },
        requires { { &T::OnLateUpdate } -> std::same_as<Plain>; },
        requires { { &T::OnPhysicsStep } -> std::same_as<Plain>; },
        requires { { &T::OnGUI } -> std::same_as<Plain>; },
        requires { { &T::OnStart } -> std::same_as<Plain>; },
        requires { { &T::OnPreCull } -> std::same_as<Plain>; },
        requires { { &T::OnPreRender } -> std::same_as<Plain>; },
        requires { { &T::OnPostRender } -> std::same_as<Plain>; },
        requires { { &T::OnRenderImage } -> std::same_as<Image>; },
        requires { { &T::OnWillRenderObject } -> std::same_as<Plain>; },
        requires { { &T::OnTransformChanged } -> std::same_as<Plain>; }};
// clang-format on
uint16_t overridden = 0;
for (size_t i = 0; i < std::size(inherited); ++i) overridden |= inherited[i] ? 0 : 1 << i;
return overridden;
}  // namespace Vell

/// Raises whichever of creation, enabling and disabling the component's state now calls for.
void UpdateLifeCycle();
void SetRunning(bool value);
/// Raises the last callbacks, once.
void EndLifeCycle();

GameObject* gameObject = nullptr;
std::array<int32_t, frameHookCount> hookSlots{-1, -1, -1, -1};  ///< Its places in the per-frame lists.
uint16_t hooks = 0;
bool switchedOn = true;  ///< Whether the component is enabled: it gets its callbacks while its object is active.
bool created = false;
bool creating = false;
bool started = false;
bool ended = false;
bool running = false;
}
;

}  // namespace Vell
