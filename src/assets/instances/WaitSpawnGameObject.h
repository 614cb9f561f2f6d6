#pragma once

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/tasks/Waitable.h"

namespace Halcyra {

class GameObjectCache;
class InstantiateQueue;

/// The spawn of an asset, for a task to wait for. One that is dropped before `Instance` is read leaves nothing behind.
class WaitSpawnGameObject final : public Vell::Waitable, public std::enable_shared_from_this<WaitSpawnGameObject> {
 public:
  WaitSpawnGameObject(std::shared_ptr<GameObjectCache> cache, std::shared_ptr<InstantiateQueue> instantiateQueue,
                      int instantiatePriority);
  WaitSpawnGameObject(const WaitSpawnGameObject&) = delete;
  WaitSpawnGameObject& operator=(const WaitSpawnGameObject&) = delete;
  ~WaitSpawnGameObject() override;

  bool KeepWaiting() override;
  /// Empty unless it has failed.
  const std::string& Error() const { return error; }
  /// Null until the wait is over, then always the same instance, which the caller must free.
  Vell::Ref<Vell::GameObject> Instance();

 private:
  void RequestInstance();

  std::shared_ptr<GameObjectCache> cache;
  std::shared_ptr<InstantiateQueue> instantiateQueue;
  int instantiatePriority;
  Vell::Ref<Vell::GameObject> instance;
  std::string error;
  bool instantiating = false;
  bool served = false;  ///< The queue has answered.
  bool taken = false;
};

}  // namespace Halcyra
