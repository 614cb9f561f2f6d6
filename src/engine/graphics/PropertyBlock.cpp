/*
 * Keeps shader property values in two lists sorted by id, one for numbers and one for textures,
 * with the floats of the number entries packed into one shared storage vector. The number setters
 * turn their value into a span of floats and meet in SetNumbers. The getters rebuild their type
 * from the span that Numbers returns, so nothing records the type a value was set as.
 */
#include "engine/graphics/PropertyBlock.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/base/Math.h"
#include "engine/graphics/DescribeProperties.h"
#include "engine/graphics/Texture.h"

namespace Vell {
namespace {

// One counter for all blocks, so two blocks share a stamp other than 0 only through copying.
uint64_t lastStamp = 0;

/// Where an id is or belongs in a sorted list.
template <class Entries>
auto Seek(Entries& entries, PropertyId id) {
  // Gives the first entry whose id is not below the wanted one, which is also where an insertion
  // keeps the order. The caller has to check for an exact match.
  return std::lower_bound(entries.begin(), entries.end(), id.Value(),
                          [](const auto& entry, int value) { return entry.id.Value() < value; });
}

template <class Entries>
auto Find(Entries& entries, PropertyId id) {
  const auto place = Seek(entries, id);
  return place != entries.end() && place->id == id ? &*place : nullptr;
}

// For types that are nothing but floats in a row: two Vector4 values give 8 numbers. The result is
// a view and holds only while the values live.
template <class T>
std::span<const float> AsNumbers(std::span<const T> values) {
  return {reinterpret_cast<const float*>(values.data()), values.size_bytes() / sizeof(float)};
}

template <class T>
std::span<const float> AsNumbers(const T& value) {
  return AsNumbers(std::span<const T>(&value, 1));
}

/// The first numbers as a `T`, filled up with zeros.
template <class T>
T FirstAs(std::span<const float> numbers) {
  std::array<float, sizeof(T) / sizeof(float)> padded{};
  std::copy_n(numbers.begin(), std::min(numbers.size(), padded.size()), padded.begin());
  return std::bit_cast<T>(padded);
}

// Leftover numbers that do not fill a whole `T` are dropped: 10 floats read as Vector4 give 2
// vectors and lose the last 2.
template <class T>
std::vector<T> AllAs(std::span<const float> numbers) {
  constexpr size_t stride = sizeof(T) / sizeof(float);
  std::vector<T> values;
  for (size_t i = 0; i + stride <= numbers.size(); i += stride) values.push_back(FirstAs<T>(numbers.subspan(i)));
  return values;
}

}  // namespace

void PropertyBlock::SetFloat(PropertyId id, float value) { SetNumbers(id, AsNumbers(value)); }
void PropertyBlock::SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
void PropertyBlock::SetVector(PropertyId id, const Vector4& value) { SetNumbers(id, AsNumbers(value)); }
void PropertyBlock::SetColor(PropertyId id, const Color& value) { SetNumbers(id, AsNumbers(value)); }
void PropertyBlock::SetMatrix(PropertyId id, const Matrix4x4& value) { SetNumbers(id, AsNumbers(value)); }
void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) { SetNumbers(id, values); }
void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
  SetNumbers(id, AsNumbers(values));
}
void PropertyBlock::SetColorArray(PropertyId id, std::span<const Color> values) { SetNumbers(id, AsNumbers(values)); }
void PropertyBlock::SetMatrixArray(PropertyId id, std::span<const Matrix4x4> values) {
  SetNumbers(id, AsNumbers(values));
}

void PropertyBlock::SetNumbers(PropertyId id, std::span<const float> values) {
  auto entry = Seek(numbers, id);
  if (entry == numbers.end() || entry->id != id) {
    entry = numbers.insert(entry, {id});
  } else if (std::ranges::equal(values, std::span(storage).subspan(entry->start, entry->count))) {
    // Setting the same numbers again keeps the stamp, so comparing stamps shows no change.
    return;
  }
  entry->count = static_cast<uint32_t>(values.size());
  // Values that fit are written in place. Others move to the end of storage: 4 floats get capacity
  // 4, a fifth raises it to 8 in a new range, and the old 4 floats lie unused until Clear.
  if (entry->count > entry->capacity) {
    // Doubling bounds what an array that keeps growing leaves behind.
    entry->capacity = std::max(entry->count, 2 * entry->capacity);
    entry->start = static_cast<uint32_t>(storage.size());
    storage.resize(storage.size() + entry->capacity);
  }
  std::ranges::copy(values, storage.begin() + entry->start);
  stamp = ++lastStamp;
}

// Leaves the stamp alone, since that covers numbers only; comparing stamps does not reveal a
// changed texture.
void PropertyBlock::SetTexture(PropertyId id, const Ref<Texture>& value) {
  auto entry = Seek(textures, id);
  if (entry == textures.end() || entry->id != id) entry = textures.insert(entry, {id});
  entry->texture = value;
}

// The span points into storage, so it must not be kept past the next SetNumbers or Clear on this
// block.
std::span<const float> PropertyBlock::Numbers(PropertyId id) const {
  const NumberEntry* entry = Find(numbers, id);
  return entry ? std::span(storage).subspan(entry->start, entry->count) : std::span<const float>();
}

Texture* PropertyBlock::FindTexture(PropertyId id) const {
  const TextureEntry* entry = Find(textures, id);
  return entry ? entry->texture.Get() : nullptr;
}

float PropertyBlock::GetFloat(PropertyId id) const { return FirstAs<float>(Numbers(id)); }
int PropertyBlock::GetInt(PropertyId id) const { return Math::ToInt(GetFloat(id)); }
Vector4 PropertyBlock::GetVector(PropertyId id) const { return FirstAs<Vector4>(Numbers(id)); }
Color PropertyBlock::GetColor(PropertyId id) const { return FirstAs<Color>(Numbers(id)); }
Matrix4x4 PropertyBlock::GetMatrix(PropertyId id) const { return FirstAs<Matrix4x4>(Numbers(id)); }
Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const { return FindTexture(id); }
std::vector<float> PropertyBlock::GetFloatArray(PropertyId id) const { return AllAs<float>(Numbers(id)); }
std::vector<Vector4> PropertyBlock::GetVectorArray(PropertyId id) const { return AllAs<Vector4>(Numbers(id)); }
std::vector<Matrix4x4> PropertyBlock::GetMatrixArray(PropertyId id) const { return AllAs<Matrix4x4>(Numbers(id)); }

// An id can be in both lists, since setting a number does not remove a texture of the same id, nor
// the other way round.
bool PropertyBlock::Has(PropertyId id) const { return Find(numbers, id) || Find(textures, id); }

void PropertyBlock::Clear() {
  numbers.clear();
  textures.clear();
  storage.clear();
  // A block that has never held numbers has stamp 0 as well, so the two compare as equal.
  stamp = 0;
}

void PropertyBlock::Merge(const PropertyBlock& other) {
  for (const NumberEntry& entry : other.numbers) SetNumbers(entry.id, other.Numbers(entry.id));
  for (const TextureEntry& entry : other.textures) SetTexture(entry.id, entry.texture);
}

int64_t PropertyBlock::MemorySize() const {
  return static_cast<int64_t>(numbers.capacity() * sizeof(NumberEntry) + textures.capacity() * sizeof(TextureEntry) +
                              storage.capacity() * sizeof(float));
}

void LoadValue(PropertyBlock& block, const Json& json, LoadContext& context) {
  for (const Json::Member& member : json.Members()) {
    const Json& value = member.second;
    context.Within(member.first, [&] {
      if (value.IsNumber()) {
        block.SetFloat(member.first, value.AsFloat());
      } else if (value.IsArray()) {
        block.SetNumbers(member.first, LoadAs<std::vector<float>>(value, context));
      } else if (value.IsText() && value.AsText().starts_with('#')) {
        block.SetColor(member.first, LoadAs<Color>(value, context));
      } else {
        // Whatever the tests above leave over, such as text without a leading '#', is read as a
        // reference to a texture.
        block.SetTexture(member.first, LoadAs<Ref<Texture>>(value, context));
      }
    });
  }
}

void PropertyBlock::Describe(TypeBuilder<PropertyBlock>& type) {
  type.Constructor<>().Property("IsEmpty", &PropertyBlock::IsEmpty).Method("Clear", &PropertyBlock::Clear);
  DescribeProperties(type);
}

}  // namespace Vell
