/*
 * Cuts the text of an input field back to a weighted length. `OnCreate` finds the field and
 * subscribes to the end of editing; that event and the two bindable handlers all lead to `Trim`,
 * which replaces the text with the prefix that `Trimmed` keeps.
 */
#include "ui/game/interaction/TextInputLimitChar.h"

#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/InputField.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

namespace {

/// The weight of one UTF-16 unit whose UTF-8 form is a single byte, as the limit counts it.
constexpr float NarrowWeight = 0.65f;

}  // namespace

std::string_view TextInputLimitChar::Trimmed(std::string_view text, float limit) {
  float weight = 0;
  size_t kept = 0;
  while (kept < text.size()) {
    size_t next = kept;
    const char32_t point = Utf::Next(text, next);
    const float units = point > 0xFFFF ? 2 : 1;
    weight += point < 0x80 ? NarrowWeight : units;
    // With a limit of 6, nine ASCII letters weigh 5.85 and stay, while a tenth would make 6.5 and
    // is dropped.
    if (weight > limit) break;
    kept = next;
  }
  return text.substr(0, kept);
}

void TextInputLimitChar::OnCreate() {
  textInput = GetComponent<InputField>();
  if (!textInput) return;
  // Text within the weight has at most about 1.54 units per point of limit, so this cap never cuts
  // it.
  textInput->SetCharacterLimit(2 * maxCharacters);
  editEnd = textInput->OnEndEdit().Add([this](const std::string&) { Trim(); });
}

void TextInputLimitChar::OnValueChange(const std::string& /*text*/) { Trim(); }

void TextInputLimitChar::OnEditEnd() { Trim(); }

void TextInputLimitChar::Trim() {
  if (!textInput) return;
  const std::string& text = textInput->GetText();
  const std::string_view kept = Trimmed(text, static_cast<float>(maxCharacters));
  // Text that fits is not set again, so a value-changed event raised by this call finds nothing
  // more to trim.
  if (kept.size() != text.size()) textInput->SetText(std::string(kept));
}

void TextInputLimitChar::Describe(TypeBuilder<TextInputLimitChar>& type) {
  type.Field("maxCharacters", &TextInputLimitChar::maxCharacters)
      .Field("textInput", &TextInputLimitChar::textInput)
      .Method("OnValueChange", &TextInputLimitChar::OnValueChange)
      .Method("OnEditEnd", &TextInputLimitChar::OnEditEnd);
}

}  // namespace Halcyra
