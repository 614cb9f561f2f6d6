#pragma once

#include <memory>

#include "engine/base/Singleton.h"
#include "platform/host/JavaBridge.h"

namespace Halcyra {

/// The Java class behind a bridge, found by the bridge's `JavaClassName` on first use and kept until the engine ends.
/// `onFound` runs once, as the handle is made; when it throws, the handle is not kept and the next use tries again.
template <class Bridge>
JavaClass& BridgeClass(void (*onFound)(JavaClass& found) = nullptr) {
  struct Handle : Vell::Singleton<Handle> {
    std::shared_ptr<JavaClass> javaClass;
  };
  std::shared_ptr<JavaClass>& kept = Handle::Instance().javaClass;
  if (!kept) {
    std::shared_ptr<JavaClass> found = JavaClass::Find(Bridge::JavaClassName);
    if (onFound) onFound(*found);
    kept = std::move(found);
  }
  return *kept;
}

}  // namespace Halcyra
