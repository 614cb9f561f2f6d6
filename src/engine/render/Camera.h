#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Ray.h"
#include "engine/base/Rect.h"
#include "engine/graphics/Graphics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"

namespace Vell {

class CommandBuffer;

/// What a camera does to its viewport before it draws.
enum class ClearMode {
  Skybox = 1,  ///< Shows the sky, or the background colour when there is none.
  SolidColor,  ///< Fills the viewport with the background colour.
  Depth,       ///< Keeps the picture and draws over it.
  Nothing,     ///< Leaves colour and depth as they are.
};

/// The extra pictures that a camera is asked for. Any of them gives "_CameraDepthTexture"; no other is made.
enum class DepthTextureMode {
  None = 0,           ///< No extra picture.
  Depth = 1,          ///< The depth of the opaque renderers.
  DepthNormals = 2,   ///< Depth and view-space normals.
  MotionVectors = 4,  ///< How far each pixel moved since the last frame.
};

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
  return DepthTextureMode(static_cast<int>(a) | static_cast<int>(b));
}

/// The points in a camera's rendering at which command buffers run, in order. Content stores the numbers.
enum class CameraEvent {
  BeforeOpaque = 10,         ///< Before the opaque renderers, after the depth picture when one is asked for.
  AfterOpaque,               ///< After the opaque renderers.
  BeforeOpaqueImageEffects,  ///< Before the image effects that run on the opaque picture.
  AfterOpaqueImageEffects,   ///< After the image effects that run on the opaque picture.
  BeforeSkybox,              ///< Before the sky.
  AfterSkybox,               ///< After the sky.
  BeforeTransparent,         ///< Before the transparent renderers.
  AfterTransparent,          ///< After the transparent renderers.
  BeforeImageEffects,        ///< Before the image effects of the finished picture.
  AfterImageEffects,         ///< After the image effects of the finished picture.
  AfterEverything,           ///< Last of all, once the picture is in the target.
};

/// A shader that a camera draws with in place of each material's own, and the tag that chooses its passes.
struct ShaderReplacement {
  Ref<Shader> shader;
  std::string tag;
};

/// Draws the world as seen from its object, every frame while it is enabled; docs/rendering.md gives the steps.
/// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom left; their z is the
/// distance in front of the camera.
class Camera final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The first enabled camera whose object is tagged "MainCamera", or null.
  static Camera* Main();
  /// The camera whose rendering is under way, or null.
  static Camera* Current();
  /// The enabled cameras, in the order in which they draw.
  static std::vector<Camera*> All();

  /// Raised for every camera, after the same callback of its own object's components.
  static Event<Camera&>& PreCull();
  /// Raised before any camera draws, with that camera.
  static Event<Camera&>& PreRender();
  /// Raised after any camera has drawn, with that camera.
  static Event<Camera&>& PostRender();

  /// Lower depths draw first.
  float Depth() const { return settings.depth; }
  void SetDepth(float value) { settings.depth = value; }
  /// What the viewport starts from before the camera draws.
  ClearMode GetClearMode() const { return settings.clearMode; }
  void SetClearMode(ClearMode value) { settings.clearMode = value; }
  /// What an empty viewport shows when it is cleared to a colour.
  Color BackgroundColor() const { return settings.backgroundColor; }
  void SetBackgroundColor(const Color& value) { settings.backgroundColor = value; }
  /// The layers whose renderers it draws, one bit each; -1 draws them all.
  LayerMask CullingMask() const { return settings.cullingMask; }
  void SetCullingMask(LayerMask value) { settings.cullingMask = value; }
  /// For each layer, how far in front of the camera its renderers show; 0 is as far as the camera sees.
  const std::array<float, Layers::count>& LayerCullDistances() const { return settings.layerCullDistances; }
  void SetLayerCullDistances(const std::array<float, Layers::count>& value) { settings.layerCullDistances = value; }

  /// Whether it looks without perspective, sizes staying the same at any distance.
  bool Orthographic() const { return settings.orthographic; }
  void SetOrthographic(bool value) { settings.orthographic = value; }
  /// Half the height of an orthographic view.
  float OrthographicSize() const { return settings.orthographicSize; }
  void SetOrthographicSize(float value) { settings.orthographicSize = value; }
  /// Vertical, in degrees.
  float FieldOfView() const { return settings.fieldOfView; }
  void SetFieldOfView(float value) { settings.fieldOfView = value; }
  /// How near in front of the camera something may come and still be drawn.
  float NearClip() const { return settings.nearClip; }
  void SetNearClip(float value) { settings.nearClip = value; }
  /// How far in front of the camera something is still drawn.
  float FarClip() const { return settings.farClip; }
  void SetFarClip(float value) { settings.farClip = value; }
  /// Width over height: the viewport's, until one is set.
  float Aspect() const;
  void SetAspect(float value) { settings.aspect = value; }
  /// Has the aspect follow the viewport again.
  void ResetAspect() { settings.aspect.reset(); }

  /// The part of the target that it draws into, from 0 to 1.
  Rect Viewport() const { return settings.viewport; }
  void SetViewport(const Rect& value) { settings.viewport = value; }
  /// The same in pixels, cut to the target.
  PixelRect PixelViewport() const;
  /// The width of the viewport in pixels.
  int PixelWidth() const { return PixelViewport().width; }
  /// The height of the viewport in pixels.
  int PixelHeight() const { return PixelViewport().height; }

  /// None is the screen. Setting it ends the use of separate buffers.
  const Ref<RenderTexture>& TargetTexture() const { return settings.target.color; }
  void SetTargetTexture(const Ref<RenderTexture>& value) { settings.target = {value, {}}; }
  /// Draws into the colour of one texture and the depth of another.
  void SetTargetBuffers(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depth);
  const RenderTarget& Target() const { return settings.target; }

  /// Whether image effects and command buffers get a picture that may be brighter than white.
  bool AllowHdr() const { return settings.allowHdr; }
  void SetAllowHdr(bool value) { settings.allowHdr = value; }
  /// Whether the picture for image effects is smoothed as the quality settings ask.
  bool AllowMsaa() const { return settings.allowMsaa; }
  void SetAllowMsaa(bool value) { settings.allowMsaa = value; }
  /// Which pictures of depth it leaves for shaders to read as it draws.
  DepthTextureMode GetDepthTextureMode() const { return settings.depthTextureMode; }
  void SetDepthTextureMode(DepthTextureMode value) { settings.depthTextureMode = value; }

  /// From the world to the view, which looks along -z. It follows the transform, without its scale, until one is set.
  Matrix4x4 ViewMatrix() const;
  void SetViewMatrix(const Matrix4x4& value) { settings.view = value; }
  /// Has the view follow the transform again.
  void ResetViewMatrix() { settings.view.reset(); }
  /// From the view to clip space. Until one is set it follows the lens settings, and is finite whatever they are.
  Matrix4x4 ProjectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& value) { settings.projection = value; }
  /// Has the projection follow the lens settings again.
  void ResetProjectionMatrix() { settings.projection.reset(); }
  /// The projection with its near plane moved onto a plane given in view space. Throws when there is no such matrix.
  Matrix4x4 ObliqueProjection(const Vector4& clipPlane) const;

  /// A world point in the viewport: x and y from 0 to 1 across it, z the distance in front of the camera.
  Vector3 WorldToViewportPoint(const Vector3& point) const;
  /// A viewport point, with z its distance in front of the camera, in the world.
  Vector3 ViewportToWorldPoint(const Vector3& point) const;
  /// A world point on the screen: x and y in pixels from the bottom left, z the distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
  /// A screen point in pixels, with z its distance in front of the camera, in the world.
  Vector3 ScreenToWorldPoint(const Vector3& point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
  /// A viewport point in pixels from the bottom left of the target.
  Vector3 ViewportToScreenPoint(const Vector3& point) const;
  /// A point in pixels from the bottom left of the target in the viewport, from 0 to 1 across it.
  Vector3 ScreenToViewportPoint(const Vector3& point) const;
  /// The ray starts on the near plane.
  Ray ViewportPointToRay(const Vector3& point) const;
  /// The ray from the camera through a point on the screen, in pixels; it starts on the near plane.
  Ray ScreenPointToRay(const Vector3& point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

  /// Takes every setting above from another camera, and its object's position and rotation.
  void CopyFrom(const Camera& other);

  /// Draws now, whether or not it is enabled, and from inside another camera's callback too.
  /// It follows `Graphics::SetInvertCulling`, and leaves the graphics state as it found it.
  void Render();

  /// Draws everything with this shader. With a tag, each material gets the passes that have its value of that tag,
  /// and is left out when there is none.
  void SetReplacementShader(const Ref<Shader>& shader, const std::string& tag);
  /// Draws with the materials' own shaders again.
  void ResetReplacementShader() { SetReplacementShader({}, {}); }
  /// Draws now, with a replacement shader for this once.
  void RenderWithShader(const Ref<Shader>& shader, const std::string& tag);

  /// Buffers at one event run in the order added.
  void AddCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  /// Takes a buffer off an event; one that is not there is passed over.
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  /// Takes every buffer off every event.
  void RemoveAllCommandBuffers() { attachments.clear(); }
  bool HasCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) const;
  /// The buffers at an event, in the order that they run.
  std::vector<std::shared_ptr<CommandBuffer>> CommandBuffers(CameraEvent event) const;
  /// How many buffers the camera has at all its events together.
  int CommandBufferCount() const { return static_cast<int>(attachments.size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraPass;

  struct Settings {
    float depth = 0;
    ClearMode clearMode = ClearMode::Skybox;
    Color backgroundColor{0.19F, 0.3F, 0.47F, 1};
    LayerMask cullingMask = -1;
    std::array<float, Layers::count> layerCullDistances{};
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClip = 0.3F;
    float farClip = 1000;
    std::optional<float> aspect;
    Rect viewport{0, 0, 1, 1};
    RenderTarget target;
    bool allowHdr = false;
    bool allowMsaa = true;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    std::optional<Matrix4x4> view;
    std::optional<Matrix4x4> projection;
  };

  struct Attachment {
    CameraEvent event;
    std::shared_ptr<CommandBuffer> buffer;

    bool operator==(const Attachment&) const = default;
  };

  Settings settings;
  ShaderReplacement replacement;
  std::vector<Attachment> attachments;
};

}  // namespace Vell
