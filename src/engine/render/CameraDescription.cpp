/*
 * Registers the camera with the reflection system, which gives templates its stored fields and
 * scripts its properties and methods. Plain settings are registered twice from one pair of
 * accessors, as a field and as a property. Values that are derived, static or only meant for calls
 * follow in one chain and get no field. Everything goes through Camera's public functions, so
 * whatever a setter does besides storing also happens here.
 */
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"

namespace Vell {

namespace {

/// A setting that templates store and scripts reach as a property, both through the camera's accessors.
template <auto getter, auto setter>
void DescribeSetting(TypeBuilder<Camera>& type, const char* field, const char* property) {
  // The accessors are template arguments, so the field and the property share one pair and cannot
  // drift apart. Only the names differ, as in "depth" and "Depth".
  type.Field(field, getter, setter).Property(property, getter, setter);
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  DescribeSetting<&Camera::Depth, &Camera::SetDepth>(type, "depth", "Depth");
  // The accessor carries a Get because ClearMode is already the name of the enum; the property can
  // still use the short name. The depth texture mode below does the same.
  DescribeSetting<&Camera::GetClearMode, &Camera::SetClearMode>(type, "clearMode", "ClearMode");
  DescribeSetting<&Camera::BackgroundColor, &Camera::SetBackgroundColor>(type, "backgroundColor", "BackgroundColor");
  DescribeSetting<&Camera::CullingMask, &Camera::SetCullingMask>(type, "cullingMask", "CullingMask");
  // The accessors pass the distances of all layers as one array, so changing a single layer means
  // writing the whole array back.
  DescribeSetting<&Camera::LayerCullDistances, &Camera::SetLayerCullDistances>(type, "layerCullDistances",
                                                                               "LayerCullDistances");
  // Both lens kinds keep their own numbers: the orthographic size and the field of view are stored
  // side by side, whichever is in use.
  DescribeSetting<&Camera::Orthographic, &Camera::SetOrthographic>(type, "orthographic", "Orthographic");
  DescribeSetting<&Camera::OrthographicSize, &Camera::SetOrthographicSize>(type, "orthographicSize",
                                                                           "OrthographicSize");
  DescribeSetting<&Camera::FieldOfView, &Camera::SetFieldOfView>(type, "fieldOfView", "FieldOfView");
  DescribeSetting<&Camera::NearClip, &Camera::SetNearClip>(type, "nearClip", "NearClip");
  DescribeSetting<&Camera::FarClip, &Camera::SetFarClip>(type, "farClip", "FarClip");
  // Stored as given, even beyond 0 to 1; the cut to the target happens in PixelViewport.
  DescribeSetting<&Camera::Viewport, &Camera::SetViewport>(type, "viewport", "Viewport");
  // The getter gives only the colour texture, and the setter clears the separate depth buffer.
  // Writing back the very texture just read therefore still undoes SetTargetBuffers.
  DescribeSetting<&Camera::TargetTexture, &Camera::SetTargetTexture>(type, "targetTexture", "TargetTexture");
  DescribeSetting<&Camera::AllowHdr, &Camera::SetAllowHdr>(type, "allowHdr", "AllowHdr");
  DescribeSetting<&Camera::AllowMsaa, &Camera::SetAllowMsaa>(type, "allowMsaa", "AllowMsaa");
  DescribeSetting<&Camera::GetDepthTextureMode, &Camera::SetDepthTextureMode>(type, "depthTextureMode",
                                                                              "DepthTextureMode");

  // Aspect and the two matrices are properties without a field because their getters return a
  // derived value while none is set. Writing that value back would fix it: an aspect of 1.78 read
  // from a 1920 by 1080 viewport and set again no longer follows a resize until ResetAspect.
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
