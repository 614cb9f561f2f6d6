/*
 * Turns parsed JSON into object templates, scene roots and single assets. Object trees go through
 * one reader that makes the objects and components of all roots first and fills in fields
 * afterwards, so a stored reference may point forward or into another root. While it works, its
 * own lookup of local paths stands in for the one in the load context, and the former is put back
 * on return or throw. If a step fails, the roots made so far are destroyed before the error
 * travels on.
 */
#include "engine/object/Template.h"

#include <algorithm>
#include <array>

#include "engine/base/ScopeExit.h"
#include "engine/object/Layers.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Stored.h"

namespace Vell {

/// Reads object trees in two passes: first the objects and components, then the fields, which may name any of them.
class TemplateReader {
 public:
  TemplateReader(LoadContext& context, bool isScene) : context(context), isScene(isScene) {}

  /// `forEachRoot` calls its argument with the index and the JSON of each root.
  using RootVisitor = FunctionRef<void(size_t, const Json&)>;
  // Calls `forEachRoot` twice, which must visit the same roots in the same order, because the
  // second pass picks from `nodes` by index. `OnLoaded` waits until the fields of all roots are
  // filled, so a component may look at others there.
  std::vector<Ref<GameObject>> Read(FunctionRef<void(RootVisitor)> forEachRoot) {
    const auto outer = std::exchange(context.resolveLocal,
                                     [this](std::string_view path, const Type& /*type*/) { return FindLocal(path); });
    const ScopeExit restore([&] { context.resolveLocal = outer; });
    try {
      std::vector<Node> nodes;
      forEachRoot([&](size_t, const Json& json) { nodes.push_back(Build(json, nullptr)); });
      forEachRoot([&](size_t index, const Json& json) { Fill(nodes[index], json); });
      for (const Ref<GameObject>& root : roots) {
        context.Within(root->Name(), [&] {
          for (Component* component : root->GetComponentsInChildren<Component>(true)) component->OnLoaded();
        });
      }
      return roots;
    } catch (...) {
      for (const Ref<GameObject>& root : roots) DestroyImmediate(root);
      throw;
    }
  }

 private:
  /// What one JSON object made, or took over from the template that it builds on.
  struct Node {
    GameObject* object;
    // Both lists follow the JSON lists entry by entry; `Fill` matches them by index.
    std::vector<Ref<Component>> components;
    std::vector<Node> children;
  };

  // An object with another member is refused, so a misspelt name does not pass unnoticed. The
  // three placement members are listed although `Build` skips them: `Fill` reads them.
  static constexpr std::array knownMembers{"name",     "template", "active", "layer",      "tag",     "static",
                                           "position", "rotation", "scale",  "components", "children"};

  // A missing list counts as empty. The member's name and the index are entered into the context
  // around each visit, so that an error can tell its place.
  void ForEachItem(const Json& json, std::string_view member, FunctionRef<void(size_t, const Json&)> visit) {
    const Json* list = json.Find(member);
    if (!list) return;
    context.Within(member, [&] {
      for (size_t i = 0; i < list->Items().size(); ++i) context.Within(i, [&] { visit(i, list->Items()[i]); });
    });
  }

  // Clones the named template or makes a bare one. A child without a "template" starts on its
  // parent's layer, while a clone keeps its own; a "layer" member, applied later by `Build`,
  // overrides both.
  GameObject& MakeObject(const Json& json, Transform* parent) {
    const Json* base = json.Find("template");
    Ref<GameObject> from;
    if (base) context.Within("template", [&] { from = context.Resolve(*base, TypeOf<GameObject>()).As<GameObject>(); });
    GameObject& object = from ? from->CloneAsTemplate() : *Create<GameObject>("GameObject", GameObject::AsTemplate());
    if (parent) {
      if (!base) object.layer = parent->GetGameObject().layer;
      object.GetTransform().SetParent(parent, false);
    } else {
      // Recorded at once, so that `Read` can destroy the root if a later step of its building
      // throws.
      roots.emplace_back(object);
    }
    return object;
  }

  // First pass. `inherited` is a child that came with the parent's template; it is amended in
  // place rather than made anew.
  Node Build(const Json& json, Transform* parent, GameObject* inherited = nullptr) {
    for (const Json::Member& member : json.Members()) {
      if (std::ranges::find(knownMembers, member.first) == knownMembers.end()) {
        throw Error("an object has no member \"{}\"", member.first);
      }
    }
    GameObject& object = inherited ? *inherited : MakeObject(json, parent);
    // Applies a member only where the JSON has it, so what a template brought along stays
    // otherwise.
    const auto read = [&](std::string_view member, FunctionRef<void(const Json&)> apply) {
      if (const Json* value = json.Find(member)) context.Within(member, [&] { apply(*value); });
    };
    read("name", [&](const Json& name) { object.SetName(name.AsText()); });
    read("active", [&](const Json& active) { object.SetActive(active.AsBool()); });
    read("layer", [&](const Json& layer) { object.SetLayer(Layers::Load(layer)); });
    read("tag", [&](const Json& tag) { object.SetTag(tag.AsText()); });
    read("static", [&](const Json& isStatic) { object.SetStatic(isStatic.AsBool()); });

    Node node{&object};
    ForEachItem(json, "components", [&](size_t, const Json& entry) {
      if (!entry.Find("type")) throw Error("a component needs a \"type\"");
      node.components.emplace_back(ClaimComponent(node, StoredType(entry, TypeOf<Component>())));
    });
    // Counted before JSON children are added, so that only template children are amended. With one
    // inherited "Arm" and the entries "Arm", "Leg", "Leg", the first amends; the second "Leg"
    // finds the first at index 1, which is not below 1, and becomes an object of its own.
    const int inheritedChildren = object.GetTransform().ChildCount();
    ForEachItem(json, "children", [&](size_t, const Json& entry) {
      Transform& transform = object.GetTransform();
      const Transform* namesake = entry["name"].IsText() ? transform.Find(entry["name"].AsText()) : nullptr;
      // `Find` takes a path, so a name such as "A/B" or ".." could lead to something other than a
      // direct child; the parent check rules that out.
      const bool amends = namesake && namesake->Parent() == &transform && namesake->SiblingIndex() < inheritedChildren;
      node.children.push_back(Build(entry, &transform, amends ? &namesake->GetGameObject() : nullptr));
    });
    return node;
  }

  /// One that is there already, inherited or required by another, before a new one.
  static Component& ClaimComponent(const Node& node, const Type& type) {
    for (Component* component : node.object->Components()) {
      const auto isIt = [component](const Ref<Component>& claimed) { return claimed == component; };
      // Only the exact type matches, and a component serves one entry. Two entries of one type on
      // an object that has one such component take that one first, then add a second.
      if (&component->GetType() == &type && std::ranges::none_of(node.components, isIt)) return *component;
    }
    return node.object->AddComponent(type);
  }

  void Fill(const Node& node, const Json& json) {
    // Relative paths in the fields start from this object.
    current = node.object;
    // Placement stands on the object itself in the JSON, not under "components", so it is gathered
    // here to be loaded as the fields of the transform.
    Json placement = Json::Object();
    for (const char* member : {"position", "rotation", "scale"}) {
      if (const Json* value = json.Find(member)) placement.Set(member, *value);
    }
    LoadFields(TypeOf<Transform>(), &node.object->GetTransform(), placement, context);
    ForEachItem(json, "components", [&](size_t index, const Json& entry) {
      Component& component = *node.components[index];
      // The cast gives the address of the whole object, to go with its dynamic type.
      LoadFields(component.GetType(), dynamic_cast<void*>(&component), entry, context);
    });
    // Children come last, since each call moves `current` on to its own object.
    ForEachItem(json, "children", [&](size_t index, const Json& entry) { Fill(node.children[index], entry); });
  }

  /// "path", or "path:Type" for one component in particular.
  Ref<Object> FindLocal(std::string_view reference) const {
    // "Body/Lamp:Light" splits at the last colon if `Light` is a known type; if not, the whole
    // text is taken as a path, so names may hold colons.
    const size_t colon = reference.rfind(':');
    const Type* type = colon == std::string_view::npos ? nullptr : Type::Find(reference.substr(colon + 1));
    const Transform* found = current ? FindPath(type ? reference.substr(0, colon) : reference) : nullptr;
    if (!found) return nullptr;
    if (type) return found->GetGameObject().GetComponent(*type);
    return found->GetGameObject();
  }

  const Transform* FindPath(std::string_view path) const {
    const Transform& here = current->GetTransform();
    if (path == ".") return &here;
    if (path.starts_with("./")) return here.Find(path.substr(2));
    if (path.starts_with("..")) return here.Find(path);
    // A scene has no single root to start from, so its paths go straight to the search by first
    // name.
    if (const Transform* found = isScene ? nullptr : roots.front()->GetTransform().Find(path)) return found;

    // Otherwise the path starts at the first object that has its first name.
    const size_t slash = path.find('/');
    const Transform* found = nullptr;
    // A start that lacks the rest of the path is passed over: for "Arm/Hand", an "Arm" without
    // "Hand" does not end the search.
    const auto leadsThere = [&](Component& start) {
      if (start.Name() != path.substr(0, slash)) return false;
      found = start.GetTransform().Find(slash == std::string_view::npos ? "" : path.substr(slash + 1));
      return found != nullptr;
    };
    for (const Ref<GameObject>& root : roots) {
      if (root->SearchChildren(TypeOf<Transform>(), true, leadsThere)) break;
    }
    return found;
  }

  LoadContext& context;
  bool isScene;
  std::vector<Ref<GameObject>> roots;
  // Null during the first pass, when `FindLocal` therefore finds nothing.
  GameObject* current = nullptr;
};

// Presents the one JSON object as a list of one root, with index 0, which is why `front` has an
// element.
Ref<GameObject> ReadTemplate(const Json& json, LoadContext& context) {
  const auto onlyRoot = [&](TemplateReader::RootVisitor visit) { context.Within("", [&] { visit(0, json); }); };
  return TemplateReader(context, false).Read(onlyRoot).front();
}

std::vector<Ref<GameObject>> ReadScene(const Json& json, LoadContext& context) {
  const auto eachRoot = [&](TemplateReader::RootVisitor visit) {
    context.Within("objects", [&] {
      const std::vector<Json>& objects = json["objects"].Items();
      for (size_t i = 0; i < objects.size(); ++i) context.Within(i, [&] { visit(i, objects[i]); });
    });
  };
  return TemplateReader(context, true).Read(eachRoot);
}

Ref<Object> ReadAsset(const Json& json, const Type& type, LoadContext& context) {
  // Holds the asset until `Release` at the end, after the last step that may throw.
  Owned<Object> asset;
  context.Within("", [&] {
    const Type& kind = StoredType(json, type);
    if (kind.IsA(TypeOf<GameObject>())) {
      asset = Ref<Object>(ReadTemplate(json, context));
      return;
    }
    if (kind.IsA(TypeOf<Component>())) throw Error("a {} cannot stand alone; name its object with \"@\"", kind.Name());

    asset = Ref<Object>(CreateObject(kind));
    std::vector<Json::Member> fields = json.Members();
    if (const Json* name = json.Find("name")) asset->SetName(name->AsText());
    // The name was set through `SetName`, so it must not reach `LoadFields` as a stored field.
    std::erase_if(fields, [](const Json::Member& member) { return member.first == "name"; });
    LoadFields(kind, dynamic_cast<void*>(asset.Get()), Json::Object(std::move(fields)), context);
    asset->OnLoaded();
  });
  return asset.Release();
}

}  // namespace Vell
