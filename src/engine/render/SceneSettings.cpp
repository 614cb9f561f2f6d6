/*
 * Lets the first settings component created claim the one shared owner slot, which only its own
 * destruction frees.
 */
#include "engine/render/SceneSettings.h"

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

namespace {

struct InForce {
  SceneSettings* owner = nullptr;
};

}  // namespace

void SceneSettings::OnCreate() {
  SceneSettings*& owner = Singleton<InForce>::Instance().owner;
  if (owner) return;
  owner = this;
  // A copy, so later changes to the settings in force do not reach the component.
  RenderSettings::Current() = settings;
}

void SceneSettings::OnDestroy() {
  SceneSettings*& owner = Singleton<InForce>::Instance().owner;
  if (owner != this) return;
  owner = nullptr;
  RenderSettings::Current() = {};
}

void SceneSettings::Describe(TypeBuilder<SceneSettings>& type) { type.Field("settings", &SceneSettings::settings); }

}  // namespace Vell
