#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace Vell {

class KeywordSet;
class ShaderProgram;
struct ShaderSource;

/// The programs of one shader, each compiled when it is first asked for.
class ShaderVariants {
 public:
  /// A bit for each of the shader's keywords, in their order, and these two.
  using Mask = uint64_t;
  static constexpr Mask Skinned = Mask(1) << 62;
  static constexpr Mask Instanced = Mask(1) << 63;

  explicit ShaderVariants(const ShaderSource& source);
  ~ShaderVariants();

  /// The bits of those keywords that the shader has.
  Mask MaskOf(const KeywordSet& keywords) const;

  /// Null for a variant that does not compile; its errors are logged the first time.
  ShaderProgram* Get(int pass, Mask mask);

  /// How many variants have been compiled or tried.
  int Count() const { return static_cast<int>(programs.size()); }

 private:
  std::unique_ptr<ShaderProgram> Compile(int pass, Mask mask) const;

  const ShaderSource& source;
  std::map<std::pair<int, Mask>, std::unique_ptr<ShaderProgram>> programs;
};

}  // namespace Vell
