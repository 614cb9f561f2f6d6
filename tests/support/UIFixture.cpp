/*
 * Builds widgets on a canvas of 200 x 200 pixels and drives them with simulated input. The
 * builders rest on one another: `NewRect` makes and places the object, `New` adds a component to
 * it, and the larger builders put theirs on an image. The input methods queue events and then run
 * frames until none is pending, so a test can check the outcome as soon as they return.
 */
#include "support/UIFixture.h"

#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/masks/RectMask.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/window/Screen.h"

namespace Testing {

using namespace Vell;
using namespace Vell::UI;

UIFixture::UIFixture() {
  Screen::SetResolution(200, 200, false);
  canvas = NewWith<Canvas>("Canvas");
}

RectTransform& UIFixture::NewRect(const Rect& area, Transform* parent) {
  RectTransform& rect = RectTransform::Of(NewObject("Widget", parent ? parent : &canvas->GetTransform()));
  // Both anchors at zero tie the rectangle to the parent's bottom left, so the offsets are plain
  // coordinates there.
  rect.SetAnchors({}, {});
  rect.SetOffsets(area.Min(), area.Max());
  return rect;
}

Image& UIFixture::NewImage(const Rect& area, Color color, Transform* parent) {
  Image& image = New<Image>(area, parent);
  image.SetColor(color);
  return image;
}

Text& UIFixture::NewText(const Rect& area, std::string text, Transform* parent) {
  Text& label = New<Text>(area, parent);
  label.SetFontSize(20);
  label.SetText(std::move(text));
  return label;
}

ScrollView& UIFixture::NewScrollView(const Rect& area, Vector2 contentSize) {
  ScrollView& view = AddTo<ScrollView>(NewImage(area, Color::Clear));
  AddTo<RectMask>(view);
  RectTransform& content = NewRect({{}, contentSize}, &view.GetTransform());
  // `NewRect` tied the content to the bottom left. Its position is set again last, because it
  // counts from the anchors and the pivot.
  content.SetAnchors(Vector2::Up, Vector2::Up);
  content.SetPivot(Vector2::Up);
  content.SetAnchoredPosition({});
  view.SetContent(content);
  view.SetViewport(view.GetRectTransform());
  return view;
}

InputField& UIFixture::NewInputField(const Rect& area) {
  InputField& field = AddTo<InputField>(NewImage(area, Color::Black));
  // The text is a child of the field, so its area starts at zero and not at the field's own
  // corner.
  field.SetTextComponent(NewText({{}, area.Size()}, "", &field.GetTransform()));
  return field;
}

void UIFixture::Click(Vector2 screenPoint) {
  SimulatedInput::Click(screenPoint);
  PlayInput();
}

void UIFixture::Drag(Vector2 from, Vector2 to, int frames) {
  SimulatedInput::Drag(from, to, frames);
  PlayInput();
}

void UIFixture::TypeText(std::string text) {
  SimulatedInput::TypeText(std::move(text));
  PlayInput();
}

void UIFixture::PressKey(KeyCode key) {
  SimulatedInput::PressKey(key);
  PlayInput();
}

void UIFixture::PlayInput() {
  while (Input::HasPendingEvents()) Step();
}

Color UIFixture::PixelAt(int x, int y) {
  // The screen holds the last frame drawn, so a change shows only after another.
  Step();
  return ScreenPixel(x, y);
}

int UIFixture::PixelsOf(Color color, float tolerance) {
  Step();
  return CountPixels(ScreenPixels(), IsColor(color, tolerance));
}

Vector2 UIFixture::CenterOf(const Component& widget) {
  const RectTransform& rect = RectTransform::Of(widget.GetGameObject());
  const Vector2 center = rect.LocalRect().Center();
  const Canvas* owner = Canvas::Of(rect);
  return ScreenPoints::FromWorld(rect.TransformPoint({center.x, center.y, 0}), owner ? owner->EventCamera() : nullptr);
}

Rect UIFixture::AreaOf(const Component& widget) {
  const RectTransform& rect = RectTransform::Of(widget.GetGameObject());
  return Transformed(rect.LocalRect(), rect.LocalToWorld());
}

}  // namespace Testing
