#include "engine/animation/AnimatedProperty.h"

#include "engine/animation/PropertyCall.h"
#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"

namespace Vell {
namespace {

class Activity final : public AnimatedProperty {
 public:
  explicit Activity(GameObject& object) : object(object) {}

  TrackValue Read() const override { return {object->ActiveSelf() ? 1.0f : 0.0f}; }
  void Write(const TrackValue& value) override {
    if (object) object->SetActive(value[0] >= 0.5f);
  }

 private:
  Ref<GameObject> object;
};

/// Goes into the renderer's property block, so the shared material stays as it is.
class ShaderProperty final : public AnimatedProperty {
 public:
  ShaderProperty(Renderer& renderer, PropertyId id) : renderer(renderer), id(id) {}

  TrackValue Read() const override {
    const Ref<Material> material = renderer->SharedMaterial();
    const Vector4 value = material ? material->GetVector(id) : Vector4();
    return {value.x, value.y, value.z, value.w};
  }
  void Write(const TrackValue& value) override {
    if (renderer) renderer->EditProperties().SetVector(id, {value[0], value[1], value[2], value[3]});
  }

 private:
  Ref<Renderer> renderer;
  PropertyId id;
};

class ScriptProperty final : public AnimatedProperty {
 public:
  ScriptProperty(Component& component, const Member& member)
      : component(component), getter(member.getter), setter(member.setter) {}

  TrackValue Read() const override { return PropertyCall::Get(*component, getter); }
  void Write(const TrackValue& value) override {
    if (component) PropertyCall::Set(*component, setter, value);
  }

 private:
  Ref<Component> component;
  Binding getter;
  Binding setter;
};

const Member& FindAnimatable(const Type& type, std::string_view name) {
  for (const Type::Ancestor& ancestor : type.Lineage()) {
    const Member* member = ancestor.type->Description().FindMember(name);
    if (member && PropertyCall::Suits(*member)) return *member;
  }
  throw Error("{} has no property \"{}\" that a track can move", type.FullName(), name);
}

}  // namespace

std::unique_ptr<AnimatedProperty> AnimatedProperty::Find(GameObject& object, std::string_view name) {
  if (name == "active") return std::make_unique<Activity>(object);

  const size_t dot = name.rfind('.');
  const std::string_view owner = name.substr(0, dot);
  const std::string_view property = name.substr(dot + 1);
  if (owner == "material") {
    auto* renderer = object.GetComponent<Renderer>();
    return renderer ? std::make_unique<ShaderProperty>(*renderer, property) : nullptr;
  }

  const Type* type = Type::Find(owner);
  if (!type) throw Error("A track names the unknown class \"{}\"", owner);
  const Member& member = FindAnimatable(*type, property);
  Component* component = object.GetComponent(*type);
  return component ? std::make_unique<ScriptProperty>(*component, member) : nullptr;
}

}  // namespace Vell
