#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/graphics/TextureFormat.h"

namespace Vell {

template <class T>
class TypeBuilder;

/// Running totals of the work handed to OpenGL; subtract two readings to measure something.
struct GraphicsCounters {
  int64_t drawCalls = 0;  ///< Draw commands handed to OpenGL since start-up; subtract two readings for a frame.
  int64_t triangles = 0;
  int64_t stateChanges = 0;  ///< Bindings and render state that were not filtered out as redundant.
  int64_t uniformUploads = 0;
  int64_t dataUploads = 0;  ///< Of meshes and textures.
  int64_t liveObjects = 0;  ///< The OpenGL objects that exist now.
  /// Main-thread time inside the OpenGL calls that draw, clear, upload meshes and present, so that benchmarks can
  /// tell the driver's work from the engine's own.
  int64_t callNanoseconds = 0;
};

/// Facts about the graphics device. All but the counters make the OpenGL context if there is none yet.
class GraphicsDevice {
 public:
  static void Describe(TypeBuilder<GraphicsDevice>& type);

  /// The name that the driver gives the device, such as a graphics card's model.
  static std::string Name();
  /// The maker of the device or its driver, as the driver says it.
  static std::string Vendor();
  /// The OpenGL version and the driver's own version, as the driver writes them.
  static std::string Version();

  /// 35 for OpenGL ES 3.0, 45 for 3.1 and 50 for 3.2.
  static int ShaderLevel();

  /// The device's own memory in megabytes; 0 when it does not say.
  static int MemoryMegabytes();
  /// The largest width or height in pixels that a texture may have on this device.
  static int MaxTextureSize();

  /// Whether the device draws into this very format, without a fallback.
  static bool Supports(RenderTextureFormat format);

  static const GraphicsCounters& Counters();
  /// The OpenGL objects that exist now, by kind: "Texture", "Buffer", "VertexArray", "Framebuffer", "Renderbuffer"
  /// and "Program".
  static std::map<std::string, int64_t> LiveObjectsByKind();
};

}  // namespace Vell
