#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Halcyra {

/// What the command line asks for.
struct Options {
  std::string game;          ///< The packed game.
  std::string data;          ///< Empty for the game's own folder under `DataRoot`.
  std::string source;        ///< The game's source folder, for loose scripts in a developer run.
  std::string script;        ///< A Lua file to run once start-up is done.
  std::string screenshot;    ///< Where the last frame goes, as a PNG or JPEG file by its name.
  std::string luaReference;  ///< Where to write the scripting reference instead of running a game.
  std::string edition;       ///< "android" or "windows" in place of the game's setting; empty to keep that.
  int width = 1280;
  int height = 720;
  int frames = 0;  ///< 0 for no limit.
  bool headless = false;
  bool dev = false;
  std::vector<std::string> arguments{"halcyra"};  ///< The program's path, then the launch arguments.

  /// Nothing when the command line asks for the help, which is then printed. Throws for a bad option.
  static std::optional<Options> Parse(int count, const char* const* words);
};

/// The folder that holds each game's default data folder: "halcyra" under the XDG data folder. Throws when the
/// environment names no home.
std::filesystem::path DataRoot();

}  // namespace Halcyra
