/*
 * Registers the audio types for reflection, and the importer that turns sound files into clips.
 */
#include "engine/Register.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundles/Importer.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

Ref<AudioClip> ImportSound(Import& import) {
  // A sound is imported only as a whole, so asking for a named part gives null without creating a
  // clip.
  return import.Part().empty() ? AudioClip::FromBytes(import.Bytes()) : nullptr;
}

}  // namespace

void RegisterAudio() {
  RegisterType<AudioClip>();
  RegisterType<AudioMixerGroup>();
  RegisterType<AudioListener>();
  RegisterType<AudioSource>();
  RegisterImporter<&ImportSound>({".wav", ".ogg", ".mp3", ".flac", ".m4a", ".opus", ".aiff"});
}

}  // namespace Vell
