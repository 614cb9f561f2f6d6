#pragma once

namespace Halcyra {

/// A tab of the debug console. The console calls `Init` once the tab is registered and `Destroy` when it is destroyed;
/// `OnLeave` and `OnEnter` when the selection moves off or onto it; `OnDraw` in each GUI pass and `Update` each frame
/// while it is selected. Each does nothing unless a tab overrides it.
class IDebugWindow {
 public:
  virtual ~IDebugWindow() = default;

  virtual void Init() {}
  virtual void Destroy() {}
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  virtual void OnDraw() {}
  virtual void Update() {}
};

}  // namespace Halcyra
