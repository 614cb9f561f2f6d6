/*
 * Queues scene loads and unloads and carries them out in `RunPending`, while the caller gets the
 * scene or an operation at once. A single `State` holds the queue, the scene list, the active
 * scene and the events. A requested scene is listed and valid from the start, but counts as loaded
 * only once `Adopt` has linked its trees. Scenes from `CreateScene` skip the queue and are loaded
 * immediately. The persistent scene stays outside the list, so a single load passes it by.
 */
#include "engine/object/SceneManager.h"

#include <strings.h>

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

// The caller of an async function shares `operation`, which `RunPending` finishes after success
// and failure alike.
struct SceneManager::Request {
  SceneRef scene;
  std::shared_ptr<AsyncOperation> operation;
  std::optional<SceneSource> source;  ///< None for an unload.
  LoadSceneMode mode = LoadSceneMode::Single;
};

struct SceneManager::State : Singleton<State> {
  ~State() { UnloadAll(); }

  std::optional<SceneSource> FindSource(const std::string& name) const {
    // Asks the newest provider first, so a later one can override a scene name; the first scene is
    // the last resort.
    for (size_t i = providers.size(); i-- > 0;) {
      if (std::optional<SceneSource> source = providers[i](name)) return source;
    }
    if (first && first->name == name) return first;
    Log::Error("The scene \"{}\" cannot be loaded: no loaded bundle holds it", name);
    return std::nullopt;
  }

  std::vector<Provider> providers;
  std::optional<SceneSource> first;
  std::vector<Request> pending;
  std::vector<SceneRef> scenes;
  SceneRef active;
  SceneRef persistent;
  Event<SceneRef, LoadSceneMode> sceneLoaded;
  Event<SceneRef> sceneUnloaded;
  Event<SceneRef, SceneRef> activeSceneChanged;
};

void SceneManager::AddProvider(Provider provider) { State::Instance().providers.push_back(std::move(provider)); }

void SceneManager::SetFirstScene(SceneSource source) { State::Instance().first = std::move(source); }

SceneManager::Request SceneManager::Enqueue(SceneSource source, LoadSceneMode mode) {
  // Settles the active scene before the new one joins the list. If nothing is loaded yet, this
  // creates an empty "Untitled" scene, which stays active after an additive load.
  ActiveScene();
  State& state = State::Instance();
  // Reads the name and path before the next statement moves `source` away.
  const SceneRef scene = state.scenes.emplace_back(std::make_shared<Scene>(source.name, source.path));
  return state.pending.emplace_back(Request{scene, std::make_shared<AsyncOperation>(), std::move(source), mode});
}

SceneManager::SceneRef SceneManager::LoadScene(SceneSource source, LoadSceneMode mode) {
  return Enqueue(std::move(source), mode).scene;
}

SceneManager::SceneRef SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  std::optional<SceneSource> source = State::Instance().FindSource(name);
  return source ? LoadScene(std::move(*source), mode) : nullptr;
}

SceneManager::SceneRef SceneManager::LoadFirstScene() {
  const std::optional<SceneSource>& first = State::Instance().first;
  if (!first) throw Error("There is no first scene");
  return LoadScene(*first);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  std::optional<SceneSource> source = State::Instance().FindSource(name);
  return source ? Enqueue(std::move(*source), mode).operation : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const SceneRef& scene) {
  // A scene still waiting to load is valid too, so its unload can be queued and runs after the
  // load.
  if (!scene || !scene->IsValid() || scene == State::Instance().persistent) return nullptr;
  return State::Instance().pending.emplace_back(Request{scene, std::make_shared<AsyncOperation>()}).operation;
}

SceneManager::SceneRef SceneManager::CreateScene(std::string name) {
  const SceneRef scene = State::Instance().scenes.emplace_back(std::make_shared<Scene>(std::move(name), ""));
  scene->loaded = true;
  return scene;
}

SceneManager::SceneRef SceneManager::ActiveScene() {
  State& state = State::Instance();
  if (!state.active || !state.active->IsValid()) {
    // When the active scene has been unloaded, the first loaded one in the list takes its place,
    // without an event.
    const auto loaded = std::ranges::find_if(state.scenes, &Scene::IsLoaded);
    state.active = loaded != state.scenes.end() ? *loaded : CreateScene("Untitled");
  }
  return state.active;
}

bool SceneManager::SetActiveScene(const SceneRef& scene) {
  if (!scene || !scene->IsLoaded()) return false;
  const SceneRef former = std::exchange(State::Instance().active, scene);
  // Choosing the scene that is already active succeeds but raises no event.
  if (former != scene) ActiveSceneChanged().InvokeGuarded(former, scene);
  return true;
}

Scene& SceneManager::PersistentScene() {
  SceneRef& scene = State::Instance().persistent;
  if (!scene || !scene->IsValid()) {
    scene = std::make_shared<Scene>("DontDestroyOnLoad", "");
    scene->loaded = true;
  }
  return *scene;
}

const std::vector<SceneManager::SceneRef>& SceneManager::Scenes() { return State::Instance().scenes; }

SceneManager::SceneRef SceneManager::GetSceneByName(std::string_view name) {
  const auto matches = [name](const std::string& text) {
    // A `string_view` need not end in a null character, so the sizes are compared first and bound
    // the comparison. An empty name is refused because it would match the empty path of any scene
    // made in code.
    return !name.empty() && text.size() == name.size() && strncasecmp(text.data(), name.data(), name.size()) == 0;
  };
  for (const SceneRef& scene : Scenes()) {
    if (matches(scene->Name()) || matches(scene->Path())) return scene;
  }
  return nullptr;
}

Event<SceneManager::SceneRef, LoadSceneMode>& SceneManager::SceneLoaded() { return State::Instance().sceneLoaded; }

Event<SceneManager::SceneRef>& SceneManager::SceneUnloaded() { return State::Instance().sceneUnloaded; }

Event<SceneManager::SceneRef, SceneManager::SceneRef>& SceneManager::ActiveSceneChanged() {
  return State::Instance().activeSceneChanged;
}

void SceneManager::RunPending() {
  // Takes the whole queue out first, so requests made by callbacks wait for the next call and
  // cannot disturb this loop.
  for (const Request& request : std::exchange(State::Instance().pending, {})) {
    std::string failure;
    try {
      request.source ? Load(request) : Unload(request.scene);
    } catch (const std::exception& error) {
      failure = fmt::format("The scene \"{}\" cannot be loaded: {}", request.scene->Name(), error.what());
      Log::Error(failure);
      // Drops the scene from the list, marks it invalid and destroys any trees it had already
      // taken on.
      Unload(request.scene);
    }
    request.operation->Finish(failure);
  }
}

void SceneManager::Load(const Request& request) {
  // Built first, so that a broken scene leaves the present one standing.
  const std::vector<Ref<GameObject>> trees = request.source->build();
  State& state = State::Instance();
  const bool single = request.mode == LoadSceneMode::Single;
  // Kept for the event below, since the loop changes the active scene several times.
  const SceneRef former = state.active;
  if (single) {
    while (true) {
      // Searches afresh each time because callbacks may add or remove scenes. The requested scene
      // is not loaded yet, so it is not found here.
      const auto loaded = std::ranges::find_if(state.scenes, &Scene::IsLoaded);
      if (loaded == state.scenes.end()) break;
      state.active = *loaded;  // What its objects make as they go, goes with them.
      // A copy of the pointer keeps the scene alive for the event after it has left the list.
      const SceneRef scene = *loaded;
      scene->Unload();
      std::erase(state.scenes, scene);
      // Whatever the `SceneUnloaded` handlers create belongs to the new scene and survives the
      // next round.
      state.active = request.scene;
      SceneUnloaded().InvokeGuarded(scene);
    }
    // Needed again in case no scene was loaded or a handler chose another active scene.
    state.active = request.scene;
    Time::MarkSceneLoad();
  }
  request.scene->Adopt(trees);
  // Both events come after `Adopt`, so handlers find the new scene's objects awake.
  if (single) ActiveSceneChanged().InvokeGuarded(former, request.scene);
  SceneLoaded().InvokeGuarded(request.scene, request.mode);
}

void SceneManager::Unload(const SceneRef& scene) {
  // Read beforehand because `Scene::Unload` clears it. A scene that never loaded leaves without an
  // event.
  const bool wasLoaded = scene->IsLoaded();
  scene->Unload();
  std::erase(State::Instance().scenes, scene);
  if (wasLoaded) SceneUnloaded().InvokeGuarded(scene);
}

void SceneManager::UnloadAll() {
  State& state = State::Instance();
  state.pending.clear();
  // Repeats until nothing is left, as callbacks may create scenes while others go. The persistent
  // scene goes once the list is empty, and no events are raised.
  while (!state.scenes.empty() || state.persistent) {
    const SceneRef scene = state.scenes.empty() ? state.persistent : state.scenes.front();
    scene->Unload();
    std::erase(state.scenes, scene);
    if (state.persistent == scene) state.persistent = nullptr;
  }
}

void SceneManager::Describe(TypeBuilder<SceneManager>& type) {
  // The lambda picks the overload that takes a name, as `LoadScene` alone would be ambiguous.
  type.Static(
          "LoadScene", [](const std::string& name, LoadSceneMode mode) { return LoadScene(name, mode); },
          LoadSceneMode::Single)
      .Static("LoadSceneAsync", &LoadSceneAsync, LoadSceneMode::Single)
      .Static("UnloadSceneAsync", &UnloadSceneAsync)
      .Static("GetSceneByName", &GetSceneByName)
      .Static("SetActiveScene", &SetActiveScene)
      .StaticProperty("ActiveScene", &ActiveScene)
      .StaticProperty("Scenes", &Scenes)
      .StaticProperty("SceneLoaded", &SceneLoaded)
      .StaticProperty("SceneUnloaded", &SceneUnloaded)
      .StaticProperty("ActiveSceneChanged", &ActiveSceneChanged);
}

}  // namespace Vell
