/*
 * Runs the packer from the command line, with the check of assets switched on. The exit status is
 * 0 for success or help, 1 for a failed packing and 2 for a wrong number of arguments.
 */
#include <fmt/core.h>

#include <string_view>

#include "app/Modules.h"
#include "engine/application/Engine.h"
#include "pack/Packer.h"

namespace {

constexpr std::string_view Usage =
    "Usage: halcyra-pack SRC OUT\n"
    "Turns the game's source folder SRC into the packed game OUT, and writes its update server's files to "
    "OUT/update.\n"
    "It first loads every asset as the client would, and stops, writing nothing, at a fault, which it names with its "
    "file and place.\n";

}  // namespace

int main(int count, char** arguments) {
  // Help that was asked for goes to standard output; after a mistake the same text goes to
  // standard error.
  const bool wantsHelp = count == 2 && std::string_view(arguments[1]) == "--help";
  if (count != 3) {
    fmt::print(wantsHelp ? stdout : stderr, "{}", Usage);
    return wantsHelp ? 0 : 2;
  }
  try {
    // Content names the client's classes, so the check needs them all.
    const Vell::Engine engine;
    Halcyra::RegisterClient();
    // The check needs the engine alive and the classes registered, so both steps precede this
    // call, and the engine lasts until the end of the block.
    const Halcyra::Pack::Summary summary = Halcyra::Pack::PackGame(arguments[1], arguments[2], {.checkAssets = true});
    fmt::print("Packed version {} into {}: {} asset and {} script bundles, {} of them anew\n", summary.version,
               arguments[2], summary.assetBundles, summary.scriptBundles, summary.rebuiltBundles);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "halcyra-pack: error: {}\n", failure.what());
    return 1;
  }
}
