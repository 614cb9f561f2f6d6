#include "engine/animation/Rig.h"

#include <bit>
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/object/Transform.h"
#include "support/EngineTest.h"

namespace Vell {
namespace {

/// An actor with an arm, a hand on it, and a leg, each at a rest pose of its own.
struct Figure {
  Figure() : root(Create<GameObject>("Actor")->GetTransform()) {
    Transform& arm = Create<GameObject>("Arm", &root)->GetTransform();
    Transform& hand = Create<GameObject>("Hand", &arm)->GetTransform();
    Transform& leg = Create<GameObject>("Leg", &root)->GetTransform();
    arm.SetLocalPose({0.5f, 1, 0}, Quaternion::Euler({0, 0, 30}), {1, 1, 1});
    hand.SetLocalPose({0, -0.4f, 0}, Quaternion::Euler({10, 170, 0}), {0.9f, 0.9f, 0.9f});
    leg.SetLocalPose({0.2f, -1, 0}, Quaternion::Euler({-20, 0, 0}), {1, 1.1f, 1});
    bones = {&arm, &hand, &leg};
    rig = std::make_unique<Rig>(root);
  }

  /// The bits of every bone's local pose, so that the two routes must agree to the last one.
  std::vector<uint32_t> Bits() const {
    std::vector<uint32_t> bits;
    for (const Transform* bone : bones) {
      const Vector3& position = bone->LocalPosition();
      const Quaternion& rotation = bone->LocalRotation();
      const Vector3& scale = bone->LocalScale();
      for (const float each : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                               scale.x, scale.y, scale.z}) {
        bits.push_back(std::bit_cast<uint32_t>(each));
      }
    }
    return bits;
  }

  Transform& root;
  std::vector<Transform*> bones;
  std::unique_ptr<Rig> rig;
};

ClipTrack Track(std::string path, TrackChannel channel, std::vector<TrackValue> values) {
  auto times = std::make_shared<std::vector<float>>();
  for (size_t key = 0; key < values.size(); ++key) times->push_back(0.5f * static_cast<float>(key));
  return {.path = std::move(path), .channel = channel, .times = std::move(times), .values = std::move(values)};
}

TrackValue Turn(const Vector3& degrees, float sign = 1) {
  const Quaternion turn = Quaternion::Euler(degrees);
  return {sign * turn.x, sign * turn.y, sign * turn.z, sign * turn.w};
}

/// Moves every bone; the arm's keys lie on opposite sides of the sphere of rotations.
Ref<AnimationClip> Stride() {
  Ref<AnimationClip> clip = Create<AnimationClip>();
  clip->AddTrack(Track("Arm", TrackChannel::Position, {{0.5f, 1, 0}, {0.6f, 1.2f, 0.1f}, {0.4f, 0.9f, 0}}));
  clip->AddTrack(Track("Arm", TrackChannel::Rotation, {Turn({0, 0, 40}), Turn({0, 90, 10}, -1), Turn({0, 0, 40})}));
  clip->AddTrack(Track("Arm/Hand", TrackChannel::Scale, {{1, 1, 1}, {1.3f, 0.7f, 1}, {1, 1, 1}}));
  clip->AddTrack(Track("Leg", TrackChannel::Rotation, {Turn({30, 0, 0}), Turn({-40, 0, 0}), Turn({30, 0, 0})}));
  clip->AddTrack(Track("Missing", TrackChannel::Position, {{1, 2, 3}}));
  return clip;
}

/// Turns the hand and turns the leg twice over, by quaternion and by angles.
Ref<AnimationClip> Wave() {
  Ref<AnimationClip> clip = Create<AnimationClip>();
  clip->AddTrack(Track("Arm/Hand", TrackChannel::Rotation, {Turn({0, 0, 0}), Turn({0, 0, 80}, -1)}));
  clip->AddTrack(Track("Leg", TrackChannel::Rotation, {Turn({5, 0, 0}), Turn({15, 10, 0})}));
  clip->AddTrack(Track("Leg", TrackChannel::EulerAngles, {{0, 45, 0}, {0, -45, 0}}));
  return clip;
}

using RigTest = Testing::EngineTest;

TEST_F(RigTest, ALayerOfOneClipPosesAsAddingAndEndingIt) {
  struct Case {
    const char* name;
    bool wave;                      ///< Else the stride, whose slots are all distinct.
    std::vector<std::string> mask;  ///< Of the top layer.
    float weight;
    bool hasBase;     ///< A crossfade of both clips beneath the top layer.
    bool opensLayer;  ///< Something is added to the top layer before the clip.
  };
  const std::vector<Case> cases = {
      {"alone", false, {}, 1, false, false},
      {"half over a crossfade", false, {}, 0.6f, true, false},
      {"weightless", false, {}, 0, true, false},
      {"masked", false, {"Arm"}, 1, true, false},
      {"two tracks on one slot", true, {}, 0.8f, true, false},
      {"into an open layer", false, {}, 0.7f, true, true},
  };
  const std::vector<float> times = {0, 0.13f, 0.5f, 0.77f, -1, 0.31f, 1.4f};
  const Ref<AnimationClip> stride = Stride();
  const Ref<AnimationClip> wave = Wave();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Figure fused;
    Figure added;
    const Ref<AnimationClip>& top = each.wave ? wave : stride;
    const BoundClip fusedTop = fused.rig->Bind(top, each.mask);
    const BoundClip addedTop = added.rig->Bind(top, each.mask);
    const BoundClip fusedBase[] = {fused.rig->Bind(stride), fused.rig->Bind(wave)};
    const BoundClip addedBase[] = {added.rig->Bind(stride), added.rig->Bind(wave)};
    EXPECT_EQ(fusedTop.slotsAreDistinct, !each.wave);
    ASSERT_EQ(fused.Bits(), added.Bits());

    std::set<std::vector<uint32_t>> poses;
    for (const float time : times) {
      SCOPED_TRACE(time);
      if (each.hasBase) {
        for (Figure* figure : {&fused, &added}) {
          const BoundClip* base = figure == &fused ? fusedBase : addedBase;
          figure->rig->Add(base[0], 0.9f - time, 0.35f);
          figure->rig->Add(base[1], time, 0.65f);
          figure->rig->EndLayer(1);
        }
      }
      // A frame without the top layer lets what it alone moved return to rest.
      if (time >= 0) {
        if (each.opensLayer) {
          fused.rig->Add(fusedBase[1], time, 0.25f);
          added.rig->Add(addedBase[1], time, 0.25f);
        }
        fused.rig->AddLayer(fusedTop, time, each.weight);
        added.rig->Add(addedTop, time, 1);
        added.rig->EndLayer(each.weight);
      }
      fused.rig->Apply();
      added.rig->Apply();
      ASSERT_EQ(fused.Bits(), added.Bits());
      poses.insert(fused.Bits());
    }
    EXPECT_GE(poses.size(), times.size() - 1);
  }
}

}  // namespace
}  // namespace Vell
