#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector4.h"
#include "engine/graphics/PropertyId.h"
#include "engine/object/Ref.h"

namespace Vell {

class Json;
class LoadContext;
class Texture;
template <class T>
class TypeBuilder;

/// Values for shader properties. A draw looks in its own block first, then in its material, then in the global block.
/// A block copies by value; overwriting, clearing and assigning keep its storage, so a steady frame allocates nothing.
class PropertyBlock {
 public:
  static void Describe(TypeBuilder<PropertyBlock>& type);

  /// Sets a number property, such as "_Glossiness", by name or id, in place of any value it had.
  void SetFloat(PropertyId id, float value);
  /// Sets a number property to a whole number; shaders read it as a float.
  void SetInt(PropertyId id, int value);
  /// Sets a property of four numbers.
  void SetVector(PropertyId id, const Vector4& value);
  /// Sets a colour property, such as "_Color", as its four channels.
  void SetColor(PropertyId id, const Color& value);
  /// Sets a matrix property, as sixteen numbers column by column.
  void SetMatrix(PropertyId id, const Matrix4x4& value);
  /// Sets a texture property, such as "_MainTex"; none clears the texture but keeps the property set.
  void SetTexture(PropertyId id, const Ref<Texture>& value);
  /// Sets an array of numbers for a shader's array uniform.
  void SetFloatArray(PropertyId id, std::span<const float> values);
  /// Sets an array of four-number vectors for a shader's array uniform.
  void SetVectorArray(PropertyId id, std::span<const Vector4> values);
  /// Sets an array of colours, four numbers each, for a shader's array uniform.
  void SetColorArray(PropertyId id, std::span<const Color> values);
  /// Sets an array of matrices, sixteen numbers each, for a shader's array uniform.
  void SetMatrixArray(PropertyId id, std::span<const Matrix4x4> values);

  /// A property that is not set reads as zero, as no texture or as an empty array.
  float GetFloat(PropertyId id) const;
  /// A number property, its fraction cut off towards zero; 0 when it is not set.
  int GetInt(PropertyId id) const;
  /// The first four numbers of a property; zero when it is not set.
  Vector4 GetVector(PropertyId id) const;
  /// The first four numbers of a property as a colour; transparent black when it is not set.
  Color GetColor(PropertyId id) const;
  /// The first sixteen numbers of a property as a matrix, column by column; zero when it is not set.
  Matrix4x4 GetMatrix(PropertyId id) const;
  /// The texture of a property; none when it is not set or the texture was destroyed.
  Ref<Texture> GetTexture(PropertyId id) const;
  /// All the numbers of a property; empty when it is not set.
  std::vector<float> GetFloatArray(PropertyId id) const;
  /// The numbers of a property four at a time; empty when it is not set.
  std::vector<Vector4> GetVectorArray(PropertyId id) const;
  /// The numbers of a property sixteen at a time, as matrices; empty when it is not set.
  std::vector<Matrix4x4> GetMatrixArray(PropertyId id) const;

  bool Has(PropertyId id) const;
  /// Whether the block sets no property at all, so that a renderer draws with its material's values alone.
  bool IsEmpty() const { return numbers.empty() && textures.empty(); }
  /// Forgets every value, keeping the storage for reuse.
  void Clear();

  /// Takes every value of another block, keeping those that it does not have.
  void Merge(const PropertyBlock& other);

  /// The numbers of a property, four to a vector and sixteen to a matrix; empty when it is not set.
  std::span<const float> Numbers(PropertyId id) const;
  void SetNumbers(PropertyId id, std::span<const float> values);

  /// The texture of a property; null when it is not set or is destroyed.
  Texture* FindTexture(PropertyId id) const;

  /// Blocks with the same stamp hold the same numbers.
  uint64_t Stamp() const { return stamp; }

  int64_t MemorySize() const;

 private:
  struct NumberEntry {
    PropertyId id;
    uint32_t start = 0;
    uint32_t count = 0;
    uint32_t capacity = 0;
  };
  struct TextureEntry {
    PropertyId id;
    Ref<Texture> texture;
  };

  std::vector<NumberEntry> numbers;    ///< Sorted by id.
  std::vector<TextureEntry> textures;  ///< Sorted by id.
  std::vector<float> storage;
  uint64_t stamp = 0;
};

/// Adds the members of a JSON object: numbers, arrays of numbers, "#RRGGBB" colours and references to textures.
void LoadValue(PropertyBlock& block, const Json& json, LoadContext& context);

}  // namespace Vell
