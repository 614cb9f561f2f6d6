#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/PropertyId.h"

namespace Vell {

class CommandBuffer;
struct RenderCommand;
struct TargetId;

/// Carries out command buffers, and holds their named temporaries until they are released or it goes.
class CommandRunner {
 public:
  CommandRunner() = default;
  CommandRunner(const CommandRunner&) = delete;
  CommandRunner& operator=(const CommandRunner&) = delete;
  ~CommandRunner() { ReleaseTemporaries(); }

  /// The target and the viewport are what `TargetId::CameraTarget` stands for.
  /// A command that fails is logged, and the rest of its buffer is left out.
  void Run(const CommandBuffer& buffer, const RenderTarget& target, const std::optional<PixelRect>& viewport);

  void ReleaseTemporaries();

 private:
  struct Temporary {
    PropertyId name;
    Ref<RenderTexture> texture;
  };

  void Run(const RenderCommand& command);
  void Borrow(const RenderCommand& command);
  void Release(PropertyId name);
  void Bind(const TargetId& id) const;
  Ref<Texture> Find(const TargetId& id) const;

  RenderTarget cameraTarget;
  std::optional<PixelRect> cameraViewport;
  std::vector<Temporary> temporaries;
};

}  // namespace Vell
