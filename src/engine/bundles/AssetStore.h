#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"

namespace Vell {

struct Importer;

/// A set of files and the assets made of them so far: the inside of a bundle, and of the resources.
/// It does not hold its assets, so one that nothing else names goes with the unused assets.
class AssetStore : public std::enable_shared_from_this<AssetStore> {
 public:
  using Reader = Callback<std::string(const std::string& path)>;

  /// A file in some store.
  struct Location {
    std::shared_ptr<AssetStore> store;
    std::string path;
  };

  AssetStore(std::vector<std::string> paths, Reader read);

  const std::vector<std::string>& Paths() const { return paths; }
  /// The bytes of one of `Paths`.
  std::string Read(const std::string& path) const { return read(path); }
  /// The file with exactly this path, but for case; null when there is none.
  const std::string* FindFile(std::string_view path) const;
  /// The files whose path ends in a name, with or without the extension; whole paths first.
  std::vector<std::string> Matches(std::string_view name) const;
  /// The file that a reference in one of these files names: here, in a loaded bundle, or among the resources.
  std::optional<Location> Locate(std::string_view from, std::string_view reference);

  /// The asset of that class with a name as `Matches` takes it, or empty. Throws for a malformed file.
  Ref<Object> Load(std::string_view name, const Type& type);
  /// The same for one of `Paths`.
  Ref<Object> LoadFile(const std::string& path, std::string_view part, const Type& type);
  /// The main asset and the parts of that class in one of `Paths`.
  std::vector<Ref<Object>> LoadAllIn(const std::string& path, const Type& type);
  /// Records an asset as made from a file, unless one of its class is recorded; gives the recorded one.
  Ref<Object> Enter(const std::string& path, std::string_view part, const Ref<Object>& asset);

  /// Whether the asset was made from one of these files.
  bool Holds(const Object& asset) const;

  void DestroyAssets();

 private:
  Ref<Object> Recall(const std::string& key, const Type& type) const;
  Ref<Object> Make(const std::string& path, std::string_view part, const Importer& importer);
  Ref<Object> LoadText(const std::string& path);

  std::vector<std::string> paths;
  Reader read;
  /// Indices into `paths`, by the lower-case file name up to its first dot.
  std::unordered_map<std::string, std::vector<size_t>> byName;
  /// Instance ids, by "path#part".
  std::unordered_map<std::string, std::vector<int32_t>> assets;
  /// The imports that have begun and not ended, to notice a file that needs itself.
  std::vector<std::pair<std::string, const Type*>> importing;
};

}  // namespace Vell
