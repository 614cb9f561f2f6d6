/*
 * Looks up a component's text and has it shown again after a language change. A disabled component
 * does not listen, so it compares the count of notifications on enabling to learn whether it
 * missed one.
 */
#include "core/localisation/Translatable.h"

#include "core/localisation/I18N.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

std::string Translatable::GetText() const {
  // The accessors are virtual, so a subclass can supply its own texts here without touching the
  // fields.
  return PluralText().empty() ? I18N::GetParticularString(Context(), Text())
                              : I18N::GetParticularPluralString(Context(), Text(), PluralText(), number);
}

void Translatable::OnEnable() {
  listenHandle = I18N::ListenLanguageChanged([this] { Translate(); });
  // Skipped when nothing changed since the last translation, such as the one that OnCreate makes.
  if (notificationsSeen != I18N::NotificationCount()) Translate();
}

void Translatable::Translate() {
  notificationsSeen = I18N::NotificationCount();
  TranslateText();
}

void Translatable::Describe(Vell::TypeBuilder<Translatable>& type) {
  type.Field("context", &Translatable::context)
      .Field("text", &Translatable::text)
      .Field("pluralText", &Translatable::pluralText)
      .Property("Context", &Translatable::Context)
      .Property("Text", &Translatable::Text)
      .Property("PluralText", &Translatable::PluralText)
      .Property("Number", &Translatable::Number, &Translatable::SetNumber)
      .Method("GetText", &Translatable::GetText);
}

}  // namespace Halcyra
