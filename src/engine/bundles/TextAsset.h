#pragma once

#include <string>

#include "engine/object/Object.h"

namespace Vell {

/// The bytes of a file. Any file loads as one when asked to; a file that no importer knows is nothing else.
class TextAsset final : public Object {
 public:
  static void Describe(TypeBuilder<TextAsset>& type);

  /// A text asset of those bytes, which may be any; none makes an empty one.
  explicit TextAsset(std::string bytes = {}) : bytes(std::move(bytes)) {}

  /// The file's bytes as they are, which may be any.
  const std::string& Bytes() const { return bytes; }
  /// The bytes without a byte order mark.
  std::string_view Text() const;
  int64_t MemorySize() const override { return static_cast<int64_t>(bytes.size()); }

 private:
  std::string bytes;
};

}  // namespace Vell
