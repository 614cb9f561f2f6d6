/*
 * One process-wide state holds the catalogue table, the language, the loaded catalogue and the
 * listeners, and the static functions of `I18N` work on it. `SetLanguage` stores the name, has the
 * table load the asset, and `FinishLoad` then replaces the catalogue and notifies. Lookups try the
 * catalogue, fall back to the caller's own text and pass through `Filled` for the arguments. The
 * table must be set before the language, since without one a change is only logged and notified.
 */
#include "core/localisation/I18N.h"

#include <cmath>

#include "core/localisation/MoCatalog.h"
#include "core/logging/LogSystem.h"
#include "engine/application/Application.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("I18N");

struct Translations : Singleton<Translations> {
  void Notify() {
    // Counted first, so a listener that reads the count sees its own notification included.
    ++notificationCount;
    // Each listener has a guard of its own, so one that throws does not keep the others from being
    // called.
    onLanguageChanged.ForEach([](Action::Target& listener) { logger.Guard([&] { listener.Call(); }); },
                              LateListeners::Join);
  }

  std::string_view Find(std::string_view key, std::string_view text) const {
    // The view points into the catalogue or the caller's text, so it must be copied before either
    // goes away; `Filled` does that.
    return catalog ? catalog->Find(key).value_or(text) : text;
  }

  std::string_view FindPlural(std::string_view key, std::string_view text, std::string_view pluralText,
                              int64_t n) const {
    // For a count of 5, a catalogue without the key gives `pluralText`, but no catalogue at all
    // gives `text`.
    return catalog ? catalog->FindPlural(key, n).value_or(n == 1 ? text : pluralText) : text;
  }

  Ref<CatalogTable> table;
  std::optional<std::string> language;
  std::unique_ptr<MoCatalog> catalog;
  Event<> onLanguageChanged;
  int notificationCount = 0;
};

void FinishLoad(const std::string& language, const std::string& asset, std::optional<std::string_view> bytes) {
  // The language may have changed again during the load. If "French" arrives after a switch to
  // "German", it is dropped without a notification, which the load of "German" brings itself.
  if (I18N::Language() != language) return;
  if (bytes) {
    // A corrupt catalogue is a failed load like any other: the old one stays and the listeners still hear of it.
    logger.Guard([&] { I18N::LoadMO(*bytes); });
  } else {
    logger.LogError("Load catalog table {0} failed.", asset);
  }
  Translations::Instance().Notify();
}

std::string Filled(std::string_view answer, I18N::Arguments args) {
  // Without arguments the text is not formatted at all, so braces in it stay as they are.
  return args.empty() ? std::string(answer) : FormatList(answer, args);
}

/// A script's whole numbers count as integers, so that formats such as "D2" suit them.
std::vector<FormatArgument> ToArguments(const Values& values) {
  // Up to 2^53 a double holds every whole number exactly; larger ones stay doubles.
  constexpr double largestExactInteger = 1LL << 53;
  std::vector<FormatArgument> args;
  for (const Value& value : values) {
    const double* real = value.Get<double>();
    // 3.0 goes on as the integer 3, while 2.5 stays a double. NaN differs from its own truncation
    // and infinity exceeds the limit, so neither reaches the integer conversion.
    if (real && (*real != std::trunc(*real) || std::abs(*real) > largestExactInteger)) {
      args.emplace_back(*real);
    } else if (value.IsNumber()) {
      args.emplace_back(value.AsInteger());
    } else {
      args.emplace_back(value.ToString());
    }
  }
  return args;
}

}  // namespace

Ref<CatalogTable> I18N::Catalog() { return Translations::Instance().table; }

void I18N::SetCatalog(Ref<CatalogTable> table) { Translations::Instance().table = std::move(table); }

std::string I18N::Language() {
  std::optional<std::string>& language = Translations::Instance().language;
  // The device's language is stored when first asked for, and later calls return the stored name.
  if (!language) language = Application::SystemLanguage();
  return *language;
}

void I18N::SetLanguage(const std::string& language) {
  Translations& state = Translations::Instance();
  // The name is stored before the load starts, because `FinishLoad` compares against it. Setting
  // the same name again neither loads nor notifies; a language still unset equals no name, so the
  // change goes ahead.
  if (std::exchange(state.language, language) == language) return;

  if (!state.table) {
    logger.LogError("Can not find i18n catalog.");
  } else if (const auto asset = state.table->AssetName(language); !asset) {
    logger.LogError("Can not find the language {0} in catalog table.", language);
  } else if (asset->empty()) {
    // A language listed without an asset needs no catalogue, so dropping the old one makes every
    // text stand for itself.
    state.catalog.reset();
  } else {
    // Returns past the `Notify` below, which `FinishLoad` calls once the bytes are there. The name
    // and the asset are captured by value because the load may outlast this call.
    return state.table->Load(
        language, [language, asset](std::optional<std::string_view> bytes) { FinishLoad(language, *asset, bytes); });
  }
  state.Notify();
}

Listener I18N::ListenLanguageChanged(const Action& action) {
  return Translations::Instance().onLanguageChanged.Add(action);
}

void I18N::UnlistenLanguageChanged(Listener handle) {
  if (!handle.Remove()) throw Error("The language listener is not in the list.");
}

void I18N::OnGameStop() {
  Translations& state = Translations::Instance();
  // The notification count is not reset, so it runs on across restarts.
  state.table = nullptr;
  state.language.reset();
  state.catalog.reset();
  state.onLanguageChanged.Clear();
}

int I18N::NotificationCount() { return Translations::Instance().notificationCount; }

void I18N::LoadMO(std::string_view bytes) {
  // The bytes are copied because the view belongs to the caller. The new catalogue is complete
  // before the assignment, so an exception from it leaves the old one in place.
  Translations::Instance().catalog = std::make_unique<MoCatalog>(std::string(bytes));
}

std::string I18N::GetString(std::string_view text, Arguments args) {
  return Filled(Translations::Instance().Find(text, text), args);
}

std::string I18N::GetPluralString(std::string_view text, std::string_view pluralText, int64_t n, Arguments args) {
  return Filled(Translations::Instance().FindPlural(text, text, pluralText, n), args);
}

std::string I18N::GetParticularString(std::string_view context, std::string_view text, Arguments args) {
  // The key joins context and text, but the fallback is the bare text, so the context never shows
  // up in an answer.
  return Filled(Translations::Instance().Find(MoCatalog::ContextKey(context, text), text), args);
}

std::string I18N::GetParticularPluralString(std::string_view context, std::string_view text,
                                            std::string_view pluralText, int64_t n, Arguments args) {
  return Filled(Translations::Instance().FindPlural(MoCatalog::ContextKey(context, text), text, pluralText, n), args);
}

void I18N::Describe(TypeBuilder<I18N>& type) {
  using Text = std::string_view;
  using Context = std::optional<Text>;
  type.StaticProperty("Catalog", &Catalog, &SetCatalog)
      .StaticProperty("Language", &Language, &SetLanguage)
      .Static("ListenLanguageChanged", &ListenLanguageChanged)
      .Static("UnlistenLanguageChanged", &UnlistenLanguageChanged)
      .Static("LoadMO", &LoadMO)
      .Static("GetString", [](Text text, const Values& args) { return GetString(text, ToArguments(args)); })
      .Static("GetPluralString",
              [](Text text, Text pluralText, int64_t n, const Values& args) {
                return GetPluralString(text, pluralText, n, ToArguments(args));
              })
      .Static("GetParticularString",
              [](Context context, Text text, const Values& args) {
                // A nil context from a script becomes the empty one, which still makes a context
                // key and not the plain key of `GetString`.
                return GetParticularString(context.value_or(""), text, ToArguments(args));
              })
      .Static("GetParticularPluralString",
              [](Context context, Text text, Text pluralText, int64_t n, const Values& args) {
                return GetParticularPluralString(context.value_or(""), text, pluralText, n, ToArguments(args));
              });
}

}  // namespace Halcyra
