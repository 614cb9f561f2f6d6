/*
 * Keeps the parameter list of an effect's settings and the switches that act on it. `OnEnable`
 * gathers the parameters into the list, which blending, overrides and `OnDisable` then walk, so
 * all of them see an empty list before the first enabling.
 */
#include "environment/postprocessing/KyrnPostProcessEffectSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "environment/postprocessing/KyrnPostProcessRenderContext.h"

namespace Halcyra {

using namespace Vell;

bool KyrnPostProcessEffectSettings::IsEnabledAndSupported(const KyrnPostProcessRenderContext& /*context*/) const {
  return enabled && enabled->value;
}

void KyrnPostProcessEffectSettings::SetAllOverridesTo(bool state, bool excludeEnabled) {
  for (const std::shared_ptr<KyrnParameterOverride>& parameter : parameterList) {
    // Compares pointers, so it is the parameter object that is skipped, not one with an equal
    // value.
    if (excludeEnabled && parameter == enabled) continue;
    parameter->overrideState = state;
  }
}

void KyrnPostProcessEffectSettings::OnEnable() {
  parameterList.clear();
  CollectParameters(parameterList);
  // Added after the class's own parameters; blending pairs two lists by index, so this order must
  // be the same in each instance of a class.
  Collect(parameterList, enabled);
  for (const std::shared_ptr<KyrnParameterOverride>& parameter : parameterList) parameter->OnEnable();
}

void KyrnPostProcessEffectSettings::OnDisable() {
  for (const std::shared_ptr<KyrnParameterOverride>& parameter : parameterList) parameter->OnDisable();
}

void KyrnPostProcessEffectSettings::Describe(TypeBuilder<KyrnPostProcessEffectSettings>& type) {
  DescribeParameter<&KyrnPostProcessEffectSettings::enabled>(type, "enabled");
  type.Alias("KyrnPostProcessing.KyrnPostProcessEffectSettings")
      .Static("New", [] { return DataAsset::CreateInstance<KyrnPostProcessEffectSettings>(); })
      .PublicField("active", &KyrnPostProcessEffectSettings::active)
      .Method("IsEnabledAndSupported", &KyrnPostProcessEffectSettings::IsEnabledAndSupported)
      .Method("SetAllOverridesTo", &KyrnPostProcessEffectSettings::SetAllOverridesTo, true)
      .Property("parameters", &KyrnPostProcessEffectSettings::parameters);
}

}  // namespace Halcyra
