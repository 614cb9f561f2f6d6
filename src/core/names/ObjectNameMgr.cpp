/*
 * Caches object names by instance id and keeps a remembered name in step with renamings made
 * through it.
 */
#include "core/names/ObjectNameMgr.h"

namespace Halcyra {

std::string ObjectNameMgr::GetObjectName(const Vell::Object& object) {
  // Copied, because the clearing below would destroy the stored string.
  std::string name = names.try_emplace(object.InstanceId(), object.Name()).first->second;
  if (names.size() >= MAX_SLOT_SIZE) names.clear();
  return name;
}

void ObjectNameMgr::SetObjectName(Vell::Object& object, const std::string& name) {
  object.SetName(name);
  if (const auto known = names.find(object.InstanceId()); known != names.end()) known->second = name;
}

}  // namespace Halcyra
