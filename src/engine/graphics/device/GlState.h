#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/PixelRect.h"
#include "engine/graphics/device/GpuHandle.h"
#include "engine/graphics/shader/PassState.h"

namespace Vell {

/// Adds the time of its own lifetime to the counters' `callNanoseconds`: it wraps the heavy OpenGL calls.
class GlCallTimer {
 public:
  GlCallTimer() = default;
  GlCallTimer(const GlCallTimer&) = delete;
  GlCallTimer& operator=(const GlCallTimer&) = delete;
  ~GlCallTimer();

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// A mirror of the context's state, through which all changes go so that the redundant ones stop here.
/// Like the context, it lasts as long as the process.
class GlState {
 public:
  /// Makes the context on first use.
  static GlState& Get();

  static inline GraphicsCounters counters;

  void UseProgram(unsigned name);
  void BindVertexArray(unsigned name);
  void BindFramebuffers(unsigned read, unsigned draw);
  void BindTexture(int unit, unsigned name, bool cube);

  /// Binds a texture for the calls that change it, on a unit that no draw samples.
  void BindTextureToEdit(unsigned name, bool cube);

  void SetViewport(const PixelRect& value);
  void SetScissor(const std::optional<PixelRect>& value);
  void SetFrontIsClockwise(bool value);
  void Apply(const StateValues& values);

  /// Forgets the bindings of an object that is being deleted, since its name will be given out again.
  void Forget(GpuKind kind, unsigned name);

 private:
  static constexpr int EditUnit = 31;

  GlState();
  void SelectUnit(int unit);

  unsigned program = 0;
  unsigned vertexArray = 0;
  unsigned readFramebuffer = 0;
  unsigned drawFramebuffer = 0;
  int activeUnit = 0;
  std::array<unsigned, EditUnit + 1> textures{};
  PixelRect viewport;
  std::optional<PixelRect> scissor;
  bool frontIsClockwise = false;
  std::optional<StateValues> state;
};

}  // namespace Vell
