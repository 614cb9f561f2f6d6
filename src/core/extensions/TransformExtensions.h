#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/object/Transform.h"

namespace Halcyra::TransformExtensions {

void SetPosition(Vell::Transform& transform, float x, float y, float z);
void SetLocalPosition(Vell::Transform& transform, float x, float y, float z);
void SetLocalScale(Vell::Transform& transform, float x, float y, float z);

/// Follows a path of exact names through the first matching children, active or not. The empty path is the start.
Vell::Transform* FindHard(Vell::Transform& start, std::string_view path);

/// The first transform with any of the names: the start itself, then depth first.
Vell::Transform* FindByName(Vell::Transform& start, std::initializer_list<std::string_view> names);
inline Vell::Transform* FindByName(Vell::Transform& start, std::string_view name) { return FindByName(start, {name}); }

/// Gives scripts these functions as members.
void Register();

}  // namespace Halcyra::TransformExtensions
