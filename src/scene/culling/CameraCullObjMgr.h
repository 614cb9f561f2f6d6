#pragma once

#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Halcyra {

class CameraCullObj;

/// Switches every `CameraCullObj` on or off by its place before the main camera, at most five times a second.
/// The follow camera ticks it once a frame; without one, nothing changes.
class CameraCullObjMgr : public Vell::Singleton<CameraCullObjMgr> {
 public:
  /// Runs a pass when 0.2 s of game time have gone since the last one.
  void UpdateCull();

  /// The name is for the error that a registration from inside a pass logs; it joins when the pass is over.
  void AddCullObj(CameraCullObj& cullObj, std::string_view name);
  void RemoveCullObj(CameraCullObj& cullObj);
  /// Forgets every object, for a restart of the game.
  void OnGameStop();

  bool IsRegistered(CameraCullObj& cullObj) const;

 private:
  float nextCheckCullTime = 0;  ///< The game time of the last pass.
  Vell::OrderedSet<Vell::Ref<CameraCullObj>> cullObjs;
  std::vector<Vell::Ref<CameraCullObj>> pass;     ///< What the running pass walks; kept for its capacity.
  std::vector<Vell::Ref<CameraCullObj>> joining;  ///< Registered during the pass.
  bool isUpdating = false;
};

}  // namespace Halcyra
