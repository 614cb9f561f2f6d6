#pragma once

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The floating log viewer of the developer GUI.
class DebugRuntimeGUI {
 public:
  static void Describe(Vell::TypeBuilder<DebugRuntimeGUI>& type);

  void Init() {}
  void Destroy() {}
  /// The tab bar's work of a frame.
  void UpdateTabs() {}
  void OnGUI() {}
};

}  // namespace Halcyra
