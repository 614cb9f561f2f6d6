#pragma once

#include <optional>
#include <string>

#include "engine/object/SceneManager.h"

namespace Vell {

class Import;

/// A ".prefab" file. Its root is named after the file unless it gives a name.
Ref<GameObject> ImportTemplate(Import& import);

/// An ".asset" file: the stored fields of the class that its "type" names.
Ref<Object> ImportDataAsset(Import& import);

/// The ".scene" file with that name or path, from the newest loaded bundle that has one, else from the resources.
std::optional<SceneSource> FindSceneFile(const std::string& name);

}  // namespace Vell
