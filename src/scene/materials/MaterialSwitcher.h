#pragma once

#include <string>
#include <vector>

#include "scene/renderers/HalcyraRenderer.h"

namespace Halcyra {

/// Gives a renderer one of several named sets of materials.
class MaterialSwitcher final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<MaterialSwitcher>& type);

  /// One named set.
  struct MaterialRecord {
    static void Describe(Vell::TypeBuilder<MaterialRecord>& type);

    /// Hands the materials to the wrapper on the renderer's object, or else to the renderer itself.
    void Active(Vell::Renderer& target) const;

    std::string name;  ///< What `Switch` finds the set by.
    HalcyraRenderer::MaterialList materials;
  };

  /// Dresses the renderer in the set at that index, from 0; an index that no set has changes nothing.
  void Switch(int index);
  /// Dresses the renderer in the first set of that name; a name that no set has changes nothing.
  void Switch(const std::string& name);

 private:
  Vell::Ref<Vell::Renderer> renderer;     ///< The renderer dressed; none changes nothing.
  std::vector<MaterialRecord> materials;  ///< The sets, by index.
};

}  // namespace Halcyra
