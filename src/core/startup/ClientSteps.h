#pragma once

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

namespace Qelua {
class LuaState;
}

namespace Halcyra {

class GameRoot;

/// The points of `GameRoot`'s life at which the other parts of the client do their work.
/// app/Wiring.cpp adds the listeners; they run in the order added, and an exception skips those after it.
struct ClientSteps : Vell::Singleton<ClientSteps> {
  Vell::Event<> starting;          ///< First thing when the component starts, before the developer gate is asked.
  Vell::Event<> enteringGame;      ///< First thing in each start of the game.
  Vell::Event<> preparingScripts;  ///< The asset key is loaded; the Lua state comes next.
  Vell::Event<Qelua::LuaState&> bindingScripts;  ///< The classes are bound; no script has run yet.
  Vell::Event<GameRoot&> scriptsStarted;         ///< The start-up script has run and the entry functions are fetched.
  Vell::Event<> fixQueryDue;                     ///< On the 30th update of each game. Exceptions are swallowed.
  Vell::Event<> update;                          ///< Every frame, also while no game runs.
  Vell::Event<> gui;                             ///< Each pass of the immediate-mode GUI.
  Vell::Event<GameRoot&> lowMemory;              ///< After the scripts' garbage has been collected.
  Vell::Event<> stopping;  ///< In a restart, after the tweens are killed and before the bundles go.
};

}  // namespace Halcyra
