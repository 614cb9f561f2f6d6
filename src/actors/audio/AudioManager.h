#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/VellSingleton.h"
#include "engine/base/Vector3.h"
#include "engine/tasks/Task.h"

namespace Vell {
class Transform;
}

namespace Halcyra {

class AssetID;
class AudioItem;
class AudioSourcePool;
class IAudioController;
class IAudioPlayer;

/// Plays items for the whole client: it starts each sound at a place or on an object it follows, ticks it every frame,
/// and retires it once it falls silent, which gives its source back to the pool and its item the count. It lives on a
/// persistent object, made at first use, whose child "Audio Source Pool" keeps the free sources.
class AudioManager final : public VellSingleton<AudioManager> {
 public:
  static void Describe(Vell::TypeBuilder<AudioManager>& type);

  /// Plays an item at the world origin and gives its controller. A missing item is a failed assertion; it and a
  /// refused play give the do-nothing controller.
  static std::shared_ptr<IAudioPlayer> Play(const Vell::Ref<AudioItem>& item);
  /// The same at a place in the world.
  static std::shared_ptr<IAudioPlayer> Play(const Vell::Ref<AudioItem>& item, const Vell::Vector3& position);
  /// The same on an object, which the sound follows.
  static std::shared_ptr<IAudioPlayer> Play(const Vell::Ref<AudioItem>& item, Vell::Transform* trans);

  /// Plays an item at the world origin, keeping no controller.
  static void PlayAndForget(const Vell::Ref<AudioItem>& item) { Play(item); }
  /// Plays an item at a place in the world, keeping no controller.
  static void PlayAndForget(const Vell::Ref<AudioItem>& item, const Vell::Vector3& position) { Play(item, position); }
  /// Plays an item on an object, which the sound follows, keeping no controller.
  static void PlayAndForget(const Vell::Ref<AudioItem>& item, Vell::Transform* trans) { Play(item, trans); }
  /// Loads the item through the pool of data assets, plays it and gives it back. A failed load is logged as
  /// "PlayAndForget {asset} failed: {error}".
  static void PlayAndForget(const AssetID& assetID);
  /// The same at a place in the world.
  static void PlayAndForget(const AssetID& assetID, const Vell::Vector3& position);
  /// The same on an object, which the sound follows.
  static void PlayAndForget(const AssetID& assetID, Vell::Transform* trans);
  /// Loads the item of that bundle and name, plays it at the world origin and gives it back.
  static void PlayAndForget(const std::string& bundle, const std::string& asset);
  /// The same at a place in the world.
  static void PlayAndForget(const std::string& bundle, const std::string& asset, const Vell::Vector3& position);
  /// The same on an object, which the sound follows.
  static void PlayAndForget(const std::string& bundle, const std::string& asset, Vell::Transform* trans);

  /// Stops every sound it plays; those with a fade-out fade, and all are retired by the following updates.
  static void StopAll();

  const std::shared_ptr<AudioSourcePool>& SourcePool() const { return sourcePool; }
  /// The sounds it plays, in the order they started.
  const std::vector<std::shared_ptr<IAudioController>>& Controllers() const { return controllers; }

 private:
  /// Where a sound of a load by name is to play.
  struct Placement {
    Vell::Vector3 position;
    Vell::Ref<Vell::Transform> trans;
    bool follows = false;
  };

  static std::shared_ptr<IAudioPlayer> Start(const Vell::Ref<AudioItem>& item, const Placement& placement);
  static void LoadAndPlay(const AssetID& assetID, Placement placement);
  static Vell::Task LoadAndPlayTask(AssetID assetID, Placement placement);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  std::shared_ptr<AudioSourcePool> sourcePool;
  std::vector<std::shared_ptr<IAudioController>> controllers;
};

}  // namespace Halcyra
