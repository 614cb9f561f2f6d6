#pragma once

#include "engine/base/Vector3.h"

namespace Vell::UI {
class RectTransform;
}

/// Members that scripts see on every rectangle transform.
namespace Halcyra::RectTransformExtensions {

/// The middle of the rectangle in the world, wherever its pivot is.
Vell::Vector3 GetWorldCenter(const Vell::UI::RectTransform& rect);
/// The world x of the rectangle's middle, wherever its pivot is.
float GetWorldCenterX(const Vell::UI::RectTransform& rect);
/// The world y of the rectangle's middle, wherever its pivot is.
float GetWorldCenterY(const Vell::UI::RectTransform& rect);
/// The world z of the rectangle's middle, wherever its pivot is.
float GetWorldCenterZ(const Vell::UI::RectTransform& rect);

/// Puts the node's local scale back to one and its local rotation to none.
void Reset(Vell::UI::RectTransform& rect);

void Register();

}  // namespace Halcyra::RectTransformExtensions
