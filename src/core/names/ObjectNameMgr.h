#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/object/Object.h"

namespace Halcyra {

/// Remembers the names of objects as they were when first asked for. It forgets them all each time it is full.
class ObjectNameMgr : public Vell::Singleton<ObjectNameMgr> {
 public:
  static constexpr size_t MAX_SLOT_SIZE = 8192;

  /// A renaming that bypasses `SetObjectName` is not seen while the object is remembered.
  std::string GetObjectName(const Vell::Object& object);
  void SetObjectName(Vell::Object& object, const std::string& name);

 private:
  std::unordered_map<int32_t, std::string> names;  ///< By instance id.
};

}  // namespace Halcyra
