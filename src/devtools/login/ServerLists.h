#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halcyra {

/// A bundle's name and its digest, as a development server's list gives them.
using ListedBundle = std::pair<std::string, std::string>;

/// The lines of a bundle list ("name digest", one a line) that are safe to name files by: a trailing carriage return is
/// dropped and blank lines are passed over; a line without both parts, with an absolute or climbing name, or with a
/// digest that is not 32 hexadecimal digits is skipped with an error that names the list. Sub-folders are allowed.
std::vector<ListedBundle> ReadServerList(std::string_view text, std::string_view listName);

}  // namespace Halcyra
