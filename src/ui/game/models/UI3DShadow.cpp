/*
 * Connects a shadow projector to one UI model: creation finds the projector and the light in the
 * children and sets the projector up once, and later target changes go straight to it.
 */
#include "ui/game/models/UI3DShadow.h"

#include "engine/base/Error.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "scene/reflections/ShadowProjector.h"

namespace Halcyra {

using namespace Vell;

void UI3DShadow::SetTarget(const Ref<Transform>& target) {
  // Nothing is remembered without a projector, so a target given before creation is dropped.
  if (shadowProjector) shadowProjector->SetTarget(target);
}

void UI3DShadow::OnCreate() {
  auto* projector = GetComponentInChildren<ShadowProjector>(true);
  const auto* light = GetComponentInChildren<Light>(true);
  if (!projector || !light) throw Error("{} needs a shadow projector and a light below it", ToString());
  shadowProjector = *projector;
  // The direction is read once here; turning the light later does not reach the projector through
  // this class.
  projector->SetLightForward(light->GetTransform().Forward());
  projector->SetCullingMasks(std::vector<std::string>{"UI3D"});
  projector->SetIsReplaceShadow(false);
}

void UI3DShadow::Describe(TypeBuilder<UI3DShadow>& type) { type.Method("SetTarget", &UI3DShadow::SetTarget); }

}  // namespace Halcyra
