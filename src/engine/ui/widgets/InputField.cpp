/*
 * Joins a text editor, which holds the text, caret and selection, to a view that draws them. While
 * the field is focused, `OnUpdateSelected` feeds the frame's input events to `Handle`, which edits
 * the text, redraws through `Show` and raises the value event if the text differs. `Activate` and
 * `Deactivate` bracket an editing session, and selection, pointer and submit events lead into
 * them. Text still being composed by an input method stays outside the editor and is merged in
 * only for display.
 */
#include "engine/ui/widgets/InputField.h"

#include <cctype>

#include "engine/base/Utf.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputFieldView.h"

namespace Vell::UI {

InputField::InputField() : view(std::make_unique<InputFieldView>()) {}

// Defined here because the header only declares `InputFieldView`, and destroying the `unique_ptr`
// needs the complete type.
InputField::~InputField() = default;

std::string InputField::GetText() const { return Utf::ToUtf8(editor.Units()); }

void InputField::SetText(const std::string& value) {
  const std::u16string before = editor.Units();
  SetTextWithoutNotify(value);
  // The comparison uses the text after cutting: with a limit of 3 and \"abc\" present, setting
  // \"abcd\" raises nothing.
  if (editor.Units() != before) onValueChanged.Raise(GetText());
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  std::u16string units = Utf::ToUtf16(value);
  if (lineType == LineType::SingleLine) std::erase(units, u'\n');
  editor.SetUnits(units, characterLimit);
  Show();
}

void InputField::SetCharacterLimit(int value) {
  characterLimit = std::max(0, value);
  // Setting the text again cuts it to the new limit, and raises the value event if that shortens
  // it.
  SetText(GetText());
}

void InputField::SetCaretPosition(int value) {
  editor.MoveTo(value, false);
  Show();
}

void InputField::Activate() {
  if (focused || !IsUsable()) return;
  // Set before `Select`, since `OnSelect` calls this method again and must find the field already
  // focused.
  focused = true;
  textBeforeEditing = editor.Units();
  editor.SelectAll();
  Select();
  Show();
}

void InputField::Deactivate() {
  // Clearing the flag first makes a repeated call return, so a session raises its end event once.
  // It also stops the `Show` below from starting text input again.
  if (!std::exchange(focused, false)) return;
  Input::EndTextInput();
  composition.clear();
  Show();
  onEndEdit.Raise(GetText());
}

void InputField::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  Selectable::OnPointerDown(event);
  Activate();
  // `Activate` selects everything on the first press; this replaces that with a caret at the
  // pointer, and a double click then selects everything again.
  MoveCaretTo(event, false);
  if (event.clickCount < 2) return;
  editor.SelectAll();
  Show();
}

void InputField::OnDrag(PointerEventData& event) {
  if (Accepts(event)) MoveCaretTo(event, true);
}

void InputField::OnSelect(EventData& event) {
  Selectable::OnSelect(event);
  Activate();
}

void InputField::OnDeselect(EventData& event) {
  Selectable::OnDeselect(event);
  Deactivate();
}

void InputField::OnUpdateSelected(EventData& event) {
  if (!IsUsable()) Deactivate();
  if (!focused) return;
  event.used = true;
  for (const InputEvent& input : Input::Events()) {
    // An earlier event in the same frame may have ended the editing, as Return does, and the later
    // ones must not be typed then.
    if (focused) Handle(input);
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Deactivate();
}

void InputField::OnLateUpdate() {
  if (textComponent && view->IsOutdated(*textComponent)) Show();
  view->Animate();
}

// Committed text replaces the composition. Key presses are ignored while a composition is open, so
// Backspace or Return then does not touch the editor's text.
void InputField::Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (event.kind != Kind::Text && event.kind != Kind::Composition && event.kind != Kind::KeyDown) return;
  const std::u16string before = editor.Units();
  if (event.kind == Kind::Text) {
    composition.clear();
    TypeIn(event.text);
  } else if (event.kind == Kind::Composition) {
    composition = readOnly ? u"" : Utf::ToUtf16(event.text);
  } else if (composition.empty()) {
    const bool returns = event.key == KeyCode::Return || event.key == KeyCode::KeypadEnter;
    // The old text goes back before the end event, so its listeners receive that text. `SetText`
    // raises its own value event, and returning skips the comparison at the end, which would raise
    // a second.
    if (event.key == KeyCode::Escape) SetText(Utf::ToUtf8(textBeforeEditing));
    if (event.key == KeyCode::Escape || (returns && lineType != LineType::MultiLineNewline)) return Deactivate();
    event.control ? HandleShortcut(event) : HandleKey(event);
  }
  Show();
  if (editor.Units() != before) onValueChanged.Raise(GetText());
}

void InputField::HandleKey(const InputEvent& key) {
  switch (key.key) {
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
      return editor.Step(key.key == KeyCode::LeftArrow ? -1 : 1, key.shift);
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
      return editor.MoveTo(view->IndexBelowCaret(key.key == KeyCode::UpArrow ? -1 : 1), key.shift);
    case KeyCode::Home:
    case KeyCode::End:
      return editor.MoveTo(key.key == KeyCode::Home ? 0 : editor.Length(), key.shift);
    case KeyCode::Backspace:
    case KeyCode::Delete:
      if (!readOnly) editor.Erase(key.key == KeyCode::Backspace ? -1 : 1);
      return;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      // `Handle` lets Return through to here only for `MultiLineNewline`; for the other line types
      // it ends the editing.
      return TypeIn("\n");
    // Letters do nothing as key presses, as their characters arrive in text events.
    default:
      return;
  }
}

void InputField::HandleShortcut(const InputEvent& key) {
  if (key.key == KeyCode::A) return editor.SelectAll();
  if (key.key == KeyCode::V) return TypeIn(Clipboard::Text());
  // Other keys act as they do without Control, so Control with an arrow still moves the caret.
  if (key.key != KeyCode::C && key.key != KeyCode::X) return HandleKey(key);
  if (!editor.HasSelection() || contentType == ContentType::Password) return;
  Clipboard::SetText(Utf::ToUtf8(editor.Selection()));
  // On a read-only field, X copies but leaves the text alone.
  if (key.key == KeyCode::X && !readOnly) editor.Erase(1);
}

void InputField::TypeIn(std::string_view typed) {
  // Typing, pasting and Return all meet here, so this one test keeps a read-only text from
  // changing through them.
  if (!readOnly)
    editor.Insert(Utf::ToUtf16(typed), characterLimit, [this](char32_t character) { return Allows(character); });
}

bool InputField::Allows(char32_t character) const {
  // Control characters are refused for every content type, so a pasted tab is dropped; a newline
  // passes only where Return may start a line.
  if (character < U' ' || character == 0x7F) return character == U'\n' && lineType == LineType::MultiLineNewline;
  if (contentType == ContentType::Standard || contentType == ContentType::Password) return true;
  // The range test comes first because `isalnum` is undefined for values beyond an unsigned char.
  if (contentType == ContentType::Alphanumeric) return character < 0x80 && std::isalnum(static_cast<int>(character));

  // The selection is left out on both sides, since the new character replaces it: in \"1.5\" with
  // \".5\" selected, another point is allowed.
  const std::u16string_view before = std::u16string_view(editor.Units()).substr(0, editor.SelectionStart());
  const std::u16string_view after = std::u16string_view(editor.Units()).substr(editor.SelectionEnd());
  // Nothing may go in front of a minus: with the caret at the start of \"-12\", a 5 is refused,
  // but with the minus selected it is accepted.
  if (after.starts_with(u'-')) return false;
  if (character == U'-') return before.empty();
  if (character != U'.') return character >= U'0' && character <= U'9';
  return contentType == ContentType::DecimalNumber && before.find(u'.') == std::u16string_view::npos &&
         after.find(u'.') == std::u16string_view::npos;
}

void InputField::MoveCaretTo(const PointerEventData& event, bool extend) {
  // The caret stays put during a composition, which is displayed at that place.
  if (!focused || !textComponent || !composition.empty()) return;
  const auto point = ScreenPoints::ToLocal(textComponent->GetRectTransform(), event.position, event.PressCamera());
  if (point) editor.MoveTo(view->IndexAt(*point), extend);
  Show();
}

void InputField::Show() {
  // An inactive field is not drawn; `OnEnable` calls this again.
  if (!GetGameObject().ActiveInHierarchy()) return;
  // The composition is displayed as selected text: \"abcd\" with the caret at 2 and \"xy\" being
  // composed shows \"abxycd\", the caret at 4 and the selection from 2 to 4.
  InputFieldView::Content content{.text = editor.Units(),
                                  .caret = editor.Caret() + static_cast<int>(composition.size()),
                                  .selectionStart = composition.empty() ? editor.SelectionStart() : editor.Caret(),
                                  .multiLine = lineType != LineType::SingleLine,
                                  .focused = focused,
                                  .selectionColor = selectionColor};
  content.selectionEnd = composition.empty() ? editor.SelectionEnd() : content.caret;
  content.text.insert(editor.Caret(), composition);
  // Masking after the insertion hides the composition too, and keeping the length leaves the caret
  // and selection indices valid.
  if (contentType == ContentType::Password) std::ranges::fill(content.text, u'*');
  if (placeholder) placeholder->SetEnabled(content.text.empty());
  if (!textComponent) return;
  view->Show(*textComponent, content);
  if (!focused) return;
  const Vector2 caret = view->CaretPoint();
  const Canvas* canvas = textComponent->GetCanvas();
  const Vector3 world = textComponent->GetTransform().TransformPoint({caret.x, caret.y, 0});
  // The input system gets the caret's screen position again on each redraw while focused, so it
  // follows the caret.
  Input::BeginTextInput(ScreenPoints::FromWorld(world, canvas ? canvas->EventCamera() : nullptr));
}

void InputField::Describe(TypeBuilder<InputField>& type) {
  RegisterEnum<ContentType>({{"Standard", ContentType::Standard},
                             {"IntegerNumber", ContentType::IntegerNumber},
                             {"DecimalNumber", ContentType::DecimalNumber},
                             {"Alphanumeric", ContentType::Alphanumeric},
                             {"Password", ContentType::Password}});
  RegisterEnum<LineType>({{"SingleLine", LineType::SingleLine},
                          {"MultiLineSubmit", LineType::MultiLineSubmit},
                          {"MultiLineNewline", LineType::MultiLineNewline}});
  type.Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType)
      .Field("lineType", &InputField::lineType)
      .Field("readOnly", &InputField::readOnly)
      .Field("selectionColor", &InputField::selectionColor)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Property("TextComponent", &InputField::TextComponent, &InputField::SetTextComponent)
      .Property("Placeholder", &InputField::Placeholder, &InputField::SetPlaceholder)
      .Property("CharacterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
      .Property("ContentType", &InputField::GetContentType, &InputField::SetContentType)
      .Property("LineType", &InputField::GetLineType, &InputField::SetLineType)
      .Property("ReadOnly", &InputField::ReadOnly, &InputField::SetReadOnly)
      .Property("Text", &InputField::GetText, &InputField::SetText)
      .Property("CaretPosition", &InputField::CaretPosition, &InputField::SetCaretPosition)
      .Property("IsFocused", &InputField::IsFocused)
      .Property("OnValueChanged", &InputField::OnValueChanged)
      .Property("OnEndEdit", &InputField::OnEndEdit)
      .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
      .Method("Activate", &InputField::Activate)
      .Method("Deactivate", &InputField::Deactivate)
      .Field("text", &InputField::GetText, &InputField::LoadText);
}

// Raises no event and draws nothing. It cuts to the limit in force at the time, so
// `characterLimit` has to be loaded before the text.
void InputField::LoadText(const std::string& value) { editor.SetUnits(Utf::ToUtf16(value), characterLimit); }

}  // namespace Vell::UI
