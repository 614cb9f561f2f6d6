#pragma once

#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"

/// Where every game scene keeps its scenery.
namespace Halcyra::SceneGroups {

inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view Models = "Main/Models";
inline constexpr std::string_view Animations = "Main/Animations";
inline constexpr std::string_view Waters = "Main/Waters";

/// The components on and below a group; none when the scene lacks it.
template <class T>
std::vector<T*> ComponentsIn(std::string_view group, bool includeInactive = false) {
  const Vell::GameObject* root = Vell::GameObject::Find(group);
  return root ? root->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>();
}

}  // namespace Halcyra::SceneGroups
