#pragma once

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// A smooth path in world space, followed as `t` goes from 0 to 1.
class Spline : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Spline>& type);

  /// The point in world space at `t`, clamped to 0 to 1.
  virtual Vell::Vector3 GetPoint(float t) const = 0;
  /// How the point moves as `t` grows, in world space: its direction, and its speed along the current curve.
  virtual Vell::Vector3 GetVelocity(float t) const = 0;
  /// Of unit length, or zero where the path stands still.
  Vell::Vector3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }

  Vell::Event<> ChangedEvent;  ///< Raised after every edit.
};

}  // namespace Halcyra
