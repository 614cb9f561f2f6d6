/*
 * Layers a material's own values, tags and queue over those of its shader. Reads look in the
 * material first and then in the shader, while writes touch only the material, so a shader shared
 * by several materials stays as it is. The shader may be absent, and the lookups here then fall
 * back to fixed defaults. Texture scale and offset share one vector property, which the setters
 * read and write back whole.
 */
#include "engine/graphics/Material.h"

#include "engine/graphics/DescribeProperties.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace Vell {
namespace {

const PropertyId mainTextureId = "_MainTex";
const PropertyId mainColorId = "_Color";

}  // namespace

Ref<Material> Material::New(const Ref<Shader>& shader) {
  if (!shader) throw Error("A material needs a shader");
  Ref<Material> material = Create<Material>();
  material->SetShader(shader);
  material->SetName(shader->Name());
  return material;
}

Ref<Material> Material::Copy() const {
  // Create is used rather than New, which would throw for a material that has no shader.
  Ref<Material> copy = Create<Material>();
  copy->SetName(Name());
  copy->SetShader(shader);
  copy->CopyPropertiesFrom(*this);
  return copy;
}

Ref<Object> Material::Clone() const { return Copy(); }

// The name and the shader stay as they are; Copy sets those separately.
void Material::CopyPropertiesFrom(const Material& other) {
  values = other.values;
  keywords = other.keywords;
  tags = other.tags;
  renderQueue = other.renderQueue;
  instancing = other.instancing;
}

void Material::SetShader(const Ref<Shader>& value) { shader = {value}; }

int Material::PassCount() const { return shader ? shader->PassCount() : 0; }

int Material::RenderQueue() const {
  // Any negative number defers to the shader, and without a shader the queue is Geometry. An own
  // queue of 0 still counts as set.
  if (renderQueue >= 0) return renderQueue;
  return shader ? shader->RenderQueue() : RenderQueues::Geometry;
}

const std::string& Material::Tag(std::string_view name) const {
  // Static, because the function returns a reference that must stay valid after it ends.
  static const std::string none;
  if (const auto own = tags.find(name); own != tags.end()) return own->second;
  return shader ? shader->Tag(name) : none;
}

void Material::SetTag(const std::string& name, const std::string& value) { tags[name] = value; }

void Material::SetKeywordNames(const std::vector<std::string>& names) {
  // The list replaces the old keywords rather than adding to them; repeated names end up in the
  // set once.
  keywords.Clear();
  for (const std::string& name : names) EnableKeyword(name);
}

bool Material::HasProperty(PropertyId id) const { return values.Has(id) || (shader && shader->HasProperty(id)); }

// Picks the block that a getter should read: the material's own if it holds the property or there
// is no shader, else the shader's defaults. A property that neither holds is thus looked up in the
// defaults.
const PropertyBlock& Material::Holder(PropertyId id) const {
  return values.Has(id) || !shader ? values : shader->Defaults();
}

Vector4 Material::ScaleAndOffset(PropertyId id) const {
  const PropertyId both = id.ScaleAndOffset();
  // x and y are the scale, z and w the offset. The fallback repeats the texture once without a
  // shift.
  return HasProperty(both) ? GetVector(both) : Vector4(1, 1, 0, 0);
}

Vector2 Material::GetTextureScale(PropertyId id) const { return ScaleAndOffset(id).XY(); }

Vector2 Material::GetTextureOffset(PropertyId id) const {
  const Vector4 both = ScaleAndOffset(id);
  return {both.z, both.w};
}

void Material::SetTextureScale(PropertyId id, Vector2 scale) {
  // The other half must be read first, since both are stored together. Setting scale (2, 2) over
  // offset (0.5, 0) stores (2, 2, 0.5, 0). If the offset came from the shader's default, the
  // material now holds its own copy of it.
  const Vector2 offset = GetTextureOffset(id);
  SetVector(id.ScaleAndOffset(), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId id, Vector2 offset) {
  const Vector2 scale = GetTextureScale(id);
  SetVector(id.ScaleAndOffset(), {scale.x, scale.y, offset.x, offset.y});
}

Ref<Texture> Material::MainTexture() const { return GetTexture(mainTextureId); }
void Material::SetMainTexture(const Ref<Texture>& value) { SetTexture(mainTextureId, value); }
Color Material::MainColor() const { return GetColor(mainColorId); }
void Material::SetMainColor(const Color& value) { SetColor(mainColorId, value); }

int64_t Material::MemorySize() const { return static_cast<int64_t>(sizeof(Material)) + values.MemorySize(); }

void LoadValue(ShaderReference& value, const Json& json, LoadContext& context) {
  // Text such as "Vell/Lit" is looked up by shader name; text that ends in ".shader", or anything
  // that is not text, is loaded as an asset reference.
  if (!json.IsText() || json.AsText().ends_with(".shader")) {
    value = {LoadAs<Ref<Shader>>(json, context)};
    return;
  }
  value = {Shader::Find(json.AsText())};
  if (!value) throw Error("There is no shader named \"{}\"", json.AsText());
}

void Material::Describe(TypeBuilder<Material>& type) {
  // "properties" and "textures" both load into the same block of values. Keywords go through their
  // names, so loading them also replaces the whole set. The two forms of "New" take a shader or a
  // material to copy.
  type.Field("shader", &Material::shader)
      .Field("properties", &Material::values)
      .Field("textures", &Material::values)
      .Field("keywords", &Material::KeywordNames, &Material::SetKeywordNames)
      .Field("tags", &Material::tags)
      .Field("renderQueue", &Material::renderQueue)
      .Field("instancing", &Material::instancing)
      .Static("New", &Material::New)
      .Static("New", [](const Material& original) { return original.Copy(); })
      .Property("Shader", &Material::GetShader, &Material::SetShader)
      .Property("PassCount", &Material::PassCount)
      .Property("RenderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
      .Property("Instancing", &Material::Instancing, &Material::SetInstancing)
      .Property("KeywordNames", &Material::KeywordNames, &Material::SetKeywordNames)
      .Property("MainTexture", &Material::MainTexture, &Material::SetMainTexture)
      .Property("MainColor", &Material::MainColor, &Material::SetMainColor)
      .Method("Copy", &Material::Copy)
      .Method("CopyPropertiesFrom", &Material::CopyPropertiesFrom)
      .Method("Tag", &Material::Tag)
      .Method("SetTag", &Material::SetTag)
      .Method("EnableKeyword", &Material::EnableKeyword)
      .Method("DisableKeyword", &Material::DisableKeyword)
      .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
      .Method("HasProperty", &Material::HasProperty)
      .Method("GetTextureScale", &Material::GetTextureScale)
      .Method("GetTextureOffset", &Material::GetTextureOffset)
      .Method("SetTextureScale", &Material::SetTextureScale)
      .Method("SetTextureOffset", &Material::SetTextureOffset);
  DescribeProperties(type);
}

}  // namespace Vell
