#pragma once

#include <memory>
#include <string>

namespace Vell {

/// Where encoded sound or video comes from: bytes in memory, or else an address.
struct MediaSource {
  std::shared_ptr<const std::string> bytes;
  std::string address;  ///< A file path, or a file, http or https URL.
};

}  // namespace Vell
