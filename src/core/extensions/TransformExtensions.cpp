/*
 * Sets transforms from plain numbers and searches the tree below one, either along an exact path
 * or by name at any depth. Both searches give null when nothing matches, and `Register` offers
 * everything to scripts.
 */
#include "core/extensions/TransformExtensions.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra::TransformExtensions {

using namespace Vell;

void SetPosition(Transform& transform, float x, float y, float z) { transform.SetPosition({x, y, z}); }

void SetLocalPosition(Transform& transform, float x, float y, float z) { transform.SetLocalPosition({x, y, z}); }

void SetLocalScale(Transform& transform, float x, float y, float z) { transform.SetLocalScale({x, y, z}); }

Transform* FindHard(Transform& start, std::string_view path) {
  if (path.empty()) return &start;
  for (Transform* current = &start;;) {
    // Without a slash `find` gives `npos`, and `substr` then takes all that is left.
    const std::string_view segment = path.substr(0, path.find('/'));
    const auto children = current->Children();
    const auto child = std::ranges::find(children, segment, &Transform::Name);
    // There is no going back: if two children are named "a" and only the second holds "b", "a/b"
    // gives null.
    if (child == children.end()) return nullptr;
    if (segment.size() == path.size()) return *child;
    current = *child;
    // Drops the name and its slash: "a/b" becomes "b".
    path.remove_prefix(segment.size() + 1);
  }
}

Transform* FindByName(Transform& start, std::initializer_list<std::string_view> names) {
  if (std::ranges::find(names, start.Name()) != names.end()) return &start;
  for (Transform* child : start.Children()) {
    if (Transform* found = FindByName(*child, names)) return found;
  }
  return nullptr;
}

void Register() {
  using Name = std::string_view;
  TypeBuilder<Transform>()
      .Method("SetPosition", &SetPosition)
      .Method("SetLocalPosition", &SetLocalPosition)
      .Method("SetLocalScale", &SetLocalScale)
      .Method("FindHard", &FindHard)
      .Method("FindByName", [](Transform& start, Name first, std::optional<Name> second, std::optional<Name> third) {
        // A name left out is replaced by the first, which adds no further match.
        return FindByName(start, {first, second.value_or(first), third.value_or(first)});
      });
}

}  // namespace Halcyra::TransformExtensions
