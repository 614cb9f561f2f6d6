#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/Material.h"
#include "engine/graphics/PropertyBlock.h"

namespace Halcyra {

/// A material of one shader and the values that each draw with it carries.
class KyrnPropertySheet {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPropertySheet>& type);

  explicit KyrnPropertySheet(const Vell::Ref<Vell::Material>& material) : material(material) {}

  /// Switches off every shader keyword of the material.
  void ClearKeywords();
  /// Switches a shader keyword of the material on; nothing without a material.
  void EnableKeyword(Vell::PropertyId keyword);
  /// Switches a shader keyword of the material off; nothing without a material.
  void DisableKeyword(Vell::PropertyId keyword);
  /// Destroys the material.
  void Release();

  Vell::PropertyBlock properties;
  Vell::Ref<Vell::Material> material;  ///< The sheet's own material, never saved; none after `Release`.
};

/// One sheet per shader, for one layer; the materials live until `Release`.
class KyrnPropertySheetFactory {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPropertySheetFactory>& type);

  /// The sheet of a shader, made on first use as "PostProcess - " and the last part of the shader's name.
  /// A missing shader throws "Invalid shader (...)".
  KyrnPropertySheet& Get(const Vell::Ref<Vell::Shader>& shader);
  /// The same sheet, shared; a sheet whose material was released is made anew.
  std::shared_ptr<KyrnPropertySheet> GetShared(const Vell::Ref<Vell::Shader>& shader);
  /// Destroys every sheet's material and forgets the sheets.
  void Release();
  int Count() const { return static_cast<int>(m_Sheets.size()); }

 private:
  std::unordered_map<int32_t, std::shared_ptr<KyrnPropertySheet>> m_Sheets;  ///< By the shader's instance id.
};

}  // namespace Halcyra
