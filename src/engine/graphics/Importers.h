#pragma once

namespace Vell {

/// Lets bundles load pictures (as textures, cube maps and sprites), shaders and materials.
void RegisterGraphicsImporters();

}  // namespace Vell
