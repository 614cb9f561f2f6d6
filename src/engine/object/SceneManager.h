#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Scene.h"
#include "engine/tasks/AsyncOperation.h"

namespace Vell {

/// What a scene load does with the scenes that are loaded already.
enum class LoadSceneMode {
  Single,    ///< Unloads them all, but the persistent scene, and makes the new one active.
  Additive,  ///< Keeps them; the new scene is loaded beside them.
};

/// A scene that can be loaded.
struct SceneSource {
  std::string name;
  std::string path;
  /// Makes the scene's root objects, as templates; `ReadScene` does. May throw.
  Callback<std::vector<Ref<GameObject>>()> build;
};

/// The loaded scenes. Loads and unloads take place at the very end of the frame, in the order asked for.
class SceneManager {
 public:
  static void Describe(TypeBuilder<SceneManager>& type);

  using SceneRef = std::shared_ptr<Scene>;
  /// Gives the scene of that name or path, when it has one.
  using Provider = Callback<std::optional<SceneSource>(const std::string& name)>;

  /// Providers are asked newest first.
  static void AddProvider(Provider provider);
  /// The scene with index 0.
  static void SetFirstScene(SceneSource source);

  /// The scene, valid at once but not yet loaded. Null, with a logged error, when no provider has it.
  static SceneRef LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static SceneRef LoadScene(SceneSource source, LoadSceneMode mode = LoadSceneMode::Single);
  static SceneRef LoadFirstScene();
  /// Null, with a logged error, when no provider has the scene. A scene that fails to build sets the operation's error.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  /// Null when the scene is not valid.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const SceneRef& scene);
  /// A new, empty, loaded scene.
  static SceneRef CreateScene(std::string name);

  /// The scene that new objects go to. There always is one.
  static SceneRef ActiveScene();
  /// False when the scene is not loaded.
  static bool SetActiveScene(const SceneRef& scene);
  /// The scene of the objects that survive scene loads. It is not among `Scenes`.
  static Scene& PersistentScene();
  /// The valid scenes, oldest first.
  static const std::vector<SceneRef>& Scenes();
  /// By name or path, in any case; null when there is none.
  static SceneRef GetSceneByName(std::string_view name);

  /// After the scene's objects are created and enabled, before they start.
  static Event<SceneRef, LoadSceneMode>& SceneLoaded();
  /// After the scene's objects are destroyed and it has left `Scenes`.
  static Event<SceneRef>& SceneUnloaded();
  /// The former and the new active scene.
  static Event<SceneRef, SceneRef>& ActiveSceneChanged();

  /// Carries out the loads and unloads asked for so far. The frame ends with this.
  static void RunPending();
  /// Destroys the objects of every scene, the persistent one last.
  static void UnloadAll();

 private:
  struct Request;
  struct State;

  static Request Enqueue(SceneSource source, LoadSceneMode mode);
  static void Load(const Request& request);
  static void Unload(const SceneRef& scene);
};

}  // namespace Vell
