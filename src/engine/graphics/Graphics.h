#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/PixelRect.h"
#include "engine/object/Ref.h"

namespace Vell {

class KeywordSet;
class Material;
class Mesh;
class PropertyBlock;
class RenderTexture;
class Shader;

/// Everything that one draw needs. It owns nothing; without a mesh, a material or a shader it draws nothing.
struct DrawCall {
  Mesh* mesh = nullptr;
  int subMesh = 0;
  int firstIndex = 0;   ///< Where in the sub-mesh to start.
  int indexCount = -1;  ///< -1 draws to the end of the sub-mesh.
  const Material* material = nullptr;
  int pass = -1;                               ///< -1 draws every pass in turn.
  Matrix4x4 matrix = Matrix4x4::Identity;      ///< From the mesh to the world. A mirroring one keeps its front faces.
  const PropertyBlock* properties = nullptr;   ///< Values that outrank the material's.
  const PropertyBlock* environment = nullptr;  ///< The renderer's own values (lights, lightmap), next in rank.
  const KeywordSet* keywords = nullptr;        ///< Keywords beside the material's and the global ones.
  Shader* shader = nullptr;                    ///< Replaces the material's shader.
  std::span<const Matrix4x4> bones;            ///< Skins the mesh before `matrix` applies; bind poses included.
  std::span<const Matrix4x4> instances;        ///< Draws the mesh once at each of these, instead of at `matrix`.
};

/// Where draws go.
struct RenderTarget {
  Ref<RenderTexture> color;  ///< None is the screen.
  Ref<RenderTexture> depth;  ///< Lends its depth and stencil buffer; none uses that of `color`.
  CubeFace face = CubeFace::PositiveX;
};

/// What `Graphics` remembers between draws.
struct GraphicsState {
  RenderTarget target;
  std::optional<PixelRect> viewport;  ///< Nothing is the whole target.
  std::optional<PixelRect> scissor;
  Matrix4x4 view = Matrix4x4::Identity;
  Matrix4x4 projection = Matrix4x4::Identity;
  bool invertCulling = false;
};

/// Draws at once. Clip space is OpenGL's, and everything is drawn the same way up, on the screen and in textures.
class Graphics {
 public:
  /// The most bones that one draw can be skinned by.
  static constexpr int MaxBones = 256;

  static void Describe(TypeBuilder<Graphics>& type);

  /// The texture that holds the screen's picture, with depth and stencil. It is replaced when the screen's size
  /// changes.
  static Ref<RenderTexture> ScreenTexture();

  /// How many samples a pixel of the screen has; 1 or less switches smoothing off.
  static void SetScreenSamples(int samples);

  /// Sends draws to the whole of a target, without a scissor. None is the screen.
  static void SetTarget(const Ref<RenderTexture>& texture);
  static void SetTarget(const RenderTarget& target);
  static void SetViewport(const PixelRect& viewport);
  static void SetScissor(const std::optional<PixelRect>& scissor);

  /// The viewport, or else the whole target.
  static PixelRect Viewport();

  /// Sets what shaders see as `_View`, `_Projection` and `_ViewProjection`.
  static void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);

  /// Swaps front and back faces, for a mirrored view.
  static void SetInvertCulling(bool invert);

  static const GraphicsState& State();
  static void SetState(const GraphicsState& state);

  /// Fills the viewport with a colour, and resets its depth to far and its stencil to 0; each only if asked.
  static void Clear(const std::optional<Color>& color, bool depthAndStencil);

  static void Draw(const DrawCall& call);

  /// Covers the destination (none is the screen) with the source, and leaves it the target. The material, if any, gets
  /// the source as "_MainTex"; depth and culling are off. The source may be missing, or be the destination itself.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Ref<Material>& material = {}, int pass = -1);

  /// The same into the current target's viewport.
  static void BlitToViewport(const Ref<Texture>& source, const Ref<Material>& material = {}, int pass = -1);

  /// Copies depth and stencil between textures that both have them; from several samples, only at the same size.
  static void CopyDepth(RenderTexture& source, RenderTexture& destination);

  /// Reads a part of the current target, row by row from the bottom. Float targets are not limited to 0 to 1.
  static std::vector<Color> ReadPixels(const PixelRect& area);
};

/// Puts the graphics state back as it was when the scope began.
class GraphicsScope {
 public:
  GraphicsScope() : saved(Graphics::State()) {}
  GraphicsScope(const GraphicsScope&) = delete;
  GraphicsScope& operator=(const GraphicsScope&) = delete;
  ~GraphicsScope() { Graphics::SetState(saved); }

 private:
  GraphicsState saved;
};

}  // namespace Vell
