#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Shader.h"
#include "engine/graphics/shader/ShaderSource.h"

namespace Vell {

/// Reads a shader file and those that it includes. Throws an error that names the file and line.
ShaderSource ParseShader(std::string_view text, const std::string& fileName, const Shader::IncludeReader& reader);

/// The name that a shader file declares, found without reading the rest; empty when it declares none.
std::string ShaderNameIn(std::string_view text);

}  // namespace Vell
