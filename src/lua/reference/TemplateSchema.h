#pragma once

#include <string>

#include "lua/reference/Declarations.h"

namespace Qelua {

/// A JSON Schema of templates, scenes, materials and data assets, written from the class descriptions: every class
/// that a file can name, with its stored fields, their forms, comments and defaults. Editors that read it complete and
/// check those files while they are written.
std::string TemplateSchema(const Declarations& declarations);

}  // namespace Qelua
