#pragma once

#include <string>

#include "engine/ui/events/StoredCall.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/TextEditor.h"

namespace Vell {
struct InputEvent;
}

namespace Vell::UI {

class InputFieldView;
class Text;

/// A text that the player edits while the field is selected. Its limit and its caret count 16-bit units.
class InputField : public Selectable, public UpdateSelectedHandler, public DragHandler, public SubmitHandler {
 public:
  /// What may be typed, and how it shows.
  enum class ContentType {
    Standard,       ///< Any text.
    IntegerNumber,  ///< Digits, with a leading minus.
    DecimalNumber,  ///< Digits and one decimal point, with a leading minus.
    Alphanumeric,   ///< Letters and digits of ASCII.
    Password,       ///< Any text, shown as asterisks, which cannot be copied.
  };
  /// Whether the text wraps, and whether Return ends the editing or starts a line.
  enum class LineType {
    SingleLine,        ///< One line; Return ends the editing.
    MultiLineSubmit,   ///< Wraps; Return ends the editing.
    MultiLineNewline,  ///< Wraps; Return starts a new line.
  };

  static void Describe(TypeBuilder<InputField>& type);

  InputField();
  ~InputField() override;

  /// UTF-8.
  std::string GetText() const;
  /// Cut to the limit; raises the value-changed event when that differs.
  void SetText(const std::string& value);
  /// Sets the text as `SetText` does, without raising the value-changed event.
  void SetTextWithoutNotify(const std::string& value);
  /// Shows the part of the text that the caret is in.
  const Ref<Text>& TextComponent() const { return textComponent; }
  void SetTextComponent(const Ref<Text>& value) { Change(textComponent, value); }
  /// Enabled only while the text is empty.
  const Ref<Graphic>& Placeholder() const { return placeholder; }
  void SetPlaceholder(const Ref<Graphic>& value) { Change(placeholder, value); }
  /// 0 is none.
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int value);
  /// What may be typed, and how it shows.
  ContentType GetContentType() const { return contentType; }
  void SetContentType(ContentType value) { Change(contentType, value); }
  /// Whether the text wraps, and what Return does.
  LineType GetLineType() const { return lineType; }
  void SetLineType(LineType value) { Change(lineType, value); }
  /// Whether the text can be selected and copied but not changed.
  bool ReadOnly() const { return readOnly; }
  void SetReadOnly(bool value) { readOnly = value; }
  /// Where the caret stands, in 16-bit units from the start of the text.
  int CaretPosition() const { return editor.Caret(); }
  void SetCaretPosition(int value);

  /// Raised with the text whenever it changes.
  Event<std::string>& OnValueChanged() { return onValueChanged; }
  /// Raised when the editing ends: by Return, by Escape, which first puts the old text back, or by losing the
  /// selection.
  Event<std::string>& OnEndEdit() { return onEndEdit; }

  /// Whether the field is being edited.
  bool IsFocused() const { return focused; }
  /// Selects the field and starts the editing, with all the text selected.
  void Activate();
  /// Ends the editing, keeping the text, and raises the end-of-edit event.
  void Deactivate();

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnSelect(EventData& event) override;
  void OnDeselect(EventData& event) override;
  void OnUpdateSelected(EventData& event) override;
  void OnSubmit(EventData&) override { Activate(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (Assign(field, value)) Show();
  }

  void Handle(const InputEvent& event);
  void HandleKey(const InputEvent& key);
  void HandleShortcut(const InputEvent& key);
  void LoadText(const std::string& value);
  void TypeIn(std::string_view typed);
  bool Allows(char32_t character) const;
  void MoveCaretTo(const PointerEventData& event, bool extend);
  void Show();

  Ref<Text> textComponent;                          ///< Shows the part of the text that the caret is in.
  Ref<Graphic> placeholder;                         ///< Enabled only while the text is empty.
  int characterLimit = 0;                           ///< The most 16-bit units that the text may have; 0 is no limit.
  ContentType contentType = ContentType::Standard;  ///< What may be typed, and how it shows.
  LineType lineType = LineType::SingleLine;         ///< Whether the text wraps, and what Return does.
  bool readOnly = false;                            ///< Whether the text can be selected but not changed.
  Color selectionColor{0.4f, 0.6f, 1, 0.45f};       ///< The colour behind selected text.
  WidgetEvent<std::string> onValueChanged;          ///< Raised with the text whenever it changes.
  WidgetEvent<std::string> onEndEdit;               ///< Raised with the text when the editing ends.

  TextEditor editor;
  std::u16string textBeforeEditing;
  std::u16string composition;  ///< What the input method has not yet typed.
  std::unique_ptr<InputFieldView> view;
  bool focused = false;
};

}  // namespace Vell::UI
