#pragma once

#include <string>
#include <string_view>

#include "core/localisation/CatalogTable.h"
#include "engine/base/Event.h"
#include "engine/base/Format.h"

namespace Halcyra {

/// The current language and its translations. Languages go by their English names, such as "Chinese".
class I18N {
 public:
  /// A lookup that is given some fills its answer's numbered placeholders with them.
  using Arguments = std::span<const Vell::FormatArgument>;

  static void Describe(Vell::TypeBuilder<I18N>& type);

  static Vell::Ref<CatalogTable> Catalog();
  /// Loads nothing by itself.
  static void SetCatalog(Vell::Ref<CatalogTable> table);

  /// The device's language until another is set.
  static std::string Language();
  /// Loads the language's catalogue, then notifies the listeners. On a failure, which is logged, the old one stays.
  static void SetLanguage(const std::string& language);

  /// Calls `action` after each change of language, once the new catalogue is loaded; `UnlistenLanguageChanged` with the
  /// handle ends it.
  static Vell::Listener ListenLanguageChanged(const Vell::Action& action);
  /// Throws when the listener is no longer listed.
  static void UnlistenLanguageChanged(Vell::Listener handle);
  /// How often the listeners have been notified.
  static int NotificationCount();
  /// Forgets the game's language, catalogue and listeners, which a restart ends with the scripts that chose them, so
  /// that the next game chooses again as the first did.
  static void OnGameStop();

  /// Replaces the catalogue without notifying. Throws for malformed bytes, and then the old one stays.
  static void LoadMO(std::string_view bytes);

  // A text that is not in the catalogue stands for itself. With no catalogue at all, every count takes the singular.
  // An empty context is still a context.
  /// The translation of `text`, its placeholders filled with `args`.
  static std::string GetString(std::string_view text, Arguments args = {});
  /// The translation of `text` in the plural form that the count `n` takes; untranslated, `text` for 1 and
  /// `pluralText` for any other count. Placeholders are filled with `args`.
  static std::string GetPluralString(std::string_view text, std::string_view pluralText, int64_t n,
                                     Arguments args = {});
  /// The translation of `text` within `context`, its placeholders filled with `args`.
  static std::string GetParticularString(std::string_view context, std::string_view text, Arguments args = {});
  /// The translation of `text` within `context` in the plural form that the count `n` takes, its placeholders filled
  /// with `args`.
  static std::string GetParticularPluralString(std::string_view context, std::string_view text,
                                               std::string_view pluralText, int64_t n, Arguments args = {});
};

}  // namespace Halcyra
