/*
 * Turns one glTF animation into a clip with a track for each usable channel. A channel points to a
 * sampler, whose input accessor gives the key times and whose output accessor gives the values.
 * The values are mirrored on the way, to match the mirrored nodes.
 */
#include "engine/models/GltfClips.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Error.h"

namespace Vell {
namespace {

using Times = std::shared_ptr<const std::vector<float>>;

std::optional<TrackChannel> ChannelOf(const std::string& path) {
  if (path == "translation") return TrackChannel::Position;
  if (path == "rotation") return TrackChannel::Rotation;
  if (path == "scale") return TrackChannel::Scale;
  return std::nullopt;
}

Interpolation InterpolationOf(const std::string& name) {
  if (name == "STEP") return Interpolation::Step;
  return name == "CUBICSPLINE" ? Interpolation::Cubic : Interpolation::Linear;
}

TrackValue Mirrored(const GltfFile::Element& value, TrackChannel channel) {
  // Mirroring x reverses turns about y and z and keeps those about x: a quarter turn about y, (0,
  // 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). A scale has no direction, so it stays as it
  // is.
  if (channel == TrackChannel::Rotation) return {value[0], -value[1], -value[2], value[3]};
  return {channel == TrackChannel::Position ? -value[0] : value[0], value[1], value[2], 0};
}

/// Tracks with the same key times share them, whether or not the file does.
Times ReadTimes(const GltfFile& file, int accessor, std::vector<Times>& known) {
  std::vector<float> times;
  for (const GltfFile::Element& element : file.Elements(accessor)) times.push_back(element[0]);
  const auto same = std::ranges::find_if(known, [&](const Times& each) { return *each == times; });
  return same != known.end() ? *same : known.emplace_back(std::make_shared<std::vector<float>>(std::move(times)));
}

}  // namespace

Ref<AnimationClip> ReadGltfClip(const GltfFile& file, const tinygltf::Animation& source,
                                const std::map<int, std::string>& nodePaths) {
  Ref<AnimationClip> clip = Create<AnimationClip>();
  // Lives as long as this call, so tracks share times within a clip but not between clips.
  std::vector<Times> knownTimes;
  for (const tinygltf::AnimationChannel& each : source.channels) {
    const std::optional<TrackChannel> channel = ChannelOf(each.target_path);
    if (!channel || !nodePaths.contains(each.target_node)) continue;
    const tinygltf::AnimationSampler& sampler = At(source.samplers, each.sampler);
    ClipTrack track{.path = nodePaths.at(each.target_node),
                    .channel = *channel,
                    .interpolation = InterpolationOf(sampler.interpolation),
                    .times = ReadTimes(file, sampler.input, knownTimes)};
    // A cubic sampler stores three elements per key: in-tangent, value and out-tangent. All go in
    // as they come, and tangents mirror just as values do.
    for (const GltfFile::Element& value : file.Elements(sampler.output)) {
      track.values.push_back(Mirrored(value, *channel));
    }
    clip->AddTrack(std::move(track));
  }
  return clip;
}

}  // namespace Vell
