#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// What the machine says of its network interfaces.
class NetworkInfo {
 public:
  static void Describe(Vell::TypeBuilder<NetworkInfo>& type);

  /// The hardware address of the first interface that has one, loopback aside: "0242AC110002", or the empty string.
  static std::string GetMacAddress();
};

}  // namespace Halcyra
