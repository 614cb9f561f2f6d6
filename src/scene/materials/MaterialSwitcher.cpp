/*
 * Dresses one renderer in prepared sets of materials, picked by index or by name. Both `Switch`
 * overloads end in the bounds check of the index one, which then lets the chosen record apply
 * itself to the renderer.
 */
#include "scene/materials/MaterialSwitcher.h"

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Halcyra {

using namespace Vell;

void MaterialSwitcher::MaterialRecord::Active(Renderer& target) const {
  if (auto* wrapper = target.GetComponent<HalcyraRenderer>()) {
    // The wrapper gets a new shared list copied from this one, so changes to that list leave the
    // record as it was for the next switch.
    wrapper->SetMaterials(std::make_shared<HalcyraRenderer::MaterialList>(materials));
  } else {
    target.SetSharedMaterials(materials);
  }
}

void MaterialSwitcher::Switch(int index) {
  if (renderer && index >= 0 && index < std::ssize(materials)) materials[index].Active(*renderer);
}

void MaterialSwitcher::Switch(const std::string& name) {
  // A name that is not found yields `end()`, so with 3 sets the index becomes 3 and the other
  // overload turns it down.
  Switch(static_cast<int>(std::ranges::find(materials, name, &MaterialRecord::name) - materials.begin()));
}

void MaterialSwitcher::MaterialRecord::Describe(TypeBuilder<MaterialRecord>& type) {
  type.Unnamed()
      .Field("name", &MaterialRecord::name)
      .Field("materials", &MaterialRecord::materials)
      .ReadOnly("Name", &MaterialRecord::name);
}

void MaterialSwitcher::Describe(TypeBuilder<MaterialSwitcher>& type) {
  type.Field("renderer", &MaterialSwitcher::renderer)
      .Field("materials", &MaterialSwitcher::materials)
      .Method("Switch", [](MaterialSwitcher& self, int index) { self.Switch(index); })
      .Method("Switch", [](MaterialSwitcher& self, const std::string& name) { self.Switch(name); });
}

}  // namespace Halcyra
