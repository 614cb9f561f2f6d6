/*
 * Makes the video types known to the engine and ties video file extensions to an importer that
 * wraps the still encoded bytes in a clip.
 */
#include "engine/Register.h"

#include "engine/bundles/Importer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Vell {
namespace {

Ref<VideoClip> ImportVideo(Import& import) {
  // A request that names a part gets null.
  return import.Part().empty() ? Create<VideoClip>(import.Bytes()) : nullptr;
}

}  // namespace

void RegisterVideo() {
  RegisterType<VideoClip>();
  RegisterType<VideoPlayer>();
  RegisterImporter<&ImportVideo>({".mp4", ".mov", ".webm", ".mkv", ".avi", ".ogv"});
}

}  // namespace Vell
