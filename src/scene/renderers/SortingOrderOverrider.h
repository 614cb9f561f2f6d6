#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace Vell {
class Renderer;
}

namespace Halcyra {

/// Gives one sorting order to the renderers that lay on and below its object when it was created.
class SortingOrderOverrider final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SortingOrderOverrider>& type);

  /// The sorting order that the renderers get; setting it passes it on at once.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value);

 private:
  void OnCreate() override;

  int sortingOrder = 0;
  std::vector<Vell::Ref<Vell::Renderer>> renderers;
};

}  // namespace Halcyra
