#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/object/Transform.h"

namespace Halcyra::TransformExtensions {

/// Moves the transform to that world position, without making a vector.
void SetPosition(Vell::Transform& transform, float x, float y, float z);
/// Moves the transform to that position in its parent's space, without making a vector.
void SetLocalPosition(Vell::Transform& transform, float x, float y, float z);
/// Gives the transform that scale along its own axes, without making a vector.
void SetLocalScale(Vell::Transform& transform, float x, float y, float z);

/// Follows a path of exact names through the first matching children, active or not. The empty path is the start.
Vell::Transform* FindHard(Vell::Transform& start, std::string_view path);

/// The first transform with any of the names: the start itself, then depth first.
Vell::Transform* FindByName(Vell::Transform& start, std::initializer_list<std::string_view> names);
inline Vell::Transform* FindByName(Vell::Transform& start, std::string_view name) { return FindByName(start, {name}); }

/// Gives scripts these functions as members.
void Register();

}  // namespace Halcyra::TransformExtensions
