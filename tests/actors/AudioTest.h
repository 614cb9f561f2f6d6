#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "actors/Register.h"
#include "actors/audio/AudioControllers.h"
#include "actors/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/Bundles.h"
#include "support/Media.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {

/// Items over three one-second tones, "a" (600 Hz), "b" (300 Hz) and "c" (900 Hz), and a fourth, "d".
class AudioTest : public Testing::AssetTest {
 protected:
  AudioTest() { RegisterActors(); }

  static Sources Tones() {
    return {{"a.wav", Testing::ToneFile(1, 600)},
            {"b.wav", Testing::ToneFile(1, 300)},
            {"c.wav", Testing::ToneFile(1, 900)},
            {"d.wav", Testing::ToneFile(1, 450)}};
  }

  /// An item from the stored fields of its JSON; `clips` lists its entries, as JSON objects.
  Vell::Ref<AudioItem> Item(std::string_view fields, std::string_view clips = R"({"audioClip": "a.wav"})") {
    Sources files = Tones();
    files["item.asset"] = fmt::format(R"({{"type": "AudioItem", "subItems": [{}]{}}})", clips, fields);
    files["group.asset"] = groupJson;
    const Vell::Ref<AudioItem> item = Testing::LoadBundle(files)->LoadAsset<AudioItem>("item");
    kept.push_back(item);
    return item;
  }

  /// The name of the clip that a play's controller sounds, or "refused".
  static std::string ClipOf(const std::shared_ptr<IAudioPlayer>& player) {
    const auto* controller = dynamic_cast<const PooledAudioController*>(player.get());
    return controller && controller->Source() ? controller->Source()->Clip()->Name() : "refused";
  }

  static Vell::AudioSource& SourceOf(const std::shared_ptr<IAudioPlayer>& player) {
    return *dynamic_cast<const PooledAudioController&>(*player).Source();
  }

  std::vector<std::string> PlayNames(const Vell::Ref<AudioItem>& item, int count) {
    std::vector<std::string> names;
    for (int play = 0; play < count; ++play) {
      names.push_back(ClipOf(AudioManager::Play(item)));
      AudioManager::StopAll();
      Step();
    }
    return names;
  }

  std::string groupJson = R"({"type": "AudioGroup"})";
  std::vector<Vell::Ref<AudioItem>> kept;
};

}  // namespace Halcyra
