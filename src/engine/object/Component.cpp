/*
 * Works out from the object's activity, the component's own switch and its end which callbacks are
 * due. UpdateLifeCycle can be called after any change, and EndLifeCycle raises the last callbacks.
 * Flags are set before the callback they belong to, so a callback that leads back here does not
 * raise itself again.
 */
#include "engine/object/Component.h"

#include "engine/base/Log.h"
#include "engine/object/DescribeSearches.h"
#include "engine/object/FrameHooks.h"
#include "engine/object/TeardownScope.h"
#include "engine/object/Transform.h"

namespace Vell {

const std::string& Component::Name() const { return gameObject ? gameObject->Name() : Object::Name(); }

void Component::SetName(std::string value) { gameObject->SetName(std::move(value)); }

void Component::UpdateLifeCycle() {
  if (ended) return;
  if (!gameObject->ActiveInHierarchy()) {
    OnDeactivated();
  } else if (!created) {
    // While `creating` is set, a nested call from OnCreate cannot enable the component before its
    // creation is complete.
    created = creating = true;
    Guarded([this] { OnCreate(); });
    creating = false;
  }
  // Everything is read anew, since OnCreate may have deactivated the object or disabled or
  // destroyed the component.
  SetRunning(gameObject->ActiveInHierarchy() && switchedOn && !creating && !ended);
}

void Component::SetRunning(bool value) {
  if (running == value) return;
  running = value;
  if (running) {
    // Added before OnEnable, so that a component which disables itself there is removed again
    // afterwards.
    FrameHooks::Instance().Add(*this);
    Guarded([this] { OnEnable(); });
  } else {
    FrameHooks::Instance().Remove(*this);
    const TeardownScope teardown;
    Guarded([this] { OnDisable(); });
  }
}

void Component::EndLifeCycle() {
  if (std::exchange(ended, true)) return;
  SetRunning(false);
  if (created) {
    const TeardownScope teardown;
    Guarded([this] { OnDestroy(); });
  }
  OnDeactivated();
}

void Component::Dispose() {
  if (!gameObject) return;
  EndLifeCycle();
  gameObject->Detach(*this);
}

Ref<Object> Component::Clone() const { return InstantiateBelow(*this, nullptr, GetTransform().Parent() != nullptr); }

void Component::Describe(TypeBuilder<Component>& type) {
  type.Property("GameObject", &Component::GetGameObject)
      .Property("Transform", &Component::GetTransform)
      .Property("IsActiveAndEnabled", &Component::IsActiveAndEnabled);
  DescribeSearches<Component>::Into(type);
}

}  // namespace Vell
