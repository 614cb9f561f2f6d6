#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/KeywordSet.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/object/Object.h"

namespace Vell {

struct ShaderSource;
class ShaderVariants;

/// GLSL passes with their render state, properties and keywords; docs/shaders.md gives the format.
class Shader final : public Object {
 public:
  /// Gives the text of an included file, or nothing when there is no such file.
  using IncludeReader = std::function<std::optional<std::string>(const std::string& path)>;

  static void Describe(TypeBuilder<Shader>& type);

  /// Makes a shader from its text. Includes are sought through the reader, then in content/shaders.
  /// Throws an error that names the file and line. The GLSL compiles later, a variant at a time, on first use.
  static Ref<Shader> Parse(std::string_view text, const std::string& fileName, const IncludeReader& reader = {});

  /// The shader of this name: a loaded one, else one in a loaded bundle, else one of content/shaders; else none.
  static Ref<Shader> Find(std::string_view name);

  /// The values that every shader sees unless a material or a draw has its own.
  static PropertyBlock& Globals();

  /// The keywords that are on for every material.
  static KeywordSet& GlobalKeywords();

  explicit Shader(ShaderSource source);
  ~Shader() override;

  /// Whether every pass compiles, without keywords, on this device. Compiler errors are logged once.
  bool IsSupported();

  /// How many passes the shader has; each draws every mesh once, in order.
  int PassCount() const;

  /// The index of the pass with this name, or -1.
  int FindPass(std::string_view name) const;
  const std::string& PassName(int pass) const;

  /// The value of one of the shader's tags, such as "RenderType"; empty when it has none.
  const std::string& Tag(std::string_view name) const;

  /// The value of a pass's tag, or else of the shader's.
  const std::string& PassTag(int pass, std::string_view name) const;

  /// The queue of the materials that do not choose their own.
  int RenderQueue() const;

  /// Whether the shader lists this property.
  bool HasProperty(PropertyId id) const;

  /// What the listed properties are until a material sets them.
  const PropertyBlock& Defaults() const;

  int64_t MemorySize() const override;

  const ShaderSource& Source() const { return *source; }
  ShaderVariants& Variants() { return *variants; }

 private:
  std::unique_ptr<ShaderSource> source;
  std::unique_ptr<ShaderVariants> variants;
};

}  // namespace Vell
