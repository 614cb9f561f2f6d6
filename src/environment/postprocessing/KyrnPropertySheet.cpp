/*
 * Keeps one material with its draw values per shader and lets effects and scripts switch its
 * keywords. The factory makes a sheet on first request and reuses it until its material is
 * released. Sheets are shared pointers, so one held by a script outlives the factory's release,
 * but without a material its keyword calls do nothing.
 */
#include "environment/postprocessing/KyrnPropertySheet.h"

#include "engine/base/Error.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void KyrnPropertySheet::ClearKeywords() {
  if (material) material->SetKeywordNames({});
}

void KyrnPropertySheet::EnableKeyword(PropertyId keyword) {
  if (material) material->EnableKeyword(keyword);
}

void KyrnPropertySheet::DisableKeyword(PropertyId keyword) {
  if (material) material->DisableKeyword(keyword);
}

// The reference is cleared because an empty material is what tells the factory to build a new
// sheet.
void KyrnPropertySheet::Release() {
  DestroyImmediate(material);
  material = nullptr;
}

std::shared_ptr<KyrnPropertySheet> KyrnPropertySheetFactory::GetShared(const Ref<Shader>& shader) {
  if (!shader) throw Error("Invalid shader ({})", "");
  // A reference to the map's slot, so the assignment below stores the new sheet. Whoever still
  // holds the replaced sheet keeps the old, empty one.
  std::shared_ptr<KyrnPropertySheet>& sheet = m_Sheets[shader->InstanceId()];
  if (sheet && sheet->material) return sheet;
  const std::string& name = shader->Name();
  const size_t slash = name.rfind('/');
  Ref<Material> material = Material::New(shader);
  // A shader named "Hidden/Stack/Blur" gives "PostProcess - Blur"; a name without a slash is used
  // whole.
  material->SetName("PostProcess - " + (slash == std::string::npos ? name : name.substr(slash + 1)));
  material->SetHideFlags(HideFlags::DontSave);
  sheet = std::make_shared<KyrnPropertySheet>(material);
  return sheet;
}

// The reference does not keep the sheet alive: do not hold it past the factory's Release.
KyrnPropertySheet& KyrnPropertySheetFactory::Get(const Ref<Shader>& shader) { return *GetShared(shader); }

void KyrnPropertySheetFactory::Release() {
  for (auto& [shader, sheet] : m_Sheets) sheet->Release();
  m_Sheets.clear();
}

void KyrnPropertySheet::Describe(TypeBuilder<KyrnPropertySheet>& type) {
  type.Alias("KyrnPostProcessing.KyrnPropertySheet")
      .ReadOnly("material", &KyrnPropertySheet::material)
      .Method("ClearKeywords", &KyrnPropertySheet::ClearKeywords)
      .Method("EnableKeyword", [](KyrnPropertySheet& sheet, const std::string& name) { sheet.EnableKeyword(name); })
      .Method("DisableKeyword", [](KyrnPropertySheet& sheet, const std::string& name) { sheet.DisableKeyword(name); })
      .Method("Release", &KyrnPropertySheet::Release);
}

void KyrnPropertySheetFactory::Describe(TypeBuilder<KyrnPropertySheetFactory>& type) {
  // Scripts get the shared pointer under the name Get, so their sheet stays valid after the
  // factory forgets it.
  type.Alias("KyrnPostProcessing.KyrnPropertySheetFactory")
      .Method("Get", &KyrnPropertySheetFactory::GetShared)
      .Method("Release", &KyrnPropertySheetFactory::Release);
}

}  // namespace Halcyra
