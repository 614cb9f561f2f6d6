/*
 * Turns the text of a server's bundle list into name and digest pairs. A line passes three checks
 * in turn (both parts present, a path that stays in its folder, a well-formed digest); the first
 * that fails logs the line and drops it, while the remaining lines are still read.
 */
#include "devtools/login/ServerLists.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Halcyra {

using namespace Vell;

namespace {

bool IsDigest(std::string_view text) {
  return text.size() == 32 &&
         std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::vector<ListedBundle> ReadServerList(std::string_view text, std::string_view listName) {
  std::vector<ListedBundle> bundles;
  for (const std::string& raw : Strings::Lines(text)) {
    const std::string_view line = Strings::TrimEnd(raw, "\r");
    if (Strings::Trim(line).empty()) continue;
    const size_t blank = line.find(' ');
    const std::string_view name = blank == std::string_view::npos ? line : line.substr(0, blank);
    // The split is at the first blank, so a second blank or a trailing one stays in the digest,
    // makes it longer than 32 and gets the line skipped.
    const std::string_view digest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    if (name.empty() || digest.empty()) {
      Log::Error("{}: skipped the line '{}', which lacks a name or a digest", listName, line);
    } else if (!Files::IsSafeRelativePath(name)) {
      Log::Error("{}: skipped '{}', whose name leads out of its folder", listName, name);
    } else if (!IsDigest(digest)) {
      Log::Error("{}: skipped '{}', whose digest '{}' is not 32 hexadecimal digits", listName, name, digest);
    } else {
      bundles.emplace_back(name, digest);
    }
  }
  return bundles;
}

}  // namespace Halcyra
