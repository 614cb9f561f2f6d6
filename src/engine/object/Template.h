#pragma once

#include <vector>

#include "engine/object/GameObject.h"

namespace Vell {

class Json;
class LoadContext;

// The JSON forms are in docs/templates.md. On an error these throw, naming the file and the place, and leave no object.

/// Builds an object template, to be copied by `Instantiate`.
Ref<GameObject> ReadTemplate(const Json& json, LoadContext& context);

/// Builds a scene's root objects, still as templates.
std::vector<Ref<GameObject>> ReadScene(const Json& json, LoadContext& context);

/// Builds an asset of the class that its "type" names, or of `type` without one, from its "name" and stored fields.
Ref<Object> ReadAsset(const Json& json, const Type& type, LoadContext& context);

}  // namespace Vell
