#pragma once

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Spins its object in its own space at a steady rate, read every frame.
class SelfRotate final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SelfRotate>& type);

  float x = 0;  ///< Degrees per second about the object's own x axis.
  float y = 0;  ///< Degrees per second about the object's own y axis.
  float z = 0;  ///< Degrees per second about the object's own z axis.

 private:
  void OnUpdate() override;
};

/// Spins its object in its own space at the rates it had when it started; later changes to them do nothing.
class RotateThis final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<RotateThis>& type);

  float rotationSpeedX = 90;  ///< Degrees per second about the object's own x axis.
  float rotationSpeedY = 0;   ///< Degrees per second about the object's own y axis.
  float rotationSpeedZ = 0;   ///< Degrees per second about the object's own z axis.

 private:
  void OnStart() override { rotationVec = {rotationSpeedX, rotationSpeedY, rotationSpeedZ}; }
  void OnUpdate() override;

  Vell::Vector3 rotationVec;  ///< The rates taken at the start.
};

}  // namespace Halcyra
