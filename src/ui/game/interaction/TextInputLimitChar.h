#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Vell::UI {
class InputField;
}

namespace Halcyra {

/// Limits the input field on its object to a weighted number of characters: an ASCII character weighs 0.65, any
/// other 1, and a character beyond the basic plane, which takes two UTF-16 units, 2.
class TextInputLimitChar final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<TextInputLimitChar>& type);

  /// The longest prefix whose weight is at most `limit`; a surrogate pair is kept or dropped whole.
  static std::string_view Trimmed(std::string_view text, float limit);

  /// Trims the field's text to the limit; for binding to its value-changed event in templates.
  void OnValueChange(const std::string& text);
  /// Trims the field's text to the limit; for binding to its end-edit event in templates, though it trims then anyway.
  void OnEditEnd();

  void OnCreate() override;

 private:
  void Trim();

  int maxCharacters = 6;  ///< The greatest weight of the text; the field also takes at most twice as many UTF-16 units.
  /// The input field on the object, found when the component is created; without one nothing is limited.
  Vell::Ref<Vell::UI::InputField> textInput;
  Vell::Subscription editEnd;
};

}  // namespace Halcyra
