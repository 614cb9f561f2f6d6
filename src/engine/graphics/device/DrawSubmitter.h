#pragma once

#include <optional>
#include <span>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/device/GpuHandle.h"

namespace Vell {

class MeshBuffers;
class PropertyLookup;
class ShaderProgram;

/// Turns draws into OpenGL calls, under the graphics state that it holds.
class DrawSubmitter {
 public:
  const GraphicsState& State() const { return state; }

  /// For anything but the view and the projection.
  GraphicsState& EditState() { return state; }
  void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);

  /// The texture that draws go to.
  RenderTexture& ColorTarget() const;
  PixelRect Viewport() const;

  void Clear(const std::optional<Color>& color, bool depthAndStencil);

  /// A flat draw ignores depth and culling, whatever its passes say.
  void Draw(const DrawCall& call, bool flat = false);

 private:
  void BindTarget();
  void SetDrawUniforms(ShaderProgram& program, const Matrix4x4& objectToWorld) const;
  void Submit(const DrawCall& call, const MeshBuffers& buffers, ShaderProgram& program);
  void SetFrontFace(const Matrix4x4& objectToWorld) const;
  void UploadMatrices(std::span<const Matrix4x4> matrices);

  GraphicsState state;
  Matrix4x4 viewProjection;
  GpuHandle matrixBuffer;  ///< The bones or the instances of the current draw.
};

}  // namespace Vell
