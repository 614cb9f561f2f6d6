/*
 * Finds and reads Lua scripts inside asset bundles. `SetupLuaLoader` runs the manifest and fills
 * `lookup`, which maps a script's lower-case asset path to the path of its bundle. `ReadFile` then
 * goes through `ReadAssetBundleFile` to `OpenBundle`, which keeps opened bundles for the next
 * read. `lookup`, the kept bundles, the promised hashes and the bundles not to keep all use the
 * same path strings, so a path must be spelled alike in each. Setup has to come before the first
 * read from a bundle.
 */
#include "core/scripts/LuaBundleLoader.h"

#include "core/packaged/EncryptMgr.h"
#include "core/scripts/Encrypter.h"
#include "core/startup/DeveloperGate.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "lua/DebugLog.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The manifest may have been downloaded, so it is taken as source text only and sees no global.
constexpr std::string_view RunManifest = "local text, name = ...; return assert(load(text, name, 't', {}))()";

std::string CachedPath(const std::string& relative) {
  return fmt::format("{}/{}/{}", Application::PersistentDataPath(), EncryptMgr::GetEncryptPath("BundleCache"),
                     EncryptMgr::GetEncryptPath(relative));
}

std::string PackagedPath(const std::string& relative) { return Application::DataPath() + "/" + relative; }

}  // namespace

// A manifest in the cache folder wins over the packaged one and is read as it is; only the
// packaged one may be enciphered. The path is returned too, so that an error can name the file.
std::pair<std::string, std::string> LuaBundleLoader::ReadManifest() const {
  const std::string cached = CachedPath(ManifestPath);
  if (Files::Exists(cached)) return {cached, Files::Read(cached)};
  const std::string packaged = PackagedPath(GetAliasResPath(std::string("AssetBundle/") + ManifestPath));
  return {packaged, EncryptMgr::IsEncryptAsset() ? EncryptMgr::ReadEncryptFile(packaged) : Files::Read(packaged)};
}

namespace {

/// A packaged bundle that is enciphered loads from a plain copy.
std::string LoadPathOf(const std::string& path) {
  if (!EncryptMgr::IsEncryptAsset() || Strings::Contains(path, EncryptMgr::GetEncryptPath("/BundleCache/")))
    return path;
  const std::string relative = "DecryptLuaCache/" + Strings::Replace(path, Application::DataPath(), "");
  const std::string copy = Application::PersistentDataPath() + '/' + EncryptMgr::GetEncryptPath(relative);
  // When no copy can be made, the original path is returned, and the load that follows reports the
  // failure.
  return EncryptMgr::DecryptAssetBundle(path, copy) ? copy : path;
}

bool IsScriptBundle(std::string_view name) {
  constexpr std::string_view folder = "lua/";
  const size_t at = name.find(folder);
  // "lua/ui" passes, since 0 + 4 is less than 6; "lua/" alone fails, since 4 is not less than 4.
  // The folder may also stand deeper in the name.
  return at != std::string_view::npos && at + folder.size() < name.size();
}

}  // namespace

std::string LuaBundleLoader::GetLuaFileFullPath(std::string_view fileName) {
  // "UI/Main" and "UI/Main.lua" both become "assets/game/luabundle/ui/main.lua.bytes", the form in
  // which `lookup` is searched.
  return Strings::ToLower(
      fmt::format("Assets/Game/LuaBundle/{}{}.bytes", fileName, fileName.ends_with(".lua") ? "" : ".lua"));
}

void LuaBundleLoader::SetupLuaLoader(Qelua::LuaState& state) {
  Qelua::DebugLog::Info("Start setup lua lookup");
  // An editor run, which the client never is unless a script says so, finds its scripts without a manifest.
  if (state.GetGlobal("VELL_EDITOR") != Value(true)) ReadLookup(state);
  Qelua::DebugLog::Info(fmt::format("setup lua lookup complete, lua count:{}", lookup.size()));
}

void LuaBundleLoader::ReadLookup(Qelua::LuaState& state) {
  const auto [path, text] = ReadManifest();
  try {
    // The leading "=" makes Lua show the chunk's name as it stands in its messages.
    const Qelua::LuaTable manifest(state.Load(RunManifest).Call<Value>(text, "=manifest"));
    const Qelua::LuaTable bundles = manifest.GetTable("bundleInfos");
    if (!bundles) throw Error("it returns no table with bundleInfos");
    bundles.ForEach([this](const Value& name, const Value& info) {
      if (IsScriptBundle(name.ToString())) RegisterBundle(name.ToString(), Qelua::LuaTable(info));
    });
  } catch (const Error& error) {
    throw Error("The script manifest {} is unusable: {}", path, error.what());
  }
}

void LuaBundleLoader::RegisterBundle(const std::string& name, const Qelua::LuaTable& info) {
  const std::string hash = info.GetText("hash");
  const Qelua::LuaTable scripts = info.GetTable("deps");
  const std::string relative = fmt::format("LuaAssetBundle/{}-{}", name, hash);
  if (hash.empty() || !scripts) throw Error("{} lacks its hash or its deps", name);
  // Name and hash come from the manifest, so the joined path is checked before it is used to look
  // for a file.
  if (!Files::IsSafeRelativePath(relative)) throw Error("{} leads out of the bundle folder", relative);

  std::string path = CachedPath(relative);
  if (Files::Exists(path)) {
    // Only a bundle found in the cache folder gets a promised hash, which `OpenBundle` compares
    // with the content; a packaged one is not compared.
    downloadedHashes[path] = Hash128::Parse(hash);
  } else {
    path = PackagedPath(GetAliasResPath(fmt::format("AssetBundle/LuaAssetBundle/{}-{}", name, hash)));
  }
  for (int i = 1, count = scripts.Length(); i <= count; ++i) AddLuaBundle(scripts.GetText(i), path);
}

void LuaBundleLoader::AddLuaBundle(std::string_view luaFile, const std::string& luaBundle) {
  // The first bundle to name a script keeps it; later ones change nothing. Lower case is needed to
  // match the keys that `GetLuaFileFullPath` makes.
  lookup.try_emplace(Strings::ToLower(luaFile), luaBundle);
}

void LuaBundleLoader::OverrideLuaBundle(std::string_view fileName, const std::string& bundleName) {
  // The index operator adds a missing entry, so an override can also bring in a script that the
  // manifest does not list. Both the old and the new bundle stop being kept.
  StopKeeping(std::exchange(lookup[GetLuaFileFullPath(fileName)], bundleName));
  StopKeeping(bundleName);
}

// From here on each read opens the bundle anew and unloads it afterwards. A copy that is already
// open is taken out of the dictionary and unloaded, or reads would go on using it.
void LuaBundleLoader::StopKeeping(const std::string& path) {
  notSaveBundleMap.insert(path);
  const auto kept = assetBundleDict.extract(path);
  if (kept && kept.mapped()) kept.mapped()->Unload(true);
}

std::optional<std::string> LuaBundleLoader::ReadFile(const std::string& fileName) {
  const DeveloperGate& gate = DeveloperGate::Instance();
  // Local files are used only while both switches are on; otherwise the script comes from its
  // bundle.
  if (!gate.IsGUIOpening() || !gate.IsUseLocalLuaFile()) return ReadAssetBundleFile(fileName);
  std::optional<std::string> bytes = FileReader::ReadFile(fileName);
  // Only names under "lib/" pass through the cipher here; other local files are returned
  // unchanged.
  if (bytes && fileName.starts_with("lib/")) return Encrypter::Decrypt(*bytes);
  return bytes;
}

std::optional<std::string> LuaBundleLoader::ReadAssetBundleFile(const std::string& fileName) {
  const std::string key = GetLuaFileFullPath(fileName);
  const auto entry = lookup.find(key);
  if (entry == lookup.end()) {
    Log::Error("Load lua file failed: {}, bundle is not existed.", key);
    return std::nullopt;
  }
  const std::string path = entry->second;
  std::optional<std::string> bytes;
  try {
    const Ref<AssetBundle> bundle = OpenBundle(path, fileName);
    if (!bundle) return std::nullopt;
    // The bytes must be out of the bundle before the next line may unload it.
    bytes = bundle->ReadFile(key);
    if (notSaveBundleMap.contains(path)) bundle->Unload(true);
    if (!bytes) Log::Error("Load lua file failed: {}, can not load asset fomr bundle.", fileName);
  } catch (const std::exception& exception) {
    Log::Error("[LuaBundleLoader] Load bundle exception: {}: {}", path, exception.what());
  }
  return bytes;
}

Ref<AssetBundle> LuaBundleLoader::OpenBundle(const std::string& path, const std::string& fileName) {
  if (const auto kept = assetBundleDict.find(path); kept != assetBundleDict.end()) {
    // A kept entry that has become null is reported and returned, not opened again, until
    // `PruneLuaBundles` or `StopKeeping` removes it.
    if (!kept->second) Log::Error("[LuaBundleLoader] bundle is failed! {}, {}", path, fileName);
    return kept->second;
  }
  // May differ from `path`, which stays the key below so that a deciphered copy is found under its
  // original name.
  const std::string loadPath = LoadPathOf(path);
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(loadPath);
  const auto promised = downloadedHashes.find(path);
  if (bundle && promised != downloadedHashes.end() && bundle->ContentHash() != promised->second) bundle->Unload(true);
  // A failed load is not kept, so the next read of the script tries the file again.
  if (!bundle) {
    Log::Error("[LuaBundleLoader] AssetBundle.LoadFromFile is failed! {}, {}, {}", path, fileName, loadPath);
  } else if (!notSaveBundleMap.contains(path)) {
    assetBundleDict[path] = bundle;
  }
  return bundle;
}

std::string LuaBundleLoader::GetAliasResPath(const std::string& path) const {
  // Aliases count only while the switch is on, and a path without an alias passes through
  // unchanged.
  if (!isLoadAliasResPath) return path;
  const auto alias = resAliasPathMap.find(path);
  return alias == resAliasPathMap.end() ? path : alias->second;
}

void LuaBundleLoader::PruneLuaBundles() {
  // The dictionary is emptied before the first unload. `lookup` is untouched, so a later read
  // opens its bundle again.
  for (const auto& [path, bundle] : std::exchange(assetBundleDict, {})) {
    if (bundle) bundle->Unload(true);
  }
}

}  // namespace Halcyra
