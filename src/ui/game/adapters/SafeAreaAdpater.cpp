/*
 * Fits nodes to a usable screen area with one shared state per fitter class. On update, the first
 * instance to find the last query a second old calls `Query` for the whole class. Each instance
 * then has `MakeReferenceArea` turn the result into reference units, compares its own offsets with
 * what `Target` gives, and moves only when they differ. The reference resolution has to be found
 * first, since a zero one scales every area to nothing.
 */
#include "ui/game/adapters/SafeAreaAdpater.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/window/Screen.h"
#include "platform/android/DeviceTool.h"
#include "platform/host/JavaBridge.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The device's safe area and the resolution it refers to. A device tool that cannot tell is a zero area, which
/// changes nothing, rather than an error in every second of every frame's fitting.
void ReadNotch(SafeAreaState& state) {
  try {
    std::tie(state.safe_area, state.resolution_width, state.resolution_height) = DeviceTool::GetScreenSafeAreaFix();
  } catch (const JavaError&) {
    // A zero resolution makes `SafeAreaAdpater::Query` fall back on the screen's size, and the
    // zero area then fails `HasExtent`, so the offsets stay as they are.
    state.safe_area = {};
    state.resolution_width = state.resolution_height = 0;
  }
}

/// Reference units to a pixel of the queried resolution, on each axis.
Vector2 ReferenceScale(const SafeAreaState& state) {
  // A 1920 by 1080 reference over 2400 by 1080 pixels gives 0.8 and 1. Both resolution values must
  // be non-zero; `OnUpdate` returns early otherwise.
  return {state.referenceResolution.x / static_cast<float>(state.resolution_width),
          state.referenceResolution.y / static_cast<float>(state.resolution_height)};
}

bool HasExtent(const Rect& area) { return area.width != 0 && area.height != 0; }

}  // namespace

template <class Fit>
void SafeAreaFit<Fit>::OnCreate() {
  GetRectTransform().SetAnchors({0, 0}, {1, 1});
  SafeAreaState& state = State();
  // The first instance with a scaler above it sets this for the class, and later ones reuse it.
  if (state.referenceResolution == Vector2::Zero) {
    if (const auto* scaler = GetComponentInParent<UI::CanvasScaler>()) {
      state.referenceResolution = scaler->ReferenceResolution();
    }
  }
  // Applies an area that another instance has already worked out, so a node created later need not
  // wait for the next query.
  AdjustLayout();
}

template <class Fit>
void SafeAreaFit<Fit>::AdjustLayout() {
  const SafeAreaState& state = State();
  if (!HasExtent(state.referenceSafeArea)) return;
  const SafeAreaOffsets target = Fit::Target(state.referenceSafeArea, state.referenceResolution);
  GetRectTransform().SetOffsets(target.min, target.max);
}

template <class Fit>
bool SafeAreaFit<Fit>::Differs() const {
  const SafeAreaState& state = State();
  // A zero area would leave the offsets as they are, so it is no change: reporting one would repeat every frame.
  if (!HasExtent(state.referenceSafeArea)) return false;
  const SafeAreaOffsets target = Fit::Target(state.referenceSafeArea, state.referenceResolution);
  const UI::RectTransform& rect = GetRectTransform();
  return rect.OffsetMin() != target.min || rect.OffsetMax() != target.max;
}

template <class Fit>
void SafeAreaFit<Fit>::OnUpdate() {
  SafeAreaState& state = State();
  const float now = Time::GameTime();
  // A time of 0 stands for no query yet. The instance that gets here first queries with its own
  // settings, and the result serves the whole class.
  if (state.lastCheckSafeAreaTime == 0 || now >= state.lastCheckSafeAreaTime + 1) {
    state.lastCheckSafeAreaTime = now;
    static_cast<const Fit&>(*this).Query(state);
  }
  // A node whose left edge lies outside its parent's is left alone, and a resolution of 0 or less
  // must not reach the division in `ReferenceScale`.
  if (GetRectTransform().OffsetMin().x < 0 || state.resolution_width <= 0 || state.resolution_height <= 0) return;
  // The order matters: `MakeReferenceArea` writes the area that `Differs` reads.
  if (!static_cast<const Fit&>(*this).MakeReferenceArea(state) || !Differs()) return;

  AdjustLayout();
  state.hasSafeArea = true;
  // Runs from a local copy, so the callback may itself replace the stored one.
  if (const Action callback = state.hasSafeAeraCallBack) callback();
}

template <class Fit>
void SafeAreaFit<Fit>::SetSafeAreaChangeCallBack(const Action& callback) {
  SafeAreaState& state = State();
  state.hasSafeAeraCallBack = callback;
  if (state.hasSafeArea && callback) callback();
}

void SafeAreaAdpater::Query(SafeAreaState& state) const {
  ReadNotch(state);
  if (state.resolution_width == 0) state.resolution_width = Screen::Width();
  if (state.resolution_height == 0) state.resolution_height = Screen::Height();
}

bool SafeAreaAdpater::MakeReferenceArea(SafeAreaState& state) const {
  const Rect& area = state.safe_area;
  // Only the size is compared, not the position. On a match `referenceSafeArea` keeps its earlier
  // value.
  if (area.width == static_cast<float>(Screen::Width()) && area.height == static_cast<float>(Screen::Height())) {
    return false;
  }
  const Vector2 scale = ReferenceScale(state);
  state.referenceSafeArea = Rect(std::floor(scale.x * area.x), std::floor(scale.y * area.y),
                                 std::floor(scale.x * area.width), std::floor(scale.y * area.height));
  return true;
}

SafeAreaOffsets SafeAreaAdpater::Target(const Rect& area, Vector2 resolution) {
  // The far corner is measured back from the parent's far corner. An area at x 80, 1760 wide, in a
  // 1920 reference gives a left offset of 80 and a right one of 80 + 1760 - 1920 = -80.
  return {{area.x, area.y}, {area.x + area.width - resolution.x, area.y + area.height - resolution.y}};
}

void SafeAreaAdpaterFullView::Query(SafeAreaState& state) const {
  const int width = Screen::Width();
  const int height = Screen::Height();
  state.resolution_width = width;
  state.resolution_height = height;
  // A whole quotient on purpose: the inset comes in steps of one width per height.
  state.screenScale = height > 0 ? static_cast<float>(width / height) : 0;
  // With the default settings, 1920 by 1080 has quotient 1 and inset 0, and 2400 by 1080 has
  // quotient 2 and inset 60. A portrait screen has quotient 0 and gives -60, which is raised to 0
  // below.
  const int inset = Math::ToInt((state.screenScale - screenScaleMin) * static_cast<float>(widthScale));
  state.addWidth = std::min(std::max(inset, 0), addWidthMax);
  state.safe_area = Rect(static_cast<float>(state.addWidth), 0, static_cast<float>(width), static_cast<float>(height));
}

bool SafeAreaAdpaterFullView::MakeReferenceArea(SafeAreaState& state) const {
  const Rect& area = state.safe_area;
  const Vector2 scale = ReferenceScale(state);
  // The position is not scaled because `addWidth` is already in reference units. Width and height
  // serve only the extent check, as `Target` reads just the position.
  state.referenceSafeArea =
      Rect(std::floor(area.x), std::floor(area.y), std::floor(scale.x * area.width), std::floor(scale.y * area.height));
  return true;
}

SafeAreaOffsets SafeAreaAdpaterFullView::Target(const Rect& area, Vector2 /*resolution*/) {
  // The same inset comes off both sides: x 60 gives a left offset of 60 and a right one of -60.
  return {{area.x, area.y}, {-area.x, -area.y}};
}

// The template's members are defined in this source file, so each fitter class needs its own
// instantiation here for other sources to link.
template class SafeAreaFit<SafeAreaAdpater>;
template class SafeAreaFit<SafeAreaAdpaterFullView>;

namespace {

template <class Fit>
void DescribeFit(TypeBuilder<Fit>& type) {
  type.Method("AdjustLayout", &Fit::AdjustLayout)
      .Static("SetSafeAreaChangeCallBack", &Fit::SetSafeAreaChangeCallBack)
      // The fitter on that object, added when missing.
      .Static("Bind", [](GameObject& target) { return Ref(Fit::Bind(target)); });
}

}  // namespace

void SafeAreaAdpater::Describe(TypeBuilder<SafeAreaAdpater>& type) { DescribeFit(type); }

void SafeAreaAdpaterFullView::Describe(TypeBuilder<SafeAreaAdpaterFullView>& type) {
  DescribeFit(type);
  type.Field("screenScaleMin", &SafeAreaAdpaterFullView::screenScaleMin)
      .Field("widthScale", &SafeAreaAdpaterFullView::widthScale)
      .Field("addWidthMax", &SafeAreaAdpaterFullView::addWidthMax)
      .Property("ScreenScaleMin", &SafeAreaAdpaterFullView::ScreenScaleMin, &SafeAreaAdpaterFullView::SetScreenScaleMin)
      .Property("WidthScale", &SafeAreaAdpaterFullView::WidthScale, &SafeAreaAdpaterFullView::SetWidthScale)
      .Property("AddWidthMax", &SafeAreaAdpaterFullView::AddWidthMax, &SafeAreaAdpaterFullView::SetAddWidthMax);
}

}  // namespace Halcyra
