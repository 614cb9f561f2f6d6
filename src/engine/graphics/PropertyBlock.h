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

  void SetFloat(PropertyId id, float value);
  void SetInt(PropertyId id, int value);
  void SetVector(PropertyId id, const Vector4& value);
  void SetColor(PropertyId id, const Color& value);
  void SetMatrix(PropertyId id, const Matrix4x4& value);
  void SetTexture(PropertyId id, const Ref<Texture>& value);
  void SetFloatArray(PropertyId id, std::span<const float> values);
  void SetVectorArray(PropertyId id, std::span<const Vector4> values);
  void SetColorArray(PropertyId id, std::span<const Color> values);
  void SetMatrixArray(PropertyId id, std::span<const Matrix4x4> values);

  /// A property that is not set reads as zero, as no texture or as an empty array.
  float GetFloat(PropertyId id) const;
  int GetInt(PropertyId id) const;
  Vector4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  Matrix4x4 GetMatrix(PropertyId id) const;
  Ref<Texture> GetTexture(PropertyId id) const;
  std::vector<float> GetFloatArray(PropertyId id) const;
  std::vector<Vector4> GetVectorArray(PropertyId id) const;
  std::vector<Matrix4x4> GetMatrixArray(PropertyId id) const;

  bool Has(PropertyId id) const;
  bool IsEmpty() const { return numbers.empty() && textures.empty(); }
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
