#pragma once

#include <optional>
#include <span>

#include "engine/graphics/Graphics.h"

namespace Vell {

class Camera;
class Component;

/// The textures of one camera's rendering. It draws straight into the camera's target, unless something is to read the
/// picture and cannot do so there; then it draws into a borrowed texture of the viewport's size.
class CameraTargets {
 public:
  /// What will be done with the picture.
  struct Uses {
    bool hasFinalEffects = false;
    bool readsPicture = false;  ///< By opaque image effects or command buffers.
  };

  void Begin(const Camera& camera, Uses uses);
  /// Gives back all that was borrowed.
  void End();

  /// The viewport in the camera's own target.
  const PixelRect& Size() const { return area; }
  bool HasArea() const { return area.width > 0 && area.height > 0; }

  /// Where draws go at present.
  RenderTarget Target() const;
  std::optional<PixelRect> Viewport() const;

  /// Makes the depth drawn so far the global "_CameraDepthTexture".
  void CaptureDepth();
  void PublishDepthTexture() const;

  /// Runs the effects over the picture, which keeps its depth.
  void ApplyOpaqueEffects(std::span<Component* const> effects) const;

  /// Runs the effects, and leaves the picture in the camera's own target.
  void Finish(std::span<Component* const> effects);

 private:
  Ref<RenderTexture> OutputTexture() const;
  Ref<RenderTexture> BorrowPicture() const;
  void CopyOutputInto(const Ref<RenderTexture>& texture, bool withDepth);
  void RunEffects(std::span<Component* const> effects, const Ref<RenderTexture>& source,
                  const Ref<RenderTexture>& destination) const;

  RenderTarget output;
  PixelRect area;
  bool coversOutput = true;
  RenderTextureFormat format = RenderTextureFormat::Default;
  Ref<RenderTexture> intermediate;
  Ref<RenderTexture> depthTexture;
  Ref<Material> copyRegion;
};

}  // namespace Vell
