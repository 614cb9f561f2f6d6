#pragma once

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell::UI {

/// The base of the components that size their own rectangle.
class Fitter : public RectBehaviour, public LayoutController {
 public:
  static void Describe(TypeBuilder<Fitter>&) {}

  void OnEnable() override { SetDirty(); }
  void OnParentChanged() override { SetDirty(); }

 protected:
  Fitter() = default;

  template <class T>
  void Change(T& field, T value) {
    if (Assign(field, value)) SetDirty();
  }

  void SetDirty() const;
};

/// Gives its rectangle the size that the providers on its object ask for.
class ContentSizeFitter final : public Fitter {
 public:
  /// Which of the sizes that the object's providers ask for a fitter gives its rectangle along an axis.
  enum class FitMode {
    Unconstrained,  ///< The size is left alone.
    MinSize,        ///< The minimum size.
    PreferredSize,  ///< The preferred size.
  };

  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  /// The width it gives its rectangle: `Unconstrained` leaves it alone, else the minimum or the preferred width.
  FitMode HorizontalFit() const { return horizontalFit; }
  void SetHorizontalFit(FitMode value) { Change(horizontalFit, value); }
  /// The height it gives its rectangle: `Unconstrained` leaves it alone, else the minimum or the preferred height.
  FitMode VerticalFit() const { return verticalFit; }
  void SetVerticalFit(FitMode value) { Change(verticalFit, value); }

  void SetLayoutHorizontal() override { Fit(Axis::Horizontal, horizontalFit); }
  void SetLayoutVertical() override { Fit(Axis::Vertical, verticalFit); }

 private:
  void Fit(Axis axis, FitMode mode) const;

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter final : public Fitter {
 public:
  /// Which side follows which, or how the rectangle sits in its parent's.
  enum class AspectMode {
    None,                 ///< The rectangle is left alone.
    WidthControlsHeight,  ///< The height follows the width.
    HeightControlsWidth,  ///< The width follows the height.
    FitInParent,          ///< As large as fits wholly inside the parent.
    EnvelopeParent,       ///< As small as covers the whole parent.
  };

  static void Describe(TypeBuilder<AspectRatioFitter>& type);

  /// `None` leaves the rectangle alone; `WidthControlsHeight` and `HeightControlsWidth` set one side from the other;
  /// `FitInParent` fits wholly inside the parent and `EnvelopeParent` covers it.
  AspectMode GetAspectMode() const { return aspectMode; }
  void SetAspectMode(AspectMode value) { Change(aspectMode, value); }
  /// One that is not above 0 leaves the rectangle alone.
  float AspectRatio() const { return aspectRatio; }
  void SetAspectRatio(float value) { Change(aspectRatio, value); }

  void SetLayoutHorizontal() override { Fit(); }
  void SetLayoutVertical() override { Fit(); }

 private:
  void Fit() const;

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;
};

}  // namespace Vell::UI
