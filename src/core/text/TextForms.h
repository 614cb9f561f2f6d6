#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Bounds.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector4.h"

// Readers of the texts that the engine's values print as. `TryParse` answers false and the zero value where `Parse`
// throws.
namespace Halcyra {

/// "(1, 2)".
namespace Vector2Extensions {
bool TryParse(std::string_view text, Vell::Vector2& value);
Vell::Vector2 Parse(std::string_view text);
}  // namespace Vector2Extensions

/// "(1, 2, 3)".
namespace Vector3Extensions {
bool TryParse(std::string_view text, Vell::Vector3& value);
Vell::Vector3 Parse(std::string_view text);
}  // namespace Vector3Extensions

/// "(1, 2, 3, 4)".
namespace Vector4Extensions {
bool TryParse(std::string_view text, Vell::Vector4& value);
Vell::Vector4 Parse(std::string_view text);
}  // namespace Vector4Extensions

/// "(x:1, y:2, width:3, height:4)".
namespace RectExtensions {
bool TryParse(std::string_view text, Vell::Rect& value);
Vell::Rect Parse(std::string_view text);
}  // namespace RectExtensions

/// "Center: (1, 2, 3), Extents: (4, 5, 6)".
namespace BoundsExtensions {
bool TryParse(std::string_view text, Vell::Bounds& value);
Vell::Bounds Parse(std::string_view text);
}  // namespace BoundsExtensions

/// "(0, 0, 0, 1)", in any brackets; parts after the fourth are ignored.
namespace QuaternionExtensions {
Vell::Quaternion Parse(std::string_view text);
}  // namespace QuaternionExtensions

/// Both wrap modes and the key count, then each key's time, value, two tangents and tangent mode, joined by commas.
namespace AnimationCurveExtensions {
std::string ToData(const Vell::AnimationCurve& curve);
std::optional<Vell::AnimationCurve> TryParseFromData(std::string_view text);
}  // namespace AnimationCurveExtensions

namespace StringExtensions {
/// The text with control characters, quotes and backslashes escaped, and no quotes around it.
std::string ToLiteral(std::string_view text);
}  // namespace StringExtensions

}  // namespace Halcyra
