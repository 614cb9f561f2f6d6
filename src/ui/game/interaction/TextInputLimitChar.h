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

  /// Both trim the field's text, for binding to its events in templates.
  void OnValueChange(const std::string& text);
  void OnEditEnd();

  void OnCreate() override;

 private:
  void Trim();

  int maxCharacters = 6;
  Vell::Ref<Vell::UI::InputField> textInput;
  Vell::Subscription editEnd;
};

}  // namespace Halcyra
