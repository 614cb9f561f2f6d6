#pragma once

namespace Halcyra {

/// Records which assets load while it runs.
class ResourceRecorderRuntimeGUI {
 public:
  void ShowGUI() { isShow = true; }
  void OnGUI() {}

 private:
  bool isShow = false;
};

}  // namespace Halcyra
