#pragma once

namespace Halcyra {

/// The desktop's stand-in for the engine's player class, unless a test or a port registered one under its name first.
/// Its static `currentActivity` gives, with `getAssets()`, an asset manager over the packed game's folder:
/// `open(path)` gives a stream of the file (`available()`, `read(array)` or `read(array, offset, count)`, -1 at the
/// end, and `close()`), and `list(dir)` the sorted names in a folder. A path that is missing or leads out of the
/// packed game is a "FileNotFoundException" to `open` and an empty listing to `list`.
void InstallDesktopAssetManager();

}  // namespace Halcyra
