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

  void ClearKeywords();
  void EnableKeyword(Vell::PropertyId keyword);
  void DisableKeyword(Vell::PropertyId keyword);
  /// Destroys the material.
  void Release();

  Vell::PropertyBlock properties;
  Vell::Ref<Vell::Material> material;
};

/// One sheet per shader, for one layer; the materials live until `Release`.
class KyrnPropertySheetFactory {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPropertySheetFactory>& type);

  /// The sheet of a shader, made on first use as "PostProcess - " and the last part of the shader's name.
  /// A missing shader throws "Invalid shader (...)".
  KyrnPropertySheet& Get(const Vell::Ref<Vell::Shader>& shader);
  std::shared_ptr<KyrnPropertySheet> GetShared(const Vell::Ref<Vell::Shader>& shader);
  void Release();
  int Count() const { return static_cast<int>(m_Sheets.size()); }

 private:
  std::unordered_map<int32_t, std::shared_ptr<KyrnPropertySheet>> m_Sheets;  ///< By the shader's instance id.
};

}  // namespace Halcyra
