#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int LargestSide = 16384;

int ParseSide(const std::vector<std::string>& sides, size_t index) {
  const int side = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
  if (side < 1 || side > LargestSide) throw Error("--size takes a width and a height in pixels, such as 1280x720");
  return side;
}

}  // namespace

std::optional<Options> Options::Parse(int count, const char* const* words) {
  Options options;
  std::string size = fmt::format("{}x{}", options.width, options.height);
  CLI::App parser("Runs a packed game.", "halcyra");
  parser.footer("Everything after -- goes to the game as its launch arguments.");
  parser.add_option("--game", options.game, "The packed game, as halcyra-pack writes it")->type_name("DIR");
  parser.add_option("--data", options.data, "Where the game keeps its files")->type_name("DIR");
  parser.add_flag("--headless", options.headless, "Run off screen, 1/60 s a frame, without waiting");
  parser.add_option("--size", size, "The size of the picture")->type_name("WxH")->capture_default_str();
  parser.add_option("--frames", options.frames, "End after that many frames")->check(CLI::Range(1, INT32_MAX));
  parser.add_option("--screenshot", options.screenshot, "Save the last frame")->type_name("FILE.png");
  parser.add_option("--script", options.script, "Run a Lua file after start-up, and end with it")
      ->type_name("FILE.lua");
  parser.add_flag("--dev", options.dev, "Open the developer gate before start-up");
  parser.add_option("--source", options.source, "The game's source folder, for loose scripts")->type_name("DIR");
  parser.add_option("--edition", options.edition, "Play the part of that product, whatever the game's settings say")
      ->check(CLI::IsMember({"android", "windows"}));
  parser
      .add_option("--write-lua-reference", options.luaReference,
                  "Write the scripting reference, as LuaCATS annotations for editors, and end")
      ->type_name("DIR");

  const auto* end = words + count;
  const auto* separator = std::find(words, end, std::string_view("--"));
  try {
    parser.parse(static_cast<int>(separator - words), words);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw Error("{} (see --help)", error.what());
  }
  if (options.game.empty() && options.luaReference.empty()) throw Error("--game is required (see --help)");

  const std::vector<std::string> sides = Strings::Split(size, 'x');
  options.width = ParseSide(sides, 0);
  options.height = ParseSide(sides, 1);
  options.arguments = {words[0]};
  if (separator != end) options.arguments.insert(options.arguments.end(), separator + 1, end);
  return options;
}

}  // namespace Halcyra
