#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/object/DataAsset.h"

namespace Halcyra {

/// What `I18N` asks of the table that names each language's catalogue. Assets lie above the core, so a higher module
/// supplies the table.
class CatalogTable : public Vell::DataAsset {
 public:
  /// Gets the catalogue's bytes, or nothing when the load failed.
  using Loaded = Vell::Callback<void(std::optional<std::string_view> bytes)>;

  /// The text form of the language's asset. Nothing when it is not listed; empty when it is listed without an asset.
  virtual std::optional<std::string> AssetName(const std::string& language) const = 0;

  /// Starts to load the asset of a listed language.
  virtual void Load(const std::string& language, Loaded loaded) = 0;
};

}  // namespace Halcyra
