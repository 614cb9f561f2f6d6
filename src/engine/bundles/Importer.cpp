/*
 * Connects importers to the files they read. They are registered by extension with `Add` and found
 * with `For`; while one runs, an `Import` gives it the file's bytes, its options and whatever the
 * file refers to. References go through the store, which may start another import before this one
 * goes on.
 */
#include "engine/bundles/Importer.h"

#include <algorithm>
#include <map>

#include "engine/base/Utf.h"
#include "engine/bundles/AssetPath.h"
#include "engine/bundles/AssetStore.h"

namespace Vell {
namespace {

/// Like the class descriptions, importers last as long as the process.
std::map<std::string, std::vector<Importer>>& ImportersByExtension() {
  static std::map<std::string, std::vector<Importer>> importers;
  return importers;
}

}  // namespace

Import::Import(AssetStore& store, std::string filePath, std::string part)
    : store(store),
      path(std::move(filePath)),
      part(std::move(part)),
      context(path, [this](std::string_view reference, const Type& type) { return Load(reference, type); }) {}

std::string Import::Name() const { return part.empty() ? std::string(AssetPath::Stem(path)) : part; }

std::string Import::Bytes() const { return store.Read(path); }

Json Import::ReadJson() const { return Json::Parse(Utf::WithoutByteOrderMark(Bytes())); }

Json Import::Options() const {
  // For "ui/icon.png" the options are in "ui/icon.png.import"; without that file the importer gets
  // an object without members.
  const std::string* file = store.FindFile(path + std::string(AssetPath::OptionsExtension));
  return file ? Json::Parse(Utf::WithoutByteOrderMark(store.Read(*file)), *file) : Json::Object();
}

std::optional<std::string> Import::ReadFile(std::string_view reference) const {
  const std::optional<AssetStore::Location> file = store.Locate(path, reference);
  return file ? std::optional(file->store->Read(file->path)) : std::nullopt;
}

Ref<Object> Import::Load(std::string_view reference, const Type& type) const {
  // A bare "#Body" has an empty file half, which `Locate` resolves to the path of the file being
  // imported.
  const std::optional<AssetStore::Location> file = store.Locate(path, AssetPath::File(reference));
  return file ? file->store->LoadFile(file->path, AssetPath::Part(reference), type) : nullptr;
}

Ref<Object> Import::ProvideObject(std::string_view partName, const Ref<Object>& asset) const {
  return store.Enter(path, partName, asset);
}

std::vector<Importer> Importer::For(std::string_view path) {
  const auto found = ImportersByExtension().find(AssetPath::Extension(path));
  return found == ImportersByExtension().end() ? std::vector<Importer>() : found->second;
}

void Importer::Add(std::initializer_list<std::string_view> extensions, const Importer& importer) {
  for (const std::string_view extension : extensions) {
    // `For` looks up the lower-case extension with its dot, so an importer has to be added under
    // ".png", not ".PNG" or "png".
    std::vector<Importer>& importers = ImportersByExtension()[std::string(extension)];
    // Importers count as the same when their import functions are, so registering one twice
    // changes nothing.
    if (std::ranges::count(importers, importer.import, &Importer::import) == 0) importers.push_back(importer);
  }
}

}  // namespace Vell
