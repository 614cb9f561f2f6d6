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
  if (IsAtRest()) keeper = now;
  const Look look{area.VFogColor(), area.VFogDensity(), area.VFogStartHeight(), area.VFogEndHeight()};
  atmosphereStack.push_back({++lastNode, look, area.TransmitTime() > 0 ? area.TransmitTime() : 0});
  UpdateAtmosphere();
  return lastNode;
}

void VerticalFog::RemoveAreaAtmosphere(Node node) {
  if (std::erase_if(atmosphereStack, [node](const Entered& area) { return area.node == node; })) UpdateAtmosphere();
}

void VerticalFog::UpdateAtmosphere() {
  from = now;
  to = keeper;
  if (!atmosphereStack.empty()) {
    to = atmosphereStack.back().look;
    transmitTotalTime = atmosphereStack.back().transmitTime;
  }
  transmitLeftTime = transmitTotalTime;
}

void VerticalFog::OnUpdate() {
  if (transmitLeftTime < 0) return;
  transmitLeftTime -= Time::DeltaTime();
  if (transmitLeftTime <= 0) {
    now = to;
    return;
  }
  const float t = 1 - transmitLeftTime / transmitTotalTime;
  now = {Vell::Color::Lerp(from.color, to.color, t), Math::Lerp(from.density, to.density, t),
         Math::Lerp(from.top, to.top, t), Math::Lerp(from.bottom, to.bottom, t)};
}

void VerticalFog::UpdateShaderSetting() const {
  static const PropertyId colorKey = "_VerticalFogColor";
  static const PropertyId paramKey = "_VerticalFogParam";
  SwitchKeyword(true);
  Shader::Globals().SetColor(colorKey, now.color);
  Shader::Globals().SetVector(paramKey, {now.density, now.top, now.bottom, 0});
}

void VerticalFog::OnPreRender() {
  if (Enabled()) UpdateShaderSetting();
}

void VerticalFog::OnPostRender() { SwitchKeyword(false); }

void VerticalFog::Describe(TypeBuilder<VerticalFog>& type) {
  type.Field("color", &VerticalFog::Color, &VerticalFog::SetColor)
      .Field("density", &VerticalFog::Density, &VerticalFog::SetDensity)
      .Field("top", &VerticalFog::StartHeight, &VerticalFog::SetStartHeight)
      .Field("bottom", &VerticalFog::EndHeight, &VerticalFog::SetEndHeight);
}

}  // namespace Halcyra
