/*
 * Serves assets that need no bundle from one AssetStore, which is made on first use by listing the
 * game's folder and the built-in one. Loading, reading and listing all go through Store, which
 * makes a new one when the game's path has changed.
 */
#include "engine/bundles/Resources.h"

#include <map>

#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetStore.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

struct ResourceFiles {
  std::string gamePath;  ///< The game that the store was made for.
  std::shared_ptr<AssetStore> store;
};

std::shared_ptr<AssetStore> Scan(const std::string& gamePath) {
  std::map<std::string, Files::Path> files;  // By lower-case path, so that the game's file replaces a built-in one.
  std::vector<std::string> paths;
  const auto add = [&](const Files::Path& folder) {
    for (const std::string& path : Files::List(folder)) {
      // The first file under a lower-case path wins, so the game's folder has to be added before
      // the built-in one. A file that loses is left out of the list of paths too.
      if (files.emplace(Strings::ToLower(path), folder / path).second) paths.push_back(path);
    }
  };
  if (!gamePath.empty()) add(Files::Path(gamePath) / "resources");
  add(Resources::ContentFolder());
  // The map moves into the reader and lives as long as the store. Files that appear on disk after
  // the scan are not found.
  return std::make_shared<AssetStore>(std::move(paths), [files = std::move(files)](const std::string& path) {
    return Files::Read(files.at(Strings::ToLower(path)));
  });
}

}  // namespace

Ref<Object> Resources::Load(std::string_view path, const Type& type) {
  Ref<Object> asset;
  // The result is declared outside the guarded block, so it stays empty when loading throws.
  Guarded([&] { asset = Store().Load(path, type); });
  return asset;
}

std::optional<std::string> Resources::ReadFile(std::string_view path) {
  const std::string* file = Store().FindFile(path);
  return file ? std::optional(Store().Read(*file)) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  // The closing slash keeps similar names apart: "Shaders/" becomes "shaders/", which matches
  // "shaders/Fog.glsl" but not "shaders2/Fog.glsl".
  const std::string prefix = folder.empty() ? "" : Strings::ToLower(Strings::TrimEnd(folder, "/")) + '/';
  std::vector<std::string> paths = Store().Paths();
  std::erase_if(paths, [&](const std::string& path) { return !Strings::ToLower(path).starts_with(prefix); });
  return paths;
}

void Resources::UnloadAsset(const Ref<Object>& asset) {
  if (asset.As<GameObject>() || asset.As<Component>()) {
    throw Error("{} cannot be unloaded by itself; unload its bundle", asset->ToString());
  }
  DestroyImmediate(asset);
}

std::string Resources::ContentFolder() {
  const Files::Path program = Files::ExecutableFolder();
  if (Files::FolderExists(program / "content")) return program / "content";
  // A build folder has its programs in bin/, and a link to the source tree's content beside that.
  return program.parent_path() / "content";
}

AssetStore& Resources::Store() {
  ResourceFiles& files = Singleton<ResourceFiles>::Instance();
  // Replacing the store ends only this share of it. A scene source that was found earlier keeps
  // the old one alive, but a plain reference from an earlier call does not.
  if (!files.store || files.gamePath != Application::DataPath()) {
    files = {Application::DataPath(), Scan(Application::DataPath())};
  }
  return *files.store;
}

void Resources::Describe(TypeBuilder<Resources>& type) {
  type.Static(
          "Load", [](std::string_view path, const Type* kind) { return Load(path, kind ? *kind : TypeOf<Object>()); },
          nullptr)
      .Static("UnloadAsset", &UnloadAsset)
      .Static("UnloadUnusedAssets", &UnloadUnusedAssets);
}

}  // namespace Vell
