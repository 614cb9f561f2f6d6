/*
 * Sizes rectangles during layout, from their content or to a fixed ratio. A changed setting only
 * marks the rectangle dirty; the size is set when `SetLayoutHorizontal` and `SetLayoutVertical`
 * are called. `ContentSizeFitter` handles one axis in each call, while `AspectRatioFitter` works
 * out its whole rule in both.
 */
#include "engine/ui/layout/Fitters.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layout.h"

namespace Vell::UI {

void Fitter::SetDirty() const { Layout::MarkDirty(GetRectTransform()); }

void ContentSizeFitter::Fit(Axis axis, FitMode mode) const {
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rect = GetRectTransform();
  rect.SetSizeAlong(axis, mode == FitMode::MinSize ? Layout::MinSize(rect, axis) : Layout::PreferredSize(rect, axis));
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  RegisterEnum<FitMode>({{"Unconstrained", FitMode::Unconstrained},
                         {"MinSize", FitMode::MinSize},
                         {"PreferredSize", FitMode::PreferredSize}});
  type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit)
      .Property("HorizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
      .Property("VerticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void AspectRatioFitter::Fit() const {
  // Written as a negation, the test also turns away NaN, and it keeps the divisions below from
  // dividing by zero.
  if (aspectMode == AspectMode::None || !(aspectRatio > 0)) return;
  RectTransform& rect = GetRectTransform();
  if (aspectMode == AspectMode::WidthControlsHeight)
    return rect.SetSizeAlong(Axis::Vertical, rect.Size().x / aspectRatio);
  if (aspectMode == AspectMode::HeightControlsWidth)
    return rect.SetSizeAlong(Axis::Horizontal, rect.Size().y * aspectRatio);
  if (!rect.ParentRect()) return;
  // Stretched anchors make every change of the parent's size a change of its own.
  const Vector2 room = rect.ParentRect()->Size();
  // In a parent of 400 by 200 with a ratio of 1, the full height needs a width of 200, which fits.
  // `FitInParent` therefore takes the height, while `EnvelopeParent` takes the width and grows to
  // 400 by 400.
  const bool takesHeight = (room.y * aspectRatio < room.x) == (aspectMode == AspectMode::FitInParent);
  rect.SetAnchors(Vector2::Zero, Vector2::One);
  rect.SetAnchoredPosition({});
  // Between stretched anchors the delta is the difference from the parent's size: -200 in width
  // for the fitted case above, 200 in height for the enveloping one.
  rect.SetSizeDelta(takesHeight ? Vector2(room.y * aspectRatio - room.x, 0)
                                : Vector2(0, room.x / aspectRatio - room.y));
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
  RegisterEnum<AspectMode>({{"None", AspectMode::None},
                            {"WidthControlsHeight", AspectMode::WidthControlsHeight},
                            {"HeightControlsWidth", AspectMode::HeightControlsWidth},
                            {"FitInParent", AspectMode::FitInParent},
                            {"EnvelopeParent", AspectMode::EnvelopeParent}});
  type.Field("aspectMode", &AspectRatioFitter::aspectMode)
      .Field("aspectRatio", &AspectRatioFitter::aspectRatio)
      .Property("AspectMode", &AspectRatioFitter::GetAspectMode, &AspectRatioFitter::SetAspectMode)
      .Property("AspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

}  // namespace Vell::UI
