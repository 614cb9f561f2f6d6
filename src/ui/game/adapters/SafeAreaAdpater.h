#pragma once

#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/base/Singleton.h"
#include "engine/ui/RectBehaviour.h"

namespace Halcyra {

/// What one class of safe-area fitters shares: the last query and what it gave.
struct SafeAreaState {
  Vell::Vector2 referenceResolution;  ///< The canvas scaler's; zero until an instance finds one.
  Vell::Rect safe_area;               ///< Screen pixels.
  int resolution_width = 0;           ///< The resolution that `safe_area` refers to.
  int resolution_height = 0;
  Vell::Rect referenceSafeArea;      ///< `safe_area` in units of the reference resolution.
  float lastCheckSafeAreaTime = 0;   ///< Game time of the last query; 0 before the first.
  bool hasSafeArea = false;          ///< A change has been applied at least once.
  Vell::Action hasSafeAeraCallBack;  ///< Called after each change that is applied.
  float screenScale = 0;             ///< The screen's width by its height, whole: only the full view asks.
  int addWidth = 0;                  ///< Units taken off each side: only the full view insets by it.
};

/// A rectangle's offsets from its anchors.
struct SafeAreaOffsets {
  Vell::Vector2 min;
  Vell::Vector2 max;
};

/// Fits a full-screen node into an area of the screen that the class asks for at most once a second, for all its
/// instances together. `Fit` supplies the query and the offsets that an area gives.
template <class Fit>
class SafeAreaFit : public Vell::UI::RectBehaviour {
 public:
  /// The offsets that `referenceSafeArea` gives; nothing when that area has no width or height.
  void AdjustLayout();

  /// Keeps the callback, replacing the earlier one, and calls it at once when a change has already been applied.
  static void SetSafeAreaChangeCallBack(const Vell::Action& callback);
  /// The fitter on that object, added when missing.
  static Fit& Bind(Vell::GameObject& target) {
    Fit* fit = target.GetComponent<Fit>();
    return fit ? *fit : target.AddComponent<Fit>();
  }

  static SafeAreaState& State() { return Vell::Singleton<ClassState>::Instance(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct ClassState : SafeAreaState {};

  /// Whether the offsets differ from those of a reference area that has an extent.
  bool Differs() const;
};

/// Fits a full-screen node into the screen's safe area, the part that the notch leaves free, as the device reports it.
class SafeAreaAdpater final : public SafeAreaFit<SafeAreaAdpater> {
 public:
  static void Describe(Vell::TypeBuilder<SafeAreaAdpater>& type);

  /// Asks the device for its safe area.
  void Query(SafeAreaState& state) const;
  /// The safe area in reference units; nothing when the device reports the whole screen or nothing usable.
  bool MakeReferenceArea(SafeAreaState& state) const;
  static SafeAreaOffsets Target(const Vell::Rect& area, Vell::Vector2 resolution);
};

/// Insets a full-screen node on both sides on a screen that is at least `ScreenScaleMin` times as wide as high.
class SafeAreaAdpaterFullView final : public SafeAreaFit<SafeAreaAdpaterFullView> {
 public:
  static void Describe(Vell::TypeBuilder<SafeAreaAdpaterFullView>& type);

  float ScreenScaleMin() const { return screenScaleMin; }
  void SetScreenScaleMin(float value) { screenScaleMin = value; }
  int WidthScale() const { return widthScale; }
  void SetWidthScale(int value) { widthScale = value; }
  int AddWidthMax() const { return addWidthMax; }
  void SetAddWidthMax(int value) { addWidthMax = value; }

  /// Works out the inset from the screen's size.
  void Query(SafeAreaState& state) const;
  bool MakeReferenceArea(SafeAreaState& state) const;
  static SafeAreaOffsets Target(const Vell::Rect& area, Vell::Vector2 resolution);

 private:
  float screenScaleMin = 1;  ///< The screen's whole width-to-height quotient from which insets start.
  int widthScale = 60;       ///< Units of inset for each step of that quotient above `screenScaleMin`.
  int addWidthMax = 60;      ///< The largest inset, in units.
};

}  // namespace Halcyra
