#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/ClipTrack.h"

namespace Vell {

class GameObject;

/// A value other than a placement that a track moves. Once its object is gone it does nothing.
class AnimatedProperty {
 public:
  /// Finds "active", "material." and a shader property, or a component's class, a dot and one of its script properties.
  /// Null when the object lacks the component; throws when there is no such property, or it cannot be animated.
  static std::unique_ptr<AnimatedProperty> Find(GameObject& object, std::string_view name);

  virtual ~AnimatedProperty() = default;

  virtual TrackValue Read() const = 0;
  virtual void Write(const TrackValue& value) = 0;
};

}  // namespace Vell
