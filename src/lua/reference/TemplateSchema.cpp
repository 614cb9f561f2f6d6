/*
 * Builds, as text, a JSON Schema against which template, scene, material and data asset files can
 * be checked. TemplateSchema makes one SchemaWriter, whose Write collects the classes that can be
 * made and then walks their fields. A class is not nested inside the schema of a field that uses
 * it: the field holds a `$ref`, and the Define methods put the named schema into the shared
 * `definitions` table when it is first needed. Asking for a field's schema therefore also fills
 * that table, so Write puts the table into its result only after the last definition. Comments and
 * default values come from the Declarations.
 */
#include "lua/reference/TemplateSchema.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Stored.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeDescription.h"

namespace Qelua {

using namespace Vell;

namespace {

Json Schema(std::vector<Json::Member> members) { return Json::Object(std::move(members)); }
// Makes only the link. The caller must see to it that `definitions` gets an entry of exactly this
// name, before or after.
Json Ref(std::string_view name) { return Schema({{"$ref", fmt::format("#/definitions/{}", name)}}); }
Json AnyOf(std::vector<Json> schemas) { return Schema({{"anyOf", Json::Array(std::move(schemas))}}); }
Json OfType(const char* type) { return Schema({{"type", type}}); }

// Both bounds are inclusive: Numbers(3, 4) takes [1, 0, 0] and [1, 0, 0, 1] but neither two
// numbers nor five.
Json Numbers(size_t fewest, size_t most) {
  return Schema({{"type", "array"}, {"items", OfType("number")}, {"minItems", fewest}, {"maxItems", most}});
}

/// The forms of the classes that read themselves, as docs/templates.md lists them.
Json OwnForm(const Type& type) {
  const std::string& name = type.FullName();
  // Takes "#ff8000", "#ff800080" or [1, 0.5, 0]. The pattern is anchored at both ends, since JSON
  // Schema patterns otherwise match anywhere in the text; seven digits fail.
  const Json colour =
      AnyOf({Schema({{"type", "string"}, {"pattern", "^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"}}), Numbers(3, 4)});
  // Functions rather than finished schemas, so that only the form asked for is built. Two of them
  // capture the local `colour` by reference, so they must not outlive this call.
  const std::map<std::string, std::function<Json()>, std::less<>> forms{
      {"Vell.Vector2", [] { return Numbers(2, 2); }},
      {"Vell.Vector3",
       [] {
         return AnyOf({OfType("number"), Numbers(3, 3)});
       }},
      {"Vell.Vector4", [] { return Numbers(4, 4); }},
      {"Vell.Quaternion", [] { return Numbers(3, 4); }},
      {"Vell.Rect", [] { return Numbers(4, 4); }},
      {"Vell.Color", [&] { return colour; }},
      {"Vell.Color32", [&] { return colour; }},
      {"Vell.Bounds",
       [] {
         return Schema({{"type", "object"},
                        {"properties", Schema({{"center", Ref("Vell.Vector3")}, {"size", Ref("Vell.Vector3")}})},
                        {"additionalProperties", false}});
       }},
      {"Vell.AnimationCurve",
       [] {
         return AnyOf({OfType("number"), Schema({{"type", "array"}, {"items", Numbers(2, 4)}})});
       }},
      {"Vell.Gradient",
       [] {
         const Json keys = Schema({{"type", "array"}, {"items", OfType("array")}});
         return AnyOf({keys, Schema({{"type", "object"},
                                     {"properties", Schema({{"fixed", OfType("boolean")}, {"keys", keys}})}})});
       }},
      {"Vell.LayerMask",
       [] {
         const Json layer = AnyOf({OfType("integer"), OfType("string")});
         return AnyOf({layer, Schema({{"type", "array"}, {"items", layer}})});
       }},
  };
  const auto found = forms.find(name);
  if (found != forms.end()) return found->second();
  // A schema with nothing but a description rejects no value, so a class without an entry above is
  // left unchecked rather than refused.
  return Schema({{"description", fmt::format("Written as {} reads it.", type.Name())}});
}

/// Writes the definitions that the fields need as it meets them.
class SchemaWriter {
 public:
  // Keeps a reference to the declarations, which must outlive the writer.
  explicit SchemaWriter(const Declarations& declarations) : declarations(declarations) {}

  Json Write() {
    std::vector<const Type*> components;
    std::vector<const Type*> assets;
    for (const Type* type : Type::All()) {
      if (type->Description().isEnum) continue;
      // A class without `createObject` cannot be made from its name, so it is not offered as a
      // "type". Its fields still appear in the classes derived from it, because Define walks the
      // lineage.
      if (type->IsA(TypeOf<Component>()) && type->Description().createObject) components.push_back(type);
      const bool standsAlone = !type->IsA(TypeOf<Component>()) && !type->IsA(TypeOf<GameObject>());
      if (standsAlone && type->IsA(TypeOf<Object>()) && type->Description().createObject) assets.push_back(type);
    }
    // These entries link to the classes by name, so they can be set before the classes themselves
    // are defined below.
    definitions.Set("component", Dispatch(components, "A component: its \"type\" names its class."));
    definitions.Set("asset", Dispatch(assets, "A data asset or a material: its \"type\" names its class."));
    definitions.Set("object", TemplateObject());
    definitions.Set(
        "scene", Schema({{"type", "object"},
                         {"description", "A scene: one template object per root."},
                         {"required", Json::Array({"objects"})},
                         {"properties", Schema({{"objects", Schema({{"type", "array"}, {"items", Ref("object")}})}})},
                         {"additionalProperties", false}}));
    for (const Type* type : components) Define(*type);
    for (const Type* type : assets) Define(*type);
    // FindMaterial falls back to Object when no material class is registered; this keeps the link
    // made from its result from pointing at nothing.
    Define(TypeOf<Vell::Object>());
    // Chooses the kind of file by the keys it has, in this order: "objects" makes a scene, "type"
    // an asset, "shader" a material, and anything else a template object. A file with both "type"
    // and "shader" is thus checked as the class that it names, and {"name": "Crate", "children":
    // []} as an object.
    Json otherwise = Schema({{"if", Schema({{"required", Json::Array({"type"})}})},
                             {"then", Ref("asset")},
                             {"else", Schema({{"if", Schema({{"required", Json::Array({"shader"})}})},
                                              {"then", Ref(FindMaterial().FullName())},
                                              {"else", Ref("object")}})}});
    return Schema({{"$schema", "http://json-schema.org/draft-07/schema#"},
                   {"title", "Templates, scenes, materials and data assets"},
                   {"description", "Written by `halcyra --write-lua-reference` from the class descriptions."},
                   {"if", Schema({{"required", Json::Array({"objects"})}})},
                   {"then", Ref("scene")},
                   {"else", otherwise},
                   {"definitions", definitions}});
  }

 private:
  static const Type& FindMaterial() {
    const Type* material = Type::Find("Vell.Material");
    return material ? *material : TypeOf<Vell::Object>();
  }

  /// The names that a "type" may give for the class: its full name, its names for scripts, and its bare name when
  /// that finds it.
  static std::vector<std::string> NamesOf(const Type& type) {
    std::vector<std::string> names{type.FullName()};
    for (const std::string& path : type.Description().scriptNames) names.push_back(path);
    // Two classes in different namespaces may share a bare name. It is listed only for the class
    // that the lookup returns, so the schema does not offer it for the other one.
    if (Type::Find(type.Name()) == &type) names.emplace_back(type.Name());
    // `unique` drops only neighbouring duplicates, so the sort has to come first. A script name
    // may equal the full or the bare name.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }

  static Json NameList(const std::vector<std::string>& names) {
    Json list = Json::Array();
    for (const std::string& name : names) list.Add(name);
    return list;
  }

  // Lists the accepted names once for completion and adds one if/then case per class. All cases
  // stand in `allOf`, but one whose `if` fails demands nothing, so only the class named by "type"
  // is enforced. An `if` on `properties` alone also holds when the key is absent; the outer
  // `required` already refuses such a value.
  Json Dispatch(const std::vector<const Type*>& types, std::string_view description) {
    std::vector<std::string> all;
    Json cases = Json::Array();
    for (const Type* type : types) {
      const std::vector<std::string> names = NamesOf(*type);
      all.insert(all.end(), names.begin(), names.end());
      cases.Add(Schema({{"if", Schema({{"properties", Schema({{"type", Schema({{"enum", NameList(names)}})}})}})},
                        {"then", Ref(type->FullName())}}));
    }
    std::ranges::sort(all);
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return Schema({{"type", "object"},
                   {"description", description},
                   {"required", Json::Array({"type"})},
                   {"properties", Schema({{"type", Schema({{"enum", NameList(all)}})}})},
                   {"allOf", cases}});
  }

  // Unknown keys are refused, so a key that templates learn to read must be added here too.
  // Children link back to "object", which lets the schema describe any depth.
  Json TemplateObject() {
    const auto described = [](const char* type, const char* text) {
      return Schema({{"type", type}, {"description", text}});
    };
    const Json vector = Ref("Vell.Vector3");
    return Schema(
        {{"type", "object"},
         {"description", "A template object: a game object with its components and children."},
         {"properties",
          Schema({{"name", described("string", "The object's name; a template's root takes its file's.")},
                  {"template", described("string", "Starts the object as a copy of another template or a model.")},
                  {"active", described("boolean", "Whether the object is active.")},
                  {"layer", AnyOf({described("string", "A layer's name."), described("integer", "From 0 to 31.")})},
                  {"tag", described("string", "The object's tag.")},
                  {"static", described("boolean", "Whether the object is promised never to move.")},
                  {"position", vector},
                  {"rotation", Ref("Vell.Quaternion")},
                  {"scale", vector},
                  {"components", Schema({{"type", "array"}, {"items", Ref("component")}})},
                  {"children", Schema({{"type", "array"}, {"items", Ref("object")}})}})},
         {"additionalProperties", false}});
  }

  /// The class's fields, its bases' first; for an asset, which stands alone, also its "name".
  void Define(const Type& type) {
    // The class is marked before its fields are walked. A class whose fields lead back to it
    // returns here on the second visit, and the link made there is resolved by the entry set at
    // the end; marking later would recurse without end.
    if (!defined.insert(&type).second) return;
    const bool isAsset =
        type.IsA(TypeOf<Vell::Object>()) && !type.IsA(TypeOf<Component>()) && !type.IsA(TypeOf<GameObject>());
    Json properties = Json::Object();
    // Allowed but not required, as a value whose class is already known from its field may leave
    // it out.
    properties.Set("type", Schema({{"enum", NameList(NamesOf(type))}, {"description", "The class."}}));
    if (isAsset) properties.Set("name", Schema({{"type", "string"}, {"description", "The asset's name."}}));
    const auto lineage = type.Lineage();
    // Inherited fields are copied in rather than linked, because `additionalProperties` sees only
    // the properties listed beside it and would refuse those of a linked base.
    for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
      const Type& owner = *ancestor->type;
      // Looked up under the class that declares the field, not the one being defined, since that
      // is where its comment and initialiser are recorded.
      const Declarations::Class* declared = declarations.Find(owner.FullName());
      for (const StoredField& field : owner.Description().fields) {
        // A field without a form gets an empty schema, which accepts any value. FormSchema may
        // itself add definitions while this class is still being built.
        Json schema = field.form ? FormSchema(*field.form) : Json::Object();
        if (declared) Annotate(schema, declared->fields, field);
        properties.Set(field.name, std::move(schema));
      }
    }
    Json schema = Schema({{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}});
    if (const Declarations::Class* declared = declarations.Find(type.FullName())) {
      if (!declared->comment.empty()) schema.Set("description", declared->comment);
    }
    definitions.Set(type.FullName(), std::move(schema));
  }

  /// The field's comment, and its default where the C++ initialiser is a plain value.
  static void Annotate(Json& schema, const std::map<std::string, Declarations::Field, std::less<>>& fields,
                       const StoredField& field) {
    const auto found = fields.find(field.name);
    if (found == fields.end()) return;
    std::string description = found->second.comment;
    const std::string& initialiser = found->second.initialiser;
    if (!initialiser.empty()) {
      // An initialiser of `0.5f` becomes the default 0.5. One that is no plain value, such as a
      // constructor call, is quoted at the end of the description instead, after a space if there
      // is a comment.
      if (std::optional<Json> value = PlainValue(initialiser, field)) {
        schema.Set("default", std::move(*value));
      } else {
        description += fmt::format("{}Default: `{}`.", description.empty() ? "" : " ", initialiser);
      }
    }
    if (!description.empty()) schema.Set("description", description);
  }

  // Turns C++ source text into a JSON value, trying booleans, quoted strings, numbers and
  // enumeration constants in turn. An empty result means that the text is not such a value, and
  // Annotate then quotes it.
  static std::optional<Json> PlainValue(std::string text, const StoredField& field) {
    if (text == "true" || text == "false") return Json(text == "true");
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
      // C++ has escapes that JSON lacks, such as `\x41`. A literal that the parser refuses by
      // throwing counts as no plain value, so one odd initialiser does not stop the whole schema.
      try {
        return Json::Parse(text);
      } catch (...) {
        return std::nullopt;
      }
    }
    // Drops the float suffix, so `2.5f` is read as 2.5. In text that begins with `0x` a final F is
    // a digit and stays.
    if (!text.empty() && (text.back() == 'f' || text.back() == 'F') && text.find("0x") != 0) text.pop_back();
    if (const std::optional<double> number = Strings::ParseDouble(text)) {
      // The spelling decides the kind: `10` and `10f` give an integer, `10.0f` and `1e3` a
      // floating-point number.
      return text.find_first_of(".eE") == std::string::npos ? Json(static_cast<int64_t>(*number)) : Json(*number);
    }
    // An enumeration's constant, named as templates name it.
    if (field.form && field.form->kind == StoredForm::Kind::Enum) {
      // Keeps what follows the last `::`, so `Vell::Mode::Fast` becomes "Fast". The name is used
      // only if the enumeration has a member so called; otherwise there is no default.
      const size_t colons = text.rfind("::");
      const std::string name = colons == std::string::npos ? text : text.substr(colons + 2);
      if (field.form->type().Description().FindMember(name)) return Json(name);
    }
    return std::nullopt;
  }

  // Null is added here and not in the switch, so it works alike for each kind. Lists and maps come
  // back through this method for their parts, so a list of nullable numbers accepts [1, null].
  Json FormSchema(const StoredForm& form) {
    Json schema = PlainFormSchema(form);
    return form.acceptsNull ? AnyOf({std::move(schema), OfType("null")}) : schema;
  }

  Json PlainFormSchema(const StoredForm& form) {
    switch (form.kind) {
      case StoredForm::Kind::Bool:
        return OfType("boolean");
      case StoredForm::Kind::Integer:
        return OfType("integer");
      case StoredForm::Kind::Number:
        return OfType("number");
      case StoredForm::Kind::Text:
        return OfType("string");
      case StoredForm::Kind::Enum:
        return Ref(DefineEnum(form.type()));
      case StoredForm::Kind::Own:
        return Ref(DefineOwn(form.type()));
      // The class must be defined as well as linked, since Write itself defines only components,
      // assets and Object. The value may also be an array, whose elements are not checked.
      case StoredForm::Kind::Fields:
        Define(form.type());
        return AnyOf({Ref(form.type().FullName()), OfType("array")});
      case StoredForm::Kind::Reference: {
        const Type& type = form.type();
        const bool inFile = type.IsA(TypeOf<Component>()) || type.IsA(TypeOf<GameObject>());
        const Json name = Schema({{"type", "string"},
                                  {"description", inFile ? "\"@path\" to an object of the same file, \"@path:Type\" "
                                                           "for one of its components."
                                                         : "The asset's name, or \"@path\" within the same file."}});
        // Components and game objects can only be pointed at by text; other references may also be
        // written out in place.
        if (inFile) return name;
        // An asset written in place may be of any class derived from the one that the field takes.
        return AnyOf({name, Ref(DefineRows(type))});
      }
      case StoredForm::Kind::Row:
        return AnyOf({Ref(DefineRows(form.type())), OfType("array")});
      case StoredForm::Kind::List:
        return Schema({{"type", "array"}, {"items", FormSchema(*form.part)}});
      case StoredForm::Kind::Map:
        return Schema({{"type", "object"}, {"additionalProperties", FormSchema(*form.part)}});
    }
    // Reached only by a kind that has no case above; the empty schema accepts anything.
    return Json::Object();
  }

  std::string DefineEnum(const Type& type) {
    const std::string name = type.FullName();
    if (!definitions.Find(name)) {
      Json constants = Json::Array();
      for (const Member& member : type.Description().members) {
        // Members of other kinds than constants are left out, as they are not values of the
        // enumeration.
        if (member.kind == Member::Kind::Constant) constants.Add(member.name);
      }
      // One value is a constant's name or an integer. The schema takes either alone or an array
      // mixing them, such as ["Fast", 2] for an enumeration with a constant Fast.
      const Json one = AnyOf({Schema({{"enum", constants}}), OfType("integer")});
      Json schema = AnyOf({one, Schema({{"type", "array"}, {"items", one}})});
      const Declarations::Class* declared = declarations.Find(name);
      if (declared && !declared->comment.empty()) schema.Set("description", declared->comment);
      definitions.Set(name, std::move(schema));
    }
    return name;
  }

  std::string DefineOwn(const Type& type) {
    // Defined by name on first use; later fields of the same class only get the link.
    if (!definitions.Find(type.FullName())) definitions.Set(type.FullName(), OwnForm(type));
    return type.FullName();
  }

  /// The classes that a row of `base`, or an asset of it written in place, may be: `base` and those derived from it
  /// that can be made bare, each named by its "type"; without one, `base` itself.
  std::string DefineRows(const Type& base) {
    // The suffix keeps this entry apart from the one for `base` itself, which Define stores under
    // the bare full name and to which this one links.
    const std::string name = base.FullName() + " row";
    if (definitions.Find(name)) return name;
    // A placeholder that ends recursion: defining the classes below may meet a field with rows of
    // this same `base`, which then finds the name and returns. The real schema replaces it at the
    // end.
    definitions.Set(name, Json::Object());
    std::vector<const Type*> kinds;
    for (const Type* type : Type::All()) {
      if (type->IsA(base) && (type->Description().createShared || type->Description().createObject)) {
        kinds.push_back(type);
      }
    }
    Json cases = Json::Array();
    for (const Type* type : kinds) {
      Define(*type);
      // Here "type" may be missing, so each `if` must also require it. Without that, a row with no
      // "type" would satisfy the condition of all the cases at once and be held to each class
      // together.
      cases.Add(Schema({{"if", Schema({{"properties", Schema({{"type", Schema({{"enum", NameList(NamesOf(*type))}})}})},
                                       {"required", Json::Array({"type"})}})},
                        {"then", Ref(type->FullName())}}));
    }
    // A base that cannot be made is not among the kinds, yet rows without a "type" are checked
    // against it, so it needs its own definition.
    if (!Find(kinds, base)) Define(base);
    definitions.Set(name, Schema({{"type", "object"},
                                  {"allOf", cases},
                                  {"if", Schema({{"not", Schema({{"required", Json::Array({"type"})}})}})},
                                  {"then", Ref(base.FullName())}}));
    return name;
  }

  static bool Find(const std::vector<const Type*>& types, const Type& type) {
    return std::ranges::find(types, &type) != types.end();
  }

  const Declarations& declarations;
  // Holds three sorts of key: the fixed ones from Write ("component", "asset", "object", "scene"),
  // full class names, and full names with " row" added.
  Json definitions = Json::Object();
  // The classes that Define has begun, which may not be in `definitions` yet.
  std::set<const Type*> defined;
};

}  // namespace

std::string TemplateSchema(const Declarations& declarations) {
  SchemaWriter writer(declarations);
  return writer.Write().Dump(1) + "\n";
}

}  // namespace Qelua
