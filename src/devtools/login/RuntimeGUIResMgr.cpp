/*
 * Downloads, checks, caches and loads asset bundles from an update address, for prefabs and
 * scenes. Startup must come first, after the address is set: it fetches the manifest, which gives
 * a bundle's dependencies, and the digest list, which gives each bundle's version. Loading then
 * goes from name to digest to file path, downloads the file if it is not there, and records each
 * loaded bundle for later calls. Downloads block the caller.
 */
#include "devtools/login/RuntimeGUIResMgr.h"

#include "core/scheduler/Scheduler.h"
#include "devtools/login/ServerLists.h"
#include "devtools/scene/RuntimeSceneDriver.h"
#include "engine/application/Application.h"
#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float SceneSettleSeconds = 0.5F;

// Runs some time after the scene was loaded, so the scene is looked up again by name and may be
// gone by then. A second run for the same "Main" object finds the driver already there and adds no
// other.
void AddSceneDriver(const std::string& sceneName) {
  const SceneManager::SceneRef scene = SceneManager::GetSceneByName(sceneName);
  GameObject* main = scene && scene->IsValid() ? GameObject::Find("Main") : nullptr;
  if (!main) {
    Log::Error("加载场景失败, {}", sceneName);
    return;
  }
  Log::Info("加载场景成功 {} {}", scene->Name(), scene->Roots().size());
  main->GetOrAddComponent<RuntimeSceneDriver>();
}

}  // namespace

RuntimeGUIResMgr::~RuntimeGUIResMgr() = default;

bool RuntimeGUIResMgr::HasManifest() const { return static_cast<bool>(manifest); }

// Waits for the answer or for the timeout, 10 seconds unless the settings say otherwise. A request
// that is not done by then counts as failed. An empty body is still a success, so callers test the
// optional and not the text.
std::optional<std::string> RuntimeGUIResMgr::Fetch(const std::string& url) const {
  const float timeout = Settings::Get("developerFetchTimeout", 10.0F);
  const std::shared_ptr<WebRequest> request = WebRequest::GetBlocking(url, timeout);
  if (request->IsNetworkError() || request->IsHttpError() || !request->IsDone()) {
    Log::Error("[RuntimeGUIResMgr] fetch failed, {}: {}", url, request->Error());
    request->Dispose();
    return std::nullopt;
  }
  // The bytes are copied out before the request that holds them is disposed of.
  std::string bytes(request->Bytes());
  request->Dispose();
  return bytes;
}

void RuntimeGUIResMgr::Startup() {
  if (updateUrl.empty()) {
    Log::Error("[RuntimeGUIResMgr] startup 失败，没有指定UpdateUrl");
    return;
  }
  // The two requests do not depend on each other: if the first fails, the second is still made.
  // Loading a bundle needs the results of both.
  RequestManifest();
  RequestMd5();
}

void RuntimeGUIResMgr::RequestManifest() {
  const std::string url = updateUrl + "/" + AssetBundleManifest::BundleName;
  Log::Info("[RuntimeGUIResMgr] RequestManifest, {}", url);
  const std::optional<std::string> bytes = Fetch(url);
  if (!bytes) return;
  const std::string path = Application::PersistentDataPath() + "/BundleCache/AssetBundle";
  // The bundle is loaded from a file, so the bytes go to disk first. The name has no digest in it,
  // and each request overwrites the last one.
  Files::Write(path, *bytes);
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
  // Leaves here, as after a failed download, with the manifest from an earlier request still in
  // use.
  if (!bundle) {
    Log::Error("[RuntimeGUIResMgr] the manifest bundle does not load, {}", path);
    return;
  }
  manifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::AssetName);
  bundle->Unload(false);
}

void RuntimeGUIResMgr::RequestMd5() {
  const std::string url = updateUrl + "/md5_list.txt";
  Log::Info("[RuntimeGUIResMgr] RequestMd5, {}", url);
  const std::optional<std::string> bytes = Fetch(url);
  if (!bytes) return;
  Files::Write(Application::PersistentDataPath() + "/BundleCache/md5_list.txt", *bytes);
  // A second request updates the digests of known names and adds new ones; names that are no
  // longer listed stay.
  for (const auto& [name, digest] : ReadServerList(*bytes, "md5_list.txt")) md5Dic.insert_or_assign(name, digest);
}

// The digest of a bundle serves as its version. The empty string means that the name is not in the
// list, and callers test for that.
std::string RuntimeGUIResMgr::GetAssetVersion(const std::string& bundleName) const {
  const auto digest = md5Dic.find(bundleName);
  return digest == md5Dic.end() ? std::string() : digest->second;
}

std::string RuntimeGUIResMgr::GetAssetPath(const std::string& bundleName) const {
  const std::string digest = GetAssetVersion(bundleName);
  if (digest.empty()) {
    Log::Error("[RuntimeResMgr]不存在资源的版本号, {}", bundleName);
    return {};
  }
  std::string packaged = GetStreamPath(bundleName, digest);
  // A packaged file wins when it exists. Otherwise the cache path is returned whether or not a
  // file is there, so callers must check. The bundle "ui/bag" with digest "ab12" gives
  // "AssetBundle/ui/bag-ab12" below the data folder or "BundleCache/ui/bag-ab12" below the
  // persistent one.
  return Files::Exists(packaged) ? packaged : GetCachePath(bundleName, digest);
}

// With the digest in the file name, a changed bundle gets a new path, and an older cached copy is
// not taken for it.
std::string RuntimeGUIResMgr::GetCachePath(const std::string& bundleName, const std::string& version) {
  return fmt::format("{}/BundleCache/{}-{}", Application::PersistentDataPath(), bundleName, version);
}

std::string RuntimeGUIResMgr::GetStreamPath(const std::string& bundleName, const std::string& version) {
  return fmt::format("{}/AssetBundle/{}-{}", Application::DataPath(), bundleName, version);
}

void RuntimeGUIResMgr::TryDownloadBundle(const std::string& bundleName) {
  const std::string path = GetAssetPath(bundleName);
  // A path without a file can only be the cache path, so the write at the end never goes to the
  // packaged folder.
  if (path.empty() || Files::Exists(path)) return;
  const std::string url = fmt::format("{}/{}", updateUrl, bundleName);
  Log::Info("[RuntimeGUIResMgr] TryDownloadBundle, {}", url);
  const std::optional<std::string> bytes = Fetch(url);
  if (!bytes) return;
  // Compared before the write, because a file already in place is not compared again. After a
  // mismatch nothing is stored, and the next call downloads anew. Case is ignored, as hex digits
  // may be written either way.
  if (!Strings::EqualsIgnoreCase(Md5::Of(*bytes).ToString(), GetAssetVersion(bundleName))) {
    Log::Error("[RuntimeGUIResMgr] TryDownloadBundle, digest mismatch, {}", url);
    return;
  }
  Files::Write(path, *bytes);
}

Ref<AssetBundle> RuntimeGUIResMgr::LoadAndRecord(const std::string& bundleName) {
  TryDownloadBundle(bundleName);
  const std::string path = GetAssetPath(bundleName);
  // The download may have failed without a file, which gives a null bundle here.
  Ref<AssetBundle> bundle = Files::Exists(path) ? AssetBundle::LoadFromFile(path) : nullptr;
  // Only a bundle that loaded is kept, so that a later call tries a failed one again.
  if (bundle) bundleDic.insert_or_assign(bundleName, bundle);
  return bundle;
}

Ref<AssetBundle> RuntimeGUIResMgr::LoadAssetBundle(const std::string& bundleName) {
  if (GetAssetPath(bundleName).empty() || !manifest) {
    Log::Error("[RuntimeResMgr] LoadAssetBundle 不存在资源, {}", bundleName);
    return nullptr;
  }
  // Dependencies are loaded before the bundle that needs them. The loop does not look up the
  // dependencies of a dependency, so it relies on the manifest's list holding those too. One that
  // fails to load does not stop the rest.
  for (const std::string& dependency : manifest->AllDependencies(bundleName)) {
    if (bundleDic.contains(dependency) || GetAssetVersion(dependency).empty()) continue;
    LoadAndRecord(dependency);
  }
  // A bundle that is already loaded is handed out again instead of being opened a second time.
  if (const Ref<AssetBundle>* loaded = bundleDic.Find(bundleName); loaded && *loaded) return *loaded;
  Ref<AssetBundle> bundle = LoadAndRecord(bundleName);
  if (!bundle) Log::Error("[RuntimeResMgr] LoadAssetBundle 不存在资源, {}", bundleName);
  return bundle;
}

Ref<GameObject> RuntimeGUIResMgr::LoadPrefab(const std::string& bundleName, const std::string& assetName) {
  const Ref<AssetBundle> bundle = LoadAssetBundle(bundleName);
  if (!bundle) {
    Log::Error("[RuntimeGUIResMgr] LoadGameObject 失败，不存在Bundle, {}, {}", bundleName, assetName);
    return nullptr;
  }
  Ref<GameObject> prefab = bundle->LoadAsset<GameObject>(assetName);
  if (!prefab) Log::Error("[RuntimeGUIResMgr] LoadGameObject 失败，不存在资源, {}, {}", bundleName, assetName);
  return prefab;
}

void RuntimeGUIResMgr::LoadScene(const std::string& sceneName) {
  // Only the bundle name is in lower case: scene "Town01" is in "scenes/map/town01". The result is
  // not tested, as the scene's own validity decides below.
  LoadAssetBundle("scenes/map/" + Strings::ToLower(sceneName));
  SceneManager::LoadScene(sceneName);
  const SceneManager::SceneRef scene = SceneManager::GetSceneByName(sceneName);
  if (!scene || !scene->IsValid()) {
    Log::Error("加载场景失败, {}", sceneName);
    return;
  }
  // The name is captured by copy, because the caller's string may be gone when the delayed call
  // runs.
  Scheduler::Delay([sceneName] { AddSceneDriver(sceneName); }, SceneSettleSeconds);
}

// Registers the methods under the names by which reflection finds them, so a changed text here
// breaks callers that use the old name. The two static path helpers are wrapped in lambdas that
// take an instance and ignore it, so they can be called like the others.
void RuntimeGUIResMgr::Describe(TypeBuilder<RuntimeGUIResMgr>& type) {
  // The developer bundle loader of the process, made at the first use.
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Method("SetUpdateUrl", &RuntimeGUIResMgr::SetUpdateUrl)
      .Method("Startup", &RuntimeGUIResMgr::Startup)
      .Method("RequestManifest", &RuntimeGUIResMgr::RequestManifest)
      .Method("RequestMd5", &RuntimeGUIResMgr::RequestMd5)
      .Method("GetAssetVersion", &RuntimeGUIResMgr::GetAssetVersion)
      .Method("GetAssetPath", &RuntimeGUIResMgr::GetAssetPath)
      .Method("GetCachePath", [](RuntimeGUIResMgr&, const std::string& name,
                                 const std::string& version) { return GetCachePath(name, version); })
      .Method("GetStreamPath", [](RuntimeGUIResMgr&, const std::string& name,
                                  const std::string& version) { return GetStreamPath(name, version); })
      .Method("TryDownloadBundle", &RuntimeGUIResMgr::TryDownloadBundle)
      .Method("LoadAssetBundle", &RuntimeGUIResMgr::LoadAssetBundle)
      .Method("LoadPrefab", &RuntimeGUIResMgr::LoadPrefab)
      .Method("LoadScene", &RuntimeGUIResMgr::LoadScene);
}

}  // namespace Halcyra
