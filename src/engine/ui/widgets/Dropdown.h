#pragma once

#include <string>
#include <vector>

#include "engine/ui/events/StoredCall.h"
#include "engine/ui/widgets/Selectable.h"

namespace Vell::UI {

class Text;
class Toggle;

/// Chooses one of several texts from a list that opens over everything else. The list is a copy of an inactive child,
/// the template, which holds one item: a toggle with a text below it.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
 public:
  static constexpr int ListSortingOrder = 30000;

  static void Describe(TypeBuilder<Dropdown>& type);

  /// The chosen option's index.
  int GetValue() const { return value; }
  /// Held within the options; raises the event when that differs.
  void SetValue(int index) { Choose(index, true); }
  /// Chooses an option, held within the options, without raising the event.
  void SetValueWithoutNotify(int index) { Choose(index, false); }
  /// Raised with the chosen index, from 0, when the user or `SetValue` chooses another option.
  Event<int>& OnValueChanged() { return onValueChanged; }
  /// The texts of the options in their order; setting them closes the list and keeps the choice within them.
  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  /// Adds texts after the present options.
  void AddOptions(const std::vector<std::string>& texts);
  /// Removes every option; the choice goes back to 0 and the caption is emptied.
  void ClearOptions() { SetOptions({}); }
  /// The inactive child that the open list is copied from; nil cannot open.
  const Ref<RectTransform>& Template() const { return listTemplate; }
  void SetTemplate(const Ref<RectTransform>& rect) { listTemplate = rect; }
  /// Shows the chosen option.
  const Ref<Text>& CaptionText() const { return captionText; }
  void SetCaptionText(const Ref<Text>& text);

  /// Whether the list is showing.
  bool IsOpen() const { return static_cast<bool>(list); }
  /// Opens the list; throws when the template or its item is missing.
  void Show();
  /// Closes the list; nothing when it is closed.
  void Hide();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(EventData&) override;
  void OnCancel(EventData&) override { Hide(); }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Makes the list's object from the template.
  virtual Ref<GameObject> CreateDropdownList(GameObject& original);
  virtual void DestroyDropdownList(GameObject& shown);

 private:
  void Choose(int index, bool notify);
  void ShowCaption() const;
  void AddItems(RectTransform& listRect, Toggle& itemTemplate);
  void KeepOnScreen(RectTransform& listRect, const RectTransform& root) const;
  void AddBlocker(RectTransform& root, int sortingOrder);

  Ref<RectTransform> listTemplate;
  Ref<Text> captionText;
  std::vector<std::string> options;
  int value = 0;
  WidgetEvent<int> onValueChanged;
  Ref<GameObject> list;
  Ref<GameObject> blocker;  ///< Covers the screen behind the list, and closes it on a click.
};

}  // namespace Vell::UI
