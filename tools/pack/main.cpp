#include <fmt/core.h>

#include <string_view>

#include "pack/Packer.h"

namespace {

constexpr std::string_view Usage =
    "Usage: halcyra-pack SRC OUT\n"
    "Turns the game's source folder SRC into the packed game OUT, and writes its update server's files to "
    "OUT/update.\n";

}  // namespace

int main(int count, char** arguments) {
  const bool wantsHelp = count == 2 && std::string_view(arguments[1]) == "--help";
  if (count != 3) {
    fmt::print(wantsHelp ? stdout : stderr, "{}", Usage);
    return wantsHelp ? 0 : 2;
  }
  try {
    const Halcyra::Pack::Summary summary = Halcyra::Pack::PackGame(arguments[1], arguments[2]);
    fmt::print("Packed version {} into {}: {} asset and {} script bundles, {} of them anew\n", summary.version,
               arguments[2], summary.assetBundles, summary.scriptBundles, summary.rebuiltBundles);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "halcyra-pack: error: {}\n", failure.what());
    return 1;
  }
}
