#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/reflect/Traits.h"
#include "engine/reflect/Value.h"

namespace Vell {

/// The file being read and the place in it, and the way to what it refers to.
class LoadContext {
 public:
  /// Gives the asset of that class that a text names; empty when there is none.
  using AssetResolver = Callback<Ref<Object>(std::string_view reference, const Type& type)>;

  explicit LoadContext(std::string fileName, AssetResolver resolveAsset = {});

  /// Runs `load` one step deeper into the file. An error from it comes out naming the file and the place.
  void Within(std::string_view step, FunctionRef<void()> load);
  void Within(size_t index, FunctionRef<void()> load);

  /// The object that a stored reference names: null, "@" and a path, an asset's name, or an asset written in place.
  Ref<Object> Resolve(const Json& reference, const Type& type);

  const std::string& FileName() const { return fileName; }

  /// Finds "@" references, while a template or a scene is read.
  AssetResolver resolveLocal;

 private:
  std::string fileName;
  AssetResolver resolveAsset;
  std::vector<std::string> place;
};

/// The copies made by one cloning, by the ids of their originals.
class CloneMap {
 public:
  void Add(const Object& original, Object& copy);
  /// The copy's cell when the object is among those cloned, else its own.
  ObjectCell* Remap(ObjectCell* cell) const;

 private:
  std::unordered_map<const ObjectCell*, ObjectCell*> copies;
};

/// Sets the stored fields that a JSON object names. A "type" that names the class is passed over; an unknown member
/// throws. An array gives the fields in the order of their description.
void LoadFields(const Type& type, void* instance, const Json& json, LoadContext& context);
/// Copies the stored fields. False when the class has none.
bool CloneFields(const Type& type, const void* from, void* to, const CloneMap& map);

/// The class that a JSON object's "type" names, which must be a `base`; `base` itself without that member.
const Type& StoredType(const Json& json, const Type& base);
/// An enumeration's value from a number, a constant's name, or an array of them.
int64_t LoadEnum(const Type& type, const Json& json);
/// A new instance of the registered class; throws when it cannot be made without arguments.
Boxed CreateShared(const Type& type);

// A class with a JSON form of its own declares such an overload beside itself.
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Color32;
struct Rect;
struct Bounds;
class AnimationCurve;
class Gradient;
void LoadValue(Vector2& value, const Json& json, LoadContext& context);
void LoadValue(Vector3& value, const Json& json, LoadContext& context);
void LoadValue(Vector4& value, const Json& json, LoadContext& context);
void LoadValue(Quaternion& value, const Json& json, LoadContext& context);
void LoadValue(Color& value, const Json& json, LoadContext& context);
void LoadValue(Color32& value, const Json& json, LoadContext& context);
void LoadValue(Rect& value, const Json& json, LoadContext& context);
void LoadValue(Bounds& value, const Json& json, LoadContext& context);
void LoadValue(AnimationCurve& value, const Json& json, LoadContext& context);
void LoadValue(Gradient& value, const Json& json, LoadContext& context);
void LoadValue(Json& value, const Json& json, LoadContext& context);

/// What a stored field looks like in JSON, for the schema that editors check templates and scenes against.
struct StoredForm {
  enum class Kind {
    Bool,
    Integer,
    Number,
    Text,
    Enum,       ///< A constant's name, a number, or for flags an array of them.
    Own,        ///< A class with a `LoadValue` of its own: a vector, a colour, a curve.
    Fields,     ///< A described class, field by field.
    Reference,  ///< An object of the same file, or an asset.
    Row,        ///< An instance of a described class or of one derived from it, named by its "type".
    List,
    Map,  ///< A JSON object of text keys.
  };

  Kind kind;
  const Type& (*type)() = nullptr;   ///< The enumeration, or the class that is stored, referred to or a row's base.
  const StoredForm* part = nullptr;  ///< A list's element, a map's value.
  bool acceptsNull = false;
};

template <class T>
consteval StoredForm FormOf() {
  using Kind = StoredForm::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return {Kind::Bool};
  } else if constexpr (std::is_integral_v<T>) {
    return {Kind::Integer};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {Kind::Number};
  } else if constexpr (std::is_enum_v<T>) {
    return {Kind::Enum, &TypeOf<T>};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {Kind::Text};
  } else if constexpr (requires(T & value, const Json& json, LoadContext& context) {
                         LoadValue(value, json, context);
                       }) {
    return {Kind::Own, &TypeOf<T>};
  } else {
    return {Kind::Fields, &TypeOf<T>};
  }
}

/// How a field of type `T` is read from JSON and copied into a clone. This general case covers numbers, texts,
/// enumerations, classes with a `LoadValue`, and described classes, which go field by field.
template <class T>
struct Stored {
  static constexpr StoredForm form = FormOf<T>();

  static void Load(T& value, const Json& json, LoadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
      value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      value = NarrowInteger<T>(json.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(LoadEnum(TypeOf<T>(), json));
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = json.AsText();
    } else if constexpr (requires { LoadValue(value, json, context); }) {
      LoadValue(value, json, context);
    } else {
      LoadFields(TypeOf<T>(), &value, json, context);
    }
  }

  static void Clone(const T& from, T& to, const CloneMap& map) {
    if constexpr (std::is_class_v<T> && !std::is_trivially_copyable_v<T>) {
      if (CloneFields(TypeOf<T>(), &from, &to, map)) return;
    }
    if constexpr (std::is_copy_assignable_v<T>) to = from;
  }
};

template <class T>
struct Stored<Ref<T>> {
  static constexpr StoredForm form{StoredForm::Kind::Reference, &TypeOf<T>, nullptr, true};
  static void Load(Ref<T>& value, const Json& json, LoadContext& context) {
    value = Ref<T>::FromCell(context.Resolve(json, TypeOf<T>()).Cell());
  }
  static void Clone(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
    to = Ref<T>::FromCell(map.Remap(from.Cell()));
  }
};

template <class T>
struct Stored<std::optional<T>> {
  static constexpr StoredForm form{Stored<T>::form.kind, Stored<T>::form.type, Stored<T>::form.part, true};
  static void Load(std::optional<T>& value, const Json& json, LoadContext& context) {
    json.IsNull() ? value.reset() : Stored<T>::Load(value.emplace(), json, context);
  }
  static void Clone(const std::optional<T>& from, std::optional<T>& to, const CloneMap& map) {
    from ? Stored<T>::Clone(*from, to.emplace(), map) : to.reset();
  }
};

/// A row of any class derived from `T`, named by its "type". A clone gets its own.
template <class T>
struct Stored<std::shared_ptr<T>> {
  static constexpr StoredForm form{StoredForm::Kind::Row, &TypeOf<T>, nullptr, true};
  static void Load(std::shared_ptr<T>& value, const Json& json, LoadContext& context) {
    if (json.IsNull()) return value.reset();
    const Boxed row = CreateShared(StoredType(json, TypeOf<T>()));
    LoadFields(*row.type, row.instance.get(), json, context);
    value = row.As<T>();
  }
  static void Clone(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneMap& map) {
    if (!from) return to.reset();
    const Boxed original = Boxed::Of(from);
    const Boxed row = CreateShared(*original.type);
    CloneFields(*row.type, original.instance.get(), row.instance.get(), map);
    to = row.As<T>();
  }
};

template <class T>
struct Stored<std::vector<T>> {
  static constexpr StoredForm form{StoredForm::Kind::List, nullptr, &Stored<T>::form};
  static void Load(std::vector<T>& items, const Json& json, LoadContext& context) {
    items.clear();
    for (const Json& element : json.Items()) {
      T item{};
      context.Within(items.size(), [&] { Stored<T>::Load(item, element, context); });
      items.push_back(std::move(item));
    }
  }
  static void Clone(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      to = from;
    } else {
      to.clear();
      to.reserve(from.size());
      for (const T& item : from) Stored<T>::Clone(item, to.emplace_back(), map);
    }
  }
};

template <class T, size_t Size>
struct Stored<std::array<T, Size>> {
  static constexpr StoredForm form{StoredForm::Kind::List, nullptr, &Stored<T>::form};
  static void Load(std::array<T, Size>& items, const Json& json, LoadContext& context) {
    for (size_t i = 0; i < json.Items().size(); ++i) {
      context.Within(i, [&] { Stored<T>::Load(At(items, i), json.Items()[i], context); });
    }
  }
  static void Clone(const std::array<T, Size>& from, std::array<T, Size>& to, const CloneMap& map) {
    for (size_t i = 0; i < Size; ++i) Stored<T>::Clone(from[i], to[i], map);
  }
};

/// A map with text keys is a JSON object.
template <MapLike Map>
struct Stored<Map> {
  using Mapped = std::remove_cvref_t<decltype(std::declval<Map>().begin()->second)>;
  static constexpr StoredForm form{StoredForm::Kind::Map, nullptr, &Stored<Mapped>::form};
  static void Load(Map& entries, const Json& json, LoadContext& context) {
    entries = Map();
    for (const Json::Member& member : json.Members()) {
      context.Within(member.first, [&] { Stored<Mapped>::Load(entries[member.first], member.second, context); });
    }
  }
  static void Clone(const Map& from, Map& to, const CloneMap& map) {
    to = Map();
    for (const auto& entry : from) Stored<Mapped>::Clone(entry.second, to[entry.first], map);
  }
};

/// Reads any storable value.
template <class T>
T LoadAs(const Json& json, LoadContext& context) {
  T value{};
  Stored<T>::Load(value, json, context);
  return value;
}

}  // namespace Vell
