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

    int Prof = 0;                              ///< The wearer's profession that this placement is for.
    Vell::Vector3 Position;                    ///< The item's local position on its target.
    Vell::Vector3 Rotation;                    ///< Euler degrees.
    Vell::Vector3 Scale = Vell::Vector3::One;  ///< The item's local scale.
  };

  static void Describe(Vell::TypeBuilder<AttachObject>& type);

  /// Makes the item follow that transform from the next late update on; nil stops it where it is.
  void SetAttached(Vell::Transform* target) { attached = target; }
  /// Stops following, leaving the item where it is.
  void CleanAttached() { attached = nullptr; }
  /// Takes the placement of the first entry for that profession; nothing without one.
  void SetTransform(int prof);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<PhysiqueConfig> physiqueConfig;  ///< One placement per profession; the first for a profession counts.
  Vell::Ref<Vell::Transform> attached;         ///< The transform followed; none leaves the item where it is.
  Vell::Vector3 localPosition;                 ///< The offset from the followed transform, scaled by its world scale.
  Vell::Quaternion localRotation;              ///< The rotation relative to the followed transform.
};

/// Keeps its object's yaw fixed however its parent turns.
class LockRotation final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LockRotation>& type);

  /// The transform whose turning is undone; nil leaves the rotation alone.
  void SetParentTransform(Vell::Transform* value) { parentTransform = value; }
  void SetOffY(float y) { offY = y; }

 private:
  void OnUpdate() override;

  Vell::Ref<Vell::Transform> parentTransform;  ///< The transform whose turning is undone; none leaves it alone.
  float offY = 0;                              ///< The yaw to hold, in degrees.
};

/// A record of an effect to attach to an actor; playing and stopping it are the scripts' business.
class ActorAttachEffect final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ActorAttachEffect>& type);

  /// Does nothing here: the scripts play the effect named by `EffectAsset`.
  void PlayEffect() {}
  /// Does nothing here: the scripts stop the effect they played.
  void StopEffect() {}

  /// The effect to attach; empty for none.
  const AssetID& EffectAsset() const { return effectAsset; }
  void SetEffectAsset(const AssetID& value) { effectAsset = value; }

  /// For the scripts: whether to play the effect as the object wakes; nothing here plays it.
  bool playOnAwake = false;

 private:
  AssetID effectAsset = AssetID::Empty;        ///< The effect to attach; empty for none.
  Vell::Ref<Vell::Transform> attachTransform;  ///< Where the effect goes; none for the object itself.
  Vell::Vector3 scale = Vell::Vector3::One;    ///< The effect's local scale.
  bool hasEffect = false;                      ///< For the scripts: whether they have made the effect.
  Vell::Ref<Vell::GameObject> effect;          ///< For the scripts: the effect they made; none before.
  Vell::Vector3 position;                      ///< The effect's local position on its transform.
};

}  // namespace Halcyra
