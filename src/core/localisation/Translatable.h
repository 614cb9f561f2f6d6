#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The base of a component that shows a translated text, and shows it anew when the language changes.
class Translatable : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Translatable>& type);

  virtual const std::string& Context() const { return context; }
  virtual const std::string& Text() const { return text; }
  /// Empty for a text without a plural.
  virtual const std::string& PluralText() const { return pluralText; }

  /// The count that chooses the plural form.
  int Number() const { return number; }
  void SetNumber(int value) { number = value; }

  /// The translation. It is always looked up with the context, even an empty one.
  std::string GetText() const;

 protected:
  virtual void TranslateText() = 0;

 private:
  void OnCreate() final { Translate(); }
  void OnEnable() final;
  void OnDisable() final { listenHandle.Reset(); }
  void Translate();

  std::string context;  ///< The catalogue's context that tells apart equal texts of different meaning; may be empty.
  std::string text;     ///< The text in the source language, which the catalogue translates; itself when it has none.
  std::string pluralText;
  int number = 0;
  int notificationsSeen = 0;
  Vell::Subscription listenHandle;
};

}  // namespace Halcyra
