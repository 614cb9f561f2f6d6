/*
 * Wraps one linked GL program. The constructor lists the active uniforms and sorts them into draw
 * uniforms, samplers and properties. `Use` makes the program current, binds a texture for each
 * sampler and refreshes the properties when the blocks' stamps have changed, while `Set` handles
 * the draw uniforms. Both end in `Send`, which uploads only numbers that differ from those last
 * sent. GL writes uniforms into the current program, so `Use` has to come before `Set`.
 */
#include "engine/graphics/shader/ShaderProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/base/Math.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/device/GlState.h"

namespace Vell {
namespace {

/// In the order of `DrawUniform`.
constexpr std::string_view drawUniformNames[] = {"_ObjectToWorld",  "_WorldToObject", "_View",         "_Projection",
                                                 "_ViewProjection", "_TargetSize",    "_FirstInstance"};

int ComponentsOf(GLenum type) {
  switch (type) {
    case GL_FLOAT_VEC2:
      return 2;
    case GL_FLOAT_VEC3:
      return 3;
    case GL_FLOAT_VEC4:
      return 4;
    case GL_FLOAT_MAT4:
      return 16;
    default:
      return 1;
  }
}

/// Blocks keep four numbers to a vector, so the elements of a vec2 or vec3 array have to be closed up.
std::span<const float> CloseUp(std::span<const float> numbers, int components) {
  // Shared scratch storage: the returned span holds only until the next call, and `Send` copies it
  // into `sent` before then.
  static std::vector<float> packed;
  packed.clear();
  for (size_t i = 0; i < numbers.size(); ++i) {
    // For a vec3 array the numbers 1 to 8 become 1, 2, 3, 5, 6, 7.
    if (static_cast<int>(i % 4) < components) packed.push_back(numbers[i]);
  }
  return packed;
}

void Upload(GLint location, GLenum type, GLsizei count, const float* numbers) {
  switch (type) {
    case GL_FLOAT:
      return glUniform1fv(location, count, numbers);
    case GL_FLOAT_VEC2:
      return glUniform2fv(location, count, numbers);
    case GL_FLOAT_VEC3:
      return glUniform3fv(location, count, numbers);
    case GL_FLOAT_VEC4:
      return glUniform4fv(location, count, numbers);
    case GL_FLOAT_MAT4:
      return glUniformMatrix4fv(location, count, GL_FALSE, numbers);
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(location, Math::ToInt(numbers[0]));
    default:
      return;
  }
}

}  // namespace

ShaderProgram::ShaderProgram(GpuHandle linked) : handle(std::move(linked)) {
  // `AddUniform` sets sampler units with `glUniform1i`, which reaches the current program.
  GlState::Get().UseProgram(handle.Name());
  GLint uniformCount = 0;
  glGetProgramiv(handle.Name(), GL_ACTIVE_UNIFORMS, &uniformCount);
  for (GLint i = 0; i < uniformCount; ++i) {
    Uniform uniform;
    char buffer[256] = "";
    glGetActiveUniform(handle.Name(), i, sizeof buffer, nullptr, &uniform.count, &uniform.type, buffer);
    std::string_view name = buffer;
    // GL reports an array as `name[0]`, while properties are looked up by the bare name.
    if (name.ends_with("[0]")) name.remove_suffix(3);
    uniform.location = glGetUniformLocation(handle.Name(), buffer);
    uniform.components = ComponentsOf(uniform.type);
    uniform.id = name;
    uniform.isScaleAndOffset = name.ends_with("_ST");
    if (uniform.location >= 0) AddUniform(std::move(uniform));
  }
  // Waits until the uniforms are all listed, since GL fixes no order between a sampler and its
  // companions.
  for (Sampler& sampler : samplers) {
    sampler.texelSize = TakeProperty(sampler.id.Name() + "_TexelSize");
    sampler.mipBias = TakeProperty(sampler.id.Name() + "_MipBias");
  }
}

void ShaderProgram::AddUniform(Uniform uniform) {
  const auto* drawUniform = std::ranges::find(drawUniformNames, uniform.id.Name());
  if (drawUniform != std::end(drawUniformNames)) {
    drawUniforms[drawUniform - drawUniformNames] = std::move(uniform);
  } else if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_CUBE) {
    // The unit is the sampler's index, and `Use` counts its units up in that same order.
    glUniform1i(uniform.location, static_cast<GLint>(samplers.size()));
    samplers.push_back({uniform.id, uniform.type == GL_SAMPLER_CUBE});
  } else {
    properties.push_back(std::move(uniform));
  }
}

ShaderProgram::Uniform ShaderProgram::TakeProperty(PropertyId id) {
  const auto found = std::ranges::find(properties, id, &Uniform::id);
  // The default location of -1 makes `Send` ignore it.
  if (found == properties.end()) return {};
  Uniform uniform = std::move(*found);
  properties.erase(found);
  return uniform;
}

void ShaderProgram::Use(const PropertyLookup& lookup) {
  GlState::Get().UseProgram(handle.Name());
  for (int unit = 0; Sampler & sampler : samplers) {
    Texture& texture = lookup.TextureFor(sampler.id, sampler.cube);
    texture.Bind(unit++);
    const auto width = static_cast<float>(texture.Width());
    const auto height = static_cast<float>(texture.Height());
    Send(sampler.texelSize, std::array{1 / width, 1 / height, width, height});
    Send(sampler.mipBias, std::array{texture.MipBias()});
  }

  const PropertyLookup::Stamps current = lookup.BlockStamps();
  // The sampler loop runs on every call, but the properties are sent only when the stamps differ.
  // `stamps` starts out empty, so the first call gets past this line.
  if (stamps == current) return;
  stamps = current;
  static constexpr float untiled[] = {1, 1, 0, 0};
  for (Uniform& uniform : properties) {
    const std::span<const float> numbers = lookup.Numbers(uniform.id);
    // Without numbers, a `_ST` uniform gets scale 1 and offset 0, and others fall back to zero.
    Send(uniform, numbers.empty() && uniform.isScaleAndOffset ? untiled : numbers);
  }
}

void ShaderProgram::Set(DrawUniform which, std::span<const float> numbers) {
  Send(drawUniforms[static_cast<size_t>(which)], numbers);
}

void ShaderProgram::Send(Uniform& uniform, std::span<const float> numbers) {
  if (uniform.location < 0) return;
  const size_t components = uniform.components;
  if (uniform.count > 1 && (components == 2 || components == 3)) numbers = CloseUp(numbers, uniform.components);
  numbers = numbers.first(std::min(numbers.size(), components * uniform.count));
  // A linked program's uniforms start at zero, which an empty `sent` stands for.
  if (std::ranges::equal(numbers, uniform.sent)) return;

  // What the last value set beyond this one goes back to zero.
  const size_t elements = (std::max(numbers.size(), uniform.sent.size()) + components - 1) / components;
  // If a vec4 array held 8 numbers and now gets 4, `elements` is (8 + 3) / 4 = 2, and the padded
  // second vector clears the old one.
  uniform.sent.assign(numbers.begin(), numbers.end());
  uniform.sent.resize(elements * components);
  Upload(uniform.location, uniform.type, static_cast<GLsizei>(elements), uniform.sent.data());
  uniform.sent.resize(numbers.size());
  ++GlState::counters.uniformUploads;
}

}  // namespace Vell
