/*
 * Turns the command line into `Options` and finds the default root for game data. `Options::Parse`
 * cuts the words at the first "--", has CLI11 write the part before it straight into the fields,
 * and then checks the rest itself: the required game, the picture's file name and the size. A
 * request for help returns nothing, and bad input throws an `Error`.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/graphics/ScreenCapture.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int LargestSide = 16384;

// Whatever is malformed becomes 0 and fails the range check: "1280" has one part, "1280x720x2" has
// three, and "ax720" has no number for its width. The largest side itself is allowed.
int ParseSide(const std::vector<std::string>& sides, size_t index) {
  const int side = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
  if (side < 1 || side > LargestSide) throw Error("--size takes a width and a height in pixels, such as 1280x720");
  return side;
}

std::string DataFolderHelp() {
  std::string root;
  // The help must still print where no home is set, so the variable's name then stands in for the
  // folder.
  try {
    root = DataRoot().string();
  } catch (const Error&) {
    root = "$XDG_DATA_HOME/halcyra";
  }
  return fmt::format(
      "A game keeps its files in {}/PRODUCT unless --data names a folder. PRODUCT is the productName of the game's "
      "settings or, without one, the game folder's name and a hash of its absolute path.",
      root);
}

}  // namespace

std::filesystem::path DataRoot() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty variable counts as unset. With only HOME=/home/me, the root is
  // /home/me/.local/share/halcyra.
  const bool hasDataHome = dataHome && *dataHome;
  if (!hasDataHome && !home) throw Error("There is no home folder to keep the game's files in; name one with --data");
  return (hasDataHome ? std::filesystem::path(dataHome) : std::filesystem::path(home) / ".local/share") / "halcyra";
}

std::optional<Options> Options::Parse(int count, const char* const* words) {
  Options options;
  // The size is parsed as text, starting from the defaults as "1280x720", so the default goes
  // through the same checks as a given size.
  std::string size = fmt::format("{}x{}", options.width, options.height);
  CLI::App parser("Runs a packed game.", "halcyra");
  parser.footer(fmt::format("Everything after -- goes to the game as its launch arguments.\n{}", DataFolderHelp()));
  parser.add_option("--game", options.game, "The packed game, as halcyra-pack writes it")->type_name("DIR");
  parser.add_option("--data", options.data, "Where the game keeps its files")->type_name("DIR");
  parser.add_flag("--headless", options.headless, "Run off screen, 1/60 s a frame, without waiting");
  parser.add_option("--size", size, "The size of the picture")->type_name("WxH")->capture_default_str();
  // The range starts at 1, so 0, which stands for no limit, can only come from the default.
  parser.add_option("--frames", options.frames, "End after that many frames")
      ->type_name("N")
      ->check(CLI::Range(1, INT32_MAX).description(""));
  parser.add_option("--screenshot", options.screenshot, "Save the last frame")->type_name("FILE.png|.jpg");
  parser.add_option("--script", options.script, "Run a Lua file after start-up, and end with it")
      ->type_name("FILE.lua");
  parser.add_flag("--dev", options.dev, "Open the developer gate before start-up");
  parser.add_option("--source", options.source, "The game's source folder, for loose scripts")->type_name("DIR");
  parser.add_option("--edition", options.edition, "Play the part of that product, whatever the game's settings say")
      ->type_name("android|windows")
      ->check(CLI::IsMember({"android", "windows"}).description(""));
  parser
      .add_option("--write-lua-reference", options.luaReference,
                  "Write the scripting reference, as LuaCATS annotations for editors, and end")
      ->type_name("DIR");

  const auto* end = words + count;
  // Only the first "--" separates; a later one is passed on to the game. Without one, this is
  // `end` and the parser gets every word.
  const auto* separator = std::find(words, end, std::string_view("--"));
  try {
    // `CallForHelp` derives from `ParseError`, so its handler has to come first, or asking for
    // help would be reported as an error.
    parser.parse(static_cast<int>(separator - words), words);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw Error("{} (see --help)", error.what());
  }
  // Not marked as required in the parser, because writing the Lua reference needs no game.
  if (options.game.empty() && options.luaReference.empty()) throw Error("--game is required (see --help)");
  // Checked before the game starts, so that a long run does not end without its picture.
  if (!options.screenshot.empty() && !ScreenCapture::CanWrite(options.screenshot)) {
    throw Error("--screenshot {}: the name must end in .png, .jpg or .jpeg (see --help)", options.screenshot);
  }

  const std::vector<std::string> sides = Strings::Split(size, 'x');
  options.width = ParseSide(sides, 0);
  options.height = ParseSide(sides, 1);
  // Replaces the default name with the real one: "halcyra --game g -- -x" gives "halcyra" and
  // "-x".
  options.arguments = {words[0]};
  if (separator != end) options.arguments.insert(options.arguments.end(), separator + 1, end);
  return options;
}

}  // namespace Halcyra
