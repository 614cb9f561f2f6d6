/*
 * Enters the toolkit's types into the reflection registry, in one function that runs straight
 * through a fixed list. What a type exposes is written in its own Describe function, as in
 * RectTransform and Canvas; here it is only named. The list is kept by hand, apart from the
 * includes above it.
 */
#include "engine/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/StoredCall.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/InputFieldView.h"
#include "engine/ui/widgets/RecyclingScroller.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/ScrollerCell.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/widgets/Track.h"

namespace Vell {

// Several types, such as Padding, Outline and CaretGraphic, have no include of their own name and
// come in through another header of the list, so an include cannot be judged unused by its name
// alone.
void RegisterUI() {
  using namespace UI;
  // Axis stands outside any class, so no Describe function covers it. Nested enums are registered
  // by their owners: Edge in RectTransform::Describe, RenderMode in Canvas::Describe.
  RegisterEnum<Axis>({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
  RegisterType<RectTransform>();
  // The base is listed ahead of the components built on it, such as Canvas. Keep to that order
  // when adding a type.
  RegisterType<RectBehaviour>();
  // This type contributes static functions only; it has no fields or properties to describe.
  RegisterType<ScreenPoints>();
  RegisterType<Canvas>();
  RegisterType<CanvasScaler>();
  RegisterType<CanvasGroup>();
  RegisterType<Graphic>();
  RegisterType<MaskableGraphic>();
  RegisterType<Image>();
  RegisterType<RawImage>();
  RegisterType<Text>();
  RegisterType<VertexBuilder>();
  RegisterType<MeshEffect>();
  RegisterType<Shadow>();
  RegisterType<Outline>();
  RegisterType<Mask>();
  RegisterType<RectMask>();
  RegisterType<Layout>();
  RegisterType<LayoutElement>();
  RegisterType<Padding>();
  RegisterType<LayoutGroup>();
  RegisterType<LinearLayoutGroup>();
  RegisterType<HorizontalLayoutGroup>();
  RegisterType<VerticalLayoutGroup>();
  RegisterType<GridLayoutGroup>();
  RegisterType<Fitter>();
  RegisterType<ContentSizeFitter>();
  RegisterType<AspectRatioFitter>();
  RegisterType<RaycastResult>();
  RegisterType<EventData>();
  RegisterType<AxisEventData>();
  RegisterType<PointerEventData>();
  RegisterType<EventSystem>();
  RegisterType<StoredCall>();
  RegisterType<EventTrigger>();
  RegisterType<StateColors>();
  RegisterType<StateSprites>();
  RegisterType<Selectable>();
  RegisterType<Button>();
  RegisterType<Toggle>();
  RegisterType<ToggleGroup>();
  RegisterType<Track>();
  RegisterType<Slider>();
  RegisterType<Scrollbar>();
  RegisterType<ScrollView>();
  RegisterType<ScrollerCell>();
  // The nested type has a call of its own, ahead of the class that encloses it.
  RegisterType<RecyclingScroller::DataSource>();
  RegisterType<RecyclingScroller>();
  RegisterType<Dropdown>();
  RegisterType<InputField>();
  RegisterType<CaretGraphic>();
}

}  // namespace Vell
