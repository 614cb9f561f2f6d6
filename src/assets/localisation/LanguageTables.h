#pragma once

#include <vector>

#include "assets/identity/AssetID.h"
#include "core/localisation/CatalogTable.h"

namespace Halcyra {

/// A row of a table that names one asset for each language.
struct LanguageEntry {
  static void Describe(Vell::TypeBuilder<LanguageEntry>& type);

  std::string Language;  ///< The language's name as the game's settings give it, such as "English"; case counts.
  AssetID Asset;         ///< The asset for that language; empty for none.
};

/// Names, for each language, the text asset that holds its `.mo` catalogue. An empty asset means no translation.
class I18NCatalog final : public CatalogTable {
 public:
  using CatalogEntry = LanguageEntry;

  static void Describe(Vell::TypeBuilder<I18NCatalog>& type);

  /// The asset of the language's first entry; nothing when it has none.
  std::optional<AssetID> FindCatalog(const std::string& language) const;

  std::optional<std::string> AssetName(const std::string& language) const override;
  void Load(const std::string& language, Loaded loaded) override;

 private:
  std::vector<CatalogEntry> entries;
};

/// Names each language's font.
class I18NFont final : public Vell::DataAsset {
 public:
  using FontEntry = LanguageEntry;

  static void Describe(Vell::TypeBuilder<I18NFont>& type);

  /// The asset of the language's first entry; empty when it has none.
  AssetID FindFont(const std::string& language) const;

 private:
  std::vector<FontEntry> entries;
};

}  // namespace Halcyra
