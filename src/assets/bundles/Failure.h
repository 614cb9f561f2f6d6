#pragma once

#include <optional>
#include <string>

namespace Halcyra {

/// An error text as callbacks and scripts get it: none for a success.
using Failure = std::optional<std::string>;

inline Failure ToFailure(const std::string& error) { return error.empty() ? Failure() : error; }

}  // namespace Halcyra
