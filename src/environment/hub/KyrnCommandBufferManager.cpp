/*
 * Turns the cull, pre-render and post-render moments of each relayed camera into ordered work for
 * the environment. OnUpdate records the half-size depth copy and puts a relay on the main camera.
 * CameraPreCull then pushes the camera on the stack, attaches that copy and runs the pre-cull
 * callbacks; CameraPreRender publishes the inverse matrices and runs its own callbacks;
 * CameraPostRender takes the camera off again. The front of the stack is the outermost camera,
 * which decides who gets the depth copy and whose projection is published.
 */
#include "environment/hub/KyrnCommandBufferManager.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/hub/ClimoraShaderIds.h"
#include "environment/hub/KyrnFullScreenEffectUtil.h"

namespace Halcyra {

using namespace Vell;

Camera* KyrnCommandBufferManager::BaseCamera() {
  const KyrnCommandBufferManager* hub = Instance();
  return hub && !hub->cameraStack.empty() ? hub->cameraStack.front().Get() : nullptr;
}

bool KyrnCommandBufferManager::Accepts(const std::vector<Entry>& entries, const Ref<Behaviour>& owner) {
  // An empty owner is refused, since Invoke would drop its entry at once. A second callback of the
  // same owner is ignored, and the first one stays.
  return owner && std::ranges::none_of(entries, [&](const Entry& entry) { return entry.owner == owner; });
}

void KyrnCommandBufferManager::RegisterPreCull(CameraCallback callback, const Ref<Behaviour>& owner) {
  if (Accepts(preCullEvents, owner)) preCullEvents.push_back({std::move(callback), owner});
}

void KyrnCommandBufferManager::UnregisterPreCull(const Ref<Behaviour>& owner) {
  std::erase_if(preCullEvents, [&](const Entry& entry) { return entry.owner == owner; });
}

void KyrnCommandBufferManager::RegisterPreRender(CameraCallback callback, const Ref<Behaviour>& owner,
                                                 bool highPriority) {
  if (!Accepts(preRenderEvents, owner)) return;
  // Invoke walks from the back. Registering low A, low B, high C and high D gives the list B, A,
  // C, D, which runs as D, C, A, B.
  preRenderEvents.insert(highPriority ? preRenderEvents.end() : preRenderEvents.begin(), {std::move(callback), owner});
}

void KyrnCommandBufferManager::AddCommandBuffer(const std::shared_ptr<WeatherCommandBuffer>& record) {
  if (record && std::ranges::count(commandBuffers, record) == 0) commandBuffers.push_back(record);
}

void KyrnCommandBufferManager::RemoveCommandBuffer(const std::shared_ptr<WeatherCommandBuffer>& record) {
  std::erase(commandBuffers, record);
}

void KyrnCommandBufferManager::Invoke(std::vector<Entry>& entries, Camera& camera) {
  // Going backwards, an erased entry shifts only those already visited.
  for (size_t i = entries.size(); i-- > 0;) {
    if (i >= entries.size()) continue;  // A callback has shortened the list.
    // A copy, since the callback may register or unregister and so move or destroy the entry in
    // the list while it runs.
    const Entry entry = entries[i];
    if (!entry.owner) {
      entries.erase(entries.begin() + static_cast<ptrdiff_t>(i));
    } else if (entry.owner->IsActiveAndEnabled()) {
      Guarded([&] { entry.callback(camera); });
    }
  }
}

void KyrnCommandBufferManager::CameraPreCull(Camera& camera) {
  // A camera that was destroyed while it rendered never reported its end.
  std::erase(cameraStack, nullptr);
  // A camera on the stack is already being rendered; a second entry would raise the count that
  // AttachDepthCommandBuffer reads.
  if (std::ranges::any_of(cameraStack, [&](const Ref<Camera>& rendering) { return rendering == &camera; })) return;
  SweepEmptyBuffers(camera);
  cameraStack.emplace_back(camera);
  AttachDepthCommandBuffer(camera);
  Invoke(preCullEvents, camera);
}

void KyrnCommandBufferManager::SweepEmptyBuffers(Camera& camera) {
  // The timer is shared by the cameras, so a sweep covers only the one whose cull brings it to a
  // second.
  commandBufferCheckTimer += Time::DeltaTime();
  if (commandBufferCheckTimer < 1) return;
  commandBufferCheckTimer = 0;
  for (int number = int(CameraEvent::BeforeOpaque); number <= int(CameraEvent::AfterEverything); ++number) {
    const auto event = static_cast<CameraEvent>(number);
    for (const std::shared_ptr<CommandBuffer>& buffer : camera.CommandBuffers(event)) {
      if (buffer->IsEmpty()) camera.RemoveCommandBuffer(event, buffer);
    }
  }
}

void KyrnCommandBufferManager::CameraPreRender(Camera& camera) {
  if (camera.GetDepthTextureMode() == DepthTextureMode::None) camera.SetDepthTextureMode(DepthTextureMode::Depth);
  // Without a base camera the matrices set last are published again, or zeros if there were none
  // yet.
  if (const Camera* base = BaseCamera()) {
    inverseView.fill(camera.ViewMatrix().Inverse());
    inverseProj.fill(base->ProjectionMatrix().Inverse());
  }
  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  Shader::Globals().SetMatrixArray(ids._ClimoraInverseView, inverseView);
  Shader::Globals().SetMatrixArray(ids._ClimoraInverseProj, inverseProj);
  Invoke(preRenderEvents, camera);
}

void KyrnCommandBufferManager::CameraPostRender(Camera& camera) { std::erase(cameraStack, &camera); }

void KyrnCommandBufferManager::OnCreate() { KyrnWeather::RemoveNull<KyrnCommandBufferManager>(); }

void KyrnCommandBufferManager::OnEnable() {
  KyrnWeather::RemoveNull<KyrnCommandBufferManager>();
  if (Camera* main = Camera::Main()) main->SetDepthTextureMode(DepthTextureMode::Depth);
}

void KyrnCommandBufferManager::OnDisable() {
  if (Camera* main = Camera::Main()) main->SetDepthTextureMode(DepthTextureMode::None);
  depthCommandBuffer->Clear();
  // The relay does not call a disabled hub, so the end of a camera now rendering would go
  // unreported and its entry would stay.
  cameraStack.clear();
}

void KyrnCommandBufferManager::OnUpdate() {
  if (Camera* main = Camera::Main()) {
    if (!kyrnWeatherCamera) kyrnWeatherCamera = main->GetGameObject().GetOrAddComponent<KyrnWeatherCamera>();
    main->SetDepthTextureMode(DepthTextureMode::Depth);
  }
  UpdateDepthDownsampler();
}

void KyrnCommandBufferManager::UpdateDepthDownsampler() {
  // Cleared before the material check, so that without a material the buffer is empty and is not
  // attached to a camera.
  depthCommandBuffer->Clear();
  if (!DownsampleDepthMaterial) return;

  const RenderTextureDescriptor wanted =
      KyrnFullScreenEffectUtil::GetRenderTextureDescriptor(2, 0, 1, RenderTextureFormat::RFloat, 0, nullptr);
  if (!halfDepthBuffer || halfDepthBuffer->Descriptor() != wanted) {
    halfDepthBuffer = KyrnFullScreenEffectUtil::CreateRenderTexture(wanted, FilterMode::Point, TextureWrap::Clamp);
    halfDepthBuffer->SetName("ClimoraDepthTexture_2");
  }
  Shader::Globals().SetTexture(ClimoraShaderIds::Get()._CameraDepthTextureHalf, halfDepthBuffer);
  depthCommandBuffer->Blit({}, HalfDepthBuffer(), DownsampleDepthMaterial, 0);
}

void KyrnCommandBufferManager::AttachDepthCommandBuffer(Camera& camera) {
  // The buffer stays on a camera across frames, so it is taken off first to keep it from being
  // added twice. The count includes this camera: one means that it is the outermost, two that it
  // renders inside another and goes without the copy.
  camera.RemoveCommandBuffer(CameraEvent::AfterOpaque, depthCommandBuffer);
  if (cameraStack.size() == 1 && !depthCommandBuffer->IsEmpty()) {
    camera.AddCommandBuffer(CameraEvent::AfterOpaque, depthCommandBuffer);
  }
}

void KyrnCommandBufferManager::Describe(TypeBuilder<KyrnCommandBufferManager>& type) {
  type.Field("DownsampleDepthMaterial", &KyrnCommandBufferManager::DownsampleDepthMaterial);
}

void KyrnWeatherCamera::Relay(void (KyrnCommandBufferManager::*step)(Camera&)) const {
  KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance();
  if (camera && hub && hub->IsActiveAndEnabled()) (hub->*step)(*camera);
}

}  // namespace Halcyra
