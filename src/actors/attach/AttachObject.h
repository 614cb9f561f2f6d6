#pragma once

#include <vector>

#include "assets/identity/AssetID.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Keeps an attached item on a target transform every frame, after all updates, at an offset that the wearer's
/// profession chooses.
class AttachObject final : public Vell::Behaviour {
 public:
  /// The placement of the item for one profession.
  struct PhysiqueConfig {
    static void Describe(Vell::TypeBuilder<PhysiqueConfig>& type);

    int Prof = 0;
    Vell::Vector3 Position;
    Vell::Vector3 Rotation;  ///< Euler degrees.
    Vell::Vector3 Scale = Vell::Vector3::One;
  };

  static void Describe(Vell::TypeBuilder<AttachObject>& type);

  void SetAttached(Vell::Transform* target) { attached = target; }
  void CleanAttached() { attached = nullptr; }
  /// Takes the placement of the first entry for that profession; nothing without one.
  void SetTransform(int prof);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<PhysiqueConfig> physiqueConfig;
  Vell::Ref<Vell::Transform> attached;
  Vell::Vector3 localPosition;  ///< The offset from the followed transform, scaled by its world scale.
  Vell::Quaternion localRotation;
};

/// Keeps its object's yaw fixed however its parent turns.
class LockRotation final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LockRotation>& type);

  void SetParentTransform(Vell::Transform* value) { parentTransform = value; }
  void SetOffY(float y) { offY = y; }

 private:
  void OnUpdate() override;

  Vell::Ref<Vell::Transform> parentTransform;
  float offY = 0;  ///< The yaw to hold, in degrees.
};

/// A record of an effect to attach to an actor; playing and stopping it are the scripts' business.
class ActorAttachEffect final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ActorAttachEffect>& type);

  void PlayEffect() {}
  void StopEffect() {}

  const AssetID& EffectAsset() const { return effectAsset; }
  void SetEffectAsset(const AssetID& value) { effectAsset = value; }

  bool playOnAwake = false;

 private:
  AssetID effectAsset = AssetID::Empty;
  Vell::Ref<Vell::Transform> attachTransform;
  Vell::Vector3 scale = Vell::Vector3::One;
  bool hasEffect = false;
  Vell::Ref<Vell::GameObject> effect;
  Vell::Vector3 position;
};

}  // namespace Halcyra
