#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/graphics/KeywordSet.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/object/Object.h"

namespace Vell {

class Shader;

/// A shader as files give it: by its name, or as a reference to a ".shader" asset.
struct ShaderReference : Ref<Shader> {};
void LoadValue(ShaderReference& value, const Json& json, LoadContext& context);

/// A shader with values for its properties, keywords and a place in the drawing order.
class Material final : public Object {
 public:
  static void Describe(TypeBuilder<Material>& type);

  /// A material of a shader, named after it. Throws when the shader is missing.
  static Ref<Material> New(const Ref<Shader>& shader);

  /// A new material with the same name, shader, values, keywords, tags and queue.
  Ref<Material> Copy() const;

  /// Takes the values, keywords, tags and queue of another material, and keeps its own shader.
  void CopyPropertiesFrom(const Material& other);

  /// What draws the material; its properties' values stay when it changes.
  const Ref<Shader>& GetShader() const { return shader; }
  void SetShader(const Ref<Shader>& value);
  /// How many times each mesh is drawn with the material, once for each pass of its shader; 0 without a shader.
  int PassCount() const;

  /// The material's own queue, or else its shader's. Setting -1 returns to the shader's.
  int RenderQueue() const;
  void SetRenderQueue(int value) { renderQueue = value; }

  /// The value of a tag: the material's own, else its shader's, else empty.
  const std::string& Tag(std::string_view name) const;
  /// Gives the material its own value for a tag, in place of the shader's.
  void SetTag(const std::string& name, const std::string& value);

  /// Whether renderers that share this material and a mesh may be drawn in one call.
  bool Instancing() const { return instancing; }
  void SetInstancing(bool value) { instancing = value; }

  /// Turns on a keyword, which picks the variant of the shader that is compiled with it.
  void EnableKeyword(PropertyId keyword) { keywords.Set(keyword, true); }
  /// Turns off a keyword; nothing happens when it is off.
  void DisableKeyword(PropertyId keyword) { keywords.Set(keyword, false); }
  void SetKeyword(PropertyId keyword, bool enabled) { keywords.Set(keyword, enabled); }
  /// Whether the material has turned on the keyword.
  bool IsKeywordEnabled(PropertyId keyword) const { return keywords.Has(keyword); }
  /// The keywords that are on, such as "_EMISSION", which choose the variant of the shader that draws.
  std::vector<std::string> KeywordNames() const { return keywords.Names(); }
  void SetKeywordNames(const std::vector<std::string>& names);
  const KeywordSet& Keywords() const { return keywords; }

  /// Whether the shader lists the property or the material holds a value for it.
  bool HasProperty(PropertyId id) const;

  /// Sets a number property of the material, such as "_Glossiness", in place of its shader's default.
  void SetFloat(PropertyId id, float value) { values.SetFloat(id, value); }
  /// Sets a number property to a whole number; shaders read it as a float.
  void SetInt(PropertyId id, int value) { values.SetInt(id, value); }
  /// Sets a property of four numbers.
  void SetVector(PropertyId id, const Vector4& value) { values.SetVector(id, value); }
  /// Sets a colour property, such as "_Color".
  void SetColor(PropertyId id, const Color& value) { values.SetColor(id, value); }
  /// Sets a matrix property.
  void SetMatrix(PropertyId id, const Matrix4x4& value) { values.SetMatrix(id, value); }
  /// Sets a texture property, such as "_MainTex"; none clears it.
  void SetTexture(PropertyId id, const Ref<Texture>& value) { values.SetTexture(id, value); }
  /// Sets an array of numbers for a shader's array uniform.
  void SetFloatArray(PropertyId id, std::span<const float> array) { values.SetFloatArray(id, array); }
  /// Sets an array of four-number vectors for a shader's array uniform.
  void SetVectorArray(PropertyId id, std::span<const Vector4> array) { values.SetVectorArray(id, array); }
  /// Sets an array of colours for a shader's array uniform.
  void SetColorArray(PropertyId id, std::span<const Color> array) { values.SetColorArray(id, array); }
  /// Sets an array of matrices for a shader's array uniform.
  void SetMatrixArray(PropertyId id, std::span<const Matrix4x4> array) { values.SetMatrixArray(id, array); }

  /// A property that the material has not set reads as its shader's default, or else as zero.
  float GetFloat(PropertyId id) const { return Holder(id).GetFloat(id); }
  /// The same for a whole number.
  int GetInt(PropertyId id) const { return Holder(id).GetInt(id); }
  /// The same for four numbers.
  Vector4 GetVector(PropertyId id) const { return Holder(id).GetVector(id); }
  /// The same for a colour.
  Color GetColor(PropertyId id) const { return Holder(id).GetColor(id); }
  /// The material's own matrix of that name; zero when it has not set one.
  Matrix4x4 GetMatrix(PropertyId id) const { return values.GetMatrix(id); }
  /// The material's own texture of that name; none when it has not set one.
  Ref<Texture> GetTexture(PropertyId id) const { return values.GetTexture(id); }
  /// The material's own numbers of that name; empty when it has not set them.
  std::vector<float> GetFloatArray(PropertyId id) const { return values.GetFloatArray(id); }
  /// The material's own vectors of that name; empty when it has not set them.
  std::vector<Vector4> GetVectorArray(PropertyId id) const { return values.GetVectorArray(id); }
  /// The material's own matrices of that name; empty when it has not set them.
  std::vector<Matrix4x4> GetMatrixArray(PropertyId id) const { return values.GetMatrixArray(id); }

  /// How a texture is tiled and shifted; shaders read both from the texture's name with "_ST" appended.
  Vector2 GetTextureScale(PropertyId id) const;
  /// Where a texture starts, in units of its size; (0, 0) unless set.
  Vector2 GetTextureOffset(PropertyId id) const;
  /// How many times a texture repeats across the surface on each axis; (1, 1) unless set.
  void SetTextureScale(PropertyId id, Vector2 scale);
  /// Shifts a texture across the surface, in units of its size.
  void SetTextureOffset(PropertyId id, Vector2 offset);

  /// The property "_MainTex".
  Ref<Texture> MainTexture() const;
  void SetMainTexture(const Ref<Texture>& value);

  /// The property "_Color".
  Color MainColor() const;
  void SetMainColor(const Color& value);

  /// The values that the material has set itself.
  PropertyBlock& Values() { return values; }
  const PropertyBlock& Values() const { return values; }

  int64_t MemorySize() const override;

 private:
  Ref<Object> Clone() const override;
  const PropertyBlock& Holder(PropertyId id) const;
  Vector4 ScaleAndOffset(PropertyId id) const;

  ShaderReference shader;  ///< The shader that draws the material, by its name such as "Vell/Lit".
  PropertyBlock values;
  KeywordSet keywords;
  std::map<std::string, std::string, std::less<>> tags;  ///< Tags that the material sets in place of its shader's.
  int renderQueue = -1;  ///< Where the material draws in the order, lower first; -1 for its shader's queue.
  bool instancing = false;
};

}  // namespace Vell
