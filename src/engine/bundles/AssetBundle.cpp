/*
 * Opens bundle archives from disk or memory, keeps the open ones in one shared list, and loads
 * assets through the store each bundle owns. Loading runs inside `Attempt`, which turns an
 * exception into a log entry and a message, so callers get an empty reference instead of a throw.
 * The asynchronous forms queue a callback in `PendingLoads` and hand back a request, which that
 * callback fills and finishes. `Dispose` takes a bundle out of the shared list.
 */
#include "engine/bundles/AssetBundle.h"

#include <algorithm>
#include <future>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetPath.h"
#include "engine/bundles/AssetStore.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/PendingLoads.h"
#include "engine/bundles/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

using Archive = std::shared_ptr<const BundleArchive>;

struct LoadedBundles {
  std::vector<Ref<AssetBundle>> list;
};

std::vector<Ref<AssetBundle>>& Loaded() { return Singleton<LoadedBundles>::Instance().list; }

// Also runs on a thread of its own for `LoadFromFileAsync`, so it must not touch the shared list.
// Exceptions are left to the caller.
Archive ReadArchive(const std::string& path) { return std::make_shared<BundleArchive>(path, Files::Read(path)); }

// The bundle is created before the list grows, so a constructor that throws leaves no entry
// behind.
Ref<AssetBundle> Mount(Archive archive) { return Loaded().emplace_back(Create<AssetBundle>(std::move(archive))); }

/// Runs a load; gives its failure, which is logged too, or the empty string.
std::string Attempt(FunctionRef<void()> load) {
  try {
    load();
    return {};
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return failure.what();
  }
}

// The script bindings in `Describe` take the type as a pointer that may be null, which stands for
// any object.
const Type& OrAnyObject(const Type* type) { return type ? *type : TypeOf<Object>(); }

}  // namespace

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  Ref<AssetBundle> bundle;
  // When reading or mounting throws, the assignment never happens and `bundle` stays empty.
  Attempt([&] { bundle = Mount(ReadArchive(path)); });
  return bundle;
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) {
  Ref<AssetBundle> bundle;
  Attempt([&] { bundle = Mount(std::make_shared<BundleArchive>("memory", std::move(bytes))); });
  return bundle;
}

std::shared_ptr<BundleRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  auto request = std::make_shared<BundleRequest>();
  // The read starts at once on its own thread, with its own copy of `path`. A shared future can be
  // copied along with the callback that holds it.
  const std::shared_future<Archive> reading = std::async(std::launch::async, ReadArchive, path);
  PendingLoads::Instance().Add([request, reading](bool mustFinish) {
    // A zero wait only polls, and false reports that the read is still under way. With
    // `mustFinish` set the poll is skipped, and `get` below blocks until the read ends.
    if (!mustFinish && reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // `get` rethrows whatever the reading thread threw, so `Attempt` catches it here. Mounting
    // waits for this callback, which keeps changes to the list off the reading thread.
    request->Finish(Attempt([&] { request->bundle = Mount(reading.get()); }));
    return true;
  });
  return request;
}

std::vector<Ref<AssetBundle>> AssetBundle::All() { return Loaded(); }

void AssetBundle::UnloadAll(bool destroyAssets) {
  // `All` gives a copy, which matters because `Dispose` erases from the shared list and would
  // invalidate a loop over it.
  for (const Ref<AssetBundle>& bundle : All()) {
    if (bundle) bundle->Unload(destroyAssets);
  }
}

bool AssetBundle::IsLoadedAsset(const Object& asset) {
  if (Resources::Store().Holds(asset)) return true;
  return std::ranges::any_of(Loaded(),
                             [&](const Ref<AssetBundle>& bundle) { return bundle && bundle->store->Holds(asset); });
}

// The store's reader captures the archive pointer by value, so the archive lives as long as the
// store may read from it. `archive` must stay declared before `store` in the class, because the
// store's initialiser uses it.
AssetBundle::AssetBundle(Archive opened)
    : archive(std::move(opened)),
      store(std::make_shared<AssetStore>(archive->Paths(),
                                         [files = archive](const std::string& path) { return files->Read(path); })) {
  Object::SetName(std::string(AssetPath::FileName(archive->Name())));
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const Type& type) {
  Ref<Object> asset;
  Attempt([&] { asset = store->Load(name, type); });
  return asset;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string name, const Type& type) {
  auto request = std::make_shared<AssetRequest>();
  // The bundle may be gone by the time this runs, so its reference is tested first. `type` is
  // captured by reference and must outlive the queued callback. The flag is ignored, as the whole
  // load happens in one call.
  PendingLoads::Instance().Add([request, bundle = Ref<AssetBundle>(this), name = std::move(name), &type](bool) {
    std::string failure = bundle ? Attempt([&] { request->asset = bundle->store->Load(name, type); })
                                 : fmt::format("The bundle was unloaded before '{}' was loaded", name);
    // A load that finds nothing without throwing still counts as a failure; a message already set
    // is kept.
    if (failure.empty() && !request->asset) failure = fmt::format("There is no {} '{}'", type.Name(), name);
    request->Finish(std::move(failure));
    return true;
  });
  return request;
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(const Type& type) {
  std::vector<Ref<Object>> assets;
  for (const std::string& name : AssetNames()) {
    // Each file has its own `Attempt`, so one that fails costs only its own assets. The result of
    // `FindFile` is used untested: the names come from the store's own paths, and the lookup has
    // to accept them in lower case.
    Attempt([&] { std::ranges::copy(store->LoadAllIn(*store->FindFile(name), type), std::back_inserter(assets)); });
  }
  return assets;
}

bool AssetBundle::Contains(std::string_view name) const { return !store->Matches(AssetPath::File(name)).empty(); }

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  for (const std::string& path : store->Paths()) {
    const std::string extension = AssetPath::Extension(path);
    // Scenes are listed by `ScenePaths` instead, with their case kept, while the names here are
    // lowered.
    if (extension != AssetPath::SceneExtension && extension != AssetPath::OptionsExtension) {
      names.push_back(Strings::ToLower(path));
    }
  }
  return names;
}

std::vector<std::string> AssetBundle::ScenePaths() const {
  std::vector<std::string> paths = store->Paths();
  std::erase_if(paths, [](const std::string& path) { return AssetPath::Extension(path) != AssetPath::SceneExtension; });
  return paths;
}

std::optional<std::string> AssetBundle::ReadFile(std::string_view name) const {
  const std::vector<std::string> paths = store->Matches(name);
  // The first match wins when there are several. This runs outside `Attempt`, so an exception from
  // `Read` reaches the caller.
  return paths.empty() ? std::nullopt : std::optional(store->Read(paths.front()));
}

// Hashes all the archive's bytes afresh on each call.
Hash128 AssetBundle::ContentHash() const { return Md5::Of(archive->Bytes()); }

// Counts the archive's bytes only, not the objects loaded from it.
int64_t AssetBundle::MemorySize() const { return static_cast<int64_t>(archive->Bytes().size()); }

void AssetBundle::Unload(bool destroyAssets) {
  // Must come first, while the bundle still has its store; nothing may use the members after
  // `DestroyImmediate`. Without the flag, this method leaves the loaded assets alone.
  if (destroyAssets) store->DestroyAssets();
  DestroyImmediate(this);
}

void AssetBundle::Dispose() { std::erase(Loaded(), Ref<AssetBundle>(this)); }

void BundleRequest::Describe(TypeBuilder<BundleRequest>& type) { type.Property("Bundle", &BundleRequest::Bundle); }

void AssetRequest::Describe(TypeBuilder<AssetRequest>& type) { type.Property("Asset", &AssetRequest::Asset); }

void AssetBundle::Describe(TypeBuilder<AssetBundle>& type) {
  // Plain members are bound directly. The lambdas stand in where a method takes a type by
  // reference, which could not express an omitted one.
  type.Static("LoadFromFile", &LoadFromFile)
      .Static("LoadFromMemory", &LoadFromMemory)
      .Static("LoadFromFileAsync", &LoadFromFileAsync)
      .Static("All", &All)
      .Static("UnloadAll", &UnloadAll)
      .Method(
          "LoadAsset",
          [](AssetBundle& self, std::string_view name, const Type* kind) {
            return self.LoadAsset(name, OrAnyObject(kind));
          },
          nullptr)
      .Method(
          "LoadAssetAsync",
          [](AssetBundle& self, std::string name, const Type* kind) {
            return self.LoadAssetAsync(std::move(name), OrAnyObject(kind));
          },
          nullptr)
      .Method(
          "LoadAllAssets", [](AssetBundle& self, const Type* kind) { return self.LoadAllAssets(OrAnyObject(kind)); },
          nullptr)
      .Method("Contains", &AssetBundle::Contains)
      .Method("AssetNames", &AssetBundle::AssetNames)
      .Method("ScenePaths", &AssetBundle::ScenePaths)
      .Method("ContentHash", &AssetBundle::ContentHash)
      .Method("Unload", &AssetBundle::Unload);
}

}  // namespace Vell
