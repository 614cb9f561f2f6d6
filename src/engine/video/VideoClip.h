#pragma once

#include "engine/media/MediaSource.h"
#include "engine/object/Object.h"

namespace Vell {

/// A video file as an asset. It stays encoded; a `VideoPlayer` decodes it, and reports when it is damaged.
class VideoClip final : public Object {
 public:
  static void Describe(TypeBuilder<VideoClip>& /*type*/) {}

  explicit VideoClip(std::string bytes) : source{std::make_shared<const std::string>(std::move(bytes))} {}

  const MediaSource& Source() const { return source; }
  int64_t MemorySize() const override { return std::ssize(*source.bytes); }

 private:
  MediaSource source;
};

}  // namespace Vell
