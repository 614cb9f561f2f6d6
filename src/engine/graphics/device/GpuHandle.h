#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Vell {

/// The kinds of OpenGL object that the engine makes.
enum class GpuKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };
inline constexpr int GpuKindCount = 6;

/// Owns one OpenGL object.
class GpuHandle {
 public:
  GpuHandle() = default;

  /// Makes a new object, and the context if it is the first.
  explicit GpuHandle(GpuKind kind);
  GpuHandle(GpuHandle&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
  GpuHandle& operator=(GpuHandle other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    return *this;
  }
  ~GpuHandle();

  explicit operator bool() const { return name != 0; }
  unsigned Name() const { return name; }

  /// The objects of that kind that exist now.
  static int64_t LiveCount(GpuKind kind) { return live[static_cast<std::size_t>(kind)]; }

 private:
  static inline std::array<int64_t, GpuKindCount> live{};

  GpuKind kind = GpuKind::Texture;
  unsigned name = 0;
};

}  // namespace Vell
