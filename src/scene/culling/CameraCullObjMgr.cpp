/*
 * Keeps the set of cullable objects and refreshes them in timed passes. A pass walks a copy,
 * because a refresh can change the set. Removal takes effect at once, while an object that joins
 * during a pass waits in a second list until the pass ends.
 */
#include "scene/culling/CameraCullObjMgr.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "scene/culling/CameraCullObj.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float passInterval = 0.2F;

}  // namespace

void CameraCullObjMgr::UpdateCull() {
  // After a pass at 10.0 s, a call at 10.1 returns here and one at 10.25 runs.
  if (isUpdating || Time::GameTime() - nextCheckCullTime < passInterval) return;
  nextCheckCullTime = Time::GameTime();

  // A refresh switches objects on and off, and they may register, leave or be destroyed meanwhile.
  isUpdating = true;
  pass.assign(cullObjs.begin(), cullObjs.end());
  const ScopeExit done = [this] {
    pass.clear();
    isUpdating = false;
    for (Ref<CameraCullObj>& late : joining) cullObjs.insert(std::move(late));
    joining.clear();
  };
  for (const Ref<CameraCullObj>& cullObj : pass) {
    // Looked up again, as an earlier refresh in the same pass may have removed this object or
    // emptied the set.
    if (cullObj && cullObjs.contains(cullObj)) cullObj->RefreshCullStatus();
  }
}

void CameraCullObjMgr::AddCullObj(CameraCullObj& cullObj, std::string_view name) {
  if (isUpdating) {
    Log::Error("CameraCullObjMgr is updating!   {}", name);
    joining.emplace_back(cullObj);
    return;
  }
  cullObjs.insert(Ref<CameraCullObj>(cullObj));
}

void CameraCullObjMgr::RemoveCullObj(CameraCullObj& cullObj) {
  const Ref<CameraCullObj> key(cullObj);
  cullObjs.erase(key);
  std::erase(joining, key);
}

void CameraCullObjMgr::OnGameStop() {
  cullObjs.clear();
  joining.clear();
}

bool CameraCullObjMgr::IsRegistered(CameraCullObj& cullObj) const {
  const Ref<CameraCullObj> key(cullObj);
  return cullObjs.contains(key) || std::ranges::find(joining, key) != joining.end();
}

}  // namespace Halcyra
