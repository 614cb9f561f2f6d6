#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"

namespace Vell {

void Camera::Describe(TypeBuilder<Camera>& type) {
  const auto setting = [&](const char* field, const char* property, auto getter, auto setter) {
    type.Field(field, getter, setter).Property(property, getter, setter);
  };
  setting("depth", "Depth", &Camera::Depth, &Camera::SetDepth);
  setting("clearMode", "ClearMode", &Camera::GetClearMode, &Camera::SetClearMode);
  setting("backgroundColor", "BackgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor);
  setting("cullingMask", "CullingMask", &Camera::CullingMask, &Camera::SetCullingMask);
  setting("layerCullDistances", "LayerCullDistances", &Camera::LayerCullDistances, &Camera::SetLayerCullDistances);
  setting("orthographic", "Orthographic", &Camera::Orthographic, &Camera::SetOrthographic);
  setting("orthographicSize", "OrthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize);
  setting("fieldOfView", "FieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView);
  setting("nearClip", "NearClip", &Camera::NearClip, &Camera::SetNearClip);
  setting("farClip", "FarClip", &Camera::FarClip, &Camera::SetFarClip);
  setting("viewport", "Viewport", &Camera::Viewport, &Camera::SetViewport);
  setting("targetTexture", "TargetTexture", &Camera::TargetTexture, &Camera::SetTargetTexture);
  setting("allowHdr", "AllowHdr", &Camera::AllowHdr, &Camera::SetAllowHdr);
  setting("allowMsaa", "AllowMsaa", &Camera::AllowMsaa, &Camera::SetAllowMsaa);
  setting("depthTextureMode", "DepthTextureMode", &Camera::GetDepthTextureMode, &Camera::SetDepthTextureMode);

  type.StaticProperty("Main", &Camera::Main)
      .StaticProperty("Current", &Camera::Current)
      .StaticProperty("All", &Camera::All)
      .StaticProperty("PreCull", &Camera::PreCull)
      .StaticProperty("PreRender", &Camera::PreRender)
      .StaticProperty("PostRender", &Camera::PostRender)
      .Property("Aspect", &Camera::Aspect, &Camera::SetAspect)
      .Property("ViewMatrix", &Camera::ViewMatrix, &Camera::SetViewMatrix)
      .Property("ProjectionMatrix", &Camera::ProjectionMatrix, &Camera::SetProjectionMatrix)
      .Property("PixelWidth", &Camera::PixelWidth)
      .Property("PixelHeight", &Camera::PixelHeight)
      .Property("CommandBufferCount", &Camera::CommandBufferCount)
      .Method("ResetAspect", &Camera::ResetAspect)
      .Method("ResetViewMatrix", &Camera::ResetViewMatrix)
      .Method("ResetProjectionMatrix", &Camera::ResetProjectionMatrix)
      .Method("ObliqueProjection", &Camera::ObliqueProjection)
      .Method("SetTargetBuffers", &Camera::SetTargetBuffers)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
      .Method("CopyFrom", &Camera::CopyFrom)
      .Method("Render", &Camera::Render)
      .Method("SetReplacementShader", &Camera::SetReplacementShader)
      .Method("ResetReplacementShader", &Camera::ResetReplacementShader)
      .Method("RenderWithShader", &Camera::RenderWithShader)
      .Method("AddCommandBuffer", &Camera::AddCommandBuffer)
      .Method("RemoveCommandBuffer", &Camera::RemoveCommandBuffer)
      .Method("RemoveAllCommandBuffers", &Camera::RemoveAllCommandBuffers)
      .Method("CommandBuffers", &Camera::CommandBuffers);
}

}  // namespace Vell
