#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/Client.h"
#include "core/startup/GameRoot.h"
#include "support/lua/ScriptTest.h"

namespace Testing {

/// The real client in process, on a game packed from a few files. `Run` and `Eval` use the game's current Lua state.
class ClientTest : public ScriptTest {
 protected:
  /// Files by their path in the game's source folder.
  using Source = std::map<std::string, std::string>;

  ClientTest();

  /// Writes the files into the folder "source" and packs it into "game". An empty start-up script is added if need be.
  void Pack(const Source& files = {});
  /// Makes the client with `options`. The first scene is then loaded; the game starts in the next frame.
  void Launch();
  /// Packs, launches, and runs the frame in which the game starts.
  void Start(const Source& files = {});
  /// Restarts the game, and runs frames until it has started again.
  void Restart();

  /// The start-up component; throws when there is none.
  static Halcyra::GameRoot& Root();
  Qelua::LuaState& Lua() override;

  Halcyra::Options options;  ///< Headless, with the test's folders.
  std::optional<Halcyra::Client> client;
};

}  // namespace Testing
