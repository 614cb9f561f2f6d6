#pragma once

namespace Qelua {

/// Registers the binding layer's classes, and describes the engine's maths for scripts. Every state calls it.
void RegisterQelua();

void RegisterVectors();
void RegisterRotations();
void RegisterShapes();
void RegisterColours();
void RegisterScalars();
void RegisterFileSystem();
void RegisterSystem();

}  // namespace Qelua
