/*
 * Fills instances from JSON and copies them, led by the stored fields in their type descriptions.
 * `LoadFields` and `CloneFields` go through a class and its bases and give each field's own
 * function the address of the subobject that declares it; nested values lead back here through
 * those functions. `LoadContext` follows the position in the file for error messages and turns
 * references into objects. `CloneMap` redirects references between cloned objects to the copies.
 */
#include "engine/reflect/Stored.h"

#include <algorithm>

#include "engine/base/ScopeExit.h"
#include "engine/object/Template.h"
#include "engine/reflect/TypeDescription.h"

namespace Vell {
namespace {

/// An error that already names its file and place.
class PlacedError : public Error {
 public:
  using Error::Error;
};

/// A stored field, and where the class that declares it lies in the instance.
struct LocatedField {
  const StoredField* field;
  ptrdiff_t offset;
};

/// The bases' fields first.
std::vector<LocatedField> AllFields(const Type& type) {
  // The order matters to JSON arrays, which name fields by index: a base with fields a and b and a
  // class adding c gives a at 0, b at 1 and c at 2.
  std::vector<LocatedField> fields;
  const auto lineage = type.Lineage();
  for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
    for (const StoredField& field : ancestor->type->Description().fields) fields.push_back({&field, ancestor->offset});
  }
  return fields;
}

const LocatedField& FieldNamed(const std::vector<LocatedField>& fields, std::string_view name, const Type& type) {
  // From the back, so that a class may describe a field of its base anew.
  for (size_t i = fields.size(); i-- > 0;) {
    if (fields[i].field->name == name) return fields[i];
  }
  std::string known;
  for (const LocatedField& each : fields) known += fmt::format("{}{}", known.empty() ? "" : ", ", each.field->name);
  throw Error("{} has no field \"{}\" (it has: {})", type.FullName(), name, known);
}

}  // namespace

LoadContext::LoadContext(std::string fileName, AssetResolver resolveAsset)
    : fileName(std::move(fileName)), resolveAsset(std::move(resolveAsset)) {}

void LoadContext::Within(std::string_view step, FunctionRef<void()> load) {
  place.emplace_back(step);
  // Pops the step even when `load` throws. It runs after the handlers below, so they still see the
  // whole path.
  const ScopeExit leave([this] { place.pop_back(); });
  try {
    load();
  } catch (const PlacedError&) {
    // The innermost call has already written the full path, so the outer ones pass the error on
    // unchanged.
    throw;
  } catch (const std::exception& error) {
    // A dot goes before a step unless it comes first, is empty or is an index: "items", "[2]" and
    // "name" give "items[2].name".
    std::string path;
    for (const std::string& each : place)
      path += (path.empty() || each.empty() || each.starts_with('[') ? "" : ".") + each;
    throw PlacedError("{}{}{}: {}", fileName, path.empty() ? "" : ", at ", path, error.what());
  }
}

void LoadContext::Within(size_t index, FunctionRef<void()> load) { Within(fmt::format("[{}]", index), load); }

Ref<Object> LoadContext::Resolve(const Json& reference, const Type& type) {
  if (reference.IsNull()) return nullptr;
  if (reference.IsObject()) return ReadAsset(reference, type, *this);

  const std::string_view name = reference.AsText();
  if (name.empty()) return nullptr;
  // "@Door/Handle" asks `resolveLocal` for "Door/Handle"; a text without the "@" goes to
  // `resolveAsset` whole.
  Ref<Object> found = name.starts_with('@') ? resolveLocal(name.substr(1), type) : resolveAsset(name, type);
  // A field that holds a component may name the object or the template that carries it.
  if (found && !found->GetType().IsA(type) && found->GetType().IsA(TypeOf<GameObject>())) {
    found = found.As<GameObject>()->GetComponent(type);
  }
  // Checked after the step to a component, since that may have found none.
  if (!found || !found->GetType().IsA(type)) throw Error("there is no {} \"{}\"", type.Name(), name);
  return found;
}

// Has to happen before the fields that refer to `original` are cloned, or they keep pointing at
// it.
void CloneMap::Add(const Object& original, Object& copy) { copies[original.Cell()] = copy.Cell(); }

ObjectCell* CloneMap::Remap(ObjectCell* cell) const {
  const auto copy = copies.find(cell);
  return copy == copies.end() ? cell : copy->second;
}

void LoadFields(const Type& type, void* instance, const Json& json, LoadContext& context) {
  const std::vector<LocatedField> fields = AllFields(type);
  const auto load = [&](const LocatedField& located, const Json& value) {
    located.field->load(*located.field, static_cast<std::byte*>(instance) + located.offset, value, context);
  };
  if (json.IsArray()) {
    // A short array leaves the remaining fields as they were; an item beyond the last field makes
    // `At` throw.
    for (size_t i = 0; i < json.Items().size(); ++i) context.Within(i, [&] { load(At(fields, i), json.Items()[i]); });
    return;
  }
  // Only where the class is named by it is "type" no field: a row may well have a field of that name.
  for (const Json::Member& member : json.Members()) {
    // A "type" that names another class is treated as a field, and so throws where there is none
    // of that name.
    if (member.first == "type" && member.second.IsText() && Type::Find(member.second.AsText()) == &type) continue;
    context.Within(member.first, [&] { load(FieldNamed(fields, member.first, type), member.second); });
  }
}

bool CloneFields(const Type& type, const void* from, void* to, const CloneMap& map) {
  bool any = false;
  const auto lineage = type.Lineage();
  for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
    for (const StoredField& field : ancestor->type->Description().fields) {
      field.clone(field, static_cast<const std::byte*>(from) + ancestor->offset,
                  static_cast<std::byte*>(to) + ancestor->offset, map);
      any = true;
    }
  }
  // On false, `Stored<T>::Clone` falls back to plain assignment.
  return any;
}

const Type& StoredType(const Json& json, const Type& base) {
  const Json* name = json.Find("type");
  const auto& ownFields = base.Description().fields;
  // When `base` itself describes a field called "type", the member is data, and the row is always
  // a `base`.
  if (!name || std::ranges::find(ownFields, "type", &StoredField::name) != ownFields.end()) return base;
  const Type* type = Type::Find(name->AsText());
  if (!type) throw Error("there is no type \"{}\"", name->AsText());
  if (!type->IsA(base)) throw Error("{} is no {}", type->FullName(), base.Name());
  return *type;
}

int64_t LoadEnum(const Type& type, const Json& json) {
  if (json.IsNumber()) return CheckEnum(type, json.AsInteger());
  if (json.IsArray()) {
    // Each item is checked by itself and the sum of the bits once more: constants 1 and 4 combine
    // to 5. An empty array gives 0, which is checked too.
    int64_t combined = 0;
    for (const Json& item : json.Items()) combined |= LoadEnum(type, item);
    return CheckEnum(type, combined);
  }
  if (const Member* constant = type.Description().FindMember(json.AsText())) return constant->constant.AsInteger();
  throw Error("{} has no value \"{}\"", type.FullName(), json.AsText());
}

Boxed CreateShared(const Type& type) {
  if (!type.Description().createShared) throw Error("{} cannot be made from a file", type.FullName());
  return type.Description().createShared();
}

}  // namespace Vell
