#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace Vell {

/// A set of object trees that load and unload together.
class Scene : public std::enable_shared_from_this<Scene> {
 public:
  static void Describe(TypeBuilder<Scene>& type);

  Scene(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}

  /// Without folders or extension.
  const std::string& Name() const { return name; }
  /// Where the scene's file lies in its bundle, as `LoadScene` takes it; empty for a scene made in code.
  const std::string& Path() const { return path; }
  /// From the call that loads it until it is unloaded or fails to load.
  bool IsValid() const { return valid; }
  /// Whether its objects exist.
  bool IsLoaded() const { return loaded; }

  /// The objects at the top of the scene's trees, active or not, in their order.
  std::vector<GameObject*> RootObjects() const;
  std::span<Transform* const> Roots() const { return roots; }

 private:
  friend class SceneManager;
  friend class Transform;

  /// Takes over template trees and wakes them; all of them exist before the first callback.
  void Adopt(std::span<const Ref<GameObject>> trees);
  void Unload();

  std::string name;
  std::string path;
  std::vector<Transform*> roots;
  bool valid = true;
  bool loaded = false;
};

}  // namespace Vell
