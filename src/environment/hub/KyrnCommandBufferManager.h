#pragma once

#include <array>
#include <memory>
#include <vector>

#include "environment/hub/KyrnWeather.h"
#include "environment/hub/WeatherCommandBuffer.h"

namespace Halcyra {

class KyrnWeatherCamera;

/// The hub between the cameras and the environment, one to a scene. It runs the environment's callbacks around each
/// camera that has a `KyrnWeatherCamera`, puts one on the main camera, and publishes the cameras' inverse matrices.
class KyrnCommandBufferManager final : public Vell::Behaviour {
 public:
  using CameraCallback = Vell::Callback<void(Vell::Camera&)>;

  static void Describe(Vell::TypeBuilder<KyrnCommandBufferManager>& type);

  static KyrnCommandBufferManager* Instance() {
    return KyrnWeather::FindOrCreateInstance<KyrnCommandBufferManager>(false);
  }

  /// The outermost camera that is rendering, or null.
  static Vell::Camera* BaseCamera();

  /// An owner has one callback of each kind, which runs while it is enabled and goes when it is destroyed.
  /// The latest runs first.
  void RegisterPreCull(CameraCallback callback, const Vell::Ref<Vell::Behaviour>& owner);
  void UnregisterPreCull(const Vell::Ref<Vell::Behaviour>& owner);
  /// Those of high priority run first, the latest first; then the others, the earliest first.
  void RegisterPreRender(CameraCallback callback, const Vell::Ref<Vell::Behaviour>& owner, bool highPriority);

  /// The list of every record that the effects have built.
  const std::vector<std::shared_ptr<WeatherCommandBuffer>>& CommandBuffers() const { return commandBuffers; }
  void AddCommandBuffer(const std::shared_ptr<WeatherCommandBuffer>& record);
  void RemoveCommandBuffer(const std::shared_ptr<WeatherCommandBuffer>& record);

  /// The steps of one camera, which its relay calls.
  void CameraPreCull(Vell::Camera& camera);
  void CameraPreRender(Vell::Camera& camera);
  void CameraPostRender(Vell::Camera& camera);

  /// "_CameraDepthTextureHalf": the base camera's depth at half the screen's size, while there is a material for it.
  const Vell::Ref<Vell::RenderTexture>& HalfDepthBuffer() const { return halfDepthBuffer; }

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  Vell::Ref<Vell::Material> DownsampleDepthMaterial;  ///< Optional; "Climora/DownsampleDepth" serves.

 private:
  struct Entry {
    CameraCallback callback;
    Vell::Ref<Vell::Behaviour> owner;
  };

  /// One matrix for each eye, always the same.
  using EyeMatrices = std::array<Vell::Matrix4x4, 2>;

  static bool Accepts(const std::vector<Entry>& entries, const Vell::Ref<Vell::Behaviour>& owner);
  static void Invoke(std::vector<Entry>& entries, Vell::Camera& camera);
  void SweepEmptyBuffers(Vell::Camera& camera);
  void UpdateDepthDownsampler();
  void AttachDepthCommandBuffer(Vell::Camera& camera);

  std::vector<Entry> preCullEvents;
  std::vector<Entry> preRenderEvents;
  std::vector<Vell::Ref<Vell::Camera>> cameraStack;
  EyeMatrices inverseView{Vell::Matrix4x4::Zero, Vell::Matrix4x4::Zero};
  EyeMatrices inverseProj{Vell::Matrix4x4::Zero, Vell::Matrix4x4::Zero};
  std::vector<std::shared_ptr<WeatherCommandBuffer>> commandBuffers;
  float commandBufferCheckTimer = 0;  ///< Seconds towards the next sweep.
  Vell::Ref<KyrnWeatherCamera> kyrnWeatherCamera;
  Vell::Owned<Vell::RenderTexture> halfDepthBuffer;
  std::shared_ptr<Vell::CommandBuffer> depthCommandBuffer =
      std::make_shared<Vell::CommandBuffer>("ClimoraDepthDownsample");
};

/// Relays the moments of the camera on its object to the hub, while that is enabled.
class KyrnWeatherCamera final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnWeatherCamera>& /*type*/) {}

  void OnCreate() override { camera = GetComponent<Vell::Camera>(); }
  void OnPreCull() override { Relay(&KyrnCommandBufferManager::CameraPreCull); }
  void OnPreRender() override { Relay(&KyrnCommandBufferManager::CameraPreRender); }
  void OnPostRender() override { Relay(&KyrnCommandBufferManager::CameraPostRender); }

 private:
  void Relay(void (KyrnCommandBufferManager::*step)(Vell::Camera&)) const;

  Vell::Ref<Vell::Camera> camera;
};

}  // namespace Halcyra
