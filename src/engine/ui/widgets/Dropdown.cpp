/*
 * Keeps a chosen index into a list of texts and opens a temporary list to choose from. `Show`
 * copies the template, fills the copy with one toggle per option, flips it if it hangs too low and
 * puts a screen-wide blocker beneath it. Clicking an item or the blocker ends in `Hide`, which
 * drops both objects. Choices made by code or by an item pass through `Choose`, which keeps the
 * index in range, updates the caption and raises the event when asked.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

namespace Vell::UI {
namespace {

void SortOnTop(GameObject& object, int order) {
  Canvas& canvas = object.GetOrAddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(order);
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  Hide();
  Choose(value, false);
  // `Choose` returns early when the index stays the same, yet the text at that index may be new,
  // so the caption is refreshed here too.
  ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  std::vector<std::string> all = options;
  all.insert(all.end(), texts.begin(), texts.end());
  SetOptions(std::move(all));
}

void Dropdown::SetCaptionText(const Ref<Text>& text) {
  captionText = text;
  ShowCaption();
}

void Dropdown::Show() {
  const Canvas* canvas = Canvas::Of(GetTransform());
  if (!IsUsable() || IsOpen() || !canvas) return;
  if (!listTemplate || !listTemplate->GetComponentInChildren<Toggle>(true)) {
    throw Error("The dropdown \"{}\" needs a template with a toggle in it", GetTransform().Path());
  }
  listTemplate->GetGameObject().SetActive(false);
  list = CreateDropdownList(listTemplate->GetGameObject());
  list->SetName("Dropdown List");
  list->SetActive(true);
  // The 2 leaves a number between the canvas and the list for the blocker: a canvas at 40000 gives
  // 40002 for the list and 40001 for the blocker, while one at 5 gives 30000 and 29999. The inner
  // limit keeps the addition from overflowing.
  const int order = std::max(ListSortingOrder, std::min(canvas->SortingOrder(), INT32_MAX - 2) + 2);
  SortOnTop(*list, order);

  RectTransform& listRect = RectTransform::Of(*list);
  RectTransform& root = canvas->RootCanvas().GetRectTransform();
  AddItems(listRect, *list->GetComponentInChildren<Toggle>(true));
  // This has to follow `AddItems`, which settles the height that the test depends on.
  KeepOnScreen(listRect, root);
  AddBlocker(root, order - 1);
}

void Dropdown::Hide() {
  if (blocker) blocker->SetActive(false);
  Destroy(std::exchange(blocker, nullptr));
  // The member is emptied before the object goes, so `IsOpen` is already false while
  // `DestroyDropdownList` runs.
  if (const Ref<GameObject> shown = std::exchange(list, nullptr)) DestroyDropdownList(*shown);
}

void Dropdown::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) Show();
}

void Dropdown::OnSubmit(EventData& /*event*/) { Show(); }

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  ShowCaption();
}

void Dropdown::OnDisable() {
  // The blocker hangs below the root canvas, not below the dropdown, so it would stay and swallow
  // clicks if it were not removed here.
  Hide();
  Selectable::OnDisable();
}

Ref<GameObject> Dropdown::CreateDropdownList(GameObject& original) {
  // The copy shares the template's parent, so its anchors and position mean the same as the
  // template's.
  return Instantiate(Ref<GameObject>(original), original.GetTransform().Parent());
}

void Dropdown::DestroyDropdownList(GameObject& shown) {
  shown.SetActive(false);
  Destroy(shown);
}

void Dropdown::Choose(int index, bool notify) {
  // Without options the upper bound is 0, not -1; with 3 options, 7 becomes 2.
  if (!Assign(value, std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1)))) return;
  ShowCaption();
  if (notify) onValueChanged.Raise(value);
}

void Dropdown::ShowCaption() const {
  if (captionText) captionText->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

void Dropdown::AddItems(RectTransform& listRect, Toggle& itemTemplate) {
  RectTransform& first = itemTemplate.GetRectTransform();
  RectTransform& content = first.ParentRect() && &first != &listRect ? *first.ParentRect() : listRect;
  const float height = first.Size().y;
  const float total = height * static_cast<float>(options.size());
  // The frame is the height that the list adds around its viewport. For a list of 150, a viewport
  // of 140 and items of 20, three options give a content of 60 and a list of 70; ten give a
  // content of 200, and the list stays at 150.
  const float frame = &content == &listRect ? 0 : listRect.Size().y - content.ParentRect()->Size().y;
  content.SetSizeAlong(Axis::Vertical, total);
  listRect.SetSizeAlong(Axis::Vertical, std::min(listRect.Size().y, total + frame));
  itemTemplate.GetGameObject().SetActive(false);

  for (int index = 0; index < std::ssize(options); ++index) {
    const Ref<Toggle> item = Instantiate(Ref<Toggle>(itemTemplate), &content);
    item->SetName(fmt::format("Item {}: {}", index, options[index]));
    // The mark is set before the listener is added, and without notifying, so it cannot count as a
    // choice.
    item->SetIsOnWithoutNotify(index == value);
    item->GetRectTransform().DockToEdge(RectTransform::Edge::Top, height * static_cast<float>(index), height);
    if (Text* label = item->GetComponentInChildren<Text>(true)) label->SetText(options[index]);
    item->OnValueChanged().Add([self = Ref<Dropdown>(this), index](bool) {
      // The new state is ignored, so clicking the chosen item, which turns it off, closes the list
      // as well. The list is closed before listeners hear of the value.
      if (self) self->Hide();
      if (self) self->SetValue(index);
    });
    item->GetGameObject().SetActive(true);
  }
}

void Dropdown::KeepOnScreen(RectTransform& listRect, const RectTransform& root) const {
  if (listRect.RectIn(root).y >= root.LocalRect().y) return;
  // It opens upwards instead: mirrored about the middle of its parent.
  const auto mirrored = [](Vector2 own, Vector2 opposite) { return Vector2(own.x, 1 - opposite.y); };
  // Swapping the two anchors keeps the lower one below: heights 0 to 0.25 become 0.75 to 1. A
  // pivot at 1 becomes 0, and an offset of -2 becomes 2.
  listRect.SetAnchors(mirrored(listRect.AnchorMin(), listRect.AnchorMax()),
                      mirrored(listRect.AnchorMax(), listRect.AnchorMin()));
  listRect.SetPivot(mirrored(listRect.Pivot(), listRect.Pivot()));
  listRect.SetAnchoredPosition(Vector2::Scale(listRect.AnchoredPosition(), {1, -1}));
}

void Dropdown::AddBlocker(RectTransform& root, int sortingOrder) {
  blocker = Create<GameObject>("Blocker", &root);
  blocker->SetLayer(root.GetGameObject().Layer());
  RectTransform::Of(*blocker).Stretch();
  SortOnTop(*blocker, sortingOrder);
  blocker->AddComponent<Image>().SetColor(Color::Clear);
  blocker->AddComponent<Button>().OnClick().Add([self = Ref<Dropdown>(this)] {
    if (self) self->Hide();
  });
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Field("template", &Dropdown::listTemplate)
      .Field("captionText", &Dropdown::captionText)
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Property("CaptionText", &Dropdown::CaptionText, &Dropdown::SetCaptionText)
      .Property("Options", &Dropdown::Options, &Dropdown::SetOptions)
      .Property("Value", &Dropdown::GetValue, &Dropdown::SetValue)
      .Property("Template", &Dropdown::Template, &Dropdown::SetTemplate)
      .Property("IsOpen", &Dropdown::IsOpen)
      .Property("OnValueChanged", &Dropdown::OnValueChanged)
      .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
      .Method("AddOptions", &Dropdown::AddOptions)
      .Method("ClearOptions", &Dropdown::ClearOptions)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);
}

}  // namespace Vell::UI
