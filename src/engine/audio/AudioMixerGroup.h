#pragma once

#include "engine/object/DataAsset.h"

namespace Vell {

/// One volume control for many sources, such as all music. A group may feed into another.
class AudioMixerGroup final : public DataAsset {
 public:
  static void Describe(TypeBuilder<AudioMixerGroup>& type);

  /// The factor that this group and those it feeds into apply together.
  float Gain() const;

  float volume = 1;   ///< From 0 to 1.
  bool mute = false;  ///< Silences the group and every group that feeds into it, whatever their volume.
  /// The group that this one feeds into, whose volume and mute apply too; none for the top.
  Ref<AudioMixerGroup> parent;
};

}  // namespace Vell
