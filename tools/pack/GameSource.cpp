/*
 * Sorts the files of a game's source folder into script bundles, asset bundles and loose files,
 * without reading any but the settings. Scan lists the usable paths, sends each one to a group by
 * its leading folder, and forms the asset bundles only once all asset paths are known. The
 * server-only marks come last because their patterns are matched against the finished bundle
 * names. Errors are thrown, so a caller gets a complete result or none.
 */
#include "pack/GameSource.h"

#include <fnmatch.h>

#include <algorithm>

#include "engine/application/Settings.h"
#include "engine/base/Strings.h"
#include "engine/bundles/Resources.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;

// The closing slash keeps a folder such as "luajit/" from matching, and lets the prefix be cut off
// by its length.
constexpr std::string_view ScriptFolder = "lua/";
constexpr std::string_view PackagedFolder = "packaged/";
constexpr std::string_view ResourceFolder = "resources/";
constexpr std::string_view StartupScript = "lua/lib/startup.lua";

bool IsHidden(const std::string& path) { return path.starts_with('.') || Strings::Contains(path, "/."); }

/// Bundle names go unescaped into addresses and into lists that are split at blanks.
std::string BundleName(std::string_view folder) {
  // The unsigned type matters: as negative chars, the bytes of non-ASCII letters would count as
  // blanks.
  const auto isUnfit = [](unsigned char c) { return c <= ' ' || Strings::Contains("\"#%:?\\", std::string(1, c)); };
  if (std::ranges::any_of(folder, isUnfit)) {
    throw Error("The folder '{}' cannot be a bundle: its name has a blank or one of \" # % : ? \\", folder);
  }
  // Folders that differ only in case, such as "UI/a.png" and "ui/b.png", end up in the same
  // bundle.
  return Strings::ToLower(folder);
}

/// Each folder of lua/ is a bundle, and the scripts that lie in none share one.
void AddScript(GameSource& game, std::string_view script, const Files::Path& file) {
  if (!script.ends_with(".lua")) return;
  // "battle/skill/hit.lua" goes to the bundle "lua/battle", and "main.lua" to "lua/root".
  const size_t slash = script.find('/');
  const std::string_view folder = slash == std::string_view::npos ? "root" : script.substr(0, slash);
  BundleSource& bundle = game.scriptBundles[BundleName(fmt::format("{}{}", ScriptFolder, folder))];
  // A later script with the same path overwrites the earlier entry, which is how a game replaces a
  // built-in script. The key keeps its case, so the spelling must match exactly.
  bundle.files[fmt::format("Assets/Game/LuaBundle/{}.bytes", script)] = file;
}

/// The outermost folder on the path that holds a file itself.
std::string_view BundleFolderOf(std::string_view path, const std::set<std::string_view>& foldersWithFiles) {
  // With files in "ui/icons" and "ui/icons/big", "ui/icons/big/a.png" yields "ui/icons". The path
  // must have a slash and its own folder must be in the set; that folder is where the loop stops
  // at the latest.
  size_t end = path.find('/');
  while (!foldersWithFiles.contains(path.substr(0, end))) end = path.find('/', end + 1);
  return path.substr(0, end);
}

void AddAssets(GameSource& game, const Files::Path& root, const std::vector<std::string>& paths) {
  // Holds views into `paths`, which must stay unchanged while the set is in use.
  std::set<std::string_view> foldersWithFiles;
  for (const std::string_view path : paths) foldersWithFiles.insert(path.substr(0, path.rfind('/')));
  for (const std::string& path : paths) {
    if (Strings::Contains(path, "#"))
      throw Error("'{}': a '#' in an asset's name would start the name of a part", path);
    game.assetBundles[BundleName(BundleFolderOf(path, foldersWithFiles))].files[path] = root / path;
  }
}

void RequireDistinctNames(const std::vector<std::string>& paths) {
  std::map<std::string, std::string_view> seen;
  for (const std::string& path : paths) {
    const auto [earlier, isNew] = seen.emplace(Strings::ToLower(path), path);
    if (!isNew) throw Error("'{}' and '{}' differ only in case, which names ignore", earlier->second, path);
  }
}

void MarkServerOnly(GameSource& game, const Files::Path& settingsFile) {
  const Json settings = Json::Parse(Files::Read(settingsFile), settingsFile.string());
  LoadContext context(settingsFile.string());
  context.Within("", [&] { settings.Members(); });
  const Json* patterns = settings.Find("serverOnlyBundles");
  if (!patterns) return;
  context.Within("serverOnlyBundles", [&] {
    for (const Json& pattern : patterns->Items()) {
      // A pattern that matches nothing is an error, since a misspelt one would otherwise leave its
      // bundle in the package unnoticed.
      bool matched = false;
      for (auto& [name, bundle] : game.assetBundles) {
        if (fnmatch(pattern.AsText().c_str(), name.c_str(), FNM_CASEFOLD) == 0) matched = bundle.serverOnly = true;
      }
      if (!matched) throw Error("there is no bundle \"{}\"", pattern.AsText());
    }
  });
}

std::vector<std::string> ListSources(const Files::Path& folder, const Files::Path& outputFolder) {
  if (!Files::FolderExists(folder)) throw Error("There is no folder '{}'", folder.string());
  // The output folder may not exist yet, hence the weak form; the source folder must, which the
  // check above ensures. Both are made canonical because lexically_relative compares only the text
  // of the paths.
  const Files::Path output = weakly_canonical(absolute(outputFolder)).lexically_relative(canonical(folder));
  if (output == ".") throw Error("A game cannot be packed into its own source folder");
  // Appending an empty part adds a slash, so the output folder "out" does not hide "outer/a.png".
  const std::string outputPrefix = (output / "").generic_string();
  std::vector<std::string> paths = Files::List(folder);
  std::erase_if(paths, [&](const std::string& path) { return IsHidden(path) || path.starts_with(outputPrefix); });
  RequireDistinctNames(paths);
  return paths;
}

}  // namespace

GameSource GameSource::Scan(const Files::Path& folder, const Files::Path& outputFolder) {
  const std::vector<std::string> paths = ListSources(folder, outputFolder);
  if (!Files::Exists(folder / StartupScript))
    throw Error("'{}' is no game: it has no {}", folder.string(), StartupScript);

  GameSource game;
  // The binding layer's own scripts come first, so that the game's may replace them.
  const Files::Path builtInScripts = Files::Path(Resources::ContentFolder()) / ScriptFolder;
  for (const std::string& script : Files::List(builtInScripts)) AddScript(game, script, builtInScripts / script);

  std::vector<std::string> assets;
  for (const std::string& path : paths) {
    if (path.starts_with(ScriptFolder)) {
      AddScript(game, path.substr(ScriptFolder.size()), folder / path);
    } else if (path.starts_with(PackagedFolder)) {
      // The prefix is dropped here, so "packaged/a/b.txt" is packed as "a/b.txt", whereas files
      // under resources/ keep theirs.
      game.looseFiles[path.substr(PackagedFolder.size())] = folder / path;
    } else if (path.starts_with(ResourceFolder) || path == Settings::FileName) {
      game.looseFiles[path] = folder / path;
    } else if (Strings::Contains(path, "/")) {
      // Other files that lie directly in the source folder belong to no bundle and are passed
      // over.
      assets.push_back(path);
    }
  }
  AddAssets(game, folder, assets);
  if (Files::Exists(folder / Settings::FileName)) MarkServerOnly(game, folder / Settings::FileName);
  return game;
}

}  // namespace Halcyra::Pack
