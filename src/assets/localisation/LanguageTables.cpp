/*
 * Looks up a language's catalogue or font in a list of rows, and loads catalogue text through
 * `AssetManager`. Both tables share one search, but the catalogue keeps a missing row apart from
 * an empty asset, while the font lookup merges them.
 */
#include "assets/localisation/LanguageTables.h"

#include <algorithm>

#include "assets/loading/AssetManager.h"
#include "engine/bundles/TextAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Compares exactly, so "english" does not find "English"; of duplicate rows the first wins.
std::optional<AssetID> FindAsset(const std::vector<LanguageEntry>& entries, const std::string& language) {
  const auto entry = std::ranges::find(entries, language, &LanguageEntry::Language);
  return entry == entries.end() ? std::nullopt : std::optional(entry->Asset);
}

}  // namespace

std::optional<AssetID> I18NCatalog::FindCatalog(const std::string& language) const {
  return FindAsset(entries, language);
}

// Nothing means no row for the language, and "" a row that names no asset.
std::optional<std::string> I18NCatalog::AssetName(const std::string& language) const {
  const auto asset = FindCatalog(language);
  if (!asset) return std::nullopt;
  return asset->IsEmpty() ? "" : asset->ToString();
}

// Needs a row for the language: without one, `value()` throws and `loaded` is never called.
void I18NCatalog::Load(const std::string& language, Loaded loaded) {
  AssetManager::LoadObject(FindCatalog(language).value(), TypeOf<TextAsset>(), [loaded](const Ref<Object>& object) {
    const Ref<TextAsset> text = object.As<TextAsset>();
    // A failed load and an object of another class both arrive as nothing. The view does not own
    // its bytes.
    loaded(text ? std::optional<std::string_view>(text->Bytes()) : std::nullopt);
  });
}

AssetID I18NFont::FindFont(const std::string& language) const {
  return FindAsset(entries, language).value_or(AssetID::Empty);
}

void LanguageEntry::Describe(TypeBuilder<LanguageEntry>& type) {
  type.Unnamed().Field("Language", &LanguageEntry::Language).Field("Asset", &LanguageEntry::Asset);
}

void I18NCatalog::Describe(TypeBuilder<I18NCatalog>& type) { type.Field("entries", &I18NCatalog::entries); }

void I18NFont::Describe(TypeBuilder<I18NFont>& type) { type.Field("entries", &I18NFont::entries); }

}  // namespace Halcyra
