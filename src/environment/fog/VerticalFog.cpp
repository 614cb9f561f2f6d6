/*
 * Blends the fog between its own values and those of the areas entered, and publishes the result
 * around the camera's render. Areas form a stack whose last entry sets the target; once it is
 * empty, the saved own values become the target. Each change of the stack starts a blend from the
 * present values, which OnUpdate carries on. The global keyword is switched on before the render
 * and off after it.
 */
#include "environment/fog/VerticalFog.h"

#include "engine/application/Time.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "environment/fog/AreaAtmosphere.h"

namespace Halcyra {

using namespace Vell;

namespace {

void SwitchKeyword(bool on) {
  static const PropertyId keyword = "ENABLE_VERTICAL_FOG";
  Shader::GlobalKeywords().Set(keyword, on);
}

}  // namespace

VerticalFog* VerticalFog::OfMainCamera() {
  const Camera* main = Camera::Main();
  return main ? main->GetComponent<VerticalFog>() : nullptr;
}

VerticalFog::Node VerticalFog::AddAreaAtmosphere(const AreaAtmosphere& area) {
  // The own values are saved only at rest. Saving them during a blend would make a mixture the
  // values that the fog later returns to.
  if (IsAtRest()) {
    vfogColorKeeper = color;
    vfogDensityKeeper = density;
    vfogStartHeightKeeper = top;
    vfogEndHeightKeeper = bottom;
  }
  // The area's values are copied, so later changes to the area do not reach this entry. A negative
  // blend time becomes 0.
  atmosphereStack.push_back({++lastNode, area.VFogColor(), area.VFogDensity(), area.VFogStartHeight(),
                             area.VFogEndHeight(), area.TransmitTime() > 0 ? area.TransmitTime() : 0});
  UpdateAtmosphere();
  return lastNode;
}

void VerticalFog::RemoveAreaAtmosphere(Node node) {
  // A node that is not on the stack removes nothing and leaves a running blend alone.
  if (std::erase_if(atmosphereStack, [node](const Entered& area) { return area.node == node; })) UpdateAtmosphere();
}

void VerticalFog::UpdateAtmosphere() {
  // Starting from the present values keeps the fog from jumping when a blend is interrupted
  // halfway.
  vfogColorFrom = color;
  vfogDensityFrom = density;
  vfogStartHeightFrom = top;
  vfogEndHeightFrom = bottom;
  if (atmosphereStack.empty()) {
    vfogColorTo = vfogColorKeeper;
    vfogDensityTo = vfogDensityKeeper;
    vfogStartHeightTo = vfogStartHeightKeeper;
    vfogEndHeightTo = vfogEndHeightKeeper;
  } else {
    const Entered& area = atmosphereStack.back();
    vfogColorTo = area.color;
    vfogDensityTo = area.density;
    vfogStartHeightTo = area.startHeight;
    vfogEndHeightTo = area.endHeight;
    transmitTotalTime = area.transmitTime;
  }
  // With an empty stack the total is not set anew, so the way back takes as long as the last
  // area's blend.
  transmitLeftTime = transmitTotalTime;
}

void VerticalFog::OnUpdate() {
  if (transmitLeftTime < 0) return;
  transmitLeftTime -= Time::DeltaTime();
  // With 0.5 seconds in total and 0.4 left, t is 0.2. Once the time is used up, t is exactly 1,
  // which also avoids dividing by a total of 0; below zero, later updates stop at the first line.
  const float t = transmitLeftTime <= 0 ? 1 : 1 - transmitLeftTime / transmitTotalTime;
  color = Vell::Color::Lerp(vfogColorFrom, vfogColorTo, t);
  density = Math::Lerp(vfogDensityFrom, vfogDensityTo, t);
  top = Math::Lerp(vfogStartHeightFrom, vfogStartHeightTo, t);
  bottom = Math::Lerp(vfogEndHeightFrom, vfogEndHeightTo, t);
}

const PropertyId& VerticalFog::VerticalFogColorKey() {
  static const PropertyId key = "_VerticalFogColor";
  return key;
}

const PropertyId& VerticalFog::VerticalFogParamKey() {
  static const PropertyId key = "_VerticalFogParam";
  return key;
}

void VerticalFog::UpdateShaderSetting() const {
  SwitchKeyword(true);
  Shader::Globals().SetColor(VerticalFogColorKey(), color);
  Shader::Globals().SetVector(VerticalFogParamKey(), {density, top, bottom, 0});
}

void VerticalFog::OnPreRender() {
  if (Enabled()) UpdateShaderSetting();
}

// The keyword is global, so leaving it on would carry the fog into cameras that render afterwards.
void VerticalFog::OnPostRender() { SwitchKeyword(false); }

void VerticalFog::Describe(TypeBuilder<VerticalFog>& type) {
  type.Field("color", &VerticalFog::Color, &VerticalFog::SetColor)
      .Field("density", &VerticalFog::Density, &VerticalFog::SetDensity)
      .Field("top", &VerticalFog::StartHeight, &VerticalFog::SetStartHeight)
      .Field("bottom", &VerticalFog::EndHeight, &VerticalFog::SetEndHeight);
}

}  // namespace Halcyra
