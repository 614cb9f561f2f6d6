#pragma once

#include <span>

namespace Halcyra {

/// Registers the classes of every module.
void RegisterClient();

/// One module's registration, under the module's name.
struct ModuleRegistration {
  const char* name;
  void (*run)();
};

/// The engine's topics in the order of `RegisterEngine`, then the binding layer and the client's modules in the order
/// of `RegisterClient`: each comes after those it needs, so that each, run in turn, registers only its own classes.
std::span<const ModuleRegistration> ModuleRegistrations();

}  // namespace Halcyra
