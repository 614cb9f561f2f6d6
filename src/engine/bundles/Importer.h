#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/reflect/Stored.h"

namespace Vell {

class AssetStore;

/// One file that is being turned into an asset, and the way to everything it refers to.
class Import {
 public:
  Import(AssetStore& store, std::string path, std::string part);

  /// The file's path from the root of the game's source folder, or of the built-in content.
  const std::string& Path() const { return path; }
  /// What follows the '#' of "file#part"; empty for the file's main asset.
  const std::string& Part() const { return part; }
  /// The part, or else the file's name without its extension. An asset that is left unnamed gets this name.
  std::string Name() const;

  std::string Bytes() const;
  Json ReadJson() const;
  /// The JSON object of the file "<path>.import"; an empty object when there is none.
  Json Options() const;
  /// The bytes of the file that a reference names: "Other.bin", "/shared/Noise.glsl", "builtin:shaders/Fog.glsl".
  std::optional<std::string> ReadFile(std::string_view reference) const;

  /// For reading stored fields, references among them.
  LoadContext& Context() { return context; }
  /// The asset that a reference names, or empty. "#part" is another part of this file.
  Ref<Object> Load(std::string_view reference, const Type& type) const;
  template <class T>
  Ref<T> Load(std::string_view reference) const {
    return Ref<T>::FromCell(Load(reference, TypeOf<T>()).Cell());
  }
  /// This same file's main asset of another class: the texture of a sprite.
  template <class T>
  Ref<T> LoadMain() const {
    return Load<T>("#");
  }

  /// For a file that is best read in one go: enters another of its assets as "file#part", so that it is found again
  /// and unloaded with its bundle. Gives the asset to use, which is the earlier one where that is still alive.
  template <class T>
  Ref<T> Provide(std::string_view partName, const Ref<T>& asset) const {
    return Ref<T>::FromCell(ProvideObject(partName, Ref<Object>::FromCell(asset.Cell())).Cell());
  }

 private:
  Ref<Object> ProvideObject(std::string_view partName, const Ref<Object>& asset) const;

  AssetStore& store;
  std::string path;
  std::string part;
  LoadContext context;
};

/// Makes assets of one class from files with certain extensions.
struct Importer {
  /// Gives the asset, or empty when the file has no such part or none of this class. Throws for a malformed file.
  using Function = Ref<Object> (*)(Import& import);
  /// Names the file's parts of this class, for loading all assets of a bundle.
  using PartLister = std::vector<std::string> (*)(Import& import);

  /// The importers for a file, in the order of registration.
  static std::vector<Importer> For(std::string_view path);
  /// Adding the same one again changes nothing. Extensions are in lower case, with their dot.
  static void Add(std::initializer_list<std::string_view> extensions, const Importer& importer);

  const Type* type;
  Function import;
  PartLister listParts;
};

/// Registers `Ref<T> Function(Import&)`. When a load names no particular class, the first importer that gives an
/// asset wins: `RegisterImporter<&ImportTexture>({".png", ".jpg"})`.
template <auto Function>
void RegisterImporter(std::initializer_list<std::string_view> extensions, Importer::PartLister listParts = nullptr) {
  using Asset = std::remove_pointer_t<decltype(Function(std::declval<Import&>()).Get())>;
  const Importer::Function erased = [](Import& import) -> Ref<Object> { return Function(import); };
  Importer::Add(extensions, {&TypeOf<Asset>(), erased, listParts});
}

}  // namespace Vell
